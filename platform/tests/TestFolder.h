#pragma once
// A fresh folder per test below $BOXGIRDER_TEST_OUT (or the system's
// temporary folder), removed when the test ends.
#include <filesystem>
#include <string>

class TestFolder
{
public:
    explicit TestFolder(const std::string& name);
    ~TestFolder();
    TestFolder(const TestFolder&) = delete;
    TestFolder& operator=(const TestFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    std::string File(const std::string& name) const { return (m_path / name).string(); }

private:
    std::filesystem::path m_path;
};

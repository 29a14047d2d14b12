#pragma once
// A fresh, empty folder for one test under $BOXGIRDER_TEST_OUT (or the
// system's temporary folder), named after the running test and removed again
// when the test ends.
#include <filesystem>
#include <string>

class TestFolder
{
public:
    TestFolder();
    ~TestFolder();
    TestFolder(const TestFolder&) = delete;
    TestFolder& operator=(const TestFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    std::filesystem::path operator/(const std::string& name) const { return m_path / name; }

private:
    std::filesystem::path m_path;
};

#pragma once
// A private runtime folder ($XDG_RUNTIME_DIR) for one test, short enough for
// socket paths (a test folder named after a long test name is not), removed
// and the former value restored when the test ends.
#include <string>

class ScopedRuntimeFolder
{
public:
    ScopedRuntimeFolder();
    ~ScopedRuntimeFolder();
    ScopedRuntimeFolder(const ScopedRuntimeFolder&) = delete;
    ScopedRuntimeFolder& operator=(const ScopedRuntimeFolder&) = delete;

    const std::string& path() const { return m_path; }

private:
    std::string m_path;
    std::string m_old;
    bool m_hadOld = false;
};

#include "ScopedRuntimeFolder.h"

#include <cstdlib>
#include <filesystem>

ScopedRuntimeFolder::ScopedRuntimeFolder()
{
    char name[] = "/tmp/bgrt-XXXXXX"; // mode 0700
    if (::mkdtemp(name))
        m_path = name;
    if (const char* old = std::getenv("XDG_RUNTIME_DIR"))
        m_old = old, m_hadOld = true;
    ::setenv("XDG_RUNTIME_DIR", m_path.c_str(), 1);
}

ScopedRuntimeFolder::~ScopedRuntimeFolder()
{
    if (m_hadOld)
        ::setenv("XDG_RUNTIME_DIR", m_old.c_str(), 1);
    else
        ::unsetenv("XDG_RUNTIME_DIR");
    std::error_code error;
    if (!m_path.empty())
        std::filesystem::remove_all(m_path, error);
}

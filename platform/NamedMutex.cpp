#include "NamedMutex.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// A private folder for the lock files: under $XDG_RUNTIME_DIR (already
// private to the user) or a per-user folder in /tmp that must belong to us.
std::string LockFolder()
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::string folder;
    if (runtime && *runtime == '/')
        folder = std::string(runtime) + "/boxgirder";
    else
        folder = "/tmp/boxgirder-" + std::to_string(::getuid());
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        return std::string();
    struct stat st{};
    if (::lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid())
        return std::string();
    return folder;
}

// Letters, digits and - _ . { } stay; every other byte becomes %XX, so the
// name cannot reach another folder.
std::string FileNameOf(const CString& name)
{
    std::string out;
    for (unsigned char c : name.ToUtf8())
    {
        const bool keep = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                          c == '-' || c == '_' || c == '{' || c == '}' || (c == '.' && !out.empty());
        if (keep)
            out.push_back(static_cast<char>(c));
        else
        {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            out += hex;
        }
    }
    return out + ".lock";
}

int OpenLockFile(const std::string& path)
{
    if (path.empty())
        return -1;
    return ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
}
}

std::string CNamedMutex::LockPath(const CString& name)
{
    const std::string folder = LockFolder();
    return folder.empty() ? std::string() : folder + "/" + FileNameOf(name);
}

CNamedMutex::CNamedMutex(const CString& name)
{
    const int fd = OpenLockFile(LockPath(name));
    if (fd < 0)
        return;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
        m_fd = fd;
    else
    {
        m_alreadyExists = errno == EWOULDBLOCK;
        ::close(fd);
    }
}

CNamedMutex::~CNamedMutex()
{
    if (m_fd >= 0)
        ::close(m_fd); // releases the lock
}

bool CNamedMutex::IsHeld(const CString& name)
{
    const std::string path = LockPath(name);
    if (path.empty())
        return false;
    const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return false; // never created
    const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return held;
}

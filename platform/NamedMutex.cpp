#include "NamedMutex.h"

#include "RuntimeFolder.h"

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
int OpenLockFile(const std::string& path)
{
    if (path.empty())
        return -1;
    return ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
}
}

std::string CNamedMutex::LockPath(const CString& name)
{
    const std::string folder = RuntimeFolder::Path();
    return folder.empty() ? std::string() : folder + "/" + RuntimeFolder::SafeFileName(name.ToUtf8()) + ".lock";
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

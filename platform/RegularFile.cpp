#include "RegularFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

RegularFileOpen OpenRegularFile(const std::string& path)
{
    RegularFileOpen result;
    const auto refuse = [&](const struct stat& st)
    {
        result.notRegular = true;
        result.folder = S_ISDIR(st.st_mode);
        result.error = result.folder ? EISDIR : 0;
        return result;
    };
    // Looked at first, so that a device is never opened at all; looked at
    // again through the descriptor, which is what is read.
    struct stat st
    {
    };
    if (::stat(path.c_str(), &st) != 0)
    {
        result.error = errno;
        return result;
    }
    if (!S_ISREG(st.st_mode))
        return refuse(st);
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
    {
        result.error = errno;
        return result;
    }
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
    {
        const int error = errno;
        ::close(fd);
        if (!S_ISREG(st.st_mode))
            return refuse(st);
        result.error = error;
        return result;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    result.fd = fd;
    return result;
}

RegularFileOpen ReadRegularFile(const std::string& path, std::string& bytes)
{
    bytes.clear();
    RegularFileOpen result = OpenRegularFile(path);
    if (!result.ok())
        return result;
    char buffer[1 << 16];
    for (;;)
    {
        const ssize_t n = ::read(result.fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            result.error = errno;
        if (n <= 0)
            break;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(result.fd);
    result.fd = -1;
    return result;
}

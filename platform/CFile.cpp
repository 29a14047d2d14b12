#include "CFile.h"

#include "RegularFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
CFileException::Cause CauseOfErrno(int err)
{
    switch (err)
    {
    case ENOENT: return CFileException::fileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case EISDIR: return CFileException::badPath;
    case EMFILE:
    case ENFILE: return CFileException::tooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS: return CFileException::accessDenied;
    case ENOSPC:
    case EDQUOT: return CFileException::diskFull;
    case EIO: return CFileException::hardIO;
    case ESPIPE:
    case EINVAL: return CFileException::badSeek;
    default: return CFileException::genericException;
    }
}

// Framework paths may hold backslashes written on Windows.
std::string NativePath(const CString& path)
{
    std::string s = path.ToUtf8();
    for (char& c : s)
        if (c == '\\')
            c = '/';
    return s;
}
}

CFile::CFile(const CString& path, UINT openFlags)
{
    CFileException error;
    if (!Open(path, openFlags, &error))
        throw error;
}

CFile::~CFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool CFile::Open(const CString& path, UINT openFlags, CFileException* error)
{
    if (m_fd >= 0)
        Close();
    int flags = O_CLOEXEC;
    switch (openFlags & 0x3)
    {
    case modeRead: flags |= O_RDONLY; break;
    case modeWrite: flags |= O_WRONLY; break;
    default: flags |= O_RDWR; break;
    }
    if (openFlags & modeCreate)
    {
        flags |= O_CREAT;
        if (!(openFlags & modeNoTruncate))
            flags |= O_TRUNC;
    }
    const std::string native = NativePath(path);
    if ((openFlags & 0x3) == modeRead && !(openFlags & modeCreate))
    {
        // Read only: a FIFO or a device is refused before it could block.
        const RegularFileOpen opened = OpenRegularFile(native);
        if (!opened.ok())
        {
            if (error)
                *error = opened.notRegular
                             ? CFileException(CFileException::badPath,
                                              "cannot open " + native +
                                                  (opened.folder ? ": it is a folder" : ": not a regular file"),
                                              native)
                             : CFileException(CauseOfErrno(opened.error),
                                              "cannot open " + native + ": " + std::strerror(opened.error), native);
            return false;
        }
        m_fd = opened.fd;
        m_path = path;
        return true;
    }
    const int fd = ::open(native.c_str(), flags, 0666);
    if (fd < 0)
    {
        const int err = errno;
        if (error)
            *error = CFileException(CauseOfErrno(err),
                                    "cannot open " + native + ": " + std::strerror(err), native);
        return false;
    }
    struct stat st{};
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode))
    {
        ::close(fd);
        if (error)
            *error = CFileException(CFileException::badPath, "cannot open folder " + native + " as a file", native);
        return false;
    }
    m_fd = fd;
    m_path = path;
    return true;
}

void CFile::Attach(int fd, const CString& path)
{
    Abort();
    m_fd = fd;
    m_path = path;
}

void CFile::Close()
{
    if (m_fd < 0)
        return;
    const int fd = m_fd;
    m_fd = -1;
    if (::close(fd) != 0)
        ThrowError(CauseOfErrno(errno), "close");
}

void CFile::Abort()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

bool CFile::IsOpen() const
{
    return m_fd >= 0;
}

UINT CFile::Read(void* buffer, UINT count)
{
    if (m_fd < 0)
    {
        errno = EBADF;
        ThrowError(CFileException::genericException, "read from a closed file");
    }
    auto* dst = static_cast<char*>(buffer);
    UINT done = 0;
    while (done < count)
    {
        const ssize_t n = ::read(m_fd, dst + done, count - done);
        if (n < 0)
        {
            if (errno == EINTR)
                continue;
            ThrowError(CauseOfErrno(errno), "read");
        }
        if (n == 0)
            break;
        done += static_cast<UINT>(n);
    }
    return done;
}

void CFile::Write(const void* buffer, UINT count)
{
    if (m_fd < 0)
    {
        errno = EBADF;
        ThrowError(CFileException::genericException, "write to a closed file");
    }
    const auto* src = static_cast<const char*>(buffer);
    UINT done = 0;
    while (done < count)
    {
        const ssize_t n = ::write(m_fd, src + done, count - done);
        if (n < 0)
        {
            if (errno == EINTR)
                continue;
            ThrowError(CauseOfErrno(errno), "write");
        }
        done += static_cast<UINT>(n);
    }
}

void CFile::Flush()
{
    if (m_fd >= 0 && ::fsync(m_fd) != 0 && errno != EINVAL && errno != EROFS)
        ThrowError(CauseOfErrno(errno), "flush");
}

std::uint64_t CFile::Seek(std::int64_t offset, UINT from)
{
    if (m_fd < 0)
    {
        errno = EBADF;
        ThrowError(CFileException::genericException, "seek in a closed file");
    }
    const int whence = from == begin ? SEEK_SET : from == current ? SEEK_CUR : SEEK_END;
    const off_t pos = ::lseek(m_fd, static_cast<off_t>(offset), whence);
    if (pos < 0)
        ThrowError(CFileException::badSeek, "seek");
    return static_cast<std::uint64_t>(pos);
}

std::uint64_t CFile::GetPosition() const
{
    if (m_fd < 0)
    {
        errno = EBADF;
        ThrowError(CFileException::genericException, "position of a closed file");
    }
    const off_t pos = ::lseek(m_fd, 0, SEEK_CUR);
    if (pos < 0)
        ThrowError(CFileException::badSeek, "position");
    return static_cast<std::uint64_t>(pos);
}

std::uint64_t CFile::GetLength() const
{
    if (m_fd < 0)
    {
        errno = EBADF;
        ThrowError(CFileException::genericException, "length of a closed file");
    }
    struct stat st{};
    if (::fstat(m_fd, &st) != 0)
        ThrowError(CauseOfErrno(errno), "length");
    return static_cast<std::uint64_t>(st.st_size);
}

void CFile::SetLength(std::uint64_t length)
{
    if (m_fd < 0)
    {
        errno = EBADF;
        ThrowError(CFileException::genericException, "set length of a closed file");
    }
    if (::ftruncate(m_fd, static_cast<off_t>(length)) != 0)
        ThrowError(CauseOfErrno(errno), "set length");
}

CString CFile::GetFileName() const
{
    const std::wstring& p = m_path.str();
    const size_t slash = p.find_last_of(L"/\\");
    return slash == std::wstring::npos ? m_path : CString(p.substr(slash + 1));
}

void CFile::ThrowError(CFileException::Cause cause, const char* what) const
{
    const std::string name = m_path.ToUtf8();
    throw CFileException(cause, std::string(what) + " failed on " + (name.empty() ? "<memory>" : name) +
                                    ": " + std::strerror(errno), name);
}

bool CMemFile::Open(const CString&, UINT openFlags, CFileException*)
{
    if ((openFlags & modeCreate) && !(openFlags & modeNoTruncate))
        m_bytes.clear();
    m_position = 0;
    return true;
}

void CMemFile::Close()
{
    m_position = 0;
}

void CMemFile::Abort()
{
    m_position = 0;
}

UINT CMemFile::Read(void* buffer, UINT count)
{
    if (m_position >= m_bytes.size())
        return 0;
    const std::uint64_t left = m_bytes.size() - m_position;
    const UINT n = static_cast<UINT>(std::min<std::uint64_t>(count, left));
    std::memcpy(buffer, m_bytes.data() + m_position, n);
    m_position += n;
    return n;
}

void CMemFile::Write(const void* buffer, UINT count)
{
    if (count == 0)
        return;
    const std::uint64_t endPos = m_position + count;
    if (endPos > m_bytes.size())
        m_bytes.resize(static_cast<size_t>(endPos));
    std::memcpy(m_bytes.data() + m_position, buffer, count);
    m_position = endPos;
}

std::uint64_t CMemFile::Seek(std::int64_t offset, UINT from)
{
    const std::int64_t base = from == begin ? 0
                              : from == current ? static_cast<std::int64_t>(m_position)
                                                : static_cast<std::int64_t>(m_bytes.size());
    const std::int64_t pos = base + offset;
    if (pos < 0)
    {
        errno = EINVAL;
        ThrowError(CFileException::badSeek, "seek");
    }
    m_position = static_cast<std::uint64_t>(pos);
    return m_position;
}

void CMemFile::SetLength(std::uint64_t length)
{
    m_bytes.resize(static_cast<size_t>(length));
    if (m_position > length)
        m_position = length;
}

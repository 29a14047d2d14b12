#include "Database.h"

#include "DxfWriter.h"
#include "SaveTemporary.h"

#include <cerrno>
#include <cstring>
#include <system_error>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace cadhost {

namespace {

std::string reasonOf(int error)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR: return "the folder does not exist";
    case EISDIR: return "it is a folder";
    case EACCES:
    case EPERM: return "permission denied";
    case EROFS: return "the file system is read-only";
    case ENOSPC:
    case EDQUOT: return "the disk is full";
    default: return std::strerror(error);
    }
}

SaveResult failure(std::string reason)
{
    return {DbStatus::WriteFailed, std::move(reason)};
}

// Closes a descriptor of the file a save replaced. Its last close releases
// the old file's cached pages, tens of milliseconds for a large drawing, so a
// large file is closed on a thread of its own.
void closeReplaced(int fd, off_t size)
{
    constexpr off_t kLarge = off_t{1} << 22;
    if (size >= kLarge) {
        try {
            std::thread([fd] { ::close(fd); }).detach();
            return;
        } catch (const std::system_error&) {
        }
    }
    ::close(fd);
}

// Writes the drawing to an open descriptor and closes it: 0, or the errno of the failure.
int writeAndClose(const Database& db, int fd)
{
    int error = DxfWriter(db).write(fd);
    if (::close(fd) != 0 && error == 0)
        error = errno;
    return error;
}

} // namespace

SaveResult Database::saveDrawing(const std::filesystem::path& target) const
{
    // A symbolic link is not followed: the drawing replaces the link itself.
    struct stat old{};
    const bool exists = ::lstat(target.c_str(), &old) == 0;
    const bool file = exists && S_ISREG(old.st_mode);
    if (exists && S_ISDIR(old.st_mode))
        return failure(reasonOf(EISDIR));
    if (exists && !file && !S_ISLNK(old.st_mode)) {
        // A device or a pipe has nothing to replace.
        const int fd = ::open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW);
        if (fd < 0)
            return failure(reasonOf(errno));
        const int error = writeAndClose(*this, fd);
        return error == 0 ? SaveResult{} : failure(reasonOf(error));
    }

    // The file is replaced by a new one, which the folder's rights alone would
    // allow: a file that may not be written (or that nobody may write, which
    // root could) is kept.
    if (file && (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0 || (old.st_mode & 0222) == 0))
        return failure(reasonOf(EACCES));

    // A new file made for this save alone; the stale ones of killed saves go.
    std::filesystem::path temp;
    const int fd = CreateSaveTemporary(target, temp);
    if (fd < 0)
        return failure(reasonOf(errno));
    if (file)
        ::fchmod(fd, old.st_mode & 07777);
    int error = writeAndClose(*this, fd);
    const int replaced = error == 0 && file ? ::open(target.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW) : -1;
    if (error == 0 && ::rename(temp.c_str(), target.c_str()) != 0)
        error = errno;
    if (replaced >= 0)
        closeReplaced(replaced, old.st_size);
    if (error != 0) {
        ::unlink(temp.c_str());
        return failure(reasonOf(error));
    }
    return {};
}

} // namespace cadhost

#include "KxProjectFileCache.h"

#include "CKxProject.h"
#include "CString.h"

#include <sys/stat.h>

#include <memory>
#include <mutex>
#include <string>

GIRDERPLOT_BEGIN_NAMESPACE

namespace
{
// What tells a file from its later versions: a file written anew (a new
// inode), touched or resized no longer matches.
struct FileStamp
{
    std::string path;
    dev_t device = 0;
    ino_t inode = 0;
    long long modifiedSeconds = 0;
    long long modifiedNanoseconds = 0;
    long long size = 0;

    bool operator==(const FileStamp&) const = default;
};

// False when the path names no regular file that can be seen.
bool StampOf(const std::string& path, FileStamp& stamp)
{
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return false;
    stamp.path = path;
    stamp.device = status.st_dev;
    stamp.inode = status.st_ino;
    stamp.modifiedSeconds = status.st_mtim.tv_sec;
    stamp.modifiedNanoseconds = status.st_mtim.tv_nsec;
    stamp.size = status.st_size;
    return true;
}

struct KeptRead
{
    FileStamp stamp;
    std::unique_ptr<CKxProject> project;
};

std::mutex& KeptMutex()
{
    static std::mutex mutex;
    return mutex;
}

KeptRead& Kept()
{
    static KeptRead kept;
    return kept;
}
} // namespace

CKxProjectFile::ErrorStatus KxProjectFileCache::Read(const CString& path, CKxProject* project)
{
    // Stamped before it is read: a file changed while being read is read again next time.
    FileStamp stamp;
    const bool stamped = StampOf(path.ToUtf8(), stamp);
    if (stamped) {
        const std::lock_guard<std::mutex> lock(KeptMutex());
        const KeptRead& kept = Kept();
        if (kept.project && kept.stamp == stamp) {
            *project = *kept.project;
            return CKxProjectFile::FileOk;
        }
    }
    const CKxProjectFile::ErrorStatus status = CKxProjectFile::ReadFile(path, project);
    if (stamped && status == CKxProjectFile::FileOk) {
        auto copy = std::make_unique<CKxProject>(*project);
        const std::lock_guard<std::mutex> lock(KeptMutex());
        Kept() = KeptRead{stamp, std::move(copy)};
    }
    return status;
}

GIRDERPLOT_END_NAMESPACE

#include "KxProjectFileCache.h"

#include "CKxProject.h"
#include "CString.h"
#include "FileStamp.h"

#include <sys/stat.h>

#include <memory>
#include <mutex>
#include <optional>
#include <string>

GIRDERPLOT_BEGIN_NAMESPACE

namespace
{
// The stamp of the regular file at path; none for anything else, whose
// stamp would not tell its versions apart.
std::optional<FileStamp> RegularFileStamp(const std::string& path)
{
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    return StampOf(status);
}

struct KeptRead
{
    std::string path;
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
    const std::string file = path.ToUtf8();
    const std::optional<FileStamp> stamp = RegularFileStamp(file);
    if (stamp) {
        const std::lock_guard<std::mutex> lock(KeptMutex());
        const KeptRead& kept = Kept();
        if (kept.project && kept.path == file && kept.stamp == *stamp) {
            *project = *kept.project;
            return CKxProjectFile::FileOk;
        }
    }
    const CKxProjectFile::ErrorStatus status = CKxProjectFile::ReadFile(path, project);
    if (stamp && status == CKxProjectFile::FileOk) {
        auto copy = std::make_unique<CKxProject>(*project);
        const std::lock_guard<std::mutex> lock(KeptMutex());
        Kept() = KeptRead{file, *stamp, std::move(copy)};
    }
    return status;
}

GIRDERPLOT_END_NAMESPACE

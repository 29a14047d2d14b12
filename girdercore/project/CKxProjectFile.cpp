#include "CKxProjectFile.h"

#include "CArchive.h"
#include "CFile.h"
#include "CKxProject.h"
#include "CKxVersionTooNew.h"
#include "PlatformException.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <new>
#include <string>
#include <system_error>

namespace
{
constexpr int ArchiveBufferSize = 4096;

// Creates a new, empty file beside target whose name no other file has,
// with the permissions a newly created file gets; returns its path, or an
// empty path when the folder does not take it.
std::filesystem::path CreateTemporaryBeside(const std::filesystem::path& target)
{
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt)
    {
        std::filesystem::path candidate = target;
        candidate += ".~" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + ".tmp";
        const int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0)
        {
            ::close(fd);
            return candidate;
        }
        if (errno != EEXIST)
            break;
    }
    return {};
}

// Reads the format number and the project into scratch; exceptions go on.
CKxProjectFile::ErrorStatus ReadProject(CArchive& ar, CKxProject& scratch)
{
    std::int32_t format = 0;
    try
    {
        ar >> format;
    }
    catch (const CArchiveException& e)
    {
        if (e.m_cause == CArchiveException::endOfFile)
            return CKxProjectFile::FileNotProject;
        throw;
    }
    if (format < 1 || format > CKxProjectFile::MaxFutureFormat)
        return CKxProjectFile::FileNotProject;
    if (format > CKxProjectFile::FormatVersion)
        return CKxProjectFile::FileTooNew;
    scratch.Serialize(ar);
    return CKxProjectFile::FileOk;
}

// Reads through ReadProject and gives the result to project only when the
// read completed: the read either fills all of it or none of it.
CKxProjectFile::ErrorStatus ReadGuarded(CArchive& ar, CKxProject* project)
{
    try
    {
        CKxProject scratch;
        const CKxProjectFile::ErrorStatus status = ReadProject(ar, scratch);
        if (status == CKxProjectFile::FileOk)
            *project = scratch;
        return status;
    }
    catch (const CKxVersionTooNew&)
    {
        return CKxProjectFile::FileTooNew;
    }
    catch (const CArchiveException& e)
    {
        // A direction error is the caller's mistake, not the file's.
        if (e.m_cause == CArchiveException::writeOnly)
            throw;
        return CKxProjectFile::FileDamaged;
    }
    catch (const CFileException&)
    {
        return CKxProjectFile::FileDamaged;
    }
    catch (const CInvalidArgException&)
    {
        return CKxProjectFile::FileDamaged;
    }
    catch (const std::bad_alloc&)
    {
        return CKxProjectFile::FileDamaged;
    }
}

void CheckLoading(CArchive& ar)
{
    if (ar.IsStoring())
        throw CArchiveException(CArchiveException::writeOnly, "project read from a storing archive");
}
} // namespace

CKxProjectFile::ErrorStatus CKxProjectFile::WriteFile(const CString& path, CKxProject* project)
{
    const std::filesystem::path target(path.ToUtf8());
    const std::filesystem::path temporary = CreateTemporaryBeside(target);
    if (temporary.empty())
        return FileNotCreated;

    std::error_code ignored;
    try
    {
        CFile file;
        if (!file.Open(CString::FromUtf8(temporary.string()), CFile::modeCreate | CFile::modeWrite))
        {
            std::filesystem::remove(temporary, ignored);
            return FileNotCreated;
        }
        CArchive ar(&file, CArchive::store, ArchiveBufferSize);
        WriteFile(ar, project);
        ar.Close();
        file.Flush();
        file.Close();
    }
    catch (const CPlatformException&)
    {
        std::filesystem::remove(temporary, ignored);
        return FileNotCreated;
    }

    // A symbolic link is not followed: the new file replaces the link itself
    // and the file it named is never written. A replaced file keeps its rights.
    const std::filesystem::file_status old = std::filesystem::symlink_status(target, ignored);
    if (std::filesystem::is_regular_file(old))
        std::filesystem::permissions(temporary, old.permissions(), ignored);
    std::error_code renamed;
    std::filesystem::rename(temporary, target, renamed);
    if (renamed)
    {
        std::filesystem::remove(temporary, ignored);
        return FileNotCreated;
    }
    return FileOk;
}

CKxProjectFile::ErrorStatus CKxProjectFile::ReadFile(const CString& path, CKxProject* project)
{
    std::error_code ignored;
    if (std::filesystem::is_directory(std::filesystem::path(path.ToUtf8()), ignored))
        return FileNotOpened;
    CFile file;
    if (!file.Open(path, CFile::modeRead))
        return FileNotOpened;
    ErrorStatus status = FileDamaged;
    {
        CArchive ar(&file, CArchive::load, ArchiveBufferSize);
        status = ReadGuarded(ar, project);
        ar.Abort();
    }
    file.Abort();
    return status;
}

CKxProjectFile::ErrorStatus CKxProjectFile::WriteFile(CArchive& ar, CKxProject* project)
{
    ar << static_cast<std::int32_t>(FormatVersion);
    project->Serialize(ar);
    return FileOk;
}

CKxProjectFile::ErrorStatus CKxProjectFile::ReadFile(CArchive& ar, CKxProject* project)
{
    CheckLoading(ar);
    return ReadGuarded(ar, project);
}

CKxProjectFile::ErrorStatus CKxProjectFile::SerializeFile(CArchive& ar, CKxProject* project)
{
    if (ar.IsStoring())
        return WriteFile(ar, project);
    return ReadFile(ar, project);
}

const wchar_t* CKxProjectFile::GetStatusText(ErrorStatus status)
{
    switch (status)
    {
    case FileOk: return L"完成";
    case FileNotCreated: return L"无法创建或写入数据文件";
    case FileNotOpened: return L"无法打开数据文件";
    case FileTooNew: return L"数据文件版本高于系统所支持的最高版本，请升级本软件！";
    case FileDamaged: return L"数据文件已损坏或不完整，无法读取";
    case FileNotProject: return L"该文件不是项目数据文件";
    }
    return L"未知状态";
}

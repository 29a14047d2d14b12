#include "CKxProjectFile.h"

#include "CArchive.h"
#include "CFile.h"
#include "CKxProject.h"
#include "CKxVersionTooNew.h"
#include "PlatformException.h"
#include "SaveTemporary.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <new>
#include <string>
#include <system_error>

namespace
{
constexpr int ArchiveBufferSize = 4096;

// A file that keeps why its last write failed: the archive reports its
// file's failures as its own, without the cause.
class OutFile final : public CFile
{
public:
    void Write(const void* buffer, UINT count) override
    {
        try
        {
            CFile::Write(buffer, count);
        }
        catch (const CFileException& e)
        {
            failure = e.m_cause;
            throw;
        }
    }

    CFileException::Cause failure = CFileException::genericException;
};

CFileException::Cause CauseOfErrno(int error)
{
    switch (error)
    {
    case ENOSPC:
    case EDQUOT: return CFileException::diskFull;
    case EACCES:
    case EPERM:
    case EROFS: return CFileException::accessDenied;
    case ENOENT:
    case ENOTDIR: return CFileException::fileNotFound;
    default: return CFileException::genericException;
    }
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

CKxProjectFile::ErrorStatus CKxProjectFile::WriteFile(const CString& path, CKxProject* project, CString* reason)
{
    if (reason)
        reason->Empty();
    const auto fail = [&](CFileException::Cause cause) {
        if (reason)
            *reason = GetReasonText(cause);
        return FileNotCreated;
    };
    const std::filesystem::path target(path.ToUtf8());
    std::filesystem::path temporary;
    const int fd = CreateSaveTemporary(target, temporary);
    if (fd < 0)
        return fail(CauseOfErrno(errno));

    // Written through the descriptor the temporary was created with: the
    // file written is the one made, whatever appears at its name meanwhile.
    std::error_code ignored;
    OutFile file;
    try
    {
        file.Attach(fd, CString::FromUtf8(temporary.string()));
        CArchive ar(&file, CArchive::store, ArchiveBufferSize);
        WriteFile(ar, project);
        ar.Close();
        file.Flush();
        file.Close();
    }
    catch (const CFileException& e)
    {
        file.Abort();
        std::filesystem::remove(temporary, ignored);
        return fail(e.m_cause);
    }
    catch (const CPlatformException&)
    {
        file.Abort();
        std::filesystem::remove(temporary, ignored);
        return fail(file.failure);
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
        return fail(CauseOfErrno(renamed.value()));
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

const wchar_t* CKxProjectFile::GetReasonText(int fileExceptionCause)
{
    switch (fileExceptionCause)
    {
    case CFileException::diskFull: return L"磁盘已满";
    case CFileException::accessDenied: return L"没有写入权限";
    case CFileException::fileNotFound:
    case CFileException::badPath: return L"文件夹不存在";
    default: return L"";
    }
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

#include "CKxProjectFolder.h"

#include "CKxSystem.h"
#include "MessageSink.h"
#include "Process.h"

#include <filesystem>
#include <system_error>

namespace
{
std::filesystem::path FsPath(const CString& path)
{
    CString slashed = path;
    slashed.Replace(L'\\', L'/');
    return std::filesystem::path(slashed.ToUtf8());
}

bool FileExists(const CString& path)
{
    std::error_code error;
    return !path.IsEmpty() && std::filesystem::exists(FsPath(path), error);
}
} // namespace

bool CKxProjectFolder::HasFile(const CString& projectPath)
{
    return projectPath.GetLength() > 5;
}

bool CKxProjectFolder::LocalConfigExists(const CString& projectPath)
{
    return HasFile(projectPath) && FileExists(CKxSystem::GetConfigFileByProjectFile(projectPath));
}

bool CKxProjectFolder::CanCreateLocalConfig(const CString& projectPath)
{
    return HasFile(projectPath) && !LocalConfigExists(projectPath);
}

bool CKxProjectFolder::CanDeleteLocalConfig(const CString& projectPath)
{
    return LocalConfigExists(projectPath);
}

bool CKxProjectFolder::CreateLocalConfig(const CString& projectPath, const CString& configName)
{
    if (!CanCreateLocalConfig(projectPath))
        return false;
    const CString local = CKxSystem::GetConfigFileByProjectFile(projectPath);
    if (local.IsEmpty())
        return false;
    // The local file does not exist, so this names the system configuration.
    const CString system = CKxSystem::GetProjectConfigFile(projectPath, configName);
    if (system.IsEmpty() || !FileExists(system))
    {
        ShowMessageBox(kNoSystemConfig, kNoSystemConfigTitle, MB_OK | MB_ICONINFORMATION);
        return false;
    }
    std::error_code error;
    const bool copied =
        std::filesystem::copy_file(FsPath(system), FsPath(local), std::filesystem::copy_options::none, error);
    if (!copied || error)
    {
        ShowMessageBox(CString(kCopyFailed) + local, kCreateTitle, MB_OK | MB_ICONINFORMATION);
        return false;
    }
    ShowMessageBox(kCreated, kCreateTitle, MB_OK | MB_ICONINFORMATION);
    return true;
}

bool CKxProjectFolder::DeleteLocalConfig(const CString& projectPath)
{
    if (!CanDeleteLocalConfig(projectPath))
        return false;
    if (ShowMessageBox(kDeleteQuestion, kDeleteTitle, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return false;
    std::error_code error;
    return std::filesystem::remove(FsPath(CKxSystem::GetConfigFileByProjectFile(projectPath)), error);
}

bool CKxProjectFolder::OpenFolder(const CString& projectPath, const CString& fileManager)
{
    if (!CanOpenFolder(projectPath))
        return false;
    const std::filesystem::path folder = FsPath(projectPath).parent_path();
    return CProcess::Start(fileManager, {CString::FromUtf8(folder.string())}).ok();
}

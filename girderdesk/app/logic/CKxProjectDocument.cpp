#include "CKxProjectDocument.h"

#include "CKxProjectFile.h"
#include "CKxSystem.h"
#include "MessageSink.h"

#include <filesystem>

bool CKxProjectDocument::OnNewDocument()
{
    m_project.ParamInit();
    m_path.Empty();
    m_modified = false;
    CKxSystem::SetCurrentProjectFile(kNoProject);
    TellWindows();
    return true;
}

CString CKxProjectDocument::OpenFailureText(int status)
{
    if (status == CKxProjectFile::FileTooNew)
        return kVersionText;
    return CKxProjectFile::GetStatusText(static_cast<CKxProjectFile::ErrorStatus>(status));
}

CString CKxProjectDocument::OpenFailureMessage(int status, const CString& path)
{
    return OpenFailureText(status) + kFileText + path;
}

int CKxProjectDocument::ReadQuietly(const CString& path, CKxProject& project)
{
    CRecordingMessageSink held;
    const CScopedMessageSink scope(held);
    return CKxProjectFile::ReadFile(path, &project);
}

CString CKxProjectDocument::AbsolutePath(const CString& path)
{
    if (path.IsEmpty())
        return path;
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(std::filesystem::path(path.ToUtf8()), error);
    return error ? path : CString::FromUtf8(absolute.lexically_normal().string());
}

bool CKxProjectDocument::OnOpenDocument(const CString& given)
{
    const CString path = AbsolutePath(given);
    // The reader fills the project only when the whole file was read.
    const int status = ReadQuietly(path, m_project);
    if (status != CKxProjectFile::FileOk)
    {
        ShowMessageBox(OpenFailureMessage(status, path),
                       status == CKxProjectFile::FileTooNew ? kVersionTitle : kOpenFailedTitle,
                       MB_OK | MB_ICONINFORMATION);
        return false;
    }
    m_path = path;
    m_modified = false;
    CKxSystem::SetCurrentProjectFile(path);
    TellWindows();
    return true;
}

bool CKxProjectDocument::OnFileSave()
{
    if (!m_path.IsEmpty())
        return DoSave(m_path);
    CString path;
    if (!m_windows || !m_windows->AskSavePath(path) || path.IsEmpty())
        return false;
    return DoSave(path);
}

bool CKxProjectDocument::DoSave(const CString& given)
{
    const CString path = AbsolutePath(given);
    CString reason;
    const CKxProjectFile::ErrorStatus status = CKxProjectFile::WriteFile(path, &m_project, &reason);
    if (status != CKxProjectFile::FileOk)
    {
        CString text = CKxProjectFile::GetStatusText(status);
        if (!reason.IsEmpty())
            text += L"（" + reason + L"）";
        ShowMessageBox(text + L"：" + path, kSaveFailedTitle, MB_OK | MB_ICONINFORMATION);
        return false;
    }
    m_path = path;
    m_modified = false;
    CKxSystem::SetCurrentProjectFile(path);
    return true;
}

void CKxProjectDocument::TellWindows()
{
    if (!m_windows)
        return;
    m_windows->ProjectChanged(&m_project);
    m_windows->SketchItemChanged(1, 1);
}

#include "CKxProjectDocument.h"

#include "CKxProjectFile.h"
#include "CKxSystem.h"
#include "MessageSink.h"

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

bool CKxProjectDocument::OnOpenDocument(const CString& path)
{
    // The reader fills the project only when the whole file was read.
    const CKxProjectFile::ErrorStatus status = CKxProjectFile::ReadFile(path, &m_project);
    if (status != CKxProjectFile::FileOk)
    {
        ShowMessageBox(OpenFailureText(status), status == CKxProjectFile::FileTooNew ? kVersionTitle : kOpenFailedTitle,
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

bool CKxProjectDocument::DoSave(const CString& path)
{
    const CKxProjectFile::ErrorStatus status = CKxProjectFile::WriteFile(path, &m_project);
    if (status != CKxProjectFile::FileOk)
    {
        ShowMessageBox(CString(CKxProjectFile::GetStatusText(status)) + L"：" + path, kSaveFailedTitle,
                       MB_OK | MB_ICONINFORMATION);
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

#include "CGirderDeskDoc.h"

#include "CKxDeskHint.h"
#include "CKxDeskProfile.h"
#include "CKxFileDialog.h"
#include "MessageSink.h"
#include "WxText.h"

#include <wx/filename.h>

wxIMPLEMENT_DYNAMIC_CLASS(CGirderDeskDoc, wxDocument);

CGirderDeskDoc::CGirderDeskDoc()
{
    m_doc.SetWindows(this);
}

bool CGirderDeskDoc::OnNewDocument()
{
    if (!wxDocument::OnNewDocument())
        return false;
    SetTitle(L"无标题");
    return m_doc.OnNewDocument();
}

bool CGirderDeskDoc::OnOpenDocument(const wxString& path)
{
    if (!m_doc.OnOpenDocument(FromWx(path)))
        return false;
    TakePath();
    return true;
}

bool CGirderDeskDoc::Save()
{
    if (!m_doc.OnFileSave())
        return false;
    TakePath();
    return true;
}

bool CGirderDeskDoc::SaveAs()
{
    CString path;
    if (!CKxFileDialog::PromptFileName(path, false, GetDocumentWindow()) || !m_doc.DoSave(path))
        return false;
    TakePath();
    return true;
}

bool CGirderDeskDoc::IsModified() const
{
    return m_doc.IsModified();
}

void CGirderDeskDoc::Modify(bool modified)
{
    m_doc.SetModifiedFlag(modified);
    wxDocument::Modify(modified);
}

bool CGirderDeskDoc::OnSaveModified()
{
    if (!IsModified())
        return true;
    const CString prompt = CString(L"是否保存对 ") + FromWx(GetUserReadableName()) + L" 的更改？";
    switch (ShowMessageBox(prompt, L"GirderDesk", MB_YESNOCANCEL | MB_ICONQUESTION))
    {
    case IDYES:
        return Save();
    case IDNO:
        Modify(false);
        return true;
    default:
        return false;
    }
}

void CGirderDeskDoc::TakePath()
{
    const wxString path(m_doc.GetPathName().str());
    SetFilename(path, true);
    SetTitle(wxFileName(path).GetFullName());
    wxDocument::Modify(false);
    SetDocumentSaved(true);
    CKxDeskProfile::AddRecentFile(m_doc.GetPathName());
    if (wxDocManager* manager = GetDocumentManager())
        manager->AddFileToHistory(path);
    CKxDeskHint title(CKxDeskHint::TitleChanged);
    UpdateAllViews(nullptr, &title);
}

void CGirderDeskDoc::ProjectChanged(CKxProject* project)
{
    CKxDeskHint hint(CKxDeskHint::ProjectChanged, 0, 0, project);
    UpdateAllViews(nullptr, &hint);
}

void CGirderDeskDoc::SketchItemChanged(int item, int zoom)
{
    CKxDeskHint hint(CKxDeskHint::SketchItem, item, zoom);
    UpdateAllViews(nullptr, &hint);
}

bool CGirderDeskDoc::AskSavePath(CString& path)
{
    return CKxFileDialog::PromptFileName(path, false, GetDocumentWindow());
}

CKxDocManager::CKxDocManager()
{
    // One document, reused: these run before the manager's own handlers.
    Bind(wxEVT_MENU, &CKxDocManager::OnNew, this, wxID_NEW);
    Bind(wxEVT_MENU, &CKxDocManager::OnOpen, this, wxID_OPEN);
    Bind(wxEVT_MENU, &CKxDocManager::OnRecent, this, wxID_FILE1, wxID_FILE9);
    Bind(wxEVT_MENU, &CKxDocManager::OnClose, this, wxID_CLOSE);
    // Save is there whenever a project is.
    Bind(
        wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& event) { event.Enable(Document() != nullptr); }, wxID_SAVE);
}

CGirderDeskDoc* CKxDocManager::Document() const
{
    return dynamic_cast<CGirderDeskDoc*>(const_cast<CKxDocManager*>(this)->GetCurrentDocument());
}

bool CKxDocManager::OpenProject(const CString& path)
{
    CGirderDeskDoc* doc = Document();
    if (!doc || !doc->OnSaveModified())
        return false;
    return doc->OnOpenDocument(ToWx(path));
}

void CKxDocManager::OnNew(wxCommandEvent&)
{
    if (CGirderDeskDoc* doc = Document(); doc && doc->OnSaveModified())
    {
        doc->OnNewDocument();
        CKxDeskHint title(CKxDeskHint::TitleChanged);
        doc->UpdateAllViews(nullptr, &title);
    }
}

void CKxDocManager::OnOpen(wxCommandEvent&)
{
    CGirderDeskDoc* doc = Document();
    if (!doc || !doc->OnSaveModified())
        return;
    CString path;
    if (CKxFileDialog::PromptFileName(path, true, m_frame))
        doc->OnOpenDocument(ToWx(path));
}

void CKxDocManager::OnRecent(wxCommandEvent& event)
{
    const size_t index = static_cast<size_t>(event.GetId() - wxID_FILE1);
    if (GetFileHistory() && index < GetFileHistory()->GetCount())
        OpenProject(FromWx(GetFileHistory()->GetHistoryFile(index)));
}

void CKxDocManager::OnClose(wxCommandEvent&)
{
    if (m_frame)
        m_frame->Close();
}

#pragma once
// The one document of GirderDesk over the toolkit's document: its behaviour
// is CKxProjectDocument's; this class tells its view what changed (hints,
// CKxDeskHint.h) and asks for paths in the file dialog, and CKxDocManager
// reuses it for New, Open and the recent files (one document, as in a
// single-document program).
#include "CKxProjectDocument.h"

#include <wx/docview.h>

class CGirderDeskDoc : public wxDocument, public CKxDocumentWindows
{
public:
    CGirderDeskDoc();

    CKxProject& Project() { return m_doc.Project(); }
    CKxProjectDocument& Core() { return m_doc; }

    bool OnNewDocument() override;
    bool OnOpenDocument(const wxString& path) override;
    bool Save() override;
    bool SaveAs() override;
    bool IsModified() const override;
    void Modify(bool modified) override;
    bool OnSaveModified() override;

    // CKxDocumentWindows
    void ProjectChanged(CKxProject* project) override;
    void SketchItemChanged(int item, int zoom) override;
    bool AskSavePath(CString& path) override;

private:
    // After a successful open or save: the toolkit's name, title and the
    // recent files.
    void TakePath();

    CKxProjectDocument m_doc;
    wxDECLARE_DYNAMIC_CLASS(CGirderDeskDoc);
};

class CKxDocManager : public wxDocManager
{
public:
    CKxDocManager();
    CGirderDeskDoc* Document() const;
    // The program's main frame: the view's home, the file dialogs' parent,
    // closed by wxID_CLOSE. Set once the frame exists.
    void SetMainFrame(wxFrame* frame) { m_frame = frame; }
    wxFrame* MainFrame() const { return m_frame; }
    // Asks to save a modified project, then opens path into the document.
    bool OpenProject(const CString& path);

private:
    void OnNew(wxCommandEvent& event);
    void OnOpen(wxCommandEvent& event);
    void OnRecent(wxCommandEvent& event);
    void OnClose(wxCommandEvent& event);

    wxFrame* m_frame = nullptr;
};

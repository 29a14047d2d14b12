#pragma once
// The project file dialog: the toolkit's generic file control with a
// preview panel beside it; whenever the selection moves to a project file
// the preview draws it (CKxFilePreview).
#include "CKxFilePreview.h"
#include "CString.h"

#include <wx/dialog.h>

#include <memory>

class CKgSketchWnd;
class CKgWxWindow;

class wxFileCtrlEvent;
class wxGenericFileCtrl;
class wxStaticText;

class CKxFileDialog : public wxDialog
{
public:
    // open: an open dialog, else a save dialog. filter in the original's
    // form "text|pattern||". The flags are wxFD_ flags added to the dialog's.
    CKxFileDialog(bool open, const CString& defaultExtension, const CString& fileName, long flags,
                  const CString& filter, wxWindow* parent);
    ~CKxFileDialog() override;

    // The chosen full path, with the default extension added to a saved
    // name that has none.
    CString GetPathName() const;

    // The preview (its window exists once the dialog is made).
    CKxFilePreview& Preview() { return m_preview; }
    CKgSketchWnd* PreviewWindow() const { return m_previewWnd.get(); }
    wxWindow* PreviewPanel() const { return m_previewPanel; }
    // The line under the preview: why a file cannot be shown, else empty.
    wxString PreviewNote() const;
    wxGenericFileCtrl* FileCtrl() const { return m_files; }
    // Starts in this folder.
    void SetDirectory(const CString& folder);

    // The selection changed to path.
    void OnFileNameChange(const CString& path);

    // The open prompt of the document manager and the save-as prompt: true
    // with the confirmed path.
    static bool PromptFileName(CString& path, bool open, wxWindow* parent);

private:
    void CreatePreviewWindow(wxWindow* panel);
    void OnSelectionChanged(wxFileCtrlEvent& event);
    void OnOk();

    wxGenericFileCtrl* m_files = nullptr;
    long m_flags = 0;

    std::unique_ptr<CKgWxWindow> m_previewHost;
    std::unique_ptr<CKgSketchWnd> m_previewWnd;
    wxWindow* m_previewPanel = nullptr;
    wxStaticText* m_previewNote = nullptr;
    CKxFilePreview m_preview;
    CString m_defaultExtension;
};

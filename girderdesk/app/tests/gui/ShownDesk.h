#pragma once
// The default project written for a GUI test and the main frame shown at a
// fixed place and size, so screenshots compare.
#include "CGirderDeskView.h"
#include "CKxProject.h"
#include "CKxProjectFile.h"
#include "RibbonClicks.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/docview.h>
#include <wx/frame.h>

#include <filesystem>

namespace deskgui
{
// Writes the default project to `file`; its path as the program takes it.
inline CString WriteDefaultProject(const std::filesystem::path& file)
{
    const CString path = CString::FromUtf8(file.string());
    CKxProject project;
    project.ParamInit();
    EXPECT_EQ(CKxProjectFile::WriteFile(path, &project), CKxProjectFile::FileOk);
    return path;
}

// The main view of the program's document; null when none.
inline CGirderDeskView* MainView()
{
    wxDocManager* manager = wxDocManager::GetDocumentManager();
    wxDocument* doc = manager ? manager->GetCurrentDocument() : nullptr;
    return doc ? dynamic_cast<CGirderDeskView*>(doc->GetFirstView()) : nullptr;
}

// The frame made the top window at (0, 0), 1200 × 860, shown and settled.
inline void ShowFrame(wxFrame* frame)
{
    wxTheApp->SetTopWindow(frame);
    frame->SetPosition(wxPoint(0, 0));
    frame->SetSize(1200, 860);
    frame->Show();
    Settle();
}
} // namespace deskgui

// The project file dialog as a user drives it: the project clicked in the
// list is previewed (elevation and both sections), the same one clicked
// again is not drawn twice, another file clears the preview; a file of
// random bytes and a damaged project file open no message box, the preview
// says it cannot show them and why.
#include "EventWait.h"
#include "Simulate.h"
#include "CKgDatabase.h"
#include "CKgSketchWnd.h"
#include "CKxFileDialog.h"
#include "CKxProject.h"
#include "CKxProjectFile.h"
#include "DeskTestEnv.h"
#include "GirderDeskResources.h"
#include "MessageSink.h"
#include "RibbonClicks.h"
#include "Screenshot.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <wx/generic/filectrlg.h>
#include <wx/image.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

namespace
{
// Clicks the list line of a file name; false when the list has none.
bool ClickFile(CKxFileDialog& dialog, const wxString& name)
{
    wxFileListCtrl* list = dialog.FileCtrl()->GetFileList();
    const long item = list->FindItem(-1, name);
    if (item < 0)
        return false;
    wxRect rect;
    list->GetItemRect(item, rect, wxLIST_RECT_LABEL);
    // Past the double-click time since the last click: two clicks on one
    // file within it are a double click, which opens the file.
    deskgui::Click(list->ClientToScreen(rect.GetPosition() + wxSize(10, rect.height / 2)));
    return true;
}
} // namespace

TEST(FileDialog, TheSelectedProjectIsPreviewedOnce)
{
    DeskTestEnv env;
    GirderDeskResources();
    CKxProject project;
    project.ParamInit();
    const CString path = CString::FromUtf8((env.folder / "default.bxp").string());
    ASSERT_EQ(CKxProjectFile::WriteFile(path, &project), CKxProjectFile::FileOk);
    WriteFileBytes(env.folder / "notes.bxp.txt", "text");
    WriteFileBytes(env.folder / "random.bxp", std::string("\x8e\x1f\xa4\x70\x02\x9c\xd1\x33garbage", 15));
    // Format 6, then other bytes where the project's version stands.
    WriteFileBytes(env.folder / "damaged.bxp", std::string("\x06\x00\x00\x00\x8e\x1f\xa4\x70garbage", 15));
    CRecordingMessageSink sink;
    CScopedMessageSink scoped(sink);

    CKxFileDialog dialog(true, L"bxp", CString(), 0, L"Brenmor变截面箱梁文件(*.bxp)|*.bxp||", nullptr);
    dialog.SetDirectory(CString::FromUtf8(env.folder.path().string()));
    dialog.SetPosition(wxPoint(10, 10));
    dialog.Show();
    Settle();
    ASSERT_NE(dialog.PreviewWindow(), nullptr);
    CKgDatabase* db = dialog.PreviewWindow()->Database();
    ASSERT_NE(db, nullptr);

    ASSERT_TRUE(ClickFile(dialog, "default.bxp"));
    EXPECT_EQ(dialog.Preview().LastPath(), path);
    EXPECT_EQ(db->GetDimensionCountByAll(), 8);
    EXPECT_EQ(db->GetEntityCountByClass(CKgEnum::kPolyline), 4);
    EXPECT_NE(db->GetDimensionByText(L"11.75"), nullptr);
    EXPECT_EQ(dialog.GetPathName(), path);
    const wxImage shot = SaveScreenshot(&dialog, "preview");
    // The preview shows the drawing: many pixels other than the background.
    const wxImage preview = SaveScreenshot(dialog.PreviewPanel(), "preview_panel");
    ASSERT_TRUE(preview.IsOk());
    int drawn = 0;
    for (int y = 0; y < preview.GetHeight(); ++y)
        for (int x = 0; x < preview.GetWidth(); ++x)
            drawn += preview.GetGreen(x, y) > 120 && preview.GetRed(x, y) < 100;
    EXPECT_GT(drawn, 200) << LastScreenshotPath();

    // The same file again: not drawn again.
    db->AppendLine(CKmPoint3d(0, 0, 0), CKmPoint3d(1, 0, 0));
    const int count = db->GetEntityCount();
    ASSERT_TRUE(ClickFile(dialog, "default.bxp"));
    EXPECT_EQ(db->GetEntityCount(), count);

    // Selecting a file is not opening it: no modal, the preview says why.
    ASSERT_TRUE(ClickFile(dialog, "random.bxp"));
    EXPECT_TRUE(sink.Messages().empty()) << sink.Messages()[0].title.ToUtf8() << ": "
                                         << sink.Messages()[0].text.ToUtf8();
    EXPECT_EQ(dialog.Preview().FailureText(), CString(L"无法预览该文件：该文件不是项目数据文件"));
    EXPECT_EQ(dialog.PreviewNote(), wxString(L"无法预览该文件：该文件不是项目数据文件"));
    EXPECT_EQ(db->GetEntityCount(), 0);
    SaveScreenshot(&dialog, "preview_random_bytes");
    // A damaged project file: damaged, not "newer than the program".
    ASSERT_TRUE(ClickFile(dialog, "damaged.bxp"));
    EXPECT_TRUE(sink.Messages().empty()) << sink.Messages()[0].title.ToUtf8() << ": "
                                         << sink.Messages()[0].text.ToUtf8();
    EXPECT_EQ(dialog.PreviewNote(), wxString(L"无法预览该文件：数据文件已损坏或不完整，无法读取"));
    EXPECT_EQ(db->GetEntityCount(), 0);
    SaveScreenshot(&dialog, "preview_damaged");
    ASSERT_TRUE(ClickFile(dialog, "default.bxp"));
    EXPECT_TRUE(dialog.PreviewNote().empty());
    dialog.Hide();
}

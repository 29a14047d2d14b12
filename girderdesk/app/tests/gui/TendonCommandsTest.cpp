// The tendon commands as a user runs them on the default project: the
// ribbon's "导入" (32864) reads the six worksheets of a workbook into the
// tendon tables, marks the project modified and refills the check report;
// a refused workbook says why and changes nothing; a cancelled file choice
// does nothing.
#include "CGirderDeskApp.h"
#include "CGirderDeskDoc.h"
#include "CGirderDeskView.h"
#include "CKxProject.h"
#include "CMainFrame.h"
#include "COutputWnd.h"
#include "DeskTestEnv.h"
#include "GirderDeskIds.h"
#include "RibbonClicks.h"
#include "Screenshot.h"
#include "ShownDesk.h"

#include <gtest/gtest.h>

#include <wx/listbox.h>

#include <string>

namespace
{
using deskgui::Settle;

CString Workbook(const char* name)
{
    return CString(std::string(GIRDERDESK_WORKBOOKS) + "/" + name);
}

class TendonCommands : public testing::Test
{
protected:
    void SetUp() override
    {
        path = deskgui::WriteDefaultProject(env.folder / "default.bxp");
        ASSERT_FALSE(HasFailure());
        ASSERT_TRUE(desk.Open(wxString(path.str())));
        frame = desk.frame;
        deskgui::ShowFrame(frame);
        doc = dynamic_cast<CGirderDeskDoc*>(desk.manager->GetCurrentDocument());
        ASSERT_NE(doc, nullptr);
        ASSERT_NE(g_pMainView, nullptr);
        frame->m_showImportMessage = [this](const CString& text, const CString& title)
        {
            shownText = text;
            shownTitle = title;
        };
    }
    void TearDown() override
    {
        if (desk.manager)
            desk.manager->Clear(true);
        if (frame)
            frame->Destroy();
        Settle(5);
    }
    // The ribbon's "导入" clicked with the file choice answered by file
    // (nullptr: the choice cancelled).
    void ClickImport(const char* file)
    {
        frame->m_promptImportFile = [file](CString& chosen)
        {
            if (!file)
                return false;
            chosen = Workbook(file);
            return true;
        };
        frame->OutputPane()->CheckList()->Clear();
        deskgui::Click(deskgui::RibbonButton(frame->Ribbon(), 0, kIdImportTendons));
    }
    CKxPretensionBundle& Tendons() { return doc->Project().m_Pretension; }

    DeskTestEnv env;
    CString path;
    CKxDeskWindows desk;
    CMainFrame* frame = nullptr;
    CGirderDeskDoc* doc = nullptr;
    CString shownText, shownTitle;
};

TEST_F(TendonCommands, ImportReplacesTheTendonTablesAndMarksTheProjectModified)
{
    ASSERT_EQ(Tendons().m_TopStrandSheet.GetSize(), 15);
    EXPECT_FALSE(doc->IsModified());
    ClickImport("tendons.xls");
    EXPECT_TRUE(shownText.IsEmpty()) << shownText.ToUtf8();
    EXPECT_EQ(Tendons().m_TopStrandSheet.GetSize(), 10);
    EXPECT_EQ(Tendons().m_WebStrandSheet.GetSize(), 10);
    EXPECT_EQ(Tendons().m_MidBStrandSheet.GetSize(), 10);
    EXPECT_EQ(Tendons().m_TopStrandSheet.m_aBundle[9].GetBundleNum(), 100) << "\"y\" is a reserved duct";
    EXPECT_EQ(Tendons().m_MidTStrandSheet.m_aBundle[9].GetBundleKey(),
              Tendons().m_MidTStrandSheet.m_aBundle[0].GetBundleKey() + 9);
    EXPECT_TRUE(doc->IsModified());
    EXPECT_GT(frame->OutputPane()->CheckList()->GetCount(), 0u) << "the check report refilled";
    SaveScreenshot(frame, "tendons_imported");
}

TEST_F(TendonCommands, RefusedWorkbookSaysWhyAndChangesNothing)
{
    ClickImport("no_top.xls");
    EXPECT_EQ(shownTitle, CString(L"导入错误"));
    EXPECT_NE(shownText.Find(L"“悬浇顶板束”"), -1) << shownText.ToUtf8();
    EXPECT_EQ(Tendons().m_TopStrandSheet.GetSize(), 15);
    EXPECT_EQ(Tendons().m_WebStrandSheet.GetSize(), 12);
    EXPECT_FALSE(doc->IsModified());

    ClickImport("tendons.txt");
    EXPECT_NE(shownText.Find(L"*.xls"), -1) << shownText.ToUtf8();
    EXPECT_FALSE(doc->IsModified());
}

TEST_F(TendonCommands, CancelledFileChoiceDoesNothing)
{
    ClickImport(nullptr);
    EXPECT_TRUE(shownText.IsEmpty());
    EXPECT_EQ(Tendons().m_TopStrandSheet.GetSize(), 15);
    EXPECT_FALSE(doc->IsModified());
}
} // namespace

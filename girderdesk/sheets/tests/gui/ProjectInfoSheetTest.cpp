// "项目信息" opened from GirderDesk's tree on the default project: a typed
// deck width and project name, the rigid frame's pier bearings disabled,
// one-way slopes mirrored as typed; OK hands them to the project (the half
// width with them) and marks it modified, Cancel leaves it as it was.
#include "CKgWnd2d.h"
#include "CKxProject.h"
#include "CKxProjectInfoSheet.h"
#include "Screenshot.h"
#include "SheetDesk.h"

#include <wx/choice.h>
#include <wx/radiobut.h>

namespace
{
using sheetgui::TypeInto;
using sheetgui::WaitForWindow;

class ProjectInfoSheet : public sheetgui::SheetDesk
{
protected:
    void SetUp() override
    {
        sheetgui::SheetDesk::SetUp();
        m_before = Project();
    }

    template <class T>
    static T* In(wxWindow* page, int id)
    {
        auto* window = dynamic_cast<T*>(page->FindWindow(id));
        EXPECT_NE(window, nullptr) << id;
        return window;
    }

    // Opens the sheet, edits both pages and presses the button of id close.
    void EditAndClose(int close)
    {
        using Sheet = CKxProjectInfoSheet;
        OpenFromTree(L"项目信息", Sheet::kIdTabs,
                     [&]
                     {
                         auto* tabs = WaitForWindow<wxNotebook>(Sheet::kIdTabs);
                         ASSERT_NE(tabs, nullptr);
                         wxDialog* sheet = SheetOf(tabs);
                         ASSERT_NE(sheet, nullptr);
                         EXPECT_EQ(sheet->GetTitle(), L"项目信息");
                         EXPECT_EQ(tabs->GetPageText(0), L"基本信息");
                         EXPECT_EQ(tabs->GetPageText(1), L"横坡控制");
                         wxWindow* general = tabs->GetPage(0);
                         auto* deck = In<wxTextCtrl>(general, Sheet::kIdDeckWidth);
                         ASSERT_NE(deck, nullptr);
                         EXPECT_EQ(deck->GetValue(), "11.75");
                         TypeInto(deck, "12.5");
                         TypeInto(In<wxTextCtrl>(general, Sheet::kIdProjectName), "Bridge A");
                         // A rigid frame has no pier bearings; back to the box girder.
                         auto* pierCount = In<wxChoice>(general, Sheet::kIdPierSupportCount);
                         ASSERT_NE(pierCount, nullptr);
                         const int pierBearings = pierCount->GetSelection();
                         ClickOn(In<wxRadioButton>(general, Sheet::kIdRigidFrame));
                         EXPECT_FALSE(pierCount->IsEnabled());
                         EXPECT_FALSE(In<wxTextCtrl>(general, Sheet::kIdPierSupportEdge)->IsEnabled());
                         SaveScreenshot(sheet, close == wxID_OK ? "rigid_frame" : "rigid_frame_cancel");
                         ClickOn(In<wxRadioButton>(general, Sheet::kIdBoxGirder));
                         EXPECT_TRUE(pierCount->IsEnabled());
                         EXPECT_EQ(pierCount->GetSelection(), pierBearings);

                         sheetgui::ClickTab(tabs, 1);
                         ASSERT_EQ(tabs->GetSelection(), 1);
                         wxWindow* slopes = tabs->GetPage(1);
                         auto* left = In<wxTextCtrl>(slopes, Sheet::kIdLeftSlope);
                         auto* right = In<wxTextCtrl>(slopes, Sheet::kIdRightSlope);
                         ASSERT_NE(left, nullptr);
                         ASSERT_NE(right, nullptr);
                         EXPECT_NE(dynamic_cast<CKxProjectInfoSheet*>(sheet)->SlopeView(), nullptr)
                             << "the slope sketch";
                         ClickOn(In<wxRadioButton>(slopes, Sheet::kIdOneWay));
                         EXPECT_TRUE(left->IsEnabled());
                         EXPECT_FALSE(right->IsEnabled());
                         TypeInto(left, "0.015");
                         EXPECT_EQ(right->GetValue(), "-0.015");
                         TypeInto(left, "-0.015");
                         EXPECT_EQ(right->GetValue(), "0.015");
                         SaveScreenshot(sheet, close == wxID_OK ? "one_way" : "one_way_cancel");
                         EXPECT_TRUE(sink.Messages().empty()) << "no prompt while typing";
                         ClickOn(sheet->FindWindow(close));
                     });
    }

    CKxProject m_before;
};
} // namespace

TEST_F(ProjectInfoSheet, OkHandsBackDeckWidthHalfWidthNameAndOneWaySlopes)
{
    EditAndClose(wxID_OK);
    const CKxProject& project = Project();
    EXPECT_DOUBLE_EQ(project.m_Contour.m_BoxGriderSection.m_dTopWidth, 12.5);
    EXPECT_DOUBLE_EQ(project.m_General.m_TransSlope.m_dCrownDist, 6.25);
    EXPECT_EQ(project.m_General.m_ProjectInfo.m_strProjectName, L"Bridge A");
    EXPECT_DOUBLE_EQ(project.m_General.m_TransSlope.m_dLeftSlope, -0.015);
    EXPECT_DOUBLE_EQ(project.m_General.m_TransSlope.m_dRightSlope, 0.015);
    EXPECT_EQ(project.m_General.m_SpanLayout.m_iStructureType, 0);
    EXPECT_EQ(project.m_General.m_SupportSet.m_iPierSupportCount, m_before.m_General.m_SupportSet.m_iPierSupportCount);
    EXPECT_TRUE(doc->IsModified());
}

TEST_F(ProjectInfoSheet, CancelLeavesTheProjectAsItWas)
{
    EditAndClose(wxID_CANCEL);
    const CKxProject& project = Project();
    EXPECT_DOUBLE_EQ(project.m_Contour.m_BoxGriderSection.m_dTopWidth,
                     m_before.m_Contour.m_BoxGriderSection.m_dTopWidth);
    EXPECT_EQ(project.m_General.m_ProjectInfo.m_strProjectName, m_before.m_General.m_ProjectInfo.m_strProjectName);
    EXPECT_DOUBLE_EQ(project.m_General.m_TransSlope.m_dLeftSlope, m_before.m_General.m_TransSlope.m_dLeftSlope);
    EXPECT_DOUBLE_EQ(project.m_General.m_TransSlope.m_dRightSlope, m_before.m_General.m_TransSlope.m_dRightSlope);
    EXPECT_FALSE(doc->IsModified());
}

// The sheet drivers of the preview build, which the GUI calls directly on
// the default project: the general-construction sheet's side-span page and
// cast-part page, the tendon sheet's two pages that the preview leaves out,
// and the section tool's command that asks nothing.
#include "CKxContourOurData.h"
#include "CKxContourSheet.h"
#include "CKxPretensionSheet.h"
#include "CKxToolDrawSection.h"

#include "CKgDatabase.h"
#include "PreviewDrawn.h"
#include "SceneRender.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

class PreviewDriver : public testing::Test
{
protected:
    // The driver drawing on this test's database, set up as the GUI sets up
    // a sketch window's document.
    template <class Driver>
    void Attach(Driver& driver)
    {
        driver.AttachDatabase(&m_db);
        ASSERT_EQ(driver.InitDocumentCondition(), 1);
    }

    PreviewDrawn Drawn() const { return PreviewDrawn::Of(m_db); }

    std::wstring m_font = std::wstring(BOXGIRDER_INSTALLATION_DIR_W) + L"/Font/fsdb_e.shx";
    CKgDatabase m_db{m_font.c_str()};
};

// The side-span page ends after its views: the elevation and the bottom
// plan with their titles, no design parameter table, cross-section or notes.
TEST_F(PreviewDriver, SideSpanPageEndsAfterItsViews)
{
    CKxContourSheet sheet;
    Attach(sheet);
    CKxContourOurData data;
    ASSERT_GE(sheet.DrawSideSpan(CKmPoint3d(0, 0, 0), 1, 0, &data), 1);
    const PreviewDrawn drawn = Drawn();
    EXPECT_TRUE(drawn.HasText(L"半底板平面（边跨）")) << drawn.Describe();
    EXPECT_GT(drawn.dimTexts.size(), 10u);
    EXPECT_EQ(drawn.references, 0);
    for (const wchar_t* left : {L"表", L"注", L"图中尺寸", L"横断面", L"—"})
        EXPECT_FALSE(drawn.AnyTextHolds(left)) << "drawn: " << drawn.Describe();
    EXPECT_GT(RenderToPng(m_db, "side_span_page_preview"), 1000u);
}

// The cast-part page draws its two notes itself.
TEST_F(PreviewDriver, CastPartPageDrawsItsTwoNotes)
{
    CKxContourSheet sheet;
    Attach(sheet);
    ASSERT_GE(sheet.GetProjectData(0), 1);
    sheet.m_objContour.ContourInit();
    sheet.DrawCastPart(CKmPoint3d(0, 0, 0), 1, 0);
    const PreviewDrawn drawn = Drawn();
    EXPECT_TRUE(drawn.HasText(L"1、图中尺寸除注明外，余均以厘米为单位。")) << drawn.Describe();
    EXPECT_TRUE(drawn.HasText(L"2、本图适用于边跨现浇段、合拢段。")) << drawn.Describe();
    EXPECT_FALSE(drawn.AnyTextHolds(L"3、"));
    EXPECT_EQ(drawn.references, 0);
}

// The tendon sheet's sections and layout are not part of the preview: both
// pages report success and draw nothing.
TEST_F(PreviewDriver, TendonSectionsAndLayoutDrawNothing)
{
    CKxPretensionSheet sheet;
    Attach(sheet);
    sheet.m_objContour.GetDataFromProject(&sheet.m_objProject);
    sheet.m_objBundle.GetDataFromProject(&sheet.m_objProject);
    EXPECT_EQ(sheet.DrawSect(CKmPoint3d(0, 0, 0)), 1);
    EXPECT_EQ(sheet.DrawPlaneFade(CKmPoint3d(0, 0, 0)), 1);
    EXPECT_EQ(m_db.GetEntityCount(), 0);
}

// The section tool asks nothing: without a project it draws the defaults'
// sections, always dimensioned.
TEST_F(PreviewDriver, SectionToolDrawsTheDefaultsDimensioned)
{
    CKxToolDrawSection tool;
    tool.AttachDatabase(&m_db);
    EXPECT_EQ(tool.DoCommand(CKmPoint3d(0, 0, 0), false), 1);
    const PreviewDrawn drawn = Drawn();
    EXPECT_GT(drawn.dimTexts.size(), 20u) << drawn.Describe();
    EXPECT_EQ(drawn.references, 0);
    EXPECT_GT(RenderToPng(m_db, "section_tool_preview"), 1000u);
}

} // namespace

// LDGJ on written projects: what each cantilever generator is handed, where
// segments 2 to n draw, the progress meter, and the first failing segment
// ending the run.
#include "CKxDrawCommand.h"

#include "CantileverTestUtil.h"
#include "DrawingCheck.h"
#include "DrawingCheckExpect.h"

#include "CKxDrawScale.h"

#include "Editor.h"

#include <cstdio>
#include <string>
#include <vector>

namespace plottest {
namespace {

using LdgjTest = CantileverTest;

// The segment scale for the elevations and plans, the section scale for
// E—E, the rebar option and the frame values of the sheet.
TEST_F(LdgjTest, GeneratorIsHandedTheFrameScalesAndRebarOption)
{
    ASSERT_TRUE(PrepareCantilever([](CKxProject& p) {
        p.m_General.m_DrawScale.m_dSteelSegment = 40.0;
        p.m_General.m_DrawScale.m_dSteelSection = 100.0;
        p.m_General.m_DrawScale.m_dSteelDiaphragm = 60.0;
    }));
    const CKxDrawCantilever& g = Cantilever();
    EXPECT_DOUBLE_EQ(g.m_dViewScale[0], 40.0);
    EXPECT_DOUBLE_EQ(g.m_dViewScale[1], 40.0);
    EXPECT_DOUBLE_EQ(g.m_dViewScale[2], 100.0);
    EXPECT_EQ(g.m_iSteelOption, 1);
    EXPECT_DOUBLE_EQ(g.m_dFrameWidth, 380.0);
    EXPECT_DOUBLE_EQ(g.m_dFrameHeight, 265.0);
    EXPECT_DOUBLE_EQ(g.m_dFrameMarginX, 25.0);
    EXPECT_DOUBLE_EQ(g.m_dFrameMarginY, 22.0);
    EXPECT_EQ(g.m_Contour.m_TrigidContour[0].m_LongitudinalStag.m_iSegmentCount, 14);
    EXPECT_DOUBLE_EQ(g.m_Steel.m_AuxiliarySteel.m_dLongSpace,
                     m_cantileverSheet->m_objSteel.m_AuxiliarySteel.m_dLongSpace);
    EXPECT_EQ(g.m_pParamDocument->m_Rebar.m_nFill, 0);
    // The option is the sheet's, not the generator's own default.
    m_cantileverSheet->m_iSteelOption = 2;
    CKxDrawCantilever other;
    m_cantileverSheet->HandOverCantilever(other);
    EXPECT_EQ(other.m_iSteelOption, 2);
}

// Segments 2 to 14 (13 sheets), page 0 of the first five rows of 465 below
// the origin, each next 2 x 265 + 6 x 22 = 662 lower; the meter ends at 13.
TEST_F(LdgjTest, DrawsSegmentsTwoToNOneBelowTheOther)
{
    UseProject();
    std::FILE* meter = std::tmpfile();
    ASSERT_NE(meter, nullptr);
    cadhost::host().editor().setProgressStream(meter);
    CKxSteelSheet sheet;
    const bool done = sheet.Do_LDGJ(CKmPoint3d());
    cadhost::host().editor().setProgressStream(nullptr);
    EXPECT_TRUE(done);
    std::vector<double> pageZero;
    for (const auto& [x, y] : FramePlaces()) {
        if (x == 0.0)
            pageZero.push_back(y);
    }
    ASSERT_EQ(pageZero.size(), 13u);
    for (size_t k = 0; k < pageZero.size(); ++k)
        EXPECT_NEAR(pageZero[k], -2325.0 - 662.0 * k, 1e-9) << k;
    for (int i = 2; i <= 14; ++i) {
        CString title;
        title.Format(L"E—E（%d、%d号截面）", 20 - i, 20 + i);
        EXPECT_EQ(CountText(title), 1) << i;
    }
    EXPECT_EQ(CountText(L"E—E（19、21号截面）"), 0);
    EXPECT_EQ(cadhost::host().editor().progressPosition(), 13);
    EXPECT_FALSE(cadhost::host().editor().isProgressActive());
    std::rewind(meter);
    std::string shown;
    for (int ch = std::fgetc(meter); ch != EOF; ch = std::fgetc(meter))
        shown.push_back(static_cast<char>(ch));
    std::fclose(meter);
    EXPECT_NE(shown.find("梁段钢筋"), std::string::npos);
    EXPECT_NE(shown.find("  0%"), std::string::npos);
    EXPECT_NE(shown.find("100%"), std::string::npos);
    SaveDrawing("LDGJ_default");
}

TEST_F(LdgjTest, OneSegmentDrawsNothing)
{
    UseProject([](CKxProject& p) { p.m_Contour.m_LongitudinalStag.m_iSegmentCount = 1; });
    CKxSteelSheet sheet;
    EXPECT_TRUE(sheet.Do_LDGJ(CKmPoint3d()));
    EXPECT_EQ(CountEntities(), 0);
    EXPECT_FALSE(cadhost::host().editor().isProgressActive());
}

TEST_F(LdgjTest, WithoutAProjectLdgjFails)
{
    CKxSteelSheet sheet;
    EXPECT_FALSE(sheet.Do_LDGJ(CKmPoint3d()));
    EXPECT_EQ(CountEntities(), 0);
}

// The engine fails on the first segment: its page 0 stays, no later segment
// is drawn, the command line names the segment and the meter is restored.
TEST_F(LdgjTest, EngineFailureStopsTheRunAtTheFirstSegment)
{
    UseProject([](CKxProject& p) { p.m_Steel.m_SteelGeneral.m_Longitudinal.m_dWebSpace = 0.0; });
    CKxSteelSheet sheet;
    EXPECT_FALSE(sheet.Do_LDGJ(CKmPoint3d()));
    const auto frames = FramePlaces();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_NEAR(frames[0].second, -2325.0, 1e-9);
    EXPECT_EQ(CountText(L"E—E（18、22号截面）"), 1);
    EXPECT_EQ(CountText(L"E—E（17、23号截面）"), 0);
    EXPECT_NE(printed().Find(L"第2号梁段未能绘出"), -1) << printed().ToUtf8();
    EXPECT_FALSE(cadhost::host().editor().isProgressActive());
}

// A refused erection-bar spacing is one line from the sheet and one from
// the run, which stops with nothing drawn.
TEST_F(LdgjTest, ZeroErectionSpacingIsRefusedOnce)
{
    UseProject([](CKxProject& p) { p.m_Steel.m_SteelGeneral.m_Auxiliary.m_dLongSpace = 0.0; });
    CKxSteelSheet sheet;
    EXPECT_FALSE(sheet.Do_LDGJ(CKmPoint3d()));
    EXPECT_EQ(CountEntities(), 0);
    const CString out = printed();
    const int first = out.Find(L"架立钢筋间距必须大于0");
    ASSERT_NE(first, -1) << out.ToUtf8();
    EXPECT_EQ(out.Find(L"架立钢筋间距必须大于0", first + 1), -1);
    EXPECT_NE(out.Find(L"第2号梁段未能绘出"), -1);
}

TEST_F(LdgjTest, CommandDrawsTheDefaultSheets)
{
    UseProject();
    CKxDrawCommand::DoCommand_LDGJ();
    EXPECT_EQ(CountText(L"E—E（18、22号截面）"), 1);
    EXPECT_EQ(CountText(L"E—E（6、34号截面）"), 1);
}

// The segment scales a wide deck may need: the command's sheets of every
// segment pass the drawing check, nothing past a page's drawing area
// included (at 1:75 and 1:100 the short segments take three pages under a
// deep E—E at 1:50).
class LdgjScaleTest : public CantileverTest, public ::testing::WithParamInterface<double>
{
};

TEST_P(LdgjScaleTest, EverySegmentsSheetPassesTheDrawingCheck)
{
    const double scale = GetParam();
    UseProject([&](CKxProject& p) { p.m_General.m_DrawScale.m_dSteelSegment = scale; });
    CKxSteelSheet sheet;
    ASSERT_TRUE(sheet.Do_LDGJ(CKmPoint3d()));
    for (int i = 2; i <= 14; ++i) {
        CString title;
        title.Format(L"E—E（%d、%d号截面）", 20 - i, 20 + i);
        EXPECT_EQ(CountText(title), 1) << i;
    }
    const auto findings = drawcheck::CheckDrawing(db());
    EXPECT_EQ(drawcheck::CountOf(findings, drawcheck::FindingKind::OutsideDrawingArea), 0)
        << drawcheck::FindingsText(findings);
    EXPECT_TRUE(drawcheck::PassesDrawingCheck(db()));
    SaveDrawing("LDGJ_segments_1_" + std::to_string(static_cast<int>(scale)));
}

INSTANTIATE_TEST_SUITE_P(Scales, LdgjScaleTest, ::testing::Values(75.0, 100.0),
                         [](const ::testing::TestParamInfo<double>& i) {
                             return "OneTo" + std::to_string(static_cast<int>(i.param));
                         });

} // namespace
} // namespace plottest

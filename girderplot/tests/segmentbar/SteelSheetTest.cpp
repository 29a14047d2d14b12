// The rebar sheet driver and HGBGJ on written projects: the preamble, what
// the mid-span diaphragm generator is handed, and where it draws.
#include "CKxDrawCommand.h"
#include "KxNothingToDraw.h"

#include "DiaphragmTestUtil.h"

#include "CurveEntities.h"

#include <algorithm>

namespace plottest {
namespace {

using SteelSheetTest = DiaphragmTest;

TEST_F(SteelSheetTest, HgbgjDrawsTheDefaultSheet)
{
    SetCurrentProject(WriteProject("default.bxp"));
    CKxDrawCommand::DoCommand_HGBGJ();
    for (const wchar_t* title : {L"E—E（36#截面）", L"A-A", L"B-B", L"半C-C", L"半D-D", L"本梁段钢筋明细表"})
        EXPECT_EQ(CountText(title), 1) << CString(title).ToUtf8();
    SaveDrawing("HGBGJ_default");
}

// A project without a mid-span diaphragm has no HGBGJ sheet: the command
// draws nothing and says why on the command line, once.
TEST_F(SteelSheetTest, NoMidSpanDrawsNothingAndSaysWhy)
{
    SetCurrentProject(WriteProject("nomid.bxp", [](CKxProject& p) { p.m_General.m_SpanLayout.m_iMidSpanCount = 0; }));
    CKxDrawCommand::DoCommand_HGBGJ();
    EXPECT_EQ(CountEntities(), 0);
    const CString said = L"跨中横隔板钢筋：本项目没有中跨，也就没有跨中横隔板，无图可绘。\n";
    EXPECT_NE(printed().Find(said.GetString()), -1) << printed().ToUtf8();
    const CString out = printed();
    int times = 0;
    for (int at = out.Find(said.GetString()); at >= 0; at = out.Find(said.GetString(), at + 1))
        ++times;
    EXPECT_EQ(times, 1) << out.ToUtf8();
}

TEST_F(SteelSheetTest, DiaphragmSwitchedOffDrawsNothingAndSaysWhy)
{
    SetCurrentProject(WriteProject("off.bxp", [](CKxProject& p) { p.m_Contour.m_MidSpanDiaphragm.m_iExist = 0; }));
    CKxSteelSheet sheet;
    EXPECT_FALSE(sheet.Do_HGBGJ(CKmPoint3d()));
    EXPECT_EQ(CountEntities(), 0);
    EXPECT_NE(printed().Find(L"跨中横隔板钢筋：本项目的跨中横隔板设为不存在"), -1) << printed().ToUtf8();
    EXPECT_EQ(KxNothingToDraw(L"HGBGJ", CKxProject()), CString());
    EXPECT_EQ(KxNothingToDraw(L"HLDGJ", CKxProject()), CString());
}

TEST_F(SteelSheetTest, WithoutAProjectHgbgjFails)
{
    CKxSteelSheet sheet;
    EXPECT_FALSE(sheet.Do_HGBGJ(CKmPoint3d()));
    EXPECT_EQ(CountEntities(), 0);
}

// Frame values of the sheet; the diaphragm scale for the elevations and the
// plans, the section scale for E—E.
TEST_F(SteelSheetTest, GeneratorIsHandedTheFrameAndTheProjectScales)
{
    ASSERT_TRUE(Prepare([](CKxProject& p) {
        p.m_General.m_DrawScale.m_dSteelDiaphragm = 60.0;
        p.m_General.m_DrawScale.m_dSteelSection = 100.0;
        p.m_General.m_DrawScale.m_dSteelSegment = 40.0;
    }));
    const CKxDrawMidSpanDiaphragm& g = Sheet();
    EXPECT_DOUBLE_EQ(g.m_dFrameWidth, 380.0);
    EXPECT_DOUBLE_EQ(g.m_dFrameHeight, 265.0);
    EXPECT_DOUBLE_EQ(g.m_dFrameMarginX, 25.0);
    EXPECT_DOUBLE_EQ(g.m_dFrameMarginY, 22.0);
    EXPECT_DOUBLE_EQ(g.m_dViewScale[0], 60.0);
    EXPECT_DOUBLE_EQ(g.m_dViewScale[1], 60.0);
    EXPECT_DOUBLE_EQ(g.m_dViewScale[2], 100.0);
    EXPECT_EQ(g.m_Contour.m_BoxGriderSection.m_iBoxCount, m_sheet->m_objContour.m_BoxGriderSection.m_iBoxCount);
    ASSERT_TRUE(g.m_pParamDocument);
}

TEST_F(SteelSheetTest, ControlParametersReachTheGenerator)
{
    ASSERT_TRUE(Prepare());
    EXPECT_EQ(m_sheet->m_pParamDocument->m_Rebar.m_nFill, 0);
    EXPECT_EQ(m_sheet->m_pParamDocument->m_Steel.m_nSymbolAlone, 1);
    EXPECT_DOUBLE_EQ(db().ltscale(), 0.2);
    EXPECT_EQ(Sheet().m_pParamDocument->m_Rebar.m_nFill, 0);
    EXPECT_EQ(Sheet().m_pParamDocument->m_Steel.m_nSymbolAlone, 1);
    // End-on bars are solid discs (wide polylines), never hatches.
    ASSERT_TRUE(Sheet().DrawWorking(CKmPoint3d()));
    EXPECT_TRUE(entities(cadhost::ObjectType::Hatch).empty());
    const auto polylines = entities(cadhost::ObjectType::Polyline, L"KW-预筋");
    EXPECT_TRUE(std::any_of(polylines.begin(), polylines.end(), [](const cadhost::DbObject* o) {
        return static_cast<const cadhost::PolylineEntity*>(o)->constantWidth() > 0.0;
    }));
}

// HGBGJ draws the generator seven rows (of 265 + 200) below its origin.
TEST_F(SteelSheetTest, HgbgjDrawsSevenRowsBelowTheOrigin)
{
    ASSERT_TRUE(Draw({}, CKmPoint3d(0.0, -3255.0, 0.0)));
    const auto direct = TextPlaces();
    ASSERT_FALSE(direct.empty());
    ASSERT_TRUE(Prepare());
    EXPECT_EQ(CountEntities(), 0);
    ASSERT_TRUE(m_sheet->Do_HGBGJ(CKmPoint3d(100.0, 3255.0, 0.0)));
    const auto driven = TextPlaces();
    ASSERT_EQ(driven.size(), direct.size());
    for (size_t i = 0; i < driven.size(); ++i) {
        EXPECT_EQ(std::get<0>(driven[i]), std::get<0>(direct[i]));
        EXPECT_NEAR(std::get<1>(driven[i]), std::get<1>(direct[i]) + 100.0, 1e-6) << i;
        EXPECT_NEAR(std::get<2>(driven[i]), std::get<2>(direct[i]) + 3255.0, 1e-6) << i;
    }
}

} // namespace
} // namespace plottest

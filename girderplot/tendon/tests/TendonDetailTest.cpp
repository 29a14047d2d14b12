// The details' geometry at 1:50 (f = 20), the order of the blocks, the notes
// and sharp corners where a bend cannot be formed.
#include "TendonTestUtil.h"

#include "CKxDrawMidBSample.h"
#include "CKxDrawMidTSample.h"
#include "CKxDrawSideBSample.h"
#include "CKxDrawSideTSample.h"
#include "CKxDrawTopSample.h"
#include "CKxDrawWebSample.h"
#include "KxTendonBend.h"

#include "Dimension.h"
#include "DrawingCheck.h"
#include "DrawingCheckExpect.h"

#include "RowName.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

namespace plottest {
namespace {

constexpr double kTen = 0.17453292519943295;

// ---------- bends ----------

TEST(TendonBend, CollinearLegsLeaveTheCornerSharpAtTheVertex)
{
    const KxFillet f = MakeFillet(CKmPoint3d(5.0, 1.0, 0.0), CKmPoint3d(0.0, 1.0, 0.0), CKmPoint3d(9.0, 1.0, 0.0),
                                  160.0);
    EXPECT_FALSE(f.formed);
    EXPECT_EQ(f.first, CKmPoint3d(5.0, 1.0, 0.0));
    EXPECT_EQ(f.second, CKmPoint3d(5.0, 1.0, 0.0));
    EXPECT_EQ(f.centre, CKmPoint3d(5.0, 1.0, 0.0));
}

// An end straight above the start leaves no level line for the rising leg
// to meet: both corners stay at the first vertex, nothing is left unset.
TEST(TendonBend, AntiZWithoutASecondVertexStaysSharp)
{
    const KxAntiZ z = MakeAntiZ(CKmPoint3d(10.0, 0.0, 0.0), 30.0, kTen, 160.0, CKmPoint3d(10.0, 8.0, 0.0));
    EXPECT_FALSE(z.bend[0].formed);
    EXPECT_FALSE(z.bend[1].formed);
    EXPECT_EQ(z.bend[1].vertex, CKmPoint3d(40.0, 0.0, 0.0));
    EXPECT_EQ(z.end, CKmPoint3d(10.0, 8.0, 0.0));
}

TEST(TendonBend, OneBendTangentsAtOneToFifty)
{
    // The web's one-bend detail at f = 20: B = 8, R = 160, 10 degrees.
    const KxOneBend b = MakeOneBend(CKmPoint3d(0.0, 0.0, 0.0), kTen, 8.0, 160.0, 137.0);
    ASSERT_TRUE(b.bend.formed);
    EXPECT_NEAR(b.bend.vertex.x, 8.0 / std::tan(kTen), 1e-9); // 45.37
    EXPECT_NEAR(b.bend.vertex.y, 8.0, 1e-9);
    EXPECT_NEAR(std::hypot(b.bend.vertex.x - b.bend.first.x, b.bend.vertex.y - b.bend.first.y), 14.0, 0.01);
    EXPECT_NEAR(b.bend.second.x - b.bend.vertex.x, 160.0 * std::tan(kTen / 2.0), 1e-9);
    EXPECT_NEAR(b.end.y, 8.0, 1e-9);
    EXPECT_DOUBLE_EQ(b.end.x, 137.0);
}

// ---------- details on a sheet ----------

class TendonDetailTest : public TendonTest
{
protected:
    // Detail parameters and tendon set in drawing units, as while the
    // shapes are drawn.
    template <class Sheet>
    void ToDrawingUnits(Sheet& sheet)
    {
        HandOver(sheet);
        sheet.ParamInit();
        sheet.ParamScale(20.0);
        sheet.m_Bundle.ParamScale(20.0);
    }
};

// The web one-bend detail: W = 140, e = 3; "L/2" measures W - e = 137.
TEST_F(TendonDetailTest, WebOneBendHalfLengthFromTheAnchor)
{
    ASSERT_TRUE(PrepareDriver([](CKxProject& p) {
        auto& web = p.m_Pretension.m_WebStrandSheet.m_aBundle;
        for (int i = 0; i < web.GetSize(); ++i)
            SetStyles(web[i], 2, 0);
    }));
    Probe<CKxDrawWebSample> sheet;
    HandOver(sheet);
    int pages = 0;
    ASSERT_EQ(sheet.DrawWorking(CKmPoint3d(), pages), 1);
    EXPECT_EQ(sheet.m_ids, (std::vector<int>{0, 2}));
    int found = 0;
    for (const cadhost::Dimension* d : Dimensions(L"L/2"))
        found += std::fabs(d->measurement() - 137.0) < 1e-9 ? 1 : 0;
    EXPECT_EQ(found, 2); // the elevation and the plan
    EXPECT_TRUE(drawcheck::PassesDrawingCheck(db()));
    EXPECT_TRUE(KeepsTheTextGap(db()));
    SaveDrawing("tendon_web_sheet");
}

TEST_F(TendonDetailTest, SideSpanBottomSlabLineAndPlanVertices)
{
    ASSERT_TRUE(PrepareDriver());
    CKxDrawSideBSample sheet;
    ToDrawingUnits(sheet);
    CKmPoint3d slab[8];
    sheet.AnalyseBoxBLine(CKmPoint3d(0.0, 0.0, 0.0), slab);
    EXPECT_NEAR(slab[7].x - slab[0].x, 326.84, 1e-9);
    EXPECT_NEAR(slab[2].y, slab[0].y, 1e-12); // level for 63.4
    EXPECT_LT(slab[7].y, slab[3].y);          // then falling
    const KxAntiZ right = sheet.AnalysePRAntiZPoint(CKmPoint3d());
    const KxAntiZ left = sheet.AnalysePLAntiZPoint(CKmPoint3d());
    EXPECT_NEAR(right.bend[0].vertex.x - right.start.x, 30.0, 1e-9);
    EXPECT_NEAR(left.bend[0].vertex.x - left.start.x, 246.0, 1e-9);
    // Both end L - s - a = 340 - 3 - 6 right of P0, shifted by w = 10.
    EXPECT_NEAR(right.end.x - right.start.x, 331.0, 1e-9);
    EXPECT_NEAR(left.end.y - left.start.y, 10.0, 1e-9);
}

TEST_F(TendonDetailTest, MidSpanBottomVertexAndLengthTexts)
{
    ASSERT_TRUE(PrepareDriver([](CKxProject& p) {
        auto& mid = p.m_Pretension.m_MidBStrandSheet.m_aBundle;
        for (int i = 0; i < mid.GetSize(); ++i)
            SetStyles(mid[i], 3, 0);
    }));
    CKxDrawMidBSample sheet;
    ToDrawingUnits(sheet);
    const CKmPoint3d p(100.0, 200.0, 0.0);
    CKmPoint3d slab[5];
    sheet.AnalyseBoxBLine(p + CKmVector3d(0.0, -30.0, 0.0), slab);
    EXPECT_NEAR(slab[0].x, p.x - 81.15, 1e-9);
    EXPECT_NEAR(slab[4].x, p.x + 87.15, 1e-9);
    CKmPoint3d start, end;
    std::vector<KxFillet> bends;
    sheet.AnalyseUpward1BendPoint(slab, start, bends, end);
    EXPECT_NEAR(start.y, p.y - 23.44, 1e-9);
    EXPECT_NEAR(bends[0].vertex.x - start.x, 62.38, 0.005);
    EXPECT_NEAR(start.y - bends[0].vertex.y, 11.0, 1e-9);
    EXPECT_NEAR(end.x, p.x + 87.15, 1e-9);

    Probe<CKxDrawMidBSample> drawn;
    HandOver(drawn);
    int pages = 0;
    ASSERT_EQ(drawn.DrawWorking(CKmPoint3d(), pages), 1);
    EXPECT_EQ(drawn.m_ids, (std::vector<int>{0, 1}));
    EXPECT_EQ(Dimensions(L"30").size(), 1u); // the joint reserve
    EXPECT_EQ(Dimensions(L"15").size(), 2u); // the bottom-slab distance at the vertex and near mid-span
    EXPECT_TRUE(drawcheck::PassesDrawingCheck(db()));
    EXPECT_TRUE(KeepsTheTextGap(db()));
    SaveDrawing("tendon_mid_bottom_sheet");
}

// ---------- block order ----------

TEST_F(TendonDetailTest, BlocksFollowFirstAppearanceElevationsFirst)
{
    ASSERT_TRUE(PrepareDriver([](CKxProject& p) {
        auto& top = p.m_Pretension.m_TopStrandSheet;
        while (top.GetSize() > 2)
            top.RemoveAt(2);
        SetStyles(top.m_aBundle[0], 2, 0);
        SetStyles(top.m_aBundle[1], 0, 1);
    }));
    Probe<CKxDrawTopSample> sheet;
    HandOver(sheet);
    int pages = 0;
    ASSERT_EQ(sheet.DrawWorking(CKmPoint3d(), pages), 1);
    EXPECT_EQ(sheet.m_ids, (std::vector<int>{2, 0, 3, 4}));
    // Two columns: the pairs stand 100 either side of the page centre.
    ASSERT_EQ(sheet.m_positions.size(), 4u);
    EXPECT_DOUBLE_EQ(sheet.m_positions[0].x, 115.0);
    EXPECT_DOUBLE_EQ(sheet.m_positions[1].x, 315.0);
    EXPECT_TRUE(drawcheck::PassesDrawingCheck(db()));
    EXPECT_TRUE(KeepsTheTextGap(db()));
}

TEST_F(TendonDetailTest, SideSpanTopPlanBlocksInOrderOfTheirFirstTendon)
{
    ASSERT_TRUE(PrepareDriver([](CKxProject& p) {
        auto& side = p.m_Pretension.m_SideTStrandSheet.m_aBundle;
        ASSERT_EQ(side.GetSize(), 3);
        const int plans[3] = {2, 0, 2};
        for (int i = 0; i < 3; ++i)
            SetStyles(side[i], 5, plans[i]);
    }));
    Probe<CKxDrawSideTSample> sheet;
    HandOver(sheet);
    int pages = 0;
    ASSERT_EQ(sheet.DrawWorking(CKmPoint3d(), pages), 1);
    EXPECT_EQ(sheet.m_ids, (std::vector<int>{0, 3, 1}));
    // The two-bend plan's far chain of 2.4, 3.2 and 2.4 keeps its texts apart.
    EXPECT_TRUE(drawcheck::PassesDrawingCheck(db()));
    EXPECT_TRUE(KeepsTheTextGap(db()));
    SaveDrawing("tendon_side_top_sheet");
}

// ---------- chains beside a detail ----------

// Each detail sheet of the default project, every shape its tendons use.
struct DetailSheetCase
{
    const char* name;
    std::function<std::unique_ptr<CKxPretensionSample>()> make;
};

template <class Sheet>
std::unique_ptr<CKxPretensionSample> Make()
{
    return std::make_unique<Sheet>();
}

const DetailSheetCase kDetailSheets[] = {
    {"TopSlab", Make<CKxDrawTopSample>},          {"Web", Make<CKxDrawWebSample>},
    {"SideSpanTop", Make<CKxDrawSideTSample>},    {"MidSpanTop", Make<CKxDrawMidTSample>},
    {"SideSpanBottom", Make<CKxDrawSideBSample>}, {"MidSpanBottom", Make<CKxDrawMidBSample>},
};

class DetailChainTest : public TendonDetailTest, public ::testing::WithParamInterface<DetailSheetCase>
{
};

// A chain's text too long for its short run ("h2" between "h0" and "h3")
// stands out from the chain, never between its line and the tendon where
// its neighbours' extension lines run, and the overall beside the chain
// ("h1") moves out past it rather than through it.
TEST_P(DetailChainTest, NoLineOfAChainOrItsOverallRunsThroughAText)
{
    ASSERT_TRUE(PrepareDriver());
    const std::unique_ptr<CKxPretensionSample> sheet = GetParam().make();
    HandOver(*sheet);
    int pages = 0;
    ASSERT_EQ(sheet->DrawWorking(CKmPoint3d(), pages), 1);
    const auto struck = drawcheck::CheckLinesThroughTexts(db());
    EXPECT_TRUE(struck.empty()) << drawcheck::FindingsText(struck);
}

INSTANTIATE_TEST_SUITE_P(Sheets, DetailChainTest, ::testing::ValuesIn(kDetailSheets), RowName());

// ---------- notes ----------

struct NoteCase
{
    const char* name;
    std::vector<int> numbers;
    std::vector<int> plans;
    const wchar_t* line;
};

const NoteCase kSideTopNotes[] = {
    {"StraightTendonsListed", {1, 2, 3, 5}, {0, 0, 0, 0}, L"[*]BH1~BH3、BH5钢束无平弯。"},
    {"NoStraightTendon", {1, 2, 3}, {1, 2, 1}, L"[*] 钢束无平弯。"},
};

class SideTopNoteTest : public TendonTest, public ::testing::WithParamInterface<NoteCase>
{
};

TEST_P(SideTopNoteTest, SecondLineNamesTheTendonsStraightInPlan)
{
    const NoteCase& c = GetParam();
    ASSERT_TRUE(PrepareDriver([&c](CKxProject& p) {
        auto& sheet = p.m_Pretension.m_SideTStrandSheet;
        const CKxSideTBundle model = sheet.m_aBundle[0];
        sheet.RemoveAll();
        for (size_t i = 0; i < c.numbers.size(); ++i) {
            CKxSideTBundle b = model;
            b.SetBundleNum(c.numbers[i]);
            b.SetPStrandStyle(c.plans[i]);
            sheet.Add(b);
        }
    }));
    CKxDrawSideTSample sheet;
    HandOver(sheet);
    const CStringArray lines = sheet.GetNoteLines();
    ASSERT_EQ(lines.GetSize(), 5);
    EXPECT_EQ(lines[1], CString(c.line));
}

INSTANTIATE_TEST_SUITE_P(Cases, SideTopNoteTest, ::testing::ValuesIn(kSideTopNotes), RowName());

const NoteCase kSideBottomNotes[] = {
    {"FiveTendonsAndASpare", {1, 2, 3, 4, 5, 100}, {}, L"[*]B1~B5引桥侧张拉端靠近梁端处，By引桥侧张拉端靠近5号截面处。"},
    {"NumbersWithAGap", {1, 2, 4, 5}, {}, L"[*]B1~B2、B4~B5引桥侧张拉端靠近梁端处，By引桥侧张拉端靠近5号截面处。"},
    {"EmptyFamily", {}, {}, L"[*] 引桥侧张拉端靠近梁端处，By引桥侧张拉端靠近5号截面处。"},
};

class SideBottomNoteTest : public TendonTest, public ::testing::WithParamInterface<NoteCase>
{
};

// The tendons jacked near the girder end are named by their own numbers,
// reserved ducts left out.
TEST_P(SideBottomNoteTest, ThirdLineNamesTheTendonsThatAreNotSpares)
{
    const NoteCase& c = GetParam();
    ASSERT_TRUE(PrepareDriver([&c](CKxProject& p) {
        auto& sheet = p.m_Pretension.m_SideBStrandSheet;
        const CKxSideBBundle model = sheet.m_aBundle[0];
        sheet.RemoveAll();
        for (int n : c.numbers) {
            CKxSideBBundle b = model;
            b.SetBundleNum(n);
            sheet.Add(b);
        }
    }));
    CKxDrawSideBSample sheet;
    HandOver(sheet);
    const CStringArray lines = sheet.GetNoteLines();
    ASSERT_EQ(lines.GetSize(), 6);
    EXPECT_EQ(lines[2], CString(c.line));
}

INSTANTIATE_TEST_SUITE_P(Cases, SideBottomNoteTest, ::testing::ValuesIn(kSideBottomNotes), RowName());

} // namespace
} // namespace plottest

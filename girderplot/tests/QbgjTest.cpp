// QBGJ: every rebar sheet set stacked downwards from the origin, rows of
// 465 (sheet height + 200): where each set's pages lie, which failures end
// the set and which only leave their rows empty.
#include "SteelSheetTestUtil.h"

#include "RowName.h"

#include "CKmPoint3d.h"

#include <functional>
#include <map>
#include <ostream>

namespace plottest {
namespace {

// Pages by the height of their frames.
using Rows = std::map<double, int>;

Rows FramesByRow(const std::vector<std::pair<double, double>>& places)
{
    Rows rows;
    for (const auto& [x, y] : places)
        ++rows[y];
    return rows;
}

// The default project's sets: the cast-in-place segment at the origin
// (four pages), the end cross beam a row lower (four), the zero block two
// rows lower (five) and its diaphragms under it (four), the closures four
// rows lower (two), the mid-span diaphragm five (two).
const Rows kCast = {{0.0, 4}};
const Rows kCrossBeam = {{-465.0, 4}};
const Rows kZeroBlock = {{-930.0, 5}, {-1395.0, 4}};
const Rows kClosures = {{-1860.0, 2}};
const Rows kMidSpanDiaphragm = {{-2325.0, 2}};

// Segments 2 to 14 from `top`, 662 apart: the deep ones up to segment 9 on
// four pages (their elevations too high for two above each other), the
// shallower ones on three.
Rows Segments(double top)
{
    Rows rows;
    for (int k = 0; k < 13; ++k)
        rows[top - 662.0 * k] = k + 2 <= 9 ? 4 : 3;
    return rows;
}

Rows Joined(std::initializer_list<Rows> parts)
{
    Rows rows;
    for (const Rows& part : parts)
        for (const auto& [y, pages] : part)
            rows[y] += pages;
    return rows;
}

struct QbgjCase
{
    const char* name;
    std::function<void(CKxProject&)> edit;
    bool result;
    Rows rows;
};

void PrintTo(const QbgjCase& c, std::ostream* os) { *os << c.name; }

const QbgjCase kCases[] = {
    {"DefaultProject", {}, true, Joined({kCast, kCrossBeam, kZeroBlock, kClosures, kMidSpanDiaphragm, Segments(-2790.0)})},
    // A wider mid-span closure: the side-span set two page widths to the right.
    {"ClosuresOfTwoWidths", [](CKxProject& p) { p.m_Contour.m_LongitudinalStag.m_dMidClosureLength = 2.4; }, true,
     Joined({kCast, kCrossBeam, kZeroBlock, {{-1860.0, 4}}, kMidSpanDiaphragm, Segments(-2790.0)})},
    // The mid-span diaphragm not drawn: the segments take its row.
    {"MidSpanDiaphragmNotDrawn", [](CKxProject& p) { p.m_Contour.m_MidSpanDiaphragm.m_iExist = 0; }, true,
     Joined({kCast, kCrossBeam, kZeroBlock, kClosures, Segments(-2325.0)})},
    // The solid zero block (type stored 1): four pages, its diaphragms four.
    {"SolidZeroBlock", [](CKxProject& p) { p.m_Contour.m_ZeroBlock.m_iZeroBlockType = 1; }, true,
     Joined({kCast, kCrossBeam, {{-930.0, 4}, {-1395.0, 4}}, kClosures, kMidSpanDiaphragm, Segments(-2790.0)})},
    // The zero block never ends the set.
    {"ZeroBlockOfUnknownType", [](CKxProject& p) { p.m_Contour.m_ZeroBlock.m_iZeroBlockType = 7; }, true,
     Joined({kCast, kCrossBeam, kClosures, kMidSpanDiaphragm, Segments(-2790.0)})},
    // A segment scale of 0: the zero block refused, the set goes on; the
    // segments refused end it.
    {"SegmentScaleRefused", [](CKxProject& p) { p.m_General.m_DrawScale.m_dSteelSegment = 0.0; }, false,
     Joined({kCast, kCrossBeam, kClosures, kMidSpanDiaphragm})},
    // The cast-in-place segment, the cross beam or a closure refused: the
    // rows below it are not drawn.
    {"CastRefused", [](CKxProject& p) { p.m_General.m_DrawScale.m_dSteelCast = 0.0; }, false, {}},
    {"CrossBeamRefused", [](CKxProject& p) { p.m_Steel.m_SteelCross.m_Stirrup.m_dSpace = 0.0; }, false, kCast},
    {"ClosureRefused", [](CKxProject& p) { p.m_General.m_DrawScale.m_dSteelClosure = 0.0; }, false,
     Joined({kCast, kCrossBeam, kZeroBlock})},
};

class QbgjTest : public SteelSheetTest, public ::testing::WithParamInterface<QbgjCase>
{
};

TEST_P(QbgjTest, SetsStandInTheirRows)
{
    const QbgjCase& c = GetParam();
    UseProject(c.edit);
    CKxSteelSheet sheet;
    EXPECT_EQ(sheet.Do_QBGJ(CKmPoint3d()), c.result);
    EXPECT_EQ(FramesByRow(FramePlaces()), c.rows);
}

INSTANTIATE_TEST_SUITE_P(Projects, QbgjTest, ::testing::ValuesIn(kCases), RowName());

using QbgjSheetTest = SteelSheetTest;

// Each set's pages from the left: the side-span closure 1260 right of the
// mid-span one; the segments' first page at x 0.
TEST_F(QbgjSheetTest, PagesOfARowGoRightFromTheOrigin)
{
    UseProject([](CKxProject& p) { p.m_Contour.m_LongitudinalStag.m_dMidClosureLength = 2.4; });
    CKxSteelSheet sheet;
    ASSERT_TRUE(sheet.Do_QBGJ(CKmPoint3d()));
    std::map<double, std::vector<double>> columns;
    for (const auto& [x, y] : FramePlaces())
        columns[y].push_back(x);
    EXPECT_EQ(columns[0.0], (std::vector<double>{0.0, 630.0, 1260.0, 1890.0}));
    EXPECT_EQ(columns[-1860.0], (std::vector<double>{0.0, 630.0, 1260.0, 1890.0}));
    EXPECT_EQ(columns[-2790.0], (std::vector<double>{0.0, 630.0, 1260.0, 1890.0}));
    EXPECT_EQ(CountText(L"E—E（35#截面）"), 1);
    EXPECT_EQ(CountText(L"E—E（5#截面）"), 1);
}

TEST_F(QbgjSheetTest, WithoutAProjectNothingIsDrawn)
{
    CKxSteelSheet sheet;
    EXPECT_FALSE(sheet.Do_QBGJ(CKmPoint3d()));
    EXPECT_EQ(CountEntities(), 0);
}

} // namespace
} // namespace plottest

// Chart arrangement: stacks on one frame and automatic packing on frames.
#include "CKmLayout.h"
#include "CKmLayoutAuto.h"
#include "CurveTestSupport.h"
#include "RowName.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

using namespace curvetest;

struct RowRow
{
    std::string name;
    std::vector<double> heights;
    int paired;
    int rows;
    std::vector<CKmPoint3d> tops; // relative to the base (100, 50)
};

void PrintTo(const RowRow& row, std::ostream* os)
{
    *os << row.name;
}

class RowLayoutOnFrame : public ::testing::TestWithParam<RowRow>
{
};

TEST_P(RowLayoutOnFrame, TopCentres)
{
    const RowRow& row = GetParam();
    CArray<double, double> heights;
    for (double h : row.heights)
        heights.Add(h);
    const CKmPoint3d base(100, 50, 0);
    CArray<CKmPoint3d, CKmPoint3d&> points;
    // Rows 80 wide, 100 apart; frame 265 high, margins 10 and 10, gap 10.
    EXPECT_EQ(CKmLayout::RowLayoutOnFrame(heights, base, 80, 265, 100, 10, 10, 10, points, row.paired, nullptr),
              row.rows);
    std::vector<CKmPoint3d> expected;
    for (const CKmPoint3d& t : row.tops)
        expected.push_back(CKmPoint3d(t.x + base.x, t.y + base.y, 0));
    EXPECT_TRUE(SamePoints(Points(points), expected));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, RowLayoutOnFrame,
    ::testing::Values(
        RowRow{"ThreeOfFifty", {50, 50, 50}, 0, 1, {{40, 236.25, 0}, {40, 157.5, 0}, {40, 78.75, 0}}},
        RowRow{"PairedOddCount", {50, 50, 50}, 1, 0, {}},
        RowRow{"OneCentred", {45}, 0, 1, {{40, 10 + 100 + 45, 0}}},
        // Taller than the free band 245: alone and centred, then the next row.
        RowRow{"TallChartAlone", {300, 45}, 0, 2, {{40, 10 - 27.5 + 300, 0}, {140, 155, 0}}},
        // Three would fit, but pairs stay together: two rows of two.
        RowRow{"PairsOfFour", {50, 50, 50, 50}, 1, 2,
               {{40, 210, 0}, {40, 105, 0}, {140, 210, 0}, {140, 105, 0}}}),
    RowName());

TEST(RowLayoutOnFrame, CountForm)
{
    CArray<CKmPoint3d, CKmPoint3d&> points;
    EXPECT_EQ(CKmLayout::RowLayoutOnFrame(50.0, 3, CKmPoint3d(0, 0, 0), 80, 265, 100, 10, 10, 10, points, 0, nullptr),
              1);
    ASSERT_EQ(points.GetSize(), 3);
    EXPECT_NEAR(points[2].y, 78.75, 1e-12);
    EXPECT_EQ(CKmLayout::RowLayoutOnFrame(50.0, 0, CKmPoint3d(0, 0, 0), 80, 265, 100, 10, 10, 10, points, 0, nullptr),
              0);
}

namespace
{
CKmLayoutChart Chart(double w, double h, int group = -1, int count = 1)
{
    CKmLayoutChart c;
    c.width = w;
    c.height = h;
    c.group = group;
    c.count = count;
    return c;
}
} // namespace

TEST(LayoutAuto, OneChartCentredOnTheFrame)
{
    CKmLayoutChartArray charts;
    CKmLayoutChart c = Chart(100, 50, 1);
    charts.Add(c);
    CKmLayoutAuto layout;
    EXPECT_EQ(layout.GetLayout(charts, CKmPoint3d(0, 0, 0), nullptr), 1);
    ASSERT_EQ(charts[0].frames.GetSize(), 1);
    EXPECT_EQ(charts[0].frames[0], 0);
    // Group 1 keeps the bottom reserve: v = (265 - 10 - 50 - 20) / 2.
    EXPECT_TRUE(PointNear(charts[0].Position(0), CKmPoint3d(192.5, 162.5, 0)));
    EXPECT_TRUE(PointNear(charts[0].CenterPt(0), CKmPoint3d(192.5, 137.5, 0)));
    EXPECT_EQ(charts[0].LayoutedAll(), 1);
}

TEST(LayoutAuto, GroupsInOrderAndInvalidChartsLast)
{
    CKmLayoutChartArray charts;
    CKmLayoutChart later = Chart(100, 50, 2);
    CKmLayoutChart none = Chart(0, 50, 1);
    CKmLayoutChart first = Chart(100, 50, 1);
    charts.Add(later);
    charts.Add(none);
    charts.Add(first);
    CKmLayoutAuto layout;
    EXPECT_EQ(layout.GetLayout(charts, CKmPoint3d(0, 0, 0), nullptr), 1);
    ASSERT_EQ(charts.GetSize(), 3);
    EXPECT_EQ(charts[0].group, 1);
    EXPECT_EQ(charts[0].Index(), 2);
    EXPECT_EQ(charts[1].group, 2);
    EXPECT_EQ(charts[2].count, 0); // the chart of zero width, never placed
    EXPECT_EQ(charts[2].frames.GetSize(), 0);
    EXPECT_EQ(charts[0].frames[0], 0);
    EXPECT_EQ(charts[1].frames[0], 0);
    EXPECT_LT(charts[0].Position(0).x, charts[1].Position(0).x); // same row, group 1 first
    EXPECT_NEAR(charts[0].Position(0).y, charts[1].Position(0).y, 1e-12);
}

TEST(LayoutAuto, CopiesSpillOntoNextFrames)
{
    CKmLayoutChartArray charts;
    CKmLayoutChart big = Chart(300, 200, 5, 3);
    charts.Add(big);
    CKmLayoutSide side;
    CKmLayoutAuto layout;
    EXPECT_EQ(layout.GetLayout(charts, CKmPoint3d(0, 0, 0), &side), 3);
    for (int copy = 0; copy < 3; ++copy)
    {
        EXPECT_EQ(charts[0].frames[copy], copy);
        EXPECT_NEAR(charts[0].Position(copy).x, copy * 450.0 + 192.5, 1e-9);
    }
    EXPECT_EQ(charts[0].TextString(1), CString(L"2"));
}

TEST(LayoutAuto, TooTallChartStopsTheArrangement)
{
    CKmLayoutChartArray charts;
    CKmLayoutChart tall = Chart(100, 400, 1);
    CKmLayoutChart after = Chart(100, 50, 2);
    charts.Add(tall);
    charts.Add(after);
    CKmLayoutAuto layout;
    EXPECT_EQ(layout.GetLayout(charts, CKmPoint3d(0, 0, 0), nullptr), 0);
    EXPECT_EQ(charts[0].frames[0], -1);
    EXPECT_EQ(charts[1].frames[0], -1);
}

TEST(LayoutAuto, EmptyArrayAndFullRowCharts)
{
    CKmLayoutChartArray none;
    CKmLayoutAuto layout;
    EXPECT_EQ(layout.GetLayout(none, CKmPoint3d(0, 0, 0), nullptr), 0);

    CKmLayoutChartArray charts;
    CKmLayoutChart wide = Chart(50, 40, 1);
    wide.fullRow = 1;
    CKmLayoutChart a = Chart(50, 40, 1);
    CKmLayoutChart b = Chart(50, 40, 1);
    charts.Add(a);
    charts.Add(wide);
    charts.Add(b);
    EXPECT_EQ(layout.GetLayout(charts, CKmPoint3d(0, 0, 0), nullptr), 1);
    // The full-row chart is placed first, alone and centred, in the top row.
    const CKmPoint3d full = charts[1].Position(0);
    EXPECT_NEAR(full.x, 192.5, 1e-9);
    EXPECT_GT(full.y, charts[0].Position(0).y);
    EXPECT_NEAR(charts[0].Position(0).y, charts[2].Position(0).y, 1e-12);
}

TEST(LayoutChart, TextOutlineAndOrder)
{
    CKmLayoutChart c = Chart(20, 10, 1, 3);
    c.text = CString(L"A");
    EXPECT_EQ(c.TextString(1), CString(L"A2"));
    c.count = 1;
    EXPECT_EQ(c.TextString(0), CString(L"A"));
    c.SetPtSizeByCount();
    c.SetLayouted(0, 2, CKmPoint3d(100, 100, 0), 1);
    EXPECT_TRUE(PointNear(c.Position(0), CKmPoint3d(100, 105, 0)));
    const CKmPolyline outline = c.GetOutPl(0);
    EXPECT_EQ(outline.IsClosed(), 1);
    EXPECT_TRUE(SameVertices(outline, {{90, 105}, {110, 105}, {110, 95}, {90, 95}}));
    CArray<int, int> frames;
    EXPECT_EQ(c.GetFrameIndexArray(frames), 1);
    EXPECT_EQ(frames[0], 2);

    CKmLayoutChart ungrouped = Chart(1, 1, -1);
    CKmLayoutChart sub1 = Chart(1, 1, 1);
    sub1.subGroup = 1;
    CKmLayoutChart sub2 = Chart(1, 1, 1);
    sub2.subGroup = 2;
    EXPECT_EQ(ungrouped.SortHight(ungrouped), 0);
    EXPECT_EQ(ungrouped.SortHight(sub1), -1);
    EXPECT_EQ(sub1.SortHight(ungrouped), 1);
    EXPECT_EQ(sub1.SortHight(sub2), 1);
    EXPECT_EQ(sub2.SortHight(sub1), -1);
    EXPECT_EQ(sub1.SortHight(sub1), -1);
}

TEST(LayoutAuto, TooWideChartEndsItsFrame)
{
    CKmLayoutChartArray charts;
    CKmLayoutChart wide = Chart(500, 50, 1);
    CKmLayoutChart small = Chart(50, 50, 1);
    charts.Add(wide);
    charts.Add(small);
    CKmLayoutAuto layout;
    EXPECT_EQ(layout.GetLayout(charts, CKmPoint3d(0, 0, 0), nullptr), 2);
    EXPECT_EQ(charts[0].frames[0], 0);
    EXPECT_NEAR(charts[0].Position(0).x, 192.5, 1e-9); // centred, overhanging both margins
    EXPECT_EQ(charts[1].frames[0], 1);
    EXPECT_NEAR(charts[1].Position(0).x, 450.0 + 192.5, 1e-9);
}

TEST(LayoutAuto, BottomReserveOnlyForLowGroups)
{
    // Group 1 keeps a band of 10 at the bottom, group 4 does not: the same
    // chart sits 5 higher on the frame of group 1.
    CKmLayoutChartArray low;
    CKmLayoutChart a = Chart(100, 50, 1);
    low.Add(a);
    CKmLayoutChartArray high;
    CKmLayoutChart b = Chart(100, 50, 4);
    high.Add(b);
    CKmLayoutAuto layout;
    layout.GetLayout(low, CKmPoint3d(0, 0, 0), nullptr);
    layout.GetLayout(high, CKmPoint3d(0, 0, 0), nullptr);
    EXPECT_NEAR(low[0].Position(0).y, 162.5, 1e-9);
    EXPECT_NEAR(high[0].Position(0).y, 157.5, 1e-9);
    CKmLayoutSide always;
    always.reserveGroupLimit = -1;
    layout.GetLayout(high, CKmPoint3d(0, 100, 0), &always);
    EXPECT_NEAR(high[0].Position(0).y, 262.5, 1e-9);
}

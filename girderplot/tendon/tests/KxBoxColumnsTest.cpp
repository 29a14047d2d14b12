// Strokes counted against boxes kept in columns along x and rows along y: the
// same count as reading every box, for boxes that span several columns or
// rows, sit on a strip's edge, share one x or y, or have no finite bounds.
#include "KxBoxColumns.h"

#include "CKmSegmentBox.h"

#include "RowName.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace
{

CKmExtents3d Box(double x0, double y0, double x1, double y1)
{
    return CKmExtents3d(CKmPoint3d(x0, y0, 0.0), CKmPoint3d(x1, y1, 0.0));
}

int CountAll(const std::vector<CKmExtents3d>& boxes, const CKmPoint3d& p, const CKmPoint3d& q)
{
    int n = 0;
    for (const CKmExtents3d& b : boxes)
        n += CKmSegmentBox::Crosses(p, q, b) ? 1 : 0;
    return n;
}

struct ColumnsCase
{
    const char* name;
    std::vector<CKmExtents3d> boxes;
    CKmPoint3d p, q;
    int crossed;
};

const double kNaN = std::numeric_limits<double>::quiet_NaN();

// Four boxes from x 0 to 40 make four columns 10 wide.
const ColumnsCase kCases[] = {
    // The wide box lies in every column: counted once.
    {"LevelStrokeThroughAWideBox", {Box(0, 0, 40, 2), Box(0, 10, 1, 11), Box(20, 10, 21, 11), Box(39, 10, 40, 11)},
     CKmPoint3d(-5, 1, 0), CKmPoint3d(45, 1, 0), 1},
    {"LevelStrokeThroughEveryColumn", {Box(0, 0, 2, 2), Box(12, 0, 14, 2), Box(22, 0, 24, 2), Box(38, 0, 40, 2)},
     CKmPoint3d(-5, 1, 0), CKmPoint3d(45, 1, 0), 4},
    // The stroke's column begins where the box's ends.
    {"UprightStrokeOnAColumnEdge", {Box(0, 0, 10.5, 2), Box(12, 0, 14, 2), Box(22, 0, 24, 2), Box(38, 0, 40, 2)},
     CKmPoint3d(10.25, -5, 0), CKmPoint3d(10.25, 5, 0), 1},
    {"AslantAcrossTwoColumns", {Box(8, 4, 12, 6), Box(12, 0, 14, 2), Box(22, 0, 24, 2), Box(38, 0, 40, 2)},
     CKmPoint3d(5, 10, 0), CKmPoint3d(15, 0, 0), 2},
    {"BesideEveryBox", {Box(0, 0, 2, 2), Box(12, 0, 14, 2), Box(22, 0, 24, 2), Box(38, 0, 40, 2)},
     CKmPoint3d(-5, 5, 0), CKmPoint3d(45, 5, 0), 0},
    {"StrokePastTheLastColumn", {Box(0, 0, 2, 2), Box(12, 0, 14, 2), Box(22, 0, 24, 2), Box(38, 0, 60, 2)},
     CKmPoint3d(50, -5, 0), CKmPoint3d(50, 5, 0), 1},
    // One column only where every box stands at one x.
    {"BoxesAtOneX", {Box(3, 0, 3, 2), Box(3, 4, 3, 6)}, CKmPoint3d(0, 1, 0), CKmPoint3d(6, 5, 0), 0},
    {"BoxWithoutFiniteBounds", {Box(kNaN, 0, 2, 2), Box(12, 0, 14, 2)}, CKmPoint3d(-5, 1, 0), CKmPoint3d(45, 1, 0),
     -1},
    {"NoBoxes", {}, CKmPoint3d(0, 0, 0), CKmPoint3d(1, 1, 0), 0},
};

class BoxColumns : public ::testing::TestWithParam<ColumnsCase>
{
};

TEST_P(BoxColumns, CountsAsReadingEveryBox)
{
    const ColumnsCase& c = GetParam();
    const GirderPlotCad::KxBoxColumns columns(c.boxes);
    const int all = CountAll(c.boxes, c.p, c.q);
    if (c.crossed >= 0) {
        EXPECT_EQ(all, c.crossed);
    }
    EXPECT_EQ(columns.Crossed(c.p, c.q), all);
    EXPECT_EQ(columns.Crossed(c.q, c.p), all);
    EXPECT_EQ(columns.AnyCrossed(c.p, c.q), all > 0);
}

// The same with x and y swapped: level strokes read the rows as upright ones
// read the columns.
TEST_P(BoxColumns, CountsAsReadingEveryBoxTurned)
{
    const ColumnsCase& c = GetParam();
    const auto turned = [](const CKmPoint3d& p) { return CKmPoint3d(p.y, p.x, 0.0); };
    std::vector<CKmExtents3d> boxes;
    for (const CKmExtents3d& b : c.boxes)
        boxes.push_back(CKmExtents3d(turned(b.MinPoint()), turned(b.MaxPoint())));
    const CKmPoint3d p = turned(c.p), q = turned(c.q);
    const GirderPlotCad::KxBoxColumns columns(boxes);
    const int all = CountAll(boxes, p, q);
    if (c.crossed >= 0) {
        EXPECT_EQ(all, c.crossed);
    }
    EXPECT_EQ(columns.Crossed(p, q), all);
    EXPECT_EQ(columns.Crossed(q, p), all);
    EXPECT_EQ(columns.AnyCrossed(p, q), all > 0);
}

// Counted no further than one past the most asked: every count up to it as
// it is, any above it as one more.
TEST_P(BoxColumns, CountsNoFurtherThanOnePastTheMost)
{
    const ColumnsCase& c = GetParam();
    const GirderPlotCad::KxBoxColumns columns(c.boxes);
    const int all = CountAll(c.boxes, c.p, c.q);
    for (int most = -1; most <= all + 1; ++most)
        EXPECT_EQ(columns.Crossed(c.p, c.q, most), std::min(all, most + 1)) << "most " << most;
}

INSTANTIATE_TEST_SUITE_P(Strokes, BoxColumns, ::testing::ValuesIn(kCases), RowName());

// Rows of texts of many widths and strokes every way among them, as the
// leaders of a code table meet them: each count is that of every box read.
TEST(BoxColumnsCrowd, CountsAsReadingEveryBox)
{
    std::mt19937 random(7);
    std::uniform_real_distribution<double> x(-50.0, 50.0), y(-20.0, 20.0), width(0.0, 30.0), height(0.0, 3.0);
    std::vector<CKmExtents3d> boxes;
    for (int k = 0; k < 60; ++k) {
        const double x0 = x(random), y0 = y(random);
        boxes.push_back(Box(x0, y0, x0 + width(random), y0 + height(random)));
    }
    const GirderPlotCad::KxBoxColumns columns(boxes);
    for (int k = 0; k < 400; ++k) {
        const CKmPoint3d p(x(random), y(random), 0.0);
        // Upright, level and aslant strokes in turn.
        const CKmPoint3d q = k % 3 == 0 ? CKmPoint3d(p.x, y(random), 0.0)
                             : k % 3 == 1 ? CKmPoint3d(x(random), p.y, 0.0)
                                          : CKmPoint3d(x(random), y(random), 0.0);
        const int all = CountAll(boxes, p, q);
        ASSERT_EQ(columns.Crossed(p, q), all) << "stroke " << k;
        ASSERT_EQ(columns.Crossed(p, q, k % 4), std::min(all, k % 4 + 1)) << "stroke " << k;
        ASSERT_EQ(columns.AnyCrossed(p, q), all > 0) << "stroke " << k;
    }
}

} // namespace

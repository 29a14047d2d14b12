// Pieces recorded as drawn: a piece is seen again where its points equal the
// recorded ones within 1e-6 (or relatively within 1e-13, far from the origin),
// in either order, among many others recorded before and after it.
#include "KxDrawnPieces.h"

#include "RowName.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{

struct SeenCase
{
    const char* name;
    CKmPoint3d a, b; // the line recorded
    CKmPoint3d c, d; // the line asked after it
    bool seen;
};

const double kBig = 1e9;

const SeenCase kCases[] = {
    {"SameLine", {1, 2, 0}, {3, 4, 0}, {1, 2, 0}, {3, 4, 0}, true},
    {"Reversed", {1, 2, 0}, {3, 4, 0}, {3, 4, 0}, {1, 2, 0}, true},
    {"WithinTheToleranceLeft", {1, 2, 0}, {3, 4, 0}, {1 - 9e-7, 2, 0}, {3, 4, 0}, true},
    {"WithinTheToleranceRight", {1, 2, 0}, {3, 4, 0}, {1 + 9e-7, 2, 0}, {3, 4, 0}, true},
    {"ReversedWithinTheTolerance", {1, 2, 0}, {3, 4, 0}, {3 + 9e-7, 4, 0}, {1, 2, 0}, true},
    {"PastTheTolerance", {1, 2, 0}, {3, 4, 0}, {1 + 2e-6, 2, 0}, {3, 4, 0}, false},
    {"OtherEnd", {1, 2, 0}, {3, 4, 0}, {1, 2, 0}, {3, 5, 0}, false},
    // Far off, the relative tolerance reaches past the absolute one.
    {"FarOffWithinTheRelativeTolerance", {kBig, 2, 0}, {kBig, 4, 0}, {kBig + 5e-5, 2, 0}, {kBig + 5e-5, 4, 0}, true},
    {"FarOffPastIt", {kBig, 2, 0}, {kBig, 4, 0}, {kBig + 5e-3, 2, 0}, {kBig + 5e-3, 4, 0}, false},
};

class DrawnPieces : public ::testing::TestWithParam<SeenCase>
{
};

TEST_P(DrawnPieces, SeenWhereThePointsAreEqual)
{
    const SeenCase& c = GetParam();
    GirderPlotCad::KxDrawnPieces drawn;
    // Others on either side in x, before and after.
    for (int k = -20; k <= 20; k += 4)
        EXPECT_FALSE(drawn.SeenLine(CKmPoint3d(c.a.x + k, 7, 0), CKmPoint3d(c.a.x + k, 9, 0)));
    EXPECT_FALSE(drawn.SeenLine(c.a, c.b));
    for (int k = -22; k <= 22; k += 4)
        EXPECT_FALSE(drawn.SeenLine(CKmPoint3d(c.a.x + k, 7, 0), CKmPoint3d(c.a.x + k, 9, 0)));
    EXPECT_EQ(drawn.SeenLine(c.c, c.d), c.seen);
    // What was asked is recorded once seen or not.
    EXPECT_TRUE(drawn.SeenLine(c.c, c.d));
}

INSTANTIATE_TEST_SUITE_P(Lines, DrawnPieces, ::testing::ValuesIn(kCases), RowName());

// Points without a finite x, and arcs, polylines and points apart from lines.
TEST(DrawnPiecesKinds, EachKindItsOwn)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    GirderPlotCad::KxDrawnPieces drawn;
    EXPECT_FALSE(drawn.SeenPoint(CKmPoint3d(inf, 1, 0)));
    EXPECT_TRUE(drawn.SeenPoint(CKmPoint3d(inf, 1, 0)));
    EXPECT_FALSE(drawn.SeenPoint(CKmPoint3d(nan, 1, 0)));
    EXPECT_FALSE(drawn.SeenPoint(CKmPoint3d(nan, 1, 0)));
    EXPECT_FALSE(drawn.SeenPoint(CKmPoint3d(1, 1, 0)));
    EXPECT_FALSE(drawn.SeenLine(CKmPoint3d(1, 1, 0), CKmPoint3d(2, 1, 0)));
    EXPECT_FALSE(drawn.SeenArc(CKmPoint3d(1, 1, 0), CKmPoint3d(2, 1, 0), CKmPoint3d(1, 2, 0)));
    EXPECT_TRUE(drawn.SeenArc(CKmPoint3d(1, 1, 0), CKmPoint3d(1, 2, 0), CKmPoint3d(2, 1, 0)));
    EXPECT_FALSE(drawn.SeenPolyline({CKmPoint3d(1, 1, 0), CKmPoint3d(2, 1, 0), CKmPoint3d(3, 0, 0)}));
    EXPECT_TRUE(drawn.SeenPolyline({CKmPoint3d(3, 0, 0), CKmPoint3d(2, 1, 0), CKmPoint3d(1, 1, 0)}));
}

} // namespace

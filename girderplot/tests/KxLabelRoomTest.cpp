// Turned text boxes of the label room: two boxes meet only where no axis of
// either separates them, so labels along different bars that merely share a
// bounding box stay where they are.
#include "KxLabelRoom.h"

#include "RowName.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct RectRow
{
    const char* name;
    double ax, ay, aAngle; // centre and baseline angle (degrees) of a 6 x 3 box
    double bx, by, bAngle;
    double tolerance;
    bool overlap;
};

KxTextRect Box(double x, double y, double degrees)
{
    KxTextRect r;
    r.centre = CKmPoint3d(x, y, 0.0);
    const double a = degrees * std::acos(-1.0) / 180.0;
    r.along = CKmVector3d(std::cos(a), std::sin(a), 0.0);
    r.halfLength = 3.0;
    r.halfHeight = 1.5;
    return r;
}

class TextRects : public ::testing::TestWithParam<RectRow>
{
};

TEST_P(TextRects, OverlapOnlyWhereNoAxisSeparates)
{
    const RectRow& c = GetParam();
    const KxTextRect a = Box(c.ax, c.ay, c.aAngle);
    const KxTextRect b = Box(c.bx, c.by, c.bAngle);
    EXPECT_EQ(KxTextRectsOverlap(a, b, c.tolerance), c.overlap);
    EXPECT_EQ(KxTextRectsOverlap(b, a, c.tolerance), c.overlap);
}

INSTANTIATE_TEST_SUITE_P(
    KxLabelRoom, TextRects,
    ::testing::Values(
        // Two labels of one row, one over the other.
        RectRow{"SameRowApart", 0, 0, 0, 6.5, 0, 0, 1e-3, false},
        RectRow{"SameRowOverlapping", 0, 0, 0, 5.0, 0, 0, 1e-3, true},
        // Edge to edge counts as clear, as the drawing check counts it.
        RectRow{"Touching", 0, 0, 0, 6.0, 0, 0, 1e-3, false},
        // ... but not where a gap of 1 is asked for.
        RectRow{"TouchingWithinAGap", 0, 0, 0, 6.0, 0, 0, -1.0, true},
        // The two legs' labels of a thin web, side by side (vertical).
        RectRow{"LegsSideBySide", 0, 0, 90, 3.5, 0, 90, 1e-3, false},
        RectRow{"LegsOnOneAnother", 0, 0, 90, 2.0, 1.0, 90, 1e-3, true},
        // A label along a haunch (30 degrees) whose bounding box takes in a
        // level label's corner, while the turned boxes stand apart.
        RectRow{"TurnedBoxesApartWithinTheBounds", 0, 0, 30, 5.9, 3.9, 0, 1e-3, false},
        RectRow{"TurnedBoxesCrossing", 0, 0, 30, 3.0, 1.5, 0, 1e-3, true}),
    RowName());

// A named fixed box (a code circle) may be left out of a check and moved
// with its id; an unnamed one counts always.
TEST(LabelRoom, NamedFixedBoxIsLeftOutAndMovesByItsId)
{
    KxLabelRoom room;
    const CKdObjectId circle(cadhost::ObjectId(7));
    room.AddFixed(Box(0, 0, 0), circle);
    room.AddFixed(Box(20, 0, 0));
    const KxTextRect near = Box(1, 0, 0);
    EXPECT_FALSE(room.IsClear(near, 0.0));
    EXPECT_TRUE(room.IsClearBut(near, 0.0, circle));
    EXPECT_FALSE(room.IsClearBut(Box(19, 0, 0), 0.0, circle));
    room.Moved(circle, CKmVector3d(0.0, 10.0, 0.0));
    EXPECT_TRUE(room.IsClear(near, 0.5));
    EXPECT_FALSE(room.IsClear(Box(0, 10, 0), 0.0));
    EXPECT_FALSE(room.IsClear(Box(20, 1, 0), 0.0));
}

} // namespace

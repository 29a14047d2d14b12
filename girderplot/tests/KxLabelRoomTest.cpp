// Turned text boxes of the label room: two boxes meet only where no axis of
// either separates them, so labels along different bars that merely share a
// bounding box stay where they are.
#include "KxLabelRoom.h"

#include "CKdDraw.h"
#include "DrawingCheck.h"
#include "PlotTestUtil.h"
#include "RowName.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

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

// Shapes taken over from another room count as the room's own, named ones
// under their ids, also in a room that already reads its grid; the room
// keeps its page.
TEST(LabelRoom, ShapesTakenFromAnotherRoomCountByTheirIds)
{
    KxLabelRoom room;
    for (int k = 0; k < 200; ++k)
        room.AddFixed(Box(1000 + 10 * k, 0, 0));
    room.SetPage(CKmExtents3d(CKmPoint3d(-50.0, -50.0, 0.0), CKmPoint3d(5000.0, 50.0, 0.0)));
    for (int k = 0; k < 40; ++k)
        EXPECT_TRUE(room.IsFree(Box(0, 0, 0), 0.0));
    KxLabelRoom other;
    const CKdObjectId named(cadhost::ObjectId(9));
    other.AddLine(CKmPoint3d(-10.0, 20.0, 0.0), CKmPoint3d(10.0, 20.0, 0.0));
    other.AddFixed(Box(0, 0, 0), named);
    room.AddShapes(other);
    EXPECT_EQ(room.Count(), 202);
    EXPECT_FALSE(room.IsFree(Box(0, 20, 0), 0.0));
    EXPECT_FALSE(room.IsFree(Box(0, 0, 0), 0.0));
    EXPECT_TRUE(room.IsFreeBut(Box(0, 0, 0), 0.0, named));
    room.Moved(named, CKmVector3d(0.0, -30.0, 0.0));
    EXPECT_TRUE(room.IsFree(Box(0, 0, 0), 0.0));
    EXPECT_FALSE(room.IsClear(Box(0, -30, 0), 0.0));
    EXPECT_FALSE(room.IsFree(Box(0, -60, 0), 0.0)); // off the page
    // Its own shapes once more.
    other.AddShapes(other);
    EXPECT_EQ(other.Count(), 4);
}

} // namespace

// The room as the placement service of a page: candidates in order, the
// first that meets nothing taken, the Part's place kept and reported where
// none is free.
namespace placement {

KxTextRect Text(double x, double y, double halfLength = 3.0, double halfHeight = 1.5)
{
    KxTextRect r;
    r.centre = CKmPoint3d(x, y, 0.0);
    r.halfLength = halfLength;
    r.halfHeight = halfHeight;
    return r;
}

// A label above a bar at y = 0, its place taken by another label; the
// along moves meet a stirrup line and a code circle, the move across is free.
TEST(LabelRoomPlacement, TakesTheFirstFreeCandidate)
{
    KxLabelRoom room;
    room.AddFixed(Text(0, 2.5));
    room.AddLine(CKmPoint3d(7.0, -10.0, 0.0), CKmPoint3d(7.0, 10.0, 0.0));
    room.AddCircle(KxCircle{CKmPoint3d(-7.0, 2.5, 0.0), 2.0});
    KxMoves moves;
    moves.onLine = CKmPoint3d(0.0, 0.0, 0.0);
    moves.alongSteps = 1;
    const std::vector<KxTextRect> candidates = KxDrafterCandidates(Text(0, 2.0), moves, 1.0);
    ASSERT_EQ(candidates.size(), 5u); // place, forth, back, across, other side
    EXPECT_NEAR(candidates[1].centre.x, 7.0, 1e-12);
    EXPECT_NEAR(candidates[3].centre.y, 6.0, 1e-12);
    EXPECT_NEAR(candidates[4].centre.y, -2.0, 1e-12);
    const KxSeat seat = room.Seat(L"N1", candidates, 0.5);
    EXPECT_TRUE(seat.free);
    EXPECT_EQ(seat.index, 3);
    EXPECT_NEAR(seat.offset.y, 4.0, 1e-12);
    EXPECT_TRUE(room.Unplaced().empty());
    // The label taken stands in the room now.
    EXPECT_FALSE(room.IsFree(Text(0, 6.0), 0.0));
}

TEST(LabelRoomPlacement, KeepsThePartsPlaceAndReportsWhereNoneIsFree)
{
    KxLabelRoom room;
    room.AddFixed(Text(0, 0, 20.0, 20.0));
    const KxSeat seat = room.Seat(L"N7", {Text(0, 0), Text(5, 0), Text(0, 5)}, 0.5);
    EXPECT_FALSE(seat.free);
    EXPECT_EQ(seat.index, 0);
    EXPECT_NEAR(seat.offset.x, 0.0, 1e-12);
    ASSERT_EQ(room.Unplaced().size(), 1u);
    EXPECT_EQ(room.Unplaced()[0], CString(L"N7"));
    // A circle with no free place is reported too.
    room.Seat(L"(3)", std::vector<KxCircle>{KxCircle{CKmPoint3d(1, 1, 0), 2.0}}, 0.0);
    ASSERT_EQ(room.Unplaced().size(), 2u);
    EXPECT_EQ(room.Unplaced()[1], CString(L"(3)"));
}

// The Part's place stands while it meets nothing, though nearer than the
// gap a move would keep; a place plainly taken moves.
TEST(LabelRoomPlacement, PlaceKeepsItsOwnGap)
{
    KxLabelRoom room;
    room.AddFixed(Text(0, 0));
    const std::vector<KxTextRect> candidates{Text(6.5, 0), Text(20, 0)};
    EXPECT_EQ(room.Seat(L"A", candidates, 1.0, CKdObjectId(), 0.0).index, 0);
    EXPECT_EQ(room.Seat(L"B", {Text(0, 2.5), Text(-20, 0)}, 1.0, CKdObjectId(), 0.0).index, 1);
    EXPECT_EQ(room.Seat(L"C", {Text(-26.5, 0), Text(-40, 0)}, 1.0).index, 1);
    EXPECT_TRUE(room.Unplaced().empty());
}

// Candidates reaching out of the page's drawing area are not free, however
// empty the room.
TEST(LabelRoomPlacement, KeepsInsideThePage)
{
    KxLabelRoom room;
    room.SetPage(CKmExtents3d(CKmPoint3d(0, 0, 0), CKmPoint3d(100, 50, 0)));
    EXPECT_FALSE(room.IsFree(Text(98.0, 10.0), 0.0));
    EXPECT_TRUE(room.IsFree(Text(97.0, 10.0), 0.0));
    EXPECT_FALSE(room.IsFree(KxCircle{CKmPoint3d(50, 49, 0), 2.0}, 0.0));
    const KxSeat seat = room.Seat(L"N2", {Text(99, 10), Text(99, 60), Text(90, 10)}, 0.5);
    EXPECT_EQ(seat.index, 2);
    EXPECT_TRUE(room.Unplaced().empty());
}

// A page set again, after questions, is the one later questions keep
// within, in the room and in a room taken round a spot of it; a null page
// leaves every place in again.
TEST(LabelRoomPlacement, KeepsInsideThePageLastSet)
{
    KxLabelRoom room;
    room.SetPage(CKmExtents3d(CKmPoint3d(0, 0, 0), CKmPoint3d(100, 50, 0)));
    EXPECT_FALSE(room.IsFree(Text(98.0, 10.0), 0.0));
    EXPECT_TRUE(room.IsFree(Text(50.0, 10.0), 0.0));
    room.SetPage(CKmExtents3d(CKmPoint3d(60, 0, 0), CKmPoint3d(200, 50, 0)));
    EXPECT_TRUE(room.IsFree(Text(98.0, 10.0), 0.0));
    EXPECT_FALSE(room.IsFree(Text(50.0, 10.0), 0.0));
    EXPECT_FALSE(room.IsFreeBut(Text(50.0, 10.0), 0.0, CKdObjectId()));
    const KxLabelRoom near = room.Around(CKmExtents3d(CKmPoint3d(40, 0, 0), CKmPoint3d(110, 20, 0)), 0.0);
    EXPECT_TRUE(near.IsFree(Text(98.0, 10.0), 0.0));
    EXPECT_FALSE(near.IsFree(Text(50.0, 10.0), 0.0));
    const KxLabelRoom::Probe probe = room.ProbeFor(Text(0.0, 0.0), 0.0);
    EXPECT_TRUE(probe.IsFree(CKmPoint3d(98.0, 10.0, 0.0)));
    EXPECT_FALSE(probe.IsFree(CKmPoint3d(50.0, 10.0, 0.0)));
    room.SetPage(CKmExtents3d());
    EXPECT_TRUE(room.IsFree(Text(50.0, 10.0), 0.0));
    EXPECT_TRUE(room.IsFree(Text(-500.0, 10.0), 0.0));
}

// A code circle against a bar line crossing it and a circle beside it.
TEST(LabelRoomPlacement, CirclesMeetLinesAndCircles)
{
    KxLabelRoom room;
    room.AddLine(CKmPoint3d(0, -10, 0), CKmPoint3d(0, 10, 0));
    room.AddCircle(KxCircle{CKmPoint3d(10, 0, 0), 2.0});
    const std::vector<KxCircle> candidates{KxCircle{CKmPoint3d(1, 0, 0), 2.0}, KxCircle{CKmPoint3d(6.5, 0, 0), 2.0},
                                           KxCircle{CKmPoint3d(5.0, 0, 0), 2.0}};
    const KxSeat seat = room.Seat(L"(1)", candidates, 0.5);
    EXPECT_EQ(seat.index, 2);
    EXPECT_NEAR(seat.offset.x, 4.0, 1e-12);
    // A text box corner near a circle: by the distance, not the circle's box.
    EXPECT_TRUE(room.IsFree(Text(10.0 + 1.6 + 3.0, 1.6 + 1.5), 0.0));
}

// A code circle beside a text's corner is measured as a circle: its own
// box would meet the text, the circle keeps clear of it.
TEST(LabelRoomPlacement, CircleMeetsATextAsACircle)
{
    KxLabelRoom room;
    room.AddFixed(Text(0, 0));
    const KxCircle code{CKmPoint3d(3.8, 2.3, 0), 1.0}; // 1.13 from the corner (3, 1.5)
    EXPECT_TRUE(KxTextRectsOverlap(Text(3.8, 2.3, 1.0, 1.0), Text(0, 0), 0.0));
    EXPECT_TRUE(room.IsFree(code, 0.0));
    EXPECT_FALSE(room.IsFree(code, 0.2));
    // A circle standing in the room measures a text at its corner the same way.
    KxLabelRoom codes;
    codes.AddCircle(code);
    EXPECT_TRUE(codes.IsFree(Text(0, 0), 0.0));
    EXPECT_FALSE(codes.IsFree(Text(0, 0), 0.2));
}

// Offsets along a line: the place first, nearer steps first and forward
// before back, none past either bound.
struct StepsCase
{
    double step, lo, hi;
    std::vector<double> steps;
};
class StepsAlong : public ::testing::TestWithParam<StepsCase>
{
};
TEST_P(StepsAlong, NearerFirstWithinTheBounds)
{
    const StepsCase& c = GetParam();
    EXPECT_EQ(KxStepsAlong(c.step, c.lo, c.hi), c.steps);
}
INSTANTIATE_TEST_SUITE_P(LabelRoomPlacement, StepsAlong,
                         ::testing::Values(StepsCase{0.5, -1.0, 1.2, {0.0, 0.5, -0.5, 1.0, -1.0}},
                                           StepsCase{0.5, 0.0, 1.2, {0.0, 0.5, 1.0}},
                                           StepsCase{1.0, -2.5, 0.5, {0.0, -1.0, -2.0}},
                                           StepsCase{0.5, -0.3, 0.3, {0.0}},
                                           StepsCase{0.5, 0.0, -1.0, {0.0}}));

// Offsets round a place: the place first, none nearer after a farther one,
// every grid point of the disc once.
TEST(LabelRoomPlacement, StepsAroundNearerFirstWithinTheDisc)
{
    const std::vector<CKmVector3d> around = KxStepsAround(0.5, 3);
    ASSERT_EQ(around.size(), 29u); // the grid points with i*i + j*j <= 9
    EXPECT_EQ(around.front().x, 0.0);
    EXPECT_EQ(around.front().y, 0.0);
    for (size_t k = 1; k < around.size(); ++k) {
        EXPECT_LE(around[k - 1].GetLength(), around[k].GetLength() + 1e-12);
        EXPECT_LE(around[k].GetLength(), 1.5 + 1e-12);
    }
}

// Code circles that move together (the facing codes of a cell) take the
// first offset where each is free in every room: one meets a label, the
// other a dot; the place itself keeps only its own gap.
TEST(LabelRoomPlacement, CirclesMovingTogetherAreFreeInEveryRoom)
{
    KxLabelRoom labels, dots;
    labels.AddFixed(Text(0, 0));
    dots.AddCircle(KxCircle{CKmPoint3d(5, 6, 0), 0.5});
    const std::vector<double> steps = KxStepsAlong(1.0, -2.5, 8.0);
    std::vector<std::vector<KxCircle>> candidates;
    for (const double t : steps)
        candidates.push_back({KxCircle{CKmPoint3d(t, 0, 0), 1.0}, KxCircle{CKmPoint3d(t, 6, 0), 1.0}});
    const int k = KxLabelRoom::FirstFree({&labels, &dots}, candidates, 0.5, 0.5);
    ASSERT_GE(k, 0);
    EXPECT_NEAR(steps[k], 7.0, 1e-12);
    EXPECT_EQ(KxLabelRoom::FirstFree({&labels}, candidates, 0.5, 0.5), 7); // 5: the label alone
    const std::vector<std::vector<KxCircle>> near{{KxCircle{CKmPoint3d(4.2, 0, 0), 1.0}}};
    EXPECT_EQ(KxLabelRoom::FirstFree({&labels, &dots}, near, 0.5, 0.0), 0);
    EXPECT_EQ(KxLabelRoom::FirstFree({&labels, &dots}, near, 0.5, 0.5), -1);
    EXPECT_TRUE(labels.Unplaced().empty());
}

// Offsets that lead a text off its line: the place first, nearer ones first;
// at equal distance less along the line, then on the text's own side, then
// forward. A label reading up a web (along +y) standing on its left (-x).
struct StepsOffCase
{
    const char* name;
    double side;
    std::vector<std::pair<double, double>> first; // the first offsets (x, y)
};
class StepsOff : public ::testing::TestWithParam<StepsOffCase>
{
};
TEST_P(StepsOff, LessAlongThenOwnSideThenForward)
{
    const StepsOffCase& c = GetParam();
    const std::vector<CKmVector3d> off = KxStepsOff(0.5, 2, CKmVector3d(0.0, 1.0, 0.0), c.side);
    ASSERT_EQ(off.size(), 13u); // the grid points with i*i + j*j <= 4
    for (size_t k = 0; k < c.first.size(); ++k) {
        EXPECT_NEAR(off[k].x, c.first[k].first, 1e-12) << k;
        EXPECT_NEAR(off[k].y, c.first[k].second, 1e-12) << k;
    }
    for (size_t k = 1; k < off.size(); ++k)
        EXPECT_LE(off[k - 1].GetLength(), off[k].GetLength() + 1e-12);
}
// Over a wide reach each place follows the one before it by distance, then
// less along, then its own side, then forward; every grid point once.
TEST_P(StepsOff, WideReachInOrderEveryPlaceOnce)
{
    const int own = GetParam().side < 0.0 ? -1 : 1;
    for (const int steps : {7, 48}) {
        const std::vector<std::pair<int, int>>& places = KxStepsOffCounts(steps, GetParam().side);
        int inDisc = 0;
        for (int i = -steps; i <= steps; ++i)
            for (int j = -steps; j <= steps; ++j)
                inDisc += i * i + j * j <= steps * steps ? 1 : 0;
        ASSERT_EQ(static_cast<int>(places.size()), inDisc) << steps;
        const auto rank = [own](const std::pair<int, int>& p) {
            return std::tuple(p.first * p.first + p.second * p.second, std::abs(p.second), p.first * own < 0,
                              p.second < 0);
        };
        for (size_t k = 1; k < places.size(); ++k)
            ASSERT_LT(rank(places[k - 1]), rank(places[k])) << steps << " steps, place " << k;
    }
}
INSTANTIATE_TEST_SUITE_P(
    LabelRoomPlacement, StepsOff,
    ::testing::Values(
        // Across before along; the left of +y is -x.
        StepsOffCase{"OnTheLeft", 1.0, {{0, 0}, {-0.5, 0}, {0.5, 0}, {0, 0.5}, {0, -0.5}, {-0.5, 0.5}, {-0.5, -0.5}}},
        StepsOffCase{"OnTheRight", -1.0, {{0, 0}, {0.5, 0}, {-0.5, 0}, {0, 0.5}, {0, -0.5}, {0.5, 0.5}, {0.5, -0.5}}}),
    RowName());

// A candidate tried in several rooms keeps each room's own gap there and
// leaves out the label being moved: a code circle leads out of a label
// room (itself in it) past a dot.
TEST(LabelRoomPlacement, FirstFreeKeepsEachRoomsGapLeavingItselfOut)
{
    const CKdObjectId self(cadhost::ObjectId(11));
    KxLabelRoom labels, dots;
    labels.AddCircle(KxCircle{CKmPoint3d(0, 0, 0), 1.0}, self);
    labels.AddFixed(Text(0, 5.0));
    dots.AddCircle(KxCircle{CKmPoint3d(3.0, 0, 0), 0.5});
    const std::vector<KxCircle> circles{KxCircle{CKmPoint3d(0, 0, 0), 1.0}, KxCircle{CKmPoint3d(0, 2.0, 0), 1.0},
                                        KxCircle{CKmPoint3d(1.2, 0, 0), 1.0}, KxCircle{CKmPoint3d(-1.0, 0, 0), 1.0}};
    // Itself left out, the place is free; counted, no place near it is.
    EXPECT_EQ(KxLabelRoom::FirstFree({{&labels, 0.5, self}, {&dots, 0.5, {}}}, circles), 0);
    EXPECT_EQ(KxLabelRoom::FirstFree({{&labels, 0.5, {}}, {&dots, 0.5, {}}}, circles), -1);
    // (1.2, 0) stands 0.3 from the dot: free by 0.2 there, not by 0.5.
    const std::vector<KxCircle> moved(circles.begin() + 2, circles.end());
    EXPECT_EQ(KxLabelRoom::FirstFree({{&labels, 0.0, self}, {&dots, 0.2, {}}}, moved), 0);
    EXPECT_EQ(KxLabelRoom::FirstFree({{&labels, 0.0, self}, {&dots, 0.5, {}}}, moved), 1);
    // Text boxes the same way; a circle-form check of one room leaves itself out too.
    EXPECT_TRUE(labels.IsClearBut(circles[0], 0.5, self));
    EXPECT_FALSE(labels.IsClearBut(circles[0], 0.5, CKdObjectId()));
    EXPECT_EQ(KxLabelRoom::FirstFree({{&labels, 0.5, self}}, std::vector<KxTextRect>{Text(0, 4.0), Text(0, -3.0)}), 1);
}

// A stretch as a box without height: a text it crosses meets it, one beside it not.
TEST(LabelRoomPlacement, SegmentMeetsWhatItCrosses)
{
    KxLabelRoom room;
    room.AddFixed(Text(0, 0));
    EXPECT_FALSE(room.IsFree(KxSegmentRect(CKmPoint3d(-5, -5, 0), CKmPoint3d(5, 5, 0)), 1e-9));
    EXPECT_TRUE(room.IsFree(KxSegmentRect(CKmPoint3d(-5, 2, 0), CKmPoint3d(5, 2, 0)), 1e-9));
    EXPECT_FALSE(room.IsFree(KxSegmentRect(CKmPoint3d(-5, 2, 0), CKmPoint3d(5, 2, 0)), 1.0));
    // A stretch without length is its point.
    EXPECT_TRUE(room.IsFree(KxSegmentRect(CKmPoint3d(4, 0, 0), CKmPoint3d(4, 0, 0)), 0.5));
}

} // namespace placement

// Texts measured by the host: a narrowed text at its narrowed width, a
// turned one along its baseline.
class LabelRoomMeasure : public plottest::PlotTest
{
};

TEST_F(LabelRoomMeasure, NarrowedTextAtItsNarrowedWidth)
{
    CKdDraw draw;
    CKdObjectId wide, narrow;
    draw.CreateEntText(L"N12-300", CKmPoint3d(0, 0, 0), 3.0, 1.0, 0.0, CKdObjectId(), CKdEnum::AlignMiddleCenter,
                       &wide);
    draw.CreateEntText(L"N12-300", CKmPoint3d(0, 20, 0), 3.0, 0.7, 0.0, CKdObjectId(), CKdEnum::AlignMiddleCenter,
                       &narrow);
    KxTextRect a, b;
    ASSERT_TRUE(KxLabelRoom::Measure(draw, wide, 0.0, 3.0, a));
    ASSERT_TRUE(KxLabelRoom::Measure(draw, narrow, 0.0, 3.0, b));
    ASSERT_GT(a.halfLength, 3.0);
    EXPECT_NEAR(b.halfLength, 0.7 * a.halfLength, 1e-6 * a.halfLength);
    EXPECT_NEAR(b.halfHeight, a.halfHeight, 1e-9);
    // Beside the narrowed text where the full width would meet it.
    KxLabelRoom room;
    ASSERT_TRUE(room.AddText(draw, narrow, 0.0, 3.0));
    EXPECT_TRUE(room.IsFree(placement::Text(b.halfLength + 0.8 * a.halfLength, 20.0, 0.8 * a.halfLength, 1.5), 0.0));
}

// A drawn code circle measured as its circle; a null id has none.
TEST_F(LabelRoomMeasure, DrawnCircleAsItsCircle)
{
    CKdDraw draw;
    CKdObjectId id;
    draw.CreateEntCircle(CKmPoint3d(5, -3, 0), 2.5, &id);
    KxCircle circle;
    ASSERT_TRUE(KxLabelRoom::MeasureCircle(draw, id, circle));
    EXPECT_NEAR(circle.centre.x, 5.0, 1e-9);
    EXPECT_NEAR(circle.centre.y, -3.0, 1e-9);
    EXPECT_NEAR(circle.radius, 2.5, 1e-9);
    EXPECT_FALSE(KxLabelRoom::MeasureCircle(draw, CKdObjectId(), circle));
}

TEST_F(LabelRoomMeasure, TurnedTextAlongItsBaseline)
{
    CKdDraw draw;
    const double pi = std::acos(-1.0);
    CKdObjectId level;
    draw.CreateEntText(L"2N5", CKmPoint3d(0, 0, 0), 3.0, 1.0, 0.0, CKdObjectId(), CKdEnum::AlignMiddleCenter, &level);
    KxTextRect upright;
    ASSERT_TRUE(KxLabelRoom::Measure(draw, level, 0.0, 3.0, upright));
    for (const double degrees : {30.0, 90.0, 150.0}) {
        const double r = degrees * pi / 180.0;
        CKdObjectId turned;
        draw.CreateEntText(L"2N5", CKmPoint3d(50, 0, 0), 3.0, 1.0, r, CKdObjectId(), CKdEnum::AlignMiddleCenter,
                           &turned);
        KxTextRect rect;
        ASSERT_TRUE(KxLabelRoom::Measure(draw, turned, r, 3.0, rect)) << degrees;
        EXPECT_NEAR(rect.halfLength, upright.halfLength, 1e-6) << degrees;
        EXPECT_NEAR(rect.halfHeight, upright.halfHeight, 1e-6) << degrees;
        EXPECT_NEAR(rect.along.x, std::cos(r), 1e-12) << degrees;
        // Off its end along the baseline is free; the bounding box's corner is not in the way.
        KxLabelRoom room;
        room.AddFixed(rect);
        KxTextRect beyond = rect;
        beyond.centre = rect.centre + rect.along * (2.0 * rect.halfLength + 0.1);
        EXPECT_TRUE(room.IsFree(beyond, 0.0)) << degrees;
        KxTextRect onTop = rect;
        onTop.centre = rect.centre + rect.along * rect.halfLength;
        EXPECT_FALSE(room.IsFree(onTop, 0.0)) << degrees;
    }
}

// Chain texts too short for their spaces: a crowded text slides past its
// run's far extension line where that is free; with no free place it stays
// and is reported.
class LabelRoomChain : public plottest::PlotTest
{
protected:
    static CKdObjectIdArray Chain(const std::vector<double>& xs)
    {
        CKmPointArray points;
        for (double x : xs)
            points.Add(CKmPoint3d(x, 0.0, 0.0));
        CKdObjectIdArray ids;
        CKdDraw().CreateEntContinueDimension(points, CKdEnum::DimHorizontal, 0.0, 4.0, nullptr, &ids);
        return ids;
    }
    static CKmExtents3d Box(const CKdObjectId& dim)
    {
        CKmExtents3d box;
        CKdDraw::GetDimTextBox(dim, box);
        return box;
    }
};

TEST_F(LabelRoomChain, CrowdedTextSlidesPastItsFarExtensionLine)
{
    // "50", "10", "60"; the "10" moved onto the "50" as a text wider than its run stands.
    const CKdObjectIdArray ids = Chain({0.0, 50.0, 60.0, 120.0});
    ASSERT_EQ(ids.GetSize(), 3);
    CKdDraw::EditDimMoveText(ids[1], -28.0, 0.0, 0, 0);
    const CKmExtents3d first = Box(ids[0]);
    const CKmExtents3d crowded = Box(ids[1]);
    ASSERT_TRUE(crowded.Overlaps(first, -0.5));
    KxLabelRoom room;
    room.SeatChainTexts(CKdDraw(), L"Chain", ids, CKdEnum::DimHorizontal, KxChainMoves{.gap = 0.5, .slideGap = 1.0});
    EXPECT_TRUE(room.Unplaced().empty());
    EXPECT_EQ(Box(ids[0]), first);
    // Away from the text it met, a gap past its run's far extension line.
    const CKmExtents3d moved = Box(ids[1]);
    EXPECT_NEAR(moved.MinPoint().x, 61.0, 1e-9);
    EXPECT_NEAR(moved.MinPoint().y, crowded.MinPoint().y, 1e-9);
    EXPECT_FALSE(moved.Overlaps(Box(ids[2]), -0.5));
}

// Runs of 10, 0.5 and 10 between two long ones: the "0.5" is wider than its
// run, and past either of its extension lines it would stand on a "10" run's
// text or, slid on past it, on its far extension line. Kept clear of the
// chain's lines it steps a tier out over its run, a gap over the texts on
// the line, and no line of the chain runs through any text.
TEST_F(LabelRoomChain, TextClearOfLinesStepsATierOutOverItsRun)
{
    const CKdObjectIdArray ids = Chain({0.0, 50.0, 60.0, 60.5, 70.5, 120.0});
    ASSERT_EQ(ids.GetSize(), 5);
    const CKmExtents3d narrow = Box(ids[2]);
    const KxChainMoves moves{.gap = 0.5, .slideGap = 1.0, .slideBack = true, .pastWhatItMeets = true, .wider = true,
                             .tiers = 2, .clearOfLines = true};
    KxLabelRoom room;
    room.SeatChainTexts(CKdDraw(), L"Chain", ids, CKdEnum::DimHorizontal, moves);
    EXPECT_TRUE(room.Unplaced().empty());
    const CKmExtents3d moved = Box(ids[2]);
    EXPECT_NEAR(moved.MinPoint().y, narrow.MaxPoint().y + 0.5, 1e-9);
    EXPECT_NEAR(moved.CenterPt().x, 60.25, 1e-9);
    for (const int i : {0, 1, 3, 4})
        EXPECT_EQ(Box(ids[i]).MinPoint().y, narrow.MinPoint().y) << i;
    const auto struck = drawcheck::CheckLinesThroughTexts(db());
    EXPECT_TRUE(struck.empty()) << drawcheck::FindingsText(struck);
}

TEST_F(LabelRoomChain, ReportsATextWithNoFreePlace)
{
    // Past the far extension line the "10" would meet the next run's "2".
    const CKdObjectIdArray ids = Chain({0.0, 50.0, 60.0, 62.0, 120.0});
    ASSERT_EQ(ids.GetSize(), 4);
    CKdDraw::EditDimMoveText(ids[1], -28.0, 0.0, 0, 0);
    const CKmExtents3d crowded = Box(ids[1]);
    KxLabelRoom room;
    room.SeatChainTexts(CKdDraw(), L"Chain", ids, CKdEnum::DimHorizontal, KxChainMoves{.gap = 0.5, .slideGap = 1.0});
    ASSERT_EQ(room.Unplaced().size(), 1u);
    EXPECT_EQ(room.Unplaced()[0], CString(L"Chain 10"));
    EXPECT_EQ(Box(ids[1]), crowded);
}

// The middle text of a chain, in one row with its neighbours' texts, steps
// across the dimension line to the side without texts, centred on its run:
// where that is the side asked for, past the extension lines' reach, else
// just beside the line, a third of its height clear. Where that place is
// taken it stays, reported.
struct AcrossCase
{
    const char* name;
    double towards;  // the side asked for, +1: +y (the texts go to -y)
    bool blocked;    // a text stands where it would go
    bool outside;    // past the extension lines
};
class LabelRoomAcross : public LabelRoomChain, public ::testing::WithParamInterface<AcrossCase>
{
};
TEST_P(LabelRoomAcross, CrowdedTextStepsAcrossItsLine)
{
    const AcrossCase& c = GetParam();
    const CKdObjectIdArray ids = Chain({0.0, 10.0, 20.0, 30.0});
    ASSERT_EQ(ids.GetSize(), 3);
    const CKmExtents3d before = Box(ids[1]);
    const double h = before.MaxPoint().y - before.MinPoint().y;
    // The first run's text moved next to the middle one, half a unit apart.
    CKdDraw::EditDimMoveText(ids[0], before.MinPoint().x - 0.5 - Box(ids[0]).MaxPoint().x, 0.0, 0, 0);
    CKmPoint3d d;
    ASSERT_TRUE(CKdDraw::GetAlignDimEntPoint(ids[1], nullptr, nullptr, &d, nullptr));
    ASSERT_GT(before.CenterPt().y, d.y); // the texts stand above the line
    KxLabelRoom room;
    // Where the extension lines end towards the measured points.
    double extensionsFoot = d.y;
    for (int i = 0; i < ids.GetSize(); ++i) {
        CKmExtents3d all;
        ASSERT_TRUE(CKdDraw::GetEntityGeomExtents(ids[i], all));
        extensionsFoot = std::min(extensionsFoot, all.MinPoint().y);
    }
    const double expectTop = c.outside ? extensionsFoot - 0.3 * h : d.y - 0.3 * h;
    if (c.blocked)
        room.AddFixed(KxUprightRect(CKmExtents3d(CKmPoint3d(14.0, expectTop - 1.0, 0), CKmPoint3d(16.0, expectTop, 0))));
    const double clear = room.SeatCrowdedTextsAcross(CKdDraw(), L"Levels", ids, CKdEnum::DimHorizontal, c.towards, 4.0);
    const CKmExtents3d after = Box(ids[1]);
    if (c.blocked) {
        EXPECT_EQ(after, before);
        EXPECT_EQ(room.Unplaced(), std::vector<CString>{L"Levels 10"});
        return;
    }
    EXPECT_TRUE(room.Unplaced().empty());
    EXPECT_NEAR(after.CenterPt().x, 15.0, 1e-9);
    EXPECT_NEAR(after.MaxPoint().y, expectTop, 0.05 * h);
    EXPECT_NEAR(after.MaxPoint().y - after.MinPoint().y, h, 1e-9);
    // Beside the chain a line keeps past the moved text where it went outside.
    EXPECT_NEAR(clear, c.outside ? after.MinPoint().y - h / 2.0 : 4.0, 0.05 * h);
    // The end texts keep their places; the moved one stands in the room.
    EXPECT_FALSE(room.IsFree(KxUprightRect(after), 0.0));
}
INSTANTIATE_TEST_SUITE_P(LabelRoomChain, LabelRoomAcross,
                         ::testing::Values(AcrossCase{"BesideTheLine", 1.0, false, false},
                                           AcrossCase{"PastTheExtensionLines", -1.0, false, true},
                                           AcrossCase{"PlaceTaken", -1.0, true, true}),
                         RowName());

// A text wider than its run slides one way past its run's end and past what
// stands there, a text height clear (a short transition beside a thickening).
TEST_F(LabelRoomChain, WiderTextSlidesOnPastWhatItMeets)
{
    const CKdObjectIdArray ids = Chain({0.0, 50.0, 50.5, 120.0});
    ASSERT_EQ(ids.GetSize(), 3);
    const CKmExtents3d last = Box(ids[2]);
    CKdDraw::EditDimMoveText(ids[2], 50.5 + 0.2 - last.MinPoint().x, 0.0, 0, 0); // next to the short run
    KxLabelRoom room;
    CKdObjectIdArray run;
    run.Add(ids[1]);
    CKdObjectIdArray beside;
    beside.Add(ids[2]);
    room.AddDimTexts(CKdDraw(), beside);
    const CKmExtents3d next = Box(ids[2]);
    const CKmExtents3d wide = Box(ids[1]);
    room.SeatChainTexts(CKdDraw(), L"Run", run, CKdEnum::DimHorizontal,
                        KxChainMoves{.gap = 0.0, .slideGap = 0.0, .slideHeights = 1.0, .toward = 1,
                                     .pastWhatItMeets = true, .wider = true});
    EXPECT_TRUE(room.Unplaced().empty());
    const double height = wide.MaxPoint().y - wide.MinPoint().y;
    EXPECT_NEAR(Box(ids[1]).MinPoint().x, next.MaxPoint().x + height, 1e-9);
}

// A dimension's text seated among the stagger's places takes the place the
// host's stagger gives it against the same boxes: across its line, tiers
// out, slid along it; with none free it stays and is reported.
struct StaggerRow
{
    const char* name;
    // Boxes from the text's own: its corners moved by these many of its
    // width (x) and height (y): x0, y0, x1, y1.
    std::vector<std::array<double, 4>> taken;
    KxStagger stagger;
    bool free;
    int index; // the place taken: 0 its own, 1 across, 4 a tier out, 8 slid along
};

class LabelRoomDimText : public plottest::PlotTest, public ::testing::WithParamInterface<StaggerRow>
{
};

TEST_P(LabelRoomDimText, TakesTheStaggersPlace)
{
    const StaggerRow& row = GetParam();
    CKdObjectId dim;
    CKdDraw::CreateEntAlignDimension(CKmPoint3d(0.0, 0.0, 0.0), CKmPoint3d(20.0, 0.0, 0.0), CKdEnum::DimHorizontal, 0,
                                     4, CString(), &dim);
    CKmExtents3d box;
    ASSERT_TRUE(CKdDraw::GetDimTextBox(dim, box));
    std::vector<CKmExtents3d> boxes;
    KxLabelRoom room;
    const double W = box.MaxPoint().x - box.MinPoint().x;
    const double H = box.MaxPoint().y - box.MinPoint().y;
    for (const auto& t : row.taken) {
        boxes.emplace_back(box.MinPoint() + CKmVector3d(t[0] * W, t[1] * H, 0.0),
                           box.MaxPoint() + CKmVector3d(t[2] * W, t[3] * H, 0.0));
        room.AddFixed(KxUprightRect(boxes.back()));
    }
    ASSERT_EQ(CKdDraw::EditDimStaggerText(dim, CKdEnum::DimHorizontal, row.stagger.tiers, row.stagger.slides, boxes),
              row.free ? 1 : 0);
    CKmExtents3d staggered;
    ASSERT_TRUE(CKdDraw::GetDimTextBox(dim, staggered));
    const CKmVector3d back = box.MinPoint() - staggered.MinPoint();
    CKdDraw::EditDimMoveText(dim, back.x, back.y, 0, 0);

    const KxSeat seat = room.SeatDimText(CKdDraw(), L"Span", dim, CKdEnum::DimHorizontal, {row.stagger});
    EXPECT_EQ(seat.free, row.free);
    EXPECT_EQ(seat.index, row.index);
    CKmExtents3d seated;
    ASSERT_TRUE(CKdDraw::GetDimTextBox(dim, seated));
    EXPECT_NEAR(seated.MinPoint().x, staggered.MinPoint().x, 1e-9);
    EXPECT_NEAR(seated.MinPoint().y, staggered.MinPoint().y, 1e-9);
    EXPECT_EQ(room.Unplaced().size(), row.free ? 0u : 1u);
    // The seated text stands in the room.
    EXPECT_FALSE(room.IsFree(KxUprightRect(seated), 0.0));
}

INSTANTIATE_TEST_SUITE_P(
    Places, LabelRoomDimText,
    ::testing::Values(StaggerRow{"PlaceFree", {}, {2, 2}, true, 0},
                      // A text beside it along the line, nearer than a third of its height.
                      StaggerRow{"NeighbourTooNear", {{1.02, 0.0, 1.02, 0.0}}, {2, 2}, true, 1},
                      StaggerRow{"PlaceTaken", {{-0.1, 0.0, 0.1, 0.0}}, {2, 2}, true, 1},
                      StaggerRow{"BothSidesTaken", {{-0.1, -4.0, 0.1, 0.0}}, {2, 2}, true, 4},
                      StaggerRow{"TiersTaken", {{-0.1, -10.0, 0.1, 10.0}}, {2, 2}, true, 8},
                      StaggerRow{"NoSlides", {{-0.1, -10.0, 0.1, 10.0}}, {2, 0}, false, 0},
                      StaggerRow{"AllTaken", {{-10.0, -10.0, 10.0, 10.0}}, {2, 2}, false, 0}),
    RowName());

TEST_F(LabelRoomChain, SeatedDimTextKeepsItsMarginFromLaterTexts)
{
    const CKdObjectIdArray ids = Chain({0.0, 30.0, 60.0});
    ASSERT_EQ(ids.GetSize(), 2);
    KxLabelRoom room;
    room.SeatDimText(CKdDraw(), L"Span", ids[0], CKdEnum::DimHorizontal, {KxStagger{}}, 2.0);
    const CKmExtents3d box = Box(ids[0]);
    KxTextRect near = KxUprightRect(box);
    near.centre = near.centre + CKmVector3d(2.0 * near.halfLength + 1.0, 0.0, 0.0);
    EXPECT_FALSE(room.IsFree(near, 0.0));
    near.centre = near.centre + CKmVector3d(1.5, 0.0, 0.0);
    EXPECT_TRUE(room.IsFree(near, 0.0));
}

// A dimension text with no free place, seated by a caller that seats it
// another way next, is not reported; asked as usual, it is.
TEST_F(LabelRoomChain, UnreportedSeatLeavesNoReport)
{
    const CKdObjectIdArray ids = Chain({0.0, 30.0, 60.0});
    ASSERT_EQ(ids.GetSize(), 2);
    KxLabelRoom room;
    // A box over every place the text could take.
    room.AddFixed(KxTextRect{CKmPoint3d(30.0, 0.0, 0.0), CKmVector3d(1.0, 0.0, 0.0), 500.0, 500.0});
    KxLabelRoom::ForgetReported();
    EXPECT_FALSE(room.SeatDimText(CKdDraw(), L"Span", ids[0], CKdEnum::DimHorizontal, {KxStagger{}}, 0.0, false).free);
    EXPECT_TRUE(KxLabelRoom::Reported().empty());
    EXPECT_FALSE(room.SeatDimText(CKdDraw(), L"Span", ids[1], CKdEnum::DimHorizontal, {KxStagger{}}).free);
    EXPECT_EQ(KxLabelRoom::Reported().size(), 1u);
    KxLabelRoom::ForgetReported();
}

// What any room found no free place for is reported beside the room's own
// list, in order, until forgotten: a drawing's test sees it.
TEST(LabelRoom, ReportsWhatFoundNoPlaceToTheDrawingsTest)
{
    KxLabelRoom::ForgetReported();
    KxLabelRoom first;
    first.AddFixed(Box(0.0, 0.0, 0.0));
    first.Seat(L"N1", std::vector<KxTextRect>{Box(0.0, 0.0, 0.0)}, 0.5);
    KxLabelRoom second;
    second.Seat(L"N2", std::vector<KxTextRect>{Box(0.0, 0.0, 0.0)}, 0.5);
    second.AddCircle(KxCircle{CKmPoint3d(20.0, 0.0, 0.0), 1.0});
    second.Seat(L"(3)", std::vector<KxCircle>{{CKmPoint3d(20.5, 0.0, 0.0), 1.0}}, 0.5);
    EXPECT_EQ(KxLabelRoom::Reported(), (std::vector<CString>{L"N1", L"(3)"}));
    KxLabelRoom::ForgetReported();
    EXPECT_TRUE(KxLabelRoom::Reported().empty());
}

// Texts that move together (a caption written a character a line) take the
// first candidate where every one of them is free.
TEST(LabelRoom, GroupTakesTheFirstCandidateFreeForAll)
{
    KxLabelRoom room;
    room.AddFixed(Box(0.0, 10.0, 0.0));
    const std::vector<std::vector<KxTextRect>> candidates{
        {Box(0.0, 0.0, 0.0), Box(0.0, 10.0, 0.0)}, // the second meets the fixed box
        {Box(20.0, 0.0, 0.0), Box(20.0, 10.0, 0.0)}};
    const KxSeat seat = room.Seat(L"Caption", candidates, 0.5);
    EXPECT_TRUE(seat.free);
    EXPECT_EQ(seat.index, 1);
    EXPECT_NEAR(seat.offset.x, 20.0, 1e-12);
    EXPECT_FALSE(room.IsFree(Box(20.0, 10.0, 0.0), 0.5));
    EXPECT_TRUE(room.Unplaced().empty());
    // Asking only: nothing is seated or reported where none is free.
    const int before = room.Count();
    EXPECT_EQ(room.FirstFree(candidates, 0.5), -1);
    EXPECT_EQ(room.FirstFree(std::vector<KxTextRect>{Box(0.0, 10.0, 0.0), Box(40.0, 0.0, 0.0)}, 0.5), 1);
    EXPECT_EQ(room.Count(), before);
    EXPECT_TRUE(room.Unplaced().empty());
}

namespace {

// The distance from `p` to the turned box, 0 inside.
double DistanceToBox(const KxTextRect& r, const CKmPoint3d& p)
{
    const double dx = p.x - r.centre.x;
    const double dy = p.y - r.centre.y;
    const double u = std::fabs(dx * r.along.x + dy * r.along.y) - r.halfLength;
    const double v = std::fabs(-dx * r.along.y + dy * r.along.x) - r.halfHeight;
    return std::hypot(std::max(u, 0.0), std::max(v, 0.0));
}

// Whatever the room leaves out to answer sooner, it answers as the exact
// tests do: turned boxes, stems and circles round a placed box, line and
// circle, with gaps either side of zero, at distances about the gap.
TEST(LabelRoom, AnswersAsTheExactTestsAtEveryDistance)
{
    std::mt19937 random(20261217);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const double pi = std::acos(-1.0);
    const double gaps[] = {-0.5, -1e-3, 0.0, 0.25, 1.0, 2.5};
    const KxTextRect box = Box(0.0, 0.0, 35.0);
    const CKmPoint3d lineFrom(-4.0, -3.0, 0.0), lineTo(5.0, 2.0, 0.0);
    const KxCircle circle{CKmPoint3d(0.0, 0.0, 0.0), 2.0};
    int disagreements = 0;
    for (int run = 0; run < 20000; ++run) {
        const double gap = gaps[run % 6];
        const double angle = 2.0 * pi * unit(random);
        const double turn = 2.0 * pi * unit(random);
        // Centres on a ring about 3 to 9 units out: every shape's edge passes by.
        const double radius = 3.0 + 6.0 * unit(random);
        KxTextRect rect;
        rect.centre = CKmPoint3d(radius * std::cos(angle), radius * std::sin(angle), 0.0);
        rect.along = CKmVector3d(std::cos(turn), std::sin(turn), 0.0);
        rect.halfLength = 4.0 * unit(random);
        rect.halfHeight = run % 5 == 0 ? 0.0 : 2.0 * unit(random);
        const KxCircle round{rect.centre, 0.2 + 2.0 * unit(random)};

        KxLabelRoom boxRoom, lineRoom, circleRoom;
        boxRoom.AddFixed(box);
        lineRoom.AddLine(lineFrom, lineTo);
        circleRoom.AddCircle(circle);
        const KxTextRect stem = KxSegmentRect(lineFrom, lineTo);

        const bool expected[] = {
            !KxTextRectsOverlap(rect, box, -gap),
            !KxTextRectsOverlap(rect, stem, -std::max(gap, 1e-3)),
            !(DistanceToBox(rect, circle.centre) < circle.radius + gap),
            !(DistanceToBox(box, round.centre) < round.radius + gap),
            !(DistanceToBox(stem, round.centre) < round.radius + gap),
            !(round.centre.DistanceTo(circle.centre) < round.radius + circle.radius + gap),
        };
        const bool answered[] = {
            boxRoom.IsFree(rect, gap),   lineRoom.IsFree(rect, gap),  circleRoom.IsFree(rect, gap),
            boxRoom.IsFree(round, gap),  lineRoom.IsFree(round, gap), circleRoom.IsFree(round, gap),
        };
        for (int k = 0; k < 6; ++k) {
            if (answered[k] != expected[k] && ++disagreements <= 5)
                ADD_FAILURE() << "case " << k << " of run " << run << " with gap " << gap << ": free "
                              << answered[k];
        }
    }
    EXPECT_EQ(disagreements, 0);
}

// A crowded room answers as the exact tests of each of its shapes alone:
// texts turned every way, bar lines and code circles, asked about boxes and
// circles anywhere among them with gaps either side of zero.
TEST(LabelRoom, CrowdedRoomAnswersAsEachOfItsShapes)
{
    std::mt19937 random(20261218);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const auto turned = [&](double x, double y) {
        KxTextRect r = Box(x, y, 360.0 * unit(random));
        r.halfLength = 0.5 + 5.0 * unit(random);
        r.halfHeight = unit(random) < 0.2 ? 0.0 : 2.0 * unit(random);
        return r;
    };
    KxLabelRoom room;
    std::vector<KxLabelRoom> alone;
    for (int k = 0; k < 300; ++k) {
        const double x = 120.0 * unit(random), y = 80.0 * unit(random);
        KxLabelRoom one;
        if (k % 7 == 0) {
            const CKmPoint3d a(x, y, 0.0), b(x + 60.0 * unit(random) - 30.0, y + 60.0 * unit(random) - 30.0, 0.0);
            room.AddLine(a, b);
            one.AddLine(a, b);
        } else if (k % 5 == 0) {
            const KxCircle c{CKmPoint3d(x, y, 0.0), 0.3 + 1.5 * unit(random)};
            room.AddCircle(c);
            one.AddCircle(c);
        } else {
            const KxTextRect r = turned(x, y);
            room.AddFixed(r);
            one.AddFixed(r);
        }
        alone.push_back(one);
    }
    const double gaps[] = {-0.5, 0.0, 0.5, 2.0};
    int disagreements = 0;
    for (int run = 0; run < 3000; ++run) {
        const double gap = gaps[run % 4];
        const KxTextRect rect = turned(130.0 * unit(random) - 5.0, 90.0 * unit(random) - 5.0);
        const KxCircle round{CKmPoint3d(130.0 * unit(random) - 5.0, 90.0 * unit(random) - 5.0, 0.0),
                             0.2 + 2.0 * unit(random)};
        const bool rectFree = std::all_of(alone.begin(), alone.end(), [&](const KxLabelRoom& r) {
            return r.IsFree(rect, gap);
        });
        const bool roundFree = std::all_of(alone.begin(), alone.end(), [&](const KxLabelRoom& r) {
            return r.IsFree(round, gap);
        });
        if ((room.IsFree(rect, gap) != rectFree || room.IsFree(round, gap) != roundFree ||
             room.IsFreeBut(rect, gap, CKdObjectId()) != rectFree) &&
            ++disagreements <= 5)
            ADD_FAILURE() << "run " << run << " with gap " << gap;
    }
    EXPECT_EQ(disagreements, 0);
}

// Once a room has been asked enough to make its grid, its questions read
// only what lies near the place asked about: the same questions on a page
// that holds ten times as much elsewhere read no more of it, and get the
// same answers.
struct NearQuestion
{
    const char* name;
    // Asks the room about places round (0, 0); what it answers.
    std::function<std::vector<double>(KxLabelRoom&, const CKdDraw&)> ask;
};

void PrintTo(const NearQuestion& question, std::ostream* os)
{
    *os << question.name;
}

class LabelRoomNearQuestions : public plottest::PlotTest, public ::testing::WithParamInterface<NearQuestion>
{
protected:
    // `elsewhere` texts 8 x 2.5 on pages to the right, placed first; texts of
    // the same size on a 4 x 3 block about the origin, bar lines under their
    // rows and a circle.
    static KxLabelRoom Page(int elsewhere)
    {
        KxLabelRoom room;
        for (int k = 0; k < elsewhere; ++k)
            room.AddFixed(placement::Text(1000.0 + 12.0 * (k % 50), 6.0 * (k / 50), 4.0, 1.25));
        for (int row = 0; row < 3; ++row) {
            room.AddLine(CKmPoint3d(-30.0, 6.0 * row - 2.0, 0.0), CKmPoint3d(30.0, 6.0 * row - 2.0, 0.0));
            for (int col = 0; col < 4; ++col)
                room.AddFixed(placement::Text(12.0 * col - 18.0, 6.0 * row, 4.0, 1.25));
        }
        room.AddCircle(KxCircle{CKmPoint3d(0.0, -6.0, 0.0), 0.8});
        return room;
    }
};

TEST_P(LabelRoomNearQuestions, ReadNoMoreOfAPageTenTimesAsFull)
{
    const auto run = [this](int elsewhere) {
        KxLabelRoom room = Page(elsewhere);
        // A room makes its grid once asked enough: asked about an empty place.
        for (int k = 0; k < 20; ++k)
            room.IsFree(placement::Text(-500.0, -500.0), 0.5);
        const std::uint64_t before = room.Examined();
        const std::vector<double> answers = GetParam().ask(room, CKdDraw());
        return std::pair(room.Examined() - before, answers);
    };
    const auto [few, fewAnswers] = run(200);
    const auto [many, manyAnswers] = run(2000);
    EXPECT_GT(few, 0u);
    EXPECT_EQ(many, few);
    EXPECT_EQ(manyAnswers, fewAnswers);
}

std::vector<double> Offset(const CKmVector3d& v)
{
    return {v.x, v.y};
}

INSTANTIATE_TEST_SUITE_P(
    LabelRoom, LabelRoomNearQuestions,
    ::testing::Values(
        NearQuestion{"Around",
                     [](KxLabelRoom& room, const CKdDraw&) {
                         const KxLabelRoom near =
                             room.Around(CKmExtents3d(CKmPoint3d(-4.0, 1.0, 0.0), CKmPoint3d(4.0, 5.0, 0.0)), 0.5);
                         return std::vector<double>{double(near.Count()),
                                                    double(near.IsFree(placement::Text(0.0, 3.0), 0.5))};
                     }},
        NearQuestion{"IsFree",
                     [](KxLabelRoom& room, const CKdDraw&) {
                         return std::vector<double>{double(room.IsFree(placement::Text(0.0, 3.0), 0.5)),
                                                    double(room.IsFree(placement::Text(0.0, -10.0), 0.5)),
                                                    double(room.IsFree(KxCircle{CKmPoint3d(0, -8, 0), 1.0}, 0.5))};
                     }},
        NearQuestion{"IsFreeBut",
                     [](KxLabelRoom& room, const CKdDraw&) {
                         return std::vector<double>{
                             double(room.IsFreeBut(placement::Text(0.0, 3.0), 0.5, CKdObjectId())),
                             double(room.IsFreeBut(KxCircle{CKmPoint3d(0, -8, 0), 1.0}, 0.5, CKdObjectId()))};
                     }},
        NearQuestion{"FirstFreeOfRooms",
                     [](KxLabelRoom& room, const CKdDraw&) {
                         const std::vector<KxRoomTest> tests{{&room, 0.5, CKdObjectId()}};
                         return std::vector<double>{double(KxLabelRoom::FirstFree(
                             tests, {placement::Text(0.0, 3.0), placement::Text(6.0, 3.0), placement::Text(0.0, -10.0)}))};
                     }},
        NearQuestion{"SeatAmongMoves",
                     [](KxLabelRoom& room, const CKdDraw&) {
                         KxMoves moves;
                         moves.onLine = CKmPoint3d(0.0, -2.0, 0.0);
                         const KxSeat seat = room.Seat(
                             L"T", KxDrafterCandidates(placement::Text(0.0, 0.0, 4.0, 1.25), moves, 0.5), 0.5);
                         return std::vector<double>{double(seat.index), double(seat.free)};
                     }},
        NearQuestion{"PlaceALabel",
                     [](KxLabelRoom& room, const CKdDraw& draw) {
                         CKdObjectId text;
                         draw.CreateEntText(L"N1", CKmPoint3d(-18.0, 6.0, 0.0), 2.5, 1.0, 0.0, CKdObjectId(),
                                            CKdEnum::AlignMiddleCenter, &text);
                         return Offset(room.Place(draw, text, 0.0, 2.5, KxLabelRoom::Reach{6.0, 6.0}));
                     }},
        NearQuestion{"StepTwoLabelsApart",
                     [](KxLabelRoom& room, const CKdDraw& draw) {
                         CKdObjectId a, b;
                         draw.CreateEntText(L"N1", CKmPoint3d(-4.0, -4.0, 0.0), 2.5, 1.0, 0.0, CKdObjectId(),
                                            CKdEnum::AlignMiddleCenter, &a);
                         draw.CreateEntText(L"N2", CKmPoint3d(-3.0, -4.0, 0.0), 2.5, 1.0, 0.0, CKdObjectId(),
                                            CKdEnum::AlignMiddleCenter, &b);
                         const bool stepped = room.StepApart(draw, {a, CKmPoint3d(-4.0, -4.0, 0.0), 0.0},
                                                             {b, CKmPoint3d(-3.0, -4.0, 0.0), 0.0}, 2.5, 10.0);
                         CKmExtents3d box;
                         draw.GetEntityGeomExtents(b, box);
                         return std::vector<double>{double(stepped), box.MinPoint().x};
                     }},
        NearQuestion{"SeatAChainsTexts",
                     [](KxLabelRoom& room, const CKdDraw& draw) {
                         CKmPointArray points;
                         for (const double x : {-20.0, 0.0, 3.0, 20.0})
                             points.Add(CKmPoint3d(x, -20.0, 0.0));
                         CKdObjectIdArray ids;
                         draw.CreateEntContinueDimension(points, CKdEnum::DimHorizontal, 0.0, 4.0, nullptr, &ids);
                         room.SeatChainTexts(draw, L"Chain", ids, CKdEnum::DimHorizontal,
                                             KxChainMoves{.gap = 0.5, .slideGap = 1.0});
                         std::vector<double> out;
                         for (int i = 0; i < ids.GetSize(); ++i) {
                             CKmExtents3d box;
                             draw.GetDimTextBox(ids[i], box);
                             out.push_back(box.MinPoint().x);
                             out.push_back(box.MinPoint().y);
                         }
                         return out;
                     }}),
    [](const ::testing::TestParamInfo<NearQuestion>& info) { return std::string(info.param.name); });

} // namespace

namespace
{
// A room round an area answers every question about shapes within it as
// the whole room does: a long turned bar line whose centre lies far off,
// a box just beyond the area by less than the gap, circles, a placed label
// left out by name; and it holds fewer shapes than the room.
TEST(LabelRoomAround, AnswersAsTheRoomWithinItsArea)
{
    KxLabelRoom room;
    room.AddLine(CKmPoint3d(-200.0, -150.0, 0.0), CKmPoint3d(200.0, 160.0, 0.0));
    room.AddLine(CKmPoint3d(-40.0, 11.2, 0.0), CKmPoint3d(40.0, 11.2, 0.0));
    room.AddFixed(placement::Text(14.5, 0.0, 3.0, 1.5));
    const CKdObjectId label(cadhost::ObjectId(7));
    KxTextRect turned = placement::Text(-6.0, 4.0, 2.5, 0.6);
    turned.along = CKmVector3d(0.6, 0.8, 0.0);
    room.AddFixed(turned, label);
    room.AddCircle(KxCircle{CKmPoint3d(0.0, -9.4, 0.0), 0.8});
    for (int k = 0; k < 300; ++k)
        room.AddFixed(placement::Text(500.0 + 10.0 * (k % 30), 8.0 * (k / 30)));
    const CKmExtents3d area(CKmPoint3d(-10.0, -8.0, 0.0), CKmPoint3d(10.0, 10.0, 0.0));
    const double gap = 1.5;
    const KxLabelRoom near = room.Around(area, gap);
    EXPECT_LT(near.Count(), 10);

    int met = 0, free = 0;
    for (double x = -7.0; x <= 7.0; x += 0.5) {
        for (double y = -6.5; y <= 8.5; y += 0.5) {
            const KxTextRect box = placement::Text(x, y, 3.0, 1.5);
            const KxCircle circle{CKmPoint3d(x, y, 0.0), 1.0};
            for (const double g : {0.0, 0.5, gap}) {
                ASSERT_EQ(near.IsFree(box, g), room.IsFree(box, g)) << x << " " << y << " " << g;
                ASSERT_EQ(near.IsFreeBut(box, g, label), room.IsFreeBut(box, g, label));
                ASSERT_EQ(near.IsFree(circle, g), room.IsFree(circle, g)) << x << " " << y << " " << g;
                (room.IsFree(box, g) ? free : met)++;
            }
        }
    }
    // The places asked about meet the room's shapes and miss them.
    EXPECT_GT(met, 100);
    EXPECT_GT(free, 100);
}
} // namespace

namespace
{
KxTextRect Turned(double x, double y, double degrees, double halfLength, double halfHeight)
{
    KxTextRect r = Box(x, y, degrees);
    r.halfLength = halfLength;
    r.halfHeight = halfHeight;
    return r;
}

// A probe answers each place as the room's IsFreeBut does, in a room read
// whole and in one full enough for its grid: texts turned every way (one
// named, left out), bar lines, code circles and a page, asked about turned
// boxes and stems with gaps either side of zero at places about them.
TEST(LabelRoomProbe, AnswersAsTheRoomAtEveryPlace)
{
    std::mt19937 random(20261219);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const CKdObjectId label(cadhost::ObjectId(9));
    for (const int shapes : {40, 400}) {
        KxLabelRoom room;
        room.SetPage(CKmExtents3d(CKmPoint3d(-2.0, -2.0, 0.0), CKmPoint3d(60.0, 50.0, 0.0)));
        for (int k = 0; k < shapes; ++k) {
            const double x = 60.0 * unit(random), y = 50.0 * unit(random);
            if (k % 6 == 0)
                room.AddLine(CKmPoint3d(x, y, 0.0),
                             CKmPoint3d(x + 30.0 * unit(random) - 15.0, y + 30.0 * unit(random) - 15.0, 0.0));
            else if (k % 5 == 0)
                room.AddCircle(KxCircle{CKmPoint3d(x, y, 0.0), 0.3 + 1.2 * unit(random)});
            else
                room.AddFixed(Turned(x, y, 360.0 * unit(random), 0.5 + 3.0 * unit(random), 1.5 * unit(random)),
                              k == 7 ? label : CKdObjectId());
        }
        int disagreements = 0, free = 0, met = 0;
        for (int run = 0; run < 24; ++run) {
            const double gap = std::array{-0.5, -1e-3, 0.0, 0.09, 0.5, 2.0}[run % 6];
            const CKdObjectId skip = run % 3 == 0 ? label : CKdObjectId();
            const KxTextRect shape = Turned(30.0, 25.0, run % 4 == 0 ? 0.0 : 360.0 * unit(random),
                                            0.5 + 3.0 * unit(random), run % 5 == 0 ? 0.0 : 1.5 * unit(random));
            const KxLabelRoom::Probe probe = room.ProbeFor(shape, gap, skip);
            for (double x = -4.0; x <= 62.0; x += 0.75) {
                for (double y = -4.0; y <= 52.0; y += 0.75) {
                    KxTextRect at = shape;
                    at.centre = CKmPoint3d(x, y, 0.0);
                    const bool expected = room.IsFreeBut(at, gap, skip);
                    (expected ? free : met)++;
                    if (probe.IsFree(at.centre) != expected && ++disagreements <= 5)
                        ADD_FAILURE() << shapes << " shapes, run " << run << " at " << x << ", " << y;
                }
            }
        }
        EXPECT_EQ(disagreements, 0) << shapes << " shapes";
        EXPECT_GT(free, 1000) << shapes << " shapes";
        EXPECT_GT(met, 1000) << shapes << " shapes";
    }
}

// A probe made before its room changed answers as the room does now: each
// change comes after a question at the place it changes.
struct ProbeChange
{
    const char* name;
    bool freeBefore;
    std::function<void(KxLabelRoom&)> change;
};

class LabelRoomProbeChange : public ::testing::TestWithParam<ProbeChange>
{
};

TEST_P(LabelRoomProbeChange, AnswersAsTheRoomChangedAfterAQuestion)
{
    KxLabelRoom room;
    room.AddLine(CKmPoint3d(-20.0, 0.0, 0.0), CKmPoint3d(20.0, 0.0, 0.0));
    room.AddFixed(placement::Text(0.0, 3.0, 3.0, 1.0), CKdObjectId(cadhost::ObjectId(5)));
    // Label 6 takes the place asked about, or stands well above it.
    room.AddFixed(placement::Text(12.0, GetParam().freeBefore ? 20.0 : 5.0, 3.0, 1.0),
                  CKdObjectId(cadhost::ObjectId(6)));
    const KxTextRect shape = placement::Text(12.0, 3.0, 2.0, 0.8);
    const KxLabelRoom::Probe probe = room.ProbeFor(shape, 0.5);
    ASSERT_EQ(probe.IsFree(shape.centre), GetParam().freeBefore);
    ASSERT_EQ(room.IsFree(shape, 0.5), GetParam().freeBefore);
    GetParam().change(room);
    EXPECT_EQ(probe.IsFree(shape.centre), room.IsFree(shape, 0.5));
    EXPECT_NE(probe.IsFree(shape.centre), GetParam().freeBefore);
}

INSTANTIATE_TEST_SUITE_P(
    LabelRoomProbe, LabelRoomProbeChange,
    ::testing::Values(
        ProbeChange{"TextAddedThere", true, [](KxLabelRoom& r) { r.AddFixed(placement::Text(12.5, 3.2)); }},
        ProbeChange{"BarLineAddedThere", true,
                    [](KxLabelRoom& r) { r.AddLine(CKmPoint3d(12.0, -5.0, 0.0), CKmPoint3d(12.0, 5.0, 0.0)); }},
        ProbeChange{"CircleAddedThere", true,
                    [](KxLabelRoom& r) { r.AddCircle(KxCircle{CKmPoint3d(13.0, 3.0, 0.0), 1.0}); }},
        ProbeChange{"LabelMovedThere", true,
                    [](KxLabelRoom& r) { r.Moved(CKdObjectId(cadhost::ObjectId(5)), CKmVector3d(12.0, 0.5, 0.0)); }},
        ProbeChange{"PageShrunkOffIt", true,
                    [](KxLabelRoom& r) {
                        r.SetPage(CKmExtents3d(CKmPoint3d(-30.0, -30.0, 0.0), CKmPoint3d(5.0, 30.0, 0.0)));
                    }},
        ProbeChange{"Emptied", false,
                    [](KxLabelRoom& r) {
                        r.Clear();
                        r.AddFixed(placement::Text(0.0, 3.0, 3.0, 1.0), CKdObjectId(cadhost::ObjectId(6)));
                    }},
        ProbeChange{"LabelMovedAway", false,
                    [](KxLabelRoom& r) { r.Moved(CKdObjectId(cadhost::ObjectId(6)), CKmVector3d(0.0, 30.0, 0.0)); }},
        ProbeChange{"CopiedOver", false,
                    [](KxLabelRoom& r) {
                        KxLabelRoom other;
                        other.AddFixed(placement::Text(-12.0, 3.0));
                        r = other;
                    }}),
    RowName());
} // namespace

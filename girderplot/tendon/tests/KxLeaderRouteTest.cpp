// A leader routed from a code table to its duct through rows of texts: it
// crosses no text, ends on the duct's circle, keeps to four strokes, goes
// round another table where it can and never hooks back where a way on
// needs no turning back.
#include "KxLeaderRoute.h"

#include "CKmSegmentBox.h"

#include "RowName.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <thread>
#include <vector>

namespace
{

CKmExtents3d Box(double x0, double y0, double x1, double y1)
{
    return CKmExtents3d(CKmPoint3d(x0, y0, 0.0), CKmPoint3d(x1, y1, 0.0));
}

struct RouteCase
{
    const char* name;
    bool over;                        // the table stands over the duct
    std::vector<CKmExtents3d> texts;  // as seen from a table over the duct; mirrored in y when under
    std::vector<CKmExtents3d> others;
    bool found;
    bool oneWay;        // a way that never turns back is there: it is taken
    double ductX = 5.0; // where the duct stands across
};

// The table (0, 20)-(10, 25) over a duct of radius 0.5 at (5, 0) unless
// placed elsewhere; under it, the same mirrored in y.
const RouteCase kRoutes[] = {
    {"StraightWayFree", true, {}, {}, true, true},
    {"ThroughTheGapOfARow", true, {Box(-30.0, 10.0, 14.0, 12.0), Box(16.0, 10.0, 40.0, 12.0)}, {}, true, false},
    {"RoundRowsWithStaggeredGaps",
     true,
     {Box(-30.0, 12.0, 2.0, 14.0), Box(4.0, 12.0, 40.0, 14.0), Box(-30.0, 6.0, 8.0, 8.0), Box(10.0, 6.0, 40.0, 8.0)},
     {},
     true,
     false},
    {"RoundATableBelow", true, {}, {Box(-1.0, 14.0, 11.0, 18.0)}, true, false},
    {"UnderTheDuct", false, {Box(-30.0, 10.0, 14.0, 12.0), Box(16.0, 10.0, 40.0, 12.0)}, {}, true, false},
    {"RowWithoutGap", true, {Box(-100.0, 10.0, 100.0, 12.0)}, {}, false, false},
    // Out past the table's corner and aslant back under it is shorter than
    // down beside the text's end and level to the duct, but hooks back.
    {"DownBesideATextNotBackUnderTheTable",
     true,
     {Box(-5.0, 10.0, 7.0, 12.0), Box(13.0, 16.0, 21.0, 18.0)},
     {},
     true,
     true,
     2.0},
    {"UpBesideATextNotBackOverTheTable",
     false,
     {Box(-5.0, 10.0, 7.0, 12.0), Box(13.0, 16.0, 21.0, 18.0)},
     {},
     true,
     true,
     2.0},
};

class LeaderRoute : public ::testing::TestWithParam<RouteCase>
{
};

CKmExtents3d Flipped(const CKmExtents3d& e, bool over)
{
    return over ? e : Box(e.MinPoint().x, -e.MaxPoint().y, e.MaxPoint().x, -e.MinPoint().y);
}

TEST_P(LeaderRoute, CrossesNoTextAndEndsOnTheDuct)
{
    const RouteCase& c = GetParam();
    KxLeaderRoom room;
    room.table = Flipped(Box(0.0, 20.0, 10.0, 25.0), c.over);
    room.cell = 5.0;
    room.over = c.over;
    // Upright strokes beside the boxes, within fifty of the table as the sheet looks.
    const auto beside = [&room](const CKmExtents3d& t) {
        for (const double x : {t.MinPoint().x - 0.5, t.MaxPoint().x + 0.5})
            if (std::fabs(x - 5.0) < 50.0)
                room.xs.push_back(x);
    };
    for (const CKmExtents3d& t : c.texts) {
        room.texts.push_back(Flipped(t, c.over));
        beside(t);
    }
    for (const CKmExtents3d& t : c.others) {
        room.others.push_back(Flipped(t, c.over));
        beside(t);
    }
    const KxLeaderEnd duct{CKmPoint3d(c.ductX, 0.0, 0.0), 0.5};
    const std::vector<CKmPoint3d> path = RouteLeader(room, {duct});
    ASSERT_EQ(!path.empty(), c.found);
    if (path.empty())
        return;
    ASSERT_GE(path.size(), 2u);
    EXPECT_LE(path.size(), 5u) << "more than four strokes";
    EXPECT_NEAR(path.back().DistanceTo(duct.centre), duct.radius, 1e-9);
    const CKmPoint3d& start = path.front();
    const bool onTable = start.x > -1e-9 && start.x < 10.0 + 1e-9 &&
                         std::fabs(start.y) > 20.0 - 1e-9 && std::fabs(start.y) < 25.0 + 1e-9;
    EXPECT_TRUE(onTable) << start.x << ", " << start.y;
    for (size_t k = 1; k < path.size(); ++k) {
        for (const CKmExtents3d& t : room.texts)
            EXPECT_FALSE(CKmSegmentBox::Crosses(path[k - 1], path[k], t)) << "stroke " << k << " through a text";
        for (const CKmExtents3d& t : room.others)
            EXPECT_FALSE(CKmSegmentBox::Crosses(path[k - 1], path[k], t)) << "stroke " << k << " through a table";
        EXPECT_FALSE(CKmSegmentBox::Crosses(path[k - 1], path[k], room.table)) << "stroke " << k << " back in";
    }
    if (c.oneWay) {
        std::string way;
        for (const CKmPoint3d& p : path)
            way += " (" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")";
        EXPECT_FALSE(RunsBack(path)) << "hooks back:" << way;
    }
}

struct BackCase
{
    const char* name;
    std::vector<CKmPoint3d> path;
    bool back;
};

// A leader down from a table: a jog of half a unit onto a grid line is no hook.
const BackCase kBacks[] = {
    {"Straight", {CKmPoint3d(0.0, 20.0, 0.0), CKmPoint3d(3.0, 0.0, 0.0)}, false},
    {"ElbowedOneWay",
     {CKmPoint3d(0.0, 20.0, 0.0), CKmPoint3d(-4.0, 20.0, 0.0), CKmPoint3d(-4.0, 5.0, 0.0), CKmPoint3d(-6.0, 0.0, 0.0)},
     false},
    {"JogThenBack",
     {CKmPoint3d(0.0, 20.0, 0.0), CKmPoint3d(0.4, 20.0, 0.0), CKmPoint3d(0.4, 1.0, 0.0), CKmPoint3d(-3.0, 0.0, 0.0)},
     false},
    {"OutOfTheSideAndBackUnder",
     {CKmPoint3d(0.0, 20.0, 0.0), CKmPoint3d(-4.0, 20.0, 0.0), CKmPoint3d(-4.0, 5.0, 0.0), CKmPoint3d(3.0, 0.0, 0.0)},
     true},
    {"UpAndDownAgain",
     {CKmPoint3d(0.0, 20.0, 0.0), CKmPoint3d(0.0, 22.0, 0.0), CKmPoint3d(2.0, 22.0, 0.0), CKmPoint3d(2.0, 0.0, 0.0)},
     true},
};

class LeaderRunsBack : public ::testing::TestWithParam<BackCase>
{
};

TEST_P(LeaderRunsBack, OnlyAHookBeyondAJog)
{
    EXPECT_EQ(RunsBack(GetParam().path), GetParam().back);
}

INSTANTIATE_TEST_SUITE_P(Cases, LeaderRunsBack, ::testing::ValuesIn(kBacks), RowName());

INSTANTIATE_TEST_SUITE_P(Cases, LeaderRoute, ::testing::ValuesIn(kRoutes), RowName());

TEST(LeaderRouteStrokes, AlongIsRefusedAndCrossingsCounted)
{
    const std::vector<KxStroke> drawn{{CKmPoint3d(0.0, 0.0, 0.0), CKmPoint3d(0.0, 10.0, 0.0)},
                                      {CKmPoint3d(5.0, 0.0, 0.0), CKmPoint3d(5.0, 10.0, 0.0)}};
    EXPECT_EQ(StrokesCrossed(CKmPoint3d(0.0, 5.0, 0.0), CKmPoint3d(0.0, 20.0, 0.0), drawn), -1);
    EXPECT_EQ(StrokesCrossed(CKmPoint3d(-1.0, 5.0, 0.0), CKmPoint3d(6.0, 5.0, 0.0), drawn), 2);
    EXPECT_EQ(StrokesCrossed(CKmPoint3d(0.0, 10.0, 0.0), CKmPoint3d(0.0, 20.0, 0.0), drawn), 0);
    EXPECT_EQ(StrokesCrossed(CKmPoint3d(1.0, 5.0, 0.0), CKmPoint3d(4.0, 5.0, 0.0), drawn), 0);
}

TEST(LeaderRouteStrokes, AnotherLeaderIsNotRunAlong)
{
    // The straight way down the middle is taken: the leader goes beside it.
    KxLeaderRoom room;
    room.table = Box(0.0, 20.0, 10.0, 25.0);
    room.cell = 5.0;
    room.over = true;
    room.leaders.push_back({CKmPoint3d(5.0, 20.0, 0.0), CKmPoint3d(5.0, 0.5, 0.0)});
    const std::vector<CKmPoint3d> path = RouteLeader(room, {KxLeaderEnd{CKmPoint3d(5.0, 0.0, 0.0), 0.5}});
    ASSERT_FALSE(path.empty());
    for (size_t k = 1; k < path.size(); ++k)
        EXPECT_GE(StrokesCrossed(path[k - 1], path[k], room.leaders), 0);
}

TEST(LeaderRouteSearch, EachRouteStartsAfresh)
{
    // What one route found must not steer the next: the same room routes
    // the same way before and after a larger room with another duct.
    KxLeaderRoom room;
    room.table = Box(0.0, 20.0, 10.0, 25.0);
    room.cell = 5.0;
    room.over = true;
    room.texts = {Box(-30.0, 12.0, 2.0, 14.0), Box(4.0, 12.0, 40.0, 14.0), Box(-30.0, 6.0, 8.0, 8.0),
                  Box(10.0, 6.0, 40.0, 8.0)};
    for (const CKmExtents3d& t : room.texts)
        for (const double x : {t.MinPoint().x - 0.5, t.MaxPoint().x + 0.5})
            if (std::fabs(x - 5.0) < 50.0)
                room.xs.push_back(x);
    const std::vector<KxLeaderEnd> duct{{CKmPoint3d(5.0, 0.0, 0.0), 0.5}};
    const std::vector<CKmPoint3d> first = RouteLeader(room, duct);
    ASSERT_FALSE(first.empty());

    KxLeaderRoom larger = room;
    larger.table = Box(-2.0, 20.0, 14.0, 30.0);
    larger.cell = 2.0;
    larger.texts = {Box(-30.0, 10.0, 1.0, 11.0), Box(3.0, 10.0, 40.0, 11.0)};
    for (double x = -20.0; x < 30.0; x += 1.5)
        larger.xs.push_back(x);
    ASSERT_FALSE(RouteLeader(larger, {{CKmPoint3d(12.0, -5.0, 0.0), 0.5}, {CKmPoint3d(-8.0, -2.0, 0.0), 0.5}}).empty());

    const std::vector<CKmPoint3d> again = RouteLeader(room, duct);
    ASSERT_EQ(again.size(), first.size());
    for (size_t k = 0; k < first.size(); ++k)
        EXPECT_LT(again[k].DistanceTo(first[k]), 1e-9) << "point " << k;
}

TEST(LeaderRouteSearch, EachDuctPricedOnItsOwn)
{
    // A text blocks every straight way to the near duct, none to the far
    // one: the leader runs straight to the far duct.
    KxLeaderRoom room;
    room.table = Box(0.0, 20.0, 10.0, 25.0);
    room.cell = 5.0;
    room.over = true;
    room.texts = {Box(-30.0, 8.0, 8.5, 10.0)};
    room.xs = {-30.5, 9.0};
    const KxLeaderEnd near{CKmPoint3d(5.0, 0.0, 0.0), 0.5}, far{CKmPoint3d(20.0, 0.0, 0.0), 0.5};
    const std::vector<CKmPoint3d> path = RouteLeader(room, {near, far});
    ASSERT_EQ(path.size(), 2u);
    EXPECT_NEAR(path.back().DistanceTo(far.centre), far.radius, 1e-9);
}

TEST(LeaderRouteSearch, NoPlaceKeepsItsReachToAnEarlierDuct)
{
    // Nothing in the way: straight down the middle, also after a route on
    // the same grid to a duct far below, from which every place is far. A
    // thread of its own, so that these are its first routes.
    KxLeaderRoom open;
    open.table = Box(0.0, 20.0, 10.0, 25.0);
    open.cell = 5.0;
    open.over = true;
    std::vector<CKmPoint3d> far, down;
    std::thread([&] {
        far = RouteLeader(open, {{CKmPoint3d(5.0, -300.0, 0.0), 0.5}});
        down = RouteLeader(open, {{CKmPoint3d(5.0, 0.0, 0.0), 0.5}});
    }).join();
    ASSERT_FALSE(far.empty());
    ASSERT_EQ(down.size(), 2u);
    EXPECT_LT(down.front().DistanceTo(CKmPoint3d(5.0, 20.0, 0.0)), 1e-9);
}

} // namespace

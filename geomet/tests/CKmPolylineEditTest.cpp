// Polyline break, trim, section and extension.
#include "CKmArc.h"
#include "CKmLine3d.h"
#include "CKmPolyline.h"
#include "CurveTestSupport.h"
#include "RowName.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

using namespace curvetest;

namespace
{
const double kEighth = std::tan(kPi / 8.0);
const double kThreeEighths = std::tan(3.0 * kPi / 8.0);

CKmPolyline Corner()
{
    return Poly({{0, 0}, {10, 0}, {10, 10}});
}

// Counter-clockwise half circle from (0,0) to (10,0) through (5,-5).
CKmPolyline HalfCircle(double bulge = 1.0)
{
    return Poly({{0, 0, bulge}, {10, 0}});
}
} // namespace

struct BreakRow
{
    std::string name;
    CKmPolyline source;
    CKmPoint3d at;
    bool keepStart;
    int result;
    std::vector<V> expected;
};

void PrintTo(const BreakRow& row, std::ostream* os)
{
    *os << row.name;
}

class PolylineBreak : public ::testing::TestWithParam<BreakRow>
{
};

TEST_P(PolylineBreak, CutsAtThePoint)
{
    const BreakRow& row = GetParam();
    CKmPolyline pl = row.source;
    ASSERT_EQ(pl.Break(row.at, row.keepStart), row.result);
    EXPECT_TRUE(SameVertices(pl, row.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, PolylineBreak,
    ::testing::Values(
        BreakRow{"KeepStart", Corner(), {10, 5, 0}, true, 1, {{0, 0}, {10, 0}, {10, 5}}},
        BreakRow{"KeepEnd", Corner(), {10, 5, 0}, false, 1, {{10, 5}, {10, 10}}},
        BreakRow{"OffThePolyline", Corner(), {5, 5, 0}, true, 0, {{0, 0}, {10, 0}, {10, 10}}},
        BreakRow{"AtVertexFoundOnEarlierSegment", Corner(), {10, 0, 0}, false, 1, {{10, 0}, {10, 0}, {10, 10}}},
        BreakRow{"AtVertexKeepStart", Corner(), {10, 0, 0}, true, 1, {{0, 0}, {10, 0}}},
        BreakRow{"ArcKeepStart", HalfCircle(), {5, -5, 0}, true, 1, {{0, 0, kEighth}, {5, -5}}},
        BreakRow{"ArcKeepEnd", HalfCircle(), {5, -5, 0}, false, 1, {{5, -5, kEighth}, {10, 0}}},
        BreakRow{"ClockwiseArcKeepStart", HalfCircle(-1.0), {5, 5, 0}, true, 1, {{0, 0, -kEighth}, {5, 5}}},
        // A closed outline opens at the point and keeps every vertex.
        BreakRow{"ClosedOpensAtThePoint", Poly({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, 1), {10, 5, 0}, true, 1,
                 {{10, 5}, {10, 10}, {0, 10}, {0, 0}, {10, 0}, {10, 5}}}),
    RowName());

TEST(PolylineBreak, ClosedOutlineBecomesOpen)
{
    CKmPolyline pl = Poly({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, 1);
    const double length = pl.Length();
    ASSERT_EQ(pl.Break(CKmPoint3d(0, 5, 0), false), 1);
    EXPECT_EQ(pl.IsClosed(), 0);
    EXPECT_NEAR(pl.Length(), length, 1e-12);
    EXPECT_TRUE(PointNear(pl.GetFirstPoint(), CKmPoint3d(0, 5, 0)));
    EXPECT_TRUE(PointNear(pl.GetLastPoint(), CKmPoint3d(0, 5, 0)));
}

struct PieceRow
{
    std::string name;
    bool section; // GetSectPlPreci, else GetTrimPl
    CKmPolyline source;
    CKmPoint3d p1;
    CKmPoint3d p2;
    int result;
    std::vector<V> expected; // out when result is 1
};

void PrintTo(const PieceRow& row, std::ostream* os)
{
    *os << row.name;
}

class PolylinePiece : public ::testing::TestWithParam<PieceRow>
{
};

TEST_P(PolylinePiece, BetweenTwoPoints)
{
    const PieceRow& row = GetParam();
    CKmPolyline out = Poly({{99, 99}});
    const int r = row.section ? row.source.GetSectPlPreci(out, row.p1, row.p2, 5e-9)
                              : row.source.GetTrimPl(out, row.p1, row.p2);
    ASSERT_EQ(r, row.result);
    if (r)
        EXPECT_TRUE(SameVertices(out, row.expected));
    else
        EXPECT_TRUE(SameVertices(out, {{99, 99}})); // untouched
}

INSTANTIATE_TEST_SUITE_P(
    Rows, PolylinePiece,
    ::testing::Values(
        PieceRow{"TrimAcrossCorner", false, Corner(), {5, 0, 0}, {10, 5, 0}, 1, {{5, 0}, {10, 0}, {10, 5}}},
        PieceRow{"TrimWrongOrder", false, Corner(), {10, 5, 0}, {5, 0, 0}, 0, {}},
        PieceRow{"SectionEitherOrder", true, Corner(), {10, 5, 0}, {5, 0, 0}, 1, {{5, 0}, {10, 0}, {10, 5}}},
        PieceRow{"TrimOneSegment", false, Corner(), {2, 0, 0}, {8, 0, 0}, 1, {{2, 0}, {8, 0}}},
        PieceRow{"TrimOneSegmentWrongOrder", false, Corner(), {8, 0, 0}, {2, 0, 0}, 0, {}},
        PieceRow{"SectionOneSegment", true, Corner(), {8, 0, 0}, {2, 0, 0}, 1, {{2, 0}, {8, 0}}},
        PieceRow{"TrimWhole", false, Corner(), {0, 0, 0}, {10, 10, 0}, 1, {{0, 0}, {10, 0}, {10, 10}}},
        PieceRow{"SectionWholeReversed", true, Corner(), {10, 10, 0}, {0, 0, 0}, 1, {{0, 0}, {10, 0}, {10, 10}}},
        PieceRow{"SectionOnePoint", true, Corner(), {3, 0, 0}, {3, 0, 0}, 1, {{3, 0}}},
        PieceRow{"TrimOffPolyline", false, Corner(), {5, 5, 0}, {10, 5, 0}, 0, {}},
        PieceRow{"TrimClosed", false, Poly({{0, 0}, {10, 0}, {10, 10}}, 1), {5, 0, 0}, {10, 5, 0}, 0, {}},
        PieceRow{"TrimWithinArc", false, HalfCircle(), {0, 0, 0}, {5, -5, 0}, 1, {{0, 0, kEighth}, {5, -5}}},
        PieceRow{"TrimWithinArcWrongOrder", false, HalfCircle(), {5, -5, 0}, {0, 0, 0}, 0, {}},
        PieceRow{"TrimArcIntoLine", false, Poly({{0, 0, 1}, {10, 0}, {20, 0}}), {5, -5, 0}, {15, 0, 0}, 1,
                 {{5, -5, kEighth}, {10, 0}, {15, 0}}}),
    RowName());

TEST(PolylinePiece, TrimIntoItself)
{
    CKmPolyline pl = Corner();
    ASSERT_EQ(pl.GetTrimPl(pl, CKmPoint3d(5, 0, 0), CKmPoint3d(10, 5, 0)), 1);
    EXPECT_TRUE(SameVertices(pl, {{5, 0}, {10, 0}, {10, 5}}));
}

struct LengthenRow
{
    std::string name;
    CKmPolyline source;
    int atStart;
    double length;
    int result;
    std::vector<V> expected;
};

void PrintTo(const LengthenRow& row, std::ostream* os)
{
    *os << row.name;
}

class PolylineLengthen : public ::testing::TestWithParam<LengthenRow>
{
};

TEST_P(PolylineLengthen, EndSegmentByALength)
{
    const LengthenRow& row = GetParam();
    CKmPolyline pl = row.source;
    ASSERT_EQ(pl.Extend(row.atStart, row.length), row.result);
    EXPECT_TRUE(SameVertices(pl, row.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, PolylineLengthen,
    ::testing::Values(
        LengthenRow{"LineAtEnd", Poly({{0, 0}, {10, 0}}), 0, 5.0, 1, {{0, 0}, {15, 0}}},
        LengthenRow{"LineAtStart", Poly({{0, 0}, {10, 0}}), 1, 5.0, 1, {{-5, 0}, {10, 0}}},
        LengthenRow{"LineShortened", Poly({{0, 0}, {10, 0}}), 0, -2.0, 1, {{0, 0}, {8, 0}}},
        LengthenRow{"HalfCircleByAQuarter", HalfCircle(), 0, 5.0 * kPi / 2.0, 1, {{0, 0, kThreeEighths}, {5, 5}}},
        LengthenRow{"HalfCircleAtStart", HalfCircle(), 1, 5.0 * kPi / 2.0, 1, {{5, 5, kThreeEighths}, {10, 0}}},
        LengthenRow{"ClockwiseHalfCircle", HalfCircle(-1.0), 0, 5.0 * kPi / 2.0, 1,
                    {{0, 0, -kThreeEighths}, {5, -5}}},
        LengthenRow{"PastRepeatedStartVertices", Poly({{0, 0}, {0, 0}, {0, 0}, {10, 0}}), 1, 5.0, 1,
                    {{-5, 0}, {0, 0}, {0, 0}, {10, 0}}},
        LengthenRow{"NoSegment", Poly({{0, 0}}), 0, 5.0, 0, {{0, 0}}},
        LengthenRow{"AllVerticesEqual", Poly({{1, 1}, {1, 1}}), 0, 5.0, 0, {{1, 1}, {1, 1}}}),
    RowName());

struct RunOnRow
{
    std::string name;
    CKmPolyline source;
    int atStart;
    CKmLine3d line;
    int extendLine;
    int result;
    std::vector<V> expected;
};

void PrintTo(const RunOnRow& row, std::ostream* os)
{
    *os << row.name;
}

class PolylineRunOnToLine : public ::testing::TestWithParam<RunOnRow>
{
};

TEST_P(PolylineRunOnToLine, MovesOnlyTheEndVertex)
{
    const RunOnRow& row = GetParam();
    CKmPolyline pl = row.source;
    CKmLine3d line = row.line;
    ASSERT_EQ(pl.Extend(row.atStart, &line, row.extendLine), row.result);
    EXPECT_TRUE(SameVertices(pl, row.expected));
}

namespace
{
CKmLine3d L(double x1, double y1, double x2, double y2)
{
    return CKmLine3d(CKmPoint3d(x1, y1, 0), CKmPoint3d(x2, y2, 0));
}
} // namespace

INSTANTIATE_TEST_SUITE_P(
    Rows, PolylineRunOnToLine,
    ::testing::Values(
        RunOnRow{"AtEnd", Poly({{0, 0}, {10, 0}}), 0, L(15, -5, 15, 5), 0, 1, {{0, 0}, {15, 0}}},
        RunOnRow{"AtStartBeyondFixedVertex", Poly({{0, 0}, {10, 0}}), 1, L(15, -5, 15, 5), 0, 0, {{0, 0}, {10, 0}}},
        RunOnRow{"CrossingInsideSegment", Poly({{0, 0}, {10, 0}}), 0, L(5, -5, 5, 5), 0, 0, {{0, 0}, {10, 0}}},
        RunOnRow{"AlreadyMeets", Poly({{0, 0}, {10, 0}}), 0, L(10, -5, 10, 5), 0, 1, {{0, 0}, {10, 0}}},
        RunOnRow{"OffTheLine", Poly({{0, 0}, {10, 0}}), 0, L(15, 1, 15, 5), 0, 0, {{0, 0}, {10, 0}}},
        RunOnRow{"OffTheLineExtended", Poly({{0, 0}, {10, 0}}), 0, L(15, 1, 15, 5), 1, 1, {{0, 0}, {15, 0}}},
        RunOnRow{"Parallel", Poly({{0, 0}, {10, 0}}), 0, L(0, 1, 10, 1), 1, 0, {{0, 0}, {10, 0}}},
        // The nearer circle point (5,-5) lies inside the half circle: no change.
        RunOnRow{"ArcNearerPointInside", HalfCircle(), 0, L(5, -10, 5, 10), 0, 0, {{0, 0, 1}, {10, 0}}},
        RunOnRow{"ArcOnToLine", HalfCircle(), 0, L(0, 5, 10, 5), 1, 1, {{0, 0, kThreeEighths}, {5, 5}}}),
    RowName());

TEST(PolylineRunOn, ToAnArc)
{
    const CKmArc arc(CKmPoint3d(20, 0, 0), 5.0, kPi / 2.0, 3.0 * kPi / 2.0);
    CKmPolyline pl = Poly({{0, 0}, {10, 0}});
    ASSERT_EQ(pl.ExtendArc(0, arc, 0), 1);
    EXPECT_TRUE(SameVertices(pl, {{0, 0}, {15, 0}}));
    pl = Poly({{0, 0}, {10, 0}});
    ASSERT_EQ(pl.ExtendArc(0, arc, 1), 1); // (15,0) and (25,0): the nearer to (0,0)
    EXPECT_TRUE(SameVertices(pl, {{0, 0}, {15, 0}}));
    pl = Poly({{0, 0}, {10, 0}});
    EXPECT_EQ(pl.ExtendArc(1, arc, 0), 0);
    EXPECT_TRUE(SameVertices(pl, {{0, 0}, {10, 0}}));
}

TEST(PolylineRunOn, ArcEndToAnArc)
{
    // The circle about (5,10) of radius 5 touches the half circle's circle at
    // (5,5), which lies on the target's lower half only.
    const CKmArc target(CKmPoint3d(5, 10, 0), 5.0, 0.0, kPi);
    CKmPolyline pl = HalfCircle();
    EXPECT_EQ(pl.ExtendArc(0, target, 0), 0); // (5,5) is not on the upper half
    ASSERT_EQ(pl.ExtendArc(0, target, 1), 1);
    EXPECT_TRUE(SameVertices(pl, {{0, 0, kThreeEighths}, {5, 5}}, 1e-7));
}

TEST(PolylineRunOn, ToAnotherPolyline)
{
    const CKmPolyline wall = Poly({{15, -5}, {15, 5}, {25, 5}});
    CKmPolyline pl = Poly({{0, 0}, {10, 0}});
    ASSERT_EQ(pl.ExtendPolyline(0, wall, 0), 1);
    EXPECT_TRUE(SameVertices(pl, {{0, 0}, {15, 0}}));
    CKmPolyline arcEnd = HalfCircle();
    CKmPolyline roof = Poly({{-10, 5}, {20, 5}});
    ASSERT_EQ(arcEnd.Extend(0, &roof, 0), 1);
    EXPECT_TRUE(SameVertices(arcEnd, {{0, 0, kThreeEighths}, {5, 5}}, 1e-7));
    CKmPolyline far = Poly({{0, 0}, {10, 0}});
    EXPECT_EQ(far.ExtendPolyline(0, Poly({{15, 1}, {15, 5}}), 0), 0);
    EXPECT_EQ(far.ExtendPolyline(0, Poly({{15, 1}, {15, 5}}), 1), 1);
    EXPECT_TRUE(SameVertices(far, {{0, 0}, {15, 0}}));
}

TEST(PolylineRunOn, NullAndUnhandledTargets)
{
    CKmPolyline pl = Poly({{0, 0}, {10, 0}});
    EXPECT_EQ(pl.Extend(0, static_cast<CKmCurve*>(nullptr), 0), 0);
    CKmArc arc(CKmPoint3d(20, 0, 0), 5.0, kPi / 2.0, 3.0 * kPi / 2.0);
    EXPECT_EQ(pl.Extend(0, &arc, 0), 1);
    EXPECT_TRUE(SameVertices(pl, {{0, 0}, {15, 0}}));
}

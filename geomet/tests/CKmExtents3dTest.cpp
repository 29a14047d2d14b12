#include "CKmExtents3d.h"
#include "CKmMatrix3d.h"
#include "RowName.h"

#include <gtest/gtest.h>

namespace
{
constexpr double kPi = 3.141592653589793;

CKmExtents3d Box(double x0, double y0, double z0, double x1, double y1, double z1)
{
    return CKmExtents3d(CKmPoint3d(x0, y0, z0), CKmPoint3d(x1, y1, z1));
}

TEST(Extents3d, AddPointGrowsFromNull)
{
    CKmExtents3d e;
    EXPECT_TRUE(e.ExtentsNull());
    e.AddPoint(CKmPoint3d(1, 2, 3));
    EXPECT_FALSE(e.ExtentsNull());
    EXPECT_EQ(e.MinPoint(), CKmPoint3d(1, 2, 3));
    EXPECT_EQ(e.MaxPoint(), CKmPoint3d(1, 2, 3));
    e.AddPoint(CKmPoint3d(0, 5, 3));
    EXPECT_EQ(e.MinPoint(), CKmPoint3d(0, 2, 3));
    EXPECT_EQ(e.MaxPoint(), CKmPoint3d(1, 5, 3));
}

// A real box whose coordinates happen to be tiny is not an empty one.
TEST(Extents3d, TinyRealBoxIsNotNull)
{
    EXPECT_FALSE(Box(1e-11, 1e-11, 0, 1e-11, 1e-11, 1e-11).ExtentsNull());
    EXPECT_FALSE(Box(5e-11, 5e-11, 5e-11, 5e-11, 5e-11, 5e-11).ExtentsNull());
    CKmExtents3d e;
    e.AddPoint(CKmPoint3d(1e-11, 1e-11, 1e-11));
    EXPECT_FALSE(e.ExtentsNull());
    e.AddExtents(Box(0, 0, 0, 1, 1, 1));
    EXPECT_EQ(e.MinPoint(), CKmPoint3d(0, 0, 0));
    e.InitExtentsNull();
    EXPECT_TRUE(e.ExtentsNull());
}

TEST(Extents3d, NullStaysNullUnderMoves)
{
    CKmExtents3d e;
    e.Offset(2);
    EXPECT_TRUE(e.ExtentsNull());
    e += CKmVector3d(1, 1, 1);
    EXPECT_TRUE(e.ExtentsNull());
    e.Transform(CKmMatrix3d::Translation(CKmVector3d(3, 0, 0)));
    EXPECT_TRUE(e.ExtentsNull());
    CKmExtents3d b = Box(0, 0, 0, 1, 1, 1);
    b.Offset(1);
    EXPECT_EQ(b.MinPoint(), CKmPoint3d(-1, -1, -1));
    EXPECT_EQ(b.MaxPoint(), CKmPoint3d(2, 2, 2));
}

TEST(Extents3d, UnionAndIntersection)
{
    const CKmExtents3d null;
    const CKmExtents3d b = Box(0, 0, 0, 2, 2, 0);
    EXPECT_EQ(null | b, b);
    EXPECT_EQ(b | null, b);
    EXPECT_TRUE((null & b).ExtentsNull());
    EXPECT_TRUE((b & null).ExtentsNull());
    EXPECT_TRUE((b & Box(5, 5, 0, 6, 6, 0)).ExtentsNull());
    const CKmExtents3d flat = Box(0, 0, 0, 1, 1, 0) & Box(1, 0, 0, 2, 1, 0);
    EXPECT_FALSE(flat.ExtentsNull());
    EXPECT_EQ(flat.MinPoint(), CKmPoint3d(1, 0, 0));
    EXPECT_EQ(flat.MaxPoint(), CKmPoint3d(1, 1, 0));
    const CKmExtents3d both = Box(0, 0, 0, 3, 3, 1) & Box(1, 2, 0, 5, 5, 2);
    EXPECT_EQ(both, Box(1, 2, 0, 3, 3, 1));
    CKmExtents3d u = Box(0, 0, 0, 1, 1, 0);
    u |= Box(-1, 3, 0, 0, 4, 2);
    EXPECT_EQ(u, Box(-1, 0, 0, 1, 4, 2));
}

TEST(Extents3d, Containment)
{
    const CKmExtents3d null;
    const CKmExtents3d b = Box(0, 0, 0, 2, 2, 0);
    EXPECT_TRUE(null <= b);
    EXPECT_FALSE(b <= null);
    EXPECT_FALSE(null >= b);
    EXPECT_TRUE(b >= null);
    EXPECT_FALSE(b > CKmPoint3d(1, 1, 0));
    EXPECT_TRUE(b >= CKmPoint3d(1, 1, 0));
    EXPECT_FALSE(b.PointInExtents(CKmPoint3d(2, 1, 0), false));
    EXPECT_TRUE(b.PointInExtents(CKmPoint3d(2, 1, 0), true));
    EXPECT_FALSE(null.PointInExtents(CKmPoint3d(0, 0, 0), true));
    EXPECT_TRUE(Box(0.5, 0.5, 0, 1, 1, 0) <= b);
    EXPECT_TRUE(b >= Box(0.5, 0.5, 0, 1, 1, 0));
    EXPECT_FALSE(b >= Box(0.5, 0.5, 0, 3, 1, 0));
    EXPECT_TRUE(b.ExtentsInExtents(Box(0, 0, 0, 1, 1, 0), true));
    EXPECT_FALSE(b.ExtentsInExtents(Box(0, 0, 0, 1, 1, 0), false));
}

TEST(Extents3d, SidePointsAndMeasures)
{
    const CKmExtents3d b = Box(0, 0, 0, 4, 2, 1);
    EXPECT_EQ(b.GetSidePt(1, -1), CKmPoint3d(4, 0, 0));
    EXPECT_EQ(b.GetSidePt(0, 0), CKmPoint3d(2, 1, 0));
    EXPECT_EQ(b.GetSidePt(2, 1), CKmPoint3d(0, 2, 0));
    EXPECT_DOUBLE_EQ(b.Width(), 4);
    EXPECT_DOUBLE_EQ(b.Heigh(), 2);
    EXPECT_DOUBLE_EQ(b.Thick(), 1);
    EXPECT_EQ(b.CenterPt(), CKmPoint3d(2, 1, 0.5));
    EXPECT_DOUBLE_EQ(Box(3, 0, 0, 1, 0, 0).Width(), 2);
}

struct CrossCase
{
    const char* name;
    CKmPoint3d p1;
    CKmPoint3d p2;
    bool inside;
    bool crosses;
};

class LineCrossTable : public ::testing::TestWithParam<CrossCase>
{
};

TEST_P(LineCrossTable, AgainstBox0022)
{
    const CrossCase& c = GetParam();
    EXPECT_EQ(Box(0, 0, 0, 2, 2, 0).LineCrossExtents(c.p1, c.p2, c.inside), c.crosses);
}

INSTANTIATE_TEST_SUITE_P(
    LineCrossExtents, LineCrossTable,
    ::testing::Values(CrossCase{"LeavesThroughTop", CKmPoint3d(1, 1, 0), CKmPoint3d(1, 3, 0), false, true},
                      CrossCase{"WhollyInside", CKmPoint3d(0.5, 0.5, 0), CKmPoint3d(1.5, 1.5, 0), false, false},
                      CrossCase{"WhollyInsideCounts", CKmPoint3d(0.5, 0.5, 0), CKmPoint3d(1.5, 1.5, 0), true, true},
                      CrossCase{"Outside", CKmPoint3d(3, 0, 0), CKmPoint3d(3, 2, 0), false, false},
                      CrossCase{"Through", CKmPoint3d(-1, 1, 0), CKmPoint3d(3, 1, 0), false, true},
                      CrossCase{"PointSegment", CKmPoint3d(1, 1, 0), CKmPoint3d(1, 1, 0), false, false}),
    RowName());

struct OverlapCase
{
    const char* name;
    CKmExtents3d other; // against the box (0, 0)-(4, 2)
    double tolerance;
    bool overlaps;
};

class OverlapTable : public ::testing::TestWithParam<OverlapCase>
{
};

TEST_P(OverlapTable, AgainstBox0042)
{
    const OverlapCase& c = GetParam();
    const CKmExtents3d box = Box(0, 0, 0, 4, 2, 0);
    EXPECT_EQ(box.Overlaps(c.other, c.tolerance), c.overlaps);
    EXPECT_EQ(c.other.Overlaps(box, c.tolerance), c.overlaps);
}

INSTANTIATE_TEST_SUITE_P(
    Overlaps, OverlapTable,
    ::testing::Values(OverlapCase{"Crossing", Box(3, 1, 0, 6, 3, 0), 0.0, true},
                      OverlapCase{"Inside", Box(1, 0.5, 0, 2, 1, 0), 0.0, true},
                      // Two texts edge to edge stand apart ...
                      OverlapCase{"Touching", Box(4, 0, 0, 6, 2, 0), 0.0, false},
                      // ... unless a gap is asked for.
                      OverlapCase{"TouchingWithinAGap", Box(4, 0, 0, 6, 2, 0), -0.5, true},
                      OverlapCase{"BeyondTheGap", Box(4.6, 0, 0, 6, 2, 0), -0.5, false},
                      // Overlaps below the tolerance are rounding.
                      OverlapCase{"ShallowWithinTolerance", Box(3.9999995, 0, 0, 6, 2, 0), 1e-6, false},
                      OverlapCase{"ApartInYOnly", Box(1, 2.5, 0, 3, 3, 0), 0.0, false},
                      // Corners given in any order.
                      OverlapCase{"CornersReversed", Box(6, 3, 0, 3, 1, 0), 0.0, true},
                      OverlapCase{"NullOverlapsNothing", CKmExtents3d(), -10.0, false}),
    RowName());

TEST(Extents3d, TransformKeepsCornerOrder)
{
    CKmExtents3d b = Box(0, 0, 0, 1, 1, 0);
    b *= CKmMatrix3d::Rotation(kPi, CKmVector3d(0, 0, 1), CKmPoint3d(0, 0, 0));
    EXPECT_EQ(b.MinPoint(), CKmPoint3d(0, 0, 0));
    EXPECT_EQ(b.MaxPoint(), CKmPoint3d(-1, -1, 0));
    const CKmExtents3d sorted = CKmExtents3d() | b;
    EXPECT_EQ(sorted.MinPoint(), CKmPoint3d(-1, -1, 0));
    EXPECT_EQ(sorted.MaxPoint(), CKmPoint3d(0, 0, 0));
}
}

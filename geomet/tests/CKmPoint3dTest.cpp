#include "CKmMatrix3d.h"
#include "CKmPoint3d.h"
#include "CKmScale3d.h"
#include "CKmVector3d.h"
#include "RowName.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
constexpr double kPi = 3.141592653589793;

void ExpectNear(const CKmPoint3d& p, double x, double y, double z, double tol = 1e-12)
{
    EXPECT_NEAR(p.x, x, tol);
    EXPECT_NEAR(p.y, y, tol);
    EXPECT_NEAR(p.z, z, tol);
}

TEST(Point3d, EqualityUsesAbsoluteOrRelativeTolerance)
{
    EXPECT_TRUE(CKmPoint3d(1, 2, 3) == CKmPoint3d(1 + 4e-9, 2, 3));
    EXPECT_FALSE(CKmPoint3d(1, 2, 3) == CKmPoint3d(1 + 6e-9, 2, 3));
    EXPECT_TRUE(CKmPoint3d(1, 2, 3) != CKmPoint3d(1 + 6e-9, 2, 3));
    EXPECT_TRUE(CKmPoint3d(1e9, 0, 0) == CKmPoint3d(1e9 + 5e-5, 0, 0));
    EXPECT_TRUE(CKmPoint3d(1, 2, 3).Equal(CKmPoint3d(1.005, 2, 3), 0.01));
    EXPECT_FALSE(CKmPoint3d(1, 2, 3).Equal(CKmPoint3d(1 + 6e-9, 2, 3), -1));
    EXPECT_TRUE(CKmPoint3d(1, 2, 3).XEqual(1.004, 0.01));
    EXPECT_FALSE(CKmPoint3d(1e9, 0, 0).XEqual(1e9 + 5e-5, -1));
}

TEST(Point3d, MeasuresAndConstruction)
{
    const CKmPoint3d p;
    EXPECT_EQ(p.x, 0.0);
    EXPECT_EQ(CKmPoint3d(1, 2, 3)[3], 0.0);
    EXPECT_EQ(CKmPoint3d(1, 2, 3)[1], 2.0);
    EXPECT_DOUBLE_EQ(CKmPoint3d(0, 0, 0).DistanceTo(CKmPoint3d(3, 4, 12)), 13.0);
    ExpectNear(CKmPoint3d(0, 0, 0).ExtendTo(CKmPoint3d(3, 4, 0), 10), 6, 8, 0);
    ExpectNear(CKmPoint3d(0, 0, 0).ExtendTo(CKmPoint3d(3, 4, 0), -5), -3, -4, 0);
    ExpectNear(CKmPoint3d(0, 0, 0).MiddleTo(CKmPoint3d(2, 4, 6)), 1, 2, 3);
    ExpectNear(CKmPoint3d(1, 1, 1).FactorTo(CKmPoint3d(3, 3, 3), 0.25), 1.5, 1.5, 1.5);
    EXPECT_DOUBLE_EQ(CKmPoint3d(1, 5, 0).YTo(CKmPoint3d(1, 2, 0)), 3.0);
    const CKmVector3d v = CKmPoint3d(3, 2, 1) - CKmPoint3d(1, 1, 1);
    EXPECT_EQ(v, CKmVector3d(2, 1, 0));
    CKmPoint3d q(1, 1, 1);
    q += CKmVector3d(1, 2, 3);
    ExpectNear(q, 2, 3, 4);
}

TEST(Point3d, TranslationMovesPointsNotVectors)
{
    const CKmMatrix3d t = CKmMatrix3d::Translation(CKmVector3d(1, 2, 3));
    ExpectNear(CKmPoint3d(0, 0, 0) * t, 1, 2, 3);
    EXPECT_EQ(CKmVector3d(1, 0, 0) * t, CKmVector3d(1, 0, 0));
    CKmPoint3d p(1, 1, 1);
    const CKmPoint3d r = p.Transform(t);
    ExpectNear(p, 2, 3, 4);
    ExpectNear(r, 2, 3, 4);
}

TEST(Vector3d, RotationTurnsVectorsTheOtherWay)
{
    const CKmMatrix3d r = CKmMatrix3d::Rotation(kPi / 2, CKmVector3d(0, 0, 1), CKmPoint3d(0, 0, 0));
    ExpectNear(CKmPoint3d(1, 0, 0) * r, 0, 1, 0);
    const CKmVector3d v = CKmVector3d(1, 0, 0) * r;
    EXPECT_NEAR(v.x, 0, 1e-12);
    EXPECT_NEAR(v.y, -1, 1e-12);
}

TEST(Vector3d, EqualityHasNoRelativeTolerance)
{
    EXPECT_FALSE(CKmVector3d(1e9, 0, 0) == CKmVector3d(1e9 + 5e-5, 0, 0));
    EXPECT_TRUE(CKmVector3d(1, 0, 0) == CKmVector3d(1 + 4e-9, 0, 0));
    EXPECT_TRUE(CKmVector3d(1, 0, 0) != CKmVector3d(1, 1e-8, 0));
}

struct AngleCase
{
    const char* name;
    double x;
    double y;
    double form1;
    double form2;
};

class VectorAngleTable : public ::testing::TestWithParam<AngleCase>
{
};

TEST_P(VectorAngleTable, BothForms)
{
    const AngleCase& c = GetParam();
    const CKmVector3d v(c.x, c.y, 5);
    EXPECT_NEAR(v.GetAngleXY(), c.form1, 1e-12);
    EXPECT_NEAR(v.GetAngleXY2(), c.form2, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    AngleXY, VectorAngleTable,
    ::testing::Values(AngleCase{"FourthQuadrant", 1, -1, -kPi / 4, 7 * kPi / 4}, AngleCase{"MinusX", -1, 0, kPi, kPi},
                      AngleCase{"PlusY", 0, 1, kPi / 2, kPi / 2}, AngleCase{"MinusY", 0, -1, 3 * kPi / 2, 3 * kPi / 2},
                      AngleCase{"Vertical", 0, 0, 0, 0}, AngleCase{"PlusX", 2, 0, 0, 0},
                      AngleCase{"ThirdQuadrant", -1, -1, 5 * kPi / 4, 5 * kPi / 4}),
    RowName());

TEST(Vector3d, CodirectionalMeansPerpendicular)
{
    const CKmVector3d a = CKmVector3d(1, 0, 0).Codirectional();
    EXPECT_NEAR(a.x, 0, 1e-12);
    EXPECT_NEAR(a.y, -1, 1e-12);
    const CKmVector3d b = CKmVector3d(0, 1, 0).Codirectional();
    EXPECT_NEAR(b.x, 1, 1e-12);
    EXPECT_NEAR(b.y, 0, 1e-12);
    EXPECT_NEAR(CKmVector3d(3, 4, 0).Codirectional().GetLength(), 5, 1e-12);
    EXPECT_TRUE(CKmVector3d(1, 0, 0).IsCodirectionalTo(CKmVector3d(0, 5, 0)));
    EXPECT_FALSE(CKmVector3d(1, 0, 0).IsCodirectionalTo(CKmVector3d(1, 0, 0)));
}

TEST(Vector3d, ParallelAndSameDirection)
{
    EXPECT_TRUE(CKmVector3d(1, 2, 0).IsParallelTo(CKmVector3d(-2, -4, 0)));
    EXPECT_FALSE(CKmVector3d(1, 2, 0).IsSameDirect(CKmVector3d(-2, -4, 0)));
    EXPECT_TRUE(CKmVector3d(1, 2, 0).IsSameDirect(CKmVector3d(2, 4, 0)));
    EXPECT_FALSE(CKmVector3d(0, 0, 0).IsParallelTo(CKmVector3d(1, 0, 0)));
    EXPECT_FALSE(CKmVector3d(1, 0, 0).IsParallelTo(CKmVector3d(0, 0, 0)));
    EXPECT_FALSE(CKmVector3d(1, 0, 0).IsParallelTo(CKmVector3d(1, 1, 0)));
}

TEST(Vector3d, Arithmetic)
{
    const CKmVector3d a(1, 2, 3), b(4, 5, 6);
    EXPECT_DOUBLE_EQ(a | b, 32.0);
    EXPECT_EQ(a * b, CKmVector3d(-3, 6, -3));
    EXPECT_EQ(a + b, CKmVector3d(5, 7, 9));
    EXPECT_EQ(b / 2, CKmVector3d(2, 2.5, 3));
    EXPECT_DOUBLE_EQ(CKmVector3d(3, 4, 12).GetLengthXY(), 5.0);
    EXPECT_DOUBLE_EQ(CKmVector3d(3, 4, 12).GetLength(), 13.0);
    EXPECT_EQ(CKmVector3d(3, 0, 4).GetNormal(), CKmVector3d(0.6, 0, 0.8));
    EXPECT_EQ(CKmVector3d(0, 4e-9, 0).IsZeroLength(), 1);
    EXPECT_EQ(CKmVector3d(0, 6e-9, 0).IsZeroLength(), 0);
    CKmVector3d r(1, -2, 3);
    r.Reverse();
    EXPECT_EQ(r, CKmVector3d(-1, 2, -3));
    CKmVector3d s;
    s.SetXYPlane(kPi / 2, 2);
    EXPECT_EQ(s, CKmVector3d(0, 2, 0));
}

TEST(Scale3d, DefaultIsZeroAndComparesAbsolutely)
{
    const CKmScale3d s;
    EXPECT_EQ(s.x, 0.0);
    EXPECT_EQ(s.y, 0.0);
    EXPECT_EQ(s.z, 0.0);
    EXPECT_TRUE(CKmScale3d(1, 2, 3) * 2 == CKmScale3d(2, 4, 6));
    EXPECT_TRUE(CKmScale3d(2, 4, 6) / 2 == CKmScale3d(1, 2, 3 + 4e-9));
    EXPECT_FALSE(CKmScale3d(1, 1, 1) == CKmScale3d(1, 1, 1 + 1e-8));
}
}

#include "CKmMatrix3d.h"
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

TEST(Matrix3d, DefaultIsIdentity)
{
    const CKmMatrix3d m;
    for (unsigned r = 0; r < 4; ++r)
        for (unsigned c = 0; c < 4; ++c)
            EXPECT_EQ(m(r, c), r == c ? 1.0 : 0.0);
}

TEST(Matrix3d, RotationAboutZThroughBasePoint)
{
    const CKmMatrix3d r = CKmMatrix3d::Rotation(kPi / 2, CKmVector3d(0, 0, 1), CKmPoint3d(1, 0, 0));
    ExpectNear(CKmPoint3d(2, 0, 0) * r, 1, 1, 0);
}

TEST(Matrix3d, ZeroAxisGivesIdentity)
{
    EXPECT_EQ(CKmMatrix3d::Rotation(1.0, CKmVector3d(0, 0, 0), CKmPoint3d(5, 5, 0)), CKmMatrix3d());
    EXPECT_EQ(CKmMatrix3d::Rotation(1.0, CKmVector3d(1e-10, 0, 0), CKmPoint3d(5, 5, 0)), CKmMatrix3d());
}

TEST(Matrix3d, GeneralAxis)
{
    const CKmMatrix3d r = CKmMatrix3d::Rotation(kPi / 2, CKmVector3d(1, 1, 0), CKmPoint3d(0, 0, 0));
    ExpectNear(CKmPoint3d(1, -1, 0) * r, 0, 0, -std::sqrt(2.0));
    ExpectNear(CKmPoint3d(2, 2, 0) * r, 2, 2, 0);
    EXPECT_EQ(CKmMatrix3d::Rotation(0.7, CKmVector3d(0, 0, 2), CKmPoint3d(1, 2, 0)),
              CKmMatrix3d::Rotation(0.7, CKmVector3d(0, 0, 1), CKmPoint3d(1, 2, 0)));
}

// An axis along a negative coordinate direction turns by the right-hand
// rule about that axis, the same as the general formula would.
struct NegativeAxisCase
{
    const char* name;
    CKmVector3d axis;
    CKmPoint3d point;
    CKmPoint3d expected;
};

class NegativeAxisRotation : public ::testing::TestWithParam<NegativeAxisCase>
{
};

TEST_P(NegativeAxisRotation, TurnsClockwiseSeenFromPositiveAxis)
{
    const NegativeAxisCase& c = GetParam();
    const CKmMatrix3d r = CKmMatrix3d::Rotation(kPi / 2, c.axis, CKmPoint3d(0, 0, 0));
    ExpectNear(c.point * r, c.expected.x, c.expected.y, c.expected.z);
    // The same rotation as a positive axis turned by the opposite angle.
    CKmVector3d positive = c.axis;
    positive.Reverse();
    EXPECT_EQ(r, CKmMatrix3d::Rotation(-kPi / 2, positive, CKmPoint3d(0, 0, 0)));
}

INSTANTIATE_TEST_SUITE_P(
    Rotation, NegativeAxisRotation,
    ::testing::Values(NegativeAxisCase{"MinusZ", CKmVector3d(0, 0, -1), CKmPoint3d(1, 0, 0), CKmPoint3d(0, -1, 0)},
                      NegativeAxisCase{"MinusX", CKmVector3d(-3, 0, 0), CKmPoint3d(0, 1, 0), CKmPoint3d(0, 0, -1)},
                      NegativeAxisCase{"MinusY", CKmVector3d(0, -1, 0), CKmPoint3d(0, 0, 1), CKmPoint3d(-1, 0, 0)}),
    RowName());

TEST(Matrix3d, Mirrorings)
{
    ExpectNear(CKmPoint3d(3, 2, 0) * CKmMatrix3d::Mirroring(CKmPoint3d(0, 0, 0), CKmPoint3d(1, 0, 0)), 3, -2, 0);
    ExpectNear(CKmPoint3d(0, 0, 0) * CKmMatrix3d::Mirroring(CKmPoint3d(1, 1, 0)), 2, 2, 0);
    ExpectNear(CKmPoint3d(0, 2, 0) * CKmMatrix3d::Mirroring(CKmPoint3d(0, 0, 0), CKmVector3d(1, 1, 0)), 2, 0, 0);
}

TEST(Matrix3d, Inverse)
{
    EXPECT_EQ(CKmMatrix3d::InverseMatrix4D(CKmMatrix3d()), CKmMatrix3d());
    EXPECT_EQ(CKmMatrix3d::InverseMatrix4D(CKmMatrix3d::Translation(CKmVector3d(1, 2, 3))),
              CKmMatrix3d::Translation(CKmVector3d(-1, -2, -3)));
    const CKmMatrix3d m = CKmMatrix3d::Rotation(0.3, CKmVector3d(1, 2, 3), CKmPoint3d(4, 5, 6)) *
                          CKmMatrix3d::Scaling(2.5, CKmPoint3d(1, 0, 0));
    bool ok = false;
    EXPECT_EQ(m * CKmMatrix3d::InverseMatrix4D(m, &ok), CKmMatrix3d());
    EXPECT_TRUE(ok);
}

TEST(Matrix3d, SingularMatrixHasNoInverse)
{
    CKmMatrix3d m;
    for (unsigned c = 0; c < 4; ++c)
        m(1, c) = 0.0;
    bool ok = true;
    const CKmMatrix3d inv = CKmMatrix3d::InverseMatrix4D(m, &ok);
    EXPECT_FALSE(ok);
    // Not silently the identity: applying it gives no plausible point.
    EXPECT_FALSE(inv == CKmMatrix3d());
    EXPECT_TRUE(std::isnan((CKmPoint3d(1, 2, 3) * inv).x));
}

TEST(Matrix3d, DeterminantsAndScales)
{
    EXPECT_DOUBLE_EQ(CKmMatrix3d::MatrixDeterminant4D(CKmMatrix3d::Scaling(2, CKmPoint3d(0, 0, 0))), 8.0);
    double a[3][3] = {{1, 2, 3}, {0, 1, 4}, {5, 6, 0}};
    EXPECT_DOUBLE_EQ(CKmMatrix3d::dDeterminant3D(a), 1.0);
    const CKmMatrix3d s = CKmMatrix3d::Scaling(3, CKmPoint3d(2, 1, 0));
    EXPECT_NEAR(s.Scale(), 3.0, 1e-12);
    EXPECT_NEAR((s * CKmMatrix3d::Rotation(0.8, CKmVector3d(0, 0, 1), CKmPoint3d(5, 5, 0))).Scale(), 3.0, 1e-12);
    const CKmScale3d v = CKmMatrix3d::Scaling(CKmScale3d(2, -3, 4), CKmPoint3d(1, 1, 1)).VectorScale();
    EXPECT_EQ(v, CKmScale3d(2, 3, 4));
    ExpectNear(CKmPoint3d(2, 2, 2) * CKmMatrix3d::Scaling(CKmScale3d(2, -3, 4), CKmPoint3d(1, 1, 1)), 3, -2, 5);
}

TEST(Matrix3d, ProductAppliesRightFactorFirst)
{
    const CKmMatrix3d t = CKmMatrix3d::Translation(CKmVector3d(1, 0, 0));
    const CKmMatrix3d r = CKmMatrix3d::Rotation(kPi / 2, CKmVector3d(0, 0, 1), CKmPoint3d(0, 0, 0));
    ExpectNear(CKmPoint3d(1, 0, 0) * (t * r), 1, 1, 0);
    CKmMatrix3d m = r;
    m.Transform(t);
    EXPECT_EQ(m, t * r);
    EXPECT_EQ(t / r, CKmMatrix3d());
    CKmMatrix3d sum = t + t;
    sum -= t;
    EXPECT_EQ(sum, t);
}
}

// Products of transforms, to the bit; extents carried through a transform:
// the box of the eight corners moved.
#include "Geometry.h"
#include "RowName.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <ostream>
#include <utility>

namespace {

struct TransformRow
{
    const char* name;
    cadhost::Point3 lo, hi;
    cadhost::Matrix3 transform;
};

void PrintTo(const TransformRow& row, std::ostream* os)
{
    *os << row.name;
}

// The extents of the eight corners, each moved.
cadhost::Extents3 MovedCorners(cadhost::Point3 lo, cadhost::Point3 hi, const cadhost::Matrix3& t)
{
    cadhost::Extents3 r;
    for (const double x : {lo.x, hi.x})
        for (const double y : {lo.y, hi.y})
            for (const double z : {lo.z, hi.z})
                r.add(t.apply({x, y, z}));
    return r;
}

// Turns about the x axis by the angle whose cosine is 0.6.
cadhost::Matrix3 TiltedAboutX()
{
    return cadhost::Matrix3::fromAxes({1.0, 2.0, 3.0}, {1.0, 0.0, 0.0}, {0.0, 0.6, 0.8}, {0.0, -0.8, 0.6});
}

// The product as the rows-times-columns sum, each entry from 0 (or the
// translation) then k = 0, 1, 2.
cadhost::Matrix3 SummedProduct(const cadhost::Matrix3& a, const cadhost::Matrix3& b)
{
    cadhost::Matrix3 r;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 4; ++j) {
            double v = j == 3 ? a.at(i, 3) : 0.0;
            for (int k = 0; k < 3; ++k)
                v += a.at(i, k) * b.at(k, j);
            r.set(i, j, v);
        }
    return r;
}

// Every entry the same bits: a product feeds block extents and exploded
// pieces, where a changed last bit or zero sign could move what is drawn.
// The rows of negative zeros sum to +0 from 0, to -0 without it.
TEST(Matrix3, ProductIsTheSumInOrderToTheBit)
{
    cadhost::Matrix3 zeros;
    for (int j = 0; j < 4; ++j)
        zeros.set(0, j, -0.0);
    zeros.set(1, 0, -0.0);
    zeros.set(1, 1, -0.0);
    zeros.set(1, 2, -0.0);
    cadhost::Matrix3 ones;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 4; ++j)
            ones.set(i, j, 1.0);
    const cadhost::Matrix3 turned = cadhost::Matrix3::translation({0.1, -7.3, 2.0}) *
                                    cadhost::Matrix3::rotation(0.3) * cadhost::Matrix3::scaling(0.7, -1.3, 2.0);
    const cadhost::Matrix3 moved = cadhost::Matrix3::translation({-0.0, 1e-17, 3.0});
    const std::pair<cadhost::Matrix3, cadhost::Matrix3> pairs[] = {
        {zeros, ones}, {ones, zeros}, {turned, moved}, {moved, turned}, {turned, TiltedAboutX()}, {TiltedAboutX(), turned}};
    for (const auto& [a, b] : pairs) {
        const cadhost::Matrix3 product = a * b;
        const cadhost::Matrix3 expected = SummedProduct(a, b);
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 4; ++j) {
                const double got = product.at(i, j), want = expected.at(i, j);
                EXPECT_EQ(std::memcmp(&got, &want, sizeof got), 0) << i << "," << j << ": " << got << " " << want;
            }
    }
    EXPECT_FALSE(std::signbit((zeros * ones).at(0, 0)));
}

class ExtentsTransformed : public testing::TestWithParam<TransformRow>
{
};

TEST_P(ExtentsTransformed, AreTheBoxOfTheMovedCorners)
{
    const TransformRow& row = GetParam();
    const cadhost::Extents3 moved = cadhost::Extents3(row.lo, row.hi).transformed(row.transform);
    const cadhost::Extents3 expected = MovedCorners(row.lo, row.hi, row.transform);
    ASSERT_TRUE(moved.isValid());
    EXPECT_EQ(moved.minPoint(), expected.minPoint());
    EXPECT_EQ(moved.maxPoint(), expected.maxPoint());
}

INSTANTIATE_TEST_SUITE_P(
    Geometry, ExtentsTransformed,
    testing::Values(
        // A flat box turned in its plane and moved.
        TransformRow{"FlatTurnedInItsPlane", {-1.0, -0.5, 0.0}, {2.0, 0.25, 0.0},
                     cadhost::Matrix3::translation({5.0, -3.0, 0.0}) * cadhost::Matrix3::rotation(0.7)},
        // A flat box above the plane, tilted: its corners rise out of it.
        TransformRow{"FlatAbovePlaneTilted", {0.0, 0.0, 4.0}, {3.0, 2.0, 4.0}, TiltedAboutX()},
        // A box with depth, tilted: its far face's corners reach furthest
        // in y and z.
        TransformRow{"DeepTilted", {0.0, 0.0, 0.0}, {3.0, 2.0, 5.0}, TiltedAboutX()},
        // The same depth turned in the plane only: z stays as it was.
        TransformRow{"DeepTurnedInPlane", {0.0, 0.0, -1.0}, {3.0, 2.0, 5.0}, cadhost::Matrix3::rotation(1.1)}),
    RowName());

TEST(Extents, InvalidStaysInvalidWhenTransformed)
{
    EXPECT_FALSE(cadhost::Extents3().transformed(cadhost::Matrix3::rotation(0.3)).isValid());
}

} // namespace

#include "CKmArrayOperator.h"
#include "ArrayTestSupport.h"
#include "CKmMatrix3d.h"
#include "RowName.h"

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <limits>
#include <vector>

namespace
{
using arraytest::Ints;
using arraytest::P;
using arraytest::Points;
using arraytest::Reals;
using A = CKmArrayOperator;

template <typename T>
std::vector<T> V(const CArrayOf<T>& a)
{
    return a.vector();
}

TEST(ArrayOperator, CreateFillAndSort)
{
    CArray<int, int> a;
    A::CreateIntArray(a, 7, 3);
    EXPECT_EQ(V(a), (std::vector<int>{7, 7, 7}));
    EXPECT_THROW(A::CreateIntArray(a, 7, -1), CInvalidArgException);
    CArray<double, double> d;
    A::CreateDoubleArray(d, 1.5, 2);
    EXPECT_EQ(V(d), (std::vector<double>{1.5, 1.5}));
    int plain[3] = {1, 2, 3};
    A::FillSameIntArray(plain, 3, 4);
    EXPECT_EQ(plain[2], 4);
    A::FillSameIntArray(plain, 0, 9);
    EXPECT_EQ(plain[0], 4);

    CArray<int, int> s = Ints({3, 1, 2});
    A::SortIntArray(s, 1);
    EXPECT_EQ(V(s), (std::vector<int>{1, 2, 3}));
    A::SortIntArray(s, 0);
    EXPECT_EQ(V(s), (std::vector<int>{3, 2, 1}));
    A::SortIntArray(s, 5);
    EXPECT_EQ(V(s), (std::vector<int>{1, 2, 3}));
    double r[] = {2.5, -1, 0};
    A::SortDoubleArray(r, 3, 1);
    EXPECT_EQ(r[0], -1);
    EXPECT_EQ(r[2], 2.5);
}

TEST(ArrayOperator, RemoveEqualKeepsFirstOfEachGroup)
{
    CArray<int, int> a = Ints({5, 3, 5, 3, 7});
    EXPECT_EQ(A::RemoveEqual(a), 3);
    EXPECT_EQ(V(a), (std::vector<int>{5, 3, 7}));
    CArray<double, double> d = Reals({0, 6e-9, 1.2e-8});
    EXPECT_EQ(A::RemoveEqual(d, 1e-8), 1);
    EXPECT_EQ(V(d), (std::vector<double>{0}));
    CArray<double, double> e = Reals({0, 6e-9});
    EXPECT_EQ(A::RemoveEqual(e, -1), 2);
}

TEST(ArrayOperator, SubArraysAndSearch)
{
    CArray<double, double> d = Reals({1.000000004, 1.00000001, 2});
    EXPECT_EQ(A::DeleteSubDoubleArray(d, Reals({1.0})), 1);
    EXPECT_EQ(V(d), (std::vector<double>{1.00000001, 2}));
    CArray<int, int> a = Ints({1, 2, 3, 2});
    EXPECT_EQ(A::DeleteSubIntArray(a, Ints({2})), 1);
    EXPECT_EQ(V(a), (std::vector<int>{1, 3}));
    EXPECT_EQ(A::FindIndexByIntArray(3, a), 1);
    EXPECT_EQ(A::FindIndexByIntArray(9, a), -1);
    EXPECT_EQ(A::FindIndexByDoubleArray(2.000000001, d), 1);
    EXPECT_EQ(A::FindIndexByDoubleArray(2.1, d), -1);
}

TEST(ArrayOperator, ExtremesAndSums)
{
    int valid = 7;
    EXPECT_EQ(A::ArrayMin(CArray<int, int>(), &valid), -1);
    EXPECT_EQ(valid, 0);
    EXPECT_EQ(A::ArrayMin(Ints({4, -2, 9}), &valid), -2);
    EXPECT_EQ(valid, 1);
    EXPECT_EQ(A::ArrayMax(Ints({4, -2, 9}), nullptr), 9);
    EXPECT_EQ(A::ArrayMax(CArray<double, double>(), &valid), -1.0);
    EXPECT_EQ(valid, 0);
    const double plain[] = {3, 8, -1};
    EXPECT_EQ(A::ArrayMin(plain, 3), -1);
    EXPECT_EQ(A::ArrayMax(plain, 3), 8);
    EXPECT_EQ(A::ArraySum(Ints({1, 2, 3})), 6);
    EXPECT_EQ(A::ArraySum(CArray<int, int>()), 0);
    EXPECT_DOUBLE_EQ(A::ArraySum(Reals({0.5, 0.25})), 0.75);
    CArray<double, double> d = Reals({1, 2});
    A::ArrayAddValue(d, 1.5);
    A::ArrayScaleValue(d, 2);
    EXPECT_EQ(V(d), (std::vector<double>{5, 7}));
    CArray<int, int> a = Ints({1, 2});
    A::ArrayScaleValue(a, 3);
    A::ArrayAddValue(a, -1);
    EXPECT_EQ(V(a), (std::vector<int>{2, 5}));
    A::ReverseIntArray(a);
    EXPECT_EQ(V(a), (std::vector<int>{5, 2}));
}

TEST(ArrayOperator, AppendAndPrepend)
{
    CArray<int, int> a = Ints({1, 2, 3});
    EXPECT_EQ(A::InsertSubArray(a, Ints({8, 9})), 5);
    EXPECT_EQ(V(a), (std::vector<int>{8, 9, 1, 2, 3}));
    CArray<int, int> b = Ints({1, 2, 3});
    EXPECT_EQ(A::AddSubArray(b, Ints({8, 9})), 5);
    EXPECT_EQ(V(b), (std::vector<int>{1, 2, 3, 8, 9}));
    CArray<double, double> d = Reals({1});
    EXPECT_EQ(A::InsertSubArray(d, CArray<double, double>()), 1);
    CArray<int, int> target = Ints({1, 2, 3});
    const int two[] = {4, 5};
    EXPECT_EQ(A::IntArrayStatic2Dynamic(two, 2, target), 5);
    double out[2] = {0, 0};
    EXPECT_EQ(A::Dynamic2DoubleArrayStatic(out, 2, Reals({1, 2, 3, 4, 5})), 2);
    EXPECT_EQ(out[1], 2);
    EXPECT_EQ(A::Dynamic2DoubleArrayStatic(out, 2, Reals({9})), 1);
}

struct SpacingCase
{
    const char* name;
    std::vector<double> input;
    int fromStart;
    bool toStations;
    std::vector<double> expected;
};

class SpacingConversion : public ::testing::TestWithParam<SpacingCase>
{
};

TEST_P(SpacingConversion, InPlace)
{
    const SpacingCase& c = GetParam();
    CArray<double, double> a;
    for (double v : c.input)
        a.Add(v);
    std::vector<double> plain = c.input;
    if (c.toStations)
    {
        A::SpaceArray2StepArray(a, c.fromStart);
        A::SpaceArray2StepArray(plain.data(), static_cast<int>(plain.size()), c.fromStart);
    }
    else
    {
        A::StepArray2SpaceArray(a, c.fromStart);
        A::StepArray2SpaceArray(plain.data(), static_cast<int>(plain.size()), c.fromStart);
    }
    EXPECT_EQ(V(a), c.expected);
    EXPECT_EQ(plain, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Spacings, SpacingConversion,
    ::testing::Values(SpacingCase{"StationsFromStart", {1, 2, 3}, 1, true, {1, 3, 6}},
                      SpacingCase{"StationsFromEnd", {1, 2, 3}, 0, true, {6, 5, 3}},
                      SpacingCase{"SpacingsFromStart", {1, 3, 6}, 1, false, {1, 2, 3}},
                      SpacingCase{"SpacingsFromEndSumsIntoFirst", {6, 5, 3}, 0, false, {14, 5, 3}},
                      SpacingCase{"Empty", {}, 1, true, {}}),
    RowName());

TEST(ArrayOperator, TrimEnds)
{
    CArray<double, double> a = Reals({1, 2, 3, 4});
    A::DeleteArrayEnd(a, 2.5, 1);
    EXPECT_EQ(V(a), (std::vector<double>{1, 2}));
    CArray<double, double> b = Reals({1, 2, 3, 4});
    A::DeleteArrayEnd(b, 4, 1);
    EXPECT_EQ(b.GetSize(), 4);
    CArray<double, double> c = Reals({1, 2, 3, 4});
    A::DeleteArrayStart(c, 2, 1);
    EXPECT_EQ(V(c), (std::vector<double>{2, 3, 4}));
    CArray<double, double> d = Reals({4, 3, 2, 1});
    A::DeleteArrayStart(d, 2.5, 0);
    EXPECT_EQ(V(d), (std::vector<double>{2, 1}));
    A::DeleteArrayEnd(d, 5, 0);
    EXPECT_TRUE(d.IsEmpty());
}

TEST(ArrayOperator, AllSame)
{
    EXPECT_TRUE(A::AllItemSameByArray(Reals({100, 100.05}), 0.01, 0.001));
    EXPECT_FALSE(A::AllItemSameByArray(Reals({100, 100.05}), 0.01, 0));
    EXPECT_TRUE(A::AllItemSameByArray(Ints({2})));
    EXPECT_FALSE(A::AllItemSameByArray(Ints({2, 2, 3})));
    EXPECT_TRUE(A::AllItemSameByArray(Points({P(1, 1), P(1, 1 + 1e-9)})));
    EXPECT_TRUE(A::AllItemOneCoordSameByArray(Points({P(0, 2), P(9, 2.000000001, 4)}), 1, -1, 0));
    EXPECT_FALSE(A::AllItemOneCoordSameByArray(Points({P(0, 2), P(9, 2.000000001, 4)}), 0, -1, 0));
    EXPECT_TRUE(A::AllItemOneCoordSameByArray(Points({P(0, 2), P(9, 3)}), 4, -1, 0));
}

const CKmPoint3d kA(1, 1, 0), kB(2, 2, 0), kC(3, 3, 0);

TEST(PointArrayOperator, RemoveAndFind)
{
    CKmPoint3dArray a = Points({kA, kB, kA, kC, kB});
    EXPECT_EQ(A::RemoveEqual(a), 3);
    EXPECT_EQ(V(a), (std::vector<CKmPoint3d>{kA, kB, kC}));
    CKmPoint3dArray b = Points({kA, kB, kC, kA});
    EXPECT_EQ(A::DeleteSubPtArray(b, Points({kA})), 1);
    EXPECT_EQ(V(b), (std::vector<CKmPoint3d>{kB, kC}));
    EXPECT_EQ(A::FindIndexByPtArray(kC, b), 1);
    EXPECT_EQ(A::FindIndexByPtArray(kA, b), -1);
}

// A long array (past the plain search) keeps each point that equals no
// earlier one, gone or not; twenty distinct points far off follow each row's.
struct RemoveEqualCase
{
    const char* name;
    std::vector<CKmPoint3d> points;
    std::vector<int> kept; // indices into points
};

class LongRemoveEqual : public ::testing::TestWithParam<RemoveEqualCase>
{
};

TEST_P(LongRemoveEqual, KeepsThePointsThatEqualNoEarlierOne)
{
    const RemoveEqualCase& c = GetParam();
    CKmPoint3dArray a;
    for (const CKmPoint3d& p : c.points)
        a.Add(p);
    std::vector<CKmPoint3d> expected;
    for (const int k : c.kept)
        expected.push_back(c.points[static_cast<size_t>(k)]);
    for (int k = 0; k < 20; ++k) {
        a.Add(P(5000.0 + 10.0 * k, -700.0));
        expected.push_back(P(5000.0 + 10.0 * k, -700.0));
    }
    EXPECT_EQ(A::RemoveEqual(a), static_cast<int>(expected.size()));
    const std::vector<CKmPoint3d> got = V(a);
    ASSERT_EQ(got.size(), expected.size());
    for (size_t k = 0; k < got.size(); ++k) {
        // By their bits: nan compares unequal to itself.
        EXPECT_EQ(std::memcmp(&got[k], &expected[k], sizeof(CKmPoint3d)), 0) << k;
    }
}

const double kNan = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();
INSTANTIATE_TEST_SUITE_P(
    PointArrayOperator, LongRemoveEqual,
    ::testing::Values(
        // Each near the one before, the last not near the first: all go but the first.
        RemoveEqualCase{"ChainOfNearPoints", {P(0, 1), P(4e-9, 1), P(8e-9, 1)}, {0}},
        // Far out the relative tolerance passes a gap ten times the absolute one.
        RemoveEqualCase{"FarOutWithinTheRelativeTolerance", {P(1e6, 2), P(1e6 + 5e-8, 2), P(1e6 + 1e-6, 2)}, {0, 2}},
        RemoveEqualCase{"OneColumn", {P(3, 0), P(3, 1), P(3, 2), P(3, 1), P(3, 0), P(3, 3)}, {0, 1, 2, 5}},
        // The copy stands first in x order; the earlier point is kept.
        RemoveEqualCase{"LaterPointLeftOfAnEarlierOne", {P(9, 0), P(1, 0), P(1 - 1e-9, 0), P(9 + 1e-9, 0)}, {0, 1}},
        RemoveEqualCase{"NotFiniteX",
                        {P(kNan, 0), P(kNan, 0), P(-kInf, 0), P(-kInf, 0), P(kInf, 4), P(kInf, 4), P(7, 0)},
                        {0, 1, 2, 4, 6}}),
    RowName());

TEST(PointArrayOperator, CopyRanges)
{
    const CKmPoint3dArray source = Points({P(0, 0), P(1, 0), P(2, 0), P(3, 0), P(4, 0)});
    CKmPoint3dArray t;
    A::CopyPointArray(t, source, 1, 3);
    EXPECT_EQ(V(t), (std::vector<CKmPoint3d>{P(1, 0), P(2, 0), P(3, 0)}));
    A::CopyPointArray(t, source, 2, -1);
    EXPECT_EQ(V(t), (std::vector<CKmPoint3d>{P(2, 0), P(3, 0), P(4, 0)}));
    A::CopyPointArray(t, source, 4, 2);
    EXPECT_TRUE(t.IsEmpty());
    A::CopyPointArray(t, source, 3, 99);
    EXPECT_EQ(t.GetSize(), 2);
}

TEST(PointArrayOperator, ExtremePoints)
{
    CKmPoint3dArray a = Points({P(0, 5), P(1, 5), P(2, 3)});
    EXPECT_EQ(A::GetLimitPoint(a, 1, 1), P(0, 5));
    EXPECT_EQ(A::GetLimitPoint(a, 1, 0), P(2, 3));
    EXPECT_EQ(A::GetLimitPoint(a, 7, 1), P(0, 5));
    CKmPoint3dArray empty;
    EXPECT_EQ(A::GetLimitPoint(empty, 0, 1), P(0, 0));
    EXPECT_EQ(A::GetLimitPoint(a.GetData(), 3, 0, 1), P(2, 3));
    EXPECT_EQ(A::GetMaxCoordValueByPointArray(a, 3), -1.0);
    EXPECT_EQ(A::GetMaxCoordValueByPointArray(a, -1), -1.0);
    EXPECT_EQ(A::GetMaxCoordValueByPointArray(empty, 0), -1.0);
    EXPECT_EQ(A::GetMaxCoordValueByPointArray(a, 0), 2.0);
    EXPECT_EQ(A::GetMinCoordValueByPointArray(a, 1), 3.0);
    EXPECT_EQ(A::GetMinCoordValueByPointArray(a.GetData(), 2, 1), 5.0);
}

TEST(PointArrayOperator, Sorting)
{
    CKmPoint3dArray a = Points({P(3, 0), P(1, 0), P(2, 0)});
    A::SortPointArrayCoord(a, 0, 1);
    EXPECT_EQ(V(a), (std::vector<CKmPoint3d>{P(1, 0), P(2, 0), P(3, 0)}));
    A::SortPointArrayCoord(a, 5, 0);
    EXPECT_EQ(V(a), (std::vector<CKmPoint3d>{P(1, 0), P(2, 0), P(3, 0)}));
    // Equal keys are not kept in order by the exchange sort.
    CKmPoint3dArray ties = Points({P(2, 1), P(2, 2), P(1, 0)});
    A::SortPointArrayCoord(ties, 0, 1);
    EXPECT_EQ(V(ties), (std::vector<CKmPoint3d>{P(1, 0), P(2, 2), P(2, 1)}));
    CKmPoint3d plain[] = {P(3, 4), P(1, 0), P(0, 2)};
    A::SortPointArrayDist(plain, 3, P(0, 0), 1);
    EXPECT_EQ(plain[0], P(1, 0));
    EXPECT_EQ(plain[1], P(0, 2));
    EXPECT_EQ(plain[2], P(3, 4));
    A::SortPointArrayDist(plain, 3, P(0, 0), 0);
    EXPECT_EQ(plain[0], P(3, 4));
}

TEST(PointArrayOperator, SnapCoordinate)
{
    const CKmPoint3dArray grid = Points({P(10, 0), P(20, 0)});
    CKmPoint3d p(10.003, 5, 0);
    A::AdjustPointCoord(grid, p, 1, 0.01, 0.5);
    EXPECT_DOUBLE_EQ(p.x, 10.5);
    CKmPoint3d q(10.003, 5, 0);
    A::AdjustPointCoord(grid, q, 1, 0.001, 0.5);
    EXPECT_DOUBLE_EQ(q.x, 10.003);
    CKmPoint3d r(7, 0.004, 1);
    A::AdjustPointCoord(grid, r, 0, 0.01, 0);
    EXPECT_EQ(r, P(7, 0, 1));
}

TEST(PointArrayOperator, TransformsAndConversions)
{
    CKmPoint3dArray a = Points({P(1, 0), P(2, 0)});
    A::TranslationPtArray(a, CKmVector3d(0, 1, 0));
    EXPECT_EQ(V(a), (std::vector<CKmPoint3d>{P(1, 1), P(2, 1)}));
    A::ScalingPtArray(a, 2, P(0, 0));
    EXPECT_EQ(V(a), (std::vector<CKmPoint3d>{P(2, 2), P(4, 2)}));
    A::MirroringPtArray(a, P(0, 0), P(1, 0));
    EXPECT_EQ(V(a), (std::vector<CKmPoint3d>{P(2, -2), P(4, -2)}));
    CKmPoint3d plain[] = {P(1, 1), P(2, 2)};
    A::TransformPtArray(plain, 2, CKmMatrix3d::Translation(CKmVector3d(1, 1, 1)));
    EXPECT_EQ(plain[1], P(3, 3, 1));
    A::ReversePointArray(plain, 2);
    EXPECT_EQ(plain[0], P(3, 3, 1));
    CKmPoint3dArray target = Points({kA, kB, kC});
    EXPECT_EQ(A::Point3dArrayStatic2Dynamic(plain, 2, target), 5);
    EXPECT_EQ(target[0], kA);
    EXPECT_EQ(target[3], P(3, 3, 1));
    CKmPoint3d out[2];
    EXPECT_EQ(A::Dynamic2Point3dArrayStatic(out, 2, target), 2);
    EXPECT_EQ(out[1], kB);
    CKmPoint3dArray filled;
    A::CreatePointArray(filled, kC, 2);
    EXPECT_EQ(V(filled), (std::vector<CKmPoint3d>{kC, kC}));
}

TEST(PointArrayOperator, Extents)
{
    EXPECT_TRUE(A::GetPtArrayExtents(CKmPoint3dArray()).ExtentsNull());
    const CKmExtents3d e = A::GetPtArrayExtents(Points({P(1, 5), P(-1, 2, 3)}));
    EXPECT_EQ(e.MinPoint(), P(-1, 2, 0));
    EXPECT_EQ(e.MaxPoint(), P(1, 5, 3));
    const CKmPoint3d plain[] = {P(0, 0), P(2, 2)};
    EXPECT_EQ(A::GetPtArrayExtents(plain, 2).MaxPoint(), P(2, 2));
}
}

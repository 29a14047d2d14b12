#pragma once
// Helpers shared by the curve tests: polylines from vertex lists and
// tolerant point checks.
#include "CKmPoint3d.h"
#include "CKmPolyline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <vector>

namespace curvetest
{
inline constexpr double kPi = 3.141592653589793;
inline constexpr double kNear = 1e-9;

// Base with every pure virtual curve member stubbed out: shows what the base itself holds.
template <class Base>
class StubCurve : public Base
{
public:
    void GetGeomExtents(CKmExtents3d&) const override {}
    void TransformBy(const CKmMatrix3d&) override {}
    double Length() const override { return 0; }
    int GetPointByDistance(double, CKmPoint3d&) const override { return 0; }
    int GetDistanceByPoint(CKmPoint3d, double&) const override { return 0; }
    int GetIntersectPoint(const CKmCurve* const&, CArray<CKmPoint3d, CKmPoint3d&>&, int, int) const override
    {
        return 0;
    }
    int PointOnCurve(const CKmPoint3d&, int) const override { return 0; }
    int Extend(int, CKmCurve*, int) override { return 0; }
    int GetFactorByPoint(CKmPoint3d, double&) const override { return 0; }
    int GetPointByFactor(double, CKmPoint3d&) const override { return 0; }
    double GetArea() const override { return 0; }
    int GetOrthPt(CKmPoint3d&, const CKmPoint3d&, int) const override { return 0; }
};

struct V
{
    double x;
    double y;
    double bulge = 0.0;
};

inline CKmPolyline Poly(std::initializer_list<V> vs, int closed = 0)
{
    CKmPolyline pl;
    for (const V& v : vs)
        pl.AddPoint(CKmPoint3d(v.x, v.y, 0.0), v.bulge);
    pl.SetClosed(closed);
    return pl;
}

inline ::testing::AssertionResult PointNear(const CKmPoint3d& actual, const CKmPoint3d& expected,
                                            double tol = kNear)
{
    if (std::fabs(actual.x - expected.x) <= tol && std::fabs(actual.y - expected.y) <= tol &&
        std::fabs(actual.z - expected.z) <= tol)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << actual.x << ", " << actual.y << ", " << actual.z
                                         << "), expected (" << expected.x << ", " << expected.y << ", "
                                         << expected.z << ")";
}

inline ::testing::AssertionResult VectorNear(const CKmVector3d& actual, const CKmVector3d& expected,
                                             double tol = kNear)
{
    return PointNear(CKmPoint3d(actual.x, actual.y, actual.z), CKmPoint3d(expected.x, expected.y, expected.z),
                     tol);
}

// Vertices and bulges of pl against the expected list.
inline ::testing::AssertionResult SameVertices(const CKmPolyline& pl, const std::vector<V>& expected,
                                               double tol = 1e-9)
{
    if (pl.GetVertexSize() != expected.size())
        return ::testing::AssertionFailure() << "vertex count " << pl.GetVertexSize() << ", expected "
                                             << expected.size();
    for (unsigned i = 0; i < expected.size(); ++i)
    {
        const CKmPoint3d p = pl.GetPoint(i);
        double b = 0.0;
        pl.GetBulge(i, b);
        const V& e = expected[i];
        if (std::fabs(p.x - e.x) > tol || std::fabs(p.y - e.y) > tol || std::fabs(b - e.bulge) > tol)
            return ::testing::AssertionFailure() << "vertex " << i << " is (" << p.x << ", " << p.y << ") bulge "
                                                 << b << ", expected (" << e.x << ", " << e.y << ") bulge "
                                                 << e.bulge;
    }
    return ::testing::AssertionSuccess();
}

inline std::vector<CKmPoint3d> Points(const CArray<CKmPoint3d, CKmPoint3d&>& a)
{
    return std::vector<CKmPoint3d>(a.begin(), a.end());
}

inline ::testing::AssertionResult SamePoints(const std::vector<CKmPoint3d>& actual,
                                             const std::vector<CKmPoint3d>& expected, double tol = 1e-9)
{
    if (actual.size() != expected.size())
        return ::testing::AssertionFailure() << "count " << actual.size() << ", expected " << expected.size();
    for (size_t i = 0; i < actual.size(); ++i)
    {
        auto r = PointNear(actual[i], expected[i], tol);
        if (!r)
            return r << " at index " << i;
    }
    return ::testing::AssertionSuccess();
}
} // namespace curvetest

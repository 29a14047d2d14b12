#pragma once
// Regular polygon given by its centre, circumradius, number of sides and the
// direction of its first vertex; the vertices follow clockwise.
#include "CKmCurve.h"
#include "CKmPoint3d.h"
#include "CKmVector3d.h"

#include <vector>

class CKmPolygon : public CKmCurve
{
public:
    CKmPoint3d center;
    double radius = 5.0;
    int sides = 3;
    CKmVector3d startVector{0.0, 1.0, 0.0};

    CKmPolygon();
    CKmPolygon(const CKmPoint3d& center, double radius, int sides, const CKmVector3d& startVector);
    CKmPolygon(const CKmPolygon& other);
    CKmPolygon& operator=(const CKmPolygon& other);
    ~CKmPolygon() override;

    // Appends the vertices; returns the new size of pts.
    int GetPolygonVertex(CArray<CKmPoint3d, CKmPoint3d&>& pts) const;
    // Writes the first min(sides, max) vertices; returns that number.
    int GetPolygonVertex(CKmPoint3d* pts, int max) const;

    CKmCurve::Class GetCurveClass() const override;
    void GetGeomExtents(CKmExtents3d& ext) const override;
    // Centre and first vertex by the point transform, so rotations turn the
    // polygon; the radius is scaled.
    void TransformBy(const CKmMatrix3d& m) override;
    double Length() const override;
    // Not implemented: pt unchanged, 1.
    int GetPointByDistance(double d, CKmPoint3d& pt) const override;
    // The operations below answering 0 are not supported by a polygon.
    int GetDistanceByPoint(CKmPoint3d pt, double& d) const override;
    int GetIntersectPoint(const CKmCurve* const& other, CArray<CKmPoint3d, CKmPoint3d&>& pts,
                          int extendThis, int extendOther) const override;
    int PointOnCurve(const CKmPoint3d& pt, int unused) const override;
    int Extend(int atStart, CKmCurve* other, int both) override;
    int GetFactorByPoint(CKmPoint3d pt, double& f) const override;
    int GetPointByFactor(double f, CKmPoint3d& pt) const override;
    double GetArea() const override;
    int GetOrthPt(CKmPoint3d& foot, const CKmPoint3d& pt, int extend) const override;

private:
    std::vector<CKmPoint3d> Vertices(int max) const;
};

#pragma once
// Full circle in the XY plane about a centre.
#include "CKmCurve.h"
#include "CKmPoint3d.h"

class CKmCircle : public CKmCurve
{
public:
    CKmPoint3d center;
    double radius = 0.0;

    CKmCircle();
    CKmCircle(const CKmPoint3d& center, double radius);
    CKmCircle(const CKmCircle& other);
    CKmCircle& operator=(const CKmCircle& other);
    ~CKmCircle() override;

    CKmCurve::Class GetCurveClass() const override;
    void GetGeomExtents(CKmExtents3d& ext) const override;
    void TransformBy(const CKmMatrix3d& m) override;
    double Length() const override;
    // Not implemented: pt unchanged, 1.
    int GetPointByDistance(double d, CKmPoint3d& pt) const override;
    // The operations below answering 0 are not supported by a circle.
    int GetDistanceByPoint(CKmPoint3d pt, double& d) const override;
    int GetIntersectPoint(const CKmCurve* const& other, CArray<CKmPoint3d, CKmPoint3d&>& pts,
                          int extendThis, int extendOther) const override;
    // 1 when pt lies on the circle within the default tolerance 5e-9.
    int PointOnCurve(const CKmPoint3d& pt, int unused) const override;
    int Extend(int atStart, CKmCurve* other, int both) override;
    int GetFactorByPoint(CKmPoint3d pt, double& f) const override;
    int GetPointByFactor(double f, CKmPoint3d& pt) const override;
    double GetArea() const override;
    int GetOrthPt(CKmPoint3d& foot, const CKmPoint3d& pt, int unused) const override;
};

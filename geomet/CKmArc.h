#pragma once
// Circular arc in the XY plane, running counter-clockwise from its start
// direction to its end direction about a centre; the segments of a polyline
// are handed out as arcs of this kind. Angles are radians from +x.
#include "CKmCurve.h"
#include "CKmPoint3d.h"
#include "CKmVector3d.h"

class CKmArc : public CKmCurve
{
public:
    CKmPoint3d center;
    double radius = 0.0;
    // Directions from the centre to the start and end points; only their XY
    // direction counts, their length is free.
    CKmVector3d startVector;
    CKmVector3d endVector;

    CKmArc();
    CKmArc(const CKmPoint3d& center, double radius, const CKmVector3d& startVector,
           const CKmVector3d& endVector);
    CKmArc(const CKmPoint3d& center, double radius, double startAngle, double endAngle);
    // Copies the geometry only; the caller's parameter is not taken over.
    CKmArc(const CKmArc& other);
    CKmArc& operator=(const CKmArc& other);
    ~CKmArc() override;

    // Arc about center from startPt to endPt (counter-clockwise). 0 when the
    // two points are not at one distance (within tol, negative: 5e-9) or that
    // distance is zero; the arc is then unchanged.
    int SetArcBy3Pt(const CKmPoint3d& center, const CKmPoint3d& startPt, const CKmPoint3d& endPt);
    int SetArcBy3PtPreci(const CKmPoint3d& center, const CKmPoint3d& startPt,
                         const CKmPoint3d& endPt, double tol);

    CKmCurve::Class GetCurveClass() const override;
    void GetGeomExtents(CKmExtents3d& ext) const override;
    // Centre by the point transform; the end points are carried along by the
    // point transform too, and exchanged under a mirroring, so the arc keeps
    // covering the transformed points counter-clockwise.
    void TransformBy(const CKmMatrix3d& m) override;
    double Length() const override;
    int GetPointByDistance(double d, CKmPoint3d& pt) const override;
    int GetDistanceByPoint(CKmPoint3d pt, double& d) const override;
    int GetIntersectPoint(const CKmCurve* const& other, CArray<CKmPoint3d, CKmPoint3d&>& pts,
                          int extendThis, int extendOther) const override;
    int PointOnCurve(const CKmPoint3d& pt, int unused) const override;
    // Not supported for arcs: 0, nothing changes.
    int Extend(int atStart, CKmCurve* other, int both) override;
    int GetFactorByPoint(CKmPoint3d pt, double& f) const override;
    int GetPointByFactor(double f, CKmPoint3d& pt) const override;
    double GetArea() const override;
    int GetOrthPt(CKmPoint3d& foot, const CKmPoint3d& pt, int extend) const override;

    virtual int GetDistanceByPointPreci(CKmPoint3d pt, double& d, double tol) const;
    // Lengthens the arc by length at its start or end (negative shortens);
    // always 1.
    virtual int Extend(int atStart, double length);
    virtual CKmPoint3d GetStartPt() const;
    virtual CKmPoint3d GetEndPt() const;

    CKmPoint3d GetArcCenter() const { return center; }
    double GetRadius() const { return radius; }
    // The sweep angle in radians, in [0, 2pi) (not a length).
    double GetArcRadius() const;
    CKmVector3d GetStartVector() const { return startVector; }
    CKmVector3d GetEndVector() const { return endVector; }
    // Angle forms: 1 in (-pi/2, 3pi/2], 2 in [0, 2pi). The end angles are
    // raised by 2pi when below the start angle.
    double GetStartAngle() const;
    double GetStartAngle2() const;
    double GetEndAngle() const;
    double GetEndAngle2() const;
    void GetLimitCoordinate(double& maxX, double& minX, double& maxY, double& minY) const;
};

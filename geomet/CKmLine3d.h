#pragma once
// A straight segment from a start point to an end point, the line member of
// the curve family. Plane results (crossings, offsets, feet) carry z = 0.
#include "CKmCurve.h"
#include "CKmPoint3d.h"
#include "CKmVector3d.h"

class CKmArc;
class CKmPolyline;

class CKmLine3d : public CKmCurve
{
public:
    CKmLine3d();
    CKmLine3d(const CKmPoint3d& start, const CKmPoint3d& end);
    CKmLine3d(const CKmPoint3d& p, const CKmVector3d& v);
    // Copies the two points only: the copy keeps its own parameter.
    CKmLine3d(const CKmLine3d& other);
    CKmLine3d& operator=(const CKmLine3d& other);

    CKmLine3d& Set(const CKmPoint3d& p, const CKmVector3d& v);
    CKmLine3d& Set(const CKmPoint3d& p1, const CKmPoint3d& p2);
    CKmLine3d operator+(const CKmVector3d& v) const;
    CKmLine3d operator-(const CKmVector3d& v) const;
    CKmLine3d& operator+=(const CKmVector3d& v);
    CKmLine3d& operator-=(const CKmVector3d& v);

    CKmPoint3d GetStart() const { return m_ptStart; }
    CKmPoint3d GetEnd() const { return m_ptEnd; }
    CKmVector3d Vector() const;
    CKmPoint3d MiddlePoint() const;
    // The end moves to the point at len from the start.
    void SetLength(double len);
    // Direction angle in (0, 2pi]; +x gives 2pi.
    double Angle() const;
    CKmPoint3d GetPointByDistance(double d) const;
    CKmPoint3d GetPointByFactor(double t) const;
    CKmPoint3d GetPointByCoordinate(double c, int byX, int* ok) const;
    // Walk a along the line, turn counter-clockwise by angle, walk b (z = 0).
    CKmPoint3d GetPointByRoate(double a, double b, double angle) const;
    int PointOnLine(const CKmPoint3d& p, int infinite) const;
    // 1 when p lies strictly to the right of start -> end.
    int PointOnLineRight(const CKmPoint3d& p) const;
    int Parallel(const CKmLine3d& other) const;
    // A x + B y + C = 0; 0 when start equals end.
    int GetFormulaModulusBy2Pt(double& A, double& B, double& C) const;
    int GetIntersect(const CKmLine3d& other, CKmPoint3d& out, int extendThis, int extendOther) const;
    double GetYByX(double x, int* ok) const;
    double GetXByY(double y, int* ok) const;
    // Distance in XY from p to the unbounded line (3-D to the start of a zero line).
    double GetDistanceByPoint(const CKmPoint3d& p) const;
    // False when the line has zero length or p lies on it.
    bool GetPerpendicularFoot(CKmPoint3d& foot, const CKmPoint3d& p) const;
    // Moves the line by d to its left (z = 0).
    void Offset(double d);
    void ExtendLine(int atStart, double d);
    int ExtendLine(int atStart, CKmLine3d& other, int both);
    int ExtendArc(int atStart, CKmArc& arc, int both);
    int ExtendPolyline(int atStart, CKmPolyline& poly, int both);
    void Reverse();
    void Sort(int byX, int ascending);

    Class GetCurveClass() const override;
    void GetGeomExtents(CKmExtents3d& e) const override;
    void TransformBy(const CKmMatrix3d& m) override;
    double Length() const override;
    int GetPointByDistance(double d, CKmPoint3d& out) const override;
    // Writes the distance from p to the line (not along it) and returns 0.
    int GetDistanceByPoint(CKmPoint3d p, double& d) const override;
    int GetIntersectPoint(const CKmCurve* const& other, CArray<CKmPoint3d, CKmPoint3d&>& pts,
                          int extendThis, int extendOther) const override;
    int PointOnCurve(const CKmPoint3d& p, int flag) const override;
    int Extend(int atStart, CKmCurve* other, int both) override;
    int GetFactorByPoint(CKmPoint3d p, double& t) const override;
    int GetPointByFactor(double t, CKmPoint3d& out) const override;
    double GetArea() const override;
    int GetOrthPt(CKmPoint3d& foot, const CKmPoint3d& p, int extend) const override;

    CKmPoint3d m_ptStart;
    CKmPoint3d m_ptEnd;
};

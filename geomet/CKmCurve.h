#pragma once
// Abstract base of the curve family (line, circle, arc, polygon, polyline):
// its kind, extents, measures, intersections and run-on to another curve,
// and one integer of the caller's that the library never interprets.
#include "CKmBase.h"
#include "CKmPoint3d.h"

#include "CArray.h"
#include "WinTypes.h"

class CKmExtents3d;
class CKmMatrix3d;

class CKmCurve : public CKmBase
{
public:
    enum Class
    {
        ClassNone = 0,
        ClassLine = 1,
        ClassCircle = 2,
        ClassArc = 3,
        ClassPolygon = 4,
        ClassPolyline = 5
    };

    CKmCurve() = default;
    CKmCurve(const CKmCurve&) = default;
    CKmCurve& operator=(const CKmCurve&) = default;

    // The virtual operations keep this order.
    virtual Class GetCurveClass() const;
    // Adds the curve to e (e is not reset).
    virtual void GetGeomExtents(CKmExtents3d& e) const = 0;
    virtual void TransformBy(const CKmMatrix3d& m) = 0;
    virtual double Length() const = 0;
    virtual int GetPointByDistance(double d, CKmPoint3d& out) const = 0;
    virtual int GetDistanceByPoint(CKmPoint3d p, double& d) const = 0;
    // Appends the crossings with other to pts.
    virtual int GetIntersectPoint(const CKmCurve* const& other, CArray<CKmPoint3d, CKmPoint3d&>& pts,
                                  int extendThis, int extendOther) const = 0;
    virtual int PointOnCurve(const CKmPoint3d& p, int flag) const = 0;
    // Runs the curve on (its start when atStart is nonzero) until it meets other;
    // both nonzero lets other change too.
    virtual int Extend(int atStart, CKmCurve* other, int both) = 0;
    virtual int GetFactorByPoint(CKmPoint3d p, double& t) const = 0;
    virtual int GetPointByFactor(double t, CKmPoint3d& out) const = 0;
    virtual double GetArea() const = 0;
    virtual int GetOrthPt(CKmPoint3d& foot, const CKmPoint3d& p, int extend) const = 0;
    virtual void SetParam(LONG param);
    virtual LONG GetParam() const;

protected:
    void SetCurveClass(Class c) { m_eClass = c; }

private:
    Class m_eClass = ClassNone;
    LONG m_lParam = 0;
};

#pragma once
// An axis-aligned box given by its minimum and maximum corners. An empty
// (null) box is marked by an explicit flag; its corners then hold the
// sentinel 1e-11 so that measures of a null box stay as they were.
#include "CKmBase.h"
#include "CKmPoint3d.h"
#include "CKmVector3d.h"

#include "CArray.h"

class CKmMatrix3d;

class CKmExtents3d : public CKmBase
{
public:
    CKmExtents3d();
    // Corners stored as given (not sorted).
    CKmExtents3d(const CKmPoint3d& minPt, const CKmPoint3d& maxPt);
    CKmExtents3d(const CKmPoint3d& p, const CKmVector3d& v);

    void InitExtentsNull();
    bool ExtentsNull() const { return m_bNull; }
    void Set(const CKmExtents3d& e);
    void Set(const CKmPoint3d& minPt, const CKmPoint3d& maxPt);
    CKmPoint3d MinPoint() const { return m_ptMin; }
    CKmPoint3d MaxPoint() const { return m_ptMax; }
    double Width() const;
    double Heigh() const;
    double Thick() const;
    CKmPoint3d CenterPt() const;
    // Grows the box by d on every side; a null box stays null.
    void Offset(double d);

    void AddPoint(const CKmPoint3d& p);
    void AddPoint(const CKmPoint3d* points, int n);
    void AddPoint(const CArray<CKmPoint3d, CKmPoint3d&>& points);
    void AddExtents(const CKmExtents3d& e);

    // Both corners transformed as points, not re-sorted; a null box stays null.
    void Transform(const CKmMatrix3d& m);
    CKmExtents3d& operator*=(const CKmMatrix3d& m);
    CKmExtents3d operator*(const CKmMatrix3d& m) const;
    CKmExtents3d operator+(CKmVector3d v) const;
    CKmExtents3d operator-(CKmVector3d v) const;
    CKmExtents3d& operator+=(CKmVector3d v);
    CKmExtents3d& operator-=(CKmVector3d v);

    // Union and intersection (tolerant: touching boxes overlap).
    CKmExtents3d operator|(const CKmExtents3d& e) const;
    CKmExtents3d& operator|=(const CKmExtents3d& e);
    CKmExtents3d operator&(const CKmExtents3d& e) const;
    CKmExtents3d& operator&=(const CKmExtents3d& e);

    // Both null, or both corners equal as points.
    bool operator==(const CKmExtents3d& e) const;
    bool operator!=(const CKmExtents3d& e) const { return !(*this == e); }
    // p strictly inside (exact comparisons).
    bool operator>(const CKmPoint3d& p) const;
    // p inside or on the boundary.
    bool operator>=(const CKmPoint3d& p) const;
    // This box lies within e.
    bool operator<=(const CKmExtents3d& e) const;
    // This box contains e.
    bool operator>=(const CKmExtents3d& e) const;
    bool PointInExtents(const CKmPoint3d& p, bool boundary) const;
    bool ExtentsInExtents(const CKmExtents3d& e, bool boundary) const;
    // The two boxes overlap in XY: each reaches more than `tolerance` past
    // the near side of the other, in x and in y. A negative tolerance asks
    // for that much gap (boxes nearer than it overlap); 0 lets touching
    // boxes stand apart. A null box overlaps nothing.
    bool Overlaps(const CKmExtents3d& e, double tolerance = 0.0) const;

    // h, v in -1, 0, 1: min, middle, max of x and y; z = 0; other values give 0.
    CKmPoint3d GetSidePt(int h, int v) const;
    // The segment p1-p2 crosses the box outline in XY (or lies in it when inside).
    bool LineCrossExtents(const CKmPoint3d& p1, const CKmPoint3d& p2, bool inside) const;

private:
    CKmPoint3d m_ptMin;
    CKmPoint3d m_ptMax;
    bool m_bNull = true;
};

#pragma once
// Arc entity: counter-clockwise from the direction of its start vector to the
// direction of its end vector (angles in radians from the x axis).
#include "CKgEntity.h"
#include "CKmPoint3d.h"
#include "CKmVector3d.h"

#include <vector>

class CKmArc;

class CKgArc : public CKgCurve
{
public:
    CKgArc() { SetEntityClass(CKgEnum::kArc); }
    CKgArc(const CKgArc&) = default;
    explicit CKgArc(const CKmArc& arc);
    // The vectors are stored as they come.
    CKgArc(const CKmPoint3d& center, double radius, const CKmVector3d& start, const CKmVector3d& end);
    CKgArc(const CKmPoint3d& center, double radius, double startAngle, double endAngle);

    int SetCenterPoint(CKmPoint3d p) { m_center = p; return 0; }
    CKmPoint3d CenterPoint() const { return m_center; }
    int SetRadius(double r) { m_radius = r; return 0; }
    double Radius() const { return m_radius; }
    int SetStartAngle(double angle);
    int SetEndAngle(double angle);
    double StartAngle() const;
    double EndAngle() const;
    // A zero vector gives 5 and changes nothing; others are stored as unit vectors.
    int SetStartVector3d(CKmVector3d v);
    int SetEndVector3d(CKmVector3d v);
    CKmVector3d StartVector3d() const { return m_startVector; }
    CKmVector3d EndVector3d() const { return m_endVector; }
    // At z 0, not the centre's z.
    CKmPoint3d StartPoint() const;
    CKmPoint3d EndPoint() const;
    CKmPoint3d MidPoint() const;

    // n + 1 points of the arc's sweep at the z of its centre, n = 1 + the
    // sweep in whole degrees; angles from the XY angles of the arc's vectors.
    static std::vector<CKmPoint3d> SweepPoints(const CKmArc& arc);
    // Adds the corners of the arc's XY bounding box at the centre's z.
    static void AddArcExtents(const CKmArc& arc, CKmExtents3d& extents);

    CKgEnum::ErrorStatus GetGeomExtents(CKmExtents3d& extents) const override;
    CKgEnum::ErrorStatus TransformBy(const CKmMatrix3d& matrix) override;
    std::unique_ptr<CKgEntity> Clone() const override { return std::make_unique<CKgArc>(*this); }
    bool IsSelect(const CKmExtents3d& box, bool crossing) const override;
    CKgEnum::ErrorStatus GetOsnapPoints(CKgEnum::OsnapMode mode,
                                        CArray<CKmPoint3d, CKmPoint3d&>& points) const override;

protected:
    CKgEnum::ErrorStatus DrawGeometry() override;

private:
    CKmArc Geometry() const;

    CKmPoint3d m_center;
    double m_radius = 1.0;
    CKmVector3d m_startVector{1.0, 0.0, 0.0};
    CKmVector3d m_endVector{-1.0, 0.0, 0.0};
};

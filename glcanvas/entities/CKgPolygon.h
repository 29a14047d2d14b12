#pragma once
// Regular polygon entity: centre, circumradius, vertex count and the
// direction from the centre to the first vertex; outlined or filled.
#include "CKgEntity.h"
#include "CKmPoint3d.h"
#include "CKmVector3d.h"

#include <vector>

class CKmPolygon;

class CKgPolygon : public CKgCurve
{
public:
    CKgPolygon() { SetEntityClass(CKgEnum::kPolygon); }
    CKgPolygon(const CKgPolygon&) = default;
    CKgPolygon(const CKmPolygon& polygon, bool filled);
    CKgPolygon(const CKmPoint3d& center, double radius, int count, const CKmVector3d& direction, bool filled);

    int SetCenterPoint(CKmPoint3d p) { m_center = p; return 0; }
    CKmPoint3d CenterPoint() const { return m_center; }
    int SetRadius(double r) { m_radius = r; return 0; }
    double Radius() const { return m_radius; }
    int SetVertexSize(int n) { m_count = n; return 0; }
    int VertexSize() const { return m_count; }
    int SetVertexDirect(CKmVector3d v) { m_direction = v; return 0; }
    CKmVector3d VertexDirect() const { return m_direction; }
    int SetIsFilled(bool on) { m_filled = on; return 0; }
    bool IsFilled() const { return m_filled; }
    using CKgEntity::SetParam;
    using CKgEntity::GetParam;
    int SetParam(const CKmPolygon& polygon, bool filled);
    int GetParam(CKmPolygon& polygon, bool* filled) const;
    // Writes min(max, count) vertices; returns that number.
    int GetPoints(CKmPoint3d* out, int max) const;

    CKgEnum::ErrorStatus GetGeomExtents(CKmExtents3d& extents) const override;
    CKgEnum::ErrorStatus TransformBy(const CKmMatrix3d& matrix) override;
    std::unique_ptr<CKgEntity> Clone() const override { return std::make_unique<CKgPolygon>(*this); }
    bool IsSelect(const CKmExtents3d& box, bool crossing) const override;
    CKgEnum::ErrorStatus GetOsnapPoints(CKgEnum::OsnapMode mode,
                                        CArray<CKmPoint3d, CKmPoint3d&>& points) const override;

protected:
    CKgEnum::ErrorStatus DrawGeometry() override;

private:
    // Empty for a count below 1.
    std::vector<CKmPoint3d> Vertices() const;

    CKmPoint3d m_center;
    double m_radius = 1.0;
    int m_count = 3;
    CKmVector3d m_direction{0.0, 1.0, 0.0};
    bool m_filled = false;
};

#pragma once
// Lightweight polyline entity: vertices with a bulge each (0 straight,
// non-zero an arc segment, negative clockwise), open or closed, a closed one
// optionally filled. Segment i runs from vertex i to vertex i + 1.
#include "CKgEntity.h"
#include "CKmPoint3d.h"

class CKmArc;
class CKmLine3d;
class CKmPolyline;

class CKgPolyline : public CKgCurve
{
public:
    CKgPolyline() { SetEntityClass(CKgEnum::kPolyline); }
    CKgPolyline(const CKgPolyline&) = default;
    CKgPolyline(const CKmPolyline& polyline, bool filled);
    CKgPolyline(const CKmPoint3d* points, int count, bool closed, bool filled);
    CKgPolyline(const CKmPoint3d* points, const double* bulges, int count, bool closed, bool filled);

    int SetPoints(const CKmPoint3d* points, int count);
    int SetPoints(const CKmPoint3d* points, const double* bulges, int count);
    int SetPoints(const CArray<CKmPoint3d>& points);
    // 5 and no change when the arrays differ in length.
    int SetPoints(const CArray<CKmPoint3d>& points, const CArray<double>& bulges);
    // 5 for an index outside the vertices.
    int SetPoint(CKmPoint3d point, int index);
    int SetPoint(CKmPoint3d point, double bulge, int index);
    int GetPoint(CKmPoint3d& point, int index) const;
    int GetBluge(double& bulge, int index) const;
    int SetClosed(int closed) { m_closed = closed; return 0; }
    int IsClosed() const { return m_closed; }
    int SetFilled(bool on) { m_filled = on; return 0; }
    bool IsFilled() const { return m_filled; }
    int SetConstWidth(double w) { m_width = w; return 0; }
    double ConstWidth() const { return m_width; }
    int VertexSize() const { return m_vertices.GetSize(); }
    using CKgEntity::SetParam;
    using CKgEntity::GetParam;
    int SetParam(const CKmPolyline& polyline, bool filled);
    int GetParam(CKmPolyline& polyline, bool* filled) const;

    CKgEnum::ErrorStatus GetGeomExtents(CKmExtents3d& extents) const override;
    CKgEnum::ErrorStatus TransformBy(const CKmMatrix3d& matrix) override;
    std::unique_ptr<CKgEntity> Clone() const override { return std::make_unique<CKgPolyline>(*this); }
    bool IsSelect(const CKmExtents3d& box, bool crossing) const override;
    CKgEnum::ErrorStatus GetOsnapPoints(CKgEnum::OsnapMode mode,
                                        CArray<CKmPoint3d, CKmPoint3d&>& points) const override;

protected:
    CKgEnum::ErrorStatus DrawGeometry() override;
    bool IsSelectLine(const CKmLine3d& line, const CKmExtents3d& box, bool crossing) const;
    bool IsSelectArc(const CKmArc& arc, const CKmExtents3d& box, bool crossing) const;
    void GetGeomExtents(CKmExtents3d& extents, const CKmArc& arc) const;
    // The arc's 181 points without glBegin/glEnd, reversed for a negative bulge.
    void DrawArc(CKmArc& arc, bool reverse);

private:
    CArray<CKmPoint3d, CKmPoint3d&> m_vertices;
    CArray<double, double> m_bulges;
    int m_closed = 0;
    bool m_filled = false;
    double m_width = 0.0;  // stored only
};

#pragma once
// Filled flat figures in space for the 3-D window: triangle, disc, quadrangle
// and polygon. They cannot be picked and offer no snap points.
#include "CKgEntity.h"
#include "CKmPoint3d.h"
#include "CKmVector3d.h"

#include <vector>

class CKgPlane3d : public CKgEntity
{
public:
    CKgPlane3d() { SetEntityClass(CKgEnum::kPlane3d); }
    bool IsSelect(const CKmExtents3d&, bool) const override { return false; }
    CKgEnum::ErrorStatus GetOsnapPoints(CKgEnum::OsnapMode, CArray<CKmPoint3d, CKmPoint3d&>&) const override
    {
        return CKgEnum::eOk;
    }

    // Adds the box of the circle (centre, radius, normal) in space: exact for
    // normals along an axis, an approximation otherwise.
    static void AddCircleExtents(CKmExtents3d& extents, const CKmPoint3d& center, double radius,
                                 const CKmVector3d& normal);
    // Turns +z onto the direction about the current origin; a direction along
    // -z is a half turn about x, one along +z no turn.
    static void RotateOnto(const CKmVector3d& direction);
};

class CKgTriangle3d : public CKgPlane3d
{
public:
    CKgTriangle3d() { SetEntityClass(CKgEnum::kTriangle3d); }
    CKgTriangle3d(const CKmPoint3d& p1, const CKmPoint3d& p2, const CKmPoint3d& p3);
    int SetVertex1(const CKmPoint3d& p) { m_v[0] = p; return 0; }
    int SetVertex2(const CKmPoint3d& p) { m_v[1] = p; return 0; }
    int SetVertex3(const CKmPoint3d& p) { m_v[2] = p; return 0; }
    CKmPoint3d GetVertex1() const { return m_v[0]; }
    CKmPoint3d GetVertex2() const { return m_v[1]; }
    CKmPoint3d GetVertex3() const { return m_v[2]; }
    CKgEnum::ErrorStatus GetGeomExtents(CKmExtents3d& extents) const override;
    CKgEnum::ErrorStatus TransformBy(const CKmMatrix3d& matrix) override;
    std::unique_ptr<CKgEntity> Clone() const override { return std::make_unique<CKgTriangle3d>(*this); }

protected:
    CKgEnum::ErrorStatus DrawGeometry() override;

private:
    CKmPoint3d m_v[3] = {CKmPoint3d(0, 0, 0), CKmPoint3d(50, -50, 0), CKmPoint3d(-50, -50, 0)};
};

class CKgCircle3d : public CKgPlane3d
{
public:
    CKgCircle3d() { SetEntityClass(CKgEnum::kCircle3d); }
    CKgCircle3d(const CKmPoint3d& center, double radius, const CKmVector3d& normal);
    int SetCenterPoint(const CKmPoint3d& p) { m_center = p; return 0; }
    CKmPoint3d CenterPoint() const { return m_center; }
    int SetRadius(double r) { m_radius = r; return 0; }
    double Radius() const { return m_radius; }
    int SetNormalVector(const CKmVector3d& v) { m_normal = v; return 0; }
    CKmVector3d NormalVector() const { return m_normal; }
    CKgEnum::ErrorStatus GetGeomExtents(CKmExtents3d& extents) const override;
    CKgEnum::ErrorStatus TransformBy(const CKmMatrix3d& matrix) override;
    std::unique_ptr<CKgEntity> Clone() const override { return std::make_unique<CKgCircle3d>(*this); }

protected:
    CKgEnum::ErrorStatus DrawGeometry() override;

private:
    CKmPoint3d m_center;
    double m_radius = 10.0;
    CKmVector3d m_normal{0.0, 0.0, 1.0};
};

class CKgQuadrangle3d : public CKgPlane3d
{
public:
    CKgQuadrangle3d() { SetEntityClass(CKgEnum::kQuadrangle3d); }
    // The fourth vertex completes the parallelogram.
    CKgQuadrangle3d(const CKmPoint3d& p1, const CKmPoint3d& p2, const CKmPoint3d& p3);
    CKgQuadrangle3d(const CKmPoint3d& p1, const CKmPoint3d& p2, const CKmPoint3d& p3, const CKmPoint3d& p4);
    int SetVertex1(const CKmPoint3d& p) { m_v[0] = p; return 0; }
    int SetVertex2(const CKmPoint3d& p) { m_v[1] = p; return 0; }
    int SetVertex3(const CKmPoint3d& p) { m_v[2] = p; return 0; }
    int SetVertex4(const CKmPoint3d& p) { m_v[3] = p; return 0; }
    CKmPoint3d GetVertex1() const { return m_v[0]; }
    CKmPoint3d GetVertex2() const { return m_v[1]; }
    CKmPoint3d GetVertex3() const { return m_v[2]; }
    CKmPoint3d GetVertex4() const { return m_v[3]; }
    CKgEnum::ErrorStatus GetGeomExtents(CKmExtents3d& extents) const override;
    CKgEnum::ErrorStatus TransformBy(const CKmMatrix3d& matrix) override;
    std::unique_ptr<CKgEntity> Clone() const override { return std::make_unique<CKgQuadrangle3d>(*this); }

protected:
    CKgEnum::ErrorStatus DrawGeometry() override;
    CKmPoint3d CalculateVertex4() const;

private:
    CKmPoint3d m_v[4] = {CKmPoint3d(0, 0, 0), CKmPoint3d(0, -50, 0), CKmPoint3d(50, -50, 0), CKmPoint3d(50, 0, 0)};
};

class CKgPolyPlane3d : public CKgPlane3d
{
public:
    CKgPolyPlane3d() { SetEntityClass(CKgEnum::kPolyPlane3d); }
    CKgPolyPlane3d(const CKmPoint3d* points, int count);
    int SetPoints(const CKmPoint3d* points, int count);
    int SetPoints(const CArray<CKmPoint3d>& points);
    // 5 for an index outside the vertices.
    int SetPoint(const CKmPoint3d& point, int index);
    int GetPoint(CKmPoint3d& point, int index) const;
    int VertexSize() const { return static_cast<int>(m_points.size()); }
    CKgEnum::ErrorStatus GetGeomExtents(CKmExtents3d& extents) const override;
    CKgEnum::ErrorStatus TransformBy(const CKmMatrix3d& matrix) override;
    std::unique_ptr<CKgEntity> Clone() const override { return std::make_unique<CKgPolyPlane3d>(*this); }

protected:
    CKgEnum::ErrorStatus DrawGeometry() override;

private:
    std::vector<CKmPoint3d> m_points;
};

#pragma once
// Simple solids for the 3-D window drawn with GLU quadrics: cylinder or
// truncated cone, sphere and regular prism. They cannot be picked.
#include "CKgEntity.h"
#include "CKmPoint3d.h"
#include "CKmVector3d.h"

class CKgSolid3d : public CKgEntity
{
public:
    CKgSolid3d() { SetEntityClass(CKgEnum::kSolid3d); }
    bool IsSelect(const CKmExtents3d&, bool) const override { return false; }
    CKgEnum::ErrorStatus GetOsnapPoints(CKgEnum::OsnapMode, CArray<CKmPoint3d, CKmPoint3d&>&) const override
    {
        return CKgEnum::eOk;
    }
};

class CKgCylinder3d : public CKgSolid3d
{
public:
    CKgCylinder3d() { SetEntityClass(CKgEnum::kCylinder3d); }
    CKgCylinder3d(const CKmPoint3d& center, double radius, double height, const CKmVector3d& axis);
    CKgCylinder3d(const CKmPoint3d& center, double radius, double farRadius, double height, const CKmVector3d& axis);
    int SetCenterPoint(const CKmPoint3d& p) { m_center = p; return 0; }
    CKmPoint3d CenterPoint() const { return m_center; }
    int SetTopRadius(double r) { m_radius = r; return 0; }
    double TopRadius() const { return m_radius; }
    int SetBottomRadius(double r) { m_farRadius = r; return 0; }
    double BottomRadius() const { return m_farRadius; }
    int SetHeight(double h) { m_height = h; return 0; }
    double Height() const { return m_height; }
    int SetVector(const CKmVector3d& v) { m_axis = v; return 0; }
    CKmVector3d Vector() const { return m_axis; }
    void GetCircleExtents(CKmExtents3d& extents, const CKmPoint3d& center, double radius) const;
    CKgEnum::ErrorStatus GetGeomExtents(CKmExtents3d& extents) const override;
    CKgEnum::ErrorStatus TransformBy(const CKmMatrix3d& matrix) override;
    std::unique_ptr<CKgEntity> Clone() const override { return std::make_unique<CKgCylinder3d>(*this); }

protected:
    CKgEnum::ErrorStatus DrawGeometry() override;

private:
    CKmPoint3d m_center;
    double m_radius = 10.0;     // at the centre end
    double m_farRadius = 10.0;  // at the far end
    double m_height = 100.0;
    CKmVector3d m_axis{0.0, 0.0, 1.0};
};

class CKgSphere3d : public CKgSolid3d
{
public:
    CKgSphere3d() { SetEntityClass(CKgEnum::kSphere3d); }
    CKgSphere3d(const CKmPoint3d& center, double radius);
    int SetCenterPoint(const CKmPoint3d& p) { m_center = p; return 0; }
    CKmPoint3d CenterPoint() const { return m_center; }
    int SetRadius(double r) { m_radius = r; return 0; }
    double Radius() const { return m_radius; }
    CKgEnum::ErrorStatus GetGeomExtents(CKmExtents3d& extents) const override;
    CKgEnum::ErrorStatus TransformBy(const CKmMatrix3d& matrix) override;
    std::unique_ptr<CKgEntity> Clone() const override { return std::make_unique<CKgSphere3d>(*this); }

protected:
    CKgEnum::ErrorStatus DrawGeometry() override;

private:
    CKmPoint3d m_center;
    double m_radius = 10.0;
};

class CKgPrism3d : public CKgSolid3d
{
public:
    CKgPrism3d() { SetEntityClass(CKgEnum::kPrism3d); }
    CKgPrism3d(int count, const CKmPoint3d& center, double radius, double height, const CKmVector3d& normal,
               const CKmVector3d& start);
    int SetCount(int n) { m_count = n; return 0; }
    int Count() const { return m_count; }
    int SetCenterPoint(const CKmPoint3d& p) { m_center = p; return 0; }
    CKmPoint3d CenterPoint() const { return m_center; }
    int SetRadius(double r) { m_radius = r; return 0; }
    double Radius() const { return m_radius; }
    int SetHeight(double h) { m_height = h; return 0; }
    double Height() const { return m_height; }
    int SetNormalVector(const CKmVector3d& v) { m_normal = v; return 0; }
    CKmVector3d NormalVector() const { return m_normal; }
    int SetStartVector(const CKmVector3d& v) { m_start = v; return 0; }
    CKmVector3d StartVector() const { return m_start; }
    void GetCircleExtents(CKmExtents3d& extents, const CKmPoint3d& center) const;
    CKgEnum::ErrorStatus GetGeomExtents(CKmExtents3d& extents) const override;
    CKgEnum::ErrorStatus TransformBy(const CKmMatrix3d& matrix) override;
    std::unique_ptr<CKgEntity> Clone() const override { return std::make_unique<CKgPrism3d>(*this); }

protected:
    CKgEnum::ErrorStatus DrawGeometry() override;

private:
    int m_count = 6;
    CKmPoint3d m_center;
    double m_radius = 10.0;
    double m_height = 100.0;
    CKmVector3d m_normal{0.0, 0.0, 1.0};
    CKmVector3d m_start{0.0, 0.0, -1.0};
};

#pragma once
// Simple solids for the 3-D window: cylinder or truncated cone, sphere and
// regular prism drawn with GLU quadrics, and a solid of polygon faces over a
// vertex list. They cannot be picked.
#include "CKgEntity.h"
#include "CKmPoint3d.h"
#include "CKmVector3d.h"

#include "CArray.h"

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

// A solid of faces over a vertex list. A derived class names its faces by
// overriding the three face queries; this class has one face without vertices.
class CKgPolySolid3d : public CKgSolid3d
{
public:
    CKgPolySolid3d() { SetEntityClass(CKgEnum::kPolySolid3d); }
    CKgPolySolid3d(const CKmPoint3d* points, int count);

    int SetPoints(const CKmPoint3d* points, int count);
    int SetPoints(const CArray<CKmPoint3d, CKmPoint3d&>& points);
    // 5 for an index outside the vertices.
    int SetPoint(const CKmPoint3d& point, int index);
    int GetPoint(CKmPoint3d& point, int index) const;
    int GetVertexSize() const { return m_vertices.GetSize(); }

    // Number of faces; 1 here.
    virtual int GetSideSize() const { return 1; }
    // Most vertices of one face; 1 here.
    virtual int GetSideMaxPointCount() const { return 1; }
    // Writes the vertex indices of face `side` and sets count (in: the
    // buffer's size); 0 when the face is to be drawn. 0 here, buffer untouched.
    virtual CKgEnum::ErrorStatus GetSidePointVertexIndexs(int side, int* indices, int& count) const
    {
        return CKgEnum::eOk;
    }

    CKgEnum::ErrorStatus GetGeomExtents(CKmExtents3d& extents) const override;
    CKgEnum::ErrorStatus TransformBy(const CKmMatrix3d& matrix) override;
    std::unique_ptr<CKgEntity> Clone() const override { return std::make_unique<CKgPolySolid3d>(*this); }

protected:
    CKgEnum::ErrorStatus DrawGeometry() override;
    // One polygon through the vertices at the indices; a face naming a vertex
    // that does not exist is not drawn (5).
    virtual CKgEnum::ErrorStatus DrawSide(const int* indices, int count);

private:
    CArray<CKmPoint3d, CKmPoint3d&> m_vertices;
};

#pragma once
// The plain curve entities: point, line, circle, arc, ellipse, light-weight
// polyline and the three/four-corner solid. All lie in planes parallel to XY.
#include "Entity.h"

namespace cadhost {

class PointEntity : public Entity
{
public:
    explicit PointEntity(Point3 p = {}) : Entity(ObjectType::Point), m_pos(p) {}
    Point3 position() const { return m_pos; }
    void setPosition(Point3 p) { m_pos = p; }

    Extents3 geomExtents(const Database& db) const override;
    void transformBy(const Matrix3& m) override;
    std::unique_ptr<Entity> clone() const override;
    const char* dxfType() const override { return "POINT"; }
    void writeDxf(DxfOutput& out, const DxfWriteContext& ctx) const override;

private:
    Point3 m_pos;
};

class LineEntity : public Entity
{
public:
    LineEntity(Point3 a = {}, Point3 b = {}) : Entity(ObjectType::Line), m_start(a), m_end(b) {}
    Point3 startPoint() const { return m_start; }
    Point3 endPoint() const { return m_end; }
    void setStartPoint(Point3 p) { m_start = p; }
    void setEndPoint(Point3 p) { m_end = p; }

    Extents3 geomExtents(const Database& db) const override;
    void transformBy(const Matrix3& m) override;
    std::unique_ptr<Entity> clone() const override;
    const char* dxfType() const override { return "LINE"; }
    void writeDxf(DxfOutput& out, const DxfWriteContext& ctx) const override;
    bool valuesFinite(const Database& db) const override;

private:
    Point3 m_start;
    Point3 m_end;
};

class CircleEntity : public Entity
{
public:
    CircleEntity(Point3 c = {}, double r = 0.0) : Entity(ObjectType::Circle), m_center(c), m_radius(r) {}
    Point3 center() const { return m_center; }
    double radius() const { return m_radius; }
    void setCenter(Point3 c) { m_center = c; }
    void setRadius(double r) { m_radius = r; }

    Extents3 geomExtents(const Database& db) const override;
    void transformBy(const Matrix3& m) override;
    std::unique_ptr<Entity> clone() const override;
    const char* dxfType() const override { return "CIRCLE"; }
    void writeDxf(DxfOutput& out, const DxfWriteContext& ctx) const override;
    bool valuesFinite(const Database& db) const override;

private:
    Point3 m_center;
    double m_radius;
};

// Counter-clockwise arc from the start angle to the end angle.
class ArcEntity : public Entity
{
public:
    ArcEntity(Point3 c = {}, double r = 0.0, double a0 = 0.0, double a1 = 0.0);
    Point3 center() const { return m_center; }
    double radius() const { return m_radius; }
    double startAngle() const { return m_start; }
    double endAngle() const { return m_end; }
    Point3 startPoint() const { return polar(m_center, m_start, m_radius); }
    Point3 endPoint() const { return polar(m_center, m_end, m_radius); }
    // Angle swept from start to end, in (0, 2 pi].
    double sweep() const;

    Extents3 geomExtents(const Database& db) const override;
    void transformBy(const Matrix3& m) override;
    std::unique_ptr<Entity> clone() const override;
    const char* dxfType() const override { return "ARC"; }
    void writeDxf(DxfOutput& out, const DxfWriteContext& ctx) const override;

private:
    Point3 m_center;
    double m_radius;
    double m_start;
    double m_end;
};

// Ellipse or elliptical arc: major axis vector, minor/major ratio, parameters.
class EllipseEntity : public Entity
{
public:
    EllipseEntity(Point3 c = {}, Point3 majorAxis = {1, 0, 0}, double ratio = 1.0, double p0 = 0.0,
                  double p1 = 2.0 * kPi);
    Point3 center() const { return m_center; }
    Point3 majorAxis() const { return m_major; }
    double radiusRatio() const { return m_ratio; }
    double startParam() const { return m_p0; }
    double endParam() const { return m_p1; }
    Point3 pointAt(double param) const;

    Extents3 geomExtents(const Database& db) const override;
    void transformBy(const Matrix3& m) override;
    std::unique_ptr<Entity> clone() const override;
    const char* dxfType() const override { return "ELLIPSE"; }
    void writeDxf(DxfOutput& out, const DxfWriteContext& ctx) const override;

private:
    Point3 m_center;
    Point3 m_major;
    double m_ratio;
    double m_p0;
    double m_p1;
};

// Light-weight polyline: 2-D vertices with the bulge of the segment that starts
// there (tan of a quarter of the included angle, positive counter-clockwise),
// and one width for all segments.
class PolylineEntity : public Entity
{
public:
    struct Vertex
    {
        double x = 0.0;
        double y = 0.0;
        double bulge = 0.0;
    };

    PolylineEntity() : Entity(ObjectType::Polyline) {}
    void addVertex(Point3 p, double bulge = 0.0) { m_vertices.push_back({p.x, p.y, bulge}); }
    void reserve(int count) { m_vertices.reserve(static_cast<size_t>(count)); }
    const std::vector<Vertex>& vertices() const { return m_vertices; }
    int numVerts() const { return static_cast<int>(m_vertices.size()); }
    Point3 pointAt(int i) const { return {m_vertices[i].x, m_vertices[i].y, m_elevation}; }
    bool isClosed() const { return m_closed; }
    void setClosed(bool on) { m_closed = on; }
    double elevation() const { return m_elevation; }
    void setElevation(double z) { m_elevation = z; }
    // Width of all segments (the host keeps no per-segment widths).
    double constantWidth() const { return m_constantWidth; }
    void setConstantWidth(double w) { m_constantWidth = w; }
    int numSegments() const;

    Extents3 geomExtents(const Database& db) const override;
    void transformBy(const Matrix3& m) override;
    std::unique_ptr<Entity> clone() const override;
    bool explode(const Database& db, std::vector<std::unique_ptr<Entity>>& pieces) const override;
    const char* dxfType() const override { return "LWPOLYLINE"; }
    void writeDxf(DxfOutput& out, const DxfWriteContext& ctx) const override;
    bool valuesFinite(const Database& db) const override;

private:
    std::vector<Vertex> m_vertices;
    double m_elevation = 0.0;
    double m_constantWidth = 0.0;
    bool m_closed = false;
};

// Filled solid through three or four corners (DXF order: 1, 2, 3, 4 zig-zag).
class SolidEntity : public Entity
{
public:
    SolidEntity(Point3 a = {}, Point3 b = {}, Point3 c = {});
    SolidEntity(Point3 a, Point3 b, Point3 c, Point3 d);
    Point3 corner(int i) const { return m_pts[i]; }

    Extents3 geomExtents(const Database& db) const override;
    void transformBy(const Matrix3& m) override;
    std::unique_ptr<Entity> clone() const override;
    const char* dxfType() const override { return "SOLID"; }
    void writeDxf(DxfOutput& out, const DxfWriteContext& ctx) const override;

private:
    Point3 m_pts[4];
};

// Extents of a circular arc from a0 sweeping `sweep` (radians, may be negative).
Extents3 arcExtents(Point3 center, double radius, double a0, double sweep);
// Centre, radius and start angle of the bulged segment from a to b.
struct BulgeArc
{
    Point3 center;
    double radius = 0.0;
    double startAngle = 0.0;
    double sweep = 0.0;  // signed, counter-clockwise positive
};
BulgeArc bulgeToArc(Point3 a, Point3 b, double bulge);

} // namespace cadhost

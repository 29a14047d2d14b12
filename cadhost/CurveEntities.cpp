#include "CurveEntities.h"

#include "DxfOutput.h"
#include "DxfWriteContext.h"

#include <algorithm>
#include <cmath>

namespace cadhost {

namespace {

// Transforms an arc given by centre, radius and angles under a similarity
// transform; a mirroring transform reverses the direction, so the ends swap.
void transformArc(const Matrix3& m, Point3& center, double& radius, double& a0, double& a1)
{
    const Point3 s = m.apply(polar(center, a0, radius));
    const Point3 e = m.apply(polar(center, a1, radius));
    center = m.apply(center);
    radius *= m.scaleXY();
    double na0 = (s - center).angleXY();
    double na1 = (e - center).angleXY();
    if (m.mirrors())
        std::swap(na0, na1);
    a0 = na0;
    a1 = na1;
}

} // namespace

Extents3 arcExtents(Point3 c, double r, double a0, double sweep)
{
    Extents3 ext;
    if (!std::isfinite(c.x) || !std::isfinite(c.y) || !std::isfinite(c.z) || !std::isfinite(r) ||
        !std::isfinite(a0) || !std::isfinite(sweep))
        return ext;
    if (std::fabs(sweep) >= 2 * kPi) {
        ext.add(Point3{c.x - r, c.y - r, c.z});
        ext.add(Point3{c.x + r, c.y + r, c.z});
        return ext;
    }
    // Keeps the quadrant count small for any start angle.
    a0 = std::fmod(a0, 2 * kPi);
    ext.add(polar(c, a0, r));
    ext.add(polar(c, a0 + sweep, r));
    const double lo = std::min(a0, a0 + sweep), hi = std::max(a0, a0 + sweep);
    for (int k = static_cast<int>(std::floor(lo / (kPi / 2))) - 1; k * (kPi / 2) <= hi + 1e-12; ++k) {
        const double a = k * (kPi / 2);
        if (a > lo && a < hi)
            ext.add(polar(c, a, r));
    }
    return ext;
}

BulgeArc bulgeToArc(Point3 a, Point3 b, double bulge)
{
    BulgeArc arc;
    const Point3 chord = b - a;
    const double len = std::hypot(chord.x, chord.y);
    const double sweep = 4.0 * std::atan(bulge);
    arc.sweep = sweep;
    if (len <= 0.0 || bulge == 0.0)
        return arc;
    arc.radius = len / (2.0 * std::fabs(std::sin(sweep / 2.0)));
    // Distance from the chord midpoint to the centre, positive to the left.
    const double h = len / 2.0 * (1.0 - bulge * bulge) / (2.0 * bulge);
    const Point3 mid = (a + b) * 0.5;
    const Point3 n = perpLeft(chord) * (1.0 / len);
    arc.center = mid + n * h;
    arc.center.z = a.z;
    arc.startAngle = std::atan2(a.y - arc.center.y, a.x - arc.center.x);
    return arc;
}

// --- point ---
Extents3 PointEntity::geomExtents(const Database&) const { return Extents3(m_pos, m_pos); }
void PointEntity::transformBy(const Matrix3& m) { m_pos = m.apply(m_pos); }
std::unique_ptr<Entity> PointEntity::clone() const { return std::make_unique<PointEntity>(*this); }
void PointEntity::writeDxf(DxfOutput& out, const DxfWriteContext&) const
{
    out.text(100, "AcDbPoint");
    out.point(10, m_pos);
}

// --- line ---
Extents3 LineEntity::geomExtents(const Database&) const { return Extents3(m_start, m_end); }
void LineEntity::transformBy(const Matrix3& m)
{
    m_start = m.apply(m_start);
    m_end = m.apply(m_end);
}
std::unique_ptr<Entity> LineEntity::clone() const { return std::make_unique<LineEntity>(*this); }
void LineEntity::writeDxf(DxfOutput& out, const DxfWriteContext&) const
{
    out.text(100, "AcDbLine");
    out.point(10, m_start);
    out.point(11, m_end);
}
bool LineEntity::valuesFinite(const Database&) const { return m_start.isFinite() && m_end.isFinite(); }

// --- circle ---
Extents3 CircleEntity::geomExtents(const Database&) const
{
    const Point3 r{m_radius, m_radius, 0.0};
    return Extents3(m_center - r, m_center + r);
}
void CircleEntity::transformBy(const Matrix3& m)
{
    m_center = m.apply(m_center);
    m_radius *= m.scaleXY();
}
std::unique_ptr<Entity> CircleEntity::clone() const { return std::make_unique<CircleEntity>(*this); }
void CircleEntity::writeDxf(DxfOutput& out, const DxfWriteContext&) const
{
    out.text(100, "AcDbCircle");
    out.point(10, m_center);
    out.real(40, m_radius);
}
bool CircleEntity::valuesFinite(const Database&) const { return m_center.isFinite() && std::isfinite(m_radius); }

// --- arc ---
ArcEntity::ArcEntity(Point3 c, double r, double a0, double a1)
    : Entity(ObjectType::Arc), m_center(c), m_radius(r), m_start(normalizeAngle(a0)), m_end(normalizeAngle(a1))
{
}
double ArcEntity::sweep() const
{
    const double s = normalizeAngle(m_end - m_start);
    return s <= 0.0 ? 2.0 * kPi : s;
}
Extents3 ArcEntity::geomExtents(const Database&) const { return arcExtents(m_center, m_radius, m_start, sweep()); }
void ArcEntity::transformBy(const Matrix3& m) { transformArc(m, m_center, m_radius, m_start, m_end); }
std::unique_ptr<Entity> ArcEntity::clone() const { return std::make_unique<ArcEntity>(*this); }
void ArcEntity::writeDxf(DxfOutput& out, const DxfWriteContext&) const
{
    out.text(100, "AcDbCircle");
    out.point(10, m_center);
    out.real(40, m_radius);
    out.text(100, "AcDbArc");
    out.real(50, m_start * 180.0 / kPi);
    out.real(51, m_end * 180.0 / kPi);
}

// --- ellipse ---
EllipseEntity::EllipseEntity(Point3 c, Point3 majorAxis, double ratio, double p0, double p1)
    : Entity(ObjectType::Ellipse), m_center(c), m_major(majorAxis), m_ratio(ratio), m_p0(p0), m_p1(p1)
{
}
Point3 EllipseEntity::pointAt(double t) const
{
    const Point3 minor = perpLeft(m_major) * m_ratio;
    return m_center + m_major * std::cos(t) + minor * std::sin(t);
}
Extents3 EllipseEntity::geomExtents(const Database&) const
{
    Extents3 ext;
    double span = m_p1 - m_p0;
    if (span <= 0.0)
        span += 2.0 * kPi;
    const int steps = 64;
    for (int i = 0; i <= steps; ++i)
        ext.add(pointAt(m_p0 + span * i / steps));
    return ext;
}
void EllipseEntity::transformBy(const Matrix3& m)
{
    m_center = m.apply(m_center);
    m_major = m.applyVector(m_major);
    if (m.mirrors()) {
        const double p0 = -m_p1, p1 = -m_p0;
        m_p0 = p0;
        m_p1 = p1;
    }
}
std::unique_ptr<Entity> EllipseEntity::clone() const { return std::make_unique<EllipseEntity>(*this); }
void EllipseEntity::writeDxf(DxfOutput& out, const DxfWriteContext&) const
{
    out.text(100, "AcDbEllipse");
    out.point(10, m_center);
    out.point(11, m_major);
    out.real(40, m_ratio);
    out.real(41, m_p0);
    out.real(42, m_p1);
}

// --- polyline ---
int PolylineEntity::numSegments() const
{
    const int n = numVerts();
    if (n < 2)
        return 0;
    return m_closed ? n : n - 1;
}
Extents3 PolylineEntity::geomExtents(const Database&) const
{
    Extents3 ext;
    const int n = numVerts();
    for (int i = 0; i < n; ++i)
        ext.add(pointAt(i));
    for (int i = 0; i < numSegments(); ++i) {
        const double b = m_vertices[i].bulge;
        if (b != 0.0) {
            const BulgeArc arc = bulgeToArc(pointAt(i), pointAt((i + 1) % n), b);
            ext.add(arcExtents(arc.center, arc.radius, arc.startAngle, arc.sweep));
        }
    }
    // A wide polyline covers half its width on each side.
    const double half = std::max(m_constantWidth, 0.0) / 2.0;
    if (half > 0.0 && ext.isValid())
        ext = Extents3(ext.minPoint() - Point3{half, half, 0}, ext.maxPoint() + Point3{half, half, 0});
    return ext;
}
void PolylineEntity::transformBy(const Matrix3& m)
{
    const double s = m.scaleXY();
    const bool flip = m.mirrors();
    for (Vertex& v : m_vertices) {
        const Point3 p = m.apply({v.x, v.y, m_elevation});
        v.x = p.x;
        v.y = p.y;
        if (flip)
            v.bulge = -v.bulge;
    }
    m_elevation = m.apply({0, 0, m_elevation}).z;
    m_constantWidth *= s;
}
std::unique_ptr<Entity> PolylineEntity::clone() const { return std::make_unique<PolylineEntity>(*this); }
bool PolylineEntity::explode(const Database&, std::vector<std::unique_ptr<Entity>>& pieces) const
{
    const int n = numVerts();
    for (int i = 0; i < numSegments(); ++i) {
        const Point3 a = pointAt(i), b = pointAt((i + 1) % n);
        std::unique_ptr<Entity> piece;
        if (m_vertices[i].bulge == 0.0) {
            piece = std::make_unique<LineEntity>(a, b);
        } else {
            const BulgeArc arc = bulgeToArc(a, b, m_vertices[i].bulge);
            const double e = arc.startAngle + arc.sweep;
            piece = arc.sweep > 0 ? std::make_unique<ArcEntity>(arc.center, arc.radius, arc.startAngle, e)
                                  : std::make_unique<ArcEntity>(arc.center, arc.radius, e, arc.startAngle);
        }
        shareLook(*piece);
        pieces.push_back(std::move(piece));
    }
    return true;
}
void PolylineEntity::writeDxf(DxfOutput& out, const DxfWriteContext&) const
{
    out.text(100, "AcDbPolyline");
    out.integer(90, numVerts());
    out.integer(70, m_closed ? 1 : 0);
    out.real(43, m_constantWidth);
    if (m_elevation != 0.0)
        out.real(38, m_elevation);
    for (const Vertex& v : m_vertices) {
        out.real(10, v.x);
        out.real(20, v.y);
        if (v.bulge != 0.0)
            out.real(42, v.bulge);
    }
}
bool PolylineEntity::valuesFinite(const Database&) const
{
    if (!std::isfinite(m_constantWidth) || !std::isfinite(m_elevation))
        return false;
    for (const Vertex& v : m_vertices)
        if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.bulge))
            return false;
    return true;
}

// --- solid ---
SolidEntity::SolidEntity(Point3 a, Point3 b, Point3 c) : Entity(ObjectType::Solid), m_pts{a, b, c, c} {}
SolidEntity::SolidEntity(Point3 a, Point3 b, Point3 c, Point3 d) : Entity(ObjectType::Solid), m_pts{a, b, c, d} {}
Extents3 SolidEntity::geomExtents(const Database&) const
{
    Extents3 ext;
    for (const Point3& p : m_pts)
        ext.add(p);
    return ext;
}
void SolidEntity::transformBy(const Matrix3& m)
{
    for (Point3& p : m_pts)
        p = m.apply(p);
}
std::unique_ptr<Entity> SolidEntity::clone() const { return std::make_unique<SolidEntity>(*this); }
void SolidEntity::writeDxf(DxfOutput& out, const DxfWriteContext&) const
{
    out.text(100, "AcDbTrace");
    out.point(10, m_pts[0]);
    out.point(11, m_pts[1]);
    out.point(12, m_pts[2]);
    out.point(13, m_pts[3]);
}

} // namespace cadhost

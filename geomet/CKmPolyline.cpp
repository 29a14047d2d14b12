#include "CKmPolyline.h"

#include "CKmArc.h"
#include "CKmCurrency.h"
#include "CKmExtents3d.h"
#include "CKmLine3d.h"
#include "CKmMatrix3d.h"
#include "CKmRealOperator.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr double kPi = 3.141592653589793;
constexpr double kTol = 5e-9;
// Bulges this small count as straight for IsOnlyLines and HasBulges.
constexpr double kBulgeZero = 1e-6;
} // namespace

CKmPolyline::CKmPolyline()
{
    SetCurveClass(ClassPolyline);
}

CKmPolyline::CKmPolyline(const CKmPolyline& src)
    : CKmCurve(), vertices(src.vertices), bulges(src.bulges), closed(src.closed)
{
    SetCurveClass(ClassPolyline);
}

CKmPolyline& CKmPolyline::operator=(const CKmPolyline& src)
{
    Copy(src);
    return *this;
}

CKmPolyline::~CKmPolyline() = default;

void CKmPolyline::Copy(const CKmPolyline& src)
{
    if (&src == this)
        return;
    vertices = src.vertices;
    bulges = src.bulges;
    closed = src.closed;
}

void CKmPolyline::Clear()
{
    vertices.RemoveAll();
    vertices.FreeExtra();
    bulges.RemoveAll();
    bulges.FreeExtra();
}

unsigned int CKmPolyline::GetVertexSize() const
{
    return static_cast<unsigned int>(vertices.GetSize());
}

CKmPoint3d& CKmPolyline::operator[](int i)
{
    return vertices[i];
}

const CKmPoint3d& CKmPolyline::operator[](int i) const
{
    return vertices[i];
}

bool CKmPolyline::GetPoint(unsigned i, CKmPoint3d& pt) const
{
    if (i >= GetVertexSize())
        return false;
    pt = vertices[static_cast<int>(i)];
    return true;
}

CKmPoint3d CKmPolyline::GetPoint(unsigned i) const
{
    // An index past the end (or beyond int) throws through the array check.
    return vertices[i >= GetVertexSize() ? -1 : static_cast<int>(i)];
}

bool CKmPolyline::SetPoint(unsigned i, const CKmPoint3d& pt)
{
    if (i >= GetVertexSize())
        return false;
    vertices[static_cast<int>(i)] = pt;
    return true;
}

bool CKmPolyline::GetBulge(unsigned i, double& b) const
{
    if (i >= GetVertexSize())
        return false;
    b = bulges[static_cast<int>(i)];
    return true;
}

bool CKmPolyline::SetBulge(unsigned i, double b)
{
    if (i >= GetVertexSize())
        return false;
    bulges[static_cast<int>(i)] = b;
    return true;
}

CKmPoint3d CKmPolyline::GetFirstPoint() const
{
    return vertices.IsEmpty() ? CKmPoint3d() : vertices[0];
}

CKmPoint3d CKmPolyline::GetLastPoint() const
{
    return vertices.IsEmpty() ? CKmPoint3d() : vertices[vertices.GetUpperBound()];
}

bool CKmPolyline::IsOnlyLines() const
{
    for (double b : bulges)
        if (std::fabs(b) > kBulgeZero)
            return false;
    return true;
}

bool CKmPolyline::HasBulges() const
{
    return !IsOnlyLines();
}

int CKmPolyline::AddPoint(const CKmPoint3d& pt)
{
    return AddPoint(pt, 0.0);
}

int CKmPolyline::AddPoint(const CKmPoint3d& pt, double b)
{
    const int index = vertices.GetSize();
    vertices.vector().push_back(pt);
    bulges.Add(b);
    return index;
}

bool CKmPolyline::InsertVertex(unsigned i, const CKmPoint3d& pt, double b)
{
    if (i < GetVertexSize())
    {
        CKmPoint3d copy = pt;
        vertices.InsertAt(static_cast<int>(i), copy);
        // A bulge array shorter than the vertices gets the bulge at its end.
        bulges.InsertAt(std::min(static_cast<int>(i), bulges.GetSize()), b);
    }
    else
    {
        AddPoint(pt, b);
    }
    return true;
}

bool CKmPolyline::RemoveVertex(unsigned i)
{
    if (i >= GetVertexSize())
        return false;
    vertices.RemoveAt(static_cast<int>(i));
    if (static_cast<int>(i) < bulges.GetSize())
        bulges.RemoveAt(static_cast<int>(i));
    return true;
}

const CKmPoint3d& CKmPolyline::SegmentEndVertex(unsigned i) const
{
    return i + 1 >= GetVertexSize() ? vertices[0] : vertices[static_cast<int>(i) + 1];
}

CKmPolyline::SegType CKmPolyline::SegmentType(const CArray<CKmPoint3d, CKmPoint3d&>& pts,
                                              const CArray<double, double>& bulges, int closed,
                                              unsigned i)
{
    const unsigned n = static_cast<unsigned>(pts.GetSize());
    if (n != static_cast<unsigned>(bulges.GetSize()) || i >= n || n == 0)
        return SegInvalid;
    const int k = static_cast<int>(i);
    if (i == n - 1)
    {
        if (!closed)
            return SegEnd;
        if (pts[0] == pts[k])
            return SegPoint;
    }
    else if (pts[k] == pts[k + 1])
    {
        return SegPoint;
    }
    return CKmRealOperator::IsZero(bulges[k], -1, -1) ? SegLine : SegArc;
}

CKmPolyline::SegType CKmPolyline::SegmentType(unsigned i) const
{
    return SegmentType(vertices, bulges, closed, i);
}

bool CKmPolyline::GetLineSegment(const CArray<CKmPoint3d, CKmPoint3d&>& pts,
                                 const CArray<double, double>& bulges, int closed, unsigned i,
                                 CKmLine3d& line)
{
    if (SegmentType(pts, bulges, closed, i) != SegLine)
        return false;
    const int k = static_cast<int>(i);
    const int next = k + 1 >= pts.GetSize() ? 0 : k + 1;
    line.Set(pts[k], pts[next]);
    return true;
}

bool CKmPolyline::GetLineSeg(unsigned i, CKmLine3d& line) const
{
    return GetLineSegment(vertices, bulges, closed, i, line);
}

bool CKmPolyline::GetArcSegment(const CArray<CKmPoint3d, CKmPoint3d&>& pts,
                                const CArray<double, double>& bulges, int closed, unsigned i,
                                CKmArc& arc, bool* forward)
{
    if (SegmentType(pts, bulges, closed, i) != SegArc)
        return false;
    const int n = pts.GetSize();
    const int k = static_cast<int>(i);
    if (k == n - 1 && !closed)
        return false;
    const CKmPoint3d& a = pts[k];
    const CKmPoint3d& b = pts[k + 1 >= n ? 0 : k + 1];
    const double bulge = bulges[k];
    const double c = a.DistanceTo(b);
    const CKmPoint3d mid = a.MiddleTo(b);
    CKmPoint3d centre;
    double r = 0.0;
    if (std::fabs(std::fabs(bulge) - 1.0) < 1e-6)
    {
        centre = CKmPoint3d(mid.x, mid.y, 0.0);
        r = c / 2.0;
    }
    else
    {
        const double sweep = 4.0 * std::atan(std::fabs(bulge));
        const double h = c / 2.0;
        const double w = sweep <= kPi ? sweep : 2.0 * kPi - sweep;
        const double d = h / std::tan(w / 2.0);
        r = std::sqrt(h * h + d * d);
        const CKmVector3d v = a - b;
        CKmVector3d u = bulge > 0.0 ? CKmVector3d(v.y, -v.x, 0.0) : CKmVector3d(-v.y, v.x, 0.0);
        if (sweep > kPi)
            u = -u;
        const double len = u.GetLength();
        centre = CKmPoint3d(mid.x + d * u.x / len, mid.y + d * u.y / len, 0.0);
    }
    const CKmVector3d s = a - centre;
    const CKmVector3d e = b - centre;
    if (bulge > 0.0)
        arc = CKmArc(centre, r, s, e);
    else
        arc = CKmArc(centre, r, e, s);
    if (forward)
        *forward = arc.GetStartPt() == a;
    return true;
}

bool CKmPolyline::GetArcSeg(unsigned i, CKmArc& arc, bool* forward) const
{
    return GetArcSegment(vertices, bulges, closed, i, arc, forward);
}

double CKmPolyline::CalcBulge(const CKmVector3d& from, const CKmVector3d& to) const
{
    const double a1 = from.GetAngleXY2();
    double a2 = to.GetAngleXY2();
    if (a1 > a2)
        a2 += 2.0 * kPi;
    return std::tan((a2 - a1) / 4.0);
}

void CKmPolyline::Reverse()
{
    const int n = vertices.GetSize();
    if (n <= 1 || bulges.GetSize() != n)
    {
        if (n > 1)
            std::reverse(vertices.begin(), vertices.end());
        return;
    }
    std::reverse(vertices.begin(), vertices.end());
    CArray<double, double> turned;
    turned.SetSize(n);
    for (int k = 0; k <= n - 2; ++k)
        turned[k] = -bulges[n - 2 - k];
    turned[n - 1] = -bulges[n - 1];
    bulges = turned;
}

CKmPolyline CKmPolyline::GetReverse() const
{
    CKmPolyline copy(*this);
    copy.Reverse();
    return copy;
}

void CKmPolyline::RemoveEqual(double tol)
{
    for (int a = vertices.GetSize() - 1; a >= 1; --a)
    {
        if (vertices[a].Equal(vertices[a - 1], tol))
        {
            vertices.RemoveAt(a - 1);
            if (a - 1 < bulges.GetSize())
                bulges.RemoveAt(a - 1);
        }
    }
}

CKmPolyline CKmPolyline::GetRemoveEqual(double tol) const
{
    CKmPolyline copy(*this);
    copy.RemoveEqual(tol);
    return copy;
}

void CKmPolyline::TransformBy(const CKmMatrix3d& m)
{
    for (CKmPoint3d& p : vertices)
        p.Transform(m);
    // A mirror reverses the sense of every arc; the bulge magnitudes are
    // kept by any similarity.
    if (m(0, 0) * m(1, 1) - m(0, 1) * m(1, 0) < 0.0)
        for (double& b : bulges)
            if (b != 0.0)
                b = -b;
}

int CKmPolyline::MirrorByLine(const CKmPoint3d& p1, const CKmPoint3d& p2)
{
    if (p1 == p2)
        return 0;
    TransformBy(CKmMatrix3d::Mirroring(p1, p2));
    return 1;
}

void CKmPolyline::GetGeomExtents(CKmExtents3d& ext) const
{
    const unsigned n = GetVertexSize();
    for (unsigned i = 0; i < n; ++i)
    {
        ext.AddPoint(vertices[static_cast<int>(i)]);
        // The closing segment of a closed polyline counts like any other.
        CKmArc arc;
        if (SegmentType(i) == SegArc && GetArcSeg(i, arc, nullptr))
            arc.GetGeomExtents(ext);
    }
}

int CKmPolyline::GetPointByCoordinate(double value, int axis, CKmPoint3d* out, int max) const
{
    const CKmPolyline copy = GetRemoveEqual(kTol);
    return CKmCurrency::GetMultLinePointByCoordinate2(copy.vertices, value, axis, out, max);
}

CKmCurve::Class CKmPolyline::GetCurveClass() const
{
    return ClassPolyline;
}

int CKmPolyline::GetIntersectPoint(const CKmCurve* const&, CArray<CKmPoint3d, CKmPoint3d&>&, int,
                                   int) const
{
    return 0;
}

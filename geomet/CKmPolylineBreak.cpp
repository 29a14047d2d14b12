// Cutting a polyline at points on it: break, trim and section.
#include "CKmPolyline.h"

#include "CKmArc.h"
#include "CKmCurrency.h"
#include "CKmRealOperator.h"

#include <cmath>
#include <utility>

namespace
{
constexpr double kTol = 5e-9;

enum class AngleForm
{
    Form1,
    Form2
};

// First segment (in vertex order) holding p, or -1. Sets failed when an arc
// segment cannot be built.
int FindSegment(const CKmPolyline& pl, const CKmPoint3d& p, double tol, AngleForm form, bool& failed)
{
    failed = false;
    const unsigned n = pl.GetVertexSize();
    for (unsigned i = 0; i < n; ++i)
    {
        const CKmPolyline::SegType type = pl.SegmentType(i);
        if (type == CKmPolyline::SegLine)
        {
            const CKmPoint3d a = pl.GetPoint(i);
            const CKmPoint3d b = pl.GetPoint(i + 1 < n ? i + 1 : 0);
            if (CKmCurrency::PointOnLine(a, b, p, 0, 0, tol))
                return static_cast<int>(i);
        }
        else if (type == CKmPolyline::SegArc)
        {
            CKmArc arc;
            if (!pl.GetArcSeg(i, arc, nullptr))
            {
                failed = true;
                return -1;
            }
            const double a1 = form == AngleForm::Form1 ? arc.GetStartAngle() : arc.GetStartAngle2();
            const double a2 = form == AngleForm::Form1 ? arc.GetEndAngle() : arc.GetEndAngle2();
            if (CKmCurrency::PointOnArc(arc.center, arc.radius, a1, a2, p, tol))
                return static_cast<int>(i);
        }
    }
    return -1;
}
} // namespace

int CKmPolyline::BreakPreci(const CKmPoint3d& p, bool keepStart, double tol)
{
    bool failed = false;
    const int d = FindSegment(*this, p, tol, AngleForm::Form1, failed);
    if (d < 0)
        return 0;
    const int n = vertices.GetSize();
    const unsigned ud = static_cast<unsigned>(d);
    const bool isArc = SegmentType(ud) == SegArc;
    CKmArc arc;
    if (isArc && !GetArcSeg(ud, arc, nullptr))
        return 0;
    const double b = bulges[d];
    // Bulge of the piece of segment d from u to v, both on its arc in the
    // segment's direction of travel.
    auto partBulge = [&](const CKmPoint3d& u, const CKmPoint3d& v) {
        if (!isArc)
            return 0.0;
        return b > 0.0 ? CalcBulge(u - arc.center, v - arc.center)
                       : -CalcBulge(v - arc.center, u - arc.center);
    };

    CKmPolyline result;
    if (closed)
    {
        // A closed outline opens at p and keeps all of its vertices: from p
        // round to p again.
        result.AddPoint(p, partBulge(p, SegmentEndVertex(ud)));
        for (int k = d + 1; k < n; ++k)
            result.AddPoint(vertices[k], bulges[k]);
        for (int k = 0; k < d; ++k)
            result.AddPoint(vertices[k], bulges[k]);
        result.AddPoint(vertices[d], partBulge(vertices[d], p));
        result.AddPoint(p, 0.0);
        result.RemoveEqual(tol);
        vertices = result.vertices;
        bulges = result.bulges;
        closed = 0;
        return 1;
    }
    if (keepStart)
    {
        for (int k = 0; k <= d; ++k)
            result.AddPoint(vertices[k], bulges[k]);
        result.bulges[d] = partBulge(vertices[d], p);
        result.AddPoint(p, 0.0);
    }
    else
    {
        result.AddPoint(p, partBulge(p, vertices[d + 1]));
        for (int k = d + 1; k < n; ++k)
            result.AddPoint(vertices[k], bulges[k]);
    }
    vertices = result.vertices;
    bulges = result.bulges;
    return 1;
}

int CKmPolyline::Break(const CKmPoint3d& p, bool keepStart)
{
    return BreakPreci(p, keepStart, kTol);
}

namespace
{
// Bulge of the counter-clockwise arc from direction from to direction to.
double CcwBulge(const CKmVector3d& from, const CKmVector3d& to)
{
    const double a1 = from.GetAngleXY2();
    double a2 = to.GetAngleXY2();
    if (a1 > a2)
        a2 += 2.0 * 3.141592653589793;
    return std::tan((a2 - a1) / 4.0);
}

// Bulge of the piece from u to v of an arc segment (both on it, in the
// segment's direction of travel): the same circle and sense.
double PartBulge(const CKmArc& arc, double segmentBulge, const CKmPoint3d& u, const CKmPoint3d& v)
{
    return segmentBulge > 0.0 ? CcwBulge(u - arc.center, v - arc.center)
                              : -CcwBulge(v - arc.center, u - arc.center);
}

// The piece of pl from p1 (on segment s1) to p2 (on segment s2), s1 <= s2,
// p1 before p2; 0 when they are on one segment in the wrong order.
int BuildPiece(const CKmPolyline& pl, CKmPolyline& out, int s1, int s2, const CKmPoint3d& p1,
               const CKmPoint3d& p2, double tol)
{
    const unsigned u1 = static_cast<unsigned>(s1);
    const unsigned u2 = static_cast<unsigned>(s2);
    const bool arc1 = pl.SegmentType(u1) == CKmPolyline::SegArc;
    const bool arc2 = pl.SegmentType(u2) == CKmPolyline::SegArc;
    CKmArc a1;
    CKmArc a2;
    bool forward1 = true;
    if (arc1 && !pl.GetArcSeg(u1, a1, &forward1))
        return 0;
    if (arc2 && !pl.GetArcSeg(u2, a2, nullptr))
        return 0;
    double b1 = 0.0;
    double b2 = 0.0;
    pl.GetBulge(u1, b1);
    pl.GetBulge(u2, b2);

    CKmPolyline piece;
    piece.SetClosed(out.IsClosed());
    if (s1 == s2)
    {
        if (arc1)
        {
            double t1 = 0.0;
            double t2 = 0.0;
            if (!a1.GetDistanceByPointPreci(p1, t1, tol) || !a1.GetDistanceByPointPreci(p2, t2, tol))
                return 0;
            if (CKmRealOperator::RealCompare(t1, t2, tol, -1) != (forward1 ? -1 : 1))
                return 0;
            piece.AddPoint(p1, PartBulge(a1, b1, p1, p2));
            piece.AddPoint(p2, 0.0);
        }
        else
        {
            const CKmPoint3d a = pl.GetPoint(u1);
            if (CKmRealOperator::RealCompare(a.DistanceTo(p1), a.DistanceTo(p2), tol, -1) != -1)
                return 0;
            piece.AddPoint(p1, 0.0);
            piece.AddPoint(p2, 0.0);
        }
    }
    else
    {
        piece.AddPoint(p1, arc1 ? PartBulge(a1, b1, p1, pl.GetPoint(u1 + 1)) : 0.0);
        for (unsigned k = u1 + 1; k < u2; ++k)
        {
            double b = 0.0;
            pl.GetBulge(k, b);
            piece.AddPoint(pl.GetPoint(k), b);
        }
        piece.AddPoint(pl.GetPoint(u2), arc2 ? PartBulge(a2, b2, pl.GetPoint(u2), p2) : 0.0);
        piece.AddPoint(p2, 0.0);
    }
    out.Clear();
    for (unsigned k = 0; k < piece.GetVertexSize(); ++k)
    {
        double b = 0.0;
        piece.GetBulge(k, b);
        out.AddPoint(piece.GetPoint(k), b);
    }
    return 1;
}
} // namespace

int CKmPolyline::GetTrimPlPreci(CKmPolyline& out, CKmPoint3d p1, CKmPoint3d p2, double tol) const
{
    const int n = vertices.GetSize();
    if (closed || n < 2)
        return 0;
    if (p1.Equal(vertices[0], tol) && p2.Equal(vertices[n - 1], tol))
    {
        out.Copy(*this);
        return 1;
    }
    bool failed = false;
    const int s1 = FindSegment(*this, p1, tol, AngleForm::Form2, failed);
    if (s1 < 0)
        return 0;
    const int s2 = FindSegment(*this, p2, tol, AngleForm::Form2, failed);
    if (s2 < 0 || s2 < s1)
        return 0;
    return BuildPiece(*this, out, s1, s2, p1, p2, tol);
}

int CKmPolyline::GetTrimPl(CKmPolyline& out, CKmPoint3d p1, CKmPoint3d p2) const
{
    return GetTrimPlPreci(out, p1, p2, kTol);
}

int CKmPolyline::GetSectPlPreci(CKmPolyline& out, CKmPoint3d p1, CKmPoint3d p2, double tol) const
{
    const int n = vertices.GetSize();
    if (closed || n < 2)
        return 0;
    if (p1.Equal(p2, tol))
    {
        out.Clear();
        out.AddPoint(p1, 0.0);
        return 1;
    }
    const CKmPoint3d& first = vertices[0];
    const CKmPoint3d& last = vertices[n - 1];
    if ((p1.Equal(first, tol) && p2.Equal(last, tol)) || (p2.Equal(first, tol) && p1.Equal(last, tol)))
    {
        out.Copy(*this);
        return 1;
    }
    bool failed = false;
    int s1 = FindSegment(*this, p1, tol, AngleForm::Form2, failed);
    int s2 = FindSegment(*this, p2, tol, AngleForm::Form2, failed);
    if (s1 < 0 || s2 < 0)
        return 0;
    double t1 = 0.0;
    double t2 = 0.0;
    if (!GetDistanceByPointPreci(p1, t1, 5e-7) || !GetDistanceByPointPreci(p2, t2, 5e-7))
        return 0;
    if (t1 > t2)
    {
        std::swap(p1, p2);
        std::swap(s1, s2);
    }
    if (s2 < s1)
        return 0;
    return BuildPiece(*this, out, s1, s2, p1, p2, tol);
}

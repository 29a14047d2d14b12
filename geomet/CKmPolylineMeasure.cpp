// Length, points and distances along a polyline, nearest points, feet and area.
#include "CKmPolyline.h"

#include "CKmArc.h"
#include "CKmArrayOperator.h"
#include "CKmCurrency.h"
#include "CKmLine3d.h"

#include <cmath>
#include <limits>
#include <vector>

namespace
{
constexpr double kTol = 5e-9;
} // namespace

double CKmPolyline::Length() const
{
    double total = 0.0;
    const unsigned n = GetVertexSize();
    for (unsigned i = 0; i < n; ++i)
    {
        const SegType type = SegmentType(i);
        if (type == SegLine)
        {
            total += vertices[static_cast<int>(i)].DistanceTo(SegmentEndVertex(i));
        }
        else if (type == SegArc)
        {
            CKmArc arc;
            if (GetArcSeg(i, arc, nullptr))
                total += arc.Length();
        }
    }
    return total;
}

int CKmPolyline::GetPointByDistance(double d, CKmPoint3d& pt) const
{
    if (d < 0.0 && std::fabs(d) >= kTol)
        return 0;
    if (vertices.IsEmpty())
        return 0;
    if (d == 0.0 || (d > -kTol && d < 0.0))
    {
        pt = vertices[0];
        return 1;
    }
    double a = 0.0;
    const unsigned n = GetVertexSize();
    for (unsigned i = 0; i < n; ++i)
    {
        const SegType type = SegmentType(i);
        double len = 0.0;
        if (type == SegLine)
        {
            CKmLine3d line;
            if (!GetLineSeg(i, line))
                return 0;
            len = line.Length();
            if ((d > a || std::fabs(d - a) < kTol) && (d < a + len || std::fabs(d - a - len) < kTol))
            {
                pt = line.GetPointByDistance(d - a);
                return 1;
            }
        }
        else if (type == SegArc)
        {
            CKmArc arc;
            if (!GetArcSeg(i, arc, nullptr))
                return 0;
            len = arc.Length();
            if ((d > a || std::fabs(d - a) < kTol) && (d < a + len || std::fabs(d - a - len) < kTol))
            {
                const double s = BulgeAt(i) > 0.0 ? d - a : len - (d - a);
                return arc.GetPointByDistance(s, pt);
            }
        }
        a += len;
    }
    return 0;
}

int CKmPolyline::GetDistanceByPoint(CKmPoint3d pt, double& d) const
{
    return GetDistanceByPointPreci(pt, d, kTol);
}

int CKmPolyline::GetDistanceByPointPreci(CKmPoint3d pt, double& d, double tol) const
{
    d = 0.0;
    const unsigned n = GetVertexSize();
    for (unsigned i = 0; i < n; ++i)
    {
        const SegType type = SegmentType(i);
        if (type == SegLine)
        {
            const CKmPoint3d& p = vertices[static_cast<int>(i)];
            const CKmPoint3d& q = SegmentEndVertex(i);
            if (CKmCurrency::PointOnLine(p, q, pt, 0, 0, tol))
            {
                d += p.DistanceTo(pt);
                return 1;
            }
            d += p.DistanceTo(q);
        }
        else if (type == SegArc)
        {
            CKmArc arc;
            bool forward = true;
            if (!GetArcSeg(i, arc, &forward))
                return 0;
            double s = 0.0;
            if (arc.GetDistanceByPointPreci(pt, s, tol))
            {
                d += forward ? s : arc.Length() - s;
                return 1;
            }
            d += arc.Length();
        }
    }
    return 0;
}

int CKmPolyline::PointOnCurve(const CKmPoint3d& pt, int) const
{
    return PointOnCurvePreci(pt, 0, kTol);
}

int CKmPolyline::PointOnCurvePreci(const CKmPoint3d& pt, int, double tol) const
{
    const unsigned n = GetVertexSize();
    for (unsigned i = 0; i < n; ++i)
    {
        const SegType type = SegmentType(i);
        int on = 0;
        if (type == SegLine)
        {
            on = CKmCurrency::PointOnLine(vertices[static_cast<int>(i)], SegmentEndVertex(i), pt, 0, 0, tol);
        }
        else if (type == SegArc)
        {
            CKmArc arc;
            if (GetArcSeg(i, arc, nullptr))
                on = CKmCurrency::PointOnArc(arc.center, arc.radius, arc.GetStartAngle(), arc.GetEndAngle(),
                                             pt, tol);
        }
        if (on)
            return on;
    }
    return 0;
}

int CKmPolyline::DistanceToPoint(double& dist, CArray<int, int>& segs, const CKmPoint3d& pt,
                                 int extendStart, int extendEnd) const
{
    const int n = vertices.GetSize();
    if (n == 0)
        return 0;
    segs.RemoveAll();
    if (n == 1)
    {
        dist = pt.DistanceTo(vertices[0]);
        segs.Add(0);
        return 1;
    }
    const int es = closed ? 0 : extendStart;
    const int ee = closed ? 0 : extendEnd;
    std::vector<std::pair<int, double>> found;
    for (int i = 0; i < n; ++i)
    {
        const SegType type = SegmentType(static_cast<unsigned>(i));
        if (type == SegPoint)
            continue;
        if (type == SegEnd)
            break;
        if (type == SegInvalid)
            return 0;
        double e = 0.0;
        if (type == SegLine)
        {
            CKmLine3d line;
            if (!GetLineSeg(static_cast<unsigned>(i), line))
                return 0;
            e = CKmCurrency::PointDistanceToLinePreci(pt, line.m_ptStart, line.m_ptEnd,
                                                      (es && i == 0) ? 1 : 0,
                                                      (ee && i == n - 2) ? 1 : 0, kTol);
        }
        else
        {
            CKmArc arc;
            if (!GetArcSeg(static_cast<unsigned>(i), arc, nullptr))
                return 0;
            const int whole = ((es && i == 0) || (ee && i == n - 2)) ? 1 : 0;
            e = CKmCurrency::PointDistanceToArc(pt, arc.center, arc.radius, arc.GetStartAngle2(),
                                                arc.GetEndAngle2(), whole);
        }
        found.emplace_back(i, e);
    }
    if (found.empty())
    {
        dist = -1.0;
        return 1;
    }
    double least = found.front().second;
    for (const auto& f : found)
        if (f.second < least)
            least = f.second;
    dist = least;
    for (const auto& f : found)
        if (f.second == least || std::fabs(f.second - least) < kTol)
            segs.Add(f.first);
    return 1;
}

int CKmPolyline::DistanceToPoint(double& dist, const CKmPoint3d& pt, int extendStart, int extendEnd,
                                 int* segs, int max) const
{
    CArray<int, int> found;
    if (!DistanceToPoint(dist, found, pt, extendStart, extendEnd))
        return 0;
    if (!segs)
        return 1;
    if (found.GetSize() > max)
        return 0;
    for (int k = 0; k < found.GetSize(); ++k)
        segs[k] = found[k];
    return 1;
}

int CKmPolyline::GetNearestPt(CArray<CKmPoint3d, CKmPoint3d&>& pts, const CKmPoint3d& pt,
                              int extendStart, int extendEnd) const
{
    double dist = 0.0;
    CArray<int, int> segs;
    if (!DistanceToPoint(dist, segs, pt, extendStart, extendEnd))
        return 0;
    const int n = vertices.GetSize();
    CArray<CKmPoint3d, CKmPoint3d&> result;
    result.SetSize(segs.GetSize());
    for (int k = 0; k < segs.GetSize(); ++k)
    {
        const int f = segs[k];
        const int s = (!closed && f == 0) ? extendStart : 0;
        const int t = (!closed && f == n - 2) ? extendEnd : 0;
        if (n == 1)
        {
            result[k] = vertices[0];
            continue;
        }
        CKmLine3d line;
        CKmArc arc;
        if (GetLineSeg(static_cast<unsigned>(f), line))
            result[k] = CKmCurrency::LineNearestPoint(pt, line.m_ptStart, line.m_ptEnd, s, t);
        else if (GetArcSeg(static_cast<unsigned>(f), arc, nullptr))
            result[k] = CKmCurrency::ArcNearestPoint(pt, arc.center, arc.radius, arc.GetStartAngle2(),
                                                     arc.GetEndAngle2(), (s || t) ? 1 : 0);
        else
            return 0;
    }
    CKmArrayOperator::RemoveEqual(result);
    pts = result;
    return 1;
}

int CKmPolyline::GetOrthPt(CKmPoint3d& foot, const CKmPoint3d& pt, int extend) const
{
    const int n = vertices.GetSize();
    if (n == 0)
        return 0;
    CKmPoint3d best = vertices[0];
    const int x = closed ? 0 : extend;
    for (int i = 0; i < n; ++i)
    {
        const SegType type = SegmentType(static_cast<unsigned>(i));
        CKmPoint3d f;
        bool candidate = false;
        if (type == SegArc)
        {
            CKmArc arc;
            if (GetArcSeg(static_cast<unsigned>(i), arc, nullptr))
            {
                const int e = (x && (i == 0 || i == n - 2)) ? 1 : 0;
                candidate = arc.GetOrthPt(f, pt, e) != 0;
            }
        }
        else if (type == SegLine)
        {
            CKmLine3d line;
            if (GetLineSeg(static_cast<unsigned>(i), line) && line.GetPerpendicularFoot(f, pt))
            {
                const CKmPoint3d& p = line.m_ptStart;
                const CKmPoint3d& q = line.m_ptEnd;
                if (CKmCurrency::PointOnLine(p, q, f, 0, kTol))
                    candidate = true;
                else if (x && (i == 0 || i == n - 2))
                {
                    if (n == 2)
                        candidate = true;
                    else if (i == 0)
                        candidate = CKmCurrency::PointOnLine(p, q, f, 1, 0, kTol) != 0;
                    else
                        candidate = CKmCurrency::PointOnLine(p, q, f, 0, 1, kTol) != 0;
                }
            }
        }
        if (candidate && pt.DistanceTo(f) < pt.DistanceTo(best))
            best = f;
    }
    foot = best;
    return 1;
}

double CKmPolyline::GetPolyAreaByLine() const
{
    const int n = vertices.GetSize();
    double sum = 0.0;
    for (int i = 0; i < n; ++i)
    {
        const CKmPoint3d& a = vertices[i];
        const CKmPoint3d& b = vertices[(i + 1) % n];
        sum += a.x * b.y - b.x * a.y;
    }
    return 0.5 * sum;
}

double CKmPolyline::GetCirclehatArea(double chord, double bulge) const
{
    const double t = std::atan(bulge);
    const double h = chord / 2.0;
    const double r = (h * h + (h * bulge) * (h * bulge)) / (h * bulge) / 2.0;
    const double w = 4.0 * t;
    return r * r * w / 2.0 - std::sin(w) * r * r / 2.0;
}

double CKmPolyline::GetArea() const
{
    // Every outline of at least two vertices encloses its area: a triangle,
    // or two vertices joined by arcs, answer their true area.
    const int n = vertices.GetSize();
    if (n < 2 || bulges.GetSize() != n)
        return 0.0;
    double area = GetPolyAreaByLine();
    for (int i = 0; i < n; ++i)
    {
        const double b = bulges[i];
        if (b == 0.0)
            continue;
        const double chord = vertices[i].DistanceTo(vertices[(i + 1) % n]);
        if (chord == 0.0)
            continue;
        area += GetCirclehatArea(chord, b);
    }
    return area;
}

int CKmPolyline::GetFactorByPoint(CKmPoint3d pt, double& f) const
{
    f = 0.0;
    const unsigned n = GetVertexSize();
    for (unsigned i = 0; i < n; ++i)
    {
        const SegType type = SegmentType(i);
        if (type == SegLine)
        {
            const CKmPoint3d& p = vertices[static_cast<int>(i)];
            const CKmPoint3d& q = SegmentEndVertex(i);
            if (CKmCurrency::PointOnLine(p, q, pt, 0, kTol))
            {
                CKmLine3d line(p, q);
                const double fraction = line.PointOnCurve(pt, 0) ? p.DistanceTo(pt) / p.DistanceTo(q) : 0.0;
                f = i + fraction;
                return 1;
            }
        }
        else if (type == SegArc)
        {
            CKmArc arc;
            bool forward = true;
            if (!GetArcSeg(i, arc, &forward))
                return 0;
            double s = 0.0;
            if (arc.GetDistanceByPointPreci(pt, s, kTol))
            {
                const double len = arc.Length();
                f = i + (forward ? s / len : (len - s) / len);
                return 1;
            }
        }
    }
    return 0;
}

int CKmPolyline::GetPointByFactor(double f, CKmPoint3d& pt) const
{
    const double whole = std::trunc(f);
    if (whole < 0.0 || whole > static_cast<double>(GetVertexSize()))
        return 0;
    const unsigned k = static_cast<unsigned>(whole);
    double t = f - whole;
    const SegType type = SegmentType(k);
    if (type == SegArc)
    {
        CKmArc arc;
        bool forward = true;
        if (!GetArcSeg(k, arc, &forward))
            return 0;
        if (BulgeAt(k) < 0.0)
            t = 1.0 - t;
        if (t >= 0.0 && t <= 1.0)
            return arc.GetPointByDistance(arc.Length() * t, pt) ? 1 : 0;
        return 0;
    }
    if (type == SegLine)
    {
        CKmLine3d line;
        GetLineSeg(k, line);
        pt = line.GetPointByFactor(t);
        return 1;
    }
    return 0;
}

int CKmPolyline::GetPointByLenFactor(double f, CKmPoint3d& pt) const
{
    if ((f < 0.0 && std::fabs(f) >= kTol) || (f > 1.0 && std::fabs(f - 1.0) >= kTol))
        return 0;
    if (f < 0.0)
    {
        pt = GetFirstPoint();
        return 1;
    }
    if (f > 1.0)
    {
        pt = GetLastPoint();
        return 1;
    }
    return GetPointByDistance(Length() * f, pt);
}

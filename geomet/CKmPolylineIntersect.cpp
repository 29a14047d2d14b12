// Crossings of a polyline with a line, an arc and another polyline (XY plane).
#include "CKmPolyline.h"

#include "CKmArc.h"
#include "CKmCurrency.h"
#include "CKmLine3d.h"

#include <algorithm>
#include <vector>

namespace
{
constexpr double kTol = 5e-9;

using Points = std::vector<CKmPoint3d>;

// Straight segment a-b against the line p-q; each may run on beyond its
// flagged ends. Parallel (also collinear) pieces give nothing.
bool CrossSegmentLine(const CKmPoint3d& a, const CKmPoint3d& b, const CKmPoint3d& p, const CKmPoint3d& q,
                      int segStart, int segEnd, int lineStart, int lineEnd, CKmPoint3d& x)
{
    if (a == b || p == q)
        return false;
    const double d = (b.x - a.x) * (q.y - p.y) - (b.y - a.y) * (q.x - p.x);
    if (d == 0.0)
        return false;
    const double t = ((p.x - a.x) * (q.y - p.y) - (p.y - a.y) * (q.x - p.x)) / d;
    const CKmPoint3d found(a.x + t * (b.x - a.x), a.y + t * (b.y - a.y), 0.0);
    if (!CKmCurrency::PointOnLine(p, q, found, lineStart, lineEnd, kTol))
        return false;
    if (!CKmCurrency::PointOnLine(a, b, found, segStart, segEnd, kTol))
        return false;
    x = found;
    return true;
}

// Keeps the first of every group of equal points, in place.
void RemoveRepeats(Points& pts)
{
    for (int i = static_cast<int>(pts.size()) - 1; i >= 1; --i)
    {
        for (int k = 0; k < i; ++k)
        {
            if (pts[static_cast<size_t>(i)] == pts[static_cast<size_t>(k)])
            {
                pts.erase(pts.begin() + i);
                break;
            }
        }
    }
}

// Exchange sort by distance to ref, nearest first; ties are not exchanged.
void SortNearest(Points& pts, const CKmPoint3d& ref)
{
    for (size_t j = 0; j < pts.size(); ++j)
        for (size_t k = j + 1; k < pts.size(); ++k)
            if (pts[k].DistanceTo(ref) < pts[j].DistanceTo(ref))
                std::swap(pts[j], pts[k]);
}

int CopyOut(const Points& pts, CKmPoint3d* out, int max)
{
    const int count = std::min(max, static_cast<int>(pts.size()));
    for (int i = 0; i < count; ++i)
        out[i] = pts[static_cast<size_t>(i)];
    return std::max(count, 0);
}

void Fill(CArray<CKmPoint3d, CKmPoint3d&>& out, const Points& pts)
{
    out.RemoveAll();
    for (const CKmPoint3d& p : pts)
        out.vector().push_back(p);
}

Points ToPoints(const CArray<CKmPoint3d, CKmPoint3d&>& pts)
{
    return Points(pts.begin(), pts.end());
}
} // namespace

void CKmPolyline::CrossLine(const CKmLine3d& line, int extendFirst, int extendLast, int last, int lineStart,
                            int lineEnd, bool wrapAngles, CArray<CKmPoint3d, CKmPoint3d&>& out) const
{
    const int n = vertices.GetSize();
    const CKmPoint3d p = line.m_ptStart;
    const CKmPoint3d q = line.m_ptEnd;
    Points found;
    for (int i = 0; i < n; ++i)
    {
        const unsigned u = static_cast<unsigned>(i);
        const int segStart = (extendFirst && i == 0) ? 1 : 0;
        const int segEnd = (extendLast && i == last) ? 1 : 0;
        const SegType type = SegmentType(u);
        if (type == SegLine)
        {
            CKmPoint3d x;
            if (CrossSegmentLine(vertices[i], SegmentEndVertex(u), p, q, segStart, segEnd, lineStart,
                                 lineEnd, x))
                found.push_back(x);
        }
        else if (type == SegArc)
        {
            CKmArc arc;
            if (!GetArcSeg(u, arc, nullptr))
                continue;
            double a1 = arc.GetStartAngle();
            double a2 = arc.GetEndAngle();
            if (wrapAngles)
            {
                a1 = CKmCurrency::AngleConversionInterval(a1, 1);
                a2 = CKmCurrency::AngleConversionInterval(arc.endVector.GetAngleXY(), 1);
            }
            CKmPoint3d pair[2];
            const int k = CKmCurrency::GetArcIntersectLine(arc.center, arc.radius, a1, a2, p, q, pair,
                                                           (segStart || segEnd) ? 1 : 0, lineStart,
                                                           lineEnd);
            for (int j = 0; j < k; ++j)
                found.push_back(pair[j]);
        }
    }
    RemoveRepeats(found);
    Fill(out, found);
}

int CKmPolyline::IntersectWith(const CKmLine3d& line, CKmPoint3d* out, int max, bool extendStart,
                               bool extendEnd, bool lineStart, bool lineEnd) const
{
    const int n = vertices.GetSize();
    CArray<CKmPoint3d, CKmPoint3d&> all;
    CrossLine(line, extendStart, extendEnd, closed ? n - 1 : n - 2, lineStart, lineEnd, true, all);
    Points found = ToPoints(all);
    SortNearest(found, line.m_ptStart);
    return out ? CopyOut(found, out, max) : 0;
}

int CKmPolyline::GetIntersectLine(const CKmLine3d& line, CArray<CKmPoint3d, CKmPoint3d&>& out,
                                  int extendStart, int extendEnd, int lineStart, int lineEnd) const
{
    CrossLine(line, closed ? 0 : extendStart, closed ? 0 : extendEnd, vertices.GetSize() - 2, lineStart,
              lineEnd, false, out);
    return out.GetSize();
}

int CKmPolyline::GetIntersectLine(const CKmLine3d& line, CKmPoint3d* out, int max, int extendStart,
                                  int extendEnd, int lineStart, int lineEnd) const
{
    CArray<CKmPoint3d, CKmPoint3d&> all;
    GetIntersectLine(line, all, extendStart, extendEnd, lineStart, lineEnd);
    Points found = ToPoints(all);
    SortNearest(found, line.m_ptStart);
    return out ? CopyOut(found, out, max) : 0;
}

int CKmPolyline::GetIntersectArc(const CKmArc& arc, CArray<CKmPoint3d, CKmPoint3d&>& out,
                                 int extendStart, int extendEnd, int fullCircle) const
{
    const int n = vertices.GetSize();
    const int s = closed ? 0 : extendStart;
    const int e = closed ? 0 : extendEnd;
    const double bigStart = arc.GetStartAngle();
    const double bigEnd = arc.GetEndAngle();
    Points found;
    for (int i = 0; i < n; ++i)
    {
        const unsigned u = static_cast<unsigned>(i);
        const int segStart = (s && i == 0) ? 1 : 0;
        const int segEnd = (e && i == n - 2) ? 1 : 0;
        const SegType type = SegmentType(u);
        CKmPoint3d pair[2];
        int k = 0;
        if (type == SegLine)
        {
            k = CKmCurrency::GetArcIntersectLine(arc.center, arc.radius, bigStart, bigEnd, vertices[i],
                                                 SegmentEndVertex(u), pair, fullCircle, segStart, segEnd);
        }
        else if (type == SegArc)
        {
            CKmArc seg;
            if (!GetArcSeg(u, seg, nullptr))
                continue;
            k = CKmCurrency::GetArcIntersectArc(arc.center, arc.radius, bigStart, bigEnd, seg.center,
                                                seg.radius, seg.GetStartAngle(), seg.GetEndAngle(), pair,
                                                fullCircle, (segStart || segEnd) ? 1 : 0);
            if (k < 0)
                return -1;
        }
        for (int j = 0; j < k; ++j)
            found.push_back(pair[j]);
    }
    RemoveRepeats(found);
    Fill(out, found);
    return static_cast<int>(found.size());
}

int CKmPolyline::GetIntersectArc(const CKmArc& arc, CKmPoint3d* out, int max, int extendStart,
                                 int extendEnd, int fullCircle) const
{
    CArray<CKmPoint3d, CKmPoint3d&> all;
    const int count = GetIntersectArc(arc, all, extendStart, extendEnd, fullCircle);
    if (count < 0 || count > max)
        return -1;
    return out ? CopyOut(ToPoints(all), out, count) : 0;
}

int CKmPolyline::GetIntersectPolyline(const CKmPolyline& other, CArray<CKmPoint3d, CKmPoint3d&>& out,
                                      int extendStart, int extendEnd, int otherStart,
                                      int otherEnd) const
{
    const int n = vertices.GetSize();
    const int last = closed ? n - 1 : n - 2;
    Points found;
    for (int i = 0; i < n; ++i)
    {
        const unsigned u = static_cast<unsigned>(i);
        const int segStart = (extendStart && i == 0) ? 1 : 0;
        const int segEnd = (extendEnd && i == last) ? 1 : 0;
        const SegType type = SegmentType(u);
        CArray<CKmPoint3d, CKmPoint3d&> part;
        if (type == SegLine)
        {
            const CKmLine3d piece(vertices[i], SegmentEndVertex(u));
            other.GetIntersectLine(piece, part, otherStart, otherEnd, segStart, segEnd);
        }
        else if (type == SegArc)
        {
            CKmArc arc;
            if (!GetArcSeg(u, arc, nullptr))
                continue;
            if (other.GetIntersectArc(arc, part, otherStart, otherEnd, (segStart || segEnd) ? 1 : 0) < 0)
                return -1;
        }
        found.insert(found.end(), part.begin(), part.end());
    }
    RemoveRepeats(found);
    Fill(out, found);
    return static_cast<int>(found.size());
}

int CKmPolyline::GetIntersectPolyline(const CKmPolyline& other, CKmPoint3d* out, int max,
                                      int extendStart, int extendEnd, int otherStart,
                                      int otherEnd) const
{
    CArray<CKmPoint3d, CKmPoint3d&> all;
    if (GetIntersectPolyline(other, all, extendStart, extendEnd, otherStart, otherEnd) < 0)
        return -1;
    Points found = ToPoints(all);
    SortNearest(found, other.GetFirstPoint());
    return out ? CopyOut(found, out, max) : 0;
}

// Lengthening an end of a polyline, and running it on to a line, an arc or
// another polyline. Only the end segment changes: its outer vertex moves and
// an arc keeps its circle and sense.
#include "CKmPolyline.h"

#include "CKmArc.h"
#include "CKmCurrency.h"
#include "CKmLine3d.h"
#include "CKmRealOperator.h"

#include <cmath>
#include <vector>

namespace
{
constexpr double kTol = 5e-9;
// Vertices this close count as one when looking past a zero-length end.
constexpr double kSameVertex = 5e-8;

// The end segment of a polyline and its vertices (end nonzero: the start).
struct EndSegment
{
    int segment = -1;
    int moving = -1;
    int fixed = -1;
};

EndSegment EndOf(const CKmPolyline& pl, int end)
{
    const int n = static_cast<int>(pl.GetVertexSize());
    EndSegment e;
    if (n < 2)
        return e;
    e.segment = end ? 0 : n - 2;
    e.moving = end ? 0 : n - 1;
    e.fixed = end ? 1 : n - 2;
    return e;
}

// The fixed vertex as the end segment's arc gives it.
CKmPoint3d FixedPointOfArc(const CKmArc& arc, bool forward, int end)
{
    if (end)
        return forward ? arc.GetEndPt() : arc.GetStartPt();
    return forward ? arc.GetStartPt() : arc.GetEndPt();
}
} // namespace

int CKmPolyline::Extend(int end, double length)
{
    const EndSegment e = EndOf(*this, end);
    if (e.segment < 0)
        return 0;
    const int n = vertices.GetSize();
    const unsigned seg = static_cast<unsigned>(e.segment);
    switch (SegmentType(seg))
    {
    case SegLine:
        vertices[e.moving] =
            CKmCurrency::GetLinePointByDistance(vertices[e.moving], vertices[e.fixed], -length);
        return 1;
    case SegPoint:
    {
        // Look past the coincident vertices for the first one that differs.
        const CKmPoint3d moving = vertices[e.moving];
        int found = -1;
        if (end)
        {
            for (int j = 1; j < n && found < 0; ++j)
                if (!vertices[j].Equal(moving, kSameVertex))
                    found = j;
            if (found < 0 || SegmentType(static_cast<unsigned>(found - 1)) != SegLine)
                return 0;
        }
        else
        {
            for (int j = n - 2; j >= 0 && found < 0; --j)
                if (!vertices[j].Equal(moving, kSameVertex))
                    found = j;
            if (found < 0 || SegmentType(static_cast<unsigned>(found)) != SegLine)
                return 0;
        }
        vertices[e.moving] = CKmCurrency::GetLinePointByDistance(moving, vertices[found], -length);
        return 1;
    }
    case SegArc:
    {
        CKmArc arc;
        bool forward = true;
        if (!GetArcSeg(seg, arc, &forward))
            return 0;
        const double sweep = arc.GetArcRadius();
        const double old = bulges[e.segment];
        const double grown = std::tan((sweep + length / arc.radius) / 4.0);
        // The new magnitude with the sense of the old bulge.
        bulges[e.segment] = old < 0.0 ? -grown : grown;
        const bool atArcStart = end ? forward : !forward;
        arc.Extend(atArcStart ? 1 : 0, length);
        vertices[e.moving] = atArcStart ? arc.GetStartPt() : arc.GetEndPt();
        return 1;
    }
    default:
        return 0;
    }
}

int CKmPolyline::Extend(int end, CKmCurve* target, int flag)
{
    if (!target)
        return 0;
    switch (target->GetCurveClass())
    {
    case ClassLine:
        return ExtendLine(end, *static_cast<const CKmLine3d*>(target), flag) ? 1 : 0;
    case ClassArc:
        return ExtendArc(end, *static_cast<const CKmArc*>(target), flag) ? 1 : 0;
    case ClassPolyline:
        return ExtendPolyline(end, *static_cast<const CKmPolyline*>(target), flag) ? 1 : 0;
    default:
        return 1;
    }
}

int CKmPolyline::ExtendLine(int end, const CKmLine3d& line, int extendLine)
{
    const EndSegment e = EndOf(*this, end);
    if (e.segment < 0)
        return 1;
    const unsigned seg = static_cast<unsigned>(e.segment);
    const CKmPoint3d p = line.m_ptStart;
    const CKmPoint3d q = line.m_ptEnd;
    const SegType type = SegmentType(seg);
    if (type == SegLine)
    {
        const CKmPoint3d a = vertices[e.segment];
        const CKmPoint3d b = vertices[e.segment + 1];
        if (a == b || p == q)
            return 0;
        const double d = (b.x - a.x) * (q.y - p.y) - (b.y - a.y) * (q.x - p.x);
        if (d == 0.0)
            return 0;
        const double t = ((p.x - a.x) * (q.y - p.y) - (p.y - a.y) * (q.x - p.x)) / d;
        const CKmPoint3d x(a.x + t * (b.x - a.x), a.y + t * (b.y - a.y), 0.0);
        if (!extendLine && !CKmCurrency::PointOnLine(p, q, x, 0, kTol))
            return 0;
        if (CKmCurrency::PointOnLine(a, b, x, 0, 0, kTol))
            return x == vertices[e.moving] ? 1 : 0;
        // Beyond the fixed vertex: the end would turn back over the segment.
        if (CKmCurrency::PointOnLine(a, b, x, end ? 0 : 1, end ? 1 : 0, kTol))
            return 0;
        vertices[e.moving] = x;
        return 1;
    }
    if (type == SegArc)
    {
        CKmArc arc;
        bool forward = true;
        if (!GetArcSeg(seg, arc, &forward))
            return 0;
        CKmPoint3d pair[2];
        const int k = CKmCurrency::GetCircleIntersectLine(arc.center, arc.radius, p, q, pair, extendLine,
                                                          extendLine);
        if (k <= 0)
            return 0;
        return MoveEndOnArc(end, arc, forward, pair, k);
    }
    return 1;
}

int CKmPolyline::ExtendArc(int end, const CKmArc& target, int fullCircle)
{
    const EndSegment e = EndOf(*this, end);
    if (e.segment < 0)
        return 1;
    const unsigned seg = static_cast<unsigned>(e.segment);
    const double a1 = target.GetStartAngle();
    const double a2 = target.GetEndAngle();
    const SegType type = SegmentType(seg);
    if (type == SegLine)
    {
        const CKmPoint3d a = vertices[e.segment];
        const CKmPoint3d b = vertices[e.segment + 1];
        CKmPoint3d pair[2];
        const int k = CKmCurrency::GetArcIntersectLine(target.center, target.radius, a1, a2, a, b, pair,
                                                       fullCircle, end ? 1 : 0, end ? 0 : 1);
        if (k <= 0)
            return 0;
        const CKmPoint3d fixed = vertices[e.fixed];
        CKmPoint3d x = pair[0];
        if (k > 1 &&
            CKmRealOperator::RealCompare(pair[1].DistanceTo(fixed), pair[0].DistanceTo(fixed), -1, -1) == -1)
            x = pair[1];
        return MoveEndOnLine(end, x);
    }
    if (type == SegArc)
    {
        CKmArc arc;
        bool forward = true;
        if (!GetArcSeg(seg, arc, &forward))
            return 0;
        CKmPoint3d pair[2];
        const int k = CKmCurrency::GetCircleIntersectCircle(arc.center, arc.radius, target.center,
                                                            target.radius, pair);
        if (k < 0)
            return 0;
        CKmPoint3d kept[2];
        int count = 0;
        for (int i = 0; i < k; ++i)
            if (fullCircle || CKmCurrency::PointOnArc(target.center, target.radius, a1, a2, pair[i], kTol))
                kept[count++] = pair[i];
        if (count == 0)
            return 0;
        return MoveEndOnArc(end, arc, forward, kept, count);
    }
    return 1;
}

int CKmPolyline::ExtendPolyline(int end, const CKmPolyline& other, int extendOther)
{
    const EndSegment e = EndOf(*this, end);
    if (e.segment < 0)
        return 1;
    const unsigned seg = static_cast<unsigned>(e.segment);
    const SegType type = SegmentType(seg);
    CKmPoint3d found[MAX_INTERSECT_NUM];
    if (type == SegLine)
    {
        const CKmPoint3d a = vertices[e.segment];
        const CKmPoint3d b = vertices[e.segment + 1];
        const int k = other.GetIntersectLine(CKmLine3d(a, b), found, MAX_INTERSECT_NUM, extendOther,
                                             extendOther, end ? 1 : 0, end ? 0 : 1);
        if (k <= 0)
            return 0;
        const CKmPoint3d fixed = vertices[e.fixed];
        CKmPoint3d x = found[0];
        for (int i = 1; i < k; ++i)
            if (found[i].DistanceTo(fixed) < x.DistanceTo(fixed) - kTol)
                x = found[i];
        return MoveEndOnLine(end, x);
    }
    if (type == SegArc)
    {
        CKmArc arc;
        bool forward = true;
        if (!GetArcSeg(seg, arc, &forward))
            return 0;
        const int k = other.GetIntersectArc(arc, found, MAX_INTERSECT_NUM, extendOther, extendOther, 1);
        if (k < 1)
            return 0;
        return MoveEndOnArc(end, arc, forward, found, k);
    }
    return 1;
}

int CKmPolyline::MoveEndOnLine(int end, const CKmPoint3d& x)
{
    const EndSegment e = EndOf(*this, end);
    if (CKmCurrency::PointOnLine(vertices[e.segment], vertices[e.segment + 1], x, 0, 0, kTol))
        return x == vertices[e.moving] ? 1 : 0;
    vertices[e.moving] = x;
    return 1;
}

int CKmPolyline::MoveEndOnArc(int end, const CKmArc& arc, bool forward, const CKmPoint3d* candidates,
                              int count)
{
    const EndSegment e = EndOf(*this, end);
    CKmPoint3d moved;
    double bulge = bulges[e.segment];
    if (!GetExtendBulgeAndPoint(FixedPointOfArc(arc, forward, end), arc.center, moved, bulge, candidates,
                                count, end))
        return 0;
    bulges[e.segment] = bulge;
    vertices[e.moving] = moved;
    return 1;
}

int CKmPolyline::GetExtendBulgeAndPoint(CKmPoint3d fixed, CKmPoint3d centre, CKmPoint3d& newPoint,
                                        double& bulge, const CKmPoint3d* candidates, int count,
                                        int end) const
{
    if (!candidates || count < 1)
        return 0;
    std::vector<CKmPoint3d> kept;
    for (int i = 0; i < count; ++i)
        if (!(candidates[i] == fixed))
            kept.push_back(candidates[i]);
    if (kept.empty())
        return 0;
    const int s = std::fabs(bulge) < kTol ? 0 : (bulge < 0.0 ? -1 : 1);
    int chosen = -1;
    double shortest = 0.0;
    for (size_t i = 0; i < kept.size(); ++i)
    {
        const CKmPoint3d& k = kept[i];
        // The arc the end segment would become, counter-clockwise.
        const bool fromCandidate = end ? (s != -1) : (s == -1);
        const CKmPoint3d& from = fromCandidate ? k : fixed;
        const CKmPoint3d& to = fromCandidate ? fixed : k;
        CKmArc trial;
        if (!trial.SetArcBy3PtPreci(centre, from, to, 5e-9) && !trial.SetArcBy3PtPreci(centre, from, to, 5e-7))
            return 0;
        const double len = trial.Length();
        if (chosen < 0 || len < shortest)
        {
            chosen = static_cast<int>(i);
            shortest = len;
        }
    }
    const double r = fixed.DistanceTo(centre);
    const double present = 4.0 * std::atan(s * bulge) * r;
    if (shortest == present || std::fabs(shortest - present) < 1e-5 || shortest > present)
    {
        newPoint = kept[static_cast<size_t>(chosen)];
        bulge = s * std::tan(shortest / r / 4.0);
        return 1;
    }
    return 0;
}

int CKmPolyline::GetExtendBulgeAndPoint(CKmPoint3d fixed, CKmPoint3d centre, CKmPoint3d& newPoint,
                                        double& bulge, const CArray<CKmPoint3d, CKmPoint3d&>& candidates,
                                        int end) const
{
    if (candidates.IsEmpty())
        return 0;
    return GetExtendBulgeAndPoint(fixed, centre, newPoint, bulge, candidates.GetData(),
                                  candidates.GetSize(), end);
}

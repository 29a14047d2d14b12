// Offset of a polyline with bulges: lines move sideways, arcs keep their
// centre and change their radius, neighbours are joined at their crossing
// (sharp corners). Where neighbours cannot be joined the curve falls apart
// into chains, which are reconnected to the first chain where they cross or
// meet it. The offset is planar: it reads x and y, and writes z = 0.
#include "CKmPolyline.h"

#include "CKmArc.h"
#include "CKmCurrency.h"

#include <cmath>
#include <deque>
#include <optional>
#include <vector>

namespace
{
constexpr double kPi = 3.141592653589793;
constexpr double kTol = 5e-9;
// Source pieces shorter than these are left out of the offset.
constexpr double kShortLine = 1e-7;
constexpr double kShortArc = 5e-7;
// Distance test of a crossing on a line's extension.
constexpr double kOnExtension = 5e-7;

struct OffsetSegment
{
    bool isLine = true;
    CKmPoint3d start; // line only, in the direction of travel
    CKmPoint3d end;
    bool clockwise = false; // arc only: the source bulge was negative
    double radius = 0.0;
    CKmPoint3d center;
    // Counter-clockwise from startVector to endVector; only directions count.
    CKmVector3d startVector;
    CKmVector3d endVector;

    const CKmVector3d& TravelStartVector() const { return clockwise ? endVector : startVector; }
    const CKmVector3d& TravelEndVector() const { return clockwise ? startVector : endVector; }
    void SetTravelStartVector(const CKmVector3d& v) { (clockwise ? endVector : startVector) = v; }
    void SetTravelEndVector(const CKmVector3d& v) { (clockwise ? startVector : endVector) = v; }
    CKmPoint3d PointAt(const CKmVector3d& v) const
    {
        const CKmVector3d u = v.GetNormal();
        return CKmPoint3d(center.x + radius * u.x, center.y + radius * u.y, 0.0);
    }
    CKmPoint3d TravelStartPoint() const { return PointAt(TravelStartVector()); }
    CKmPoint3d TravelEndPoint() const { return PointAt(TravelEndVector()); }
};

using SegmentList = std::deque<std::optional<OffsetSegment>>;
using OffsetChain = std::deque<OffsetSegment>;

double AngleOf(const CKmVector3d& v)
{
    return (v.x == 0.0 && v.y == 0.0) ? 0.0 : v.GetAngleXY2();
}

// The arc's angular range, end raised by 2pi below the start.
void ArcRange(const OffsetSegment& s, double& a1, double& a2)
{
    a1 = AngleOf(s.startVector);
    a2 = AngleOf(s.endVector);
    if (a2 < a1)
        a2 += 2.0 * kPi;
}

double Dot(const CKmVector3d& a, const CKmVector3d& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// Of two crossing points on a circle, the one nearer (by angle at the centre)
// to the point ref; on equal angles the second.
CKmPoint3d NearerByAngle(const CKmPoint3d pair[2], int count, const CKmPoint3d& ref, const CKmPoint3d& centre)
{
    if (count == 1)
        return pair[0];
    const double a0 = CKmCurrency::GetAngleBy3Pt(ref, centre, pair[0]);
    const double a1 = CKmCurrency::GetAngleBy3Pt(ref, centre, pair[1]);
    return a0 < a1 ? pair[0] : pair[1];
}

SegmentList CollectOffsetSegments(const CKmPolyline& source)
{
    SegmentList list;
    const unsigned n = source.GetVertexSize();
    for (unsigned i = 0; i < n; ++i)
    {
        const CKmPolyline::SegType type = source.SegmentType(i);
        if (type == CKmPolyline::SegLine)
        {
            OffsetSegment s;
            s.isLine = true;
            s.start = source.GetPoint(i);
            s.end = source.GetPoint(i + 1 < n ? i + 1 : 0);
            if (s.start.DistanceTo(s.end) < kShortLine)
                continue;
            list.emplace_back(s);
        }
        else if (type == CKmPolyline::SegArc)
        {
            CKmArc arc;
            if (!source.GetArcSeg(i, arc, nullptr) || arc.Length() < kShortArc)
                continue;
            double b = 0.0;
            source.GetBulge(i, b);
            OffsetSegment s;
            s.isLine = false;
            s.clockwise = b < 0.0;
            s.radius = arc.radius;
            s.center = arc.center;
            s.startVector = arc.startVector;
            s.endVector = arc.endVector;
            list.emplace_back(s);
        }
    }
    return list;
}

void ShiftOffsetSegments(SegmentList& list, double d)
{
    const double size = std::fabs(d);
    for (std::optional<OffsetSegment>& entry : list)
    {
        if (!entry)
            continue;
        OffsetSegment& s = *entry;
        if (s.isLine)
        {
            const CKmVector3d delta = s.end - s.start;
            const double len = delta.GetLength();
            const CKmVector3d move = d > 0.0 ? CKmVector3d(-delta.y, delta.x, 0.0) * (size / len)
                                             : CKmVector3d(delta.y, -delta.x, 0.0) * (size / len);
            s.start = CKmPoint3d(s.start.x + move.x, s.start.y + move.y, 0.0);
            s.end = CKmPoint3d(s.end.x + move.x, s.end.y + move.y, 0.0);
            continue;
        }
        s.center.z = 0.0;
        if ((!s.clockwise && d <= 0.0) || (s.clockwise && d > 0.0))
            s.radius += size;
        else if (size < s.radius && !(std::fabs(size - s.radius) < kTol))
            s.radius -= size;
        else
            entry.reset(); // the arc shrinks to nothing
    }
}

bool JoinLineToLine(OffsetSegment& prev, OffsetSegment& next)
{
    if (prev.end == next.start)
        return true;
    CKmPoint3d p;
    if (!CKmCurrency::GetLineIntersectLine(prev.start, prev.end, next.start, next.end, p, 1, 1))
        return false;
    p.z = 0.0;
    if (Dot(p - prev.start, prev.end - prev.start) < 0.0)
        return false;
    if (Dot(p - next.end, next.start - next.end) < 0.0)
        return false;
    prev.end = p;
    next.start = p;
    return true;
}

bool JoinLineToArc(OffsetSegment& prev, OffsetSegment& next)
{
    const CKmVector3d u = next.TravelStartVector().GetNormal();
    const CKmVector3d w = prev.end - next.center;
    if (u.IsParallelTo(w))
        return true;
    CKmPoint3d pair[2];
    const int k = CKmCurrency::GetCircleIntersectLine(next.center, next.radius, prev.start, prev.end, pair, 1, 1);
    if (k <= 0)
        return false;
    CKmPoint3d p = NearerByAngle(pair, k, next.TravelStartPoint(), next.center);
    p.z = 0.0;
    if (!(p - prev.start).IsSameDirect(prev.end - prev.start))
        return false;
    prev.end = p;
    next.SetTravelStartVector(p - next.center);
    return true;
}

bool JoinArcToLine(OffsetSegment& prev, OffsetSegment& next)
{
    const CKmVector3d u = prev.TravelEndVector().GetNormal();
    const CKmVector3d w = next.start - prev.center;
    if (u.IsParallelTo(w))
        return true;
    CKmPoint3d pair[2];
    const int k = CKmCurrency::GetCircleIntersectLine(prev.center, prev.radius, next.start, next.end, pair, 1, 1);
    if (k <= 0)
        return false;
    CKmPoint3d p = NearerByAngle(pair, k, prev.TravelEndPoint(), prev.center);
    p.z = 0.0;
    if (!(p - next.end).IsSameDirect(next.start - next.end))
        return false;
    prev.SetTravelEndVector(p - prev.center);
    next.start = p;
    return true;
}

bool JoinArcToArc(OffsetSegment& prev, OffsetSegment& next)
{
    if (prev.TravelEndVector().IsParallelTo(next.TravelStartVector()))
        return true;
    CKmPoint3d pair[2];
    // Coincident circles (-1) give no single meeting point: the join fails.
    const int k = CKmCurrency::GetCircleIntersectCircle(prev.center, prev.radius, next.center, next.radius, pair);
    if (k <= 0)
        return false;
    CKmPoint3d p = NearerByAngle(pair, k, prev.TravelEndPoint(), prev.center);
    p.z = 0.0;
    prev.SetTravelEndVector(p - prev.center);
    next.SetTravelStartVector(p - next.center);
    return true;
}

bool JoinOffsetSegments(OffsetSegment& prev, OffsetSegment& next)
{
    if (prev.isLine && next.isLine)
        return JoinLineToLine(prev, next);
    if (prev.isLine)
        return JoinLineToArc(prev, next);
    if (next.isLine)
        return JoinArcToLine(prev, next);
    return JoinArcToArc(prev, next);
}

void DropEmptyEnds(SegmentList& list)
{
    while (!list.empty() && !list.back())
        list.pop_back();
    while (!list.empty() && !list.front())
        list.pop_front();
}

std::vector<OffsetChain> BuildOffsetChains(SegmentList& list, bool closed)
{
    if (closed)
    {
        DropEmptyEnds(list);
        if (list.size() > 1)
            JoinOffsetSegments(*list.back(), *list.front());
    }
    std::vector<OffsetChain> chains;
    while (!list.empty())
    {
        OffsetChain chain;
        while (!list.empty() && !list.front())
            list.pop_front();
        if (list.empty())
        {
            chains.push_back(chain);
            break;
        }
        chain.push_back(*list.front());
        list.pop_front();
        while (!list.empty())
        {
            if (!list.front())
            {
                list.pop_front();
                continue;
            }
            if (!JoinOffsetSegments(chain.back(), *list.front()))
                break;
            chain.push_back(*list.front());
            list.pop_front();
        }
        chains.push_back(chain);
    }
    return chains;
}

// Crossing of two chain segments; moves a's end and b's start onto it.
bool CrossSegments(OffsetSegment& a, OffsetSegment& b)
{
    CKmPoint3d pair[2];
    if (a.isLine && b.isLine)
    {
        if (a.start == a.end || b.start == b.end)
            return false;
        CKmPoint3d p;
        if (!CKmCurrency::GetLineIntersectLine(a.start, a.end, b.start, b.end, p, 1, 1))
            return false;
        p.z = 0.0;
        if (!CKmCurrency::PointOnLine(a.start, a.end, p, 0, kTol) || !CKmCurrency::PointOnLine(b.start, b.end, p, 0, kTol))
            return false;
        a.end = p;
        b.start = p;
        return true;
    }
    if (a.isLine)
    {
        double s = 0.0;
        double e = 0.0;
        ArcRange(b, s, e);
        if (CKmCurrency::GetArcIntersectLine(b.center, b.radius, s, e, a.start, a.end, pair, 0, 0, 0) <= 0)
            return false;
        a.end = pair[0];
        b.SetTravelStartVector(pair[0] - b.center);
        return true;
    }
    if (b.isLine)
    {
        double s = 0.0;
        double e = 0.0;
        ArcRange(a, s, e);
        if (CKmCurrency::GetArcIntersectLine(a.center, a.radius, s, e, b.start, b.end, pair, 0, 0, 0) <= 0)
            return false;
        b.start = pair[0];
        a.SetTravelEndVector(pair[0] - a.center);
        return true;
    }
    double as = 0.0;
    double ae = 0.0;
    double bs = 0.0;
    double be = 0.0;
    ArcRange(a, as, ae);
    ArcRange(b, bs, be);
    if (CKmCurrency::GetArcIntersectArc(a.center, a.radius, as, ae, b.center, b.radius, bs, be, pair, 0, 0) <= 0)
        return false;
    a.SetTravelEndVector(pair[0] - a.center);
    b.SetTravelStartVector(pair[0] - b.center);
    return true;
}

// A circle point of circle (c1, r1) meeting circle (c2, r2) that lies on arc.
bool CircleMeetsArc(const CKmPoint3d& c1, double r1, const OffsetSegment& arc)
{
    CKmPoint3d pair[2];
    const int k = CKmCurrency::GetCircleIntersectCircle(c1, r1, arc.center, arc.radius, pair);
    double s = 0.0;
    double e = 0.0;
    ArcRange(arc, s, e);
    for (int i = 0; i < k; ++i)
        if (CKmCurrency::PointOnArc(arc.center, arc.radius, s, e, pair[i], kTol))
            return true;
    return false;
}

// Infinite lines of a and b cross on segment onSeg; the crossing is written to p.
bool LinesCrossOn(const OffsetSegment& a, const OffsetSegment& b, const OffsetSegment& onSeg, CKmPoint3d& p)
{
    if (!CKmCurrency::GetLineIntersectLine(a.start, a.end, b.start, b.end, p, 1, 1))
        return false;
    p.z = 0.0;
    return CKmCurrency::PointOnLine(onSeg.start, onSeg.end, p, 0, kTol) != 0;
}

bool NearlyEqual(double u, double v, double tol)
{
    return u == v || std::fabs(u - v) < tol;
}

// The other chain runs over the beginning of the first one (a = its first segment).
bool RunsOverStart(const OffsetSegment& a, const OffsetSegment& b)
{
    CKmPoint3d pair[2];
    if (!a.isLine && b.isLine)
        return CKmCurrency::GetCircleIntersectLine(a.center, a.radius, b.start, b.end, pair, 0, 0) > 0;
    if (!a.isLine)
        return CircleMeetsArc(a.center, a.radius, b);
    if (b.isLine)
    {
        CKmPoint3d p;
        if (!LinesCrossOn(a, b, b, p))
            return false;
        return NearlyEqual(p.DistanceTo(a.end) - p.DistanceTo(a.start), a.start.DistanceTo(a.end), kOnExtension);
    }
    double s = 0.0;
    double e = 0.0;
    ArcRange(b, s, e);
    return CKmCurrency::GetArcIntersectLine(b.center, b.radius, s, e, a.start, a.end, pair, 0, 1, 0) > 0;
}

// The end of the other chain (b = its last segment) runs into segment a of the first.
bool RunsIntoFirst(const OffsetSegment& a, const OffsetSegment& b)
{
    CKmPoint3d pair[2];
    if (!a.isLine && b.isLine)
    {
        double s = 0.0;
        double e = 0.0;
        ArcRange(a, s, e);
        return CKmCurrency::GetArcIntersectLine(a.center, a.radius, s, e, b.start, b.end, pair, 0, 0, 1) > 0;
    }
    if (!a.isLine)
        return CircleMeetsArc(b.center, b.radius, a);
    if (b.isLine)
    {
        CKmPoint3d p;
        if (!LinesCrossOn(a, b, a, p))
            return false;
        return NearlyEqual(p.DistanceTo(b.start) - p.DistanceTo(b.end), b.start.DistanceTo(b.end), kOnExtension);
    }
    return CKmCurrency::GetCircleIntersectLine(b.center, b.radius, a.start, a.end, pair, 0, 0) > 0;
}

// Joins a later chain to the first one; false when it could be neither
// joined nor recognised as a loop to cut off.
bool MergeOffsetChains(OffsetChain& first, OffsetChain& other)
{
    // 1. A crossing: cut out the loop between the two crossing segments.
    for (size_t ka = first.size(); ka-- > 0;)
    {
        for (size_t jb = 0; jb < other.size(); ++jb)
        {
            if (!CrossSegments(first[ka], other[jb]))
                continue;
            first.resize(ka + 1);
            other.erase(other.begin(), other.begin() + static_cast<std::ptrdiff_t>(jb));
            first.insert(first.end(), other.begin(), other.end());
            other.clear();
            return true;
        }
    }
    // 2. The other chain runs over the beginning of the first: it replaces it.
    for (const OffsetSegment& b : other)
    {
        if (RunsOverStart(first.front(), b))
        {
            first = other;
            other.clear();
            return true;
        }
    }
    // 3. The end of the other chain runs into the first one: it is a loop.
    for (const OffsetSegment& a : first)
    {
        if (RunsIntoFirst(a, other.back()))
        {
            other.clear();
            return true;
        }
    }
    return false;
}

double ArcBulge(const OffsetSegment& s)
{
    const double a1 = AngleOf(s.startVector);
    double a2 = AngleOf(s.endVector);
    if (a1 > a2)
        a2 += 2.0 * kPi;
    const double sweep = a2 - a1;
    return (sweep == kPi || std::fabs(sweep - kPi) < kTol) ? 1.0 : std::tan(sweep / 4.0);
}

void WriteChain(const OffsetChain& chain, bool closed, CKmPolyline& result)
{
    for (size_t i = 0; i < chain.size(); ++i)
    {
        const OffsetSegment& s = chain[i];
        const bool last = i + 1 == chain.size();
        if (s.isLine)
        {
            result.InsertVertex(result.GetVertexSize(), s.start, 0.0);
            if (last && !closed)
                result.InsertVertex(result.GetVertexSize(), s.end, 0.0);
        }
        else
        {
            const double b = ArcBulge(s);
            result.InsertVertex(result.GetVertexSize(), s.TravelStartPoint(), s.clockwise ? -b : b);
            if (last && !closed)
                result.InsertVertex(result.GetVertexSize(), s.TravelEndPoint(), 0.0);
        }
    }
}
} // namespace

bool CKmPolyline::GetOffsetCurves(double distance, CKmPolyline& result) const
{
    // Built apart from result, so that a polyline may be offset into itself.
    CKmPolyline offset;
    SegmentList list = CollectOffsetSegments(*this);
    bool complete = !list.empty();
    std::vector<OffsetChain> chains;
    if (complete)
    {
        ShiftOffsetSegments(list, distance);
        chains = BuildOffsetChains(list, closed != 0);
        complete = !chains.empty() && !chains.front().empty();
    }
    if (complete)
    {
        for (size_t c = 1; c < chains.size(); ++c)
        {
            if (chains[c].empty())
                continue;
            // A chain that is neither joined nor cut off as a loop would be
            // lost silently: report the offset as incomplete.
            if (!MergeOffsetChains(chains.front(), chains[c]))
                complete = false;
        }
        WriteChain(chains.front(), closed != 0, offset);
        offset.closed = closed;
    }
    result.Clear();
    result.closed = 0;
    for (unsigned i = 0; i < offset.GetVertexSize(); ++i)
    {
        double b = 0.0;
        offset.GetBulge(i, b);
        result.AddPoint(offset.GetPoint(i), b);
    }
    result.closed = offset.closed;
    return complete;
}

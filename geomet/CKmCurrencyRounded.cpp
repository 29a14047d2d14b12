// Open polylines whose interior corners are rounded by arcs of given radii.
#include "CKmCurrency.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace
{
// One piece of the walk along a rounded polyline: a straight piece from a
// to b, or the corner arc from a to b about m with radius r.
struct Piece
{
    bool arc = false;
    CKmPoint3d a;
    CKmPoint3d b;
    CKmPoint3d m;
    double r = 0.0;
    // Counter-clockwise angles of the corner arc (the minor arc from a to b).
    double s = 0.0;
    double e = 0.0;
    bool firstStraight = false;
    bool lastStraight = false;
};

// The corner arc is always less than a half turn: it runs counter-
// clockwise from a to b for a left turn and from b to a for a right turn.
void MinorArc(const CKmPoint3d& m, const CKmPoint3d& a, const CKmPoint3d& b, double& s, double& e)
{
    const double angA = CKmCurrency::GetLineAngle(m, a);
    const double angB = CKmCurrency::GetLineAngle(m, b);
    double sweep = angB - angA;
    while (sweep < 0)
        sweep += 2 * KM_PI;
    if (sweep <= KM_PI)
    {
        s = angA;
        e = angB;
    }
    else
    {
        s = angB;
        e = angA;
    }
}

using Pieces = std::vector<Piece>;

// The pieces of the walk in order. A corner without radius, with radius 0,
// or whose arc cannot be built (a neighbour on the vertex, or the vertex on
// the line through its neighbours) stays sharp.
Pieces BuildWalk(const CKmPoint3dArray& p, const CArray<double, double>* radii)
{
    std::vector<Piece> pieces;
    const int n = p.GetSize();
    CKmPoint3d cursor = p[0];
    for (int j = 1; j <= n - 1; ++j)
    {
        Piece straight;
        straight.a = cursor;
        straight.firstStraight = j == 1;
        if (radii && j < n - 1)
        {
            const double r = (*radii)[j];
            CKmPoint3d m, ta, tb;
            if (r != 0 && CKmCurrency::GetAngleArcPoint(p[j], p[j - 1], p[j + 1], r, &m, &ta, &tb))
            {
                straight.b = ta;
                pieces.push_back(straight);
                Piece arc;
                arc.arc = true;
                arc.a = ta;
                arc.b = tb;
                arc.m = m;
                arc.r = r;
                MinorArc(m, ta, tb, arc.s, arc.e);
                pieces.push_back(arc);
                cursor = tb;
                continue;
            }
        }
        straight.b = p[j];
        straight.lastStraight = j == n - 1;
        pieces.push_back(straight);
        cursor = p[j];
    }
    return pieces;
}

// The walks of the polylines asked lately, keyed on an exact copy of their
// points and radii (bit for bit, so -0 and 0 differ): the same tendon curve
// is asked at many sections, and a key that matches gives the walk its
// inputs would build.
class WalkCache
{
public:
    std::shared_ptr<const Pieces> Get(const CKmPoint3dArray& p, const CArray<double, double>* radii)
    {
        Key key;
        key.reserve(2 + 3 * static_cast<std::size_t>(p.GetSize()) + (radii ? radii->GetSize() : 0));
        key.push_back(static_cast<std::uint64_t>(p.GetSize()));
        key.push_back(radii ? static_cast<std::uint64_t>(radii->GetSize()) + 1 : 0);
        for (int i = 0; i < p.GetSize(); ++i)
        {
            key.push_back(std::bit_cast<std::uint64_t>(p[i].x));
            key.push_back(std::bit_cast<std::uint64_t>(p[i].y));
            key.push_back(std::bit_cast<std::uint64_t>(p[i].z));
        }
        if (radii)
            for (int i = 0; i < radii->GetSize(); ++i)
                key.push_back(std::bit_cast<std::uint64_t>((*radii)[i]));
        const auto found = m_walks.find(key);
        if (found != m_walks.end())
            return found->second;
        // A walk that cannot be built throws here and is not kept.
        auto pieces = std::make_shared<const Pieces>(BuildWalk(p, radii));
        if (m_walks.size() >= kMostWalks)
            m_walks.clear();
        m_walks.emplace(std::move(key), pieces);
        return pieces;
    }

private:
    using Key = std::vector<std::uint64_t>;
    struct KeyHash
    {
        std::size_t operator()(const Key& key) const
        {
            std::uint64_t h = 1469598103934665603ull;
            for (const std::uint64_t word : key)
                h = (h ^ word) * 1099511628211ull;
            return static_cast<std::size_t>(h);
        }
    };
    // Enough for every tendon curve of a bridge; past it the cache starts over.
    static constexpr std::size_t kMostWalks = 512;
    std::unordered_map<Key, std::shared_ptr<const Pieces>, KeyHash> m_walks;
};

std::shared_ptr<const Pieces> Walk(const CKmPoint3dArray& p, const CArray<double, double>* radii)
{
    thread_local WalkCache cache;
    return cache.Get(p, radii);
}

double ArcLength(const Piece& piece)
{
    return CKmCurrency::GetAngleBy3Pt(piece.a, piece.m, piece.b) * piece.r;
}

// Keeps the points of out from index `from` that lie on the corner arc.
void KeepOnArc(const Piece& piece, CKmPoint3dArray& out, int from)
{
    for (int i = out.GetSize() - 1; i >= from; --i)
        if (!CKmCurrency::PointOnArc(piece.m, piece.r, piece.s, piece.e, out[i], KM_REAL_TOLERANCE))
            out.RemoveAt(i);
}

// Removes the points appended from index `from` that repeat an earlier appended point.
void RemoveRepeats(CKmPoint3dArray& out, int from)
{
    for (int i = out.GetSize() - 1; i > from; --i)
        for (int j = from; j < i; ++j)
            if (out[i] == out[j])
            {
                out.RemoveAt(i);
                break;
            }
}

// With firstOnly the walk stops at the first crossing: the first of all.
void AppendLineCrossings(const std::vector<Piece>& pieces, const CKmPoint3d& l1, const CKmPoint3d& l2,
                         CKmPoint3dArray& out, int lineStart, int lineEnd, int polyStart, int polyEnd,
                         bool firstOnly = false)
{
    for (const Piece& piece : pieces)
    {
        if (piece.arc)
        {
            CKmPoint3d pair[2];
            const int k =
                CKmCurrency::GetArcIntersectLine(piece.m, piece.r, piece.s, piece.e, l1, l2, pair, 0, lineStart, lineEnd);
            for (int i = 0; i < k; ++i)
                out.Add(pair[i]);
            if (firstOnly && k > 0)
                return;
            continue;
        }
        if (piece.a == piece.b || l1 == l2)
            continue;
        double A1, B1, C1, A2, B2, C2;
        CKmCurrency::GetLineFormulaModulusBy2Pt(A1, B1, C1, l1, l2);
        CKmCurrency::GetLineFormulaModulusBy2Pt(A2, B2, C2, piece.a, piece.b);
        const double D = A1 * B2 - A2 * B1;
        if (D == 0)
            continue;
        CKmPoint3d q((B1 * C2 - B2 * C1) / D, (C1 * A2 - C2 * A1) / D, 0.0);
        const int J = piece.firstStraight ? polyStart : 0;
        const int K = piece.lastStraight ? polyEnd : 0;
        const bool open = J || K;
        if ((open || CKmCurrency::PointOnLine(piece.a, piece.b, q, 0, KM_REAL_TOLERANCE)) &&
            CKmCurrency::PointOnLine(l1, l2, q, lineStart, lineEnd, KM_REAL_TOLERANCE) &&
            (!open || CKmCurrency::PointOnLine(piece.a, piece.b, q, J, K, KM_REAL_TOLERANCE)))
        {
            out.Add(q);
            if (firstOnly)
                return;
        }
    }
}

void AppendCircleCrossings(const std::vector<Piece>& pieces, const CKmPoint3d& c, double r, CKmPoint3dArray& out,
                           int extendStart, int extendEnd)
{
    for (const Piece& piece : pieces)
    {
        CKmPoint3d pair[2];
        if (piece.arc)
        {
            const int from = out.GetSize();
            const int k = CKmCurrency::GetCircleIntersectCircle(piece.m, piece.r, c, r, pair);
            for (int i = 0; i < k; ++i)
                out.Add(pair[i]);
            KeepOnArc(piece, out, from);
            continue;
        }
        const int k = CKmCurrency::GetCircleIntersectLine(c, r, piece.a, piece.b, pair,
                                                          piece.firstStraight ? extendStart : 0,
                                                          piece.lastStraight ? extendEnd : 0);
        for (int i = 0; i < k; ++i)
            out.Add(pair[i]);
    }
}
}

double CKmCurrency::GetPolylineLength(const CKmPoint3dArray& points, const CArray<double, double>* radii)
{
    double L = 0.0;
    const std::shared_ptr<const Pieces> walk = Walk(points, radii);
    for (const Piece& piece : *walk)
        L += piece.arc ? ArcLength(piece) : piece.a.DistanceTo(piece.b);
    return L;
}

double CKmCurrency::GetDistanceToPolylineStart(const CKmPoint3dArray& points, const CArray<double, double>* radii,
                                               CKmPoint3d pt)
{
    double L = 0.0;
    const std::shared_ptr<const Pieces> walk = Walk(points, radii);
    for (const Piece& piece : *walk)
    {
        if (piece.arc)
        {
            if (PointOnArc(piece.m, piece.r, piece.s, piece.e, pt, KM_REAL_TOLERANCE))
                return L + GetAngleBy3Pt(piece.a, piece.m, pt) * piece.r;
            L += ArcLength(piece);
        }
        else
        {
            if (PointOnLine(piece.a, piece.b, pt, 0, 0, KM_REAL_TOLERANCE))
                return L + piece.a.DistanceTo(pt);
            L += piece.a.DistanceTo(piece.b);
        }
    }
    return L;
}

int CKmCurrency::GetCircleIntersectPolyline(const CKmPoint3d& c, double r, const CKmPoint3dArray& points,
                                            const CArray<double, double>* radii, CKmPoint3dArray& out,
                                            int extendStart, int extendEnd)
{
    AppendCircleCrossings(*Walk(points, radii), c, r, out, extendStart, extendEnd);
    return out.GetSize();
}

int CKmCurrency::GetArcIntersectPolyline(const CKmPoint3d& c, double r, double s, double e,
                                         const CKmPoint3dArray& points, const CArray<double, double>* radii,
                                         CKmPoint3dArray& out, int full, int extendStart, int extendEnd)
{
    // Only the points appended here are filtered: what the caller already
    // had in out stays.
    const int from = out.GetSize();
    AppendCircleCrossings(*Walk(points, radii), c, r, out, extendStart, extendEnd);
    if (!full)
        for (int i = out.GetSize() - 1; i >= from; --i)
            if (!PointOnArc(c, r, s, e, out[i], KM_REAL_TOLERANCE))
                out.RemoveAt(i);
    return out.GetSize();
}

int CKmCurrency::GetPolylineIntersectLine(const CKmPoint3dArray& points, const CArray<double, double>* radii,
                                          const CKmPoint3d& l1, const CKmPoint3d& l2, CKmPoint3dArray& out,
                                          int lineStart, int lineEnd, int polyStart, int polyEnd)
{
    const int from = out.GetSize();
    AppendLineCrossings(*Walk(points, radii), l1, l2, out, lineStart, lineEnd, polyStart, polyEnd);
    RemoveRepeats(out, from);
    return out.GetSize();
}

int CKmCurrency::GetMultLinePointByCoordinate(const CKmPoint3dArray& points, const CArray<double, double>* radii,
                                              double c, int byX, CKmPoint3dArray& out, int polyStart, int polyEnd)
{
    const CKmPoint3d l1 = byX ? CKmPoint3d(c, -1, 0) : CKmPoint3d(-1, c, 0);
    const CKmPoint3d l2 = byX ? CKmPoint3d(c, 1, 0) : CKmPoint3d(1, c, 0);
    return GetPolylineIntersectLine(points, radii, l1, l2, out, 1, 1, polyStart, polyEnd);
}

int CKmCurrency::GetMultLinePointByCoordinate(const CKmPoint3dArray& points, const CArray<double, double>* radii,
                                              double c, int byX, CKmPoint3d* out, int capacity, int polyStart,
                                              int polyEnd)
{
    if (capacity != 1 || out == nullptr)
    {
        CKmPoint3dArray found;
        GetMultLinePointByCoordinate(points, radii, c, byX, found, polyStart, polyEnd);
        return Dynamic2Point3dArrayStatic(out, capacity, found);
    }
    // The first crossing only: the others would follow it.
    const CKmPoint3d l1 = byX ? CKmPoint3d(c, -1, 0) : CKmPoint3d(-1, c, 0);
    const CKmPoint3d l2 = byX ? CKmPoint3d(c, 1, 0) : CKmPoint3d(1, c, 0);
    CKmPoint3dArray first;
    AppendLineCrossings(*Walk(points, radii), l1, l2, first, 1, 1, polyStart, polyEnd, true);
    return Dynamic2Point3dArrayStatic(out, capacity, first);
}

int CKmCurrency::GetPolylineIntersectPolyline(const CKmPoint3dArray& points1, const CArray<double, double>* radii1,
                                              const CKmPoint3dArray& points2, const CArray<double, double>* radii2,
                                              CKmPoint3dArray& out, int start1, int end1, int start2, int end2)
{
    const std::shared_ptr<const Pieces> other = Walk(points2, radii2);
    const std::shared_ptr<const Pieces> walk = Walk(points1, radii1);
    for (const Piece& piece : *walk)
    {
        CKmPoint3dArray temp;
        if (piece.arc)
        {
            AppendCircleCrossings(*other, piece.m, piece.r, temp, start2, end2);
            KeepOnArc(piece, temp, 0);
        }
        else
        {
            AppendLineCrossings(*other, piece.a, piece.b, temp, piece.firstStraight ? start1 : 0,
                                piece.lastStraight ? end1 : 0, start2, end2);
            RemoveRepeats(temp, 0);
        }
        out.Append(temp);
    }
    return out.GetSize();
}

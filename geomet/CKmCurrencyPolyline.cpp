// Polylines given as point arrays of straight segments.
#include "CKmCurrency.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr double kDegenerate = 5e-8;

// Crossing of the unbounded lines a1-a2 and b1-b2 in XY (z = 0); false when parallel.
bool CrossLines(const CKmPoint3d& a1, const CKmPoint3d& a2, const CKmPoint3d& b1, const CKmPoint3d& b2,
                CKmPoint3d& q)
{
    const double A1 = a2.y - a1.y, B1 = a1.x - a2.x, C1 = (a2.x - a1.x) * a1.y - (a2.y - a1.y) * a1.x;
    const double A2 = b2.y - b1.y, B2 = b1.x - b2.x, C2 = (b2.x - b1.x) * b1.y - (b2.y - b1.y) * b1.x;
    const double D = A1 * B2 - A2 * B1;
    if (D == 0)
        return false;
    q.Set((B1 * C2 - B2 * C1) / D, (C1 * A2 - C2 * A1) / D, 0.0);
    return true;
}

bool CoordsEqual(const CKmPoint3d& a, const CKmPoint3d& b, double tol)
{
    return CKmRealOperator::RealEqual(a.x, b.x, tol, 1e-13) && CKmRealOperator::RealEqual(a.y, b.y, tol, 1e-13) &&
           CKmRealOperator::RealEqual(a.z, b.z, tol, 1e-13);
}
}

int CKmCurrency::GetMultLinePointByDistance(const CKmPoint3dArray& poly, double d, CKmPoint3d* out)
{
    return GetMultLinePointByDistance(poly.GetData(), poly.GetSize(), d, out);
}

int CKmCurrency::GetMultLinePointByDistance(const CKmPoint3d* poly, int count, double d, CKmPoint3d* out)
{
    if (count < 2)
        return 0;
    int seg = count - 2;
    for (int i = 0; i <= count - 3; ++i)
    {
        const double len = poly[i].DistanceTo(poly[i + 1]);
        if (d <= len)
        {
            seg = i;
            break;
        }
        d -= len;
    }
    if (out)
        *out = GetLinePointByDistance(poly[seg], poly[seg + 1], d);
    return 1;
}

namespace
{
// The crossings in the order they are found, repeats dropped (the first
// kept); with firstOnly the first crossing of the segments' walk alone,
// which is the first of all: the degenerate ends add theirs after it.
CKmPoint3dArray Crossings(const CKmPoint3dArray& poly, double c, int byX, bool firstOnly)
{
    const int n = poly.GetSize();
    CKmPoint3dArray found;
    if (n < 2)
        return found;
    bool startDegenerate = false;
    bool endDegenerate = false;
    for (int i = 0; i <= n - 2; ++i)
    {
        const CKmPoint3d& a = poly[i];
        const CKmPoint3d& b = poly[i + 1];
        int ok = 0;
        CKmPoint3d q = CKmCurrency::GetLinePointByCoordinate(a, b, c, byX, &ok);
        if (!ok)
            continue;
        if (CKmCurrency::PointOnLine(a, b, q, 0, KM_REAL_TOLERANCE))
        {
            found.Add(q);
            if (firstOnly)
                return found;
            continue;
        }
        if (i == 0)
        {
            if (poly[0].Equal(poly[1], kDegenerate))
            {
                startDegenerate = true;
                continue;
            }
            if (q.DistanceTo(poly[0]) < q.DistanceTo(poly[1]))
            {
                found.Add(q);
                if (firstOnly)
                    return found;
                continue;
            }
        }
        if (i == n - 2)
        {
            if (a.Equal(b, kDegenerate))
                endDegenerate = true;
            else if (q.DistanceTo(a) > q.DistanceTo(b))
            {
                found.Add(q);
                if (firstOnly)
                    return found;
            }
        }
    }
    if (startDegenerate)
    {
        for (int j = 1; j <= n - 1; ++j)
        {
            if (poly[j].Equal(poly[0], kDegenerate))
                continue;
            int ok = 0;
            CKmPoint3d q = CKmCurrency::GetLinePointByCoordinate(poly[0], poly[j], c, byX, &ok);
            if (!ok)
                break;
            const double lhs = q.DistanceTo(poly[0]) + poly[0].DistanceTo(poly[j]);
            const double rhs = q.DistanceTo(poly[j]);
            if (!(lhs == rhs || std::fabs(lhs - rhs) < kDegenerate))
                break;
            found.Add(q);
        }
    }
    if (endDegenerate)
    {
        const int l = n - 1;
        for (int j = n - 2; j >= 0; --j)
        {
            if (CoordsEqual(poly[j], poly[l], kDegenerate))
                continue;
            int ok = 0;
            CKmPoint3d q = CKmCurrency::GetLinePointByCoordinate(poly[j], poly[l], c, byX, &ok);
            if (!ok)
                break;
            const double lhs = q.DistanceTo(poly[l]) + poly[l].DistanceTo(poly[j]);
            const double rhs = q.DistanceTo(poly[j]);
            if (!(lhs == rhs || std::fabs(lhs - rhs) < kDegenerate))
                break;
            found.Add(q);
        }
    }
    for (int i = found.GetSize() - 1; i >= 1; --i)
        for (int j = 0; j < i; ++j)
            if (found[i] == found[j])
            {
                found.RemoveAt(i);
                break;
            }
    return found;
}
} // namespace

int CKmCurrency::GetMultLinePointByCoordinate1(const CKmPoint3dArray& poly, double c, int byX, CKmPoint3dArray* out)
{
    if (poly.GetSize() < 2)
        return 0; // out is left as it was
    const CKmPoint3dArray found = Crossings(poly, c, byX, false);
    if (out)
    {
        out->RemoveAll();
        out->Append(found);
    }
    return found.GetSize();
}

int CKmCurrency::GetMultLinePointByCoordinate1(const CKmPoint3d* poly, int count, double c, int byX,
                                               CKmPoint3dArray* out)
{
    CKmPoint3dArray a;
    Point3dArrayStatic2Dynamic(poly, count, a);
    return GetMultLinePointByCoordinate1(a, c, byX, out);
}

int CKmCurrency::GetMultLinePointByCoordinate2(const CKmPoint3dArray& poly, double c, int byX, CKmPoint3d* out,
                                               int capacity)
{
    if (!out)
        return GetMultLinePointByCoordinate1(poly, c, byX, nullptr);
    return Dynamic2Point3dArrayStatic(out, capacity, Crossings(poly, c, byX, capacity == 1));
}

int CKmCurrency::GetMultLinePointByCoordinate2(const CKmPoint3d* poly, int count, double c, int byX,
                                               CKmPoint3d* out, int capacity)
{
    CKmPoint3dArray a;
    Point3dArrayStatic2Dynamic(poly, count, a);
    return GetMultLinePointByCoordinate2(a, c, byX, out, capacity);
}

double CKmCurrency::GetParamAtPoint(const CKmPoint3dArray& poly, CKmPoint3d pt)
{
    for (int i = 0; i + 1 < poly.GetSize(); ++i)
    {
        if (PointOnLine(poly[i], poly[i + 1], pt, 0, KM_REAL_TOLERANCE))
        {
            const double len = poly[i].DistanceTo(poly[i + 1]);
            return len == 0 ? i : i + poly[i].DistanceTo(pt) / len;
        }
    }
    return -1.0;
}

int CKmCurrency::TrimPolyline(CKmPoint3dArray& poly, double c, int byX, int keepStart)
{
    CKmPoint3d q;
    if (GetMultLinePointByCoordinate2(poly, c, byX, &q, 1) < 1)
        return 0;
    const int t = static_cast<int>(std::ceil(GetParamAtPoint(poly, q)));
    if (keepStart)
    {
        // A crossing off the polyline (before its start or beyond its end)
        // has no vertex to replace: refused, the polyline is unchanged.
        if (t < 0)
            return 0;
        poly[t] = q;
        if (t + 1 < poly.GetSize())
            poly.RemoveAt(t + 1, poly.GetSize() - t - 1);
        return 1;
    }
    if (t > 0)
        poly.RemoveAt(0, std::min(t, poly.GetSize()));
    poly.InsertAt(0, q);
    return 1;
}

int CKmCurrency::TrimPolyline(CKmPoint3dArray& poly, double c1, double c2, int byX)
{
    if (poly.IsEmpty())
        return 1;
    const double e = byX ? poly[0].x : poly[0].y;
    const double g = byX ? poly[poly.GetUpperBound()].x : poly[poly.GetUpperBound()].y;
    const bool f = (e < g) != (c1 > c2);
    TrimPolyline(poly, c1, byX, f ? 0 : 1);
    TrimPolyline(poly, c2, byX, f ? 1 : 0);
    return 1;
}

int CKmCurrency::GetPolylineIntersectLine(const CKmPoint3dArray& poly, const CKmPoint3d& l1, const CKmPoint3d& l2,
                                          CKmPoint3dArray& out, int extendLine, int extendEnds)
{
    const int n = poly.GetSize();
    if (n < 2)
        return 0;
    if (n == 2)
    {
        CKmPoint3d q;
        if (GetLineIntersectLine(l1, l2, poly[0], poly[1], q, extendLine, extendEnds))
            out.Add(q);
        return out.GetSize();
    }
    const int s = extendEnds ? 1 : 0;
    for (int j = s; j <= n - 2 - s; ++j)
    {
        CKmPoint3d q;
        if (GetLineIntersectLine(l1, l2, poly[j], poly[j + 1], q, extendLine, 0))
            out.Add(q);
    }
    if (extendEnds)
    {
        CKmPoint3d q;
        if (GetLineIntersectLine(l1, l2, poly[0], poly[1], q, extendLine, 1) &&
            PointOnLine(poly[0], poly[1], q, 1, 0, KM_REAL_TOLERANCE))
            out.Add(q);
        CKmPoint3d r;
        if (GetLineIntersectLine(l1, l2, poly[n - 2], poly[n - 1], r, extendLine, 1) &&
            PointOnLine(poly[n - 2], poly[n - 1], r, 0, 1, KM_REAL_TOLERANCE))
            out.Add(r);
    }
    return out.GetSize();
}

int CKmCurrency::GetPolylineIntersectLine(const CKmPoint3d* poly, int count, const CKmPoint3d& l1,
                                          const CKmPoint3d& l2, CKmPoint3dArray& out, int extendLine,
                                          int extendEnds)
{
    CKmPoint3dArray a;
    Point3dArrayStatic2Dynamic(poly, count, a);
    return GetPolylineIntersectLine(a, l1, l2, out, extendLine, extendEnds);
}

int CKmCurrency::GetPolylineIntersectLine(const CKmPoint3dArray& poly, const CKmPoint3d& l1, const CKmPoint3d& l2,
                                          CKmPoint3d* out, int capacity, int extendLine, int extendEnds)
{
    CKmPoint3dArray found;
    GetPolylineIntersectLine(poly, l1, l2, found, extendLine, extendEnds);
    return Dynamic2Point3dArrayStatic(out, capacity, found);
}

int CKmCurrency::GetPolylineIntersectLine(const CKmPoint3d* poly, int count, const CKmPoint3d& l1,
                                          const CKmPoint3d& l2, CKmPoint3d* out, int capacity, int extendLine,
                                          int extendEnds)
{
    CKmPoint3dArray a;
    Point3dArrayStatic2Dynamic(poly, count, a);
    return GetPolylineIntersectLine(a, l1, l2, out, capacity, extendLine, extendEnds);
}

double CKmCurrency::PointDistanceToPolyline(const CKmPoint3d& pt, const CKmPoint3dArray& poly, int extendStart,
                                            int extendEnd)
{
    const int n = poly.GetSize();
    if (n < 2)
        return 0.0;
    if (n == 2)
        return PointDistanceToLinePreci(pt, poly[0], poly[1], extendStart, extendEnd, KM_REAL_TOLERANCE);
    double best = PointDistanceToLinePreci(pt, poly[0], poly[1], extendStart, 0, KM_REAL_TOLERANCE);
    for (int i = 1; i <= n - 3; ++i)
        best = std::min(best, PointDistanceToLinePreci(pt, poly[i], poly[i + 1], 0, 0, KM_REAL_TOLERANCE));
    best = std::min(best, PointDistanceToLinePreci(pt, poly[n - 2], poly[n - 1], 0, extendEnd, KM_REAL_TOLERANCE));
    return best;
}

int CKmCurrency::GetPolylineIntersectPolyline(const CKmPoint3d* pa, int na, const CKmPoint3d* pb, int nb,
                                              CKmPoint3d* out, int capacity, int startA, int endA, int startB,
                                              int endB)
{
    int stored = 0;
    for (int h = 0; h + 1 < na; ++h)
    {
        for (int j = 0; j + 1 < nb; ++j)
        {
            const CKmPoint3d& a1 = pa[h];
            const CKmPoint3d& a2 = pa[h + 1];
            const CKmPoint3d& b1 = pb[j];
            const CKmPoint3d& b2 = pb[j + 1];
            if (a1 == a2 || b1 == b2)
                continue;
            CKmPoint3d q;
            if (!CrossLines(a1, a2, b1, b2, q))
                continue;
            const int sA = (h == 0 && startA) ? 1 : 0;
            const int eA = (h == na - 2 && endA) ? 1 : 0;
            const int sB = (j == 0 && startB) ? 1 : 0;
            const int eB = (j == nb - 2 && endB) ? 1 : 0;
            const bool onA = (sA || eA) ? PointOnLine(a1, a2, q, sA, eA, KM_REAL_TOLERANCE) != 0
                                        : PointOnLine(a1, a2, q, 0, KM_REAL_TOLERANCE) != 0;
            const bool onB = (sB || eB) ? PointOnLine(b1, b2, q, sB, eB, KM_REAL_TOLERANCE) != 0
                                        : PointOnLine(b1, b2, q, 0, KM_REAL_TOLERANCE) != 0;
            if (onA && onB && stored < capacity - 1)
                out[stored++] = q;
        }
    }
    return stored;
}

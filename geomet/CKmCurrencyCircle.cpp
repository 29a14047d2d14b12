// Circles and arcs given by centre, radius and angles.
#include "CKmCurrency.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr double kTwoPi = 2 * KM_PI;
// Beyond this many turns an angle is first reduced with fmod, so that the
// normalising loops run a few times only.
constexpr double kReduceBeyond = 1024 * kTwoPi;

void Reduce(double& v, double base)
{
    if (std::fabs(v - base) > kReduceBeyond)
        v = base + std::fmod(v - base, kTwoPi);
}

bool AllFinite(double a, double b)
{
    return std::isfinite(a) && std::isfinite(b);
}

CKmPoint3d PointAt(const CKmPoint3d& c, double r, double t)
{
    return CKmPoint3d(c.x + r * std::cos(t), c.y + r * std::sin(t), c.z);
}

void AppendFirst(CKmPoint3dArray& out, CKmPoint3d* pair, int k)
{
    for (int i = 0; i < k; ++i)
        out.Add(pair[i]);
}
}

int CKmCurrency::AngleOnArc(double a, double s, double e, double tol)
{
    if (!AllFinite(a, s) || !std::isfinite(e))
        return 0;
    // Very large start angles lose the 2pi steps to rounding: work relative to s.
    if (std::fabs(s) > 1e6)
    {
        a -= s;
        e -= s;
        s = 0.0;
    }
    const double T = tol >= 0 ? tol : KM_REAL_TOLERANCE;
    const auto close = [T](double x, double y) { return x == y || std::fabs(x - y) < T; };
    Reduce(e, s);
    Reduce(a, s);
    while (e < s && !close(e, s))
        e += kTwoPi;
    while (e - kTwoPi >= s && !close(e - kTwoPi, s))
        e -= kTwoPi;
    while (a < s && !close(a, s))
        a += kTwoPi;
    while (a - kTwoPi >= s || close(a - kTwoPi, s))
        a -= kTwoPi;
    return (a <= e || close(a, e)) ? 1 : 0;
}

int CKmCurrency::PointOnArc(const CKmPoint3d& c, double r, double s, double e, const CKmPoint3d& p, double tol)
{
    const double d = c.DistanceTo(p);
    const double sum = std::fabs(c.x) + std::fabs(c.y) + std::fabs(c.z) + std::fabs(p.x) + std::fabs(p.y) +
                       std::fabs(p.z);
    const double T = std::max(tol >= 0 ? tol : KM_REAL_TOLERANCE, sum * 1e-14 * 0.25);
    if (!RealEqual(d, r, T, 1e-13))
        return 0;
    return AngleOnArc(GetLineAngle(c, p), s, e, tol);
}

int CKmCurrency::GetCircleIntersectCircle(const CKmPoint3d& c1, double r1, const CKmPoint3d& c2, double r2,
                                          CKmPoint3d* out)
{
    if (c1 == c2 && (r1 == r2 || std::fabs(r1 - r2) < KM_REAL_TOLERANCE))
        return -1;
    const double u = c1.DistanceTo(c2);
    const double v = r1 + r2;
    const double w = std::fabs(r1 - r2);
    if (u > v || w > u)
    {
        if (u - v >= 5e-10)
            return 0;
        if (RealCompare(u, w, 5e-10, -1) == -1)
            return 0;
    }
    const double a = (r2 * r2 - r1 * r1 + u * u) / (2 * u);
    const CKmPoint3d M = GetLinePointByDistance(c2, c1, a);
    double h = 0.0;
    if (std::fabs(r2) - std::fabs(a) < 0)
    {
        if (!IsZero(std::fabs(r2) - std::fabs(a), -1, -1))
            return 0;
    }
    else
        h = std::sqrt(r2 * r2 - a * a);
    // Unit normal to the left of c1 -> c2: the first point lies on the left.
    const CKmVector3d d = c2 - c1;
    const double len = d.GetLengthXY();
    const CKmVector3d n(-d.y / len, d.x / len, 0.0);
    out[0] = GetLinePointByDistance(M, M + n, h);
    out[1] = GetLinePointByDistance(M, M + n, -h);
    return out[0] == out[1] ? 1 : 2;
}

int CKmCurrency::GetCircleIntersectCircle(const CKmPoint3d& c1, double r1, const CKmPoint3d& c2, double r2,
                                          CKmPoint3dArray& out)
{
    CKmPoint3d pair[2];
    const int k = GetCircleIntersectCircle(c1, r1, c2, r2, pair);
    AppendFirst(out, pair, k);
    return k;
}

CKmEnum::CircleRelation CKmCurrency::GetRelationBetweenCircles(const CKmPoint3d& c1, double r1,
                                                               const CKmPoint3d& c2, double r2)
{
    const double d = c1.DistanceTo(c2);
    const auto near = [](double a, double b) { return a == b || std::fabs(a - b) < KM_REAL_TOLERANCE; };
    if (near(d, 0) && near(r1, r2))
        return CKmEnum::CircleRelationCoincide;
    if (near(d, r1 + r2))
        return CKmEnum::CircleRelationOuterTangent;
    if (d > r1 + r2)
        return CKmEnum::CircleRelationApart;
    if (r1 - r2 > d)
        return CKmEnum::CircleRelationFirstContains;
    if (r2 - r1 > d)
        return CKmEnum::CircleRelationSecondContains;
    if (RealEqual(d, r1 - r2, -1, -1))
        return CKmEnum::CircleRelationFirstInnerTangent;
    if (RealEqual(d, r2 - r1, -1, -1))
        return CKmEnum::CircleRelationSecondInnerTangent;
    return CKmEnum::CircleRelationIntersect;
}

int CKmCurrency::GetTangentPt(const CKmPoint3d& c, double r, const CKmPoint3d& p, CKmPoint3d* out)
{
    const double d = c.DistanceTo(p);
    if (r > d)
        return 0;
    if (d == r || std::fabs(d - r) < KM_REAL_TOLERANCE)
    {
        out[0] = p;
        return 1;
    }
    const double x = std::sqrt(d * d - r * r);
    const double a = std::atan2(r, x);
    out[0] = GetLinePointByRoate(p, c, 0, x, a);
    out[1] = GetLinePointByRoate(p, c, 0, x, -a);
    return 2;
}

int CKmCurrency::GetTangentPt(const CKmPoint3d& c, double r, const CKmPoint3d& p, CKmPoint3dArray& out)
{
    CKmPoint3d pair[2];
    const int k = GetTangentPt(c, r, p, pair);
    AppendFirst(out, pair, k);
    return k;
}

int CKmCurrency::GetCircleIntersectLine(const CKmPoint3d& c, double r, const CKmPoint3d& l1, const CKmPoint3d& l2,
                                        CKmPoint3d* out, int extendStart, int extendEnd)
{
    if (l1 == l2)
        return 0;
    const CKmPoint3d F = GetPerpendicularFoot(c, l1, l2);
    const double w = c.DistanceTo(F);
    if (w == r || std::fabs(w - r) < KM_REAL_TOLERANCE)
    {
        out[0] = F;
        return PointOnLine(l1, l2, F, extendStart, extendEnd, KM_REAL_TOLERANCE) ? 1 : 0;
    }
    if (r < w)
        return 0;
    const double h = std::sqrt(r * r - w * w);
    const CKmVector3d u = (l1 - l2).GetNormal();
    const CKmPoint3d cand[2] = {F + u * h, F - u * h};
    if (extendStart && extendEnd)
    {
        out[0] = cand[0];
        out[1] = cand[1];
        return 2;
    }
    const double L = l1.DistanceTo(l2);
    int k = 0;
    if (extendStart || extendEnd)
    {
        const CKmPoint3d& E = extendStart ? l1 : l2;
        const CKmPoint3d& H = extendStart ? l2 : l1;
        const CKmPoint3d R = GetLinePointByRoate(H, E, 0, L, KM_PI / 2);
        const int side = PointOnLineRight(H, R, E);
        for (const CKmPoint3d& p : cand)
            if (PointOnLineRight(H, R, p) == side || p == H)
                out[k++] = p;
        return k;
    }
    for (const CKmPoint3d& p : cand)
        if (RealCompare(L, p.DistanceTo(l1), -1, -1) != -1 && RealCompare(L, p.DistanceTo(l2), -1, -1) != -1)
            out[k++] = p;
    return k;
}

int CKmCurrency::GetCircleIntersectLine(const CKmPoint3d& c, double r, const CKmPoint3d& l1, const CKmPoint3d& l2,
                                        CKmPoint3dArray& out, int extendStart, int extendEnd)
{
    CKmPoint3d pair[2];
    const int k = GetCircleIntersectLine(c, r, l1, l2, pair, extendStart, extendEnd);
    AppendFirst(out, pair, k);
    return k;
}

int CKmCurrency::GetArcIntersectLine(const CKmPoint3d& c, double r, double s, double e, const CKmPoint3d& l1,
                                     const CKmPoint3d& l2, CKmPoint3d* out, int full, int extendStart,
                                     int extendEnd)
{
    if (full)
        return GetCircleIntersectLine(c, r, l1, l2, out, extendStart, extendEnd);
    CKmPoint3d pair[2];
    const int k = GetCircleIntersectLine(c, r, l1, l2, pair, extendStart, extendEnd);
    int kept = 0;
    for (int i = 0; i < k; ++i)
        if (AngleOnArc(AngleConversionInterval(GetLineAngle(c, pair[i]), 1), s, e, KM_REAL_TOLERANCE))
            out[kept++] = pair[i];
    return kept;
}

int CKmCurrency::GetArcIntersectLine(const CKmPoint3d& c, double r, double s, double e, const CKmPoint3d& l1,
                                     const CKmPoint3d& l2, CKmPoint3dArray& out, int full, int extendStart,
                                     int extendEnd)
{
    CKmPoint3d pair[2];
    const int k = GetArcIntersectLine(c, r, s, e, l1, l2, pair, full, extendStart, extendEnd);
    AppendFirst(out, pair, k);
    return k;
}

int CKmCurrency::GetArcIntersectArc(const CKmPoint3d& c1, double r1, double s1, double e1, const CKmPoint3d& c2,
                                    double r2, double s2, double e2, CKmPoint3d* out, int full1, int full2)
{
    CKmPoint3d pair[2];
    const int k = GetCircleIntersectCircle(c1, r1, c2, r2, pair);
    if (k == -1)
    {
        if (full1 || full2)
            return -1;
        const int f = RealCompare(s1, e2, -1, -1);
        const int g = RealCompare(e1, s2, -1, -1);
        if (f == 0 && g == 0)
        {
            out[0] = PointAt(c1, r1, s1);
            out[1] = PointAt(c1, r1, e1);
            return 2;
        }
        if (f == 0)
        {
            out[0] = PointAt(c1, r1, s1);
            return 1;
        }
        if (g == 0)
        {
            out[0] = PointAt(c1, r1, e1);
            return 1;
        }
        if (f == 1 || g == -1)
            return 0;
        return -1;
    }
    int kept = 0;
    for (int i = 0; i < k; ++i)
    {
        if (!full1 && !PointOnArc(c1, r1, s1, e1, pair[i], KM_REAL_TOLERANCE))
            continue;
        if (!full2 && !PointOnArc(c2, r2, s2, e2, pair[i], KM_REAL_TOLERANCE))
            continue;
        out[kept++] = pair[i];
    }
    return kept;
}

int CKmCurrency::GetArcIntersectArc(const CKmPoint3d& c1, double r1, double s1, double e1, const CKmPoint3d& c2,
                                    double r2, double s2, double e2, CKmPoint3dArray& out, int full1, int full2)
{
    CKmPoint3d pair[2];
    const int k = GetArcIntersectArc(c1, r1, s1, e1, c2, r2, s2, e2, pair, full1, full2);
    AppendFirst(out, pair, k);
    return k;
}

int CKmCurrency::GetArcIntersectCircle(const CKmPoint3d& c1, double r1, double s1, double e1, const CKmPoint3d& c2,
                                       double r2, CKmPoint3dArray& out, int full)
{
    // Only the points appended here are filtered: what the caller already
    // had in out stays.
    const int before = out.GetSize();
    GetCircleIntersectCircle(c1, r1, c2, r2, out);
    if (!full)
        for (int i = out.GetSize() - 1; i >= before; --i)
            if (!PointOnArc(c1, r1, s1, e1, out[i], KM_REAL_TOLERANCE))
                out.RemoveAt(i);
    return out.GetSize();
}

double CKmCurrency::PointDistanceToArc(const CKmPoint3d& p, const CKmPoint3d& c, double r, double s, double e,
                                       int full)
{
    if (p == c)
        return r;
    // An arc without finite angles is taken as its whole circle.
    if (!AllFinite(s, e))
        full = 1;
    const double u = p.DistanceTo(c);
    if (!full)
    {
        s = AngleConversionInterval(s, 1);
        e = AngleConversionInterval(e, 1);
        const CKmPoint3d A(c.x + r * std::cos(s), c.y + r * std::sin(s), c.z);
        const CKmPoint3d B(c.x + r * std::cos(e), c.y + r * std::sin(e), c.z);
        const double vx = p.x - c.x;
        const double vy = p.y - c.y;
        const double rho = std::sqrt(vx * vx + vy * vy);
        double V;
        if (vx > 0)
            V = vy >= 0 ? std::asin(vy / rho) : std::asin(vy / rho) + 2 * KM_PI;
        else if (vx < 0)
            V = KM_PI - std::asin(vy / rho);
        else
            V = vy > 0 ? KM_PI / 2 : vy < 0 ? 4.71238898038469 : 0.0;
        const bool outside = s <= e ? (V < s || V > e) : (V < s && V > e);
        if (outside)
            return std::min(p.DistanceTo(A), p.DistanceTo(B));
    }
    return std::fabs(u - r);
}

CKmPoint3d CKmCurrency::ArcNearestPoint(const CKmPoint3d& p, const CKmPoint3d& c, double r, double s, double e,
                                        int full)
{
    if (!AllFinite(s, e))
    {
        // An arc without finite angles is taken as its whole circle.
        full = 1;
        s = 0.0;
        e = 0.0;
    }
    s = AngleConversionInterval(s, 1);
    e = AngleConversionInterval(e, 1);
    const CKmPoint3d A(c.x + r * std::cos(s), c.y + r * std::sin(s), c.z);
    const CKmPoint3d B(c.x + r * std::cos(e), c.y + r * std::sin(e), c.z);
    if (p == c)
    {
        const double m = (s + e) / 2;
        return CKmPoint3d(c.x + r * std::cos(m), c.y + r * std::sin(m), c.z);
    }
    const CKmPoint3d N = p.DistanceTo(A) <= p.DistanceTo(B) ? A : B;
    CKmPoint3d pair[2];
    if (GetArcIntersectLine(c, r, s, e, c, p, pair, full, 0, 1) > 0)
        return pair[0];
    return N;
}

// Angles, measures, points on lines, line relations, feet and corner arcs.
#include "CKmCurrency.h"

#include "CKmLine3d.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr double kTwoPi = 6.283185307179586;

bool Close(double a, double b)
{
    return a == b || std::fabs(a - b) < KM_REAL_TOLERANCE;
}

// Coefficients of the line A x + B y + C = 0 through p1 and p2.
void Formula(const CKmPoint3d& p1, const CKmPoint3d& p2, double& A, double& B, double& C)
{
    A = p2.y - p1.y;
    B = p1.x - p2.x;
    C = (p2.x - p1.x) * p1.y - (p2.y - p1.y) * p1.x;
}
}

double CKmCurrency::Degrees(double radians)
{
    return radians * 180.0 / KM_PI;
}

double CKmCurrency::Radians(double degrees)
{
    return degrees * KM_PI / 180.0;
}

double CKmCurrency::AngleConversionInterval(double angle, int radians)
{
    if (!std::isfinite(angle))
        return std::nan("");
    const double period = radians ? kTwoPi : 360.0;
    if (Close(angle, 0.0))
        return angle;
    // Huge angles are first brought near the range, so the loops below run
    // a few times only.
    if (std::fabs(angle) > 1024 * period)
    {
        const double r = std::fmod(angle, period);
        angle = angle > 0 ? r + period : r - period;
    }
    while (angle < 0)
    {
        angle += period;
        if (Close(angle, 0.0))
            return angle;
    }
    while (angle > period)
    {
        angle -= period;
        if (Close(angle, 0.0))
            return angle;
    }
    return angle;
}

int CKmCurrency::AngleQuadrant(double angle, int radians)
{
    if (!std::isfinite(angle))
        return 0;
    const double period = radians ? kTwoPi : 360.0;
    const double a = AngleConversionInterval(angle, radians);
    if (a < period / 4)
        return 1;
    if (a < period / 2)
        return 2;
    if (a < 3 * period / 4)
        return 3;
    return 4;
}

double CKmCurrency::CircleArea(double r)
{
    return KM_PI * r * r;
}

double CKmCurrency::CirclePerimeter(double r)
{
    return 2 * KM_PI * r;
}

double CKmCurrency::SectorArea(double r, double angle)
{
    return r * r * angle / 2;
}

double CKmCurrency::SectorPerimeter(double r, double angle)
{
    return r * angle + 2 * r;
}

double CKmCurrency::ArcPerimeter(double r, double angle)
{
    return r * angle;
}

double CKmCurrency::GetPolygonArea(const CKmPoint3dArray& points)
{
    const int n = points.GetSize();
    double s = 0.0;
    const CKmPoint3d& first = points[0];
    for (int i = 0; i < n; ++i)
    {
        const CKmPoint3d& a = points[i];
        const CKmPoint3d& b = i + 1 < n ? points[i + 1] : first;
        s += a.x * b.y - b.x * a.y;
    }
    return std::fabs(s) / 2;
}

double CKmCurrency::GetPolygonArea(const CKmPoint3d* points, int count)
{
    CKmPoint3dArray a;
    Point3dArrayStatic2Dynamic(points, count, a);
    return GetPolygonArea(a);
}

double CKmCurrency::GetDistance(const CKmPoint3d& p1, const CKmPoint3d& p2)
{
    return p1.DistanceTo(p2);
}

CKmPoint3d CKmCurrency::GetMiddlePoint(const CKmPoint3d& p1, const CKmPoint3d& p2)
{
    return CKmPoint3d((p1.x + p2.x) / 2, (p1.y + p2.y) / 2, (p1.z + p2.z) / 2);
}

CKmPoint3d CKmCurrency::GetLinePointByFactor(const CKmPoint3d& p1, const CKmPoint3d& p2, double t)
{
    return CKmPoint3d(p1.x + t * (p2.x - p1.x), p1.y + t * (p2.y - p1.y), p1.z + t * (p2.z - p1.z));
}

CKmPoint3d CKmCurrency::GetLinePointByDistance(const CKmPoint3d& p1, const CKmPoint3d& p2, double d)
{
    return GetLinePointByFactor(p1, p2, d / p1.DistanceTo(p2));
}

bool CKmCurrency::ExtendLinePoint(CKmPoint3d& p1, CKmPoint3d& p2, double a, double b)
{
    if (p1 == p2)
        return false;
    const CKmPoint3d n1 = GetLinePointByDistance(p1, p2, -a);
    const CKmPoint3d n2 = GetLinePointByDistance(p2, p1, -b);
    p1 = n1;
    p2 = n2;
    return true;
}

CKmPoint3d CKmCurrency::GetLinePointByCoordinate(const CKmPoint3d& p1, const CKmPoint3d& p2, double c, int byX,
                                                 int* ok)
{
    CKmPoint3d r;
    int success = 0;
    if (byX)
    {
        r.x = c;
        if (p2.x != p1.x)
        {
            r.y = p1.y + (p2.y - p1.y) * (c - p1.x) / (p2.x - p1.x);
            success = 1;
        }
    }
    else
    {
        r.y = c;
        if (p2.y != p1.y)
        {
            r.x = p1.x + (p2.x - p1.x) * (c - p1.y) / (p2.y - p1.y);
            success = 1;
        }
    }
    if (ok)
        *ok = success;
    return r;
}

CKmPoint3d CKmCurrency::GetLinePointByRoate(const CKmPoint3d& p1, const CKmPoint3d& p2, double a, double b,
                                            double angle)
{
    const double w = p1.DistanceTo(p2);
    const CKmPoint3d base = GetLinePointByDistance(p1, p2, a);
    const double ux = (p2.x - p1.x) / w;
    const double uy = (p2.y - p1.y) / w;
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    const double vx = ux * c - uy * s;
    const double vy = ux * s + uy * c;
    return CKmPoint3d(base.x + b * vx, base.y + b * vy, 0.0);
}

bool CKmCurrency::GetLinePointsByDistance(const CKmPoint3d& p1, const CKmPoint3d& p2,
                                          const CArray<double, double>& distances, CKmPoint3dArray& out)
{
    if (p1 == p2)
        return false;
    double s = 0.0;
    for (int i = 0; i < distances.GetSize(); ++i)
    {
        s += distances[i];
        CKmPoint3d p = GetLinePointByDistance(p1, p2, s);
        out.Add(p);
    }
    return true;
}

bool CKmCurrency::GetLinePointsByDistance(const CKmPoint3d& p1, const CKmPoint3d& p2, const double* distances,
                                          int count, CKmPoint3d* out)
{
    if (p1 == p2 || count <= 0)
        return false;
    double s = 0.0;
    for (int i = 0; i < count; ++i)
    {
        s += distances[i];
        out[i] = GetLinePointByDistance(p1, p2, s);
    }
    return true;
}

int CKmCurrency::PointOnLine(const CKmPoint3d& p1, const CKmPoint3d& p2, const CKmPoint3d& p, int extend,
                             double tol)
{
    return PointOnLine(p1, p2, p, extend, extend, tol);
}

int CKmCurrency::PointOnLine(const CKmPoint3d& p1, const CKmPoint3d& p2, const CKmPoint3d& p, int extendStart,
                             int extendEnd, double tol)
{
    const double L = p1.DistanceTo(p2);
    const double d1 = p1.DistanceTo(p);
    const double d2 = p2.DistanceTo(p);
    const double sum = std::fabs(p1.x) + std::fabs(p1.y) + std::fabs(p1.z) + std::fabs(p2.x) + std::fabs(p2.y) +
                       std::fabs(p2.z) + std::fabs(p.x) + std::fabs(p.y) + std::fabs(p.z);
    const double T = std::max(tol >= 0 ? tol : KM_REAL_TOLERANCE, sum * 1e-14 / 6);
    if (RealEqual(d1 + d2, L, T, 1e-13))
        return 1;
    if (extendStart && RealEqual(d1 + L, d2, T, 1e-13))
        return 1;
    if (extendEnd && RealEqual(d2 + L, d1, T, 1e-13))
        return 1;
    return 0;
}

int CKmCurrency::PointOnLineRight(const CKmPoint3d& p1, const CKmPoint3d& p2, const CKmPoint3d& p)
{
    const double s = ((p1.y - p.y) * p2.x + (p2.y - p1.y) * p.x + (p.y - p2.y) * p1.x) / 2;
    return s > 0 ? 1 : 0;
}

double CKmCurrency::GetLineAngle(const CKmPoint3d& p1, const CKmPoint3d& p2)
{
    const double dx = p2.x - p1.x;
    const double dy = p2.y - p1.y;
    const double r = p1.DistanceTo(p2);
    if (r == 0)
        return 0.0;
    if (dx > 0)
        return dy > 0 ? std::asin(dy / r) : std::asin(dy / r) + 2 * KM_PI;
    return KM_PI - std::asin(dy / r);
}

double CKmCurrency::TriangleAngle(double a, double b, double c)
{
    const double ab = a * b;
    if (ab == 0 || std::fabs(ab) < KM_REAL_TOLERANCE)
        return 0.0;
    const double k = (a * a + b * b - c * c) / (2 * a * b);
    if (k >= 1)
        return 0.0;
    if (k <= -1)
        return KM_PI;
    return std::acos(k);
}

double CKmCurrency::GetAngleBy3Pt(const CKmPoint3d& p1, const CKmPoint3d& p2, const CKmPoint3d& p3)
{
    return TriangleAngle(p2.DistanceTo(p3), p1.DistanceTo(p2), p1.DistanceTo(p3));
}

double CKmCurrency::GetLineYByX(const CKmPoint3d& p1, const CKmPoint3d& p2, double x, int* ok)
{
    if (Close(p1.x, p2.x))
    {
        if (ok)
            *ok = 0;
        return 0.0;
    }
    if (ok)
        *ok = 1;
    return p1.y + (p2.y - p1.y) * (x - p1.x) / (p2.x - p1.x);
}

double CKmCurrency::GetLineXByY(const CKmPoint3d& p1, const CKmPoint3d& p2, double y, int* ok)
{
    if (Close(p1.y, p2.y))
    {
        if (ok)
            *ok = 0;
        return 0.0;
    }
    if (ok)
        *ok = 1;
    return p1.x + (p2.x - p1.x) * (y - p1.y) / (p2.y - p1.y);
}

CKmPoint3d CKmCurrency::NearestOf(int n, const CKmPoint3d& ref, std::initializer_list<CKmPoint3d> candidates)
{
    auto it = candidates.begin();
    CKmPoint3d best = *it;
    if (n <= 1)
        return best;
    double bestDist = best.DistanceTo(ref);
    int seen = 1;
    for (++it; it != candidates.end() && seen < n; ++it, ++seen)
    {
        const double d = it->DistanceTo(ref);
        if (d < bestDist)
        {
            best = *it;
            bestDist = d;
        }
    }
    return best;
}

void CKmCurrency::SwapPoint(CKmPoint3d& a, CKmPoint3d& b)
{
    const CKmPoint3d t = a;
    a = b;
    b = t;
}

int CKmCurrency::LineParallel(const CKmPoint3d& p1, const CKmPoint3d& p2, const CKmPoint3d& p3,
                              const CKmPoint3d& p4)
{
    return (p2 - p1).IsParallelTo(p4 - p3) ? 1 : 0;
}

int CKmCurrency::LineCodirectional(const CKmPoint3d& p1, const CKmPoint3d& p2, const CKmPoint3d& p3,
                                   const CKmPoint3d& p4)
{
    const double d = (p2 - p1) | (p4 - p3);
    return (d == 0 || std::fabs(d) < KM_REAL_TOLERANCE) ? 1 : 0;
}

int CKmCurrency::GetLineIntersectLine(const CKmPoint3d& p1, const CKmPoint3d& p2, const CKmPoint3d& p3,
                                      const CKmPoint3d& p4, CKmPoint3d& q, int extendFirst, int extendSecond)
{
    if (p1 == p2 || p3 == p4)
        return 0;
    double A1, B1, C1, A2, B2, C2;
    Formula(p1, p2, A1, B1, C1);
    Formula(p3, p4, A2, B2, C2);
    const double D = A1 * B2 - A2 * B1;
    if (D == 0)
        return 0;
    q.x = (B1 * C2 - B2 * C1) / D;
    q.y = (C1 * A2 - C2 * A1) / D;
    return ((extendFirst || PointOnLine(p1, p2, q, 0, KM_REAL_TOLERANCE)) &&
            (extendSecond || PointOnLine(p3, p4, q, 0, KM_REAL_TOLERANCE)))
               ? 1
               : 0;
}

int CKmCurrency::GetLineIntersectLine(double A1, double B1, double C1, double A2, double B2, double C2,
                                      CKmPoint3d& q)
{
    const double D = A1 * B2 - B1 * A2;
    if (D == 0)
        return 0;
    q.x = (B1 * C2 - C1 * B2) / D;
    q.y = (C1 * A2 - A1 * C2) / D;
    return 1;
}

int CKmCurrency::GetLineIntersectLine(const CKmLine3d& a, const CKmLine3d& b, CKmPoint3d& q, int extendFirst,
                                      int extendSecond)
{
    return GetLineIntersectLine(a.m_ptStart, a.m_ptEnd, b.m_ptStart, b.m_ptEnd, q, extendFirst, extendSecond);
}

int CKmCurrency::GetLineIntersectLine(const CKmLine3d& a, const CKmPoint3d& p3, const CKmPoint3d& p4,
                                      CKmPoint3d& q, int extendFirst, int extendSecond)
{
    return GetLineIntersectLine(a.m_ptStart, a.m_ptEnd, p3, p4, q, extendFirst, extendSecond);
}

int CKmCurrency::GetLineFormulaModulusBy2Pt(double& A, double& B, double& C, const CKmPoint3d& p1,
                                            const CKmPoint3d& p2)
{
    if (p1 == p2)
        return 0;
    Formula(p1, p2, A, B, C);
    return 1;
}

CKmPoint3d CKmCurrency::GetPerpendicularFoot(const CKmPoint3d& p, const CKmPoint3d& l1, const CKmPoint3d& l2)
{
    CKmPoint3d R = GetLinePointByRoate(l1, l2, 0, 1, KM_PI / 2);
    const CKmPoint3d q = p + (R - l1);
    double A1, B1, C1, A2, B2, C2;
    Formula(l1, l2, A1, B1, C1);
    Formula(p, q, A2, B2, C2);
    const double D = A1 * B2 - A2 * B1;
    if (D != 0)
    {
        R.x = (B1 * C2 - B2 * C1) / D;
        R.y = (C1 * A2 - C2 * A1) / D;
    }
    R.z = 0.0;
    return R;
}

double CKmCurrency::PointDistanceToLinePreci(const CKmPoint3d& p, const CKmPoint3d& l1, const CKmPoint3d& l2,
                                             int extendStart, int extendEnd, double tol)
{
    const CKmPoint3d F = GetPerpendicularFoot(p, l1, l2);
    if (PointOnLine(l1, l2, F, extendStart, extendEnd, tol))
        return p.DistanceTo(F);
    return std::min(p.DistanceTo(l1), p.DistanceTo(l2));
}

double CKmCurrency::PointDistanceToLine(const CKmPoint3d& p, const CKmPoint3d& l1, const CKmPoint3d& l2,
                                        int extendStart, int extendEnd)
{
    return PointDistanceToLinePreci(p, l1, l2, extendStart, extendEnd, KM_REAL_TOLERANCE);
}

CKmPoint3d CKmCurrency::LineNearestPoint(const CKmPoint3d& p, const CKmPoint3d& l1, const CKmPoint3d& l2,
                                         int extendStart, int extendEnd)
{
    const CKmPoint3d F = GetPerpendicularFoot(p, l1, l2);
    if (PointOnLine(l1, l2, F, extendStart, extendEnd, KM_REAL_TOLERANCE))
        return F;
    return p.DistanceTo(l1) < p.DistanceTo(l2) ? l1 : l2;
}

int CKmCurrency::GetAngleEqualPoint(const CKmPoint3d& v, const CKmPoint3d& a, const CKmPoint3d& b,
                                    CKmPoint3d& out)
{
    const double va = v.DistanceTo(a);
    if (va == 0 || v.DistanceTo(b) == 0 || a.DistanceTo(b) == 0)
        return 0;
    if (PointOnLine(a, b, v, 1, KM_REAL_TOLERANCE))
    {
        out = GetLinePointByRoate(v, a, 0, va, KM_PI / 2);
        return 1;
    }
    const CKmPoint3d V = GetLinePointByDistance(v, b, va);
    const CKmPoint3d M = GetMiddlePoint(a, V);
    out = GetLinePointByDistance(v, M, va);
    return 1;
}

int CKmCurrency::GetAngleArcPoint(const CKmPoint3d& v, const CKmPoint3d& a, const CKmPoint3d& b, double r,
                                  CKmPoint3d* centre, CKmPoint3d* tangentA, CKmPoint3d* tangentB)
{
    if (v.DistanceTo(a) == 0 || v.DistanceTo(b) == 0 || a.DistanceTo(b) == 0 ||
        PointOnLine(a, b, v, 1, KM_REAL_TOLERANCE))
        return 0;
    const double Q = GetAngleBy3Pt(a, v, b);
    const double t = r / std::tan(Q / 2);
    if (tangentA)
        *tangentA = GetLinePointByDistance(v, a, t);
    if (tangentB)
        *tangentB = GetLinePointByDistance(v, b, t);
    if (centre)
    {
        CKmPoint3d bis;
        GetAngleEqualPoint(v, a, b, bis);
        *centre = GetLinePointByDistance(v, bis, t / std::cos(Q / 2));
    }
    return 1;
}

int CKmCurrency::GetArcCenter(double r, const CKmPoint3d& p1, const CKmPoint3d& p2, int left, CKmPoint3d& out)
{
    const double m = p1.DistanceTo(p2);
    const double k = r * r - m * m / 4;
    if (k == 0 || std::fabs(k) < KM_REAL_TOLERANCE || k < 0)
        return 0;
    out = GetLinePointByRoate(p1, p2, m / 2, std::sqrt(k), left ? KM_PI / 2 : -KM_PI / 2);
    return 1;
}

double CKmCurrency::GetArcLength(double r, double chord)
{
    const double k = r * r - chord * chord / 4;
    if (k == 0 || std::fabs(k) < KM_REAL_TOLERANCE || k < 0)
        return -1.0;
    const double h = std::sqrt(k);
    if (h * r == 0 || std::fabs(h * r) < KM_REAL_TOLERANCE)
        return 0.0;
    const double c = (h * h + r * r - (chord / 2) * (chord / 2)) / (2 * r * h);
    double half;
    if (c >= 1)
        half = 0.0;
    else if (c <= -1)
        half = KM_PI;
    else
        half = std::acos(c);
    return 2 * r * half;
}

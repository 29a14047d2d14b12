#include "CKmLine3d.h"

#include "CKmCurrency.h"
#include "CKmExtents3d.h"
#include "CKmMatrix3d.h"

#include <cmath>

namespace
{
// Crossing of the two unbounded lines in XY (z = 0); false when parallel.
bool CrossUnbounded(const CKmPoint3d& p1, const CKmPoint3d& p2, const CKmPoint3d& p3, const CKmPoint3d& p4,
                    CKmPoint3d& q)
{
    CKmPoint3d x;
    if (!CKmCurrency::GetLineIntersectLine(p1, p2, p3, p4, x, 1, 1))
        return false;
    q.Set(x.x, x.y, 0.0);
    return true;
}
}

CKmLine3d::CKmLine3d()
{
    SetCurveClass(ClassLine);
}

CKmLine3d::CKmLine3d(const CKmPoint3d& start, const CKmPoint3d& end) : m_ptStart(start), m_ptEnd(end)
{
    SetCurveClass(ClassLine);
}

CKmLine3d::CKmLine3d(const CKmPoint3d& p, const CKmVector3d& v) : m_ptStart(p), m_ptEnd(p + v)
{
    SetCurveClass(ClassLine);
}

CKmLine3d::CKmLine3d(const CKmLine3d& other) : CKmCurve(), m_ptStart(other.m_ptStart), m_ptEnd(other.m_ptEnd)
{
    SetCurveClass(ClassLine);
}

CKmLine3d& CKmLine3d::operator=(const CKmLine3d& other)
{
    m_ptStart = other.m_ptStart;
    m_ptEnd = other.m_ptEnd;
    return *this;
}

CKmLine3d& CKmLine3d::Set(const CKmPoint3d& p, const CKmVector3d& v)
{
    m_ptStart = p;
    m_ptEnd = p + v;
    return *this;
}

CKmLine3d& CKmLine3d::Set(const CKmPoint3d& p1, const CKmPoint3d& p2)
{
    m_ptStart = p1;
    m_ptEnd = p2;
    return *this;
}

CKmLine3d CKmLine3d::operator+(const CKmVector3d& v) const
{
    return CKmLine3d(m_ptStart + v, m_ptEnd + v);
}

CKmLine3d CKmLine3d::operator-(const CKmVector3d& v) const
{
    return CKmLine3d(m_ptStart - v, m_ptEnd - v);
}

CKmLine3d& CKmLine3d::operator+=(const CKmVector3d& v)
{
    m_ptStart += v;
    m_ptEnd += v;
    return *this;
}

CKmLine3d& CKmLine3d::operator-=(const CKmVector3d& v)
{
    m_ptStart -= v;
    m_ptEnd -= v;
    return *this;
}

CKmVector3d CKmLine3d::Vector() const
{
    return m_ptEnd - m_ptStart;
}

CKmPoint3d CKmLine3d::MiddlePoint() const
{
    return m_ptStart.MiddleTo(m_ptEnd);
}

void CKmLine3d::SetLength(double len)
{
    m_ptEnd = GetPointByDistance(len);
}

double CKmLine3d::Angle() const
{
    return CKmCurrency::GetLineAngle(m_ptStart, m_ptEnd);
}

CKmPoint3d CKmLine3d::GetPointByDistance(double d) const
{
    return CKmCurrency::GetLinePointByDistance(m_ptStart, m_ptEnd, d);
}

CKmPoint3d CKmLine3d::GetPointByFactor(double t) const
{
    return m_ptStart + (m_ptEnd - m_ptStart) * t;
}

CKmPoint3d CKmLine3d::GetPointByCoordinate(double c, int byX, int* ok) const
{
    return CKmCurrency::GetLinePointByCoordinate(m_ptStart, m_ptEnd, c, byX, ok);
}

CKmPoint3d CKmLine3d::GetPointByRoate(double a, double b, double angle) const
{
    return CKmCurrency::GetLinePointByRoate(m_ptStart, m_ptEnd, a, b, angle);
}

int CKmLine3d::PointOnLine(const CKmPoint3d& p, int infinite) const
{
    return CKmCurrency::PointOnLine(m_ptStart, m_ptEnd, p, infinite, KM_REAL_TOLERANCE);
}

int CKmLine3d::PointOnLineRight(const CKmPoint3d& p) const
{
    const double s = 0.5 * ((m_ptStart.y - p.y) * m_ptEnd.x + (m_ptEnd.y - m_ptStart.y) * p.x +
                            (p.y - m_ptEnd.y) * m_ptStart.x);
    return s > 0 ? 1 : 0;
}

int CKmLine3d::Parallel(const CKmLine3d& other) const
{
    return Vector().IsParallelTo(other.Vector()) ? 1 : 0;
}

int CKmLine3d::GetFormulaModulusBy2Pt(double& A, double& B, double& C) const
{
    if (m_ptStart == m_ptEnd)
        return 0;
    A = m_ptEnd.y - m_ptStart.y;
    B = m_ptStart.x - m_ptEnd.x;
    C = (m_ptEnd.x - m_ptStart.x) * m_ptStart.y - (m_ptEnd.y - m_ptStart.y) * m_ptStart.x;
    return 1;
}

int CKmLine3d::GetIntersect(const CKmLine3d& other, CKmPoint3d& out, int extendThis, int extendOther) const
{
    return CKmCurrency::GetLineIntersectLine(m_ptStart, m_ptEnd, other.m_ptStart, other.m_ptEnd, out, extendThis,
                                             extendOther);
}

double CKmLine3d::GetYByX(double x, int* ok) const
{
    if (m_ptStart.x == m_ptEnd.x || std::fabs(m_ptStart.x - m_ptEnd.x) < KM_REAL_TOLERANCE)
    {
        if (ok)
            *ok = 0;
        return 0.0;
    }
    if (ok)
        *ok = 1;
    return m_ptStart.y + (m_ptEnd.y - m_ptStart.y) * (x - m_ptStart.x) / (m_ptEnd.x - m_ptStart.x);
}

double CKmLine3d::GetXByY(double y, int* ok) const
{
    if (m_ptStart.y == m_ptEnd.y || std::fabs(m_ptStart.y - m_ptEnd.y) < KM_REAL_TOLERANCE)
    {
        if (ok)
            *ok = 0;
        return 0.0;
    }
    if (ok)
        *ok = 1;
    return m_ptStart.x + (m_ptEnd.x - m_ptStart.x) * (y - m_ptStart.y) / (m_ptEnd.y - m_ptStart.y);
}

double CKmLine3d::GetDistanceByPoint(const CKmPoint3d& p) const
{
    double A = 0, B = 0, C = 0;
    if (!GetFormulaModulusBy2Pt(A, B, C))
        return p.DistanceTo(m_ptStart);
    return std::fabs(A * p.x + B * p.y + C) / std::sqrt(A * A + B * B);
}

bool CKmLine3d::GetPerpendicularFoot(CKmPoint3d& foot, const CKmPoint3d& p) const
{
    if (m_ptStart == m_ptEnd || CKmCurrency::PointOnLine(m_ptStart, m_ptEnd, p, 1, KM_REAL_TOLERANCE))
        return false;
    const CKmVector3d n = GetPointByRoate(0, 1, KM_PI / 2) - m_ptStart;
    const CKmPoint3d q = p + n;
    CKmPoint3d x;
    if (!CrossUnbounded(m_ptStart, m_ptEnd, p, q, x))
        return false;
    foot = x;
    return true;
}

void CKmLine3d::Offset(double d)
{
    const CKmPoint3d s = GetPointByRoate(0, d, KM_PI / 2);
    const CKmPoint3d e = GetPointByRoate(Length(), d, KM_PI / 2);
    m_ptStart = s;
    m_ptEnd = e;
}

void CKmLine3d::ExtendLine(int atStart, double d)
{
    if (atStart)
        m_ptStart = GetPointByDistance(-d);
    else
        m_ptEnd = GetPointByDistance(Length() + d);
}

int CKmLine3d::ExtendLine(int atStart, CKmLine3d& other, int both)
{
    if (m_ptStart == m_ptEnd || other.m_ptStart == other.m_ptEnd)
        return 0;
    CKmPoint3d x;
    if (!CrossUnbounded(m_ptStart, m_ptEnd, other.m_ptStart, other.m_ptEnd, x))
        return 0;
    const bool onOther = CKmCurrency::PointOnLine(other.m_ptStart, other.m_ptEnd, x, 0, KM_REAL_TOLERANCE) != 0;
    if (!both && !onOther)
        return 0;
    if (CKmCurrency::PointOnLine(m_ptStart, m_ptEnd, x, 0, 0, KM_REAL_TOLERANCE))
        return 0;
    if (!CKmCurrency::PointOnLine(m_ptStart, m_ptEnd, x, atStart ? 1 : 0, atStart ? 0 : 1, KM_REAL_TOLERANCE))
        return 0;
    if (atStart)
        m_ptStart = x;
    else
        m_ptEnd = x;
    if (both && !onOther)
    {
        if (other.m_ptStart.DistanceTo(x) < other.m_ptEnd.DistanceTo(x))
            other.m_ptStart = x;
        else
            other.m_ptEnd = x;
    }
    return 1;
}

void CKmLine3d::Reverse()
{
    const CKmPoint3d t = m_ptStart;
    m_ptStart = m_ptEnd;
    m_ptEnd = t;
}

void CKmLine3d::Sort(int byX, int ascending)
{
    const double s = byX ? m_ptStart.x : m_ptStart.y;
    const double e = byX ? m_ptEnd.x : m_ptEnd.y;
    if (ascending ? (s > e) : (e > s))
        Reverse();
}

CKmCurve::Class CKmLine3d::GetCurveClass() const
{
    return ClassLine;
}

void CKmLine3d::GetGeomExtents(CKmExtents3d& e) const
{
    e.AddPoint(m_ptStart);
    e.AddPoint(m_ptEnd);
}

void CKmLine3d::TransformBy(const CKmMatrix3d& m)
{
    m_ptStart.Transform(m);
    m_ptEnd.Transform(m);
}

double CKmLine3d::Length() const
{
    return m_ptStart.DistanceTo(m_ptEnd);
}

int CKmLine3d::GetPointByDistance(double d, CKmPoint3d& out) const
{
    out = GetPointByDistance(d);
    return 1;
}

int CKmLine3d::GetDistanceByPoint(CKmPoint3d p, double& d) const
{
    d = GetDistanceByPoint(static_cast<const CKmPoint3d&>(p));
    return 0;
}

int CKmLine3d::PointOnCurve(const CKmPoint3d& p, int) const
{
    return CKmCurrency::PointOnLine(m_ptStart, m_ptEnd, p, 0, 0, KM_REAL_TOLERANCE);
}

int CKmLine3d::GetFactorByPoint(CKmPoint3d p, double& t) const
{
    if (!PointOnCurve(p, 0))
        return 0;
    t = m_ptStart.DistanceTo(p) / Length();
    return 1;
}

int CKmLine3d::GetPointByFactor(double t, CKmPoint3d& out) const
{
    out = GetPointByFactor(t);
    return 1;
}

double CKmLine3d::GetArea() const
{
    return 0.0;
}

int CKmLine3d::GetOrthPt(CKmPoint3d& foot, const CKmPoint3d& p, int extend) const
{
    if (!GetPerpendicularFoot(foot, p))
        return 0;
    if (extend)
        return 1;
    return CKmCurrency::PointOnLine(m_ptStart, m_ptEnd, foot, 0, KM_REAL_TOLERANCE);
}

#include "CKmExtents3d.h"

#include "CKmCurrency.h"
#include "CKmMatrix3d.h"
#include "CKmRealOperator.h"

#include <algorithm>
#include <cmath>

namespace
{
// Corner value of a null box, kept so that measures of a null box read as before.
constexpr double kNullSentinel = 1e-11;

bool Within(double lo, double v, double hi)
{
    return lo <= v && v <= hi;
}
}

CKmExtents3d::CKmExtents3d()
{
    InitExtentsNull();
}

CKmExtents3d::CKmExtents3d(const CKmPoint3d& minPt, const CKmPoint3d& maxPt)
    : m_ptMin(minPt), m_ptMax(maxPt), m_bNull(false)
{
}

CKmExtents3d::CKmExtents3d(const CKmPoint3d& p, const CKmVector3d& v) : m_ptMin(p), m_ptMax(p + v), m_bNull(false)
{
}

void CKmExtents3d::InitExtentsNull()
{
    m_ptMin.Set(kNullSentinel, kNullSentinel, kNullSentinel);
    m_ptMax = m_ptMin;
    m_bNull = true;
}

void CKmExtents3d::Set(const CKmExtents3d& e)
{
    *this = e;
}

void CKmExtents3d::Set(const CKmPoint3d& minPt, const CKmPoint3d& maxPt)
{
    m_ptMin = minPt;
    m_ptMax = maxPt;
    m_bNull = false;
}

double CKmExtents3d::Width() const
{
    return std::fabs(m_ptMax.x - m_ptMin.x);
}

double CKmExtents3d::Heigh() const
{
    return std::fabs(m_ptMax.y - m_ptMin.y);
}

double CKmExtents3d::Thick() const
{
    return std::fabs(m_ptMax.z - m_ptMin.z);
}

CKmPoint3d CKmExtents3d::CenterPt() const
{
    return m_ptMin.MiddleTo(m_ptMax);
}

void CKmExtents3d::Offset(double d)
{
    if (m_bNull)
        return;
    const CKmVector3d v(d, d, d);
    m_ptMin -= v;
    m_ptMax += v;
}

void CKmExtents3d::AddPoint(const CKmPoint3d& p)
{
    if (m_bNull)
    {
        m_ptMin = p;
        m_ptMax = p;
        m_bNull = false;
        return;
    }
    if (p.x < m_ptMin.x) m_ptMin.x = p.x;
    if (p.y < m_ptMin.y) m_ptMin.y = p.y;
    if (p.z < m_ptMin.z) m_ptMin.z = p.z;
    if (p.x > m_ptMax.x) m_ptMax.x = p.x;
    if (p.y > m_ptMax.y) m_ptMax.y = p.y;
    if (p.z > m_ptMax.z) m_ptMax.z = p.z;
}

void CKmExtents3d::AddPoint(const CKmPoint3d* points, int n)
{
    for (int i = 0; i < n; ++i)
        AddPoint(points[i]);
}

void CKmExtents3d::AddPoint(const CArray<CKmPoint3d, CKmPoint3d&>& points)
{
    for (int i = 0; i < points.GetSize(); ++i)
        AddPoint(points[i]);
}

void CKmExtents3d::AddExtents(const CKmExtents3d& e)
{
    if (e.m_bNull)
        return;
    AddPoint(e.m_ptMin);
    AddPoint(e.m_ptMax);
}

void CKmExtents3d::Transform(const CKmMatrix3d& m)
{
    if (m_bNull)
        return;
    m_ptMin.Transform(m);
    m_ptMax.Transform(m);
}

CKmExtents3d& CKmExtents3d::operator*=(const CKmMatrix3d& m)
{
    Transform(m);
    return *this;
}

CKmExtents3d CKmExtents3d::operator*(const CKmMatrix3d& m) const
{
    CKmExtents3d e(*this);
    e.Transform(m);
    return e;
}

CKmExtents3d CKmExtents3d::operator+(CKmVector3d v) const
{
    CKmExtents3d e(*this);
    e += v;
    return e;
}

CKmExtents3d CKmExtents3d::operator-(CKmVector3d v) const
{
    CKmExtents3d e(*this);
    e -= v;
    return e;
}

CKmExtents3d& CKmExtents3d::operator+=(CKmVector3d v)
{
    if (!m_bNull)
    {
        m_ptMin += v;
        m_ptMax += v;
    }
    return *this;
}

CKmExtents3d& CKmExtents3d::operator-=(CKmVector3d v)
{
    if (!m_bNull)
    {
        m_ptMin -= v;
        m_ptMax -= v;
    }
    return *this;
}

CKmExtents3d CKmExtents3d::operator|(const CKmExtents3d& e) const
{
    CKmExtents3d u(*this);
    u.AddExtents(e);
    return u;
}

CKmExtents3d& CKmExtents3d::operator|=(const CKmExtents3d& e)
{
    AddExtents(e);
    return *this;
}

CKmExtents3d CKmExtents3d::operator&(const CKmExtents3d& e) const
{
    CKmExtents3d r;
    if (m_bNull || e.m_bNull)
        return r;
    for (int i = 0; i < 3; ++i)
    {
        if (CKmRealOperator::RealCompare(m_ptMin[i], e.m_ptMax[i], -1, -1) > 0 ||
            CKmRealOperator::RealCompare(m_ptMax[i], e.m_ptMin[i], -1, -1) < 0)
            return r;
    }
    const CKmPoint3d lo(std::max(m_ptMin.x, e.m_ptMin.x), std::max(m_ptMin.y, e.m_ptMin.y),
                        std::max(m_ptMin.z, e.m_ptMin.z));
    const CKmPoint3d hi(std::min(m_ptMax.x, e.m_ptMax.x), std::min(m_ptMax.y, e.m_ptMax.y),
                        std::min(m_ptMax.z, e.m_ptMax.z));
    r.Set(lo, hi);
    return r;
}

CKmExtents3d& CKmExtents3d::operator&=(const CKmExtents3d& e)
{
    *this = *this & e;
    return *this;
}

bool CKmExtents3d::operator==(const CKmExtents3d& e) const
{
    if (m_bNull || e.m_bNull)
        return m_bNull == e.m_bNull;
    return m_ptMin == e.m_ptMin && m_ptMax == e.m_ptMax;
}

bool CKmExtents3d::operator>(const CKmPoint3d& p) const
{
    if (m_bNull)
        return false;
    return m_ptMin.x < p.x && p.x < m_ptMax.x && m_ptMin.y < p.y && p.y < m_ptMax.y && m_ptMin.z < p.z &&
           p.z < m_ptMax.z;
}

bool CKmExtents3d::operator>=(const CKmPoint3d& p) const
{
    if (m_bNull)
        return false;
    return Within(m_ptMin.x, p.x, m_ptMax.x) && Within(m_ptMin.y, p.y, m_ptMax.y) &&
           Within(m_ptMin.z, p.z, m_ptMax.z);
}

bool CKmExtents3d::operator<=(const CKmExtents3d& e) const
{
    if (e.m_bNull)
        return false;
    if (m_bNull)
        return true;
    return Within(e.m_ptMin.x, m_ptMax.x, e.m_ptMax.x) && Within(e.m_ptMin.y, m_ptMax.y, e.m_ptMax.y) &&
           Within(e.m_ptMin.z, m_ptMax.z, e.m_ptMax.z) && (e >= m_ptMin);
}

bool CKmExtents3d::operator>=(const CKmExtents3d& e) const
{
    if (m_bNull)
        return false;
    if (e.m_bNull)
        return true;
    return Within(m_ptMin.x, e.m_ptMax.x, m_ptMax.x) && Within(m_ptMin.y, e.m_ptMax.y, m_ptMax.y) &&
           Within(m_ptMin.z, e.m_ptMax.z, m_ptMax.z) && (*this >= e.m_ptMin);
}

bool CKmExtents3d::PointInExtents(const CKmPoint3d& p, bool boundary) const
{
    if (m_bNull)
        return false;
    return boundary ? (*this >= p) : (*this > p);
}

bool CKmExtents3d::ExtentsInExtents(const CKmExtents3d& e, bool boundary) const
{
    return PointInExtents(e.m_ptMin, boundary) && PointInExtents(e.m_ptMax, boundary);
}

bool CKmExtents3d::Overlaps(const CKmExtents3d& e, double tolerance) const
{
    if (m_bNull || e.m_bNull)
        return false;
    const auto reach = [tolerance](double lo, double hi, double otherLo, double otherHi) {
        return lo < otherHi - tolerance && otherLo < hi - tolerance;
    };
    return reach(std::min(m_ptMin.x, m_ptMax.x), std::max(m_ptMin.x, m_ptMax.x), std::min(e.m_ptMin.x, e.m_ptMax.x),
                 std::max(e.m_ptMin.x, e.m_ptMax.x)) &&
           reach(std::min(m_ptMin.y, m_ptMax.y), std::max(m_ptMin.y, m_ptMax.y), std::min(e.m_ptMin.y, e.m_ptMax.y),
                 std::max(e.m_ptMin.y, e.m_ptMax.y));
}

CKmPoint3d CKmExtents3d::GetSidePt(int h, int v) const
{
    const auto pick = [](int k, double lo, double hi) {
        switch (k)
        {
        case -1: return lo;
        case 0: return (lo + hi) * 0.5;
        case 1: return hi;
        default: return 0.0;
        }
    };
    return CKmPoint3d(pick(h, m_ptMin.x, m_ptMax.x), pick(v, m_ptMin.y, m_ptMax.y), 0.0);
}

bool CKmExtents3d::LineCrossExtents(const CKmPoint3d& p1, const CKmPoint3d& p2, bool inside) const
{
    if (inside && !m_bNull && (*this >= p1) && (*this >= p2))
        return true;
    if (p1 == p2)
        return false;
    const CKmPoint3d corners[5] = {
        CKmPoint3d(m_ptMin.x, m_ptMin.y, m_ptMin.z), CKmPoint3d(m_ptMin.x, m_ptMax.y, 0.0),
        CKmPoint3d(m_ptMax.x, m_ptMax.y, m_ptMax.z), CKmPoint3d(m_ptMax.x, m_ptMin.y, 0.0),
        CKmPoint3d(m_ptMin.x, m_ptMin.y, m_ptMin.z)};
    for (int i = 0; i < 4; ++i)
    {
        const CKmPoint3d& e1 = corners[i];
        const CKmPoint3d& e2 = corners[i + 1];
        if (e1 == e2)
            continue;
        const double r = (p1.x - p2.x) * (e2.y - e1.y) - (p2.y - p1.y) * (e1.x - e2.x);
        if (r == 0)
            continue;
        const double l1 = (p2.x - p1.x) * p1.y - p1.x * (p2.y - p1.y);
        const double l2 = (e2.x - e1.x) * e1.y - (e2.y - e1.y) * e1.x;
        const CKmPoint3d q((l1 * (e1.x - e2.x) - (p1.x - p2.x) * l2) / r,
                           ((p2.y - p1.y) * l2 - l1 * (e2.y - e1.y)) / r, 0.0);
        if (CKmCurrency::PointOnLine(e1, e2, q, 0, KM_REAL_TOLERANCE) &&
            CKmCurrency::PointOnLine(p1, p2, q, 0, KM_REAL_TOLERANCE))
            return true;
    }
    return false;
}

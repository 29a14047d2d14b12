// Unit normals of a polyline at a point on it.
#include "CKmPolyline.h"

#include "CKmArc.h"
#include "CKmCurrency.h"
#include "CKmRealOperator.h"

#include <cmath>

namespace
{
constexpr double kTol = 5e-9;

// The direction a -> b turned a quarter turn counter-clockwise, unit length.
CKmVector3d LineNormal(const CKmPoint3d& a, const CKmPoint3d& b)
{
    const CKmVector3d d = b - a;
    const double c = std::cos(-3.141592653589793 / 2.0);
    CKmVector3d n(d.x * c - d.y, d.x + d.y * c, d.z);
    return n / n.GetLength();
}

// Radial unit vector at p, turned to the left of the reference chord r1 -> r2:
// its tip four radii out must not lie to the right of the chord.
CKmVector3d ArcNormal(const CKmPoint3d& centre, double radius, const CKmPoint3d& p, const CKmPoint3d& r1,
                      const CKmPoint3d& r2)
{
    CKmVector3d m = p - centre;
    m = m / m.GetLength();
    const CKmPoint3d tip = p + m * radius * 4.0;
    if (CKmCurrency::PointOnLineRight(r1, r2, tip))
        m = -m;
    return m;
}

// Collects up to two normals: the first segment holding p, and the next
// segment of nonzero length when it holds p too.
class NormalScan
{
public:
    NormalScan(CKmVector3d& first, CKmVector3d& second) : m_first(first), m_second(second) {}

    // Returns false when the scan must stop.
    bool Visit(bool holds, const CKmVector3d& normal)
    {
        if (!holds)
            return m_count != 1;
        (m_count == 0 ? m_pending[0] : m_pending[1]) = normal;
        ++m_count;
        return m_count < 2;
    }

    bool Finish()
    {
        if (m_count == 0)
            return false;
        m_first = m_pending[0];
        m_second = m_count == 1 ? m_pending[0] : m_pending[1];
        return true;
    }

private:
    CKmVector3d& m_first;
    CKmVector3d& m_second;
    CKmVector3d m_pending[2];
    int m_count = 0;
};
} // namespace

bool CKmPolyline::GetNormalByPoint(const CKmPoint3d& p, CKmVector3d& first, CKmVector3d& second) const
{
    return GetNormalByPointPreci(p, first, second, kTol);
}

bool CKmPolyline::GetNormalByPointPreci(const CKmPoint3d& p, CKmVector3d& first, CKmVector3d& second,
                                        double tol) const
{
    NormalScan scan(first, second);
    const unsigned n = GetVertexSize();
    for (unsigned i = 0; i < n; ++i)
    {
        const SegType type = SegmentType(i);
        const CKmPoint3d& a = vertices[static_cast<int>(i)];
        if (type == SegLine)
        {
            const CKmPoint3d& b = SegmentEndVertex(i);
            const bool holds = CKmCurrency::PointOnLine(a, b, p, 0, 0, tol) != 0;
            if (!scan.Visit(holds, holds ? LineNormal(a, b) : CKmVector3d()))
                break;
        }
        else if (type == SegArc)
        {
            CKmArc arc;
            if (!GetArcSeg(i, arc, nullptr))
                continue;
            const bool holds = CKmCurrency::PointOnArc(arc.center, arc.radius, arc.GetStartAngle2(),
                                                       arc.GetEndAngle2(), p, tol) != 0;
            const CKmVector3d normal =
                holds ? ArcNormal(arc.center, arc.radius, p, a, SegmentEndVertex(i)) : CKmVector3d();
            if (!scan.Visit(holds, normal))
                break;
        }
    }
    return scan.Finish();
}

bool CKmPolyline::GetNormalByPointExt(const CKmPoint3d& p, CKmVector3d& first, CKmVector3d& second,
                                      bool extendStart, bool extendEnd) const
{
    if (closed || (!extendStart && !extendEnd))
        return GetNormalByPointPreci(p, first, second, kTol);
    NormalScan scan(first, second);
    const int n = vertices.GetSize();
    for (int i = 0; i < n; ++i)
    {
        const unsigned u = static_cast<unsigned>(i);
        const SegType type = SegmentType(u);
        const bool runsBack = extendStart && i == 0;
        const bool runsOn = extendEnd && i == n - 2;
        const CKmPoint3d& a = vertices[i];
        if (type == SegLine)
        {
            const CKmPoint3d& b = SegmentEndVertex(u);
            const bool holds = CKmCurrency::PointOnLine(a, b, p, runsBack ? 1 : 0, runsOn ? 1 : 0, kTol) != 0;
            if (!scan.Visit(holds, holds ? LineNormal(a, b) : CKmVector3d()))
                break;
        }
        else if (type == SegArc)
        {
            CKmArc arc;
            if (!GetArcSeg(u, arc, nullptr))
                continue;
            bool holds = false;
            CKmVector3d normal;
            if (runsBack || runsOn)
            {
                // An end arc runs on round its whole circle.
                holds = CKmRealOperator::RealEqual(arc.radius, p.DistanceTo(arc.center), -1, -1);
                if (holds)
                {
                    if (i == 0)
                        normal = ArcNormal(arc.center, arc.radius, p, p, vertices[1]);
                    else
                        normal = ArcNormal(arc.center, arc.radius, p, a, p);
                }
            }
            else
            {
                holds = CKmCurrency::PointOnArc(arc.center, arc.radius, arc.GetStartAngle(), arc.GetEndAngle(),
                                                p, kTol) != 0;
                if (holds)
                    normal = ArcNormal(arc.center, arc.radius, p, a, SegmentEndVertex(u));
            }
            if (!scan.Visit(holds, normal))
                break;
        }
    }
    return scan.Finish();
}

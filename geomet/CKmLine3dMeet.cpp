// Meeting of a line with the other curves of the family: crossings, and the
// run-on of an end of the line to a line, an arc or a polyline.
#include "CKmLine3d.h"

#include "CKmArc.h"
#include "CKmCurrency.h"
#include "CKmPolyline.h"

namespace
{
constexpr double kTol = 5e-9;
constexpr double kTwoPi = 2.0 * 3.141592653589793;
} // namespace

int CKmLine3d::GetIntersectPoint(const CKmCurve* const& other, CArray<CKmPoint3d, CKmPoint3d&>& pts,
                                 int extendThis, int extendOther) const
{
    if (!other)
        return 0;
    switch (other->GetCurveClass())
    {
    case ClassLine:
    {
        const auto* line = static_cast<const CKmLine3d*>(other);
        CKmPoint3d x;
        if (!CKmCurrency::GetLineIntersectLine(m_ptStart, m_ptEnd, line->m_ptStart, line->m_ptEnd, x, extendThis,
                                               extendOther))
            return 0;
        pts.Add(x);
        return 1;
    }
    case ClassArc:
    {
        const auto* arc = static_cast<const CKmArc*>(other);
        const double a0 = arc->startVector.GetAngleXY();
        double a1 = arc->endVector.GetAngleXY();
        if (a0 > a1)
            a1 += kTwoPi;
        const int k = CKmCurrency::GetArcIntersectLine(arc->center, arc->radius, a0, a1, m_ptStart, m_ptEnd, pts,
                                                       extendOther, extendThis, extendThis);
        return k > 0 ? 1 : 0;
    }
    case ClassPolyline:
    {
        // Through the polyline's own crossings, so that its arc segments count.
        const auto* poly = static_cast<const CKmPolyline*>(other);
        CArray<CKmPoint3d, CKmPoint3d&> found;
        const int k = poly->GetIntersectLine(*this, found, extendOther, extendOther, extendThis, extendThis);
        if (k <= 0)
            return 0;
        pts.Append(found);
        return 1;
    }
    default:
        return 1;
    }
}

int CKmLine3d::Extend(int atStart, CKmCurve* other, int both)
{
    if (!other)
        return 0;
    switch (other->GetCurveClass())
    {
    case ClassLine:
        return ExtendLine(atStart, *static_cast<CKmLine3d*>(other), both) ? 1 : 0;
    case ClassArc:
        return ExtendArc(atStart, *static_cast<CKmArc*>(other), both) ? 1 : 0;
    case ClassPolyline:
        return ExtendPolyline(atStart, *static_cast<CKmPolyline*>(other), both) ? 1 : 0;
    default:
        return 1;
    }
}

int CKmLine3d::ExtendArc(int atStart, CKmArc& arc, int both)
{
    if (m_ptStart == m_ptEnd || arc.Length() == 0.0 || arc.Length() < kTol)
        return 0;
    const double aS = arc.startVector.GetLengthXY() == 0.0 ? 0.0 : arc.startVector.GetAngleXY();
    const double aE = arc.GetEndAngle();
    CKmPoint3d pair[2];
    if (CKmCurrency::GetArcIntersectLine(arc.center, arc.radius, aS, aE, m_ptStart, m_ptEnd, pair, 0, 0, 0) > 0)
        return 0; // the segment already meets the arc
    const int k = CKmCurrency::GetArcIntersectLine(arc.center, arc.radius, aS, aE, m_ptStart, m_ptEnd, pair, both,
                                                   atStart ? 1 : 0, atStart ? 0 : 1);
    if (k != 1 && k != 2)
        return 0;
    CKmPoint3d& moving = atStart ? m_ptStart : m_ptEnd;
    const CKmPoint3d x =
        (k == 1 || moving.DistanceTo(pair[0]) < moving.DistanceTo(pair[1])) ? pair[0] : pair[1];
    moving = x;
    if (both && !CKmCurrency::PointOnArc(arc.center, arc.radius, arc.GetStartAngle(), arc.GetEndAngle(), x, kTol))
    {
        // Run the arc on to the meeting point at the end that needs less.
        const CKmPoint3d startPt = arc.GetStartPt();
        const CKmPoint3d endPt = arc.GetEndPt();
        const CKmPoint3d centre = arc.center;
        CKmArc toEnd;
        CKmArc fromStart;
        toEnd.SetArcBy3PtPreci(centre, x, endPt, kTol);
        fromStart.SetArcBy3PtPreci(centre, startPt, x, kTol);
        if (fromStart.Length() > toEnd.Length())
            arc.SetArcBy3PtPreci(centre, x, endPt, kTol);
        else
            arc.SetArcBy3PtPreci(centre, startPt, x, kTol);
    }
    return 1;
}

int CKmLine3d::ExtendPolyline(int atStart, CKmPolyline& poly, int both)
{
    if (m_ptStart == m_ptEnd || poly.Length() == 0.0 || poly.Length() < kTol)
        return 0;
    CKmPoint3d one[1];
    if (poly.GetIntersectLine(*this, one, 1, 0, 0, 0, 0) > 0)
        return 0; // the segment already meets the polyline
    CArray<CKmPoint3d, CKmPoint3d&> found;
    const int n = poly.GetIntersectLine(*this, found, both, both, atStart ? 1 : 0, atStart ? 0 : 1);
    if (n == 0)
        return 0;
    CKmPoint3d& moving = atStart ? m_ptStart : m_ptEnd;
    CKmPoint3d x = found[0];
    for (int i = 1; i < n; ++i)
        if (moving.DistanceTo(found[i]) < moving.DistanceTo(x))
            x = found[i];
    const CKmPoint3d old = moving;
    moving = x;
    if (!both || poly.PointOnCurve(x, 0))
        return 1;
    // The meeting point lies on the polyline's run-on: run the nearer end on.
    CKmPolyline atFirst(poly);
    CKmPolyline atLast(poly);
    const bool firstDone = atFirst.ExtendLine(1, *this, 0) != 0;
    const bool lastDone = atLast.ExtendLine(0, *this, 0) != 0;
    if (firstDone && lastDone)
        poly = atFirst.Length() < atLast.Length() ? atFirst : atLast;
    else if (firstDone)
        poly = atFirst;
    else if (lastDone)
        poly = atLast;
    else
    {
        moving = old; // nothing changes on failure
        return 0;
    }
    return 1;
}

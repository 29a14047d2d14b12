// Position of a tendon at a cross-section and the polygon helpers it uses.
#include "CKxStrandBundle.h"

#include "CKxSectCurve.h"

#include "CKmCurrency.h"
#include "CKmRealOperator.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr double Tolerance = 5e-9;

bool IsOrigin(const CKmPoint3d& p)
{
    return p.x == 0.0 && p.y == 0.0 && p.z == 0.0;
}

// Radius list of a polygon: radius at every inner corner, 0 at both ends.
CArray<double, double> InnerRadii(int count, double radius)
{
    CArray<double, double> radii;
    for (int i = 0; i < count; ++i)
        radii.Add(i == 0 || i == count - 1 ? 0.0 : radius);
    return radii;
}

// y of the first point where the vertical line x meets the line (end
// segments continued); false when there is none.
bool LineYAt(const CKmPoint3dArray& line, double x, double& y)
{
    if (line.GetSize() < 2)
        return false;
    CKmPoint3d found;
    if (CKmCurrency::GetMultLinePointByCoordinate2(line, x, 1, &found, 1) < 1)
        return false;
    y = found.y;
    return true;
}
} // namespace

void CKxStrandBundle::GetMultLinePointByX(const CKmPoint3dArray& points, const CArray<double, double>& radii,
                                          double x, CKmPoint3d* result)
{
    if (points.GetSize() == 0 || result == nullptr)
        return;
    CKmPoint3d p;
    if (CKmCurrency::GetMultLinePointByCoordinate(points, &radii, x + points[0].x, 1, &p, 1, 0, 0) >= 1)
        *result = p;
}

int CKxStrandBundle::GetUpward2BendByX(const CKmPoint3dArray& points, const CArray<double, double>& radii, double x,
                                       CKmPoint3d* result)
{
    const int n = points.GetSize();
    if (n == 0 || result == nullptr)
        return 0;
    const double span = points[n - 1].x - points[0].x;
    if (CKmRealOperator::RealCompare(x, 0.0, Tolerance, 0) < 0 ||
        CKmRealOperator::RealCompare(x, span, Tolerance, 0) > 0)
        return 0;
    const double xx = x + points[0].x;
    if (n >= 4 && radii.GetSize() > 1)
    {
        int corner = -1;
        if (points[1].x < xx && xx < points[3].x)
            corner = 2;
        if (points[n - 4].x < xx && xx < points[n - 2].x)
            corner = n - 3;
        const double r = radii[1];
        CKmPoint3d centre;
        if (corner > 0 &&
            CKmCurrency::GetAngleArcPoint(points[corner], points[corner - 1], points[corner + 1], r, &centre))
        {
            const double g = std::fabs(xx - centre.x);
            if (g <= r)
            {
                // The lower point of the bend's circle at xx.
                *result = CKmPoint3d(xx, centre.y - std::sqrt(r * r - g * g), 0);
                return 1;
            }
        }
    }
    CKmPoint3d found;
    if (CKmCurrency::GetMultLinePointByCoordinate2(points, xx, 1, &found, 1) < 1)
        return 0;
    *result = found;
    return 1;
}

bool CKxStrandBundle::GetArcPt(CKmPoint3d a, CKmPoint3d b, double radius, CKmPoint3dArray& polyline,
                               CKmPoint3d& centre, CKmPoint3d& tangent, bool forward)
{
    const int n = polyline.GetSize();
    if (n == 0)
        return false;
    const double span = std::fabs(polyline[n - 1].x - polyline[0].x);
    double best = span;
    if (!forward)
        std::reverse(polyline.GetData(), polyline.GetData() + n);
    bool remembered = false;
    CKmPoint3d bestCentre, bestTangent, bestT;
    for (int j = 1; j < n; ++j)
    {
        const CKmPoint3d start = polyline[j - 1];
        const CKmPoint3d end = polyline[j];
        const int side = CKmRealOperator::RealCompare(end.x, b.x, Tolerance, 0);
        if (forward ? side <= 0 : side >= 0)
            continue;
        if (CKmCurrency::LineParallel(a, b, start, end))
            continue;
        CKmPoint3d k;
        if (!CKmCurrency::GetLineIntersectLine(a, b, start, end, k, 1, 1))
            continue;
        CKmPoint3d c, onLeg, t;
        if (!CKmCurrency::GetAngleArcPoint(k, a, end, radius, &c, &onLeg, &t))
            continue;
        centre = c;
        tangent = onLeg;
        const bool tOnSegment = CKmCurrency::PointOnLine(start, end, t, 0, Tolerance) != 0;
        const bool legOnSegment = CKmCurrency::PointOnLine(a, b, onLeg, 0, Tolerance) != 0;
        if (tOnSegment && legOnSegment)
        {
            CKmCurrency::TrimPolyline(polyline, t.x, 1, 0);
            return true;
        }
        if (!tOnSegment && legOnSegment)
        {
            const double d = forward ? start.x - t.x : t.x - start.x;
            if (d < best)
            {
                bestCentre = c;
                bestTangent = onLeg;
                bestT = t;
                best = d;
                remembered = true;
            }
        }
    }
    if (!remembered || CKmRealOperator::RealEqual(best, span, Tolerance, 0))
        return false;
    centre = bestCentre;
    tangent = bestTangent;
    CKmCurrency::TrimPolyline(polyline, bestT.x, 1, forward ? 0 : 1);
    if (polyline.GetSize() > 0)
        polyline[0] = bestT;
    return true;
}

void CKxStrandBundle::GetSectBundlePlace(double x, double& vertical, double& lateral)
{
    CKxSectCurve curve;
    GetSectCurve(curve);
    GetSectCurvePlace(curve, x, vertical, lateral);
}

void CKxStrandBundle::GetSectCurve(CKxSectCurve& curve)
{
    curve = CKxSectCurve();
    // The elevation of the mid-span bottom tendons is their kind's own.
    const bool ownElevation = m_iKey >= 6001 && m_iKey <= 6999;
    if (!ownElevation)
    {
        CKmPoint3dArray& ends = curve.m_VertEnds;
        CKmPoint3dArray& points = curve.m_VertPoints;
        // A line (or an unknown style) has no polygon; the reference lines
        // of the upward shapes are read at two points.
        int ok = 1;
        bool polygon = true;
        int endsNeeded = 1;
        switch (m_VertData.GetStrandStyle())
        {
        case CKxStrandVertData::VertLine:
            polygon = false;
            break;
        case CKxStrandVertData::VertAntiZ:
            ok = GetVAntiZControlPoint(ends, points);
            break;
        case CKxStrandVertData::VertDown1Bend:
            ok = GetVDown1BendControlPoint(ends, points);
            break;
        case CKxStrandVertData::VertSideDown1Bend:
            ok = GetVSideDown1BendControlPoint(ends, points);
            break;
        case CKxStrandVertData::VertDown2Bend:
            ok = GetVDown2BendControlPoint(ends, points);
            break;
        case CKxStrandVertData::VertUpward1Bend:
            ok = GetVUpward1BendControlPoint(ends, points);
            endsNeeded = 2;
            break;
        case CKxStrandVertData::VertUpward2Bend:
            ok = GetVUpward2BendControlPoint(ends, points);
            endsNeeded = 2;
            break;
        default:
            polygon = false;
            break;
        }
        curve.m_bVert = ok != 0 && (!polygon || (points.GetSize() >= 2 && ends.GetSize() >= endsNeeded));
        if (!curve.m_bVert)
            return; // no place is taken along a shape that cannot be built
        curve.m_VertRadii = InnerRadii(points.GetSize(), m_VertData.m_adValue[E2]);
    }

    const double* pv = m_ParallelData.m_adValue;
    const int plan = m_ParallelData.GetStrandStyle();
    CKmPoint3dArray& first = curve.m_PlanFirst;
    CKmPoint3dArray& points = curve.m_PlanPoints;
    int ok = 0;
    switch (plan)
    {
    case CKxStrandParallelData::ParallelAntiZR:
        ok = GetPAntiZRControlPoint(first, points);
        break;
    case CKxStrandParallelData::ParallelAntiZL:
        ok = GetPAntiZLControlPoint(first, points);
        break;
    case CKxStrandParallelData::ParallelTwoBend:
        ok = GetPTwoBendControlPoint(first, points);
        break;
    case CKxStrandParallelData::ParallelStepBend:
        ok = GetPStepBendControlPoint(first, points);
        break;
    default:
        return;
    }
    curve.m_bPlan = ok != 0 && points.GetSize() >= 2 && first.GetSize() >= 1;
    if (!curve.m_bPlan)
        return;
    CArray<double, double>& radii = curve.m_PlanRadii;
    if (plan == CKxStrandParallelData::ParallelAntiZR)
        radii = InnerRadii(points.GetSize(), pv[2]);
    else if (plan == CKxStrandParallelData::ParallelAntiZL)
        radii = InnerRadii(points.GetSize(), pv[6]);
    else
    {
        radii = InnerRadii(points.GetSize(), pv[2]);
        for (int i = 3; i < points.GetSize() - 1; ++i)
            radii[i] = pv[6];
    }
}

void CKxStrandBundle::GetSectCurvePlace(const CKxSectCurve& curve, double x, double& vertical, double& lateral) const
{
    const double* e = m_VertData.m_adValue;
    if (!(m_iKey >= 6001 && m_iKey <= 6999))
    {
        const CKmPoint3dArray& ends = curve.m_VertEnds;
        const CKmPoint3dArray& points = curve.m_VertPoints;
        const int style = m_VertData.GetStrandStyle();
        switch (style)
        {
        case CKxStrandVertData::VertLine:
            vertical = e[E0];
            break;
        case CKxStrandVertData::VertAntiZ:
        case CKxStrandVertData::VertDown1Bend:
        case CKxStrandVertData::VertSideDown1Bend:
        case CKxStrandVertData::VertDown2Bend:
        {
            if (!curve.m_bVert)
                return;
            CKmPoint3d p;
            GetMultLinePointByX(points, curve.m_VertRadii, x, &p);
            if (IsOrigin(p))
                return;
            const double depth = ends[0].y - p.y;
            vertical = style == CKxStrandVertData::VertDown1Bend ? std::fabs(depth) : depth;
            break;
        }
        case CKxStrandVertData::VertUpward1Bend:
        {
            if (!curve.m_bVert)
                return;
            CKmPoint3d p;
            GetMultLinePointByX(points, curve.m_VertRadii, x, &p);
            if (IsOrigin(p))
                return;
            double y = 0.0;
            if (!LineYAt(ends, x + ends[ends.GetSize() - 1].x, y))
                return;
            vertical = p.y - y;
            break;
        }
        case CKxStrandVertData::VertUpward2Bend:
        {
            if (!curve.m_bVert)
                return;
            CKmPoint3d p;
            if (!GetUpward2BendByX(points, curve.m_VertRadii, x, &p))
                return;
            double y = 0.0;
            if (!LineYAt(ends, p.x, y))
                return;
            vertical = p.y - y;
            break;
        }
        default:
            break;
        }
    }

    const int plan = m_ParallelData.GetStrandStyle();
    if (plan == CKxStrandParallelData::ParallelLine)
    {
        lateral = m_ParallelData.m_adValue[0];
        return;
    }
    if (!curve.m_bPlan)
        return;
    if (x <= 0.0)
        x = 0.0;
    const CKmPoint3dArray& first = curve.m_PlanFirst;
    CKmPoint3d p;
    GetMultLinePointByX(curve.m_PlanPoints, curve.m_PlanRadii, x, &p);
    if (IsOrigin(p))
        return;
    double y = 0.0;
    switch (plan)
    {
    case CKxStrandParallelData::ParallelAntiZR:
        if (LineYAt(first, p.x, y))
            lateral = std::fabs(p.y - y);
        break;
    case CKxStrandParallelData::ParallelAntiZL:
    case CKxStrandParallelData::ParallelStepBend:
        if (LineYAt(first, p.x, y))
            lateral = p.y - y;
        break;
    default:
        lateral = p.y - first[0].y;
        break;
    }
}

void CKxStrandBundle::Raise(CKmPoint3dArray& line, double dy)
{
    for (int i = 0; i < line.GetSize(); ++i)
        line[i].y += dy;
}

bool CKxStrandBundle::FirstCrossing(const CKmPoint3dArray& line, const CKmPoint3d& a, const CKmPoint3d& b,
                                    CKmPoint3d& out)
{
    for (int i = 1; i < line.GetSize(); ++i)
    {
        CKmPoint3d q;
        if (CKmCurrency::GetLineIntersectLine(line[i - 1], line[i], a, b, q, 0, 1))
        {
            out = q;
            return true;
        }
    }
    return false;
}

bool CKxStrandBundle::PointAtX(const CKmPoint3dArray& line, double x, CKmPoint3d& out)
{
    CKmPoint3d q;
    if (CKmCurrency::GetMultLinePointByCoordinate2(line, x, 1, &q, 1) < 1)
        return false;
    out = q;
    return true;
}

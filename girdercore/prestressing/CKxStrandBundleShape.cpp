// Elevation and plan control points and developed lengths of the tendon base.
#include "CKxStrandBundle.h"

#include "CKmCurrency.h"

#include <algorithm>
#include <cmath>

namespace
{
// Length of a run from its start over run (horizontal) that holds one
// anti-Z shift: the straight before it, two arcs, the inclined straight and
// the straight after it.
double OneShiftLength(double run, double shift, double radius, double degrees, double straight)
{
    const double a = degrees * CKxStrandBundle::DegToRad;
    const double t = radius * std::tan(a / 2.0);
    const double c = shift / std::tan(a);
    return 2.0 * CKmCurrency::ArcPerimeter(radius, a) + (straight - t) + (c - 2.0 * t * std::cos(a)) / std::cos(a) +
           (run - straight - c - t);
}
} // namespace

int CKxStrandBundle::GetVAntiZControlPoint(CKmPoint3dArray& ends, CKmPoint3dArray& points)
{
    ends.RemoveAll();
    points.RemoveAll();
    double s = 0.0;
    if (!GetSampleHorizLen(s))
        return 0;
    const double* e = m_VertData.m_adValue;
    const double theta = e[E3] * DegToRad;
    const double half = s / 2.0;
    ends.Add(CKmPoint3d(0, 0, 0));
    ends.Add(CKmPoint3d(half, 0, 0));
    const CKmPoint3d a(0, -(e[E0] + e[E1]), 0);
    const CKmPoint3d b(e[E4], -(e[E0] + e[E1]), 0);
    const CKmPoint3d d(b.x + (half - e[E4]), b.y + std::tan(theta) * (half - e[E4]), 0);
    // A zero radius or a straight corner leaves the tangent point at b; the
    // corner then stays at b (no direction to intersect with).
    CKmPoint3d tangent = b;
    CKmPoint3d centre, onA;
    CKmPoint3d onD;
    if (CKmCurrency::GetAngleArcPoint(b, a, d, e[E2], &centre, &onA, &onD))
        tangent = onD;
    CKmPoint3d c = b;
    CKmPoint3d q;
    if (!(tangent == b) &&
        CKmCurrency::GetLineIntersectLine(b, tangent, CKmPoint3d(0, -e[E0], 0), CKmPoint3d(half, -e[E0], 0), q, 1, 1))
        c = q;
    points.Add(CKmPoint3d(a));
    points.Add(CKmPoint3d(b));
    points.Add(c);
    points.Add(CKmPoint3d(half, -e[E0], 0));
    return 1;
}

int CKxStrandBundle::GetVDown1BendControlPoint(CKmPoint3dArray& ends, CKmPoint3dArray& points)
{
    ends.RemoveAll();
    points.RemoveAll();
    return 1;
}

double CKxStrandBundle::CaculateVUpward1BendLen()
{
    return 0.0;
}

int CKxStrandBundle::GetVUpward1BendControlPoint(CKmPoint3dArray& ends, CKmPoint3dArray& points)
{
    ends.RemoveAll();
    points.RemoveAll();
    return 1;
}

int CKxStrandBundle::GetVSideDown1BendControlPoint(CKmPoint3dArray& ends, CKmPoint3dArray& points)
{
    ends.RemoveAll();
    points.RemoveAll();
    double s = 0.0;
    if (!GetSampleHorizLen(s))
        return 0;
    const double* e = m_VertData.m_adValue;
    const double theta = e[E3] * DegToRad;
    const double d = e[E0] + std::tan(theta) * s / 2.0 - (e[E2] / std::cos(theta) - e[E2]);
    ends.Add(CKmPoint3d(0, 0, 0));
    ends.Add(CKmPoint3d(s / 2.0, 0, 0));
    points.Add(CKmPoint3d(0, -d, 0));
    points.Add(CKmPoint3d(s / 2.0, -e[E0], 0));
    points.Add(CKmPoint3d(s, -d, 0));
    return 1;
}

int CKxStrandBundle::GetVDown2BendControlPoint(CKmPoint3dArray& ends, CKmPoint3dArray& points)
{
    ends.RemoveAll();
    points.RemoveAll();
    return 1;
}

double CKxStrandBundle::CaculateVUpward2BendLen()
{
    return 0.0;
}

int CKxStrandBundle::GetVUpward2BendControlPoint(CKmPoint3dArray& ends, CKmPoint3dArray& points)
{
    ends.RemoveAll();
    points.RemoveAll();
    return 1;
}

int CKxStrandBundle::GetPAntiZRControlPoint(CKmPoint3dArray& line, CKmPoint3dArray& points)
{
    line.RemoveAll();
    points.RemoveAll();
    double s = 0.0;
    if (!GetSampleHorizLen(s))
        return 0;
    const double* p = m_ParallelData.m_adValue;
    if (!BendAngleUsable(p[P3]))
        return 0;
    if (ConstructPlanBotLine(line) <= 0)
    {
        line.RemoveAll();
        return 0;
    }
    const double run = std::fabs(p[P1]) / std::tan(p[P3] * DegToRad);
    points.Add(CKmPoint3d(0, p[P0], 0));
    points.Add(CKmPoint3d(p[P4], p[P0], 0));
    points.Add(CKmPoint3d(p[P4] + run, p[P0] + p[P1], 0));
    points.Add(CKmPoint3d(s / 2.0, p[P0] + p[P1], 0));
    return 1;
}

int CKxStrandBundle::GetPAntiZLControlPoint(CKmPoint3dArray& ends, CKmPoint3dArray& points)
{
    ends.RemoveAll();
    points.RemoveAll();
    double s = 0.0;
    if (!GetSampleHorizLen(s))
        return 0;
    const double* p = m_ParallelData.m_adValue;
    if (!BendAngleUsable(p[P7]))
        return 0;
    const double c = std::fabs(p[P5]) / std::tan(p[P7] * DegToRad);
    ends.Add(CKmPoint3d(0, 0, 0));
    ends.Add(CKmPoint3d(s, 0, 0));
    points.Add(CKmPoint3d(0, p[P0], 0));
    points.Add(CKmPoint3d(s - p[P8] - c, p[P0], 0));
    points.Add(CKmPoint3d(s - p[P8], p[P0] + p[P5], 0));
    points.Add(CKmPoint3d(s, p[P0] + p[P5], 0));
    return 1;
}

int CKxStrandBundle::GetPTwoBendControlPoint(CKmPoint3dArray& ends, CKmPoint3dArray& points)
{
    ends.RemoveAll();
    points.RemoveAll();
    double s = 0.0;
    if (!GetSampleHorizLen(s))
        return 0;
    const double* p = m_ParallelData.m_adValue;
    if (!BendAngleUsable(p[P3]) || !BendAngleUsable(p[P7]))
        return 0;
    const double x0 = 0.0;
    ends.Add(CKmPoint3d(0, 0, 0));
    ends.Add(CKmPoint3d(s, 0, 0));
    points.Add(CKmPoint3d(x0, p[P0], 0));
    points.Add(CKmPoint3d(p[P4], p[P0], 0));
    points.Add(CKmPoint3d(p[P4] + p[P1] / std::tan(p[P3] * DegToRad), p[P0] + p[P1], 0));
    points.Add(CKmPoint3d(s + x0 - p[P8] - p[P5] / std::tan(p[P7] * DegToRad), p[P0] + p[P1], 0));
    points.Add(CKmPoint3d(s - p[P8], p[P0] + p[P1] - p[P5], 0));
    points.Add(CKmPoint3d(s, p[P0] + p[P1] - p[P5], 0));
    return 1;
}

int CKxStrandBundle::GetPStepBendControlPoint(CKmPoint3dArray& ends, CKmPoint3dArray& points)
{
    if (!GetPTwoBendControlPoint(ends, points))
        return 0;
    const double* p = m_ParallelData.m_adValue;
    points[4].y = p[P0] + p[P1] + p[P5];
    points[5].y = p[P0] + p[P1] + p[P5];
    return 1;
}

double CKxStrandBundle::CaculateVAntiZLen()
{
    double s = 0.0;
    const double* e = m_VertData.m_adValue;
    if (!GetSampleHorizLen(s) || !BendAngleUsable(e[E3]))
        return 0.0;
    return 2.0 * OneShiftLength(s / 2.0, e[E1], e[E2], e[E3], e[E4]);
}

double CKxStrandBundle::CaculateVDown1BendLen()
{
    double s = 0.0;
    const double* e = m_VertData.m_adValue;
    if (!GetSampleHorizLen(s) || !BendAngleUsable(e[E3]))
        return 0.0;
    const double a = e[E3] * DegToRad;
    const double t = e[E2] * std::tan(a / 2.0);
    const double run = e[E1] / std::tan(a);
    return 2.0 * (CKmCurrency::ArcPerimeter(e[E2], a) + (run - t * std::cos(a)) / std::cos(a) + (s / 2.0 - run - t));
}

double CKxStrandBundle::CaculateVSideDown1BendLen()
{
    // Measured on the control polygon itself, rounded with E2 at the corner.
    CKmPoint3dArray ends, points;
    if (!BendAngleUsable(m_VertData.m_adValue[E3]) || !GetVSideDown1BendControlPoint(ends, points) ||
        points.GetSize() != 3)
        return 0.0;
    CArray<double, double> radii;
    radii.Add(0.0);
    radii.Add(m_VertData.m_adValue[E2]);
    radii.Add(0.0);
    return CKmCurrency::GetPolylineLength(points, &radii);
}

double CKxStrandBundle::CaculateVDown2BendLen()
{
    double s = 0.0;
    const double* e = m_VertData.m_adValue;
    if (!GetSampleHorizLen(s) || !BendAngleUsable(e[E3]) || !BendAngleUsable(e[E7]))
        return 0.0;
    const double a1 = e[E3] * DegToRad;
    const double a2 = e[E7] * DegToRad;
    const double t1 = e[E2] * std::tan(a1 / 2.0);
    const double t2 = e[E6] * std::tan(a2 / 2.0);
    const double run1 = e[E1] / std::tan(a1);
    const double run2 = e[E5] / std::tan(a2);
    return CKmCurrency::ArcPerimeter(e[E2], a1) + (run1 - t1 * std::cos(a1)) / std::cos(a1) +
           (s - run1 - run2 - t1 - t2) + CKmCurrency::ArcPerimeter(e[E6], a2) +
           (run2 - t2 * std::cos(a2)) / std::cos(a2);
}

double CKxStrandBundle::CaculatePAntiZRLen()
{
    double s = 0.0;
    const double* p = m_ParallelData.m_adValue;
    if (!GetSampleHorizLen(s) || !BendAngleUsable(p[P3]))
        return 0.0;
    return 2.0 * OneShiftLength(s / 2.0, p[P1], p[P2], p[P3], p[P4]);
}

double CKxStrandBundle::CaculatePAntiZLLen()
{
    // One shift over the whole length, as the control points lie.
    double s = 0.0;
    const double* p = m_ParallelData.m_adValue;
    if (!GetSampleHorizLen(s) || !BendAngleUsable(p[P7]))
        return 0.0;
    return OneShiftLength(s, p[P5], p[P6], p[P7], p[P8]);
}

double CKxStrandBundle::CaculatePTwoBendLen()
{
    double s = 0.0;
    const double* p = m_ParallelData.m_adValue;
    if (!GetSampleHorizLen(s) || !BendAngleUsable(p[P3]) || !BendAngleUsable(p[P7]))
        return 0.0;
    // Both shifts over the whole length: each one-shift run counts the
    // straight between the shifts, which the other then takes off again.
    const double a1 = p[P3] * DegToRad;
    const double a2 = p[P7] * DegToRad;
    const double t1 = p[P2] * std::tan(a1 / 2.0);
    const double t2 = p[P6] * std::tan(a2 / 2.0);
    const double c1 = p[P1] / std::tan(a1);
    const double c2 = p[P5] / std::tan(a2);
    return 2.0 * CKmCurrency::ArcPerimeter(p[P6], a2) + (p[P8] - t2) + (c2 - 2.0 * t2 * std::cos(a2)) / std::cos(a2) +
           2.0 * CKmCurrency::ArcPerimeter(p[P2], a1) + (p[P4] - t1) + (c1 - 2.0 * t1 * std::cos(a1)) / std::cos(a1) +
           (s - p[P4] - c1 - p[P8] - c2 - t1 - t2);
}

double CKxStrandBundle::CaculatePStepBendLen()
{
    return CaculatePTwoBendLen();
}

double CKxStrandBundle::CaculatePAntiZROneShiftLen()
{
    double s = 0.0;
    const double* p = m_ParallelData.m_adValue;
    if (!GetSampleHorizLen(s) || !BendAngleUsable(p[P3]))
        return 0.0;
    return OneShiftLength(s, p[P1], p[P2], p[P3], p[P4]);
}

bool CKxStrandBundle::VertAnglesUsable() const
{
    const double* e = m_VertData.m_adValue;
    switch (m_VertData.GetStrandStyle())
    {
    case CKxStrandVertData::VertLine:
        return true;
    case CKxStrandVertData::VertAntiZ:
    case CKxStrandVertData::VertDown1Bend:
    case CKxStrandVertData::VertUpward1Bend:
    case CKxStrandVertData::VertSideDown1Bend:
        return BendAngleUsable(e[E3]);
    case CKxStrandVertData::VertDown2Bend:
    case CKxStrandVertData::VertUpward2Bend:
        return BendAngleUsable(e[E3]) && BendAngleUsable(e[E7]);
    default:
        return false;
    }
}

bool CKxStrandBundle::PlanAnglesUsable() const
{
    const double* p = m_ParallelData.m_adValue;
    switch (m_ParallelData.GetStrandStyle())
    {
    case CKxStrandParallelData::ParallelLine:
        return true;
    case CKxStrandParallelData::ParallelAntiZR:
        return BendAngleUsable(p[P3]);
    case CKxStrandParallelData::ParallelAntiZL:
        return BendAngleUsable(p[P7]);
    case CKxStrandParallelData::ParallelTwoBend:
    case CKxStrandParallelData::ParallelStepBend:
        return BendAngleUsable(p[P3]) && BendAngleUsable(p[P7]);
    default:
        return false;
    }
}

namespace
{
bool OneOf(int style, std::initializer_list<int> styles)
{
    return std::find(styles.begin(), styles.end(), style) != styles.end();
}

// An upward elevation is built from the contour: no positive length means
// that it could not be built.
std::optional<double> PositiveLength(double length)
{
    if (length <= 0.0)
        return std::nullopt;
    return length;
}
}

std::optional<double> CKxStrandBundle::VertDevelopedLength(double s, std::initializer_list<int> styles)
{
    const int style = GetVStrandStyle();
    if (!OneOf(style, styles) || !VertAnglesUsable())
        return std::nullopt;
    switch (style)
    {
    case CKxStrandVertData::VertLine: return s;
    case CKxStrandVertData::VertAntiZ: return CaculateVAntiZLen();
    case CKxStrandVertData::VertDown1Bend: return CaculateVDown1BendLen();
    case CKxStrandVertData::VertUpward1Bend: return PositiveLength(CaculateVUpward1BendLen());
    case CKxStrandVertData::VertSideDown1Bend: return CaculateVSideDown1BendLen();
    case CKxStrandVertData::VertDown2Bend: return CaculateVDown2BendLen();
    case CKxStrandVertData::VertUpward2Bend: return PositiveLength(CaculateVUpward2BendLen());
    default: return std::nullopt;
    }
}

std::optional<double> CKxStrandBundle::PlanDevelopedLength(double s, std::initializer_list<int> styles, bool oneShift)
{
    const int style = GetPStrandStyle();
    if (!OneOf(style, styles) || !PlanAnglesUsable())
        return std::nullopt;
    switch (style)
    {
    case CKxStrandParallelData::ParallelLine: return s;
    case CKxStrandParallelData::ParallelAntiZR: return oneShift ? CaculatePAntiZROneShiftLen() : CaculatePAntiZRLen();
    case CKxStrandParallelData::ParallelTwoBend: return CaculatePTwoBendLen();
    case CKxStrandParallelData::ParallelStepBend: return CaculatePStepBendLen();
    case CKxStrandParallelData::ParallelAntiZL: return CaculatePAntiZLLen();
    default: return std::nullopt;
    }
}

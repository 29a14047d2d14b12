// Elevation and plan control points and developed lengths of the tendon base.
#include "CKxStrandBundle.h"

#include "CKmCurrency.h"
#include "KxDownBendFit.h"

#include <algorithm>
#include <cmath>

namespace
{
// One bend of a shape: its angle in radians, the tangent length of its arc
// and the run (along the girder) of its rise.
struct Bend
{
    double a, t, run;
};

Bend BendOf(double rise, double radius, double degrees)
{
    const double a = degrees * CKxStrandBundle::DegToRad;
    return {a, radius * std::tan(a / 2.0), rise / std::tan(a)};
}

// Length of a run from its start over run (horizontal) that holds one
// anti-Z shift: the straight before it, two arcs, the inclined straight and
// the straight after it.
double OneShiftLength(double run, double shift, double radius, double degrees, double straight)
{
    const auto [a, t, c] = BendOf(shift, radius, degrees);
    return 2.0 * CKmCurrency::ArcPerimeter(radius, a) + (straight - t) + (c - 2.0 * t * std::cos(a)) / std::cos(a) +
           (run - straight - c - t);
}

// Empties both point arrays: what a shape without its own points gives (1).
int NoPoints(CKmPoint3dArray& ends, CKmPoint3dArray& points)
{
    ends.RemoveAll();
    points.RemoveAll();
    return 1;
}

// The horizontal length S of a bundle whose listed bend angles are all
// usable; none otherwise. S is asked for first, as every shape does.
std::optional<double> UsableLength(CKxStrandBundle& bundle, std::initializer_list<double> angles = {})
{
    double s = 0.0;
    if (!bundle.GetSampleHorizLen(s))
        return std::nullopt;
    for (const double angle : angles)
        if (!CKxStrandBundle::BendAngleUsable(angle))
            return std::nullopt;
    return s;
}

} // namespace

std::optional<double> CKxStrandBundle::StartPoints(CKmPoint3dArray& ends, CKmPoint3dArray& points,
                                                   std::initializer_list<double> angles)
{
    NoPoints(ends, points);
    return UsableLength(*this, angles);
}

void CKxStrandBundle::AddReferenceLine(CKmPoint3dArray& ends, double length)
{
    ends.Add(CKmPoint3d(0, 0, 0));
    ends.Add(CKmPoint3d(length, 0, 0));
}

// The one-bend, two-bend and upward elevations are built by the kinds that
// use them; the base has no points and no length for them.
int CKxStrandBundle::GetVDown1BendControlPoint(CKmPoint3dArray& ends, CKmPoint3dArray& points)
{
    return NoPoints(ends, points);
}

int CKxStrandBundle::GetVUpward1BendControlPoint(CKmPoint3dArray& ends, CKmPoint3dArray& points)
{
    return NoPoints(ends, points);
}

int CKxStrandBundle::GetVDown2BendControlPoint(CKmPoint3dArray& ends, CKmPoint3dArray& points)
{
    return NoPoints(ends, points);
}

int CKxStrandBundle::GetVUpward2BendControlPoint(CKmPoint3dArray& ends, CKmPoint3dArray& points)
{
    return NoPoints(ends, points);
}

double CKxStrandBundle::CaculateVUpward1BendLen()
{
    return 0.0;
}

double CKxStrandBundle::CaculateVUpward2BendLen()
{
    return 0.0;
}

int CKxStrandBundle::GetVAntiZControlPoint(CKmPoint3dArray& ends, CKmPoint3dArray& points)
{
    const auto s = StartPoints(ends, points);
    if (!s)
        return 0;
    const double half = *s / 2.0;
    AddReferenceLine(ends, half);
    const double* e = m_VertData.m_adValue;
    const CKmPoint3d a(0, -(e[E0] + e[E1]), 0);
    const CKmPoint3d b(e[E4], -(e[E0] + e[E1]), 0);
    const double theta = e[E3] * DegToRad;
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

int CKxStrandBundle::GetVSideDown1BendControlPoint(CKmPoint3dArray& ends, CKmPoint3dArray& points)
{
    const double* e = m_VertData.m_adValue;
    const auto length = StartPoints(ends, points);
    if (!length)
        return 0;
    const double s = *length;
    const double theta = e[E3] * DegToRad;
    const double d = e[E0] + std::tan(theta) * s / 2.0 - (e[E2] / std::cos(theta) - e[E2]);
    AddReferenceLine(ends, s / 2.0);
    points.Add(CKmPoint3d(0, -d, 0));
    points.Add(CKmPoint3d(s / 2.0, -e[E0], 0));
    points.Add(CKmPoint3d(s, -d, 0));
    return 1;
}

int CKxStrandBundle::GetPAntiZRControlPoint(CKmPoint3dArray& line, CKmPoint3dArray& points)
{
    const double* p = m_ParallelData.m_adValue;
    const auto length = StartPoints(line, points, {p[P3]});
    if (!length)
        return 0;
    const double s = *length;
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
    const double* p = m_ParallelData.m_adValue;
    const auto length = StartPoints(ends, points, {p[P7]});
    if (!length)
        return 0;
    const double s = *length;
    const double c = std::fabs(p[P5]) / std::tan(p[P7] * DegToRad);
    AddReferenceLine(ends, s);
    points.Add(CKmPoint3d(0, p[P0], 0));
    points.Add(CKmPoint3d(s - p[P8] - c, p[P0], 0));
    points.Add(CKmPoint3d(s - p[P8], p[P0] + p[P5], 0));
    points.Add(CKmPoint3d(s, p[P0] + p[P5], 0));
    return 1;
}

int CKxStrandBundle::GetPTwoBendControlPoint(CKmPoint3dArray& ends, CKmPoint3dArray& points)
{
    const double* p = m_ParallelData.m_adValue;
    const auto length = StartPoints(ends, points, {p[P3], p[P7]});
    if (!length)
        return 0;
    const double s = *length;
    const double x0 = 0.0;
    AddReferenceLine(ends, s);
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
    const double* e = m_VertData.m_adValue;
    const auto s = UsableLength(*this, {e[E3]});
    return s ? 2.0 * OneShiftLength(*s / 2.0, e[E1], e[E2], e[E3], e[E4]) : 0.0;
}

double CKxStrandBundle::CaculateVDown1BendLen()
{
    const double* e = m_VertData.m_adValue;
    const auto s = UsableLength(*this, {e[E3]});
    if (!s)
        return 0.0;
    const auto [a, t, run] = BendOf(e[E1], e[E2], e[E3]);
    return 2.0 * (CKmCurrency::ArcPerimeter(e[E2], a) + (run - t * std::cos(a)) / std::cos(a) + (*s / 2.0 - run - t));
}

double CKxStrandBundle::CaculateVSideDown1BendLen()
{
    // Measured on the control polygon itself, rounded with E2 at the corner.
    CKmPoint3dArray ends, points;
    if (!BendAngleUsable(m_VertData.m_adValue[E3]) || !GetVSideDown1BendControlPoint(ends, points) ||
        points.GetSize() != 3)
        return 0.0;
    // An arc longer than the tendon: no length.
    if (!SideBendFits(points[2].x, m_VertData.m_adValue[E2], m_VertData.m_adValue[E3] * DegToRad))
        return 0.0;
    CArray<double, double> radii;
    radii.Add(0.0);
    radii.Add(m_VertData.m_adValue[E2]);
    radii.Add(0.0);
    return CKmCurrency::GetPolylineLength(points, &radii);
}

double CKxStrandBundle::CaculateVDown2BendLen()
{
    const double* e = m_VertData.m_adValue;
    const auto s = UsableLength(*this, {e[E3], e[E7]});
    if (!s)
        return 0.0;
    const auto [a1, t1, run1] = BendOf(e[E1], e[E2], e[E3]);
    const auto [a2, t2, run2] = BendOf(e[E5], e[E6], e[E7]);
    return CKmCurrency::ArcPerimeter(e[E2], a1) + (run1 - t1 * std::cos(a1)) / std::cos(a1) +
           (*s - run1 - run2 - t1 - t2) + CKmCurrency::ArcPerimeter(e[E6], a2) +
           (run2 - t2 * std::cos(a2)) / std::cos(a2);
}

// An anti-Z-right shift to either side has one length: its run uses |P1|.
double CKxStrandBundle::CaculatePAntiZRLen()
{
    const double* p = m_ParallelData.m_adValue;
    const auto s = UsableLength(*this, {p[P3]});
    return s ? 2.0 * OneShiftLength(*s / 2.0, std::fabs(p[P1]), p[P2], p[P3], p[P4]) : 0.0;
}

double CKxStrandBundle::CaculatePAntiZLLen()
{
    // One shift over the whole length, as the control points lie.
    const double* p = m_ParallelData.m_adValue;
    const auto s = UsableLength(*this, {p[P7]});
    return s ? OneShiftLength(*s, std::fabs(p[P5]), p[P6], p[P7], p[P8]) : 0.0;
}

double CKxStrandBundle::CaculatePTwoBendLen()
{
    const double* p = m_ParallelData.m_adValue;
    const auto s = UsableLength(*this, {p[P3], p[P7]});
    if (!s)
        return 0.0;
    // Both shifts over the whole length: each one-shift run counts the
    // straight between the shifts, which the other then takes off again.
    const auto [a1, t1, c1] = BendOf(p[P1], p[P2], p[P3]);
    const auto [a2, t2, c2] = BendOf(p[P5], p[P6], p[P7]);
    return 2.0 * CKmCurrency::ArcPerimeter(p[P6], a2) + (p[P8] - t2) + (c2 - 2.0 * t2 * std::cos(a2)) / std::cos(a2) +
           2.0 * CKmCurrency::ArcPerimeter(p[P2], a1) + (p[P4] - t1) + (c1 - 2.0 * t1 * std::cos(a1)) / std::cos(a1) +
           (*s - p[P4] - c1 - p[P8] - c2 - t1 - t2);
}

double CKxStrandBundle::CaculatePStepBendLen()
{
    return CaculatePTwoBendLen();
}

double CKxStrandBundle::CaculatePAntiZROneShiftLen()
{
    const double* p = m_ParallelData.m_adValue;
    const auto s = UsableLength(*this, {p[P3]});
    return s ? OneShiftLength(*s, std::fabs(p[P1]), p[P2], p[P3], p[P4]) : 0.0;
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
    case CKxStrandVertData::VertSideDown1Bend: return PositiveLength(CaculateVSideDown1BendLen());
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

std::optional<double> CKxStrandBundle::DevelopedLength(std::initializer_list<int> vertStyles,
                                                       std::initializer_list<int> planStyles, bool oneShift)
{
    double s = 0.0;
    if (!GetSampleHorizLen(s))
        return std::nullopt;
    if (planStyles.size() == 0)
        return VertDevelopedLength(s, vertStyles);
    const auto plan = PlanDevelopedLength(s, planStyles, oneShift);
    const auto vert = plan ? VertDevelopedLength(s, vertStyles) : std::nullopt;
    if (!vert)
        return std::nullopt;
    return *plan + *vert - s;
}

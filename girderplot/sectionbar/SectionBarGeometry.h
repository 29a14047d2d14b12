#pragma once
// Small plane helpers shared by the section rebar engine's sources: points
// moved by offsets, points of lines at an abscissa or ordinate, and line
// crossings, with the engine's 5e-9 tolerance on abscissa comparisons.
#include "CKxSectionCtrlPoint.h"
#include "KxPlotBuild.h"
#include "KxPlotConstants.h"

#include "CKmCurrency.h"
#include "CKmPoint3d.h"
#include "CKmRealOperator.h"

#include <cmath>

GIRDERPLOT_BEGIN_NAMESPACE

namespace sectionbar
{
using KxPlot::kCountTolerance;

// -1 a below b, 0 equal within 5e-9, 1 above.
inline int Compare(double a, double b)
{
    return CKmRealOperator::RealCompare(a, b, kCountTolerance, 0.0);
}

// Integer part of a non-negative quotient, one within 5e-9 of a whole number
// counting as that number; 0 for a negative one.
inline int WholeSteps(double q)
{
    return q > 0.0 ? static_cast<int>(std::floor(q + kCountTolerance)) : 0;
}

inline CKmPoint3d Moved(const CKmPoint3d& p, double dx, double dy)
{
    return CKmPoint3d(p.x + dx, p.y + dy, p.z);
}

inline CKmPoint3d AtX(const CKmPoint3d& a, const CKmPoint3d& b, double x)
{
    return CKmCurrency::GetLinePointByCoordinate(a, b, x, 1);
}

inline CKmPoint3d AtY(const CKmPoint3d& a, const CKmPoint3d& b, double y)
{
    return CKmCurrency::GetLinePointByCoordinate(a, b, y, 0);
}

// Crossing of a1-a2 and b1-b2 as unbounded lines written into target; the
// target keeps its value for parallel or degenerate lines. True when written.
inline bool Cross(const CKmPoint3d& a1, const CKmPoint3d& a2, const CKmPoint3d& b1, const CKmPoint3d& b2,
                  CKmPoint3d& target)
{
    CKmPoint3d q;
    if (!CKmCurrency::GetLineIntersectLine(a1, a2, b1, b2, q, 1, 1))
        return false;
    target = q;
    return true;
}

// Crossing of the two segments (both on-segment tests, 5e-9).
inline bool CrossSegments(const CKmPoint3d& a1, const CKmPoint3d& a2, const CKmPoint3d& b1, const CKmPoint3d& b2,
                          CKmPoint3d& target)
{
    CKmPoint3d q;
    if (!CKmCurrency::GetLineIntersectLine(a1, a2, b1, b2, q, 0, 0))
        return false;
    target = q;
    return true;
}
// An unbounded line through two points.
struct BarLine
{
    CKmPoint3d a;
    CKmPoint3d b;
};

// Crossing of two lines; the origin for parallel lines.
inline CKmPoint3d X(const BarLine& l, const BarLine& m)
{
    CKmPoint3d q;
    Cross(l.a, l.b, m.a, m.b, q);
    return q;
}

// Transverse bars are drawn this many drawing units outside their bar lines,
// towards the nearest concrete face, whatever the scale.
inline constexpr double kBarOffset = 0.4;
// The bottom bar chain's line lies this far under the bottom bars, its
// extension lines reaching this far up from it; the top chain's line this
// far over the deck's highest point.
inline constexpr double kBarChainDrop = 10.0;
inline constexpr double kBarChainExtension = 4.0;
inline constexpr double kTopChainRise = 6.0;

// The lines of the transverse bar cage, 0.4 units off the bar lines.
struct CageLines
{
    explicit CageLines(const CKxSectionCtrlPoint& c)
    {
        using K = CKxSectionCtrlPoint;
        const CKmPoint3d* k = c.m_ptKey;
        const double o = kBarOffset;
        topLeft = {Moved(k[K::TopLeft], -o, o), Moved(k[K::TopCrown], 0, o)};
        topRight = {Moved(k[K::TopCrown], 0, o), Moved(k[K::TopRight], o, o)};
        topLeftRaised = {Moved(k[K::TopLeft], 0, o), Moved(k[K::TopCrown], 0, o)};
        topRightRaised = {Moved(k[K::TopCrown], 0, o), Moved(k[K::TopRight], 0, o)};
        topLeftLowered = {Moved(k[K::TopLeft], 0, -o), Moved(k[K::TopCrown], 0, -o)};
        topRightLowered = {Moved(k[K::TopCrown], 0, -o), Moved(k[K::TopRight], 0, -o)};
        bottom = {Moved(k[K::BotLeft], 0, -o), Moved(k[K::BotRight], 0, -o)};
        outerLeft = {Moved(k[K::ArmWebLeft], -o, 0), Moved(k[K::BotLeft], -o, 0)};
        outerRight = {Moved(k[K::ArmWebRight], o, 0), Moved(k[K::BotRight], o, 0)};
        innerLeft = {Moved(k[K::WebInTopLeft], o, 0), Moved(k[K::WebInBotLeft], o, 0)};
        innerRight = {Moved(k[K::WebInTopRight], -o, 0), Moved(k[K::WebInBotRight], -o, 0)};
        slab = {Moved(k[K::BotSlabLeft], 0, o), Moved(k[K::BotSlabRight], 0, o)};
    }
    // Left face of middle web i, moved by dx (-0.4 outside, +0.4 into the web).
    static BarLine FaceLeft(const CKxSectionCtrlPoint& c, int i, double dx)
    {
        return {Moved(c.m_ptMidWebLeft[i][1], dx, 0), Moved(c.m_ptMidWebLeft[i][2], dx, 0)};
    }
    // Right face of middle web i, moved by dx (+0.4 outside, -0.4 into the web).
    static BarLine FaceRight(const CKxSectionCtrlPoint& c, int i, double dx)
    {
        return {Moved(c.m_ptMidWebRight[i][1], dx, 0), Moved(c.m_ptMidWebRight[i][2], dx, 0)};
    }

    BarLine topLeft, topRight;             // top-slab top bar
    BarLine topLeftRaised, topRightRaised; // its control legs raised
    BarLine topLeftLowered, topRightLowered;
    BarLine bottom;                        // bottom-slab bottom bar
    BarLine outerLeft, outerRight;         // outer web bars
    BarLine innerLeft, innerRight;         // inner bars of the side webs
    BarLine slab;                          // bottom-slab top bar
};
} // namespace sectionbar

GIRDERPLOT_END_NAMESPACE

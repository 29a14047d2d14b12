#pragma once
// Plane points, lines and comparisons of the end cross-beam sheets' views,
// drawing units, y up.
#include "KxDrawLines.h"
#include "KxPlotBuild.h"

#include "CKmCurrency.h"
#include "CKmPoint3d.h"
#include "CKmRealOperator.h"

GIRDERPLOT_BEGIN_NAMESPACE

namespace crossbeam
{
using KxDrawLines::At;
using KxDrawLines::Line;
using KxDrawLines::Polyline;

// Comparisons with the default tolerance (5e-9).
inline bool Less(double a, double b)
{
    return CKmRealOperator::RealCompare(a, b, -1, -1) < 0;
}
inline bool Greater(double a, double b)
{
    return CKmRealOperator::RealCompare(a, b, -1, -1) > 0;
}
inline bool Equal(double a, double b)
{
    return CKmRealOperator::RealEqual(a, b, -1, -1);
}

inline CKmPoint3d Down(const CKmPoint3d& p, double dy)
{
    return At(p.x, p.y - dy);
}

// The point of the line a-b (extended) at x, or at y.
inline CKmPoint3d AtX(const CKmPoint3d& a, const CKmPoint3d& b, double x)
{
    return CKmCurrency::GetLinePointByCoordinate(a, b, x, 1);
}
inline CKmPoint3d AtY(const CKmPoint3d& a, const CKmPoint3d& b, double y)
{
    return CKmCurrency::GetLinePointByCoordinate(a, b, y, 0);
}

// The crossing of the lines a-b and c-d; `keep` when they are parallel or
// degenerate.
inline CKmPoint3d Cross(const CKmPoint3d& a, const CKmPoint3d& b, const CKmPoint3d& c, const CKmPoint3d& d,
                        const CKmPoint3d& keep)
{
    CKmPoint3d q = keep;
    CKmCurrency::GetLineIntersectLine(a, b, c, d, q, 1, 1);
    return q;
}
} // namespace crossbeam

GIRDERPLOT_END_NAMESPACE

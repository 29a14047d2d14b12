#pragma once
// Small geometry helpers of the mid-span diaphragm sheet's sources.
#include "KdDrawBackEnd.h"
#include "KxDrawLines.h"
#include "KxPlotBuild.h"
#include "KxPlotConstants.h"

#include "CKmPoint3d.h"
#include "CKmRealOperator.h"

#include <cmath>

GIRDERPLOT_BEGIN_NAMESPACE

namespace diaphragm {

// Tolerance of counts taken from scaled lengths: a count never changes with
// the drawing scale.
using KxPlot::kCountTolerance;

using KxDrawLines::At;
using KxDrawLines::Line;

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
    return CKmRealOperator::RealCompare(a, b, -1, -1) == 0;
}

// Integer part of a non-negative quotient, tolerant of rounding.
inline int Floor(double q)
{
    return static_cast<int>(std::floor(q + kCountTolerance));
}

inline void Polyline(const CKdDraw& draw, const CKmPointArray& points, bool closed)
{
    draw.CreateEntPolyline(points, nullptr, closed, static_cast<CKdObjectId*>(nullptr));
}

} // namespace diaphragm

GIRDERPLOT_END_NAMESPACE

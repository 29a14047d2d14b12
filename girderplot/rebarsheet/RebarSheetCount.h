#pragma once
// Counts of the rebar sheets taken from scaled lengths: the 5e-9 tolerance
// keeps a count from changing with the drawing scale.
#include "KxPlotBuild.h"
#include "KxPlotConstants.h"

#include <cmath>

GIRDERPLOT_BEGIN_NAMESPACE

namespace rebarsheet
{
using KxPlot::kCountTolerance;

// Integer part towards zero of a quotient, a hair past a whole number
// counting as that number.
inline int TruncCount(double q)
{
    return static_cast<int>(std::trunc(q + (q < 0.0 ? -kCountTolerance : kCountTolerance)));
}
// The quotient rounded half up.
inline int RoundCount(double q)
{
    return static_cast<int>(std::floor(q + 0.5 + kCountTolerance));
}
} // namespace rebarsheet

GIRDERPLOT_END_NAMESPACE

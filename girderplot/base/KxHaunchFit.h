#pragma once
// Two haunches (or chamfer insets) facing each other across a height: where
// together they are taller than it, both shrink in proportion, slopes kept,
// until they meet.
#include "KxPlotBuild.h"

GIRDERPLOT_BEGIN_NAMESPACE

namespace KxHaunchFit
{
// The factor (at most 1) for both; 1 when they fit, 0 for no height.
double Shrink(double height, double lower, double upper);
} // namespace KxHaunchFit

GIRDERPLOT_END_NAMESPACE

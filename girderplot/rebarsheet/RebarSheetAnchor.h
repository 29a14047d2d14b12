#pragma once
// Anchorage of the chamfer bars of the rebar sheets: a whole multiple of the
// bar's nominal diameter, measured on the structure, drawn at the view's
// scale (20 x 16 mm is 6.4 drawing units at 1:50).
#include "KxPlotBuild.h"

GIRDERPLOT_BEGIN_NAMESPACE

namespace rebarsheet
{
inline double AnchorLength(int multiple, int diameterMm, double scale)
{
    return multiple * diameterMm / scale;
}
} // namespace rebarsheet

GIRDERPLOT_END_NAMESPACE

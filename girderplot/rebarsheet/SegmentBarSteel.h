#pragma once
// Bar-mark set-ups that the segment rebar sheets share: the web angle of the
// stirrups and a line bar's part and end forms. Slopes are ratios, angles
// radians.
#include "KxPlotBuild.h"

#if !KXPLOT_PREVIEW_BUILD
#include "KdDocumentBuild.h"
KDDOCUMENT_BEGIN_NAMESPACE
class CKdLineSteelMark;
KDDOCUMENT_END_NAMESPACE
#endif

GIRDERPLOT_BEGIN_NAMESPACE

namespace segmentbar
{
// Web angle of the stirrups and closed loops: a right angle for vertical
// webs, else atan of the web slope.
double WebAngle(double webSlope);
#if !KXPLOT_PREVIEW_BUILD
// One part from a to b (metres) drawn `sketch` long, the two end forms, and
// the cut length.
void FinishLine(CKdLineSteelMark& mark, double a, double b, double sketch, int startType, int endType);
#endif
} // namespace segmentbar

GIRDERPLOT_END_NAMESPACE

#pragma once
// Bar-mark set-ups that the cast-in-place and closure sheets share: a web
// stirrup from its leg values and the deck slope over a middle web. Slopes
// are ratios, angles radians.
#include "KxPlotBuild.h"

class CKrBoxSection;
#if !KXPLOT_PREVIEW_BUILD
#include "KdDocumentBuild.h"
KDDOCUMENT_BEGIN_NAMESPACE
class CKdHoopSteelMark;
KDDOCUMENT_END_NAMESPACE
#endif

GIRDERPLOT_BEGIN_NAMESPACE

namespace castbar
{
// Slope ratio over middle web k of the analysed section: the left slope when
// the web's centre lies left of the crown, else minus the right slope.
double MidWebSlope(const CKrBoxSection& section, int k, double leftSlope, double rightSlope);
#if !KXPLOT_PREVIEW_BUILD
// Stirrup from its leg values V0..V3 (metres): bottom V3, top V2 at the
// slope ratio, legs V0 and V1 at sideAngle; then its cut length.
void SetUpStirrup(CKdHoopSteelMark& hoop, double slope, double sideAngle);
#endif
} // namespace castbar

GIRDERPLOT_END_NAMESPACE

#pragma once
// Small text helpers of the cast-in-place and closure rebar sheets.
#include "KxPlotBuild.h"

#include "CString.h"
#include "CArray.h"

GIRDERPLOT_BEGIN_NAMESPACE

namespace castbar
{
// The notes both sheet sets begin with: units, section numbers, the erection
// bar `erection` at twice the transverse spacing across and at the
// longitudinal spacing along (spacings in drawing units at `scale`), bar
// spacings at the centre line, bars against tendons.
CStringArray CommonNotes(int erection, double transSpace, double longSpace, double scale);
} // namespace castbar

GIRDERPLOT_END_NAMESPACE

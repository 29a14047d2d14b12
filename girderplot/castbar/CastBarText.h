#pragma once
// Small text helpers of the cast-in-place and closure rebar sheets.
#include "KxPlotBuild.h"

#include "CString.h"
#include "CArray.h"

GIRDERPLOT_BEGIN_NAMESPACE

namespace castbar
{
// "1：" and the scale with at most two decimals ("1：50", "1：50.5").
CString ScaleText(double scale);
// One command-line line (the refusal of a sheet set); nothing in the preview build.
void Refuse(const CString& text);
// The notes both sheet sets begin with: units, section numbers, the erection
// bar `erection` at twice the transverse spacing across and at the
// longitudinal spacing along (spacings in drawing units at `scale`), bar
// spacings at the centre line, bars against tendons.
CStringArray CommonNotes(int erection, double transSpace, double longSpace, double scale);
} // namespace castbar

GIRDERPLOT_END_NAMESPACE

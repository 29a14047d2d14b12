#pragma once
// Small text helpers of the rebar sheets.
#include "KxPlotBuild.h"

#include "CString.h"

GIRDERPLOT_BEGIN_NAMESPACE

namespace segmentbar
{
// "1：" and the scale with at most two decimals ("1：50", "1：50.5").
CString ScaleText(double scale);
// One command-line line (the refusal of a sheet); nothing in the preview build.
void Refuse(const CString& text);
} // namespace segmentbar

GIRDERPLOT_END_NAMESPACE

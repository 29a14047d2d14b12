#pragma once
// The scale beside a view's title.
#include "KxPlotBuild.h"

#include "CString.h"

GIRDERPLOT_BEGIN_NAMESPACE

// "1：" and the scale's denominator with at most two decimals ("1：50",
// "1：12.5").
CString KxScaleText(double scale);

GIRDERPLOT_END_NAMESPACE

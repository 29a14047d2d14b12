#pragma once
// Rebar sheets whose views outgrow their pages at the project's scales (a
// wide deck, a deep girder) take the first standard scale that fits
// (KxRebarViewFit); this is what the command line says of it.
#include "KxPlotBuild.h"

#include "CString.h"

GIRDERPLOT_BEGIN_NAMESPACE

namespace segmentbar
{
// "立面、平面1：50放不下，按1：62.5绘制" for `views` "立面、平面".
CString ScaleChangeText(const wchar_t* views, double given, double taken);
} // namespace segmentbar

GIRDERPLOT_END_NAMESPACE

#pragma once
// Rebar sheets whose views outgrow their pages at the project's scales (a
// wide deck, a deep girder): the first standard scale from the project's
// at which a view fits, its titles, cut symbols and chains included.
#include "KxPlotBuild.h"

#include "CString.h"

GIRDERPLOT_BEGIN_NAMESPACE

namespace segmentbar
{
// At 1:`scale`: an elevation of a girder `depth` metres deep and plans of
// half the deck and half the bottom slab (`planHalves` metres together),
// each on a page `pageHeight` high.
bool FacadeFits(double scale, double depth, double planHalves, double pageHeight);
// A cross-section `deck` metres wide and `depth` deep on a page.
bool SectionFits(double scale, double deck, double depth, double pageWidth, double pageHeight);
// `views` views of a girder `depth` deep one above another on a page, with
// `overhead` drawing units of titles, gaps and chains.
bool StackedFits(double scale, double depth, int views, double overhead, double pageHeight);
// Elevations of a girder `depth` metres deep and plans of half the deck
// and half the bottom slab (`planHalves` metres together) on pages
// `pageHeight` high; 0 when none fits.
double FacadeScaleThatFits(double given, double depth, double planHalves, double pageHeight);
// A cross-section `deck` metres wide and `depth` deep on a page; 0 when none fits.
double SectionScaleThatFits(double given, double deck, double depth, double pageWidth, double pageHeight);
// "立面、平面1：50放不下，按1：62.5绘制" for `views` "立面、平面".
CString ScaleChangeText(const wchar_t* views, double given, double taken);
} // namespace segmentbar

GIRDERPLOT_END_NAMESPACE

#pragma once
// The scale check of the general-construction views: a view scale is the
// denominator of 1:n and every length is multiplied by 1000 / n.
#include "KxPlotBuild.h"

GIRDERPLOT_BEGIN_NAMESPACE

namespace KxViewScale
{
// True for a positive, finite scale; otherwise one command-line line names
// the scale and the view (viewName), and the view is not drawn.
bool Usable(double scale, const wchar_t* viewName);
// The scale a sketch of `metres` is drawn at to take at most `room` units:
// `scale` where it fits (or room is not above 0), else the smaller scale
// (larger denominator) that fits it.
double Fitting(double metres, double scale, double room);
}

GIRDERPLOT_END_NAMESPACE

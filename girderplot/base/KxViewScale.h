#pragma once
// The scale check of the general-construction views: a view scale is the
// denominator of 1:n and every length is multiplied by 1000 / n.
#include "KxPlotBuild.h"

#include <functional>
#include <vector>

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
// The standard scales a drafter picks from (the project's scale lists):
// 1:10 up to 1:500.
const std::vector<double>& StandardScales();
// The first of `scale` and the standard scales above it for which `fits`
// holds; 0 when none does.
double StandardFitting(double scale, const std::function<bool(double)>& fits);
}

GIRDERPLOT_END_NAMESPACE

#pragma once
// The chamfer lines of an opening through a wall, seen in elevation: the
// edges of the chamfers stand their insets inside the opening's bottom and
// top edges. An opening cut down to a room lower than its two insets would
// put the chamfer lines on its other edges or past them, so the insets shrink
// in proportion until they meet, and lines that meet are drawn once.
#include "KxPlotBuild.h"

GIRDERPLOT_BEGIN_NAMESPACE

struct KxOpeningInsets
{
    // Opening from `bottom` to `top` (drawing units), insets 0 where an edge
    // has no chamfer.
    KxOpeningInsets(double bottom, double top, double bottomInset, double topInset);

    // Ordinates of the lines, valid where `hasBottom`/`hasTop`; a line that
    // would lie on an edge is not drawn, and where the two meet only the
    // bottom one is.
    bool hasBottom = false, hasTop = false;
    double bottomLine = 0.0, topLine = 0.0;
};

GIRDERPLOT_END_NAMESPACE

#pragma once

#include "CArray.h"
#include "CKmPoint3d.h"
#include "KxPlotBuild.h"

GIRDERPLOT_BEGIN_NAMESPACE

// Line and polyline look-ups the zero-block views share.
namespace KxZeroBlockLines
{
// y of the line a-b at x (a.y for a vertical line).
double LineY(const CKmPoint3d& a, const CKmPoint3d& b, double x);

// The first point of the open polyline p[0 .. n-1] at x; false when none.
bool PointAt(const CKmPoint3d* p, int n, double x, CKmPoint3d& out);
bool PolylineAt(const CArray<CKmPoint3d, CKmPoint3d&>& line, double x, CKmPoint3d& out);

// Positions a/4 + k a below `limit` (tolerant); none for a non-positive a.
int PositionsBelow(double a, double limit);
} // namespace KxZeroBlockLines

GIRDERPLOT_END_NAMESPACE

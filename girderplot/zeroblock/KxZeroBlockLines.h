#pragma once

#include "CArray.h"
#include "CKmPoint3d.h"
#include "KxPlotBuild.h"

GIRDERPLOT_BEGIN_NAMESPACE

// Line and polyline look-ups and the tolerant comparisons the zero-block
// views share.
namespace KxZeroBlockLines
{
// a = b, a < b, a > b within CKmRealOperator's default tolerance.
bool Equal(double a, double b);
bool Less(double a, double b);
bool Greater(double a, double b);
// Neither a nor b is zero (a chamfer given by both its legs).
bool Given(double a, double b);

// The point of the line a-b at the abscissa x or the ordinate y.
CKmPoint3d OnX(const CKmPoint3d& a, const CKmPoint3d& b, double x);
CKmPoint3d OnY(const CKmPoint3d& a, const CKmPoint3d& b, double y);

// y of the line a-b at x (a.y for a vertical line).
double LineY(const CKmPoint3d& a, const CKmPoint3d& b, double x);

// The first point of the open polyline p[0 .. n-1] at x; false when none.
bool PointAt(const CKmPoint3d* p, int n, double x, CKmPoint3d& out);
bool PolylineAt(const CArray<CKmPoint3d, CKmPoint3d&>& line, double x, CKmPoint3d& out);

// Positions a/4 + k a below `limit` (tolerant); none for a non-positive a.
int PositionsBelow(double a, double limit);
} // namespace KxZeroBlockLines

GIRDERPLOT_END_NAMESPACE

#pragma once
// Id-less lines, single dimensions and bar arrows of the rebar sheets' views,
// on the current layer and dimension style of the drawing given, and the point columns they
// dimension.
#include "KxDrawLines.h"
#include "KxPlotBuild.h"

#include "KdDrawBackEnd.h"

#include "CKmPoint3d.h"

#include <initializer_list>

GIRDERPLOT_BEGIN_NAMESPACE

namespace segmentbar
{
using KxDrawLines::Line;
// An aligned dimension of a-b with its measured text, `gap` and `distance`
// as CreateEntAlignDimension takes them.
inline void SingleDim(const CKdDraw& draw, const CKmPoint3d& a, const CKmPoint3d& b, CKdEnum::DimMode mode, double gap,
                      double distance)
{
    draw.CreateEntAlignDimension(a, b, mode, gap, distance, CString(), static_cast<CKdObjectId*>(nullptr));
}
// The bar arrow block "KW-ARROW" at pt, `size` the configured arrow size,
// rotation in radians, mirror 1: y flipped.
inline void Arrow(const CKdDraw& draw, const CKmPoint3d& pt, double size, double rotation, int mirror)
{
    draw.CreateEntReference(draw.GetBlockId(L"KW-ARROW"), pt, size, rotation, mirror, static_cast<CKdObjectId*>(nullptr));
}
// Points at x, one per y, in the order given.
inline CKmPointArray Column(double x, std::initializer_list<double> ys)
{
    CKmPointArray points;
    for (double y : ys)
        points.Add(CKmPoint3d(x, y, 0.0));
    return points;
}
} // namespace segmentbar

GIRDERPLOT_END_NAMESPACE

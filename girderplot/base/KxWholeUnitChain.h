#pragma once
// Chains printed in the style's units (whole centimetres) whose parts add up
// where a stretch of them is printed as a whole: by the chain's own overall,
// or by a part of a chain beside it over the same two levels. Under such a
// stretch the parts are rounded as a drafter rounds them, by largest
// remainder (KxRoundParts), so that 1.67 + 9.65 + 3.69 under "15" prints
// 2 + 9 + 4, not 2 + 10 + 4; elsewhere a part prints as the chain prints it.
#include "KxPlotBuild.h"

#include "CKdContinueDimInfo.h"
#include "KdDrawBackEnd.h"

#include <vector>

GIRDERPLOT_BEGIN_NAMESPACE

struct KxChainStyle;

// A stretch of a chain's line that a dimension prints as one value: its ends
// as coordinates along the line (KxAlong) and the printed value.
struct KxPrintedStretch
{
    double from = 0.0;
    double to = 0.0;
    double printed = 0.0;
};

// A point's coordinate along a chain's line: x on a horizontal chain, y on a
// vertical one, else its distance along `direction` (a unit vector).
double KxAlong(const CKmPoint3d& p, CKdEnum::DimMode mode, const CKmVector3d& direction = CKmVector3d(1.0, 0.0, 0.0));

// The printed values of a chain's parts, one per span between consecutive
// points `at` (coordinates along the line, drawing units) in `style`: each
// part as the chain prints it by itself (its rounding, or its exact value
// where a few more decimals show it); under a stretch of `wholes` whose ends
// are two of the points with two parts or more between them, the parts that
// the style rounds add up to the stretch's print by largest remainder, each
// within one unit of its length; under a stretch printed with decimals
// ("13.3") they take its decimals, a single part too (9.65 + 3.69 print
// 9.6 + 3.7). A stretch over parts that all print exactly, that they cannot
// so add up to, or whose rounding would undo an earlier stretch's, leaves
// its parts as they are.
std::vector<double> KxWholeUnitParts(const std::vector<double>& at, const KxChainStyle& style,
                                     const std::vector<KxPrintedStretch>& wholes);

// The stretches a chain drawn by KxChainDimension through `points` prints,
// one per part, as coordinates along its line.
std::vector<KxPrintedStretch> KxChainDimensionStretches(const CKdDraw& draw, const CKmPointArray& points,
                                                        CKdEnum::DimMode mode);

// The chain through `points` as CreateEntContinueDimension draws it, in the
// current style; a part whose value KxWholeUnitParts changes to add up to a
// stretch of `wholes` takes that value as its text (narrowed as it was). The
// chain's dimensions into `ids` when given. The result of
// CreateEntContinueDimension.
int KxWholeUnitChain(const CKdDraw& draw, const CKmPointArray& points, CKdEnum::DimMode mode, double gap,
                     double distance, CKdContinueDimInfo* info, const std::vector<KxPrintedStretch>& wholes,
                     CKdObjectIdArray* ids = nullptr);

GIRDERPLOT_END_NAMESPACE

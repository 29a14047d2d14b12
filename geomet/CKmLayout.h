#pragma once
// Chart arrangement on drawing frames: stacks of charts in vertical rows.
// Drawing units; a chart's point is the top centre of its rectangle.
#include "CKmCurrency.h"
#include "CKmPoint3d.h"

#include "CArray.h"

class CKmLayout : public CKmCurrency
{
public:
    CKmLayout() = default;

    // Stacks charts of the given heights in vertical rows across one frame
    // (row r at x = base.x + rowWidth / 2 + r * rowPitch), spreading each
    // row evenly over the frame's free band, and appends the top-centre
    // point of every chart in input order. paired nonzero keeps charts in
    // pairs (an odd number of heights gives 0). Returns the number of rows.
    static int RowLayoutOnFrame(const CArray<double, double>& heights, const CKmPoint3d& base, double rowWidth,
                                double frameHeight, double rowPitch, double topMargin, double bottomMargin,
                                double gap, CArray<CKmPoint3d, CKmPoint3d&>& points, int paired,
                                CArray<int, int>* unused);
    // count charts of one height.
    static int RowLayoutOnFrame(double height, int count, const CKmPoint3d& base, double rowWidth,
                                double frameHeight, double rowPitch, double topMargin, double bottomMargin,
                                double gap, CArray<CKmPoint3d, CKmPoint3d&>& points, int paired,
                                CArray<int, int>* unused);
};

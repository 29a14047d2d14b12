#include "KxWidthChain.h"
#include "KxChainParts.h"

#include <cmath>

GIRDERPLOT_BEGIN_NAMESPACE

void KxWidthChain(const CKdDraw& draw, const CKmPointArray& points, double axis, bool websOffAxis, double gap,
                  double distance, const CKdContinueDimInfo& info)
{
    constexpr double kOnAxis = 1e-6;
    const CKdEnum::DimMode mode = CKdEnum::DimMode(2);
    if (!websOffAxis)
    {
        CKdContinueDimInfo plain = info;
        draw.CreateEntContinueDimension(points, mode, gap, distance, &plain);
        return;
    }
    CKmPointArray half;
    for (int i = 0; i < points.GetSize(); ++i)
    {
        half.Add(points[i]);
        const bool onAxis = std::fabs(points[i].y - axis) < kOnAxis;
        if (onAxis && half.GetSize() > 1 && i + 1 < points.GetSize())
        {
            KxChainDimension(draw, half, mode, gap, distance, info);
            half.RemoveAll();
            half.Add(points[i]);
        }
    }
    if (half.GetSize() > 1)
        KxChainDimension(draw, half, mode, gap, distance, info);
}

GIRDERPLOT_END_NAMESPACE

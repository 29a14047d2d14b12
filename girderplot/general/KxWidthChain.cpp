#include "KxWidthChain.h"
#include "KxChainParts.h"
#include "KxLabelRoom.h"

#include <algorithm>
#include <cmath>

GIRDERPLOT_BEGIN_NAMESPACE

namespace
{
// The value a half-width dimension ("1300/2") prints for a half of `half`
// drawing units: half the whole width at the decimals that show it exactly,
// up to three beyond the style's, else at the style's.
double PrintedHalf(const KxChainStyle& style, double half)
{
    constexpr int kExtraDecimals = 3;
    constexpr double kExact = 1e-6;
    const double twice = 2.0 * half * style.factor;
    double unit = std::pow(10.0, std::max(style.decimals, 0));
    for (int k = 0; k <= kExtraDecimals; ++k, unit *= 10.0)
        if (std::fabs(twice * unit - std::round(twice * unit)) <= kExact * unit)
            return twice / 2.0;
    return KxPrintedLength(2.0 * half, style) / 2.0;
}
} // namespace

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
    // Each half adds up to what the plan's half-width dimension prints.
    const KxChainStyle style = KxCurrentChainStyle(draw);
    auto drawHalf = [&](const CKmPointArray& half) {
        const CKmPoint3d& a = half[0];
        const CKmPoint3d& b = half[half.GetSize() - 1];
        const bool toAxis = std::fabs(a.y - axis) < kOnAxis || std::fabs(b.y - axis) < kOnAxis;
        KxChainDimension(draw, half, mode, gap, distance, info, toAxis ? PrintedHalf(style, std::fabs(b.y - a.y)) : -1.0);
    };
    CKmPointArray half;
    for (int i = 0; i < points.GetSize(); ++i)
    {
        half.Add(points[i]);
        const bool onAxis = std::fabs(points[i].y - axis) < kOnAxis;
        if (onAxis && half.GetSize() > 1 && i + 1 < points.GetSize())
        {
            drawHalf(half);
            half.RemoveAll();
            half.Add(points[i]);
        }
    }
    if (half.GetSize() > 1)
        drawHalf(half);
}

void KxSeatHalfWidths(const CKdDraw& draw, const CKdObjectIdArray& dims)
{
    // The bottom slab's first: the deck's half slides out past the deck's
    // edge, clear of the captions under the plan.
    CKdObjectIdArray order;
    for (int i = dims.GetSize() - 1; i >= 0; --i)
        order.Add(dims[i]);
    KxLabelRoom room;
    room.SeatChainTexts(draw, L"half widths", order, CKdEnum::DimVertical, KxChainMoves());
}

GIRDERPLOT_END_NAMESPACE

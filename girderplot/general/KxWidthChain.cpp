#include "KxWidthChain.h"
#include "KxChainParts.h"
#include "KxLabelRoom.h"

#include "CKmStringOperator.h"

#include <algorithm>
#include <cmath>

GIRDERPLOT_BEGIN_NAMESPACE

namespace
{
constexpr int kExtraDecimals = 3;
constexpr double kExact = 1e-6;

// The decimals, up to three beyond the style's, that show `v` exactly; -1
// for none.
int ExactHalfDecimals(const KxChainStyle& style, double v)
{
    const int first = std::max(style.decimals, 0);
    double unit = std::pow(10.0, first);
    for (int k = 0; k <= kExtraDecimals; ++k, unit *= 10.0)
        if (std::fabs(v * unit - std::round(v * unit)) <= kExact * unit)
            return first + k;
    return -1;
}

// The whole of a chain's half from the centre line: half the width where
// its double prints exactly, else what the half's parts add up to (the
// host's "1300/2" over parts measuring 650.11 would have one misprinted).
double HalfWhole(const CKdDraw& draw, const KxChainStyle& style, const CKmPointArray& half)
{
    const double length = std::fabs(half[half.GetSize() - 1].y - half[0].y) * style.factor;
    if (ExactHalfDecimals(style, 2.0 * length) >= 0)
        return length;
    return KxChainWholeValue(draw, half, CKdEnum::DimMode(2), -1);
}
} // namespace

double KxWidthChainHalf(const CKdDraw& draw, const CKmPointArray& points, double axis, const CKmPoint3d& edge)
{
    constexpr double kOnAxis = 1e-6;
    const double lo = std::min(axis, edge.y) - kOnAxis;
    const double hi = std::max(axis, edge.y) + kOnAxis;
    CKmPointArray half;
    for (int i = 0; i < points.GetSize(); ++i)
        if (points[i].y >= lo && points[i].y <= hi)
            half.Add(points[i]);
    // Drawn as a half of its own only when it meets the centre line.
    const bool onAxis = half.GetSize() >= 2 && (std::fabs(half[0].y - axis) <= kOnAxis ||
                                                std::fabs(half[half.GetSize() - 1].y - axis) <= kOnAxis);
    if (!onAxis)
        return -1.0;
    return HalfWhole(draw, KxCurrentChainStyle(draw), half);
}

void KxPrintHalfWidth(const CKdDraw& draw, const CKdObjectId& dim, double half)
{
    const KxChainStyle style = KxCurrentChainStyle(draw);
    const double fine = std::pow(10.0, kExtraDecimals + std::max(style.decimals, 0));
    const double measured = std::round(2.0 * half * fine) / fine;
    if (half < 0.0 || dim.IsNull() || ExactHalfDecimals(style, measured) < 0)
        return;
    // Where the dimension's own measure is no exact width, its text prints
    // what the chain beside it adds up to.
    CKmPoint3d first, second;
    double oblique = 0.0;
    if (!draw.GetAlignDimEntPoint(dim, &first, &second, nullptr, &oblique))
        return;
    if (ExactHalfDecimals(style, 2.0 * std::fabs(second.y - first.y) * style.factor) >= 0)
        return;
    CString text;
    text.Format(L"%s/2", CKmStringOperator::GetRealString(measured, ExactHalfDecimals(style, measured)).GetString());
    draw.EditDimText(dim, text);
}

void KxWidthChain(const CKdDraw& draw, const CKmPointArray& points, double axis, bool websOffAxis, double gap,
                  double distance, const CKdContinueDimInfo& info, CKdObjectIdArray* ids)
{
    constexpr double kOnAxis = 1e-6;
    const CKdEnum::DimMode mode = CKdEnum::DimMode(2);
    if (!websOffAxis)
    {
        CKdContinueDimInfo plain = info;
        CKdObjectIdArray drawn;
        draw.CreateEntContinueDimension(points, mode, gap, distance, &plain, &drawn);
        if (ids)
            ids->Append(drawn);
        return;
    }
    // Each half adds up to what the plan's half-width dimension prints.
    const KxChainStyle style = KxCurrentChainStyle(draw);
    auto drawHalf = [&](const CKmPointArray& half) {
        const CKmPoint3d& a = half[0];
        const CKmPoint3d& b = half[half.GetSize() - 1];
        const bool toAxis = std::fabs(a.y - axis) < kOnAxis || std::fabs(b.y - axis) < kOnAxis;
        CKdObjectIdArray drawn;
        KxChainDimension(draw, half, mode, gap, distance, info, toAxis ? HalfWhole(draw, style, half) : -1.0, &drawn);
        if (ids)
            ids->Append(drawn);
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

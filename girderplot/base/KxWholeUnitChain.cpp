#include "KxWholeUnitChain.h"

#include "KxChainParts.h"

#include "CKmStringOperator.h"
#include "CKmVector3d.h"

#include <algorithm>
#include <cmath>

GIRDERPLOT_BEGIN_NAMESPACE

namespace
{
// Points closer than this along the line (drawing units) are one point.
constexpr double kSamePoint = 1e-6;
// Printed values closer than this (units of the last decimal) are one value.
constexpr double kWhole = 1e-6;
// Decimals beyond the style's that the chain prints where they show a part
// exactly (9.64 among whole centimetres), as the host's chain does.
constexpr int kExtraDecimals = 3;

double Unit(int decimals)
{
    return std::pow(10.0, decimals);
}

bool ShowsExactly(double v, int decimals)
{
    const double unit = Unit(decimals);
    return std::fabs(v * unit - std::round(v * unit)) <= kWhole;
}

// Whether the chain prints v with decimals beyond the style's.
bool PrintsDecimals(double v, int decimals)
{
    if (ShowsExactly(v, decimals))
        return false;
    for (int d = decimals + 1; d <= decimals + kExtraDecimals; ++d)
        if (ShowsExactly(v, d))
            return true;
    return false;
}

// The fewest decimals, from the style's on, that show v exactly (at most
// kExtraDecimals more); the style's where none does.
int Places(double v, int decimals)
{
    for (int d = decimals; d <= decimals + kExtraDecimals; ++d)
        if (ShowsExactly(v, d))
            return d;
    return decimals;
}

// The value the chain prints for a part of length v (printed units).
double OwnPrint(double v, int decimals)
{
    if (PrintsDecimals(v, decimals))
        return v;
    return std::round(v * Unit(decimals)) / Unit(decimals);
}

// The index of the point at `along`, or -1.
int PointAt(const std::vector<double>& at, double along)
{
    for (size_t i = 0; i < at.size(); ++i)
        if (std::fabs(at[i] - along) <= kSamePoint)
            return static_cast<int>(i);
    return -1;
}

CKmVector3d Direction(const CKmPointArray& points)
{
    if (points.GetSize() < 2)
        return CKmVector3d(1.0, 0.0, 0.0);
    const CKmVector3d d = points[1] - points[0];
    const double length = d.GetLength();
    return length > 0.0 ? d * (1.0 / length) : CKmVector3d(1.0, 0.0, 0.0);
}
} // namespace

double KxAlong(const CKmPoint3d& p, CKdEnum::DimMode mode, const CKmVector3d& direction)
{
    if (mode == CKdEnum::DimHorizontal)
        return p.x;
    if (mode == CKdEnum::DimVertical)
        return p.y;
    return p.x * direction.x + p.y * direction.y + p.z * direction.z;
}

std::vector<double> KxWholeUnitParts(const std::vector<double>& at, const KxChainStyle& style,
                                     const std::vector<KxPrintedStretch>& wholes)
{
    const int decimals = std::max(style.decimals, 0);
    const size_t n = at.size() < 2 ? 0 : at.size() - 1;
    std::vector<double> exact(n), printed(n);
    for (size_t k = 0; k < n; ++k)
    {
        exact[k] = std::fabs(at[k + 1] - at[k]) * style.factor;
        printed[k] = OwnPrint(exact[k], decimals);
    }
    // The stretches added up so far, as first and end point and print.
    struct Run
    {
        int first, end;
        double printed;
    };
    std::vector<Run> done;
    const auto addsUp = [&printed, decimals](const Run& r)
    {
        double sum = 0.0;
        for (int k = r.first; k < r.end; ++k)
            sum += printed[k];
        return std::fabs(sum - r.printed) * Unit(decimals) <= kWhole;
    };
    for (const KxPrintedStretch& whole : wholes)
    {
        int i = PointAt(at, whole.from);
        int j = PointAt(at, whole.to);
        if (i < 0 || j < 0)
            continue;
        if (i > j)
            std::swap(i, j);
        // A stretch printed with decimals ("13.3") takes parts at its own,
        // a single one too.
        const int places = Places(whole.printed, decimals);
        if (j - i < (places > decimals ? 1 : 2))
            continue;
        // The parts must run straight from one end to the other.
        double run = 0.0;
        for (int k = i; k < j; ++k)
            run += std::fabs(at[k + 1] - at[k]);
        if (std::fabs(run - std::fabs(at[j] - at[i])) > kSamePoint)
            continue;
        std::vector<size_t> rounded;
        std::vector<double> lengths;
        double total = whole.printed;
        bool fitted = false;
        for (int k = i; k < j; ++k)
        {
            if (PrintsDecimals(exact[k], decimals))
            {
                total -= exact[k];
                continue;
            }
            fitted = fitted || !ShowsExactly(exact[k], decimals);
            rounded.push_back(static_cast<size_t>(k));
            lengths.push_back(exact[k]);
        }
        if (!fitted || !ShowsExactly(total, places))
            continue;
        const std::vector<double> values = KxRoundParts(lengths, places, total);
        bool near = true;
        for (size_t r = 0; r < values.size(); ++r)
            near = near && std::fabs(values[r] - lengths[r]) < 1.0 / Unit(places);
        if (!near)
            continue;
        // Kept only where the stretches added up before still do.
        const std::vector<double> before = printed;
        for (size_t r = 0; r < values.size(); ++r)
            printed[rounded[r]] = values[r];
        if (std::all_of(done.begin(), done.end(), addsUp))
            done.push_back({i, j, whole.printed});
        else
            printed = before;
    }
    return printed;
}

std::vector<KxPrintedStretch> KxChainDimensionStretches(const CKdDraw& draw, const CKmPointArray& points,
                                                        CKdEnum::DimMode mode)
{
    const CKmVector3d direction = Direction(points);
    CKmPointArray ends = points;
    const std::vector<double> values = KxChainDimensionValues(draw, ends, mode);
    std::vector<KxPrintedStretch> stretches;
    for (size_t k = 0; k < values.size() && static_cast<int>(k) + 1 < ends.GetSize(); ++k)
    {
        const int i = static_cast<int>(k);
        stretches.push_back({KxAlong(ends[i], mode, direction), KxAlong(ends[i + 1], mode, direction), values[k]});
    }
    return stretches;
}

int KxWholeUnitChain(const CKdDraw& draw, const CKmPointArray& points, CKdEnum::DimMode mode, double gap,
                     double distance, CKdContinueDimInfo* info, const std::vector<KxPrintedStretch>& wholes,
                     CKdObjectIdArray* ids)
{
    CKdObjectIdArray made;
    const int result = draw.CreateEntContinueDimension(points, mode, gap, distance, info, &made);
    if (!wholes.empty() && points.GetSize() >= 2)
    {
        const KxChainStyle style = KxCurrentChainStyle(draw);
        const int decimals = std::max(style.decimals, 0);
        const CKmVector3d direction = Direction(points);
        std::vector<double> at;
        for (int i = 0; i < points.GetSize(); ++i)
        {
            const double a = KxAlong(points[i], mode, direction);
            if (at.empty() || std::fabs(a - at.back()) > kSamePoint)
                at.push_back(a);
        }
        const std::vector<double> printed = KxWholeUnitParts(at, style, wholes);
        for (int d = 0; d < made.GetSize(); ++d)
        {
            CKmPoint3d x1, x2;
            if (!draw.GetAlignDimEntPoint(made[d], &x1, &x2, nullptr, nullptr))
                continue;
            const int i = PointAt(at, KxAlong(x1, mode, direction));
            const int j = PointAt(at, KxAlong(x2, mode, direction));
            if (i < 0 || j < 0 || std::abs(i - j) != 1)
                continue; // a run of equal parts prints as one
            const size_t k = static_cast<size_t>(std::min(i, j));
            const double own = OwnPrint(std::fabs(at[k + 1] - at[k]) * style.factor, decimals);
            if (std::fabs(printed[k] - own) * Unit(decimals) <= kWhole)
                continue;
            const int places = Places(printed[k], decimals);
            CString text = CKmStringOperator::GetRealString(printed[k], style.zeroSuppressed ? -places : places);
            // A text narrowed to its part stays so.
            const double factor = draw.GetDimTextFactorByDimEnt(made[d]);
            if (factor < 1.0)
            {
                CString narrowed;
                narrowed.Format(L"{\\W%g;%s}", factor, text.GetString());
                text = narrowed;
            }
            draw.EditDimText(made[d], text);
        }
    }
    if (ids)
        ids->Append(made);
    return result;
}

GIRDERPLOT_END_NAMESPACE

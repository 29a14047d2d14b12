#include "KxChainParts.h"

#include "KxLabelRoom.h"

#include "CKmCurrency.h"
#include "CKmStringOperator.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

GIRDERPLOT_BEGIN_NAMESPACE

namespace
{
// Printed values closer than this are one value (the chain's own rule).
constexpr double kWholeTolerance = 1e-6;
// Points closer than this (drawing units) are one point of a chain.
constexpr double kPointTolerance = 1e-9;
// Decimals beyond the style's that show a part exactly; a spacing that needs
// more is a fitted one (7.859...), printed from the rounded positions.
constexpr int kMaxExtraDecimals = 2;
// A fitted run's spacing prints a decimal more than the parts, but no more
// than this many decimals, as the finest exact parts print ("2X10.268=20.535"
// beside "5X9.786", not "2X10.2675").
constexpr int kMostSpacingDecimals = 3;

// The decimals that print v exactly, or -1 when none up to the limit does.
int ExactDecimals(double v, int style, int extra = kMaxExtraDecimals)
{
    double unit = std::pow(10.0, style);
    for (int d = style; d <= style + extra; ++d, unit *= 10.0)
        if (std::fabs(v * unit - std::round(v * unit)) <= kWholeTolerance * unit)
            return d;
    return -1;
}

double RoundTo(double v, int decimals)
{
    const double unit = std::pow(10.0, decimals);
    return std::round(v * unit) / unit;
}

CString Number(double v, int decimals, bool zeroSuppressed)
{
    return CKmStringOperator::GetRealString(v, zeroSuppressed ? -decimals : decimals);
}

struct Part
{
    int first = 0; // span index
    int count = 1;
    double spacing = 0.0; // printed units
    bool exact = true;
    double printed = 0.0; // the part's printed value
};
struct Analysis
{
    std::vector<double> at; // printed distance along the chain at each point
    std::vector<Part> parts;
    int decimals = 0; // the style's
    int fine = 1;     // of the parts the style would round
};

Analysis Analyse(const CKmPointArray& points, const KxChainStyle& style)
{
    Analysis a;
    a.decimals = std::max(style.decimals, 0);
    a.at.push_back(0.0);
    const int spans = points.GetSize() - 1;
    for (int k = 0; k < spans; ++k)
        a.at.push_back(a.at.back() + points[k].DistanceTo(points[k + 1]) * style.factor);
    for (int k = 0; k < spans;) {
        Part p;
        p.first = k;
        p.spacing = a.at[k + 1] - a.at[k];
        while (k + p.count < spans &&
               std::fabs(a.at[k + p.count + 1] - a.at[k + p.count] - p.spacing) <= kWholeTolerance)
            ++p.count;
        p.exact = ExactDecimals(p.spacing, a.decimals, style.extraDecimals) >= 0;
        a.parts.push_back(p);
        k += p.count;
    }
    // The parts the style would round print one decimal more than the
    // style, and no fewer than the exact parts, so that the sum is exact.
    a.fine = std::max(a.decimals + 1, style.fineDecimals);
    for (const Part& p : a.parts)
        if (p.exact)
            a.fine = std::max(a.fine, ExactDecimals(p.spacing, a.decimals, style.extraDecimals));
    return a;
}

// Rounded half up: a position on a half (bars set symmetrically about an
// axis) rounds alike in every chain that reaches it, whatever its last bit.
double RoundHalfUp(double v, int decimals)
{
    constexpr double kHalfTolerance = 1e-6; // of the last decimal
    const double unit = std::pow(10.0, decimals);
    return std::floor(v * unit + 0.5 + kHalfTolerance) / unit;
}

// A position along the chain rounded to the fitted parts' decimals (from the
// datum when there is one), as a distance from the chain's start.
double Rounded(const Analysis& a, double at, const std::optional<double>& datum)
{
    if (!datum)
        return RoundTo(at, a.fine);
    return RoundTo(RoundHalfUp(at + *datum, a.fine) - RoundHalfUp(*datum, a.fine), a.fine);
}

double WholeOf(const Analysis& a, const std::optional<double>& datum)
{
    bool exact = true;
    for (const Part& p : a.parts)
        exact = exact && p.exact;
    return exact ? a.at.back() : Rounded(a, a.at.back(), datum);
}

// The chain on the dimension's direction, as the chain measures it: from
// its first point to its last, the points between in order along it (points
// gathered zone by zone may step back: the parts then overlap and add up to
// more than the line), those beyond its ends left out, without repeats.
CKmPointArray OnLine(const CKmPointArray& points, CKdEnum::DimMode mode)
{
    std::vector<CKmPoint3d> feet;
    feet.reserve(static_cast<size_t>(points.GetSize()));
    for (int i = 0; i < points.GetSize(); ++i) {
        CKmPoint3d p = points[i];
        if (mode == CKdEnum::DimHorizontal)
            p.y = points[0].y;
        else if (mode == CKdEnum::DimVertical)
            p.x = points[0].x;
        else if (i >= 2 && points[0].DistanceTo(points[1]) > kPointTolerance)
            p = CKmCurrency::GetPerpendicularFoot(p, points[0], points[1]);
        feet.push_back(p);
    }
    if (feet.size() > 2) {
        const CKmPoint3d first = feet.front();
        const CKmVector3d along = feet.back() - first;
        const auto at = [&](const CKmPoint3d& p) {
            const CKmVector3d v = p - first;
            return v.x * along.x + v.y * along.y + v.z * along.z;
        };
        const double end = at(feet.back());
        if (along.GetLength() > kPointTolerance) {
            // Each by its place along, reckoned once; those at one place in
            // their order.
            std::vector<std::pair<double, size_t>> between;
            between.reserve(feet.size());
            for (size_t i = 1; i + 1 < feet.size(); ++i) {
                const double t = at(feet[i]);
                if (t >= 0.0 && t <= end)
                    between.emplace_back(t, i);
            }
            std::sort(between.begin(), between.end());
            std::vector<CKmPoint3d> ordered;
            ordered.reserve(between.size() + 2);
            ordered.push_back(first);
            for (const auto& [t, i] : between)
                ordered.push_back(feet[i]);
            ordered.push_back(feet.back());
            feet.swap(ordered);
        }
    }
    CKmPointArray line;
    for (const CKmPoint3d& p : feet)
        if (line.GetSize() == 0 || line[line.GetSize() - 1].DistanceTo(p) > kPointTolerance)
            line.Add(p);
    return line;
}

// Printed distance of the first point of a chain (as drawn, along its
// direction) past the datum; none without a datum.
std::optional<double> DatumOffset(const CKmPointArray& line, CKdEnum::DimMode mode, const CKmPoint3d* datum,
                                  double factor)
{
    if (datum == nullptr || line.GetSize() < 2)
        return std::nullopt;
    CKmVector3d along = line[line.GetSize() - 1] - line[0];
    if (mode == CKdEnum::DimHorizontal)
        along = CKmVector3d(along.x, 0.0, 0.0);
    else if (mode == CKdEnum::DimVertical)
        along = CKmVector3d(0.0, along.y, 0.0);
    const double length = along.GetLength();
    if (length <= kPointTolerance)
        return std::nullopt;
    const CKmVector3d from = line[0] - *datum;
    return (from.x * along.x + from.y * along.y) / length * factor;
}
} // namespace

KxChainStyle KxCurrentChainStyle(const CKdDraw& draw)
{
    KxChainStyle style;
    double factor = 1.0;
    int decimals = 0, zeroFlag = 1;
    if (draw.GetDimStyleParam(draw.GetCurrentDimStyleId(), factor, decimals, zeroFlag)) {
        style.factor = factor;
        style.decimals = decimals;
        style.zeroSuppressed = zeroFlag != 0;
    }
    return style;
}

namespace
{
int DrawChain(const CKdDraw& draw, CKmPointArray points, CKdEnum::DimMode mode, double gap, double distance,
              CKdContinueDimInfo info, KxChainStyle style, double whole, CKdObjectIdArray* ids,
              const CKmPoint3d* datum = nullptr)
{
    points = OnLine(points, mode);
    style.datum = DatumOffset(points, mode, datum, style.factor);
    CStringArray texts;
    KxChainParts(points, texts, style, whole);
    info.SetUnit(false, false, false);
    // Longer texts of parts with decimals step aside from their neighbours,
    // unless the caller seats the texts itself (no overlap avoidance asked).
    info.m_bStaggerTexts = info.m_bAvoidOverlap ? 1 : 0;
    // A text wider than its part would stand on its neighbours' extension
    // lines; where it steps aside it keeps clear of the texts already drawn.
    info.m_bStaggerClearOfStrokes = info.m_bAvoidOverlap ? 1 : 0;
    info.m_bStaggerClearOfDrawing = info.m_bAvoidOverlap ? 1 : 0;
    info.SetRelaceString(&texts);
    return draw.CreateEntContinueDimension(points, mode, gap, distance, &info, ids);
}
} // namespace

int KxChainDimension(const CKdDraw& draw, CKmPointArray points, CKdEnum::DimMode mode, double gap, double distance,
                     CKdContinueDimInfo info, double whole, CKdObjectIdArray* ids, int fineDecimals,
                     const CKmPoint3d* datum)
{
    KxChainStyle style = KxCurrentChainStyle(draw);
    style.fineDecimals = fineDecimals;
    return DrawChain(draw, points, mode, gap, distance, info, style, whole, ids, datum);
}

int KxSharedFineDecimals(const CKdDraw& draw, const CKmPointArray& a, const CKmPointArray& b, CKdEnum::DimMode mode)
{
    // Fitted spacings closer than this (printed units) are one spacing.
    constexpr double kSameSpacing = 1e-3;
    const KxChainStyle style = KxCurrentChainStyle(draw);
    const CKmPointArray la = OnLine(a, mode);
    const CKmPointArray lb = OnLine(b, mode);
    if (la.GetSize() < 2 || lb.GetSize() < 2)
        return -1;
    const Analysis x = Analyse(la, style);
    const Analysis y = Analyse(lb, style);
    for (const Part& p : x.parts)
        for (const Part& q : y.parts)
            if (!p.exact && !q.exact && std::fabs(p.spacing - q.spacing) <= kSameSpacing)
                return std::max(x.fine, y.fine);
    return -1;
}

int KxFineChainDimension(const CKdDraw& draw, CKmPointArray points, CKdEnum::DimMode mode, double gap,
                         double distance, int extraDecimals, CKdObjectIdArray* ids)
{
    KxChainStyle style = KxCurrentChainStyle(draw);
    style.extraDecimals = extraDecimals;
    return DrawChain(draw, points, mode, gap, distance, CKdContinueDimInfo(), style, -1.0, ids);
}

CString KxChainWholeText(const CKdDraw& draw, const CKmPointArray& points, CKdEnum::DimMode mode,
                         const CKmPoint3d* datum, int fineDecimals)
{
    KxChainStyle style = KxCurrentChainStyle(draw);
    style.fineDecimals = fineDecimals;
    const CKmPointArray line = OnLine(points, mode);
    if (line.GetSize() < 2)
        return CString();
    const Analysis a = Analyse(line, style);
    const double whole = WholeOf(a, DatumOffset(line, mode, datum, style.factor));
    if (ExactDecimals(whole, a.decimals) == a.decimals)
        return CString(); // the dimension's own text
    const int d = ExactDecimals(whole, a.decimals);
    return Number(whole, d >= 0 ? d : a.fine, style.zeroSuppressed);
}

double KxChainWholeValue(const CKdDraw& draw, const CKmPointArray& points, CKdEnum::DimMode mode, int fineDecimals)
{
    KxChainStyle style = KxCurrentChainStyle(draw);
    style.fineDecimals = fineDecimals;
    const CKmPointArray line = OnLine(points, mode);
    if (line.GetSize() < 2)
        return 0.0;
    return WholeOf(Analyse(line, style), std::nullopt);
}

CString KxBarLengthText(const CKdDraw& draw, const CKmPoint3d& a, const CKmPoint3d& b, CKdEnum::DimMode mode)
{
    const KxChainStyle style = KxCurrentChainStyle(draw);
    const double length = mode == CKdEnum::DimHorizontal ? std::fabs(b.x - a.x)
                          : mode == CKdEnum::DimVertical ? std::fabs(b.y - a.y)
                                                         : a.DistanceTo(b);
    // Two decimals, as the covers print, or the style's where it prints more.
    const int decimals = std::max(style.decimals, 0);
    const int shown = std::max(decimals, 2);
    const double v = RoundTo(length * style.factor, shown);
    if (ExactDecimals(v, decimals) == decimals)
        return CString();
    return Number(v, shown, style.zeroSuppressed);
}

void KxKeepClearOfChain(const CKdObjectId& overall, const CKdObjectIdArray& chain, CKdEnum::DimMode mode)
{
    // The chain's texts, each widened by a gap, so that texts do not touch.
    constexpr double kTextGap = 0.5;
    KxLabelRoom room;
    room.AddDimTexts(CKdDraw(), chain, kTextGap);
    room.SeatDimText(CKdDraw(), L"Overall", overall, mode, {KxStagger{0, 2}});
}

void KxKeepChainsApart(const CKdObjectIdArray& fixed, const CKdObjectIdArray& moving, CKdEnum::DimMode mode,
                       bool fromPoints, bool offLines)
{
    // The fixed chain's texts widened by a gap, so that texts do not touch.
    constexpr double kTextGap = 0.5;
    KxLabelRoom room;
    room.AddDimTexts(CKdDraw(), fixed, kTextGap);
    // All its lines where asked; else its dimension lines: a text staggered
    // onto one reads as struck.
    if (offLines)
        room.AddDimLines(CKdDraw(), fixed);
    else
        room.AddDimLinesBetweenFeet(CKdDraw(), fixed, mode);
    for (int i = 0; i < moving.GetSize(); ++i)
        room.SeatDimText(CKdDraw(), L"Chain", moving[i], mode, {KxStagger{2, 2, fromPoints}});
}

void KxKeepEndTextOnItsSide(const CKdObjectIdArray& chain, double axis, CKdEnum::DimMode mode, bool fromPoints)
{
#if KXPLOT_PREVIEW_BUILD
    (void)chain, (void)axis, (void)mode, (void)fromPoints;
#else
    // Off the axis by this much, so that the two end texts read apart.
    constexpr double kAxisGap = 1.0;
    const int n = chain.GetSize();
    if (n == 0)
        return;
    const CKdObjectId& last = chain[n - 1];
    CKmPoint3d x1, x2;
    if (!CKdDraw::GetAlignDimEntPoint(last, &x1, &x2, nullptr, nullptr))
        return;
    const bool vertical = mode == CKdEnum::DimVertical;
    const auto along = [vertical](const CKmPoint3d& p) { return vertical ? p.y : p.x; };
    // The part's end away from the axis tells the chain's side.
    const double far = std::fabs(along(x1) - axis) > std::fabs(along(x2) - axis) ? along(x1) : along(x2);
    const double side = far > axis ? 1.0 : -1.0;
    // The text of part i back to its side of the axis, seated clear of the
    // chain's other texts; false where it does not reach the axis (`gap`
    // short of it).
    const auto keep = [&](int i, double gap) {
        CKmExtents3d at;
        if (!CKdDraw::GetDimTextBox(chain[i], at))
            return false;
        const double move = side > 0.0 ? axis + kAxisGap - along(at.MinPoint()) : axis - kAxisGap - along(at.MaxPoint());
        if (side * move <= gap)
            return false;
        CKdDraw::EditDimMoveText(chain[i], vertical ? 0.0 : move, vertical ? move : 0.0, 0, 0);
        CKdObjectIdArray others;
        for (int j = 0; j < n; ++j)
            if (j != i)
                others.Add(chain[j]);
        KxLabelRoom room;
        room.AddDimTexts(CKdDraw(), others);
        room.SeatDimText(CKdDraw(), L"Chain end", chain[i], mode, {KxStagger{2, 0, fromPoints}});
        return true;
    };
    if (!keep(n - 1, 0.0) && !fromPoints)
        return;
    // Out from the points, an inner part's text stepped onto the axis goes
    // back to its side too: the axis carries the half widths' extension lines.
    for (int i = n - 2; fromPoints && i >= 0; --i)
        keep(i, kAxisGap);
#endif
}

double KxPrintedLength(double length, const KxChainStyle& style)
{
    return RoundTo(length * style.factor, std::max(style.decimals, 0));
}

void KxAddUpParts(std::vector<double>& printed, const std::vector<double>& exact, int decimals, double total)
{
    // Remainders closer than this (units of the last decimal) are a tie.
    constexpr double kTie = 1e-6;
    const size_t n = std::min(printed.size(), exact.size());
    if (n == 0)
        return;
    const double unit = std::pow(10.0, decimals);
    std::vector<long long> at(n);
    long long missing = std::llround(total * unit);
    for (size_t i = 0; i < n; ++i) {
        at[i] = std::llround(printed[i] * unit);
        missing -= at[i];
    }
    // A total far off the parts moves every part alike first.
    const long long each = missing / static_cast<long long>(n);
    for (long long& a : at)
        a += each;
    missing -= each * static_cast<long long>(n);
    // A part the decimals show exactly moves only where every part is such.
    std::vector<bool> whole(n);
    bool anyFitted = false;
    for (size_t i = 0; i < n; ++i) {
        whole[i] = std::fabs(exact[i] * unit - std::round(exact[i] * unit)) <= kTie;
        anyFitted = anyFitted || !whole[i];
    }
    while (missing != 0) {
        const int step = missing > 0 ? 1 : -1;
        size_t best = n;
        double bestRemainder = 0.0;
        for (size_t i = 0; i < n; ++i) {
            if (anyFitted && whole[i])
                continue;
            const double remainder = (exact[i] * unit - static_cast<double>(at[i])) * step;
            if (best == n || remainder > bestRemainder + kTie ||
                (remainder > bestRemainder - kTie && std::fabs(exact[i]) > std::fabs(exact[best]) + kTie / unit)) {
                best = i;
                bestRemainder = remainder;
            }
        }
        at[best] += step;
        missing -= step;
    }
    for (size_t i = 0; i < n; ++i)
        printed[i] = static_cast<double>(at[i]) / unit;
}

std::vector<double> KxRoundParts(const std::vector<double>& exact, int decimals, double total)
{
    std::vector<double> printed;
    printed.reserve(exact.size());
    for (double v : exact)
        printed.push_back(RoundTo(v, decimals));
    KxAddUpParts(printed, exact, decimals, total);
    return printed;
}

std::vector<double> KxAddUpDimensions(const CKdDraw& draw, const CKdObjectIdArray& ids,
                                      const std::vector<double>& lengths, double total)
{
    const KxChainStyle style = KxCurrentChainStyle(draw);
    const int decimals = std::max(style.decimals, 0);
    std::vector<double> own, exact;
    for (double length : lengths) {
        own.push_back(KxPrintedLength(length, style));
        exact.push_back(length * style.factor);
    }
    if (ids.GetSize() != static_cast<int>(lengths.size()))
        return own;
    std::vector<double> printed = own;
    KxAddUpParts(printed, exact, decimals, total);
    for (size_t i = 0; i < printed.size(); ++i)
        if (std::fabs(printed[i] - own[i]) > kWholeTolerance)
            draw.EditDimText(ids[static_cast<int>(i)], Number(printed[i], decimals, style.zeroSuppressed));
    return printed;
}

namespace
{
// The printed value of each part: exact parts as they are, the others from
// the rounded positions along the chain, so that the sum never drifts.
void PrintParts(Analysis& a, const KxChainStyle& style, double whole)
{
    std::vector<Part>& parts = a.parts;
    const double target = whole >= 0.0 ? whole : WholeOf(a, style.datum);
    double sum = 0.0;
    int lastInexact = -1;
    for (size_t i = 0; i < parts.size(); ++i) {
        Part& p = parts[i];
        if (p.exact) {
            p.printed = p.spacing * p.count;
        } else {
            p.printed = RoundTo(Rounded(a, a.at[p.first + p.count], style.datum) - sum, a.fine);
            lastInexact = static_cast<int>(i);
        }
        sum += p.printed;
    }
    if (lastInexact >= 0)
        parts[lastInexact].printed = RoundTo(parts[lastInexact].printed + target - sum, a.fine);
}
} // namespace

std::vector<double> KxChainDimensionValues(const CKdDraw& draw, CKmPointArray& points, CKdEnum::DimMode mode)
{
    points = OnLine(points, mode);
    std::vector<double> values;
    if (points.GetSize() < 2)
        return values;
    Analysis a = Analyse(points, KxCurrentChainStyle(draw));
    PrintParts(a, KxCurrentChainStyle(draw), -1.0);
    CKmPointArray joined;
    joined.Add(points[0]);
    for (const Part& p : a.parts) {
        values.push_back(p.printed);
        joined.Add(points[p.first + p.count]);
    }
    points.Copy(joined);
    return values;
}

void KxChainParts(CKmPointArray& points, CStringArray& texts, const KxChainStyle& style, double whole)
{
    texts.RemoveAll();
    if (points.GetSize() < 2)
        return;
    Analysis a = Analyse(points, style);
    // An overall printed finer than the fitted parts ("627.5/2" over parts of
    // one decimal): they print its decimals, so that they can add up to it.
    if (whole >= 0.0) {
        const int d = ExactDecimals(whole, a.decimals, kMostSpacingDecimals);
        a.fine = std::max(a.fine, d);
    }
    PrintParts(a, style, whole);
    const std::vector<Part>& parts = a.parts;
    const int decimals = a.decimals;
    const int fine = a.fine;
    CKmPointArray joined;
    joined.Add(points[0]);
    for (const Part& p : parts) {
        CString text;
        if (p.exact && p.count > 1) {
            const int d = ExactDecimals(p.spacing, decimals, style.extraDecimals);
            text.Format(L"%dX%s", p.count, Number(p.spacing, d, style.zeroSuppressed).GetString());
        } else if (p.exact) {
            const int d = ExactDecimals(p.spacing, decimals, style.extraDecimals);
            if (d > decimals)
                text = Number(p.spacing, d, style.zeroSuppressed);
        } else if (p.count > 1) {
            // "8X9.85" when the rounded spacing times the count is the
            // printed value, else "2X7.86=15.7".
            const int finest = std::max(fine, std::min(fine + 1, kMostSpacingDecimals));
            int d = fine;
            while (d <= finest && std::fabs(p.count * RoundTo(p.spacing, d) - p.printed) > kWholeTolerance)
                ++d;
            if (d <= finest)
                text.Format(L"%dX%s", p.count, Number(p.spacing, d, false).GetString());
            else
                text.Format(L"%dX%s=%s", p.count, Number(RoundHalfUp(p.spacing, finest), finest, false).GetString(),
                            Number(p.printed, fine, false).GetString());
        } else {
            // Trailing zeros kept: "8.0" says it is not the whole 8.
            text = Number(p.printed, fine, false);
        }
        texts.Add(text);
        joined.Add(points[p.first + p.count]);
    }
    points.Copy(joined);
}

GIRDERPLOT_END_NAMESPACE

// The transverse bar cage of the section and its two labels.
#include "CKxDrawSteelSection.h"

#include "SectionBarGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

GIRDERPLOT_BEGIN_NAMESPACE

using namespace sectionbar;

namespace
{
// A label stands this far right of its bar's left end, measured along x.
constexpr double kLabelInset = 5.0;
// ... and may step up to this share of its bar on towards the bar's end
// where it meets another label.
constexpr double kLabelReach = 0.5;
// A label stepping off a bar line keeps this much from the bar lines, the
// labels' gap and this much more from the labels (so that two read apart),
// at least the nearer gap where no place keeps that, and touches no code;
// all off the steps' grid, so that no place lies just on a gap's edge.
constexpr double kBarGap = 0.09;
constexpr double kOffGrid = 0.04;
constexpr double kNearApart = 0.45;
constexpr double kTouch = -1e-3;
// Steps along and across a bar.
constexpr double kStep = 0.25;
// A label led off its bar stands at most this many steps from where it
// stood, on a leader at least this long and at most this many labels' gaps
// (under three text heights), and keeps this much from the bar lines; a label
// keeps this much from the dots.
constexpr int kLeadSteps = 48;
constexpr double kLeaderLeast = 1.0;
constexpr double kLeaderMost = 5.5;
// A label with no place near its bar (one a dimension's line crosses in a
// web too narrow for it beside the line) goes this far out on its leader.
constexpr int kFarLeadSteps = 96;
constexpr double kFarLeaderMost = 12.0;
// Far above the rounding of a leader's length, far below a step.
constexpr double kLeaderSlack = 1e-3;
// Far above the rounding of a leader's length reckoned two ways.
constexpr double kLeaderSure = 1e-6;
constexpr double kLedBarGap = 0.5;
constexpr double kDotGap = 0.25;

// Places of a label's box (moved by n * a across, then u * t along) that a
// bar line surely meets: by the rooms' test of a box and a line, the line
// comes within `gap` of the box on every axis of the two, here kept kSure
// inside that reach so that rounding never claims a free place. The rooms
// would turn such places away: they are passed without asking them.
class BarShadow
{
public:
    // For `rows` rows of places within `area`.
    BarShadow(const KxTextRect& place, const std::vector<std::pair<CKmPoint3d, CKmPoint3d>>& lines,
              const CKmExtents3d& area, double gap, size_t rows)
        : m_Rows(rows), m_Made(rows, 0)
    {
        const CKmVector3d& u = place.along;
        const double nx = -u.y, ny = u.x;
        const CKmPoint3d lo = area.MinPoint(), hi = area.MaxPoint();
        const double reach = gap + 1.0;
        for (const auto& [p, q] : lines) {
            if (std::max(p.x, q.x) < lo.x - reach || std::min(p.x, q.x) > hi.x + reach ||
                std::max(p.y, q.y) < lo.y - reach || std::min(p.y, q.y) > hi.y + reach)
                continue;
            const double length = std::hypot(q.x - p.x, q.y - p.y);
            if (!(length > 0.0))
                continue;
            const double dx = (q.x - p.x) / length, dy = (q.y - p.y) / length;
            // Across the place first: most lines pass a row by there.
            const double axes[4][2] = {{nx, ny}, {u.x, u.y}, {-dy, dx}, {dx, dy}};
            Line line;
            bool apart = false;
            for (int k = 0; k < 4; ++k) {
                const double wx = axes[k][0], wy = axes[k][1];
                const double e = place.halfLength * std::fabs(u.x * wx + u.y * wy) +
                                 place.halfHeight * std::fabs(nx * wx + ny * wy);
                const double pw = p.x * wx + p.y * wy, qw = q.x * wx + q.y * wy;
                Axis& axis = line.axes[k];
                axis.centre = place.centre.x * wx + place.centre.y * wy;
                axis.across = nx * wx + ny * wy;
                axis.along = u.x * wx + u.y * wy;
                axis.lo = std::min(pw, qw) - e - gap + kSure;
                axis.hi = std::max(pw, qw) + e + gap - kSure;
                apart = apart || !(axis.lo < axis.hi);
            }
            if (!apart)
                m_Lines.push_back(line);
        }
    }

    // True when a line surely meets the place t along row `row`, which
    // stands `a` across; each row is reckoned when first asked.
    bool Meets(size_t row, double a, double t)
    {
        if (m_Lines.empty())
            return false;
        if (!m_Made[row]) {
            Row(a, m_Rows[row]);
            m_Made[row] = 1;
        }
        for (const auto& [lo, hi] : m_Rows[row])
            if (t > lo && t < hi)
                return true;
        return false;
    }

private:
    // The open stretches (lo, hi) of t that a line meets on the row `a`.
    void Row(double a, std::vector<std::pair<double, double>>& out) const
    {
        out.clear();
        for (const Line& line : m_Lines) {
            double lo = -std::numeric_limits<double>::infinity(), hi = -lo;
            for (const Axis& axis : line.axes) {
                const double at = axis.centre + a * axis.across;
                if (std::fabs(axis.along) < 1e-12) {
                    if (!(at > axis.lo && at < axis.hi)) {
                        hi = lo;
                        break;
                    }
                    continue;
                }
                double t0 = (axis.lo - at) / axis.along, t1 = (axis.hi - at) / axis.along;
                if (t0 > t1)
                    std::swap(t0, t1);
                lo = std::max(lo, t0);
                hi = std::min(hi, t1);
                if (!(lo < hi))
                    break;
            }
            if (lo < hi)
                out.emplace_back(lo, hi);
        }
    }

    // Far above the rounding of the rooms' sums, far below a step.
    static constexpr double kSure = 1e-6;
    // One axis of the test: the box's centre, across and along units on it,
    // and the stretch its centre meets the line in.
    struct Axis
    {
        double centre = 0.0, across = 0.0, along = 0.0, lo = 0.0, hi = 0.0;
    };
    struct Line
    {
        Axis axes[4];
    };
    std::vector<Line> m_Lines;
    std::vector<std::vector<std::pair<double, double>>> m_Rows;
    std::vector<char> m_Made;
};

// True when the point lies inside the closed polygon.
bool Inside(const CKmPointArray& polygon, const CKmPoint3d& p)
{
    bool inside = false;
    const int n = polygon.GetSize();
    for (int i = 0, j = n - 1; i < n; j = i++) {
        const CKmPoint3d& a = polygon[j];
        const CKmPoint3d& b = polygon[i];
        if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y))
            inside = !inside;
    }
    return inside;
}

// True when the box's four corners lie inside the closed polygon.
bool Within(const CKmPointArray& polygon, const KxTextRect& box)
{
    const CKmVector3d u = box.along * box.halfLength;
    const CKmVector3d v = CKmVector3d(-box.along.y, box.along.x, 0.0) * box.halfHeight;
    for (const CKmPoint3d& corner : {box.centre + u + v, box.centre + u - v, box.centre - u + v, box.centre - u - v})
        if (!Inside(polygon, corner))
            return false;
    return true;
}
} // namespace

void CKxDrawSteelSection::SetMarkLength(int slot, double drawn) const
{
    if (CKdSteelMark* mark = m_pSteelMark[slot])
        mark->SetSteelLength(drawn / (1000.0 / Scale()), false);
}

void CKxDrawSteelSection::PlaceLabel(const CKdObjectId& text, const CKmPoint3d& anchor, const CKmPoint3d& towards,
                                     const KxLabelRoom::Reach& reach) const
{
    m_LabelRoom.Place(*this, text, CKmCurrency::GetLineAngle(anchor, towards), m_pParamDocument->m_Steel.m_dTextHeight,
                      reach);
    if (!text.IsNull())
        m_BarLabels.push_back({text, anchor, towards, reach});
}

void CKxDrawSteelSection::DrawBarLine(const CKmPoint3d& a, const CKmPoint3d& b) const
{
    CKdDraw::CreateEntLine(a, b);
    m_BarRoom.AddLine(a, b);
    m_BarLines.emplace_back(a, b);
}

void CKxDrawSteelSection::StepLabelsOffBars() const
{
    const double height = m_pParamDocument->m_Steel.m_dTextHeight;
    const double apart = KxLabelRoom::LabelGap(height) + kOffGrid;
    // The bar labels as they stand: one nearer than their gap to another
    // reads as touching it and moves too.
    KxLabelRoom labels;
    for (const LabelOnBar& label : m_BarLabels) {
        KxTextRect place;
        if (KxLabelRoom::Measure(*this, label.id, CKmCurrency::GetLineAngle(label.anchor, label.towards), height,
                                 place))
            labels.AddFixed(place, label.id);
    }
    for (const LabelOnBar& label : m_BarLabels) {
        const double rotation = CKmCurrency::GetLineAngle(label.anchor, label.towards);
        KxTextRect place;
        if (!KxLabelRoom::Measure(*this, label.id, rotation, height, place) ||
            (m_BarRoom.IsFree(place, kTouch) && labels.IsClearBut(place, apart - kOffGrid, label.id)))
            continue;
        // Along its bar as far as it may step, at least its own length each
        // way; then a step at a time further off the bar; then mirrored over it.
        const CKmVector3d u = place.along;
        const CKmVector3d n(-u.y, u.x, 0.0);
        const CKmVector3d off = place.centre - label.anchor;
        const double d = off.x * n.x + off.y * n.y;
        const double side = d < 0.0 ? -1.0 : 1.0;
        const double length = 2.0 * place.halfLength;
        const std::vector<double> along =
            KxStepsAlong(kStep, -std::max(label.reach.back, length), std::max(label.reach.forward, length));
        std::vector<double> across{0.0};
        for (int k = 1; k * kStep <= height; ++k)
            across.push_back(side * k * kStep);
        across.push_back(-2.0 * d);
        // The places are made as they are tried, each (a, t) off the place
        // and in this order: a row for each across, t along it.
        const auto offsetOf = [&](double a, double t) {
            return CKmVector3d(u.x * t + n.x * a, u.y * t + n.y * a, u.z * t + n.z * a);
        };
        // Where it stands (a and t both 0) a bar line runs through it.
        const auto zeros = [](const std::vector<double>& v) { return std::count(v.begin(), v.end(), 0.0); };
        const size_t count = across.size() * along.size() - static_cast<size_t>(zeros(across) * zeros(along));
        // The rooms round these places only: the places' bounds from the
        // ends of each row and of each column, a little wider for rounding.
        const double ex = place.halfLength * std::fabs(u.x) + place.halfHeight * std::fabs(u.y) + 1e-6;
        const double ey = place.halfLength * std::fabs(u.y) + place.halfHeight * std::fabs(u.x) + 1e-6;
        const auto acrossEnds = std::minmax_element(across.begin(), across.end());
        const auto alongEnds = std::minmax_element(along.begin(), along.end());
        const double aLo = *acrossEnds.first, aHi = *acrossEnds.second;
        const double tLo = *alongEnds.first, tHi = *alongEnds.second;
        const auto span = [&](double ua, double na, double& lo, double& hi) {
            const double t0 = ua * tLo, t1 = ua * tHi, a0 = na * aLo, a1 = na * aHi;
            lo = std::min(0.0, std::min(t0, t1) + std::min(a0, a1));
            hi = std::max(0.0, std::max(t0, t1) + std::max(a0, a1));
        };
        double x0, x1, y0, y1;
        span(u.x, n.x, x0, x1);
        span(u.y, n.y, y0, y1);
        const CKmExtents3d area(CKmPoint3d(place.centre.x + x0 - ex, place.centre.y + y0 - ey, 0.0),
                                CKmPoint3d(place.centre.x + x1 + ex, place.centre.y + y1 + ey, 0.0));
        const KxLabelRoom bars = m_BarRoom.Around(area, kBarGap);
        // The places the bar lines surely cross.
        BarShadow shadow(place, m_BarLines, area, kBarGap, across.size());
        const KxLabelRoom codes = m_CodeRoom.Around(area, kTouch);
        const KxLabelRoom near = m_LabelRoom.Around(area, std::max(apart, kNearApart));
        // The offset of the first of places [from, to) free in every room of
        // `tests`.
        const auto firstFreeIn = [&](const std::vector<KxRoomTest>& tests, size_t from,
                                     size_t to) -> std::optional<CKmVector3d> {
            size_t k = 0;
            const std::vector<KxLabelRoom::Probe> probes = KxLabelRoom::ProbesFor(tests, place);
            for (size_t r = 0; r < across.size(); ++r) {
                const double a = across[r];
                for (const double t : along) {
                    if (a == 0.0 && t == 0.0)
                        continue;
                    if (k >= to)
                        return std::nullopt;
                    if (k++ < from || shadow.Meets(r, a, t))
                        continue;
                    const CKmVector3d offset = offsetOf(a, t);
                    if (KxLabelRoom::IsFreeIn(probes, place.centre + offset))
                        return offset;
                }
            }
            return std::nullopt;
        };
        // The labels' gap on its own side of the bar first; else every place
        // at the nearer gap, rather than a bar line through the label.
        const size_t ownSide = count - along.size();
        auto firstFree = [&](double gap, size_t to) {
            return firstFreeIn({{&bars, kBarGap, {}}, {&codes, kTouch, {}}, {&near, gap, label.id}}, 0, to);
        };
        std::optional<CKmVector3d> found = firstFree(apart, ownSide);
        if (!found) {
            // Else the other side at the labels' gap, off the dots and the
            // codes' leaders there, or off the bar on a short leader. The
            // places on its own side just failed three of these rooms.
            found = firstFreeIn({{&bars, kBarGap, {}},
                                 {&m_BandRoom, kTouch, {}},
                                 {&m_DotRoom, kDotGap, {}},
                                 {&near, apart, label.id},
                                 {&codes, kTouch, {}}},
                                ownSide, count);
        }
        CKmVector3d led;
        if (!found && LeadOffBar(label, place, side, apart, led)) {
            labels.Moved(label.id, led);
            continue;
        }
        if (!found && m_BarRoom.IsFree(place, kTouch))
            continue; // clear of the bars where it stands: no nearer gap is better
        if (!found)
            found = firstFree(kNearApart, count);
        if (!found && LeadOffBar(label, place, side, apart, led, true)) {
            labels.Moved(label.id, led);
            continue;
        }
        if (found) {
            CKdDraw::EditEntMove(label.id, *found);
            m_LabelRoom.Moved(label.id, *found);
            labels.Moved(label.id, *found);
        }
    }
    m_BarLabels.clear();
}

bool CKxDrawSteelSection::LeadOffBar(const LabelOnBar& label, const KxTextRect& place, double side,
                                     double apart, CKmVector3d& moved, bool far) const
{
    const int leadSteps = far ? kFarLeadSteps : kLeadSteps;
    const double leaderMost = far ? kFarLeaderMost : kLeaderMost;
    const CKmVector3d u = place.along;
    const CKmVector3d n(-u.y, u.x, 0.0);
    // The leader starts on the bar beside where the label stood.
    const CKmVector3d toCentre = place.centre - label.anchor;
    const CKmPoint3d foot = label.anchor + u * (toCentre.x * u.x + toCentre.y * u.y);
    // The nearest place round it clear of the bar lines, the labels, the
    // codes, the dots and the codes' leaders, whose own leader meets no
    // label, code or dot; within the section's outline, where the sheet
    // draws nothing else.
    CKmPointArray frame;
    m_pBoxSection->GetFramePointArray(frame);
    // The leader's length first: most places round it are too far off. On
    // plain numbers, as the points' own operations reckon it.
    // KxStepsOff's places, each reckoned as it reckons it.
    const std::vector<std::pair<int, int>>& counts = KxStepsOffCounts(leadSteps, side);
    const auto offsetOf = [&](size_t k) {
        const double a = counts[k].first * kStep, b = counts[k].second * kStep;
        return CKmVector3d(n.x * a + u.x * b, n.y * a + u.y * b, n.z * a + u.z * b);
    };
    std::vector<int> tries;
    const double ex = place.halfLength * std::fabs(u.x) + place.halfHeight * std::fabs(u.y);
    const double ey = place.halfLength * std::fabs(u.y) + place.halfHeight * std::fabs(u.x);
    double x0 = foot.x, y0 = foot.y, x1 = foot.x, y1 = foot.y;
    // Along a unit, flat direction a leader is at least as long as the foot
    // lies off the place along the bar and off its near side across: places
    // whose least leader is too long (with room for rounding) are passed by.
    const bool flat = u.z == 0.0 && std::fabs(u.x * u.x + u.y * u.y - 1.0) < 1e-9;
    const CKmVector3d fromCentre = foot - place.centre;
    const double footAlong = fromCentre.x * u.x + fromCentre.y * u.y;
    const double footAcross = fromCentre.x * n.x + fromCentre.y * n.y;
    const double longest = leaderMost * apart + kLeaderSlack;
    const double longestSquared = longest * longest - fromCentre.z * fromCentre.z;
    // Along a flat direction the leader of a place i across, j along runs
    // |footAcross - a| - halfHeight across the bar (its size A) and
    // |footAlong - b| along it (D): its length is sqrt(A^2 + D^2 + dz^2).
    // Each row (an i) tells from D alone which places surely keep or surely
    // miss the leader's bounds by kLeaderSure; the few between are reckoned
    // as below.
    struct Row
    {
        double missBelow = -1.0, missAbove = -1.0; // D under / over: missed
        double keepAbove = 0.0, keepBelow = -1.0;  // D within both: kept
    };
    std::vector<Row> rows;
    if (flat) {
        rows.resize(2 * leadSteps + 1);
        const double most = leaderMost * apart;
        for (int i = -leadSteps; i <= leadSteps; ++i) {
            const double size = std::fabs(std::fabs(footAcross - i * kStep) - place.halfHeight);
            const double rest = size * size + fromCentre.z * fromCentre.z;
            // The D at which the length is `length`; -1 where none is.
            const auto at = [rest](double length) {
                const double d = length * length - rest;
                return d >= 0.0 ? std::sqrt(d) : -1.0;
            };
            Row& row = rows[i + leadSteps];
            row.missBelow = at(kLeaderLeast - kLeaderSure);
            row.missAbove = at(most + kLeaderSure);
            row.keepAbove = at(kLeaderLeast + kLeaderSure);
            row.keepBelow = at(most - kLeaderSure);
        }
    }
    // The first and last place along each row that is tried.
    std::vector<std::pair<int, int>> ends(2 * leadSteps + 1, {leadSteps + 1, -leadSteps - 1});
    tries.reserve(counts.size());
    for (size_t k = 0; k < counts.size(); ++k) {
        // Read once: the writes below would have them read again.
        const int i = counts[k].first, j = counts[k].second;
        bool sure = false;
        if (flat) {
            const Row& row = rows[static_cast<size_t>(i + leadSteps)];
            const double d = std::fabs(footAlong - j * kStep);
            if (d < row.missBelow || d > row.missAbove)
                continue;
            sure = d > row.keepAbove && d < row.keepBelow;
        }
        if (!sure) {
            const double a = i * kStep, b = j * kStep;
            const double cx = place.centre.x + (n.x * a + u.x * b), cy = place.centre.y + (n.y * a + u.y * b);
            if (flat) {
                const double across = std::max(std::fabs(footAcross - a) - place.halfHeight, 0.0);
                const double along = footAlong - b;
                if (across * across + along * along > longestSquared)
                    continue;
            }
            const double cz = place.centre.z + (n.z * a + u.z * b);
            const double c = (foot.x - cx) * n.x + (foot.y - cy) * n.y;
            const double h = c > 0.0 ? place.halfHeight : -place.halfHeight;
            const double dx = foot.x - (cx + n.x * h), dy = foot.y - (cy + n.y * h), dz = foot.z - (cz + n.z * h);
            const double length = std::sqrt(dx * dx + dy * dy + dz * dz);
            if (length < kLeaderLeast || length > leaderMost * apart)
                continue;
        }
        tries.push_back(static_cast<int>(k));
        auto& [first, last] = ends[static_cast<size_t>(i + leadSteps)];
        first = std::min(first, j);
        last = std::max(last, j);
    }
    if (tries.empty())
        return false;
    // The places' bounds: along a row the places' centres run straight, so
    // from the two places at its ends.
    for (int i = -leadSteps; i <= leadSteps; ++i) {
        const auto [first, last] = ends[i + leadSteps];
        for (const int j : {first, last}) {
            if (first > last)
                break;
            const double a = i * kStep, b = j * kStep;
            const double cx = place.centre.x + (n.x * a + u.x * b), cy = place.centre.y + (n.y * a + u.y * b);
            x0 = std::min(x0, cx - ex), y0 = std::min(y0, cy - ey);
            x1 = std::max(x1, cx + ex), y1 = std::max(y1, cy + ey);
        }
    }
    // The rooms round these places and their leaders only.
    const CKmExtents3d area(CKmPoint3d(x0, y0, 0.0), CKmPoint3d(x1, y1, 0.0));
    const KxLabelRoom bars = m_BarRoom.Around(area, kLedBarGap);
    // Out in a cell it keeps clear of the codes' leaders too.
    const double bandGap = far ? kLedBarGap : kTouch;
    const KxLabelRoom bands = m_BandRoom.Around(area, bandGap);
    const KxLabelRoom dots = m_DotRoom.Around(area, kDotGap);
    const KxLabelRoom labels = m_LabelRoom.Around(area, apart);
    const KxLabelRoom codes = m_CodeRoom.Around(area, kTouch);
    const std::vector<KxRoomTest> rooms{
        {&labels, apart, label.id}, {&bars, kLedBarGap, {}}, {&bands, bandGap, {}}, {&dots, kDotGap, {}},
        {&codes, kTouch, {}}};
    const std::vector<KxLabelRoom::Probe> probes = KxLabelRoom::ProbesFor(rooms, place);
    // The places the bar lines surely cross.
    BarShadow shadow(place, m_BarLines, area, kLedBarGap, 2 * leadSteps + 1);
    for (const int k : tries) {
        if (shadow.Meets(counts[k].first + leadSteps, counts[k].first * kStep, counts[k].second * kStep))
            continue;
        const CKmVector3d offset = offsetOf(k);
        // The rooms, the one that turns most places away first (the labels,
        // once the bar lines' places are passed), and the outline last: few
        // places reach out of it.
        if (!KxLabelRoom::IsFreeIn(probes, place.centre + offset))
            continue;
        KxTextRect box = place;
        box.centre = place.centre + offset;
        const CKmVector3d toFoot = foot - box.centre;
        const double c = toFoot.x * n.x + toFoot.y * n.y;
        const CKmPoint3d end = box.centre + n * (c > 0.0 ? box.halfHeight : -box.halfHeight);
        const KxTextRect leader = KxSegmentRect(foot, end);
        // A far leader may cross the centre line and the codes' stems, not
        // their circles.
        if (!dots.IsFree(leader, kTouch) || !labels.IsClearBut(leader, kTouch, label.id) ||
            !(far ? codes.IsClearOfCircles(leader, kTouch) : codes.IsFree(leader, kTouch)) || !Within(frame, box))
            continue;
        CKdDraw::EditEntMove(label.id, offset);
        m_LabelRoom.Moved(label.id, offset);
        moved = offset;
        CKdDraw::CreateEntLine(foot, end);
        m_LabelRoom.AddFixed(leader);
        return true;
    }
    return false;
}

void CKxDrawSteelSection::DrawLabel(const CKmPoint3d& anchor, const CKmPoint3d& towards, int slot, int side,
                                    double reach) const
{
    const CString text = CString(L"N") + m_pSteelMark[slot]->GetSteelCode();
    // The preview shows no bar labels.
    if constexpr (!KxPlotBuild::kPreview) {
        SetCurLayer(CKdEnum::LayerDim);
        CKdObjectId id;
        DrawAlignSteelCode(anchor, towards, text, side, &id);
        // Taken into the label room once the dimensions stand (PlaceCageLabels).
        m_CageLabels.push_back({id, anchor, towards, reach});
    }
    SetCurLayer(CKdEnum::LayerBundle);
}

void CKxDrawSteelSection::PlaceCageLabels() const
{
    for (const CageLabel& label : m_CageLabels)
        PlaceLabel(label.id, label.anchor, label.towards, {label.reach, 0.0});
    // One still on a text of the room (a middle web's tie under the centre
    // line's caption) stands off its bar with a leader.
    for (const CageLabel& label : m_CageLabels)
        LeadOut(label.id, label.anchor, label.towards);
    m_CageLabels.clear();
}

int CKxDrawSteelSection::DrawTransverse()
{
    using K = CKxSectionCtrlPoint;
    const CKmPoint3d* key = m_CtrlPoint.m_ptKey;
    const double kOff = kBarOffset;
    const CageLines cage(m_CtrlPoint);
    const BarLine& tl = cage.topLeft;
    const BarLine& tr = cage.topRight;
    const BarLine& b = cage.bottom;
    const BarLine& ol = cage.outerLeft;
    const BarLine& orr = cage.outerRight;
    const BarLine& il = cage.innerLeft;
    const BarLine& ir = cage.innerRight;
    const BarLine& slab = cage.slab;

    SetCurLayer(CKdEnum::LayerBundle);
    // Top-slab top bar and the legs down the flange tips.
    DrawBarLine(tl.a, tl.b);
    DrawBarLine(tr.a, tr.b);
    DrawBarLine(tl.a, Moved(key[K::ArmLeft], -kOff, -kOff));
    DrawBarLine(tr.b, Moved(key[K::ArmRight], kOff, -kOff));
    // Bottom-slab top bar, from outer web bar to outer web bar.
    const CKmPoint3d slabLeft = X(slab, ol);
    const CKmPoint3d slabRight = X(slab, orr);
    DrawBarLine(slabLeft, slabRight);
    const CKmPoint3d slabLabel = AtX(slab.a, slab.b, slabLeft.x + kLabelInset);
    DrawLabel(slabLabel, slabRight, 11, 1, kLabelReach * CKmCurrency::GetDistance(slabLabel, slabRight));
    // Bottom-slab bottom bar and the side webs' bars.
    const CKmPoint3d bl = X(b, ol);
    const CKmPoint3d br = X(b, orr);
    DrawBarLine(bl, br);
    const CKmPoint3d tlo = X(tl, ol);
    const CKmPoint3d tro = X(tr, orr);
    DrawBarLine(tlo, bl);
    DrawBarLine(X(tl, il), X(b, il));
    DrawBarLine(tro, br);
    DrawBarLine(X(tr, ir), X(b, ir));

    // Top-slab bottom bar: two legs meeting 0.4 under the bar line at the crown.
    const double thick = m_pBoxSection->dTopThick;
    const CKmPoint3d crown =
        Moved(m_pBoxSection->ptCrown, 0, -(thick - (m_dTopUnderCover + m_dSteelOutDiam[9] + m_dSteelOutDiam[2] / 2 - kOff)));
    const CKmPoint3d al = Moved(key[K::TopSlabLeft], 0, -kOff);
    const CKmPoint3d ar = Moved(key[K::TopSlabRight], 0, -kOff);
    const CKxTransverseSteel& transverse = m_objSteelDraw.m_TransverseSteel;
    CKmPoint3d el = al;
    CKmPoint3d er = ar;
    if (transverse.m_iLapMode == 0) {
        // Lapped with the web bars: the legs run on to the outer web bars.
        Cross(al, crown, tlo, bl, el);
        Cross(ar, crown, tro, br, er);
        SetMarkLength(10, CKmCurrency::GetDistance(el, crown) + CKmCurrency::GetDistance(er, crown));
    } else {
        el = CKmCurrency::GetLinePointByDistance(al, crown, -transverse.m_dSlabBarExtend);
        er = CKmCurrency::GetLinePointByDistance(ar, crown, -transverse.m_dSlabBarExtend);
    }
    DrawBarLine(el, crown);
    DrawBarLine(crown, er);
    const CKmPoint3d topLabel = AtX(el, crown, el.x + kLabelInset);
    DrawLabel(topLabel, crown, 10, 1, kLabelReach * CKmCurrency::GetDistance(topLabel, crown));

    // Face bars of the middle webs, from the top bar to the bottom bar.
    for (int i = 0; i < m_SectionData.iRoomNum - 1; ++i) {
        const CKmPoint3d* left = m_CtrlPoint.m_ptMidWebLeft[i];
        const CKmPoint3d* right = m_CtrlPoint.m_ptMidWebRight[i];
        const BarLine fl = CageLines::FaceLeft(m_CtrlPoint, i, -kOff);
        const BarLine fr = CageLines::FaceRight(m_CtrlPoint, i, kOff);
        const BarLine& legLeft = Compare(left[1].x, key[K::TopCrown].x) == 1 ? cage.topRightRaised : cage.topLeftRaised;
        DrawBarLine(X(legLeft, fl), X(b, fl));
        const BarLine& legRight =
            Compare(right[1].x, key[K::TopCrown].x) == 1 ? cage.topRightRaised : cage.topLeftRaised;
        DrawBarLine(X(legRight, fr), X(b, fr));
    }
    return DrawChamferBars();
}

GIRDERPLOT_END_NAMESPACE

#include "KxDimRows.h"

#include "CKmMatrix3d.h"

#include <algorithm>
#include <cmath>
#include <utility>

GIRDERPLOT_BEGIN_NAMESPACE


KxDimRows::KxDimRows(const CKdDraw& draw, CKdEnum::DimMode mode, double base, double side)
    : m_draw(draw), m_vertical(mode == CKdEnum::DimVertical), m_base(base), m_side(side < 0.0 ? -1.0 : 1.0)
{
}

void KxDimRows::KeepWithin(double edge)
{
    m_limit = (edge - m_base) * m_side;
}

void KxDimRows::KeepApart(double heights)
{
    m_gapHeights = heights;
}

// Extension lines run on past the dimension line by half a text height (the
// styles' overshoot).
constexpr double kOvershootHeights = 0.5;

double KxDimRows::Overshoot() const
{
    return kOvershootHeights * m_height;
}

// The preview keeps its texts and the rows their places.
#if !KXPLOT_PREVIEW_BUILD
namespace
{
// Overlaps smaller than this are rounding.
constexpr double kTouch = 1e-6;
bool Overlap(double a0, double a1, double b0, double b1)
{
    return std::min(a1, b1) - std::max(a0, b0) > kTouch;
}

// An across and an along range of a line or a text of a row.
struct KxDimRowsSpan
{
    double a0, a1, l0, l1;
    bool text;
};

CKmExtents3d Grown(const CKmExtents3d& box, double by)
{
    CKmExtents3d out;
    out.AddPoint(box.MinPoint() - CKmVector3d(by, by, 0.0));
    out.AddPoint(box.MaxPoint() + CKmVector3d(by, by, 0.0));
    return out;
}
} // namespace

double KxDimRows::Across(const CKmPoint3d& p) const
{
    return ((m_vertical ? p.x : p.y) - m_base) * m_side;
}

double KxDimRows::Along(const CKmPoint3d& p) const
{
    return m_vertical ? p.y : p.x;
}

bool KxDimRows::Read(Dim& d) const
{
    if (!m_draw.GetAlignDimEntPoint(d.id, &d.x1, &d.x2, &d.line, nullptr))
        return false;
    d.l0 = std::min(Along(d.x1), Along(d.x2));
    d.l1 = std::max(Along(d.x1), Along(d.x2));
    // Arrows standing outside a short run carry the line on past its
    // extension lines.
    CKmPoint3d a, b;
    if (m_draw.GetDimLineEnds(d.id, a, b)) {
        d.l0 = std::min({d.l0, Along(a), Along(b)});
        d.l1 = std::max({d.l1, Along(a), Along(b)});
    }
    return true;
}

bool KxDimRows::TextBox(size_t i, CKmExtents3d& box) const
{
    if (i >= m_boxRead.size())
        return m_draw.GetDimTextBox(m_dims[i].id, box) && !box.ExtentsNull();
    if (m_boxRead[i] == 0) {
        const bool has = m_draw.GetDimTextBox(m_dims[i].id, m_boxes[i]) && !m_boxes[i].ExtentsNull();
        m_boxRead[i] = has ? 1 : -1;
    }
    if (m_boxRead[i] < 0)
        return false;
    box = m_boxes[i];
    return true;
}

void KxDimRows::Forget(size_t i)
{
    if (i < m_boxRead.size())
        m_boxRead[i] = 0;
}


double KxDimRows::Clearance(size_t first) const
{
    const double gap = m_gapHeights * m_height;
    const double over = kOvershootHeights * m_height;
    auto spans = [&](size_t from, size_t to, bool withExtensions) {
        std::vector<KxDimRowsSpan> out;
        out.reserve((to - from) * (withExtensions ? 4 : 2));
        for (size_t i = from; i < to; ++i) {
            const Dim& d = m_dims[i];
            const double line = Across(d.line);
            out.push_back({line, line, d.l0, d.l1, false});
            if (withExtensions)
                for (const CKmPoint3d& x : {d.x1, d.x2})
                    out.push_back({std::min(Across(x), line + over), std::max(Across(x), line + over), Along(x),
                                   Along(x), false});
            CKmExtents3d box;
            if (TextBox(i, box))
                out.push_back({std::min(Across(box.MinPoint()), Across(box.MaxPoint())),
                               std::max(Across(box.MinPoint()), Across(box.MaxPoint())), Along(box.MinPoint()),
                               Along(box.MaxPoint()), true});
        }
        return out;
    };
    const std::vector<KxDimRowsSpan> inner = spans(0, first, true);
    const std::vector<KxDimRowsSpan> row = spans(first, m_dims.size(), false);
    // The row's line stays outside the lines inside it.
    double innerLine = 0.0, rowLine = 1e300, reach = 0.0;
    for (size_t i = 0; i < m_dims.size(); ++i)
        (i < first ? innerLine : rowLine) =
            i < first ? std::max(innerLine, Across(m_dims[i].line)) : std::min(rowLine, Across(m_dims[i].line));
    for (const KxDimRowsSpan& r : row)
        reach = std::max(reach, r.text ? r.a1 : r.a1 + over);
    // The shifts at which a text of the row meets a text or line inside, or
    // the row's line runs through a text inside: open intervals.
    std::vector<std::pair<double, double>> taken;
    for (const KxDimRowsSpan& r : row)
        for (const KxDimRowsSpan& q : inner) {
            if (!r.text && !q.text)
                continue;
            if (std::min(r.l1, q.l1) - std::max(r.l0, q.l0) <= -gap)
                continue;
            taken.emplace_back(q.a0 - gap - r.a1, q.a1 + gap - r.a0);
        }
    double by = std::max(0.0, innerLine + gap - rowLine);
    for (bool moved = true; moved;) {
        moved = false;
        for (const auto& [lo, hi] : taken)
            if (by > lo + kTouch && by < hi - kTouch) {
                by = hi;
                moved = true;
            }
    }
    return std::max(0.0, std::min(by, m_limit - reach));
}

void KxDimRows::MoveOut(size_t first, double by)
{
    for (size_t i = first; i < m_dims.size(); ++i) {
        Dim& d = m_dims[i];
        // Stretched across from the extension lines' origins: they stay, the
        // dimension line moves out by `by`.
        const double origin = m_vertical ? d.x1.x : d.x1.y;
        const double line = (m_vertical ? d.line.x : d.line.y) - origin;
        if (!(std::fabs(line) > kTouch))
            continue;
        CKmExtents3d before;
        const bool text = TextBox(i, before);
        const double k = (line + by * m_side) / line;
        const CKmPoint3d base = m_vertical ? CKmPoint3d(origin, 0.0, 0.0) : CKmPoint3d(0.0, origin, 0.0);
        m_draw.EditEntTransform(d.id, CKmMatrix3d::Scaling(m_vertical ? CKmScale3d(k, 1.0, 1.0)
                                                                       : CKmScale3d(1.0, k, 1.0),
                                                            base));
        Forget(i);
        Read(d);
        CKmExtents3d after;
        if (!text || !TextBox(i, after))
            continue;
        // The text moves out with its line, no further along.
        const CKmVector3d shift = before.CenterPt() - after.CenterPt();
        const double dx = m_vertical ? shift.x + by * m_side : shift.x;
        const double dy = m_vertical ? shift.y : shift.y + by * m_side;
        if (std::fabs(dx) > kTouch || std::fabs(dy) > kTouch) {
            m_draw.EditDimMoveText(d.id, dx, dy, 0, 0);
            Forget(i);
        }
    }
}


std::vector<KxDimRows::Stretch> KxDimRows::Lines() const
{
    std::vector<Stretch> out;
    out.reserve(3 * m_dims.size());
    const double over = kOvershootHeights * m_height;
    auto world = [this](double across, double along) {
        const double a = m_base + m_side * across;
        return m_vertical ? CKmPoint3d(a, along, 0.0) : CKmPoint3d(along, a, 0.0);
    };
    for (size_t i = 0; i < m_dims.size(); ++i) {
        const Dim& d = m_dims[i];
        const double line = Across(d.line);
        for (const CKmPoint3d& x : {d.x1, d.x2}) {
            const double from = Across(x);
            const double to = line + (line >= from ? over : -over);
            out.push_back({world(from, Along(x)), world(to, Along(x)), i});
        }
        out.push_back({world(line, d.l0), world(line, d.l1), i});
    }
    for (Stretch& s : out) {
        s.x0 = std::min(s.a.x, s.b.x), s.x1 = std::max(s.a.x, s.b.x);
        s.y0 = std::min(s.a.y, s.b.y), s.y1 = std::max(s.a.y, s.b.y);
    }
    return out;
}

bool KxDimRows::Struck(size_t i, const CKmExtents3d& box, const std::vector<Stretch>& lines) const
{
    const CKmPoint3d lo = box.MinPoint(), hi = box.MaxPoint();
    for (const Stretch& s : lines) {
        const double x0 = s.x0, x1 = s.x1, y0 = s.y0, y1 = s.y1;
        // A stretch wholly beside the box meets it in neither range.
        if (x1 < lo.x || x0 > hi.x || y1 < lo.y || y0 > hi.y || s.owner == i)
            continue;
        // The stretches run along x or y: one of the ranges is a point.
        const bool acrossX = x1 - x0 > kTouch ? Overlap(x0, x1, lo.x, hi.x) : x0 > lo.x + kTouch && x0 < hi.x - kTouch;
        const bool acrossY = y1 - y0 > kTouch ? Overlap(y0, y1, lo.y, hi.y) : y0 > lo.y + kTouch && y0 < hi.y - kTouch;
        if (acrossX && acrossY)
            return true;
    }
    return false;
}

bool KxDimRows::Free(size_t i, const CKmExtents3d& box, const std::vector<Stretch>& lines) const
{
    const double gap = m_gapHeights * m_height;
    if (std::max(Across(box.MinPoint()), Across(box.MaxPoint())) > m_limit)
        return false;
    if (Struck(i, Grown(box, gap), lines))
        return false;
    for (size_t j = 0; j < m_dims.size(); ++j) {
        CKmExtents3d other;
        if (j == i || !TextBox(j, other))
            continue;
        const CKmExtents3d g = Grown(other, gap);
        if (Overlap(g.MinPoint().x, g.MaxPoint().x, box.MinPoint().x, box.MaxPoint().x) &&
            Overlap(g.MinPoint().y, g.MaxPoint().y, box.MinPoint().y, box.MaxPoint().y))
            return false;
    }
    return true;
}

void KxDimRows::Step(size_t i, const std::vector<Stretch>& lines)
{
    CKmExtents3d box;
    if (!TextBox(i, box))
        return;
    const Dim& d = m_dims[i];
    const double gap = m_gapHeights * m_height;
    const double a0 = std::min(Across(box.MinPoint()), Across(box.MaxPoint()));
    const double a1 = std::max(Across(box.MinPoint()), Across(box.MaxPoint()));
    const double l0 = Along(box.MinPoint()), l1 = Along(box.MaxPoint());
    // Moves as (across, along) offsets, outward and forward positive.
    std::vector<std::pair<double, double>> moves;
    if (d.row == m_rows) {
        // The outermost row: out past its line's extension-line ends.
        const double out = Across(d.line) + kOvershootHeights * m_height + gap;
        for (int k = 0; k < 2; ++k)
            moves.emplace_back(out + k * (a1 - a0 + gap) - a0, 0.0);
    }
    // Along its line, just past each line it would meet.
    std::vector<double> slides;
    for (const Stretch& s : lines) {
        if (s.owner == i)
            continue;
        for (const CKmPoint3d& p : {s.a, s.b}) {
            slides.push_back(Along(p) - gap - l1);
            slides.push_back(Along(p) + gap - l0);
        }
    }
    // Nearer first, forward before back at the same distance: distances
    // compared in millionths, so that a view drawn elsewhere on the page
    // takes the same places.
    const auto key = [](double a) { return std::make_pair(std::llround(std::fabs(a) * 1e6), a < 0.0); };
    std::stable_sort(slides.begin(), slides.end(), [&](double a, double b) { return key(a) < key(b); });
    for (double s : slides)
        moves.emplace_back(0.0, s);
    for (const auto& [across, along] : moves) {
        const double dx = m_vertical ? across * m_side : along;
        const double dy = m_vertical ? along : across * m_side;
        CKmExtents3d moved;
        moved.AddPoint(box.MinPoint() + CKmVector3d(dx, dy, 0.0));
        moved.AddPoint(box.MaxPoint() + CKmVector3d(dx, dy, 0.0));
        if (!Free(i, moved, lines))
            continue;
        m_draw.EditDimMoveText(d.id, dx, dy, 0, 0);
        Forget(i);
        return;
    }
}

#endif

double KxDimRows::Reach() const
{
    double reach = 0.0;
#if !KXPLOT_PREVIEW_BUILD
    for (size_t i = 0; i < m_dims.size(); ++i) {
        reach = std::max(reach, Across(m_dims[i].line) + kOvershootHeights * m_height);
        CKmExtents3d box;
        if (TextBox(i, box))
            reach = std::max({reach, Across(box.MinPoint()), Across(box.MaxPoint())});
    }
#endif
    return reach;
}

void KxDimRows::Add(const CKdObjectIdArray& row)
{
#if KXPLOT_PREVIEW_BUILD
    (void)row;
#else
    ++m_rows;
    const size_t first = m_dims.size();
    for (int k = 0; k < row.GetSize(); ++k) {
        Dim d;
        d.id = row[k];
        d.row = m_rows;
        if (d.id.IsNull() || !Read(d) || !(Across(d.line) > kTouch))
            continue;
        if (m_height <= 0.0)
            m_height = m_draw.GetDimTextHeight(d.id);
        m_dims.push_back(d);
    }
    m_boxRead.assign(m_dims.size(), 0);
    m_boxes.resize(m_dims.size());
    if (first > 0 && first < m_dims.size()) {
        const double by = Clearance(first);
        if (by > kTouch) {
            MoveOut(first, by);
            m_moved = std::max(m_moved, by);
        }
    }
    const std::vector<Stretch> lines = Lines();
    for (size_t i = 0; i < m_dims.size(); ++i) {
        CKmExtents3d box;
        if (TextBox(i, box) && Struck(i, box, lines))
            Step(i, lines);
    }
    m_boxRead.clear();
#endif
}

GIRDERPLOT_END_NAMESPACE

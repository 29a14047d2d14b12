#include "KxLabelRoom.h"

#include "CKmExtents3d.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <cstdlib>
#include <map>
#include <mutex>
#include <tuple>

GIRDERPLOT_BEGIN_NAMESPACE

namespace
{
// Two labels closer than this read as one.
constexpr double kGap = 1.0;
// Overlaps smaller than this are rounding, as the drawing check counts them.
constexpr double kTouch = 1e-3;
// Labels step apart in steps of this much.
constexpr double kFineStep = 0.25;
// Below this |cos 2r| the upright extents do not tell length from height.
constexpr double kWellPosed = 0.2;

// The box's stretch along the axis (ax, ay).
inline void Project(const KxTextRect& r, double ax, double ay, double& lo, double& hi)
{
    const double c = r.centre.x * ax + r.centre.y * ay;
    const double e = r.halfLength * std::fabs(r.along.x * ax + r.along.y * ay) +
                     r.halfHeight * std::fabs(-r.along.y * ax + r.along.x * ay);
    lo = c - e;
    hi = c + e;
}

// The distance from `p` to the box, 0 inside.
double DistanceTo(const KxTextRect& r, const CKmPoint3d& p)
{
    const double dx = p.x - r.centre.x;
    const double dy = p.y - r.centre.y;
    const double u = std::fabs(dx * r.along.x + dy * r.along.y) - r.halfLength;
    const double v = std::fabs(-dx * r.along.y + dy * r.along.x) - r.halfHeight;
    return std::hypot(std::max(u, 0.0), std::max(v, 0.0));
}

// A shape's upright bounds about its centre, widened by a gap: placed
// shapes whose bounds stay out of them cannot meet it by any test of the
// room. Boxes within `gap` of each other along every axis of either box (the
// test of two turned boxes) lie within the first one widened by `gap` along
// its own axes, whose upright bounds grow by at most gap * sqrt 2; a circle
// within its radius and `gap` of a box lies in the box's bounds widened so
// far. A box whose baseline is no unit vector is never left out.
struct Vicinity
{
    CKmPoint3d centre;
    double x = 0.0, y = 0.0; // half extents
    bool usable = true;
};

[[gnu::always_inline]] inline bool UnitBaseline(const KxTextRect& r)
{
    return std::fabs(r.along.x * r.along.x + r.along.y * r.along.y - 1.0) < 1e-9;
}

double Widening(double gap)
{
    return std::max(gap, kTouch) * 1.5 + 1e-6;
}

inline Vicinity VicinityOf(const KxTextRect& r, double gap)
{
    const double ax = std::fabs(r.along.x), ay = std::fabs(r.along.y);
    const double widen = Widening(gap);
    return {r.centre, r.halfLength * ax + r.halfHeight * ay + widen, r.halfLength * ay + r.halfHeight * ax + widen,
            UnitBaseline(r)};
}

Vicinity VicinityOf(const KxCircle& c, double gap)
{
    const double widen = Widening(gap);
    return {c.centre, c.radius + widen, c.radius + widen, true};
}

// True when the placed shape `b` lies out of the vicinity.
[[gnu::always_inline]] inline bool Beyond(const Vicinity& v, const KxTextRect& b)
{
    if (!v.usable)
        return false;
    const double bx = std::fabs(b.along.x), by = std::fabs(b.along.y);
    return (std::fabs(v.centre.x - b.centre.x) > v.x + b.halfLength * bx + b.halfHeight * by ||
            std::fabs(v.centre.y - b.centre.y) > v.y + b.halfLength * by + b.halfHeight * bx) &&
           UnitBaseline(b);
}

// The same from a placed shape's bounds, to the bit.
template <class Bound>
[[gnu::always_inline]] inline bool Beyond(const Vicinity& v, const Bound& b)
{
    if (!v.usable)
        return false;
    return (std::fabs(v.centre.x - b.x) > v.x + b.xAlong + b.xAcross ||
            std::fabs(v.centre.y - b.y) > v.y + b.yAlong + b.yAcross) &&
           b.unit;
}

// A placed shape's half extents as Beyond reads them.
void HalfExtents(const KxTextRect& b, double& ex, double& ey)
{
    const double bx = std::fabs(b.along.x), by = std::fabs(b.along.y);
    ex = b.halfLength * bx + b.halfHeight * by;
    ey = b.halfLength * by + b.halfHeight * bx;
}

// Rooms of fewer shapes than this are read whole.
constexpr int kGridFrom = 32;
// A grid is made once the questions have read this many times the shapes
// held: made at once, it costs about what one such read does.
constexpr std::uint64_t kGridAfterReads = 1;

// Enters placed shape `i` into the grid by its bounds as Beyond reads them;
// one Beyond never leaves out lies everywhere.
void PutInGrid(KxBoxGrid& grid, int i, const KxTextRect& r)
{
    if (!UnitBaseline(r)) {
        grid.PutEverywhere(i);
        return;
    }
    double ex = 0.0, ey = 0.0;
    HalfExtents(r, ex, ey);
    grid.Put(i, r.centre.x - ex, r.centre.y - ey, r.centre.x + ex, r.centre.y + ey);
}

// The first candidate that is free; where none is, the first kept and the
// seat not free.
template <class Shape, class Free>
KxSeat FirstFreeSeat(const std::vector<Shape>& candidates, Free isFree)
{
    KxSeat seat;
    const auto taken = std::find_if(candidates.begin(), candidates.end(), isFree);
    if (taken == candidates.end())
    {
        seat.free = false;
        return seat;
    }
    seat.index = static_cast<int>(taken - candidates.begin());
    seat.offset = taken->centre - candidates.front().centre;
    return seat;
}

// The direction a dimension measures in: its mode's axis, else from its
// first extension line's origin to its second.
[[maybe_unused]] CKmVector3d MeasuredDirection(CKdEnum::DimMode mode, const CKmPoint3d& x1, const CKmPoint3d& x2)
{
    if (mode == CKdEnum::DimHorizontal)
        return CKmVector3d(1.0, 0.0, 0.0);
    if (mode == CKdEnum::DimVertical)
        return CKmVector3d(0.0, 1.0, 0.0);
    return x2 - x1;
}
} // namespace

KxTextRect KxUprightRect(const CKmExtents3d& box)
{
    // The corners once: each copy of a point is not free.
    const CKmPoint3d lo = box.MinPoint();
    const CKmPoint3d hi = box.MaxPoint();
    KxTextRect rect;
    rect.centre.x = (lo.x + hi.x) / 2.0;
    rect.centre.y = (lo.y + hi.y) / 2.0;
    rect.halfLength = std::fabs(hi.x - lo.x) / 2.0;
    rect.halfHeight = std::fabs(hi.y - lo.y) / 2.0;
    return rect;
}

KxTextRect KxSegmentRect(const CKmPoint3d& a, const CKmPoint3d& b)
{
    KxTextRect rect;
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    rect.centre = CKmPoint3d((a.x + b.x) / 2.0, (a.y + b.y) / 2.0, 0.0);
    if (length > 0.0)
        rect.along = CKmVector3d((b.x - a.x) / length, (b.y - a.y) / length, 0.0);
    rect.halfLength = length / 2.0;
    return rect;
}

bool KxTextRectsOverlap(const KxTextRect& a, const KxTextRect& b, double tolerance)
{
    // The separating axes: each box's baseline and its normal; b's normal
    // first, which parts a box from a line (b) beside it at once.
    const double axes[4][2] = {{-b.along.y, b.along.x}, {b.along.x, b.along.y}, {a.along.x, a.along.y},
                               {-a.along.y, a.along.x}};
    for (const auto& axis : axes) {
        double a0 = 0.0, a1 = 0.0, b0 = 0.0, b1 = 0.0;
        Project(a, axis[0], axis[1], a0, a1);
        Project(b, axis[0], axis[1], b0, b1);
        if (std::min(a1, b1) - std::max(a0, b0) <= tolerance)
            return false;
    }
    return true;
}

bool KxLabelRoom::Measure(const CKdDraw& draw, const CKdObjectId& text, double rotation, double height,
                          KxTextRect& rect)
{
    CKmExtents3d box;
    if (text.IsNull() || !draw.GetEntityGeomExtents(text, box))
        return false;
    const CKmPoint3d lo = box.MinPoint();
    const CKmPoint3d hi = box.MaxPoint();
    const double W = hi.x - lo.x;
    const double H = hi.y - lo.y;
    if (!(W >= 0.0) || !(H >= 0.0))
        return false;
    const double c = std::fabs(std::cos(rotation));
    const double s = std::fabs(std::sin(rotation));
    // The upright box L x h turned by r fills W = L c + h s by H = L s + h c.
    const double det = c * c - s * s;
    double length = 0.0;
    double h = height;
    if (std::fabs(det) > kWellPosed) {
        length = (W * c - H * s) / det;
        h = (H * c - W * s) / det;
    } else {
        length = c > s ? (W - h * s) / c : (H - h * c) / s;
    }
    rect.centre = CKmPoint3d((lo.x + hi.x) / 2.0, (lo.y + hi.y) / 2.0, 0.0);
    rect.along = CKmVector3d(std::cos(rotation), std::sin(rotation), 0.0);
    rect.halfLength = std::max(length, 0.0) / 2.0;
    rect.halfHeight = std::max(h, 0.0) / 2.0;
    return true;
}

bool KxLabelRoom::MeasureCircle(const CKdDraw& draw, const CKdObjectId& circle, KxCircle& out)
{
    CKmExtents3d box;
    if (circle.IsNull() || !draw.GetEntityGeomExtents(circle, box) || box.ExtentsNull())
        return false;
    out.centre = CKmPoint3d((box.MinPoint().x + box.MaxPoint().x) / 2.0, (box.MinPoint().y + box.MaxPoint().y) / 2.0,
                            0.0);
    out.radius = std::max(box.MaxPoint().x - box.MinPoint().x, box.MaxPoint().y - box.MinPoint().y) / 2.0;
    return true;
}

[[gnu::always_inline]] inline KxLabelRoom::Bound KxLabelRoom::BoundOf(const KxTextRect& b)
{
    const double bx = std::fabs(b.along.x), by = std::fabs(b.along.y);
    Bound bound;
    bound.x = b.centre.x;
    bound.y = b.centre.y;
    bound.xAlong = b.halfLength * bx;
    bound.xAcross = b.halfHeight * by;
    bound.yAlong = b.halfLength * by;
    bound.yAcross = b.halfHeight * bx;
    bound.unit = UnitBaseline(b);
    return bound;
}

void KxLabelRoom::Bind() const
{
    // A shape's bounds cost less than one reading of it.
    const size_t from = m_Bounds.size();
    if (from == m_Placed.size())
        return;
    m_Bounds.reserve(m_Placed.capacity());
    m_Bounds.resize(m_Placed.size());
    for (size_t i = from; i < m_Placed.size(); ++i)
        m_Bounds[i] = BoundOf(m_Placed[i].rect);
}

void KxLabelRoom::Changed()
{
    // Stamps are unique in the process: a copy keeps its room's stamp, no
    // other state of any room has it.
    static std::atomic<std::uint64_t> last{0};
    m_Stamp = ++last;
}

void KxLabelRoom::Clear()
{
    Changed();
    m_Placed.clear();
    m_Bounds.clear();
    m_Unplaced.clear();
    m_Grid.reset();
    m_Indexed = 0;
}

template <class Visit>
bool KxLabelRoom::AnyWithin(const CKmPoint3d& centre, double hx, double hy, bool usable, Visit visit,
                            bool inOrder) const
{
    // The grid pays once the room has read about as much as making it costs.
    if (!usable || Count() < kGridFrom || (!m_Grid && m_Examined < kGridAfterReads * m_Placed.size())) {
        const int count = Count();
        int read = 0;
        bool found = false;
        while (read < count && !found)
            found = visit(read++);
        m_Examined += static_cast<std::uint64_t>(read);
        return found;
    }
    if (!m_Grid) {
        // Cells four times the middle size of the texts and circles placed:
        // the bar and dimension lines of a page then lie in a few cells each,
        // and a question reads few more shapes than with smaller cells.
        std::vector<double> sizes;
        for (const Placed& p : m_Placed) {
            double ex = 0.0, ey = 0.0;
            HalfExtents(p.rect, ex, ey);
            if (p.kind != Kind::Line && UnitBaseline(p.rect))
                sizes.push_back(2.0 * std::max(ex, ey));
        }
        double cell = 0.0;
        if (!sizes.empty()) {
            std::nth_element(sizes.begin(), sizes.begin() + sizes.size() / 2, sizes.end());
            cell = 4.0 * sizes[sizes.size() / 2];
        }
        m_Grid.emplace(cell);
        // All at once, by the bounds Beyond reads.
        Bind();
        std::vector<KxBoxGrid::Box> boxes(m_Bounds.size());
        for (size_t i = 0; i < boxes.size(); ++i) {
            const Bound& b = m_Bounds[i];
            const double ex = b.xAlong + b.xAcross, ey = b.yAlong + b.yAcross;
            boxes[i] = KxBoxGrid::Box{b.x - ex, b.y - ey, b.x + ex, b.y + ey, !b.unit};
        }
        m_Grid->PutAll(boxes);
        m_Indexed = static_cast<int>(boxes.size());
    }
    for (; m_Indexed < Count(); ++m_Indexed)
        PutInGrid(*m_Grid, m_Indexed, m_Placed[m_Indexed].rect);
    // The list is the room's own, kept between questions: no visit asks the
    // room again.
    std::vector<int>& near = m_Near;
    near.clear();
    const std::uint64_t before = m_Grid->Examined();
    m_Grid->Near(centre.x - hx, centre.y - hy, centre.x + hx, centre.y + hy, near, inOrder);
    m_Examined += m_Grid->Examined() - before;
    return std::any_of(near.begin(), near.end(), visit);
}

void KxLabelRoom::Replaced(int i)
{
    Changed();
    if (static_cast<size_t>(i) < m_Bounds.size())
        m_Bounds[i] = BoundOf(m_Placed[i].rect);
    if (m_Grid && i < m_Indexed)
        PutInGrid(*m_Grid, i, m_Placed[i].rect);
}

std::vector<KxLabelRoom::Placed>& KxLabelRoom::Grown()
{
    // Four times as much room at a time: a shape moved costs calls to its
    // members' destructors.
    if (m_Placed.size() == m_Placed.capacity())
        m_Placed.reserve(std::max<size_t>(64, 4 * m_Placed.size()));
    return m_Placed;
}

void KxLabelRoom::AddFixed(const KxTextRect& rect, const CKdObjectId& id)
{
    Changed();
    Grown().push_back(Placed{id, rect, Reach()});
}

void KxLabelRoom::AddDimTexts(const CKdDraw& draw, const CKdObjectIdArray& dims, double margin)
{
#if KXPLOT_PREVIEW_BUILD
    // The preview measures no dimension texts.
    (void)draw, (void)dims, (void)margin;
#else
    for (int i = 0; i < dims.GetSize(); ++i) {
        CKmExtents3d box;
        if (!draw.GetDimTextBox(dims[i], box))
            continue;
        KxTextRect rect = KxUprightRect(box);
        rect.halfLength += margin;
        rect.halfHeight += margin;
        AddFixed(rect);
    }
#endif
}

void KxLabelRoom::AddDimLines(const CKdDraw& draw, const CKdObjectIdArray& dims)
{
#if KXPLOT_PREVIEW_BUILD
    (void)draw, (void)dims;
#else
    for (int i = 0; i < dims.GetSize(); ++i) {
        CKmPoint3d x1, x2, on, a, b;
        if (!draw.GetAlignDimEntPoint(dims[i], &x1, &x2, &on, nullptr) || !draw.GetDimLineEnds(dims[i], a, b))
            continue;
        AddLine(a, b);
        const CKmVector3d ab = b - a;
        const double length = std::hypot(ab.x, ab.y);
        if (!(length > 0.0))
            continue;
        const CKmVector3d u(ab.x / length, ab.y / length, 0.0);
        const double beyond = draw.GetDimExtensionBeyond(dims[i]);
        for (const CKmPoint3d& x : {x1, x2}) {
            const double t = (x.x - a.x) * u.x + (x.y - a.y) * u.y;
            const CKmPoint3d foot(a.x + t * u.x, a.y + t * u.y, 0.0);
            const double d = std::hypot(foot.x - x.x, foot.y - x.y);
            AddLine(x, d > 0.0 ? foot + (foot - x) * (beyond / d) : foot);
        }
    }
#endif
}

void KxLabelRoom::AddShapes(const KxLabelRoom& other)
{
    Changed();
    // Room made first: `other` may be this room.
    const size_t count = other.m_Placed.size();
    m_Placed.reserve(m_Placed.size() + count);
    for (size_t i = 0; i < count; ++i)
        m_Placed.push_back(other.m_Placed[i]);
}

void KxLabelRoom::AddDimLinesBetweenFeet(const CKdDraw& draw, const CKdObjectIdArray& dims, CKdEnum::DimMode mode)
{
#if KXPLOT_PREVIEW_BUILD
    (void)draw, (void)dims, (void)mode;
#else
    for (int i = 0; i < dims.GetSize(); ++i) {
        CKmPoint3d a, b, line;
        if (dims[i].IsNull() || !draw.GetAlignDimEntPoint(dims[i], &a, &b, &line, nullptr))
            continue;
        // The feet of the extension lines on the line through `line`.
        const CKmVector3d u = MeasuredDirection(mode, a, b);
        const double length = std::hypot(u.x, u.y);
        if (!(length > 0.0))
            continue;
        const CKmVector3d e(u.x / length, u.y / length, 0.0);
        const auto foot = [&](const CKmPoint3d& p) {
            const double t = (p.x - line.x) * e.x + (p.y - line.y) * e.y;
            return CKmPoint3d(line.x + t * e.x, line.y + t * e.y, 0.0);
        };
        AddLine(foot(a), foot(b));
    }
#endif
}

int KxLabelRoom::FirstClear(const std::vector<KxTextRect>& candidates) const
{
    for (size_t k = 0; k < candidates.size(); ++k) {
        if (IsClear(candidates[k], k == 0 ? -kTouch : kGap))
            return static_cast<int>(k);
    }
    return -1;
}

bool KxLabelRoom::IsClear(const KxTextRect& rect, double gap) const
{
    return IsClearBut(rect, gap, CKdObjectId());
}

bool KxLabelRoom::IsClearBut(const KxTextRect& rect, double gap, const CKdObjectId& skip) const
{
    const Vicinity near = VicinityOf(rect, gap);
    const auto meets = [&](int i) {
        const Placed& p = m_Placed[i];
        return (skip.IsNull() || !(p.id == skip)) && Touches(rect, p, gap);
    };
    Bind();
    return !AnyWithin(
        near.centre, near.x, near.y, near.usable, [&](int i) { return !Beyond(near, m_Bounds[i]) && meets(i); },
        false);
}

bool KxLabelRoom::IsClearBut(const KxCircle& circle, double gap, const CKdObjectId& skip) const
{
    const Vicinity near = VicinityOf(circle, gap);
    const auto meets = [&](int i) {
        const Placed& p = m_Placed[i];
        return (skip.IsNull() || !(p.id == skip)) && Touches(circle, p, gap);
    };
    Bind();
    return !AnyWithin(
        near.centre, near.x, near.y, near.usable, [&](int i) { return !Beyond(near, m_Bounds[i]) && meets(i); },
        false);
}

bool KxLabelRoom::IsClearOfCircles(const KxTextRect& rect, double gap) const
{
    for (const Placed& p : m_Placed)
    {
        if (p.kind == Kind::Round && Meets(rect, p, gap))
            return false;
    }
    return true;
}

bool KxLabelRoom::IsFreeBut(const KxTextRect& rect, double gap, const CKdObjectId& skip) const
{
    return (m_Page.ExtentsNull() || OnPage(rect)) && IsClearBut(rect, gap, skip);
}

bool KxLabelRoom::IsFreeBut(const KxCircle& circle, double gap, const CKdObjectId& skip) const
{
    const CKmVector3d r(circle.radius, circle.radius, 0.0);
    return (m_Page.ExtentsNull() || OnPage(CKmExtents3d(circle.centre - r, circle.centre + r))) &&
           IsClearBut(circle, gap, skip);
}

void KxLabelRoom::Moved(const CKdObjectId& id, const CKmVector3d& offset)
{
    for (int i = 0; i < Count(); ++i) {
        if (m_Placed[i].id == id) {
            m_Placed[i].rect.centre = m_Placed[i].rect.centre + offset;
            Replaced(i);
        }
    }
}

KxLabelRoom KxLabelRoom::Around(const CKmExtents3d& area, double gap) const
{
    KxLabelRoom near;
    near.Changed();
    near.PageTo(m_Page);
    if (area.ExtentsNull())
        return near;
    // A little wider than any shape within the area asks: rounding never
    // leaves out one it would read.
    const CKmPoint3d lo = area.MinPoint();
    const CKmPoint3d hi = area.MaxPoint();
    const double pad = Widening(gap) + 1e-3 + 1e-9 * (std::fabs(lo.x) + std::fabs(lo.y) + std::fabs(hi.x) + std::fabs(hi.y));
    const Vicinity within{CKmPoint3d((lo.x + hi.x) / 2.0, (lo.y + hi.y) / 2.0, 0.0), (hi.x - lo.x) / 2.0 + pad,
                          (hi.y - lo.y) / 2.0 + pad, true};
    AnyWithin(within.centre, within.x, within.y, true, [&](int i) {
        if (!Beyond(within, m_Placed[i].rect))
            near.m_Placed.push_back(m_Placed[i]);
        return false;
    });
    return near;
}

bool KxLabelRoom::FreeStep(const Placed& label, int skip, double gap, CKmVector3d& offset) const
{
    // Nearer places first, forward before back at equal distance.
    const int forward = static_cast<int>(std::floor(label.reach.forward / kFineStep + 1e-9));
    const int back = static_cast<int>(std::floor(label.reach.back / kFineStep + 1e-9));
    for (int k = 1; k <= std::max(forward, back); ++k) {
        for (int sign : {1, -1}) {
            if (k > (sign > 0 ? forward : back))
                continue;
            KxTextRect moved = label.rect;
            const CKmVector3d d = moved.along * (sign * k * kFineStep);
            moved.centre = moved.centre + d;
            const Vicinity near = VicinityOf(moved, gap);
            const bool met = AnyWithin(near.centre, near.x, near.y, near.usable,
                                       [&](int i) { return i != skip && Meets(moved, m_Placed[i], gap); });
            if (!met) {
                offset = d;
                return true;
            }
        }
    }
    return false;
}

double KxLabelRoom::LabelGap(double height)
{
    return std::max(kGap, 0.5 * height);
}

CKmVector3d KxLabelRoom::Place(const CKdDraw& draw, const CKdObjectId& text, double rotation, double height,
                               const Reach& reach)
{
    const CKmVector3d none(0.0, 0.0, 0.0);
    Placed label{text, {}, reach};
    if (!Measure(draw, text, rotation, height, label.rect))
        return none;
    const double apart = LabelGap(height);
    std::vector<int> met;
    const Vicinity near = VicinityOf(label.rect, apart - kTouch);
    AnyWithin(near.centre, near.x, near.y, near.usable, [&](int i) {
        if (Meets(label.rect, m_Placed[i], apart - kTouch))
            met.push_back(i);
        return false;
    });
    CKmVector3d offset = none;
    if (!met.empty()) {
        if (FreeStep(label, -1, apart, offset)) {
            draw.EditEntMove(text, offset);
            label.rect.centre = label.rect.centre + offset;
        } else {
            // The new label stays; each label it meets steps aside on its own bar.
            Changed();
            m_Placed.push_back(label);
            for (int i : met) {
                CKmVector3d away;
                if (FreeStep(m_Placed[i], i, apart, away)) {
                    draw.EditEntMove(m_Placed[i].id, away);
                    m_Placed[i].rect.centre = m_Placed[i].rect.centre + away;
                    Replaced(i);
                }
            }
            return none;
        }
    }
    Changed();
    m_Placed.push_back(label);
    return offset;
}

bool KxLabelRoom::StepApart(const CKdDraw& draw, const BarLabel& a, const BarLabel& b, double height, double reach,
                            const std::vector<BarLabel>& others) const
{
    KxTextRect ra, rb;
    if (!Measure(draw, a.text, a.rotation, height, ra) || !Measure(draw, b.text, b.rotation, height, rb) ||
        !KxTextRectsOverlap(ra, rb, -kGap))
        return false;
    // Each along its baseline, the way that leads away from the other.
    const CKmVector3d ab = rb.centre - ra.centre;
    auto away = [&ab](const CKmVector3d& along, double sign) {
        return along * (sign * (along.x * ab.x + along.y * ab.y) > 0.0 ? 1.0 : -1.0);
    };
    const CKmVector3d da = away(ra.along, -1.0);
    const CKmVector3d db = away(rb.along, 1.0);
    // The other's bar as a thin box, long enough to cross every place in reach.
    auto bar = [&](const BarLabel& label, const KxTextRect& rect) {
        KxTextRect line;
        line.centre = label.onBar;
        line.along = rect.along;
        line.halfLength = 2.0 * reach + rect.halfLength;
        line.halfHeight = 10.0 * kTouch;
        return line;
    };
    const KxTextRect barA = bar(a, ra);
    const KxTextRect barB = bar(b, rb);
    std::vector<Placed> drawn;
    for (const BarLabel& o : others) {
        KxTextRect r;
        if (o.text != a.text && o.text != b.text && Measure(draw, o.text, o.rotation, height, r))
            drawn.push_back(Placed{o.text, r, Reach()});
    }
    auto clearOfRoom = [&](const KxTextRect& r) {
        const Vicinity near = VicinityOf(r, kGap);
        if (AnyWithin(near.centre, near.x, near.y, near.usable, [&](int i) { return Meets(r, m_Placed[i], kGap); }))
            return false;
        for (const Placed& f : drawn) {
            if (Meets(r, f, kGap))
                return false;
        }
        return true;
    };
    auto fits = [&](int ka, int kb, bool offBars) {
        KxTextRect ma = ra;
        KxTextRect mb = rb;
        ma.centre = ra.centre + da * (ka * kFineStep);
        mb.centre = rb.centre + db * (kb * kFineStep);
        return !KxTextRectsOverlap(ma, mb, -kGap) &&
               (!offBars || (!KxTextRectsOverlap(ma, barB, kTouch) && !KxTextRectsOverlap(mb, barA, kTouch))) &&
               clearOfRoom(ma) && clearOfRoom(mb);
    };
    // The nearest places: the least longer step, then the most even pair.
    const int steps = static_cast<int>(std::floor(reach / kFineStep + 1e-9));
    for (const bool offBars : {true, false}) {
        for (int m = 1; m <= steps; ++m) {
            for (int j = m; j >= 0; --j) {
                for (const bool aLonger : {true, false}) {
                    const int ka = aLonger ? m : j;
                    const int kb = aLonger ? j : m;
                    if (!fits(ka, kb, offBars))
                        continue;
                    draw.EditEntMove(a.text, da * (ka * kFineStep));
                    draw.EditEntMove(b.text, db * (kb * kFineStep));
                    return true;
                }
            }
        }
    }
    return false;
}

std::vector<KxTextRect> KxDrafterCandidates(const KxTextRect& place, const KxMoves& moves, double gap)
{
    std::vector<KxTextRect> out{place};
    const CKmVector3d u = place.along;
    const CKmVector3d n(-u.y, u.x, 0.0);
    const CKmVector3d fromLine = place.centre - moves.onLine;
    const double d = fromLine.x * n.x + fromLine.y * n.y;
    const double side = d < 0.0 ? -1.0 : 1.0;
    auto moved = [&place](const CKmVector3d& by) {
        KxTextRect r = place;
        r.centre = r.centre + by;
        return r;
    };
    const double step = moves.alongStep > 0.0 ? moves.alongStep : 2.0 * place.halfLength + gap;
    std::vector<double> along;
    for (int k = 1; k <= moves.alongSteps; ++k)
        along.insert(along.end(), {k * step, -k * step});
    if (moves.alongEnds) {
        along.insert(along.end(), {moves.alongHi, moves.alongLo});
        std::stable_sort(along.begin(), along.end(), [](double a, double b) { return std::fabs(a) < std::fabs(b); });
    }
    for (const double s : along) {
        if (s != 0.0 && s >= moves.alongLo && s <= moves.alongHi)
            out.push_back(moved(u * s));
    }
    if (moves.across)
        out.push_back(moved(n * (side * (2.0 * place.halfHeight + gap))));
    if (moves.otherSide && std::fabs(d) > 0.0)
        out.push_back(moved(n * (-2.0 * d)));
    if (moves.leader > 0.0)
        out.push_back(moved(n * (side * (moves.leader - std::fabs(d)))));
    return out;
}

std::vector<double> KxStepsAlong(double step, double lo, double hi)
{
    std::vector<double> out{0.0};
    if (!(step > 0.0))
        return out;
    for (int k = 1; k * step <= std::max(hi, -lo); ++k) {
        for (const double t : {k * step, -k * step}) {
            if (t >= lo && t <= hi)
                out.push_back(t);
        }
    }
    return out;
}

std::vector<CKmVector3d> KxStepsAround(double step, int steps)
{
    std::vector<std::pair<int, int>> places;
    for (int i = -steps; i <= steps; ++i) {
        for (int j = -steps; j <= steps; ++j) {
            if (i * i + j * j <= steps * steps)
                places.emplace_back(i, j);
        }
    }
    std::stable_sort(places.begin(), places.end(), [](const auto& p, const auto& q) {
        return p.first * p.first + p.second * p.second < q.first * q.first + q.second * q.second;
    });
    std::vector<CKmVector3d> out;
    out.reserve(places.size());
    for (const auto& [i, j] : places)
        out.emplace_back(i * step, j * step, 0.0);
    return out;
}

namespace
{
// The grid places of KxStepsOff as (across, along) steps, in their order
// for a reach and a side (-1, 1): sorted once, kept for the process.
const std::vector<std::pair<int, int>>& OrderedStepsOff(int steps, int own)
{
    static std::mutex lock;
    static std::map<std::pair<int, int>, std::vector<std::pair<int, int>>> made;
    const std::lock_guard<std::mutex> hold(lock);
    const auto [found, fresh] = made.try_emplace({steps, own});
    std::vector<std::pair<int, int>>& places = found->second;
    if (fresh) {
        // Laid out in the order of (|along|, other side, back), then counted
        // into rings of one i * i + j * j, nearest first, keeping that order
        // in each ring. No two places share a rank, so the order is whole.
        const int most = steps * steps;
        std::vector<std::pair<int, int>> byRank;
        for (int along = 0; along <= steps; ++along) {
            for (int other = 0; other < 2; ++other) {
                for (int back = 0; back < (along == 0 ? 1 : 2); ++back) {
                    // |i| from 0 on its own side, from 1 on the other.
                    for (int across = other; across * across + along * along <= most; ++across)
                        byRank.emplace_back(other != 0 ? -own * across : own * across, back != 0 ? -along : along);
                }
            }
        }
        std::vector<int> ringStart(static_cast<size_t>(most) + 2, 0);
        for (const auto& [i, j] : byRank)
            ++ringStart[static_cast<size_t>(i * i + j * j) + 1];
        for (size_t r = 1; r < ringStart.size(); ++r)
            ringStart[r] += ringStart[r - 1];
        places.resize(byRank.size());
        for (const auto& [i, j] : byRank)
            places[static_cast<size_t>(ringStart[static_cast<size_t>(i * i + j * j)]++)] = {i, j};
    }
    return places;
}
} // namespace

const std::vector<std::pair<int, int>>& KxStepsOffCounts(int steps, double side)
{
    return OrderedStepsOff(steps, side < 0.0 ? -1 : 1);
}

std::vector<CKmVector3d> KxStepsOff(double step, int steps, const CKmVector3d& along, double side)
{
    // (across, along) in steps; across > 0 on the left of `along`.
    const std::vector<std::pair<int, int>>& places = KxStepsOffCounts(steps, side);
    const CKmVector3d across(-along.y, along.x, 0.0);
    std::vector<CKmVector3d> out;
    out.reserve(places.size());
    // across * (i * step) + along * (j * step), on plain numbers.
    for (const auto& [i, j] : places) {
        const double a = i * step, b = j * step;
        out.emplace_back(across.x * a + along.x * b, across.y * a + along.y * b, across.z * a + along.z * b);
    }
    return out;
}

bool KxLabelRoom::Meets(const KxTextRect& rect, const Placed& p, double gap)
{
    return !Beyond(VicinityOf(rect, gap), p.rect) && Touches(rect, p, gap);
}

bool KxLabelRoom::Touches(const KxTextRect& rect, const Placed& p, double gap)
{
    switch (p.kind) {
    case Kind::Line:
        // A line has no depth: meeting it is crossing it or coming nearer than the gap.
        return KxTextRectsOverlap(rect, p.rect, -std::max(gap, kTouch));
    case Kind::Round:
        return DistanceTo(rect, p.rect.centre) < p.rect.halfLength + gap;
    case Kind::Box:
        break;
    }
    return KxTextRectsOverlap(rect, p.rect, -gap);
}

bool KxLabelRoom::Meets(const KxCircle& circle, const Placed& p, double gap)
{
    return !Beyond(VicinityOf(circle, gap), p.rect) && Touches(circle, p, gap);
}

bool KxLabelRoom::Touches(const KxCircle& circle, const Placed& p, double gap)
{
    if (p.kind == Kind::Round)
        return circle.centre.DistanceTo(p.rect.centre) < circle.radius + p.rect.halfLength + gap;
    return DistanceTo(p.rect, circle.centre) < circle.radius + gap;
}

bool KxLabelRoom::OnPage(const CKmExtents3d& bounds) const
{
    if (m_Page.ExtentsNull())
        return true;
    const CKmPoint3d lo = bounds.MinPoint();
    const CKmPoint3d hi = bounds.MaxPoint();
    return m_PageLo[0] <= lo.x && m_PageLo[1] <= lo.y && hi.x <= m_PageHi[0] && hi.y <= m_PageHi[1];
}

bool KxLabelRoom::OnPage(const KxTextRect& r) const
{
    if (m_Page.ExtentsNull())
        return true;
    // The box's upright bounds.
    const double ex = r.halfLength * std::fabs(r.along.x) + r.halfHeight * std::fabs(r.along.y);
    const double ey = r.halfLength * std::fabs(r.along.y) + r.halfHeight * std::fabs(r.along.x);
    return m_PageLo[0] <= r.centre.x - ex && m_PageLo[1] <= r.centre.y - ey && r.centre.x + ex <= m_PageHi[0] &&
           r.centre.y + ey <= m_PageHi[1];
}

void KxLabelRoom::PageTo(const CKmExtents3d& area)
{
    m_Page = area;
    if (area.ExtentsNull())
        return;
    // The area widened by the touch rounding, as CKmExtents3d::Offset does.
    m_PageLo[0] = area.MinPoint().x - kTouch;
    m_PageLo[1] = area.MinPoint().y - kTouch;
    m_PageHi[0] = area.MaxPoint().x + kTouch;
    m_PageHi[1] = area.MaxPoint().y + kTouch;
}

namespace
{
std::mutex& ReportedLock()
{
    static std::mutex lock;
    return lock;
}

std::vector<CString>& ReportedNames()
{
    static std::vector<CString> names;
    return names;
}
} // namespace

void KxLabelRoom::Report(const CString& name)
{
    m_Unplaced.push_back(name);
    ReportUnplaced(name);
}

void KxLabelRoom::ReportUnplaced(const CString& name)
{
    const std::lock_guard<std::mutex> hold(ReportedLock());
    ReportedNames().push_back(name);
}

std::vector<CString> KxLabelRoom::Reported()
{
    const std::lock_guard<std::mutex> hold(ReportedLock());
    return ReportedNames();
}

void KxLabelRoom::ForgetReported()
{
    const std::lock_guard<std::mutex> hold(ReportedLock());
    ReportedNames().clear();
}

void KxLabelRoom::SetPage(const CKmExtents3d& area)
{
    Changed();
    PageTo(area);
}

void KxLabelRoom::AddLine(const CKmPoint3d& a, const CKmPoint3d& b)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double length = std::hypot(dx, dy);
    Changed();
    // Made in place, its fields set one by one (no temporary points): a
    // page's dimensions add many lines.
    Placed& line = Grown().emplace_back();
    line.kind = Kind::Line;
    line.rect.centre.x = (a.x + b.x) / 2.0;
    line.rect.centre.y = (a.y + b.y) / 2.0;
    if (length > 0.0) {
        line.rect.along.x = dx / length;
        line.rect.along.y = dy / length;
        line.rect.along.z = 0.0;
    }
    line.rect.halfLength = length / 2.0;
}

void KxLabelRoom::AddPolyline(const CKmPointArray& points)
{
    for (int i = 1; i < points.GetSize(); ++i)
        AddLine(points[i - 1], points[i]);
}

void KxLabelRoom::AddCircle(const KxCircle& circle, const CKdObjectId& id)
{
    Placed round{id, {}, Reach(), Kind::Round};
    round.rect.centre = circle.centre;
    round.rect.halfLength = circle.radius;
    round.rect.halfHeight = circle.radius;
    Changed();
    m_Placed.push_back(round);
}

bool KxLabelRoom::AddText(const CKdDraw& draw, const CKdObjectId& text, double rotation, double height)
{
    KxTextRect rect;
    if (!Measure(draw, text, rotation, height, rect))
        return false;
    AddFixed(rect, text);
    return true;
}

bool KxLabelRoom::IsFree(const KxTextRect& rect, double gap) const
{
    return (m_Page.ExtentsNull() || OnPage(rect)) && IsClear(rect, gap);
}

bool KxLabelRoom::IsFree(const KxCircle& circle, double gap) const
{
    const CKmVector3d r(circle.radius, circle.radius, 0.0);
    if (!m_Page.ExtentsNull() && !OnPage(CKmExtents3d(circle.centre - r, circle.centre + r)))
        return false;
    return IsClearBut(circle, gap, CKdObjectId());
}

KxSeat KxLabelRoom::Seat(const CString& name, const std::vector<KxTextRect>& candidates, double gap,
                         const CKdObjectId& id, std::optional<double> placeGap)
{
    const KxSeat seat = FirstFreeSeat(candidates, [&](const KxTextRect& r) {
        return IsFree(r, &r == &candidates.front() ? placeGap.value_or(gap) : gap);
    });
    if (!seat.free)
        Report(name);
    if (!candidates.empty())
        AddFixed(candidates[seat.index], id);
    return seat;
}

KxSeat KxLabelRoom::Seat(const CString& name, const std::vector<KxCircle>& candidates, double gap,
                         const CKdObjectId& id)
{
    const KxSeat seat = FirstFreeSeat(candidates, [&](const KxCircle& c) { return IsFree(c, gap); });
    if (!seat.free)
        Report(name);
    if (!candidates.empty())
        AddCircle(candidates[seat.index], id);
    return seat;
}

int KxLabelRoom::FirstFree(const std::vector<KxTextRect>& candidates, double gap) const
{
    const auto taken = std::find_if(candidates.begin(), candidates.end(),
                                    [&](const KxTextRect& r) { return IsFree(r, gap); });
    return taken == candidates.end() ? -1 : static_cast<int>(taken - candidates.begin());
}

int KxLabelRoom::FirstFree(const std::vector<std::vector<KxTextRect>>& candidates, double gap) const
{
    const auto taken = std::find_if(candidates.begin(), candidates.end(), [&](const std::vector<KxTextRect>& group) {
        return !group.empty() &&
               std::all_of(group.begin(), group.end(), [&](const KxTextRect& r) { return IsFree(r, gap); });
    });
    return taken == candidates.end() ? -1 : static_cast<int>(taken - candidates.begin());
}

int KxLabelRoom::FirstFree(const std::vector<const KxLabelRoom*>& rooms,
                           const std::vector<std::vector<KxCircle>>& candidates, double gap, double placeGap)
{
    for (size_t k = 0; k < candidates.size(); ++k) {
        const double g = k == 0 ? placeGap : gap;
        const auto free = [&](const KxCircle& c) {
            return std::all_of(rooms.begin(), rooms.end(), [&](const KxLabelRoom* room) { return room->IsFree(c, g); });
        };
        if (!candidates[k].empty() && std::all_of(candidates[k].begin(), candidates[k].end(), free))
            return static_cast<int>(k);
    }
    return -1;
}

namespace
{
template <class Shape>
int FirstFreeIn(const std::vector<KxRoomTest>& tests, const std::vector<Shape>& candidates)
{
    const auto taken = std::find_if(candidates.begin(), candidates.end(), [&](const Shape& shape) {
        return std::all_of(tests.begin(), tests.end(),
                           [&](const KxRoomTest& t) { return t.room->IsFreeBut(shape, t.gap, t.skip); });
    });
    return taken == candidates.end() ? -1 : static_cast<int>(taken - candidates.begin());
}
} // namespace

int KxLabelRoom::FirstFree(const std::vector<KxRoomTest>& tests, const std::vector<KxTextRect>& candidates)
{
    return FirstFreeIn(tests, candidates);
}

int KxLabelRoom::FirstFree(const std::vector<KxRoomTest>& tests, const std::vector<KxCircle>& candidates)
{
    return FirstFreeIn(tests, candidates);
}

KxLabelRoom::Probe KxLabelRoom::ProbeFor(const KxTextRect& shape, double gap, const CKdObjectId& skip) const
{
    Probe probe;
    probe.m_Room = this;
    probe.m_Stamp = m_Stamp;
    probe.m_Shape = shape;
    probe.m_Gap = gap;
    probe.m_Skip = skip;
    // A room that reads its grid is asked as it is.
    probe.m_Whole = Count() >= kGridFrom;
    if (probe.m_Whole)
        return probe;
    const Vicinity near = VicinityOf(shape, gap);
    probe.m_Usable = near.usable;
    const CKmVector3d& a = shape.along;
    for (int i = 0; i < Count(); ++i) {
        const Placed& p = m_Placed[i];
        if (!skip.IsNull() && p.id == skip)
            continue;
        Probe::Near n;
        n.index = i;
        // Beyond's sums in its order; the vicinity's half extents are the
        // same at every place.
        const Bound b = BoundOf(p.rect);
        n.x = b.x;
        n.y = b.y;
        n.reachX = near.x + b.xAlong + b.xAcross;
        n.reachY = near.y + b.yAlong + b.yAcross;
        n.unit = b.unit;
        n.round = p.kind == Kind::Round;
        // Touches: the tolerance of KxTextRectsOverlap by kind, its axes in
        // its order, the shape's half extent and the placed one's stretch on each.
        n.tolerance = p.kind == Kind::Line ? -std::max(gap, kTouch) : -gap;
        const CKmVector3d& pb = p.rect.along;
        const double axes[4][2] = {{-pb.y, pb.x}, {pb.x, pb.y}, {a.x, a.y}, {-a.y, a.x}};
        for (int k = 0; k < 4; ++k) {
            n.axis[k][0] = axes[k][0];
            n.axis[k][1] = axes[k][1];
            n.shapeExtent[k] = shape.halfLength * std::fabs(a.x * axes[k][0] + a.y * axes[k][1]) +
                               shape.halfHeight * std::fabs(-a.y * axes[k][0] + a.x * axes[k][1]);
            Project(p.rect, axes[k][0], axes[k][1], n.lo[k], n.hi[k]);
        }
        probe.m_Near.push_back(n);
    }
    return probe;
}

bool KxLabelRoom::Probe::IsFree(const CKmPoint3d& centre) const
{
    KxTextRect rect = m_Shape;
    rect.centre = centre;
    // A room changed since the probe was made is asked itself.
    if (m_Whole || m_Room->m_Stamp != m_Stamp)
        return m_Room->IsFreeBut(rect, m_Gap, m_Skip);
    if (!m_Room->m_Page.ExtentsNull() && !m_Room->OnPage(rect))
        return false;
    const auto meets = [&](const Near& n) {
        if (m_Usable && n.unit && (std::fabs(centre.x - n.x) > n.reachX || std::fabs(centre.y - n.y) > n.reachY))
            return false;
        if (n.round)
            return Touches(rect, m_Room->m_Placed[n.index], m_Gap);
        for (int k = 0; k < 4; ++k) {
            const double c = centre.x * n.axis[k][0] + centre.y * n.axis[k][1];
            if (std::min(c + n.shapeExtent[k], n.hi[k]) - std::max(c - n.shapeExtent[k], n.lo[k]) <= n.tolerance)
                return false;
        }
        return true;
    };
    if (m_Last < m_Near.size() && meets(m_Near[m_Last]))
        return false;
    for (size_t i = 0; i < m_Near.size(); ++i) {
        if (i != m_Last && meets(m_Near[i])) {
            m_Last = i;
            return false;
        }
    }
    return true;
}

std::vector<KxLabelRoom::Probe> KxLabelRoom::ProbesFor(const std::vector<KxRoomTest>& tests, const KxTextRect& shape)
{
    std::vector<Probe> probes;
    probes.reserve(tests.size());
    for (const KxRoomTest& t : tests)
        probes.push_back(t.room->ProbeFor(shape, t.gap, t.skip));
    return probes;
}

bool KxLabelRoom::IsFreeIn(const std::vector<Probe>& probes, const CKmPoint3d& centre)
{
    return std::all_of(probes.begin(), probes.end(), [&](const Probe& p) { return p.IsFree(centre); });
}

KxSeat KxLabelRoom::Seat(const CString& name, const std::vector<std::vector<KxTextRect>>& candidates, double gap)
{
    const int k = FirstFree(candidates, gap);
    KxSeat seat;
    seat.free = k >= 0;
    if (seat.free) {
        seat.index = k;
        seat.offset = candidates[k].front().centre - candidates.front().front().centre;
    } else {
        Report(name);
    }
    if (!candidates.empty()) {
        for (const KxTextRect& r : candidates[seat.index])
            AddFixed(r);
    }
    return seat;
}

KxSeat KxLabelRoom::SeatText(const CKdDraw& draw, const CString& name, const CKdObjectId& text, double rotation,
                             double height, const KxMoves& moves, double gap)
{
    KxTextRect place;
    if (!Measure(draw, text, rotation, height, place)) {
        Report(name);
        return KxSeat{0, false, CKmVector3d()};
    }
    const std::vector<KxTextRect> candidates = KxDrafterCandidates(place, moves, gap);
    KxSeat seat = Seat(name, candidates, gap, text);
    seat.onLeader = seat.free && moves.leader > 0.0 && seat.index + 1 == static_cast<int>(candidates.size());
    if (seat.index != 0)
        draw.EditEntMove(text, seat.offset);
    return seat;
}

void KxLabelRoom::SeatChainTexts(const CKdDraw& draw, const CString& name, const CKdObjectIdArray& chain,
                                 CKdEnum::DimMode mode, const KxChainMoves& moves)
{
#if KXPLOT_PREVIEW_BUILD
    (void)draw, (void)name, (void)chain, (void)mode, (void)moves;
#else
    // The chain's texts stand last in the room, in chain order.
    std::vector<int> slot(chain.GetSize(), -1);
    for (int i = 0; i < chain.GetSize(); ++i) {
        CKmExtents3d box;
        if (!draw.GetDimTextBox(chain[i], box) || box.ExtentsNull())
            continue;
        slot[i] = Count();
        AddFixed(KxUprightRect(box), chain[i]);
    }
    // The chain's extension lines, along the line where each stands and
    // across it from its point to past the dimension line.
    struct Extension
    {
        double along, lo, hi;
    };
    std::vector<Extension> extensions;
    const auto direction = [mode](const CKmPoint3d& x1, const CKmPoint3d& x2) {
        if (mode == CKdEnum::DimVertical)
            return CKmVector3d(0.0, 1.0, 0.0);
        if (mode == CKdEnum::DimAligned && x1.DistanceTo(x2) > 0.0)
            return (x2 - x1).GetNormal();
        return CKmVector3d(1.0, 0.0, 0.0);
    };
    for (int i = 0; moves.clearOfLines && i < chain.GetSize(); ++i) {
        CKmPoint3d x1, x2, d;
        if (slot[i] < 0 || !draw.GetAlignDimEntPoint(chain[i], &x1, &x2, &d, nullptr))
            continue;
        const CKmVector3d u = direction(x1, x2);
        const CKmVector3d n(-u.y, u.x, 0.0);
        const double over = 0.5 * draw.GetDimTextHeight(chain[i]);
        for (const CKmPoint3d& p : {x1, x2}) {
            const double from = p.x * n.x + p.y * n.y, to = d.x * n.x + d.y * n.y;
            const double end = to + (to >= from ? over : -over);
            extensions.push_back({p.x * u.x + p.y * u.y, std::min(from, end), std::max(from, end)});
        }
    }
    double chainLo = std::numeric_limits<double>::max(), chainHi = -std::numeric_limits<double>::max();
    for (const Extension& x : extensions) {
        chainLo = std::min(chainLo, x.along);
        chainHi = std::max(chainHi, x.along);
    }
    for (int i = 0; i < chain.GetSize(); ++i) {
        CKmPoint3d x1, x2;
        if (slot[i] < 0 || !draw.GetAlignDimEntPoint(chain[i], &x1, &x2, nullptr, nullptr))
            continue;
        const KxTextRect place = m_Placed[slot[i]].rect;
        const CKmVector3d u = direction(x1, x2);
        const CKmVector3d n(-u.y, u.x, 0.0);
        // A box's stretch along the line.
        auto span = [&u](const KxTextRect& r) {
            const double c = r.centre.x * u.x + r.centre.y * u.y;
            const double e = r.halfLength * std::fabs(r.along.x * u.x + r.along.y * u.y) +
                             r.halfHeight * std::fabs(-r.along.y * u.x + r.along.x * u.y);
            return std::make_pair(c - e, c + e);
        };
        const auto [lo, hi] = span(place);
        const double e0 = std::min(x1.x * u.x + x1.y * u.y, x2.x * u.x + x2.y * u.y);
        const double e1 = std::max(x1.x * u.x + x1.y * u.y, x2.x * u.x + x2.y * u.y);
        const double depth = 2.0 * (place.halfLength * std::fabs(place.along.x * n.x + place.along.y * n.y) +
                                    place.halfHeight * std::fabs(-place.along.y * n.x + place.along.x * n.y));
        const double gap = moves.gap + moves.gapHeights * depth;
        const double slideGap = moves.slideGap + moves.slideHeights * depth;
        // Whether a box stands across an extension line of the chain.
        const auto struck = [&](const KxTextRect& r) {
            if (extensions.empty())
                return false;
            const auto [rlo, rhi] = span(r);
            const double c = r.centre.x * n.x + r.centre.y * n.y;
            const double e = r.halfLength * std::fabs(r.along.x * n.x + r.along.y * n.y) +
                             r.halfHeight * std::fabs(-r.along.y * n.x + r.along.x * n.y);
            for (const Extension& x : extensions)
                if (x.along > rlo + kTouch && x.along < rhi - kTouch && x.lo < c + e - kTouch && x.hi > c - e + kTouch)
                    return true;
            return false;
        };
        // The first text seated before it (or not of the chain) that it meets.
        int met = -1;
        const Vicinity placeNear = VicinityOf(place, gap);
        AnyWithin(placeNear.centre, placeNear.x, placeNear.y, placeNear.usable, [&](int j) {
            if (j >= slot[i])
                return true;
            if (Meets(place, m_Placed[j], gap))
                met = j;
            return met >= 0;
        });
        const bool wider = moves.wider && !(lo > e0 && hi < e1);
        if (met < 0 && !wider && !struck(place))
            continue;
        // Away from what it met along the line, unless told which way.
        const CKmVector3d toMet = met < 0 ? CKmVector3d() : m_Placed[met].rect.centre - place.centre;
        double onward = moves.toward;
        if (onward == 0.0)
            onward = met < 0 || toMet.x * u.x + toMet.y * u.y < 0.0 ? 1.0 : -1.0;
        const auto isFree = [&](const KxTextRect& r) {
            if (!OnPage(r))
                return -2;
            if (struck(r))
                return -3;
            const Vicinity near = VicinityOf(r, gap);
            int in = -1;
            AnyWithin(near.centre, near.x, near.y, near.usable, [&](int j) {
                if (j != slot[i] && Meets(r, m_Placed[j], gap))
                    in = j;
                return in >= 0;
            });
            return in;
        };
        // Each try: where it goes and, for a slide, which way along the line.
        std::vector<std::pair<CKmVector3d, double>> tries;
        for (const double way : {onward, -onward}) {
            if (!(way == onward ? moves.slideAway : moves.slideBack))
                continue;
            const CKmVector3d past = way > 0.0 ? u * (e1 + slideGap - lo) : u * (e0 - slideGap - hi);
            tries.emplace_back(moves.fromPlace ? CKmVector3d() : past, way);
        }
        // Across, away from the dimension line.
        const double side = ((place.centre - x1).x * n.x + (place.centre - x1).y * n.y) < 0.0 ? -1.0 : 1.0;
        for (int t = 1; t <= moves.tiers; ++t) {
            const CKmVector3d out = n * (side * t * (moves.clearOfLines ? depth + gap : depth));
            tries.emplace_back(out, 0.0);
            if (moves.clearOfLines) {
                tries.emplace_back(out, onward);
                tries.emplace_back(out, -onward);
            }
        }
        bool seated = false;
        for (const auto& [by, way] : tries) {
            KxTextRect moved = place;
            moved.centre = moved.centre + by;
            int in = isFree(moved);
            // Slid on past what stands in its way, each at most once.
            for (int k = 0; moves.pastWhatItMeets && way != 0.0 && in >= 0 && k < Count(); ++k) {
                const auto [mlo, mhi] = span(moved);
                const auto [olo, ohi] = span(m_Placed[in].rect);
                moved.centre = moved.centre + u * (way > 0.0 ? ohi + slideGap - mlo : olo - slideGap - mhi);
                in = isFree(moved);
            }
            // A text stepped out a tier stays over the chain, clear of what
            // stands past its ends (cut marks, the page's edge).
            if (in == -1 && !extensions.empty() && (by.x * n.x + by.y * n.y) != 0.0) {
                const auto [mlo, mhi] = span(moved);
                in = mlo < chainLo - kTouch || mhi > chainHi + kTouch ? -4 : -1;
            }
            if (in == -1) {
                const CKmVector3d offset = moved.centre - place.centre;
                if (offset.x != 0.0 || offset.y != 0.0)
                    draw.EditDimMoveText(chain[i], offset.x, offset.y, 0, 0);
                m_Placed[slot[i]].rect = moved;
                Replaced(slot[i]);
                seated = true;
                break;
            }
        }
        if (!seated)
            Report(name + L" " + draw.GetAlignDimText(chain[i], 1));
    }
#endif
}

KxSeat KxLabelRoom::SeatDimText(const CKdDraw& draw, const CString& name, const CKdObjectId& dim,
                                 CKdEnum::DimMode mode, const std::vector<KxStagger>& tries, double margin, bool report)
{
#if KXPLOT_PREVIEW_BUILD
    (void)draw, (void)name, (void)dim, (void)mode, (void)tries, (void)margin, (void)report;
    return KxSeat();
#else
    // Boxes that overlap by less than this stand apart.
    constexpr double kApart = 1e-6;
    // Dimension texts nearer than this part of their height along their
    // line read as one number.
    constexpr double kNumberGap = 0.3;
    CKmExtents3d box;
    CKmPoint3d x1, x2, d;
    if (!draw.GetDimTextBox(dim, box) || !draw.GetAlignDimEntPoint(dim, &x1, &x2, &d, nullptr)) {
        Report(name);
        return KxSeat{0, false, CKmVector3d()};
    }
    const KxTextRect place = KxUprightRect(box);
    auto keep = [&](const CKmVector3d& offset) {
        KxTextRect r = place;
        r.centre = r.centre + offset;
        r.halfLength += margin;
        r.halfHeight += margin;
        AddFixed(r, dim);
    };
    // Across the dimension line: the normal of the measured direction.
    const CKmVector3d u = MeasuredDirection(mode, x1, x2);
    const double length = std::hypot(u.x, u.y);
    if (!(length > 0.0)) {
        keep(CKmVector3d());
        Report(name + L" " + draw.GetAlignDimText(dim, 1));
        return KxSeat{0, false, CKmVector3d()};
    }
    const double nx = -u.y / length, ny = u.x / length;
    const double side = (place.centre.x - d.x) * nx + (place.centre.y - d.y) * ny;
    const double sign = side < 0.0 ? -1.0 : 1.0;
    const double W = 2.0 * place.halfLength, H = 2.0 * place.halfHeight;
    const double tier = std::fabs(W * nx) + std::fabs(H * ny) + 0.5;
    const double stride = std::fabs(W * ny) + std::fabs(H * nx) + 0.5;
    const double gap = kNumberGap * draw.GetDimTextHeight(dim);
    // Each place in turn, by its offset and the box that must meet nothing
    // there, until one is free: most texts take one of the first.
    int tried = 0;
    CKmVector3d taken;
    auto free = [&](double across, double slide, double spaced) {
        const CKmVector3d offset(across * nx + slide * ny, across * ny - slide * nx, 0.0);
        KxTextRect r = place;
        r.centre = r.centre + offset;
        r.halfLength += spaced * std::fabs(ny);
        r.halfHeight += spaced * std::fabs(nx);
        if (!IsFree(r, -kApart)) {
            ++tried;
            return false;
        }
        taken = offset;
        return true;
    };
    const auto seek = [&] {
        for (const KxStagger& t : tries) {
            std::vector<double> across = {0.0, -2.0 * side};
            for (int k = 1; k <= t.tiers; ++k) {
                across.push_back(k * sign * tier);
                across.push_back(-2.0 * side - k * sign * tier);
            }
            if (t.fromPoints) {
                // Its place, then out from the points' side of the line.
                const bool inside = ((x1.x - d.x) * nx + (x1.y - d.y) * ny) * side > 0.0;
                across = {0.0};
                if (inside)
                    across.push_back(-2.0 * side);
                for (int k = 1; k <= t.tiers; ++k)
                    across.push_back(inside ? -2.0 * side - k * sign * tier : k * sign * tier);
                if (across.size() < 2)
                    across.push_back(across.back());
            }
            if (free(across[0], 0.0, gap) || free(across[1], 0.0, gap))
                return true;
            for (int j = 0; j <= t.slides; ++j) {
                for (const double way : {1.0, -1.0}) {
                    if (j == 0 && way < 0.0)
                        continue;
                    for (const double a : across)
                        if (free(a, way * j * stride, 0.0))
                            return true;
                }
            }
        }
        return false;
    };
    if (seek()) {
        if (taken.x != 0.0 || taken.y != 0.0)
            draw.EditDimMoveText(dim, taken.x, taken.y, 0, 0);
        keep(taken);
        return KxSeat{tried, true, taken};
    }
    keep(CKmVector3d());
    if (report)
        Report(name + L" " + draw.GetAlignDimText(dim, 1));
    return KxSeat{0, false, CKmVector3d()};
#endif
}

double KxLabelRoom::SeatCrowdedTextsAcross(const CKdDraw& draw, const CString& name, const CKdObjectIdArray& chain,
                                           CKdEnum::DimMode mode, double towards, double clear)
{
#if KXPLOT_PREVIEW_BUILD
    (void)draw, (void)name, (void)chain, (void)mode, (void)towards;
    return clear;
#else
    // Gap to the extension lines' reach or the dimension line, and the
    // least room a fitting text leaves in its run, in text heights.
    constexpr double kAcrossGap = 0.3;
    constexpr double kFitRoom = 0.2;
    const int n = chain.GetSize();
    const bool vertical = mode == CKdEnum::DimVertical;
    // Along and across the line of a point.
    const auto along = [vertical](const CKmPoint3d& p) { return vertical ? p.y : p.x; };
    const auto across = [vertical](const CKmPoint3d& p) { return vertical ? p.x : p.y; };
    CKmPoint3d line;
    CKmExtents3d first;
    if (n < 3 || !draw.GetAlignDimEntPoint(chain[0], nullptr, nullptr, &line, nullptr) ||
        !draw.GetDimTextBox(chain[0], first))
        return clear;
    // The side the chain's texts do not stand on, and how far its lines
    // reach past the dimension line there.
    const double side = across(first.CenterPt()) > across(line) ? -1.0 : 1.0;
    double reach = 0.0;
    for (int i = 0; i < n; ++i) {
        CKmPoint3d d;
        CKmExtents3d all;
        if (!draw.GetAlignDimEntPoint(chain[i], nullptr, nullptr, &d, nullptr) || !draw.GetEntityGeomExtents(chain[i], all))
            return clear;
        reach = std::max(reach, side > 0.0 ? across(all.MaxPoint()) - across(d) : across(d) - across(all.MinPoint()));
    }
    const bool outer = side * towards > 0.0;
    // The moved texts, seated once all have moved.
    std::vector<std::pair<int, KxTextRect>> moved;
    for (int i = 1; i + 1 < n; ++i) {
        CKmPoint3d a, b, d;
        CKmExtents3d box;
        if (!draw.GetAlignDimEntPoint(chain[i], &a, &b, &d, nullptr) || !draw.GetDimTextBox(chain[i], box))
            continue;
        const double height = across(box.MaxPoint()) - across(box.MinPoint());
        const double length = along(box.MaxPoint()) - along(box.MinPoint());
        // Within a height of a neighbour's text along the line, in its column.
        const CKmVector3d grow = vertical ? CKmVector3d(0.0, height, 0.0) : CKmVector3d(height, 0.0, 0.0);
        const CKmExtents3d column(box.MinPoint() - grow, box.MaxPoint() + grow);
        bool crowded = false;
        for (const int j : {i - 1, i + 1}) {
            CKmExtents3d other;
            crowded = crowded || (draw.GetDimTextBox(chain[j], other) && other.Overlaps(column));
        }
        if (!crowded || (!outer && length > std::fabs(along(b) - along(a)) - kFitRoom * height))
            continue;
        const double to = across(d) + side * ((outer ? reach : 0.0) + kAcrossGap * height + height / 2.0);
        const double by = to - across(box.CenterPt());
        const double slide = (along(a) + along(b)) / 2.0 - along(box.CenterPt());
        const CKmVector3d offset = vertical ? CKmVector3d(by, slide, 0.0) : CKmVector3d(slide, by, 0.0);
        KxTextRect rect = KxUprightRect(box);
        rect.centre = rect.centre + offset;
        if (!IsFree(rect, 0.0)) {
            Report(name + L" " + draw.GetAlignDimText(chain[i], 1));
            continue;
        }
        draw.EditDimMoveText(chain[i], offset.x, offset.y, 0, 0);
        moved.emplace_back(i, rect);
        if (outer) {
            const double far = to + side * height;
            clear = side > 0.0 ? std::max(clear, far) : std::min(clear, far);
        }
    }
    for (const auto& [i, rect] : moved)
        AddFixed(rect, chain[i]);
    return clear;
#endif
}

void KxLabelRoom::SeatChainEnds(const CKdDraw& draw, const CString& name, const CKdObjectIdArray& chain,
                                CKdEnum::DimMode mode, double heights)
{
    const int n = chain.GetSize();
    if (n < 2)
        return;
    KxChainMoves moves;
    moves.gap = 0.0;
    moves.gapHeights = heights;
    moves.slideGap = 0.0;
    moves.slideHeights = heights;
    moves.pastWhatItMeets = true;
    moves.fromPlace = true;
    for (const auto& [end, next, way] : {std::tuple{0, 1, -1}, std::tuple{n - 1, n - 2, 1}}) {
        CKdObjectIdArray neighbour, text;
        neighbour.Add(chain[next]);
        text.Add(chain[end]);
        KxLabelRoom room;
        room.AddDimTexts(draw, neighbour);
        moves.toward = way;
        room.SeatChainTexts(draw, name, text, mode, moves);
        m_Unplaced.insert(m_Unplaced.end(), room.Unplaced().begin(), room.Unplaced().end());
    }
}

GIRDERPLOT_END_NAMESPACE

#include "KxLabelRoom.h"

#include "CKmExtents3d.h"

#include <algorithm>
#include <cmath>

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

void Project(const KxTextRect& r, const CKmVector3d& axis, double& lo, double& hi)
{
    const CKmVector3d normal(-r.along.y, r.along.x, 0.0);
    const double c = r.centre.x * axis.x + r.centre.y * axis.y;
    const double e = r.halfLength * std::fabs(r.along.x * axis.x + r.along.y * axis.y) +
                     r.halfHeight * std::fabs(normal.x * axis.x + normal.y * axis.y);
    lo = c - e;
    hi = c + e;
}
} // namespace

bool KxTextRectsOverlap(const KxTextRect& a, const KxTextRect& b, double tolerance)
{
    for (const KxTextRect* r : {&a, &b}) {
        for (const CKmVector3d& axis : {r->along, CKmVector3d(-r->along.y, r->along.x, 0.0)}) {
            double a0 = 0.0, a1 = 0.0, b0 = 0.0, b1 = 0.0;
            Project(a, axis, a0, a1);
            Project(b, axis, b0, b1);
            if (std::min(a1, b1) - std::max(a0, b0) <= tolerance)
                return false;
        }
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

void KxLabelRoom::AddFixed(const KxTextRect& rect, const CKdObjectId& id)
{
    m_Placed.push_back(Placed{id, rect, Reach()});
}

void KxLabelRoom::AddDimTexts(const CKdDraw& draw, const CKdObjectIdArray& dims)
{
#if KXPLOT_PREVIEW_BUILD
    // The preview measures no dimension texts.
    (void)draw, (void)dims;
#else
    for (int i = 0; i < dims.GetSize(); ++i) {
        CKmExtents3d box;
        if (!draw.GetDimTextBox(dims[i], box))
            continue;
        KxTextRect rect;
        rect.centre = CKmPoint3d((box.MinPoint().x + box.MaxPoint().x) / 2.0,
                                 (box.MinPoint().y + box.MaxPoint().y) / 2.0, 0.0);
        rect.halfLength = (box.MaxPoint().x - box.MinPoint().x) / 2.0;
        rect.halfHeight = (box.MaxPoint().y - box.MinPoint().y) / 2.0;
        AddFixed(rect);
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
    for (const Placed& p : m_Placed) {
        if (KxTextRectsOverlap(rect, p.rect, -gap))
            return false;
    }
    return true;
}

bool KxLabelRoom::IsClearBut(const KxTextRect& rect, double gap, const CKdObjectId& skip) const
{
    for (const Placed& p : m_Placed) {
        if ((skip.IsNull() || !(p.id == skip)) && KxTextRectsOverlap(rect, p.rect, -gap))
            return false;
    }
    return true;
}

void KxLabelRoom::Moved(const CKdObjectId& id, const CKmVector3d& offset)
{
    for (Placed& p : m_Placed) {
        if (p.id == id)
            p.rect.centre = p.rect.centre + offset;
    }
}

bool KxLabelRoom::FreeStep(const Placed& label, int skip, CKmVector3d& offset) const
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
            bool clear = true;
            for (int i = 0; i < Count() && clear; ++i)
                clear = i == skip || !KxTextRectsOverlap(moved, m_Placed[i].rect, -kGap);
            if (clear) {
                offset = d;
                return true;
            }
        }
    }
    return false;
}

CKmVector3d KxLabelRoom::Place(const CKdDraw& draw, const CKdObjectId& text, double rotation, double height,
                               const Reach& reach)
{
    const CKmVector3d none(0.0, 0.0, 0.0);
    Placed label{text, {}, reach};
    if (!Measure(draw, text, rotation, height, label.rect))
        return none;
    std::vector<int> met;
    for (int i = 0; i < Count(); ++i) {
        if (KxTextRectsOverlap(label.rect, m_Placed[i].rect, kTouch))
            met.push_back(i);
    }
    CKmVector3d offset = none;
    if (!met.empty()) {
        if (FreeStep(label, -1, offset)) {
            draw.EditEntMove(text, offset);
            label.rect.centre = label.rect.centre + offset;
        } else {
            // The new label stays; each label it meets steps aside on its own bar.
            m_Placed.push_back(label);
            for (int i : met) {
                CKmVector3d away;
                if (FreeStep(m_Placed[i], i, away)) {
                    draw.EditEntMove(m_Placed[i].id, away);
                    m_Placed[i].rect.centre = m_Placed[i].rect.centre + away;
                }
            }
            return none;
        }
    }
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
    std::vector<KxTextRect> fixed;
    for (const Placed& p : m_Placed)
        fixed.push_back(p.rect);
    for (const BarLabel& o : others) {
        KxTextRect r;
        if (o.text != a.text && o.text != b.text && Measure(draw, o.text, o.rotation, height, r))
            fixed.push_back(r);
    }
    auto clearOfRoom = [&fixed](const KxTextRect& r) {
        for (const KxTextRect& f : fixed) {
            if (KxTextRectsOverlap(r, f, -kGap))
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

GIRDERPLOT_END_NAMESPACE

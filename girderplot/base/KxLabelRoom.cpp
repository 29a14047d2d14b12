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

void KxLabelRoom::AddFixed(const KxTextRect& rect)
{
    m_Placed.push_back(Placed{CKdObjectId(), rect, Reach()});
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
        const double tolerance = k == 0 ? kTouch : -kGap;
        bool clear = true;
        for (int i = 0; i < Count() && clear; ++i)
            clear = !KxTextRectsOverlap(candidates[k], m_Placed[i].rect, tolerance);
        if (clear)
            return static_cast<int>(k);
    }
    return -1;
}

bool KxLabelRoom::FreeStep(const Placed& label, int skip, CKmVector3d& offset) const
{
    const double step = 2.0 * label.rect.halfLength + kGap;
    if (!(step > 0.0))
        return false;
    // Nearer places first, forward before back at equal distance.
    const int forward = static_cast<int>(std::floor(label.reach.forward / step + 1e-9));
    const int back = static_cast<int>(std::floor(label.reach.back / step + 1e-9));
    for (int k = 1; k <= std::max(forward, back); ++k) {
        for (int sign : {1, -1}) {
            if (k > (sign > 0 ? forward : back))
                continue;
            KxTextRect moved = label.rect;
            const CKmVector3d d = moved.along * (sign * k * step);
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

GIRDERPLOT_END_NAMESPACE

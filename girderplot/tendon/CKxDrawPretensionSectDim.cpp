// The code tables and the dimensions of the section pages: concrete sizes,
// centre line and slope marks, duct chains over the deck, duct depths and
// the duct positions in every web and in the bottom slab.
#include "CKxDrawPretensionSect.h"

#if !KXPLOT_PREVIEW_BUILD

#include "CKxDrawPretensionCode.h"

#include "CKxTrigidContour.h"
#include "KxBoxColumns.h"
#include "KxDimRows.h"
#include "KxLabelRoom.h"
#include "KxLeaderRoute.h"
#include "CKmSegmentBox.h"

#include "CKdContinueDimInfo.h"
#include "CKdEntity.h"
#include "KdDrawBackEnd.h"

#include "CKmArrayOperator.h"
#include "CKmCurrency.h"
#include "CKmMatrix3d.h"
#include "CKmRealOperator.h"
#include "CKmStringOperator.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <optional>
#include <cmath>

GIRDERPLOT_BEGIN_NAMESPACE

namespace
{
void Push(CKxPointArray& points, CKmPoint3d p) { points.Add(p); }
bool Eq(double a, double b) { return CKmRealOperator::RealEqual(a, b, -1.0, -1.0); }

// Under the box, below the bottom ducts' chain (4 under it): the widths
// chain, two tiers of that chain's staggered texts further down, and then
// the bottom code tables.
constexpr double kWidthsBelow = 12.0;
constexpr double kTablesBelow = 15.0;
// The code tables above the deck stand this far over its top at least (those
// under the box kTablesBelow under its bottom), and this far past the reach
// of the dimension rows between.
constexpr double kTablesAbove = 22.0;
constexpr double kTablesOverRows = 0.7;
// The deck width keeps this many of their heights from the texts of the
// ducts' chain under it: room for a text that the seating lifts a tier off
// a line it stands on, and a gap.
constexpr double kWidthOverTexts = 1.25;
// The widths below keep this many heights from the texts of the bottom
// ducts' chain over them: room for a whole tier of texts that the seating
// moves out from among the ducts' extension lines, and a gap.
constexpr double kWidthsUnderTexts = 2.5;
// The ducts' chain over the deck starts its extension lines this many
// texts' heights over the chains over the webs' tops.
constexpr double kDuctChainOverWebTops = 0.3;
CKmVector3d Dy(double dy) { return CKmVector3d(0.0, dy, 0.0); }

// Distinct values ascending (descending when down), equal ones dropped.
std::vector<double> Distinct(const CKxRealArray& values, bool down = false)
{
    std::vector<double> v;
    for (int i = 0; i < values.GetSize(); ++i)
        v.push_back(values[i]);
    std::sort(v.begin(), v.end());
    if (down)
        std::reverse(v.begin(), v.end());
    std::vector<double> out;
    for (double d : v)
        if (out.empty() || !Eq(out.back(), d))
            out.push_back(d);
    return out;
}

// Sorted by x; a point whose x falls within half a centimetre (at the
// drawing scale) of the previous one is dropped, so that a horizontal chain
// has no empty span.
void ThinByX(CKxPointArray& points, double scale)
{
    CKmArrayOperator::SortPointArrayCoord(points, 0, 1);
    const double tolerance = 5.0 / scale;
    CKxPointArray kept;
    for (int i = 0; i < points.GetSize(); ++i)
        if (kept.GetSize() == 0 || points[i].x - kept[kept.GetSize() - 1].x > tolerance)
            kept.Add(points[i]);
    points.Copy(kept);
}

// The x of the line a-b at height y (a's x for a level line).
double XAt(const CKmPoint3d& a, const CKmPoint3d& b, double y)
{
    int ok = 0;
    const CKmPoint3d p = CKmCurrency::GetLinePointByCoordinate(a, b, y, 0, &ok);
    return ok != 0 ? p.x : a.x;
}

// The box round all the given boxes.
CKmExtents3d BoxAround(const std::vector<CKmExtents3d>& boxes)
{
    CKmExtents3d around;
    for (const CKmExtents3d& box : boxes)
        around.AddExtents(box);
    return around;
}
} // namespace

// ---------- helpers ----------

void CKxDrawPretensionSect::DimOne(const CKmPoint3d& a, const CKmPoint3d& b, int mode, double gap, double offset,
                                   const CString& text)
{
    // A length of an exact half centimetre prints its half, as the chains
    // beside it do (90.5 over 0.5 + 50 + 40, not 90).
    CString shown = text;
    if (shown.IsEmpty() && (mode == CKdEnum::DimHorizontal || mode == CKdEnum::DimVertical)) {
        const double cm = std::fabs(mode == CKdEnum::DimVertical ? b.y - a.y : b.x - a.x) * Scale() / 10.0;
        const double halves = std::round(2.0 * cm);
        if (std::fabs(2.0 * cm - halves) <= 1e-6 && std::fmod(halves, 2.0) == 1.0)
            shown = CKmStringOperator::GetRealString(halves / 2.0, -1);
    }
    CKdObjectId id;
    if (CKdDraw::CreateEntAlignDimension(a, b, static_cast<CKdEnum::DimMode>(mode), gap, offset, shown, &id) != 0)
        KeepDim(id, mode);
}

void CKxDrawPretensionSect::KeepDim(const CKdObjectId& id, int mode)
{
    if (!id.IsNull())
        m_pageDims.emplace_back(id, mode);
}

void CKxDrawPretensionSect::DimDepth(const CKmPoint3d& a, const CKmPoint3d& b, double offset)
{
    const size_t drawn = m_pageDims.size();
    DimOne(a, b, CKdEnum::DimVertical, 0.0, offset);
    if (m_pageDims.size() > drawn)
        m_depthDims.push_back(m_pageDims.back().first);
}

void CKxDrawPretensionSect::StepDepthsOffTexts(const std::vector<CKmExtents3d>& placed)
{
    // Up to this many steps of half a text height either way, the text up to
    // kTextSlides of them along the line (kTextGap of its height from the
    // other dimensions' texts), the line this many text heights at least from
    // the centre line.
    constexpr int kSteps = 8;
    constexpr int kTextSlides = 4;
    constexpr double kTextGap = 0.3;
    constexpr double kCentreGap = 0.5;
    constexpr double kTouch = 1e-6;
    std::vector<CKmExtents3d> obstacles = placed;
    if (!m_noteBox.ExtentsNull())
        obstacles.push_back(m_noteBox);
    const size_t firstDuct = obstacles.size();
    for (const DuctSymbol& duct : m_ductSymbols) {
        const double r = duct.kind == 2 ? 1.5 * duct.radius : DuctRadius();
        obstacles.emplace_back(duct.centre - CKmVector3d(r, r, 0.0), duct.centre + CKmVector3d(r, r, 0.0));
    }
    const size_t lastDuct = obstacles.size();
    for (const auto& dim : m_pageDims) {
        CKmExtents3d box;
        if (CKdDraw::GetDimTextBox(dim.first, box) != 0)
            obstacles.push_back(box);
    }
    const auto same = [](const CKmExtents3d& a, const CKmExtents3d& b) {
        return (a.MinPoint() - b.MinPoint()).GetLength() < kTouch && (a.MaxPoint() - b.MaxPoint()).GetLength() < kTouch;
    };
    const double centreX = m_captionLine[0].x;
    // The lines of the dimensions but the depths, which alone move here, read once.
    const auto isDepth = [this](const CKdObjectId& id) {
        return std::find(m_depthDims.begin(), m_depthDims.end(), id) != m_depthDims.end();
    };
    std::vector<std::vector<CKdEntity::Segment>> strokesOf(m_pageDims.size());
    for (size_t d = 0; d < m_pageDims.size(); ++d)
        if (!isDepth(m_pageDims[d].first))
            CKdEntity::GetDimStrokes(m_pageDims[d].first.ConvertTo(), strokesOf[d]);
    for (const CKdObjectId& id : m_depthDims) {
        CKmPoint3d a, b, on;
        CKmExtents3d own;
        if (CKdDraw::GetAlignDimEntPoint(id, &a, &b, &on, nullptr) == 0 || CKdDraw::GetDimTextBox(id, own) == 0 ||
            std::fabs(a.x - b.x) > kTouch || std::fabs(on.x - a.x) <= kTouch)
            continue;
        const double h = CKdDraw().GetDimTextHeight(id);
        const double beyond = CKdDraw::GetDimExtensionBeyond(id);
        // Its line as drawn: past its extension lines where the arrows stand outside.
        double lineLow = std::min(a.y, b.y), lineHigh = std::max(a.y, b.y);
        std::vector<CKdEntity::Segment> ownStrokes;
        CKdEntity::GetDimStrokes(id.ConvertTo(), ownStrokes);
        for (const CKdEntity::Segment& s : ownStrokes)
            if (std::fabs(s.a.x - on.x) <= kTouch && std::fabs(s.b.x - on.x) <= kTouch)
                lineLow = std::min({lineLow, s.a.y, s.b.y}), lineHigh = std::max({lineHigh, s.a.y, s.b.y});
        // All its lines and text places lie within `reach`: what lies wholly
        // outside it is never met, and is left out of the tests below.
        const double stepReach = kSteps * h / 2.0, slideReach = kTextSlides * h / 2.0 + kTextGap * h;
        const double reachLowX = std::min({a.x, on.x - stepReach - beyond, own.MinPoint().x - stepReach}) - 1.0;
        const double reachHighX = std::max({a.x, on.x + stepReach + beyond, own.MaxPoint().x + stepReach}) + 1.0;
        const double reachLowY = std::min({lineLow, own.MinPoint().y - slideReach}) - 1.0;
        const double reachHighY = std::max({lineHigh, own.MaxPoint().y + slideReach}) + 1.0;
        const auto apart = [&](double lowX, double lowY, double highX, double highY) {
            return highX < reachLowX || lowX > reachHighX || highY < reachLowY || lowY > reachHighY;
        };
        std::vector<size_t> near;
        for (size_t i = 0; i < obstacles.size(); ++i) {
            const CKmExtents3d& o = obstacles[i];
            if (o.ExtentsNull() || !apart(std::min(o.MinPoint().x, o.MaxPoint().x), std::min(o.MinPoint().y, o.MaxPoint().y),
                                          std::max(o.MinPoint().x, o.MaxPoint().x), std::max(o.MinPoint().y, o.MaxPoint().y)))
                near.push_back(i);
        }
        // The obstacles its lines run through with its line at x: a text
        // struck through misreads, so it counts as two duct symbols.
        const auto struck = [&](double x) {
            const double past = x >= a.x ? beyond : -beyond;
            const std::array<std::pair<CKmPoint3d, CKmPoint3d>, 3> lines = {
                std::pair{CKmPoint3d(x, lineLow, 0.0), CKmPoint3d(x, lineHigh, 0.0)},
                std::pair{a, CKmPoint3d(x + past, a.y, 0.0)}, std::pair{b, CKmPoint3d(x + past, b.y, 0.0)}};
            long n = 0;
            for (const size_t i : near)
                if (!same(obstacles[i], own) && std::any_of(lines.begin(), lines.end(), [&](const auto& l) {
                        return CKmSegmentBox::Crosses(l.first, l.second, obstacles[i]);
                    }))
                    n += i >= firstDuct && i < lastDuct ? 1 : 2;
            return n;
        };
        // The other dimensions' lines as they stand now (the depths before
        // this one may have stepped), each with the dimension it belongs to.
        std::vector<std::pair<size_t, CKdEntity::Segment>> lines;
        for (size_t d = 0; d < m_pageDims.size(); ++d) {
            if (m_pageDims[d].first == id)
                continue;
            if (isDepth(m_pageDims[d].first)) {
                strokesOf[d].clear();
                CKdEntity::GetDimStrokes(m_pageDims[d].first.ConvertTo(), strokesOf[d]);
            }
            for (const CKdEntity::Segment& s : strokesOf[d])
                if (!apart(std::min(s.a.x, s.b.x), std::min(s.a.y, s.b.y), std::max(s.a.x, s.b.x), std::max(s.a.y, s.b.y)))
                    lines.emplace_back(d, s);
        }
        // How many other dimensions run a line through a box.
        const auto dimsThrough = [&lines](const CKmExtents3d& box) {
            std::vector<size_t> through;
            for (const auto& [d, l] : lines)
                if ((through.empty() || through.back() != d) &&
                    CKmSegmentBox::Crosses(CKmPoint3d(l.a.x, l.a.y, 0.0), CKmPoint3d(l.b.x, l.b.y, 0.0), box))
                    through.push_back(d);
            return static_cast<long>(through.size());
        };
        // Where its text goes with the line at x: beside it as it stands, or
        // slid along it by half text heights (its middle within the measured
        // run), to the place that meets no obstacle and the fewest other
        // dimensions' lines. At its own place it may stay whatever it meets.
        struct TextPlace
        {
            bool free = false;
            long through = 0;
            double dy = 0.0;
        };
        const double runLow = std::min(a.y, b.y), runHigh = std::max(a.y, b.y);
        const auto textPlace = [&](double x) {
            TextPlace best;
            for (int s = 0; s <= kTextSlides; ++s)
                for (const double way : {1.0, -1.0}) {
                    const double dy = way * s * h / 2.0;
                    const double middle = own.CenterPt().y + dy;
                    if ((s == 0 && way < 0.0) || (s > 0 && (middle < runLow || middle > runHigh)))
                        continue;
                    const CKmVector3d by(x - on.x, dy, 0.0);
                    const CKmExtents3d moved(own.MinPoint() + by, own.MaxPoint() + by);
                    // The other dimensions' texts it keeps the gap from along its line.
                    const CKmVector3d gap(0.0, kTextGap * h, 0.0);
                    const CKmExtents3d spaced(moved.MinPoint() - gap, moved.MaxPoint() + gap);
                    const bool home = x == on.x && s == 0;
                    bool meets = false;
                    for (size_t k = 0; k < near.size() && !meets && !home; ++k) {
                        const size_t i = near[k];
                        meets = !same(obstacles[i], own) && obstacles[i].Overlaps(i >= lastDuct ? spaced : moved, -kTouch);
                    }
                    if (meets)
                        continue;
                    const long n = dimsThrough(moved);
                    if (!best.free || n < best.through)
                        best = TextPlace{true, n, dy};
                    if (n == 0)
                        return best;
                }
            return best;
        };
        // Another dimension's line through its text counts as one of its
        // lines through another text: a step that clears the one by running
        // into the other gains nothing.
        double best = on.x;
        TextPlace bestText = textPlace(on.x);
        long fewest = struck(on.x) + 2 * bestText.through;
        for (int k = 1; k <= kSteps && fewest > 0; ++k)
            for (const double way : {-1.0, 1.0}) {
                const double x = on.x + way * k * h / 2.0;
                if (std::fabs(x - centreX) < kCentreGap * h || std::fabs(x - a.x) < kTouch)
                    continue;
                const TextPlace place = textPlace(x);
                const long n = struck(x) + 2 * place.through;
                if (place.free && n < fewest) {
                    fewest = n;
                    best = x;
                    bestText = place;
                }
            }
        if (best == on.x && bestText.dy == 0.0)
            continue;
        // Stretched across from the extension lines' origins: they stay, the
        // line moves; the text goes beside it.
        if (best != on.x) {
            const double k = (best - a.x) / (on.x - a.x);
            CKdDraw::EditEntTransform(id, CKmMatrix3d::Scaling(CKmScale3d(k, 1.0, 1.0), CKmPoint3d(a.x, 0.0, 0.0)));
        }
        CKmExtents3d after;
        if (CKdDraw::GetDimTextBox(id, after) != 0) {
            const CKmVector3d shift = own.CenterPt() - after.CenterPt();
            CKdDraw::EditDimMoveText(id, shift.x + best - on.x, shift.y + bestText.dy, 0, 0);
        }
        // The next depths keep clear of where the text went.
        for (CKmExtents3d& box : obstacles)
            if (same(box, own))
                CKdDraw::GetDimTextBox(id, box);
    }
}

namespace
{
// Boxes that overlap by less than this stand apart.
constexpr double kOverlap = 1e-6;
// A caption out on a leader stands up to this many of its widths off the
// centre line, at heights this far apart; its leader keeps this far from
// the texts.
constexpr int kLeaderColumns = 8;
constexpr double kLeaderStep = 1.0;
constexpr double kLeaderClearance = 0.5;
// Below the box the caption stands this far at most under the centre line's
// end, in steps this long, clear of outlines and dimension lines by this.
constexpr double kBelowReach = 40.0;
constexpr double kCaptionStep = 0.5;
constexpr double kLineClearance = 1.0;
// The centre line drawn on breaks this far from a dimension text it passes.
constexpr double kLineGap = 0.5;
// An anchor's square reaches this many of its circle's radii from its centre.
constexpr double kAnchorSquare = 1.5;
// A room of the dimension lines near what is asked holds those this near it,
// more than any gap asked there and a leader's clearance.
constexpr double kNearLines = 2.0;

void AddBoxes(const CKdObjectIdArray& ids, std::vector<CKmExtents3d>& boxes)
{
    for (int i = 0; i < ids.GetSize(); ++i) {
        CKmExtents3d box;
        if (CKdDraw::GetEntityGeomExtents(ids[i], box) != 0 && !box.ExtentsNull())
            boxes.push_back(box);
    }
}

// The boxes of a caption's texts moved by (dx, dy).
std::vector<KxTextRect> Shifted(const std::vector<CKmExtents3d>& caption, double dx, double dy)
{
    std::vector<KxTextRect> rects;
    for (const CKmExtents3d& box : caption) {
        KxTextRect r = KxUprightRect(box);
        r.centre = r.centre + CKmVector3d(dx, dy, 0.0);
        rects.push_back(r);
    }
    return rects;
}
} // namespace

std::vector<CKmVector3d> CKxDrawPretensionSect::CaptionOffsets(const CKmExtents3d& column) const
{
    const CKrBoxSection& s = m_section;
    // Along the centre line between the bottom and the deck, on either side,
    // the least way up or down first; then along the rest of the centre
    // line; then a column further out on either side.
    const double low = std::min(s.ptBotLeft.y, s.ptBotRight.y) - column.MinPoint().y;
    const double high = s.ptCrown.y - column.MaxPoint().y;
    const double lineLow = std::min(m_captionLine[0].y, m_captionLine[1].y) - column.MinPoint().y;
    const double lineHigh = std::max(m_captionLine[0].y, m_captionLine[1].y) - column.MaxPoint().y;
    // Mirrored over the centre line, which stands at the crown only where
    // the deck slopes both ways.
    const double side = -2.0 * (column.MinPoint().x + column.MaxPoint().x) / 2.0 + m_captionLine[0].x + m_captionLine[1].x;
    const double out = (side > 0.0 ? -1.0 : 1.0) * 2.0 * (column.MaxPoint().x - column.MinPoint().x);
    std::vector<CKmVector3d> offsets;
    constexpr double kStep = 0.5;
    const auto along = [&](double lo, double hi, double skipLo, double skipHi, std::initializer_list<double> dxs) {
        const int steps = static_cast<int>(std::ceil(std::max(std::fabs(lo), std::fabs(hi)) / kStep));
        for (int k = 0; k <= steps; ++k) {
            for (const double dy : {k * kStep, -k * kStep}) {
                if (dy < lo - 1e-9 || dy > hi + 1e-9 || (k == 0 && dy < 0.0) ||
                    (dy >= skipLo - 1e-9 && dy <= skipHi + 1e-9))
                    continue;
                for (const double dx : dxs)
                    offsets.emplace_back(dx, dy, 0.0);
            }
        }
    };
    along(low, high, 1.0, -1.0, {0.0, side});
    along(lineLow, lineHigh, low, high, {0.0, side});
    along(lineLow, lineHigh, 1.0, -1.0, {out, side - out});
    return offsets;
}

bool CKxDrawPretensionSect::PlaceCaption(const std::vector<CKmExtents3d>& texts, const std::vector<CKmExtents3d>& fixed,
                                         bool offLines)
{
    std::vector<CKmExtents3d> caption;
    AddBoxes(m_captionIds, caption);
    if (caption.empty())
        return false;
    const CKmExtents3d column = BoxAround(caption);
    const CKrBoxSection& s = m_section;
    const double low = std::min(s.ptBotLeft.y, s.ptBotRight.y) - column.MinPoint().y;
    const double high = s.ptCrown.y - column.MaxPoint().y;
    const double side = -2.0 * (column.MinPoint().x + column.MaxPoint().x) / 2.0 + m_captionLine[0].x + m_captionLine[1].x;
    const std::vector<CKmVector3d> offsets = CaptionOffsets(column);
    // The texts the caption meets at none of its places wait for the
    // places off the line.
    double reachLowX = column.MinPoint().x, reachHighX = column.MaxPoint().x;
    double reachLowY = column.MinPoint().y, reachHighY = column.MaxPoint().y;
    for (const CKmVector3d& offset : offsets) {
        reachLowX = std::min(reachLowX, column.MinPoint().x + offset.x);
        reachHighX = std::max(reachHighX, column.MaxPoint().x + offset.x);
        reachLowY = std::min(reachLowY, column.MinPoint().y + offset.y);
        reachHighY = std::max(reachHighY, column.MaxPoint().y + offset.y);
    }
    const auto apart = [&](const CKmExtents3d& box) {
        return !box.ExtentsNull() && (std::max(box.MinPoint().x, box.MaxPoint().x) < reachLowX - 1.0 ||
                                      std::min(box.MinPoint().x, box.MaxPoint().x) > reachHighX + 1.0 ||
                                      std::max(box.MinPoint().y, box.MaxPoint().y) < reachLowY - 1.0 ||
                                      std::min(box.MinPoint().y, box.MaxPoint().y) > reachHighY + 1.0);
    };
    KxLabelRoom room = offLines ? Outlines() : KxLabelRoom();
    for (const CKmExtents3d& box : texts)
        if (!apart(box))
            room.AddFixed(KxUprightRect(box));
    // The dimensions' lines near every place tried (along the line, and out
    // on a leader up to kLeaderColumns + 1 widths off it), asked beside the room.
    std::optional<KxLabelRoom> lines;
    if (offLines) {
        const double lineX = (m_captionLine[0].x + m_captionLine[1].x) / 2.0;
        const double out = (kLeaderColumns + 1) * (column.MaxPoint().x - column.MinPoint().x);
        CKmExtents3d area(CKmPoint3d(reachLowX, reachLowY, 0.0), CKmPoint3d(reachHighX, reachHighY, 0.0));
        area.AddPoint(CKmPoint3d(lineX - out, column.MinPoint().y + low, 0.0));
        area.AddPoint(CKmPoint3d(lineX + out, column.MaxPoint().y + high, 0.0));
        lines = m_dimLines.Near(m_pageDims, area, kNearLines);
    }
    // The caption's texts where they stand.
    std::vector<KxTextRect> shapes;
    for (const CKmExtents3d& box : caption)
        shapes.push_back(KxUprightRect(box));
    const auto freeIn = [&lines](const KxLabelRoom& in, const KxTextRect& r) {
        return in.IsFree(r, -kOverlap) && (!lines || lines->IsFree(r, -kOverlap));
    };
    // True where each of the caption's texts moved by `move` is free in `in`
    // and of the lines; each made as it is tried.
    const auto movedFree = [&](const KxLabelRoom& in, const CKmVector3d& move) {
        for (const KxTextRect& shape : shapes) {
            KxTextRect r = shape;
            r.centre = r.centre + CKmVector3d(move.x, move.y, 0.0);
            if (!freeIn(in, r))
                return false;
        }
        return true;
    };
    // The first place where each of the caption's texts is free.
    for (const CKmVector3d& offset : offsets) {
        const bool free = movedFree(room, offset);
        if (free) {
            if (offset.x != 0.0 || offset.y != 0.0)
                CKdDraw::EditEntMove(m_captionIds, offset);
            return true;
        }
    }
    for (const CKmExtents3d& box : texts)
        if (apart(box))
            room.AddFixed(KxUprightRect(box));
    // Else out on a leader from the centre line: the column two widths and
    // more off the line on either side, the nearer first, at the heights of
    // the part between the bottom and the deck; the leader runs level from
    // the line to the column's middle. Off the line it keeps clear of the
    // duct symbols too (a duct's circle, an anchor's square), and so does
    // its leader.
    KxLabelRoom offLine = room;
    KxLabelRoom fixedRoom;
    for (const CKmExtents3d& box : fixed)
        fixedRoom.AddFixed(KxUprightRect(box));
    for (KxLabelRoom* r : {&offLine, &fixedRoom}) {
        for (const DuctSymbol& duct : m_ductSymbols) {
            if (duct.kind == 2) {
                const CKmVector3d half(kAnchorSquare * duct.radius, kAnchorSquare * duct.radius, 0.0);
                r->AddFixed(KxUprightRect(CKmExtents3d(duct.centre - half, duct.centre + half)));
            } else {
                r->AddCircle(KxCircle{duct.centre, DuctRadius()});
            }
        }
    }
    const double lineX = (m_captionLine[0].x + m_captionLine[1].x) / 2.0;
    const double width = column.MaxPoint().x - column.MinPoint().x;
    const double middle = (column.MinPoint().y + column.MaxPoint().y) / 2.0;
    std::vector<CKmVector3d> moves;
    std::vector<std::pair<CKmPoint3d, CKmPoint3d>> leaders;
    for (int n = 2; n <= kLeaderColumns; ++n) {
        for (const double dy : KxStepsAlong(kLeaderStep, low, high)) {
            for (const double way : {side > 0.0 ? -1.0 : 1.0, side > 0.0 ? 1.0 : -1.0}) {
                const double nearX = lineX + way * n * width;
                const double dx = nearX + way * width / 2.0 - (column.MinPoint().x + column.MaxPoint().x) / 2.0;
                moves.emplace_back(dx, dy, 0.0);
                leaders.emplace_back(CKmPoint3d(lineX, middle + dy, 0.0), CKmPoint3d(nearX, middle + dy, 0.0));
            }
        }
    }
    // The first place whose texts, then leader, are free off the line.
    int led = -1;
    for (size_t i = 0; i < moves.size() && led < 0; ++i) {
        if (!movedFree(offLine, moves[i]))
            continue;
        KxTextRect leader = KxSegmentRect(leaders[i].first, leaders[i].second);
        leader.halfHeight = kLeaderClearance;
        if (freeIn(offLine, leader))
            led = static_cast<int>(i);
    }
    if (led < 0 && CaptionBelowBox(offLine, fixedRoom))
        return false;
    if (led < 0 && offLines)
        return true;
    if (led < 0) {
        // None free: the first place kept, reported.
        std::vector<std::vector<KxTextRect>> place;
        if (!offsets.empty())
            place.push_back(Shifted(caption, offsets.front().x, offsets.front().y));
        room.Seat(L"DMT caption", place, -kOverlap);
        return true;
    }
    CKdDraw::EditEntMove(m_captionIds, moves[led]);
    SetCurLayer(CKdEnum::LayerDim);
    Line(leaders[led].first, leaders[led].second);
    return false;
}

KxLabelRoom CKxDrawPretensionSect::Outlines() const
{
    KxLabelRoom room;
    CKmPointArray points;
    if (m_section.GetFramePointArray(points) > 1) {
        points.Add(points[0]);
        room.AddPolyline(points);
    }
    for (int r = 0; r < Cells(); ++r) {
        points.RemoveAll();
        if (m_section.GetRoomPointArray(points, r) > 1) {
            points.Add(points[0]);
            room.AddPolyline(points);
        }
    }
    return room;
}

const KxLabelRoom& CKxDrawPretensionSect::DimLines() const
{
    // As drawn: a short dimension's line runs on past its arrows outside its
    // extension lines, which its points alone do not tell.
    return m_dimLines.Of(m_pageDims);
}

bool CKxDrawPretensionSect::CaptionBelowBox(const KxLabelRoom& offLine, const KxLabelRoom& fixed)
{
    std::vector<CKmExtents3d> caption;
    AddBoxes(m_captionIds, caption);
    if (caption.empty())
        return false;
    const CKmExtents3d column = BoxAround(caption);
    KxLabelRoom lines = Outlines();
    if (!m_pageArea.ExtentsNull())
        lines.SetPage(m_pageArea);
    const CKmPoint3d end = m_captionLine[0].y < m_captionLine[1].y ? m_captionLine[0] : m_captionLine[1];
    const double middle = (column.MinPoint().x + column.MaxPoint().x) / 2.0;
    const double height = column.MaxPoint().y - column.MinPoint().y;
    // The caption's side of the line first, then the other.
    const double beside = middle - end.x;
    // The dimensions' lines near every place tried.
    const double reach = std::fabs(beside) + (column.MaxPoint().x - column.MinPoint().x) / 2.0;
    const KxLabelRoom dimLines = m_dimLines.Near(
        m_pageDims,
        CKmExtents3d(CKmPoint3d(end.x - reach, end.y - kLineClearance - kBelowReach - height, 0.0),
                     CKmPoint3d(end.x + reach, end.y - kLineClearance, 0.0)),
        kNearLines);
    for (const double dy : KxStepsAlong(kCaptionStep, -kBelowReach, 0.0)) {
        const double top = end.y - kLineClearance + dy;
        for (const double x : {end.x + beside, end.x - beside}) {
            const CKmVector3d move(x - middle, top - column.MaxPoint().y, 0.0);
            KxTextRect whole = KxUprightRect(column);
            whole.centre = whole.centre + move;
            if (!lines.IsFree(whole, kLineClearance) || !dimLines.IsFree(whole, kLineClearance))
                continue;
            std::vector<KxTextRect> place;
            for (const CKmExtents3d& box : caption) {
                KxTextRect r = KxUprightRect(box);
                r.centre = r.centre + move;
                place.push_back(r);
            }
            const CKmPoint3d to(end.x, top - height, 0.0);
            KxTextRect extension = KxSegmentRect(end, to);
            extension.halfHeight = kLeaderClearance;
            if (offLine.FirstFree(std::vector<std::vector<KxTextRect>>{place}, -kOverlap) != 0 ||
                !fixed.IsFree(extension, -kOverlap))
                continue;
            CKdDraw::EditEntMove(m_captionIds, move);
            m_lineExtension = {end, to};
            return true;
        }
    }
    return false;
}

void CKxDrawPretensionSect::ClearTexts()
{
    // Up to three text depths out, then one text length along: the duct
    // chains at 1:100 stand close.
    constexpr int kTiers = 3;
    constexpr int kSlides = 3;
    WebSlopesClearOfTables();
    // The dimensions' lines: nothing moves a dimension before its text is seated.
    const KxLabelRoom& dimStrokes = DimLines();
    SlopeMarksOffLines(dimStrokes);
    std::vector<CKmExtents3d> placed;
    AddBoxes(m_titleIds, placed);
    AddBoxes(m_markIds, placed);
    for (const auto* tables : {&m_topTables, &m_bottomTables, &m_webTables})
        for (const auto& t : *tables)
            placed.emplace_back(CKmPoint3d(t[0], t[1], 0.0), CKmPoint3d(t[2], t[3], 0.0));
    std::vector<CKmExtents3d> fixed = placed;
    if (!m_noteBox.ExtentsNull())
        fixed.push_back(m_noteBox);
    std::vector<CKmExtents3d> texts = fixed;
    for (const auto& dim : m_pageDims) {
        CKmExtents3d box;
        if (CKdDraw::GetDimTextBox(dim.first, box) != 0)
            texts.push_back(box);
    }
    m_lineExtension.reset();
    const bool besideLine = PlaceCaption(texts, fixed);
    AddBoxes(m_captionIds, placed);
    // The dimension texts keep clear of the outlines and the duct symbols too;
    // one that finds no such place keeps clear of the other texts only.
    // A seated text keeps this part of its height from the next, which then
    // does not read as one number with it.
    constexpr double kTextSpacing = 0.31;
    KxLabelRoom room = Outlines();
    for (const CKmExtents3d& box : placed)
        room.AddFixed(KxUprightRect(box));
    for (const DuctSymbol& duct : m_ductSymbols) {
        const double r = duct.kind == 2 ? 1.5 * duct.radius : DuctRadius();
        room.AddFixed(KxUprightRect(CKmExtents3d(duct.centre - CKmVector3d(r, r, 0.0), duct.centre + CKmVector3d(r, r, 0.0))));
    }
    // Each text first takes a place that the dimensions' extension and
    // dimension lines keep clear of too: its own, across its line, up to
    // three tiers out or four lengths along, never past another row's
    // dimension line on the way (it may leave one it stands on). A text
    // finding none keeps clear of the rest only.
    constexpr int kSlidesOffLines = 4;
    KxLabelRoom lined = room;
    lined.AddShapes(dimStrokes);
    // The dimension lines of the page's horizontal and vertical dimensions,
    // read once: seating moves texts, never the lines.
    struct DimLine
    {
        CKdObjectId id;
        int mode = 0;
        double across = 0.0; // y of a horizontal line, x of a vertical one
        CKmPoint3d p, q;
    };
    std::vector<DimLine> dimLines;
    for (const auto& [other, mode] : m_pageDims) {
        CKmPoint3d a, b, on;
        const bool vertical = mode == CKdEnum::DimVertical;
        if ((mode != CKdEnum::DimHorizontal && !vertical) ||
            CKdDraw::GetAlignDimEntPoint(other, &a, &b, &on, nullptr) == 0)
            continue;
        dimLines.push_back({other, mode, vertical ? on.x : on.y,
                            vertical ? CKmPoint3d(on.x, a.y, 0.0) : CKmPoint3d(a.x, on.y, 0.0),
                            vertical ? CKmPoint3d(on.x, b.y, 0.0) : CKmPoint3d(b.x, on.y, 0.0)});
    }
    // Whether a text moved by `offset` from `box` passed the dimension line of
    // another row of the page's dimensions on its way.
    const auto passesLine = [&dimLines](const CKdObjectId& id, int ownMode, const CKmExtents3d& box,
                                        const CKmVector3d& offset) {
        CKmPoint3d own;
        if (CKdDraw::GetAlignDimEntPoint(id, nullptr, nullptr, &own, nullptr) == 0)
            return false;
        CKmExtents3d strip = box;
        strip.AddPoint(box.MinPoint() + offset);
        strip.AddPoint(box.MaxPoint() + offset);
        for (const DimLine& line : dimLines) {
            if (line.id == id ||
                (line.mode == ownMode && Eq(line.across, line.mode == CKdEnum::DimVertical ? own.x : own.y)))
                continue;
            // Wholly beside the strip: it cannot cross it.
            if (std::max(line.p.x, line.q.x) < strip.MinPoint().x || std::min(line.p.x, line.q.x) > strip.MaxPoint().x ||
                std::max(line.p.y, line.q.y) < strip.MinPoint().y || std::min(line.p.y, line.q.y) > strip.MaxPoint().y)
                continue;
            // A text leaves a line it stands on: that is no passing.
            if (CKmSegmentBox::Crosses(line.p, line.q, strip) && !CKmSegmentBox::Crosses(line.p, line.q, box))
                return true;
        }
        return false;
    };
    // A text with no place off the lines within its tiers, or only one past
    // another row's line, tries those tiers again on the side of its line
    // away from what it measures only (over its run, then slid a length
    // either way) before it is seated on a line, among its chain's extension
    // lines.
    const auto seatAway = [&](const CKdObjectId& id, int mode, const CKmExtents3d& box) {
        CKmPoint3d x1, x2, d;
        if (CKdDraw::GetAlignDimEntPoint(id, &x1, &x2, &d, nullptr) == 0)
            return KxSeat{0, false, CKmVector3d()};
        CKmVector3d u = mode == CKdEnum::DimHorizontal ? CKmVector3d(1.0, 0.0, 0.0)
                        : mode == CKdEnum::DimVertical ? CKmVector3d(0.0, 1.0, 0.0)
                                                       : x2 - x1;
        const double length = std::hypot(u.x, u.y);
        if (!(length > 0.0))
            return KxSeat{0, false, CKmVector3d()};
        const double nx = -u.y / length, ny = u.x / length;
        const KxTextRect place = KxUprightRect(box);
        const double side = (place.centre.x - d.x) * nx + (place.centre.y - d.y) * ny;
        const double points = (x1.x - d.x) * nx + (x1.y - d.y) * ny;
        if (std::fabs(points) <= kOverlap)
            return KxSeat{0, false, CKmVector3d()};
        const double away = points < 0.0 ? 1.0 : -1.0;
        const double W = 2.0 * place.halfLength, H = 2.0 * place.halfHeight;
        const double tier = std::fabs(W * nx) + std::fabs(H * ny) + 0.5;
        const double stride = std::fabs(W * ny) + std::fabs(H * nx) + 0.5;
        const double gap = kTextSpacing * CKdDraw().GetDimTextHeight(id);
        const double from = side * away > 0.0 ? 0.0 : -2.0 * side;
        for (const double slide : {0.0, stride, -stride})
            for (int k = 0; k <= kTiers; ++k) {
                const double across = from + away * k * tier;
                const CKmVector3d offset(across * nx + slide * ny, across * ny - slide * nx, 0.0);
                KxTextRect r = place;
                r.centre = r.centre + offset;
                r.halfLength += gap * std::fabs(ny);
                r.halfHeight += gap * std::fabs(nx);
                if (!lined.IsFreeBut(r, -kOverlap, id) || passesLine(id, mode, box, offset))
                    continue;
                CKdDraw().EditDimMoveText(id, offset.x, offset.y, 0, 0);
                lined.Moved(id, offset);
                return KxSeat{k + 1, true, offset};
            }
        return KxSeat{0, false, CKmVector3d()};
    };
    // The outer rows' lines (the deck width, the widths below), which a text
    // that finds no place off every line keeps off at least.
    KxLabelRoom rowLines;
    CKdObjectIdArray outer;
    outer.Append(m_widthsBelow);
    if (!m_widthDim.IsNull())
        outer.Add(m_widthDim);
    rowLines.AddDimLines(CKdDraw(), outer);
    std::vector<bool> seatedFree;
    bool allFree = true;
    for (const auto& [id, mode] : m_pageDims) {
        const double spacing = kTextSpacing * CKdDraw().GetDimTextHeight(id);
        const auto dimMode = static_cast<CKdEnum::DimMode>(mode);
        CKmExtents3d before;
        const bool measured = CKdDraw::GetDimTextBox(id, before) != 0;
        KxSeat seat = lined.SeatDimText(CKdDraw(), L"DMT off the lines", id, dimMode,
                                        {KxStagger{kTiers, kSlidesOffLines}}, spacing, false);
        if (seat.free && measured && passesLine(id, mode, before, seat.offset)) {
            CKdDraw().EditDimMoveText(id, -seat.offset.x, -seat.offset.y, 0, 0);
            lined.Moved(id, CKmVector3d() - seat.offset);
            seat = KxSeat{0, false, CKmVector3d()};
        }
        if (!seat.free && measured)
            seat = seatAway(id, mode, before);
        if (seat.free) {
            CKmExtents3d box;
            if (CKdDraw::GetDimTextBox(id, box) != 0) {
                KxTextRect r = KxUprightRect(box);
                r.halfLength += spacing;
                r.halfHeight += spacing;
                room.AddFixed(r, id);
            }
        } else {
            // Among extension lines, but off the outer rows' lines where it
            // can be; else clear of the texts only.
            KxLabelRoom offRows = room;
            offRows.AddShapes(rowLines);
            seat = offRows.SeatDimText(CKdDraw(), L"DMT off the rows", id, dimMode, {KxStagger{kTiers, kSlides}},
                                       spacing, false);
            CKmExtents3d box;
            if (seat.free && CKdDraw::GetDimTextBox(id, box) != 0) {
                KxTextRect r = KxUprightRect(box);
                r.halfLength += spacing;
                r.halfHeight += spacing;
                room.AddFixed(r, id);
            } else {
                seat = room.SeatDimText(CKdDraw(), L"DMT on a line", id, dimMode, {KxStagger{kTiers, kSlides}}, spacing);
            }
            lined.Moved(id, seat.offset);
        }
        seatedFree.push_back(seat.free);
        allFree = allFree && seat.free;
    }
    if (!allFree) {
        KxLabelRoom textRoom;
        for (const CKmExtents3d& box : placed)
            textRoom.AddFixed(KxUprightRect(box));
        for (size_t k = 0; k < m_pageDims.size(); ++k) {
            CKmExtents3d box;
            if (seatedFree[k] && CKdDraw::GetDimTextBox(m_pageDims[k].first, box) != 0)
                textRoom.AddFixed(KxUprightRect(box), m_pageDims[k].first);
        }
        for (size_t k = 0; k < m_pageDims.size(); ++k) {
            const auto& [id, mode] = m_pageDims[k];
            if (!seatedFree[k])
                textRoom.SeatDimText(CKdDraw(), L"DMT", id, static_cast<CKdEnum::DimMode>(mode),
                                     {KxStagger{kTiers, kSlides}});
        }
    }
    SpaceTexts(placed);
    StepDepthsOffTexts(placed);
    if (besideLine) {
        std::vector<CKmExtents3d> others = fixed;
        for (const auto& dim : m_pageDims) {
            CKmExtents3d box;
            if (CKdDraw::GetDimTextBox(dim.first, box) != 0)
                others.push_back(box);
        }
        PlaceCaption(others, fixed, true);
    }
    std::vector<CKmExtents3d> seated = m_tableCells;
    AddBoxes(m_titleIds, seated);
    AddBoxes(m_markIds, seated);
    AddBoxes(m_captionIds, seated);
    // The texts stand where they stay: measured once for the leaders and the centre line.
    std::vector<CKmExtents3d> dimTexts;
    for (const auto& dim : m_pageDims) {
        CKmExtents3d box;
        if (CKdDraw::GetDimTextBox(dim.first, box) != 0)
            dimTexts.push_back(box);
    }
    seated.insert(seated.end(), dimTexts.begin(), dimTexts.end());
    DrawTableLeaders(seated);
    DrawLineExtension(dimTexts);
    BreakCentreLine(dimTexts);
}

void CKxDrawPretensionSect::DrawLineExtension(const std::vector<CKmExtents3d>& dimTexts)
{
    if (m_lineExtension)
        DrawCentreLinePieces(m_lineExtension->first, m_lineExtension->second, dimTexts);
}

void CKxDrawPretensionSect::BreakCentreLine(const std::vector<CKmExtents3d>& dimTexts)
{
    if (m_centreLine.IsNull())
        return;
    const CKmPoint3d top = m_captionLine[0].y > m_captionLine[1].y ? m_captionLine[0] : m_captionLine[1];
    const CKmPoint3d bottom = m_captionLine[0].y > m_captionLine[1].y ? m_captionLine[1] : m_captionLine[0];
    const std::vector<std::pair<double, double>> cuts = CentreLineCuts(top.x, dimTexts);
    if (std::none_of(cuts.begin(), cuts.end(),
                     [&](const auto& cut) { return cut.first < top.y && bottom.y < cut.second; }))
        return;
    // Erase the whole line, the rest of the page stays as it is.
    CKdObjectIdArray drawn, stay, drop;
    m_pageMark.Drawn(drawn);
    for (int i = 0; i < drawn.GetSize(); ++i)
        (drawn[i] == m_centreLine ? drop : stay).Add(drawn[i]);
    m_pageMark.Cut({}, {CKmVector3d()}, stay, drop);
    m_centreLine = CKdObjectId();
    DrawCentreLinePieces(top, bottom, dimTexts);
}

std::vector<std::pair<double, double>> CKxDrawPretensionSect::CentreLineCuts(double x,
                                                                             const std::vector<CKmExtents3d>& dimTexts)
{
    std::vector<std::pair<double, double>> cuts;
    for (const CKmExtents3d& box : dimTexts) {
        if (box.MinPoint().x - kLineGap > x || box.MaxPoint().x + kLineGap < x)
            continue;
        cuts.emplace_back(box.MinPoint().y - kLineGap, box.MaxPoint().y + kLineGap);
    }
    std::sort(cuts.begin(), cuts.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    return cuts;
}

void CKxDrawPretensionSect::DrawCentreLinePieces(const CKmPoint3d& from, const CKmPoint3d& to,
                                                 const std::vector<CKmExtents3d>& dimTexts)
{
    // The stretches of the line that no dimension text stands on, each
    // text's box grown by the gap.
    const std::vector<std::pair<double, double>> cuts = CentreLineCuts(from.x, dimTexts);
    SetCurLayer(CKdEnum::LayerCenter);
    double y = from.y; // downwards from the line's top
    // A stub shorter than the gap between two texts is left out.
    const auto piece = [&](double top, double bottom) {
        if (top - bottom >= 2.0 * kLineGap)
            Line(CKmPoint3d(from.x, top, 0.0), CKmPoint3d(from.x, bottom, 0.0));
    };
    for (const auto& [lo, hi] : cuts) {
        if (lo > to.y)
            piece(y, std::max(hi, to.y));
        y = std::min(y, lo);
    }
    piece(y, to.y);
}

namespace
{
// Along and across a dimension's line: x and y of a horizontal one, y and x
// of a vertical one.
double Along(const CKmPoint3d& p, int mode) { return mode == CKdEnum::DimVertical ? p.y : p.x; }
double Across(const CKmPoint3d& p, int mode) { return mode == CKdEnum::DimVertical ? p.x : p.y; }

CKmExtents3d Slid(const CKmExtents3d& box, int mode, double d)
{
    const CKmVector3d v = mode == CKdEnum::DimVertical ? CKmVector3d(0.0, d, 0.0) : CKmVector3d(d, 0.0, 0.0);
    return CKmExtents3d(box.MinPoint() + v, box.MaxPoint() + v);
}
} // namespace

void CKxDrawPretensionSect::SpaceTexts(const std::vector<CKmExtents3d>& placed)
{
    // A staggered text that still stands closer to a neighbour on its row than
    // 0.3 of its height reads as one number with it ("20" "17" as "2017"):
    // it slides along its line, within its own span, to where it keeps that
    // gap to every text of its row, clear of the page's other texts.
    constexpr double kGap = 0.3;
    constexpr double kTouch = 1e-6;
    struct Text
    {
        CKdObjectId id;
        int mode;
        CKmExtents3d box;
        double from, to; // the measured span along the line
    };
    std::vector<Text> texts;
    std::vector<std::pair<CKdObjectId, CKmExtents3d>> all; // every text of the page's dimensions
    for (const auto& [id, mode] : m_pageDims) {
        CKmExtents3d box;
        const bool measured = CKdDraw::GetDimTextBox(id, box) != 0;
        if (measured)
            all.emplace_back(id, box);
        if (mode != CKdEnum::DimHorizontal && mode != CKdEnum::DimVertical)
            continue;
        Text t{id, mode, box, 0.0, 0.0};
        CKmPoint3d a, b;
        if (!measured || CKdDraw::GetAlignDimEntPoint(id, &a, &b, nullptr, nullptr) == 0)
            continue;
        t.from = std::min(Along(a, mode), Along(b, mode));
        t.to = std::max(Along(a, mode), Along(b, mode));
        texts.push_back(t);
    }
    // Which of `texts` each of `all` is (texts.size(): none), asked once.
    std::vector<size_t> rowOf;
    rowOf.reserve(all.size());
    for (const auto& text : all) {
        const CKdObjectId& id = text.first;
        rowOf.push_back(static_cast<size_t>(
            std::find_if(texts.begin(), texts.end(), [&id](const Text& o) { return o.id == id; }) - texts.begin()));
    }
    const auto height = [](const Text& t) { return Across(t.box.MaxPoint(), t.mode) - Across(t.box.MinPoint(), t.mode); };
    // The page for text `i` (and `j`, when given, that moves with it): the
    // placed boxes and the other texts, those of its rows widened along their
    // lines by the gap. A place that meets none of them keeps the gap.
    const auto roomFor = [&](size_t i, size_t j, double gap) {
        KxLabelRoom room;
        for (const CKmExtents3d& box : placed)
            room.AddFixed(KxUprightRect(box));
        for (size_t a = 0; a < all.size(); ++a) {
            const auto& [id, box] = all[a];
            if (id == texts[i].id || (j < texts.size() && id == texts[j].id))
                continue;
            const auto row = texts.begin() + static_cast<std::ptrdiff_t>(rowOf[a]);
            KxTextRect r = KxUprightRect(row == texts.end() ? box : row->box);
            if (row != texts.end() && row->mode == texts[i].mode)
                (texts[i].mode == CKdEnum::DimVertical ? r.halfHeight : r.halfLength) += gap;
            room.AddFixed(r);
        }
        return room;
    };
    // The entries of `all` that are texts of a row, by their rows' mode.
    std::vector<size_t> horizontalRows, verticalRows;
    for (size_t a = 0; a < all.size(); ++a)
        if (rowOf[a] != texts.size())
            (texts[rowOf[a]].mode == CKdEnum::DimVertical ? verticalRows : horizontalRows).push_back(a);
    // Whether text `i` keeps the gap from the other texts of its rows, each
    // widened as roomFor widens it: most texts do, and are asked without a room.
    const auto clearOfRows = [&](size_t i, double gap) {
        const Text& own = texts[i];
        const KxTextRect rect = KxUprightRect(own.box);
        const CKmPoint3d ownLo = own.box.MinPoint(), ownHi = own.box.MaxPoint();
        const double gx = own.mode == CKdEnum::DimVertical ? 0.0 : gap;
        const double gy = own.mode == CKdEnum::DimVertical ? gap : 0.0;
        for (const size_t a : own.mode == CKdEnum::DimVertical ? verticalRows : horizontalRows) {
            const Text& row = texts[rowOf[a]];
            // Wholly apart, even widened: it cannot overlap.
            const CKmPoint3d lo = row.box.MinPoint(), hi = row.box.MaxPoint();
            if (hi.x + gx < ownLo.x || lo.x - gx > ownHi.x || hi.y + gy < ownLo.y || lo.y - gy > ownHi.y)
                continue;
            if (all[a].first == own.id)
                continue;
            KxTextRect r = KxUprightRect(row.box);
            (row.mode == CKdEnum::DimVertical ? r.halfHeight : r.halfLength) += gap;
            if (KxTextRectsOverlap(rect, r, kTouch))
                return false;
        }
        return true;
    };
    const auto centreOf = [](const Text& t, const CKmExtents3d& box) {
        return (Along(box.MinPoint(), t.mode) + Along(box.MaxPoint(), t.mode)) / 2.0;
    };
    // Text `t`'s places slid along its line by `steps`, each centred over its own span.
    const auto slid = [&](const Text& t, const std::vector<double>& steps, std::vector<double>& kept) {
        std::vector<KxTextRect> places;
        for (const double d : steps) {
            const CKmExtents3d box = Slid(t.box, t.mode, d);
            const double moved = centreOf(t, box);
            if (moved < t.from - kTouch || moved > t.to + kTouch)
                continue;
            places.push_back(KxUprightRect(box));
            kept.push_back(d);
        }
        return places;
    };
    // The slides either way, smallest first, in steps of a tenth of the gap.
    const auto slides = [](double gap) {
        std::vector<double> steps;
        for (int k = 1; k <= 100; ++k)
            steps.insert(steps.end(), {k * gap / 10.0, -k * gap / 10.0});
        return steps;
    };
    const auto settle = [&](size_t i, double by) {
        const CKmExtents3d box = Slid(texts[i].box, texts[i].mode, by);
        const double d = centreOf(texts[i], box) - centreOf(texts[i], texts[i].box);
        const bool vertical = texts[i].mode == CKdEnum::DimVertical;
        CKdDraw::EditDimMoveText(texts[i].id, vertical ? 0.0 : d, vertical ? d : 0.0, 0, 0);
        texts[i].box = box;
        for (auto& o : all)
            if (o.first == texts[i].id)
                o.second = texts[i].box;
    };
    for (size_t i = 0; i < texts.size(); ++i) {
        const Text& t = texts[i];
        const double gap = kGap * height(t);
        if (clearOfRows(i, gap))
            continue;
        const std::vector<double> steps = slides(gap);
        std::vector<double> kept;
        const std::vector<KxTextRect> places = slid(t, steps, kept);
        const int k = roomFor(i, texts.size(), gap).FirstFree(places, -kTouch);
        if (k >= 0) {
            settle(i, kept[k]);
            continue;
        }
        // Else the text and its nearest neighbour on the row share the way
        // apart, each over its own span.
        const int m = t.mode;
        const auto sameRow = [&](const Text& o) {
            return o.mode == m && Across(t.box.MinPoint(), m) < Across(o.box.MaxPoint(), m) - kTouch &&
                   Across(o.box.MinPoint(), m) < Across(t.box.MaxPoint(), m) - kTouch;
        };
        const auto gapTo = [&](const Text& o) {
            return std::max(Along(o.box.MinPoint(), m) - Along(t.box.MaxPoint(), m),
                            Along(t.box.MinPoint(), m) - Along(o.box.MaxPoint(), m));
        };
        double before = 1e9;
        for (size_t o = 0; o < texts.size(); ++o)
            if (o != i && sameRow(texts[o]))
                before = std::min(before, gapTo(texts[o]));
        size_t j = texts.size();
        for (size_t o = 0; o < texts.size(); ++o)
            if (o != i && sameRow(texts[o]) && std::fabs(gapTo(texts[o]) - before) <= kTouch)
                j = o;
        if (j == texts.size())
            continue;
        const double apart = gap - before + kTouch;
        const double away = centreOf(t, t.box) >= centreOf(texts[j], texts[j].box) ? 1.0 : -1.0;
        // Each keeps the gap from the page's other texts, and clear of where the other stood.
        KxLabelRoom forI = roomFor(i, j, gap), forJ = forI;
        forI.AddFixed(KxUprightRect(texts[j].box));
        forJ.AddFixed(KxUprightRect(t.box));
        for (int s = 0; s <= 10; ++s) {
            const double di = away * apart * s / 10.0, dj = -away * apart * (10 - s) / 10.0;
            std::vector<double> ki, kj;
            const std::vector<KxTextRect> pi = slid(t, {di}, ki), pj = slid(texts[j], {dj}, kj);
            if (forI.FirstFree(pi, -kTouch) == 0 && forJ.FirstFree(pj, -kTouch) == 0) {
                settle(i, di);
                settle(j, dj);
                break;
            }
        }
    }
    // A text nearer than the gap to a text of the other direction (an
    // upright "30" against a blister's "10" reads "1030") slides along its
    // line to the nearest place that keeps the gap from the texts of the
    // other direction and from its own rows; failing that it crosses to the
    // other side of its line (the crown height "438" between the centre
    // line's caption and the blisters' "10") and slides there.
    const auto across = [](const CKmExtents3d& box, int mode, double d) {
        return Slid(box, mode == CKdEnum::DimVertical ? CKdEnum::DimHorizontal : CKdEnum::DimVertical, d);
    };
    // The longest spans move first: they have the room, and a chain's short
    // parts keep their row.
    std::vector<size_t> order(texts.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return texts[a].to - texts[a].from > texts[b].to - texts[b].from; });
    for (const size_t i : order) {
        const Text& t = texts[i];
        const double gap = kGap * height(t);
        const bool crowded = std::any_of(texts.begin(), texts.end(), [&](const Text& o) {
            return o.mode != t.mode && t.box.Overlaps(o.box, kTouch - gap);
        });
        if (!crowded)
            continue;
        KxLabelRoom room = roomFor(i, texts.size(), gap);
        for (size_t a = 0; a < all.size(); ++a) {
            const auto& [id, box] = all[a];
            const auto row = texts.begin() + static_cast<std::ptrdiff_t>(rowOf[a]);
            if (id == t.id || (row != texts.end() && row->mode == t.mode))
                continue;
            KxTextRect r = KxUprightRect(box);
            r.halfLength += gap;
            r.halfHeight += gap;
            room.AddFixed(r);
        }
        const std::vector<double> steps = slides(gap);
        std::vector<double> kept;
        std::vector<KxTextRect> places = slid(t, steps, kept);
        std::vector<double> flips(kept.size(), 0.0);
        CKmPoint3d line;
        if (CKdDraw::GetAlignDimEntPoint(t.id, nullptr, nullptr, &line, nullptr) != 0) {
            const double centre = (Across(t.box.MinPoint(), t.mode) + Across(t.box.MaxPoint(), t.mode)) / 2.0;
            const double flip = 2.0 * (Across(line, t.mode) - centre);
            Text other = t;
            other.box = across(t.box, t.mode, flip);
            std::vector<double> both = {0.0};
            both.insert(both.end(), steps.begin(), steps.end());
            for (const KxTextRect& r : slid(other, both, kept))
                places.push_back(r);
            flips.resize(kept.size(), flip);
        }
        const int k = room.FirstFree(places, -kTouch);
        if (k < 0)
            continue;
        if (flips[k] != 0.0) {
            const bool vertical = t.mode == CKdEnum::DimVertical;
            CKdDraw::EditDimMoveText(t.id, vertical ? flips[k] : 0.0, vertical ? 0.0 : flips[k], 0, 0);
            texts[i].box = across(t.box, t.mode, flips[k]);
            for (auto& o : all)
                if (o.first == texts[i].id)
                    o.second = texts[i].box;
        }
        if (kept[k] != 0.0)
            settle(i, kept[k]);
    }
}

namespace
{
// A length as the chain prints it: exact at half units, else whole.
double Printed(double value)
{
    const double halves = std::round(2.0 * value);
    return std::fabs(2.0 * value - halves) <= 1e-6 ? halves / 2.0 : std::round(value);
}

double& Measured(CKmPoint3d& p, int mode) { return mode == CKdEnum::DimVertical ? p.y : p.x; }

// The chain with its inner points on whole printed units from the nearer end
// (from the first point when `fromFirst`); a point in the middle stays, so a
// symmetric chain stays symmetric (2 x 159.5 under 575).
CKxPointArray SnapInner(const CKxPointArray& points, int mode, double perUnit, bool fromFirst)
{
    CKxPointArray snapped;
    const int n = static_cast<int>(points.GetSize());
    CKmPoint3d start = points[0], end = points[n - 1];
    const double first = Measured(start, mode);
    const double last = Measured(end, mode);
    const double tolerance = 1e-6 / perUnit;
    for (int i = 0; i < n; ++i) {
        CKmPoint3d p = points[i];
        double& c = Measured(p, mode);
        const double fromStart = std::fabs(c - first);
        const double fromEnd = std::fabs(last - c);
        if (i > 0 && i + 1 < n && (fromFirst || std::fabs(fromStart - fromEnd) > tolerance)) {
            const double base = fromFirst || fromStart < fromEnd ? first : last;
            c = base + std::round((c - base) * perUnit) / perUnit;
        }
        snapped.Add(p);
    }
    return snapped;
}

bool AddsUp(const CKxPointArray& points, int mode, double perUnit)
{
    const int n = static_cast<int>(points.GetSize());
    double sum = 0.0;
    for (int i = 0; i + 1 < n; ++i) {
        CKmPoint3d a = points[i], b = points[i + 1];
        sum += Printed(std::fabs(Measured(b, mode) - Measured(a, mode)) * perUnit);
    }
    CKmPoint3d a = points[0], b = points[n - 1];
    return std::fabs(sum - std::round(std::fabs(Measured(b, mode) - Measured(a, mode)) * perUnit)) <= 1e-6;
}
} // namespace

CKxPointArray CKxDrawPretensionSect::SnapChain(const CKxPointArray& points, int mode, double perUnit)
{
    CKxPointArray copy;
    copy.Copy(points);
    if (points.GetSize() < 3 || perUnit <= 0.0 || (mode != CKdEnum::DimHorizontal && mode != CKdEnum::DimVertical))
        return copy;
    CKxPointArray snapped = SnapInner(points, mode, perUnit, false);
    if (AddsUp(snapped, mode, perUnit))
        return snapped;
    return SnapInner(points, mode, perUnit, true);
}

void CKxDrawPretensionSect::Chain(const CKxPointArray& points, int mode, double gap, double offset,
                                  CKdContinueDimInfo* info, CKdObjectIdArray* ids)
{
    if (points.GetSize() < 2)
        return;
    // Dimensions print centimetres: Scale() / 10 a drawing unit.
    CKxPointArray snapped = SnapChain(points, mode, Scale() / 10.0);
    // The ducts' spans are short at the section scale: texts that run into
    // each other are staggered across the dimension line.
    CKdContinueDimInfo staggered;
    if (info != nullptr)
        staggered = *info;
    staggered.m_bStaggerTexts = 1;
    staggered.m_bStaggerPastExtensions = 1;
    CKdObjectIdArray made;
    CKdDraw::CreateEntContinueDimension(snapped, static_cast<CKdEnum::DimMode>(mode), gap, offset, &staggered, &made);
    for (int i = 0; i < made.GetSize(); ++i) {
        KeepDim(made[i], mode);
        if (ids != nullptr)
            ids->Add(made[i]);
    }
}

CKxPointArray CKxDrawPretensionSect::TopLine(double lower) const
{
    CKxPointArray line;
    Push(line, m_section.ptTopLeft - Dy(lower));
    Push(line, m_section.ptCrown - Dy(lower));
    Push(line, m_section.ptTopRight - Dy(lower));
    return line;
}

bool CKxDrawPretensionSect::TopAt(double x, CKmPoint3d& point, double lower) const
{
    const double left = std::min(m_section.ptTopLeft.x, m_section.ptTopRight.x);
    const double right = std::max(m_section.ptTopLeft.x, m_section.ptTopRight.x);
    if (CKmRealOperator::RealCompare(x, left, -1.0, -1.0) < 0 || CKmRealOperator::RealCompare(x, right, -1.0, -1.0) > 0)
        return false;
    CKmPoint3d found;
    if (CKmCurrency::GetMultLinePointByCoordinate2(TopLine(lower), x, 1, &found, 1) <= 0)
        return false;
    point = found;
    return true;
}

// ---------- code tables ----------

namespace
{
constexpr double kTableGap = 1.0;

bool Overlap(const std::array<double, 4>& a, const std::array<double, 4>& b)
{
    const auto box = [](const std::array<double, 4>& e)
    { return CKmExtents3d(CKmPoint3d(e[0], e[1], 0.0), CKmPoint3d(e[2], e[3], 0.0)); };
    return box(a).Overlaps(box(b), kOverlap);
}

using DuctRing = CKxDrawPretensionSect::DuctRing;
using DuctRings = std::vector<DuctRing>;
using TableBoxes = std::vector<std::array<double, 4>>;

DuctRings Mirrored(const DuctRings& ducts, double axis)
{
    DuctRings out = ducts;
    for (DuctRing& d : out)
        d.centre.x = 2.0 * axis - d.centre.x;
    return out;
}

// Draws a table and, with an axis, its mirrored copy. With a list of the
// tables placed on the page, a table that would run into its mirrored copy
// moves away from the axis and one that would run into a placed table rises
// above it. A table below the box that sinks past another, or one above it
// that rises past another, keeps a leader to its ducts (and its copy to
// theirs).
struct CodePair
{
    CKxDrawPretensionCode& code;
    const CKxPointArray& line;
    TableBoxes* placed = nullptr;
    bool sink = false; // tables below the box move down, not up
    // Where a table that keeps its place is noted (the dimension texts keep clear of it).
    TableBoxes* drawn = nullptr;
    // Tables drawn before that a placed one keeps clear of too.
    const TableBoxes* avoid = nullptr;
    // Where the tables that sank or rose are noted with their ducts, for
    // their leaders (null: none).
    std::vector<CKxDrawPretensionSect::TableLeader>* leaders = nullptr;
    // Where the cells of every table drawn are noted (null: not noted).
    std::vector<CKmExtents3d>* cells = nullptr;
    // The table stands away from its ducts wherever it lands: led to them
    // even where it moves nowhere.
    bool away = false;

    void Note(const CKxPointArray& points, const CStringArray& codes, const CKmPoint3d& base, int mode, bool byRow)
    {
        if (cells == nullptr)
            return;
        // A cell's code keeps the unit of the cell's margin from its edges: a
        // leader may pass between two codes along their cells' edge. A code
        // wider than that reaches as far as it is measured.
        const CKmVector3d margin(1.0, 1.0, 0.0);
        const std::vector<CKmExtents3d> texts = code.CodeBoxes(points, codes, line, base, mode, byRow);
        const std::vector<CKmExtents3d> boxes = code.CellBoxes(points, codes, line, base, mode, byRow);
        for (size_t k = 0; k < boxes.size(); ++k) {
            CKmExtents3d box(boxes[k].MinPoint() + margin, boxes[k].MaxPoint() - margin);
            if (k < texts.size())
                box.AddExtents(texts[k]);
            cells->push_back(box);
        }
    }

    void Draw(bool byRow, const CKxPointArray& points, const CStringArray& codes, CKmPoint3d base, int mode,
              const double* axis, const DuctRings* ducts = nullptr, const DuctRings* copies = nullptr)
    {
        std::array<double, 4> box{};
        const double asked = base.y;
        if (placed != nullptr && code.TableBox(points, codes, line, base, mode, byRow, box.data())) {
            if (axis != nullptr) {
                const double mid = (box[0] + box[2]) / 2.0;
                if (mid <= *axis && box[2] > *axis - kTableGap / 2.0)
                    base.x -= box[2] - (*axis - kTableGap / 2.0);
                else if (mid > *axis && box[0] < *axis + kTableGap / 2.0)
                    base.x += *axis + kTableGap / 2.0 - box[0];
            }
            for (int tries = 0; tries < 50; ++tries) {
                code.TableBox(points, codes, line, base, mode, byRow, box.data());
                std::array<double, 4> mirrored = box;
                if (axis != nullptr) {
                    mirrored[0] = 2.0 * *axis - box[2];
                    mirrored[2] = 2.0 * *axis - box[0];
                }
                double rise = 0.0;
                for (const TableBoxes* others : {static_cast<const TableBoxes*>(placed), avoid}) {
                    if (others == nullptr)
                        continue;
                    for (const auto& other : *others)
                        if (Overlap(box, other) || (axis != nullptr && Overlap(mirrored, other)))
                            rise = sink ? std::min(rise, other[1] - kTableGap - box[3])
                                        : std::max(rise, other[3] + kTableGap - box[1]);
                }
                if (rise == 0.0) {
                    placed->push_back(box);
                    if (axis != nullptr)
                        placed->push_back(mirrored);
                    break;
                }
                base.y += rise;
            }
            if ((base.y != asked || away) && ducts != nullptr && !ducts->empty() && leaders != nullptr) {
                leaders->push_back({box, *ducts, code.m_dCellHeight, !sink});
                if (axis != nullptr) {
                    const DuctRings copied = copies != nullptr ? *copies : Mirrored(*ducts, *axis);
                    if (!copied.empty())
                        leaders->push_back({{2.0 * *axis - box[2], box[1], 2.0 * *axis - box[0], box[3]}, copied,
                                            code.m_dCellHeight, !sink});
                }
            }
        }
        if (placed == nullptr && drawn != nullptr && code.TableBox(points, codes, line, base, mode, byRow, box.data())) {
            drawn->push_back(box);
            if (axis != nullptr)
                drawn->push_back({2.0 * *axis - box[2], box[1], 2.0 * *axis - box[0], box[3]});
        }
        code.m_bMirror = false;
        byRow ? code.DrawCodeByRow(points, codes, line, base, mode)
              : code.DrawCodeByColumn(points, codes, line, base, mode);
        Note(points, codes, base, mode, byRow);
        if (axis != nullptr) {
            code.m_bMirror = true;
            code.m_dMirrorX = *axis;
            byRow ? code.DrawCodeByRow(points, codes, line, base, mode)
                  : code.DrawCodeByColumn(points, codes, line, base, mode);
            Note(points, codes, base, mode, byRow);
            code.m_bMirror = false;
        }
    }
};

void InitCode(CKxDrawPretensionCode& code, const CKxDocument& owner,
              std::vector<std::pair<CKmPoint3d, CKmPoint3d>>& edges)
{
    code.InitByDocument(&owner);
    code.m_pDrawnEdges = &edges;
    code.m_dCellWidth = code.m_dCellHeight = owner.m_pParamDocument->m_Text.m_dNormalHeight + 2.0;
}

// Ducts stacked along an inclined web fall into one column.
CKxPointArray AlongWeb(const CKxPointArray& points, const CKrBoxSection& s)
{
    CKxPointArray out;
    out.Copy(points);
    if (s.GetWebDirectMode() == CKrEnum::WebInclined && s.dWebSlope != 0.0)
        for (int i = 1; i < out.GetSize(); ++i)
            out[i].x += (out[i].y - out[0].y) / s.dWebSlope;
    return out;
}
} // namespace

void CKxDrawPretensionSect::DrawCantiBundleCode(CKxPointArray codePoints[kCodeGroups],
                                                CStringArray codeTexts[kCodeGroups])
{
    const CKrBoxSection& s = m_section;
    CKxDrawPretensionCode code;
    InitCode(code, *this, m_tableEdges);
    const CKxPointArray line = TopLine();
    const double top = std::max({s.ptTopLeft.y, s.ptTopRight.y, s.ptCrown.y});
    const double axis = (s.ptArmRootLeft.x + s.ptArmRootRight.x) / 2.0;
    // Each web table (with its mirrored copy over `about`, when given) drawn
    // once the page's dimensions stand, at its seat; with no seat in the web,
    // under the box once the tables there stand, under one of its ducts
    // (those of group `group` moved by dx) and led to them.
    const auto drawWeb = [&](const CKxPointArray& at, const CStringArray& named, const std::vector<WebTablePlace>& places,
                             const double* about, int group, double dx) {
        CKxPointArray points;
        points.Copy(at);
        CStringArray codes;
        codes.Copy(named);
        const std::optional<double> mirror = about != nullptr ? std::optional<double>(*about) : std::nullopt;
        const DuctRings ducts = DrawnRings(codePoints[group], codeTexts[group], dx, nullptr);
        const DuctRings copies = about != nullptr ? DrawnRings(codePoints[group], codeTexts[group], dx, about) : DuctRings();
        m_waitingWebTables.push_back([this, points, codes, places, mirror, ducts, copies]() {
            CKxDrawPretensionCode webCode;
            InitCode(webCode, *this, m_tableEdges);
            const CKxPointArray deck = TopLine();
            CodePair pair{webCode, deck, nullptr, false, &m_webTables, nullptr, nullptr, &m_tableCells};
            const double* over = mirror ? &*mirror : nullptr;
            const std::optional<WebTablePlace> seat = WebTableSeat(webCode, points, codes, deck, places, over);
            if (seat || ducts.empty()) {
                const WebTablePlace at = seat ? *seat : places.front();
                pair.Draw(false, points, codes, at.base, at.mode, over);
                return;
            }
            m_outsideWebTables.push_back([this, points, codes, places, mirror, ducts, copies](double below) {
                CKxDrawPretensionCode outsideCode;
                InitCode(outsideCode, *this, m_tableEdges);
                const CKxPointArray line = TopLine();
                const double* over = mirror ? &*mirror : nullptr;
                std::array<double, 4> box{};
                if (!outsideCode.TableBox(points, codes, line, CKmPoint3d(), 0, false, box.data()))
                    return;
                double centre = 0.0;
                for (const DuctRing& d : ducts)
                    centre += d.centre.x / static_cast<double>(ducts.size());
                const double bottom = std::min(m_section.ptBotLeft.y, m_section.ptBotRight.y);
                const double dy = bottom - below - box[3];
                const std::optional<double> x =
                    OutsideTableX({box[0], box[1] + dy, box[2], box[3] + dy}, centre, over);
                if (!x) {
                    CodePair pair{outsideCode, line, nullptr, false, &m_webTables, nullptr, nullptr, &m_tableCells};
                    pair.Draw(false, points, codes, places.front().base, places.front().mode, over);
                    return;
                }
                m_outsideSeats.emplace_back(centre, *x + (box[0] + box[2]) / 2.0);
                CodePair outside{outsideCode, line, &m_bottomTables, true, nullptr, &m_webTables, &m_tableLeaders,
                                 &m_tableCells, true};
                outside.Draw(false, points, codes, CKmPoint3d(*x, dy, 0.0), 0, over, &ducts, &copies);
            });
        });
    };
    drawWeb(AlongWeb(codePoints[0], s), codeTexts[0], {{s.ptArmRootLeft + CKmVector3d(-10.0, -5.0, 0.0), 1}}, &axis,
            0, 0.0);
    // Each upper table with the ducts it names and those its copy names,
    // drawn once the rows under it stand.
    const auto drawUpper = [&](int group, double x, int mode, double about, double dx) {
        const DuctRings ducts = DrawnRings(codePoints[group], codeTexts[group], dx, nullptr);
        const DuctRings copies = DrawnRings(codePoints[group], codeTexts[group], dx, &about);
        CKxPointArray points;
        points.Copy(codePoints[group]);
        CStringArray codes;
        codes.Copy(codeTexts[group]);
        m_waitingTables.push_back([this, points, codes, ducts, copies, x, top, mode, about](double above) {
            CKxDrawPretensionCode upperCode;
            InitCode(upperCode, *this, m_tableEdges);
            const CKxPointArray deck = TopLine();
            CodePair upper{upperCode, deck, &m_topTables, false, nullptr, nullptr, &m_tableLeaders, &m_tableCells};
            upper.Draw(true, points, codes, CKmPoint3d(x, top + above, 0.0), mode, &about, &ducts, &copies);
        });
    };
    drawUpper(2, s.ptArmRootLeft.x - 3.0, 3, axis, 0.0);
    drawUpper(3, s.ptArmRootLeft.x + s.dSideWebWid, 2, axis, 0.0);
    const int webs = std::clamp(Cells() - 1, 0, CKrBoxSection::MID_WEB_ROWS);
    // The points of group 4 are the first middle web's ducts; each web has its own.
    const double first = (s.ptMidWebLeft[0][1].x + s.ptMidWebRight[0][1].x) / 2.0;
    for (int j = 0; j < webs; ++j) {
        const double cx = (s.ptMidWebLeft[j][1].x + s.ptMidWebRight[j][1].x) / 2.0;
        CKmPoint3d deck;
        if (!TopAt(cx, deck))
            return;
        drawUpper(4, deck.x - s.dMidWebWid / 2.0, 3, cx, cx - first);
        // Beside the web on the side away from the box centre, where the
        // centre line and its caption run.
        // Else on the other side of the web, but for the web on the centre
        // line: its other side is the caption's.
        const WebTablePlace right{s.ptMidWebRight[j][2] + CKmVector3d(3.0 - code.m_dCellWidth / 2.0, -3.0, 0.0), 0};
        const WebTablePlace left{s.ptMidWebLeft[j][2] + CKmVector3d(-3.0, -3.0, 0.0), 1};
        if (Eq(cx, s.ptCrown.x))
            drawWeb(codePoints[1], codeTexts[1], {left}, nullptr, 1, cx - first);
        else if (cx > s.ptCrown.x)
            drawWeb(codePoints[1], codeTexts[1], {right, left}, nullptr, 1, cx - first);
        else
            drawWeb(codePoints[1], codeTexts[1], {left, right}, nullptr, 1, cx - first);
    }
}

void CKxDrawPretensionSect::DrawTopBundleCode(const CKxPointArray& points, const CStringArray& codes)
{
    const CKrBoxSection& s = m_section;
    const double top = std::max({s.ptTopLeft.y, s.ptTopRight.y, s.ptCrown.y});
    CKxPointArray centres;
    GetRoomBottomCentre(centres);
    // The points are the first cell's ducts; each cell has its own: drawn
    // once the rows under them stand.
    for (int i = 0; i < centres.GetSize(); ++i) {
        const double cx = centres[i].x;
        const DuctRings ducts = DrawnRings(points, codes, cx - centres[0].x, nullptr);
        const DuctRings copies = DrawnRings(points, codes, cx - centres[0].x, &cx);
        CKxPointArray copied;
        copied.Copy(points);
        CStringArray named;
        named.Copy(codes);
        m_waitingTables.push_back([this, copied, named, ducts, copies, cx, top](double above) {
            CKxDrawPretensionCode code;
            InitCode(code, *this, m_tableEdges);
            const CKxPointArray line = TopLine();
            CodePair pair{code, line, &m_topTables, false, nullptr, nullptr, &m_tableLeaders, &m_tableCells};
            pair.Draw(true, copied, named, CKmPoint3d(cx - 2.0, top + above, 0.0), 3, &cx, &ducts, &copies);
        });
    }
}

void CKxDrawPretensionSect::DrawWaitingTables(int side, double rows)
{
    if (side < 0) {
        for (const auto& draw : m_waitingWebTables)
            draw();
        m_waitingWebTables.clear();
    }
    std::vector<std::function<void(double)>>& waiting = side > 0 ? m_waitingTables : m_waitingBottomTables;
    const double out = side > 0 ? std::max(kTablesAbove, rows + kTablesOverRows) : kTablesBelow + rows;
    for (const auto& draw : waiting)
        draw(out);
    waiting.clear();
    if (side < 0) {
        for (const auto& draw : m_outsideWebTables)
            draw(out);
        m_outsideWebTables.clear();
    }
}

std::optional<CKxDrawPretensionSect::WebTablePlace>
CKxDrawPretensionSect::WebTableSeat(const CKxDrawPretensionCode& code, const CKxPointArray& points,
                                    const CStringArray& codes, const CKxPointArray& line,
                                    const std::vector<WebTablePlace>& places, const double* axis) const
{
    // Up and down the web in half cells, at most this many cells either way.
    constexpr int kReach = 10;
    const auto cells = [&](const WebTablePlace& at) {
        std::vector<CKmExtents3d> boxes = code.CellBoxes(points, codes, line, at.base, at.mode, false);
        if (axis != nullptr) {
            const size_t n = boxes.size();
            for (size_t k = 0; k < n; ++k) {
                const CKmPoint3d lo = boxes[k].MinPoint(), hi = boxes[k].MaxPoint();
                boxes.emplace_back(CKmPoint3d(2.0 * *axis - hi.x, lo.y, 0.0), CKmPoint3d(2.0 * *axis - lo.x, hi.y, 0.0));
            }
        }
        return boxes;
    };
    // How many cells of `boxes` a dimension's line of `lines` runs through.
    const auto struckBy = [](const KxLabelRoom& lines, const std::vector<CKmExtents3d>& boxes) {
        return static_cast<int>(std::count_if(boxes.begin(), boxes.end(), [&](const CKmExtents3d& b) {
            return !lines.IsFree(KxUprightRect(b), -kOverlap);
        }));
    };
    // At the place asked only the lines near its cells are read.
    const WebTablePlace asked = places.front();
    const std::vector<CKmExtents3d> askedCells = cells(asked);
    CKmExtents3d around;
    for (const CKmExtents3d& b : askedCells)
        around.AddExtents(b);
    if (struckBy(m_dimLines.Near(m_pageDims, around, kNearLines), askedCells) == 0)
        return asked;
    const KxLabelRoom& lines = DimLines();
    const auto struck = [&](const std::vector<CKmExtents3d>& boxes) { return struckBy(lines, boxes); };
    // A place off the asked one keeps within the section's height, clear
    // of the outlines, the duct symbols, the tables drawn, the title, the
    // slope marks and the caption.
    const CKrBoxSection& s = m_section;
    const double bottom = std::min(s.ptBotLeft.y, s.ptBotRight.y);
    const double top = std::max({s.ptTopLeft.y, s.ptTopRight.y, s.ptCrown.y});
    KxLabelRoom room = Outlines();
    for (const DuctSymbol& duct : m_ductSymbols) {
        const double r = duct.kind == 2 ? kAnchorSquare * 100.0 / Scale() : DuctRadius();
        room.AddFixed(KxUprightRect(CKmExtents3d(duct.centre - CKmVector3d(r, r, 0.0), duct.centre + CKmVector3d(r, r, 0.0))));
    }
    for (const auto* tables : {&m_topTables, &m_bottomTables, &m_webTables})
        for (const auto& t : *tables)
            room.AddFixed(KxUprightRect(CKmExtents3d(CKmPoint3d(t[0], t[1], 0.0), CKmPoint3d(t[2], t[3], 0.0))));
    std::vector<CKmExtents3d> marks;
    for (const CKdObjectIdArray* ids : {&m_titleIds, &m_markIds, &m_captionIds})
        AddBoxes(*ids, marks);
    for (const CKmExtents3d& box : marks)
        room.AddFixed(KxUprightRect(box));
    // The nearest place where none is struck, on the asked side first.
    const double step = code.m_dCellHeight / 2.0;
    for (const WebTablePlace& place : places)
        for (int k = place.base == asked.base ? 1 : 0; k <= 2 * kReach; ++k)
            for (const double dy : {k * step, -k * step}) {
                const WebTablePlace at{place.base + CKmVector3d(0.0, dy, 0.0), place.mode};
                const std::vector<CKmExtents3d> boxes = cells(at);
                if (struck(boxes) == 0 && std::all_of(boxes.begin(), boxes.end(), [&](const CKmExtents3d& b) {
                        return b.MinPoint().y >= bottom && b.MaxPoint().y <= top &&
                               room.IsFree(KxUprightRect(b), -kOverlap);
                    }))
                    return at;
            }
    return std::nullopt;
}

std::optional<double> CKxDrawPretensionSect::OutsideTableX(const std::array<double, 4>& box, double centre,
                                                          const double* axis) const
{
    // Along the row in half cells, at most this many cells either way.
    constexpr int kReach = 40;
    const double half = (box[2] - box[0]) / 2.0;
    const double bottom = std::min(m_section.ptBotLeft.y, m_section.ptBotRight.y);
    // Off the centre line and the caption's column beside it: the line may
    // go on down to the caption under the box.
    std::vector<CKmExtents3d> caption;
    AddBoxes(m_captionIds, caption);
    const CKmExtents3d column = BoxAround(caption);
    const double line = m_captionLine[0].x;
    const double bandLeft = caption.empty() ? 0.0 : std::min(line, column.MinPoint().x) - kTableGap;
    const double bandRight = caption.empty() ? 0.0 : std::max(line, column.MaxPoint().x) + kTableGap;
    // The table at its middle x and the way up from it to the box a gap
    // clear of the tables, on the page.
    const auto clear = [&](double x) {
        const std::array<double, 4> at{x - half - kTableGap, box[1] - kTableGap, x + half + kTableGap, bottom};
        std::array<double, 4> mirrored = at;
        if (axis != nullptr) {
            mirrored[0] = 2.0 * *axis - at[2];
            mirrored[2] = 2.0 * *axis - at[0];
            if (at[2] > *axis - kTableGap / 2.0 && at[0] < *axis + kTableGap / 2.0)
                return false;
        } else if (!caption.empty() && at[2] > bandLeft && at[0] < bandRight)
            return false;
        if (!m_pageArea.ExtentsNull() && (std::min(at[0], mirrored[0]) < m_pageArea.MinPoint().x ||
                                          std::max(at[2], mirrored[2]) > m_pageArea.MaxPoint().x))
            return false;
        for (const auto* tables : {&m_bottomTables, &m_webTables})
            for (const auto& t : *tables)
                if (Overlap(at, t) || (axis != nullptr && Overlap(mirrored, t)))
                    return false;
        return true;
    };
    // The outside tables drawn keep their webs' order along the row.
    const auto inOrder = [&](double x) {
        return std::all_of(m_outsideSeats.begin(), m_outsideSeats.end(),
                           [&](const std::pair<double, double>& seat) {
                               return Eq(seat.first, centre) || (seat.first < centre) == (seat.second < x);
                           });
    };
    const double step = (box[2] - box[0]) / 2.0;
    for (int k = 0; k <= 2 * kReach; ++k)
        for (const double dx : {k * step, -k * step})
            if (inOrder(centre + dx) && clear(centre + dx))
                return centre + dx - (box[0] + box[2]) / 2.0;
    return std::nullopt;
}

void CKxDrawPretensionSect::DrawBottomBundleCode(int flag, const CKxPointArray& points, const CStringArray& codes)
{
    const CKrBoxSection& s = m_section;
    // The ducts the points stand for, moved by dx: circles as drawn.
    const auto rings = [this, &points](double dx) {
        DuctRings out;
        for (int i = 0; i < points.GetSize(); ++i) {
            const CKmPoint3d c = points[i] + CKmVector3d(dx, 0.0, 0.0);
            const auto anchor = std::find_if(m_ductSymbols.begin(), m_ductSymbols.end(), [&](const DuctSymbol& d) {
                return d.kind == 2 && Eq(d.centre.x, c.x) && Eq(d.centre.y, c.y);
            });
            out.push_back({c, anchor != m_ductSymbols.end() ? anchor->radius : DuctRadius()});
        }
        return out;
    };
    const double axis = (s.ptBotLeft.x + s.ptBotRight.x) / 2.0;
    // Each table drawn once the rows over it stand, `below` under the bottom.
    const auto drawLower = [&](const CKxPointArray& at, double x, int mode, double about, const DuctRings& ducts) {
        CKxPointArray copied;
        copied.Copy(at);
        CStringArray named;
        named.Copy(codes);
        m_waitingBottomTables.push_back([this, copied, named, ducts, x, mode, about](double below) {
            const CKrBoxSection& b = m_section;
            CKxDrawPretensionCode code;
            InitCode(code, *this, m_tableEdges);
            code.m_dTolerance = b.dBotThick / 4.0;
            CKxPointArray line;
            Push(line, b.ptBotLeft);
            Push(line, b.ptBotLeft);
            Push(line, b.ptBotRight);
            CodePair pair{code, line, &m_bottomTables, true, nullptr, &m_webTables, &m_tableLeaders, &m_tableCells};
            pair.Draw(true, copied, named, CKmPoint3d(x, b.ptBotLeft.y - below, 0.0), mode, &about, &ducts);
        });
    };
    if (flag == 1) {
        drawLower(AlongWeb(points, s), s.ptBotLeft.x, 0, axis, rings(0.0));
        return;
    }
    if (Cells() <= 1) {
        drawLower(points, s.ptBotLeft.x, 1, axis, rings(0.0));
        return;
    }
    // The points are the first middle web's ducts; each web has its own.
    const int webs = std::clamp(Cells() - 1, 0, CKrBoxSection::MID_WEB_ROWS);
    const auto centre = [&s](int j) { return (s.ptMidWebLeft[j][1].x + s.ptMidWebRight[j][1].x) / 2.0; };
    for (int j = 0; j < webs; ++j) {
        const double cx = centre(j);
        drawLower(points, cx - s.dMidWebWid / 2.0, 1, cx, rings(cx - centre(0)));
    }
}

void CKxDrawPretensionSect::DrawTableLeaders(const std::vector<CKmExtents3d>& texts)
{
    // An elbowed leader turns this far beside what it passes.
    constexpr double kElbowGap = 1.0;
    SetCurLayer(CKdEnum::LayerDim);
    std::vector<KxStroke> drawn;
    for (const TableLeader& table : m_tableLeaders) {
        const std::array<double, 4>& b = table.box;
        const std::vector<DuctRing> rings = FittedRings(table.ducts);
        // Every path keeps within ten cells beside the table and its ducts,
        // between them: only what stands there can be crossed.
        const double wide = table.cell * 10.0;
        CKmExtents3d span(CKmPoint3d(b[0], b[1], 0.0), CKmPoint3d(b[2], b[3], 0.0));
        for (const DuctRing& d : rings) {
            span.AddPoint(d.centre - CKmVector3d(d.radius, d.radius, 0.0));
            span.AddPoint(d.centre + CKmVector3d(d.radius, d.radius, 0.0));
        }
        const double lo = span.MinPoint().x - wide, hi = span.MaxPoint().x + wide;
        const CKmExtents3d region(CKmPoint3d(lo - kElbowGap, span.MinPoint().y, 0.0),
                                  CKmPoint3d(hi + kElbowGap, span.MaxPoint().y, 0.0));
        const auto near = [&region](const CKmExtents3d& t) {
            return t.MinPoint().x <= region.MaxPoint().x && t.MaxPoint().x >= region.MinPoint().x &&
                   t.MinPoint().y <= region.MaxPoint().y && t.MaxPoint().y >= region.MinPoint().y;
        };
        std::vector<CKmExtents3d> nearTexts;
        std::copy_if(texts.begin(), texts.end(), std::back_inserter(nearTexts), near);
        const auto boundsOf = [](const std::vector<CKmExtents3d>& boxes) {
            std::vector<std::array<double, 4>> out;
            out.reserve(boxes.size());
            for (const CKmExtents3d& e : boxes) {
                const CKmPoint3d lo = e.MinPoint(), hi = e.MaxPoint();
                out.push_back({lo.x, lo.y, hi.x, hi.y});
            }
            return out;
        };
        // How many texts p-q runs through.
        const KxBoxColumns nearColumns(nearTexts);
        const auto through = [&](const CKmPoint3d& p, const CKmPoint3d& q) { return nearColumns.Crossed(p, q); };
        // A leader along or onto the cell edges of another table reads as
        // one of its lines: of two paths through as few texts, the one by
        // fewer other tables (each grown by half the elbow gap).
        std::vector<CKmExtents3d> others;
        for (const auto* tables : {&m_topTables, &m_bottomTables, &m_webTables})
            for (const std::array<double, 4>& t : *tables) {
                const CKmExtents3d grown(CKmPoint3d(t[0] - kElbowGap / 2.0, t[1] - kElbowGap / 2.0, 0.0),
                                         CKmPoint3d(t[2] + kElbowGap / 2.0, t[3] + kElbowGap / 2.0, 0.0));
                if (t != b && near(grown))
                    others.push_back(grown);
            }
        // Other ducts too: a leader through one seems to name it.
        std::vector<CKmExtents3d> ductBoxes;
        for (const DuctSymbol& d : m_ductSymbols) {
            const bool named = std::any_of(rings.begin(), rings.end(), [&d](const DuctRing& r) {
                return Eq(r.centre.x, d.centre.x) && Eq(r.centre.y, d.centre.y);
            });
            const double r = d.kind == 2 ? d.radius : DuctRadius();
            const CKmExtents3d box(d.centre - CKmVector3d(r, r, 0.0), d.centre + CKmVector3d(r, r, 0.0));
            if (!named && near(box))
                ductBoxes.push_back(box);
        }
        const std::vector<std::array<double, 4>> otherBounds = boundsOf(others);
        std::vector<CKmExtents3d> crossable = others;
        crossable.insert(crossable.end(), ductBoxes.begin(), ductBoxes.end());
        const KxBoxColumns crossableColumns(crossable);
        const auto acrossTables = [&](const CKmPoint3d& p, const CKmPoint3d& q) { return crossableColumns.Crossed(p, q); };
        // +1 where the ducts stand above the table, -1 below it.
        const double way = table.over ? -1.0 : 1.0;
        // Straight from the edge facing the ducts (at the duct, or at every
        // half cell), or level out of a side at the row nearest them and then
        // on past whatever stands between.
        const double edge = table.over ? b[1] : b[3];
        std::vector<std::vector<CKmPoint3d>> paths;
        for (double x = b[0]; x <= b[2] + 1e-9; x += table.cell / 2.0)
            paths.push_back({CKmPoint3d(std::min(x, b[2]), edge, 0.0)});
        const double row = edge - way * table.cell / 2.0;
        const double reach = edge + way * table.cell * 10.0;
        std::vector<double> elbows;
        const auto beside = [&](const CKmExtents3d& t, double gap) {
            if (table.over ? t.MaxPoint().y < reach || t.MinPoint().y > b[3]
                           : t.MinPoint().y > reach || t.MaxPoint().y < b[1])
                return;
            for (const double x : {t.MinPoint().x - gap, t.MaxPoint().x + gap}) {
                if (x < lo || x > hi || std::find(elbows.begin(), elbows.end(), x) != elbows.end())
                    continue;
                elbows.push_back(x);
                // Out of the row nearest the ducts, or of any half cell further in.
                for (double y = row; y > b[1] && y < b[3]; y -= way * table.cell / 2.0) {
                    if (x < b[0])
                        paths.push_back({CKmPoint3d(b[0], y, 0.0), CKmPoint3d(x, y, 0.0)});
                    else if (x > b[2])
                        paths.push_back({CKmPoint3d(b[2], y, 0.0), CKmPoint3d(x, y, 0.0)});
                }
            }
        };
        for (const CKmExtents3d& t : nearTexts)
            beside(t, kElbowGap);
        for (const CKmExtents3d& t : others)
            beside(t, kElbowGap / 2.0);
        bool found = false, hooked = false;
        int fewest = 0, fewestTables = 0;
        double shortest = 0.0;
        std::vector<CKmPoint3d> best;
        // The first stroke of a path out of a side is the same for every
        // duct: its counts are taken once.
        struct Leg
        {
            int leaders = 0, texts = 0, tables = 0;
            double length = 0.0;
        };
        constexpr size_t kNoSide = static_cast<size_t>(-1);
        std::vector<std::optional<Leg>> firstLegs(paths.size());
        const auto firstLeg = [&](size_t i) -> const Leg& {
            if (!firstLegs[i]) {
                const CKmPoint3d& p = paths[i][0];
                const CKmPoint3d& q = paths[i][1];
                Leg leg;
                leg.leaders = StrokesCrossed(p, q, drawn);
                if (leg.leaders >= 0) {
                    leg.texts = through(p, q);
                    leg.tables = acrossTables(p, q) + leg.leaders;
                    leg.length = p.DistanceTo(q);
                }
                firstLegs[i] = leg;
            }
            return *firstLegs[i];
        };
        std::vector<CKmPoint3d> onward;
        for (const DuctRing& d : rings) {
            // A way from the table to the duct's circle: taken where it runs
            // through fewer texts, else does not hook back on itself where
            // the best so far does, else runs through fewer tables and
            // leaders, else is shorter than the best so far (the first of
            // equals kept). A path
            // out of side path `side` (kNoSide: none) has that path's first stroke.
            const auto consider = [&](const std::vector<CKmPoint3d>& path, size_t side) {
                const CKmPoint3d& from = path.back();
                const double span = from.DistanceTo(d.centre);
                if (span <= d.radius || way * (from.y - d.centre.y) > 0.0)
                    return;
                const CKmPoint3d end = d.centre + (from - d.centre) * (d.radius / span);
                // Where the best so far crosses nothing, only a shorter way can be taken.
                if (found && fewest == 0 && fewestTables == 0 && !hooked) {
                    double whole = 0.0;
                    for (size_t k = 1; k <= path.size(); ++k)
                        whole += path[k - 1].DistanceTo(k < path.size() ? path[k] : end);
                    if (!(whole < shortest - kOverlap))
                        return;
                }
                int crossed = 0, tables = 0;
                double length = 0.0;
                size_t k = 1;
                if (side != kNoSide) {
                    const Leg& head = firstLeg(side);
                    if (head.leaders < 0 || (found && (head.texts > fewest || (!hooked && head.texts == fewest &&
                                                                                 head.tables > fewestTables))))
                        return;
                    crossed = head.texts;
                    tables = head.tables;
                    length = head.length;
                    k = 2;
                }
                for (; k <= path.size(); ++k) {
                    const CKmPoint3d& p = path[k - 1];
                    const CKmPoint3d& q = k < path.size() ? path[k] : end;
                    const int leaders = StrokesCrossed(p, q, drawn);
                    if (leaders < 0)
                        return;
                    // Through more texts than the best so far: it cannot be
                    // taken, and they are counted no further.
                    crossed += found ? nearColumns.Crossed(p, q, fewest - crossed) : through(p, q);
                    if (found && crossed > fewest)
                        return;
                    tables += acrossTables(p, q) + leaders;
                    // As many texts but more tables and leaders than a best
                    // that does not hook: it cannot be taken either.
                    if (found && !hooked && crossed == fewest && tables > fewestTables)
                        return;
                    length += p.DistanceTo(q);
                }
                std::vector<CKmPoint3d> whole = path;
                whole.push_back(end);
                const bool hooks = RunsBack(whole);
                if (!found || crossed < fewest ||
                    (crossed == fewest &&
                     ((hooked && !hooks) ||
                      (hooked == hooks &&
                       (tables < fewestTables || (tables == fewestTables && length < shortest - kOverlap)))))) {
                    found = true;
                    fewest = crossed;
                    fewestTables = tables;
                    hooked = hooks;
                    shortest = length;
                    best = std::move(whole);
                }
            };
            for (size_t i = 0; i < paths.size(); ++i)
                consider(paths[i], paths[i].size() == 2 ? i : kNoSide);
            onward.assign(1, CKmPoint3d(std::clamp(d.centre.x, b[0], b[2]), edge, 0.0));
            consider(onward, kNoSide);
            // Or on beside the side to the duct's height, then level to it;
            // or straight on past the other tables between, then to the duct.
            const auto past = [&](size_t i) {
                const std::vector<CKmPoint3d>& path = paths[i];
                const CKmPoint3d& from = path.back();
                const double left = std::min(from.x, d.centre.x), right = std::max(from.x, d.centre.x);
                bool any = false;
                double farthest = 0.0;
                for (const std::array<double, 4>& t : otherBounds) {
                    const double y = table.over ? t[1] : t[3];
                    if (way * (y - from.y) > 0.0 && way * (d.centre.y - y) > 0.0 && t[0] < right && t[2] > left &&
                        (!any || way * y > way * farthest)) {
                        any = true;
                        farthest = y;
                    }
                }
                if (any) {
                    onward.assign(path.begin(), path.end());
                    onward.push_back(CKmPoint3d(from.x, farthest, 0.0));
                    consider(onward, path.size() == 2 ? i : kNoSide);
                }
            };
            for (size_t i = 0; i < paths.size(); ++i) {
                const std::vector<CKmPoint3d>& path = paths[i];
                if (path.size() == 2) {
                    onward.assign(path.begin(), path.end());
                    onward.push_back(CKmPoint3d(path.back().x, d.centre.y, 0.0));
                    consider(onward, i);
                }
                past(i);
            }
        }
        // Past a hook: each way out of a side (or from the edge) on towards
        // the ducts as far as lets its last stroke meet the duct at a slant
        // of one to one, never back across; taken where it crosses no more.
        if (found && hooked)
            for (const DuctRing& d : rings)
                for (size_t i = 0; i < paths.size(); ++i) {
                    const CKmPoint3d& from = paths[i].back();
                    const double y = d.centre.y - way * std::fabs(d.centre.x - from.x);
                    if (way * (y - from.y) <= 0.0)
                        continue;
                    onward.assign(paths[i].begin(), paths[i].end());
                    onward.push_back(CKmPoint3d(from.x, y, 0.0));
                    std::vector<CKmPoint3d> whole = onward;
                    whole.push_back(d.centre);
                    if (RunsBack(whole))
                        continue;
                    // Texts and tables counted as above; a way of no more
                    // of them is taken over the hook.
                    int crossed = 0, tables = 0;
                    double length = 0.0;
                    const double span = onward.back().DistanceTo(d.centre);
                    if (span <= d.radius)
                        continue;
                    const CKmPoint3d end = d.centre + (onward.back() - d.centre) * (d.radius / span);
                    bool ok = true;
                    for (size_t k = 1; ok && k <= onward.size(); ++k) {
                        const CKmPoint3d& p = onward[k - 1];
                        const CKmPoint3d& q = k < onward.size() ? onward[k] : end;
                        const int leaders = StrokesCrossed(p, q, drawn);
                        ok = leaders >= 0;
                        crossed += through(p, q);
                        tables += acrossTables(p, q) + std::max(leaders, 0);
                        length += p.DistanceTo(q);
                    }
                    if (ok && (crossed < fewest || (crossed == fewest && tables <= fewestTables)) &&
                        (hooked || length < shortest - kOverlap)) {
                        fewest = crossed;
                        fewestTables = tables;
                        hooked = false;
                        shortest = length;
                        best = onward;
                        best.push_back(end);
                    }
                }
        // Every such way runs through a text or hooks back: round them.
        if (!found || fewest > 0 || hooked) {
            KxLeaderRoom room;
            room.table = CKmExtents3d(CKmPoint3d(b[0], b[1], 0.0), CKmPoint3d(b[2], b[3], 0.0));
            room.cell = table.cell;
            room.over = table.over;
            room.texts = nearTexts;
            room.others = others;
            room.others.insert(room.others.end(), ductBoxes.begin(), ductBoxes.end());
            room.leaders = drawn;
            for (const auto* boxes : {&nearTexts, &others})
                for (const CKmExtents3d& t : *boxes)
                    for (const double x : {t.MinPoint().x - kElbowGap / 2.0, t.MaxPoint().x + kElbowGap / 2.0})
                        if (x >= lo && x <= hi)
                            room.xs.push_back(x);
            std::vector<KxLeaderEnd> ends;
            for (const DuctRing& d : rings)
                ends.push_back({d.centre, d.radius});
            std::vector<CKmPoint3d> route = RouteLeader(room, ends);
            // A routed way crosses no text; past a hook it is taken only
            // where it crosses no more and does not hook back itself.
            bool taken = !route.empty() && (!found || fewest > 0);
            if (!taken && !route.empty() && !RunsBack(route)) {
                int tables = 0;
                for (size_t k = 1; k < route.size(); ++k)
                    tables += acrossTables(route[k - 1], route[k]) +
                              std::max(StrokesCrossed(route[k - 1], route[k], drawn), 0);
                taken = tables <= fewestTables;
            }
            if (taken) {
                found = true;
                best = std::move(route);
            }
        }
        for (size_t k = 1; found && k < best.size(); ++k) {
            Line(best[k - 1], best[k]);
            drawn.emplace_back(best[k - 1], best[k]);
        }
    }
}

// ---------- concrete dimensions ----------

void CKxDrawPretensionSect::BoxCaption(const CKmPoint3d& top, const CKmPoint3d& bottom, const CKmPoint3d& start)
{
    SetCurLayer(CKdEnum::LayerCenter);
    m_centreLine = CKdObjectId();
    if (!(top == bottom))
        CKdDraw::CreateEntLine(top, bottom, &m_centreLine);
    m_captionLine[0] = top;
    m_captionLine[1] = bottom;
    SetCurLayer(CKdEnum::LayerDim);
    SetCurTextStyle(CKdEnum::TextstyleDim);
    CKmPoint3d at = start;
    for (const wchar_t* c : {L"箱", L"梁", L"中", L"心", L"线"}) {
        CKdDraw::CreateEntText(c, at, m_pParamDocument->m_Text.m_dNormalHeight,
                               m_pParamDocument->m_Text.m_dWidthFactor, 0.0, CKdObjectId(),
                               CKdEnum::AlignMiddleCenter, &m_captionIds);
        at.y -= 4.0;
    }
}

void CKxDrawPretensionSect::SlopeMarks(double triangleRise)
{
    const CKrBoxSection& s = m_section;
    SetCurLayer(CKdEnum::LayerDim);
    for (int side = 0; side < 2; ++side) {
        if (side == 1 && s.GetTransverseSlopeMode() != CKrEnum::SlopeCrown)
            break;
        const CKmPoint3d& edge = side == 0 ? s.ptTopRight : s.ptTopLeft;
        const CKmPoint3d& root = side == 0 ? s.ptArmRootRight : s.ptArmRootLeft;
        int ok = 0;
        const CKmPoint3d e = CKmCurrency::GetLinePointByCoordinate(s.ptCrown, edge, root.x, 1, &ok);
        if (ok == 0)
            continue;
        const CKmPoint3d m = CKmCurrency::GetLinePointByFactor(s.ptCrown, e, 0.5);
        DrawTransSlope(m + Dy(0.5), e + Dy(0.5), CString(), &m_slopeIds[side]);
        m_markIds.Append(m_slopeIds[side]);
        m_slopeRun[side] = {s.ptCrown, e};
    }
    if (s.GetWebDirectMode() == CKrEnum::WebInclined) {
        DrawTriangleSlope(s.ptBotLeft + CKmVector3d(-30.0, triangleRise, 0.0), s.dWebSlope, 1.0, &m_webSlopeIds[0]);
        DrawTriangleSlope(s.ptBotRight + CKmVector3d(30.0, triangleRise, 0.0), s.dWebSlope, -1.0, &m_webSlopeIds[1]);
        m_markIds.Append(m_webSlopeIds[0]);
        m_markIds.Append(m_webSlopeIds[1]);
    }
}

void CKxDrawPretensionSect::WebSlopesClearOfTables()
{
    for (int side = 0; side < 2; ++side) {
        CKmExtents3d box;
        if (m_webSlopeIds[side].GetSize() == 0 || CKdDraw::GetEntityGeomExtents(m_webSlopeIds[side], box) == 0 ||
            box.ExtentsNull())
            continue;
        // Outwards, past one table after the other.
        double x0 = box.MinPoint().x, x1 = box.MaxPoint().x, shift = 0.0;
        const double y0 = box.MinPoint().y, y1 = box.MaxPoint().y;
        for (bool moved = true; moved;) {
            moved = false;
            for (const auto& t : m_webTables) {
                if (!(t[0] < x1 + shift && x0 + shift < t[2] && t[1] < y1 && y0 < t[3]))
                    continue;
                shift = side == 0 ? t[0] - kTableGap - x1 : t[2] + kTableGap - x0;
                moved = true;
            }
        }
        if (shift != 0.0)
            CKdDraw::EditEntMove(m_webSlopeIds[side], CKmVector3d(shift, 0.0, 0.0));
    }
}

void CKxDrawPretensionSect::SlopeMarksOffLines(const KxLabelRoom& dimLines)
{
    // Along the deck in steps this long.
    constexpr double kStep = 0.5;
    for (int side = 0; side < 2; ++side) {
        CKmExtents3d box;
        if (m_slopeIds[side].GetSize() == 0 || CKdDraw::GetEntityGeomExtents(m_slopeIds[side], box) == 0 ||
            box.ExtentsNull())
            continue;
        const auto& [from, to] = m_slopeRun[side];
        const double run = (to - from).GetLength();
        if (!(run > 0.0))
            continue;
        const CKmVector3d u = (to - from) / run;
        // The mark's reach along the stretch, from its crown end.
        double a0 = 1e300, a1 = -1e300;
        for (const double x : {box.MinPoint().x, box.MaxPoint().x})
            for (const double y : {box.MinPoint().y, box.MaxPoint().y}) {
                const double a = (x - from.x) * u.x + (y - from.y) * u.y;
                a0 = std::min(a0, a);
                a1 = std::max(a1, a);
            }
        // Every place tried lies within the mark's place and its two ends of
        // the stretch: only the lines near them are asked, and the tables.
        CKmExtents3d reach = box;
        for (const double t : {-a0, run - a1}) {
            reach.AddPoint(box.MinPoint() + u * t);
            reach.AddPoint(box.MaxPoint() + u * t);
        }
        KxLabelRoom near = dimLines.Around(reach, -kOverlap);
        for (const auto* tables : {&m_topTables, &m_bottomTables, &m_webTables})
            for (const auto& t : *tables)
                near.AddFixed(KxUprightRect(CKmExtents3d(CKmPoint3d(t[0], t[1], 0.0), CKmPoint3d(t[2], t[3], 0.0))));
        const auto freeAt = [&](double t) {
            const CKmVector3d by = u * t;
            return near.IsFree(KxUprightRect(CKmExtents3d(box.MinPoint() + by, box.MaxPoint() + by)), -kOverlap);
        };
        if (freeAt(0.0))
            continue;
        for (int k = 1; k * kStep <= run; ++k) {
            const auto moved = [&](double t) {
                if (a0 + t < 0.0 || a1 + t > run || !freeAt(t))
                    return false;
                CKdDraw::EditEntMove(m_slopeIds[side], u * t);
                return true;
            };
            if (moved(-k * kStep) || moved(k * kStep))
                break;
        }
    }
}

int CKxDrawPretensionSect::DrawSectDim()
{
    const CKrBoxSection& s = m_section;
    SetCurLayer(CKdEnum::LayerDim);
    const double ht = std::max({s.ptTopLeft.y, s.ptTopRight.y, s.ptCrown.y}) + 8.0;
    DimWidth(ht, 0.0);
    CKxPointArray centres;
    GetRoomBottomCentre(centres);
    if (centres.GetSize() == 0)
        return 0;
    // The slab thicknesses at the first cell's centre; in a single cell half
    // way to its left haunch, clear of the centre line and its caption.
    const double sx = Cells() == 1 ? (centres[0].x + s.ptBotChopLeft.x) / 2.0 : centres[0].x;
    CKmPoint3d t;
    if (!TopAt(sx, t))
        return 0;
    DimDepth(t - Dy(s.dTopThick), t, 4.0);

    DimWidthsBelow();
    DimDepth(CKmPoint3d(sx, s.ptBotChopLeft.y, 0.0), CKmPoint3d(sx, s.ptBotLeft.y, 0.0), 4.0);
    DimDepth(CKmPoint3d(s.ptCrown.x, s.ptBotLeft.y, 0.0), s.ptCrown, -2.0);

    const double cx = (s.ptTopLeft.x + s.ptTopRight.x) / 2.0;
    const CKmPoint3d c1(cx, ht + 2.0, 0.0), c2(cx, s.ptBotRight.y - 2.0, 0.0);
    BoxCaption(c1, c2, CKmCurrency::GetLinePointByFactor(c1, c2, 0.5) + CKmVector3d(2.0, 20.0, 0.0));
    SlopeMarks(15.0);
    return 1;
}

void CKxDrawPretensionSect::DimWidthsBelow()
{
    // The cantilevers, the webs' slopes and the bottom as one chain under
    // the box, so that its printed parts add up to the deck width above.
    const CKrBoxSection& s = m_section;
    const bool root = s.GetArmChopMode() == CKrEnum::ChopTwoStep;
    CKxPointArray chain;
    Push(chain, CKmPoint3d(s.ptTopLeft.x, s.ptBotLeft.y, 0.0));
    if (root)
        Push(chain, s.ptArmChopLeft);
    Push(chain, s.ptArmRootLeft);
    Push(chain, s.ptBotLeft);
    Push(chain, s.ptBotRight);
    Push(chain, s.ptArmRootRight);
    if (root)
        Push(chain, s.ptArmChopRight);
    Push(chain, s.ptTopRight);
    m_widthsBelow.RemoveAll();
    Chain(chain, 1, -2.0, -kWidthsBelow, nullptr, &m_widthsBelow);
}

int CKxDrawPretensionSect::DimBeamEndSect()
{
    const CKrBoxSection& s = m_section;
    SetCurLayer(CKdEnum::LayerDim);
    const double ht = std::max({s.ptTopLeft.y, s.ptTopRight.y, s.ptCrown.y});
    CKxPointArray centres;
    GetRoomBottomCentre(centres);
    if (centres.GetSize() == 0)
        return 0;
    DimWidth(ht, 9.0);
    CKmPoint3d t;
    if (!TopAt(centres[0].x, t))
        return 0;
    // From the manholes' top to the deck (without manholes the end beam's
    // top plate): it prints the distance it spans.
    const CKxSideSpanCast& cast = m_work.m_SideSpanCast;
    const CKxGirderChannels& manhole = m_work.m_GirderChannels[0];
    const double from =
        manhole.m_iExist != 0 ? centres[0].y + cast.m_dBotThick + manhole.m_dHeigh : t.y - cast.m_dTopThick;
    DimDepth(CKmPoint3d(t.x, from, 0.0), t, 4.0);

    DimWidthsBelow();
    DimDepth(CKmPoint3d(centres[0].x, s.ptBotChopLeft.y, 0.0), CKmPoint3d(centres[0].x, s.ptBotLeft.y, 0.0), 4.0);
    DimDepth(CKmPoint3d(s.ptCrown.x, s.ptBotLeft.y, 0.0), s.ptCrown, -2.0);
    const double cx = (s.ptTopLeft.x + s.ptTopRight.x) / 2.0;
    const CKmPoint3d c1(cx, ht + 2.0, 0.0), c2(cx, s.ptBotRight.y - 2.0, 0.0);
    BoxCaption(c1, c2, CKmCurrency::GetLinePointByFactor(c1, c2, 0.5) + CKmVector3d(2.0, 10.0, 0.0));
    SlopeMarks(0.0);
    return 1;
}

// ---------- web and deck ducts ----------

int CKxDrawPretensionSect::DimWebWidth(int k)
{
    const CKrBoxSection& s = m_section;
    const CKxTrigidContour& frame = Frame();
    // The pier top draws the zero block's own webs, which a solid zero block
    // takes from the section after its first segment, not from its end.
    const double w =
        k == 0 ? frame.m_ZeroBlock.SideThick(1) : frame.GetWebWidth(frame.GetCantileverSectX(k - 1), 1, 1);
    const CString text = CKmStringOperator::GetRealString(w * Scale() / 10.0, 0);
    for (int side = 0; side < 2; ++side) {
        const bool left = side == 0;
        const CKmPoint3d& o1 = left ? s.ptArmRootLeft : s.ptArmRootRight;
        const CKmPoint3d& o2 = left ? s.ptBotLeft : s.ptBotRight;
        const CKmPoint3d& i1 = left ? s.ptWebTopLeft : s.ptWebTopRight;
        const CKmPoint3d& i2 = left ? s.ptWebBotLeft : s.ptWebBotRight;
        const double y = i2.y;
        const CKmPoint3d a(XAt(o1, o2, y), y, 0.0), b(XAt(i1, i2, y), y, 0.0);
        CKdObjectId id;
        CKdDraw::CreateEntAlignDimension(a, b, CKdEnum::DimHorizontal, 0.0, 3.0, text, &id);
        CKdDraw::EditDimOblique(id, CKmCurrency::GetLineAngle(i1, i2));
        KeepDim(id, CKdEnum::DimHorizontal);
    }
    const int webs = std::clamp(Cells() - 1, 0, CKrBoxSection::MID_WEB_ROWS);
    for (int i = 0; i < webs; ++i) {
        const double y = s.ptWebBotRight.y;
        DimOne(CKmPoint3d(s.ptMidWebLeft[i][1].x, y, 0.0), CKmPoint3d(s.ptMidWebRight[i][1].x, y, 0.0), 1, 0.0,
               3.0);
    }
    return 1;
}

void CKxDrawPretensionSect::DimWidth(double y, double gap)
{
    const CKrBoxSection& s = m_section;
    const size_t drawn = m_pageDims.size();
    DimOne(CKmPoint3d(s.ptTopLeft.x, y, 0.0), CKmPoint3d(s.ptTopRight.x, y, 0.0), 1, gap, 9.0);
    m_widthDim = m_pageDims.size() > drawn ? m_pageDims.back().first : CKdObjectId();
}

int CKxDrawPretensionSect::DimBundleChain(CKxPointArray& points)
{
    const CKrBoxSection& s = m_section;
    SetCurLayer(CKdEnum::LayerDim);
    CKmArrayOperator::SortPointArrayCoord(points, 0, 1);
    CKmArrayOperator::RemoveEqual(points);
    const double m = std::max({s.ptTopLeft.y, s.ptTopRight.y, s.ptCrown.y});
    CKxPointArray chain;
    Push(chain, CKmPoint3d(s.ptTopLeft.x, m + 7.0, 0.0));
    chain.Append(points);
    Push(chain, s.ptTopRight);
    Push(chain, CKmCurrency::GetLinePointByFactor(s.ptTopLeft, s.ptTopRight, 0.5));
    ThinByX(chain, Scale());
    m_ductChain.RemoveAll();
    Chain(chain, 1, 0.0, 4.0, nullptr, &m_ductChain);
    return 1;
}

void CKxDrawPretensionSect::StackRows(int side)
{
    const CKrBoxSection& s = m_section;
    const double edge =
        side > 0 ? std::max({s.ptTopLeft.y, s.ptTopRight.y, s.ptCrown.y}) : std::min(s.ptBotLeft.y, s.ptBotRight.y);
    if (side > 0)
        LiftDuctChain();
    // The outer row moves out past the ducts' chain's staggered texts, the
    // code tables out past both.
    KxDimRows rows(*this, CKdEnum::DimHorizontal, edge, side > 0 ? 1.0 : -1.0);
    rows.KeepApart(side > 0 ? kWidthOverTexts : kWidthsUnderTexts);
    rows.Add(side > 0 ? m_ductChain : m_bottomChain);
    CKdObjectIdArray width;
    width.Add(m_widthDim);
    rows.Add(side > 0 ? width : m_widthsBelow);
    DrawWaitingTables(side, side > 0 ? rows.Reach() : rows.Moved());
}

void CKxDrawPretensionSect::LiftDuctChain()
{
    // Their lines and texts as they stand, staggered texts included; the
    // chain's own texts are seated again once it stands (ClearTexts).
    double under = -1e300, from = 1e300, height = 0.0;
    std::vector<CKdEntity::Segment> strokes;
    for (int i = 0; i < m_webTopChains.GetSize(); ++i) {
        strokes.clear();
        CKdEntity::GetDimStrokes(m_webTopChains[i].ConvertTo(), strokes);
        for (const CKdEntity::Segment& s : strokes)
            under = std::max({under, s.a.y, s.b.y});
        // A text staggered under its line counts as over it, where the
        // seating may take it back.
        CKmExtents3d box;
        CKmPoint3d on;
        if (CKdDraw::GetDimTextBox(m_webTopChains[i], box) != 0 && !box.ExtentsNull() &&
            CKdDraw::GetAlignDimEntPoint(m_webTopChains[i], nullptr, nullptr, &on, nullptr) != 0)
            under = std::max({under, box.MaxPoint().y, 2.0 * on.y - box.MinPoint().y});
    }
    for (int i = 0; i < m_ductChain.GetSize(); ++i) {
        strokes.clear();
        CKdEntity::GetDimStrokes(m_ductChain[i].ConvertTo(), strokes);
        for (const CKdEntity::Segment& s : strokes)
            from = std::min({from, s.a.y, s.b.y});
        height = std::max(height, CKdDraw::GetDimTextHeight(m_ductChain[i]));
    }
    const double lift = under + kDuctChainOverWebTops * height - from;
    if (under > -1e300 && from < 1e300 && lift > 0.0)
        CKdDraw::EditEntMove(m_ductChain, Dy(lift));
}

void CKxDrawPretensionSect::DimTopBundle(const CKxPointArray& points, int flag)
{
    if (points.GetSize() == 0)
        return;
    CKxRealArray depths;
    for (int i = 0; i < points.GetSize(); ++i) {
        CKmPoint3d top;
        if (TopAt(points[i].x, top))
            depths.Add(top.y - points[i].y);
    }
    CKmPoint3d t;
    if (!TopAt(points[points.GetSize() - 1].x, t))
        return;
    CKxPointArray chain;
    Push(chain, t);
    for (double d : Distinct(depths))
        Push(chain, CKmPoint3d(t.x, t.y - d, 0.0));
    Chain(chain, 2, 0.0, flag == 1 ? -5.0 : 5.0);
}

void CKxDrawPretensionSect::DimSideWebBundle(const CKxPointArray& points, int flag)
{
    if (points.GetSize() == 0)
        return;
    const CKrBoxSection& s = m_section;
    const double sign = flag == 1 ? 1.0 : -1.0;
    const CKmPoint3d& o1 = flag == 1 ? s.ptArmRootLeft : s.ptArmRootRight;
    const CKmPoint3d& o2 = flag == 1 ? s.ptBotLeft : s.ptBotRight;
    CKxRealArray distances;
    for (int i = 0; i < points.GetSize(); ++i)
        distances.Add((points[i].x - XAt(o1, o2, points[i].y)) * sign);
    DimWebBundleColumn(points, distances, flag);
    CKmPoint3d hit;
    if (CKmCurrency::GetPolylineIntersectLine(TopLine(), o1, o2, &hit, 1, 1, 0) > 0)
        DimSideWebBundleTop(hit + Dy(3.0), distances, flag);
}

void CKxDrawPretensionSect::DimMidWebBundle(const std::vector<CKxPointArray>& lists)
{
    const CKrBoxSection& s = m_section;
    const int webs = std::min<int>(std::clamp(Cells() - 1, 0, CKrBoxSection::MID_WEB_ROWS),
                                   static_cast<int>(lists.size()));
    for (int i = 0; i < webs; ++i) {
        const CKxPointArray& points = lists[static_cast<size_t>(i)];
        if (points.GetSize() == 0)
            continue;
        const CKmPoint3d& f1 = s.ptMidWebLeft[i][1];
        const CKmPoint3d& f2 = s.ptMidWebLeft[i][2];
        CKxRealArray distances;
        for (int k = 0; k < points.GetSize(); ++k)
            distances.Add(points[k].x - XAt(f1, f2, points[k].y));
        DimWebBundleColumn(points, distances, 1);
        CKmPoint3d hit;
        if (CKmCurrency::GetPolylineIntersectLine(TopLine(), f1, f2, &hit, 1, 1, 0) > 0)
            DimMidWebBundleTop(hit + Dy(3.0), i, distances);
    }
}

int CKxDrawPretensionSect::DimWebBundleColumn(const CKxPointArray& points, const CKxRealArray& distances, int flag)
{
    const double sign = flag == 1 ? 1.0 : -1.0;
    const std::vector<double> columns = Distinct(distances);
    for (size_t n = 0; n < columns.size(); ++n) {
        CKxPointArray chain;
        for (int i = 0; i < points.GetSize() && i < distances.GetSize(); ++i)
            if (Eq(distances[i], columns[n]))
                chain.Add(const_cast<CKmPoint3d&>(points[i]));
        CKmArrayOperator::SortPointArrayCoord(chain, 1, 1);
        if (chain.GetSize() == 0)
            continue;
        CKmPoint3d t;
        if (!TopAt(chain[chain.GetSize() - 1].x, t))
            continue;
        chain.Add(t);
        if (n == 0)
            chain[0].x = t.x;
        CKdContinueDimInfo info;
        info.SetUnit(true, true, true);
        Chain(chain, 2, 0.0, (n == 0 ? -5.0 : 5.0) * sign, &info);
    }
    return 1;
}

int CKxDrawPretensionSect::DimSideWebBundleTop(const CKmPoint3d& h, const CKxRealArray& distances, int flag)
{
    const CKrBoxSection& s = m_section;
    const double sign = flag == 1 ? 1.0 : -1.0;
    std::vector<double> values = Distinct(distances);
    CKxPointArray chain;
    Push(chain, h);
    for (double t : values)
        Push(chain, CKmPoint3d(h.x + sign * t, h.y, 0.0));
    const CKmPoint3d& i1 = flag == 1 ? s.ptWebTopLeft : s.ptWebTopRight;
    const CKmPoint3d& i2 = flag == 1 ? s.ptWebBotLeft : s.ptWebBotRight;
    Push(chain, CKmPoint3d(XAt(i1, i2, h.y), h.y, 0.0));
    CKdContinueDimInfo info;
    info.SetUnit(true, true, true);
    CKdObjectIdArray ids;
    Chain(chain, 1, 0.0, 3.0, &info, &ids);
    const double angle = CKmCurrency::GetLineAngle(i1, i2);
    for (int i = 0; i < ids.GetSize(); ++i) {
        CKdDraw::EditDimOblique(ids[i], angle);
        m_webTopChains.Add(ids[i]);
    }
    return 1;
}

int CKxDrawPretensionSect::DimMidWebBundleTop(const CKmPoint3d& h, int i, const CKxRealArray& distances)
{
    const CKrBoxSection& s = m_section;
    CKxPointArray chain;
    Push(chain, h);
    for (double t : Distinct(distances))
        Push(chain, CKmPoint3d(h.x + t, h.y, 0.0));
    Push(chain, CKmPoint3d(XAt(s.ptMidWebRight[i][1], s.ptMidWebRight[i][2], h.y), h.y, 0.0));
    Chain(chain, 1, 0.0, 3.0, nullptr, &m_webTopChains);
    return 1;
}

// ---------- bottom ducts ----------

void CKxDrawPretensionSect::DimBottomBundle(const CKxPointArray& ducts)
{
    const CKrBoxSection& s = m_section;
    SetCurLayer(CKdEnum::LayerDim);
    CKxPointArray chain;
    Push(chain, s.ptBotLeft);
    chain.Append(ducts);
    Push(chain, CKmCurrency::GetLinePointByFactor(s.ptTopLeft, s.ptTopRight, 0.5));
    Push(chain, s.ptBotRight);
    CKxPointArray across;
    across.Copy(chain);
    ThinByX(across, Scale());
    CKmArrayOperator::SortPointArrayCoord(chain, 0, 1);
    CKdContinueDimInfo info;
    info.m_bAvoidOverlap = 0;
    m_bottomChain.RemoveAll();
    Chain(across, 1, -2.0, -4.0, &info, &m_bottomChain);
    if (ducts.GetSize() == 0)
        return;
    const double cx = s.ptCrown.x;
    const auto height = [&](const CKmPoint3d& p) { return p.y - s.ptBotLeft.y; };

    // Left side: the duct nearest to the centre, then the others' heights.
    CKxPointArray left, right;
    for (int i = 0; i < chain.GetSize(); ++i) {
        const int c = CKmRealOperator::RealCompare(chain[i].x, cx, -1.0, -1.0);
        if (c < 0)
            left.Add(chain[i]);
        else if (c > 0)
            right.Add(chain[i]);
    }
    // The nearest ducts' heights stand beside them towards the centre, the
    // others' in a chain outside the box. Where the two nearest stand so
    // close that their dimension lines would cross, each nearest height
    // joins its side's chain where the chain prints it exactly, else stands
    // on the duct's outer side, measured from the bottom under it.
    constexpr double kBeside = 4.0;
    const bool crossing = left.GetSize() >= 2 && right.GetSize() >= 2 &&
                          right[0].x - left[left.GetSize() - 1].x < 2.0 * kBeside;
    // `n` the side's nearest duct, `points` the side's others and its bottom
    // corner, `inward` the nearest's dimension offset towards the centre,
    // `gap` and `offset` the chain's.
    const auto heights = [&](const CKmPoint3d& n, const CKmPoint3d& corner, const CKxPointArray& points,
                             bool chopped, double inward, double gap, double offset) {
        CKxPointArray side;
        for (int i = 0; i < points.GetSize(); ++i)
            side.Add(const_cast<CKmPoint3d&>(points[i]));
        bool joined = false;
        if (crossing && !chopped) {
            CKxPointArray with;
            with.Copy(side);
            with.Add(const_cast<CKmPoint3d&>(n));
            CKmArrayOperator::SortPointArrayCoord(with, 1, 1);
            CKxPointArray kept;
            for (int i = 0; i < with.GetSize(); ++i)
                if (kept.GetSize() == 0 || !Eq(kept[kept.GetSize() - 1].y, with[i].y))
                    kept.Add(with[i]);
            const CKxPointArray snapped = SnapChain(kept, 2, Scale() / 10.0);
            joined = kept.GetSize() >= 2;
            for (int i = 0; i < kept.GetSize() && joined; ++i)
                joined = Eq(snapped[i].y, kept[i].y);
            if (joined)
                side.Copy(kept);
        }
        if (!joined && !chopped) {
            if (crossing)
                DimOne(n, CKmPoint3d(n.x, corner.y, 0.0), 2, 0.0, -inward);
            else
                DimOne(n, corner, 2, 0.0, inward);
        }
        if (!joined) {
            CKxPointArray others;
            for (int i = 0; i < side.GetSize(); ++i)
                if (!Eq(height(side[i]), height(n)))
                    others.Add(side[i]);
            side.Copy(others);
            CKmArrayOperator::SortPointArrayCoord(side, 1, 1);
            CKmArrayOperator::RemoveEqual(side);
        }
        if (side.GetSize() >= 2)
            Chain(side, 2, gap, offset);
    };
    if (left.GetSize() >= 2) {
        const CKmPoint3d n = left[left.GetSize() - 1];
        CKxPointArray side;
        for (int i = 0; i < left.GetSize() - 1; ++i) {
            const CKmPoint3d& p = left[i];
            if (p.y > s.ptBotChopLeft.y && p.x > s.ptWebBotLeft.x)
                continue;
            side.Add(left[i]);
        }
        heights(n, s.ptBotLeft, side, n.y > s.ptBotChopLeft.y && n.x > s.ptWebBotLeft.x, kBeside, -2.0, -4.0);
    }
    if (right.GetSize() >= 2) {
        const CKmPoint3d n = right[0];
        CKxPointArray side;
        Push(side, s.ptBotRight);
        for (int i = 1; i < right.GetSize(); ++i) {
            const CKmPoint3d& p = right[i];
            if (p == s.ptBotRight)
                continue;
            if (p.y > s.ptBotChopRight.y && p.x < s.ptWebBotRight.x)
                continue;
            side.Add(right[i]);
        }
        heights(n, s.ptBotRight, side, n.y > s.ptBotChopRight.y && n.x < s.ptWebBotRight.x, -kBeside, 2.0, 4.0);
    }
}

GIRDERPLOT_END_NAMESPACE

#endif

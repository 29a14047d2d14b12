// Dimensions, centre line, section and slope symbols and bar labels of the
// end cross-beam facade, on the dimension layer in the centimetre style of
// the drawing scale; drawing units.
#include "CKxDrawSteelCrossBeam.h"

#include "CrossBeamGeometry.h"
#include "KxChainParts.h"
#include "KxLabelRoom.h"
#include "KxPlotConstants.h"
#include "KxWholeUnitChain.h"

#include "CKdContinueDimInfo.h"
#include "KdDrawBackEnd.h"

#include "CKmExtents3d.h"

#include <algorithm>
#include <vector>
#include <cmath>

GIRDERPLOT_BEGIN_NAMESPACE

using namespace KxPlot;

namespace
{
using crossbeam::At;
using crossbeam::AtX;
using crossbeam::Down;
using crossbeam::Line;

// Between the facade's title and the labels of its section cuts.
constexpr double kTitleClearance = 1.5;
// Between an outline line and a dimension text kept out of it.
constexpr double kOutlineClearance = 0.5;

// A chain whose parts under a stretch of `wholes` add up to the stretch's
// print (KxWholeUnitChain); its dimensions into `ids` when given.
void Chain(const CKdDraw& draw, const CKmPointArray& points, CKdEnum::DimMode mode, double a, double b,
           const std::vector<KxPrintedStretch>& wholes = {}, CKdObjectIdArray* ids = nullptr)
{
    if (points.GetSize() > 1)
        KxWholeUnitChain(draw, points, mode, a, b, nullptr, wholes, ids);
}

// A chain whose texts, where short spans crowd them, step aside from the
// texts before them and from the chain's extension lines and heads, and
// out of the `keepOut` boxes. Its parts under a stretch of `wholes` add up
// to the stretch's print (KxWholeUnitChain).
void StaggeredChain(const CKdDraw& draw, const CKmPointArray& points, CKdEnum::DimMode mode, double a, double b,
                    const std::vector<CKmExtents3d>* keepOut = nullptr, CKdObjectIdArray* ids = nullptr,
                    bool partsAddUp = false, const std::vector<KxPrintedStretch>& wholes = {})
{
    if (points.GetSize() < 2)
        return;
    CKdContinueDimInfo info;
    info.m_bStaggerTexts = 1;
    info.m_bStaggerClearOfStrokes = 1;
    info.m_pStaggerKeepOut = keepOut;
    // Kept out of an outline, a text may have to slide along its chain.
    info.m_nStaggerSlides = keepOut ? 2 : 0;
    // With `partsAddUp` a span the style would round (14.89 among 15s)
    // prints its decimals instead of joining the run.
    if (partsAddUp)
        KxChainDimension(draw, points, mode, a, b, info, -1.0, ids);
    else
        KxWholeUnitChain(draw, points, mode, a, b, &info, wholes, ids);
}

// A vertical chain's levels as a drafter dimensions them: in order from the
// lowest up, and a level closer than `sliver` above the one kept before it
// dimensioned with that one (the chain's top level taking the place of the
// one below it), so that no part runs back over another or prints a sliver.
CKmPointArray LevelsInOrder(const CKmPointArray& points, double sliver)
{
    std::vector<CKmPoint3d> sorted(points.begin(), points.end());
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const CKmPoint3d& a, const CKmPoint3d& b) { return a.y < b.y; });
    CKmPointArray levels;
    for (size_t i = 0; i < sorted.size(); ++i)
    {
        const bool top = i + 1 == sorted.size();
        if (levels.GetSize() > 0 && sorted[i].y - levels[levels.GetSize() - 1].y < sliver)
        {
            if (top && levels.GetSize() > 1)
                levels[levels.GetSize() - 1] = sorted[i];
            continue;
        }
        levels.Add(sorted[i]);
    }
    return levels;
}

#if KXPLOT_PREVIEW_BUILD
// The preview keeps its chains' texts where the stagger put them.
void SeatVerticalChainTexts(const CKdDraw&, const CKdObjectIdArray&, const std::vector<CKmExtents3d>&) {}
#else
// Boxes that overlap by less than this stand apart.
constexpr double kOverlap = 1e-6;
// A run that comes this near a text or a leader meets it.
constexpr double kRunTouch = 1e-9;

// One part of a vertical chain: its ends, its dimension line's x, the x of
// the points it measures and its text's box.
struct ChainPart
{
    CKdObjectId id;
    double lo = 0.0, hi = 0.0, line = 0.0, measured = 0.0;
    CKmExtents3d box;
    double Mid() const { return (lo + hi) / 2.0; }
};

// The texts of a vertical chain that stand in a `keepOut` box, on a line of
// the chain, on another text, or away from their own parts (the chain's
// stagger leaves a short part's text stacked behind its neighbour's or slid
// past it): each moves beside its own part (next to the line on the side it
// stood, or a tier or two out on the side away from the measured points),
// nudged along so that nothing stands between it and its part; where no such
// place is free, it stands further out on a leader from its part's middle.
// Leaders go on the current layer.
void SeatVerticalChainTexts(const CKdDraw& draw, const CKdObjectIdArray& ids, const std::vector<CKmExtents3d>& keepOut)
{
    std::vector<ChainPart> parts;
    for (int i = 0; i < ids.GetSize(); ++i)
    {
        ChainPart p;
        p.id = ids[i];
        CKmPoint3d x1, x2, d;
        if (!CKdDraw::GetAlignDimEntPoint(p.id, &x1, &x2, &d, nullptr) || !CKdDraw::GetDimTextBox(p.id, p.box) ||
            p.box.ExtentsNull())
            continue;
        p.lo = std::min(x1.y, x2.y);
        p.hi = std::max(x1.y, x2.y);
        p.line = d.x;
        p.measured = x1.x;
        parts.push_back(p);
    }
    if (parts.empty())
        return;
    // Extension lines reach past the dimension line by less than this.
    constexpr double kPast = 2.0;
    // Between the dimension line and a text beside it, and between two texts across.
    constexpr double kGap = 0.4;
    constexpr double kStep = 0.25;
    // A text keeps this far from the chain's lines and the texts beside it,
    // and kApart from the texts above and below it (closer they read as one).
    constexpr double kMargin = 0.25;
    constexpr double kApart = 1.0;
    const double line = parts.front().line;
    const double out = parts.front().measured > line ? -1.0 : 1.0;
    KxLabelRoom outside; // the keep-out boxes
    for (const CKmExtents3d& k : keepOut)
        outside.AddFixed(KxUprightRect(k));
    KxLabelRoom lines; // the chain's extension and dimension lines, and the leaders
    for (const ChainPart& p : parts)
        for (const double y : {p.lo, p.hi})
            lines.AddLine(At(p.measured, y), At(line + out * kPast, y));
    lines.AddLine(At(line, parts.front().lo), At(line, parts.back().hi));
    KxLabelRoom leaders;
    // The texts that stand where they may; the others are placed anew, and
    // no place is refused for a text still to be moved.
    KxLabelRoom texts;
    const auto settle = [&](const ChainPart& p) { texts.AddFixed(KxUprightRect(p.box), p.id); };
    for (const ChainPart& p : parts)
        settle(p);

    const auto clear = [&](const KxTextRect& rect, const CKdObjectId& self)
    {
        KxTextRect apart = rect;
        apart.halfHeight += kApart - kMargin;
        return outside.IsFree(rect, -kOverlap) && lines.IsFree(rect, kMargin) &&
               texts.IsClearBut(apart, kMargin, self);
    };
    // Nothing stands between a text and its part.
    const auto freeRun = [&](const CKmPoint3d& a, const CKmPoint3d& b, const CKdObjectId& self)
    {
        const KxTextRect run = KxSegmentRect(a, b);
        return texts.IsClearBut(run, kRunTouch, self) && leaders.IsFree(run, kRunTouch);
    };
    // The x of a box's side next to the line.
    const auto nearX = [&](const CKmExtents3d& box)
    { return box.CenterPt().x < line ? box.MaxPoint().x : box.MinPoint().x; };
    // Beside its part, or (an end part's) just past the chain's end, next to the line.
    const double bottom = parts.front().lo, top = parts.back().hi;
    const auto beside = [&](const CKmExtents3d& box, size_t self)
    {
        const double mid = parts[self].Mid();
        const double gap = std::fabs(nearX(box) - line);
        if ((nearX(box) - line) * (box.CenterPt().x - line) <= 0.0)
            return false;
        const double l = box.MaxPoint().y - box.MinPoint().y;
        if (gap < 1.0 && ((self == 0 && box.MaxPoint().y <= bottom + 1e-6 && box.MinPoint().y > bottom - l - 1.5) ||
                          (self + 1 == parts.size() && box.MinPoint().y >= top - 1e-6 && box.MaxPoint().y < top + l + 1.5)))
            return true;
        return box.MinPoint().y < mid && mid < box.MaxPoint().y &&
               freeRun(At(line, mid), At(nearX(box), mid), parts[self].id);
    };
    // The text's box, its side `gap` off the line on `side`, centred at `centre`.
    const auto placed = [&](const ChainPart& p, double gap, double centre, double side)
    {
        const double w = p.box.MaxPoint().x - p.box.MinPoint().x;
        const double l = p.box.MaxPoint().y - p.box.MinPoint().y;
        const double x0 = side < 0.0 ? line - gap - w : line + gap;
        return CKmExtents3d(At(x0, centre - l / 2.0), At(x0 + w, centre + l / 2.0));
    };
    const auto move = [&](ChainPart& p, const CKmExtents3d& to)
    {
        const CKmPoint3d a = p.box.CenterPt();
        const CKmPoint3d b = to.CenterPt();
        CKdDraw::EditDimMoveText(p.id, b.x - a.x, b.y - a.y, 0, 0);
        CKdDraw::GetDimTextBox(p.id, p.box);
        settle(p);
    };
    // The first of `places` that is clear and (with `run`) has its part in
    // reach; -1 for none.
    const auto firstFree = [&](const std::vector<CKmExtents3d>& places, const ChainPart& p, auto&& run)
    {
        const auto it = std::find_if(places.begin(), places.end(), [&](const CKmExtents3d& box)
                                     { return clear(KxUprightRect(box), p.id) && run(box); });
        return it == places.end() ? -1 : static_cast<int>(it - places.begin());
    };

    // First every text that can stand beside its part: on the side it stood
    // (next to the line, where that is the measured points' side), else on
    // the outer side a tier or two out; the least nudge first.
    std::vector<bool> fine(parts.size());
    for (size_t i = 0; i < parts.size(); ++i)
        fine[i] = clear(KxUprightRect(parts[i].box), parts[i].id) && beside(parts[i].box, i);
    texts.Clear();
    for (size_t i = 0; i < parts.size(); ++i)
        if (fine[i])
            settle(parts[i]);
    std::vector<size_t> astray;
    for (size_t i = 0; i < parts.size(); ++i)
    {
        ChainPart& p = parts[i];
        if (fine[i])
            continue;
        const double w = p.box.MaxPoint().x - p.box.MinPoint().x;
        const double l = p.box.MaxPoint().y - p.box.MinPoint().y;
        const double own = p.box.CenterPt().x < line ? -1.0 : 1.0;
        std::vector<std::pair<double, int>> sides;
        if (own != out)
            sides.emplace_back(own, 0);
        for (int k = 0; k < 2; ++k)
            sides.emplace_back(out, k);
        std::vector<CKmExtents3d> places;
        for (const auto& [side, k] : sides)
            for (const double t : KxStepsAlong(kStep, -(l / 2.0 - kOverlap), l / 2.0 - kOverlap))
                places.push_back(placed(p, kGap + k * (w + kGap), p.Mid() + t, side));
        const int k = firstFree(places, p, [&](const CKmExtents3d& box) { return beside(box, i); });
        if (k >= 0)
            move(p, places[k]);
        else
            astray.push_back(i);
    }
    // Then the others on leaders from their parts' middles, on the outer
    // side a tier out at least so that the leader shows: the least way
    // along (down first), then the least way out. From the chain's top
    // down: the top part's text stands level with its part under the slab
    // above it, not up in the slab, the lower ones' leaders passing beneath it.
    std::reverse(astray.begin(), astray.end());
    for (const size_t i : astray)
    {
        ChainPart& p = parts[i];
        const double w = p.box.MaxPoint().x - p.box.MinPoint().x;
        const double l = p.box.MaxPoint().y - p.box.MinPoint().y;
        const double mid = p.Mid();
        std::vector<CKmExtents3d> places;
        for (const double t : KxStepsAlong(kStep, -(10.0 * l - kOverlap), 10.0 * l - kOverlap))
            for (int k = 1; k < 5; ++k)
                places.push_back(placed(p, kGap + k * (w + kGap), mid - t, out));
        const int k = firstFree(places, p, [&](const CKmExtents3d& box)
                                { return freeRun(At(line, mid), At(nearX(box), box.CenterPt().y), p.id); });
        if (k < 0)
            continue;
        move(p, places[k]);
        const CKmPoint3d from = At(line, mid);
        const CKmPoint3d to = At(nearX(p.box), p.box.CenterPt().y);
        Line(draw, from, to);
        lines.AddLine(from, to);
        leaders.AddLine(from, to);
    }
}
#endif

// The lines of an outline (closed or open) as boxes of pieces at most a unit
// long, so that a sloped line takes little room beside it (a text keeps out
// of them); appended to `boxes`.
void AddOutlineBoxes(const CKmPointArray& outline, bool closed, std::vector<CKmExtents3d>& boxes)
{
    const int n = outline.GetSize();
    for (int i = 0; i < (closed ? n : n - 1); ++i)
    {
        const CKmPoint3d& a = outline[i];
        const CKmPoint3d& b = outline[(i + 1) % n];
        const int pieces = std::max(1, static_cast<int>(std::ceil(a.DistanceTo(b))));
        for (int k = 0; k < pieces; ++k)
        {
            const CKmPoint3d p = a + (b - a) * (static_cast<double>(k) / pieces);
            const CKmPoint3d q = a + (b - a) * (static_cast<double>(k + 1) / pieces);
            boxes.emplace_back(At(std::min(p.x, q.x) - kOutlineClearance, std::min(p.y, q.y) - kOutlineClearance),
                               At(std::max(p.x, q.x) + kOutlineClearance, std::max(p.y, q.y) + kOutlineClearance));
        }
    }
}

#if !KXPLOT_PREVIEW_BUILD
// An aligned dimension's line and extension lines, these running on past the
// line by half its text's height, as outline boxes appended to `boxes`.
void AddDimLineBoxes(const CKdObjectId& dim, std::vector<CKmExtents3d>& boxes)
{
    CKmPoint3d x1, x2, d;
    if (!CKdDraw::GetAlignDimEntPoint(dim, &x1, &x2, &d, nullptr))
        return;
    const bool vertical = std::fabs(x1.x - x2.x) < std::fabs(x1.y - x2.y);
    const double over = 0.5 * CKdDraw::GetDimTextHeight(dim);
    // The dimension line's ends level with the extension lines' origins.
    const auto onLine = [&](const CKmPoint3d& x) { return vertical ? At(d.x, x.y) : At(x.x, d.y); };
    const auto past = [&](const CKmPoint3d& x) {
        const CKmPoint3d e = onLine(x);
        const double sign = vertical ? (e.x >= x.x ? 1.0 : -1.0) : (e.y >= x.y ? 1.0 : -1.0);
        return vertical ? At(e.x + sign * over, e.y) : At(e.x, e.y + sign * over);
    };
    for (const CKmPoint3d& x : {x1, x2})
    {
        CKmPointArray extension;
        extension.Add(x);
        extension.Add(past(x));
        AddOutlineBoxes(extension, false, boxes);
    }
    CKmPointArray line;
    line.Add(onLine(x1));
    line.Add(onLine(x2));
    AddOutlineBoxes(line, false, boxes);
}
#endif

// The list's entry i clamped into the list (which must not be empty).
double Clamped(const CArray<double, double>& xs, int i)
{
    return xs[std::clamp(i, 0, static_cast<int>(xs.GetSize()) - 1)];
}
} // namespace

void CKxDrawSteelCrossBeam::Arrow(const CKmPoint3d& at, double rotation, int mirror) const
{
    CKdDraw::CreateEntReference(CKdDraw::GetBlockId(L"KW-ARROW"), at, m_pParamDocument->m_Steel.m_dArrowSize,
                                rotation, mirror, static_cast<CKdObjectId*>(nullptr));
}

CKmExtents3d CKxDrawSteelCrossBeam::Bubble(const CKmPoint3d& s, const CKmPoint3d& e, int slot) const
{
    SetCurLayer(CKdEnum::LayerDim);
    const double r = m_pParamDocument->m_Steel.m_dCircleSize;
    Line(*this, s, e);
    const double len = s.DistanceTo(e);
    const CKmPoint3d c = len > 0.0 ? At(e.x + r * (e.x - s.x) / len, e.y + r * (e.y - s.y) / len) : e;
    CKdDraw::CreateEntCircle(c, r, static_cast<CKdObjectId*>(nullptr));
    CKdDraw::CreateEntText(Code(slot), c, m_pParamDocument->m_Steel.m_dTextHeight,
                           m_pParamDocument->m_Steel.m_dWidthFactor, 0.0, CKdObjectId(), CKdEnum::AlignMiddleCenter,
                           static_cast<CKdObjectId*>(nullptr));
    return CKmExtents3d(At(c.x - r, c.y - r), At(c.x + r, c.y + r));
}

void CKxDrawSteelCrossBeam::Caption(const CString& text, CKmPoint3d at, bool dimStyle, double pitch) const
{
    const CKdParamText& style = m_pParamDocument->m_Text;
    for (int i = 0; i < text.GetLength(); ++i) {
        if (dimStyle)
            SetCurTextStyle(CKdEnum::TextstyleDim);
        CString ch(text[i]);
        CKdDraw::CreateEntText(ch, at, style.m_dNormalHeight, style.m_dWidthFactor, 0.0, CKdObjectId(),
                               CKdEnum::AlignBottomCenter, static_cast<CKdObjectId*>(nullptr));
        at.y -= pitch;
    }
}

bool CKxDrawSteelCrossBeam::CaptionInManhole(const CString& text, const CKmPoint3d& at) const
{
    // The characters' column as Caption writes it, each of the text height
    // a pitch apart; its ends may reach the gap between two characters past
    // the manhole's top and bottom.
    constexpr double kPitch = 4.0;
    const double h = m_pParamDocument->m_Text.m_dNormalHeight;
    const double reach = kPitch - h + 1e-6;
    const double top = at.y + h;
    const double foot = at.y - kPitch * (text.GetLength() - 1);
    for (int k = 0; k < ChannelCount(); ++k) {
        const CKmPoint3d* l = m_ptChannelLeft + 4 * k;
        const CKmPoint3d* r = m_ptChannelRight + 4 * k;
        if (at.x - h / 2.0 > l[1].x && at.x + h / 2.0 < r[1].x && foot > l[0].y - reach && top < l[3].y + reach)
            return true;
    }
    return false;
}

void CKxDrawSteelCrossBeam::CaptionUnderSoffit(const CString& text, const CKmPoint3d& lineEnd, KxLabelRoom& room)
{
    // Written along the line's end under the soffit: centred under it, else
    // beside it to the right or the left, clear of the codes and texts there.
    const CKdParamText& style = m_pParamDocument->m_Text;
    const double h = style.m_dNormalHeight;
    const CKmPoint3d first = At(lineEnd.x, lineEnd.y - kOutlineClearance - h / 2.0);
    CKdObjectId id;
    CKdDraw::CreateEntText(text, first, h, style.m_dWidthFactor, 0.0, m_objTextstyleId[CKdEnum::TextstyleDim],
                           CKdEnum::AlignMiddleCenter, &id);
    KxTextRect place;
    if (id.IsNull() || !KxLabelRoom::Measure(*this, id, 0.0, h, place))
        return;
    const double half = place.halfLength;
    std::vector<KxTextRect> candidates;
    for (const double dx : {0.0, half + 1.0, -half - 1.0}) {
        KxTextRect c = place;
        c.centre.x += dx;
        c.centre.y = dx == 0.0 ? first.y : lineEnd.y;
        candidates.push_back(c);
    }
    const KxSeat seat = room.Seat(L"DimFADE caption", candidates, kOutlineClearance, id);
    if (!seat.offset.IsZeroLength())
        EditEntMove(id, seat.offset);
}

void CKxDrawSteelCrossBeam::ExactChain(const CKmPointArray& points, CKdEnum::DimMode mode, double a, double b) const
{
    if (points.GetSize() < 2)
        return;
    CStringArray texts;
    if (mode == CKdEnum::DimHorizontal)
        texts = ChainTexts(points);
    const bool replaced = std::any_of(texts.begin(), texts.end(), [](const CString& t) { return !t.IsEmpty(); });
    CKdContinueDimInfo info;
    info.SetRelaceString(&texts);
    CKdDraw::CreateEntContinueDimension(points, mode, a, b, replaced ? &info : nullptr);
}

void CKxDrawSteelCrossBeam::DimFADE(double titleFoot)
{
    const double s = Scale();
    CreateDimstyleByScale(s, 1, CKdEnum::UnitCM);
    SetCurDimstyle(s);
    SetCurLayer(CKdEnum::LayerDim);
    const CKrBoxSection& b = m_boxSection;
    const CKmPoint3d& TL = b.ptTopLeft;
    const CKmPoint3d& TR = b.ptTopRight;
    const CKmPoint3d& CR = b.ptCrown;
    const CKmPoint3d& BL = b.ptBotLeft;
    const CKmPoint3d& BR = b.ptBotRight;
    const CKmPoint3d& T1 = m_ptRabbetTop[0];
    const CKmPoint3d& T2 = m_ptRabbetTop[1];
    const CKmPoint3d& T3 = m_ptRabbetTop[2];
    const CKmPoint3d& K = m_ptRabbetBot[0];
    const CKmPoint3d& L = m_ptRabbetBot[1];
    const CKmPoint3d& N = m_ptRabbetBot[2];
    const CKmPoint3d& O = m_ptRabbetBot[3];
    const CKxSteelCross& cross = m_projSteel.m_SteelCross;
    const CKxCrossProtection& cover = cross.m_Protection;
    const CKxCrossSkeleton& sk = cross.m_Skeleton;
    const CKxCrossStirrup& st = cross.m_Stirrup;
    const CKxBoxGriderSection& box = m_projContour.m_BoxGriderSection;
    const CKxTransSlope& slope = m_projContour.m_TransSlope;
    const double rd = m_projContour.m_ExpaJointRabet.m_dStartDepth;
    const double tS = st.m_dSpace;
    const double tD = st.m_dDenseSpace;
    const double tW = cross.m_Side.m_dSpace;
    const double cm = cover.m_dChannelCover;
    const double yTitle = TL.y + 10.0;
    const double yRab = std::min({TL.y, CR.y, TR.y}) - rd;
    const double o0 = OuterDiam(SlotTopMain);
    const bool channels = HasChannels() && ChannelCount() > 0;
    const int leftSign = CKmRealOperator::RealSign(slope.m_dLeftSlope);
    const int rightSign = CKmRealOperator::RealSign(slope.m_dRightSlope);
    const bool bothPositive = leftSign > 0 && rightSign > 0;
    const bool flat = leftSign == 0 && rightSign == 0;
    const bool webSloped = !CKmRealOperator::IsZero(box.m_dWebSlope, -1, -1);

    // 1-2. Overall width and the top chain.
    CKdDraw::CreateEntAlignDimension(At(TL.x, yTitle), At(TR.x, yTitle), CKdEnum::DimHorizontal, 0.0, 9.0,
                                     OverallText(TR.x - TL.x), static_cast<CKdObjectId*>(nullptr));
    CKmPointArray top;
    top.Add(At(TL.x, yTitle));
    top.Add(At(TL.x + cover.m_dArmEndCover, yTitle));
    const bool topLayers = sk.m_iRabbetTopLayers != 0 && m_arrRabbetTopBar[0].GetSize() > 0;
    if (topLayers)
        top.Add(At(m_arrRabbetTopBar[0][0].x, yTitle));
    if (bothPositive)
        top.Add(At(T2.x, yTitle));
    if (topLayers)
        top.Add(At(m_arrRabbetTopBar[2][0].x, yTitle));
    top.Add(At(TR.x - cover.m_dArmEndCover, yTitle));
    top.Add(At(TR.x, yTitle));
    ExactChain(top, CKdEnum::DimHorizontal, 0.0, 4.0);

    // 3. Flange chain.
    const double a1 = box.m_dArmChop1Width;
    const double a2 = box.m_dArmChop2Width;
    CKmPointArray flange;
    double y = BL.y - 25.0;
    for (double x : {TL.x, TL.x + a1, TL.x + a1 + a2})
        flange.Add(At(x, y));
    if (webSloped)
        flange.Add(At(BL.x, y));
    if (webSloped)
        flange.Add(At(BR.x, y));
    for (double x : {TR.x - a1 - a2, TR.x - a1, TR.x})
        flange.Add(At(x, y));
    Chain(*this, flange, CKdEnum::DimHorizontal, 0.0, -4.0);

    // 4. Stirrup chain, each position once.
    CArray<double, double> xs;
    GerXBotStirrup(xs);
    const int n = xs.GetSize();
    CKmPointArray stirrups;
    y = BL.y - 20.0;
    stirrups.Add(At(BL.x, y));
    double x = BL.x + cover.m_dSideWebCover;
    stirrups.Add(At(x, y));
    for (int i = 1; i < n; ++i) {
        x += xs[i] - xs[i - 1];
        stirrups.Add(At(x, y));
    }
    stirrups.Add(At(x + cover.m_dSideWebCover, y));
    // An odd last spacing beside the cover's is often too short for its text.
    StaggeredChain(*this, stirrups, CKdEnum::DimHorizontal, 0.0, -4.0);

    // 5. Bearing chain.
    CKmPointArray bearings;
    bearings.Add(At(BL.x, BL.y - 11.0));
    for (int i = 0; i < m_arrSupportCenter.GetSize(); ++i)
        bearings.Add(m_arrSupportCenter[i]);
    bearings.Add(BR);
    CKdObjectIdArray bearingDims;
    if (bearings.GetSize() > 1)
        CKdDraw::CreateEntContinueDimension(bearings, CKdEnum::DimHorizontal, 0.0, -4.0, nullptr, &bearingDims);

    // 6-7. Height chains.
    CKmPointArray leftHeights;
    leftHeights.Add(BL);
    leftHeights.Add(At(BL.x, BL.y + cover.m_dBottomCover));
    for (int i = 0; i < m_arrSideBarPoint.GetSize(); ++i)
        leftHeights.Add(m_arrSideBarPoint[i]);
    // The cantilevers' undersides run past the chains' top texts, and so do
    // the thickening lines below them.
    const CKmPointArray frame = FacadeOutline();
    std::vector<CKmExtents3d> outline;
    AddOutlineBoxes(frame, true, outline);
    {
        CKmPointArray rabbet;
        for (const CKmPoint3d& p : m_ptTopLine)
            rabbet.Add(p);
        AddOutlineBoxes(rabbet, false, outline);
    }
    const bool chamfer = b.GetArmChopMode() == CKrEnum::ChopTwoStep;
    for (const int side : {0, 1})
    {
        CKmPointArray thickening;
        thickening.Add(m_ptCellOutline[side]);
        if (chamfer)
            thickening.Add(m_ptCellOutline[4 + side]);
        thickening.Add(m_ptCellOutline[2 + side]);
        AddOutlineBoxes(thickening, false, outline);
    }
    // So do the bars in the cantilevers' roots: the top bars, the hoop's
    // arms and the fill bars.
    {
        // Bar k of every row, for each k the first row holds.
        const auto addBars = [&](const auto& rows)
        {
            for (int k = 0; k < rows[0].GetSize(); ++k)
            {
                CKmPointArray bar;
                for (const CKmPointArray& row : rows)
                    if (k < row.GetSize())
                        bar.Add(row[k]);
                AddOutlineBoxes(bar, false, outline);
            }
        };
        CKmPointArray bar;
        for (const CKmPoint3d& p : m_ptRabbetTop)
            bar.Add(p);
        AddOutlineBoxes(bar, false, outline);
        addBars(m_arrRabbetTopBar);
        bar.RemoveAll();
        for (const int i : {4, 2, 0, 1, 3, 5})
            bar.Add(m_ptRabbetBot[i]);
        AddOutlineBoxes(bar, false, outline);
        addBars(m_arrSideFill);
    }
    // The right chain measures the bars' right ends: every side-bar row as
    // drawn (level rows, so at the left chain's side-bar heights, a manhole's
    // closing row above the counted ones included), then the fill bars'
    // right ends up to the highest one's.
    const CKmPointArray& fillL = m_arrSideFill[0];
    const CKmPointArray& fillR = m_arrSideFill[2];
    const int fills = std::min(fillL.GetSize(), fillR.GetSize());
    CKmPointArray rightHeights;
    rightHeights.Add(BR);
    CKmPoint3d h = At(BR.x, BR.y + cover.m_dBottomCover);
    rightHeights.Add(h);
    for (const CKmPoint3d& p : m_arrSideBarPoint) {
        const bool fill =
            std::any_of(fillL.begin(), fillL.end(), [&p](const CKmPoint3d& f) { return crossbeam::Equal(f.y, p.y); });
        if (!fill && p.y > h.y) {
            h.y = p.y;
            rightHeights.Add(h);
        }
    }
    if (!flat) {
        for (int i = fills - 1; i >= 1; --i) {
            if (CKmCurrency::PointOnLine(L, O, fillR[i], 0, 5e-9) && fillR[i - 1].y - fillR[i].y > OuterDiam(SlotSide))
                rightHeights.Add(fillR[i]);
        }
        if (fills > 0)
            rightHeights.Add(fillR[0]);
    }
    // Both chains in order from the bottom up, levels under a centimetre
    // apart dimensioned once.
    const double sliver = 1.0 / KxCurrentChainStyle(*this).factor;
    leftHeights = LevelsInOrder(leftHeights, sliver);
    rightHeights = LevelsInOrder(rightHeights, sliver);
    // Between two levels that the right chain measures as one part, the
    // left chain's parts add up to what the right one prints there.
    const std::vector<KxPrintedStretch> rightParts =
        KxChainDimensionStretches(*this, rightHeights, CKdEnum::DimVertical);
    // Drawn last (below), clear of the code circles.

    // 8-9. Cantilever ends, their parts adding up to the overall beside them
    // as it prints itself.
    const KxChainStyle style = KxCurrentChainStyle(*this);
    const auto overall = [&style](const CKmPoint3d& a, const CKmPoint3d& b)
    { return KxPrintedStretch{a.y, b.y, KxPrintedLength(std::fabs(b.y - a.y), style)}; };
    // Their texts are kept out of by the height chains' texts (below).
    CKdObjectIdArray endDims;
    CKmPointArray end;
    for (CKmPoint3d p : {TL, Down(TL, rd), m_ptCellOutline[0]})
        end.Add(p);
    Chain(*this, end, CKdEnum::DimVertical, -2.0, -4.0, {overall(TL, m_ptCellOutline[0])}, &endDims);
    CKdDraw::CreateEntAlignDimension(TL, m_ptCellOutline[0], CKdEnum::DimVertical, -2.0, -9.0, CString(),
                                     &endDims);
    end.RemoveAll();
    for (CKmPoint3d p : {TR, Down(TR, rd), m_ptCellOutline[1]})
        end.Add(p);
    Chain(*this, end, CKdEnum::DimVertical, 2.0, 4.0, {overall(TR, m_ptCellOutline[1])}, &endDims);
    CKdDraw::CreateEntAlignDimension(TR, m_ptCellOutline[1], CKdEnum::DimVertical, 2.0, 9.0, CString(),
                                     &endDims);

    // 10-11. Box-girder centre line and its caption.
    SetCurLayer(CKdEnum::LayerCenter);
    const CKmPoint3d A = At((TL.x + TR.x) / 2.0, (TL.y + TR.y) / 2.0 + 2.0);
    const CKmPoint3d B = At(A.x, BR.y - 2.0);
    Line(*this, A, B);
    SetCurLayer(CKdEnum::LayerDim);
    SetCurTextStyle(CKdEnum::TextstyleDim);
    // The caption reads down the line inside a manhole on it; without one it
    // would stand in the bar grid and reads under the soffit instead (below).
    const CKmPoint3d captionAt = At((A.x + B.x) / 2.0 + 2.0, (A.y + B.y) / 2.0 + 5.0);
    const bool captionInManhole = channels && CaptionInManhole(L"箱梁中心线", captionAt);
    if (captionInManhole)
        Caption(L"箱梁中心线", captionAt, false);

    // 12. Section cuts, their upper labels clear below the title.
    const CKdParamSection& cut = m_pParamDocument->m_Section;
    const double yCut =
        std::min(TL.y + 25.0, titleFoot - kTitleClearance - cut.m_dLeaderLength - cut.m_dTextHeight / 2.0);
    DrawSectionSymbol(At(BL.x, BL.y - 32.0), At(BL.x, yCut), L"Ⅰ", 1, At(BL.x, yCut));
    if (channels) {
        const double xc = m_arrChannelPoint[0].x;
        DrawSectionSymbol(At(xc, BL.y - 32.0), At(xc, yCut), L"Ⅱ", 1, At(xc, yCut));
    }

    // 13. Transverse slopes.
    if (!flat) {
        CString text;
        text.Format(L"%0.0f%%", std::fabs(slope.m_dLeftSlope * 100.0));
        const double len = m_pParamDocument->m_Slope.m_dLength;
        const CKmPoint3d& RL = b.ptArmRootLeft;
        const CKmPoint3d& RR = b.ptArmRootRight;
        double xl = TL.x + (RL.x - TL.x) / 2.0;
        DrawTransSlope(Down(AtX(TL, CR, xl), -2.0), Down(AtX(TL, CR, xl + len), -2.0), text);
        if (b.GetTransverseSlopeMode() == CKrEnum::SlopeCrown) {
            double xr = TR.x - (TR.x - RR.x) / 2.0;
            DrawTransSlope(Down(AtX(TR, CR, xr), -2.0), Down(AtX(TR, CR, xr + len), -2.0), text);
        }
    }

    // 14. Skeleton bar labels.
    KxLabelRoom underSoffit; // the codes under the soffit and the bearing chain's texts
    underSoffit.AddDimTexts(*this, bearingDims, kOutlineClearance);
    const int m = m_arrSupportCenter.GetSize();
    const double meshW = cross.m_SupportSteelNet.m_dWidth;
    {
        const CKmPoint3d P = AtX(T2, T1, T2.x - 5.5 * tS);
        DrawSteelCode(P, At(P.x, yTitle), Code(SlotTopMain));
        Arrow(P, -kPi / 2.0, 0);
    }
    const int q = std::min(sk.m_iRabbetTopLayers, static_cast<int>(m_arrRabbetTopBar[0].GetSize()));
    if (q > 0) {
        CKmPoint3d P = AtX(m_arrRabbetTopBar[0][q - 1], m_arrRabbetTopBar[1][q - 1], T2.x - 9.5 * tS);
        DrawSteelCode(P, At(P.x, yTitle), Code(SlotTopExtra));
        for (int k = 0; k < q; ++k) {
            Arrow(P, -kPi / 2.0, 0);
            P.y += o0;
        }
    }
    if (m > 0) {
        const double xh = m < 3 ? m_arrSupportCenter[0].x + meshW + 0.5 * tS
                                : m_arrSupportCenter[0].x + (m_arrSupportCenter[1].x - m_arrSupportCenter[0].x) / 2.0 +
                                      0.5 * tS;
        DrawSteelCode(At(xh, K.y), At(xh, K.y - 10.0), Code(SlotRabbetHoop));
        underSoffit.AddCircle(KxCircle{At(xh, K.y - 10.0), m_pParamDocument->m_Steel.m_dCircleSize});
        Arrow(At(xh, K.y), kPi / 2.0, 0);
        const int qb = std::min(sk.m_iRabbetBottomLayers, static_cast<int>(m_arrRabbetBotBar[0].GetSize()));
        if (qb > 0) {
            // One bearing: clear of the hoop's label, a circle's width between.
            const double xb = m < 2 ? std::max(m_arrSupportCenter[0].x + 8.0 * tS,
                                               xh + 4.0 * m_pParamDocument->m_Steel.m_dCircleSize)
                                    : m_arrSupportCenter[m - 2].x +
                                          0.7 * (m_arrSupportCenter[m - 1].x - m_arrSupportCenter[m - 2].x);
            CKmPoint3d P = At(xb, m_arrRabbetBotBar[0][0].y + (qb - 1) * o0);
            DrawSteelCode(P, At(xb, K.y - 10.0), Code(SlotBottomExtra));
            underSoffit.AddCircle(KxCircle{At(xb, K.y - 10.0), m_pParamDocument->m_Steel.m_dCircleSize});
            for (int k = 0; k < qb; ++k) {
                Arrow(P, kPi / 2.0, 0);
                P.y -= o0;
            }
        }
    }

    if (!captionInManhole)
        CaptionUnderSoffit(L"箱梁中心线", B, underSoffit);

    // The code circles on leaders (Bubble).
    std::vector<CKmExtents3d> labels;
    // 15. Stirrup labels: the whole stirrups' row and, where a manhole cuts
    // stirrups, the lower pieces' row under the manhole and the upper
    // pieces' row over it (wide side-bar spacings would put the first two
    // rows into the manhole's height and the last one under them).
    double y0 = K.y + 2.5 * tW;
    double yLow = y0 + tW;
    double y1 = K.y + (m_iSideCount - (flat ? 2.5 : 0.5)) * tW;
    if (channels) {
        const double bandLow = m_ptChannelLeft[0].y - cm;
        const double bandHigh = m_ptChannelLeft[3].y + cm;
        if (yLow > bandLow) {
            y0 = K.y + (bandLow - K.y) / 3.0;
            yLow = K.y + 2.0 * (bandLow - K.y) / 3.0;
        }
        if (y1 < bandHigh)
            y1 = (bandHigh + yRab) / 2.0;
    }
    // Their circles keep off the outline's lines (beside the webs the
    // cantilevers' undersides and thickening lines run down to them).
    std::vector<std::pair<CKmPoint3d, CKmPoint3d>> outlineLines;
    for (int i = 0; i < frame.GetSize(); ++i)
        outlineLines.emplace_back(frame[i], frame[(i + 1) % frame.GetSize()]);
    for (const int side : {0, 1})
    {
        if (chamfer)
        {
            outlineLines.emplace_back(m_ptCellOutline[side], m_ptCellOutline[4 + side]);
            outlineLines.emplace_back(m_ptCellOutline[4 + side], m_ptCellOutline[2 + side]);
        }
        else
            outlineLines.emplace_back(m_ptCellOutline[side], m_ptCellOutline[2 + side]);
    }
    const double circle = m_pParamDocument->m_Steel.m_dCircleSize;
    KxLabelRoom outlineRoom;
    for (const auto& [a, b] : outlineLines)
        outlineRoom.AddLine(a, b);
    // A bearing at the web's face has its layer chain's texts beside the web.
    outlineRoom.AddDimTexts(*this, m_idsMeshChain, kOutlineClearance);
    // Where a code circle beyond `to` (its leader coming from `from`) keeps
    // the clearance off the outline: `to` itself, else the nearest place
    // along the leader, in quarter steps, at most 4 tS either way; else
    // further on, out past the outline (a cantilever's underside running
    // down to the web over the leader).
    double frameSpan = 0.0;
    for (int i = 0; i < frame.GetSize(); ++i)
        frameSpan = std::max(frameSpan, frame[i].DistanceTo(frame[0]));
    const auto clearEnd = [&](const CKmPoint3d& from, const CKmPoint3d& to)
    {
        const double len = from.DistanceTo(to);
        if (len <= 0.0)
            return to;
        const CKmVector3d u((to.x - from.x) / len, (to.y - from.y) / len, 0.0);
        std::vector<CKmPoint3d> ends;
        std::vector<KxCircle> candidates;
        for (int k = 0; k * 0.25 <= 4.0 * tS; ++k)
            for (const double sign : {-1.0, 1.0})
            {
                if (sign * k * 0.25 < -len + circle)
                    continue;
                ends.push_back(At(to.x + sign * k * 0.25 * u.x, to.y + sign * k * 0.25 * u.y));
                candidates.push_back(KxCircle{At(ends.back().x + circle * u.x, ends.back().y + circle * u.y), circle});
            }
        for (double d = 4.0 * tS + 0.25; d <= 2.0 * frameSpan; d += 0.25)
        {
            ends.push_back(At(to.x + d * u.x, to.y + d * u.y));
            candidates.push_back(KxCircle{At(ends.back().x + circle * u.x, ends.back().y + circle * u.y), circle});
        }
        KxLabelRoom room = outlineRoom;
        const KxSeat seat = room.Seat(L"DimFADE", candidates, kOutlineClearance);
        return seat.free ? ends[seat.index] : to;
    };
    labels.push_back(Bubble(At(L.x, y0), clearEnd(At(L.x, y0), At(K.x - 2.0 * tS, y0)), SlotRabbetStirrup));
    // The first stirrup, from the left, with a lower (upper) piece.
    int firstLow = -1;
    int firstUp = -1;
    for (int i = 0; i < n; ++i) {
        const int cut = channels ? StirrupCut(xs[i]) : -1;
        if (cut < 0) {
            Arrow(At(xs[i], y0), 0.0, 1);
            continue;
        }
        const CutStirrup pieces = StirrupPieces(xs[i], cut);
        if (pieces.HasLower()) {
            Arrow(At(xs[i], yLow), kPi, 0);
            if (firstLow < 0)
                firstLow = i;
        }
        if (pieces.HasUpper()) {
            Arrow(At(xs[i], y1), kPi, 0);
            if (firstUp < 0)
                firstUp = i;
        }
    }
    // Labels of the cut pieces only where a stirrup has them.
    if (firstLow >= 0)
        labels.push_back(Bubble(At(xs[firstLow], yLow),
                                clearEnd(At(xs[firstLow], yLow), At(L.x + 2.0 * tS, yLow)), SlotRabbetStirrup + 2));
    if (firstUp >= 0)
        labels.push_back(
            Bubble(At(xs[firstUp], y1), clearEnd(At(xs[firstUp], y1), At(L.x + 4.0 * tS, y1)), SlotRabbetStirrup + 1));

    // 16. Stirrups over inclined webs.
    if (webSloped) {
        const double t = st.m_iDensify != 0 ? tD : tS;
        CKmPoint3d P = Down(AtX(T1, T2, K.x - t), 1.5 * tW);
        const CKmPoint3d first = P;
        for (double xa = K.x - t; (xa + t) - N.x > t; xa -= t)
            Arrow(At(xa, P.y), 0.0, 1);
        labels.push_back(Bubble(first, At(N.x - 2.0 * tD, first.y), SlotRabbetStirrup + 3));
        P = Down(AtX(T3, T2, L.x + t), 1.5 * tW);
        for (double xa = L.x + t; O.x - (xa - t) > t; xa += t)
            Arrow(At(xa, P.y), kPi, 0);
        labels.push_back(Bubble(P, At(O.x + 2.0 * tD, P.y), SlotRabbetStirrup + 3));
    }

    // 17. Side-bar labels; positions past the list's ends take its last.
    if (n > 0) {
        // The side bars' label between two stirrups, a place further out
        // where the fill bars' label stands there.
        const double r = m_pParamDocument->m_Steel.m_dCircleSize;
        std::vector<double> fillLabels;
        if (m_SteelMark.Exists(SlotFill) && std::min(m_iSideFillCount, fills) > 0)
            fillLabels.push_back(bothPositive || (leftSign > 0 && rightSign < 0) ? T2.x + 13.5 * tS : T2.x - 13.5 * tS);
        if (m_SteelMark.Exists(SlotFillExtra) && fills > m_iSideFillCount)
            fillLabels.push_back(T2.x - 0.5 * tS);
        const auto between = [&](int i) { return Clamped(xs, i) - (Clamped(xs, i + 1) - Clamped(xs, i)) / 2.0; };
        int at = n - 4;
        while (at + 1 < n && std::any_of(fillLabels.begin(), fillLabels.end(),
                                         [&](double x) { return std::fabs(x - between(at)) < 2.0 * r; }))
            ++at;
        const double xA = between(at);
        const double xB = Clamped(xs, 6) + (Clamped(xs, 7) - Clamped(xs, 6)) / 2.0;
        const bool two = channels && ChannelCount() >= 2;
        const double xC = two ? m_ptChannelRight[0].x + (m_ptChannelLeft[4].x - m_ptChannelRight[0].x) / 2.0 - 2.5 * tS
                              : 0.0;
        // m_iSideCount bounds the rows; only the rows drawn get an arrowhead and a count.
        const auto rowDrawn = [&](double y) {
            for (int k = 0; k < m_arrSideBarPoint.GetSize(); ++k)
                if (std::fabs(m_arrSideBarPoint[k].y - y) < 1e-6)
                    return true;
            return false;
        };
        int outside = 0, inside = 0;
        for (int i = 0; i < m_iSideCount; ++i) {
            const double yi = BL.y + cover.m_dBottomCover + (i + 1) * tW;
            if (!rowDrawn(yi))
                continue;
            if (!channels) {
                Arrow(At(xA, yi), -kPi / 2.0, 0);
                ++outside;
            } else if (InChannelBand(yi)) {
                Arrow(At(xB, yi), -kPi / 2.0, 0);
                if (two)
                    Arrow(At(xC, yi), -kPi / 2.0, 0);
                ++inside;
            } else if (yi < yRab) {
                Arrow(At(xA, yi), -kPi / 2.0, 0);
                ++outside;
            }
        }
        if (channels && m_iSideCount > 0) {
            const int last = std::max(m_iSideCount - 2, 0);
            double yB = BL.y + cover.m_dBottomCover + (last + 1) * tW;
            for (int i = 0; i <= last; ++i) {
                const double yi = BL.y + cover.m_dBottomCover + (i + 1) * tW;
                if (yi > m_ptChannelLeft[0].y - cm) {
                    yB = yi;
                    break;
                }
            }
            DrawSteelCode(At(xB, yB), At(xB, yTitle), Code(SlotSideCut));
            if (two) {
                DrawSteelCode(At(xC, yB), At(xC, yTitle), Code(SlotSideMiddle));
                // The rows in the manhole band have their arrowheads already.
                if (!InChannelBand(yB))
                    Arrow(At(xC, yB), -kPi / 2.0, 0);
            }
        }
        DrawSteelCode(At(xA, BL.y + cover.m_dBottomCover + tW), At(xA, yTitle), Code(SlotSide));
        // One bar a row on each face, as the pieces beside the manhole count both faces.
        m_SteelMark.Mark(SlotSide)->SetSteelCount1(2 * outside);
        m_SteelMark.Mark(SlotSideCut)->SetSteelCount1(4 * inside);
    }

    // 18-19. Fill-bar labels.
    if (m_SteelMark.Exists(SlotFill) && fills > 0) {
        CKmPoint3d P;
        for (int i = 0; i < std::min(m_iSideFillCount, fills); ++i) {
            if (bothPositive && i < m_arrSideFill[1].GetSize())
                P = AtX(fillR[i], m_arrSideFill[1][i], T2.x + 13.5 * tS);
            else if (leftSign > 0 && rightSign < 0)
                P = AtX(fillL[i], fillR[i], T2.x + 13.5 * tS);
            else
                P = AtX(fillL[i], fillR[i], T2.x - 13.5 * tS);
            Arrow(P, -kPi / 2.0, 0);
        }
        // The last layer already has its arrowhead.
        if (std::min(m_iSideFillCount, fills) > 0)
            DrawSteelCode(P, At(P.x, yTitle), Code(SlotFill));
    }
    if (m_SteelMark.Exists(SlotFillExtra) && fills > m_iSideFillCount) {
        CKmPoint3d P;
        for (int i = m_iSideFillCount; i < fills; ++i) {
            P = AtX(fillL[i], fillR[i], T2.x - 0.5 * tS);
            Arrow(P, -kPi / 2.0, 0);
        }
        labels.push_back(Bubble(P, At(P.x, yTitle - m_pParamDocument->m_Steel.m_dCircleSize), SlotFillExtra));
    }

    // 6-7. The height chains, their texts clear of the code circles too.
    std::vector<CKmExtents3d> keepOut = outline;
    keepOut.insert(keepOut.end(), labels.begin(), labels.end());
#if !KXPLOT_PREVIEW_BUILD
    for (int i = 0; i < endDims.GetSize(); ++i)
    {
        CKmExtents3d box;
        if (CKdDraw::GetDimTextBox(endDims[i], box) && !box.ExtentsNull())
            keepOut.push_back(box);
        // A short cantilever brings its end's rows over the right chain: its
        // texts keep off their lines too.
        AddDimLineBoxes(endDims[i], keepOut);
    }
#endif
    SetCurDimstyle(s);
    SetCurLayer(CKdEnum::LayerDim);
    CKdObjectIdArray chainIds;
    StaggeredChain(*this, leftHeights, CKdEnum::DimVertical, -20.0, -4.0, &keepOut, &chainIds, false, rightParts);
    SeatVerticalChainTexts(*this, chainIds, keepOut);
    chainIds.RemoveAll();
    StaggeredChain(*this, rightHeights, CKdEnum::DimVertical, 20.0, 4.0, &keepOut, &chainIds, true);
    SeatVerticalChainTexts(*this, chainIds, keepOut);
}

GIRDERPLOT_END_NAMESPACE

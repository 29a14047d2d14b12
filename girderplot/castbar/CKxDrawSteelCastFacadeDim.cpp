// Dimensions and bar labels of the cast segment's elevations A-A and B-B, on
// the dimension layer in the elevation's centimetre style; drawing units.
#include "CKxDrawSteelCast.h"

#include "CKxBoxSectionMarkSet.h"
#include "KxChainParts.h"
#include "KxDimRows.h"
#include "KxLabelRoom.h"
#include "KxPlotConstants.h"
#include "SegmentBarDraw.h"
#include "SegmentBarGeometry.h"

#include "CKdContinueDimInfo.h"

#include "CKmRealOperator.h"

#include <algorithm>

GIRDERPLOT_BEGIN_NAMESPACE

using namespace KxPlot;

namespace
{
constexpr double kDotOffset = 0.4;
// Mark slots of the cast's own bars that the elevations label.
constexpr int kSlotTransTopTopA = 37;
constexpr int kSlotTransTopTopB = 38;
constexpr int kSlotTransTopTopC = 39;
constexpr int kSlotHaunchBar = 41;
constexpr int kSlotTransitStirrupLeft = 43;
constexpr int kSlotTransitStirrupRight = 44;
// Clear gap between two label circles set side by side.
constexpr double kCircleGap = 1.0;
using Set = CKxBoxSectionMarkSet;
using segmentbar::At;
using segmentbar::Column;
using segmentbar::Line;

void Single(const CKdDraw& draw, const CKmPoint3d& a, const CKmPoint3d& b, double gap, double distance)
{
    segmentbar::SingleDim(draw, a, b, CKdEnum::DimVertical, gap, distance);
}

// The points of list[from, from + n), clipped to the list.
CKmPointArray Slice(const CKmPointArray& list, int from, int n)
{
    CKmPointArray part;
    for (int i = std::max(from, 0); i < std::min(from + n, list.GetSize()); ++i)
        part.Add(list[i]);
    return part;
}
// A text wider than its run ("2X6.5" of a short end run at small scales),
// which the neighbours' extension lines strike where they run on past the
// line, or one that crowds the text before it, slides along the line past
// its run's far extension line, where the next text leaves room.
constexpr KxChainMoves kCrowdedRun{.gap = 0.5, .slideGap = 1.0, .clearOfLines = true};

// Top chains of an elevation at y: the joint, the segment and the two laps,
// then the stations with equal spaces merged.
void DimTopChains(const CKdDraw& draw, const CKmPoint3d& end, const CKmPoint3d& joint, double J, double lap, double y,
                         const CKmPointArray& stations)
{
    CKmPointArray chain1;
    for (double x : {end.x - J, end.x, joint.x})
        chain1.Add(At(x, y));
    // Lap-less bars end at the joint: no laps to dimension.
    if (lap > 0.0) {
        chain1.Add(At(joint.x + lap, y));
        chain1.Add(At(joint.x + 2.0 * lap, y));
    }
    draw.CreateEntContinueDimension(chain1, CKdEnum::DimHorizontal, 7.0, 4.0);
    CKmPointArray chain2;
    chain2.Add(At(end.x, y));
    for (int i = 0; i < stations.GetSize(); ++i)
        chain2.Add(stations[i]);
    chain2.Add(At(joint.x, y));
    CKdContinueDimInfo merge;
    merge.SetUnit(true, true, true);
    CKdObjectIdArray ids;
    draw.CreateEntContinueDimension(chain2, CKdEnum::DimHorizontal, 0.0, 4.0, &merge, &ids);
    KxLabelRoom().SeatChainTexts(draw, L"DimTopChains", ids, CKdEnum::DimHorizontal, kCrowdedRun);
}
// A vertical chain of bar levels whose printed parts add up; its dimensions.
CKdObjectIdArray ChainIds(const CKdDraw& draw, const CKmPointArray& points, double gap, double distance)
{
    CKdObjectIdArray ids;
    KxChainDimension(draw, points, CKdEnum::DimVertical, gap, distance, CKdContinueDimInfo(), -1.0, &ids);
    return ids;
}

// The vertical dimension a-b over `chain` (drawn as `ids`), printing what the
// chain's parts add up to, its text clear of theirs.
CKdObjectIdArray Overall(const CKdDraw& draw, const CKmPoint3d& a, const CKmPoint3d& b, double gap, double distance,
                         const CKmPointArray& chain, const CKdObjectIdArray& ids)
{
    CKdObjectIdArray id;
    id.Add(CKdObjectId());
    draw.CreateEntAlignDimension(a, b, CKdEnum::DimVertical, gap, distance,
                                 KxChainWholeText(draw, chain, CKdEnum::DimVertical), &id[0]);
    KxKeepClearOfChain(id[0], ids, CKdEnum::DimVertical);
    return id;
}

// The column left of a view, its chain then the overall over it (`gap` as
// the chain's): a chain text too long for its run steps out past its
// neighbours' extension lines, and the overall moves out past it where it
// must, no further than `edge` (the page's drawing area).
void LeftColumn(const CKdDraw& draw, const CKmPoint3d& a, const CKmPoint3d& b, double gap, const CKmPointArray& chain,
                double edge)
{
    KxDimRows rows(draw, CKdEnum::DimVertical, a.x + gap, -1.0);
    rows.KeepWithin(edge);
    const CKdObjectIdArray ids = ChainIds(draw, chain, gap, -4.0);
    rows.Add(ids);
    rows.Add(Overall(draw, a, b, gap, -9.0, chain, ids));
}
} // namespace

void CKxDrawSteelCast::FacadeArrow(const CKmPoint3d& pt, double rotation, int mirror) const
{
    segmentbar::Arrow(*this, pt, m_pParamDocument->m_Steel.m_dArrowSize, rotation, mirror);
}

void CKxDrawSteelCast::FacadeLabel(const CKmPoint3d& o, bool up, int slot, double barEnd) const
{
    const double r = m_pParamDocument->m_Steel.m_dCircleSize;
    const double s = up ? 1.0 : -1.0;
    DrawSteelCode(o, At(o.x, o.y + s * (5.0 + r)), FacadeCode(slot));
    FacadeTick(o, barEnd, -s * kPi / 2.0);
}

void CKxDrawSteelCast::FacadeTick(const CKmPoint3d& o, double barEnd, double rotation, int mirror) const
{
    if (CKmRealOperator::RealCompare(barEnd, o.x, -1.0, -1.0) != -1) {
        FacadeArrow(o, rotation, mirror);
        return;
    }
    Line(*this, At(barEnd, o.y), o);
    FacadeArrow(At(barEnd, o.y), kPi);
}

bool CKxDrawSteelCast::DimOuterSectFacade()
{
    const CKmPointArray& a = m_OuterFacadePoints;
    if (a.GetSize() < 7)
        return true;
    SetCurLayer(CKdEnum::LayerDim);
    const FacadeValues v = GetFacadeValues();
    const double r = m_pParamDocument->m_Steel.m_dCircleSize;
    const CKmPointArray& web = m_SteelSection.m_arrLeftWebOuterBar;
    const int nW = web.GetSize();
    const int nA = m_SteelSection.m_iWebFootCount;
    const double yT = FacadeTopLevel(a[3].y);
    const double yB = FacadeBottomLevel(a[3].y);
    const double right = (v.L - v.J) + 7.0 + 2.0 * v.ll;

    DimTopChains(*this, a[0], a[3], v.J, v.lap, a[2].y + 12.0, m_TopBarPoints);

    m_OuterLongPoints.Add(a[2]);
    CKmPointArray levels;
    levels.Add(a[5]);
    for (int i = 0; i < m_OuterLongPoints.GetSize(); ++i)
        levels.Add(m_OuterLongPoints[i]);
    // Bar levels print the decimals their parts need, so that they add up to the depth.
    LeftColumn(*this, a[5], At(a[5].x, a[2].y), -14.0, levels, m_dPageLeft);
    const CKdObjectIdArray rightIds = ChainIds(*this, levels, right, 4.0);
    Overall(*this, a[5], At(a[5].x, a[2].y), right, 9.0, levels, rightIds);

    // Labels past the joint; a bar that ends short of its label's column
    // (a short or no lap) is named from its end.
    // A bottom bar named from its end takes the inner column, so that its
    // leader does not cross the web bars'.
    const double xLong = a[3].x + 2.0 * v.lap;
    const bool shortLap = CKmRealOperator::RealCompare(xLong, a[4].x + 1.5 * v.ll, -1.0, -1.0) == -1;
    const double x4 = a[4].x + (shortLap ? 0.5 : 1.5) * v.ll;
    FacadeLabel(At(a[3].x + 1.5 * v.ll, yT), true, Set::SlotTopTop, xLong);
    FacadeLabel(At(x4, yB), false, Set::SlotBottomBottom, xLong);
    const CKmPointArray& ends = m_OuterLongPoints;
    auto endAt = [this](double y) {
        for (int i = 0; i < m_OuterLongEndPoints.GetSize(); ++i)
            if (CKmRealOperator::RealEqual(m_OuterLongEndPoints[i].y, y, -1.0, -1.0))
                return m_OuterLongEndPoints[i].x;
        return 1e300;
    };
    if (nA > 0 && nA < ends.GetSize()) {
        const double y6 = ends[nA].y;
        const double x6 = a[4].x + (shortLap ? 1.5 : 0.5) * v.ll;
        DrawSteelCode(At(x6, y6), At(x6, yB - 5.0 - r), FacadeCode(Set::SlotSideOuterA));
        for (int i = 0; i < nA; ++i)
            FacadeTick(At(x6, y6 - i * v.sf), endAt(y6 - i * v.sf), kPi / 2.0);
    }
    if (nA + 1 <= nW - 2 && nW - 2 < ends.GetSize()) {
        const double x = a[4].x + v.ll / 2.0 + 2.0;
        const double yEnd = web[nW - 1].y + 3.0;
        DrawSteelCode(At(x, ends[nA + 1].y), At(x, yEnd + r), FacadeCode(Set::SlotSideOuter));
        for (int j = nA + 1; j <= nW - 2; ++j)
            FacadeTick(At(x, ends[j].y), endAt(ends[j].y), -kPi / 2.0);
    }

    // Top-slab transverse bars by zone, left to right: notch, end cross beam,
    // transition, constant slab.
    const int c3 = m_TopBarGroupCounts[3];
    const int c2 = m_TopBarGroupCounts[2];
    const int c1 = m_TopBarGroupCounts[1];
    const int c0 = m_TopBarGroupCounts[0];
    const CKmPointArray& top = m_TopBarPoints;
    if (c3 != 0)
        DrawMirrorSteelCode(Slice(top, 0, c3), 4.0, 4.0, FacadeCode(kSlotTransTopTopC));
    if (c2 != 0)
        DrawMirrorSteelCode(Slice(top, c3, c2), 4.0, 4.0, FacadeCode(kSlotTransTopTopB));
    if (c1 != 0)
        DrawMirrorSteelCode(Slice(top, c3 + c2, c1), 4.0, 4.0, FacadeCode(kSlotTransTopTopA));
    const int g = c3 + c2 + c1;
    if (c0 != 0 && g < top.GetSize())
        DimConstantZone(top[g].y, a[3].x);
    DrawMirrorSteelCode(m_BotBarPoints, -4.0, -4.0, FacadeCode(Set::SlotTransBottomBottom));

    if (!FacadeStirrupsDrawn())
        return true;
    // Stirrups over the constant slab (bar c), then those towards the end
    // cross beam (bar c+1).
    const double xs = a[3].x - v.cn;
    int n = 0;
    for (double x = xs; CKmRealOperator::RealCompare(x, a[5].x + v.we + v.lt, -1.0, -1.0) != -1 &&
                        n < m_StirrupCount;
         x -= v.ss)
        ++n;
    // The row stands a unit clear of bar 1's line under its label circles.
    const CKmPoint3d o = At(xs - kDotOffset - (n - 1) * v.st, yT - std::max(2.5, r + 1.0));
    // Each row's two circles stand side by side a gap apart: the second keeps
    // its place, the one at the leader's end steps back by the gap.
    const double beside = 2.0 * r + kCircleGap;
    const CKmPoint3d m = At(a[3].x + 1.5 * v.ll - kCircleGap, o.y);
    DrawSteelCode(o, m, FacadeCode(Set::SlotStirrupLeft));
    for (int i = 0; i < n; ++i)
        FacadeArrow(At(o.x + i * v.ss, o.y), kPi);
    DrawSteelCode(At(m.x + beside, m.y), At(m.x + beside, m.y), FacadeCode(Set::SlotStirrupRight));
    if (m_StirrupCount > n) {
        const CKmPoint3d o2 = At(o.x - v.ss, o.y);
        const CKmPoint3d m2 = At(a[2].x + 5.0 * v.st + kCircleGap, o.y);
        DrawSteelCode(o2, m2, FacadeCode(kSlotTransitStirrupLeft));
        for (int i = 0; i < m_StirrupCount - n; ++i)
            FacadeArrow(At(o2.x - i * v.ss, o.y), 0.0, 1);
        DrawSteelCode(At(m2.x - beside, m2.y), At(m2.x - beside, m2.y), FacadeCode(kSlotTransitStirrupRight));
    }

    // Erection bars: one label line at the height of the web's bars, a tick
    // from the top row of each (staggered: every second) column.
    const CKmPointArray& rows = m_SteelSection.m_arrAuxPoint;
    const int X = m_AuxiliaryCount;
    if (rows.GetSize() == 0 || X <= 0)
        return true;
    const double e = m_StirrupBotPoints[m_StirrupCount - 1].x + kDotOffset;
    const double yA = rows[rows.GetSize() - 1].y;
    const double y = a[5].y + (m_OuterLongPoints.GetSize() - 1) * v.sf;
    const bool narrow = CKmRealOperator::RealCompare(2.0 * r, v.J, -1.0, -1.0) == -1;
    const CKmPoint3d u = At(narrow ? a[0].x - v.J / 4.0 : a[0].x - v.J - 3.0, y);
    double xv = e - 5.0 + (X % 2 == 0 ? X - 2 : X - 1) * v.al;
    if (v.quincunx == 0)
        xv += v.al;
    Line(*this, u, At(xv, y));
    DrawSteelCode(At(u.x - r, y), At(u.x - r, y), FacadeCode(Set::SlotAuxiliary));
    const double w = v.quincunx == 0 ? v.al : 2.0 * v.al;
    const int ticks = v.quincunx == 0 ? X : (X % 2 == 0 ? X / 2 : X / 2 + 1);
    for (int i = 0; i < ticks; ++i)
        Line(*this, At(e + i * w, yA), At(e + i * w - 5.0, y));
    return true;
}

void CKxDrawSteelCast::DimConstantZone(double y0, double xJoint) const
{
    const int g = m_TopBarGroupCounts[3] + m_TopBarGroupCounts[2] + m_TopBarGroupCounts[1];
    const CKmPointArray& top = m_TopBarPoints;
    const double r = m_pParamDocument->m_Steel.m_dCircleSize;
    Line(*this, At(top[g].x + 2.0, y0 + 4.0), At(xJoint + 2.0, y0 + 4.0));
    for (int i = g; i < top.GetSize(); ++i)
        Line(*this, At(top[i].x, y0), At(top[i].x + 2.0, y0 + 4.0));
    const CKmPoint3d c = At(xJoint + 2.0 + r, y0 + 4.0);
    DrawSteelCode(c, c, FacadeCode(Set::SlotTransTopTop));
}

bool CKxDrawSteelCast::DimInnerSectFacade(const CKmPoint3d& ref)
{
    const CKmPointArray& b = m_InnerFacadePoints;
    if (b.GetSize() < 12)
        return true;
    SetCurLayer(CKdEnum::LayerDim);
    const double scale = m_dViewScale[kFacadeView];
    UseViewDimstyle(scale);
    const FacadeValues v = GetFacadeValues();
    const double r = m_pParamDocument->m_Steel.m_dCircleSize;
    const double right = (v.L - v.J) + 7.0 + 2.0 * v.ll;
    const double yT = FacadeTopLevel(b[3].y);
    const double y2 = b[4].y + FacadeInset(true);
    const double y3 = b[9].y - FacadeInset(false);
    const double y4 = FacadeBottomLevel(b[3].y);

    DimTopChains(*this, b[0], b[3], v.J, v.lap, ref.y, m_TopBarPoints);

    const CKmPointArray levelsLeft = Column(b[11].x, {b[11].y, y4, y3, FacadeTopLevel(b[0].y), FacadeTopLevel(b[2].y), b[2].y});
    const CKmPointArray levelsTop = Column(b[0].x, {b[3].y, yT, y2, b[4].y});
    const CKmPointArray levelsBottom = Column(b[11].x, {b[11].y, y4, y3, b[9].y});
    LeftColumn(*this, b[11], At(b[11].x, b[2].y), -14.0, levelsLeft, m_dPageLeft);
    const CKdObjectIdArray topIds = ChainIds(*this, levelsTop, right, 4.0);
    const CKdObjectIdArray bottomIds = ChainIds(*this, levelsBottom, right, 4.0);
    Overall(*this, At(b[0].x, b[3].y), At(b[0].x, b[4].y), right, 9.0, levelsTop, topIds);
    Overall(*this, At(b[0].x, b[10].y), At(b[0].x, b[9].y), right, 9.0, levelsBottom, bottomIds);
    Single(*this, b[11], At(b[11].x, b[2].y), right, 13.0);

    FacadeLabel(At(b[3].x + 1.5 * v.ll, yT), true, Set::SlotTopTop, b[3].x + 2.0 * v.lap);
    FacadeLabel(At(b[3].x + v.ll / 2.0, y2), false, Set::SlotTopBottom, b[3].x + v.lap);
    FacadeLabel(At(b[3].x + v.ll / 2.0, y3), true, Set::SlotBottomTop, b[3].x + v.lap);
    FacadeLabel(At(b[10].x + 1.5 * v.ll, y4), false, Set::SlotBottomBottom, b[3].x + 2.0 * v.lap);

    // Top-slab transverse bars by zone at the level of the top row; a zone
    // without bars gets no label.
    const int c3 = m_TopBarGroupCounts[3];
    const int c2 = m_TopBarGroupCounts[2];
    const int c1 = m_TopBarGroupCounts[1];
    const int c0 = m_TopBarGroupCounts[0];
    const CKmPointArray& top = m_TopBarPoints;
    if (c3 < top.GetSize()) {
        const double y8 = top[c3].y;
        DrawMirrorSteelCode(Slice(top, 0, c3), 4.0, 4.0, FacadeCode(kSlotTransTopTopC));
        CKmPointArray zone2;
        for (int k = c3; k < std::min(c3 + c2, top.GetSize()); ++k)
            zone2.Add(At(top[k].x, y8));
        DrawMirrorSteelCode(zone2, 4.0, 4.0, FacadeCode(kSlotTransTopTopB));
        CKmPointArray zone1;
        for (int k = 0; k < c1 && c3 + c2 - 1 + k < top.GetSize(); ++k)
            zone1.Add(At(top[c3 + c2 - 1 + k].x + v.st, y8));
        DrawMirrorSteelCode(zone1, 4.0, 4.0, FacadeCode(kSlotTransTopTopA));
        if (c0 != 0 && c3 + c2 + c1 < top.GetSize())
            DimConstantZone(y8, b[3].x);
    }
    CKmPointArray bottom;
    for (int i = 0; i < m_BotBarPoints.GetSize(); ++i)
        bottom.Add(At(m_BotBarPoints[i].x, m_BotBarPoints[0].y));
    DrawMirrorSteelCode(bottom, -4.0, -4.0, FacadeCode(Set::SlotTransBottomBottom));

    // Ties of both slabs, one label each on the right.
    const double xL = b[3].x + 1.5 * v.ll;
    const CKmPointArray& aux = m_InnerAuxPoints;
    if (aux.GetSize() > 0) {
        const double ym = b[3].y - (b[3].y - b[4].y) / 2.0;
        Line(*this, At(aux[0].x, ym), At(xL, ym));
        Line(*this, At(xL, y2 - 5.0), At(xL, ym));
        for (int i = 0; i < aux.GetSize(); ++i)
            FacadeArrow(At(aux[i].x, ym), kPi);
        DrawSteelCode(At(xL, y2 - 5.0 - r), At(xL, y2 - 5.0 - r), FacadeCode(Set::SlotAuxiliary));
        const double ymb = b[9].y - (b[9].y - b[10].y) / 2.0;
        Line(*this, At(aux[0].x, ymb), At(xL, ymb));
        Line(*this, At(xL, y3 + 5.0), At(xL, ymb));
        DrawSteelCode(At(xL, y3 + 5.0 + r), At(xL, y3 + 5.0 + r), FacadeCode(Set::SlotAuxiliary));
        for (int i = 0; i < aux.GetSize(); ++i)
            FacadeArrow(At(aux[i].x, ymb), kPi);
    }

    // Haunch bars: one label between them halfway along the top one; a bar
    // left out (no length) gets no leader.
    const CKmPointArray& h = m_InnerSectPoints;
    if (h.GetSize() < 4)
        return true;
    const double xh = h[0].x + (b[6].x - h[0].x) / 2.0;
    const std::optional<double> u1 = FacadeHaunchY(true, xh);
    const std::optional<double> u2 = FacadeHaunchY(false, xh);
    const bool topBar = u1 && !CKmRealOperator::RealEqual(h[0].x, h[1].x, -1.0, -1.0);
    const bool botBar = u2 && !CKmRealOperator::RealEqual(h[2].x, h[3].x, -1.0, -1.0);
    if (!u1 || !u2 || (!topBar && !botBar))
        return true;
    const double y0 = *u1 - (*u1 - *u2) / 2.0;
    DrawSteelCode(At(xh, y0), At(xh, y0), FacadeCode(kSlotHaunchBar));
    if (topBar) {
        FacadeArrow(At(xh, *u1), kPi / 2.0);
        Line(*this, At(xh, *u1), At(xh, y0 + r));
    }
    if (botBar) {
        Line(*this, At(xh, y0 - r), At(xh, *u2));
        FacadeArrow(At(xh, *u2), -kPi / 2.0, 1);
    }
    return true;
}

GIRDERPLOT_END_NAMESPACE

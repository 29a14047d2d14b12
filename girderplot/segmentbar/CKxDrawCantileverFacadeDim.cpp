// Dimensions and longitudinal-bar labels of the cantilever segment's
// elevations A-A and B-B, on the dimension layer in the view's centimetre
// style. Labels of the lapped bars stand beyond the far joint, where the
// bars run on by one or two lap lengths.
#include "CKxDrawCantilever.h"

#include "CKxBoxSectionMarkSet.h"
#include "KxDimRows.h"
#include "KxChainParts.h"
#include "KxPlotConstants.h"
#include "SegmentBarDraw.h"
#include "SegmentBarGeometry.h"

#include "CKdContinueDimInfo.h"

#include <algorithm>
#include <cmath>
#include <optional>

GIRDERPLOT_BEGIN_NAMESPACE

using namespace KxPlot;

namespace
{
using Set = CKxBoxSectionMarkSet;
using segmentbar::At;
using segmentbar::Column;
using segmentbar::PointAtX;
using segmentbar::Up;

// A chain whose parts add up to its length as printed; `merged` lets the
// first and last span join a run of equal spans.
CKdObjectIdArray Chain(const CKdDraw& draw, const CKmPointArray& points, CKdEnum::DimMode mode, double shift,
                       double offset, bool merged = false)
{
    (void)merged;
    CKdObjectIdArray ids;
    KxChainDimension(draw, points, mode, shift, offset, CKdContinueDimInfo(), -1.0, &ids);
    return ids;
}

// A dimension of a-b over `chain`, drawn as `chainIds`, that prints what the
// chain's parts add up to, its text clear of the chain's texts.
CKdObjectId Overall(const CKdDraw& draw, const CKmPoint3d& a, const CKmPoint3d& b, CKdEnum::DimMode mode,
                    double gap, double distance, const CKmPointArray& chain, const CKdObjectIdArray& chainIds)
{
    CKdObjectId id;
    draw.CreateEntAlignDimension(a, b, mode, gap, distance, KxChainWholeText(draw, chain, mode), &id);
    KxKeepClearOfChain(id, chainIds, mode);
    return id;
}

// The lap length over the near joint and the station chain (`stations`,
// empty for none) above it, its first extension line raised to the deck:
// the lap's text steps clear of station texts staggered down onto it
// (near-end spaces too short for their text).
void LapAndStations(const CKdDraw& draw, const CKmPoint3d& o0, double lap, CKmPointArray stations)
{
    CKdObjectId lapId;
    draw.CreateEntAlignDimension(o0 + CKmVector3d(0.0, 5.0, 0.0), o0 + CKmVector3d(lap, 5.0, 0.0),
                                 CKdEnum::DimHorizontal, 0.0, 4.0, CString(), &lapId);
    if (stations.GetSize() == 0)
        return;
    stations[0].y += 9.0;
    KxKeepClearOfChain(lapId, Chain(draw, stations, CKdEnum::DimHorizontal, 0.0, 4.0, true),
                       CKdEnum::DimHorizontal);
}

// The point of the soffit line o3-o2 (extended) at x, raised by dy.
CKmPoint3d Soffit(const CKmPointArray& p, double x, double dy)
{
    return Up(PointAtX(p[3], p[2], x), dy);
}
} // namespace

std::optional<double> CKxDrawCantilever::TransitionCodeLevel() const
{
    const CKmPointArray& p = m_FacadePoints[0];
    const CKmPointArray& web = m_SteelSection.m_arrLeftWebOuterBar;
    const int n = web.GetSize();
    const int lower = m_SteelSection.m_iWebFootCount;
    const int transition = m_SteelSection.m_iLeftWebMidCount;
    if (p.GetSize() < 4 || transition <= 0 || lower + 2 > n - 1)
        return std::nullopt;
    // The bars' line ends half a spacing under the fourth web bar above them.
    const int m = std::min(n - 1, lower + transition + 4);
    return p[3].y + web[m].y - web[0].y - 0.5 * m_Steel.m_LongitudinalSteel.m_dSideSpace;
}

double CKxDrawCantilever::PageRight() const
{
    // A-A stands a quarter of the drawing area in from its left edge.
    return m_FacadeOuterOrigin.x + 0.75 * m_dFrameWidth;
}

bool CKxDrawCantilever::DimFacadeOuter()
{
    const CKmPointArray& p = m_FacadePoints[0];
    if (p.GetSize() < 4)
        return false;
    SetCurLayer(CKdEnum::LayerDim);
    const double lap = m_Steel.m_LongitudinalSteel.m_dLapLength;
    const double r = m_pParamDocument->m_Steel.m_dCircleSize;
    const double leader = 250.0 / m_dViewScale[kFacadeView];
    const CKmPoint3d& o0 = p[0];
    const CKmPoint3d& o1 = p[1];
    const CKmPoint3d& o2 = p[2];
    const CKmPoint3d& o3 = p[3];

    CKmPointArray stations = m_FacadePoints[2];
    if (stations.GetSize() > 0)
        stations.Add(o1);
    LapAndStations(*this, o0, lap, stations);
    const double yAll = o0.y + 13.0;
    CKmPointArray overall;
    for (double x : {o0.x, o1.x, o1.x + lap, o1.x + 2.0 * lap})
        overall.Add(At(x, yAll));
    Chain(*this, overall, CKdEnum::DimHorizontal, 4.0, 4.0);
    if (m_FacadePoints[4].GetSize() > 0)
    {
        CKmPointArray left = m_FacadePoints[4];
        left[0].x = o0.x - 5.0 - r;
        Chain(*this, left, CKdEnum::DimVertical, 0.0, -4.0);
    }
    const double xRight = o1.x + 2.0 * lap + 5.0;
    CKmPointArray right = m_FacadePoints[5];
    if (right.GetSize() > 0)
        right[0].x = xRight;
    // The bar chain runs from the deck to the soffit: the depth prints its sum.
    const auto near = [](double a, double b) { return std::fabs(a - b) < 1e-6; };
    const double first = right.GetSize() >= 2 ? right[0].y : 0.0;
    const double last = right.GetSize() >= 2 ? right[right.GetSize() - 1].y : 0.0;
    const bool spans = right.GetSize() >= 2 &&
                       ((near(first, o1.y) && near(last, o2.y)) || (near(first, o2.y) && near(last, o1.y)));
    // What stands right of A-A (B-B or the plan) is drawn later: the rows
    // reach no further out than the depth's place, and the chain's texts
    // step along their line only.
    KxDimRows rows(*this, CKdEnum::DimVertical, xRight, 1.0);
    rows.KeepWithin(xRight + 4.0);
    CKdObjectIdArray rightIds;
    if (right.GetSize() > 0)
        rightIds = Chain(*this, right, CKdEnum::DimVertical, 0.0, 4.0);
    rows.Add(rightIds);
    CKdObjectIdArray depth;
    depth.Add(CKdObjectId());
    if (spans)
        depth[0] = Overall(*this, At(xRight, o1.y), At(xRight, o2.y), CKdEnum::DimVertical, 0.0, 8.0, right,
                           rightIds);
    else
        CreateEntAlignDimension(At(xRight, o1.y), At(xRight, o2.y), CKdEnum::DimVertical, 0.0, 8.0, CString(),
                                &depth[0]);
    rows.KeepWithin(xRight + 8.0 + rows.Overshoot());
    rows.Add(depth);
    DrawSectionSymbol(At(o3.x, o3.y - 10.0), At(o3.x, o0.y + 25.0), L"E", 1, At(o3.x, o0.y + 25.0));

    // Longitudinal bars: top slab, corner bar and the web bar groups.
    const CKmPointArray& web = m_SteelSection.m_arrLeftWebOuterBar;
    const int n = web.GetSize();
    const int lower = m_SteelSection.m_iWebFootCount;
    const int transition = m_SteelSection.m_iLeftWebMidCount;
    const double side = m_Steel.m_LongitudinalSteel.m_dSideSpace;
    const CKmPoint3d p0(o1.x + 1.5 * lap, FacadeTopTop(p), 0.0);
    FacadeCode(p0, Up(p0, leader + r), Set::SlotTopTop);
    FacadeArrow(p0, -kHalfPi, 0);
    if (n < 2)
        return false;
    auto level = [&](int m) { return o3.y + web[m].y - web[0].y; };
    const double corner = web[1].y - web[0].y;
    const CKmPoint3d p3 = Soffit(p, o1.x + 1.5 * lap, corner);
    const double yCircle3 = p3.y - (leader + r);
    FacadeCode(p3, At(p3.x, yCircle3), Set::SlotBottomBottom);
    FacadeArrow(p3, kHalfPi, 0);

    const CKmPoint3d p6 = Soffit(p, o1.x + 0.5 * lap, corner + lower * side);
    FacadeCode(p6, At(p6.x, yCircle3), Set::SlotSideOuterA);
    for (int i = 0; i < lower; ++i)
        FacadeArrow(Up(p6, -i * side), kHalfPi, 0);

    if (const std::optional<double> codeLevel = TransitionCodeSeat())
    {
        // The line runs over the bars' arrows to the code, under them where
        // the code stepped down.
        const double x7 = o0.x + 4.0 * m_Steel.m_TransverseSteel.m_dSpace - 0.4;
        const int lastBar = std::min(lower + 1 + transition, n - 1);
        const CKmPoint3d code(x7, *codeLevel, 0.0);
        const CKmPoint3d bottom(x7, std::min(level(lower + 2), *codeLevel), 0.0);
        const CKmPoint3d top(x7, std::max(level(lastBar), *codeLevel), 0.0);
        SetCurLayer(CKdEnum::LayerBundle);
        segmentbar::Line(*this, bottom, top);
        for (int j = 0; j < transition && lower + 2 + j <= n - 1; ++j)
            FacadeArrow(At(x7, level(lower + 2 + j)), -kHalfPi, 1);
        FacadeCode(code, At(o0.x - 5.0, code.y), Set::SlotSideOuterB);
    }

    const int firstUpper = lower + transition + 2;
    if (n - 1 < firstUpper)
        return false;
    const CKmPoint3d p5(o2.x + 0.75 * lap, level(firstUpper), 0.0);
    FacadeCode(p5, At(p5.x, level(n - 1) + leader + r), Set::SlotSideOuter);
    for (int i = n - 1; i >= firstUpper; --i)
        FacadeArrow(At(p5.x, level(i)), -kHalfPi, 1);
    return true;
}

bool CKxDrawCantilever::DimFacadeInner()
{
    const double scale = m_dViewScale[kFacadeView];
    if constexpr (KxPlotBuild::kPreview)
    {
        // The preview document makes its styles itself.
        CKdDocument::SetCurDimstyle(scale, true, 1, CKdEnum::UnitCM);
    }
    else
    {
        UseViewDimstyle(scale);
    }
    SetCurLayer(CKdEnum::LayerDim);
    const CKmPointArray& p = m_FacadePoints[1];
    if (p.GetSize() < 4)
        return true;
    const double lap = m_Steel.m_LongitudinalSteel.m_dLapLength;
    const double r = m_pParamDocument->m_Steel.m_dCircleSize;
    const double leader = 250.0 / scale;
    const CKmPoint3d& o0 = p[0];
    const CKmPoint3d& o1 = p[1];
    const CKmPoint3d& o2 = p[2];
    const CKmPoint3d& o3 = p[3];
    const double t = m_SectionData.dTopThick;
    const double tb = m_SectionData.dBotThick;
    const double tbEnd = m_EndBottomThick;
    const CKxSteelProtection& c = m_Steel.m_SteelProtection;
    const double e3 =
        c.m_dBotSlabTopCover + FacadeOuterDiam(Set::SlotTransBottomTop) + FacadeOuterDiam(Set::SlotBottomTop) / 2.0;
    const double e4 = c.m_dBotSlabBottomCover + FacadeOuterDiam(Set::SlotTransBottomBottom) +
                      FacadeOuterDiam(Set::SlotBottomBottom) / 2.0;
    const double y1 = FacadeTopTop(p);
    const double y2 = FacadeTopBottom(p);

    CKmPointArray stations;
    const double dx = m_FacadeInnerOrigin.x - m_FacadeOuterOrigin.x;
    for (int i = 0; i < m_FacadePoints[2].GetSize(); ++i)
        stations.Add(At(m_FacadePoints[2][i].x + dx, o0.y));
    if (stations.GetSize() > 0)
        stations.Add(o1);
    LapAndStations(*this, o0, lap, stations);
    CKmPointArray overall;
    for (double x : {o0.x, o1.x, o1.x + lap, o1.x + 2.0 * lap})
        overall.Add(At(x, o0.y + 13.0));
    Chain(*this, overall, CKdEnum::DimHorizontal, 4.0, 4.0);

    // Depth, slab thicknesses and bar levels at both ends; the far end on the right.
    // Three rows: the bar chains, the slabs, the depth, each clear of the
    // texts and extension-line ends of the rows inside it.
    auto end = [&](double x, double sign, const CKmPoint3d& top, const CKmPoint3d& bottom, double slab)
    {
        // Right of B-B on the wide page the rows reach out to the page's
        // edge; on the compact one the plan, drawn later, stands there: the
        // rows reach no further out than the depth's place (the slabs' no
        // further than half-way to it), and the chains' texts step along
        // their line only.
        KxDimRows rows(*this, CKdEnum::DimVertical, x, sign);
        const bool room = sign < 0.0 || m_LayoutWide != 0;
        auto keep = [&](double within) {
            if (sign > 0.0)
                rows.KeepWithin(room ? PageRight() : x + within);
        };
        keep(4.0);
        const CKmPointArray topChain = Column(x, {top.y, y1, y2, top.y - t});
        const CKmPointArray bottomChain = Column(x, {bottom.y, bottom.y + e4, bottom.y + slab - e3, bottom.y + slab});
        const CKdObjectIdArray topIds = Chain(*this, topChain, CKdEnum::DimVertical, 0.0, 4.0 * sign);
        CKdObjectIdArray chains = Chain(*this, bottomChain, CKdEnum::DimVertical, 0.0, 4.0 * sign);
        const CKdObjectIdArray bottomIds = chains;
        chains.Append(topIds);
        rows.Add(chains);
        const double over = rows.Overshoot();
        const double slabsAt = 8.0 * sign;
        CKdObjectIdArray slabs;
        slabs.Add(Overall(*this, At(x, top.y), At(x, top.y - t), CKdEnum::DimVertical, 0.0, slabsAt, topChain, topIds));
        slabs.Add(Overall(*this, At(x, bottom.y), At(x, bottom.y + slab), CKdEnum::DimVertical, 0.0, slabsAt,
                          bottomChain, bottomIds));
        keep(10.0 + over);
        rows.Add(slabs);
        CKdObjectIdArray depth;
        depth.Add(CKdObjectId());
        CreateEntAlignDimension(At(x, top.y), At(x, bottom.y), CKdEnum::DimVertical, 0.0, 12.0 * sign,
                                KxBarLengthText(*this, At(x, top.y), At(x, bottom.y), CKdEnum::DimVertical), &depth[0]);
        keep(12.0 + over);
        rows.Add(depth);
    };
    end(o0.x - 5.0 - r, -1.0, o0, o3, tb);
    end(o1.x + 2.0 * lap + 5.0, 1.0, o1, o2, tbEnd);

    const CKmPoint3d p0(o1.x + 1.5 * lap, y1, 0.0);
    FacadeCode(p0, Up(p0, leader + r), Set::SlotTopTop);
    FacadeArrow(p0, -kHalfPi, 0);
    const CKmPoint3d p1(o1.x + 0.5 * lap, y2, 0.0);
    FacadeCode(p1, Up(p1, -(leader + r)), Set::SlotTopBottom);
    FacadeArrow(p1, kHalfPi, 0);
    const CKmPoint3d p2 = Soffit(p, o1.x + 0.5 * lap, tbEnd - e3);
    FacadeCode(p2, Up(p2, leader + r), Set::SlotBottomTop);
    FacadeArrow(p2, -kHalfPi, 0);
    const CKmPoint3d p3 = Soffit(p, o1.x + 1.5 * lap, e4);
    FacadeCode(p3, Up(p3, -(leader + r)), Set::SlotBottomBottom);
    FacadeArrow(p3, kHalfPi, 0);
    return true;
}

GIRDERPLOT_END_NAMESPACE

// Dimensions and longitudinal-bar labels of the closure's elevations A-A and
// B-B, on the dimension layer in the view's centimetre style.
#include "CKxDrawSteelClosure.h"

#include "CKxBoxSectionMarkSet.h"
#include "KxChainParts.h"
#include "KxDimRows.h"
#include "KxPlotConstants.h"
#include "SegmentBarDraw.h"

#include "CKrBoxSection.h"
#include "CKxTrigidContour.h"

#include <algorithm>

GIRDERPLOT_BEGIN_NAMESPACE

using namespace KxPlot;

namespace
{
using Set = CKxBoxSectionMarkSet;
using segmentbar::Column;
using segmentbar::SingleDim;
} // namespace

void CKxDrawSteelClosure::DimTopChain(const CKmPointArray& outline, double rise, double distance)
{
    if (m_FacadeBarPoints1.GetSize() == 0)
        return;
    const double top = outline[0].y;
    CKmPointArray chain;
    for (int k = 0; k < m_FacadeBarPoints1.GetSize(); ++k)
        chain.Add(CKmPoint3d(m_FacadeBarPoints1[k].x, top, 0.0));
    chain[0].y += rise;
    chain.Add(outline[1]);
    CreateEntContinueDimension(chain, CKdEnum::DimHorizontal, 0.0, distance);
    SingleDim(*this, CKmPoint3d(outline[0].x, top + rise + distance, 0.0),
              CKmPoint3d(outline[1].x, top + rise + distance, 0.0), CKdEnum::DimHorizontal, 3.0, distance);
}

void CKxDrawSteelClosure::LabelSlabBars(const CKmPointArray& p)
{
    const double scale = m_dViewScale[kFacadeView];
    const double r = m_pParamDocument->m_Steel.m_dCircleSize;
    const double run = m_Steel.m_SteelProtection.m_dNonBeamEndMainCover + 3.5 * m_Steel.m_TransverseSteel.m_dSpace;
    const double xL = p[0].x + run;
    const double ytt = LayerTopTop(p);
    const double ybb = LayerBottomBottom(p);
    const double yLow = p[3].y - (300.0 / scale + 0.4) - r;
    DrawSteelCode(CKmPoint3d(xL, ytt, 0.0), CKmPoint3d(xL, ytt + 9.4, 0.0), Code(Set::SlotTopTop));
    DrawArrow(CKmPoint3d(xL, ytt, 0.0), -kHalfPi);
    DrawSteelCode(CKmPoint3d(xL, ybb, 0.0), CKmPoint3d(xL, yLow, 0.0), Code(Set::SlotBottomBottom));
    DrawArrow(CKmPoint3d(xL, ybb, 0.0), kHalfPi);
}

CKdObjectId CKxDrawSteelClosure::DepthDim(const CKmPoint3d& top, const CKmPoint3d& bottom, double distance)
{
    CKdObjectId id;
    CreateEntAlignDimension(top, bottom, CKdEnum::DimVertical, 0.0, distance,
                            KxBarLengthText(*this, top, bottom, CKdEnum::DimVertical), &id);
    return id;
}

bool CKxDrawSteelClosure::DimFacadeOuter()
{
    const CKmPointArray& p = m_FacadeOuterPoints;
    if (p.GetSize() < 4)
        return true;
    SetCurLayer(CKdEnum::LayerDim);
    const double r = m_pParamDocument->m_Steel.m_dCircleSize;
    const double xl = p[0].x;
    const double xr = p[1].x;
    const double top = p[0].y;
    const double bottom = p[3].y;
    DimTopChain(p, 9.0, 4.0);
    // Depths print the decimals their bar chains add up to and keep their
    // texts clear of a chain text stepped across its line.
    // The depth stands clear of the chain's texts and extension-line ends;
    // right of the view it reaches no further out than its own place (the
    // views beside are drawn later).
    auto depthOverChain = [&](double x, const CKmPointArray& bars, double sign) {
        KxDimRows rows(*this, CKdEnum::DimVertical, x, sign);
        CKdObjectIdArray ids;
        if (bars.GetSize() > 0) {
            CKmPointArray chain = bars;
            chain[0].x = x;
            KxChainDimension(*this, chain, CKdEnum::DimVertical, 0.0, 4.0 * sign, CKdContinueDimInfo(), -1.0, &ids);
        }
        if (sign > 0.0)
            rows.KeepWithin(x + 4.0);
        rows.Add(ids);
        CKdObjectIdArray overall;
        overall.Add(DepthDim(CKmPoint3d(x, top, 0.0), CKmPoint3d(x, bottom, 0.0), 8.0 * sign));
        KxKeepClearOfChain(overall[0], ids, CKdEnum::DimVertical);
        if (sign > 0.0)
            rows.KeepWithin(x + 8.0 + rows.Overshoot());
        rows.Add(overall);
    };
    depthOverChain(xl - 5.0 - r, m_FacadeBarPoints3, -1.0);
    depthOverChain(xr + 5.0, m_FacadeBarPoints4, 1.0);

    LabelSlabBars(p);
    const CKmPointArray& web = m_SteelSection.m_arrLeftWebOuterBar;
    const int nW = web.GetSize();
    if (nW < 2)
        return true;
    const double sf = m_Steel.m_LongitudinalSteel.m_dSideSpace;
    const double st = m_Steel.m_TransverseSteel.m_dSpace;
    const double run = m_Steel.m_SteelProtection.m_dNonBeamEndMainCover + 3.5 * st;
    const double xR = xr - run;
    const double yLow = bottom - (300.0 / m_dViewScale[kFacadeView] + 0.4) - r;
    const int k1 = m_SteelSection.m_iWebFootCount;
    const int k2 = m_SteelSection.m_iLeftWebMidCount;
    auto h = [&](int i) { return web[std::clamp(i, 0, nW - 1)].y - web[0].y; };

    const double y6 = bottom + h(1) + k1 * sf;
    DrawSteelCode(CKmPoint3d(xR, y6, 0.0), CKmPoint3d(xR, yLow, 0.0), Code(Set::SlotSideOuterA));
    for (int i = 0; i < k1; ++i)
        DrawArrow(CKmPoint3d(xR, y6 - i * sf, 0.0), kHalfPi);
    if (k2 > 0) {
        // The leader's upper end stops at the last web bar.
        const double x7 = xl + st / 2.0 - 0.4 + 3.5 * st;
        const double yM = bottom + h(k1 + k2 + 5) - sf / 2.0;
        CreateEntLine(CKmPoint3d(x7, bottom + h(k1 + 2), 0.0), CKmPoint3d(x7, yM, 0.0),
                      static_cast<CKdObjectId*>(nullptr));
        for (int i = 0; i < k2; ++i)
            DrawArrow(CKmPoint3d(x7, bottom + h(k1 + 2 + i), 0.0), -kHalfPi, 1);
        DrawSteelCode(CKmPoint3d(x7, yM, 0.0), CKmPoint3d(xl - 5.0, yM, 0.0), Code(Set::SlotSideOuterB));
    }
    if (k1 + k2 + 2 < nW) {
        const double y5 = bottom + h(k1 + k2 + 2);
        DrawSteelCode(CKmPoint3d(xR, y5, 0.0), CKmPoint3d(xR, LayerTopTop(p) + 9.4, 0.0), Code(Set::SlotSideOuter));
        for (int j = k1 + k2 + 2; j < nW; ++j)
            DrawArrow(CKmPoint3d(xR, bottom + h(j), 0.0), -kHalfPi, 1);
    }
    return true;
}

bool CKxDrawSteelClosure::DimFacadeInner()
{
    const CKmPointArray& q = m_FacadeInnerPoints;
    if (q.GetSize() < 4)
        return true;
    SetCurLayer(CKdEnum::LayerDim);
    const double r = m_pParamDocument->m_Steel.m_dCircleSize;
    const double xl = q[0].x;
    const double xr = q[1].x;
    const double top = q[0].y;
    const double bottom = q[3].y;
    const double tt = m_SectionData.dTopThick;
    const double tb = m_SectionData.dBotThick;
    const double tm = Rigid().m_BasePlateThick.m_dMidThick;
    const double ytt = LayerTopTop(q);
    const double ytb = LayerTopBottom(q);
    const double ybb = LayerBottomBottom(q);
    DimTopChain(q, 10.0, 5.0);

    // Three rows: the bar chains, the slabs, the depth, each clear of the
    // texts and extension-line ends of the rows inside it; right of the view
    // no further out than the depth's place (the views beside are drawn
    // later), the slabs' no further than half-way to it.
    auto side = [&](double x, double sign, double slabBottom, double ybt) {
        KxDimRows rows(*this, CKdEnum::DimVertical, x, sign);
        const CKmPointArray topChain = Column(x, {top, ytt, ytb, top - tt});
        const CKmPointArray bottomChain = Column(x, {bottom, ybb, ybt, bottom + slabBottom});
        const CKmPointArray* chains[] = {&topChain, &bottomChain};
        CKdObjectIdArray ids[2], all;
        for (int i = 0; i < 2; ++i) {
            KxChainDimension(*this, *chains[i], CKdEnum::DimVertical, 0.0, 5.0 * sign, CKdContinueDimInfo(), -1.0,
                             &ids[i]);
            all.Append(ids[i]);
        }
        if (sign > 0.0)
            rows.KeepWithin(x + 5.0);
        rows.Add(all);
        const double over = rows.Overshoot();
        // Each slab's thickness keeps its text clear of its chain's texts.
        CKdObjectIdArray thickness;
        for (int i = 0; i < 2; ++i) {
            const CKmPointArray& chain = *chains[i];
            thickness.Add(CKdObjectId());
            CreateEntAlignDimension(chain[0], chain[chain.GetSize() - 1], CKdEnum::DimVertical, 0.0, 10.0 * sign,
                                    KxChainWholeText(*this, chain, CKdEnum::DimVertical), &thickness[i]);
            KxKeepClearOfChain(thickness[i], ids[i], CKdEnum::DimVertical);
        }
        if (sign > 0.0)
            rows.KeepWithin(x + 12.5 + over);
        rows.Add(thickness);
        CKdObjectIdArray depth;
        depth.Add(DepthDim(CKmPoint3d(x, top, 0.0), CKmPoint3d(x, bottom, 0.0), 15.0 * sign));
        if (sign > 0.0)
            rows.KeepWithin(x + 15.0 + over);
        rows.Add(depth);
    };
    side(xl - 5.0 - r, -1.0, tb, LayerBottomTop(q, xl));
    side(xr + 5.0, 1.0, tm, LayerBottomTop(q, xr));

    LabelSlabBars(q);
    const double xR = xr - (m_Steel.m_SteelProtection.m_dNonBeamEndMainCover + 3.5 * m_Steel.m_TransverseSteel.m_dSpace);
    DrawSteelCode(CKmPoint3d(xR, ytb, 0.0), CKmPoint3d(xR, ytb - 9.4, 0.0), Code(Set::SlotTopBottom));
    DrawArrow(CKmPoint3d(xR, ytb, 0.0), kHalfPi);
    const double ybt = LayerBottomTop(q, xr);
    DrawSteelCode(CKmPoint3d(xR, ybt, 0.0), CKmPoint3d(xR, ybt + 9.4, 0.0), Code(Set::SlotBottomTop));
    DrawArrow(CKmPoint3d(xR, ybt, 0.0), -kHalfPi);
    return true;
}

GIRDERPLOT_END_NAMESPACE

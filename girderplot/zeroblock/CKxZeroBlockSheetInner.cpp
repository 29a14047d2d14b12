// What both zero-block sheets' longitudinal section B-B through the cells
// share: its span and corners, its bar levels, its length chains and the
// labels of the slabs' outer layers.
#include "CKxZeroBlockSheet.h"

#include "CKxBoxSectionMarkSet.h"
#include "KxDrawLines.h"
#include "KxPlotConstants.h"
#include "KxZeroBlockLines.h"

#include "CKxTrigidContour.h"

using KxZeroBlockLines::LineY;
using KxZeroBlockLines::PolylineAt;

GIRDERPLOT_BEGIN_NAMESPACE

using KxDrawLines::At;

double CKxZeroBlockSheet::OutDiam(int slot) const
{
    const CKdSteelMark* m = m_SteelMark.Mark(slot);
    return m ? m->GetSteelOutDiam() : 0.0;
}

CKxZeroBlockSheet::PlanSteel CKxZeroBlockSheet::PlanSteelValues() const
{
    const double s1 = m_dViewScale[KxPlot::kPlanView];
    // m_Contour and m_Steel are in facade units; the plan draws at s1.
    const double f = m_dViewScale[KxPlot::kFacadeView] / s1;
    const CKxSteelProtection& cover = m_Steel.m_SteelProtection;
    PlanSteel v;
    v.f = f;
    const CKxLongitudinalStag& stag = Rigid().m_LongitudinalStag;
    v.L0 = stag.m_dZeroBlockLength * f;
    v.L1 = stag.m_adSegmentLength[0] * f;
    v.lap = m_Steel.m_LongitudinalSteel.m_dLapLength * f;
    v.co = cover.m_dSideWebOuterCover * f;
    v.ci = cover.m_dSideWebInnerCover * f;
    v.cm = cover.m_dMidWebCover * f;
    v.st = m_Steel.m_Stirrup.m_dSpace * f;
    v.sa = m_Steel.m_AuxiliarySteel.m_dLongSpace * f;
    v.t = m_Steel.m_TransverseSteel.m_dSpace * f;
    const double stirrup = OutDiam(CKxBoxSectionMarkSet::SlotStirrupLeft);
    v.eIn = (stirrup + OutDiam(CKxBoxSectionMarkSet::SlotSideInner) / 2.0) / s1;
    v.eOut = (stirrup + OutDiam(CKxBoxSectionMarkSet::SlotSideOuter) / 2.0) / s1;
    return v;
}

void CKxZeroBlockSheet::DrawInnerErectionBars(const CKmPointArray& top, const CKmPointArray& bottom, double x0,
                                              double spacing, int count, int zero, const InnerLevels& levels,
                                              double floorY, const std::function<double(double)>& soffit)
{
    SetCurLayer(CKdEnum::LayerBundle);
    for (int k = 0; k < count; ++k)
    {
        const double x = x0 + spacing / 4.0 + k * spacing;
        CKmPoint3d p;
        if (PolylineAt(top, x, p))
            CreateEntLine(At(p.x, levels.yT), p, static_cast<CKdObjectId*>(nullptr));
        if (PolylineAt(bottom, x, p))
        {
            const double foot = k < zero ? floorY + levels.h : soffit(p.x) + levels.h;
            CreateEntLine(At(p.x, foot), p, static_cast<CKdObjectId*>(nullptr));
        }
    }
}

CKxZeroBlockSheet::InnerSpan CKxZeroBlockSheet::InnerSpanAt(const CKmPoint3d& origin) const
{
    CKxTrigidContour law = Rigid();
    law.InitModulus();
    InnerSpan s;
    s.L0 = law.m_LongitudinalStag.m_dZeroBlockLength;
    s.S1 = law.m_LongitudinalStag.m_adSegmentLength[0];
    s.H0 = law.m_BeamDepth.m_dPierHeigh;
    s.x1 = law.GetCantileverSectX(1);
    s.H1 = law.GetBeamDepth(s.x1);
    s.B = law.m_ZeroBlock.m_dCrossBeamWidth;
    s.tS = m_Contour.m_BoxGriderSection.m_dTopThick;
    const double Wd = s.L0 / 2.0 + s.S1;
    s.corner[0] = At(origin.x - Wd / 2.0, origin.y);
    s.corner[1] = At(origin.x + Wd / 2.0, origin.y);
    s.corner[2] = At(s.corner[1].x, origin.y - s.H1);
    s.corner[3] = At(s.corner[1].x - s.S1, origin.y - s.H0);
    s.corner[4] = At(s.corner[0].x, origin.y - s.H0);
    return s;
}

CKxZeroBlockSheet::InnerLevels CKxZeroBlockSheet::InnerBarLevels(double top) const
{
    const double s0 = m_dViewScale[KxPlot::kFacadeView];
    const CKxSteelProtection& cover = m_Steel.m_SteelProtection;
    InnerLevels v;
    v.yT = top - cover.m_dTopSlabTopCover - (OutDiam(9) + OutDiam(0) / 2.0) / s0;
    v.dTb = cover.m_dTopSlabBottomCover + (OutDiam(10) + OutDiam(1) / 2.0) / s0;
    v.dBt = cover.m_dBotSlabTopCover + (OutDiam(11) + OutDiam(2) / 2.0) / s0;
    v.lift = cover.m_dBotSlabBottomCover + (OutDiam(12) + OutDiam(3) / 2.0) / s0;
    const CArray<double, double> h = WebBarHeights();
    v.h = h.GetSize() > 1 ? h[1] : 0.0;
    return v;
}

void CKxZeroBlockSheet::DrawInnerSectAxes(const CKmPoint3d& pierTop, const CKmPoint3d& pierBottom,
                                          const CKmPoint3d& jointTop, const CKmPoint3d& jointBottom)
{
    SetCurLayer(CKdEnum::LayerCenter);
    CreateEntLine(pierTop, pierBottom, static_cast<CKdObjectId*>(nullptr));
    SetCurLayer(CKdEnum::LayerDashed);
    CreateEntLine(jointTop, jointBottom, static_cast<CKdObjectId*>(nullptr));
}

void CKxZeroBlockSheet::DimInnerSectLengths(const CKmPointArray& frame, const CKmPointArray& topBars)
{
    const CKxTrigidContour& t = Rigid();
    const double L0 = t.m_LongitudinalStag.m_dZeroBlockLength;
    const double S1 = t.m_LongitudinalStag.m_adSegmentLength[0];
    const double LL = m_Steel.m_LongitudinalSteel.m_dLapLength;
    const double yTop = frame[0].y + 10.0;
    CreateEntContinueDimension(Polyline({At(frame[0].x, yTop), At(frame[1].x, yTop), At(frame[1].x + LL, yTop),
                                         At(frame[1].x + 2.0 * LL, yTop)}),
                               CKdEnum::DimHorizontal, 4.0, 4.0);
    CKmPointArray top;
    top.Add(At(frame[0].x, yTop));
    for (int k = 0; k < topBars.GetSize(); ++k)
        top.Add(At(topBars[k].x, yTop));
    top.Add(At(frame[1].x, yTop));
    CreateEntContinueDimension(top, CKdEnum::DimHorizontal, 0.0, 4.0);
    const double yLow = frame[4].y - 10.0;
    CreateEntContinueDimension(
        Polyline({At(frame[4].x, yLow), At(frame[4].x + L0 / 2.0, yLow), At(frame[4].x + L0 / 2.0 + S1, yLow)}),
        CKdEnum::DimHorizontal, 0.0, -4.0);
}

void CKxZeroBlockSheet::DimInnerSectOuterLayers(const CKmPointArray& frame, const InnerLevels& v,
                                                const InnerLayerEnds& inner, const CKmPointArray& topBars,
                                                const CKmPointArray& bottomBars)
{
    const double LL = m_Steel.m_LongitudinalSteel.m_dLapLength;
    const double r = m_pParamDocument->m_Steel.m_dCircleSize;
    const double x = frame[1].x + 1.5 * LL;
    CKmPoint3d A = At(x, v.yT);
    DrawSteelCode(A, At(A.x, A.y + 5.0 + r), Code(CKxBoxSectionMarkSet::SlotTopTop));
    Arrow(A, -KxPlot::kPi / 2.0);
    DrawInnerLayerCodes(inner.top, inner.bottom, inner.topEnd, inner.bottomEnd);
    A = At(x, LineY(frame[2], frame[3], x) + v.lift);
    DrawSteelCode(A, At(A.x, A.y - 5.0 - r), Code(CKxBoxSectionMarkSet::SlotBottomBottom));
    Arrow(A, KxPlot::kPi / 2.0);
    if (topBars.GetSize() >= 2)
        DrawMirrorSteelCode(topBars, 4.0, 4.0, Code(CKxBoxSectionMarkSet::SlotTransTopTop));
    DrawBottomCollector(bottomBars, frame[2], frame[3], frame[4], v.h - 4.4,
                        CKxBoxSectionMarkSet::SlotTransBottomBottom);
}

GIRDERPLOT_END_NAMESPACE

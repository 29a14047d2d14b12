// The preview library's half section "半C-C" of the hollow zero block's rebar
// sheets: the zero view's plan strip, its block-1 haunch at the side-web
// width of web section 1, with the symbols of the bottom haunches "i0",
// "i1", "k0", "k1"; the centre line runs on past the end of block 1 by two
// lap lengths.
#include "CKxDrawSteelZero1.h"
#include "CKxDrawZeroView.h"
#include "KxDrawLines.h"
#include "KxPlotConstants.h"

#include "CKxTrigidContour.h"

GIRDERPLOT_BEGIN_NAMESPACE

int CKxDrawSteelZero1::DrawPlanOuterFrame(const CKmPoint3d& O)
{
    using KxDrawLines::At;
    using KxDrawLines::Line;
    // The copies are in facade units; the plan draws at its own scale.
    const double f = m_dViewScale[KxPlot::kFacadeView] / m_dViewScale[KxPlot::kPlanView];
    CKxTrigidContour frame = Rigid();
    frame.ParamScale(f);
    const CKxDrawZeroView::PlanPoints q = CKxDrawZeroView::PlanFramePoints(frame, O, frame.m_WebWidth.SideThick(1, 1));
    const CKmPoint3d* P = q.P;
    const CKmPoint3d* G = q.G;
    const double e = m_Steel.m_LongitudinalSteel.m_dLapLength * f;
    for (const CKmPoint3d& corner : q.P)
        m_PlanFramePts.Add(CKmPoint3d(corner));

    SetCurLayer(CKdEnum::LayerCenter);
    Line(*this, At(P[0].x - 3.0, O.y), At(P[1].x + 2.0 * e, O.y));
    Line(*this, P[0], P[3]);
    SetCurLayer(CKdEnum::LayerDashed);
    Line(*this, P[1], P[2]);
    SetCurLayer(CKdEnum::LayerOutline);
    Line(*this, P[2], P[3]);
    Line(*this, G[0], G[1]);
    Line(*this, G[1], G[2]);
    Line(*this, G[3], G[4]);
    Line(*this, G[4], G[5]);
    SetCurLayer(CKdEnum::LayerDim);
    CKxDrawZeroView::DimPlanHaunches(*this, q, true);
    return 1;
}

GIRDERPLOT_END_NAMESPACE

#include "CKxDrawPlaneFacadeMid.h"

#if !KXPLOT_PREVIEW_BUILD
#include "CKxDrawBottombar.h"

#include "CKmRealOperator.h"

#include <cmath>

GIRDERPLOT_BEGIN_NAMESPACE

CKxDrawPlaneFacadeMid::~CKxDrawPlaneFacadeMid() = default;

int CKxDrawPlaneFacadeMid::DrawPlaneFacade(const CKmPoint3d& pt)
{
    if (!ViewReady(1) || !ViewReady(0))
    {
        RefuseEmptyView(1);
        return 0;
    }
    return DrawHalf(pt, 0);
}

int CKxDrawPlaneFacadeMid::DrawMidTopFacade(CellArray* cells)
{
    const PointList& top = m_contourData.m_arrFacadeTop[1];
    if (top.GetSize() == 0)
        return 0;
    CellArray labels;
    // Only the one-bend elevation has its anchor in this view.
    const auto draw = [&](CKxMidTBundle& bundle, double L)
    {
        double first = 0.0, h = 0.0, r = 0.0, theta = 0.0;
        if (bundle.GetVParamDown1Bend(first, h, r, theta) == 0)
            return 0;
        const CKmPoint3d e = top[top.GetSize() - 1] + CKmVector3d(0.0, -bundle.GetTReserved(), 0.0);
        const CKmPoint3d p0 = e + CKmVector3d(-L / 2.0, -h, 0.0);
        const CKmPoint3d c = p0 + CKmVector3d(h / std::tan(theta * kDegree), h, 0.0);
        const Run run = OneBend(p0, c, r, e);
        DrawRun(run);
        DrawRunAnchor(run);
        labels.Add(CKxPretensionCodeDimCell(StartLabel(run, p0.x + 2.0), CountCode(bundle), 1));
        return 1;
    };
    if (ForElevationStyle(m_bundle.m_MidTStrandSheet, 2, draw) == 0)
        return 0;
    if (cells != nullptr)
        cells->Append(labels);
    return 1;
}

int CKxDrawPlaneFacadeMid::DrawMidBotFacade()
{
    CKxDrawBottombar drawer;
    drawer.InitByDocument(this);
    const CKxStrandReserve& reserve = m_bundle.m_StrandSpecifications.m_StrandReserve;
    CellArray cells;
    double lastH = 0.0;
    const auto draw = [&](CKxMidBBundle& bundle, const PointList& soffit, const PointList& slab)
    {
        double h = 0.0, r = 0.0, theta = 0.0;
        if (bundle.GetVParamUpward1Bend(h, r, theta) == 0)
            return;
        SetCurLayer(CKdEnum::LayerBundle);
        CKmPoint3d a[2];
        drawer.DrawFacadeOneEnd(reserve.m_dMidBotSlab, h, reserve.m_dMidBotNoBeamEnd, theta * kDegree, r, soffit, slab,
                                a);
        if (!drawer.StartFound())
            return;
        DrawAnchor(a[0], KxPlot::kHalfPi - theta * kDegree);
        CKxPretensionCodeDimCell cell(AlongLeg(a[0], a[1]), bundle.GetBundleCode(), 1);
        cell.m_ptDirect = a[0];
        cells.Add(cell);
        lastH = h;
    };
    ForBottomSlabFacade(m_bundle.m_MidBStrandSheet, 1, draw);
    const PointList& slab = m_contourData.m_arrFacadeSlabTop[1];
    const PointList& soffit = m_contourData.m_arrFacadeBottom[1];
    PlaceCells(cells, 2, slab[0].y - soffit[0].y + lastH);
    return 1;
}

int CKxDrawPlaneFacadeMid::DrawMidTopPlane()
{
    const double yc = CentreY();
    const auto draw = [&](CKxMidTBundle& bundle, const CKmPoint3d& X, CentreLabels& labels)
    {
        // Only the straight plan is drawn here.
        if (bundle.GetPStrandStyle() != 0)
            return 1;
        double L = 0.0;
        bundle.GetSampleHorizLen(L);
        double o = 0.0;
        bundle.GetPParamLine(o);
        const CString code = bundle.GetBundleCode();
        Run copy;
        copy.valid = true;
        copy.end = X + CKmVector3d(0.0, o, 0.0);
        copy.start = copy.end - CKmVector3d(L / 2.0, 0.0, 0.0);
        PlanRunsOf(bundle.GetBundleKey());
        DrawRun(copy);
        DrawRunAnchor(copy);
        labels.copies.Add(CKxPretensionCodeDimCell(StartLabel(copy, copy.start.x + 2.0), code, 0));
        Run mirror;
        mirror.valid = true;
        mirror.end = X + CKmVector3d(0.0, -o, 0.0);
        mirror.start = mirror.end - CKmVector3d(L / 2.0, 0.0, 0.0);
        if (CKmRealOperator::RealCompare(mirror.end.y, yc, -1.0, 0.0) > 0)
        {
            DrawRun(mirror);
            DrawRunAnchor(mirror);
            labels.mirrors.Add(CKxPretensionCodeDimCell(StartLabel(mirror, mirror.start.x + 6.0), code, 0));
        }
        PlanRunsOf(0);
        return 1;
    };
    return ForBoxCentre(m_bundle.m_MidTStrandSheet, 1, draw);
}

int CKxDrawPlaneFacadeMid::DrawMidBotPlane()
{
    CKxDrawBottombar drawer;
    drawer.InitByDocument(this);
    drawer.m_pPlanRuns = PlanRuns();
    const double anchorReserve = m_bundle.m_StrandSpecifications.m_StrandReserve.m_dMidBotNoBeamEnd;
    CellArray cells;
    const auto draw = [&](CKxMidBBundle& bundle, const PointList& ref)
    {
        PlanRunsOf(bundle.GetBundleKey());
        CKmPoint3d a[4];
        double off = 0.0;
        switch (bundle.GetPStrandStyle())
        {
        case 0:
            if (bundle.GetPParamLine(off) == 0)
                return;
            SetCurLayer(CKdEnum::LayerBundle);
            drawer.DrawPlaneLine(anchorReserve, 0.0, off, ref, a);
            break;
        case 1:
        {
            double step = 0.0, r = 0.0, theta = 0.0, d = 0.0;
            if (bundle.GetPParamAntiZR(off, step, r, theta, d) == 0)
                return;
            SetCurLayer(CKdEnum::LayerBundle);
            drawer.DrawPlaneAntiZR(anchorReserve, 0.0, d, off, step, theta * kDegree, r, ref, a);
            break;
        }
        default:
            return;
        }
        if (!drawer.StartFound())
            return;
        DrawAnchor(a[0], KxPlot::kHalfPi);
        CKxPretensionCodeDimCell cell(AlongLeg(a[0], a[1]), bundle.GetBundleCode(), 1);
        cell.m_ptDirect = a[1];
        cells.Add(cell);
    };
    ForBottomSlabPlan(m_bundle.m_MidBStrandSheet, 1, draw);
    PlanRunsOf(0);
    const PointList& edge = m_contourData.m_arrPlaneBottomEdge[1];
    PlaceCells(cells, 0, edge[edge.GetSize() - 1].y - 5.0);
    return 1;
}

GIRDERPLOT_END_NAMESPACE
#endif

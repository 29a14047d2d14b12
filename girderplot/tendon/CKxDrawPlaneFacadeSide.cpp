#include "CKxDrawPlaneFacadeSide.h"

#if !KXPLOT_PREVIEW_BUILD
#include "CKxDrawBottombar.h"

#include "CKmCurrency.h"
#include "CKmRealOperator.h"

#include <cmath>

GIRDERPLOT_BEGIN_NAMESPACE

CKxDrawPlaneFacadeSide::~CKxDrawPlaneFacadeSide() = default;

int CKxDrawPlaneFacadeSide::ReversePoints(PointList& pts)
{
    const int n = pts.GetSize();
    for (int i = 0; i < n / 2; ++i)
    {
        const CKmPoint3d t = pts[i];
        pts[i] = pts[n - 1 - i];
        pts[n - 1 - i] = t;
    }
    return n / 2;
}

int CKxDrawPlaneFacadeSide::DrawPlaneFacade(const CKmPoint3d& pt)
{
    DrawContour(pt, 0);
    if (!ViewReady(0))
    {
        RefuseEmptyView(0);
        return 0;
    }
    return DrawHalf(pt, 1);
}

int CKxDrawPlaneFacadeSide::DrawSideTopFacade(CellArray* cells)
{
    const PointList& top = m_contourData.m_arrFacadeTop[0];
    if (top.GetSize() == 0)
        return 0;
    CellArray starts;
    CellArray ends;
    // Only the two-bend elevation has anchors in this view.
    const auto draw = [&](CKxSideTBundle& bundle, double L)
    {
        double h1 = 0.0, r1 = 0.0, t1 = 0.0, h2 = 0.0, r2 = 0.0, t2 = 0.0;
        if (bundle.GetVParamDown2Bend(h1, r1, t1, h2, r2, t2) == 0)
            return 0;
        const CKmPoint3d e = top[top.GetSize() - 1];
        const double y0 = e.y - bundle.GetTopReserved();
        const double xs = e.x + bundle.GetBeamReserved();
        const double xe = xs + L;
        Run run;
        run.valid = true;
        run.start = CKmPoint3d(xs, y0 - h1, 0.0);
        run.end = CKmPoint3d(xe, y0 - h2, 0.0);
        const CKmPoint3d c1 = run.start + CKmVector3d(h1 / std::tan(t1 * kDegree), h1, 0.0);
        const CKmPoint3d c2 = run.end + CKmVector3d(-h2 / std::tan(t2 * kDegree), h2, 0.0);
        const KxFillet f1 = MakeFillet(c1, run.start, CKmPoint3d(xe, y0, 0.0), r1);
        const KxFillet f2 = MakeFillet(c2, f1.second, run.end, r2);
        run.bends = {f1, f2};
        DrawRun(run);
        DrawRunAnchor(run);
        DrawRunFarAnchor(run);
        const CString text = CountCode(bundle);
        starts.Add(CKxPretensionCodeDimCell(StartLabel(run, run.start.x + 2.0), text, 0));
        ends.Add(CKxPretensionCodeDimCell(EndLabel(run, run.end.x - 2.0), text, 0));
        return 1;
    };
    if (ForElevationStyle(m_bundle.m_SideTStrandSheet, 5, draw) == 0)
        return 0;
    if (cells != nullptr)
    {
        cells->Append(starts);
        cells->Append(ends);
    }
    return 1;
}

int CKxDrawPlaneFacadeSide::DrawSideBotFacade()
{
    CKxDrawBottombar drawer;
    drawer.InitByDocument(this);
    const CKxStrandReserve& reserve = m_bundle.m_StrandSpecifications.m_StrandReserve;
    CellArray teeth;
    CellArray ends;
    double lastH1 = 0.0;
    const auto draw = [&](CKxSideBBundle& bundle, const PointList& soffit, const PointList& slab)
    {
        double x0 = 0.0, h1 = 0.0, r1 = 0.0, t1 = 0.0, h2 = 0.0, r2 = 0.0, t2 = 0.0;
        if (bundle.GetVParamUpward2Bend(x0, h1, r1, t1, h2, r2, t2) == 0)
            return;
        SetCurLayer(CKdEnum::LayerBundle);
        CKmPoint3d a[4];
        drawer.DrawFacadeTwoEnds(reserve.m_dSideBotSlab, h1, h2, x0, reserve.m_dSideBotNoBeamEnd, t1 * kDegree,
                                 t2 * kDegree, r1, r2, soffit, slab, a);
        const CString code = bundle.GetBundleCode();
        if (drawer.StartFound())
        {
            DrawAnchor(a[0], KxPlot::kHalfPi - t1 * kDegree);
            CKxPretensionCodeDimCell cell(AlongLeg(a[0], a[1]), code, 0);
            cell.m_ptDirect = a[0];
            ends.Add(cell);
        }
        if (drawer.EndFound())
        {
            DrawAnchor(a[2], KxPlot::kHalfPi + t2 * kDegree);
            CKxPretensionCodeDimCell cell(AlongLeg(a[2], a[3]), code, 1);
            cell.m_ptDirect = a[3];
            teeth.Add(cell);
        }
        if (drawer.StartFound())
            lastH1 = h1;
    };
    ForBottomSlabFacade(m_bundle.m_SideBStrandSheet, 0, draw);
    const double t =
        m_contourData.m_arrFacadeSlabTop[1].GetSize() > 0 && m_contourData.m_arrFacadeBottom[1].GetSize() > 0
            ? m_contourData.m_arrFacadeSlabTop[1][0].y - m_contourData.m_arrFacadeBottom[1][0].y
            : 0.0;
    PlaceCells(teeth, 2, t + lastH1);
    PlaceCells(ends, 2, t, 1);
    return 1;
}

int CKxDrawPlaneFacadeSide::DrawSideBotPlane()
{
    CKxDrawBottombar drawer;
    drawer.InitByDocument(this);
    drawer.m_pPlanRuns = PlanRuns();
    const CKxStrandReserve& reserve = m_bundle.m_StrandSpecifications.m_StrandReserve;
    const double anchorReserve = reserve.m_dSideBotNoBeamEnd;
    CellArray teeth;
    CellArray ends;
    const auto draw = [&](CKxSideBBundle& bundle, const PointList& ref)
    {
        double x0 = 0.0, h1 = 0.0, r1 = 0.0, t1 = 0.0, h2 = 0.0, r2 = 0.0, t2 = 0.0;
        bundle.GetVParamUpward2Bend(x0, h1, r1, t1, h2, r2, t2);
        PlanRunsOf(bundle.GetBundleKey());
        CKmPoint3d a[4];
        double off = 0.0, step = 0.0, r = 0.0, theta = 0.0, d = 0.0;
        switch (bundle.GetPStrandStyle())
        {
        case 1:
            if (bundle.GetPParamAntiZR(off, step, r, theta, d) == 0)
                return;
            SetCurLayer(CKdEnum::LayerBundle);
            drawer.DrawPlaneAntiZR(x0, anchorReserve, d, off, step, theta * kDegree, r, ref, a);
            break;
        case 3:
        {
            double s1 = 0.0, q1 = 0.0, a1 = 0.0, d1 = 0.0, s2 = 0.0, q2 = 0.0, a2 = 0.0, d2 = 0.0;
            if (bundle.GetPParamStepBend(off, s1, q1, a1, d1, s2, q2, a2, d2) == 0)
                return;
            SetCurLayer(CKdEnum::LayerBundle);
            drawer.DrawPlaneStepBend(x0, anchorReserve, d1, d2, off, s1, s2, a1 * kDegree, a2 * kDegree, q1, q2, ref,
                                     a);
            break;
        }
        case 4:
            if (bundle.GetPParamAntiZL(off, step, r, theta, d) == 0)
                return;
            SetCurLayer(CKdEnum::LayerBundle);
            drawer.DrawPlaneAntiZL(x0, anchorReserve, d, off, step, theta * kDegree, r, ref, a);
            break;
        default:
            return;
        }
        const CString code = bundle.GetBundleCode();
        if (drawer.StartFound())
        {
            DrawAnchor(a[0], KxPlot::kHalfPi);
            CKxPretensionCodeDimCell cell(AlongLeg(a[0], a[1]), code, 0);
            cell.m_ptDirect = a[1];
            ends.Add(cell);
        }
        if (drawer.EndFound())
        {
            DrawAnchor(a[2], KxPlot::kHalfPi);
            CKxPretensionCodeDimCell cell(AlongLeg(a[2], a[3]), code, 1);
            cell.m_ptDirect = a[3];
            teeth.Add(cell);
        }
    };
    ForBottomSlabPlan(m_bundle.m_SideBStrandSheet, 0, draw);
    PlanRunsOf(0);
    const PointList& edge = m_contourData.m_arrPlaneBottomEdge[0];
    PlaceCells(teeth, 0, edge.GetSize() > 0 ? edge[edge.GetSize() - 1].y - 5.0 : 0.0);
    PlaceCells(ends, 2, 6.0, 1);
    return 1;
}

int CKxDrawPlaneFacadeSide::DrawSideTopPlane()
{
    const double yc = CentreY();
    const auto draw = [&](CKxSideTBundle& bundle, const CKmPoint3d& X, CentreLabels& labels)
    {
        double L = 0.0;
        bundle.GetSampleHorizLen(L);
        const double b = bundle.GetBeamReserved();
        double o = 0.0;
        bundle.GetPParamLine(o);
        const CKmPoint3d S = X + CKmVector3d(b, o, 0.0);
        const CKmPoint3d M = X + CKmVector3d(b, -o, 0.0);
        const double xe = X.x + b + L;
        const bool mirrored = CKmRealOperator::RealCompare(M.y, yc, -1.0, 0.0) > 0;
        Run copy;
        Run mirror;
        const int style = bundle.GetPStrandStyle();
        if (style == 0)
        {
            copy.valid = mirror.valid = true;
            copy.start = S;
            copy.end = S + CKmVector3d(L, 0.0, 0.0);
            mirror.start = M;
            mirror.end = M + CKmVector3d(L, 0.0, 0.0);
        }
        else if (style == 1)
        {
            double st = 0.0, r = 0.0, theta = 0.0, d = 0.0;
            if (bundle.GetPParamAntiZR(o, st, r, theta, d) == 0)
                return 0;
            if (st < 0.0)
                theta = 360.0 - theta;
            const double rest = L / 2.0 - d;
            const double rise = rest * std::tan(theta * kDegree);
            copy = AntiZ(S, d, CKmVector3d(rest, -rise, 0.0), r, CKmPoint3d(xe, S.y - st, 0.0));
            mirror = AntiZ(M, d, CKmVector3d(rest, rise, 0.0), r, CKmPoint3d(xe, M.y + st, 0.0));
        }
        else if (style == 2)
        {
            double s1 = 0.0, r1 = 0.0, a1 = 0.0, d1 = 0.0, s2 = 0.0, r2 = 0.0, a2 = 0.0, d2 = 0.0;
            if (bundle.GetPParamTwoBend(o, s1, r1, a1, d1, s2, r2, a2, d2) == 0)
                return 0;
            if (s1 < 0.0)
                a1 = 360.0 - a1;
            if (s2 < 0.0)
                a2 = 360.0 - a2;
            // g = 1 the copy, -1 the mirror (vertical components negated).
            auto twoBend = [&](const CKmPoint3d& start, double g)
            {
                Run run;
                run.valid = true;
                run.start = start;
                const double y1 = start.y - g * s1;
                const double k1 = std::tan(a1 * kDegree);
                const double k2 = std::tan(a2 * kDegree);
                const CKmPoint3d c1 = start + CKmVector3d(d1, 0.0, 0.0);
                const CKmPoint3d leg = c1 + CKmVector3d(L - d1, -g * (L - d1) * k1, 0.0);
                CKmPoint3d c2 = c1;
                CKmCurrency::GetLineIntersectLine(c1, leg, CKmPoint3d(start.x, y1, 0.0), CKmPoint3d(xe, y1, 0.0),
                                                  c2, 1, 1);
                c2.z = 0.0;
                const CKmPoint3d c3(xe - d2 - s2 / k2, y1, 0.0);
                const CKmPoint3d c4(xe - d2, y1 - g * s2, 0.0);
                run.end = CKmPoint3d(xe, y1 - g * s2, 0.0);
                const KxFillet f1 = MakeFillet(c1, start, leg, r1);
                const KxFillet f2 = MakeFillet(c2, f1.second, CKmPoint3d(xe, y1, 0.0), r1);
                const KxFillet f3 = MakeFillet(c3, f2.second, c4, r2);
                const KxFillet f4 = MakeFillet(c4, f3.second, run.end, r2);
                run.bends = {f1, f2, f3, f4};
                return run;
            };
            copy = twoBend(S, 1.0);
            mirror = twoBend(M, -1.0);
        }
        else
        {
            // A plan shape this view cannot draw: skipped, the others go on.
            return 1;
        }
        const CString code = bundle.GetBundleCode();
        PlanRunsOf(bundle.GetBundleKey());
        DrawRun(copy);
        DrawRunAnchor(copy);
        DrawRunFarAnchor(copy);
        labels.copies.Add(CKxPretensionCodeDimCell(StartLabel(copy, copy.start.x + 4.0), code, 0));
        labels.copyEnds.Add(CKxPretensionCodeDimCell(EndLabel(copy, copy.end.x - 4.0), code, 0));
        if (mirrored)
        {
            DrawRun(mirror);
            DrawRunAnchor(mirror);
            DrawRunFarAnchor(mirror);
            labels.mirrors.Add(CKxPretensionCodeDimCell(StartLabel(mirror, mirror.start.x + 6.0), code, 0));
            labels.mirrorEnds.Add(CKxPretensionCodeDimCell(EndLabel(mirror, mirror.end.x - 6.0), code, 0));
        }
        PlanRunsOf(0);
        return 1;
    };
    return ForBoxCentre(m_bundle.m_SideTStrandSheet, 0, draw);
}

GIRDERPLOT_END_NAMESPACE
#endif

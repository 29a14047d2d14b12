// The cantilever tendons of a tendon layout: top-slab and web tendons in
// elevation and in the top-slab half plan.
#include "CKxDrawPlaneFacade.h"

#if !KXPLOT_PREVIEW_BUILD
#include "CKmCurrency.h"
#include "CKmRealOperator.h"
#include "KxPlotConstants.h"

#include <cmath>

GIRDERPLOT_BEGIN_NAMESPACE

namespace
{
using KxPlot::kPi;
constexpr double kDegree = kPi / 180.0;
// Lowest label row above the bridge centre line of the half plans.
constexpr double kCaptionClearance = 5.0;
// Least gap of a label row under the deck edge, over which the joint numbers stand.
constexpr double kJointNumberClearance = 0.5;

bool Above(double y, double level)
{
    return CKmRealOperator::RealCompare(y, level, -1.0, 0.0) > 0;
}
} // namespace

int CKxDrawPlaneFacade::DrawTopFacade(int flag, CellArray* cells)
{
    const int v = 1 - flag;
    const double s = flag != 0 ? 1.0 : -1.0;
    if (m_contourData.m_arrFacadeTop[v].GetSize() == 0)
        return 0;
    const CKmPoint3d t = m_contourData.m_arrFacadeTop[v][0];
    CellArray labels;
    CKxTopStrandSheet& sheet = m_bundle.m_TopStrandSheet;
    for (int i = 0; i < sheet.GetSize(); ++i)
    {
        CKxTopBundle& bundle = sheet.m_aBundle[i];
        if (!Keyed(bundle.GetBundleKey()))
            continue;
        double L = 0.0;
        bundle.GetSampleHorizLen(L);
        double a = 0.0, b = 0.0, r = 0.0, alpha = 0.0, c = 0.0;
        Run run;
        switch (bundle.GetVStrandStyle())
        {
        case 0:
        {
            if (bundle.GetVParamLine(a) == 0)
                return 0;
            const CKmPoint3d p = t + CKmVector3d(0.0, -a, 0.0);
            run.start = p + CKmVector3d(-s * L / 2.0, 0.0, 0.0);
            run.end = p;
            run.valid = true;
            break;
        }
        case 1:
        {
            if (bundle.GetVParamAntiZ(a, b, r, alpha, c) == 0)
                return 0;
            if (CKmRealOperator::RealSign(b) < 0)
                alpha = 360.0 - alpha;
            const CKmPoint3d p = t + CKmVector3d(0.0, -a, 0.0);
            const CKmPoint3d d0 = p + CKmVector3d(-s * L / 2.0, -b, 0.0);
            const double rest = L / 2.0 - c;
            run = AntiZ(d0, s * c, CKmVector3d(s * rest, rest * std::tan(alpha * kDegree), 0.0), r, p);
            break;
        }
        case 2:
        {
            if (bundle.GetVParamDown1Bend(a, b, r, alpha) == 0)
                return 0;
            if (CKmRealOperator::RealSign(b) < 0)
                alpha = 360.0 - alpha;
            const CKmPoint3d p = t + CKmVector3d(0.0, -a, 0.0);
            const CKmPoint3d d0 = p + CKmVector3d(-s * L / 2.0, -b, 0.0);
            const CKmPoint3d vertex = d0 + CKmVector3d(s * b / std::tan(alpha * kDegree), b, 0.0);
            run = OneBend(d0, vertex, r, p);
            break;
        }
        default:
            // An elevation this view cannot draw: no run, plate or label.
            continue;
        }
        DrawRun(run);
        DrawRunAnchor(run);
        const CKmPoint3d at = LinePointAtX(run.start, run.Second(), run.start.x + 2.0 * s);
        labels.Add(CKxPretensionCodeDimCell(at, CountCode(bundle), v));
    }
    if (cells != nullptr)
        cells->Append(labels);
    return 1;
}

int CKxDrawPlaneFacade::DrawWebFacade(int flag)
{
    const int v = 1 - flag;
    const double s = flag != 0 ? 1.0 : -1.0;
    if (m_contourData.m_arrFacadeTop[v].GetSize() == 0)
        return 0;
    const CKmPoint3d t = m_contourData.m_arrFacadeTop[v][0];
    CellArray labels;
    CKxWebStrandSheet& sheet = m_bundle.m_WebStrandSheet;
    for (int i = 0; i < sheet.GetSize(); ++i)
    {
        CKxWebBundle& bundle = sheet.m_aBundle[i];
        if (!Keyed(bundle.GetBundleKey()))
            continue;
        double L = 0.0;
        bundle.GetSampleHorizLen(L);
        double a = 0.0, b = 0.0, r = 0.0, alpha = 0.0;
        Run run;
        switch (bundle.GetVStrandStyle())
        {
        case 2:
        {
            if (bundle.GetVParamDown1Bend(a, b, r, alpha) == 0)
                return 0;
            const CKmPoint3d p = t + CKmVector3d(0.0, -a, 0.0);
            const CKmPoint3d d0 = p + CKmVector3d(-s * L / 2.0, -b, 0.0);
            const CKmPoint3d vertex = d0 + CKmVector3d(s * b / std::tan(alpha * kDegree), b, 0.0);
            run = OneBend(d0, vertex, r, p);
            break;
        }
        case 4:
        {
            double l1 = 0.0, l2 = 0.0, q = 0.0, h2 = 0.0, h3 = 0.0;
            if (bundle.GetVParamSideDown1Bend(a, r, alpha) == 0 ||
                bundle.GetSideDown1BendVOtherParam(l1, l2, q, h2, h3) == 0)
                return 0;
            const CKmPoint3d p = t + CKmVector3d(0.0, -a, 0.0);
            const CKmPoint3d d0 = p + CKmVector3d(-s * L / 2.0, -q, 0.0);
            const double d = t.x - d0.x;
            const CKmPoint3d vertex = d0 + CKmVector3d(d, s * d * std::tan(alpha * kDegree), 0.0);
            const CKmPoint3d mirror(p.x + d, d0.y, 0.0);
            // Half of the symmetric bend: from the anchor along the leg onto
            // the arc, whose crest is the root point p.
            const KxFillet f = MakeFillet(vertex, d0, mirror, r);
            run.start = d0;
            run.end = p;
            run.valid = true;
            KxFillet half = f;
            half.second = p;
            run.bends = {half};
            if (!f.formed)
            {
                run.bends = {MakeCorner(vertex)};
            }
            break;
        }
        default:
            continue;
        }
        DrawRun(run);
        DrawRunAnchor(run);
        const CKmPoint3d toward = LinePointAtX(run.start, run.Second(), run.start.x + 10.0 * s);
        CKxPretensionCodeDimCell cell(run.start, CountCode(bundle));
        cell.m_ptDirect = CKmCurrency::GetLinePointByDistance(run.start, toward, 4.0);
        labels.Add(cell);
    }
    PlaceCells(labels, 1, 5.0);
    return 1;
}

int CKxDrawPlaneFacade::GetMidWebFacePoints(int view, CArray<CKmPoint3d>* points, CArray<int>* signs) const
{
    if (m_contour.BoxCount() < 2)
        return 1;
    const PointList& mid = m_contourData.m_arrPlaneMidWeb[view];
    const PointList& bottomWeb = m_contourData.m_arrPlaneBottomWeb[view];
    if (mid.GetSize() == 0 || bottomWeb.GetSize() == 0)
        return 1;
    const CKxTrigidContour& frame = m_contour.m_TrigidContour[m_iContour];
    const double w = m_contour.m_BoxGriderSection.GetMiddleBoxWidth();
    const double t = frame.GetWebWidth(frame.GetCantileverSectX(0), 0, 0);
    const double y0 = mid[0].y;
    const double x0 = bottomWeb[0].x;
    const double yc = m_contourData.m_ptPlaneAxisPair[0][0].y;
    // One point pair a middle web (a girder of two cells has one, and no
    // middle cell width to step by).
    for (int j = 0; j < m_contour.BoxCount() - 1; ++j)
    {
        const CKmPoint3d c(x0, y0 - j * w, 0.0);
        const CKmPoint3d u = c + CKmVector3d(0.0, t / 2.0, 0.0);
        const CKmPoint3d l = c - CKmVector3d(0.0, t / 2.0, 0.0);
        if (!Above(u.y, yc))
            continue;
        points[view].Add(u);
        signs[view].Add(1);
        if (Above(l.y, yc))
        {
            points[view].Add(l);
            signs[view].Add(-1);
        }
    }
    return 1;
}

CKxDrawPlaneFacade::Run CKxDrawPlaneFacade::PlanRun(CKxStrandBundle& bundle, int flag, const PlanGroup& group,
                                                    const CKmPoint3d& o, double L, bool& failed) const
{
    const double s = flag != 0 ? 1.0 : -1.0;
    Run run;
    const int style = bundle.GetPStrandStyle();
    if (style == 0)
    {
        run.start = o + CKmVector3d(-s * L / 2.0, 0.0, 0.0);
        run.end = o;
        run.valid = true;
        return run;
    }
    if (style != 1 || !group.topSlab)
        return run;
    double e = 0.0, b = 0.0, r = 0.0, alpha = 0.0, c = 0.0;
    if (bundle.GetPParamAntiZR(e, b, r, alpha, c) == 0)
    {
        failed = true;
        return run;
    }
    if (CKmRealOperator::RealSign(b) < 0)
        alpha = 360.0 - alpha;
    const double m = group.lateral;
    const CKmPoint3d d0 = o + CKmVector3d(-s * L / 2.0, -m * b, 0.0);
    const double rest = L / 2.0 - c;
    return AntiZ(d0, s * c, CKmVector3d(s * rest, m * rest * std::tan(alpha * kDegree), 0.0), r, o);
}

int CKxDrawPlaneFacade::DrawPlanGroup(int flag, const PlanGroup& group)
{
    const int v = 1 - flag;
    const double s = flag != 0 ? 1.0 : -1.0;
    const double yc = m_contourData.m_ptPlaneAxisPair[0][0].y;
    CellArray labels;
    for (int i = 0; i < group.keys->GetSize(); ++i)
    {
        const int key = (*group.keys)[i];
        CKxStrandBundle* bundle = nullptr;
        if (group.topSlab)
        {
            const int at = m_bundle.m_TopStrandSheet.GetStrandIndex(key);
            if (at >= 0 && CKxStrandBundle::Equal(key, CKxStrandBundle::ClassTop))
                bundle = &m_bundle.m_TopStrandSheet.m_aBundle[at];
        }
        else
        {
            const int at = m_bundle.m_WebStrandSheet.GetStrandIndex(key);
            if (at >= 0 && CKxStrandBundle::Equal(key, CKxStrandBundle::ClassWeb))
                bundle = &m_bundle.m_WebStrandSheet.m_aBundle[at];
        }
        if (bundle == nullptr)
            continue;
        double L = 0.0;
        bundle->GetSampleHorizLen(L);
        double e = 0.0;
        if (bundle->GetPParamLine(e) == 0)
            return 0;
        const CKmPoint3d o = group.face + CKmVector3d(0.0, group.offsetSign * e, 0.0);
        bool failed = false;
        const Run run = PlanRun(*bundle, flag, group, o, L, failed);
        if (failed)
            return 0;
        // A plan shape this group cannot draw: no run, plate or label.
        if (!run.valid)
            continue;
        if (group.aboveCentreOnly && !Above(run.start.y, yc))
            continue;
        PlanRunsOf(key);
        DrawRun(run);
        PlanRunsOf(0);
        DrawRunAnchor(run);
        if (!group.labelled)
            continue;
        const CKmPoint3d at = bundle->IsReserved()
                                  ? LinePointAtX(run.start, run.Second(), run.start.x + s * group.labelOffset)
                                  : run.start + CKmVector3d(s * group.labelOffset, 0.0, 0.0);
        labels.Add(CKxPretensionCodeDimCell(at, bundle->GetBundleCode(), v));
    }
    PlaceCells(labels, 0, group.row);
    return 1;
}

int CKxDrawPlaneFacade::DrawTopPlane(int flag)
{
    DrawTopPlaneSideWebOut(flag);
    DrawTopPlaneSideWebInner(flag);
    if (m_contour.BoxCount() > 1)
        DrawTopPlaneMidWeb(flag);
    return 1;
}

int CKxDrawPlaneFacade::DrawWebPlane(int flag)
{
    DrawWebPlaneSideWeb(flag);
    if (m_contour.BoxCount() > 1)
        DrawWebPlaneMidWeb(flag);
    return 1;
}

int CKxDrawPlaneFacade::DrawTopPlaneSideWebOut(int flag)
{
    const int v = 1 - flag;
    if (m_contourData.m_arrPlaneWebOuter[v].GetSize() == 0 || m_contourData.m_arrPlaneWebOuter[0].GetSize() == 0)
        return 0;
    PlanGroup g;
    g.keys = &m_bundle.m_StrandKeySheet.m_aSideWebOut;
    g.face = m_contourData.m_arrPlaneWebOuter[v][0];
    g.row = m_contourData.m_arrPlaneWebOuter[0][0].y + 10.0;
    return DrawPlanGroup(flag, g);
}

int CKxDrawPlaneFacade::DrawTopPlaneSideWebInner(int flag)
{
    const int v = 1 - flag;
    if (m_contourData.m_arrPlaneWebInner[v].GetSize() == 0 || m_contourData.m_arrPlaneWebInner[0].GetSize() == 0)
        return 0;
    PlanGroup g;
    g.keys = &m_bundle.m_StrandKeySheet.m_aSideWebInner;
    g.face = m_contourData.m_arrPlaneWebInner[v][0];
    g.offsetSign = -1.0;
    g.lateral = -1.0;
    // The contour's centre-line caption stands just above the centre line:
    // the row keeps clear of it where the inner face lies close to the line.
    g.row = std::fmax(m_contourData.m_arrPlaneWebInner[0][0].y - 10.0, CentreY() + kCaptionClearance);
    return DrawPlanGroup(flag, g);
}

int CKxDrawPlaneFacade::DrawTopPlaneMidWeb(int flag)
{
    const int v = 1 - flag;
    if (m_contourData.m_arrPlaneMidWeb[0].GetSize() == 0)
        return 0;
    CArray<CKmPoint3d> points[2];
    CArray<int> signs[2];
    GetMidWebFacePoints(v, points, signs);
    int result = 1;
    for (int i = 0; i < points[v].GetSize(); ++i)
    {
        PlanGroup g;
        g.keys = &m_bundle.m_StrandKeySheet.m_aMidWeb;
        g.face = points[v][i];
        g.offsetSign = signs[v][i];
        g.lateral = signs[v][i];
        // Both faces of a web run the same tendons: one label each, on the
        // upper face's runs, on a row of each web's own (the first web's
        // row moved with the web).
        g.labelled = signs[v][i] == 1;
        g.row = m_contourData.m_arrPlaneMidWeb[0][0].y - 10.0 - (points[v][0].y - points[v][i].y);
        if (DrawPlanGroup(flag, g) == 0)
            result = 0;
    }
    return result;
}

int CKxDrawPlaneFacade::DrawWebPlaneSideWeb(int flag)
{
    const int v = 1 - flag;
    if (m_contourData.m_arrPlaneWebOuter[v].GetSize() == 0 || m_contourData.m_arrPlaneWebOuter[0].GetSize() == 0)
        return 0;
    PlanGroup g;
    g.keys = &m_bundle.m_StrandKeySheet.m_aSideWebOut;
    g.topSlab = false;
    g.face = m_contourData.m_arrPlaneWebOuter[v][0];
    g.offsetSign = -1.0;
    g.labelOffset = 4.0;
    // The joint numbers stand over the deck edge: on a small plan the row
    // over the outer web face reaches them, and the labels keep below them.
    const double edge = CentreY() + m_contour.m_BoxGriderSection.m_dTopWidth / 2.0;
    g.row = std::fmin(m_contourData.m_arrPlaneWebOuter[0][0].y + 6.0,
                      edge - kJointNumberClearance - m_pParamDocument->m_Leader.m_dTextHeight);
    return DrawPlanGroup(flag, g);
}

int CKxDrawPlaneFacade::DrawWebPlaneMidWeb(int flag)
{
    const int v = 1 - flag;
    if (m_contourData.m_arrPlaneMidWeb[0].GetSize() == 0)
        return 0;
    CArray<CKmPoint3d> points[2];
    CArray<int> signs[2];
    GetMidWebFacePoints(v, points, signs);
    int result = 1;
    for (int i = 0; i < points[v].GetSize(); i += 2)
    {
        PlanGroup g;
        g.keys = &m_bundle.m_StrandKeySheet.m_aMidWeb;
        g.topSlab = false;
        g.face = points[v][i];
        g.offsetSign = -signs[v][i];
        g.labelOffset = 8.0;
        // Each web's labels on a row of its own (the first web's row moved
        // with the web).
        g.row = m_contourData.m_arrPlaneMidWeb[0][0].y + 10.0 - (points[v][0].y - points[v][i].y);
        g.aboveCentreOnly = true;
        if (DrawPlanGroup(flag, g) == 0)
            result = 0;
    }
    return result;
}

GIRDERPLOT_END_NAMESPACE
#endif

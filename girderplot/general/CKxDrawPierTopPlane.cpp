#include "CKxDrawPierTop.h"
#include "KxPlotConstants.h"
#include "KxScaleText.h"
#include "CKxDrawMidSpanCantSymbols.h"
#include "CKxDrawZeroBlock.h"
#include "KxWidthChain.h"
#include "KxDrawLines.h"
#include "KxDrawnMark.h"

#include "CKdContinueDimInfo.h"
#include "KdDrawBackEnd.h"

#include "CKmArrayOperator.h"
#include "CKmCurrency.h"
#include "CKmRealOperator.h"
#include "CKmStringOperator.h"

GIRDERPLOT_BEGIN_NAMESPACE

using namespace KxPlot;
using namespace KxDrawLines;

namespace
{

int Compare(double a, double b)
{
    return CKmRealOperator::RealCompare(a, b, -1.0, 0.0);
}

void AlignDim(const CKdDraw& draw, const CKmPoint3d& a, const CKmPoint3d& b, int mode, double first, double second,
              CKdObjectId* id = nullptr)
{
    draw.CreateEntAlignDimension(a, b, CKdEnum::DimMode(mode), first, second, L"", id);
}
} // namespace

int CKxDrawPierTop::DrawAllPierTopPlane(const CKmPoint3d& pt)
{
    if (!m_bReady || m_dViewScale[kPlanView] != m_dViewScale[kFacadeView])
        return 0;
    const int n = m_objWork.m_BoxGriderSection.m_iBoxCount;
    if (!CellsFit(n, L"墩顶平面"))
        return 0;
    const CKxLongitudinalStag& stag = m_objWork.m_TrigidContour[m_iTFrame].m_LongitudinalStag;
    const double D = stag.m_dZeroBlockLength / 2.0 + stag.m_adSegmentLength[0];
    m_bPierLeft = m_bMidSpan = 1;
    DrawTitle(pt, L"半B-B", m_dViewScale[kPlanView]);
    DrawHalfPierTopPlane(At(pt.x + D, pt.y - 22.0));
    m_bPierLeft = m_bMidSpan = 0;
    DrawHalfPierTopPlane(At(pt.x - D, pt.y - 22.0));
    return 1;
}

int CKxDrawPierTop::DrawHalfPierTopPlane(const CKmPoint3d& pt)
{
    m_dDir = m_bPierLeft ? -1.0 : 1.0;
    SetCurDimstyle(m_dViewScale[kPlanView]);
    AnalysePlaneFrame(pt);
    DrawPlaneFrame();
    DrawPlanePertain();
    DimPlane();

    CKxDrawZeroBlock zero;
    zero.InitByDocument(this);
    zero.m_dViewScale[kPlanView] = m_dViewScale[kPlanView];
    zero.m_objContour = m_objContour;
    zero.m_bOutline = m_bOutline;
    zero.m_dBottomWebY = m_ptPlanePier[1].y;
    zero.m_bShareDim = 1;
    // The elevation's chain points, under the plan's pier axis: a plan on a
    // page of its own stands a page pitch beside the elevation.
    CKmPointArray underPlan;
    underPlan.Copy(m_arrZeroDimPoints);
    for (int i = 0; i < underPlan.GetSize(); ++i)
        underPlan[i].x += m_ptPlanePier[0].x - m_ptPierAxis[0].x;
    zero.m_pDimPoint = &underPlan;
    zero.DrawZeroPlane(m_ptPlanePier[0], m_bPierLeft);
    zero.DimPlane(m_bPierLeft);
    return 0;
}

int CKxDrawPierTop::AnalysePlaneFrame(const CKmPoint3d& pt)
{
    const KxSpanSymbols v(m_objWork, m_iTFrame);
    const double d = m_dDir;
    m_ptPlanePier[0] = At(pt.x + d * (v.Lz / 2.0 + v.L[0]), pt.y);
    m_ptPlaneEnd[0] = pt;
    m_ptPlaneBottomEdge[0] = At(m_ptPlanePier[0].x - d * v.Lz / 2.0, pt.y - (v.W + m_dSectBottomWidth[0]) / 2.0);
    m_ptPlaneBottomEdge[1] =
        At(m_ptPlaneBottomEdge[0].x - d * v.L[0], pt.y - (v.W + m_dSectBottomWidth[1]) / 2.0);
    m_ptPlaneEnd[1] = At(pt.x, m_ptPlaneBottomEdge[1].y);
    m_ptPlanePier[1] = At(m_ptPlanePier[0].x, m_ptPlaneBottomEdge[0].y);
    const double yA = pt.y - v.W / 2.0;
    m_ptPlaneAxis[0] = At(pt.x, yA);
    m_ptPlaneAxis[1] = At(m_ptPlanePier[0].x, yA);
    return 1;
}

int CKxDrawPierTop::DrawPlaneFrame()
{
    const KxSpanSymbols v(m_objWork, m_iTFrame);
    const double y0 = m_ptPlaneEnd[0].y, xE = m_ptPlaneEnd[0].x, xP = m_ptPlanePier[0].x;
    SetCurLayer(CKdEnum::LayerStruct);
    Line(*this, m_ptPlanePier[0], m_ptPlaneEnd[0]);
    CKmPointArray edge;
    edge.Add(m_ptPlanePier[1]);
    edge.Add(m_ptPlaneBottomEdge[0]);
    edge.Add(m_ptPlaneBottomEdge[1]);
    Polyline(*this, edge);
    Line(*this, At(xE, y0 - v.wing), At(xP, y0 - v.wing));
    if (m_objWork.m_BoxGriderSection.GetArmChopMode() == CKrEnum::ChopTwoStep)
        Line(*this, At(xE, y0 - v.w1), At(xP, y0 - v.w1));
    DrawPlaneInside();
    return 1;
}

void CKxDrawPierTop::OffsetWebLine(CKmPointArray& points, double dy)
{
    for (int i = 0; i < points.GetSize(); ++i)
        points[i].y += dy;
    Polyline(*this, points);
}

void CKxDrawPierTop::DrawWebFace(int k, const double* ys, double cut, double haunch, double edge)
{
    const double xF = m_ptPlanePier[0].x - m_dDir * m_objWork.m_TrigidContour[m_iTFrame].m_ZeroBlock.m_dCrossBeamWidth / 2.0;
    CKmPointArray line;
    CKmPoint3d p;
    line.Add(p = At(xF, ys[0]));
    line.Add(p = At(m_ptPlaneBottomEdge[0].x, ys[0]));
    line.Add(p = At(m_ptPlaneBottomEdge[1].x, ys[1]));
    line.Add(p = At(m_ptPlaneEnd[0].x, ys[1]));
    CKmArrayOperator::RemoveEqual(line);
    CKmCurrency::TrimPolyline(line, xF - m_dDir * cut, 1, 0);
    m_ptPlaneFaceHaunch[2 * k] = line[0];
    m_ptPlaneFaceHaunch[2 * k + 1] = At(xF, line[0].y + haunch);

    SetCurLayer(CKdEnum::LayerStruct);
    Polyline(*this, line);
    SetCurLayer(CKdEnum::LayerChamfer);
    OffsetWebLine(line, edge);
    Line(*this, line[0], m_ptPlaneFaceHaunch[2 * k + 1]);
}

int CKxDrawPierTop::DrawPlaneInside()
{
    const KxSpanSymbols v(m_objWork, m_iTFrame);
    const CKxTrigidContour& frame = m_objWork.m_TrigidContour[m_iTFrame];
    const CKxBoxGriderSection& section = m_objWork.m_BoxGriderSection;
    const double y0 = m_ptPlaneEnd[0].y;
    const double yW = y0 - v.wing, yA = y0 - v.W / 2.0;
    const double Bs = section.GetSideBoxWidth(), Bm = section.GetMiddleBoxWidth();
    const int n = v.c;
    int k = 0;
    double ys[2] = {};
    auto row = [&](const auto& yAt, double cut, double haunch, double edge) {
        ys[0] = yAt(0);
        ys[1] = yAt(1);
        DrawWebFace(k++, ys, cut, haunch, edge);
    };
    auto ts = [&](int j) { return frame.m_WebWidth.SideThick(j, 1); };
    auto tm = [&](int j) { return frame.m_WebWidth.m_adMidThick[j]; };

    row([&](int j) { return yW - ts(j); }, v.tL, -v.tT, -v.cw);
    for (int i = 0; i < n / 2; ++i) {
        const double yc = y0 - (v.wing + Bs + i * Bm);
        row([&](int j) { return yc + tm(j) / 2.0; }, v.tL, v.tT, section.GetTopChamferWidth(i == 0, i == 0));
        if (n % 2 == 0 && i == n / 2 - 1)
            continue;
        row([&](int j) { return yc - tm(j) / 2.0; }, v.tL, -v.tT, -section.GetTopChamferWidth(0, 0));
    }
    if (n > 1) {
        double yc = n % 2 == 1 ? yA - Bm / 2.0 : yA;
        for (int i = 0; i < n / 2; ++i, yc -= Bm) {
            if (!(n % 2 == 0 && i == 0))
                row([&](int j) { return yc + tm(j) / 2.0; }, v.bL, v.bT, v.bw);
            row([&](int j) { return yc - tm(j) / 2.0; }, v.bL, -v.bT, -v.bw);
        }
    }
    row([&](int j) { return m_ptPlaneBottomEdge[j].y + ts(j); }, v.bL, v.bT, v.bw);

    for (int m = 0; m < n; ++m) {
        const CKmPoint3d* h = &m_ptPlaneFaceHaunch[4 * m];
        SetCurLayer(CKdEnum::LayerStruct);
        Line(*this, h[0], h[1]);
        Line(*this, h[1], h[3]);
        Line(*this, h[2], h[3]);
        SetCurLayer(CKdEnum::LayerChamfer);
        if ((yA - h[0].y) * (yA - h[2].y) > 0.0)
            Line(*this, h[0], h[2]);
        else {
            Line(*this, h[0], At(h[0].x, yA));
            Line(*this, At(h[2].x, yA), h[2]);
        }
    }
    return 1;
}

CArray<double, double> CKxDrawPierTop::MidWebCentres() const
{
    const int n = m_objWork.m_BoxGriderSection.m_iBoxCount;
    CArray<double, double> ys;
    for (int k = 1; k < 2 * n - 1; k += 2)
        ys.Add((m_ptPlaneFaceHaunch[2 * k].y + m_ptPlaneFaceHaunch[2 * k + 2].y) / 2.0);
    return ys;
}

int CKxDrawPierTop::DrawPlanePertain()
{
    const KxSpanSymbols v(m_objWork, m_iTFrame);
    const CKmPoint3d* P = m_ptPlanePier;
    const CKmPoint3d* B = m_ptPlaneBottomEdge;
    const double yA = m_ptPlaneAxis[0].y;
    SetCurTextStyle(CKdEnum::TextstyleDim);
    if (m_bPierLeft) {
        SetCurLayer(CKdEnum::LayerCenter);
        Line(*this, At(P[0].x, P[0].y + 3.0), At(P[1].x, P[1].y - 6.0));
        const KxDrawnMark title;
        DrawTitle(At(P[1].x, P[1].y - 15.0), L"半C-C",
                  KxScaleText(m_dViewScale[kFacadeView]));
        m_LowTitle.RemoveAll();
        title.Drawn(m_LowTitle);
    }
    SetCurLayer(CKdEnum::LayerCenter);
    Line(*this, m_ptPlaneAxis[0], m_ptPlaneAxis[1]);
    SetCurLayer(CKdEnum::LayerDashed);
    Line(*this, At(B[1].x, P[0].y), B[1]);

    const CArray<double, double> centres = MidWebCentres();
    SetCurLayer(CKdEnum::LayerCenter);
    for (int i = 0; i < centres.GetSize(); ++i)
        if (Compare(centres[i], yA) != 0) // else on the girder's centre line, drawn already
            Line(*this, At(P[0].x, centres[i]), At(m_ptPlaneEnd[0].x, centres[i]));

    // Two weep holes per cell at the quarter points of its clear bottom width,
    // in the middle of segment 1 and halved on its far joint.
    SetCurLayer(CKdEnum::LayerStruct);
    const double radius = v.Wd / 2.0;
    const double half = CKmRealOperator::GetPI() / 2.0;
    const bool left = m_bMidSpan && m_bPierLeft;
    for (int k = 0; k < 2 * v.c - 1; k += 2) {
        const double yNear = m_ptPlaneFaceHaunch[2 * k].y, yFar = m_ptPlaneFaceHaunch[2 * k + 2].y;
        const double ym = (yNear + yFar) / 2.0, dy = (yNear - yFar - 2.0 * v.bw) / 4.0;
        for (double y : {ym + dy, ym - dy}) {
            if (Compare(y, yA) != -1)
                continue;
            CKdDraw::CreateEntCircle(At((B[0].x + B[1].x) / 2.0, y), radius, static_cast<CKdObjectId*>(nullptr));
            CKdDraw::CreateEntArc(At(m_ptPlaneEnd[0].x, y), radius, left ? half : 3.0 * half,
                                  left ? 3.0 * half : half, static_cast<CKdObjectId*>(nullptr));
        }
    }
    return 1;
}

int CKxDrawPierTop::DimPlane()
{
    const KxSpanSymbols v(m_objWork, m_iTFrame);
    const CKxTrigidContour& frame = m_objWork.m_TrigidContour[m_iTFrame];
    const CKdParamText& text = m_pParamDocument->m_Text;
    const CKmPoint3d* E = m_ptPlaneEnd;
    const CKmPoint3d* P = m_ptPlanePier;
    const CKmPoint3d* B = m_ptPlaneBottomEdge;
    const double d = m_dDir;
    const double y0 = E[0].y, yW = y0 - v.wing, yA = m_ptPlaneAxis[0].y;
    SetCurLayer(CKdEnum::LayerDim);
    if (m_bPierLeft) {
        AlignDim(*this, E[0], At(2.0 * P[0].x - E[0].x, E[0].y), 1, 3.0, 9.0);
        AlignDim(*this, B[0], At(P[0].x - v.Lz / 2.0, P[0].y), 1, 1.0, 5.0);
    }
    AlignDim(*this, At(B[0].x, P[0].y), At(B[1].x, P[0].y), 1, 1.0, 5.0);

    SetCurTextStyle(CKdEnum::TextstyleDim);
    if (m_bPierLeft)
        CKdDraw::CreateEntText(L"箱梁中心线", At((B[0].x + B[1].x) / 2.0, yA + 2.0), text.m_dNormalHeight,
                               text.m_dWidthFactor, 0.0, CKdObjectId(), CKdEnum::AlignMiddleCenter,
                               static_cast<CKdObjectId*>(nullptr));

    const double t0 = frame.m_WebWidth.SideThick(0, 1);
    if (CKmRealOperator::RealEqual(t0, frame.m_WebWidth.SideThick(1, 1), -1.0, 0.0) &&
        !CKmRealOperator::RealEqual(t0, 0.0, -1.0, 0.0)) {
        const CKmPoint3d M = CKmCurrency::GetMiddlePoint(B[0], B[1]);
        CKdObjectId id;
        AlignDim(*this, M, At(M.x, M.y + t0), 2, 0.0, 0.0, &id);
        CKdDraw::EditDimMoveText(id, 0, -1, 1, 1);
        AlignDim(*this, At(M.x, yW), At(M.x, yW - t0), 2, 0.0, 0.0, &id);
        CKdDraw::EditDimMoveText(id, 0, 1, 1, 1);
    }

    const double x = E[0].x - d * v.J;
    CKmPoint3d p;
    CKmPointArray widthChain;
    bool halvesFitted = false;
    if (!m_bOutline) {
        CKmPointArray& chain = widthChain;
        chain.Add(p = At(x, y0));
        if (m_objWork.m_BoxGriderSection.GetArmChopMode() == CKrEnum::ChopTwoStep)
            chain.Add(p = At(x, y0 - v.w1));
        chain.Add(p = At(x, yW));
        const CArray<double, double> centres = MidWebCentres();
        for (int i = 0; i < centres.GetSize(); ++i)
            chain.Add(p = At(x, centres[i]));
        if (v.c % 2 == 1)
            chain.Add(m_ptPlaneAxis[0]);
        chain.Add(p = E[1]);
        CKmArrayOperator::SortPointArrayCoord(chain, 1, 0);
        CKdContinueDimInfo plain;
        plain.SetUnit(false, false, false);
        halvesFitted = centres.GetSize() > 1;
        KxWidthChain(*this, chain, yA, halvesFitted, -d, -4.0 * d, plain);
    }

    CKdContinueDimInfo halves;
    halves.m_bHalfLastSpan = 1;
    CKmPointArray halfWidth;
    halfWidth.Add(p = At(x, y0));
    halfWidth.Add(p = At(x, yA));
    CKdDraw::CreateEntContinueDimension(halfWidth, CKdEnum::DimMode(2), -d, -11.0 * d, &halves);
    halfWidth.RemoveAt(0);
    halfWidth.Add(p = E[1]);
    CKdObjectIdArray bottomHalf;
    CKdDraw::CreateEntContinueDimension(halfWidth, CKdEnum::DimMode(2), -d, -11.0 * d, &halves, &bottomHalf);
    if (halvesFitted && bottomHalf.GetSize() == 1)
        KxPrintHalfWidth(*this, bottomHalf[0], KxWidthChainHalf(*this, widthChain, yA, E[1]));

    if (m_bPierLeft) {
        const CKmPoint3d S = At(m_ptPlaneAxis[0].x + 20.0, m_ptPlaneAxis[0].y);
        const CKmPoint3d T = At(S.x - (v.Lz + 2.0 * v.L[0]) - 40.0, S.y);
        DrawSectionSymbol(S, T, L"A", 1, T);
    }
    return 1;
}

GIRDERPLOT_END_NAMESPACE

#include "CKxDrawMidSpanCant.h"
#include "KxDrawLines.h"
#include "CKxDrawMidSpanCantSymbols.h"
#include "KxWidthChain.h"
#include "KxLabelRoom.h"
#include "CKxDrawZeroBlock.h"

#include "CKxContourOurData.h"

#include "CKdContinueDimInfo.h"
#include "KdDrawBackEnd.h"

#include "CKrBoxSection.h"

#include "CKmArrayOperator.h"
#include "CKmCurrency.h"
#include "CKmMatrix3d.h"
#include "CKmRealOperator.h"

#include <vector>

GIRDERPLOT_BEGIN_NAMESPACE

using namespace KxDrawLines;

namespace
{
int Compare(double a, double b)
{
    return CKmRealOperator::RealCompare(a, b, -1.0, 0.0);
}
} // namespace

int CKxDrawMidSpanCant::DrawSpanPlane(const CKmPoint3d& pt)
{
    m_dDir = m_bPierLeft ? -1.0 : 1.0;
    if (!m_bReady)
        return 0;
    SetCurDimstyle(m_dScale);
    AnalysePlaneFrame(pt);
    DrawPlaneFrame();
    DrawPlanePertain();
    DimPlane();

    CKxDrawZeroBlock zero;
    zero.InitByDocument(this);
    zero.m_dViewScale[1] = m_dScale;
    zero.m_objContour = m_objContour;
    zero.m_bOutline = m_bOutline;
    zero.m_dBottomWebY = m_ptPlanePier[1].y;
    zero.DrawZeroPlane(m_ptPlanePier[0], m_bPierLeft ? 1 : 0);
    return 0;
}

int CKxDrawMidSpanCant::AnalysePlaneFrame(const CKmPoint3d& pt)
{
    const KxSpanSymbols s(m_objWork, m_iTFrame);
    const CKxTrigidContour& frame = m_objWork.m_TrigidContour[m_iTFrame];
    const double y0 = pt.y;
    m_ptClosureAxis[0].x = pt.x;
    const double xP = PierX();
    m_ptPlanePier[0] = At(xP, y0);
    m_ptPlaneClosure[0] = pt;
    for (int k = 0; k <= s.n; ++k)
        m_ptPlaneBottomEdge[k] = At(SectX(k), y0 - (s.W + m_dSectBottomWidth[k]) / 2.0);
    m_ptPlaneClosure[1] = At(pt.x, m_ptPlaneBottomEdge[s.n].y);
    m_ptPlanePier[1] = At(xP, m_ptPlaneBottomEdge[0].y);
    const double yA = y0 - s.W / 2.0;
    m_ptPlaneAxis[0] = At(pt.x, yA);
    m_ptPlaneAxis[1] = At(xP, yA);

    if (m_pOurData) {
        const int m = m_bMidSpan ? 1 : 0;
        const double yw = y0 - s.wing;
        const double yB0 = m_ptPlanePier[1].y, yBn = m_ptPlaneClosure[1].y;
        const double Ws = m_objWork.m_BoxGriderSection.GetSideBoxWidth();
        auto ws = [&](int k) { return frame.GetWebWidth(frame.GetCantileverSectX(k), 1, 1); };
        auto line = [&](CKmPointArray& list, double yPier, const auto& yAt, double yEnd) {
            CKmPoint3d p = At(xP, yPier);
            list.Add(p);
            for (int k = 1; k <= s.n; ++k) {
                CKmPoint3d q = At(SectX(k), yAt(k));
                list.Add(q);
            }
            CKmPoint3d e = At(EndX(), yEnd);
            list.Add(e);
        };
        line(m_pOurData->m_arrPlaneWebOuter[m], yw, [&](int) { return yw; }, yw);
        line(m_pOurData->m_arrPlaneWebInner[m], yw - ws(0), [&](int k) { return yw - ws(k); }, yw - ws(s.n));
        line(m_pOurData->m_arrPlaneBottomEdge[m], yB0, [&](int) { return yB0; }, yB0);
        line(m_pOurData->m_arrPlaneBottomWeb[m], yB0 + ws(0), [&](int k) { return yB0 + ws(k); }, yBn + ws(s.n));
        if (s.c > 1)
            line(m_pOurData->m_arrPlaneBottomCell[m], yB0 + Ws, [&](int) { return yB0 + Ws; }, yBn + Ws);
        m_pOurData->m_ptPlaneAxisPair[m][0] = m_ptPlaneAxis[0];
        m_pOurData->m_ptPlaneAxisPair[m][1] = m_ptPlaneAxis[1];
    }
    return 1;
}

int CKxDrawMidSpanCant::DrawPlaneFrame()
{
    const KxSpanSymbols s(m_objWork, m_iTFrame);
    const double x0 = m_ptPlaneClosure[0].x, y0 = m_ptPlaneClosure[0].y, xP = m_ptPlanePier[0].x;
    AdjustLayer();
    Line(*this, m_ptPlanePier[0], m_ptPlaneClosure[0]);
    CKmPointArray edge;
    edge.Add(m_ptPlanePier[1]);
    for (int k = 0; k <= s.n; ++k)
        edge.Add(m_ptPlaneBottomEdge[k]);
    edge.Add(m_ptPlaneClosure[1]);
    CKdDraw::CreateEntPolyline(edge, nullptr, false, static_cast<CKdObjectId*>(nullptr));
    Line(*this, At(x0, y0 - s.wing), At(xP, y0 - s.wing));
    if (m_objWork.m_BoxGriderSection.GetArmChopMode() == CKrEnum::ChopTwoStep)
        Line(*this, At(x0, y0 - s.w1), At(xP, y0 - s.w1));
    DrawPlaneInside();
    return 1;
}

void CKxDrawMidSpanCant::OffsetWebLine(PointList& line, double dy) const
{
    for (int i = 0; i < line.GetSize(); ++i)
        line[i].y += dy;
    CKdDraw::CreateEntPolyline(line, nullptr, false, static_cast<CKdObjectId*>(nullptr));
}

void CKxDrawMidSpanCant::DrawWebFace(int j, int cell, const double* ys, bool top, int s, double haunch)
{
    const KxSpanSymbols v(m_objWork, m_iTFrame);
    const double d = m_dDir;
    const double x0 = m_ptPlaneClosure[0].x;
    const double xF = m_ptPlanePier[0].x - d * v.W0 / 2.0;
    const bool diaphragm = m_bMidSpan && v.De;
    const double xD = x0 + d * v.Dh, xE = x0 + d * v.Dw / 2.0;
    const double yn = ys[v.n];

    CKmPointArray line;
    CKmPoint3d face = At(xF, ys[0]);
    line.Add(face);
    for (int k = 0; k <= v.n; ++k) {
        CKmPoint3d p = At(SectX(k), ys[k]);
        line.Add(p);
    }
    CKmPoint3d end = At(diaphragm ? xD : x0, yn);
    line.Add(end);
    if (diaphragm) {
        CKmPoint3d* cellPoints = &m_ptPlaneMidDiaph[6 * cell];
        if (s < 0) {
            cellPoints[0] = At(xD, yn);
            cellPoints[1] = At(xE, yn - v.DtT);
            cellPoints[5] = At(xD, yn - haunch);
        } else {
            cellPoints[3] = At(xD, yn);
            cellPoints[2] = At(xE, yn + v.DbT);
            cellPoints[4] = At(xD, yn + haunch);
        }
    }
    CKmArrayOperator::RemoveEqual(line);
    CKmCurrency::TrimPolyline(line, xF - d * (top ? v.tL : v.bL), 1, 0);
    m_ptPlaneFaceHaunch[2 * j] = line[0];
    m_ptPlaneFaceHaunch[2 * j + 1] = At(xF, line[0].y + s * (top ? v.tT : v.bT));

    AdjustLayer();
    CKdDraw::CreateEntPolyline(line, nullptr, false, static_cast<CKdObjectId*>(nullptr));
    SetCurLayer(CKdEnum::LayerChamfer);
    OffsetWebLine(line, s * haunch);
    Line(*this, line[0], m_ptPlaneFaceHaunch[2 * j + 1]);
}

int CKxDrawMidSpanCant::DrawPlaneInside()
{
    const KxSpanSymbols v(m_objWork, m_iTFrame);
    const CKxTrigidContour& frame = m_objWork.m_TrigidContour[m_iTFrame];
    const CKxBoxGriderSection& section = m_objWork.m_BoxGriderSection;
    const double y0 = m_ptPlaneClosure[0].y, x0 = m_ptPlaneClosure[0].x;
    const double yw = y0 - v.wing, yA = y0 - v.W / 2.0;
    const double Ws = section.GetSideBoxWidth(), Wm = section.GetMiddleBoxWidth();
    const int c = v.c;
    std::vector<double> ys(v.n + 1);
    int j = 0;
    auto face = [&](const auto& yAt, bool top, int s, double haunch) {
        for (int k = 0; k <= v.n; ++k)
            ys[k] = yAt(k);
        DrawWebFace(j, j / 2, ys.data(), top, s, haunch);
        ++j;
    };
    auto tw = [&](int k) { return frame.m_WebWidth.SideThick(k, 1); };
    auto mw = [&](int k) { return frame.m_WebWidth.m_adMidThick[k]; };

    face([&](int k) { return yw - tw(k); }, true, -1, v.cw);
    for (int u = 0; u < c / 2; ++u) {
        const double yc = yw - Ws - u * Wm;
        face([&](int k) { return yc + mw(k) / 2.0; }, true, 1, u == 0 ? section.GetTopChamferWidth(1, 1)
                                                                      : section.GetTopChamferWidth(0, 0));
        if (c % 2 == 0 && u == c / 2 - 1)
            continue;
        face([&](int k) { return yc - mw(k) / 2.0; }, true, -1, section.GetTopChamferWidth(0, 1));
    }
    if (c > 1)
        for (int u = 0; u < c / 2; ++u) {
            const double yb = c % 2 == 0 ? yA - u * Wm : yA - Wm / 2.0 - u * Wm;
            if (!(c % 2 == 0 && u == 0))
                face([&](int k) { return yb + mw(k) / 2.0; }, false, 1, v.bw);
            face([&](int k) { return yb - mw(k) / 2.0; }, false, -1, v.bw);
        }
    face([&](int k) { return m_ptPlaneBottomEdge[k].y + tw(k); }, false, 1, v.bw);

    for (int i = 0; i < c; ++i) {
        const CKmPoint3d* h = &m_ptPlaneFaceHaunch[4 * i];
        AdjustLayer();
        Line(*this, h[0], h[1]);
        Line(*this, h[2], h[3]);
        Line(*this, h[1], h[3]);
        SetCurLayer(CKdEnum::LayerChamfer);
        if ((yA - h[0].y) * (yA - h[2].y) > 0.0)
            Line(*this, h[0], h[2]);
        else {
            Line(*this, h[0], At(h[0].x, yA));
            Line(*this, At(h[2].x, yA), h[2]);
        }
    }

    if (!(m_bMidSpan && v.De))
        return 1;
    for (int i = 0; i < c; ++i) {
        const CKmPoint3d* p = &m_ptPlaneMidDiaph[6 * i];
        AdjustLayer();
        CKdDraw::CreateEntPolyline(p, 4, false, static_cast<CKdObjectId*>(nullptr));
        SetCurLayer(CKdEnum::LayerChamfer);
        Line(*this, p[4], p[2]);
        Line(*this, p[5], p[1]);
        Line(*this, p[0], p[3]);
    }
    if (!v.Me)
        return 1;
    CKrBoxSection mid;
    section.FillBoxSectionData(mid);
    mid.dDepth = v.Hm;
    mid.dBotThick = v.Tm;
    mid.AnalyseSectionPoint(CKmPoint3d());
    const double Bm = mid.GetBasePlatWid();
    const double shift = m_dDir * v.Dw / 2.0;
    for (int i = 0; i < c; ++i) {
        double yc = yw - Ws / 2.0;
        if (i > 0 && i < c - 1)
            yc = yw - Ws - (i - 1) * Wm - Wm / 2.0;
        else if (i > 0) {
            const double yL = yw - Ws - (c - 2) * Wm;
            yc = yL - (Bm - (c - 2) * Wm) / 4.0;
        }
        CKmPoint3d* m = &m_ptPlaneManhole[4 * i];
        m[0] = At(x0, yc + v.Mw / 2.0);
        m[1] = At(x0, m[0].y - v.Mch);
        m[3] = At(x0, yc - v.Mw / 2.0);
        m[2] = At(x0, m[3].y + v.Mch);
        AdjustLayer();
        Line(*this, m[0], At(x0 + shift, m[0].y));
        Line(*this, m[3], At(x0 + shift, m[3].y));
        SetCurLayer(CKdEnum::LayerChamfer);
        Line(*this, m[1], At(x0 + shift, m[1].y));
        Line(*this, m[2], At(x0 + shift, m[2].y));
    }
    return 1;
}

CArray<double, double> CKxDrawMidSpanCant::MidWebCentres() const
{
    const int c = KxSpanSymbols(m_objWork, m_iTFrame).c;
    CArray<double, double> ys;
    for (int j = 1; j < 2 * c - 1; j += 2)
        ys.Add((m_ptPlaneFaceHaunch[2 * j].y + m_ptPlaneFaceHaunch[2 * j + 2].y) / 2.0);
    return ys;
}

int CKxDrawMidSpanCant::DrawPlanePertain()
{
    const KxSpanSymbols v(m_objWork, m_iTFrame);
    const CKdParamText& text = m_pParamDocument->m_Text;
    const double d = m_dDir;
    const double x0 = m_ptPlaneClosure[0].x, y0 = m_ptPlaneClosure[0].y, xP = m_ptPlanePier[0].x;
    const double yBottom = m_ptPlanePier[1].y, yA = m_ptPlaneAxis[0].y;
    SetCurTextStyle(CKdEnum::TextstyleDim);
    SetCurLayer(CKdEnum::LayerCenter);
    Line(*this, At(xP, y0 + 3.0), At(xP, yBottom - 6.0));
    auto label = [&](PlaneLabel& into, double x, double dx, const wchar_t* name) {
        into = PlaneLabel{CKdObjectIdArray(), At(x, yBottom - 4.0), CKmVector3d(dx, -5.0, 0.0)};
        DrawLeader(into.foot, into.leg.x, into.leg.y, name, L"", CKdEnum::DirectHorizontal, &into.ids);
    };
    m_PlaneLabels[0] = m_PlaneLabels[1] = PlaneLabel();
    if (!m_bOutline)
        label(m_PlaneLabels[0], xP, 5.0 * d, L"桥墩中心线");
    if (m_bMidSpan) {
        SetCurLayer(CKdEnum::LayerCenter);
        Line(*this, At(x0, y0 + 3.0), At(x0, yBottom - 6.0));
        label(m_PlaneLabels[1], x0, -5.0 * d, L"跨中中心线");
    }
    SetCurLayer(CKdEnum::LayerCenter);
    Line(*this, m_ptPlaneAxis[0], m_ptPlaneAxis[1]);

    for (int k = 1; k <= v.n; ++k) {
        const double X = SectX(k);
        SetCurLayer(CKdEnum::LayerDashed);
        Line(*this, At(X, y0), m_ptPlaneBottomEdge[k]);
        if (m_bOutline)
            continue;
        SetCurLayer(CKdEnum::LayerDim);
        const wchar_t* label[] = {L"施", L"工", L"缝"};
        for (int i = 0; i < 3; ++i)
            CKdDraw::CreateEntText(label[i], At(X - 2.0, y0 - 2.0 - 3.0 * i), text.m_dSmallHeight,
                                   text.m_dWidthFactor, 0.0, CKdObjectId(), CKdEnum::AlignMiddleCenter,
                                   static_cast<CKdObjectId*>(nullptr));
    }

    const CArray<double, double> centres = MidWebCentres();
    const int m = m_bMidSpan ? 1 : 0;
    SetCurLayer(CKdEnum::LayerCenter);
    for (int i = 0; i < centres.GetSize(); ++i) {
        // A middle web on the girder's centre line has its line drawn already.
        if (Compare(centres[i], yA) != 0)
            Line(*this, At(xP, centres[i]), At(x0, centres[i]));
        if (m_pOurData && Compare(centres[i], yA) == 1) {
            CKmPoint3d p = At(m_ptPlaneAxis[m].x, centres[i]);
            m_pOurData->m_arrPlaneMidWeb[m].Add(p);
        }
    }
    if (m_pOurData)
        m_pOurData->m_arrPlaneMidWeb[m].Add(m_ptPlaneAxis[m]);

    if (m_bOutline)
        return 1;
    AdjustLayer();
    const double radius = v.Wd / 2.0;
    for (int i = 0; i < v.c; ++i) {
        const double yNear = m_ptPlaneFaceHaunch[4 * i].y, yFar = m_ptPlaneFaceHaunch[4 * i + 2].y;
        const double yc = (yNear + yFar) / 2.0;
        const double e = ((yNear - yFar) - 2.0 * v.bw) / 4.0;
        for (double y : {yc + e, yc - e}) {
            if (Compare(y, yA) != -1)
                continue;
            for (int k = 0; k < v.n; ++k)
                CKdDraw::CreateEntCircle(At((SectX(k) + SectX(k + 1)) / 2.0, y), radius,
                                         static_cast<CKdObjectId*>(nullptr));
            if (m_bMidSpan) {
                const double half = CKmRealOperator::GetPI() / 2.0;
                const double start = m_bPierLeft ? half : 3.0 * half, end = m_bPierLeft ? 3.0 * half : half;
                CKdDraw::CreateEntArc(At(x0, y), radius, start, end, static_cast<CKdObjectId*>(nullptr));
            } else
                CKdDraw::CreateEntCircle(At(x0, y), radius, static_cast<CKdObjectId*>(nullptr));
        }
    }
    return 1;
}

void CKxDrawMidSpanCant::KeepLabelClear(const PlaneLabel& label, const CKdObjectIdArray& dims) const
{
    constexpr int kSteps = 8;
    if (label.ids.GetSize() < 3 || dims.GetSize() == 0)
        return;
    const double height = m_pParamDocument->m_Leader.m_dTextHeight;
    KxTextRect text;
    if (!KxLabelRoom::Measure(*this, label.ids[2], 0.0, height, text))
        return;
    KxLabelRoom room;
    room.AddDimTexts(*this, dims);
    if (room.IsFree(text, 0.0))
        return;
    // The leg grows by a quarter of its length a step, the label keeping its
    // slope, until the text meets no dimension's text.
    const double gap = KxLabelRoom::LabelGap(height);
    for (int k = 1; k <= kSteps; ++k) {
        const CKmVector3d offset = label.leg * (0.25 * k);
        KxTextRect moved = text;
        moved.centre = text.centre + offset;
        if (!room.IsFree(moved, gap))
            continue;
        EditEntTransform(label.ids[0], CKmMatrix3d::Scaling(1.0 + 0.25 * k, label.foot));
        for (int i = 1; i < label.ids.GetSize(); ++i)
            if (!label.ids[i].IsNull())
                EditEntMove(label.ids[i], offset);
        return;
    }
}

int CKxDrawMidSpanCant::DimPlane()
{
    const KxSpanSymbols v(m_objWork, m_iTFrame);
    const CKxTrigidContour& frame = m_objWork.m_TrigidContour[m_iTFrame];
    const CKdParamText& text = m_pParamDocument->m_Text;
    const double d = m_dDir;
    const double x0 = m_ptPlaneClosure[0].x, y0 = m_ptPlaneClosure[0].y, xP = m_ptPlanePier[0].x;
    const double yw = y0 - v.wing, yA = m_ptPlaneAxis[0].y;
    const bool chamfered = m_objWork.m_BoxGriderSection.GetArmChopMode() == CKrEnum::ChopTwoStep;
    SetCurLayer(CKdEnum::LayerDim);

    CKmPointArray chain;
    chain.Add(m_ptPlanePier[0]);
    for (int k = 0; k <= v.n; ++k)
        chain.Add(m_ptPlaneBottomEdge[k]);
    CKdDraw::CreateEntContinueDimension(chain, CKdEnum::DimMode(1), 3.0, 9.0);
    CKdContinueDimInfo half;
    half.m_bHalfLastSpan = 1;
    if (m_bMidSpan) {
        CKmPointArray closure;
        closure.Add(m_ptPlaneClosure[0]);
        closure.Add(m_ptPlaneBottomEdge[v.n]);
        CKdDraw::CreateEntContinueDimension(closure, CKdEnum::DimMode(1), 3.0, 9.0, &half);
    }

    DrawSectionNumbers(y0);
    const int mid = v.n / 2;
    const double xCaption = v.n > 0 ? (SectX(mid) + SectX(mid + 1)) / 2.0 : (SectX(0) + x0) / 2.0;
    CKdDraw::CreateEntText(L"箱梁中心线", At(xCaption, yA + 2.0), text.m_dNormalHeight, text.m_dWidthFactor, 0.0,
                           CKdObjectId(), CKdEnum::AlignMiddleCenter, static_cast<CKdObjectId*>(nullptr));

    CKdContinueDimInfo plain;
    plain.SetUnit(false, false, false);
    half.SetUnit(false, false, false);
    const CArray<double, double> centres = MidWebCentres();
    auto widths = [&](double x, const CKmPoint3d& edge, const CKmPoint3d& bottom, double sign,
                      const PlaneLabel& centreLabel) {
        double bottomHalf = -1.0;
        CKdObjectIdArray drawn;
        if (!m_bOutline) {
            CKmPointArray points;
            points.Add(const_cast<CKmPoint3d&>(edge));
            CKmPoint3d p;
            if (chamfered)
                points.Add(p = At(x, y0 - v.w1));
            points.Add(p = At(x, yw));
            for (int i = 0; i < centres.GetSize(); ++i)
                points.Add(p = At(x, centres[i]));
            if (v.c % 2 == 1)
                points.Add(m_ptPlaneAxis[0]);
            points.Add(const_cast<CKmPoint3d&>(bottom));
            CKmArrayOperator::SortPointArrayCoord(points, 1, 0);
            KxWidthChain(*this, points, yA, centres.GetSize() > 1, sign * d, sign * 4.0 * d, plain, &drawn);
            if (centres.GetSize() > 1)
                bottomHalf = KxWidthChainHalf(*this, points, yA, bottom);
        }
        const double xj = x - d * v.J;
        CKmPointArray halfWidth;
        CKmPoint3d p;
        CKdObjectIdArray dims;
        halfWidth.Add(p = At(xj, y0));
        halfWidth.Add(p = At(xj, yA));
        CKdDraw::CreateEntContinueDimension(halfWidth, CKdEnum::DimMode(2), sign * d, sign * 11.0 * d, &half, &dims);
        halfWidth.RemoveAt(0);
        halfWidth.Add(const_cast<CKmPoint3d&>(bottom));
        CKdDraw::CreateEntContinueDimension(halfWidth, CKdEnum::DimMode(2), sign * d, sign * 11.0 * d, &half, &dims);
        if (dims.GetSize() == 2)
            KxPrintHalfWidth(*this, dims[1], bottomHalf);
        KxSeatHalfWidths(*this, dims);
        drawn.Append(dims);
        KeepLabelClear(centreLabel, drawn);
    };
    widths(xP, m_ptPlanePier[0], m_ptPlanePier[1], 1.0, m_PlaneLabels[0]);

    if (!m_bOutline) {
        double previous = 0.0;
        for (int k = 1; k < v.n; ++k) {
            const double t = frame.m_WebWidth.SideThick(k, 1);
            if (!CKmRealOperator::RealEqual(frame.m_WebWidth.SideThick(k + 1, 1), t, -1.0, 0.0) ||
                CKmRealOperator::RealEqual(t, previous, -1.0, 0.0))
                continue;
            CKmPoint3d P = CKmCurrency::GetMiddlePoint(m_ptPlaneBottomEdge[k], m_ptPlaneBottomEdge[k + 1]);
            CKdObjectId id;
            CKdDraw::CreateEntAlignDimension(P, At(P.x, P.y + t), CKdEnum::DimMode(2), 0.0, 0.0, L"", &id);
            CKdDraw::EditDimMoveText(id, 0, -1, 1, 1);
            P.y = yw;
            CKdDraw::CreateEntAlignDimension(P, At(P.x, yw - t), CKdEnum::DimMode(2), 0.0, 0.0, L"", &id);
            CKdDraw::EditDimMoveText(id, 0, 1, 1, 1);
            previous = t;
        }
    }
    if (m_bMidSpan)
        widths(x0, m_ptPlaneClosure[0], m_ptPlaneClosure[1], -1.0, m_PlaneLabels[1]);
    return 1;
}

GIRDERPLOT_END_NAMESPACE

#include "CKxDrawSideSpanCast.h"
#include "KxBoxSection.h"
#include "KxDrawLines.h"
#include "KxWidthChain.h"

#include "CKdContinueDimInfo.h"
#include "KdDrawBackEnd.h"

#include "CKrBoxSection.h"

#include "CKmArrayOperator.h"
#include "CKmCurrency.h"
#include "CKmRealOperator.h"

GIRDERPLOT_BEGIN_NAMESPACE

using namespace KxDrawLines;

namespace
{
// The section of the contour with its deck slopes and the given depth.
CKrBoxSection SectionOf(const CKxProjectContour& contour, double depth)
{
    CKrBoxSection box;
    KxBoxSection::Fill(contour, box);
    box.dDepth = depth;
    return box;
}
} // namespace

int CKxDrawSideSpanCast::DrawSpanPlane(const CKmPoint3d& pt)
{
    m_dDir = m_bLeftSpan ? 1.0 : -1.0;
    if (!m_bReady)
        return 0;
    SetCurDimstyle(m_dScale);
    if (!AnalysePlaneFrame(pt) || !AnalysePlaneInside())
        return 0;
    AdjustLayer();
    CKdDraw::CreateEntPolyline(m_ptPlaneFrame, 4, false, static_cast<CKdObjectId*>(nullptr));
    SetCurLayer(CKdEnum::LayerCenter);
    Line(*this, m_ptPlaneCenter[0], m_ptPlaneCenter[1]);
    DrawPlaneChamfer();
    DrawPlanePertain();
    DimPlane();
    return 0;
}

int CKxDrawSideSpanCast::AnalysePlaneFrame(const CKmPoint3d& pt)
{
    const CKxTrigidContour& frame = m_objWork.m_TrigidContour[m_iTFrame];
    const CKxLongitudinalStag& stag = frame.m_LongitudinalStag;
    CKrBoxSection box = SectionOf(m_objWork, frame.m_BeamDepth.m_dMidHeigh);
    box.dBotThick = frame.m_BasePlateThick.m_dMidThick;
    if (!box.AnalyseSectionPoint(CKmPoint3d()))
        return 0;
    m_dBottomWidth = box.GetBasePlatWid();
    m_ptFacadeOuter[0].x = pt.x;
    const double d = m_dDir, x0 = pt.x, y0 = pt.y;
    const double xE = EndX();
    const double yc = y0 - m_objWork.m_BoxGriderSection.m_dTopWidth / 2.0;
    const double yb = yc - m_dBottomWidth / 2.0;
    m_ptPlaneFrame[0] = pt;
    m_ptPlaneFrame[1] = At(xE, y0);
    m_ptPlaneFrame[2] = At(xE, yb);
    m_ptPlaneFrame[3] = At(x0, yb);
    m_ptPlaneCenter[0] = At(xE, yc);
    m_ptPlaneCenter[1] = At(x0, yc);
    m_ptPlaneBack[0] = At(xE - d * stag.m_dExpansionJoint, y0);
    m_ptPlaneBack[1] = At(xE - d * stag.m_dExpansionJoint, yb);
    return 1;
}

int CKxDrawSideSpanCast::AnalysePlaneInside()
{
    const CKxTrigidContour& frame = m_objWork.m_TrigidContour[m_iTFrame];
    const CKxBoxGriderSection& s = m_objWork.m_BoxGriderSection;
    const CKxSideSpanCast& cast = m_objWork.m_SideSpanCast;
    const double d = m_dDir, x0 = m_ptPlaneFrame[0].x, y0 = m_ptPlaneFrame[0].y;
    const double xE = EndX();
    const double xb = xE + d * (cast.m_dCrossBeamWidth + cast.m_dWebTransLength);
    const double xc = xE + d * cast.m_dCrossBeamWidth;
    const int n = s.m_iBoxCount;
    const double F = s.m_dArmChop1Width + s.m_dArmChop2Width;
    const double Ws = s.GetSideBoxWidth(), Wm = s.GetMiddleBoxWidth();
    const double tS = frame.m_WebWidth.LastSideThick(1), tM = frame.m_WebWidth.LastMidThick();
    const double tSe = cast.SideThick(1), tMe = cast.m_dMidWebWidth;
    const double yc = m_ptPlaneCenter[0].y, yb = m_ptPlaneFrame[2].y;
    AdjustLayer();
    int k = 0;
    auto face = [&](double y, double yEnd) {
        m_ptPlaneWeb[3 * k] = At(x0, y);
        m_ptPlaneWeb[3 * k + 1] = At(xb, y);
        m_ptPlaneWeb[3 * k + 2] = At(xc, yEnd);
        ++k;
    };
    face(y0 - (F + tS), y0 - (F + tSe));
    for (int j = 0; j < n / 2; ++j) {
        const double yj = y0 - (F + Ws + j * Wm);
        face(yj + tM / 2.0, yj + tMe / 2.0);
        if (!(n % 2 == 0 && j == n / 2 - 1))
            face(yj - tM / 2.0, yj - tMe / 2.0);
    }
    if (n > 1) {
        double y = n % 2 == 1 ? yc - Wm / 2.0 : yc;
        for (int j = 0; j < n / 2; ++j, y -= Wm) {
            if (!(n % 2 == 0 && j == 0))
                face(y + tM / 2.0, y + tMe / 2.0);
            face(y - tM / 2.0, y - tMe / 2.0);
        }
    }
    face(yb + tS, yb + tSe);
    for (int i = 0; i < 2 * n; ++i) {
        const double width = i < n ? s.GetTopChamferWidth(i < 2, i == 1) : s.m_dRoomBotChopWidth;
        const double y = m_ptPlaneWeb[3 * i].y + (i % 2 == 0 ? -width : width);
        m_ptPlaneChamfer[3 * i] = At(x0, y);
        m_ptPlaneChamfer[3 * i + 1] = At(xb, y);
        m_ptPlaneChamfer[3 * i + 2] = m_ptPlaneWeb[3 * i + 2];
    }
    return 1;
}

CArray<double, double> CKxDrawSideSpanCast::WebAxes() const
{
    const int n = m_objWork.m_BoxGriderSection.m_iBoxCount;
    CArray<double, double> axes;
    for (int k = 1; k <= 2 * n - 3; k += 2)
        axes.Add((m_ptPlaneWeb[3 * k].y + m_ptPlaneWeb[3 * (k + 1)].y) / 2.0);
    return axes;
}

int CKxDrawSideSpanCast::DrawPlaneChamfer()
{
    const CKxSideSpanCast& cast = m_objWork.m_SideSpanCast;
    const int n = m_objWork.m_BoxGriderSection.m_iBoxCount;
    const double xT = EndX() + m_dDir * (cast.m_dCrossBeamWidth + cast.m_dTopTransLength);
    for (int i = 0; i < n; ++i) {
        const CKmPoint3d* a = &m_ptPlaneWeb[6 * i];
        const CKmPoint3d* b = &m_ptPlaneWeb[6 * i + 3];
        AdjustLayer();
        CKdDraw::CreateEntPolyline(a, 3, false, static_cast<CKdObjectId*>(nullptr));
        CKdDraw::CreateEntPolyline(b, 3, false, static_cast<CKdObjectId*>(nullptr));
        Line(*this, a[2], b[2]);
        CKmPoint3d pa, pb;
        if (CKmCurrency::GetMultLinePointByCoordinate2(a, 3, xT, 1, &pa, 1) < 1 ||
            CKmCurrency::GetMultLinePointByCoordinate2(b, 3, xT, 1, &pb, 1) < 1)
            return 0;
        SetCurLayer(CKdEnum::LayerChamfer);
        Line(*this, pa, pb);
    }
    SetCurLayer(CKdEnum::LayerChamfer);
    for (int k = 0; k < 2 * n; ++k)
        CKdDraw::CreateEntPolyline(&m_ptPlaneChamfer[3 * k], 3, false, static_cast<CKdObjectId*>(nullptr));
    SetCurLayer(CKdEnum::LayerCenter);
    const CArray<double, double> axes = WebAxes();
    for (int i = 0; i < axes.GetSize(); ++i)
        if (CKmRealOperator::RealCompare(axes[i], m_ptPlaneCenter[0].y, -1.0, 0.0) != 0) // else drawn already
            Line(*this, At(EndX(), axes[i]), At(m_ptPlaneFrame[0].x, axes[i]));
    return 1;
}

int CKxDrawSideSpanCast::DrawPlanePertain()
{
    const CKxLongitudinalStag& stag = m_objWork.m_TrigidContour[m_iTFrame].m_LongitudinalStag;
    const CKxBoxGriderSection& s = m_objWork.m_BoxGriderSection;
    const CKxSideSpanCast& cast = m_objWork.m_SideSpanCast;
    const CKdParamText& text = m_pParamDocument->m_Text;
    const double d = m_dDir, x0 = m_ptPlaneFrame[0].x, y0 = m_ptPlaneFrame[0].y;
    const double xE = EndX(), xJ = JointX(), J = stag.m_dExpansionJoint, Bw = cast.m_dCrossBeamWidth;
    const double yc = m_ptPlaneCenter[0].y, yb = m_ptPlaneFrame[2].y;
    const double F = s.m_dArmChop1Width + s.m_dArmChop2Width;
    const int n = s.m_iBoxCount;
    SetCurTextStyle(CKdEnum::TextstyleDim);
    if (!m_bOutline) {
        const double a = m_objWork.m_SupportSet.m_dEndDistance;
        SetCurLayer(CKdEnum::LayerCenter);
        Line(*this, At(xE - d * J, y0 + 3.0), At(xE - d * J, yb - 5.0));
        DrawLeader(At(xE - d * J, yb - 2.0), -5.0 * d, -5.0, L"桥台背墙线", L"或桥墩中心线",
                   CKdEnum::DirectHorizontal);
        SetCurLayer(CKdEnum::LayerCenter);
        Line(*this, At(xE + d * a, y0 + 3.0), At(xE + d * a, yb - 5.0));
        DrawLeader(At(xE + d * a, yb - 2.0), 5.0 * d, -5.0, L"支座中心线", L"", CKdEnum::DirectHorizontal);
    }
    AdjustLayer();
    if (s.GetArmChopMode() == CKrEnum::ChopTwoStep)
        Line(*this, At(xE, y0 - s.m_dArmChop1Width), At(x0, y0 - s.m_dArmChop1Width));
    Line(*this, At(xE, y0 - F), At(x0, y0 - F));

    const CKxGirderChannels& m = m_objWork.m_GirderChannels[0];
    if (!m_bOutline && m.m_iExist) {
        const double iT = m.m_iTopStyle == CKxGirderChannels::StyleChamfer ? m.m_dChopWidth : 0.0;
        const double iB = m.m_iBotStyle == CKxGirderChannels::StyleChamfer ? m.m_dChopWidth : 0.0;
        const double w = m.m_dWidth;
        auto edge = [&](double y, double inset) {
            AdjustLayer();
            Line(*this, At(xE, y), At(xE + d * Bw, y));
            SetCurLayer(CKdEnum::LayerChamfer);
            Line(*this, At(xE, y + inset), At(xE + d * Bw, y + inset));
        };
        if (n == 1) {
            edge(yc + w / 2.0, -iT);
            edge(yc - w / 2.0, iB);
        } else
            for (int i = 0; i < n; ++i) {
                const double ym = (m_ptPlaneWeb[6 * i + 2].y + m_ptPlaneWeb[6 * i + 5].y) / 2.0;
                const double top = ym + w / 2.0, bottom = ym - w / 2.0;
                edge(top, -(top > yc ? iT : iB));
                edge(bottom, bottom > yc ? iT : iB);
            }
        SetCurLayer(CKdEnum::LayerDashed);
        Line(*this, At(xJ, y0), At(xJ, yb));
        SetCurLayer(CKdEnum::LayerDim);
        const wchar_t* label[] = {L"施", L"工", L"缝"};
        for (int i = 0; i < 3; ++i)
            CKdDraw::CreateEntText(label[i], At(xJ - 2.0, y0 - 2.0 - 3.0 * i), text.m_dSmallHeight,
                                   text.m_dWidthFactor, 0.0, CKdObjectId(), CKdEnum::AlignMiddleCenter,
                                   static_cast<CKdObjectId*>(nullptr));
    }

    AdjustLayer();
    if (!m_bOutline) {
        const double x = xE + d * m_objWork.m_CheckHole.m_dDistance;
        const double r = m_objWork.m_CheckHole.m_dDiameter / 2.0, pi = CKmRealOperator::GetPI();
        if (n == 1)
            CKdDraw::CreateEntArc(At(x, yc), r, pi, 2.0 * pi, static_cast<CKdObjectId*>(nullptr));
        else
            for (int i = n / 2; i < n; ++i) {
                const CKmPoint3d centre = At(x, (m_ptPlaneWeb[6 * i].y + m_ptPlaneWeb[6 * i + 3].y) / 2.0);
                if (n % 2 == 1 && i == n / 2)
                    CKdDraw::CreateEntArc(centre, r, pi, 2.0 * pi, static_cast<CKdObjectId*>(nullptr));
                else
                    CKdDraw::CreateEntCircle(centre, r, static_cast<CKdObjectId*>(nullptr));
            }
    }
    if (m_bNodeNum) {
        const double xs[4] = {xE, xE + d * Bw, xE + d * (Bw + cast.m_dWebTransLength), xJ};
        DrawNodeNumbers(xs, y0);
    } else {
        SetCurLayer(CKdEnum::LayerDashed);
        Line(*this, m_ptPlaneFrame[0], m_ptPlaneFrame[3]);
    }
    return 1;
}

int CKxDrawSideSpanCast::DimPlane()
{
    const CKxLongitudinalStag& stag = m_objWork.m_TrigidContour[m_iTFrame].m_LongitudinalStag;
    const CKxBoxGriderSection& s = m_objWork.m_BoxGriderSection;
    const CKxSideSpanCast& cast = m_objWork.m_SideSpanCast;
    const CKdParamText& text = m_pParamDocument->m_Text;
    const double d = m_dDir, x0 = m_ptPlaneFrame[0].x, y0 = m_ptPlaneFrame[0].y;
    const double xE = EndX(), xJ = JointX(), J = stag.m_dExpansionJoint, Lh = stag.m_dSideClosureLength;
    const double yc = m_ptPlaneCenter[0].y;
    const double F = s.m_dArmChop1Width + s.m_dArmChop2Width;
    const int n = s.m_iBoxCount;
    const double xBack = xE - d * J;
    SetCurLayer(CKdEnum::LayerDim);
    auto chain = [this](CKmPointArray points, int mode, double gap, double distance, CKdContinueDimInfo* info,
                        CKdObjectIdArray* ids = nullptr) {
        CKdDraw::CreateEntContinueDimension(points, CKdEnum::DimMode(mode), gap, distance, info, ids);
    };
    auto list = [](std::initializer_list<CKmPoint3d> points) {
        CKmPointArray a;
        for (CKmPoint3d p : points)
            a.Add(p);
        return a;
    };
    chain(list({At(xBack, y0), m_ptPlaneFrame[1], m_ptPlaneWeb[2], m_ptPlaneWeb[1], At(xJ, y0)}), 1, 3.0, 4.0,
          nullptr);
    chain(list({At(xBack, y0), m_ptPlaneFrame[1], At(xJ, y0), At(xJ + d * Lh, y0)}), 1, 3.0, 9.0, nullptr);

    CKdContinueDimInfo info;
    info.SetUnit(false, false, false);
    double bottomHalf = -1.0;
    if (!m_bOutline) {
        CKmPointArray points;
        CKmPoint3d p;
        points.Add(p = At(xBack, y0));
        if (s.GetArmChopMode() == CKrEnum::ChopTwoStep)
            points.Add(p = At(xBack, y0 - s.m_dArmChop1Width));
        points.Add(p = At(xBack, y0 - F));
        const CArray<double, double> axes = WebAxes();
        for (int i = 0; i < axes.GetSize(); ++i)
            points.Add(p = At(xBack, axes[i]));
        if (n % 2 == 1)
            points.Add(m_ptPlaneCenter[0]);
        points.Add(m_ptPlaneFrame[2]);
        CKmArrayOperator::SortPointArrayCoord(points, 1, 0);
        KxWidthChain(*this, points, yc, axes.GetSize() > 1, -d, -4.0 * d, info);
        if (axes.GetSize() > 1)
            bottomHalf = KxWidthChainHalf(*this, points, yc, m_ptPlaneFrame[2]);
        if (!m_bNodeNum) {
            points[0].x = x0;
            KxWidthChain(*this, points, yc, axes.GetSize() > 1, d, 4.0 * d, info);
        }
    }
    info.m_bHalfLastSpan = 1;
    CKmPointArray half = list({At(xBack, y0), At(xBack, yc)});
    CKdObjectIdArray atBack, atInsertDims;
    for (int pass = 0; pass < 2; ++pass) {
        chain(half, 2, -d, -10.0 * d, &info, &atBack);
        if (!m_bNodeNum) {
            CKmPointArray atInsert = half;
            for (int i = 0; i < atInsert.GetSize(); ++i)
                atInsert[i].x = x0;
            chain(atInsert, 2, d, 10.0 * d, &info, &atInsertDims);
        }
        half.RemoveAt(0);
        half.Add(m_ptPlaneFrame[2]);
    }
    for (const CKdObjectIdArray* dims : {&atBack, &atInsertDims})
        if (dims->GetSize() == 2)
            KxPrintHalfWidth(*this, (*dims)[1], bottomHalf);
    KxSeatHalfWidths(*this, atBack);
    KxSeatHalfWidths(*this, atInsertDims);
    const double xText = (xJ + xE + d * (cast.m_dCrossBeamWidth + cast.m_dWebTransLength)) / 2.0;
    if (!m_bNodeNum) {
        SetCurTextStyle(CKdEnum::TextstyleDim);
        CKdDraw::CreateEntText(L"箱梁中心线", At(xText, yc + 2.0), text.m_dNormalHeight, text.m_dWidthFactor, 0.0,
                               CKdObjectId(), CKdEnum::AlignMiddleCenter, static_cast<CKdObjectId*>(nullptr));
    }
    if (!m_bOutline) {
        CKdObjectId id;
        CKdDraw::CreateEntAlignDimension(At(xText, m_ptPlaneFrame[2].y), At(xText, m_ptPlaneWeb[3 * (2 * n - 1) + 1].y),
                                         CKdEnum::DimMode(2), d, 4.0 * d, L"", &id);
        CKdDraw::EditDimMoveText(id, 0, -1, 1, 1);
        CKdDraw::CreateEntAlignDimension(At(xText, y0 - F), At(xText, m_ptPlaneWeb[1].y), CKdEnum::DimMode(2), d,
                                         4.0 * d, L"", &id);
        CKdDraw::EditDimMoveText(id, 0, 1, 1, 1);
    }
    if (!m_bNodeNum) {
        const CKmPoint3d a = At(m_ptPlaneCenter[1].x + 20.0, m_ptPlaneCenter[1].y);
        const CKmPoint3d b = At(m_ptPlaneCenter[0].x - 20.0, m_ptPlaneCenter[0].y);
        DrawSectionSymbol(a, b, L"A", 1, a);
    }
    return 1;
}

double CKxDrawSideSpanCast::GetConcreateVolume() const
{
    if (!m_bReady)
        return 0.0;
    const CKxTrigidContour& frame = m_objWork.m_TrigidContour[m_iTFrame];
    const CKxLongitudinalStag& stag = frame.m_LongitudinalStag;
    const CKxSideSpanCast& cast = m_objWork.m_SideSpanCast;
    const CKxBoxGriderSection& s = m_objWork.m_BoxGriderSection;
    const CKxExpaJointRabet& rabbet = m_objWork.m_ExpaJointRabet;
    const int N = stag.UsedSegmentCount();
    CKrBoxSection box = SectionOf(m_objWork, frame.m_BeamDepth.m_dMidHeigh);
    box.dSideWebWid = frame.m_WebWidth.SideThick(N, 1);
    box.dMidWebWid = N < CKxWebWidth::MaxSectCount ? frame.m_WebWidth.m_adMidThick[N] : frame.m_WebWidth.LastMidThick();
    box.dBotThick = frame.m_BasePlateThick.m_dMidThick;
    if (!box.AnalyseSectionPoint(CKmPoint3d()))
        return 0.0;
    const double A1 = box.GetSectionArea(1);
    box.dSideWebWid = cast.SideThick(1);
    box.dMidWebWid = cast.m_dMidWebWidth;
    box.dBotThick = cast.m_dBotThick;
    box.dTopThick = cast.m_dTopThick;
    if (!box.AnalyseSectionPoint(CKmPoint3d()))
        return 0.0;
    const double A2 = box.GetSectionArea(1), A0 = box.GetSectionArea(0);
    const double Lc = stag.m_dSideCastLength, J = stag.m_dExpansionJoint;
    const double Bw = cast.m_dCrossBeamWidth, Lt = cast.m_dTopTransLength;
    const double V = A1 * (Lc - J - Bw - Lt) + (A1 + A2) / 2.0 * Lt + A0 * Bw +
                     (s.m_dArmChop1Width + s.m_dArmChop2Width) * 2.0 * cast.m_dArmThickenHeigh *
                         (cast.m_dArmThickenLength + cast.m_dArmThickenTransLength / 2.0) -
                     (rabbet.m_dStartWidth * rabbet.m_dStartDepth + rabbet.m_dEndWidth * rabbet.m_dEndDepth) / 2.0 *
                         s.m_dTopWidth;
    const double f = m_dScale / 1000.0;
    return V * f * f * f;
}

GIRDERPLOT_END_NAMESPACE

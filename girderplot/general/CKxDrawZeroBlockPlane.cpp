#include "CKxDrawZeroBlock.h"
#include "KxDrawLines.h"
#include "KxPlotConstants.h"
#include "KxRefusal.h"
#include "KxViewScale.h"

#include "CKxBasePlateThick.h"
#include "CKxZeroBlock.h"


#include "CKrBoxSection.h"

GIRDERPLOT_BEGIN_NAMESPACE

using namespace KxPlot;

namespace
{

using KxDrawLines::At;
using KxDrawLines::Line;

} // namespace

int CKxDrawZeroBlock::DrawZeroPlane(const CKmPoint3d& ptPier, int iHalf)
{
    if (!KxViewScale::Usable(m_dViewScale[kPlanView], L"零号块平面"))
        return 0;
    CKxProjectContour working(m_objContour);
    working.ParamScale(1000.0 / m_dViewScale[kPlanView]);
    BindContour(&working);
    const int result = [&] {
        const CKxBoxGriderSection& section = m_pContour->m_BoxGriderSection;
        const int cells = section.m_iBoxCount;
        // Two web faces per cell must fit the face rows.
        if (cells < 1 || 2 * cells > kPlaneFaceRows) {
            CString text;
            text.Format(L"箱室数%d超出零号块平面的范围(1～%d)，无法绘制零号块平面！\n", cells, kPlaneFaceRows / 2);
            KxRefusal::Refuse(text);
            return 0;
        }
        CKmPoint3d pt = ptPier;
        pt.y -= section.m_dArmChop1Width + section.m_dArmChop2Width;
        if (!AnalysePlaneFrame(pt))
            return 0;
        AnalysePlaneChannels(pt);
        if (iHalf == 2) {
            DrawPlaneFrame(1);
            DrawPlaneChannels(1);
            DrawPlaneFrame(0);
            DrawPlaneChannels(0);
        } else {
            const int bLeft = iHalf == 0 ? 1 : 0;
            DrawPlaneFrame(bLeft);
            DrawPlaneChannels(bLeft);
        }
        return 1;
    }();
    BindContour(&m_objContour);
    return result;
}

int CKxDrawZeroBlock::AnalysePlaneFrame(const CKmPoint3d& pt)
{
    const CKxZeroBlock& z = *m_pZeroBlock;
    const int type = z.m_iZeroBlockType;
    m_iPlaneFaceCount = 0;
    if (type == 1 || type == 3)
        return 1;
    if (type != 0 && type != 2)
        return 0;
    const CKxBoxGriderSection& section = m_pContour->m_BoxGriderSection;
    const int n = section.m_iBoxCount;
    const double X = pt.x, Yw = pt.y;
    const double Bs = section.GetSideBoxWidth(), Bm = section.GetMiddleBoxWidth();
    const double tw = z.SideThick(1), tm = z.m_dMidWebWidth;
    const double c0 = z.m_adZeroTopChop[2], k0 = z.m_adZeroBotChop[2];
    const double tc = z.m_dRoomTopChopWidth, bc = z.m_dRoomBotChopWidth;
    const double a0 = z.m_adZeroTopChop[0];
    const double e = m_dCrossBeamWidth / 2.0 - z.m_dSideDiaphragmWidth;
    const double half = z.m_dMidDiaphragmLength / 2.0;

    // One web face with ordinate f; its cell lies on side d (-1 below, +1 above).
    auto face = [&](double f, double d, double t, double c) {
        const int k = m_iPlaneFaceCount++;
        for (int s = 0; s < 2; ++s) {
            const double sign = s == 0 ? -1.0 : 1.0;
            auto& P = m_ptPlaneFrame[s][k];
            auto& Q = m_ptPlaneChamfer[s][k];
            P[0] = At(X + sign * e, f + d * t);
            P[1] = At(X + sign * (e - a0), f);
            Q[0] = At(X + sign * (e - a0), f + d * c);
            if (type == 2) {
                P[2] = At(X + sign * (half + a0), f);
                P[3] = At(X + sign * half, f + d * t);
                Q[1] = At(X + sign * (half + a0), f + d * c);
            }
        }
    };
    face(Yw - tw, -1.0, c0, tc);
    for (int i = 0; i < n / 2; ++i) {
        const double ym = Yw - (Bs + i * Bm);
        face(ym + tm / 2.0, 1.0, c0, z.GetTopChamferWidth(i == 0, i == 0));
        const bool centreWeb = n % 2 == 0 && i == n / 2 - 1;
        if (!centreWeb)
            face(ym - tm / 2.0, -1.0, c0, z.GetTopChamferWidth(0, 1));
    }
    if (n > 1) {
        double ym = Yw - (Bs + ((n - 2) / 2) * Bm);
        if (n % 2 == 1)
            ym -= Bm;
        for (int i = 0; i < n / 2; ++i) {
            if (!(i == 0 && n % 2 == 0))
                face(ym + tm / 2.0, 1.0, k0, bc);
            face(ym - tm / 2.0, -1.0, k0, bc);
            ym -= Bm;
        }
    }
    face(m_dBottomWebY + tw, 1.0, k0, bc);
    return 1;
}

void CKxDrawZeroBlock::DrawPlaneFrame(int bLeft)
{
    const int type = m_pZeroBlock->m_iZeroBlockType;
    if (type != 0 && type != 2)
        return;
    const int s = bLeft ? 0 : 1;
    const double X = (m_ptPlaneFrame[0][0][0].x + m_ptPlaneFrame[1][0][0].x) / 2.0;
    for (int k = 0; k < m_iPlaneFaceCount; ++k) {
        const auto& P = m_ptPlaneFrame[s][k];
        const auto& Q = m_ptPlaneChamfer[s][k];
        AdjustLayer();
        Line(*this, P[0], P[1]);
        if (type == 0) {
            Line(*this, P[1], At(X, P[1].y));
        } else {
            Line(*this, P[1], P[2]);
            Line(*this, P[2], P[3]);
        }
        SetCurLayer(CKdEnum::LayerChamfer);
        Line(*this, Q[0], P[0]);
        // A cell no wider than its two haunches (the middle cell of an odd
        // count, split by the axis): both faces' haunch lines end on one line,
        // drawn once.
        const CKmPoint3d end = type == 0 ? At(X, Q[0].y) : Q[1];
        bool drawn = false;
        for (int e = 0; e < k && !drawn; ++e)
            drawn = m_ptPlaneChamfer[s][e][0] == Q[0] && (type == 0 || m_ptPlaneChamfer[s][e][1] == Q[1]);
        if (!drawn)
            Line(*this, Q[0], end);
        if (type != 0)
            Line(*this, Q[1], P[3]);
    }
    for (int k = 0; k + 1 < m_iPlaneFaceCount; k += 2) {
        const auto& P = m_ptPlaneFrame[s][k];
        const auto& P1 = m_ptPlaneFrame[s][k + 1];
        AdjustLayer();
        Line(*this, P[0], P1[0]);
        SetCurLayer(CKdEnum::LayerChamfer);
        Line(*this, P[1], P1[1]);
        if (type == 2) {
            Line(*this, P[2], P1[2]);
            AdjustLayer();
            Line(*this, P[3], P1[3]);
        }
    }
}

int CKxDrawZeroBlock::AnalysePlaneChannels(const CKmPoint3d& pt)
{
    const CKxProjectContour& contour = *m_pContour;
    const CKxTrigidContour& frame = contour.m_TrigidContour[m_iTFrame];
    const CKxBoxGriderSection& section = contour.m_BoxGriderSection;
    CKrBoxSection box;
    section.FillBoxSectionData(box);
    box.dCrownPos = contour.m_TransSlope.m_dCrownDist;
    box.dSlopeLeft = contour.m_TransSlope.m_dLeftSlope;
    box.dSlopeRight = contour.m_TransSlope.m_dRightSlope;
    box.dDepth = frame.m_BeamDepth.m_dMidHeigh;
    box.dBotThick = frame.m_BasePlateThick.m_dMidThick;
    box.AnalyseSectionPoint(CKmPoint3d());
    const double bw = box.GetBasePlatWid();

    const int type = m_pZeroBlock->m_iZeroBlockType;
    m_iPlaneCellCount = 0;
    if (type < 0 || type > 2)
        return 1;
    const int n = section.m_iBoxCount;
    const double X = pt.x, Yw = pt.y;
    const double Bs = section.GetSideBoxWidth(), Bm = section.GetMiddleBoxWidth();
    const double W0 = m_dCrossBeamWidth;
    const double e = W0 / 2.0 - m_pZeroBlock->m_dSideDiaphragmWidth;
    const double half = m_pZeroBlock->m_dMidDiaphragmLength / 2.0;
    const double cw = m_pChannels->m_dWidth;
    for (int k = 0; k < n && k < kPlaneCellRows; ++k) {
        double centre = Yw - Bs / 2.0;
        if (k > 0 && k < n - 1)
            centre = Yw - Bs - (k - 1) * Bm - Bm / 2.0;
        else if (k > 0)
            centre = Yw - Bs - (n - 2) * Bm - (bw - (n - 2) * Bm) / 4.0;
        const double top = centre + cw / 2.0, bottom = centre - cw / 2.0;
        for (int s = 0; s < 2; ++s) {
            const double sign = s == 0 ? -1.0 : 1.0;
            auto& O = m_ptPlaneChannel[s][k];
            const double inner = type == 1 ? X : X + sign * e;
            O[0] = At(X + sign * W0 / 2.0, top);
            O[1] = At(inner, top);
            O[2] = At(X + sign * W0 / 2.0, bottom);
            O[3] = At(inner, bottom);
            if (type == 2) {
                O[4] = At(X + sign * half, top);
                O[5] = At(X, top);
                O[6] = At(X + sign * half, bottom);
                O[7] = At(X, bottom);
            }
        }
        ++m_iPlaneCellCount;
    }
    return 1;
}

int CKxDrawZeroBlock::DrawPlaneChannels(int bLeft)
{
    const int type = m_pZeroBlock->m_iZeroBlockType;
    if (!m_pChannels->m_iExist || type < 0 || type > 2)
        return 1;
    const int s = bLeft ? 0 : 1;
    const double wT = GetChannelsChamferWidth(static_cast<CKxGirderChannels::Style>(m_pChannels->m_iTopStyle));
    const double wB = GetChannelsChamferWidth(static_cast<CKxGirderChannels::Style>(m_pChannels->m_iBotStyle));
    const int edges = type == 2 ? 2 : 1;
    for (int k = 0; k < m_iPlaneCellCount; ++k) {
        const auto& O = m_ptPlaneChannel[s][k];
        AdjustLayer();
        for (int i = 0; i < edges; ++i) {
            Line(*this, O[4 * i + 0], O[4 * i + 1]);
            Line(*this, O[4 * i + 2], O[4 * i + 3]);
        }
        SetCurLayer(CKdEnum::LayerChamfer);
        for (int i = 0; i < edges; ++i) {
            if (m_pChannels->m_iTopStyle == CKxGirderChannels::StyleChamfer)
                Line(*this, At(O[4 * i].x, O[4 * i].y - wT), At(O[4 * i + 1].x, O[4 * i + 1].y - wT));
            if (m_pChannels->m_iBotStyle == CKxGirderChannels::StyleChamfer)
                Line(*this, At(O[4 * i + 2].x, O[4 * i + 2].y + wB), At(O[4 * i + 3].x, O[4 * i + 3].y + wB));
        }
    }
    return 1;
}

int CKxDrawZeroBlock::DimPlane(int bLeft)
{
    if (!m_bShareDim || !m_pDimPoint || m_pDimPoint->GetSize() < 2)
        return 0;
    SetCurLayer(CKdEnum::LayerDim);
    CKmPointArray points;
    points.Copy(*m_pDimPoint);
    points[0].y = m_dBottomWebY;
    if (bLeft)
        CKdDraw::CreateEntContinueDimension(points, CKdEnum::DimHorizontal, -1.0, -5.0);
    return 1;
}

GIRDERPLOT_END_NAMESPACE

#include "CKxDrawZeroBlock.h"
#include "KxDrawLines.h"
#include "KxHaunchFit.h"
#include "CKxZeroBlockVolume.h"
#include "KxOpeningInsets.h"
#include "KxRefusal.h"
#include "KxPlotConstants.h"
#include "KxViewScale.h"

#include "CKxBasePlateThick.h"
#include "CKxZeroBlock.h"

#include "CKdContinueDimInfo.h"

#include "CKmRealOperator.h"

#include <algorithm>
#include <cmath>

GIRDERPLOT_BEGIN_NAMESPACE

using namespace KxPlot;

namespace
{

using KxDrawLines::At;
using KxDrawLines::Line;

// An opening lower than this (drawing units) has no room in its diaphragm.
constexpr double kOpeningRoom = 1e-6;

CKmPoint3d Raised(const CKmPoint3d& p, double dy)
{
    return CKmPoint3d(p.x, p.y + dy, p.z);
}

// An outline edge; none where the haunches beside a face meet and leave it
// no length.
void Edge(const CKdDraw& draw, const CKmPoint3d& a, const CKmPoint3d& b)
{
    if (a.DistanceTo(b) > kOpeningRoom)
        Line(draw, a, b);
}

// The chamber's haunches on its faces: top a0 along by b0 down, bottom i0
// along by j0 up. A chamber lower than both (a shallow girder) would have
// them cross: they shrink in proportion, slopes kept, until they meet.
struct ChamberHaunches
{
    double a0, b0, i0, j0;
};

ChamberHaunches Haunches(const CKxZeroBlock& z, double yTop, double yBottom)
{
    const ChamberHaunches h{z.m_adZeroTopChop[0], z.m_adZeroTopChop[1], z.m_adZeroBotChop[0], z.m_adZeroBotChop[1]};
    const double f = KxHaunchFit::Shrink(yTop - yBottom, h.j0, h.b0);
    return {h.a0 * f, h.b0 * f, h.i0 * f, h.j0 * f};
}

} // namespace

CKxDrawZeroBlock::CKxDrawZeroBlock()
{
    m_dViewScale[kFacadeView] = 50.0;
    m_dViewScale[kPlanView] = 50.0;
    BindContour(&m_objContour);
}

CKxDrawZeroBlock::CKxDrawZeroBlock(const CKxDrawZeroBlock& src) : CKxDocument(src)
{
    *this = src;
}

CKxDrawZeroBlock& CKxDrawZeroBlock::operator=(const CKxDrawZeroBlock& src)
{
    if (this == &src)
        return *this;
    CKxDocument::operator=(src);
    m_objContour = src.m_objContour;
    m_iTFrame = src.m_iTFrame;
    m_bOutline = src.m_bOutline;
    m_dBottomWebY = src.m_dBottomWebY;
    m_bShareDim = src.m_bShareDim;
    m_arrDimPoint = src.m_arrDimPoint;
    m_pDimPoint = src.m_pDimPoint == &src.m_arrDimPoint ? &m_arrDimPoint : src.m_pDimPoint;
    std::copy(&src.m_ptFacadeRoom[0][0], &src.m_ptFacadeRoom[0][0] + 2 * 8, &m_ptFacadeRoom[0][0]);
    std::copy(&src.m_ptFacadeChannel[0][0], &src.m_ptFacadeChannel[0][0] + 3 * 4, &m_ptFacadeChannel[0][0]);
    std::copy(src.m_ptFacadeMidBlock, src.m_ptFacadeMidBlock + 4, m_ptFacadeMidBlock);
    std::copy(&src.m_ptPlaneFrame[0][0][0], &src.m_ptPlaneFrame[0][0][0] + 2 * kPlaneFaceRows * 4,
              &m_ptPlaneFrame[0][0][0]);
    std::copy(&src.m_ptPlaneChamfer[0][0][0], &src.m_ptPlaneChamfer[0][0][0] + 2 * kPlaneFaceRows * 2,
              &m_ptPlaneChamfer[0][0][0]);
    std::copy(&src.m_ptPlaneChannel[0][0][0], &src.m_ptPlaneChannel[0][0][0] + 2 * kPlaneCellRows * 8,
              &m_ptPlaneChannel[0][0][0]);
    m_iPlaneFaceCount = src.m_iPlaneFaceCount;
    m_iPlaneCellCount = src.m_iPlaneCellCount;
    BindContour(&m_objContour);
    return *this;
}

CKxDrawZeroBlock::~CKxDrawZeroBlock() = default;

std::unique_ptr<CKxDrawZeroBlock> CKxDrawZeroBlock::CreateObject()
{
    return std::make_unique<CKxDrawZeroBlock>();
}

void CKxDrawZeroBlock::BindContour(CKxProjectContour* contour)
{
    m_pContour = contour;
    CKxTrigidContour& frame = contour->m_TrigidContour[m_iTFrame];
    m_pZeroBlock = &frame.m_ZeroBlock;
    m_pChannels = &frame.m_GirderChannels;
    m_pBasePlate = &frame.m_BasePlateThick;
    m_dCrossBeamWidth = frame.m_ZeroBlock.m_dCrossBeamWidth;
    m_dRootDepth = frame.m_BeamDepth.m_dPierHeigh;
}

double CKxDrawZeroBlock::GetCubage()
{
    BindContour(&m_objContour);
    return CKxZeroBlockVolume(m_objContour, m_iTFrame).GetCubage();
}

double CKxDrawZeroBlock::GetOneCubage()
{
    return CKxZeroBlockVolume(*m_pContour, m_iTFrame).GetOneCubage();
}

void CKxDrawZeroBlock::AdjustLayer()
{
    SetCurLayer(m_bOutline ? CKdEnum::LayerOutline : CKdEnum::LayerStruct);
}

double CKxDrawZeroBlock::GetChannelsChamferHeight(CKxGirderChannels::Style style) const
{
    switch (style) {
    case CKxGirderChannels::StyleChamfer:
        return m_pChannels->m_dChopHeigh;
    case CKxGirderChannels::StyleRise2:
        return m_pChannels->m_dStyle2Rise;
    case CKxGirderChannels::StyleHalfWidth:
        return m_pChannels->m_dWidth / 2.0;
    case CKxGirderChannels::StyleRise4:
        return m_pChannels->m_dStyle4Rise;
    default:
        return 0.0;
    }
}

double CKxDrawZeroBlock::GetChannelsChamferWidth(CKxGirderChannels::Style style) const
{
    return style == CKxGirderChannels::StyleChamfer ? m_pChannels->m_dChopWidth : 0.0;
}

int CKxDrawZeroBlock::DrawZeroFacade(const CKmPoint3d& ptPier, const CKmPoint3d& ptOne, int iHalf)
{
    if (!KxViewScale::Usable(m_dViewScale[kFacadeView], L"零号块立面"))
        return 0;
    // The working copy lives for this call only; the pointers return to
    // m_objContour before it is destroyed.
    CKxProjectContour working(m_objContour);
    working.ParamScale(1000.0 / m_dViewScale[kFacadeView]);
    BindContour(&working);
    const int result = [&] {
        if (!AnalyseFacadeFrame(ptPier) || !AnalyseFacadeChannels(ptPier, ptOne))
            return 0;
        if (m_pChannels->m_iExist && !ChannelsFit())
            KxRefusal::RefuseOnce(L"零号块人洞底高于横隔板顶（梁高不足），未绘制零号块人洞！\n");
        if (iHalf == 2) {
            DrawFacadeFrame(1);
            DrawFacadeChannels(1);
            DrawFacadeFrame(0);
            DrawFacadeChannels(0);
        } else {
            const int bLeft = iHalf == 0 ? 1 : 0;
            DrawFacadeFrame(bLeft);
            DrawFacadeChannels(bLeft);
        }
        return 1;
    }();
    BindContour(&m_objContour);
    return result;
}

int CKxDrawZeroBlock::AnalyseFacadeFrame(const CKmPoint3d& ptPier)
{
    const CKxZeroBlock& z = *m_pZeroBlock;
    const int type = z.m_iZeroBlockType;
    if (type == 1)
        return 1;
    if (type < 0 || type > 3)
        return 0;
    const double X = ptPier.x;
    const double e = m_dCrossBeamWidth / 2.0 - z.m_dSideDiaphragmWidth;
    const double yT = ptPier.y - z.m_dTopThick;
    const double yB = ptPier.y - m_dRootDepth + z.m_dBotThick;
    const auto [a0, b0, i0, j0] = Haunches(z, yT, yB);
    auto& R = m_ptFacadeRoom;
    if (type == 0 || type == 3) {
        R[0][0] = At(X - (e - a0), yT);
        R[0][1] = At(X - e, yT - b0);
        R[0][2] = At(X - e, yB + j0);
        R[0][3] = At(X - (e - i0), yB);
        R[0][4] = At(X + (e - i0), yB);
        R[0][5] = At(X + e, yB + j0);
        R[0][6] = At(X + e, yT - b0);
        R[0][7] = At(X + (e - a0), yT);
        if (type == 3) {
            const double w = z.m_dMidDiaphragmLength, hm = z.m_dMidDiaphragmHeigh;
            m_ptFacadeMidBlock[0] = At(X - w, yB);
            m_ptFacadeMidBlock[1] = At(X - w, yB + hm);
            m_ptFacadeMidBlock[2] = At(X + w, yB + hm);
            m_ptFacadeMidBlock[3] = At(X + w, yB);
        }
        return 1;
    }
    const double half = z.m_dMidDiaphragmLength / 2.0;
    R[0][0] = At(X - (e - a0), yT);
    R[0][1] = At(X - e, yT - b0);
    R[0][2] = At(X - e, yB + j0);
    R[0][3] = At(X - (e - i0), yB);
    R[0][4] = At(X - (half + i0), yB);
    R[0][5] = At(X - half, yB + j0);
    R[0][6] = At(X - half, yT - b0);
    R[0][7] = At(X - (half + a0), yT);
    for (int j = 0; j < 8; ++j)
        R[1][j] = At(2.0 * X - R[0][j].x, R[0][j].y);
    return 1;
}

int CKxDrawZeroBlock::AnalyseFacadeChannels(const CKmPoint3d& ptPier, const CKmPoint3d& ptOne)
{
    const CKxZeroBlock& z = *m_pZeroBlock;
    const int type = z.m_iZeroBlockType;
    if (type < 0 || type > 3)
        return 0;
    const double X = ptPier.x;
    const double W0 = m_dCrossBeamWidth;
    const double e = W0 / 2.0 - z.m_dSideDiaphragmWidth;
    const double yB = ptPier.y - m_dRootDepth + z.m_dBotThick;
    const double yT = ptPier.y - z.m_dTopThick;
    const ChamberHaunches h = Haunches(z, yT, yB);
    double y0 = CKmRealOperator::Max(ptOne.y + z.m_adOneBotChop[1], yB + h.j0);
    if (type == 3)
        y0 = yB + z.m_dMidDiaphragmHeigh;
    // An opening taller than the diaphragm's face ends at the top of the face
    // (under the top slab's haunch; under the slab itself in a solid block).
    const double faceTop = type == 1 ? yT : yT - h.b0;
    const double y1 = std::min(y0 + m_pChannels->m_dHeigh, faceTop);
    auto& C = m_ptFacadeChannel;
    auto opening = [&](int k, double x0, double x1) {
        C[k][0] = At(x0, y0);
        C[k][1] = At(x1, y0);
        C[k][2] = At(x0, y1);
        C[k][3] = At(x1, y1);
    };
    if (type == 1) {
        opening(0, X - W0 / 2.0, X + W0 / 2.0);
    } else if (type == 2) {
        const double half = z.m_dMidDiaphragmLength / 2.0;
        opening(0, X - W0 / 2.0, X - e);
        opening(1, X - half, X + half);
        opening(2, X + W0 / 2.0, X + e);
    } else {
        opening(0, X - W0 / 2.0, X - e);
        opening(1, X + W0 / 2.0, X + e);
    }
    return 1;
}

void CKxDrawZeroBlock::DrawFacadeFrame(int bLeft)
{
    const CKxZeroBlock& z = *m_pZeroBlock;
    const int type = z.m_iZeroBlockType;
    if (type != 0 && type != 2 && type != 3)
        return;
    const double tv = z.m_dRoomTopChopHeigh;
    const double bv = z.m_dRoomBotChopHeigh;
    const auto& R = m_ptFacadeRoom;
    AdjustLayer();
    if (type == 2) {
        const int r = bLeft ? 0 : 1;
        for (int j = 0; j < 8; ++j)
            Edge(*this, R[r][j], R[r][(j + 1) % 8]);
        SetCurLayer(CKdEnum::LayerChamfer);
        Line(*this, R[r][0], R[r][3]);
        Line(*this, R[r][7], R[r][4]);
        const CKmPoint3d A = Raised(R[r][0], -tv), B = Raised(R[r][7], -tv);
        Line(*this, A, B);
        Line(*this, A, R[r][1]);
        Line(*this, B, R[r][6]);
        const CKmPoint3d D = Raised(R[r][3], bv), G = Raised(R[r][4], bv);
        Line(*this, D, G);
        Line(*this, D, R[r][2]);
        Line(*this, G, R[r][5]);
        return;
    }
    const double yT = R[0][0].y, yB = R[0][3].y;
    const CKmPoint3d Mt = At((R[0][0].x + R[0][7].x) / 2.0, yT);
    const CKmPoint3d Mb = At((R[0][3].x + R[0][4].x) / 2.0, yB);
    // Indices of the half's outline from the bottom slab up to the top slab.
    const int k0 = bLeft ? 3 : 4, k1 = bLeft ? 2 : 5, k2 = bLeft ? 1 : 6, k3 = bLeft ? 0 : 7;
    Line(*this, Mb, R[0][k0]);
    Line(*this, R[0][k0], R[0][k1]);
    Edge(*this, R[0][k1], R[0][k2]);
    Line(*this, R[0][k2], R[0][k3]);
    Line(*this, R[0][k3], Mt);
    SetCurLayer(CKdEnum::LayerChamfer);
    Line(*this, R[0][k3], R[0][k0]);
    const CKmPoint3d E = Raised(R[0][k3], -tv);
    Line(*this, Raised(Mt, -tv), E);
    Line(*this, E, R[0][k2]);
    if (type == 0) {
        const CKmPoint3d F = Raised(R[0][k0], bv);
        Line(*this, Raised(Mb, bv), F);
        Line(*this, F, R[0][k1]);
    } else {
        const CKmPoint3d& foot = m_ptFacadeMidBlock[bLeft ? 0 : 3];
        const CKmPoint3d& top = m_ptFacadeMidBlock[bLeft ? 1 : 2];
        Line(*this, foot, top);
        Line(*this, top, Raised(Mb, z.m_dMidDiaphragmHeigh));
    }
}

bool CKxDrawZeroBlock::ChannelsFit() const
{
    return m_ptFacadeChannel[0][2].y - m_ptFacadeChannel[0][0].y > kOpeningRoom;
}

int CKxDrawZeroBlock::DrawFacadeChannels(int bLeft)
{
    const int type = m_pZeroBlock->m_iZeroBlockType;
    if (!m_pChannels->m_iExist || type < 0 || type > 3 || !ChannelsFit())
        return 1;
    const double hT = GetChannelsChamferHeight(static_cast<CKxGirderChannels::Style>(m_pChannels->m_iTopStyle));
    const double hB = GetChannelsChamferHeight(static_cast<CKxGirderChannels::Style>(m_pChannels->m_iBotStyle));
    const auto& C = m_ptFacadeChannel;
    // Spans of the half's openings: bottom edge from a to b, top edge above it.
    struct Span
    {
        CKmPoint3d a, b, c, d;
    };
    Span spans[2];
    int count = 0;
    auto whole = [&](int k) { spans[count++] = {C[k][0], C[k][1], C[k][2], C[k][3]}; };
    auto toAxis = [&](int k, int corner) {
        const double X = (C[k][0].x + C[k][1].x) / 2.0;
        spans[count++] = {C[k][corner], At(X, C[k][0].y), C[k][corner + 2], At(X, C[k][2].y)};
    };
    if (type == 1) {
        toAxis(0, bLeft ? 0 : 1);
    } else if (type == 2) {
        whole(bLeft ? 0 : 2);
        toAxis(1, bLeft ? 0 : 1);
    } else {
        whole(bLeft ? 0 : 1);
    }
    AdjustLayer();
    for (int i = 0; i < count; ++i) {
        Line(*this, spans[i].a, spans[i].b);
        Line(*this, spans[i].c, spans[i].d);
    }
    SetCurLayer(CKdEnum::LayerChamfer);
    // An opening cut down to its diaphragm may be lower than its two chamfers.
    const KxOpeningInsets insets(spans[0].a.y, spans[0].c.y,
                                 m_pChannels->m_iBotStyle != CKxGirderChannels::StyleNone ? hB : 0.0,
                                 m_pChannels->m_iTopStyle != CKxGirderChannels::StyleNone ? hT : 0.0);
    for (int i = 0; i < count; ++i) {
        if (insets.hasBottom)
            Line(*this, At(spans[i].a.x, insets.bottomLine), At(spans[i].b.x, insets.bottomLine));
        if (insets.hasTop)
            Line(*this, At(spans[i].c.x, insets.topLine), At(spans[i].d.x, insets.topLine));
    }
    return 1;
}

int CKxDrawZeroBlock::DimFacade(int bLeft, CKdObjectIdArray* chain)
{
    if (!KxViewScale::Usable(m_dViewScale[kFacadeView], L"零号块立面"))
        return 0;
    CKxProjectContour working(m_objContour);
    working.ParamScale(1000.0 / m_dViewScale[kFacadeView]);
    BindContour(&working);
    const int result = [&] {
        const CKxZeroBlock& z = *m_pZeroBlock;
        const int type = z.m_iZeroBlockType;
        if (type < 0 || type > 3)
            return 0;
        SetCurLayer(CKdEnum::LayerDim);
        CKdContinueDimInfo info;
        const auto& C = m_ptFacadeChannel;
        const double W0 = m_dCrossBeamWidth;
        // The axis of the last elevation: every first opening starts W0 / 2 left of it.
        const double X = C[0][0].x + W0 / 2.0;
        const double side = bLeft ? -1.0 : 1.0;
        auto mark = [&](const CKmPoint3d& at) {
            if (!m_bShareDim)
                DrawSteelCode(at, at, L"0");
        };
        if (type == 1) {
            mark(At(X + side * W0 / 4.0, C[0][0].y + m_pChannels->m_dHeigh / 2.0 + 10.0));
            return 1;
        }
        const double yT = m_ptFacadeRoom[0][0].y, yB = m_ptFacadeRoom[0][3].y;
        const double e = W0 / 2.0 - z.m_dSideDiaphragmWidth;
        const double s = type == 2 ? z.m_dMidDiaphragmLength / 2.0 : 0.0;
        // The half's side opening: C[0] on the left; C[1] (C[2] for type 2) on the right.
        const int sideOpening = bLeft ? 0 : (type == 2 ? 2 : 1);
        const double y1 = C[sideOpening][2].y;
        // In a shallow girder a fifth of the depth over the openings reaches
        // the top slab, where the deck's own texts stand, and the girder
        // has no room for the chain's texts between the view's labels: the
        // chain goes under the soffit, its texts clear of it.
        const double faceTop = m_ptFacadeRoom[0][1].y;
        const double text = m_pParamDocument->m_Dimen.m_dTextHeight;
        double yd = y1 + m_dRootDepth / 5.0;
        if (yd + 2.0 * text > faceTop)
            yd = yT + z.m_dTopThick - m_dRootDepth - 2.0 * text;
        // The mark halfway down the room, under the chain where its circle
        // would meet the chain's line.
        const double r = m_pParamDocument->m_Steel.m_dCircleSize, clear = r + 0.5;
        double ym = (yT + yB) / 2.0 + (z.m_dTopThick - z.m_dBotThick) / 2.0;
        if (std::fabs(ym - yd) < clear)
            ym = yd - clear;
        mark(At(X + side * W0 / 4.0, ym));
        CKmPointArray& list = *m_pDimPoint;
        auto add = [&list](CKmPoint3d p) { list.Add(p); };
        const bool withMiddle = !m_bShareDim || type == 2;
        if (!bLeft) {
            if (withMiddle)
                add(At(X + s, yd));
            add(At(X + e, yd));
            add(At(X + W0 / 2.0, yd));
        } else {
            add(At(X - W0 / 2.0, yd));
            add(At(X - e, yd));
            if (withMiddle)
                add(At(X - s, yd));
            if (m_bShareDim)
                add(At(type == 2 ? X + s : X + e, yd));
            if (!m_bShareDim && type == 2)
                add(At(X, y1));
            else
                info.m_bMoveLastText = 0;
        }
        // Halves that share the chain: the left one, drawn first, only gathers its
        // points; the right one draws the whole chain once.
        if (m_bShareDim && bLeft)
            return 1;
        CKdDraw::CreateEntContinueDimension(list, CKdEnum::DimHorizontal, 0.0, 0.0, &info, chain);
        return 1;
    }();
    BindContour(&m_objContour);
    return result;
}

GIRDERPLOT_END_NAMESPACE

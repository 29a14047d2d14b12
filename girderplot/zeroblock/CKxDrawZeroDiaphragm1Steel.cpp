// Bar data of the zero-block diaphragm: counts and lengths from what the
// views recorded (E—E in section units, the rest in facade units), the
// bars' length texts and cut lengths, the bar details, the schedule and the
// quantity table; the manhole detail and the bearing mesh detail through
// the shared rebar-sheet details.
#include "CKxDrawZeroDiaphragm1.h"

#include "CKxBearingMesh.h"
#include "CKxManholeDetail.h"
#include "KxDrawLines.h"
#include "KxLabelRoom.h"
#include "KxPlotConstants.h"
#include "KxScaleText.h"
#include "KxZeroBlockLines.h"

#include "CKxTrigidContour.h"

#if !KXPLOT_PREVIEW_BUILD
#include "CKdLineSteelMark.h"
#endif

#include "CKmCurrency.h"
#include "CKmRealOperator.h"

#include <algorithm>
#include <cmath>
#include <vector>

GIRDERPLOT_BEGIN_NAMESPACE

using namespace KxPlot;
using KxDrawLines::At;
using namespace KxZeroBlockLines;

namespace
{
// The manhole plan's chain under its wall: its dimension line's offset with
// the text and a gap under it; the wall drawn at least this deep when cut short.
constexpr double kManholeChainRoom = 7.0;
constexpr double kManholeMinDepth = 40.0;
} // namespace

CKxManholeDetail::Record CKxDrawZeroDiaphragm1::ManholeRecord() const
{
    CKxManholeDetail::Record r =
        CKxManholeDetail::MidSpanRecord(m_Contour, m_Steel, m_dViewScale[kFacadeView], m_dViewScale[kPlanView]);
    const CKxGirderChannels& hole = m_Contour.m_GirderChannels[1];
    r.m_dWidth = hole.m_dWidth;
    r.m_dHeight = hole.m_dHeigh;
    r.m_dChamferH = hole.m_dChopWidth;
    r.m_dChamferV = hole.m_dChopHeigh;
    // The hollow block's side wall; the solid wall's cut spans the cross
    // beam, its bars run 5 past those they cross.
    r.m_dThickness = m_bSolid ? Rigid().m_ZeroBlock.m_dCrossBeamWidth : Rigid().m_ZeroBlock.m_dSideDiaphragmWidth;
    if (m_bSolid)
        r.m_dExtension = 5.0;
    r.m_iVertSlot = SlotHoleSide;
    r.m_iHorizSlot = SlotHoleSide + 1;
    r.m_iChamferSlot = SlotHoleSide + 2;
    r.m_iPointSlot = SlotHoleTie;
    // Both views 23 below their titles (35 below the detail's title).
    r.m_dFacadeDrop = 23.0;
    r.m_dSectionDrop = m_bSolid ? 15.0 : 23.0;
    return r;
}

int CKxDrawZeroDiaphragm1::DrawGirderChannels(const CKmPoint3d& pt)
{
    const double wf = m_dFrameWidth;
    DrawTitle(pt, L"人洞加强钢筋构造", KxScaleText(m_dViewScale[kFacadeView]));
    CKxManholeDetail::Record record = ManholeRecord();
    // The plan through the wall ends above the page's bottom: its chain
    // under the wall's face 3 spacings less the cover lower, the text under it.
    const double under = 3.0 * record.m_dSpace - record.m_dCover + kManholeChainRoom;
    record.m_dMaxSectionDepth = std::max(pt.y - 12.0 - record.m_dSectionDrop - under - m_dPageBottom, kManholeMinDepth);
    CKxManholeDetail detail(*this, record, m_SteelMark);
    CKmPoint3d below;
    detail.DrawFacade(At(pt.x - wf / 9.0, pt.y - 12.0), below);
    detail.DrawSection(At(pt.x + wf / 9.0, pt.y - 12.0));
    ManholeCounters();
    return 1;
}

void CKxDrawZeroDiaphragm1::ManholeCounters()
{
    const CKxGirderChannels& hole = m_Contour.m_GirderChannels[1];
    const double s = m_Steel.m_SteelCross.m_Channels.m_dSpace;
    if (s <= 0.0)
        return;
    m_iManholeBarCount2 = static_cast<int>(std::trunc((hole.m_dWidth - 2.0 * hole.m_dChopWidth) / s));
    m_iManholeBarCount3 = static_cast<int>(std::trunc((hole.m_dHeigh - 2.0 * hole.m_dChopHeigh) / s));
    // No chamfer: no diagonal bars and no dots along it.
    const bool chamfer = !CKmRealOperator::IsZero(hole.m_dChopWidth, -1, -1) &&
                         !CKmRealOperator::IsZero(hole.m_dChopHeigh, -1, -1);
    m_iManholeBarCount1 =
        chamfer ? CKxManholeDetail(*this, ManholeRecord(), m_SteelMark).Count().m_iChamferBars : 0;
}

CKxBearingMesh::Record CKxDrawZeroDiaphragm1::MeshRecord() const
{
    const CKxSupportSteelNet& net = m_Steel.m_SteelCross.m_SupportSteelNet;
    const double scale = m_dViewScale[kFacadeView];
    CKxBearingMesh::Record r = CKxBearingMesh::CrossBeamRecord(net, scale, Code(SlotMesh));
    // One bar per whole spacing, chains 2 out; the facade scale's
    // dimension style (the mesh is drawn in its units).
    r.m_eCount = CKxBearingMesh::CountWhole;
    r.m_dChainOffset = 2.0;
    r.m_dScale = scale;
    return r;
}

int CKxDrawZeroDiaphragm1::DrawSupportSteelFabric(const CKmPoint3d& pt)
{
    CKxBearingMesh(*this, MeshRecord()).DrawPlan(pt);
    return 1;
}

double CKxDrawZeroDiaphragm1::ManholeDiagonal(double e) const
{
    const CKxGirderChannels& hole = m_Contour.m_GirderChannels[1];
    if (CKmRealOperator::IsZero(hole.m_dChopWidth, -1, -1) || CKmRealOperator::IsZero(hole.m_dChopHeigh, -1, -1))
        return 0.0;
    const double mc = m_Steel.m_SteelCross.m_Protection.m_dChannelCover;
    const double ms = m_Steel.m_SteelCross.m_Channels.m_dSpace;
    CKmPointArray O;
    CKxManholeDetail(*this, ManholeRecord(), m_SteelMark).Outline(At(0.0, 0.0), O);
    const double lift = (mc + 0.4 + ms) / std::cos(std::atan(hole.m_dChopHeigh / hole.m_dChopWidth));
    const CKmPoint3d a = At(O[2].x, O[2].y + lift);
    const CKmPoint3d b = At(O[3].x, O[3].y + lift);
    return CKmCurrency::GetDistance(CKmCurrency::GetLinePointByCoordinate(a, b, O[1].x - e, 1),
                                    CKmCurrency::GetLinePointByCoordinate(a, b, O[3].y + e, 0));
}

void CKxDrawZeroDiaphragm1::SetPlanChopCounts(int count)
{
    const int c = CellCount();
    ChopBars bot;
    ChopBars top;
    AnalyseBPlanChopLine(bot, top);
    const bool zeroSide = PlanInChop().Given();
    const bool oneSide = PlanOutChop().Given();
    const CKxLongitudinalStag& stag = Rigid().m_LongitudinalStag;
    double lo = stag.m_dZeroBlockLength / 2.0 + stag.GetPrevCantiLength(1);
    double hi = 0.0;
    auto measure = [&](const ChopBars& rows, size_t n)
    {
        for (size_t i = 0; i < rows.size() && i < n; ++i)
        {
            for (int side = 0; side < 2; ++side)
            {
                if (!(side == 0 ? zeroSide : oneSide))
                    continue;
                const double l = CKmCurrency::GetDistance(rows[i][2 * side], rows[i][2 * side + 1]);
                lo = std::min(lo, l);
                hi = std::max(hi, l);
            }
        }
    };
    measure(bot, static_cast<size_t>((c + 1) / 2));
    measure(top, static_cast<size_t>(c / 2));
    CKdSteelMark* m = m_SteelMark.Mark(SlotPlanChop);
    m->SetSteelCount1(count);
    m->m_dParam[0] = hi > 0.0 ? lo : 0.0;
    m->m_dParam[1] = hi;
    m->m_dLength = (m->m_dParam[0] + hi) / 2.0;
    SetSingle(m_SteelMark.Mark(SlotPlanChopDot), m_iPlanChopCount, m_SteelMark.Mark(SlotVert)->m_dParam[1]);
}

void CKxDrawZeroDiaphragm1::SetMeshCount()
{
    const CKxSupportSteelNet& net = m_Steel.m_SteelCross.m_SupportSteelNet;
    const int bars =
        net.m_dSpace > 0.0 ? static_cast<int>(std::trunc(net.m_dWidth / net.m_dSpace + kCountTolerance)) : 0;
    SetSingle(m_SteelMark.Mark(SlotMesh), bars * 2 * net.m_iLayerCount * m_Contour.m_SupportSet.m_iPierSupportCount,
              net.m_dWidth);
}

int CKxDrawZeroDiaphragm1::VertBarsInHoles() const
{
    if (!HasChannels())
        return 0;
    const double toSect = m_dViewScale[kFacadeView] / m_dViewScale[kSectionView];
    const double mc = m_Steel.m_SteelCross.m_Protection.m_dChannelCover;
    const double half = (m_Contour.m_GirderChannels[1].m_dWidth / 2.0 + mc) * toSect;
    CKmPointArray centres;
    AnalyseBoxCenterLine(centres);
    int inside = 0;
    for (int i = 0; i < m_ptSectVertBar.GetSize(); ++i)
    {
        const double x = m_ptSectVertBar[i].x;
        for (int j = 0; j < centres.GetSize(); ++j)
        {
            if (!Less(x, centres[j].x - half) && !Greater(x, centres[j].x + half))
            {
                ++inside;
                break;
            }
        }
    }
    return inside;
}

void CKxDrawZeroDiaphragm1::SetLevelRange(int slot, int count, double y1, double y0)
{
    double lo = 0.0;
    double hi = 0.0;
    bool any = false;
    for (int i = 0; i < m_ptTransBarStart.GetSize(); ++i)
    {
        const double y = m_ptTransBarStart[i].y;
        if (!(Greater(y, y1) && Less(y, y0)))
            continue;
        const double l = CKmCurrency::GetDistance(m_ptTransBarStart[i], m_ptTransBarEnd[i]);
        lo = any ? std::min(lo, l) : l;
        hi = std::max(hi, l);
        any = true;
    }
    SetRange(m_SteelMark.Mark(slot), count, lo, hi);
}

void CKxDrawZeroDiaphragm1::SetAuxCount(double width)
{
    const int walls = m_bSolid ? 1 : 2;
    const double t = m_Steel.m_AuxiliarySteel.m_dTransSpace;
    const CKmPointArray& FF = m_ptFacadeFrame;
    const CKmPointArray& P = m_ptPlanFrame;
    const double hm = m_Contour.m_GirderChannels[1].m_dHeigh;
    // Facade rows, those in the manhole's band; plan columns, those in its half width.
    const CArray<double, double> rows = FacadeAuxHeights(false, 0.0, 0.0);
    int nBandRows = 0;
    for (int i = 0; HasChannels() && i < rows.GetSize(); ++i)
    {
        if (Greater(rows[i], FF[8].y) && Less(rows[i], FF[8].y + hm))
            ++nBandRows;
    }
    int nCols = 0;
    int nBandCols = 0;
    if (P.GetSize() == 4 && !m_ptPlanGridB.empty() && t > 0.0)
    {
        const CKxDiaphragmPlan::Face& G = m_ptPlanGridB[0];
        for (double y = P[0].y - t; (m_bSolid || Greater(y, G[1].y)) && Greater(y, G[4].y); y -= 2.0 * t)
            ++nCols;
        for (double y = P[0].y - t; Greater(y, P[0].y - m_Contour.m_GirderChannels[1].m_dWidth / 2.0); y -= 2.0 * t)
            ++nBandCols;
    }
    const double dc = m_Steel.m_SteelProtection.m_dDiaphragmCover;
    CKdSteelMark* aux = m_SteelMark.Mark(SlotAux);
    const double length =
        width - 2.0 * dc +
        (m_SteelMark.Mark(SlotVert)->GetSteelOutDiam() + 2.0 * aux->GetSteelOutDiam()) / m_dViewScale[kPlanView];
    SetSingle(aux, 2 * walls * (rows.GetSize() * nCols - nBandRows * nBandCols * CellCount()), length);
}

void CKxDrawZeroDiaphragm1::SetManholeCounts(int n, double tie)
{
    const int walls = m_bSolid ? 1 : 2;
    const int c = CellCount();
    const CKxGirderChannels& hole = m_Contour.m_GirderChannels[1];
    const double e = m_Steel.m_SteelCross.m_Protection.m_dChannelCover + 0.4 + m_Steel.m_SteelCross.m_Channels.m_dSpace + 5.0;
    auto mark = [this](int slot) { return m_SteelMark.Mark(slot); };
    SetSingle(mark(SlotHoleSide), 4 * walls * c * n, hole.m_dHeigh + 2.0 * e);
    SetSingle(mark(SlotHoleSide + 1), 4 * walls * c * n, hole.m_dWidth + 2.0 * e);
    const double diagonal = ManholeDiagonal(e);
    SetSingle(mark(SlotHoleSide + 2), diagonal > 0.0 ? 8 * walls * c * n : 0, diagonal);
    SetSingle(mark(SlotHoleTie),
              walls * c * (8 * m_iManholeBarCount1 + 4 * m_iManholeBarCount2 + 4 * m_iManholeBarCount3), tie);
}

void CKxDrawZeroDiaphragm1::SetSteelLenCount()
{
    const CKrBoxSection& s = m_boxSection;
    const CKxTrigidContour& rigid = Rigid();
    const CKxZeroBlock& z = rigid.m_ZeroBlock;
    const int c = CellCount();
    // Facade lengths to E—E units.
    const double toSect = m_dViewScale[kFacadeView] / m_dViewScale[kSectionView];
    const double mc = m_Steel.m_SteelCross.m_Protection.m_dChannelCover;
    const double ms = m_Steel.m_SteelCross.m_Channels.m_dSpace;
    auto mark = [this](int slot) { return m_SteelMark.Mark(slot); };

    // 1-2. Vertical bars: those in a manhole's band (cover included) are cut.
    const int nV = m_ptSectVertBar.GetSize();
    const int g1 = VertBarsInHoles();
    const int g0 = nV - g1;
    SetRange(mark(SlotVert), 4 * g0, m_dVertBarLen[0][1], m_dVertBarLen[0][0]);
    SetRange(mark(SlotVertLower), 4 * g1, m_dVertBarLen[1][1], m_dVertBarLen[1][0]);
    SetRange(mark(SlotVertUpper), 4 * g1, m_dVertBarLen[2][1], m_dVertBarLen[2][0]);

    // 3-4. Transverse bars: full width, beside and between the manholes.
    SetRange(mark(SlotTrans), 4 * m_iTransBarCount1, m_dTransBarLen1[1], m_dTransBarLen1[0]);
    const int pieces = (8 * m_iTransBarCount2) / (c + 1);
    SetRange(mark(SlotTransSide), pieces, m_dTransBarLen2[0][1], m_dTransBarLen2[0][0]);
    SetRange(mark(SlotTransMiddle), static_cast<int>((c - 1) * pieces / 2), m_dTransBarLen2[1][1],
             m_dTransBarLen2[1][0]);

    // 5-8. Facade chamfer bars and the transverse bars in the chamfer zones.
    CKmPointArray F;
    AnalyseChopLine(F);
    auto pair = [&](int slot, int count, int a)
    {
        if (F.GetSize() < a + 4)
            return;
        const double l1 = CKmCurrency::GetDistance(F[a], F[a + 1]);
        const double l2 = CKmCurrency::GetDistance(F[a + 2], F[a + 3]);
        SetRange(mark(slot), count, std::min(l1, l2), std::max(l1, l2));
    };
    pair(SlotTopChop, 4 * nV, 0);
    pair(SlotBotChop, 4 * nV, 4);
    if (m_iFacadeChopCount1 != 0)
    {
        mark(SlotTopChopDot)->SetExist(1);
        const double y0 = s.ptCrown.y - z.m_dTopThick * toSect;
        SetLevelRange(SlotTopChopDot, m_iFacadeChopCount1, y0 - z.m_adZeroTopChop[1] * toSect, y0);
    }
    if (m_iFacadeChopCount2 != 0)
    {
        const double y0 = s.ptBotLeft.y + (z.m_dBotThick + z.m_adZeroBotChop[1]) * toSect;
        SetLevelRange(SlotBotChopDot, m_iFacadeChopCount2, y0 - z.m_adZeroBotChop[1] * toSect, y0);
    }

    // 9-10. Plan chamfer bars and dots.
    SetPlanChopCounts(8 * m_ptTransBarStart.GetSize() * c);

    // 11. Erection bars: facade rows times plan rows, less those in the manholes.
    SetAuxCount(z.m_dSideDiaphragmWidth);

    // 12. Manhole bars (counted with or without manholes).
    if (ms > 0.0)
    {
        const double t = z.m_dSideDiaphragmWidth - 2.0 * mc;
        int n = static_cast<int>(std::trunc(t / ms));
        if (!CKmRealOperator::RealEqual(t - n * ms, 0.0, -1, -1))
            ++n;
        SetManholeCounts(n, t);
    }

    // 13. Bearing mesh.
    SetMeshCount();
}

bool CKxDrawZeroDiaphragm1::SetAllSteelPara()
{
#if !KXPLOT_PREVIEW_BUILD
    const double sSect = m_dViewScale[kSectionView] / 1000.0;
    const double sFacade = m_dViewScale[kFacadeView] / 1000.0;
    const double W = m_dFrameWidth;
    const CKdParamSteel& detail = m_pParamDocument->m_Steel;
    auto text = [&](double metres)
    { return SteelLengthText(metres, CKdEnum::Unit(detail.m_nLengthUnit), detail.GetParamPrec()); };
    auto line = [this](int slot) { return static_cast<CKdLineSteelMark*>(m_SteelMark.Mark(slot)); };
    auto isZero = [](double v) { return CKmRealOperator::RealEqual(v, 0.0, -1, -1); };
    const bool flatDeck = isZero(m_Contour.m_TransSlope.m_dLeftSlope) && isZero(m_Contour.m_TransSlope.m_dRightSlope);
    const bool verticalWebs = isZero(m_Contour.m_BoxGriderSection.m_dWebSlope);
    enum Form
    {
        One,   // one length
        Range, // shortest~longest
        Either, // shortest或longest
        First  // the shortest's text over both lengths
    };
    auto set = [&](int slot, Form form, double f, double sketch)
    {
        CKdLineSteelMark* l = line(slot);
        const double lo = l->m_dParam[0] * f;
        const double hi = l->m_dParam[1] * f;
        if (form == One)
        {
            l->SetLineLength(lo);
            l->m_strLine1 = text(lo);
        }
        else if (form == First)
        {
            l->SetLineLength(lo, hi);
            l->m_strLine1 = text(lo);
        }
        else
        {
            l->SetLineLength(lo, hi);
            l->m_strLine1 = text(lo) + (form == Range ? L"~" : L"或") + text(hi);
        }
        l->m_dDrawLine1 = sketch;
        l->CalLineSteelLen();
    };
    // A bar of one length without a length text.
    auto plain = [&](int slot, double f)
    {
        CKdLineSteelMark* l = line(slot);
        l->SetLineLength(l->m_dLength * f);
        l->m_strLine1 = CString();
        l->m_dDrawLine1 = W / 6.0;
        l->CalLineSteelLen();
    };
    set(SlotVert, flatDeck ? One : Range, sSect, 0.3 * W);
    if (m_SteelMark.Exists(SlotVertLower))
    {
        set(SlotVertLower, Range, sSect, W / 6.0);
        set(SlotVertUpper, Range, sSect, W / 6.0);
    }
    set(SlotTrans, verticalWebs ? One : Range, sSect, 0.3 * W);
    set(SlotTopChopDot, verticalWebs ? One : Range, sSect, 0.3 * W);
    set(SlotBotChopDot, verticalWebs ? One : Range, sSect, 0.3 * W);
    set(SlotPlanChopDot, One, sSect, 0.3 * W);
    set(SlotTransSide, Range, sSect, W / 6.0);
    set(SlotTransMiddle, Range, sSect, W / 6.0);
    const Form chop = m_bSolid ? First : Either;
    set(SlotTopChop, chop, sFacade, W / 6.0);
    set(SlotBotChop, chop, sFacade, W / 6.0);
    set(SlotPlanChop, chop, sFacade, W / 6.0);
    plain(SlotAux, sFacade);
    if (HasChannels())
    {
        for (int slot = SlotHoleSide; slot <= SlotHoleTie; ++slot)
            plain(slot, sFacade);
    }
    plain(SlotMesh, sFacade);
    // The solid wall's chamfer, plan chamfer, erection and manhole bars end
    // in 90° hooks.
    if (m_bSolid)
    {
        for (int slot : {int(SlotTopChop), int(SlotBotChop), int(SlotPlanChop), int(SlotPlanChopDot), int(SlotAux),
                         int(SlotHoleSide), int(SlotHoleSide + 1), int(SlotHoleSide + 2), int(SlotHoleTie)})
        {
            CKdLineSteelMark* l = line(slot);
            l->m_iStartType = l->m_iEndType = CKdLineSteelMark::EndHook90;
            l->CalLineSteelLen();
        }
    }
#endif
    return true;
}

#if !KXPLOT_PREVIEW_BUILD
void CKxDrawZeroDiaphragm1::DrawDetailStep(int slot, CKmPoint3d& at, double step, double scale)
{
    if (!m_SteelMark.Exists(slot))
        return;
    CKdObjectIdArray ids;
    DrawSteel(static_cast<CKdLineSteelMark*>(m_SteelMark.Mark(slot)), at, scale, &ids);
    KeepDetailCodeOffItsBar(ids);
    SetCurLayer(CKdEnum::LayerBundle);
    at.y -= step;
}

void CKxDrawZeroDiaphragm1::KeepDetailCodeOffItsBar(const CKdObjectIdArray& ids) const
{
    const CKdParamSteel& cfg = m_pParamDocument->m_Steel;
    const double r = cfg.m_dCircleSize;
    // The bar's outline (its pieces), its span and the code's circle.
    KxLabelRoom outline;
    CKmExtents3d bar;
    std::vector<int> others;
    for (int i = 0; i < ids.GetSize(); ++i)
    {
        CKmPointArray points;
        CKmExtents3d box;
        if (CKdDraw::GetPolylinePoints(ids[i], points) > 1)
        {
            outline.AddPolyline(points);
            for (int k = 0; k < points.GetSize(); ++k)
                bar.AddPoint(points[k]);
        }
        else
        {
            others.push_back(i);
        }
    }
    if (bar.ExtentsNull())
        return;
    // The leader's foot at three quarters of the bar; its length text
    // stands at a quarter, its break at the middle.
    const double span = bar.MaxPoint().x - bar.MinPoint().x;
    const double foot = bar.MinPoint().x + 0.65 * span;
    KxCircle circle;
    CKdObjectIdArray label;
    for (int i : others)
    {
        CKmExtents3d box;
        if (!CKdDraw::GetEntityGeomExtents(ids[i], box) || box.ExtentsNull() || box.MinPoint().x < foot)
            continue;
        label.Add(ids[i]);
        const double w = box.MaxPoint().x - box.MinPoint().x, h = box.MaxPoint().y - box.MinPoint().y;
        if (std::fabs(w - 2.0 * r) < 1e-6 && std::fabs(h - 2.0 * r) < 1e-6)
            circle = KxCircle{box.CenterPt(), r};
    }
    const double gap = KxLabelRoom::LabelGap(cfg.m_dTextHeight);
    if (!(circle.radius > 0.0) || outline.IsFree(circle, gap))
        return;
    const double reach = 0.25 * span;
    for (double back : KxStepsAlong(0.5, -reach, 0.0))
    {
        const KxCircle moved{circle.centre + CKmVector3d(back, 0.0, 0.0), r};
        if (back < 0.0 && outline.IsFree(moved, gap))
        {
            EditEntMove(label, CKmVector3d(back, 0.0, 0.0));
            return;
        }
    }
}

CKmPoint3d CKxDrawZeroDiaphragm1::DetailColumnTop(const CKmPoint3d& fallback) const
{
    const CKxSupportSteelNet& net = m_Steel.m_SteelCross.m_SupportSteelNet;
    const double m = net.m_dSpace > 0.0 ? net.m_dWidth / net.m_dSpace : 0.0;
    CKmPoint3d top = m_ptPlanFrame.GetSize() > 2 ? m_ptPlanFrame[2] : fallback;
    top.x -= 1.5 * m_dFrameMarginX;
    top.y -= m_SteelMark.Exists(SlotMesh) ? 80.0 + m : 20.0 + m;
    return top;
}
#endif

bool CKxDrawZeroDiaphragm1::DrawAllSteel(const CKmPoint3d& P, double, const CKmPoint3d& O)
{
#if !KXPLOT_PREVIEW_BUILD
    const CKmPoint3d C = DetailColumnTop(O);
    const double r1 = std::fabs(C.y - O.y) < 0.6 ? 10.0 : (C.y - O.y + m_dFrameMarginY) / 7.0;
    DrawDetailColumns(C, r1, At(P.x - 0.2 * m_dFrameWidth + m_dFrameWidth / 12.0, P.y - 20.0), false);
#else
    (void)P;
    (void)O;
#endif
    return true;
}

#if !KXPLOT_PREVIEW_BUILD
void CKxDrawZeroDiaphragm1::DrawDetailColumns(CKmPoint3d C, double r1, CKmPoint3d D, bool meshBesideChops)
{
    SetCurLayer(CKdEnum::LayerBundle);
    const double W = m_dFrameWidth;
    const double H = m_dFrameHeight;
    const double Y = m_dFrameMarginY;
    const double scale = m_dViewScale[kSectionView];
    auto draw = [&](int slot, CKmPoint3d& at, double step) { DrawDetailStep(slot, at, step, scale); };
    const bool mesh = m_SteelMark.Exists(SlotMesh);
    for (int slot : {int(SlotVert), int(SlotTrans), int(SlotTopChopDot), int(SlotBotChopDot), int(SlotPlanChopDot)})
        draw(slot, C, r1);

    const bool channels = m_SteelMark.Exists(SlotVertLower);
    // Column 2 and 3 rows: the manhole layout's six, one more with several
    // cells; the same pitch without manholes.
    const int k = 6 + (CellCount() > 1 ? 1 : 0);
    const double r2 = (H - 2.5 * Y) / k;
    const double y0 = D.y;
    if (channels)
    {
        for (int slot : {int(SlotVertLower), int(SlotVertUpper), int(SlotTransSide), int(SlotTransMiddle)})
            draw(slot, D, r2);
    }
    const double d1 = D.y;
    draw(SlotTopChop, D, r2);
    draw(SlotBotChop, D, r2);
    const double x3 = D.x - W / 6.0 + 0.4 * W;
    if (!HasChannels())
    {
        CKmPoint3d E = At(x3, d1);
        draw(SlotPlanChop, E, r2);
        draw(SlotAux, E, r2);
        D = meshBesideChops ? At(x3, D.y) : E;
    }
    else
    {
        if (mesh)
            draw(SlotPlanChop, D, r2);
        D = At(x3, y0);
        if (!mesh)
            draw(SlotPlanChop, D, r2);
        draw(SlotAux, D, r2);
        for (int slot = SlotHoleSide; slot <= SlotHoleTie; ++slot)
            draw(slot, D, r2);
    }
    draw(SlotMesh, D, r2);
}
#endif

bool CKxDrawZeroDiaphragm1::DrawDiaphragmDetailTable(const CKmPoint3d& anchor, double)
{
    return m_SteelMark.DrawDetailTable(*this, anchor, L"本梁段钢筋明细表");
}

bool CKxDrawZeroDiaphragm1::DrawDiaphragmTotalTable(const CKmPoint3d& anchor, double)
{
    // No concrete row: the diaphragms' concrete is counted with the zero block.
    return m_SteelMark.DrawTotalTable(*this, anchor, m_Contour.m_SpanLayout.m_iMidSpanCount + 1);
}

GIRDERPLOT_END_NAMESPACE

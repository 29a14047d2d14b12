// A-A: the longitudinal section along the left web's outer face, from the
// pier centre line to the far end of the first cantilever segment.
#include "CKxZeroBlockSheet.h"

#include "CKxBoxSectionMarkSet.h"
#include "KxChainParts.h"
#include "KxDrawLines.h"
#include "KxLabelRoom.h"
#include "KxPlotConstants.h"
#include "KxZeroBlockLines.h"
#include "SegmentBarDraw.h"
#include "SegmentBarText.h"

#include "CKrBoxSection.h"
#include "CKxTrigidContour.h"

#include <algorithm>
#include <cmath>

using KxZeroBlockLines::Less;

GIRDERPLOT_BEGIN_NAMESPACE

using KxDrawLines::At;

void CKxZeroBlockSheet::Arrow(const CKmPoint3d& p, double rotation, bool mirror)
{
    segmentbar::Arrow(*this, p, m_pParamDocument->m_Steel.m_dArrowSize, rotation, mirror ? 1 : 0);
}

void CKxZeroBlockSheet::DrawInnerLayerCodes(const CKmPoint3d& top, const CKmPoint3d& bottom,
                                             const CKmPoint3d& topEnd, const CKmPoint3d& bottomEnd)
{
    constexpr double kLeader = 5.0, kCodeGap = 1.0;
    const double r = m_pParamDocument->m_Steel.m_dCircleSize;
    const CString upper = Code(CKxBoxSectionMarkSet::SlotTopBottom);
    const CString lower = Code(CKxBoxSectionMarkSet::SlotBottomTop);
    if (top.y - bottom.y >= 2.0 * (kLeader + 2.0 * r) + kCodeGap)
    {
        DrawSteelCode(top, At(top.x, top.y - kLeader - r), upper);
        Arrow(top, KxPlot::kPi / 2.0);
        DrawSteelCode(bottom, At(bottom.x, bottom.y + kLeader + r), lower);
        Arrow(bottom, -KxPlot::kPi / 2.0);
        return;
    }
    // The lower circle one further out where the two would touch.
    const double step = std::fabs(topEnd.y - bottomEnd.y) < 2.0 * r + kCodeGap ? 2.0 * r + kCodeGap : 0.0;
    DrawSteelCode(topEnd, At(topEnd.x + kLeader + r, topEnd.y), upper);
    Arrow(topEnd, KxPlot::kPi);
    DrawSteelCode(bottomEnd, At(bottomEnd.x + kLeader + r + step, bottomEnd.y), lower);
    Arrow(bottomEnd, KxPlot::kPi);
}

CArray<double, double> CKxZeroBlockSheet::WebBarHeights() const
{
    CArray<double, double> h;
    const CKmPointArray& web = m_SteelSection.m_arrLeftWebOuterBar;
    if (web.GetSize() == 0 || m_SteelSection.m_pBoxSection == nullptr)
    {
        h.Add(0.0);
        return h;
    }
    // Entry 0 is the web's outer bottom corner; then the face bars upwards.
    const double y0 = m_SteelSection.m_pBoxSection->ptBotLeft.y;
    h.Add(0.0);
    for (int k = 0; k < web.GetSize(); ++k)
    {
        const double v = web[k].y - y0;
        if (v > h[h.GetSize() - 1] + 5e-9)
            h.Add(v);
    }
    return h;
}

double CKxZeroBlockSheet::FacadePageRight(const CKmPointArray& frame) const
{
    const double page = (frame[0].x + frame[1].x) / 2.0 - 2.0 * m_dFrameMarginX - m_dFrameWidth / 4.0;
    return page + m_dFrameMarginX + m_dFrameWidth;
}

double CKxZeroBlockSheet::FacadeDimsRight(const CKmPointArray& frame) const
{
    // The depth dimensions stand up to 14 right of 10 past the two laps.
    return frame[1].x + 2.0 * m_Steel.m_LongitudinalSteel.m_dLapLength + 40.0;
}

double CKxZeroBlockSheet::BeginView(const CKmPoint3d& pt, const wchar_t* name, int view)
{
    const double scale = m_dViewScale[view];
    DrawTitle(pt, name, segmentbar::ScaleText(scale));
    CreateDimstyleByScale(scale, 1, CKdEnum::UnitCM);
    SetCurDimstyle(scale);
    return scale;
}

bool CKxZeroBlockSheet::DrawSectionPages(const CKmPoint3d& origin, double planDrop, CKmPoint3d& plan)
{
    const double W = m_dFrameWidth;
    const double H = m_dFrameHeight;
    const double a = m_dFrameMarginX;
    const double b = m_dFrameMarginY;
    LoadFrame(PageOrigin(origin, 0));
    if (!DrawSection(origin + CKmVector3d(a + W / 2.0, b + H - 10.0, 0.0)))
        return false;
    ScaleToFacade();
    DrawNoteDim(origin + CKmVector3d(W / 2.0 - a, 3.0 * b - 20.0, 0.0), 0);
    for (int k = 1; k <= 2; ++k)
    {
        const CKmPoint3d page = PageOrigin(origin, k);
        LoadFrame(page);
        DrawNoteDim(page + CKmVector3d(W / 2.0 - 2.0 * a, 2.5 * b, 0.0), 0);
        const CKmPoint3d title = page + CKmVector3d(2.0 * a + W / 4.0, b + H - 20.0, 0.0);
        if (k == 1)
            DrawOuterSectFacade(title);
        else
            DrawInnerSectFacade(title);
    }
    LoadFrame(PageOrigin(origin, 3));
    plan = PageOrigin(origin, 3) + CKmVector3d(a + W / 2.0, b + H - planDrop, 0.0);
    return true;
}

int CKxZeroBlockSheet::DrawOuterSectFacade(const CKmPoint3d& pt)
{
    BeginView(pt, L"A-A", KxPlot::kFacadeView);
    DrawFacadeOuterFrame(pt - CKmVector3d(0.0, 30.0, 0.0));
    DrawOuterSectLongitudinal();
    DrawOuterSectTopPointBar();
    DrawOuterSectBotPointBar();
    DrawStirrup();
    DrawOuterSectAuxiliary();
    DimOuterSectFacade();
    return 0;
}

int CKxZeroBlockSheet::DrawFacadeOuterFrame(const CKmPoint3d& origin)
{
    CKxTrigidContour law = Rigid();
    law.InitModulus();
    const double L0 = law.m_LongitudinalStag.m_dZeroBlockLength;
    const double S1 = law.m_LongitudinalStag.m_adSegmentLength[0];
    const double H0 = law.m_BeamDepth.m_dPierHeigh;
    const double H1 = law.GetBeamDepth(law.GetCantileverSectX(1));
    const double W = L0 / 2.0 + S1;
    const CKmPoint3d P0 = At(origin.x - W / 2.0, origin.y);
    const CKmPoint3d P1 = At(origin.x + W / 2.0, origin.y);
    const CKmPoint3d P2 = At(P1.x, origin.y - H1);
    const CKmPoint3d P3 = At(P1.x - S1, origin.y - H0);
    const CKmPoint3d P4 = At(P0.x, origin.y - H0);
    for (const CKmPoint3d& p : {P0, P1, P2, P3, P4})
        m_OuterFramePts.Add(p);
    SetCurLayer(CKdEnum::LayerOutline);
    CreateEntLine(P0, P1, static_cast<CKdObjectId*>(nullptr));
    CreateEntLine(P2, P3, static_cast<CKdObjectId*>(nullptr));
    CreateEntLine(P3, P4, static_cast<CKdObjectId*>(nullptr));
    SetCurLayer(CKdEnum::LayerDashed);
    CreateEntLine(P1, P2, static_cast<CKdObjectId*>(nullptr));
    SetCurLayer(CKdEnum::LayerCenter);
    CreateEntLine(P0, P4, static_cast<CKdObjectId*>(nullptr));
    return 1;
}

namespace
{
// The facade's levels and spacings (facade units).
struct FacadeLevels
{
    double L0 = 0.0, LL = 0.0, sT = 0.0, sV = 0.0, sS = 0.0, aL = 0.0, aV = 0.0;
    double yT = 0.0, yB = 0.0;
    int quincunx = 0;
};
} // namespace

static FacadeLevels Levels(const CKxZeroBlockSheet& z, const CArray<double, double>& h)
{
    FacadeLevels v;
    const CKxTrigidContour& t = z.m_Contour.m_TrigidContour[z.m_TrigidIndex];
    v.L0 = t.m_LongitudinalStag.m_dZeroBlockLength;
    v.LL = z.m_Steel.m_LongitudinalSteel.m_dLapLength;
    v.sT = z.m_Steel.m_TransverseSteel.m_dSpace;
    v.sV = z.m_Steel.m_Stirrup.m_dSpace;
    v.sS = z.m_Steel.m_LongitudinalSteel.m_dSideSpace;
    v.aL = z.m_Steel.m_AuxiliarySteel.m_dLongSpace;
    v.aV = z.m_Steel.m_AuxiliarySteel.m_dVertSpace;
    v.quincunx = z.m_Steel.m_AuxiliarySteel.m_iQuincunx;
    const double s0 = z.m_dViewScale[0];
    const CKdSteelMark* m9 = z.m_SteelMark.Mark(CKxBoxSectionMarkSet::SlotTransTopTop);
    const CKdSteelMark* m0 = z.m_SteelMark.Mark(CKxBoxSectionMarkSet::SlotTopTop);
    const double d9 = m9 ? m9->GetSteelOutDiam() : 0.0;
    const double d0 = m0 ? m0->GetSteelOutDiam() : 0.0;
    const double dT = z.m_Steel.m_SteelProtection.m_dTopSlabTopCover + (d9 + d0 / 2.0) / s0;
    v.yT = z.m_OuterFramePts[0].y - dT;
    v.yB = z.m_OuterFramePts[4].y + (h.GetSize() > 1 ? h[1] : 0.0);
    return v;
}

int CKxZeroBlockSheet::DrawOuterSectLongitudinal()
{
    const CArray<double, double> h = WebBarHeights();
    const FacadeLevels v = Levels(*this, h);
    const CKmPoint3d& P0 = m_OuterFramePts[0];
    const CKmPoint3d& P1 = m_OuterFramePts[1];
    const CKmPoint3d& P4 = m_OuterFramePts[4];
    SetCurLayer(CKdEnum::LayerBundle);
    CreateEntLine(At(P0.x, v.yT), At(P1.x + 2.0 * v.LL, v.yT), static_cast<CKdObjectId*>(nullptr));
    const int n = h.GetSize();
    const int nB = std::clamp(m_SteelSection.m_iWebFootCount, 0, std::max(0, n - 2));
    const int nM = std::clamp(m_SteelSection.m_iLeftWebMidCount, 0, std::max(0, n - 2 - nB));
    const double h1 = n > 1 ? h[1] : 0.0;
    const double xR = P0.x + v.L0 / 2.0;
    // The bottom bar and the bottom zone: flat over the zero block, along the
    // chord over the segment, ending one or two laps past it.
    for (int i = 1; i <= nB + 1 && i < n; ++i)
    {
        const double y = P4.y + h[i];
        const double X = i == 1 || i % 2 == 1 ? P1.x + 2.0 * v.LL : P1.x + v.LL;
        const double rise = h1 + (i - 1) * v.sS;
        CreateEntLine(At(P0.x, y), At(xR, y), static_cast<CKdObjectId*>(nullptr));
        CreateEntLine(At(X, ChordY(X) + rise), At(xR, y), static_cast<CKdObjectId*>(nullptr));
    }
    for (int k = nB + 2; k <= nB + nM + 1 && k < n; ++k)
        CreateEntLine(At(P0.x, P4.y + h[k]), At(P1.x, P4.y + h[k]), static_cast<CKdObjectId*>(nullptr));
    const int first = nB + nM + 2;
    const int m = std::max(0, n - first);
    for (int k = 0; k < m; ++k)
    {
        const double y = P4.y + h[first + k];
        const double X = (m - 1 - k) % 2 == 0 ? P1.x + 2.0 * v.LL : P1.x + v.LL;
        CreateEntLine(At(P0.x, y), At(X, y), static_cast<CKdObjectId*>(nullptr));
    }
    return 1;
}

int CKxZeroBlockSheet::DrawOuterSectTopPointBar()
{
    const FacadeLevels v = Levels(*this, WebBarHeights());
    const CKmPoint3d& P0 = m_OuterFramePts[0];
    const CKmPoint3d& P1 = m_OuterFramePts[1];
    if (v.sT <= 0.0)
        return 1;
    for (double x = P0.x + v.sT / 2.0; Less(x, P1.x); x += v.sT)
    {
        const CKmPoint3d p = At(x, v.yT + 0.4);
        DrawPointBar(p, 1.0);
        m_OuterTopBarPts.Add(p);
    }
    return 1;
}

int CKxZeroBlockSheet::DrawOuterSectBotPointBar()
{
    const CArray<double, double> h = WebBarHeights();
    const FacadeLevels v = Levels(*this, h);
    const CKmPoint3d& P3 = m_OuterFramePts[3];
    const double h1 = h.GetSize() > 1 ? h[1] : 0.0;
    for (int k = 0; k < m_OuterTopBarPts.GetSize(); ++k)
    {
        const double x = m_OuterTopBarPts[k].x;
        const CKmPoint3d p = Less(x, P3.x) ? At(x, v.yB - 0.4) : At(x, ChordY(x) + h1 - 0.4);
        DrawPointBar(p, 1.0);
        m_OuterBotBarPts.Add(p);
    }
    return 1;
}

int CKxZeroBlockSheet::Analyse0StirrupNum() const
{
    if (m_OuterFramePts.GetSize() < 5)
        return 0;
    const double sV = m_Steel.m_Stirrup.m_dSpace;
    const double L0 = Rigid().m_LongitudinalStag.m_dZeroBlockLength;
    const double x0 = m_OuterFramePts[0].x;
    if (sV <= 0.0)
        return 0;
    int count = 0;
    while (Less(x0 + sV / 2.0 - 0.4 + count * sV, x0 + L0 / 2.0))
        ++count;
    return count;
}

int CKxZeroBlockSheet::DrawStirrup()
{
    const CArray<double, double> h = WebBarHeights();
    const FacadeLevels v = Levels(*this, h);
    const CKmPoint3d& P0 = m_OuterFramePts[0];
    const CKmPoint3d& P1 = m_OuterFramePts[1];
    const double h1 = h.GetSize() > 1 ? h[1] : 0.0;
    const int N = Analyse0StirrupNum();
    m_dStirrupMaxLen = 0.0;
    m_dStirrupMinLen = -1.0;
    if (v.sV <= 0.0)
        return 1;
    int k = 0;
    for (; k < N; ++k)
    {
        const double x = P0.x + v.sV / 2.0 - 0.4 + k * v.sV;
        CreateEntLine(At(x, v.yT), At(x, v.yB), static_cast<CKdObjectId*>(nullptr));
    }
    for (;; ++k)
    {
        const double x = P0.x + v.sV / 2.0 - 0.4 + k * v.sV;
        if (!Less(x, P1.x))
            break;
        const CKmPoint3d a = At(x, v.yT);
        const CKmPoint3d b = At(x, ChordY(x) + h1);
        CreateEntLine(a, b, static_cast<CKdObjectId*>(nullptr));
        const double len = a.DistanceTo(b);
        if (m_dStirrupMinLen < 0.0 || len < m_dStirrupMinLen)
            m_dStirrupMinLen = len;
        m_dStirrupMaxLen = std::max(m_dStirrupMaxLen, len);
    }
    // Section units; no first-segment stirrup leaves both at 0.
    const double f = m_dViewScale[KxPlot::kFacadeView] / m_dViewScale[KxPlot::kSectionView];
    m_dStirrupMinLen = m_dStirrupMinLen < 0.0 ? 0.0 : m_dStirrupMinLen * f;
    m_dStirrupMaxLen *= f;
    return 1;
}

int CKxZeroBlockSheet::DrawOuterSectAuxiliary()
{
    const FacadeLevels v = Levels(*this, WebBarHeights());
    if (m_OuterTopBarPts.GetSize() == 0 || v.aL <= 0.0 || m_SteelSection.m_pBoxSection == nullptr)
        return 1;
    const CKmPoint3d& P2 = m_OuterFramePts[2];
    const CKmPoint3d& P4 = m_OuterFramePts[4];
    const double y0 = m_SteelSection.m_pBoxSection->ptBotLeft.y;
    const CKmPointArray& E = m_SteelSection.m_arrAuxPoint;
    const double x0 = m_OuterTopBarPts[0].x;
    for (int k = 0; k < E.GetSize(); ++k)
        for (double x = x0; Less(x, P2.x); x += 2.0 * v.aL)
            DrawPointBar(At(x, P4.y + E[k].y - y0), 1.0);
    const int rows = v.quincunx ? E.GetSize() - 1 : E.GetSize();
    const double lift = v.quincunx ? v.aV : 0.0;
    for (int k = 0; k < rows; ++k)
        for (double x = x0 + v.aL; Less(x, P2.x); x += 2.0 * v.aL)
            DrawPointBar(At(x, P4.y + E[k].y - y0 + lift), 1.0);
    return 1;
}

int CKxZeroBlockSheet::DimOuterSectFacade()
{
    const CArray<double, double> h = WebBarHeights();
    const FacadeLevels v = Levels(*this, h);
    const CKmPoint3d& P0 = m_OuterFramePts[0];
    const CKmPoint3d& P1 = m_OuterFramePts[1];
    const CKmPoint3d& P2 = m_OuterFramePts[2];
    const CKmPoint3d& P4 = m_OuterFramePts[4];
    const double s0 = m_dViewScale[KxPlot::kFacadeView];
    const double r = m_pParamDocument->m_Steel.m_dCircleSize;
    SetCurLayer(CKdEnum::LayerDim);
    CKmPointArray chain;
    const double yTop = P0.y + 10.0;
    for (double x : {P0.x, P1.x, P1.x + v.LL, P1.x + 2.0 * v.LL})
        chain.Add(At(x, yTop));
    CreateEntContinueDimension(chain, CKdEnum::DimHorizontal, 4.0, 4.0);
    chain.RemoveAll();
    chain.Add(At(P0.x, yTop));
    for (int k = 0; k < m_OuterTopBarPts.GetSize(); ++k)
        chain.Add(At(m_OuterTopBarPts[k].x, yTop));
    chain.Add(At(P1.x, yTop));
    CreateEntContinueDimension(chain, CKdEnum::DimHorizontal, 0.0, 4.0);
    chain.RemoveAll();
    const double yLow = P4.y - 10.0;
    for (double x : {P4.x, P4.x + v.L0 / 2.0, P1.x})
        chain.Add(At(x, yLow));
    CreateEntContinueDimension(chain, CKdEnum::DimHorizontal, 0.0, -4.0);
    chain.RemoveAll();
    // The bar levels' chains print parts that add up to the depth beside them.
    chain.Add(At(P4.x - 10.0, P4.y));
    for (int k = 1; k < h.GetSize(); ++k)
        chain.Add(At(P4.x - 10.0, P4.y + h[k]));
    chain.Add(At(P4.x - 10.0, P0.y));
    CreateEntAlignDimension(chain[0], chain[chain.GetSize() - 1], CKdEnum::DimVertical, 0.0, -9.0,
                            KxChainWholeText(*this, chain, CKdEnum::DimVertical), static_cast<CKdObjectId*>(nullptr));
    KxChainDimension(*this, chain, CKdEnum::DimVertical, 0.0, -4.0);
    chain.RemoveAll();
    const double xr = P2.x + 2.0 * v.LL + 10.0;
    segmentbar::SingleDim(*this, At(xr, P2.y), At(xr, P1.y), CKdEnum::DimVertical, m_adOuterEndDepthDim[0],
                          m_adOuterEndDepthDim[1]);
    for (int k = 0; k < h.GetSize(); ++k)
        chain.Add(At(xr, P4.y + h[k]));
    chain.Add(At(xr, P0.y));
    KxChainDimension(*this, chain, CKdEnum::DimVertical, 0.0, 4.0);
    const CKmPoint3d d1 = At(P4.x, P0.y + 25.0);
    DrawSectionSymbol(At(P4.x, P4.y - 20.0), d1, L"D", 1, d1);

    // Labels.
    const int n = h.GetSize();
    const double hLast = h[n - 1];
    const double hTop = P1.y - (P4.y + hLast);
    const double h1 = n > 1 ? h[1] : 0.0;
    // The codes' circles, which the stirrups' leaders keep off.
    constexpr double kCircleGap = 0.5;
    KxLabelRoom codes;
    auto code = [&](const CKmPoint3d& from, const CKmPoint3d& centre, int slot)
    {
        DrawSteelCode(from, centre, Code(slot));
        codes.AddCircle(KxCircle{centre, r});
    };
    CKmPoint3d A = At(P1.x + 1.5 * v.LL, v.yT);
    code(A, At(A.x, v.yT + 5.0 + r), CKxBoxSectionMarkSet::SlotTopTop);
    Arrow(A, -KxPlot::kPi / 2.0);
    if (n > 1)
    {
        A = At(P1.x + 1.5 * v.LL, ChordY(P1.x + 1.5 * v.LL) + h1);
        code(A, At(A.x, A.y - 5.0 - r), CKxBoxSectionMarkSet::SlotBottomBottom);
        Arrow(A, KxPlot::kPi / 2.0);
    }
    const double yCode3 = n > 1 ? ChordY(P1.x + 1.5 * v.LL) + h1 - 5.0 - r : P4.y - 5.0 - r;
    if (n > 2)
    {
        const int nB = std::clamp(m_SteelSection.m_iWebFootCount, 0, n - 2);
        const int nM = std::clamp(m_SteelSection.m_iLeftWebMidCount, 0, n - 2 - nB);
        // The bottom zone, labelled below the bottom bar's code.
        if (nB > 0)
        {
            const double x = P1.x + 0.5 * v.LL;
            A = At(x, ChordY(x) + h1 + nB * v.sS);
            // Where the bottom bar's circle beside it is nearer than its
            // diameter (a small scale), it steps down, a quarter radius at a
            // time, clear of it.
            CKmPoint3d centre = At(A.x, yCode3);
            for (const double step : KxStepsAlong(r / 4.0, -(2.0 * r + kCircleGap), 0.0))
            {
                if (codes.IsFree(KxCircle{At(A.x, yCode3 + step), r}, kCircleGap))
                {
                    centre.y = yCode3 + step;
                    break;
                }
            }
            code(A, centre, CKxBoxSectionMarkSet::SlotSideOuterA);
            for (int k = 0; k < nB; ++k)
                Arrow(At(A.x, A.y - k * v.sS), KxPlot::kPi / 2.0);
        }
        // The middle zone: a line up past its bars, the code left of the
        // pier centre line; the line stops at the last web-face bar.
        if (nM > 0 && m_SteelMark.Exists(CKxBoxSectionMarkSet::SlotSideOuterB))
        {
            const double x = P0.x + 4.0 * v.sT - 0.4;
            const int top = std::min(nB + nM + 5, n - 1);
            const CKmPoint3d B = At(x, P4.y + h[top] - 0.5 * v.sS);
            SetCurLayer(CKdEnum::LayerDim);
            CreateEntLine(At(x, P4.y + h[nB + 2]), B, static_cast<CKdObjectId*>(nullptr));
            code(B, At(P0.x - 5.0, B.y), CKxBoxSectionMarkSet::SlotSideOuterB);
            for (int k = nB + 2; k <= nB + nM + 1; ++k)
                Arrow(At(x, P4.y + h[k]), -KxPlot::kPi / 2.0, true);
        }
        // The upper face bars, labelled above the highest.
        const int first = std::min(nB + nM + 2, n - 1);
        A = At(P2.x + 0.75 * v.LL, P4.y + h[first]);
        code(A, At(A.x, P4.y + hLast + 5.0 + r), CKxBoxSectionMarkSet::SlotSideOuter);
        for (int k = first; k < n; ++k)
            Arrow(At(A.x, P4.y + h[k]), -KxPlot::kPi / 2.0, true);
    }
    if (m_OuterTopBarPts.GetSize() >= 2)
    {
        CKdObjectIdArray ids;
        KxCircle circle;
        if (DrawMirrorSteelCode(m_OuterTopBarPts, 4.0, 4.0, Code(CKxBoxSectionMarkSet::SlotTransTopTop), &ids) &&
            ids.GetSize() >= 2 && KxLabelRoom::MeasureCircle(*this, ids[ids.GetSize() - 2], circle))
            codes.AddCircle(circle);
    }
    DimOuterSectCollectors(h, hTop, codes);
    const int N = Analyse0StirrupNum();
    if (N > 0)
    {
        A = At(P0.x + v.sV / 2.0 - 0.4 + (N - 1) * v.sV, P0.y - hTop / 4.0);
        // Where the erection bars' circle left of the view is too near (a
        // shallow top zone), the code steps up or down, nearer first, half a
        // radius at a time within the stirrups, clear of the circles.
        for (const double step :
             KxStepsAlong(r / 2.0, std::min(0.0, v.yB + r - A.y), std::max(0.0, v.yT - A.y)))
        {
            const CKmPoint3d c = At(P0.x - 5.0, A.y + step);
            if (codes.IsFree(KxCircle{c, r}, kCircleGap) &&
                codes.IsClearOfCircles(KxSegmentRect(At(A.x, c.y), At(c.x + r, c.y)), kCircleGap))
            {
                A.y = c.y;
                break;
            }
        }
        code(A, At(P0.x - 5.0, A.y), CKxBoxSectionMarkSet::SlotStirrupLeft);
        for (int k = 0; k < N; ++k)
            Arrow(At(A.x - k * v.sV, A.y), 0.0, true);
        CKmPoint3d B = At(A.x + v.sV, P0.y - 0.2 * hTop);
        if (Less(B.x, P1.x))
        {
            // The leader runs right past the upper face bars' circle: where
            // it would meet a circle it steps down, half a radius at a
            // time, as long as it crosses every stirrup it points at.
            const double xc = P1.x + 2.0 * v.LL + 5.0;
            const double lowest = std::max(ChordY(B.x), ChordY(P1.x)) + h1 + r;
            for (double y = B.y; y > lowest; y -= r / 2.0)
            {
                const KxTextRect leader = KxSegmentRect(At(B.x, y), At(xc - r, y));
                if (codes.IsClearOfCircles(leader, kCircleGap) && codes.IsFree(KxCircle{At(xc, y), r}, kCircleGap))
                {
                    B.y = y;
                    break;
                }
            }
            DrawSteelCode(B, At(xc, B.y), Code(SlotSegStirrupLeft));
            for (double x = B.x; Less(x, P1.x); x += v.sV)
                Arrow(At(x, B.y), -KxPlot::kPi, false);
        }
    }
    (void)s0;
    return 1;
}

void CKxZeroBlockSheet::DrawBottomCollector(const CKmPointArray& dots, const CKmPoint3d& c2, const CKmPoint3d& c3,
                                            const CKmPoint3d& foot, double d, int slot)
{
    if (dots.GetSize() == 0)
        return;
    const double t = 100.0 / m_dViewScale[KxPlot::kFacadeView];
    auto chord = [&](double x)
    { return std::fabs(c2.x - c3.x) < 5e-9 ? c3.y : c3.y + (c2.y - c3.y) * (x - c3.x) / (c2.x - c3.x); };
    // Ticks from the dots to a collector d above the soffit: flat over the
    // zero block, along the chord beyond it.
    const CKmPoint3d G = At(c3.x, c3.y + d);
    const double xK = dots[dots.GetSize() - 1].x - t;
    SetCurLayer(CKdEnum::LayerDim);
    if (xK > G.x + 5e-9)
        CreateEntLine(At(xK, chord(xK) + d), G, static_cast<CKdObjectId*>(nullptr));
    for (int j = 0; j < dots.GetSize(); ++j)
    {
        const double x = dots[j].x - t;
        const double y = x < c3.x - 5e-9 ? foot.y + d : chord(x) + d;
        CreateEntLine(At(x, y), dots[j], static_cast<CKdObjectId*>(nullptr));
    }
    DrawSteelCode(G, At(foot.x - 5.0, foot.y + d), Code(slot));
}

void CKxZeroBlockSheet::DimOuterSectCollectors(const CArray<double, double>& h, double hTop, KxLabelRoom& codes)
{
    const FacadeLevels v = Levels(*this, h);
    const CKmPoint3d& P0 = m_OuterFramePts[0];
    const CKmPoint3d& P2 = m_OuterFramePts[2];
    const CKmPoint3d& P3 = m_OuterFramePts[3];
    const CKmPoint3d& P4 = m_OuterFramePts[4];
    const double t = 100.0 / m_dViewScale[KxPlot::kFacadeView];
    const double h1 = h.GetSize() > 1 ? h[1] : 0.0;
    const double r = m_pParamDocument->m_Steel.m_dCircleSize;
    DrawBottomCollector(m_OuterBotBarPts, P2, P3, P4, h1 - 4.4, CKxBoxSectionMarkSet::SlotTransBottomBottom);
    if (m_OuterBotBarPts.GetSize() > 0)
        codes.AddCircle(KxCircle{At(P4.x - 5.0, P4.y + h1 - 4.4), r});
    // Slot 30: ticks from the highest erection bars of each column.
    const CKmPointArray& E = m_SteelSection.m_arrAuxPoint;
    if (E.GetSize() == 0 || m_OuterTopBarPts.GetSize() == 0 || v.aL <= 0.0 || m_SteelSection.m_pBoxSection == nullptr)
        return;
    const double x0 = m_OuterTopBarPts[0].x;
    const double p = v.quincunx ? 2.0 * v.aL : v.aL;
    int c = 0;
    while (x0 + c * p < P2.x - 5e-9)
        ++c;
    if (c == 0)
        return;
    const double cc = v.quincunx ? 2.0 * c - 2.0 : c - 1.0;
    const double y30 = P0.y - 0.75 * hTop;
    const double yE = P4.y + E[E.GetSize() - 1].y - m_SteelSection.m_pBoxSection->ptBotLeft.y;
    SetCurLayer(CKdEnum::LayerDim);
    for (int j = 0; j < c; ++j)
        CreateEntLine(At(x0 + j * p, yE), At(x0 + j * p - t, y30), static_cast<CKdObjectId*>(nullptr));
    DrawSteelCode(At(x0 + v.aL * cc - t, y30), At(P0.x - 5.0, y30), Code(CKxBoxSectionMarkSet::SlotAuxiliary));
    codes.AddCircle(KxCircle{At(P0.x - 5.0, y30), r});
}

GIRDERPLOT_END_NAMESPACE

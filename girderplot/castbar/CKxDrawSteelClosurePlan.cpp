// The closure's plan on page 2: "半C-C" through the top slab (flange tip to
// centre line) above "半D-D" through the bottom slab (centre line to the
// bottom slab's left corner). A section point at x maps to y_t - (x - x_tip)
// in the upper half and to y_b + (x - x_bl) in the lower half.
#include "CKxDrawSteelClosure.h"

#include "CKxBoxSectionMarkSet.h"
#include "KxChainParts.h"
#include "KxDimRows.h"
#include "KxPlotConstants.h"
#include "SegmentBarText.h"

#include "CKrBoxSection.h"
#include "CKxTrigidContour.h"

#include "CKdContinueDimInfo.h"

#include "CKmCurrency.h"
#include "CKmRealOperator.h"
#include "CKmStringOperator.h"

#include <cmath>
#include <cwchar>

GIRDERPLOT_BEGIN_NAMESPACE

using namespace KxPlot;

namespace
{
using Set = CKxBoxSectionMarkSet;

CKdContinueDimInfo ChainInfo()
{
    CKdContinueDimInfo info;
    info.SetUnit(true, true, true);
    info.m_bMoveLastText = 0;
    return info;
}
} // namespace

double CKxDrawSteelClosure::PlanTopWidth() const
{
    return m_Contour.m_BoxGriderSection.m_dTopWidth;
}

double CKxDrawSteelClosure::PlanBottomWidth() const
{
    const CKrBoxSection* s = m_SteelSection.m_pBoxSection;
    return s ? s->ptBotRight.x - s->ptBotLeft.x : 0.0;
}

int CKxDrawSteelClosure::DrawPlan(const CKmPoint3d& origin)
{
    if (m_SteelSection.m_pBoxSection == nullptr)
        return 0;
    const double scale = m_dViewScale[kPlanView];
    const double wt = PlanTopWidth();
    const double wb = PlanBottomWidth();
    // The plan's top edge 33 below the title keeps the overall width over
    // the top chain (22.5 above that edge at its text's top) clear of the
    // title's underline; "半D-D" stands 20 below the plan.
    const double top = origin.y - 33.0;
    DrawTitle(origin, L"半C-C", segmentbar::ScaleText(scale));
    OpenView(CKmPoint3d(origin.x, top - 10.0 - (wt + wb) / 2.0 - 10.0, 0.0), L"半D-D", scale);
    DrawPlanOuter(CKmPoint3d(origin.x, top, 0.0));
    DrawTLongitudinal();
    DrawBLongitudinal();
    RowPlanColumns();
    DrawPlanTransverse();
    DrawTPlanAuxiliary();
    DrawBPlanAuxiliary();
    DimPlan();
    return 0;
}

int CKxDrawSteelClosure::DrawPlanOuter(const CKmPoint3d& o)
{
    const double L = m_CloseLength;
    const double h = (PlanTopWidth() + PlanBottomWidth()) / 2.0;
    m_PlanPoints.Add(CKmPoint3d(o.x - L / 2.0, o.y, 0.0));
    m_PlanPoints.Add(CKmPoint3d(o.x + L / 2.0, o.y, 0.0));
    m_PlanPoints.Add(CKmPoint3d(o.x + L / 2.0, o.y - h, 0.0));
    m_PlanPoints.Add(CKmPoint3d(o.x - L / 2.0, o.y - h, 0.0));
    const CKmPointArray& p = m_PlanPoints;
    SetCurLayer(CKdEnum::LayerOutline);
    CreateEntLine(p[0], p[1], static_cast<CKdObjectId*>(nullptr));
    CreateEntLine(p[2], p[3], static_cast<CKdObjectId*>(nullptr));
    SetCurLayer(CKdEnum::LayerDashed);
    CreateEntLine(p[1], p[2], static_cast<CKdObjectId*>(nullptr));
    CreateEntLine(p[0], p[3], static_cast<CKdObjectId*>(nullptr));
    SetCurLayer(CKdEnum::LayerCenter);
    const double yc = PlanCentreY();
    CreateEntLine(CKmPoint3d(p[0].x - 5.0, yc, 0.0),
                  CKmPoint3d(p[1].x + m_Steel.m_LongitudinalSteel.m_dLapLength, yc, 0.0),
                  static_cast<CKdObjectId*>(nullptr));
    return 0;
}

double CKxDrawSteelClosure::PlanCentreY() const
{
    return m_PlanPoints.GetSize() < 4 ? 0.0 : m_PlanPoints[0].y - PlanTopWidth() / 2.0;
}

// A chain of heights at x, a half-width dimension beside it; right side:
// offsets positive. The top half's chain goes first; the bottom half's
// texts keep clear of it where the two meet at the centre line, and both
// print a fitted spacing they share alike.
void CKxDrawSteelClosure::DimPlanSide(CKmPointArray chain, double x, double yEdge, const CString& half, bool right)
{
    const double yc = PlanCentreY();
    const double rho = m_pParamDocument->m_Steel.m_dCircleSize;
    const double sign = right ? 1.0 : -1.0;
    const bool top = yEdge > yc;
    chain[0] = CKmPoint3d(right ? x + 9.0 : x - 9.0 - rho, yEdge, 0.0);
    CKdContinueDimInfo info = ChainInfo();
    SetCurLayer(CKdEnum::LayerDim);
    // The parts add up to the printed half width.
    CKdObjectIdArray ids;
    const int fine = KxSharedFineDecimals(*this, PlanTopChain(), PlanBottomChain(), CKdEnum::DimVertical);
    KxChainDimension(*this, chain, CKdEnum::DimVertical, 0.0, 5.0 * sign, info,
                     std::wcstod(half.GetString(), nullptr) / 2.0, &ids, fine);
    KxKeepEndTextOnItsSide(ids, yc, CKdEnum::DimVertical);
    CKdObjectIdArray& topIds = m_PlanTopChainIds[right ? 1 : 0];
    if (top)
        topIds.Copy(ids);
    else
        KxKeepChainsApart(topIds, ids, CKdEnum::DimVertical);
    m_PlanColumnX[right ? 1 : 0] = chain[0].x;
    m_PlanChainIds[right ? 1 : 0].Append(ids);
    const double xh = right ? x + 18.0 : x - 18.0 - rho;
    CKdObjectId overall;
    CreateEntAlignDimension(CKmPoint3d(xh, yEdge, 0.0), CKmPoint3d(xh, yc, 0.0), CKdEnum::DimVertical, 0.0,
                            5.0 * sign, half + L"/2", &overall);
    if (!top)
        ids.Append(topIds);
    KxKeepClearOfChain(overall, ids, CKdEnum::DimVertical);
    m_PlanHalfWidthIds[right ? 1 : 0].Add(overall);
}

void CKxDrawSteelClosure::RowPlanColumns()
{
    // Beside each end the bar chains, then the half widths, each row clear
    // of the texts and extension-line ends of the chains inside it.
    for (int side = 0; side < 2; ++side) {
        if (m_PlanChainIds[side].GetSize() == 0)
            continue;
        KxDimRows rows(*this, CKdEnum::DimVertical, m_PlanColumnX[side], side == 0 ? -1.0 : 1.0);
        rows.Add(m_PlanChainIds[side]);
        rows.Add(m_PlanHalfWidthIds[side]);
        // A text of a part at the centre line that slid along the column
        // goes back to its own half.
        CKdObjectIdArray bottom;
        for (int i = m_PlanTopChainIds[side].GetSize(); i < m_PlanChainIds[side].GetSize(); ++i)
            bottom.Add(m_PlanChainIds[side][i]);
        KxKeepEndTextOnItsSide(m_PlanTopChainIds[side], PlanCentreY(), CKdEnum::DimVertical);
        KxKeepEndTextOnItsSide(bottom, PlanCentreY(), CKdEnum::DimVertical);
    }
}

CKmPointArray CKxDrawSteelClosure::PlanTopChain() const
{
    const CKmPointArray& p = m_PlanPoints;
    const CKrBoxSection* s = m_SteelSection.m_pBoxSection;
    CKmPointArray chain;
    if (p.GetSize() < 4 || s == nullptr)
        return chain;
    const CKmPointArray& bars = m_SteelSection.m_arrTopBar;
    const int n = (bars.GetSize() - 2) / 2;
    chain.Add(p[0]);
    for (int i = 1; i <= n; ++i)
        chain.Add(CKmPoint3d(p[0].x, p[0].y - (bars[i].x - s->ptTopLeft.x), 0.0));
    if (chain.GetSize() > 1 && chain[chain.GetSize() - 1].y > PlanCentreY())
        chain.Add(CKmPoint3d(p[0].x, PlanCentreY(), 0.0));
    return chain;
}

std::vector<double> CKxDrawSteelClosure::PlanBottomBars() const
{
    const CKmPointArray& p = m_PlanPoints;
    const CKrBoxSection* s = m_SteelSection.m_pBoxSection;
    const CKmPointArray& bars = m_SteelSection.m_arrBotBar;
    std::vector<double> ys;
    if (p.GetSize() < 4 || s == nullptr || bars.GetSize() < 2)
        return ys;
    const double yc = PlanCentreY();
    const int k = BottomWebBarCount();
    for (int j = 1; j < bars.GetSize(); ++j) {
        const double y = p[3].y + (bars[j].x - s->ptBotLeft.x);
        if (j > k && y >= yc)
            break;
        ys.push_back(y);
    }
    return ys;
}

CKmPointArray CKxDrawSteelClosure::PlanBottomChain() const
{
    const std::vector<double> ys = PlanBottomBars();
    CKmPointArray chain;
    if (ys.empty())
        return chain;
    const double xl = m_PlanPoints[0].x;
    chain.Add(m_PlanPoints[3]);
    for (double y : ys)
        chain.Add(CKmPoint3d(xl, y, 0.0));
    if (ys.back() < PlanCentreY())
        chain.Add(CKmPoint3d(xl, PlanCentreY(), 0.0));
    return chain;
}

int CKxDrawSteelClosure::DrawTLongitudinal()
{
    for (int side = 0; side < 2; ++side) {
        m_PlanTopChainIds[side].RemoveAll();
        m_PlanChainIds[side].RemoveAll();
        m_PlanHalfWidthIds[side].RemoveAll();
    }
    const CKmPointArray chain = PlanTopChain();
    const int n = (m_SteelSection.m_arrTopBar.GetSize() - 2) / 2;
    if (chain.GetSize() < 2 || n < 1)
        return 0;
    const CKmPointArray& p = m_PlanPoints;
    const double xl = p[0].x;
    const double xr = p[1].x;
    const double yt = p[0].y;
    SetCurLayer(CKdEnum::LayerBundle);
    std::vector<double> ys;
    for (int i = 1; i <= n; ++i) {
        const double y = chain[i].y;
        CreateEntLine(CKmPoint3d(xl, y, 0.0), CKmPoint3d(xr, y, 0.0), static_cast<CKdObjectId*>(nullptr));
        ys.push_back(y);
    }
    const double xc = xl + m_Steel.m_SteelProtection.m_dNonBeamEndMainCover + 3.5 * m_Steel.m_TransverseSteel.m_dSpace;
    DrawSteelCode(CKmPoint3d(xc, ys.back(), 0.0), CKmPoint3d(xc, ys.front() + 9.0, 0.0), Code(Set::SlotTopTop));
    for (double y : ys)
        DrawArrow(CKmPoint3d(xc, y, 0.0), -kHalfPi);
    const CString top = CKmStringOperator::GetRealString(PlanTopWidth() * m_dViewScale[kPlanView] / 10.0, 0);
    DimPlanSide(chain, xl, yt, top, false);
    DimPlanSide(chain, xr, yt, top, true);
    return 0;
}

int CKxDrawSteelClosure::BottomWebBarCount() const
{
    const CKmPointArray& bars = m_SteelSection.m_arrBotBar;
    const CKxLongitudinalSteel& lon = m_Steel.m_LongitudinalSteel;
    int k = 0;
    if (!CKmRealOperator::RealEqual(lon.m_dWebSpace, lon.m_dBottomSpace, -1.0, -1.0)) {
        k = m_SteelSection.m_iBotBarCount1 + m_SteelSection.m_iBotBarCount2;
    } else {
        // Bars within the web width, walking from the corner bar inwards.
        CKxTrigidContour rigid = Rigid();
        rigid.InitModulus();
        const double w = rigid.GetWebWidth(rigid.GetCantileverSectX(m_CantiSectNum - 1), 1, 1);
        double width = 0.0;
        for (int j = 1; j + 1 < bars.GetSize() && j <= bars.GetSize() / 2; ++j) {
            if (width < w)
                ++k;
            width += bars[j + 1].x - bars[j].x;
        }
    }
    return std::clamp(k, bars.GetSize() > 1 ? 1 : 0, std::max(0, static_cast<int>(bars.GetSize()) - 1));
}

int CKxDrawSteelClosure::DrawBLongitudinal()
{
    const std::vector<double> ys = PlanBottomBars();
    if (ys.empty())
        return 0;
    const CKmPointArray& p = m_PlanPoints;
    const double xl = p[0].x;
    const double xr = p[1].x;
    const double yb = p[3].y;
    const double yc = PlanCentreY();
    SetCurLayer(CKdEnum::LayerBundle);
    for (double y : ys)
        CreateEntLine(CKmPoint3d(xl, y, 0.0), CKmPoint3d(xr, y, 0.0), static_cast<CKdObjectId*>(nullptr));
    const double xc = xl + m_Steel.m_SteelProtection.m_dNonBeamEndMainCover + 3.5 * m_Steel.m_TransverseSteel.m_dSpace;
    DrawSteelCode(CKmPoint3d(xc, ys.back(), 0.0), CKmPoint3d(xc, ys.front() - 9.0, 0.0), Code(Set::SlotBottomBottom));
    for (double y : ys)
        DrawArrow(CKmPoint3d(xc, y, 0.0), kHalfPi);
    CKmPointArray chain = PlanBottomChain();
    const CString bottom = CKmStringOperator::GetRealString(PlanBottomWidth() * m_dViewScale[kPlanView] / 10.0, 1);
    DimPlanSide(chain, xl, yb, bottom, false);
    if (!(ys.back() < yc))
        chain.Add(CKmPoint3d(xl, yc, 0.0));
    DimPlanSide(chain, xr, yb, bottom, true);
    return 0;
}

int CKxDrawSteelClosure::DrawPlanTransverse()
{
    const CKmPointArray& p = m_PlanPoints;
    const CKmPointArray& bars = m_SteelSection.m_arrBotBar;
    if (p.GetSize() < 4 || bars.GetSize() < 2)
        return 0;
    SetCurLayer(CKdEnum::LayerBundle);
    const double yTop = p[0].y - m_Steel.m_SteelProtection.m_dArmEndCover;
    const double yBottom = p[3].y + (bars[1].x - bars[0].x);
    CKmPointArray tops;
    CKmPointArray bottoms;
    for (double x : TransversePositions(p[0].x)) {
        const CKmPoint3d a(x, yTop, 0.0);
        const CKmPoint3d b(x, yBottom, 0.0);
        CreateEntLine(a, b, static_cast<CKdObjectId*>(nullptr));
        tops.Add(a);
        bottoms.Add(b);
    }
    DrawMirrorSteelCode(tops, 4.0, 5.0, Code(Set::SlotTransTopTop));
    DrawMirrorSteelCode(bottoms, -4.0, -5.0, Code(Set::SlotTransBottomBottom));
    return 0;
}

void CKxDrawSteelClosure::SortAuxiliary(const CKmPointArray& from, CKmPointArray& a)
{
    for (int i = 0; i < from.GetSize(); ++i)
        a.Add(from[i]);
    for (int i = 0; i < a.GetSize(); ++i) {
        for (int j = i + 1; j < a.GetSize(); ++j) {
            if (CKmRealOperator::RealCompare(a[j].x, a[i].x, -1.0, -1.0) == -1) {
                const CKmPoint3d t = a[i];
                a[i] = a[j];
                a[j] = t;
            }
        }
    }
}

void CKxDrawSteelClosure::SortTAuxiliary(CKmPointArray& a) const
{
    SortAuxiliary(m_SteelSection.m_arrTransAuxPoint1, a);
}

void CKxDrawSteelClosure::SortBAuxiliary(CKmPointArray& a) const
{
    SortAuxiliary(m_SteelSection.m_arrTransAuxPoint2, a);
}

int CKxDrawSteelClosure::DrawPlanAuxiliary(bool top)
{
    const CKmPointArray& p = m_PlanPoints;
    const CKrBoxSection* s = m_SteelSection.m_pBoxSection;
    if (p.GetSize() < 4 || s == nullptr)
        return 0;
    CKmPointArray a;
    if (top)
        SortTAuxiliary(a);
    else
        SortBAuxiliary(a);
    if (a.GetSize() == 0)
        return 0;
    const CKxAuxiliarySteel& aux = m_Steel.m_AuxiliarySteel;
    const double al = aux.m_dLongSpace;
    if (!(al > 0.0))
        return 0;
    const bool q = aux.m_iQuincunx != 0;
    const double dT = q ? 2.0 * aux.m_dTransSpace : aux.m_dTransSpace;
    const double dL = q ? 2.0 * al : al;
    const double xl = p[0].x;
    const double xr = p[1].x;
    const double x0 = xl + m_Steel.m_SteelProtection.m_dNonBeamEndMainCover + 0.4;
    auto rowY = [&](int i) {
        return top ? p[0].y - (a[i].x - s->ptTopLeft.x) : p[3].y + (a[i].x - s->ptBotLeft.x);
    };
    int m = 0;
    for (int i = 0; i < a.GetSize(); ++i)
        m += a[i].x < s->ptCrown.x ? 1 : 0;
    int c = 0;
    for (double x = x0; x < xr; x += dL)
        ++c;
    SetCurLayer(CKdEnum::LayerBundle);
    for (int i = 0; i < m; ++i)
        for (double x = x0; x < xr; x += 2.0 * al)
            DrawPointBar(CKmPoint3d(x, rowY(i), 0.0), 1.0);
    // Full layout: the columns between; staggered: half a row spacing off
    // each row, toward the top edge above and toward the centre line below.
    const int staggered = q ? (top ? m - 1 : m) : m;
    const double shift = q ? (top ? dT / 2.0 : dT / 2.0) : 0.0;
    for (int i = 0; i < staggered; ++i)
        for (double x = x0 + al; x < xr; x += 2.0 * al)
            DrawPointBar(CKmPoint3d(x, rowY(i) + shift, 0.0), 1.0);
    if (m < 3 || c < 1)
        return 0;
    const double y2 = rowY(2);
    const double yL = y2 + (q ? dT / 4.0 : dT / 2.0);
    DrawSteelCode(CKmPoint3d(x0 + (c - 1) * dL - dL / 4.0, yL, 0.0), CKmPoint3d(xl - 5.0, yL, 0.0),
                  Code(Set::SlotAuxiliary));
    for (int i = 0; i < c; ++i)
        CreateEntLine(CKmPoint3d(x0 + i * dL, y2, 0.0), CKmPoint3d(x0 + i * dL - dL / 4.0, yL, 0.0),
                      static_cast<CKdObjectId*>(nullptr));
    return 0;
}

int CKxDrawSteelClosure::DrawTPlanAuxiliary()
{
    return DrawPlanAuxiliary(true);
}

int CKxDrawSteelClosure::DrawBPlanAuxiliary()
{
    return DrawPlanAuxiliary(false);
}

bool CKxDrawSteelClosure::DimPlan()
{
    const CKmPointArray& p = m_PlanPoints;
    if (p.GetSize() < 4 || m_FacadeBarPoints1.GetSize() == 0)
        return true;
    const double xl = p[0].x;
    const double xr = p[1].x;
    const double yt = p[0].y;
    SetCurLayer(CKdEnum::LayerDim);
    CKmPointArray chain;
    const double q0 = m_FacadeBarPoints1[0].x;
    for (int k = 0; k < m_FacadeBarPoints1.GetSize(); ++k)
        chain.Add(CKmPoint3d(xl + m_FacadeBarPoints1[k].x - q0, yt, 0.0));
    chain[0].y += 10.0;
    chain.Add(CKmPoint3d(xr, yt, 0.0));
    CreateEntContinueDimension(chain, CKdEnum::DimHorizontal, 0.0, 5.0);
    CreateEntAlignDimension(CKmPoint3d(xl, yt + 15.0, 0.0), CKmPoint3d(xr, yt + 15.0, 0.0), CKdEnum::DimHorizontal, 3.0,
                            4.0, CString(), static_cast<CKdObjectId*>(nullptr));
    return true;
}

GIRDERPLOT_END_NAMESPACE

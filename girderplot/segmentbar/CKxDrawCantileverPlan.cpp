// The cantilever segment's plan: "半C-C" of the top slab above the bridge
// axis, "半D-D" of the bottom slab below it, in elevation drawing units (x
// along the segment from the near-pier end, y across the bridge). A top-slab
// point at section abscissa x lies at Q0.y - (x - x_deckLeft), a bottom-slab
// point at Q3.y + (x - x_bottomLeft), measured from the near-end web face.
// Lapped bars run over extent A (Q0.x to Q1.x + lap) or extent B (Q0.x + lap
// to Q1.x + 2 lap), neighbours alternating.
#include "CKxDrawCantilever.h"

#include "CKxBoxSectionMarkSet.h"
#include "KxChainParts.h"
#include "KxDimRows.h"
#include "KxPlotConstants.h"
#include "SegmentBarDraw.h"
#include "SegmentBarGeometry.h"
#include "SegmentBarText.h"

#include "CKrBoxSection.h"
#include "CKxTrigidContour.h"

#include "CKdContinueDimInfo.h"

#include "CKmCurrency.h"
#include "CKmRealOperator.h"
#include "CKmStringOperator.h"

#include <algorithm>
#include <cmath>

GIRDERPLOT_BEGIN_NAMESPACE

using namespace KxPlot;

namespace
{
// Erection-bar dots stand this far inside the first station.
constexpr double kDotOffset = 0.4;
// The erection bars' code circle stands this far left of the plan; the left
// chains' extension lines end a circle's width beyond it, at any scale.
constexpr double kPlanCodeOff = 5.0;
using Set = CKxBoxSectionMarkSet;
using segmentbar::At;
using segmentbar::Line;
using segmentbar::PointAtX;

bool IsLeftOf(const CKmPoint3d& a, const CKmPoint3d& b)
{
    return CKmRealOperator::RealCompare(a.x, b.x, -1.0, -1.0) < 0;
}
} // namespace

double CKxDrawCantilever::PlanSegmentLength() const
{
    const int i = m_SegmentNo - 1;
    if (i < 0 || i >= CKxLongitudinalStag::MaxSegmentCount)
        return 0.0;
    return Rigid().m_LongitudinalStag.m_adSegmentLength[i];
}

double CKxDrawCantilever::PlanDeckWidth() const
{
    return m_Contour.m_BoxGriderSection.m_dTopWidth;
}

double CKxDrawCantilever::PlanBottomWidth() const
{
    const CKrBoxSection* s = m_SteelSection.m_pBoxSection;
    return s ? s->ptBotRight.x - s->ptBotLeft.x : 0.0;
}

double CKxDrawCantilever::PlanAxisY() const
{
    return m_PlanPoints.GetSize() < 4 ? 0.0 : m_PlanPoints[0].y - PlanDeckWidth() / 2.0;
}

double CKxDrawCantilever::PlanRightReach() const
{
    if (m_PlanPoints.GetSize() < 4)
        return 0.0;
    // The right chains stand a leader and two laps past the far end, their
    // overalls 15 further, or as far as the rows moved them.
    const double leader = 250.0 / m_dViewScale[kPlanView];
    return std::max(m_PlanPoints[1].x + leader + 2.0 * m_Steel.m_LongitudinalSteel.m_dLapLength + 15.0,
                    m_PlanRightRowsReach);
}

int CKxDrawCantilever::DrawPlan(const CKmPoint3d& titlePoint)
{
    if (m_SteelSection.m_pBoxSection == nullptr)
        return 0;
    const double scale = m_dViewScale[kPlanView];
    const double bn = CaculateNextBWid();
    const CString subtitle = segmentbar::ScaleText(scale);
    DrawTitle(titlePoint, L"半C-C", subtitle);
    // 20 below the far end of the plan's bottom edge.
    DrawTitle(titlePoint - CKmVector3d(0.0, 50.0 + (PlanDeckWidth() + bn) / 2.0, 0.0), L"半D-D", subtitle);
    if constexpr (KxPlotBuild::kPreview) {
        // The preview document makes its styles itself.
        CKdDocument::SetCurDimstyle(scale, true, 1, CKdEnum::UnitCM);
    } else {
        UseViewDimstyle(scale);
    }
    m_PlanPoints.RemoveAll();
    m_PlanRightRowsReach = 0.0;
    DrawPlanOuter(titlePoint - CKmVector3d(0.0, 30.0, 0.0));
    DrawTLongitudinal();
    DrawBLongitudinal();
    RowPlanColumns();
    DrawPlanTransverse();
    DrawTPlanAuxiliary();
    DrawBPlanAuxiliary();
    DimPlan();
    return 0;
}

double CKxDrawCantilever::CaculateNextBWid() const
{
    CKrBoxSection s;
    m_Contour.m_BoxGriderSection.FillBoxSectionData(s);
    s.dDepth = m_EndDepth;
    s.dBotThick = m_EndBottomThick;
    s.dSideWebWid = m_EndWebWidth;
    s.dMidWebWid = m_EndMidWebWidth;
    const CKxTransSlope& slope = m_Contour.m_TransSlope;
    s.dCrownPos = slope.m_dCrownDist;
    s.dSlopeLeft = slope.m_dLeftSlope;
    s.dSlopeRight = slope.m_dRightSlope;
    if (s.AnalyseSectionPoint(CKmPoint3d()) == 0)
        return PlanBottomWidth();
    return s.GetBasePlatWid();
}

int CKxDrawCantilever::DrawPlanOuter(const CKmPoint3d& topMiddle)
{
    const double L = PlanSegmentLength();
    const double wd = PlanDeckWidth();
    const CKmPoint3d& R = topMiddle;
    m_PlanPoints.Add(At(R.x - L / 2.0, R.y));
    m_PlanPoints.Add(At(R.x + L / 2.0, R.y));
    m_PlanPoints.Add(At(R.x + L / 2.0, R.y - (wd + CaculateNextBWid()) / 2.0));
    m_PlanPoints.Add(At(R.x - L / 2.0, R.y - (wd + PlanBottomWidth()) / 2.0));
    const CKmPointArray& q = m_PlanPoints;
    const int n = q.GetSize();
    SetCurLayer(CKdEnum::LayerOutline);
    Line(*this, q[n - 4], q[n - 3]);
    Line(*this, q[n - 1], q[n - 2]);
    SetCurLayer(CKdEnum::LayerDashed);
    Line(*this, q[n - 3], q[n - 2]);
    Line(*this, q[n - 4], q[n - 1]);
    SetCurLayer(CKdEnum::LayerCenter);
    const double yc = R.y - wd / 2.0;
    Line(*this, At(q[n - 4].x - 5.0, yc), At(q[n - 3].x + 2.0 * m_Steel.m_LongitudinalSteel.m_dLapLength, yc));
    return 0;
}

double CKxDrawCantilever::PlanLeftChainX() const
{
    const double leader = 250.0 / m_dViewScale[kPlanView];
    const double r = m_pParamDocument->m_Steel.m_dCircleSize;
    return m_PlanPoints[0].x - std::max(2.0 * leader, kPlanCodeOff + 2.0 * r);
}

CKmPointArray CKxDrawCantilever::PlanTopChain() const
{
    const CKmPointArray& q = m_PlanPoints;
    const CKrBoxSection* s = m_SteelSection.m_pBoxSection;
    const CKmPointArray& T = m_SteelSection.m_arrTopBar;
    const int h = (T.GetSize() - 2) / 2;
    CKmPointArray chain;
    if (q.GetSize() < 4 || s == nullptr || h < 1)
        return chain;
    chain.Add(At(0.0, q[0].y));
    for (int i = 0; i < h; ++i)
        chain.Add(At(0.0, q[0].y - (T[i + 1].x - s->ptTopLeft.x)));
    if (chain[chain.GetSize() - 1].y > PlanAxisY())
        chain.Add(At(0.0, PlanAxisY()));
    return chain;
}

int CKxDrawCantilever::PlanChainFine(bool farEnd) const
{
    return KxSharedFineDecimals(*this, PlanTopChain(), PlanBottomChain(farEnd), CKdEnum::DimVertical);
}

int CKxDrawCantilever::DrawTLongitudinal()
{
    const CKmPointArray& q = m_PlanPoints;
    const CKrBoxSection* s = m_SteelSection.m_pBoxSection;
    const CKmPointArray& T = m_SteelSection.m_arrTopBar;
    const int h = (T.GetSize() - 2) / 2;
    for (CKdObjectIdArray& ids : m_PlanTopChainIds)
        ids.RemoveAll();
    for (int side = 0; side < 2; ++side) {
        m_PlanChainIds[side].RemoveAll();
        m_PlanHalfWidthIds[side].RemoveAll();
    }
    if (q.GetSize() < 4 || s == nullptr || h < 1)
        return 0;
    const double lap = m_Steel.m_LongitudinalSteel.m_dLapLength;
    const double yc = PlanAxisY();
    const double leader = 250.0 / m_dViewScale[kPlanView];
    SetCurLayer(CKdEnum::LayerBundle);
    std::vector<double> ys;
    for (int i = 0; i < h; ++i) {
        const double y = q[0].y - (T[i + 1].x - s->ptTopLeft.x);
        const bool extentB = i % 2 == 0;
        const CKmPoint3d start = At(extentB ? q[0].x + lap : q[0].x, y);
        Line(*this, start, At(extentB ? q[1].x + 2.0 * lap : q[1].x + lap, y));
        ys.push_back(y);
    }

    const CKmPoint3d p = At(q[1].x + lap / 2.0, ys.back());
    const CString code = m_SteelMark.Code(Set::SlotTopTop);
    if (!code.IsEmpty()) {
        DrawSteelCode(p, At(p.x, q[1].y + leader + m_pParamDocument->m_Steel.m_dCircleSize), code);
        for (double y : ys)
            FacadeArrow(At(p.x, y), -kHalfPi, 1);
    }
    SetCurLayer(CKdEnum::LayerDim);
    CKdContinueDimInfo info;
    info.SetUnit(true, true, true);
    // The chain ends at the axis, where the other half's chain goes on.
    info.m_bMoveLastText = 0;
    // The right chain's texts stand among its extension lines: a crowded
    // one steps out past the line, into the room before the half width.
    info.m_bStaggerOutFromPoints = 1;
    CKmPointArray chain = PlanTopChain();
    const CString width = CKmStringOperator::GetRealString(PlanDeckWidth() * m_dViewScale[kPlanView] / 10.0, 0);
    const CString half = width + L"/2";
    const double whole = std::round(PlanDeckWidth() * m_dViewScale[kPlanView] / 10.0) / 2.0;
    const double xLeft = PlanLeftChainX();
    for (int i = 0; i < chain.GetSize(); ++i)
        chain[i].x = xLeft;
    KxChainDimension(*this, chain, CKdEnum::DimVertical, 0.0, -5.0, info, whole, &m_PlanTopChainIds[0],
                     PlanChainFine(false));
    KxKeepEndTextOnItsSide(m_PlanTopChainIds[0], yc, CKdEnum::DimVertical, true);
    // The half width's text keeps clear of the chain's texts stepped out.
    CKdObjectId overall;
    CreateEntAlignDimension(At(xLeft, q[0].y), At(xLeft, yc), CKdEnum::DimVertical, 0.0, -15.0, half, &overall);
    KxKeepClearOfChain(overall, m_PlanTopChainIds[0], CKdEnum::DimVertical);
    m_PlanHalfWidthIds[0].Add(overall);
    const double xRight = q[1].x + leader + 2.0 * lap;
    chain[0].x = xRight;
    KxChainDimension(*this, chain, CKdEnum::DimVertical, 0.0, 5.0, info, whole, &m_PlanTopChainIds[1],
                     PlanChainFine(true));
    KxKeepEndTextOnItsSide(m_PlanTopChainIds[1], yc, CKdEnum::DimVertical, true);
    CreateEntAlignDimension(At(xRight, q[1].y), At(xRight, yc), CKdEnum::DimVertical, 0.0, 15.0, half, &overall);
    KxKeepClearOfChain(overall, m_PlanTopChainIds[1], CKdEnum::DimVertical);
    m_PlanHalfWidthIds[1].Add(overall);
    return 0;
}

int CKxDrawCantilever::PlanWebBarCount() const
{
    const CKmPointArray& B = m_SteelSection.m_arrBotBar;
    const int size = B.GetSize();
    if (size < 2)
        return 0;
    const CKxLongitudinalSteel& lon = m_Steel.m_LongitudinalSteel;
    int k = 0;
    if (CKmRealOperator::RealEqual(lon.m_dWebSpace, lon.m_dBottomSpace, -1.0, -1.0)) {
        // Bars within the web width, walking inwards from the corner bar.
        CKxTrigidContour rigid = Rigid();
        rigid.InitModulus();
        const double web = rigid.GetWebWidth(rigid.GetCantileverSectX(m_SegmentNo - 1), 1, 1);
        double sum = 0.0;
        for (int j = 1; j <= size / 2 - 1 && j + 1 < size; ++j) {
            if (!(sum < web))
                break;
            ++k;
            sum += B[j + 1].x - B[j].x;
        }
    } else {
        k = m_SteelSection.m_iBotBarCount1 + m_SteelSection.m_iBotBarCount2;
    }
    // A bar j reads B[j + 1]; the straight bars continue from a sloped one.
    return std::clamp(k, 1, std::max(1, std::min(size / 2 - 1, size - 1)));
}

void CKxDrawCantilever::PlanBottomBars(CKmPointArray& starts, CKmPointArray& ends) const
{
    starts.RemoveAll();
    ends.RemoveAll();
    const CKmPointArray& q = m_PlanPoints;
    const CKmPointArray& B = m_SteelSection.m_arrBotBar;
    if (q.GetSize() < 4 || m_SteelSection.m_pBoxSection == nullptr || B.GetSize() < 2)
        return;
    const double lap = m_Steel.m_LongitudinalSteel.m_dLapLength;
    const double yc = PlanAxisY();
    const int ks = PlanWebBarCount();
    auto extent = [&](int j, double& x0, double& x1) {
        x0 = j % 2 == 0 ? q[0].x + lap : q[0].x;
        x1 = j % 2 == 0 ? q[1].x + 2.0 * lap : q[1].x + lap;
    };
    double x0 = 0.0;
    double x1 = 0.0;
    for (int j = 0; j < ks; ++j) {
        const CKmVector3d rise(0.0, B[j + 1].x - B[0].x, 0.0);
        extent(j, x0, x1);
        starts.Add(PointAtX(q[3], q[2], x0) + rise);
        ends.Add(PointAtX(q[3], q[2], x1) + rise);
    }
    for (int j = ks; j + 1 < B.GetSize(); ++j) {
        const double y = starts[starts.GetSize() - 1].y + (B[j + 1].x - B[j].x);
        if (CKmRealOperator::RealCompare(y, yc, -1.0, -1.0) >= 0)
            break;
        extent(j, x0, x1);
        starts.Add(At(x0, y));
        ends.Add(At(x1, y));
    }
}

CKmPointArray CKxDrawCantilever::PlanBottomChain(bool farEnd) const
{
    const CKmPointArray& q = m_PlanPoints;
    const CKmPointArray& B = m_SteelSection.m_arrBotBar;
    CKmPointArray starts;
    CKmPointArray ends;
    PlanBottomBars(starts, ends);
    const int c = starts.GetSize();
    CKmPointArray chain;
    if (c == 0)
        return chain;
    const double yc = PlanAxisY();
    if (!farEnd) {
        // Near end: the section's spacings from the corner.
        CKmPoint3d p = At(0.0, q[3].y);
        chain.Add(p);
        for (int l = 0; l < c; ++l) {
            p.y += B[l + 1].x - B[l].x;
            chain.Add(p);
        }
    } else {
        // Far end: where the bars cross the narrower end.
        chain.Add(At(0.0, q[2].y));
        for (int j = 0; j < c; ++j) {
            CKmPoint3d cross;
            if (CKmCurrency::GetLineIntersectLine(starts[j], ends[j], q[1], q[2], cross, 1, 1) == 1)
                chain.Add(At(0.0, cross.y));
        }
    }
    if (chain[chain.GetSize() - 1].y < yc)
        chain.Add(At(0.0, yc));
    return chain;
}

double CKxDrawCantilever::HalfWidthChainWhole(const CKmPointArray& chain, double width, int fine) const
{
    // Half the width where it is whole millimetres (650.0/2, 445.5/2); else
    // what the parts add up to (a width of 445.54 drawn on inclined webs:
    // 445.6/2 over parts adding up to 222.8, not 445.5/2, which the parts
    // could only meet by misprinting one of them).
    const double exact = width * m_dViewScale[kPlanView] / 20.0;
    const double millimetres = std::round(20.0 * exact) / 20.0;
    if (std::fabs(exact - millimetres) < 1e-6)
        return millimetres;
    return KxChainWholeValue(*this, chain, CKdEnum::DimVertical, fine);
}

CString CKxDrawCantilever::HalfWidthText(double half)
{
    // One decimal (650.0), more where the doubled half needs them.
    const double width = 2.0 * half;
    for (int decimals = 1; decimals < 4; ++decimals)
        if (std::fabs(width * std::pow(10.0, decimals) - std::round(width * std::pow(10.0, decimals))) < 1e-6)
            return CKmStringOperator::GetRealString(width, decimals);
    return CKmStringOperator::GetRealString(width, 3);
}

int CKxDrawCantilever::DrawBLongitudinal()
{
    const CKmPointArray& q = m_PlanPoints;
    CKmPointArray starts;
    CKmPointArray ends;
    PlanBottomBars(starts, ends);
    const int c = starts.GetSize();
    if (c == 0)
        return 0;
    const double lap = m_Steel.m_LongitudinalSteel.m_dLapLength;
    const double yc = PlanAxisY();
    const double leader = 250.0 / m_dViewScale[kPlanView];

    SetCurLayer(CKdEnum::LayerBundle);
    for (int j = 0; j < c; ++j)
        Line(*this, starts[j], ends[j]);

    const double xl = q[1].x + lap / 2.0;
    const CString code = m_SteelMark.Code(Set::SlotBottomBottom);
    if (!code.IsEmpty()) {
        const CKmPoint3d p = PointAtX(starts[c - 1], ends[c - 1], xl);
        DrawSteelCode(p, At(p.x, q[2].y - leader - m_pParamDocument->m_Steel.m_dCircleSize), code);
        for (int j = 0; j < c; ++j)
            FacadeArrow(PointAtX(starts[j], ends[j], xl), kHalfPi, 0);
    }

    // Each half-width chain meets the top slab's chain at the axis: its texts
    // keep clear of that chain's, the overall's text of both.
    SetCurLayer(CKdEnum::LayerDim);
    CKdContinueDimInfo info;
    info.SetUnit(true, true, true);
    // The chain ends at the axis, where the other half's chain goes on.
    info.m_bMoveLastText = 0;
    // As the top slab's chains: out past the line, not among the lines.
    info.m_bStaggerOutFromPoints = 1;
    const double bs = PlanBottomWidth();
    const double bn = CaculateNextBWid();
    const double xLeft = PlanLeftChainX();
    CKmPointArray left = PlanBottomChain(false);
    for (int i = 0; i < left.GetSize(); ++i)
        left[i].x = xLeft;
    const double bsHalf = HalfWidthChainWhole(left, bs, PlanChainFine(false));
    const CString bsText = HalfWidthText(bsHalf);
    CKdObjectIdArray ids;
    KxChainDimension(*this, left, CKdEnum::DimVertical, 0.0, -5.0, info, bsHalf, &ids, PlanChainFine(false));
    KxKeepEndTextOnItsSide(ids, yc, CKdEnum::DimVertical, true);
    KxKeepChainsApart(m_PlanTopChainIds[0], ids, CKdEnum::DimVertical, true);
    CKdObjectId overall;
    CreateEntAlignDimension(At(xLeft, q[3].y), At(xLeft, yc), CKdEnum::DimVertical, 0.0, -15.0, bsText + L"/2",
                            &overall);
    ids.Append(m_PlanTopChainIds[0]);
    KxKeepClearOfChain(overall, ids, CKdEnum::DimVertical);
    m_PlanChainIds[0] = ids;
    m_PlanHalfWidthIds[0].Add(overall);

    const double xRight = q[2].x + leader + 2.0 * lap;
    CKmPointArray right = PlanBottomChain(true);
    right[0].x = xRight;
    const double bnHalf = HalfWidthChainWhole(right, bn, PlanChainFine(true));
    const CString bnText = HalfWidthText(bnHalf);
    ids.RemoveAll();
    KxChainDimension(*this, right, CKdEnum::DimVertical, 0.0, 5.0, info, bnHalf, &ids, PlanChainFine(true));
    KxKeepEndTextOnItsSide(ids, yc, CKdEnum::DimVertical, true);
    KxKeepChainsApart(m_PlanTopChainIds[1], ids, CKdEnum::DimVertical, true);
    CreateEntAlignDimension(At(xRight, q[2].y), At(xRight, q[2].y + bn / 2.0), CKdEnum::DimVertical, 0.0, 15.0,
                            bnText + L"/2", &overall);
    ids.Append(m_PlanTopChainIds[1]);
    KxKeepClearOfChain(overall, ids, CKdEnum::DimVertical);
    m_PlanChainIds[1] = ids;
    m_PlanHalfWidthIds[1].Add(overall);
    return 0;
}

void CKxDrawCantilever::RowPlanColumns()
{
    const CKmPointArray& q = m_PlanPoints;
    if (q.GetSize() < 4)
        return;
    // Beside each end the bar chains, then the half widths, each row clear
    // of the texts and extension-line ends of the chains inside it; nothing
    // is drawn beside the plan later.
    const double leader = 250.0 / m_dViewScale[kPlanView];
    const double xs[2] = {PlanLeftChainX(), q[1].x + leader + 2.0 * m_Steel.m_LongitudinalSteel.m_dLapLength};
    for (int side = 0; side < 2; ++side) {
        KxDimRows rows(*this, CKdEnum::DimVertical, xs[side], side == 0 ? -1.0 : 1.0);
        if (side == 1)
            rows.KeepWithin(m_PlanPageRight);
        CKdObjectIdArray chains = m_PlanChainIds[side];
        if (chains.GetSize() == 0)
            chains = m_PlanTopChainIds[side];
        rows.Add(chains);
        rows.Add(m_PlanHalfWidthIds[side]);
    }
    // What is drawn right of the plan later starts past the rows.
    CKdObjectIdArray right = m_PlanChainIds[1].GetSize() > 0 ? m_PlanChainIds[1] : m_PlanTopChainIds[1];
    right.Append(m_PlanHalfWidthIds[1]);
    CKmExtents3d box;
    if (right.GetSize() > 0 && GetEntityGeomExtents(right, box) && !box.ExtentsNull())
        m_PlanRightRowsReach = box.MaxPoint().x;
}

int CKxDrawCantilever::DrawPlanTransverse()
{
    const CKmPointArray& q = m_PlanPoints;
    const CKmPointArray& B = m_SteelSection.m_arrBotBar;
    const CKmPointArray& stations = m_FacadePoints[2];
    if (q.GetSize() < 4 || B.GetSize() < 2 || stations.GetSize() < 2)
        return 0;
    SetCurLayer(CKdEnum::LayerBundle);
    const double yTop = q[0].y - m_Steel.m_SteelProtection.m_dArmEndCover;
    const CKmVector3d rise(0.0, B[1].x - B[0].x, 0.0);
    CKmPointArray tops;
    CKmPointArray bottoms;
    // A-A's list starts with its top-left corner, then one point per station.
    for (int i = 1; i < stations.GetSize(); ++i) {
        const double x = q[0].x + stations[i].x - stations[0].x;
        tops.Add(At(x, yTop));
        bottoms.Add(PointAtX(q[3], q[2], x) + rise);
        Line(*this, tops[i - 1], bottoms[i - 1]);
    }
    const CString top = m_SteelMark.Code(Set::SlotTransTopTop);
    if (!top.IsEmpty())
        DrawMirrorSteelCode(tops, 4.0, 5.0, top);
    const CString bottom = m_SteelMark.Code(Set::SlotTransBottomBottom);
    if (!bottom.IsEmpty())
        DrawMirrorSteelCode(bottoms, -4.0, -5.0, bottom);
    return 0;
}

namespace
{
// Appends `from` to `out` and orders it by rising x; equal x are never
// exchanged with each other.
void SortByX(const CKmPointArray& from, CKmPointArray& out)
{
    for (int i = 0; i < from.GetSize(); ++i)
        out.Add(from[i]);
    for (int j = 0; j < out.GetSize(); ++j) {
        for (int k = j + 1; k < out.GetSize(); ++k) {
            if (IsLeftOf(out[k], out[j])) {
                const CKmPoint3d t = out[j];
                out[j] = out[k];
                out[k] = t;
            }
        }
    }
}
} // namespace

void CKxDrawCantilever::SortTAuxiliary(CKmPointArray& out) const
{
    SortByX(m_SteelSection.m_arrTransAuxPoint1, out);
}

void CKxDrawCantilever::SortBAuxiliary(CKmPointArray& out) const
{
    SortByX(m_SteelSection.m_arrTransAuxPoint2, out);
}

int CKxDrawCantilever::DrawTPlanAuxiliary()
{
    return DrawPlanAuxiliary(true);
}

int CKxDrawCantilever::DrawBPlanAuxiliary()
{
    return DrawPlanAuxiliary(false);
}

int CKxDrawCantilever::DrawPlanAuxiliary(bool top)
{
    const CKmPointArray& q = m_PlanPoints;
    const CKrBoxSection* s = m_SteelSection.m_pBoxSection;
    const CKmPointArray& B = m_SteelSection.m_arrBotBar;
    if (q.GetSize() < 4 || s == nullptr || (!top && B.GetSize() < 1))
        return 0;
    const CKxAuxiliarySteel& aux = m_Steel.m_AuxiliarySteel;
    const double uL = aux.m_dLongSpace;
    const double uT = aux.m_dTransSpace;
    // A spacing that is not positive would never reach the far end.
    if (!(uL > 0.0) || !(uT > 0.0))
        return 0;
    CKmPointArray bars;
    if (top)
        SortTAuxiliary(bars);
    else
        SortBAuxiliary(bars);
    const bool quincunx = aux.m_iQuincunx != 0;
    const double dT = quincunx ? 2.0 * uT : uT;
    const double dL = quincunx ? 2.0 * uL : uL;
    const CKmPoint3d& corner = top ? q[0] : q[3];
    const double x0 = corner.x + m_Steel.m_SteelProtection.m_dNonBeamEndMainCover + kDotOffset;
    const double xEnd = q[1].x;
    auto row = [&](int k) {
        return top ? q[0].y - (bars[k].x - s->ptTopLeft.x) : q[3].y + (bars[k].x - B[0].x);
    };
    int rows = 0;
    for (int k = 0; k < bars.GetSize(); ++k)
        rows += bars[k].x < s->ptCrown.x ? 1 : 0;
    int columns = 0;
    for (double x = x0; x < xEnd; x += dL)
        ++columns;

    SetCurLayer(CKdEnum::LayerBundle);
    for (int k = 0; k < rows; ++k)
        for (double x = x0; x < xEnd; x += 2.0 * uL)
            DrawPointBar(At(x, row(k)), 1.0);
    // Full layout: a dot at every u_L along the rows; quincunx: the dots
    // between lie half a doubled row spacing off the rows.
    const double shift = quincunx ? dT / 2.0 : 0.0;
    for (int k = 0; k < rows; ++k)
        for (double x = x0 + uL; x < xEnd; x += 2.0 * uL)
            DrawPointBar(At(x, row(k) + shift), 1.0);

    const CString code = m_SteelMark.Code(Set::SlotAuxiliary);
    if (bars.GetSize() < 3 || columns < 1 || code.IsEmpty())
        return 0;
    const double y2 = row(2);
    const double yl = y2 + (quincunx ? dT / 4.0 : dT / 2.0);
    DrawSteelCode(At(x0 + (columns - 1) * dL - dL / 4.0, yl), At(q[0].x - kPlanCodeOff, yl), code);
    for (int j = 0; j < columns; ++j)
        Line(*this, At(x0 + j * dL, y2), At(x0 + j * dL - dL / 4.0, yl));
    return 0;
}

bool CKxDrawCantilever::DimPlan()
{
    const CKmPointArray& q = m_PlanPoints;
    if (q.GetSize() < 4)
        return true;
    const double lap = m_Steel.m_LongitudinalSteel.m_dLapLength;
    SetCurLayer(CKdEnum::LayerDim);
    CKdObjectId lapId;
    CreateEntAlignDimension(q[0] + CKmVector3d(0.0, 5.0, 0.0), q[0] + CKmVector3d(lap, 5.0, 0.0),
                            CKdEnum::DimHorizontal, 0.0, 4.0, CString(), &lapId);
    const CKmPointArray& stations = m_FacadePoints[2];
    if (stations.GetSize() > 0) {
        CKmPointArray chain;
        for (int i = 0; i < stations.GetSize(); ++i)
            chain.Add(At(q[0].x + stations[i].x - stations[0].x, q[0].y));
        chain[0].y += 9.0;
        chain.Add(q[1]);
        CKdContinueDimInfo info;
        info.SetUnit(true, true, true);
        CKdObjectIdArray ids;
        CreateEntContinueDimension(chain, CKdEnum::DimHorizontal, 0.0, 4.0, &info, &ids);
        // The lap's text steps clear of station texts staggered down onto it.
        KxKeepClearOfChain(lapId, ids, CKdEnum::DimHorizontal);
    }
    CKmPointArray overall;
    const double y = q[0].y + 13.0;
    for (double x : {q[0].x, q[1].x, q[1].x + lap, q[1].x + 2.0 * lap})
        overall.Add(At(x, y));
    CreateEntContinueDimension(overall, CKdEnum::DimHorizontal, 4.0, 4.0);
    return true;
}

GIRDERPLOT_END_NAMESPACE

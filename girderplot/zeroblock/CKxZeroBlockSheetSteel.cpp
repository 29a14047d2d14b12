// What every zero-block variant shares of the bar data: the lengths and
// counts that follow from A-A, B-B and the plan, the schedule shapes and
// texts, and the bar details (straight, bent, haunched, stirrup rows).
#include "CKxZeroBlockSheet.h"

#include "CKxBoxSectionMarkSet.h"
#include "KxDrawLines.h"
#include "KxPlotConstants.h"
#include "KxZeroBlockLines.h"
#include "SegmentBarSteel.h"

#include "CKrBoxSection.h"
#include "CKxTrigidContour.h"

#if !KXPLOT_PREVIEW_BUILD
#include "CKdCircleSteelMark.h"
#include "CKdHoopSteelMark.h"
#include "CKdLineSteelMark.h"
#endif

#include "CKmExtents3d.h"
#include "CKmStringOperator.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

GIRDERPLOT_BEGIN_NAMESPACE

using KxDrawLines::At;

namespace
{
using Set = CKxBoxSectionMarkSet;

// Clear room between two hoop details of a row, and between two tiers.
constexpr double kStirrupDetailsApart = 1.0;
constexpr double kStirrupTiersApart = 3.0;

double PathLength(const CKmPointArray& p)
{
    double length = 0.0;
    for (int k = 0; k + 1 < p.GetSize(); ++k)
        length += p[k].DistanceTo(p[k + 1]);
    return length;
}

// Slope ratio over middle web k: the left slope when its centre lies left of
// the crown, else the negated right slope.
double MidWebSlope(const CKrBoxSection* s, int k, double left, double right)
{
    if (s == nullptr)
        return left;
    const CKmPoint3d m = s->ptMidWebLeft[k][1].MiddleTo(s->ptMidWebRight[k][1]);
    return KxZeroBlockLines::Less(m.x, s->ptCrown.x) ? left : -right;
}
} // namespace

void CKxZeroBlockSheet::SetSharedLenCount(const CKmPoint3d& F2, const CKmPoint3d& F3, const CKmPointArray& bottomTop,
                                          const CKmPointArray& planFrame)
{
    const CKxTrigidContour& t = Rigid();
    auto metres = [this](double facade) { return Metres(facade, KxPlot::kFacadeView); };
    const double L0 = ProjectMetres(t.m_LongitudinalStag.m_dZeroBlockLength);
    const double L1 = ProjectMetres(t.m_LongitudinalStag.m_adSegmentLength[0]);
    const double lap = ProjectMetres(m_Steel.m_LongitudinalSteel.m_dLapLength);
    auto set = [this](int slot, double length)
    {
        if (CKdSteelMark* m = m_SteelMark.Mark(slot))
            m->m_dLength = length;
    };
    auto count = [this](int slot)
    {
        const CKdSteelMark* m = m_SteelMark.Mark(slot);
        return m ? m->m_iCount1 : 0;
    };

    // Longitudinal bars (the engine's counts stay).
    set(Set::SlotTopTop, 2.0 * (L0 / 2.0 + L1 + lap));
    set(Set::SlotBottomTop, 2.0 * metres(PathLength(bottomTop)) + lap);
    // The bottom layer along B-B's soffit chord to a lap past the segment.
    const double x = F2.x + m_Steel.m_LongitudinalSteel.m_dLapLength;
    const double y = std::fabs(F2.x - F3.x) < 5e-9 ? F3.y : F3.y + (F2.y - F3.y) * (x - F3.x) / (F2.x - F3.x);
    const double haunch = metres(F3.DistanceTo(At(x, y)));
    set(Set::SlotBottomBottom, 2.0 * (L0 / 2.0 + haunch) + lap);
    set(Set::SlotArmBottom, 2.0 * (L0 / 2.0 + L1 + lap));
    set(Set::SlotSideOuter, 2.0 * (L0 / 2.0 + L1 + lap));
    set(Set::SlotSideOuterA, 2.0 * (L0 / 2.0 + haunch) + lap);
    set(Set::SlotSideOuterB, 2.0 * (L0 / 2.0 + L1));

    // Counts: both halves of the zero block.
    const int top = m_OuterTopBarPts.GetSize();
    for (int slot = Set::SlotTransTopTop; slot <= Set::SlotTransBottomBottom; ++slot)
        if (CKdSteelMark* m = m_SteelMark.Mark(slot))
            m->SetSteelCount1(2 * top);
    const int h = Analyse0StirrupNum();
    const int cells = m_Contour.BoxCount();
    for (int slot : {int(Set::SlotStirrupLeft), int(Set::SlotStirrupRight)})
        if (CKdSteelMark* m = m_SteelMark.Mark(slot))
            m->SetSteelCount1(2 * h);
    for (int j = 1; j <= Set::kMaxMidWebs; ++j)
        if (CKdSteelMark* m = m_SteelMark.Mark(Set::SlotStirrupMid + j))
            m->SetSteelCount1(2 * h);
    int k = 0;
    if (planFrame.GetSize() >= 4)
    {
        const double sp =
            m_Steel.m_Stirrup.m_dSpace * m_dViewScale[KxPlot::kFacadeView] / m_dViewScale[KxPlot::kPlanView];
        for (double xs = planFrame[3].x + sp / 2.0; sp > 0.0 && KxZeroBlockLines::Less(xs, planFrame[2].x); xs += sp)
            ++k;
        k -= h;
    }
    for (int slot = SlotSegStirrupLeft; slot <= SlotSegStirrupMid + kMaxMidWebs; ++slot)
        if (CKdSteelMark* m = m_SteelMark.Mark(slot))
            m->SetSteelCount1(2 * std::max(k, 0));
    const int c9 = count(Set::SlotTransTopTop);
    for (int slot : {int(Set::SlotArmChop), int(Set::SlotArmChopA)})
        if (CKdSteelMark* m = m_SteelMark.Mark(slot))
            m->SetSteelCount1(2 * c9);
    for (int slot : {int(Set::SlotTopChop), int(Set::SlotBottomChop)})
        if (CKdSteelMark* m = m_SteelMark.Mark(slot))
            m->SetSteelCount1(c9 * 2 * cells);
    if (CKdSteelMark* m = m_SteelMark.Mark(Set::SlotAuxiliary))
    {
        int k2 = 0;
        const double aL = m_Steel.m_AuxiliarySteel.m_dLongSpace;
        if (top > 0 && m_OuterFramePts.GetSize() >= 2 && aL > 0.0)
            for (double xa = m_OuterTopBarPts[0].x; xa < m_OuterFramePts[1].x - 5e-9; xa += aL)
                ++k2;
        m->SetSteelCount1(m->m_iCount1 * 2 * k2);
    }

    // The first segment's stirrups take the legs of the section stirrup of
    // the same web; widths of the web at section 1 (metres).
    CKxTrigidContour law = m_ContourOrigin.m_TrigidContour[m_TrigidIndex];
    law.InitModulus();
    const CKxSteelProtection& cover = m_Steel.m_SteelProtection;
    const double co = ProjectMetres(cover.m_dSideWebOuterCover);
    const double ci = ProjectMetres(cover.m_dSideWebInnerCover);
    const double cm = ProjectMetres(cover.m_dMidWebCover);
    const double side1 = law.m_WebWidth.SideThick(1, 1);
    const double mid1 = law.m_WebWidth.m_adMidThick[1];
    const double left = m_ContourOrigin.m_TransSlope.m_dLeftSlope;
    const double right = m_ContourOrigin.m_TransSlope.m_dRightSlope;
    const CKdSteelMark* s13 = m_SteelMark.Mark(Set::SlotStirrupLeft);
    const double k2 = m_dViewScale[KxPlot::kSectionView] / 1000.0;
    for (int j = 0; j <= cells; ++j)
    {
        const int to = j == 0 ? SlotSegStirrupLeft : j == 1 ? SlotSegStirrupRight : SlotSegStirrupMid + j - 1;
        const int from = j == 0 ? Set::SlotStirrupLeft : j == 1 ? Set::SlotStirrupRight : Set::SlotStirrupMid + j - 1;
        CKdSteelMark* m = m_SteelMark.Mark(to);
        const CKdSteelMark* src = m_SteelMark.Mark(from);
        if (m == nullptr || src == nullptr || !m->IsExist() || s13 == nullptr)
            continue;
        m->m_dParam[0] = src->m_dParam[0];
        m->m_dParam[1] = src->m_dParam[1];
        const double od = m->GetSteelOutDiam() / 1000.0;
        const double slope = j == 0   ? left
                             : j == 1 ? -right
                                      : MidWebSlope(m_SteelSection.m_pBoxSection, j - 2, left, right);
        const double p3 = j <= 1 ? side1 - co - ci - od : mid1 - 2.0 * cm - od;
        m->m_dParam[3] = p3;
        // Width along the deck: the slope is a ratio.
        m->m_dParam[2] = p3 * std::sqrt(1.0 + slope * slope);
        const double d = (src->m_dParam[0] - s13->m_dParam[0]) / k2;
        const double w = (src->m_dParam[1] - src->m_dParam[0]) / k2;
        m->m_dParam[5] = m_dStirrupMinLen + (j == 0 ? 0.0 : d);
        m->m_dParam[6] = m_dStirrupMaxLen + (j == 0 ? 0.0 : d);
        m->m_dParam[7] = m->m_dParam[5] + w;
        m->m_dParam[8] = m->m_dParam[6] + w;
    }
}

CKmPointArray CKxZeroBlockSheet::Polyline(std::initializer_list<CKmPoint3d> points)
{
    CKmPointArray a;
    for (const CKmPoint3d& p : points)
        a.Add(p);
    return a;
}

#if !KXPLOT_PREVIEW_BUILD

bool CKxZeroBlockSheet::SetAllSteelPara()
{
    using Line = CKdLineSteelMark;
    const double W4 = m_dFrameWidth / 4.0;
    const CKdParamSteel& cfg = m_pParamDocument->m_Steel;
    auto text = [&cfg](double metres)
    { return SteelLengthText(metres, static_cast<CKdEnum::Unit>(cfg.m_nLengthUnit), cfg.m_nParamPrec); };
    auto line = [this](int slot) -> Line*
    {
        return m_SteelMark.Exists(slot) && m_SteelMark.KindOf(slot) == CKxSteelMarkTable::KindLine
                   ? static_cast<Line*>(m_SteelMark.Mark(slot))
                   : nullptr;
    };
    const double lap = ProjectMetres(m_Steel.m_LongitudinalSteel.m_dLapLength);
    const double left = m_ContourOrigin.m_TransSlope.m_dLeftSlope;
    const double right = m_ContourOrigin.m_TransSlope.m_dRightSlope;

    // Longitudinal bars lapped at both ends: L or L + 2 lap.
    auto pair = [&](int slot)
    {
        if (Line* m = line(slot))
        {
            const double a = m->m_dLength;
            m->m_strLine1.Format(L"%s或%s", (const wchar_t*)text(a), (const wchar_t*)text(a + 2.0 * lap));
            segmentbar::FinishLine(*m, a, a + 2.0 * lap, W4, Line::EndNone, Line::EndNone);
        }
    };
    auto plain = [&](int slot, int start, int end)
    {
        if (Line* m = line(slot))
        {
            const double a = std::fabs(m->m_dLength);
            m->m_strLine1 = text(a);
            segmentbar::FinishLine(*m, a, a, W4, start, end);
        }
    };
    for (int slot : {0, 1, 4, 5, 8})
        pair(slot);
    for (int slot : {2, 3, 6, 7})
        plain(slot, Line::EndNone, Line::EndNone);

    const double leg9 =
        m_SteelMark.Mark(Set::SlotTransTopTop) ? m_SteelMark.Mark(Set::SlotTransTopTop)->m_dParam[0] : 0.0;
    if (Line* m = line(Set::SlotTransTopTop))
    {
        m->m_dStartLeg = m->m_dEndLeg = leg9;
        m->m_dStartAngle = m->m_dEndAngle = KxPlot::kHalfPi;
        m->m_strStartLeg = m->m_strEndLeg = text(leg9);
        m->m_dSlope1 = left;
        m->m_dSlope2 = -right;
        plain(Set::SlotTransTopTop, Line::EndBentLeg, Line::EndBentLeg);
    }
    plain(Set::SlotTransTopBottom, Line::EndHook90, Line::EndHook90);
    plain(Set::SlotTransBottomBottom, Line::EndHook90, Line::EndHook90);
    const CKxZeroBlock& z = m_ContourOrigin.m_TrigidContour[m_TrigidIndex].m_ZeroBlock;
    const double webSlope = m_ContourOrigin.m_BoxGriderSection.m_dWebSlope;
    const double A = segmentbar::WebAngle(webSlope);
    if (m_BottomClosed)
    {
        auto* hoop = dynamic_cast<CKdHoopSteelMark*>(m_SteelMark.Mark(Set::SlotTransBottomTop));
        const CKdSteelMark* m12 = m_SteelMark.Mark(Set::SlotTransBottomBottom);
        if (hoop && m12)
        {
            const CKxSteelProtection& cover = m_Steel.m_SteelProtection;
            double tt = z.m_dBotThick - ProjectMetres(cover.m_dBotSlabTopCover) -
                        ProjectMetres(cover.m_dBotSlabBottomCover) -
                        (hoop->GetSteelOutDiam() + m12->GetSteelOutDiam()) / 2000.0;
            if (webSlope != 0.0)
                tt /= std::sin(std::atan(webSlope));
            hoop->m_dParam[0] = hoop->m_dParam[1] = tt;
            hoop->m_dParam[2] = std::fabs(hoop->m_dLength);
            hoop->m_dParam[3] = std::fabs(m12->m_dLength);
            hoop->InitTrapeziaHoopSteel(tt, tt, 0.0, A, hoop->m_dParam[2], hoop->m_dParam[3], 0.0, 0.0);
            hoop->CalHoopSteelLen();
        }
    }
    else
    {
        plain(Set::SlotTransBottomTop, Line::EndHook90, Line::EndHook90);
    }
    if (Line* m = line(Set::SlotArmChop))
    {
        m->m_dStartLeg = leg9;
        m->m_dStartAngle = KxPlot::kHalfPi;
        m->m_strStartLeg = text(leg9);
        plain(Set::SlotArmChop, Line::EndBentLeg, Line::EndHook90);
    }
    for (int slot : {int(Set::SlotArmChopA), int(Set::SlotTopChop), int(Set::SlotBottomChop), int(SlotHoleRadial)})
        plain(slot, Line::EndHook90, Line::EndHook90);
    if (Line* m = line(Set::SlotAuxiliary))
    {
        m->m_strLine1.Format(L"%s~%s", (const wchar_t*)text(m->m_dParam[1]), (const wchar_t*)text(m->m_dParam[0]));
        segmentbar::FinishLine(*m, m->m_dParam[1], m->m_dParam[0], W4, Line::EndHook90, Line::EndHook90);
    }
    plain(SlotHoleVertical, Line::EndNone, Line::EndNone);
    if (auto* ring = dynamic_cast<CKdCircleSteelMark*>(m_SteelMark.Mark(SlotHoleRing)); ring && ring->IsExist())
    {
        const CKxCheckHoleSteel& steel = m_Steel.m_CheckHoleSteel;
        const double inner = m_ContourOrigin.m_CheckHole.m_dDiameter + 2.0 * ProjectMetres(steel.m_dPlanCover);
        ring->m_dDiamFrom = inner;
        ring->m_dDiamTo = inner + (2.0 * steel.m_iPlanRingCount - 2.0) * ProjectMetres(steel.m_dRingSpace);
        ring->CalCircleSteelLen();
    }

    // Stirrups: the section's with their legs, the first segment's with the
    // leg range of A-A.
    const double k2 = m_dViewScale[KxPlot::kSectionView] / 1000.0;
    auto cm = [](double metres) { return CKmStringOperator::GetRealString(metres * 100.0, 1); };
    // A side that changes by L along the chamfers: its range.
    auto sideText = [&cm](double side, double L)
    {
        if (L == 0.0)
            return cm(side);
        CString range;
        range.Format(L"%s~%s", (const wchar_t*)cm(std::min(side, side + L)),
                     (const wchar_t*)cm(std::max(side, side + L)));
        return range;
    };
    const int cells = m_Contour.BoxCount();
    for (int j = 0; j <= cells; ++j)
    {
        const int section = j == 0   ? Set::SlotStirrupLeft
                            : j == 1 ? Set::SlotStirrupRight
                                     : Set::SlotStirrupMid + j - 1;
        const int segment = j == 0 ? SlotSegStirrupLeft : j == 1 ? SlotSegStirrupRight : SlotSegStirrupMid + j - 1;
        const double slope = j == 0   ? left
                             : j == 1 ? -right
                                      : MidWebSlope(m_SteelSection.m_pBoxSection, j - 2, left, right);
        const double angle = j <= 1 ? A : KxPlot::kHalfPi;
        // The plan's change of the stirrup across the web along the
        // chamfers: the side webs' or the centre-most middle web's.
        const double L0 = m_dPlanStirrupLen[j <= 1 ? 0 : 2];
        const double L1 = m_dPlanStirrupLen[j <= 1 ? 1 : 3];
        if (auto* hoop = dynamic_cast<CKdHoopSteelMark*>(m_SteelMark.Mark(section)); hoop && hoop->IsExist())
        {
            const double* p = hoop->m_dParam;
            hoop->InitTrapeziaHoopSteel(p[0], p[0], p[1] - p[0], angle, p[2] + L0 / 2.0, p[3] + L0 / 2.0, slope, 0.0);
            hoop->m_strSide[0] = sideText(p[2], L0);
            hoop->m_strSide[1] = sideText(p[3], L0);
            hoop->CalHoopSteelLen();
        }
        if (auto* hoop = dynamic_cast<CKdHoopSteelMark*>(m_SteelMark.Mark(segment)); hoop && hoop->IsExist())
        {
            double* p = hoop->m_dParam;
            for (int v = 5; v <= 8; ++v)
                p[v] *= k2;
            hoop->InitTrapeziaHoopSteel(p[5], p[6], p[7] - p[5], j == 0 ? A : KxPlot::kHalfPi, p[2] + L1 / 2.0,
                                        p[3] + L1 / 2.0, slope, 0.0);
            hoop->m_strSide[0] = sideText(p[2], L1);
            hoop->m_strSide[1] = sideText(p[3], L1);
            hoop->m_strSide[2].Format(L"%s~%s", (const wchar_t*)cm(p[5]), (const wchar_t*)cm(p[6]));
            hoop->m_strSide[3].Format(L"%s~%s", (const wchar_t*)cm(p[7]), (const wchar_t*)cm(p[8]));
            hoop->CalHoopSteelLen();
        }
    }
    return true;
}

void CKxZeroBlockSheet::DrawDetail(int slot, const CKmPoint3d& at, CKdObjectIdArray* ids, double scale)
{
    if (!HasBars(slot) || m_bDetailsDry)
        return;
    const double s2 = scale > 0.0 ? scale : m_dViewScale[KxPlot::kSectionView];
    CKdSteelMark* m = m_SteelMark.Mark(slot);
    SetCurLayer(CKdEnum::LayerBundle);
    switch (m_SteelMark.KindOf(slot))
    {
    case CKxSteelMarkTable::KindLine:
        DrawSteel(static_cast<CKdLineSteelMark*>(m), at, s2, ids);
        break;
    case CKxSteelMarkTable::KindHoop:
        DrawSteel(static_cast<CKdHoopSteelMark*>(m), at, s2, ids);
        break;
    case CKxSteelMarkTable::KindCircle:
        DrawSteel(static_cast<CKdCircleSteelMark*>(m), at, s2, ids);
        break;
    default:
        break;
    }
}

void CKxZeroBlockSheet::DrawBentBar(int slot, const CKmPointArray& V, const CString* texts, const CKmPoint3d& anchor,
                                    int up)
{
    CKdSteelMark* m = m_SteelMark.Mark(slot);
    if (m == nullptr || m_bDetailsDry)
        return;
    SetCurLayer(CKdEnum::LayerBundle);
    CreateEntPolyline(V, nullptr, false, static_cast<CKdObjectId*>(nullptr));
    for (int k = 0; k + 1 < V.GetSize(); ++k)
        if (!texts[k].IsEmpty())
            DrawAlignSteelCode(V[k].MiddleTo(V[k + 1]), V[k + 1], texts[k], 1);
    CKdParamSteel& cfg = m_pParamDocument->m_Steel;
    CString upper;
    upper.Format(L"%d%s%d", m->m_iCount1, (const wchar_t*)GetSteelGradeString(m->m_iGrade), m->m_iDiameter);
    const CString lower =
        L"平均" + SteelLengthText(std::fabs(m->m_dLength), static_cast<CKdEnum::Unit>(cfg.m_nLengthUnit), 0);
    // A longer leader clears the texts of the segments beside the anchor.
    const double leader = cfg.m_dLeaderLength;
    cfg.m_dLeaderLength = kBentLeader;
    DrawSteelLeader(anchor, 1, up, upper, lower, m->GetSteelCode(), CKdEnum::DirectHorizontal);
    cfg.m_dLeaderLength = leader;
}

CString CKxZeroBlockSheet::BarLengthText(double metres) const
{
    const CKdParamSteel& cfg = m_pParamDocument->m_Steel;
    return SteelLengthText(metres, static_cast<CKdEnum::Unit>(cfg.m_nLengthUnit), cfg.m_nParamPrec);
}

CString CKxZeroBlockSheet::LapLengthText(double metres) const
{
    CString s;
    s.Format(L"%s或%s", (const wchar_t*)BarLengthText(metres),
             (const wchar_t*)BarLengthText(metres + ProjectMetres(m_Steel.m_LongitudinalSteel.m_dLapLength)));
    return s;
}

CKmPoint3d CKxZeroBlockSheet::DrawBend(int slot, const CKmPointArray& P, const CKmPoint3d& at, int up)
{
    if (P.GetSize() < 3 || !m_SteelMark.Exists(slot))
        return at;
    auto metres = [this](double facade) { return Metres(facade, KxPlot::kFacadeView); };
    const double c = m_dFrameWidth / 4.0;
    const double X = at.x, Y = at.y;
    const double D = P[2].y - P[1].y;
    if (P.GetSize() == 3)
    {
        const CKmPointArray V = Polyline(
            {At(X - c / 2.0, Y), At(X - c / 6.0, Y - D / 2.0), At(X + c / 6.0, Y - D / 2.0), At(X + c / 2.0, Y)});
        const CString end = LapLengthText(metres(P[1].DistanceTo(P[2])));
        const CString texts[] = {end, BarLengthText(metres(2.0 * P[0].DistanceTo(P[1]))), end};
        const CKmPoint3d anchor = V[2].MiddleTo(V[3]);
        DrawBentBar(slot, V, texts, anchor, up);
        return anchor;
    }
    const CKmPointArray V = Polyline({At(X - c / 2.0, Y), At(X - c / 4.0, Y), At(X - c / 8.0, Y - D / 2.0),
                                      At(X + c / 8.0, Y - D / 2.0), At(X + c / 4.0, Y), At(X + c / 2.0, Y)});
    const CString end = LapLengthText(metres(P[2].DistanceTo(P[3])));
    const CString slope = BarLengthText(metres(P[1].DistanceTo(P[2])));
    const CString texts[] = {end, slope, BarLengthText(metres(2.0 * P[0].DistanceTo(P[1]))), slope, end};
    const CKmPoint3d anchor = V[2].MiddleTo(V[3]);
    DrawBentBar(slot, V, texts, anchor, up);
    return anchor;
}

double CKxZeroBlockSheet::HaunchLabelTop() const
{
    CKxTrigidContour law = Rigid();
    law.InitModulus();
    const double drop = (law.m_BeamDepth.m_dPierHeigh - law.GetBeamDepth(law.GetCantileverSectX(1))) / 2.0;
    const CKdParamSteel& cfg = m_pParamDocument->m_Steel;
    return kBentLeader * std::sqrt(0.5) + cfg.m_dOffset + cfg.m_dTextHeight - drop;
}

void CKxZeroBlockSheet::FitColumn(const std::function<double(double)>& column, double step, double bottom)
{
    // The end height falls linearly with the step: worked out without
    // drawing at the step and at none, the step closes up so that the
    // column ends above `bottom`.
    m_bDetailsDry = true;
    const double atStep = column(step);
    const double atNone = column(0.0);
    m_bDetailsDry = false;
    if (atStep < bottom && atNone > atStep && step > 0.0)
        step = std::max(0.0, step * (atNone - bottom) / (atNone - atStep));
    column(step);
}

double CKxZeroBlockSheet::BentLabelReach() const
{
    const CKdParamSteel& cfg = m_pParamDocument->m_Steel;
    return kBentLeader * std::sqrt(0.5) + std::max(cfg.m_dOffset + cfg.m_dTextHeight, cfg.m_dCircleSize);
}

CKmPoint3d CKxZeroBlockSheet::DrawHaunch(int slot, const CKmPoint3d& F2, const CKmPoint3d& F3, const CKmPoint3d& at)
{
    if (!m_SteelMark.Exists(slot))
        return at;
    const double lapUnits = m_Steel.m_LongitudinalSteel.m_dLapLength;
    auto metres = [this](double facade) { return Metres(facade, KxPlot::kFacadeView); };
    CKxTrigidContour law = Rigid();
    law.InitModulus();
    const double L0 = law.m_LongitudinalStag.m_dZeroBlockLength;
    const double L1 = law.m_LongitudinalStag.m_adSegmentLength[0];
    const double Hr = law.m_BeamDepth.m_dPierHeigh;
    const double H1 = law.GetBeamDepth(law.GetCantileverSectX(1));
    const double c = m_dFrameWidth / 4.0;
    const double e = L1 / (L0 + 2.0 * L1);
    const double m = L0 / (L0 + 2.0 * L1);
    const double d = (Hr - H1) / 2.0;
    const double X = at.x, Y = at.y;
    const CKmPoint3d V0 = At(X - c / 2.0, Y);
    const CKmPoint3d V1 = At(V0.x + e * c, Y - d);
    const CKmPoint3d V2 = At(V1.x + m * c, Y - d);
    const CKmPoint3d V3 = At(X + c / 2.0, Y);
    // The chord of B-B's soffit from the zero block's end to a lap past
    // the segment end.
    const double x = F2.x + lapUnits;
    const double y = std::fabs(F2.x - F3.x) < 5e-9 ? F3.y : F3.y + (F2.y - F3.y) * (x - F3.x) / (F2.x - F3.x);
    const CString end = LapLengthText(metres(F3.DistanceTo(At(x, y))));
    const CString texts[] = {end, CString(), end};
    const CKmPoint3d anchor = V1.MiddleTo(V2);
    DrawBentBar(slot, Polyline({V0, V1, V2, V3}), texts, anchor, 1);
    if (!m_bDetailsDry)
        DrawAlignSteelCode(V1 + (V2 - V1) / 3.0, V2, BarLengthText(metres(L0)), 1);
    return anchor;
}

double CKxZeroBlockSheet::StirrupDetailWidth(int slot, double scale) const
{
    const auto* hoop = dynamic_cast<const CKdHoopSteelMark*>(m_SteelMark.Mark(slot));
    if (hoop == nullptr || !hoop->IsExist() || !(scale > 0.0))
        return 0.0;
    const CKdParamSteel& cfg = m_pParamDocument->m_Steel;
    const CKdObjectId& style = m_objTextstyleId[CKdEnum::TextstyleDim];
    auto width = [&](const CString& text)
    { return CKdDraw::GetVirtualTextWidth(text, style, cfg.m_dTextHeight, cfg.m_dWidthFactor); };
    const CString upper = hoop->GetSteelDescrip(GetSteelGradeString(hoop->m_iGrade));
    CString lower = hoop->m_strLength;
    if (lower.IsEmpty())
    {
        lower = SteelLengthText(std::fabs(hoop->m_dLength), static_cast<CKdEnum::Unit>(cfg.m_nLengthUnit), 0);
        if (hoop->m_dLength < 0.0)
            lower = L"平均" + lower;
    }
    const double shape = std::max(hoop->m_dParam[2], hoop->m_dParam[3]) * 1000.0 / scale;
    // Left: the leg's text beside the shape, or the width's text where it
    // is wider than the shape; right: the label's shoulder over the longer
    // of its two texts, then the code's circle.
    const double top = std::max(width(hoop->m_strSide[0]), width(hoop->m_strSide[1]));
    const double left = std::max(cfg.m_dTextHeight + 3.0 * cfg.m_dOffset, top - shape + cfg.m_dOffset);
    const double right = std::max(width(upper), width(lower)) + 2.0 * cfg.m_dOverWidth + 2.0 * cfg.m_dCircleSize;
    return left + shape + right + kStirrupDetailsApart;
}

double CKxZeroBlockSheet::StirrupTierScale(const std::vector<int>& slots, double scale, int tiers) const
{
    // The tallest hoop's longest side, metres.
    double leg = 0.0;
    for (int slot : slots)
        if (const auto* hoop = dynamic_cast<const CKdHoopSteelMark*>(m_SteelMark.Mark(slot)); hoop && hoop->IsExist())
            for (const auto& side : hoop->m_dSide)
                leg = std::max({leg, side[0], side[1]});
    const double one = leg * 1000.0 / scale;
    const double texts = StirrupTierTexts();
    const double each = (one + texts - tiers * texts - (tiers - 1) * kStirrupTiersApart) / tiers;
    return each > 0.0 && leg > 0.0 ? leg * 1000.0 / each : 0.0;
}

double CKxZeroBlockSheet::StirrupTierTexts() const
{
    // The label over a tier's hoops and the width's text under them.
    const CKdParamSteel& cfg = m_pParamDocument->m_Steel;
    return 3.0 * cfg.m_dTextHeight + 4.0 * cfg.m_dOffset;
}

void CKxZeroBlockSheet::DrawStirrupRow(CKmPoint3d at, int first, int second, int midBase, double pitch,
                                       double leftLimit, double rightLimit)
{
    std::vector<int> slots = {first, second};
    for (int i = 1; i < m_Contour.BoxCount() && i <= kMaxMidWebs; ++i)
        slots.push_back(midBase + i);
    std::erase_if(slots, [this](int slot) { return !HasBars(slot); });
    if (slots.empty())
        return;
    // Never taller than the facade beside them.
    const double base = std::max(m_dViewScale[KxPlot::kSectionView], m_dViewScale[KxPlot::kFacadeView]);
    const int n = static_cast<int>(slots.size());
    int tiers = 1;
    double scale = base;
    for (int t = 1; t <= n; ++t)
    {
        const double s = t == 1 ? base : StirrupTierScale(slots, base, t);
        if (!(s > 0.0))
            break;
        const int k = (n + t - 1) / t;
        double widest = 0.0;
        for (int slot : slots)
            widest = std::max(widest, StirrupDetailWidth(slot, s));
        tiers = t;
        scale = s;
        if (k * widest <= rightLimit - leftLimit)
            break;
    }
    const int perTier = (n + tiers - 1) / tiers;
    const double tierPitch = pitch * static_cast<double>(n) / static_cast<double>(perTier);
    const double left = at.x;
    // Each column's move, set by the first (the fullest) tier, so that the
    // tiers' hoops stand under each other.
    std::vector<double> moves(static_cast<size_t>(perTier), 0.0);
    for (int t = 0; t < tiers; ++t)
    {
        std::vector<CKdObjectIdArray> details;
        CKdObjectIdArray all;
        at.x = left;
        for (int k = t * perTier; k < n && k < (t + 1) * perTier; ++k)
        {
            details.emplace_back();
            DrawDetail(slots[k], at, &details.back(), scale);
            if (t > 0 && details.back().GetSize() > 0)
                EditEntMove(details.back(), CKmVector3d(moves[details.size() - 1], 0.0, 0.0));
            all.Append(details.back());
            at.x += tierPitch;
        }
        CKmExtents3d box;
        if (all.GetSize() == 0 || !GetEntityGeomExtents(all, box))
            continue;
        // The next tier's label rises above its hoops.
        const CKdParamSteel& cfg = m_pParamDocument->m_Steel;
        at.y = box.MinPoint().y - kStirrupTiersApart - 2.0 * (cfg.m_dTextHeight + cfg.m_dOffset);
        // A tier whose labels pass the right limit moves left as far as the
        // left limit allows, then closes up.
        const double excess = box.MaxPoint().x - rightLimit;
        if (!(excess > 0.0))
            continue;
        const double shift = std::clamp(box.MinPoint().x - leftLimit, 0.0, excess);
        const double rest = excess - shift;
        const size_t m = details.size();
        for (size_t k = 0; k < m; ++k)
        {
            const double close = m > 1 ? rest * static_cast<double>(k) / static_cast<double>(m - 1) : rest;
            if (details[k].GetSize() > 0)
                EditEntMove(details[k], CKmVector3d(-shift - close, 0.0, 0.0));
            if (t == 0)
                moves[k] = -shift - close;
        }
    }
}

#else

bool CKxZeroBlockSheet::SetAllSteelPara()
{
    return true;
}

void CKxZeroBlockSheet::DrawDetail(int, const CKmPoint3d&, CKdObjectIdArray*, double) {}

void CKxZeroBlockSheet::DrawBentBar(int, const CKmPointArray&, const CString*, const CKmPoint3d&, int) {}

CKmPoint3d CKxZeroBlockSheet::DrawBend(int, const CKmPointArray&, const CKmPoint3d& at, int)
{
    return at;
}

CKmPoint3d CKxZeroBlockSheet::DrawHaunch(int, const CKmPoint3d&, const CKmPoint3d&, const CKmPoint3d& at)
{
    return at;
}

double CKxZeroBlockSheet::StirrupDetailWidth(int, double) const
{
    return 0.0;
}

double CKxZeroBlockSheet::StirrupTierScale(const std::vector<int>&, double, int) const
{
    return 0.0;
}

double CKxZeroBlockSheet::StirrupTierTexts() const
{
    return 0.0;
}

void CKxZeroBlockSheet::DrawStirrupRow(CKmPoint3d, int, int, int, double, double, double) {}

#endif

GIRDERPLOT_END_NAMESPACE

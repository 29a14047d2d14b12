// Parts, end forms, texts and cut lengths of the cast segment's bars from
// the raw values of SetSteelLenCount.
#include "CKxDrawSteelCast.h"

#include "CKxBoxSectionMarkSet.h"
#include "CastBarSteel.h"
#include "KxPlotConstants.h"
#include "SegmentBarSteel.h"
#include "CKxTrapezoidSteelMark.h"

#include "CKrBoxSection.h"
#include "CKrSteelTable.h"
#include "CKxTrigidContour.h"

#if !KXPLOT_PREVIEW_BUILD
#include "CKdCircleSteelMark.h"
#include "CKdHoopSteelMark.h"
#include "CKdLineSteelMark.h"
#endif

#include "CKmCurrency.h"
#include "CKmRealOperator.h"
#include "CKmStringOperator.h"

#include <algorithm>
#include <cmath>

GIRDERPLOT_BEGIN_NAMESPACE

using namespace KxPlot;

#if !KXPLOT_PREVIEW_BUILD

namespace
{
using Set = CKxBoxSectionMarkSet;
using Line = CKdLineSteelMark;

void Finish(Line* m, double a, double b, double sketch, int start, int end)
{
    segmentbar::FinishLine(*m, a, b, sketch, start, end);
}

// Two values of a variable stirrup's side in centimetres, one decimal.
CString RangeCm(double a, double b)
{
    CString text;
    text.Format(L"%s~%s", CKmStringOperator::GetRealString(a, 1), CKmStringOperator::GetRealString(b, 1));
    return text;
}
} // namespace

double CKxDrawSteelCast::WebAngle() const
{
    return segmentbar::WebAngle(m_Contour.m_BoxGriderSection.m_dWebSlope);
}

CString CKxDrawSteelCast::PartText(double metres, int decimals) const
{
    const CKdParamSteel& cfg = m_pParamDocument->m_Steel;
    return SteelLengthText(metres, static_cast<CKdEnum::Unit>(cfg.m_nLengthUnit),
                           decimals < 0 ? cfg.m_nParamPrec : decimals);
}

void CKxDrawSteelCast::SetUpStirrup(int slot, double slope, double sideAngle)
{
    if (auto* hoop = dynamic_cast<CKdHoopSteelMark*>(m_SteelMark.Mark(slot)))
        castbar::SetUpStirrup(*hoop, slope, sideAngle);
}

void CKxDrawSteelCast::SetHoleRing()
{
    auto* ring = dynamic_cast<CKdCircleSteelMark*>(m_SteelMark.Mark(SlotHoleRing));
    if (ring == nullptr)
        return;
    const double sD = m_dViewScale[kFacadeView] / 1000.0;
    const CKxCheckHoleSteel& hole = m_Steel.m_CheckHoleSteel;
    // Innermost and outermost ring, metres.
    const double inner = (m_Contour.m_CheckHole.m_dDiameter + 2.0 * hole.m_dPlanCover) * sD;
    ring->m_dDiamFrom = inner;
    ring->m_dDiamTo = inner + (2.0 * hole.m_iPlanRingCount - 2.0) * hole.m_dRingSpace * sD;
    ring->CalCircleSteelLen();
}

bool CKxDrawSteelCast::SetAllSteelPara()
{
    const double W = m_dFrameWidth;
    const double sD = m_dViewScale[kFacadeView] / 1000.0;
    const double sectionScale = m_dViewScale[kSectionView];
    const double sS = sectionScale / 1000.0;
    const double lap = m_Steel.m_LongitudinalSteel.m_dLapLength * sD;
    const double leftSlope = m_Contour.m_TransSlope.m_dLeftSlope;
    const double rightSlope = m_Contour.m_TransSlope.m_dRightSlope;
    auto line = [this](int slot) -> Line* {
        return m_SteelMark.Exists(slot) ? dynamic_cast<Line*>(m_SteelMark.Mark(slot)) : nullptr;
    };
    auto text = [this](double metres) { return PartText(metres); };

    // Longitudinal bars lapped with the next segment: L or L + lap.
    for (int slot = Set::SlotTopBottom; slot <= Set::SlotSideInner; ++slot) {
        if (Line* m = line(slot)) {
            const double a = m->m_dLength * sD;
            const double b = a + lap;
            m->m_strLine1.Format(L"%s或%s", text(std::min(a, b)), text(std::max(a, b)));
            Finish(m, a, b, W / 4.0, Line::EndNone, Line::EndNone);
        }
    }

    const double leg8 = m_SteelMark.Mark(Set::SlotTransTopTop)->m_dParam[0];
    if (Line* m = line(Set::SlotArmChop)) {
        m->m_dStartLeg = leg8;
        m->m_dStartAngle = kHalfPi;
        m->m_strStartLeg = text(leg8);
        Finish(m, m->m_dLength, m->m_dLength, W / 4.0, Line::EndBentLeg, Line::EndHook90);
    }
    for (int slot : {int(Set::SlotArmChopA), int(Set::SlotTopChop), int(Set::SlotBottomChop)})
        if (Line* m = line(slot))
            Finish(m, m->m_dLength, m->m_dLength, W / 4.0, Line::EndHook90, Line::EndHook90);

    // Transverse slab bars: two halves meeting at the crown when the deck
    // falls both ways, else one part.
    const CKrBoxSection* section = m_SteelSection.m_pBoxSection;
    const bool twoWays =
        m_SteelSection.m_SectionData.GetTransverseSlopeMode() == CKrEnum::SlopeCrown && section != nullptr;
    auto split = [&](Line* m, int ends) {
        const double L = m->m_dLength;
        if (twoWays) {
            m->m_bSecondLine = true;
            m->m_strLine1 = text(L / 2.0);
            m->m_strLine2 = m->m_strLine1;
            m->m_dLine2From = L / 2.0;
            m->m_dLine2To = L / 2.0;
            m->m_dDrawLine2 = W / 8.0;
            m->SetLineLength(L / 2.0, L / 2.0);
            m->m_dDrawLine1 = W / 8.0;
            // The label on the short last half would reach the end leg and
            // its text: it hangs below the bar, towards the crown.
            m->m_iLeaderUp = 0;
            m->m_iLeaderRight = 0;
        } else {
            m->SetLineLength(L, L);
            m->m_dDrawLine1 = W / 4.0;
        }
        m->m_dSlope1 = leftSlope;
        m->m_dSlope2 = -rightSlope;
        m->m_iShowSlope = 1;
        m->m_iStartType = ends;
        m->m_iEndType = ends;
    };
    auto legs = [](Line* m, double leg) {
        m->m_dStartLeg = leg;
        m->m_dEndLeg = leg;
        m->m_dStartAngle = kHalfPi;
        m->m_dEndAngle = kHalfPi;
    };
    if (Line* m = line(Set::SlotTransTopTop)) {
        split(m, Line::EndBentLeg);
        legs(m, m->m_dParam[0]);
        m->CalLineSteelLen();
    }
    if (Line* m = line(SlotTransTopTopA)) {
        const double* v = m->m_dParam;
        split(m, Line::EndBentLeg);
        legs(m, (v[0] + v[1]) / 2.0);
        m->m_strStartLeg.Format(L"%s~%s", text(v[0]), text(v[1]));
        m->m_strEndLeg.Format(L"%s~%s", text(v[2]), text(v[3]));
        m->CalLineSteelLen();
        m->m_strLength = L"平均" + CKmStringOperator::GetRealString(std::fabs(m->m_dLength) * 100.0, 0);
    }
    for (int slot : {int(SlotTransTopTopB), int(SlotTransTopTopC)}) {
        if (Line* m = line(slot)) {
            split(m, Line::EndBentLeg);
            legs(m, m->m_dParam[0]);
            m->CalLineSteelLen();
        }
    }
    if (Line* m = line(Set::SlotTransTopBottom)) {
        split(m, Line::EndHook90);
        m->CalLineSteelLen();
    }

    // Bar 10: with closed bottom bars one trapezoid loop round the bottom slab.
    CKdSteelMark* bar10 = m_SteelMark.Mark(Set::SlotTransBottomTop);
    CKdSteelMark* bar11 = m_SteelMark.Mark(Set::SlotTransBottomBottom);
    if (m_BottomClosed) {
        auto* loop = dynamic_cast<CKxTrapezoidSteelMark*>(bar10);
        if (loop != nullptr && section != nullptr) {
            const CKxSteelProtection& cover = m_Steel.m_SteelProtection;
            const double thick = m_Contour.m_TrigidContour[m_TrigidIndex].m_BasePlateThick.m_dMidThick;
            const double webSlope = m_Contour.m_BoxGriderSection.m_dWebSlope;
            double h = (thick - cover.m_dBotSlabTopCover - cover.m_dBotSlabBottomCover) * sD -
                       (bar10->m_dOutDiam + bar11->m_dOutDiam) / 2000.0;
            if (!CKmRealOperator::RealEqual(webSlope, 0.0, -1.0, -1.0))
                h /= std::sin(std::atan(webSlope));
            double* v = loop->m_dParam;
            v[0] = h;
            v[1] = h;
            v[2] = bar10->m_dLength;
            v[3] = bar11->m_dLength;
            const double sides[8] = {h, h, v[2], v[2], h, h, v[3], v[3]};
            const double a = WebAngle();
            const double beta = CKmCurrency::GetLineAngle(section->ptBotRight, section->ptBotLeft);
            loop->SetSideParams(sides, kPi - a, a, kPi - beta);
            // The grade's allowance holds both 135° hooks with their drawn
            // 5 d legs: no straight hook more, so that the loop has the
            // length of the same loop on the closure sheet.
            loop->m_dHookFactor = 0.0;
            loop->CalcLength();
        }
    } else if (Line* m = line(Set::SlotTransBottomTop)) {
        Finish(m, m->m_dLength, m->m_dLength, W / 4.0, Line::EndHook90, Line::EndHook90);
    }
    if (Line* m = line(Set::SlotTransBottomBottom))
        Finish(m, m->m_dLength, m->m_dLength, W / 4.0, Line::EndHook90, Line::EndHook90);

    if (Line* m = line(Set::SlotAuxiliary)) {
        const double v0 = m->m_dParam[0];
        const double v1 = m->m_dParam[1];
        Finish(m, CKmRealOperator::Min(v0, v1), CKmRealOperator::Max(v0, v1), W / 4.0, Line::EndHook90,
               Line::EndHook90);
    }
    for (int slot : {int(SlotHaunchDots), int(SlotHaunchBar)})
        if (Line* m = line(slot))
            Finish(m, m->m_dLength * sS, m->m_dLength * sS, 0.2 * W, Line::EndHook90, Line::EndHook90);
    if (Line* m = line(SlotThickenTrans)) {
        m->m_dStartLeg = leg8;
        m->m_dStartAngle = kHalfPi;
        m->m_strStartLeg = text(leg8);
        Finish(m, m->m_dLength * sD, m->m_dLength * sD, 0.2 * W, Line::EndBentLeg, Line::EndHook90);
    }
    if (Line* m = line(SlotThickenTransA))
        Finish(m, m->m_dLength * sD, m->m_dLength * sD, 0.2 * W, Line::EndHook90, Line::EndHook90);

    // Web stirrups; the middle webs' sides stand upright.
    const double a = WebAngle();
    SetUpStirrup(Set::SlotStirrupLeft, leftSlope, a);
    SetUpStirrup(Set::SlotStirrupRight, -rightSlope, a);
    const int cells = SectionCellCount();
    for (int j = 1; j <= cells - 1; ++j)
        SetUpStirrup(Set::SlotStirrupMid + j, MidWebSlope(j - 1), kHalfPi);

    // Transition stirrups: sides varying along the zone, an average length.
    CKrSteelTable table;
    const CKdSteelMark* stirrup = m_SteelMark.Mark(Set::SlotStirrupLeft);
    const double hooks =
        2.0 * table.GetIncrea(stirrup->m_iDiameter, 135, static_cast<CKrEnum::SteelGrade>(stirrup->m_iGrade)) / 10.0;
    auto variable = [&](int slot, int source, double slope, double sideAngle) {
        auto* hoop = dynamic_cast<CKdHoopSteelMark*>(m_SteelMark.Mark(slot));
        const CKdSteelMark* from = m_SteelMark.Mark(source);
        if (hoop == nullptr || from == nullptr || !hoop->IsExist())
            return;
        const double* v = hoop->m_dParam;
        const double* s = from->m_dParam;
        hoop->InitTrapeziaHoopSteel(s[0], s[0], s[1] - s[0], sideAngle, (v[10] + v[11]) / 2.0 * sS,
                                    (v[6] + v[7]) / 2.0 * sS, std::atan(slope), 0.0);
        const double cm = sectionScale / 10.0;
        hoop->m_strSide[0] = RangeCm(v[6] * cm, v[7] * cm);
        hoop->m_strSide[1] = RangeCm(v[10] * cm, v[11] * cm);
        hoop->m_strSide[2] = CKmStringOperator::GetRealString(s[0] * 100.0, 1);
        hoop->m_strSide[3] = CKmStringOperator::GetRealString(s[1] * 100.0, 1);
        const double total = (v[6] + v[7]) / 2.0 * cm + (v[10] + v[11]) / 2.0 * cm + 100.0 * (s[0] + s[1]) + hooks;
        hoop->m_strLength = L"平均" + CKmStringOperator::GetRealString(total, 0);
        hoop->m_dLength = total / 100.0;
    };
    variable(SlotTransitStirrupLeft, Set::SlotStirrupLeft, leftSlope, a);
    variable(SlotTransitStirrupRight, Set::SlotStirrupRight, -rightSlope, a);
    for (int j = 1; j <= cells - 1; ++j)
        variable(SlotTransitStraight + j, Set::SlotStirrupMid + j, MidWebSlope(j - 1), kHalfPi);

    if (Line* m = line(SlotTransitStraight))
        Finish(m, m->m_dParam[0], m->m_dParam[1], 0.2 * W, Line::EndHook135, Line::EndHook135);
    if (Line* m = line(SlotHoleVertical))
        Finish(m, m->m_dLength * sD, m->m_dParam[0] * sD, 0.2 * W, m->m_iStartType, m->m_iEndType);
    for (int slot : {int(SlotHoleRadial), int(SlotWebSlopeBar)})
        if (Line* m = line(slot))
            Finish(m, m->m_dLength * sD, m->m_dLength * sD, 0.2 * W, Line::EndHook90, Line::EndHook90);
    SetHoleRing();
    return true;
}

#else

bool CKxDrawSteelCast::SetAllSteelPara()
{
    return true;
}

#endif

GIRDERPLOT_END_NAMESPACE

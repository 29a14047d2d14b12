// Longitudinal bars on the side faces of the outer and middle webs, drawn as
// dots from the bottom slab upwards: the foot zone, the transition zone where
// the soffit falls along the segment, and the upper zone up to the flange.
#include "CKxDrawSteelSection.h"

#include "SectionBarGeometry.h"

#include <algorithm>

GIRDERPLOT_BEGIN_NAMESPACE

using namespace sectionbar;

namespace
{
// Layout of one outer web above its foot zone.
struct WebZones
{
    int upper = 0;      // upper-zone steps of one side spacing (0: laid out to the top)
    int regular = 0;    // transition steps of one side spacing
    int ends = 0;       // transition end steps
    double end = 0.0;   // their length
    int Transition() const { return regular + ends; }
};
} // namespace

int CKxDrawSteelSection::TransitionSegment() const
{
    const CKxLongitudinalStag& stag = m_objContourDraw.m_TrigidContour[m_iTFrame].m_LongitudinalStag;
    const int used = stag.UsedSegmentCount();
    if (used < 1)
        return 0;
    return std::clamp(m_iSegment, 1, used);
}

int CKxDrawSteelSection::DrawWebPointBar()
{
    using K = CKxSectionCtrlPoint;
    const CKmPoint3d* key = m_CtrlPoint.m_ptKey;
    const CKxLongitudinalSteel& bars = m_objSteelDraw.m_LongitudinalSteel;
    const CKxTrigidContour& rigid = m_objContourDraw.m_TrigidContour[m_iTFrame];
    const double sp = bars.m_dSideSpace;
    const double n = Scale();

    m_arrLeftWebInnerBar.RemoveAll();
    m_arrRightWebInnerBar.RemoveAll();
    m_arrLeftWebOuterBar.Add(Key(2));
    m_arrLeftWebOuterBar.Add(key[K::BotLeft]);
    m_arrRightWebOuterBar.Add(Key(3));
    m_arrRightWebOuterBar.Add(key[K::BotRight]);
    double yl = key[K::BotLeft].y;
    double yr = key[K::BotRight].y;
    int inner = 0;

    // One rise of the left (side 0) or right web: the outer dot, and the
    // inner dot when the height lies above the bottom haunch (and, with a
    // cap, not above the top haunch).
    auto rise = [&](int side, double step, bool capped) {
        const bool left = side == 0;
        double& y = left ? yl : yr;
        y += step;
        const CKmPoint3d outer = AtY(key[left ? K::BotLeft : K::BotRight], key[left ? K::ArmWebLeft : K::ArmWebRight], y);
        Dot(outer);
        (left ? m_arrLeftWebOuterBar : m_arrRightWebOuterBar).Add(outer);
        const CKmPoint3d& low = Key(left ? 13 : 14);
        const CKmPoint3d& high = Key(left ? 11 : 12);
        if (Compare(y, low.y) > 0 && (!capped || Compare(y, high.y) <= 0)) {
            const CKmPoint3d in =
                AtY(key[left ? K::WebInBotLeft : K::WebInBotRight], key[left ? K::WebInTopLeft : K::WebInTopRight], y);
            Dot(in);
            (left ? m_arrLeftWebInnerBar : m_arrRightWebInnerBar).Add(in);
            ++inner;
        }
    };

    // Foot zone: the pier's bottom-slab thickness in side spacings.
    if (m_iWebFootCount == 0)
        m_iWebFootCount = WholeSteps(rigid.m_BasePlateThick.m_dPierThick / sp);
    for (int i = 0; i < m_iWebFootCount; ++i) {
        rise(0, sp, false);
        rise(1, sp, false);
    }
    SetMarkCount(6, 2 * m_iWebFootCount);

    // Transition zone: in an elevation of the segment (abscissa along the
    // girder, ordinate above the bottom corner) the line at the top of the
    // outer bar line is lowered by side spacings until it meets the soffit's
    // rise over the segment and its laps.
    WebZones zones[2];
    const double drop = (m_SectionData.dDepth - m_dEndDepth) * 1000.0 / n;
    const int segment = TransitionSegment();
    if (segment > 0 && Compare(drop, 0.0) != 0 && Compare(drop, sp) > 0) {
        const double segLength = rigid.m_LongitudinalStag.m_adSegmentLength[segment - 1];
        const double l = segLength + 2 * bars.m_dLapLength;
        const double bottom = Key(2).y;
        for (int side = 0; side < 2; ++side) {
            WebZones& z = zones[side];
            const double foot = (side == 0 ? yl : yr) - bottom;
            double h = key[side == 0 ? K::ArmWebLeft : K::ArmWebRight].y - bottom;
            const CKmPoint3d s1(0.0, foot, 0.0);
            const CKmPoint3d s2 = AtX(s1, CKmPoint3d(segLength, foot + drop, 0.0), l);
            CKmPoint3d meet;
            bool met = CrossSegments(CKmPoint3d(0.0, h, 0.0), CKmPoint3d(l, h, 0.0), s1, s2, meet);
            // The line never goes below the last foot-zone dot.
            while (!met && Compare(h - sp, foot) >= 0) {
                h -= sp;
                ++z.upper;
                met = CrossSegments(CKmPoint3d(0.0, h, 0.0), CKmPoint3d(l, h, 0.0), s1, s2, meet);
            }
            if (!met) {
                z = WebZones();
                continue;
            }
            AnalyseSpaceByAdjustOneEnds((h - foot) * n, sp * n, z.regular, z.end, z.ends);
            z.end /= n;
        }
        const CKrEnum::TransverseSlope slope = m_pBoxSection->GetTransverseSlopeMode();
        const bool symmetric =
            slope == CKrEnum::SlopeFlat ||
            (slope == CKrEnum::SlopeCrown && Compare(m_pBoxSection->dSlopeLeft, m_pBoxSection->dSlopeRight) == 0);
        if (symmetric) {
            for (int WebZones::*count : {&WebZones::upper, &WebZones::regular, &WebZones::ends}) {
                const int least = std::min(zones[0].*count, zones[1].*count);
                zones[0].*count = zones[1].*count = least;
            }
        }
    }
    for (int side = 0; side < 2; ++side) {
        const WebZones& z = zones[side];
        for (int j = 0; j < z.ends; ++j)
            rise(side, z.end, false);
        for (int j = 0; j < z.regular; ++j)
            rise(side, sp, false);
    }
    m_iLeftWebMidCount = zones[0].Transition();
    m_iRightWebMidCount = zones[1].Transition();
    SetMarkCount(7, m_iLeftWebMidCount + m_iRightWebMidCount);

    // Upper zone: up to the top of the outer bar line, the odd spaces first.
    int upperTotal = 0;
    for (int side = 0; side < 2; ++side) {
        const WebZones& z = zones[side];
        if (z.upper > 0) {
            for (int j = 0; j < z.upper; ++j)
                rise(side, sp, true);
            upperTotal += z.upper;
            continue;
        }
        const double rest = key[side == 0 ? K::ArmWebLeft : K::ArmWebRight].y - (side == 0 ? yl : yr);
        if (Compare(rest, 0.0) <= 0)
            continue;
        int regular = 0, ends = 0;
        double e = 0.0;
        AnalyseSpaceByAdjustOneEnds(rest * n, sp * n, regular, e, ends);
        e /= n;
        for (int j = 0; j < ends + regular; ++j)
            rise(side, j < ends ? e : sp, true);
        upperTotal += ends + regular;
    }
    SetMarkCount(5, upperTotal);

    // Middle webs: both faces rise together until both tops are passed.
    for (int i = 0; i < m_SectionData.iRoomNum - 1; ++i) {
        m_arrMidWebLeftBar[i].RemoveAll();
        m_arrMidWebRightBar[i].RemoveAll();
        const CKmPoint3d* lf = m_CtrlPoint.m_ptMidWebLeft[i];
        const CKmPoint3d* rf = m_CtrlPoint.m_ptMidWebRight[i];
        CKmPoint3d l = lf[1];
        CKmPoint3d r = rf[1];
        while (Compare(l.y, lf[2].y) <= 0 || Compare(r.y, rf[2].y) <= 0) {
            Dot(l);
            m_arrMidWebLeftBar[i].Add(l);
            Dot(r);
            m_arrMidWebRightBar[i].Add(r);
            l.y += sp;
            r.y += sp;
            inner += 2;
        }
    }
    SetMarkCount(8, inner);
    return 1;
}

GIRDERPLOT_END_NAMESPACE

// Haunch (chamfer) bars of the section: under the flange haunches and across
// the cells' top and bottom haunches at the side and middle webs.
#include "CKxDrawSteelSection.h"

#include "KxPlotConstants.h"
#include "SectionBarGeometry.h"

#include "CKmRealOperator.h"

GIRDERPLOT_BEGIN_NAMESPACE

using namespace KxPlot;
using namespace sectionbar;

namespace
{

// The point a beyond p on the line q-p, away from q.
CKmPoint3d Ext(const CKmPoint3d& p, const CKmPoint3d& q, double a)
{
    return CKmCurrency::GetLinePointByDistance(p, q, -a);
}

// s from p towards q, then b to the left (side > 0) or to the right.
CKmPoint3d Off(const CKmPoint3d& p, const CKmPoint3d& q, double s, double b, int side)
{
    return CKmCurrency::GetLinePointByRoate(p, q, s, b, side > 0 ? kHalfPi : -kHalfPi);
}

// Ends the bar from `from` to `end` on the cut line: with anchorage (lap
// mode 1) only where the two segments meet, lapped (mode 0) on the
// unbounded lines.
void Cut(const CKmPoint3d& from, CKmPoint3d& end, const BarLine& cut, bool anchored)
{
    if (anchored)
        CrossSegments(from, end, cut.a, cut.b, end);
    else
        Cross(from, end, cut.a, cut.b, end);
}

// A haunch bar parallel to the chamfer u-v, moved b into the haunch.
void Parallel(const CKmPoint3d& u, const CKmPoint3d& v, double b, int side, CKmPoint3d& p, CKmPoint3d& q)
{
    p = Off(u, v, 0.0, b, side);
    q = Off(u, v, CKmCurrency::GetDistance(u, v), b, side);
}
} // namespace

int CKxDrawSteelSection::DrawChamferBars()
{
    using K = CKxSectionCtrlPoint;
    const CKmPoint3d* key = m_CtrlPoint.m_ptKey;
    const CKrBoxSection& s = *m_pBoxSection;
    const CageLines cage(m_CtrlPoint);
    const CKxChopSteel& chop = m_objSteelDraw.m_ChopSteel;
    const CKxSteelProtection& cover = m_objSteelDraw.m_SteelProtection;
    const bool anchored = chop.m_iLapMode != 0;
    const double o = kBarOffset;
    // Anchorage lengths are multiples of the nominal diameter.
    const double aF = chop.m_iAnchorMultiple * m_dSteelDiam[13];
    const double aT = chop.m_iAnchorMultiple * m_dSteelDiam[14];
    const double aB = chop.m_iAnchorMultiple * m_dSteelDiam[15];
    const double bT = cover.m_dTopSlabBottomCover + m_dSteelOutDiam[14] + m_dSteelOutDiam[2] / 2 - o;
    const double bB = cover.m_dBotSlabTopCover + m_dSteelOutDiam[15] + m_dSteelOutDiam[3] / 2 - o;

    // Flange bars, left (side -1) then right (+1); lengths from the left bars.
    for (int side : {-1, 1}) {
        const bool left = side < 0;
        const CKmPoint3d e = Moved(key[left ? K::ArmLeft : K::ArmRight], side * o, -o);
        const CKmPoint3d h = Moved(key[left ? K::HaunchLeft : K::HaunchRight], 0, -o);
        const CKmPoint3d w = Moved(key[left ? K::ArmWebLeft : K::ArmWebRight], 0, -o);
        const BarLine& inner = left ? cage.innerLeft : cage.innerRight;
        // The bar from `from` towards `to`, ending on the inner web bar.
        auto toInnerBar = [&](const CKmPoint3d& from, const CKmPoint3d& to, int slot) {
            CKmPoint3d x;
            if (anchored) {
                DrawBarLine(from, CrossSegments(from, to, inner.a, inner.b, x) ? x : to);
            } else if (Cross(from, to, inner.a, inner.b, x)) {
                DrawBarLine(from, x);
                if (left)
                    SetMarkLength(slot, CKmCurrency::GetDistance(from, x));
            }
        };
        if (m_SectionData.GetArmChopMode() == CKrEnum::ChopTwoStep) {
            const CKmPoint3d p1 = Ext(h, e, aF);
            DrawBarLine(e, p1);
            if (!anchored && left)
                SetMarkLength(26, CKmCurrency::GetDistance(e, p1));
            toInnerBar(Ext(h, w, aF), Ext(w, h, aF), 27);
        } else {
            toInnerBar(e, Ext(w, e, aF), 26);
        }
    }

    if (m_SectionData.GetRoomChopMode() == CKrEnum::ChopTwoStep)
        return 0;

    // Side-web haunch bars: top ones end on the outer web bar and the raised
    // top bar line, bottom ones on the outer web bar and the bottom bar.
    struct Corner
    {
        CKmPoint3d u, v;
        double b, a;
        int side;
        const BarLine* first;
        const BarLine* second;
        int slot;
    };
    const Corner corners[] = {
        {s.ptWebTopLeft, s.ptTopChopLeft, bT, aT, 1, &cage.outerLeft, &cage.topLeftRaised, 28},
        {s.ptWebTopRight, s.ptTopChopRight, bT, aT, -1, &cage.outerRight, &cage.topRightRaised, -1},
        {s.ptWebBotLeft, s.ptBotChopLeft, bB, aB, -1, &cage.outerLeft, &cage.bottom, 29},
        {s.ptWebBotRight, s.ptBotChopRight, bB, aB, 1, &cage.outerRight, &cage.bottom, -1},
    };
    for (const Corner& c : corners) {
        CKmPoint3d p, q;
        Parallel(c.u, c.v, c.b, c.side, p, q);
        p = Ext(p, q, c.a);
        Cut(q, p, *c.first, anchored);
        q = Ext(q, p, c.a);
        Cut(p, q, *c.second, anchored);
        DrawBarLine(p, q);
        if (!anchored && c.slot >= 0)
            SetMarkLength(c.slot, CKmCurrency::GetDistance(p, q));
    }

    // Middle webs: the two bars of a haunch pair cross inside the web; with
    // anchorage they end where they meet.
    const double crownX = key[K::TopCrown].x;
    for (int i = 0; i < m_SectionData.iRoomNum - 1; ++i) {
        const BarLine faceLeft = CageLines::FaceLeft(m_CtrlPoint, i, anchored ? o : -o);
        const BarLine faceRight = CageLines::FaceRight(m_CtrlPoint, i, anchored ? -o : o);
        const CKmPoint3d* lf = s.ptMidWebLeft[i];
        const CKmPoint3d* rf = s.ptMidWebRight[i];

        CKmPoint3d p, q, p2, q2;
        Parallel(lf[0], lf[1], bB, -1, p, q);
        p = Ext(p, q, aB);
        Cut(q, p, cage.bottom, anchored);
        q = Ext(q, p, aB);
        Cut(p, q, faceRight, anchored);
        Parallel(rf[0], rf[1], bB, 1, p2, q2);
        p2 = Ext(p2, q2, aB);
        Cut(q2, p2, cage.bottom, anchored);
        q2 = Ext(q2, p2, aB);
        Cut(p2, q2, faceLeft, anchored);
        CKmPoint3d meet;
        if (anchored && CrossSegments(p, q, p2, q2, meet))
            q = q2 = meet;
        DrawBarLine(p, q);
        DrawBarLine(p2, q2);

        // Top haunches end under the top bar line of their side of the crown.
        const BarLine& topLeft = anchored ? cage.topLeftLowered : cage.topLeftRaised;
        const BarLine& topRight = anchored ? cage.topRightLowered : cage.topRightRaised;
        Parallel(lf[2], lf[3], bT, -1, p, q);
        Parallel(rf[2], rf[3], bT, 1, p2, q2);
        if (anchored) {
            p = Ext(p, q, aT);
            q = Ext(q, p, aT);
            p2 = Ext(p2, q2, aT);
            q2 = Ext(q2, p2, aT);
        }
        Cut(q, p, faceRight, anchored);
        Cut(p, q, Compare(lf[3].x, crownX) == 1 ? topRight : topLeft, anchored);
        Cut(q2, p2, faceLeft, anchored);
        Cut(p2, q2, Compare(rf[3].x, crownX) == -1 ? topLeft : topRight, anchored);
        if (anchored && CrossSegments(p, q, p2, q2, meet))
            p = p2 = meet;
        DrawBarLine(p, q);
        DrawBarLine(p2, q2);
    }
    return 1;
}

GIRDERPLOT_END_NAMESPACE

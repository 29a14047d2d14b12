// Erection ties of the section: horizontal ties across the webs, vertical ties
// across the slabs of every cell and across the flanges, each slab tie moved
// onto the nearer longitudinal bar; their count and longest and shortest
// lengths go to the erection-bar mark.
#include "CKxDrawSteelSection.h"

#include "KxPlotConstants.h"
#include "SectionBarGeometry.h"

#include "CKmArrayOperator.h"

#include <algorithm>
#include <cmath>

GIRDERPLOT_BEGIN_NAMESPACE

using namespace KxPlot;
using namespace sectionbar;

namespace
{
// Tie ends stand this far beyond the bar lines they connect, and slab ties
// this far beside their longitudinal bar.
constexpr double kTieOffset = 0.4;
// A slab or flange tie closer than this part of a spacing to the end of its
// span is not placed.
constexpr double kEndShare = 0.25;
constexpr int kErectionSlot = 30;

// The polyline's point at abscissa x.
bool Cut(const CKmPointArray& line, double x, CKmPoint3d& out)
{
    return CKmCurrency::GetMultLinePointByCoordinate2(line, x, 1, &out, 1) > 0;
}

CKmPointArray Polyline(std::initializer_list<CKmPoint3d> points)
{
    CKmPointArray line;
    for (const CKmPoint3d& p : points)
        line.Add(p);
    return line;
}

// A chamfer P -> Q moved b into the concrete, as an unbounded line.
BarLine MovedChamfer(const CKmPoint3d& p, const CKmPoint3d& q, double b, double angle)
{
    return {CKmCurrency::GetLinePointByRoate(p, q, 0.0, b, angle),
            CKmCurrency::GetLinePointByRoate(p, q, CKmCurrency::GetDistance(p, q), b, angle)};
}
} // namespace

int CKxDrawSteelSection::DrawStirrup()
{
    SetCurLayer(CKdEnum::LayerBundle);
    return 1;
}

int CKxDrawSteelSection::SearchAuxiliDrawPoint(int, const CKmPointArray& bars, CKmPoint3d& pt) const
{
    for (int i = 0; i + 2 < bars.GetSize(); ++i) {
        const CKmPoint3d& a = bars[i];
        const CKmPoint3d& b = bars[i + 1];
        if (Compare(pt.x, a.x) == 0 || Compare(pt.x, b.x) == 0)
            return 1;
        if (Compare(pt.x, a.x) > 0 && Compare(pt.x, b.x) < 0) {
            pt = Compare(pt.x, (a.x + b.x) / 2) > 0 ? b : a;
            return 1;
        }
    }
    return 0;
}

int CKxDrawSteelSection::DrawTransAuxiliary(int top, CKmPointArray& line, double& maxLen, double& minLen)
{
    using K = CKxSectionCtrlPoint;
    const CKmPoint3d* key = m_CtrlPoint.m_ptKey;
    const double e = kTieOffset;
    const double sh = ErectionSpacing(false);
    const int last = line.GetSize() - 1;
    if (last < 1 || !(sh > 0.0))
        return 0;
    const CKmPointArray reference =
        top ? Polyline({Moved(key[K::TopLeft], 0, e), Moved(key[K::TopCrown], 0, e), Moved(key[K::TopRight], 0, e)})
            : Polyline({Moved(key[K::BotLeft], 0, -e), Moved(key[K::BotRight], 0, -e)});
    CKmPointArray& target = top ? m_arrTransAuxPoint1 : m_arrTransAuxPoint2;
    const CKmPointArray& bars = top ? m_arrTopBar : m_arrBotBar;
    const double allowance =
        (top ? m_dSteelOutDiam[1] + m_dSteelOutDiam[2] : m_dSteelOutDiam[3] + m_dSteelOutDiam[4]) / 2 +
        2 * m_dSteelOutDiam[16];

    int count = 0;
    // The tie at x, measured at the bar's own abscissa.
    auto tie = [&](double x, double measured) {
        CKmPoint3d r, l;
        if (!Cut(reference, x, r) || !Cut(line, x, l))
            return false;
        DrawBarLine(r, l);
        target.Add(r);
        ++count;
        if (!Cut(reference, measured, r) || !Cut(line, measured, l))
            return false;
        const double length = CKmCurrency::GetDistance(r, l) + allowance;
        maxLen = std::max(maxLen, length);
        minLen = std::min(minLen, length);
        return true;
    };

    const double x0 = line[0].x;
    const double x1 = line[last].x;
    CKmPoint3d s = CKmCurrency::GetMiddlePoint(line[0], line[last]);
    if (!SearchAuxiliDrawPoint(top, bars, s))
        return 0;
    if (!tie(s.x - e, s.x))
        return 0;
    // Walk outwards; a side whose next bar is the one it stands on (bars
    // more than two spacings apart) ends there.
    CKmPoint3d u = s, w = s;
    bool leftOn = true, rightOn = true;
    while (leftOn || rightOn) {
        if (leftOn) {
            if (Compare(u.x, x0) <= 0)
                break;
            const double from = u.x;
            u.x -= sh;
            if (Compare(u.x, x0) > 0 && Compare(u.x, x1) < 0) {
                if (std::fabs(u.x - x0) < kEndShare * sh)
                    break;
                if (SearchAuxiliDrawPoint(top, bars, u)) {
                    if (Compare(u.x, from) >= 0)
                        leftOn = false;
                    else if (!tie(u.x - e, u.x))
                        return 0;
                }
            }
        }
        if (rightOn) {
            const double from = w.x;
            w.x += sh;
            if (Compare(w.x, x0) > 0 && Compare(w.x, x1) < 0) {
                if (std::fabs(x1 - w.x) < kEndShare * sh)
                    break;
                if (SearchAuxiliDrawPoint(top, bars, w)) {
                    if (Compare(w.x, from) <= 0)
                        rightOn = false;
                    else if (!tie(w.x + e, w.x))
                        return 0;
                }
            } else if (!leftOn) {
                break;
            }
        }
    }
    return count;
}

double CKxDrawSteelSection::ErectionSpacing(bool vertical) const
{
    const CKxAuxiliarySteel& aux = m_objSteelDraw.m_AuxiliarySteel;
    const double s = vertical ? aux.m_dVertSpace : aux.m_dTransSpace;
    return aux.m_iQuincunx ? 2 * s : s;
}

int CKxDrawSteelSection::DrawAuxiliary()
{
    using K = CKxSectionCtrlPoint;
    const CKmPoint3d* key = m_CtrlPoint.m_ptKey;
    const CKrBoxSection& s = *m_pBoxSection;
    const CKxSteelProtection& cover = m_objSteelDraw.m_SteelProtection;
    const double* od = m_dSteelOutDiam;
    const double e = kTieOffset;
    const double k = 1000.0 / Scale();
    const int cells = m_SectionData.iRoomNum;
    const double sv = ErectionSpacing(true);
    const double sh = ErectionSpacing(false);
    SetCurLayer(CKdEnum::LayerBundle);
    // Ties at a spacing of zero or less would never advance.
    if (!(sv > 0.0) || !(sh > 0.0))
        return 0;
    int n = 0;

    // Web ties, labelled on the second tie of each web.
    auto webTies = [&](double y, double limit, double lift, const BarLine& l, const BarLine& r, CKmPointArray* list) {
        for (int tie = 0; Compare(y, limit) < 0; y += sv, ++tie) {
            const CKmPoint3d a = AtY(l.a, l.b, y + lift);
            const CKmPoint3d b = AtY(r.a, r.b, y + lift);
            DrawBarLine(a, b);
            if (list)
                list->Add(a);
            ++n;
            if (tie == 1)
                DrawLabel(CKmCurrency::GetMiddlePoint(a, b), b, kErectionSlot, 0);
        }
    };
    webTies(Key(13).y, std::min(Key(7).y, Key(11).y), 0.0,
            {Moved(key[K::ArmWebLeft], -e, 0), Moved(key[K::BotLeft], -e, 0)},
            {Moved(key[K::WebInTopLeft], e, 0), Moved(key[K::WebInBotLeft], e, 0)}, &m_arrAuxPoint);
    webTies(Key(14).y, std::min(Key(8).y, Key(12).y), 0.0,
            {Moved(key[K::WebInBotRight], -e, 0), Moved(key[K::WebInTopRight], -e, 0)},
            {Moved(key[K::ArmWebRight], e, 0), Moved(key[K::BotRight], e, 0)}, nullptr);
    for (int i = 0; i < cells - 1; ++i) {
        webTies(s.ptMidWebLeft[i][1].y, std::min(s.ptMidWebLeft[i][2].y, s.ptMidWebRight[i][2].y), e,
                CageLines::FaceLeft(m_CtrlPoint, i, -e), CageLines::FaceRight(m_CtrlPoint, i, e), nullptr);
    }

    // Nominal lengths: the webs are never measured tie by tie, the slabs start from these.
    double* limit = m_dTransAuxLimit;
    const double webAllow = -m_dWebOuterCover - m_dWebInnerCover - 2 * od[12] + 2 * od[16];
    const double side = m_SectionData.GetWebWidth();
    const double mid = cells > 1 ? m_SectionData.dMidWebWid : side;
    limit[0] = std::max(side, mid) * k + webAllow;
    limit[1] = std::min(side, mid) * k + webAllow;
    limit[4] = limit[5] = m_SectionData.dBotThick * k - cover.m_dBotSlabTopCover - cover.m_dBotSlabBottomCover -
                          od[10] - od[11] + 2 * od[16];
    limit[2] = limit[3] =
        m_SectionData.dTopThick * k - m_dTopUnderCover - m_dTopCover - od[8] - od[9] + 2 * od[16];

    // Bottom slab, cell by cell between its haunch bar lines.
    m_arrTransAuxPoint2.RemoveAll();
    const double bb = cover.m_dBotSlabTopCover + od[15] + od[3] / 2 - e;
    const BarLine slab{Moved(key[K::BotSlabLeft], 0, e), Moved(key[K::BotSlabRight], 0, e)};
    for (int c = 0; c < cells; ++c) {
        const CKmPoint3d* lp = c == 0 ? nullptr : s.ptMidWebRight[c - 1];
        const CKmPoint3d* rp = c == cells - 1 ? nullptr : s.ptMidWebLeft[c];
        const BarLine lm = lp ? MovedChamfer(lp[1], lp[0], bb, -kHalfPi) : MovedChamfer(Key(13), Key(15), bb, -kHalfPi);
        const BarLine rm = rp ? MovedChamfer(rp[1], rp[0], bb, kHalfPi) : MovedChamfer(Key(14), Key(16), bb, kHalfPi);
        CKmPointArray line = Polyline({lm.a, X(lm, slab), X(rm, slab), rm.a});
        n += DrawTransAuxiliary(0, line, limit[4], limit[5]);
    }

    // Top slab, through the crown where it lies in the cell.
    m_arrTransAuxPoint1.RemoveAll();
    const double bt = cover.m_dTopSlabBottomCover + od[14] + od[2] / 2 - e;
    const CKmPoint3d crown = Moved(s.ptCrown, 0, -(s.dTopThick - (m_dTopUnderCover + od[9] + od[2] / 2 - e)));
    const BarLine slabLeft{Moved(key[K::TopSlabLeft], 0, -e), crown};
    const BarLine slabRight{Moved(key[K::TopSlabRight], 0, -e), crown};
    for (int c = 0; c < cells; ++c) {
        const bool first = c == 0, lastCell = c == cells - 1;
        const CKmPoint3d lp = first ? Key(11) : s.ptMidWebRight[c - 1][2];
        const CKmPoint3d lq = first ? Key(17) : s.ptMidWebRight[c - 1][3];
        const CKmPoint3d rp = lastCell ? Key(12) : s.ptMidWebLeft[c][2];
        const CKmPoint3d rq = lastCell ? Key(18) : s.ptMidWebLeft[c][3];
        const BarLine lm = MovedChamfer(lp, lq, bt, kHalfPi);
        const BarLine rm = MovedChamfer(rp, rq, bt, -kHalfPi);
        // A middle web's chamfer ends on the slab line of its side of the crown.
        const bool lRight = !first && (lastCell ? Compare(lq.x, crown.x) >= 0 : Compare(lq.x, crown.x) > 0);
        const bool rRight = lastCell || (first ? Compare(rq.x, crown.x) >= 0 : Compare(rq.x, crown.x) > 0);
        const CKmPoint3d lx = X(lm, lRight ? slabRight : slabLeft);
        const CKmPoint3d rx = X(rm, rRight ? slabRight : slabLeft);
        CKmPointArray line = Polyline({lm.a, lx, rx, rm.a});
        bool withCrown = cells == 1;
        if (!withCrown && (first || lastCell))
            withCrown = Compare(crown.x, lx.x) > 0 && Compare(crown.x, rx.x) < 0;
        else if (!withCrown)
            withCrown = Compare(crown.x, lq.x) > 0 && Compare(crown.x, rq.x) < 0;
        if (withCrown)
            line.Add(crown);
        CKmArrayOperator::SortPointArrayCoord(line, 0, 1);
        n += DrawTransAuxiliary(1, line, limit[2], limit[3]);
    }

    // Flange ties from the tip inwards, measured at their nominal position.
    const CKmPointArray deck =
        Polyline({Moved(key[K::TopLeft], 0, e), Moved(key[K::TopCrown], 0, e), Moved(key[K::TopRight], 0, e)});
    const bool haunch = m_SectionData.GetArmChopMode() == CKrEnum::ChopTwoStep;
    const double allowance = od[1] / 2 + od[5] / 2 + 2 * od[16];
    for (int side : {-1, 1}) {
        const bool left = side < 0;
        CKmPointArray under;
        under.Add(Moved(key[left ? K::ArmLeft : K::ArmRight], 0, -e));
        if (haunch)
            under.Add(Moved(key[left ? K::HaunchLeft : K::HaunchRight], 0, -e));
        under.Add(Moved(key[left ? K::ArmWebLeft : K::ArmWebRight], 0, -e));
        const double end = under[under.GetSize() - 1].x;
        const double tip = key[left ? K::TopLeft : K::TopRight].x;
        // No tie nearer the deck edge than the deck's cover: a tie snapped
        // onto the tip bar or the edge would stand in the cover or outside.
        const double outermost = (left ? s.ptTopLeft.x : s.ptTopRight.x) - side * m_dTopCover;
        const int labelled = WholeSteps(std::fabs(key[left ? K::ArmWebLeft : K::ArmWebRight].x -
                                                  key[left ? K::ArmLeft : K::ArmRight].x) / sh);
        // From one spacing inside the tip bar towards the web: x grows on the
        // left, falls on the right.
        int j = 0;
        for (double x = tip + side * (e - sh); Compare(-side * (end - x), 0.0) > 0; x -= side * sh) {
            if (std::fabs(end - x) < kEndShare * sh)
                break;
            CKmPoint3d p(x, 0.0, 0.0);
            SearchAuxiliDrawPoint(1, m_arrTopBar, p);
            if (Compare(side * (p.x + side * e - outermost), 0.0) > 0)
                continue;
            CKmPoint3d a, b;
            if (!Cut(deck, p.x + side * e, a) || !Cut(under, p.x + side * e, b))
                return 0;
            DrawBarLine(a, b);
            m_arrTransAuxPoint1.Add(a);
            ++n;
            ++j;
            CKmPoint3d na, nb;
            if (!Cut(deck, x, na) || !Cut(under, x, nb))
                return 0;
            limit[2] = std::max(limit[2], CKmCurrency::GetDistance(na, nb) + allowance);
            if (j == labelled) {
                if (left)
                    DrawLabel(CKmCurrency::GetMiddlePoint(na, nb), nb, kErectionSlot, 0);
                else
                    DrawLabel(CKmCurrency::GetMiddlePoint(a, b), b, kErectionSlot, 0);
            }
        }
    }

    for (double& v : m_dTransAuxLimit)
        v /= k;
    if (CKdSteelMark* mark = m_pSteelMark[kErectionSlot]) {
        mark->SetSteelCount1(n);
        const double longest = std::max({limit[0], limit[2], limit[4]});
        const double shortest = std::min({limit[1], limit[3], limit[5]});
        mark->m_dParam[0] = longest;
        mark->m_dParam[1] = shortest;
        mark->SetSteelLength((longest + shortest) / 2, true);
    }
    return 1;
}

GIRDERPLOT_END_NAMESPACE

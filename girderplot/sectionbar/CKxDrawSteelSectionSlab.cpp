// Longitudinal bars of the bottom slab, the top slab and the flanges, drawn
// as dots zone by zone: across the web, the web thickening, the dense range
// next to the web, then each cell symmetric about its middle.
#include "CKxDrawSteelSection.h"

#include "CKxWebWidth.h"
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
constexpr int kCellRows = CKrBoxSectionData::MAX_ROOM_NUM;

void Push(CKmPointArray& points, CKmPoint3d p)
{
    points.Add(p);
}

void AppendReversed(CKmPointArray& to, const CKmPointArray& from)
{
    for (int i = from.GetSize() - 1; i >= 0; --i)
        Push(to, from[i]);
}

void Append(CKmPointArray& to, const CKmPointArray& from, int skipFirst = 0, int skipLast = 0)
{
    for (int i = skipFirst; i < from.GetSize() - skipLast; ++i)
        Push(to, from[i]);
}

void SortUnique(CKmPointArray& points)
{
    CKmArrayOperator::SortPointArrayCoord(points, 0, 1);
    CKmArrayOperator::RemoveEqual(points);
}

// lo <= x <= hi, 5e-9.
bool Within(double x, double lo, double hi)
{
    return Compare(x, lo) >= 0 && Compare(x, hi) <= 0;
}

// The first point of the polyline at abscissa x.
bool PolyAt(const CKmPointArray& line, double x, CKmPoint3d& out)
{
    return CKmCurrency::GetMultLinePointByCoordinate2(line, x, 1, &out, 1) > 0;
}
} // namespace

const CKmPoint3d& CKxDrawSteelSection::Key(int k) const
{
    const CKrBoxSection& s = *m_pBoxSection;
    const CKmPoint3d* keys[] = {&s.ptTopLeft,      &s.ptTopRight,      &s.ptBotLeft,       &s.ptBotRight,
                                &s.ptCrown,        &s.ptArmEndLeft,    &s.ptArmEndRight,   &s.ptArmRootLeft,
                                &s.ptArmRootRight, &s.ptArmChopLeft,   &s.ptArmChopRight,  &s.ptWebTopLeft,
                                &s.ptWebTopRight,  &s.ptWebBotLeft,    &s.ptWebBotRight,   &s.ptBotChopLeft,
                                &s.ptBotChopRight, &s.ptTopChopLeft,   &s.ptTopChopRight,  &s.ptTopChopMidLeft,
                                &s.ptTopChopMidRight};
    return *keys[k];
}

void CKxDrawSteelSection::Dot(const CKmPoint3d& p) const
{
    // Compare(a, b) == 0 written out: a section draws hundreds of dots.
    const auto same = [](double a, double b) { return a == b || std::fabs(a - b) < kCountTolerance; };
    // Only the dots within twice the tolerance in x can be the same.
    const std::pair<double, double> dot(p.x, p.y);
    if (dot.first == dot.first && dot.second == dot.second) {
        auto q = std::lower_bound(m_drawnDots.begin(), m_drawnDots.end(),
                                  std::pair<double, double>(p.x - 2.0 * kCountTolerance, -HUGE_VAL));
        for (; q != m_drawnDots.end() && q->first <= p.x + 2.0 * kCountTolerance; ++q)
            if (same(p.x, q->first) && same(p.y, q->second))
                return;
        m_drawnDots.insert(std::upper_bound(m_drawnDots.begin(), m_drawnDots.end(), dot), dot);
    }
    m_DotRoom.AddCircle(KxCircle{p, m_pParamDocument->m_Rebar.m_dDotSize});
    DrawPointBar(p, 1.0);
}

void CKxDrawSteelSection::DotInRange(const CKmPoint3d& a, const CKmPoint3d& b, double x, double lo, double hi) const
{
    if (Within(x, lo, hi))
        Dot(AtX(a, b, x));
}

void CKxDrawSteelSection::HaunchLine(const CKmPoint3d& a, const CKmPoint3d& b, double c, double h, double angle,
                                     CKmPoint3d& first, CKmPoint3d& second)
{
    first = CKmCurrency::GetLinePointByRoate(a, b, 0.0, c, angle);
    second = CKmCurrency::GetLinePointByRoate(a, b, h, c, angle);
}

bool CKxDrawSteelSection::ThickeningZone(double lengthDrawn, int& steps, double& space) const
{
    const double n = Scale();
    const double webRange = m_objSteelDraw.m_LongitudinalSteel.m_dWebSpace;
    steps = 0;
    space = webRange;
    if (!m_objSteelDraw.m_SteelProtection.m_iWebAutoAdjust)
        return false;
    double s = 0.0;
    int count = 0;
    // Webs of one thickness give no thickening and keep the web-range
    // spacing for the dense zone rather than a spacing of 0.
    if (!AnalyseSpaceByAverage(lengthDrawn * n, webRange * n, s, count) || !(s > 0.0) || count <= 0)
        return false;
    steps = count;
    space = s / n;
    return true;
}

int CKxDrawSteelSection::DenseSteps(double range, double space)
{
    if (!(space > 0.0))
        return 0;
    const double q = range / space + 0.5;
    return q > 0.0 ? static_cast<int>(std::floor(q + kCountTolerance)) : 0;
}

CKmPoint3d CKxDrawSteelSection::DeckPoint(double x) const
{
    using K = CKxSectionCtrlPoint;
    const CKmPoint3d* key = m_CtrlPoint.m_ptKey;
    const bool left = Compare(x, key[K::TopCrown].x) < 0;
    return AtX(key[left ? K::TopLeft : K::TopRight], key[K::TopCrown], x);
}

void CKxDrawSteelSection::CellLayout(double length, double space, int& n, double& e, int& m) const
{
    const double scale = Scale();
    AnalyseSpaceByAdjustTwoEnds(length * scale, space * scale, n, e, m);
    e /= scale;
    if (n < 0) {
        // Shorter than one spacing: half the cell from each end.
        n = 0;
        e = length / 2;
        m = 1;
    }
}

// ---------- bottom slab ----------

int CKxDrawSteelSection::DrawBotPointBar()
{
    using K = CKxSectionCtrlPoint;
    const CKmPoint3d* key = m_CtrlPoint.m_ptKey;
    const CKxLongitudinalSteel& bars = m_objSteelDraw.m_LongitudinalSteel;
    const double ch = m_objSteelDraw.m_SteelProtection.m_dBotSlabTopCover + m_dSteelOutDiam[15] + m_dSteelOutDiam[3] / 2;
    const double h = CKmCurrency::GetDistance(Key(13), Key(15));
    CKmPoint3d hl1, hl2, hr1, hr2;
    HaunchLine(Key(13), Key(15), ch, h, -kHalfPi, hl1, hl2);
    HaunchLine(Key(14), Key(16), ch, h, kHalfPi, hr1, hr2);

    CKmPointArray rightList;
    Push(m_arrBotBar, Key(2));
    Push(m_arrBotBar, key[K::BotLeft]);
    Push(rightList, Key(3));
    Push(rightList, key[K::BotRight]);
    CKmPoint3d l = key[K::BotLeft];
    CKmPoint3d r = key[K::BotRight];
    Dot(l);
    Dot(r);
    // The side webs' zones stop a spacing short of the middle webs' zones
    // (of each other with one cell): on a narrow bottom slab they would run
    // through them and set bars on bars.
    CKmPointArray webs[kMidWebRows];
    DrawMidWebBotPointBar(webs);
    const int cells = m_SectionData.iRoomNum;
    const double leftBound = cells > 1 ? m_ptRoomBarEnd[0][2].x : r.x;
    const double rightBound = cells > 1 ? m_ptRoomBarEnd[cells - 2][3].x : l.x;
    auto fits = [&](double s) {
        if (cells > 1)
            return Compare(leftBound - (l.x + s), s) >= 0 && Compare((r.x - s) - rightBound, s) >= 0;
        return Compare((r.x - s) - (l.x + s), s) >= 0;
    };
    auto step = [&](double s, bool dense) {
        if (!fits(s))
            return false;
        l.x += s;
        r.x -= s;
        Dot(l);
        Push(m_arrBotBar, l);
        Dot(r);
        Push(rightList, r);
        DotInRange(hl1, hl2, l.x, Key(13).x, Key(15).x);
        DotInRange(hr1, hr2, r.x, Key(16).x, Key(14).x);
        if (dense && Compare(l.x, Key(15).x) > 0)
            Dot(AtX(key[K::BotSlabLeft], key[K::BotSlabRight], l.x));
        if (dense && Compare(r.x, Key(16).x) < 0)
            Dot(AtX(key[K::BotSlabLeft], key[K::BotSlabRight], r.x));
        return true;
    };
    m_iBotBarCount1 = 0;
    for (int i = 0; i < m_iWebCount + 1 && step(m_dWebSpace, false); ++i)
        ++m_iBotBarCount1;
    int thickening = 0;
    double s = bars.m_dWebSpace;
    ThickeningZone(WebWidth().SideThick(0, 1) - WebWidth().LastSideThick(1), thickening, s);
    for (int i = 0; i < thickening && step(s, false); ++i)
        ++m_iBotBarCount1;
    const int dense = DenseSteps(bars.m_dBottomDenseRange, s);
    m_iBotBarCount2 = 1;
    for (int i = 0; i < dense && step(s, true); ++i)
        ++m_iBotBarCount2;

    CKmPointArray rooms[kCellRows];
    for (int k = 0; k < cells; ++k) {
        CKmPoint3d a1, a2, b1, b2;
        if (k == 0) {
            a1 = hl1;
            a2 = hl2;
        } else {
            const CKmPoint3d* face = m_pBoxSection->ptMidWebRight[k - 1];
            HaunchLine(face[1], face[0], ch, h, -kHalfPi, a1, a2);
        }
        if (k == cells - 1) {
            b1 = hr1;
            b2 = hr2;
        } else {
            const CKmPoint3d* face = m_pBoxSection->ptMidWebLeft[k];
            HaunchLine(face[1], face[0], ch, h, kHalfPi, b1, b2);
        }
        CKmPoint3d xa = a1, xb = b1;
        Cross(a1, a2, key[K::BotSlabLeft], key[K::BotSlabRight], xa);
        Cross(b1, b2, key[K::BotSlabLeft], key[K::BotSlabRight], xb);
        CKmPointArray line;
        for (const CKmPoint3d& p : {a1, xa, xb, b1})
            Push(line, p);
        const CKmPoint3d start = k == 0 ? l : m_ptRoomBarEnd[k - 1][3];
        const CKmPoint3d end = k == cells - 1 ? r : m_ptRoomBarEnd[k][2];
        DrawRoomBotPointBar(start, end, line, rooms[k]);
    }

    Append(m_arrBotBar, rooms[0]);
    for (int i = 0; i < cells - 1; ++i) {
        Append(m_arrBotBar, webs[i]);
        Append(m_arrBotBar, rooms[i + 1]);
    }
    AppendReversed(m_arrBotBar, rightList);
    SortUnique(m_arrBotBar);
    return 1;
}

int CKxDrawSteelSection::DrawMidWebBotPointBar(CKmPointArray* arrWeb)
{
    using K = CKxSectionCtrlPoint;
    const CKmPoint3d* key = m_CtrlPoint.m_ptKey;
    const CKxLongitudinalSteel& bars = m_objSteelDraw.m_LongitudinalSteel;
    const double ch = m_objSteelDraw.m_SteelProtection.m_dBotSlabTopCover + m_dSteelOutDiam[15] + m_dSteelOutDiam[3] / 2;
    const double h = CKmCurrency::GetDistance(Key(13), Key(15));
    const CKxWebWidth& widths = WebWidth();
    for (int i = 0; i < m_SectionData.iRoomNum - 1; ++i) {
        const CKmPoint3d* lf = m_pBoxSection->ptMidWebLeft[i];
        const CKmPoint3d* rf = m_pBoxSection->ptMidWebRight[i];
        CKmPoint3d hl1, hl2, hr1, hr2;
        HaunchLine(lf[0], lf[1], ch, h, -kHalfPi, hl1, hl2);
        HaunchLine(rf[0], rf[1], ch, h, kHalfPi, hr1, hr2);
        CKmPointArray leftList, centre, rightList;
        CKmPoint3d l = m_CtrlPoint.m_ptRoom[i][2];
        CKmPoint3d r = m_CtrlPoint.m_ptRoom[i][3];
        CKmPoint3d p = l;
        Dot(p);
        Push(centre, p);
        for (int j = 0; j < m_iMidWebCount; ++j) {
            p.x += m_dMidWebSpace;
            Dot(p);
            Push(centre, p);
        }
        auto step = [&](double s, bool dense) {
            l.x -= s;
            r.x += s;
            Dot(l);
            Push(leftList, l);
            Dot(r);
            Push(rightList, r);
            DotInRange(hl1, hl2, l.x, lf[0].x, lf[1].x);
            DotInRange(hr1, hr2, r.x, rf[1].x, rf[0].x);
            if (dense && Compare(l.x, lf[0].x) < 0)
                Dot(AtX(key[K::BotSlabLeft], key[K::BotSlabRight], l.x));
            if (dense && Compare(r.x, rf[0].x) > 0)
                Dot(AtX(key[K::BotSlabLeft], key[K::BotSlabRight], r.x));
        };
        int thickening = 0;
        double s = bars.m_dWebSpace;
        // A middle web thickens on both faces.
        ThickeningZone((widths.m_adMidThick[0] - widths.LastMidThick()) / 2, thickening, s);
        for (int j = 0; j < thickening; ++j)
            step(s, false);
        const int dense = DenseSteps(bars.m_dBottomDenseRange, s);
        for (int j = 0; j < dense; ++j)
            step(s, true);
        m_ptRoomBarEnd[i][2] = l;
        m_ptRoomBarEnd[i][3] = r;
        AppendReversed(arrWeb[i], leftList);
        Append(arrWeb[i], centre);
        Append(arrWeb[i], rightList);
    }
    return 1;
}

int CKxDrawSteelSection::DrawRoomBotPointBar(CKmPoint3d ptStart, CKmPoint3d ptEnd, const CKmPointArray& arrLine,
                                            CKmPointArray& arrOut)
{
    const double space = m_objSteelDraw.m_LongitudinalSteel.m_dBottomSpace;
    Push(arrOut, ptStart);
    CKmPointArray rightList;
    Push(rightList, ptEnd);
    int n = 0, m = 0;
    double e = 0.0;
    CellLayout(ptEnd.x - ptStart.x, space, n, e, m);
    // The top-layer dot over a bottom-layer position.
    auto topDot = [&](double x) {
        CKmPoint3d top;
        if (!PolyAt(arrLine, x, top))
            return false;
        Dot(top);
        return true;
    };
    for (int j = 0; j < m; ++j) {
        ptStart.x += e;
        Dot(ptStart);
        Push(arrOut, ptStart);
        ptEnd.x -= e;
        // A cell shorter than one spacing: both ends meet in its middle.
        const bool meet = Compare(ptStart.x, ptEnd.x) == 0;
        if (!meet) {
            Dot(ptEnd);
            Push(rightList, ptEnd);
        }
        if (!topDot(ptStart.x) || (!meet && !topDot(ptEnd.x)))
            return 0;
    }
    const int half = n / 2;
    for (int j = 0; j < half; ++j) {
        ptStart.x += space;
        ptEnd.x -= space;
        // With an even count the two moving points meet in the last step.
        const bool meet = j == half - 1 && n % 2 == 0;
        Dot(ptStart);
        Push(arrOut, ptStart);
        if (!meet) {
            Dot(ptEnd);
            Push(rightList, ptEnd);
        }
        if (!topDot(ptStart.x) || (!meet && !topDot(ptEnd.x)))
            return 0;
    }
    AppendReversed(arrOut, rightList);
    return 1;
}

// ---------- top slab and flanges ----------

int CKxDrawSteelSection::DrawTopPointBar()
{
    using K = CKxSectionCtrlPoint;
    const CKmPoint3d* key = m_CtrlPoint.m_ptKey;
    const CKxLongitudinalSteel& bars = m_objSteelDraw.m_LongitudinalSteel;
    const double du = m_dTopUnderCover + m_dSteelOutDiam[9] + m_dSteelOutDiam[2] / 2;
    const CKmPoint3d u = Moved(Key(4), 0, -(m_pBoxSection->dTopThick - du));
    if (m_SectionData.GetRoomChopMode() == CKrEnum::ChopTwoStep)
        return 0;
    const double ct =
        m_objSteelDraw.m_SteelProtection.m_dTopSlabBottomCover + m_dSteelOutDiam[14] + m_dSteelOutDiam[2] / 2;
    const double h = CKmCurrency::GetDistance(Key(11), Key(17));
    CKmPoint3d hl1, hl2, hr1, hr2;
    HaunchLine(Key(11), Key(17), ct, h, kHalfPi, hl1, hl2);
    HaunchLine(Key(12), Key(18), ct, h, -kHalfPi, hr1, hr2);

    CKmPointArray leftList, rightList;
    double l = m_CtrlPoint.m_ptCorner[0].x;
    double r = m_CtrlPoint.m_ptCorner[3].x;
    Dot(m_CtrlPoint.m_ptCorner[0]);
    Dot(m_CtrlPoint.m_ptCorner[3]);
    Push(leftList, m_CtrlPoint.m_ptCorner[0]);
    Push(rightList, m_CtrlPoint.m_ptCorner[3]);
    auto step = [&](double s, bool dense) {
        l += s;
        r -= s;
        const CKmPoint3d pl = AtX(key[K::TopLeft], key[K::TopCrown], l);
        const CKmPoint3d pr = AtX(key[K::TopRight], key[K::TopCrown], r);
        Dot(pl);
        Push(leftList, pl);
        Dot(pr);
        Push(rightList, pr);
        DotInRange(hl1, hl2, l, Key(11).x, Key(17).x);
        DotInRange(hr1, hr2, r, Key(18).x, Key(12).x);
        if (dense && Compare(l, Key(17).x) > 0 && Compare(l, u.x) < 0)
            Dot(AtX(key[K::TopSlabLeft], u, l));
        if (dense && Compare(r, u.x) > 0 && Compare(r, Key(18).x) < 0)
            Dot(AtX(key[K::TopSlabRight], u, r));
    };
    for (int i = 0; i < m_iWebCount + 1; ++i)
        step(m_dWebSpace, false);
    int thickening = 0;
    double s = bars.m_dWebSpace;
    // The top slab takes one thickening step more than the bottom slab.
    if (ThickeningZone(WebWidth().SideThick(0, 1) - WebWidth().LastSideThick(1), thickening, s))
        ++thickening;
    for (int i = 0; i < thickening; ++i)
        step(s, false);
    const int dense = DenseSteps(bars.m_dTopDenseRange, s);
    for (int i = 0; i < dense; ++i)
        step(s, true);

    DrawArmPointBar();
    CKmPointArray webs[kMidWebRows];
    DrawMidWebTopPointBar(webs);

    // Cells: the underside polyline runs from haunch bar to haunch bar over
    // the underside bar line, through U when the crown lies inside the cell.
    const int cells = m_SectionData.iRoomNum;
    CKmPointArray rooms[kCellRows];
    auto underside = [&](double endX, bool tieRight) {
        const int c = Compare(endX, u.x);
        const bool right = c > 0 || (c == 0 && tieRight);
        return BarLine{right ? key[K::TopSlabRight] : key[K::TopSlabLeft], u};
    };
    for (int k = 0; k < cells; ++k) {
        CKmPoint3d a1, a2, b1, b2;
        BarLine leftUnder{key[K::TopSlabLeft], u};
        BarLine rightUnder{key[K::TopSlabRight], u};
        double leftEnd = Key(17).x;
        double rightEnd = Key(18).x;
        if (k == 0) {
            a1 = hl1;
            a2 = hl2;
        } else {
            const CKmPoint3d* face = m_pBoxSection->ptMidWebRight[k - 1];
            HaunchLine(face[2], face[3], ct, h, kHalfPi, a1, a2);
            leftEnd = face[3].x;
            leftUnder = underside(face[3].x, k == cells - 1);
        }
        if (k == cells - 1) {
            b1 = hr1;
            b2 = hr2;
        } else {
            const CKmPoint3d* face = m_pBoxSection->ptMidWebLeft[k];
            HaunchLine(face[2], face[3], ct, h, -kHalfPi, b1, b2);
            rightEnd = face[3].x;
            rightUnder = underside(face[3].x, k == 0);
        }
        CKmPoint3d xa = a1, xb = b1;
        Cross(a1, a2, leftUnder.a, leftUnder.b, xa);
        Cross(b1, b2, rightUnder.a, rightUnder.b, xb);
        CKmPointArray line;
        Push(line, a1);
        Push(line, xa);
        if (Compare(u.x, leftEnd) > 0 && Compare(u.x, rightEnd) < 0)
            Push(line, u);
        Push(line, xb);
        Push(line, b1);
        const CKmPoint3d start = k == 0 ? DeckPoint(l) : m_ptRoomBarEnd[k - 1][1];
        const CKmPoint3d end = k == cells - 1 ? DeckPoint(r) : m_ptRoomBarEnd[k][0];
        DrawRoomTopPointBar(start, end, line, rooms[k]);
    }

    m_arrTopBar.RemoveAll();
    AppendReversed(m_arrTopBar, m_arrArmLeftBar);
    Append(m_arrTopBar, leftList);
    Append(m_arrTopBar, rooms[0], 1, 1);
    for (int i = 0; i < cells - 1; ++i) {
        Append(m_arrTopBar, webs[i]);
        Append(m_arrTopBar, rooms[i + 1], 1, 1);
    }
    AppendReversed(m_arrTopBar, rightList);
    Append(m_arrTopBar, m_arrArmRightBar);
    SortUnique(m_arrTopBar);
    return 1;
}

int CKxDrawSteelSection::DrawMidWebTopPointBar(CKmPointArray* arrWeb)
{
    using K = CKxSectionCtrlPoint;
    if (m_SectionData.GetRoomChopMode() == CKrEnum::ChopTwoStep)
        return 0;
    const CKmPoint3d* key = m_CtrlPoint.m_ptKey;
    const CKxLongitudinalSteel& bars = m_objSteelDraw.m_LongitudinalSteel;
    const double du = m_dTopUnderCover + m_dSteelOutDiam[9] + m_dSteelOutDiam[2] / 2;
    const CKmPoint3d u = Moved(Key(4), 0, -(m_pBoxSection->dTopThick - du));
    const double ct =
        m_objSteelDraw.m_SteelProtection.m_dTopSlabBottomCover + m_dSteelOutDiam[14] + m_dSteelOutDiam[2] / 2;
    const double h = CKmCurrency::GetDistance(Key(11), Key(17));
    const CKxWebWidth& widths = WebWidth();
    auto undersideAt = [&](double x) {
        return AtX(Compare(x, u.x) < 0 ? key[K::TopSlabLeft] : key[K::TopSlabRight], u, x);
    };
    for (int i = 0; i < m_SectionData.iRoomNum - 1; ++i) {
        const CKmPoint3d* lf = m_pBoxSection->ptMidWebLeft[i];
        const CKmPoint3d* rf = m_pBoxSection->ptMidWebRight[i];
        CKmPoint3d hl1, hl2, hr1, hr2;
        HaunchLine(lf[2], lf[3], ct, h, -kHalfPi, hl1, hl2);
        HaunchLine(rf[2], rf[3], ct, h, kHalfPi, hr1, hr2);
        CKmPointArray leftList, centre, rightList;
        double l = m_CtrlPoint.m_ptRoom[i][0].x;
        double r = m_CtrlPoint.m_ptRoom[i][1].x;
        double p = l;
        for (int j = 0; j <= m_iMidWebCount; ++j) {
            if (j > 0)
                p += m_dMidWebSpace;
            const CKmPoint3d dot = DeckPoint(p);
            Dot(dot);
            Push(centre, dot);
        }
        auto step = [&](double s, bool dense) {
            l -= s;
            r += s;
            const CKmPoint3d pl = DeckPoint(l);
            const CKmPoint3d pr = DeckPoint(r);
            Dot(pl);
            Push(leftList, pl);
            Dot(pr);
            Push(rightList, pr);
            DotInRange(hl1, hl2, l, lf[3].x, lf[2].x);
            DotInRange(hr1, hr2, r, rf[2].x, rf[3].x);
            if (dense && Compare(l, lf[3].x) < 0)
                Dot(undersideAt(l));
            if (dense && Compare(r, rf[3].x) > 0)
                Dot(undersideAt(r));
        };
        int thickening = 0;
        double s = bars.m_dWebSpace;
        ThickeningZone((widths.m_adMidThick[0] - widths.LastMidThick()) / 2, thickening, s);
        for (int j = 0; j < thickening; ++j)
            step(s, false);
        const int dense = DenseSteps(bars.m_dTopDenseRange, s);
        for (int j = 0; j < dense; ++j)
            step(s, true);
        m_ptRoomBarEnd[i][0] = DeckPoint(l);
        m_ptRoomBarEnd[i][1] = DeckPoint(r);
        AppendReversed(arrWeb[i], leftList);
        Append(arrWeb[i], centre);
        Append(arrWeb[i], rightList);
        CKmArrayOperator::RemoveEqual(arrWeb[i]);
    }
    return 1;
}

int CKxDrawSteelSection::DrawRoomTopPointBar(CKmPoint3d ptStart, CKmPoint3d ptEnd, const CKmPointArray& arrLine,
                                            CKmPointArray& arrOut)
{
    // Cells of the top slab are spaced by the top slab's own cell spacing.
    const double space = m_objSteelDraw.m_LongitudinalSteel.m_dTopSpace;
    Push(arrOut, ptStart);
    CKmPointArray rightList;
    Push(rightList, ptEnd);
    int n = 0, m = 0;
    double e = 0.0;
    CellLayout(ptEnd.x - ptStart.x, space, n, e, m);
    double l = ptStart.x;
    double r = ptEnd.x;
    // The deck dot at x and the underside dot below it; false when the
    // underside polyline gives no point there.
    auto dots = [&](double x, CKmPointArray& list) {
        const CKmPoint3d deck = DeckPoint(x);
        Dot(deck);
        Push(list, deck);
        CKmPoint3d under;
        if (!PolyAt(arrLine, x, under))
            return false;
        Dot(under);
        return true;
    };
    for (int j = 0; j < m; ++j) {
        l += e;
        r -= e;
        // A cell shorter than one spacing: both ends meet in its middle.
        const bool meet = Compare(l, r) == 0;
        if (!dots(l, arrOut) || (!meet && !dots(r, rightList)))
            break;
    }
    const int half = n / 2;
    for (int j = 0; j < half; ++j) {
        l += space;
        r -= space;
        const bool meet = j == half - 1 && n % 2 == 0;
        if (!dots(l, arrOut) || (!meet && !dots(r, rightList)))
            break;
    }
    AppendReversed(arrOut, rightList);
    return 1;
}

int CKxDrawSteelSection::DrawArmPointBar()
{
    using K = CKxSectionCtrlPoint;
    const CKmPoint3d* key = m_CtrlPoint.m_ptKey;
    const CKxLongitudinalSteel& bars = m_objSteelDraw.m_LongitudinalSteel;
    const double webRange = bars.m_dWebSpace;
    Push(m_arrArmLeftBar, m_CtrlPoint.m_ptCorner[0]);
    Push(m_arrArmRightBar, m_CtrlPoint.m_ptCorner[3]);
    double l = m_CtrlPoint.m_ptCorner[0].x;
    double r = m_CtrlPoint.m_ptCorner[3].x;
    auto step = [&](double s) {
        l -= s;
        r += s;
        const CKmPoint3d pl = AtX(key[K::TopLeft], key[K::TopCrown], l);
        const CKmPoint3d pr = AtX(key[K::TopRight], key[K::TopCrown], r);
        Dot(pl);
        Push(m_arrArmLeftBar, pl);
        Dot(pr);
        Push(m_arrArmRightBar, pr);
    };
    // Dense zone: as many web-range steps as the range holds, a part step counting whole.
    const double ratio = bars.m_dArmDenseRange / webRange;
    for (int count = 0; Compare(count, ratio) < 0; ++count)
        step(webRange);
    const double n = Scale();
    int regular = 0, ends = 0;
    double e = 0.0;
    AnalyseSpaceByAdjustOneEnds((l - key[K::TopLeft].x) * n, bars.m_dArmSpace * n, regular, e, ends);
    e /= n;
    // The odd spaces lie next to the dense zone; the last dot falls on the tip bar.
    for (int j = 0; j < ends + regular; ++j)
        step(j < ends ? e : bars.m_dArmSpace);
    Push(m_arrArmLeftBar, Key(0));
    Push(m_arrArmRightBar, Key(1));
    return 1;
}

int CKxDrawSteelSection::DrawArm5PointBar()
{
    using K = CKxSectionCtrlPoint;
    const CKmPoint3d* key = m_CtrlPoint.m_ptKey;
    const bool haunch = m_SectionData.GetArmChopMode() == CKrEnum::ChopTwoStep;
    const double k5 = Key(5).x, k6 = Key(6).x, k7 = Key(7).x, k8 = Key(8).x, k9 = Key(9).x, k10 = Key(10).x;
    // Inner entries only: the first and last are the deck edges.
    for (int i = 1; i < m_arrTopBar.GetSize() - 1; ++i) {
        const double x = m_arrTopBar[i].x;
        if (haunch) {
            DotInRange(key[K::ArmLeft], key[K::HaunchLeft], x, k5, k9);
            if (Compare(x, k9) > 0 && Compare(x, k7) < 0)
                Dot(AtX(key[K::HaunchLeft], key[K::ArmWebLeft], x));
            DotInRange(key[K::ArmRight], key[K::HaunchRight], x, k10, k6);
            if (Compare(x, k8) >= 0 && Compare(x, k10) < 0)
                Dot(AtX(key[K::HaunchRight], key[K::ArmWebRight], x));
        } else {
            DotInRange(key[K::ArmLeft], key[K::ArmWebLeft], x, k5, k9);
            DotInRange(key[K::ArmRight], key[K::ArmWebRight], x, k10, k6);
        }
    }
    return 1;
}

GIRDERPLOT_END_NAMESPACE

// The bars of the cantilever segment's elevations A-A (outer face of the side
// web) and B-B (through the middle cell), in elevation drawing units: x along
// the segment from the near-pier end, y up. The depth falls towards the far
// end: the soffit and the bars along it slope, the other bars stay level.
#include "CKxDrawCantilever.h"

#include "CKxBoxSectionMarkSet.h"
#include "KxLabelRoom.h"
#include "KxPlotConstants.h"
#include "SegmentBarDraw.h"
#include "SegmentBarGeometry.h"

#include "CKmArrayOperator.h"
#include "CKmCurrency.h"
#include "CKmRealOperator.h"

#include <algorithm>
#include <cmath>
#include <vector>

GIRDERPLOT_BEGIN_NAMESPACE

using namespace KxPlot;

namespace
{
// Transverse-bar dots stand this far outside the longitudinal line of their layer.
constexpr double kDotOffset = 0.4;
// Gap between two code circles one above the other.
constexpr double kCircleGap = 0.5;
using Set = CKxBoxSectionMarkSet;
using segmentbar::Line;
using segmentbar::PointAtX;
using segmentbar::Stations;
using segmentbar::Up;

// The bar on the line through p with direction d, cut at x0 and x1.
void Bar(const CKdDraw& draw, const CKmPoint3d& p, const CKmVector3d& d, double x0, double x1)
{
    const CKmPoint3d q = p + d;
    Line(draw, PointAtX(p, q, x0), PointAtX(p, q, x1));
}
} // namespace

double CKxDrawCantilever::FacadeOuterDiam(int slot) const
{
    return m_SteelSection.m_dSteelOutDiam[Set::DiamEntry(slot)];
}

double CKxDrawCantilever::FacadeTopTop(const CKmPointArray& p) const
{
    const CKxSteelProtection& c = m_Steel.m_SteelProtection;
    return p[0].y -
           (c.m_dTopSlabTopCover + FacadeOuterDiam(Set::SlotTransTopTop) + FacadeOuterDiam(Set::SlotTopTop) / 2.0);
}

double CKxDrawCantilever::FacadeTopBottom(const CKmPointArray& p) const
{
    const CKxSteelProtection& c = m_Steel.m_SteelProtection;
    return p[0].y - m_SectionData.dTopThick +
           (c.m_dTopSlabBottomCover + FacadeOuterDiam(Set::SlotTransTopBottom) +
            FacadeOuterDiam(Set::SlotTopBottom) / 2.0);
}

CKmPoint3d CKxDrawCantilever::FacadeBottomTop(const CKmPointArray& p, double x) const
{
    const double inset = m_Steel.m_SteelProtection.m_dBotSlabTopCover + FacadeOuterDiam(Set::SlotTransBottomTop) +
                         FacadeOuterDiam(Set::SlotBottomTop) / 2.0;
    return PointAtX(Up(p[3], m_SectionData.dBotThick - inset), Up(p[2], m_EndBottomThick - inset), x);
}

CKmPoint3d CKxDrawCantilever::FacadeBottomBottom(const CKmPointArray& p, double x) const
{
    const double inset = m_Steel.m_SteelProtection.m_dBotSlabBottomCover + FacadeOuterDiam(Set::SlotTransBottomBottom) +
                         FacadeOuterDiam(Set::SlotBottomBottom) / 2.0;
    return PointAtX(Up(p[3], inset), Up(p[2], inset), x);
}

void CKxDrawCantilever::FacadeCode(const CKmPoint3d& start, const CKmPoint3d& centre, int slot) const
{
    if (const CKdSteelMark* mark = m_SteelMark.Mark(slot))
        DrawSteelCode(start, centre, mark->GetSteelCode());
}

void CKxDrawCantilever::FacadeArrow(const CKmPoint3d& pt, double rotation, int mirror) const
{
    segmentbar::Arrow(*this, pt, m_pParamDocument->m_Steel.m_dArrowSize, rotation, mirror);
}

int CKxDrawCantilever::DrawFacadeLongitudinal(bool outer)
{
    const CKmPointArray& p = m_FacadePoints[outer ? 0 : 1];
    const CKmPointArray& a = m_FacadePoints[0];
    if (p.GetSize() < 4 || a.GetSize() < 4)
        return 0;
    SetCurLayer(CKdEnum::LayerBundle);
    CKmPointArray& starts = m_FacadePoints[4];
    CKmPointArray& ends = m_FacadePoints[5];
    starts.RemoveAll();
    ends.RemoveAll();
    starts.Add(p[3]);
    ends.Add(p[2]);

    const double lap = m_Steel.m_LongitudinalSteel.m_dLapLength;
    const double x0 = p[0].x;
    const double length = p[1].x - p[0].x;
    // Extents of lapped bars: A from the near joint, B one lap further on.
    auto barA = [&](const CKmPoint3d& at, const CKmVector3d& d) { Bar(*this, at, d, x0, x0 + length + lap); };
    auto barB = [&](const CKmPoint3d& at, const CKmVector3d& d) { Bar(*this, at, d, x0 + lap, x0 + length + 2.0 * lap); };
    const CKmVector3d soffit = p[2] - p[3];
    const CKmVector3d level(length, 0.0, 0.0);

    if (outer)
    {
        const CKmPointArray& web = m_SteelSection.m_arrLeftWebOuterBar;
        const int n = web.GetSize();
        const int lower = m_SteelSection.m_iWebFootCount;
        const int transition = m_SteelSection.m_iLeftWebMidCount;
        for (int m = 1; m < n; ++m)
        {
            if (m <= lower + 1)
            {
                // Corner bar and lower zone follow the soffit.
                const CKmPoint3d at = Up(p[3], web[m].y - web[0].y);
                (m % 2 == 0) ? barA(at, soffit) : barB(at, soffit);
                starts.Add(at);
                ends.Add(at + soffit);
            }
            else if (m <= lower + transition + 1)
            {
                // Transition bars end at the joints.
                const CKmPoint3d at(x0, web[m].y, 0.0);
                Line(*this, at, at + level);
                starts.Add(at);
            }
            else
            {
                const CKmPoint3d at(x0, web[m].y, 0.0);
                const int j = m - lower - transition - 1;
                (j % 2 == 0) ? barA(at, level) : barB(at, level);
                starts.Add(at);
                ends.Add(at + level);
            }
        }
        // The top layer's bar line under the crown: the engine's control
        // points stay at the section's scale, so the line is taken here.
        barB(CKmPoint3d(x0, FacadeTopTop(p), 0.0), level);
    }
    else
    {
        barB(FacadeBottomBottom(p, x0), soffit);
        const CKmPoint3d nearTop = FacadeBottomTop(p, x0);
        Line(*this, nearTop, FacadeBottomTop(p, x0 + length + lap));
        barB(CKmPoint3d(x0, FacadeTopTop(p), 0.0), level);
        barA(CKmPoint3d(x0, FacadeTopBottom(p), 0.0), level);
    }
    starts.Add(a[0]);
    ends.Add(a[1]);
    CKmArrayOperator::RemoveEqual(starts);
    CKmArrayOperator::RemoveEqual(ends);
    return 0;
}

int CKxDrawCantilever::DrawFacadeTransverse(bool outer)
{
    const CKmPointArray& p = m_FacadePoints[outer ? 0 : 1];
    if (p.GetSize() < 4)
        return 0;
    SetCurLayer(CKdEnum::LayerBundle);
    const double scale = m_dViewScale[kFacadeView];
    const std::vector<double> xs = Stations(p[0].x, p[1].x - p[0].x, m_Steel.m_SteelProtection.m_dNonBeamEndMainCover,
                                            m_Steel.m_TransverseSteel.m_dSpace, scale);
    const double ytt = FacadeTopTop(p);
    const double ytb = FacadeTopBottom(p);
    if (outer)
    {
        m_FacadePoints[2].RemoveAll();
        m_FacadePoints[3].RemoveAll();
        m_FacadePoints[2].Add(p[0]);
        m_FacadePoints[3].Add(p[3]);
        m_FacadeBarMaxLen = 0.0;
        m_FacadeBarMinLen = 0.0;
    }
    // The stirrups reach the corner bar's line, parallel to the soffit.
    const CKmPointArray& web = m_SteelSection.m_arrLeftWebOuterBar;
    const CKmPoint3d footNear = web.GetSize() >= 2 ? Up(p[3], web[1].y - web[0].y) : FacadeBottomBottom(p, p[3].x);
    const CKmPoint3d footFar = footNear + (p[2] - p[3]);

    CKmPointArray top;
    CKmPointArray bottom;
    CKmPointArray topBottom;
    CKmPointArray bottomTop;
    for (double x : xs)
    {
        const CKmPoint3d t(x, ytt + kDotOffset, 0.0);
        const CKmPoint3d b = Up(FacadeBottomBottom(p, x), -kDotOffset);
        DrawPointBar(t, 1.0);
        DrawPointBar(b, 1.0);
        top.Add(t);
        bottom.Add(b);
        if (outer)
        {
            const CKmPoint3d from(x, ytt, 0.0);
            const CKmPoint3d to = PointAtX(footNear, footFar, x);
            Line(*this, from, to);
            const double len = from.DistanceTo(to);
            if (top.GetSize() == 1 || len < m_FacadeBarMinLen)
                m_FacadeBarMinLen = len;
            if (len > m_FacadeBarMaxLen)
                m_FacadeBarMaxLen = len;
            m_FacadePoints[2].Add(t);
            m_FacadePoints[3].Add(b);
        }
        else
        {
            const CKmPoint3d u(x, ytb - kDotOffset, 0.0);
            const CKmPoint3d v = Up(FacadeBottomTop(p, x), kDotOffset);
            DrawPointBar(u, 1.0);
            DrawPointBar(v, 1.0);
            topBottom.Add(u);
            bottomTop.Add(v);
        }
    }

    // Bottom dots: a label line under the soffit, one leader from each dot.
    // Its circle keeps a circle and a gap under the auxiliary bars' code,
    // which stands in the bottom slab's middle above it (a thin slab at 1:100).
    const double back = 100.0 / scale;
    const double r = m_pParamDocument->m_Steel.m_dCircleSize;
    const double xa = p[3].x - 5.0;
    const CKmPoint3d soffit = PointAtX(p[3], p[2], xa);
    const double slabMiddle = (FacadeBottomTop(p, xa).y + FacadeBottomBottom(p, xa).y) / 2.0;
    const double drop = std::max(200.0 / scale + kDotOffset, 2.0 * r + kCircleGap - (slabMiddle - soffit.y));
    const CKmPoint3d a = Up(soffit, -drop);
    const CKmPoint3d b = Up(PointAtX(p[3], p[2], xs.back() - back), -drop);
    FacadeCode(b, a, Set::SlotTransBottomBottom);
    SetCurLayer(CKdEnum::LayerDim);
    for (int i = 0; i < bottom.GetSize(); ++i)
        Line(*this, PointAtX(a, b, bottom[i].x - back), bottom[i]);

    auto mirror = [&](const CKmPointArray& row, double offset, double rise, int slot)
    {
        if (const CKdSteelMark* mark = m_SteelMark.Mark(slot))
            DrawMirrorSteelCode(row, offset, rise, mark->GetSteelCode());
    };
    if (!outer)
    {
        mirror(top, 4.0, 5.0, Set::SlotTransTopTop);
        // The codes of the cell's two rows face each other across its
        // middle: in a low cell (a shallow girder at 1:100) their common
        // lines and circles come nearer their rows, so that the circles
        // keep a gap between them.
        double offset = 4.0;
        double rise = 5.0;
        if (topBottom.GetSize() >= 2 && bottomTop.GetSize() >= 2)
        {
            const int middle = topBottom.GetSize() / 2;
            const double depth = topBottom[middle].y - bottomTop[std::min(middle, bottomTop.GetSize() - 1)].y;
            const double reach = std::max((depth - 2.0 * r - kCircleGap) / 2.0, 0.0);
            if (reach < offset + rise)
            {
                offset *= reach / (4.0 + 5.0);
                rise *= reach / (4.0 + 5.0);
            }
        }
        mirror(topBottom, -offset, -rise, Set::SlotTransTopBottom);
        mirror(bottomTop, offset, rise, Set::SlotTransBottomTop);
        return 0;
    }
    const double ys = ytt - 2.0;
    FacadeCode(CKmPoint3d(xs.back(), ys, 0.0), CKmPoint3d(p[0].x - 5.0, ys, 0.0), Set::SlotStirrupLeft);
    for (double x : xs)
        FacadeArrow(CKmPoint3d(x, ys, 0.0), 0.0, 1);
    mirror(top, 4.0, 5.0, Set::SlotTransTopTop);
    return 0;
}

std::optional<double> CKxDrawCantilever::TransitionCodeSeat() const
{
    const std::optional<double> level = TransitionCodeLevel();
    if (!level || !m_ErectionCodeLevel)
        return level;
    const CKmPointArray& p = m_FacadePoints[0];
    const double side = m_Steel.m_LongitudinalSteel.m_dSideSpace;
    const double r = m_pParamDocument->m_Steel.m_dCircleSize;
    const double x = p[0].x - 5.0;
    KxLabelRoom codes;
    codes.AddCircle({CKmPoint3d(x, FacadeTopTop(p) - 2.0, 0.0), r});
    codes.AddCircle({CKmPoint3d(x, *m_ErectionCodeLevel, 0.0), r});
    // Between the web bars, above the soffit at the near end.
    const double floor = p[3].y + r + kCircleGap;
    const double ceiling = FacadeTopTop(p);
    std::vector<KxCircle> places = {{CKmPoint3d(x, *level, 0.0), r}};
    for (int k = 1; side > 0.0 && k <= 100; ++k)
    {
        for (const double y : {*level - k * side, *level + k * side})
        {
            if (y >= floor && y <= ceiling)
                places.push_back({CKmPoint3d(x, y, 0.0), r});
        }
    }
    const int k = KxLabelRoom::FirstFree(std::vector<KxRoomTest>{{&codes, kCircleGap, {}}}, places);
    return k >= 0 ? places[k].centre.y : *level;
}

int CKxDrawCantilever::DrawFacadeAuxiliary(bool outer)
{
    const CKmPointArray& p = m_FacadePoints[outer ? 0 : 1];
    const CKmPointArray& stations = m_FacadePoints[2];
    const CKxAuxiliarySteel& aux = m_Steel.m_AuxiliarySteel;
    const double along = aux.m_dLongSpace;
    if (outer)
        m_ErectionCodeLevel.reset();
    // A spacing that is not positive (or not a number) would never end a row.
    if (p.GetSize() < 4 || stations.GetSize() < 2 || !(along > 0.0) || !std::isfinite(along))
        return 0;
    SetCurLayer(CKdEnum::LayerBundle);
    const double xl = p[0].x;
    const double xEnd = p[1].x - m_Steel.m_SteelProtection.m_dNonBeamEndMainCover;
    int drawn = 0;

    if (outer)
    {
        const double xs = stations[1].x + kDotOffset;
        const CKmPointArray& rows = m_SteelSection.m_arrAuxPoint;
        const double step = aux.m_iQuincunx ? 2.0 * along : along;
        CKmPointArray last;
        for (int r = 0; r < rows.GetSize(); ++r)
        {
            const double y = rows[r].y;
            const bool lastRow = r == rows.GetSize() - 1;
            for (double x = xs; x < xEnd; x += step)
            {
                DrawPointBar(CKmPoint3d(x, y, 0.0), 1.0);
                ++drawn;
                if (lastRow)
                    last.Add(CKmPoint3d(x, y, 0.0));
            }
            if (lastRow)
                continue;
            // The rows in between: every other place, one spacing later.
            for (double x = xs + along; x < xEnd; x += 2.0 * along)
            {
                DrawPointBar(CKmPoint3d(x, y + aux.m_dVertSpace, 0.0), 1.0);
                ++drawn;
            }
        }
        const CKmPointArray& web = m_SteelSection.m_arrLeftWebOuterBar;
        if (last.GetSize() == 0 || web.GetSize() == 0)
            return drawn;
        const double side = m_Steel.m_LongitudinalSteel.m_dSideSpace;
        double ya = web[web.GetSize() - 1].y;
        for (int i = 0; i < web.GetSize(); ++i)
        {
            if (CKmRealOperator::RealCompare(web[i].y, last[0].y, -1.0, -1.0) >= 0)
            {
                ya = web[i].y + 1.5 * side;
                break;
            }
        }
        // The code keeps off the other codes left of A-A (the stirrups' and
        // the transition bars'): else it steps a web spacing up or down,
        // still between two web bars above the last row. Where the
        // transition bars' code leaves it no room there (small scales), it
        // keeps off the stirrups' code only and the transition bars' code
        // steps aside (TransitionCodeSeat).
        const double r = m_pParamDocument->m_Steel.m_dCircleSize;
        KxLabelRoom codes;
        codes.AddCircle({CKmPoint3d(xl - 5.0, FacadeTopTop(p) - 2.0, 0.0), r});
        KxLabelRoom withTransition = codes;
        if (const std::optional<double> transition = TransitionCodeLevel())
            withTransition.AddCircle({CKmPoint3d(xl - 5.0, *transition, 0.0), r});
        std::vector<KxCircle> places;
        for (int k : {0, 1, -1, 2, 3})
        {
            const double y = ya + k * side;
            if (y > last[0].y && y < FacadeTopTop(p) - 2.0)
                places.push_back({CKmPoint3d(xl - 5.0, y, 0.0), r});
        }
        if (!places.empty())
        {
            const int k = KxLabelRoom::FirstFree(std::vector<KxRoomTest>{{&withTransition, kCircleGap, {}}}, places);
            ya = k >= 0 ? places[k].centre.y
                        : places[codes.Seat(L"Erection bars' code", places, kCircleGap).index].centre.y;
        }
        m_ErectionCodeLevel = ya;
        FacadeCode(CKmPoint3d(last[last.GetSize() - 1].x - 2.5, ya, 0.0), CKmPoint3d(xl - 5.0, ya, 0.0),
                   Set::SlotAuxiliary);
        SetCurLayer(CKdEnum::LayerDim);
        for (int i = 0; i < last.GetSize(); ++i)
            Line(*this, CKmPoint3d(last[i].x - 2.5, ya, 0.0), last[i]);
        return drawn;
    }

    const double xs = stations[1].x + (m_FacadeInnerOrigin.x - m_FacadeOuterOrigin.x) + kDotOffset;
    const double ytt = FacadeTopTop(p);
    const double ytb = FacadeTopBottom(p);
    CKmPointArray topMid;
    CKmPointArray botMid;
    for (double x = xs; x < xEnd; x += along)
    {
        const CKmPoint3d a(x, ytt, 0.0);
        const CKmPoint3d b(x, ytb, 0.0);
        const CKmPoint3d c = FacadeBottomTop(p, x);
        const CKmPoint3d e = FacadeBottomBottom(p, x);
        Line(*this, a, b);
        Line(*this, c, e);
        topMid.Add(CKmCurrency::GetMiddlePoint(a, b));
        botMid.Add(CKmCurrency::GetMiddlePoint(c, e));
        drawn += 2;
    }
    if (topMid.GetSize() >= 1)
    {
        const double y = topMid[0].y;
        FacadeCode(CKmPoint3d(topMid[topMid.GetSize() - 1].x, y, 0.0), CKmPoint3d(xl - 5.0, y, 0.0),
                   Set::SlotAuxiliary);
        for (int i = 0; i < topMid.GetSize(); ++i)
            FacadeArrow(topMid[i], 0.0, 1);
    }
    // The bottom label runs along the line of the first two midpoints.
    if (botMid.GetSize() >= 2)
    {
        const CKmPoint3d start = PointAtX(botMid[0], botMid[1], botMid[botMid.GetSize() - 1].x);
        FacadeCode(start, PointAtX(botMid[0], botMid[1], xl - 5.0), Set::SlotAuxiliary);
        const double angle = CKmCurrency::GetLineAngle(botMid[0], botMid[1]);
        for (int i = 0; i < botMid.GetSize(); ++i)
            FacadeArrow(botMid[i], angle, 1);
    }
    return drawn;
}

GIRDERPLOT_END_NAMESPACE

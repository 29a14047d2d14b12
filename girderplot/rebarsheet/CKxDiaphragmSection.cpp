// Bars of a diaphragm's cross-section E—E (see the header).
#include "CKxDiaphragmSection.h"

#include "KxDrawLines.h"
#include "KxPlotConstants.h"

#include "KdDrawBackEnd.h"

#include "CKmCurrency.h"
#include "CKmRealOperator.h"

#include <algorithm>
#include <cmath>

GIRDERPLOT_BEGIN_NAMESPACE

using KxDrawLines::At;
using KxDrawLines::Line;

namespace
{

bool Less(double a, double b)
{
    return CKmRealOperator::RealCompare(a, b, -1, -1) < 0;
}

bool Greater(double a, double b)
{
    return CKmRealOperator::RealCompare(a, b, -1, -1) > 0;
}

// Integer part of a non-negative quotient; a count never changes with the
// drawing scale.
int Floor(double q)
{
    return static_cast<int>(std::floor(q + KxPlot::kCountTolerance));
}

// Crossing of the level y with a manhole side (four points); false when it
// misses.
bool CrossHalf(const CKmPoint3d half[4], double y, CKmPoint3d& out)
{
    CKmPointArray poly;
    for (int i = 0; i < 4; ++i)
        poly.Add(const_cast<CKmPoint3d&>(half[i]));
    CKmPoint3d hit[2];
    if (CKmCurrency::GetMultLinePointByCoordinate2(poly, y, 0, hit, 1) < 1)
        return false;
    out = hit[0];
    return true;
}

// Stable exchange sort by rising y.
void SortByY(CKmPointArray& points)
{
    for (int i = 0; i < points.GetSize(); ++i)
    {
        for (int j = 0; j + 1 < points.GetSize() - i; ++j)
        {
            if (Greater(points[j].y, points[j + 1].y))
            {
                const CKmPoint3d t = points[j];
                points[j] = points[j + 1];
                points[j + 1] = t;
            }
        }
    }
}
} // namespace

void CKxDiaphragmSection::Range::Measure(double length)
{
    if (length > max)
        max = length;
    if (length < min)
        min = length;
}

void CKxDiaphragmSection::CentreLine(CKmPointArray& centres) const
{
    centres.RemoveAll();
    const CKrBoxSection& s = m_Box;
    const int n = m_Set.cells;
    for (int k = 0; k < n && k < kMaxCells; ++k)
    {
        const double a = k == 0 ? s.ptBotChopLeft.x : s.ptMidWebRight[k - 1][0].x;
        const double b = k == n - 1 ? s.ptBotChopRight.x : s.ptMidWebLeft[k][0].x;
        CKmPoint3d p = At((a + b) / 2.0, m_Set.holeBottom);
        centres.Add(p);
    }
}

void CKxDiaphragmSection::Channels(CKmPoint3d left[][4], CKmPoint3d right[][4]) const
{
    CKmPointArray centres;
    CentreLine(centres);
    const double w = m_Set.holeWidth;
    const double h = m_Set.holeHeight;
    const double a = m_Set.holeChopWidth;
    const double b = m_Set.holeChopHeight;
    for (int k = 0; k < centres.GetSize(); ++k)
    {
        const double x = centres[k].x;
        const double y = centres[k].y;
        left[k][0] = At(x - w / 2.0 + a, y);
        left[k][1] = At(x - w / 2.0, y + b);
        left[k][2] = At(x - w / 2.0, y + h - b);
        left[k][3] = At(x - w / 2.0 + a, y + h);
        for (int j = 0; j < 4; ++j)
            right[k][j] = At(2.0 * x - left[k][j].x, left[k][j].y);
    }
}

void CKxDiaphragmSection::InnerSteelNum(int counts[kMaxCells], double widths[kMaxCells]) const
{
    const CKrBoxSection& s = m_Box;
    const int n = m_Set.cells;
    const int extra = m_Rules.extraLegsVerticalWebsOnly && !m_Set.verticalWebs ? 0 : 2;
    for (int k = 0; k < n && k < kMaxCells; ++k)
    {
        const double a = k == 0 ? s.ptWebTopLeft.x : s.ptMidWebRight[k - 1][1].x;
        const double b = k == n - 1 ? s.ptWebTopRight.x : s.ptMidWebLeft[k][1].x;
        widths[k] = b - a;
        counts[k] = Floor(widths[k] / m_Set.legSpace) + extra;
    }
}

double CKxDiaphragmSection::LegX(double centre, int n, int j) const
{
    const double s = m_Set.legSpace;
    const int half = n / 2;
    return n % 2 == 0 ? centre - (half - j - 0.5) * s : centre - (half - j) * s;
}

bool CKxDiaphragmSection::InHoleBand(double x, const CKmPoint3d left[][4], const CKmPoint3d right[][4]) const
{
    if (!m_Set.channels)
        return false;
    const double c = m_Set.cover;
    for (int k = 0; k < m_Set.cells && k < kMaxCells; ++k)
    {
        if (!Less(x, left[k][1].x - c) && !Greater(x, right[k][1].x + c))
            return true;
    }
    return false;
}

void CKxDiaphragmSection::DrawLegs(const CKdDraw& draw, Legs& out) const
{
    int legs[kMaxCells] = {};
    double widths[kMaxCells] = {};
    InnerSteelNum(legs, widths);
    CKmPointArray centres;
    CentreLine(centres);
    const CKrBoxSection& s = m_Box;
    const double cm = m_Set.cover;
    const double e = m_Set.edge;
    out.full = out.lower = out.upper = Range{0.0, m_Set.legMinStart};
    out.split = 0;
    const bool channels = m_Set.channels;
    CKmPoint3d left[kMaxCells][4];
    CKmPoint3d right[kMaxCells][4];
    if (channels)
        Channels(left, right);

    for (int k = 0; k < centres.GetSize(); ++k)
    {
        for (int j = 0; j < legs[k]; ++j)
        {
            const double x = LegX(centres[k].x, legs[k], j);
            const bool leftOfCrown = Less(x, s.ptCrown.x);
            CKmPoint3d top =
                CKmCurrency::GetLinePointByCoordinate(leftOfCrown ? s.ptTopLeft : s.ptTopRight, s.ptCrown, x, 1);
            top.y -= m_Set.topDistance;
            CKmPoint3d bottom = At(x, s.ptBotLeft.y + m_Set.bottomDistance);
            const bool split = channels && !Less(x, left[k][1].x - cm) && !Greater(x, right[k][1].x + cm);
            if (!split)
            {
                if (m_Rules.legsEndOnWebFace)
                {
                    // Beyond a bottom corner the leg meets the web face first.
                    CKmPoint3d hit = bottom;
                    if (Greater(s.ptBotLeft.x, x))
                        CKmCurrency::GetLineIntersectLine(top, bottom, At(s.ptArmRootLeft.x + e, s.ptArmRootLeft.y),
                                                          At(s.ptBotLeft.x + e, s.ptBotLeft.y), hit, 1, 1);
                    else if (Less(s.ptBotRight.x, x))
                        CKmCurrency::GetLineIntersectLine(top, bottom, At(s.ptArmRootRight.x - e, s.ptArmRootRight.y),
                                                          At(s.ptBotRight.x - e, s.ptBotRight.y), hit, 1, 1);
                    bottom = hit;
                }
                Line(draw, top, bottom);
                out.full.Measure(top.y - bottom.y);
            }
            else
            {
                ++out.split;
                CKmPointArray outline;
                for (CKmPoint3d p : {right[k][1], right[k][0], left[k][0], left[k][1], left[k][2], left[k][3],
                                     right[k][3], right[k][2]})
                    outline.Add(p);
                CKmPoint3d hit[2];
                double yUp = left[k][2].y + cm;
                double yLow = left[k][1].y - cm;
                if (CKmCurrency::GetMultLinePointByCoordinate2(outline, x, 1, hit, 2) == 2)
                {
                    const double lo = std::min(hit[0].y, hit[1].y);
                    const double hi = std::max(hit[0].y, hit[1].y);
                    yUp = hi + cm;
                    yLow = lo - cm;
                }
                Line(draw, top, At(x, yUp));
                Line(draw, At(x, yLow), bottom);
                out.upper.Measure(top.y - yUp);
                out.lower.Measure(yLow - bottom.y);
            }
            out.tops.Add(top);
        }
    }
}

void CKxDiaphragmSection::DrawLevels(const CKdDraw& draw, CKmPointArray& starts, CKmPointArray& ends, Levels& out) const
{
    const CKrBoxSection& s = m_Box;
    const double e = m_Set.edge;
    const double v = m_Set.levelSpace;
    const double cm = m_Set.cover;
    const double yf = s.ptBotChopLeft.y;
    const double yr = m_Set.slabUnderside;
    const double width = s.ptBotRight.x - s.ptBotLeft.x;
    out = Levels{};
    out.full.min = out.side.min = out.middle.min = width;

    auto leftEnd = [&](double y)
    {
        CKmPoint3d a = CKmCurrency::GetLinePointByCoordinate(s.ptBotLeft, s.ptArmRootLeft, y, 0);
        a.x += e;
        return a;
    };
    auto rightEnd = [&](double y)
    {
        CKmPoint3d b = CKmCurrency::GetLinePointByCoordinate(s.ptBotRight, s.ptArmRootRight, y, 0);
        b.x -= e;
        return b;
    };
    // A full-width bar at level y between the outer web faces less e.
    auto fullBar = [&](double y, CKmPoint3d& b)
    {
        const CKmPoint3d a = leftEnd(y);
        b = rightEnd(y);
        Line(draw, a, b);
        ++out.fullCount;
        out.full.Measure(b.x - a.x);
        return a;
    };

    if (!m_Set.channels)
    {
        const double hc = yr - yf;
        const int n = static_cast<int>(hc / v + 0.5);
        const double r = std::fabs(hc - (n + 1) * v);
        const double g = static_cast<int>(r / 2.0 + 0.5);
        for (int i = 0; i <= n + 1; ++i)
        {
            CKmPoint3d b;
            CKmPoint3d a = fullBar(yf - g + i * v, b);
            starts.Add(a);
            ends.Add(b);
        }
    }
    else
    {
        const int n = std::min(m_Set.cells, static_cast<int>(kMaxCells));
        CKmPoint3d left[kMaxCells][4];
        CKmPoint3d right[kMaxCells][4];
        Channels(left, right);
        const double yb = left[0][0].y;
        const double yt = left[0][3].y;

        CKmPointArray belowStarts;
        CKmPointArray belowEnds;
        for (int i = 0;; ++i)
        {
            const double y = yb - cm - i * v;
            if (i == 0 && Less(y, yf))
                break;
            CKmPoint3d b;
            CKmPoint3d a = fullBar(y, b);
            belowStarts.InsertAt(0, a);
            belowEnds.InsertAt(0, b);
            if (Less(y, yf))
                break;
        }
        CKmPointArray aboveStarts;
        CKmPointArray aboveEnds;
        for (int i = 0;; ++i)
        {
            const double y = yt + cm + i * v;
            if (i == 0 && Greater(y, yr))
                break;
            CKmPoint3d b;
            CKmPoint3d a = fullBar(y, b);
            aboveStarts.Add(a);
            aboveEnds.Add(b);
            if (Greater(y, yr))
                break;
        }

        const int m = static_cast<int>((m_Set.holeHeight + 2.0 * cm) / v + 0.5);
        const double g = (m_Set.holeHeight + 2.0 * cm - m * v) / 2.0;
        const bool stop = m_Rules.piecesStopAtFirstMiss;
        bool leftOn = true;
        bool rightOn = true;
        bool middleOn[kMaxCells];
        std::fill(middleOn, middleOn + kMaxCells, true);
        CKmPointArray sideStarts;
        CKmPointArray sideEnds;
        for (int i = 0; i <= m - 2; ++i)
        {
            const double y = yt + cm - g - (i + 1) * v;
            CKmPoint3d pl;
            CKmPoint3d pr;
            const bool hitLeft = leftOn && CrossHalf(left[0], y, pl);
            const bool hitRight = rightOn && CrossHalf(right[n - 1], y, pr);
            if (!stop && (!hitLeft || !hitRight))
                continue; // a level that misses the opening gets no pieces
            leftOn = hitLeft;
            rightOn = hitRight;
            CKmPoint3d a = leftEnd(y);
            CKmPoint3d b = rightEnd(y);
            if (hitLeft)
            {
                Line(draw, a, At(pl.x - cm, y));
                ++out.sideCount;
                out.side.Measure(pl.x - cm - a.x);
            }
            if (hitRight)
            {
                Line(draw, At(pr.x + cm, y), b);
                ++out.sideCount;
                out.side.Measure(b.x - pr.x - cm);
            }
            for (int k = 0; k + 1 < n; ++k)
            {
                CKmPoint3d p1;
                CKmPoint3d p2;
                const bool hit = middleOn[k] && CrossHalf(right[k], y, p1) && CrossHalf(left[k + 1], y, p2);
                if (stop)
                    middleOn[k] = hit;
                if (!hit)
                    continue;
                Line(draw, At(p1.x + cm, y), At(p2.x - cm, y));
                ++out.middleCount;
                out.middle.Measure(p2.x - p1.x - 2.0 * cm);
            }
            // One start and one end per level that has both its outer pieces.
            if (hitLeft && hitRight)
            {
                sideStarts.InsertAt(0, a);
                sideEnds.InsertAt(0, b);
            }
        }
        starts.Append(belowStarts);
        starts.Append(sideStarts);
        starts.Append(aboveStarts);
        ends.Append(belowEnds);
        ends.Append(sideEnds);
        ends.Append(aboveEnds);
    }
    SortByY(starts);
    SortByY(ends);
}

GIRDERPLOT_END_NAMESPACE

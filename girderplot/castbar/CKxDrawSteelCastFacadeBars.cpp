// Stations, point bars, stirrups and erection bars of the cast segment's
// elevations A-A and B-B, in elevation drawing units: x along the segment
// from the girder end, y up.
#include "CKxDrawSteelCast.h"

#include "CKxBoxSectionMarkSet.h"
#include "KxPlotConstants.h"
#include "SegmentBarDraw.h"
#include "SegmentBarGeometry.h"

#include "CKmCurrency.h"
#include "CKmRealOperator.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

GIRDERPLOT_BEGIN_NAMESPACE

using namespace KxPlot;

namespace
{
// Transverse-bar dots stand this far outside the longitudinal line of their layer.
constexpr double kDotOffset = 0.4;
// Counts taken from lengths in drawing units keep this tolerance, so that
// they do not change with the drawing scale.
// Mark slot of the haunch-row transverse bars of B-B.
constexpr int kSlotHaunchDots = 40;
using segmentbar::At;
using segmentbar::Line;

int Whole(double v)
{
    return static_cast<int>(std::trunc(v + (v < 0.0 ? -kCountTolerance : kCountTolerance)));
}

// Indices of a row of n that the leaders of a row mark tick: five from each
// end, each once.
std::vector<int> EndIndices(int n)
{
    std::vector<int> ids;
    for (int j = 0; j < n; ++j)
    {
        if (j < 5 || j >= n - 5)
            ids.push_back(j);
    }
    return ids;
}

struct Layout
{
    int n = 0;
    double rest = 0.0;
    int m = 0;
};

// The spacing rule on full-size millimetres; a zone of no length has no spaces.
Layout LayOut(double length, double space, double scale)
{
    Layout l;
    if (!(length > 0.0))
        return l;
    CKxDrawSteelSection::AnalyseSpaceByAdjustOneEnds(length * scale, space * scale, l.n, l.rest, l.m);
    l.rest /= scale;
    return l;
}
} // namespace

void CKxDrawSteelCast::AdjustPointCoord(const CKmPointArray& points, CKmPoint3d& pt, bool onX, double tol,
                                        double offset)
{
    double& c = onX ? pt.x : pt.y;
    for (int i = 0; i < points.GetSize(); ++i)
    {
        const double q = onX ? points[i].x : points[i].y;
        if (CKmRealOperator::RealCompare(std::fabs(c - q), tol, -1.0, -1.0) == -1)
        {
            c = q + offset;
            return;
        }
    }
}

int CKxDrawSteelCast::FacadeConstantStations() const
{
    const CKmPointArray& b = m_InnerFacadePoints;
    const FacadeValues v = GetFacadeValues();
    if (b.GetSize() < 12 || !(v.st > 0.0))
        return 0;
    const double x0 = b[0].x;
    const double xR = b[3].x;
    return Whole((xR - (x0 + v.we + v.lt)) / v.st) + 1;
}

bool CKxDrawSteelCast::FacadeStirrupsDrawn() const
{
    return m_StirrupCount > 0 && m_StirrupBotPoints.GetSize() == m_StirrupCount &&
           m_StirrupCount <= m_TopBarPoints.GetSize() && m_StirrupCount <= m_BotBarPoints.GetSize();
}

bool CKxDrawSteelCast::DrawOuterSectTopPointBar()
{
    const CKmPointArray& a = m_OuterFacadePoints;
    if (a.GetSize() < 7 || !FacadeDrawable())
        return true;
    const FacadeValues v = GetFacadeValues();
    const double scale = m_dViewScale[kFacadeView];
    const double x0 = a[0].x;
    const double xR = a[3].x;
    const double yTop = FacadeTopLevel(a[3].y);
    CKmPointArray& top = m_TopBarPoints;
    top.RemoveAll();
    auto dot = [&](double x, double y)
    {
        DrawPointBar(At(x, y), 1.0);
        top.Add(At(x, y));
    };

    // Under the rabbet: whole spacings from the girder end; with two end
    // spaces the second ends at the main zone's first station. A rabbet of
    // no width has no stations of its own: its first one would be the main
    // zone's first, a second bar at one station.
    const double y1 = yTop - v.dr + kDotOffset;
    double x = x0 + v.cg;
    const Layout notch = LayOut(v.wr, v.st, scale);
    if (notch.n + notch.m > 0)
    {
        dot(x, y1);
        const int regular = notch.m == 0 ? notch.n - 1 : notch.n;
        for (int i = 0; i < regular; ++i)
            dot(x += v.st, y1);
        if (notch.m == 2)
            dot(x += notch.rest, y1);
    }
    m_TopBarGroupCounts[3] = notch.n + notch.m;

    // Main zone: its irregular spaces next to the rabbet, the last station
    // one joint cover from the joint.
    const double y2 = yTop + kDotOffset;
    x = x0 + v.wr + v.cg;
    dot(x, y2);
    const Layout main = LayOut(v.L - v.J - v.cg - v.wr - v.cn, v.st, scale);
    for (int i = 0; i < main.m; ++i)
        dot(x += main.rest, y2);
    for (int i = 0; i < main.n; ++i)
        dot(x += v.st, y2);

    // Zones on the nominal spacing from the joint end.
    const int count = top.GetSize();
    const double xc = x0 + v.we + v.lt;
    int c0 = 0;
    for (double pos = xR - v.cn; CKmRealOperator::RealCompare(xc, pos, -1.0, -1.0) != 1 && c0 < count; pos -= v.st)
        ++c0;
    c0 = std::min(c0, count - m_TopBarGroupCounts[3]);
    c0 = std::max(c0, 0);
    // Without a constant zone the transition starts at the last station.
    const double xFirst = c0 > 0 ? top[count - c0].x : xR - v.cn + v.st;
    const int room = std::max(0, count - c0 - m_TopBarGroupCounts[3]);
    int c1 = 0;
    for (double pos = xFirst - v.st; CKmRealOperator::RealCompare(pos, x0 + v.we, -1.0, -1.0) == 1 && c1 < room;
         pos -= v.st)
        ++c1;
    m_TopBarGroupCounts[0] = c0;
    m_TopBarGroupCounts[1] = c1;
    m_TopBarGroupCounts[2] = count - c0 - c1 - m_TopBarGroupCounts[3];
    return true;
}

bool CKxDrawSteelCast::DrawOuterSectBotPointBar()
{
    const CKmPointArray& a = m_OuterFacadePoints;
    if (a.GetSize() < 7)
        return true;
    const double y = FacadeBottomLevel(a[3].y) - kDotOffset;
    m_BotBarPoints.RemoveAll();
    for (int i = 0; i < m_TopBarPoints.GetSize(); ++i)
    {
        const CKmPoint3d p = At(m_TopBarPoints[i].x, y);
        DrawPointBar(p, 1.0);
        m_BotBarPoints.Add(p);
    }
    return true;
}

bool CKxDrawSteelCast::DrawStirrup()
{
    const CKmPointArray& a = m_OuterFacadePoints;
    m_StirrupTopPoints.RemoveAll();
    m_StirrupBotPoints.RemoveAll();
    m_StirrupCount = 0;
    if (a.GetSize() < 7 || !FacadeDrawable())
        return false;
    const FacadeValues v = GetFacadeValues();
    const double face = a[0].x + v.we;
    m_StirrupCount = 1;
    for (double x = a[3].x - v.cn - kDotOffset; CKmRealOperator::RealCompare(x, face, -1.0, -1.0) == 1; x -= v.ss)
        ++m_StirrupCount;
    const int count = m_TopBarPoints.GetSize();
    if (m_StirrupCount > count)
        return false;
    // The stirrups stand at the last stations, beside their transverse bars.
    const double yTop = FacadeTopLevel(a[3].y);
    const double yBot = FacadeBottomLevel(a[3].y);
    for (int i = count - 1; i >= count - m_StirrupCount; --i)
    {
        const double x = m_TopBarPoints[i].x - kDotOffset;
        Line(*this, At(x, yTop), At(x, yBot));
        m_StirrupTopPoints.Add(At(x, yTop));
        m_StirrupBotPoints.Add(At(x, yBot));
    }
    return true;
}

bool CKxDrawSteelCast::DrawOuterSectAuxiliary()
{
    const CKmPointArray& rows = m_SteelSection.m_arrAuxPoint;
    m_AuxiliaryPointCount = rows.GetSize();
    m_AuxiliaryCount = 0;
    if (!FacadeStirrupsDrawn())
        return true;
    const FacadeValues v = GetFacadeValues();
    m_AuxiliaryCount = Whole(m_StirrupCount * v.ss / v.al);
    if (rows.GetSize() == 0)
        return true;
    const double xa = m_StirrupBotPoints[m_StirrupBotPoints.GetSize() - 1].x + kDotOffset;
    const double yFirst = rows[0].y;
    const double yLast = rows[rows.GetSize() - 1].y;
    for (int i = 0; i < m_AuxiliaryCount; ++i)
    {
        const double x = xa + i * v.al;
        if (i % 2 == 1 && v.quincunx)
        {
            // Staggered column: between the rows, one below the first.
            double y = yFirst - v.av;
            for (int k = 0; k <= m_AuxiliaryPointCount && CKmRealOperator::RealCompare(y, yLast, -1.0, -1.0) != 1;
                 ++k, y += 2.0 * v.av)
                DrawPointBar(At(x, y), 1.0);
            continue;
        }
        for (int k = 0; k < rows.GetSize(); ++k)
            DrawPointBar(At(x, rows[k].y), 1.0);
    }
    return true;
}

bool CKxDrawSteelCast::DrawInnerSectTopPointBar()
{
    const CKmPointArray& b = m_InnerFacadePoints;
    if (b.GetSize() < 12)
        return true;
    const FacadeValues v = GetFacadeValues();
    CKmPointArray& top = m_TopBarPoints;
    const int count = top.GetSize();
    for (int i = 0; i < count; ++i)
    {
        top[i].y -= m_FacadeSpacing;
        DrawPointBar(top[i], 1.0);
    }
    m_InnerTopBarCount = 0;
    if (!FacadeStirrupsDrawn())
        return true;

    // Second layer at the stirrup stations, right to left.
    const double y2 = b[4].y + v.ctb + FacadeDiam(10) / 2.0;
    CKmPointArray u;
    for (int i = count - 1; i >= count - m_StirrupCount; --i)
    {
        top[i].y = y2;
        DrawPointBar(top[i], 1.0);
        u.Add(top[i]);
    }
    // Along the haunch, the stations left of the constant slab step down
    // parallel to the haunch bar, one station at a time.
    m_InnerTopHaunch = DrawHaunchDots(top, 0);
    m_InnerTopBarPoint = top[count - m_StirrupCount];

    SetCurLayer(CKdEnum::LayerDim);
    const int last = u.GetSize() - 1;
    const CKmVector3d lean(-2.0, -4.0, 0.0);
    for (int j : EndIndices(u.GetSize()))
        Line(*this, u[j] + lean, u[j]);
    DrawSteelCode(u[0] + lean, u[last] + CKmVector3d(-10.0, -4.0, 0.0),
                  FacadeCode(CKxBoxSectionMarkSet::SlotTransTopBottom));
    SetCurLayer(CKdEnum::LayerBundle);
    return true;
}

CKmPointArray CKxDrawSteelCast::DrawHaunchDots(CKmPointArray& row, int first)
{
    CKmPointArray haunch;
    const int count = row.GetSize();
    const int n1 = FacadeConstantStations();
    if (n1 < 1 || n1 > m_StirrupCount || m_InnerSectPoints.GetSize() < first + 2)
        return haunch;
    const double angle = CKmCurrency::GetLineAngle(m_InnerSectPoints[first], m_InnerSectPoints[first + 1]);
    const double dy = GetFacadeValues().st * std::tan(angle);
    // A flat haunch (no haunch bar) has no haunch row: its stations hold the
    // second layer's bars only, and no bar is counted that stands nowhere.
    if (CKmRealOperator::RealEqual(dy, 0.0, -1.0, -1.0))
        return haunch;
    // Each station of the row holds the second layer's dot, drawn already. A
    // haunch dot that would cover it (the first stations of a shallow
    // haunch) is not drawn a second time: one dot shows both bars.
    const double dot = 2.0 * m_pParamDocument->m_Rebar.m_dDotSize;
    for (int i = 0; i < m_StirrupCount - n1; ++i)
    {
        const int j = count - n1 - 1 - i;
        const double layer = row[j].y;
        row[j].y = row[j + 1].y - dy;
        if (CKmRealOperator::RealCompare(std::fabs(row[j].y - layer), dot, -1.0, -1.0) != -1)
            DrawPointBar(row[j], 1.0);
        ++m_InnerTopBarCount;
        haunch.Add(row[j]);
    }
    return haunch;
}

bool CKxDrawSteelCast::DrawInnerSectBotPointBar()
{
    const CKmPointArray& b = m_InnerFacadePoints;
    if (b.GetSize() < 12)
        return true;
    const FacadeValues v = GetFacadeValues();
    SetCurLayer(CKdEnum::LayerBundle);
    CKmPointArray& bot = m_BotBarPoints;
    const int count = bot.GetSize();
    for (int i = 0; i < count; ++i)
    {
        bot[i].y -= m_FacadeSpacing;
        DrawPointBar(bot[i], 1.0);
    }
    if (!FacadeStirrupsDrawn())
        return true;

    // Second layer: the closed loop runs the whole length and leaves the
    // bottom row where it is; open bars sit at the stirrup stations.
    const bool closed = m_BottomClosed != 0;
    const double y2 = b[9].y - v.cbt - FacadeDiam(11) / 2.0;
    CKmPointArray u;
    CKmPointArray second;
    for (int i = 0; i < count; ++i)
        second.Add(At(bot[i].x, i >= count - m_StirrupCount ? y2 : bot[i].y));
    if (closed)
    {
        for (int i = 0; i < count; ++i)
        {
            const CKmPoint3d p = At(bot[i].x, y2);
            DrawPointBar(p, 1.0);
            u.Add(p);
        }
    }
    else
    {
        for (int i = count - 1; i >= count - m_StirrupCount; --i)
        {
            bot[i].y = y2;
            DrawPointBar(bot[i], 1.0);
            u.Add(bot[i]);
        }
    }
    // Haunch dots on the second layer, rising towards the end cross beam,
    // for closed loops as for open bars.
    const CKmPointArray haunch = DrawHaunchDots(second, 2);
    // Open bars lie on the second layer at the stirrup stations, haunch
    // dots included.
    if (!closed)
    {
        for (int i = 0; i < count; ++i)
            bot[i] = i < count - m_StirrupCount ? bot[i] : second[i];
    }
    m_InnerBotBarPoint = second[count - m_StirrupCount];

    const CString code = FacadeCode(CKxBoxSectionMarkSet::SlotTransBottomTop);
    const int last = u.GetSize() - 1;
    SetCurLayer(CKdEnum::LayerDim);
    if (closed)
    {
        const double r = m_pParamDocument->m_Steel.m_dCircleSize;
        for (int j : EndIndices(u.GetSize()))
        {
            if (j < 5)
            {
                Line(*this, u[j] + CKmVector3d(2.0, 4.0, 0.0), u[j]);
                SetCurLayer(CKdEnum::LayerSteel);
                Line(*this, bot[j], u[j]);
                SetCurLayer(CKdEnum::LayerDim);
            }
            if (j >= u.GetSize() - 5)
                Line(*this, u[j] + CKmVector3d(-2.0, 4.0, 0.0), u[j]);
        }
        DrawSteelCode(u[0] + CKmVector3d(2.0, 4.0, 0.0), u[last] + CKmVector3d(-15.0, 4.0, 0.0), code);
        Line(*this, At(u[last].x - 15.0 + r, u[last].y + 4.0), u[last] + CKmVector3d(-2.0, 4.0, 0.0));
    }
    else
    {
        for (int j : EndIndices(u.GetSize()))
            Line(*this, u[j] + CKmVector3d(-2.0, 4.0, 0.0), u[j]);
        DrawSteelCode(u[0] + CKmVector3d(-2.0, 4.0, 0.0), u[last] + CKmVector3d(-10.0, 4.0, 0.0), code);
    }
    // Both haunch rows' labels face each other across the cell; where the
    // cell is too low for one above the other they stand side by side.
    const CString haunchCode = FacadeCode(kSlotHaunchDots);
    LabelFacingRows(haunch, -4.0, haunchCode, m_InnerTopHaunch, 4.0, haunchCode, 4.0);
    m_InnerTopHaunch.RemoveAll();
    SetCurLayer(CKdEnum::LayerBundle);
    return true;
}

bool CKxDrawSteelCast::DrawInnerSectAuxiliary()
{
    const CKmPointArray& b = m_InnerFacadePoints;
    if (b.GetSize() < 12 || !FacadeStirrupsDrawn())
        return true;
    const FacadeValues v = GetFacadeValues();
    // Without a constant zone every stirrup station lies along the haunch.
    const int n1 = std::clamp(FacadeConstantStations(), 0, m_StirrupCount);
    const int n2 = m_StirrupCount - n1;
    const int cA = Whole(n2 * v.st / v.al) + 1;
    const int cB = Whole(n1 * v.st / v.al);
    const double eps = m_pParamDocument->m_Rebar.m_dDotSize;
    const double xStart = m_StirrupBotPoints[m_StirrupBotPoints.GetSize() - 1].x + kDotOffset;
    SetCurLayer(CKdEnum::LayerBundle);

    // Ties from the outer layer to the second layer of a slab: along the
    // haunch bar first, then over the constant slab; each beside a station.
    // A tie whose haunch line has no point at its x is left out.
    auto ties = [&](bool top)
    {
        const double yOuter = top ? FacadeTopLevel(b[3].y) : FacadeBottomLevel(b[3].y);
        const double yInner = top ? b[4].y + FacadeInset(true) : b[9].y - FacadeInset(false);
        CKmPoint3d a = At(xStart, yOuter);
        double xb = a.x;
        for (int i = 0; i < cA; ++i)
        {
            AdjustPointCoord(m_TopBarPoints, a, true, eps, kDotOffset);
            if (i == 0)
                xb = a.x;
            if (const std::optional<double> y = FacadeHaunchY(top, a.x))
            {
                Line(*this, a, At(a.x, *y));
                if (top)
                    m_InnerAuxPoints.Add(a);
            }
            a.x = xb + (i + 1) * v.al;
        }
        a.x = xb + cA * v.al;
        for (int j = 0; j < cB; ++j)
        {
            AdjustPointCoord(m_TopBarPoints, a, true, eps, kDotOffset);
            Line(*this, a, At(a.x, yInner));
            if (top)
                m_InnerAuxPoints.Add(a);
            a.x += v.al;
        }
    };
    ties(true);
    ties(false);
    return true;
}

GIRDERPLOT_END_NAMESPACE

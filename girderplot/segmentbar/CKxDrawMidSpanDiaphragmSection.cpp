// Cross-section E—E of the mid-span diaphragm: outline, cells, manholes, cut
// symbols, vertical legs and horizontal bars, dimensions and labels. E—E
// drawing units throughout.
#include "CKxDrawMidSpanDiaphragm.h"

#include "DiaphragmGeometry.h"
#include "KxPlotConstants.h"

#include "CKxTrigidContour.h"

#include "CKdContinueDimInfo.h"

#include "CKmCurrency.h"

#include <cmath>

GIRDERPLOT_BEGIN_NAMESPACE

using namespace KxPlot;
using namespace diaphragm;

namespace
{

// Keeps a running minimum and maximum.
void Measure(double length, double& maxLen, double& minLen)
{
    if (length > maxLen)
        maxLen = length;
    if (length < minLen)
        minLen = length;
}

// Crossing of the level y with a manhole half (four points); false when it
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
} // namespace

int CKxDrawMidSpanDiaphragm::DrawSectionOuter(const CKmPoint3d& origin)
{
    SetCurLayer(CKdEnum::LayerOutline);
    const CKxBoxGriderSection& box = m_Contour.m_BoxGriderSection;
    const CKxWebWidth& webs = Rigid().m_WebWidth;
    CKrBoxSection& s = m_BoxSection;
    box.FillBoxSectionData(s);
    s.dCrownPos = box.m_dTopWidth / 2.0;
    s.dSlopeLeft = m_Contour.m_TransSlope.m_dLeftSlope;
    s.dSlopeRight = m_Contour.m_TransSlope.m_dRightSlope;
    s.dDepth = MidDepth();
    s.dTopThick = box.m_dTopThick;
    s.dBotThick = MidBottomThick();
    s.iWebWidMode = 0;
    s.dSideWebWid = webs.LastSideThick(1);
    s.dMidWebWid = webs.LastMidThick();
    s.AnalyseSectionPoint(origin);

    CKmPointArray outline;
    s.GetFramePointArray(outline);
    Polyline(*this, outline, false);
    for (int k = 0; k < CellCount(); ++k) {
        CKmPointArray cell;
        s.GetRoomPointArray(cell, k);
        Polyline(*this, cell, true);
    }

    const bool channels = HasChannels();
    const double cv = m_Contour.m_MidSpanDiaphragm.m_adBotChop[1];
    const CKxGirderChannels& hole = m_Contour.m_GirderChannels[2];
    if (channels) {
        CKmPoint3d left[kMaxCells][4];
        CKmPoint3d right[kMaxCells][4];
        AnalyseChannels(left, right);
        for (int k = 0; k < CellCount(); ++k) {
            CKmPointArray poly;
            for (CKmPoint3d p : {right[k][0], left[k][0], left[k][1], left[k][2], left[k][3], right[k][3],
                                 right[k][2], right[k][1]})
                poly.Add(p);
            Polyline(*this, poly, true);
        }
    }

    if constexpr (!KxPlotBuild::kPreview) {
        const CKmPoint3d& pl = s.ptBotLeft;
        const CKmPoint3d& pr = s.ptBotRight;
        const CKmPoint3d& c = s.ptCrown;
        auto cut = [this](const CKmPoint3d& a, const CKmPoint3d& b, const wchar_t* name) {
            DrawSectionSymbol(a, b, name, 1, b);
        };
        cut(At(pl.x, pl.y - 20.0), At(pl.x, c.y + 24.0), L"A");
        if (channels) {
            cut(At(c.x, pl.y - 20.0), At(c.x, c.y + 24.0), L"B");
            cut(At(pr.x + 20.0, pl.y), At(pl.x - 30.0, pl.y), L"C");
            const double yd = pl.y + MidBottomThick() + cv + hole.m_dHeigh / 2.0;
            cut(At(pr.x + 20.0, yd), At(pl.x - 30.0, yd), L"D");
        } else {
            cut(At(pr.x + 20.0, pl.y), At(pl.x - 30.0, pl.y), L"B");
        }
    }
    return 1;
}

int CKxDrawMidSpanDiaphragm::AnalyseBoxCenterLine(CKmPointArray& centres) const
{
    centres.RemoveAll();
    const CKrBoxSection& s = m_BoxSection;
    const int n = CellCount();
    const double y = s.ptBotChopLeft.y + m_Contour.m_MidSpanDiaphragm.m_adBotChop[1];
    for (int k = 0; k < n && k < kMaxCells; ++k) {
        const double a = k == 0 ? s.ptBotChopLeft.x : s.ptMidWebRight[k - 1][0].x;
        const double b = k == n - 1 ? s.ptBotChopRight.x : s.ptMidWebLeft[k][0].x;
        CKmPoint3d p = At((a + b) / 2.0, y);
        centres.Add(p);
    }
    return 1;
}

int CKxDrawMidSpanDiaphragm::AnalyseChannels(CKmPoint3d left[][4], CKmPoint3d right[][4])
{
    CKxGirderChannels& hole = m_Contour.m_GirderChannels[2];
    hole.m_iTopStyle = 1;
    hole.m_iBotStyle = 1;
    CKmPointArray centres;
    AnalyseBoxCenterLine(centres);
    const double w = hole.m_dWidth;
    const double h = hole.m_dHeigh;
    const double a = hole.m_dChopWidth;
    const double b = hole.m_dChopHeigh;
    for (int k = 0; k < centres.GetSize(); ++k) {
        const double x = centres[k].x;
        const double y = centres[k].y;
        left[k][0] = At(x - w / 2.0 + a, y);
        left[k][1] = At(x - w / 2.0, y + b);
        left[k][2] = At(x - w / 2.0, y + h - b);
        left[k][3] = At(x - w / 2.0 + a, y + h);
        for (int j = 0; j < 4; ++j)
            right[k][j] = At(2.0 * x - left[k][j].x, left[k][j].y);
    }
    return 1;
}

bool CKxDrawMidSpanDiaphragm::AnalyseBoxInnerSteelNum(int legCounts[kMaxCells], double cellWidths[kMaxCells]) const
{
    SetCurLayer(CKdEnum::LayerBundle);
    const CKrBoxSection& s = m_BoxSection;
    const int n = CellCount();
    const double space = m_Steel.m_DiaphragmSteel.m_dVertTransSpace;
    for (int k = 0; k < n && k < kMaxCells; ++k) {
        const double a = k == 0 ? s.ptWebTopLeft.x : s.ptMidWebRight[k - 1][1].x;
        const double b = k == n - 1 ? s.ptWebTopRight.x : s.ptMidWebLeft[k][1].x;
        cellWidths[k] = b - a;
        legCounts[k] = Floor(cellWidths[k] / space) + 2;
    }
    return true;
}

double CKxDrawMidSpanDiaphragm::LegX(double centre, int n, int j) const
{
    const double s = m_Steel.m_DiaphragmSteel.m_dVertTransSpace;
    const int half = n / 2;
    return n % 2 == 0 ? centre - (half - j - 0.5) * s : centre - (half - j) * s;
}

bool CKxDrawMidSpanDiaphragm::DrawSectionStirrupSteel()
{
    int legs[kMaxCells] = {};
    double widths[kMaxCells] = {};
    AnalyseBoxInnerSteelNum(legs, widths);
    CKmPointArray centres;
    AnalyseBoxCenterLine(centres);
    const CKrBoxSection& s = m_BoxSection;
    const CKxDiaphragmSteel& bars = m_Steel.m_DiaphragmSteel;
    const double cm = m_Steel.m_SteelCross.m_Protection.m_dChannelCover;
    m_FullLegMaxLen = m_LowerLegMaxLen = m_UpperLegMaxLen = 0.0;
    m_FullLegMinLen = m_LowerLegMinLen = m_UpperLegMinLen = Rigid().m_BeamDepth.m_dPierHeigh;
    m_SplitLegCount = 0;
    const bool channels = HasChannels();
    CKmPoint3d left[kMaxCells][4];
    CKmPoint3d right[kMaxCells][4];
    if (channels)
        AnalyseChannels(left, right);

    for (int k = 0; k < centres.GetSize(); ++k) {
        for (int j = 0; j < legs[k]; ++j) {
            const double x = LegX(centres[k].x, legs[k], j);
            const bool leftOfCrown = Less(x, s.ptCrown.x);
            CKmPoint3d top = CKmCurrency::GetLinePointByCoordinate(leftOfCrown ? s.ptTopLeft : s.ptTopRight,
                                                                   s.ptCrown, x, 1);
            top.y -= bars.m_dTopDistance;
            const CKmPoint3d bottom = At(x, s.ptBotLeft.y + bars.m_dBottomDistance);
            const bool split = channels && !Less(x, left[k][1].x - cm) && !Greater(x, right[k][1].x + cm);
            if (!split) {
                Line(*this, top, bottom);
                Measure(top.y - bottom.y, m_FullLegMaxLen, m_FullLegMinLen);
            } else {
                ++m_SplitLegCount;
                CKmPointArray outline;
                for (CKmPoint3d p : {right[k][1], right[k][0], left[k][0], left[k][1], left[k][2], left[k][3],
                                     right[k][3], right[k][2]})
                    outline.Add(p);
                CKmPoint3d hit[2];
                double yUp = left[k][2].y + cm;
                double yLow = left[k][1].y - cm;
                if (CKmCurrency::GetMultLinePointByCoordinate2(outline, x, 1, hit, 2) == 2) {
                    const double lo = std::min(hit[0].y, hit[1].y);
                    const double hi = std::max(hit[0].y, hit[1].y);
                    yUp = hi + cm;
                    yLow = lo - cm;
                }
                Line(*this, top, At(x, yUp));
                Line(*this, At(x, yLow), bottom);
                Measure(top.y - yUp, m_UpperLegMaxLen, m_UpperLegMinLen);
                Measure(yLow - bottom.y, m_LowerLegMaxLen, m_LowerLegMinLen);
            }
            m_SectStirrupPoints.Add(top);
        }
    }
    return true;
}

bool CKxDrawMidSpanDiaphragm::DrawSectionTransSteel()
{
    SetCurLayer(CKdEnum::LayerBundle);
    const CKrBoxSection& s = m_BoxSection;
    const CKxDiaphragmSteel& bars = m_Steel.m_DiaphragmSteel;
    const double e = bars.m_dWebEdgeDistance;
    const double v = bars.m_dHorizVertSpace;
    const double cm = m_Steel.m_SteelCross.m_Protection.m_dChannelCover;
    const double yf = s.ptBotChopLeft.y;
    const double yr = s.ptCrown.y - m_Contour.m_BoxGriderSection.m_dTopThick;
    const double width = s.ptBotRight.x - s.ptBotLeft.x;
    m_FullBarCount = 0;
    m_SideBarCount = 0;
    m_FullBarMaxLen = m_SideBarMaxLen = m_MidBarMaxLen = 0.0;
    m_FullBarMinLen = m_SideBarMinLen = m_MidBarMinLen = width;

    // A full-width bar at level y between the outer web faces less e.
    auto fullBar = [&](double y) {
        CKmPoint3d a = CKmCurrency::GetLinePointByCoordinate(s.ptBotLeft, s.ptArmRootLeft, y, 0);
        CKmPoint3d b = CKmCurrency::GetLinePointByCoordinate(s.ptBotRight, s.ptArmRootRight, y, 0);
        a.x += e;
        b.x -= e;
        Line(*this, a, b);
        ++m_FullBarCount;
        Measure(b.x - a.x, m_FullBarMaxLen, m_FullBarMinLen);
        return a;
    };

    if (!HasChannels()) {
        const double hc = yr - yf;
        const int n = static_cast<int>(hc / v + 0.5);
        const double r = std::fabs(hc - (n + 1) * v);
        const double g = static_cast<int>(r / 2.0 + 0.5);
        for (int i = 0; i <= n + 1; ++i) {
            CKmPoint3d a = fullBar(yf - g + i * v);
            m_SectTransPoints.Add(a);
        }
    } else {
        const CKxGirderChannels& hole = m_Contour.m_GirderChannels[2];
        CKmPoint3d left[kMaxCells][4];
        CKmPoint3d right[kMaxCells][4];
        AnalyseChannels(left, right);
        const double yb = left[0][0].y;
        const double yt = left[0][3].y;

        CKmPointArray below;
        for (int i = 0;; ++i) {
            const double y = yb - cm - i * v;
            if (i == 0 && Less(y, yf))
                break;
            CKmPoint3d a = fullBar(y);
            below.InsertAt(0, a);
            if (Less(y, yf))
                break;
        }
        CKmPointArray above;
        for (int i = 0;; ++i) {
            const double y = yt + cm + i * v;
            if (i == 0 && Greater(y, yr))
                break;
            CKmPoint3d a = fullBar(y);
            above.Add(a);
            if (Greater(y, yr))
                break;
        }

        const int m = static_cast<int>((hole.m_dHeigh + 2.0 * cm) / v + 0.5);
        const double g = (hole.m_dHeigh + 2.0 * cm - m * v) / 2.0;
        const int n = CellCount();
        CKmPointArray side;
        for (int i = 0; i <= m - 2; ++i) {
            const double y = yt + cm - g - (i + 1) * v;
            CKmPoint3d pl;
            CKmPoint3d pr;
            // A level that misses the opening (covers larger than the spacing) gets no side bars.
            if (!CrossHalf(left[0], y, pl) || !CrossHalf(right[n - 1], y, pr))
                continue;
            CKmPoint3d a = CKmCurrency::GetLinePointByCoordinate(s.ptBotLeft, s.ptArmRootLeft, y, 0);
            a.x += e;
            Line(*this, a, At(pl.x - cm, y));
            ++m_SideBarCount;
            Measure(pl.x - cm - a.x, m_SideBarMaxLen, m_SideBarMinLen);
            CKmPoint3d b = CKmCurrency::GetLinePointByCoordinate(s.ptBotRight, s.ptArmRootRight, y, 0);
            b.x -= e;
            Line(*this, At(pr.x + cm, y), b);
            ++m_SideBarCount;
            Measure(b.x - pr.x - cm, m_SideBarMaxLen, m_SideBarMinLen);
            for (int k = 0; k + 1 < n; ++k) {
                CKmPoint3d p1;
                CKmPoint3d p2;
                if (!CrossHalf(right[k], y, p1) || !CrossHalf(left[k + 1], y, p2))
                    continue;
                Line(*this, At(p1.x + cm, y), At(p2.x - cm, y));
                Measure(p2.x - p1.x - 2.0 * cm, m_MidBarMaxLen, m_MidBarMinLen);
            }
            side.InsertAt(0, a);
        }
        m_SectTransPoints.Append(below);
        m_SectTransPoints.Append(side);
        m_SectTransPoints.Append(above);
    }

    // Stable exchange sort by rising y.
    for (int i = 0; i < m_SectTransPoints.GetSize(); ++i) {
        for (int j = 0; j + 1 < m_SectTransPoints.GetSize() - i; ++j) {
            if (Greater(m_SectTransPoints[j].y, m_SectTransPoints[j + 1].y)) {
                const CKmPoint3d t = m_SectTransPoints[j];
                m_SectTransPoints[j] = m_SectTransPoints[j + 1];
                m_SectTransPoints[j + 1] = t;
            }
        }
    }
    return true;
}

bool CKxDrawMidSpanDiaphragm::DimSect()
{
    SetCurLayer(CKdEnum::LayerDim);
    const CKrBoxSection& s = m_BoxSection;
    const double k = 500.0 / m_dViewScale[2];
    const CKmPoint3d& pl = s.ptBotLeft;
    const CKmPoint3d& c = s.ptCrown;
    const double depth = MidDepth();
    CKdContinueDimInfo info;
    info.SetUnit(true, true, true);

    CreateEntAlignDimension(At(s.ptTopLeft.x, c.y + k), At(s.ptTopRight.x, c.y + k), CKdEnum::DimHorizontal, 0.0,
                            9.0, CString(), static_cast<CKdObjectId*>(nullptr));
    CKmPointArray chain;
    chain.Add(At(s.ptTopLeft.x, c.y + k));
    for (int i = 0; i < m_SectStirrupPoints.GetSize(); ++i)
        chain.Add(m_SectStirrupPoints[i]);
    chain.Add(At(s.ptTopRight.x, c.y + k));
    CreateEntContinueDimension(chain, CKdEnum::DimHorizontal, 0.0, 4.0, &info);

    const double yb = pl.y - k;
    const double a1 = s.dArmChopWid1;
    const double a2 = s.dArmChopWid2;
    const bool second = m_Contour.m_BoxGriderSection.GetArmChopMode() == CKrEnum::ChopTwoStep;
    chain.RemoveAll();
    chain.Add(At(s.ptTopLeft.x, yb));
    chain.Add(At(s.ptTopLeft.x + a1, yb));
    if (second)
        chain.Add(At(s.ptTopLeft.x + a1 + a2, yb));
    chain.Add(At(pl.x, yb));
    chain.Add(At(s.ptBotRight.x, yb));
    chain.Add(At(s.ptArmRootRight.x, yb));
    if (second)
        chain.Add(At(s.ptArmRootRight.x + a2, yb));
    chain.Add(At(s.ptTopRight.x - a1, yb));
    chain.Add(At(s.ptTopRight.x, yb));
    CreateEntContinueDimension(chain, CKdEnum::DimHorizontal, 0.0, -9.0, &info);

    chain.RemoveAll();
    chain.Add(At(pl.x, yb));
    for (int i = 0; i < m_SectStirrupPoints.GetSize(); ++i)
        chain.Add(At(m_SectStirrupPoints[i].x, yb));
    chain.Add(s.ptBotRight);
    CreateEntContinueDimension(chain, CKdEnum::DimHorizontal, 0.0, -4.0, &info);

    const double xv = pl.x - 2.0 * k;
    chain.RemoveAll();
    chain.Add(At(xv, pl.y));
    chain.Add(At(xv, pl.y + depth));
    CreateEntContinueDimension(chain, CKdEnum::DimVertical, 0.0, -9.0, &info);
    chain.RemoveAll();
    chain.Add(At(xv, pl.y));
    for (int i = 0; i < m_SectTransPoints.GetSize(); ++i)
        chain.Add(At(xv, m_SectTransPoints[i].y));
    chain.Add(At(xv, pl.y + depth));
    CreateEntContinueDimension(chain, CKdEnum::DimVertical, 0.0, -4.0, &info);

    // Labels. A label whose list lacks the element it reads is left out.
    const int legCount = m_SectStirrupPoints.GetSize();
    const int levelCount = m_SectTransPoints.GetSize();
    if (legCount == 0 || levelCount == 0)
        return true;
    const double space = m_Steel.m_DiaphragmSteel.m_dVertTransSpace;
    const double v = m_Steel.m_DiaphragmSteel.m_dHorizVertSpace;
    const double cm = m_Steel.m_SteelCross.m_Protection.m_dChannelCover;
    const double rho = m_pParamDocument->m_Steel.m_dCircleSize;
    const double lambda0 = m_SectTransPoints[0].y;
    const double y1 = lambda0 - 1.2;
    DrawSteelCode(At(m_SectStirrupPoints[legCount - 1].x, y1), At(pl.x - k, y1), Code(SlotLeg));

    const bool channels = HasChannels();
    const double yL = c.y + 0.7 * k;
    if (!channels) {
        for (int i = 0; i < legCount; ++i)
            DrawArrow(At(m_SectStirrupPoints[i].x, y1), 0.0, 1);
        CKmPointArray centres;
        AnalyseBoxCenterLine(centres);
        int legs[kMaxCells] = {};
        double widths[kMaxCells] = {};
        AnalyseBoxInnerSteelNum(legs, widths);
        SetCurLayer(CKdEnum::LayerDim);
        const int last = centres.GetSize() - 1;
        const double x2 = legs[last] % 2 == 0 ? centres[last].x : centres[last].x + 0.5 * space;
        DrawSteelCode(At(x2, lambda0), At(x2, yL), Code(SlotBar));
        for (int i = 0; i < levelCount; ++i)
            DrawArrow(At(x2, m_SectTransPoints[i].y), -kPi / 2.0, 1);
        return true;
    }

    CKmPoint3d left[kMaxCells][4];
    CKmPoint3d right[kMaxCells][4];
    AnalyseChannels(left, right);
    const double yb0 = left[0][0].y;
    const double yt0 = left[0][3].y;
    const double yA = levelCount >= 4 ? (m_SectTransPoints[2].y + m_SectTransPoints[3].y) / 2.0 : y1;
    const double yB = yt0 + cm + 1.5 * v;
    double xs = 0.0;
    bool anySplit = false;
    for (int i = 0; i < legCount; ++i) {
        const double x = m_SectStirrupPoints[i].x;
        bool inside = false;
        for (int kc = 0; kc < CellCount(); ++kc)
            inside = inside || (!Less(x, left[kc][1].x - cm) && !Greater(x, right[kc][1].x + cm));
        if (inside) {
            DrawArrow(At(x, yA), 0.0, 1);
            DrawArrow(At(x, yB), 0.0, 1);
            xs = x;
            anySplit = true;
        } else {
            DrawArrow(At(x, y1), 0.0, 1);
        }
    }
    if (anySplit) {
        DrawSteelCode(At(xs, yA), At(pl.x - k, yA), Code(SlotLowerLeg));
        const bool vertical = m_Contour.m_BoxGriderSection.GetWebDirectMode() == CKrEnum::WebVertical;
        const double xB = (vertical ? pl.x - k : pl.x - 2.0 * k) + rho;
        DrawSteelCode(At(xs, yB), At(xB, yB), Code(SlotUpperLeg));
    }
    if (legCount < 5)
        return true;
    const double x2 = m_SectStirrupPoints[legCount - 5].x - 1.5 * space;
    DrawSteelCode(At(x2, lambda0), At(x2, yL), Code(SlotBar));
    const double xa = m_SectStirrupPoints[legCount - 2].x - 0.5 * space;
    const double xb = s.ptArmRootRight.x - s.dRoomWid[0];
    const bool several = CellCount() > 1;
    int belowCount = 0;
    for (int i = 0; i < levelCount; ++i) {
        const double y = m_SectTransPoints[i].y;
        if (Less(y, yb0) || Greater(y, yt0)) {
            DrawArrow(At(x2, y), -kPi / 2.0, 1);
        } else {
            DrawArrow(At(xa, y), -kPi / 2.0, 1);
            if (several)
                DrawArrow(At(xb, y), -kPi / 2.0, 1);
        }
        if (Less(y, yb0))
            ++belowCount;
    }
    if (belowCount < levelCount) {
        const double yc = m_SectTransPoints[belowCount].y;
        DrawSteelCode(At(xa, yc), At(xa, yL), Code(SlotSideBar));
        if (several)
            DrawSteelCode(At(xb, yc), At(xb, yL), Code(SlotMidBar));
    }
    return true;
}

bool CKxDrawMidSpanDiaphragm::AnalyseStirrupX(CKmPointArray& points) const
{
    points.RemoveAll();
    int legs[kMaxCells] = {};
    double widths[kMaxCells] = {};
    AnalyseBoxInnerSteelNum(legs, widths);
    CKmPointArray centres;
    AnalyseBoxCenterLine(centres);
    const int levels = m_SectTransPoints.GetSize();
    const double y = levels > 0 ? m_SectTransPoints[levels - 1].y : 0.0;
    for (int k = 0; k < centres.GetSize(); ++k) {
        for (int j = 0; j < legs[k]; ++j) {
            CKmPoint3d p = At(LegX(centres[k].x, legs[k], j), y);
            points.Add(p);
        }
    }
    return true;
}

GIRDERPLOT_END_NAMESPACE

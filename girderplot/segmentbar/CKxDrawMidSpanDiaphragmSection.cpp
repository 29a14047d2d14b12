// Cross-section E—E of the mid-span diaphragm: outline, cells, manholes, cut
// symbols, vertical legs and horizontal bars, dimensions and labels. E—E
// drawing units throughout.
#include "CKxDrawMidSpanDiaphragm.h"
#include "KxChainParts.h"

#include "DiaphragmGeometry.h"
#include "KxPlotConstants.h"

#include "CKxTrigidContour.h"

#include "CKdContinueDimInfo.h"

#include "CKmCurrency.h"

#include <cmath>
#include <cwchar>

GIRDERPLOT_BEGIN_NAMESPACE

using namespace KxPlot;
using namespace diaphragm;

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

    DrawSectionFrame(s, false);

    const bool channels = HasChannels();
    const double cv = m_Contour.m_MidSpanDiaphragm.m_adBotChop[1];
    const CKxGirderChannels& hole = m_Contour.m_GirderChannels[2];
    if (channels)
    {
        CKmPoint3d left[kMaxCells][4];
        CKmPoint3d right[kMaxCells][4];
        AnalyseChannels(left, right);
        DrawSectionChannels(left, right, CellCount());
    }

    if constexpr (!KxPlotBuild::kPreview)
    {
        const CKmPoint3d& pl = s.ptBotLeft;
        const CKmPoint3d& pr = s.ptBotRight;
        const CKmPoint3d& c = s.ptCrown;
        auto cut = [this](const CKmPoint3d& a, const CKmPoint3d& b, const wchar_t* name)
        { DrawSectionSymbol(a, b, name, 1, b); };
        cut(At(pl.x, pl.y - 20.0), At(pl.x, c.y + 24.0), L"A");
        if (channels)
        {
            cut(At(c.x, pl.y - 20.0), At(c.x, c.y + 24.0), L"B");
            cut(At(pr.x + 20.0, pl.y), At(pl.x - 30.0, pl.y), L"C");
            const double yd = pl.y + MidBottomThick() + cv + hole.m_dHeigh / 2.0;
            cut(At(pr.x + 20.0, yd), At(pl.x - 30.0, yd), L"D");
        }
        else
        {
            cut(At(pr.x + 20.0, pl.y), At(pl.x - 30.0, pl.y), L"B");
        }
    }
    return 1;
}

CKxDiaphragmSection CKxDrawMidSpanDiaphragm::SectionBars() const
{
    const CKrBoxSection& s = m_BoxSection;
    CKxDiaphragmSection::Settings set = SectionSettings(m_Steel);
    set.holeBottom = s.ptBotChopLeft.y + m_Contour.m_MidSpanDiaphragm.m_adBotChop[1];
    set.slabUnderside = s.ptCrown.y - m_Contour.m_BoxGriderSection.m_dTopThick;
    return CKxDiaphragmSection(m_BoxSection, set, CKxDiaphragmSection::Rules::MidSpan());
}

int CKxDrawMidSpanDiaphragm::AnalyseBoxCenterLine(CKmPointArray& centres) const
{
    SectionBars().CentreLine(centres);
    return 1;
}

int CKxDrawMidSpanDiaphragm::AnalyseChannels(CKmPoint3d left[][4], CKmPoint3d right[][4])
{
    SquareChannelEnds();
    SectionBars().Channels(left, right);
    return 1;
}

bool CKxDrawMidSpanDiaphragm::AnalyseBoxInnerSteelNum(int legCounts[kMaxCells], double cellWidths[kMaxCells]) const
{
    SetCurLayer(CKdEnum::LayerBundle);
    SectionBars().InnerSteelNum(legCounts, cellWidths);
    return true;
}

double CKxDrawMidSpanDiaphragm::LegX(double centre, int n, int j) const
{
    return SectionBars().LegX(centre, n, j);
}

bool CKxDrawMidSpanDiaphragm::DrawSectionStirrupSteel()
{
    SetCurLayer(CKdEnum::LayerBundle);
    if (HasChannels())
        SquareChannelEnds();
    CKxDiaphragmSection::Legs legs;
    SectionBars().DrawLegs(*this, legs);
    m_FullLegMaxLen = legs.full.max;
    m_FullLegMinLen = legs.full.min;
    m_LowerLegMaxLen = legs.lower.max;
    m_LowerLegMinLen = legs.lower.min;
    m_UpperLegMaxLen = legs.upper.max;
    m_UpperLegMinLen = legs.upper.min;
    m_SplitLegCount = legs.split;
    m_SectStirrupPoints.Append(legs.tops);
    return true;
}

bool CKxDrawMidSpanDiaphragm::DrawSectionTransSteel()
{
    SetCurLayer(CKdEnum::LayerBundle);
    if (HasChannels())
        SquareChannelEnds();
    CKxDiaphragmSection::Levels levels;
    CKmPointArray ends;
    SectionBars().DrawLevels(*this, m_SectTransPoints, ends, levels);
    m_FullBarCount = levels.fullCount;
    m_FullBarMaxLen = levels.full.max;
    m_FullBarMinLen = levels.full.min;
    m_SideBarCount = levels.sideCount;
    m_SideBarMaxLen = levels.side.max;
    m_SideBarMinLen = levels.side.min;
    m_MidBarMaxLen = levels.middle.max;
    m_MidBarMinLen = levels.middle.min;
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
    // The legs' and the bar levels' chains: a space too short for its text
    // (a middle leg's, a haunch row's) has the text step out past the
    // extension lines.
    CKdContinueDimInfo stepOut = info;
    stepOut.m_bStaggerTexts = 1;
    stepOut.m_bStaggerPastExtensions = 1;

    CreateEntAlignDimension(At(s.ptTopLeft.x, c.y + k), At(s.ptTopRight.x, c.y + k), CKdEnum::DimHorizontal, 0.0, 9.0,
                            CString(), static_cast<CKdObjectId*>(nullptr));
    CKmPointArray chain;
    chain.Add(At(s.ptTopLeft.x, c.y + k));
    for (int i = 0; i < m_SectStirrupPoints.GetSize(); ++i)
        chain.Add(m_SectStirrupPoints[i]);
    chain.Add(At(s.ptTopRight.x, c.y + k));
    KxChainDimension(*this, chain, CKdEnum::DimHorizontal, 0.0, 4.0, stepOut);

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
    // The legs' chain adds up to the bottom width as the outline's chain
    // prints it ("518.75" beside the legs' fitted "35.4").
    const KxChainStyle style = KxCurrentChainStyle(*this);
    double bottom = KxPrintedLength(s.ptBotRight.x - pl.x, style);
    int fine = -1;
    {
        CKmPointArray parts = chain;
        CStringArray texts;
        KxChainParts(parts, texts, style);
        for (int i = 0; i + 1 < parts.GetSize() && i < texts.GetSize(); ++i)
        {
            if (std::fabs(parts[i].x - pl.x) < 1e-9 && !texts[i].IsEmpty())
            {
                bottom = std::wcstod(texts[i].GetString(), nullptr);
                const int dot = texts[i].Find(L'.');
                fine = dot < 0 ? -1 : texts[i].GetLength() - dot - 1;
            }
        }
    }
    KxChainDimension(*this, chain, CKdEnum::DimHorizontal, 0.0, -9.0, info);

    chain.RemoveAll();
    chain.Add(At(pl.x, yb));
    for (int i = 0; i < m_SectStirrupPoints.GetSize(); ++i)
        chain.Add(At(m_SectStirrupPoints[i].x, yb));
    chain.Add(s.ptBotRight);
    KxChainDimension(*this, chain, CKdEnum::DimHorizontal, 0.0, -4.0, info, bottom, nullptr, fine);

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
    KxChainDimension(*this, chain, CKdEnum::DimVertical, 0.0, -4.0, stepOut);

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
    if (!channels)
    {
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
    // Least gap between two code circles, paper units.
    constexpr double kCircleGap = 0.5;
    double yA = levelCount >= 4 ? (m_SectTransPoints[2].y + m_SectTransPoints[3].y) / 2.0 : y1;
    // The lower legs' code, left of the view over the legs' code, rises
    // clear of its circle as far as the legs under the manholes reach (a
    // shallow section at a small scale).
    const double apart = y1 + 2.0 * rho + kCircleGap;
    if (Less(yA, apart) && Less(apart, yb0 - cm))
        yA = apart;
    const double yB = yt0 + cm + 1.5 * v;
    double xs = 0.0;
    bool anySplit = false;
    for (int i = 0; i < legCount; ++i)
    {
        const double x = m_SectStirrupPoints[i].x;
        bool inside = false;
        for (int kc = 0; kc < CellCount(); ++kc)
            inside = inside || (!Less(x, left[kc][1].x - cm) && !Greater(x, right[kc][1].x + cm));
        if (inside)
        {
            DrawArrow(At(x, yA), 0.0, 1);
            DrawArrow(At(x, yB), 0.0, 1);
            xs = x;
            anySplit = true;
        }
        else
        {
            DrawArrow(At(x, y1), 0.0, 1);
        }
    }
    if (anySplit)
    {
        DrawSteelCode(At(xs, yA), At(pl.x - k, yA), Code(SlotLowerLeg));
        const bool vertical = m_Contour.m_BoxGriderSection.GetWebDirectMode() == CKrEnum::WebVertical;
        const double xB = (vertical ? pl.x - k : pl.x - 2.0 * k) + rho;
        DrawSteelCode(At(xs, yB), At(xB, yB), Code(SlotUpperLeg));
    }
    if (legCount < 5)
        return true;
    const double x2 = m_SectStirrupPoints[legCount - 5].x - 1.5 * space;
    const double xa = m_SectStirrupPoints[legCount - 2].x - 0.5 * space;
    // Where the side bars' circle beside it would meet it (narrow legs'
    // spacing at a small scale), the full bars' circle stands higher on its
    // leader, clear by the gap and a tenth of a unit at most more.
    double rise = 0.0;
    const double dx = std::fabs(xa - x2);
    const bool sideCode = levelCount > 0 && !Less(m_SectTransPoints[levelCount - 1].y, yb0);
    if (sideCode && dx < 2.0 * rho + kCircleGap)
        rise = std::ceil(std::sqrt((2.0 * rho + kCircleGap) * (2.0 * rho + kCircleGap) - dx * dx) * 10.0 + 0.5) / 10.0;
    DrawSteelCode(At(x2, lambda0), At(x2, yL + rise), Code(SlotBar));
    const double xb = s.ptArmRootRight.x - s.dRoomWid[0];
    const bool several = CellCount() > 1;
    int belowCount = 0;
    for (int i = 0; i < levelCount; ++i)
    {
        const double y = m_SectTransPoints[i].y;
        if (Less(y, yb0) || Greater(y, yt0))
        {
            DrawArrow(At(x2, y), -kPi / 2.0, 1);
        }
        else
        {
            DrawArrow(At(xa, y), -kPi / 2.0, 1);
            if (several)
                DrawArrow(At(xb, y), -kPi / 2.0, 1);
        }
        if (Less(y, yb0))
            ++belowCount;
    }
    if (belowCount < levelCount)
    {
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
    for (int k = 0; k < centres.GetSize(); ++k)
    {
        for (int j = 0; j < legs[k]; ++j)
        {
            CKmPoint3d p = At(LegX(centres[k].x, legs[k], j), y);
            points.Add(p);
        }
    }
    return true;
}

GIRDERPLOT_END_NAMESPACE

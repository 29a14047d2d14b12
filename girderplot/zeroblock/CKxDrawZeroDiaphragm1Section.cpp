// Section E—E of the zero-block diaphragm: the zero block's box section at
// the pier, the cells and manholes, the cut symbols of the other views, the
// bars (CKxDiaphragmSection with the zero block's rules), the bearing pads
// and meshes, the dimensions and labels. Section drawing units throughout.
#include "CKxDrawZeroDiaphragm1.h"

#include "CKxBearingMesh.h"
#include "KxBoxSection.h"
#include "KxCutEnds.h"
#include "KxDrawLines.h"
#include "KxLabelRoom.h"
#include "KxPlotConstants.h"
#include "KxZeroBlockLines.h"

#include "CKxTrigidContour.h"

#include "CKdContinueDimInfo.h"

#include "CKmRealOperator.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

GIRDERPLOT_BEGIN_NAMESPACE

using namespace KxPlot;
using KxDrawLines::At;
using namespace KxZeroBlockLines;

namespace
{
// Offset unit of E—E's dimensions and labels.
constexpr double kUnit = 10.0;
} // namespace

// E—E shows the section its title numbers: the solid diaphragm the zero
// block's own; the hollow one the section at the zero block's face, with
// that section's depth, bottom slab and webs and the girder's slabs and
// chamfers otherwise, as the segment sheets draw it.
void CKxDrawZeroDiaphragm1::SectionOutlineData(CKrBoxSectionData& data) const
{
    KxBoxSection::Standard(m_Contour, data);
    if (m_bSolid)
    {
        KxBoxSection::ZeroBlock(Rigid(), 1, data);
        return;
    }
    CKxTrigidContour law = Rigid();
    law.InitModulus();
    const double x = law.GetCantileverSectX(0);
    data.dDepth = law.GetBeamDepth(x);
    data.dBotThick = law.GetPlateThick(x);
    data.dSideWebWid = law.GetWebWidth(x, 1, 1);
    data.dMidWebWid = law.GetWebWidth(x, 0, 1);
}

CKxDiaphragmSection CKxDrawZeroDiaphragm1::SectionBars() const
{
    const CKrBoxSection& s = m_boxSection;
    CKxDiaphragmSection::Settings set = SectionSettings(m_Steel);
    set.verticalWebs = m_Contour.m_BoxGriderSection.GetWebDirectMode() == CKrEnum::WebVertical;
    set.holeBottom = s.ptBotLeft.y + m_dHoleLift;
    set.slabUnderside = s.ptCrown.y - s.dTopThick;
    return CKxDiaphragmSection(m_boxSection, set, CKxDiaphragmSection::Rules::ZeroBlock());
}

int CKxDrawZeroDiaphragm1::DrawSectionOuter(const CKmPoint3d& pt)
{
    SetCurLayer(CKdEnum::LayerOutline);
    CKrBoxSectionData data;
    SectionOutlineData(data);
    static_cast<CKrBoxSectionData&>(m_boxSection) = data;
    m_boxSection.AnalyseSectionPoint(pt);
    m_dHoleLift = m_Contour.CaculateZeroChannels();
    const CKrBoxSection& s = m_boxSection;

    // The solid diaphragm hides the cells: dashed.
    DrawSectionFrame(s, m_bSolid);
    SetCurLayer(CKdEnum::LayerOutline);

    const bool channels = HasChannels();
    CKmPointArray centres;
    AnalyseBoxCenterLine(centres);
    if (channels)
    {
        CKmPoint3d left[kMaxCells][4];
        CKmPoint3d right[kMaxCells][4];
        AnalyseChannels(left, right);
        DrawSectionChannels(left, right, centres.GetSize());
    }

    // The cut symbols of the other views (the preview draws them too).
    {
        const CKmPoint3d& K2 = s.ptBotLeft;
        const CKmPoint3d& K3 = s.ptBotRight;
        const CKmPoint3d& K4 = s.ptCrown;
        m_SectionCuts.clear();
        auto cut = [this](const CKmPoint3d& a, const CKmPoint3d& b, const wchar_t* name)
        {
            SectionCut drawn{CKdObjectIdArray(), a, b};
            if (DrawSectionSymbol(a, b, name, 1, b, &drawn.ids))
                m_SectionCuts.push_back(drawn);
        };
        cut(At(K2.x, K2.y - 20.0), At(K2.x, K4.y + 24.0), L"A");
        if (channels)
        {
            const double xB = centres[(centres.GetSize() - 1) / 2].x;
            cut(At(xB, K2.y - 20.0), At(xB, K4.y + 24.0), L"B");
            cut(At(K3.x + 20.0, K2.y), At(K2.x - 30.0, K2.y), L"C");
            const CKxZeroBlock& z = Rigid().m_ZeroBlock;
            const double yD =
                K2.y + z.m_dBotThick + z.m_adZeroBotChop[1] + m_Contour.m_GirderChannels[1].m_dHeigh / 2.0;
            cut(At(K3.x + 20.0, yD), At(K2.x - 30.0, yD), L"D");
        }
        else
        {
            cut(At(K3.x + 20.0, K2.y), At(K2.x - 20.0, K2.y), L"B");
        }
    }
    return 1;
}

int CKxDrawZeroDiaphragm1::AnalyseChannels(CKmPoint3d left[][4], CKmPoint3d right[][4])
{
    SquareChannelEnds();
    SectionBars().Channels(left, right);
    return 1;
}

int CKxDrawZeroDiaphragm1::AnalyseBoxCenterLine(CKmPointArray& centres) const
{
    SectionBars().CentreLine(centres);
    return 1;
}

int CKxDrawZeroDiaphragm1::AnalyseBoxInnerSteelNum(int counts[kMaxCells], double widths[kMaxCells]) const
{
    SetCurLayer(CKdEnum::LayerBundle);
    SectionBars().InnerSteelNum(counts, widths);
    return 1;
}

int CKxDrawZeroDiaphragm1::DrawSectionVertSteel()
{
    SetCurLayer(CKdEnum::LayerBundle);
    if (HasChannels())
        SquareChannelEnds();
    CKxDiaphragmSection::Legs legs;
    SectionBars().DrawLegs(*this, legs);
    const CKxDiaphragmSection::Range* ranges[3] = {&legs.full, &legs.lower, &legs.upper};
    for (int i = 0; i < 3; ++i)
    {
        m_dVertBarLen[i][0] = ranges[i]->max;
        m_dVertBarLen[i][1] = ranges[i]->min;
    }
    m_ptSectVertBar.Append(legs.tops);
    return 1;
}

int CKxDrawZeroDiaphragm1::DrawSectionTransSteel()
{
    SetCurLayer(CKdEnum::LayerBundle);
    CKxDiaphragmSection::Levels levels;
    SectionBars().DrawLevels(*this, m_ptTransBarStart, m_ptTransBarEnd, levels);
    m_iTransBarCount1 = levels.fullCount;
    m_dTransBarLen1[0] = levels.full.max;
    m_dTransBarLen1[1] = levels.full.min;
    m_iTransBarCount2 = levels.sideCount + levels.middleCount;
    m_dTransBarLen2[0][0] = levels.side.max;
    m_dTransBarLen2[0][1] = levels.side.min;
    m_dTransBarLen2[1][0] = levels.middle.max;
    m_dTransBarLen2[1][1] = levels.middle.min;
    return 1;
}

void CKxDrawZeroDiaphragm1::GetSupportCenter()
{
    const CKxSupportSet& set = m_Contour.m_SupportSet;
    m_ptSupportCenter = CKxBearingMesh::Centres(m_boxSection.ptBotLeft, m_boxSection.ptBotRight, set.m_dPierSupportEdge,
                                                set.m_iPierSupportCount);
}

void CKxDrawZeroDiaphragm1::DrawFabricFADE()
{
    SetCurLayer(CKdEnum::LayerBundle);
    GetSupportCenter();
    const CKxSupportSteelNet& net = m_Steel.m_SteelCross.m_SupportSteelNet;
    CKxBearingMesh::Record r = CKxBearingMesh::CrossBeamRecord(net, m_dViewScale[kSectionView], Code(SlotMesh));
    const CKdSteelMark* mark = m_SteelMark.Mark(SlotMesh);
    r.m_iDiameter = mark ? mark->GetSteelDiam() : net.m_Bar.iDiameter;
    r.m_bWholeHalfDiameter = true;
    const CKxBearingMesh mesh(*this, r);
    const CKrBoxSection& s = m_boxSection;
    mesh.DrawElevation(m_ptSupportCenter, s.ptBotLeft.y + m_Steel.m_SteelCross.m_Protection.m_dBottomCover);

    SetCurLayer(CKdEnum::LayerDim);
    CKmPointArray chain;
    chain.Add(const_cast<CKmPoint3d&>(s.ptBotLeft));
    chain.Append(m_ptSupportCenter);
    chain.Add(const_cast<CKmPoint3d&>(s.ptBotRight));
    ChainDim(chain, CKdEnum::DimHorizontal, -2.0, -4.0);
}

int CKxDrawZeroDiaphragm1::DimSect()
{
    SetCurLayer(CKdEnum::LayerDim);
    const CKrBoxSection& s = m_boxSection;
    // The solid diaphragm's offsets follow the section scale.
    const double d = m_bSolid ? 500.0 / m_dViewScale[kSectionView] : kUnit;
    const CKmPoint3d& K0 = s.ptTopLeft;
    const CKmPoint3d& K1 = s.ptTopRight;
    const CKmPoint3d& K2 = s.ptBotLeft;
    const CKmPoint3d& K3 = s.ptBotRight;
    const CKmPoint3d& K4 = s.ptCrown;
    const CKmPoint3d& K8 = s.ptArmRootRight;
    const CKxDiaphragmSteel& bars = m_Steel.m_DiaphragmSteel;
    const double D = Rigid().m_BeamDepth.m_dPierHeigh;
    const CKxBoxGriderSection& girder = m_Contour.m_BoxGriderSection;

    CKdObjectId overall;
    CreateEntAlignDimension(At(K0.x, K4.y + d), At(K1.x, K4.y + d), CKdEnum::DimHorizontal, 0.0, 9.0, CString(),
                            &overall);
    CKmPointArray chain;
    chain.Add(At(K0.x, K4.y + d));
    chain.Append(m_ptSectVertBar);
    chain.Add(At(K1.x, K4.y + d));
    CKdObjectIdArray topChain;
    ChainDim(chain, CKdEnum::DimHorizontal, 0.0, 4.0, -1.0, &topChain);

    const bool two = girder.GetArmChopMode() == CKrEnum::ChopTwoStep;
    const double w1 = s.dArmChopWid1;
    const double w2 = s.dArmChopWid2;
    const double yb = K2.y - d;
    chain.RemoveAll();
    chain.Add(At(K0.x, yb));
    chain.Add(At(K0.x + w1, yb));
    if (two)
        chain.Add(At(K0.x + w1 + w2, yb));
    for (CKmPoint3d p : {K2, K3, K8})
        chain.Add(p);
    if (two)
        chain.Add(At(K8.x + w2, yb));
    chain.Add(const_cast<CKmPoint3d&>(K1));
    ChainDim(chain, CKdEnum::DimHorizontal, 0.0, -9.0);

    chain.RemoveAll();
    chain.Add(At(K2.x, yb));
    chain.Append(m_ptSectVertBar);
    chain.Add(const_cast<CKmPoint3d&>(K3));
    ChainDim(chain, CKdEnum::DimHorizontal, 0.0, -4.0);

    // The depth chains stand left of the whole section: half an offset off
    // the flange tip, two off the bottom corner.
    const double xv = std::min(K0.x - 0.5 * d, K2.x - 2.0 * d);
    chain.RemoveAll();
    chain.Add(At(xv, K2.y));
    chain.Add(At(xv, K2.y + D));
    CKdObjectIdArray depths;
    ChainDim(chain, CKdEnum::DimVertical, 0.0, -9.0, -1.0, &depths);
    chain.RemoveAll();
    chain.Add(At(xv, K2.y));
    chain.Add(At(xv, K2.y + bars.m_dBottomDistance));
    chain.Append(m_ptTransBarStart);
    chain.Add(At(xv, K2.y + D - bars.m_dTopDistance));
    chain.Add(At(xv, K2.y + D));
    CKdObjectIdArray levels;
    ChainDim(chain, CKdEnum::DimVertical, 0.0, -4.0, -1.0, &levels);
    depths.Append(levels);
    // A cut's letter that would stand on them moves out past them.
    for (const SectionCut& cut : m_SectionCuts)
        KxMoveCutEndsOffDims(*this, cut.ids, cut.a, cut.b, m_pParamDocument->m_Section.m_dTextHeight, depths);
    m_SectionCuts.clear();

    // Labels; one whose bar is missing is left out.
    const int nV = m_ptSectVertBar.GetSize();
    const int nT = m_ptTransBarStart.GetSize();
    if (nV == 0 || nT == 0)
        return 1;
    const double sV = bars.m_dVertTransSpace;
    const double sT = bars.m_dHorizVertSpace;
    const double c = m_Steel.m_SteelCross.m_Protection.m_dChannelCover;
    const bool inclined = girder.GetWebDirectMode() != CKrEnum::WebVertical;
    const double yV = s.ptTopChopLeft.y - 2.5 * sT;
    DrawSteelCode(At(m_ptSectVertBar[0].x, yV), At(K3.x + (inclined ? 3.0 : 1.0) * d, yV), Code(SlotVert));

    const double yT = K4.y + 0.7 * d;
    // The codes over the section stand under the top chain: a text of it
    // that its stagger put down among them is seated anew, clear of them.
    std::vector<KxCircle> topCodes;
    const auto topCode = [&](double x, double from, int slot, double rise = 0.0)
    {
        DrawSteelCode(At(x, from), At(x, yT + rise), Code(slot));
        topCodes.push_back(KxCircle{At(x, yT + rise), m_pParamDocument->m_Steel.m_dCircleSize});
    };
    const double y0 = m_ptTransBarStart[0].y;
    if (!HasChannels())
    {
        for (int i = 0; i < nV; ++i)
            Arrow(At(m_ptSectVertBar[i].x, yV), 0.0, 1);
        CKmPointArray centres;
        AnalyseBoxCenterLine(centres);
        int counts[kMaxCells] = {};
        double widths[kMaxCells] = {};
        AnalyseBoxInnerSteelNum(counts, widths);
        const int last = centres.GetSize() - 1;
        const double xT = centres[last].x + (counts[last] % 2 != 0 ? 0.5 * sV : 0.0);
        topCode(xT, y0, SlotTrans);
        for (int i = 0; i < nT; ++i)
            Arrow(At(xT, m_ptTransBarStart[i].y), -kPi / 2.0, 1);
        SeatChainTextsOffCodes(topChain, overall, topCodes);
        return 1;
    }

    CKmPoint3d left[kMaxCells][4];
    CKmPoint3d right[kMaxCells][4];
    AnalyseChannels(left, right);
    const CKxDiaphragmSection bands = SectionBars();
    const double yL = K2.y + 0.7 * Rigid().m_ZeroBlock.m_dBotThick + m_pParamDocument->m_Steel.m_dCircleSize;
    // The row over the manholes keeps a code's circle and the labels' gap
    // below the whole bars' row (above it where the manhole's cover is in
    // the way), so that neither code nor leader meets the other's.
    const double r = m_pParamDocument->m_Steel.m_dCircleSize;
    const double apart = 2.0 * r + KxLabelRoom::LabelGap(m_pParamDocument->m_Steel.m_dTextHeight);
    double yU = left[0][3].y + c + 5.5 * sT;
    if (std::fabs(yU - yV) < apart)
        yU = yV - apart > left[0][3].y + c ? yV - apart : yV + apart;
    int firstSplit = -1;
    for (int i = 0; i < nV; ++i)
    {
        const double x = m_ptSectVertBar[i].x;
        if (bands.InHoleBand(x, left, right))
        {
            Arrow(At(x, yL), kPi, 0);
            Arrow(At(x, yU), kPi, 0);
            if (firstSplit < 0)
                firstSplit = i;
        }
        else
        {
            Arrow(At(x, yV), kPi, 0);
        }
    }
    if (firstSplit >= 0)
    {
        const double x1 = m_ptSectVertBar[firstSplit].x;
        DrawSteelCode(At(x1, yL), At(K3.x + d, yL), Code(SlotVertLower));
        DrawSteelCode(At(x1, yU), At(K3.x + (inclined ? 2.0 : 1.0) * d, yU), Code(SlotVertUpper));
    }

    const int n = CellCount();
    const bool several = n > 1;
    const bool hasA = nV >= 5;
    const bool hasB = nV >= 2;
    const double xa = hasA ? m_ptSectVertBar[nV - 5].x - 1.5 * sV : 0.0;
    const double xb = hasB ? m_ptSectVertBar[nV - 2].x - 0.5 * sV : 0.0;
    const double xm = several ? (right[0][1].x + left[1][1].x) / 2.0 : 0.0;
    const double yb0 = left[0][0].y;
    const double yt0 = left[0][3].y;
    // Where the side bars' circle beside it would meet it (narrow legs'
    // spacing at a small scale), the whole bars' circle stands higher on
    // its leader, clear by the gap and a tenth of a unit at most more.
    double rise = 0.0;
    const double dx = std::fabs(xb - xa);
    const bool sideCode = hasB && !Less(m_ptTransBarStart[nT - 1].y, yb0);
    constexpr double kCircleGap = 0.5;
    if (hasA && sideCode && dx < 2.0 * r + kCircleGap)
        rise = std::ceil(std::sqrt((2.0 * r + kCircleGap) * (2.0 * r + kCircleGap) - dx * dx) * 10.0 + 0.5) / 10.0;
    if (hasA)
        topCode(xa, y0, SlotTrans, rise);
    int below = 0;
    for (int i = 0; i < nT; ++i)
    {
        const double y = m_ptTransBarStart[i].y;
        if (Less(y, yb0) || Greater(y, yt0))
        {
            if (hasA)
                Arrow(At(xa, y), -kPi / 2.0, 1);
        }
        else
        {
            if (hasB)
                Arrow(At(xb, y), -kPi / 2.0, 1);
            if (several)
                Arrow(At(xm, y), -kPi / 2.0, 1);
        }
        if (Less(y, yb0))
            ++below;
    }
    if (below < nT)
    {
        const double yk = m_ptTransBarStart[below].y;
        if (hasB)
            topCode(xb, yk, SlotTransSide);
        if (several)
            topCode(xm, yk, SlotTransMiddle);
    }
    SeatChainTextsOffCodes(topChain, overall, topCodes);
    return 1;
}

void CKxDrawZeroDiaphragm1::SeatChainTextsOffCodes(const CKdObjectIdArray& chain, const CKdObjectId& overall,
                                                   const std::vector<KxCircle>& codes) const
{
#if !KXPLOT_PREVIEW_BUILD
    const double gap = KxLabelRoom::LabelGap(m_pParamDocument->m_Steel.m_dTextHeight);
    KxLabelRoom circles;
    for (const KxCircle& c : codes)
        circles.AddCircle(c);
    // The overall over the chain: its text and its dimension line.
    CKdObjectIdArray whole;
    whole.Add(overall);
    circles.AddDimTexts(*this, whole);
    CKmPoint3d a, b, line;
    if (GetAlignDimEntPoint(overall, &a, &b, &line, nullptr))
        circles.AddLine(At(a.x, line.y), At(b.x, line.y));
    // The chain's extension lines up to its line: a text wider than its part
    // that its stagger put down among them reads as struck through.
    std::vector<std::pair<CKmPoint3d, CKmPoint3d>> extensions;
    for (int i = 0; i < chain.GetSize(); ++i)
        if (GetAlignDimEntPoint(chain[i], &a, &b, &line, nullptr))
            for (const CKmPoint3d& p : {a, b})
                extensions.emplace_back(p, At(p.x, line.y));
    const auto struck = [&](const CKmExtents3d& box)
    {
        constexpr double kTouch = 1e-6;
        for (const auto& [from, to] : extensions)
            if (from.x > box.MinPoint().x + kTouch && from.x < box.MaxPoint().x - kTouch &&
                std::min(from.y, to.y) < box.MaxPoint().y - kTouch && std::max(from.y, to.y) > box.MinPoint().y + kTouch)
                return true;
        return false;
    };
    for (int i = 0; i < chain.GetSize(); ++i)
    {
        CKmExtents3d box;
        if (!GetDimTextBox(chain[i], box) || box.ExtentsNull() ||
            (circles.IsFree(KxUprightRect(box), gap) && !struck(box)))
            continue;
        KxLabelRoom room = circles;
        for (const auto& [from, to] : extensions)
            room.AddLine(from, to);
        CKdObjectIdArray others;
        for (int k = 0; k < chain.GetSize(); ++k)
            if (k != i)
                others.Add(chain[k]);
        room.AddDimTexts(*this, others);
        room.SeatDimText(*this, L"DimSect", chain[i], CKdEnum::DimHorizontal, {KxStagger{1, 1}, KxStagger{2, 2}}, gap);
    }
#else
    (void)chain, (void)overall, (void)codes;
#endif
}

GIRDERPLOT_END_NAMESPACE

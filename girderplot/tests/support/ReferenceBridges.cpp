#include "ReferenceBridges.h"

#include "CArray.h"

#include <algorithm>

namespace refbridge
{

void SetSegments(CKxProject& project, const std::vector<double>& lengths)
{
    CKxLongitudinalStag& stag = project.m_Contour.m_LongitudinalStag;
    CKxWebWidth& webs = project.m_Contour.m_WebWidth;
    const int n = std::min<int>(static_cast<int>(lengths.size()), CKxLongitudinalStag::MaxSegmentCount);
    // The web widths at the zero-block face and at mid-span stay; the
    // points between follow the new joints.
    const double sideFirst = webs.m_adSideThick[0];
    const double sideLast = webs.m_adSideThick[webs.UsedSectCount() - 1];
    const double midFirst = webs.m_adMidThick[0];
    const double midLast = webs.m_adMidThick[webs.UsedSectCount() - 1];
    std::fill(std::begin(stag.m_adSegmentLength), std::end(stag.m_adSegmentLength), 0.0);
    std::copy(lengths.begin(), lengths.begin() + n, stag.m_adSegmentLength);
    stag.m_iSegmentCount = n;
    std::fill(std::begin(webs.m_adSideThick), std::end(webs.m_adSideThick), 0.0);
    std::fill(std::begin(webs.m_adMidThick), std::end(webs.m_adMidThick), 0.0);
    webs.m_adSideThick[0] = sideFirst;
    webs.m_adMidThick[0] = midFirst;
    webs.m_adSideThick[n] = sideLast;
    webs.m_adMidThick[n] = midLast;
    webs.FinishThick(stag.m_adSegmentLength, n);
}

namespace
{
// Moves a sheet's tendons `by` segments; drops those outside 1 .. n and
// hands back their keys.
template <class Sheet>
void MoveTendons(Sheet& sheet, int by, int n, std::vector<int>& dropped)
{
    for (int i = sheet.GetSize() - 1; i >= 0; --i)
    {
        auto& tendon = sheet.m_aBundle[i];
        const int segment = tendon.GetSectionNum() + by;
        if (segment >= 1 && segment <= n)
        {
            tendon.m_iSectionNum = segment;
            continue;
        }
        dropped.push_back(tendon.GetBundleKey());
        sheet.RemoveAt(i);
    }
}

void DropKeys(CArray<int, int>& keys, const std::vector<int>& dropped)
{
    for (int i = keys.GetSize() - 1; i >= 0; --i)
        if (std::find(dropped.begin(), dropped.end(), keys[i]) != dropped.end())
            keys.RemoveAt(i);
}
} // namespace

void FitTendonsToSegments(CKxProject& project)
{
    const int n = project.m_Contour.m_LongitudinalStag.UsedSegmentCount();
    const int closureShift = n - CKxLongitudinalStag().UsedSegmentCount();
    CKxPretensionBundle& tendons = project.m_Pretension;
    std::vector<int> dropped;
    MoveTendons(tendons.m_TopStrandSheet, 0, n, dropped);
    MoveTendons(tendons.m_WebStrandSheet, 0, n, dropped);
    MoveTendons(tendons.m_SideTStrandSheet, closureShift, n, dropped);
    MoveTendons(tendons.m_MidTStrandSheet, closureShift, n, dropped);
    MoveTendons(tendons.m_SideBStrandSheet, closureShift, n, dropped);
    MoveTendons(tendons.m_MidBStrandSheet, closureShift, n, dropped);
    CKxStrandKeySheet& keys = tendons.m_StrandKeySheet;
    for (CArray<int, int>* list : {&keys.m_aSideWebOut, &keys.m_aSideWebInner, &keys.m_aMidWeb, &keys.m_aBoxCenter})
        DropKeys(*list, dropped);
}

void CloseSpans(CKxProject& project)
{
    const CKxLongitudinalStag& stag = project.m_Contour.m_LongitudinalStag;
    const double half = stag.GetPrevCantiLength(stag.UsedSegmentCount()) + stag.m_dZeroBlockLength / 2.0;
    project.m_General.m_SpanLayout.m_dSideSpan = half + stag.m_dSideClosureLength + stag.m_dSideCastLength;
    project.m_General.m_SpanLayout.m_dMidSpan = 2.0 * half + stag.m_dMidClosureLength;
}

void SetZeroBlockLength(CKxProject& project, double length)
{
    project.m_Contour.m_LongitudinalStag.m_dZeroBlockLength = length;
    project.m_Contour.m_ZeroBlock.m_dCrossBeamWidth = length;
}

void SetDeckWidth(CKxProject& project, double width)
{
    project.m_Contour.m_BoxGriderSection.m_dTopWidth = width;
    project.m_General.m_TransSlope.m_dCrownDist = width / 2.0;
}

namespace
{

void SetDepths(CKxProject& p, double pier, double mid, double slabAtPier, double slabAtMid)
{
    p.m_Contour.m_BeamDepth.m_dPierHeigh = pier;
    p.m_Contour.m_BeamDepth.m_dMidHeigh = mid;
    p.m_Contour.m_BasePlateThick.m_dPierThick = slabAtPier;
    p.m_Contour.m_BasePlateThick.m_dMidThick = slabAtMid;
}

void SetCells(CKxProject& p, int cells, double deckWidth)
{
    p.m_Contour.m_BoxGriderSection.m_iBoxCount = cells;
    SetDeckWidth(p, deckWidth);
}

void DefaultBridge(CKxProject&) {}

// A short continuous girder: 8 segments, a solid zero block of 6 m, two
// cells, 4.0 m deep at the pier and 2.0 m at mid-span and at its ends.
void Spans40_65_40(CKxProject& p)
{
    p.m_General.m_SpanLayout.m_iStructureType = 0;
    SetSegments(p, {3.0, 3.0, 3.5, 3.5, 3.5, 4.0, 4.0, 4.0});
    FitTendonsToSegments(p);
    SetZeroBlockLength(p, 6.0);
    p.m_Contour.m_ZeroBlock.m_iZeroBlockType = 1;
    p.m_Contour.m_ZeroBlock.m_dBotThick = 0.8;
    p.m_Contour.m_LongitudinalStag.m_dSideCastLength = 6.5;
    SetDepths(p, 4.0, 2.0, 0.7, 0.28);
    // The end cross beam's slabs thinned with the girder, so that its cell
    // still holds the 1.0 m manhole.
    p.m_Contour.m_SideSpanCast.m_dTopThick = 0.5;
    p.m_Contour.m_SideSpanCast.m_dBotThick = 0.5;
    SetCells(p, 2, 12.5);
    CloseSpans(p);
}

// A long rigid frame: 24 segments, a strengthened zero block of 12 m,
// 12 m deep at the pier.
void Spans108_200_108(CKxProject& p)
{
    SetSegments(p, {3.0, 3.0, 3.0, 3.0, 3.0, 3.0, 3.5, 3.5, 3.5, 3.5, 3.5, 3.5,
                    4.0, 4.0, 4.0, 4.0, 4.0, 4.0, 5.0, 5.0, 5.0, 5.0, 5.0, 5.0});
    SetZeroBlockLength(p, 12.0);
    p.m_Contour.m_ZeroBlock.m_iZeroBlockType = 3;
    p.m_Contour.m_ZeroBlock.m_dBotThick = 1.8;
    p.m_Contour.m_LongitudinalStag.m_dSideCastLength = 7.0;
    SetDepths(p, 12.0, 4.0, 1.6, 0.32);
    CloseSpans(p);
}

// Two mid spans, side spans 4 m longer than the cantilevers ask for.
void TwoMidSpans(CKxProject& p)
{
    p.m_General.m_SpanLayout.m_iMidSpanCount = 2;
    p.m_Contour.m_LongitudinalStag.m_dSideCastLength += 4.0;
    CloseSpans(p);
}

// Three mid spans of 150 m on 18 segments, a zero block of 10 m and three
// cells on a 17 m deck.
void ThreeMidSpans150(CKxProject& p)
{
    p.m_General.m_SpanLayout.m_iMidSpanCount = 3;
    SetSegments(p, {3.5, 3.5, 3.5, 3.5, 3.5, 3.5, 4.0, 4.0, 4.0, 4.0, 4.0, 4.0, 4.0, 4.0, 4.0, 4.0, 4.0, 4.0});
    SetZeroBlockLength(p, 10.0);
    p.m_Contour.m_ZeroBlock.m_dBotThick = 1.4;
    p.m_Contour.m_LongitudinalStag.m_dSideCastLength = 6.0;
    SetDepths(p, 9.0, 3.5, 1.2, 0.32);
    SetCells(p, 3, 17.0);
    CloseSpans(p);
}

// One cell under a 13.5 m deck.
void Deck13_5(CKxProject& p) { SetDeckWidth(p, 13.5); }

// Four cells under a 21 m deck, webs inclined 6:1.
void FourCellsInclined(CKxProject& p)
{
    SetCells(p, 4, 21.0);
    p.m_Contour.m_BoxGriderSection.m_dWebSlope = 6.0;
}

// A zero block of 8 m with two cells of its own.
void ZeroBlock8(CKxProject& p)
{
    SetZeroBlockLength(p, 8.0);
    p.m_Contour.m_ZeroBlock.m_iZeroBlockType = 2;
    CloseSpans(p);
}

// A first segment of 5 m, no manholes and no mid-span diaphragm.
void FirstSegment5Plain(CKxProject& p)
{
    SetSegments(p, {5.0, 3.5, 3.5, 3.5, 4.0, 4.0, 4.0, 4.0, 4.0, 4.5, 4.5, 4.5, 4.5, 4.5});
    for (CKxGirderChannels& channel : p.m_Contour.m_GirderChannels)
        channel.m_iExist = 0;
    p.m_Contour.m_MidSpanDiaphragm.m_iExist = 0;
    CloseSpans(p);
}

// Closures of 3 m; two cells under a 15.5 m deck, webs inclined 4:1.
void Closures3(CKxProject& p)
{
    p.m_Contour.m_LongitudinalStag.m_dSideClosureLength = 3.0;
    p.m_Contour.m_LongitudinalStag.m_dMidClosureLength = 3.0;
    SetCells(p, 2, 15.5);
    p.m_Contour.m_BoxGriderSection.m_dWebSlope = 4.0;
    CloseSpans(p);
}

// Every reinforcement view at 1:100 (the project's default is 1:50).
void SetRebarScales100(CKxProject& p)
{
    CKxDrawScale& scales = p.m_General.m_DrawScale;
    for (double CKxDrawScale::*scale : {&CKxDrawScale::m_dSteelSection, &CKxDrawScale::m_dSteelSegment,
                                        &CKxDrawScale::m_dSteelCast, &CKxDrawScale::m_dSteelClosure,
                                        &CKxDrawScale::m_dSteelDiaphragm})
        scales.*scale = 100.0;
}

void SetStrands(CKxProject& p, CKxStrandSpecifications::BundleDiameter diameter, int strands)
{
    p.m_Pretension.m_StrandSpecifications.m_iDiameter = diameter;
    p.m_Pretension.m_StrandSpecifications.m_iDefaultProngNum = strands;
}

// 73 + 130 + 73 m on 15 segments, webs inclined 5:1 under the default
// thickened flange, an 8 m zero block of two cells, a deep girder end
// (3.6 m) and tendons of 12 strands.
void Sloped5Deep(CKxProject& p)
{
    SetSegments(p, {3.5, 3.5, 3.5, 3.5, 4.0, 4.0, 4.0, 4.0, 4.0, 4.0, 4.0, 4.5, 4.5, 4.5, 4.5});
    FitTendonsToSegments(p);
    SetZeroBlockLength(p, 8.0);
    p.m_Contour.m_ZeroBlock.m_iZeroBlockType = 2;
    p.m_Contour.m_LongitudinalStag.m_dSideCastLength = 7.0;
    SetDepths(p, 8.0, 3.6, 1.3, 0.32);
    p.m_Contour.m_BoxGriderSection.m_dWebSlope = 5.0;
    SetStrands(p, CKxStrandSpecifications::Diameter15_24, 12);
    CloseSpans(p);
}

// 88 + 2 x 160 + 88 m on 18 segments, a solid 10 m zero block, three cells
// under a 17 m deck, reinforcement at 1:100, tendons of 19 strands.
void ThreeCellsSolid(CKxProject& p)
{
    p.m_General.m_SpanLayout.m_iMidSpanCount = 2;
    SetSegments(p, {3.5, 3.5, 3.5, 3.5, 3.5, 3.5, 4.0, 4.0, 4.0, 4.0, 4.0, 4.0, 4.0, 5.0, 5.0, 5.0, 5.0, 5.0});
    FitTendonsToSegments(p);
    SetZeroBlockLength(p, 10.0);
    p.m_Contour.m_ZeroBlock.m_iZeroBlockType = 1;
    p.m_Contour.m_ZeroBlock.m_dBotThick = 1.4;
    p.m_Contour.m_LongitudinalStag.m_dSideCastLength = 7.0;
    SetDepths(p, 9.5, 3.2, 1.2, 0.32);
    SetCells(p, 3, 17.0);
    SetRebarScales100(p);
    SetStrands(p, CKxStrandSpecifications::Diameter15_24, 19);
    CloseSpans(p);
}

// Five cells under a 25 m deck, a shallow girder (2.5 m at mid-span and at
// its ends), reinforcement at 1:100.
void FiveCells25(CKxProject& p)
{
    SetCells(p, 5, 25.0);
    SetDepths(p, 7.2, 2.5, 1.3, 0.3);
    // The end cross beam's slabs thinned with the girder, so that its cells
    // still hold the 1.0 m manholes.
    p.m_Contour.m_SideSpanCast.m_dTopThick = 0.6;
    p.m_Contour.m_SideSpanCast.m_dBotThick = 0.6;
    SetRebarScales100(p);
}

} // namespace

const std::vector<ReferenceBridge>& ReferenceBridges()
{
    static const std::vector<ReferenceBridge> bridges = {
        {"Default", "the default project (66 + 120 + 66 m)", DefaultBridge},
        {"Spans40_65_40", "40 + 65 + 40 m, 8 segments, solid 6 m zero block, two cells, 2.0 m at mid-span",
         Spans40_65_40},
        {"Spans108_200_108", "108 + 200 + 108 m, 24 segments, strengthened 12 m zero block, 12 m at the pier",
         Spans108_200_108},
        {"TwoMidSpans", "70 + 120 + 120 + 70 m", TwoMidSpans},
        {"ThreeMidSpans150", "82 + 3 x 150 + 82 m, 18 segments, 10 m zero block, three cells on 17 m",
         ThreeMidSpans150},
        {"Deck13_5", "one cell under a 13.5 m deck", Deck13_5},
        {"FourCellsInclined", "four cells under a 21 m deck, webs 6:1", FourCellsInclined},
        {"ZeroBlock8", "an 8 m zero block of two cells", ZeroBlock8},
        {"FirstSegment5Plain", "a 5 m first segment, no manholes, no mid-span diaphragm", FirstSegment5Plain},
        {"Closures3", "3 m closures, two cells under 15.5 m, webs 4:1", Closures3},
        {"Sloped5Deep", "73 + 130 + 73 m, webs 5:1, 8 m zero block of two cells, 3.6 m girder end, 12 strands",
         Sloped5Deep},
        {"ThreeCellsSolid", "88 + 2 x 160 + 88 m, solid 10 m zero block, three cells on 17 m at 1:100, 19 strands",
         ThreeCellsSolid},
        {"FiveCells25", "five cells under a 25 m deck at 1:100, 2.5 m at mid-span", FiveCells25},
    };
    return bridges;
}

const ReferenceBridge* FindReferenceBridge(const std::string& name)
{
    for (const ReferenceBridge& bridge : ReferenceBridges())
        if (name == bridge.name)
            return &bridge;
    return nullptr;
}

ReferenceBridge ShortGirderWithDefaultTendons()
{
    return {"Spans40_65_40LongSpanTendons", "Spans40_65_40 with the default tendons",
            [](CKxProject& p)
            {
                const CKxPretensionBundle kept = p.m_Pretension;
                FindReferenceBridge("Spans40_65_40")->edit(p);
                p.m_Pretension = kept;
            }};
}

CKxProject MakeProject(const ReferenceBridge& bridge)
{
    CKxProject project;
    bridge.edit(project);
    return project;
}

std::vector<CString> DataCheckErrors(const CKxDataOperator& data)
{
    CStringArray messages;
    data.GetDataErrorInfo(messages);
    std::vector<CString> errors;
    for (int i = 0; i < messages.GetSize(); ++i)
        if (messages[i].Left(1) == L"E" && messages[i].Find(L"钢束") < 0)
            errors.push_back(messages[i]);
    return errors;
}

} // namespace refbridge

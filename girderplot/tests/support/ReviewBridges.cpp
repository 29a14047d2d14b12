#include "ReviewBridges.h"

namespace refbridge
{
namespace
{

// Every reinforcement view at 1:100, as a wide deck asks.
void SteelAt100(CKxProject& p)
{
    CKxDrawScale& s = p.m_General.m_DrawScale;
    for (double* scale : {&s.m_dSteelSection, &s.m_dSteelSegment, &s.m_dSteelCast, &s.m_dSteelClosure,
                          &s.m_dSteelDiaphragm})
        *scale = 100.0;
}

void SetCells(CKxProject& p, int cells, double deckWidth)
{
    p.m_Contour.m_BoxGriderSection.m_iBoxCount = cells;
    SetDeckWidth(p, deckWidth);
}

// 75 + 130 + 75 m: a fifteenth segment of 5 m and a 9 m side cast part;
// webs inclined 5:1, a zero block of two cells, tendons of 12 strands.
void Spans75_130_75Webs5(CKxProject& p)
{
    const CKxLongitudinalStag& stag = p.m_Contour.m_LongitudinalStag;
    std::vector<double> lengths(stag.m_adSegmentLength, stag.m_adSegmentLength + stag.UsedSegmentCount());
    lengths.push_back(5.0);
    SetSegments(p, lengths);
    FitTendonsToSegments(p);
    p.m_Contour.m_LongitudinalStag.m_dSideCastLength = 9.0;
    p.m_Contour.m_BoxGriderSection.m_dWebSlope = 5.0;
    p.m_Contour.m_ZeroBlock.m_iZeroBlockType = 2;
    p.m_Pretension.m_StrandSpecifications.SetDefaultProngNum(12);
    CloseSpans(p);
}

void ThreeCells17At100(CKxProject& p)
{
    SetCells(p, 3, 17.0);
    SteelAt100(p);
}

void FiveCells25At100(CKxProject& p)
{
    SetCells(p, 5, 25.0);
    SteelAt100(p);
}

// The girder 3.6 m deep at mid-span and at its ends.
void DeepEnd3_6(CKxProject& p) { p.m_Contour.m_BeamDepth.m_dMidHeigh = 3.6; }

// The girder 2.5 m deep at mid-span and at its ends, the end cross beam's
// slabs thinned so that its cell still holds the 1.0 m manhole.
void ShallowEnd2_5(CKxProject& p)
{
    p.m_Contour.m_BeamDepth.m_dMidHeigh = 2.5;
    p.m_Contour.m_SideSpanCast.m_dTopThick = 0.5;
    p.m_Contour.m_SideSpanCast.m_dBotThick = 0.6;
}

} // namespace

const std::vector<ReferenceBridge>& ReviewBridges()
{
    static const std::vector<ReferenceBridge> bridges = {
        {"Spans75_130_75Webs5", "75 + 130 + 75 m, webs 5:1, a zero block of two cells, tendons of 12 strands",
         Spans75_130_75Webs5},
        {"ThreeCells17At100", "three cells under a 17 m deck, reinforcement at 1:100", ThreeCells17At100},
        {"FiveCells25At100", "five cells under a 25 m deck, reinforcement at 1:100", FiveCells25At100},
        {"DeepEnd3_6", "the girder 3.6 m deep at mid-span and at its ends", DeepEnd3_6},
        {"ShallowEnd2_5", "the girder 2.5 m deep at mid-span and at its ends", ShallowEnd2_5},
    };
    return bridges;
}

const ReferenceBridge* FindReviewBridge(const std::string& name)
{
    for (const ReferenceBridge& bridge : ReviewBridges())
        if (name == bridge.name)
            return &bridge;
    return nullptr;
}

std::vector<ReferenceBridge> AllBridges()
{
    std::vector<ReferenceBridge> all = ReferenceBridges();
    all.insert(all.end(), ReviewBridges().begin(), ReviewBridges().end());
    return all;
}

} // namespace refbridge

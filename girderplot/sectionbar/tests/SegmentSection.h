#pragma once
// The box section at the joint before a cantilever segment of the first
// T-frame, as the segment sheets cut it: depth, bottom slab and web widths
// at that joint, the deck's crown and cross slopes.
#include "CKxProjectContour.h"

#include "CKrBoxSectionData.h"

namespace sectionbartest
{

inline CKrBoxSectionData SegmentSection(const CKxProjectContour& contour, int segment)
{
    CKxTrigidContour rigid = contour.m_TrigidContour[0];
    rigid.InitModulus();
    CKrBoxSectionData data;
    contour.m_BoxGriderSection.FillBoxSectionData(data);
    data.dCrownPos = contour.m_TransSlope.m_dCrownDist;
    data.dSlopeLeft = contour.m_TransSlope.m_dLeftSlope;
    data.dSlopeRight = contour.m_TransSlope.m_dRightSlope;
    double station = rigid.m_LongitudinalStag.GetCantiLength(1);
    for (int i = 0; i < segment - 1; ++i)
        station -= rigid.m_LongitudinalStag.m_adSegmentLength[i];
    data.dDepth = rigid.GetBeamDepth(station);
    data.dBotThick = rigid.GetPlateThick(station);
    data.dSideWebWid = rigid.m_WebWidth.SideThick(segment - 1, 1);
    data.dMidWebWid = rigid.m_WebWidth.m_adMidThick[segment - 1];
    return data;
}

} // namespace sectionbartest

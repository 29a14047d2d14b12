#pragma once
// The box section at the joint before a cantilever segment of the first
// T-frame, as the segment sheets cut it: depth, bottom slab and web widths
// at that joint, the deck's crown and cross slopes.
#include "CKxDrawSteelSection.h"
#include "CKxProject.h"
#include "CKxProjectContour.h"

#include "CKrBoxSectionData.h"

#include "HostApplication.h"

#include <gtest/gtest.h>

#include <array>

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

using SectionMarks = std::array<CKdSteelMark, CKxDrawSteelSection::kMarkSlots>;

// Draws the section at the joint before the segment, as the segment sheets
// cut it, into the current drawing with `owner`'s settings; each mark slot
// numbered after itself. The engine's result (1: drawn).
inline int DrawSegmentSection(const CKxProject& project, const CKxProjectContour& contour,
                              const CKxProjectSteel& steel, int segment, CKxDocument& owner,
                              SectionMarks& marks, CKxDrawSteelSection& engine)
{
    for (int i = 0; i < CKxDrawSteelSection::kMarkSlots; ++i) {
        marks[i].SetSteelCode(i + 1, ' ');
        marks[i].SetSteelDiam(1, 16);
        engine.m_pSteelMark[i] = &marks[i];
    }
    CKxTrigidContour rigid = contour.m_TrigidContour[0];
    rigid.InitModulus();
    engine.m_objContour = contour;
    engine.m_objSteel = steel;
    engine.m_iSegment = segment;
    engine.m_SectionData = SegmentSection(contour, segment);
    engine.m_dEndDepth = rigid.GetBeamDepth(rigid.GetCantileverSectX(segment));
    engine.InitByDocument(&owner);
    engine.m_dViewScale[0] = project.m_General.m_DrawScale.m_dSteelSegment;
    engine.m_dViewScale[2] = project.m_General.m_DrawScale.m_dSteelSection;
    return engine.DrawWorking(CKmPoint3d(0, 0, 0));
}

// Draws, each in a fresh drawing, the section at the joint before every
// used segment of the first T-frame of `project`, and calls
// `check(segment, engine, marks)` after each.
template <class Check>
void ForEachSegmentSection(const CKxProject& project, Check check)
{
    CKxProjectContour contour;
    CKxProjectSteel steel;
    ASSERT_EQ(contour.GetDataFromProject(&project), 1);
    ASSERT_EQ(steel.GetDataFromProject(&project), 1);
    CKxTrigidContour rigid = contour.m_TrigidContour[0];
    rigid.InitModulus();
    const int segments = rigid.m_LongitudinalStag.UsedSegmentCount();
    ASSERT_GT(segments, 0);
    for (int segment = 1; segment <= segments; ++segment) {
        cadhost::host().newDrawing();
        CKxDocument owner;
        ASSERT_EQ(owner.InitDocumentCondition(), 1);
        SectionMarks marks;
        CKxDrawSteelSection engine;
        ASSERT_EQ(DrawSegmentSection(project, contour, steel, segment, owner, marks, engine), 1);
        check(segment, engine, marks);
    }
}

} // namespace sectionbartest

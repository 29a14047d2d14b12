#pragma once
// Contour view of a project for the drawing code: copies of the outline
// objects of the general and contour parts and a ready girder law sampler,
// all public, held by value. Rebuilt from the project for every command;
// never stored (no payload, no messages).
#include "CKxAirVent.h"
#include "CKxBoxGriderSection.h"
#include "CKxCheckHole.h"
#include "CKxDataOperator.h"
#include "CKxDripChannel.h"
#include "CKxExpaJointRabet.h"
#include "CKxGirderChannels.h"
#include "CKxMidSpanDiaphragm.h"
#include "CKxSideSpanCast.h"
#include "CKxSpanLayout.h"
#include "CKxSupportSet.h"
#include "CKxTransSlope.h"
#include "CKxTrigidContour.h"
#include "CKxWeepHole.h"

class CKxProject;

class CKxProjectContour : public CKxDataOperator
{
public:
    CKxProjectContour();

    // Defaults for every member but the sampler, which keeps its values.
    void ParamInit();
    // Clears every member but the sampler, which keeps its values.
    void ParamClear();
    void ParamCopy(const CKxProjectContour& src) { *this = src; }

    // Every member in declaration order, the sampler's six members included.
    void ParamScale(double factor) override;

    // Copies the outline objects of the project's general and contour parts
    // and builds the sampler; a solid zero block takes its section from the
    // girder at the end of segment 1. Returns 0 and changes nothing for a
    // null project, else 1.
    int GetDataFromProject(const CKxProject* project);
    // A half deck width of 0 becomes half the deck width of the section; a
    // zero-block cross-beam width of 0 in the sampler its zero-block length.
    void ContourInit();
    int BoxCount() const { return m_BoxGriderSection.m_iBoxCount; }
    // Height above the girder bottom, at the zero-block face, of the higher
    // of the two bottom chamfer tops (segment 1's and the zero block's own),
    // in the units of the view. Runs the sampler's InitModulus.
    double CaculateZeroChannels();

    CKxSpanLayout m_SpanLayout;
    CKxExpaJointRabet m_ExpaJointRabet;
    CKxSideSpanCast m_SideSpanCast;
    CKxBoxGriderSection m_BoxGriderSection;
    CKxGirderChannels m_GirderChannels[3]; // girder end, zero block, mid-span
    CKxCheckHole m_CheckHole;
    CKxSupportSet m_SupportSet;
    CKxTransSlope m_TransSlope;
    CKxAirVent m_AirVent;
    CKxWeepHole m_WeepHole;
    CKxDripChannel m_DripChannel;
    CKxTrigidContour m_TrigidContour[1];
    CKxMidSpanDiaphragm m_MidSpanDiaphragm;
};

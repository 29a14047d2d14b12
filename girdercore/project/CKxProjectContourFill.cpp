// Filling a contour view from a whole project.
#include "CKxProject.h"
#include "CKxProjectContour.h"

#include "CKmRealOperator.h"

#include <algorithm>
#include <cmath>

int CKxProjectContour::GetDataFromProject(const CKxProject* project)
{
    if (!project)
        return 0;
    const CKxGeneral& general = project->m_General;
    const CKxContour& contour = project->m_Contour;

    m_SpanLayout.ParamCopy(general.m_SpanLayout);
    m_ExpaJointRabet.ParamCopy(contour.m_ExpaJointRabet);
    m_SideSpanCast.ParamCopy(contour.m_SideSpanCast);
    m_BoxGriderSection.ParamCopy(contour.m_BoxGriderSection);
    for (int i = 0; i < CKxContour::ChannelCount; ++i)
        m_GirderChannels[i].ParamCopy(contour.m_GirderChannels[i]);
    m_CheckHole.ParamCopy(contour.m_CheckHole);
    m_SupportSet.ParamCopy(general.m_SupportSet);
    m_TransSlope.ParamCopy(general.m_TransSlope);
    m_AirVent.ParamCopy(contour.m_AirVent);
    m_WeepHole.ParamCopy(contour.m_WeepHole);
    m_DripChannel.ParamCopy(contour.m_DripChannel);
    m_MidSpanDiaphragm.ParamCopy(contour.m_MidSpanDiaphragm);

    CKxTrigidContour& sampler = m_TrigidContour[0];
    sampler.m_LongitudinalStag.ParamCopy(contour.m_LongitudinalStag);
    sampler.m_BeamDepth.ParamCopy(contour.m_BeamDepth);
    // The slab law's given values only: the sampler keeps its own
    // coefficient and constant, which InitModulus derives again.
    CKxBasePlateThick& samplerSlab = sampler.m_BasePlateThick;
    const double coef = samplerSlab.m_dCoef;
    const double constant = samplerSlab.m_dConst;
    samplerSlab.ParamCopy(contour.m_BasePlateThick);
    samplerSlab.m_dCoef = coef;
    samplerSlab.m_dConst = constant;
    sampler.m_WebWidth.ParamCopy(contour.m_WebWidth);
    sampler.m_ZeroBlock.ParamCopy(contour.m_ZeroBlock);
    sampler.m_GirderChannels.ParamCopy(contour.m_GirderChannels[CKxContour::ChannelZeroBlock]);

    CKxZeroBlock& zero = sampler.m_ZeroBlock;
    if (zero.m_iZeroBlockType == 1)
    {
        // A solid zero block has the section of the girder at the joint
        // after segment 1.
        const CKxBoxGriderSection& box = m_BoxGriderSection;
        const CKxLongitudinalStag& stag = sampler.m_LongitudinalStag;
        zero.m_dTopThick = box.m_dTopThick;
        const double x1 = 0.5 * stag.m_dMidClosureLength + stag.GetLastCantiLength(stag.UsedSegmentCount() - 1);
        sampler.InitModulus();
        zero.m_dBotThick = sampler.GetPlateThick(x1);

        const CKxWebWidth& web = sampler.m_WebWidth;
        double side = web.m_adSideThick[1];
        const double n = web.m_dWebSlope;
        if (web.m_iWebWidthMode == 1 && !CKmRealOperator::IsZero(n, -1, -1))
            side *= std::sqrt(n * n + 1.0) / n;
        zero.m_dSideWebWidth = side;
        zero.m_dMidWebWidth = web.m_adMidThick[1];
        std::copy(std::begin(zero.m_adOneTopChop), std::end(zero.m_adOneTopChop), std::begin(zero.m_adZeroTopChop));
        std::copy(std::begin(zero.m_adOneBotChop), std::end(zero.m_adOneBotChop), std::begin(zero.m_adZeroBotChop));
        zero.m_dRoomTopChopWidth = box.m_dRoomTopChopWidth;
        zero.m_dRoomTopChopHeigh = box.m_dRoomTopChopHeigh;
        zero.m_dRoomTopChop1Width = box.m_dRoomTopChop1Width;
        zero.m_dRoomTopChop2Width = box.m_dRoomTopChop2Width;
        zero.m_dRoomTopChop1Heigh = box.m_dRoomTopChop1Heigh;
        zero.m_dRoomTopChop2Heigh = box.m_dRoomTopChop2Heigh;
        zero.m_dRoomBotChopWidth = box.m_dRoomBotChopWidth;
        zero.m_dRoomBotChopHeigh = box.m_dRoomBotChopHeigh;
        zero.m_dSpecialChopWidth = box.m_dSpecialChopWidth;
        zero.m_dSpecialChopHeigh = box.m_dSpecialChopHeigh;
    }
    sampler.InitModulusExtend();
    return 1;
}

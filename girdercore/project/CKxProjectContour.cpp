#include "CKxProjectContour.h"

#include "CKmCurrency.h"
#include "CKmRealOperator.h"

#include <algorithm>

CKxProjectContour::CKxProjectContour()
{
    ParamInit();
    ContourInit();
}

void CKxProjectContour::ParamInit()
{
    m_iVersion = 1;
    m_SpanLayout.ParamInit();
    m_ExpaJointRabet.ParamInit();
    m_SideSpanCast.ParamInit();
    m_BoxGriderSection.ParamInit();
    for (CKxGirderChannels& channel : m_GirderChannels)
        channel.ParamInit();
    m_CheckHole.ParamInit();
    m_SupportSet.ParamInit();
    m_TransSlope.ParamInit();
    m_AirVent.ParamInit();
    m_WeepHole.ParamInit();
    m_DripChannel.ParamInit();
    m_MidSpanDiaphragm.ParamInit();
}

void CKxProjectContour::ParamClear()
{
    m_iVersion = 1;
    m_SpanLayout.ParamClear();
    m_ExpaJointRabet.ParamClear();
    m_SideSpanCast.ParamClear();
    m_BoxGriderSection.ParamClear();
    for (CKxGirderChannels& channel : m_GirderChannels)
        channel.ParamClear();
    m_CheckHole.ParamClear();
    m_SupportSet.ParamClear();
    m_TransSlope.ParamClear();
    m_AirVent.ParamClear();
    m_WeepHole.ParamClear();
    m_DripChannel.ParamClear();
    m_MidSpanDiaphragm.ParamClear();
}

void CKxProjectContour::ParamScale(double factor)
{
    m_SpanLayout.ParamScale(factor);
    m_ExpaJointRabet.ParamScale(factor);
    m_SideSpanCast.ParamScale(factor);
    m_BoxGriderSection.ParamScale(factor);
    for (CKxGirderChannels& channel : m_GirderChannels)
        channel.ParamScale(factor);
    m_CheckHole.ParamScale(factor);
    m_SupportSet.ParamScale(factor);
    m_TransSlope.ParamScale(factor);
    m_AirVent.ParamScale(factor);
    m_WeepHole.ParamScale(factor);
    m_DripChannel.ParamScale(factor);
    m_TrigidContour[0].ParamScale(factor);
    m_MidSpanDiaphragm.ParamScale(factor);
}

void CKxProjectContour::ContourInit()
{
    if (CKmRealOperator::RealEqual(m_TransSlope.m_dCrownDist, 0.0, -1, -1))
        m_TransSlope.m_dCrownDist = m_BoxGriderSection.m_dTopWidth * 0.5;
    m_TrigidContour[0].ContourInit();
}

double CKxProjectContour::CaculateZeroChannels()
{
    CKxTrigidContour& sampler = m_TrigidContour[0];
    sampler.InitModulus();
    const CKxZeroBlock& zero = sampler.m_ZeroBlock;
    const double x1 = sampler.GetCantileverSectX(1);
    const double h1 = sampler.GetBeamDepth(x1);
    const double face = sampler.m_LongitudinalStag.m_dZeroBlockLength / 2.0;
    const double s0 = sampler.m_LongitudinalStag.m_adSegmentLength[0];
    const double H = sampler.m_BeamDepth.m_dPierHeigh;
    const double a = zero.m_adOneBotChop[0];
    const double b = zero.m_adOneBotChop[1];
    const double c = zero.m_adZeroBotChop[1];
    const double t = zero.m_dBotThick;

    // Elevation: u along the girder from the pier axis, v up from the girder top.
    const CKmPoint3d joint(face + s0, -h1, 0.0);
    const CKmPoint3d root(face, -H, 0.0);
    CKmPoint3d A = CKmCurrency::GetLinePointByCoordinate(joint, root, face + a, 1);
    A.y += sampler.GetPlateThick(x1 + s0 - a);
    const double chamferTopOfSegment = A.y + b;
    const double chamferTopOfZeroBlock = -H + t + c;
    return std::max(chamferTopOfSegment, chamferTopOfZeroBlock) + H;
}

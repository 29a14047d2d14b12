#include "CKxContour.h"

#include "CArchive.h"
#include "CKmRealOperator.h"
#include "CKxLawEquation.h"
#include "CKxSectionRule.h"
#include "CTextArchive.h"
#include "PlatformException.h"

#include <algorithm>
#include <string>

namespace
{
bool Zero(double v)
{
    return CKmRealOperator::IsZero(v, -1, -1);
}

// Sets both values of a width-height pair to 0 when either is zero.
void ClearHalfPair(double& width, double& height)
{
    if (Zero(width) || Zero(height))
        width = height = 0.0;
}
} // namespace

void CKxContour::ParamInit()
{
    *this = CKxContour();
}

void CKxContour::ParamClear()
{
    m_iVersion = 1;
    m_LongitudinalStag.ParamClear();
    m_ExpaJointRabet.ParamClear();
    m_BeamDepth.ParamClear();
    m_BasePlateThick.ParamClear();
    m_BoxGriderSection.ParamClear();
    m_WebWidth.ParamClear();
    m_SideSpanCast.ParamClear();
    m_ZeroBlock.ParamClear();
    m_AirVent.ParamClear();
    m_WeepHole.ParamClear();
    m_CheckHole.ParamClear();
    m_DripChannel.ParamClear();
    for (CKxGirderChannels& channel : m_GirderChannels)
        channel.ParamClear();
    m_MidSpanDiaphragm.ParamClear();
}

double CKxContour::GetDepthVaryLength() const
{
    return m_LongitudinalStag.GetVaryZoneLength(m_BeamDepth.m_iVaryStart);
}

double CKxContour::GetPlateVaryLength() const
{
    return m_BasePlateThick.m_iOwnVaryLength == 1 ? m_BasePlateThick.m_dVaryLength : GetDepthVaryLength();
}

int CKxContour::GetDataErrorInfo(CString* messages, int maxCount, int& count) const
{
    const int start = count;
    m_LongitudinalStag.GetDataErrorInfo(messages, maxCount, count);
    m_ExpaJointRabet.GetDataErrorInfo(messages, maxCount, count);
    m_BeamDepth.GetDataErrorInfo(messages, maxCount, count);
    m_BasePlateThick.GetDataErrorInfo(messages, maxCount, count);
    m_BoxGriderSection.GetDataErrorInfo(messages, maxCount, count);
    m_WebWidth.GetDataErrorInfo(messages, maxCount, count);
    m_SideSpanCast.GetDataErrorInfo(messages, maxCount, count);
    m_ZeroBlock.GetDataErrorInfo(messages, maxCount, count);
    m_AirVent.GetDataErrorInfo(messages, maxCount, count);
    m_WeepHole.GetDataErrorInfo(messages, maxCount, count);
    m_CheckHole.GetDataErrorInfo(messages, maxCount, count);
    m_DripChannel.GetDataErrorInfo(messages, maxCount, count);
    for (const CKxGirderChannels& channel : m_GirderChannels)
        channel.GetDataErrorInfo(messages, maxCount, count);
    m_MidSpanDiaphragm.GetDataErrorInfo(messages, maxCount, count);

    auto add = [&](const wchar_t* message) { AddDataErrorInfo(message, messages, maxCount, count); };
    const CKxLongitudinalStag& stag = m_LongitudinalStag;
    const CKxBoxGriderSection& box = m_BoxGriderSection;

    if (!CKmRealOperator::RealEqual(m_ZeroBlock.m_dCrossBeamWidth, stag.m_dZeroBlockLength, -1, -1))
        add(L"E墩顶横梁的宽度与零号块宽度不相等");

    const int cells = box.m_iBoxCount;
    const double sideWeb = m_WebWidth.SideThick(0, CKxSectionRule::FormHorizontal);
    const double midWeb = cells >= 2 ? m_WebWidth.m_adMidThick[0] : 0.0;
    const double topChamfer =
        std::max(box.m_dRoomTopChopWidth, box.m_dRoomTopChop1Width + box.m_dRoomTopChop2Width);
    const double cellTop = box.m_dTopWidth - 2.0 * (box.m_dArmChop1Width + box.m_dArmChop2Width) - 2.0 * sideWeb -
                           (cells - 1.0) * midWeb - 2.0 * cells * topChamfer;
    if (CKmRealOperator::RealCompare(cellTop, 0.0, -1, -1) <= 0)
        add(L"E箱室顶板宽 — 2*（一次倒角宽+二次倒角宽）— 2*边腹板宽 —（箱室个数—1）*中腹板宽 — "
            L"2*箱室个数*（箱室顶板倒角宽或者箱室顶板一次倒角宽+箱室顶板二次倒角宽中最大值） <= 0");

    const double castRest = stag.m_dSideCastLength - stag.m_dExpansionJoint - m_SideSpanCast.m_dCrossBeamWidth -
                            m_SideSpanCast.m_dTopTransLength;
    if (castRest <= 0.0)
        add(L"E边跨现浇段长 - 伸缩缝预留值 - 端横梁宽度 – 顶板厚度过渡段长度小于等于零");
    if (m_SideSpanCast.m_dArmThickenHeigh >= m_BeamDepth.m_dMidHeigh)
        add(L"E边跨现浇段悬臂加厚高度大于等于跨中梁高");
    if (m_ZeroBlock.m_adOneTopChop[0] > stag.m_adSegmentLength[0])
        add(L"E壹号块侧顶板倒角水平值应小于一号梁段长");
    if (m_ZeroBlock.m_adOneBotChop[0] > stag.m_adSegmentLength[0])
        add(L"E壹号块侧底板倒角水平值应小于一号梁段长");

    // Laws that have no value over their zone: a power law over no length
    // divides by 0, an arc shorter than half its chord has no centre.
    const double depthLength = GetDepthVaryLength();
    if (m_BeamDepth.m_iEquationMode == CKxLawEquation::ModePower && depthLength <= 0.0)
        add(L"E梁高变化段长度小于等于0");
    if (m_BeamDepth.m_iEquationMode == CKxLawEquation::ModeArc &&
        !CKxLawEquation::ArcSpansChord(depthLength, m_BeamDepth.m_dMidHeigh, m_BeamDepth.m_dPierHeigh,
                                       m_BeamDepth.m_dRadius))
        add(L"E梁高圆弧半径小于弦长的一半");
    const double plateLength = GetPlateVaryLength();
    // An own length <= 0 of a power law has its own message.
    if (m_BasePlateThick.m_iEquationMode == CKxLawEquation::ModePower && m_BasePlateThick.m_iOwnVaryLength != 1 &&
        plateLength <= 0.0)
        add(L"E底板厚变化段长度小于等于0");
    if (m_BasePlateThick.m_iEquationMode == CKxLawEquation::ModeArc &&
        !CKxLawEquation::ArcSpansChord(plateLength, m_BasePlateThick.m_dMidThick, m_BasePlateThick.m_dPierThick,
                                       m_BasePlateThick.m_dRadius))
        add(L"E底板厚圆弧半径小于弦长的一半");
    return count - start;
}

void CKxContour::ParamScale(double factor)
{
    m_LongitudinalStag.ParamScale(factor);
    m_ExpaJointRabet.ParamScale(factor);
    m_BeamDepth.ParamScale(factor);
    m_BasePlateThick.ParamScale(factor);
    m_BoxGriderSection.ParamScale(factor);
    m_WebWidth.ParamScale(factor);
    m_SideSpanCast.ParamScale(factor);
    m_ZeroBlock.ParamScale(factor);
    m_AirVent.ParamScale(factor);
    m_WeepHole.ParamScale(factor);
    m_CheckHole.ParamScale(factor);
    m_DripChannel.ParamScale(factor);
    for (CKxGirderChannels& channel : m_GirderChannels)
        channel.ParamScale(factor);
    m_MidSpanDiaphragm.ParamScale(factor);
}

int CKxContour::InitModulus()
{
    m_BeamDepth.InitModulus(GetDepthVaryLength());
    m_BasePlateThick.InitModulus(GetPlateVaryLength());
    m_WebWidth.FinishThick(m_LongitudinalStag.m_adSegmentLength, m_LongitudinalStag.m_iSegmentCount);
    return 1;
}

int CKxContour::InitModulusExtend()
{
    m_BeamDepth.InitModulusExtend(GetDepthVaryLength());
    m_BasePlateThick.InitModulusExtend(GetPlateVaryLength());
    m_WebWidth.FinishThick(m_LongitudinalStag.m_adSegmentLength, m_LongitudinalStag.m_iSegmentCount);
    return 1;
}

int CKxContour::AutoAdjust()
{
    m_WebWidth.AutoAdjust(m_LongitudinalStag.m_iSegmentCount);
    CKxBoxGriderSection& box = m_BoxGriderSection;
    ClearHalfPair(box.m_dArmChop1Width, box.m_dArmChop1Heigh);
    ClearHalfPair(box.m_dArmChop2Width, box.m_dArmChop2Heigh);
    ClearHalfPair(box.m_dRoomTopChop1Width, box.m_dRoomTopChop1Heigh);
    ClearHalfPair(box.m_dRoomTopChop2Width, box.m_dRoomTopChop2Heigh);
    return 1;
}

template <typename Archive>
void CKxContour::StoreMembers(Archive& ar) const
{
    StoringMember(ar, m_LongitudinalStag);
    StoringMember(ar, m_ExpaJointRabet);
    StoringMember(ar, m_BeamDepth);
    // A slab law in equation mode goes out with the end thicknesses of its
    // equation, from which reading derives the equation again.
    CKxBasePlateThick plate(m_BasePlateThick);
    plate.EquationEnds(GetPlateVaryLength());
    StoringMember(ar, plate);
    StoringMember(ar, m_BoxGriderSection);
    StoringMember(ar, m_WebWidth);
    StoringMember(ar, m_SideSpanCast);
    StoringMember(ar, m_ZeroBlock);
    StoringMember(ar, m_AirVent);
    StoringMember(ar, m_WeepHole);
    StoringMember(ar, m_CheckHole);
    StoringMember(ar, m_DripChannel);
    for (const CKxGirderChannels& channel : m_GirderChannels)
        StoringMember(ar, channel);
    StoringMember(ar, m_MidSpanDiaphragm);
}

template <typename Archive>
void CKxContour::LoadMembers(Archive& ar)
{
    CKxContour read(*this);
    LoadingMember(ar, read.m_LongitudinalStag);
    LoadingMember(ar, read.m_ExpaJointRabet);
    LoadingMember(ar, read.m_BeamDepth);
    LoadingMember(ar, read.m_BasePlateThick);
    LoadingMember(ar, read.m_BoxGriderSection);
    LoadingMember(ar, read.m_WebWidth);
    LoadingMember(ar, read.m_SideSpanCast);
    LoadingMember(ar, read.m_ZeroBlock);
    LoadingMember(ar, read.m_AirVent);
    LoadingMember(ar, read.m_WeepHole);
    LoadingMember(ar, read.m_CheckHole);
    LoadingMember(ar, read.m_DripChannel);
    for (CKxGirderChannels& channel : read.m_GirderChannels)
        LoadingMember(ar, channel);
    LoadingMember(ar, read.m_MidSpanDiaphragm);
    read.KeepInStep();
    ParamCopy(read);
}

void CKxContour::KeepInStep()
{
    const int segments = m_LongitudinalStag.m_iSegmentCount;
    if (segments + 1 > CKxWebWidth::MaxSectCount)
        throw CArchiveException(CArchiveException::badSchema,
                                "segment count " + std::to_string(segments) + " needs more than " +
                                    std::to_string(CKxWebWidth::MaxSectCount) + " web section points");
    const double slope = m_BoxGriderSection.m_dWebSlope;
    m_WebWidth.m_dWebSlope = slope;
    m_ZeroBlock.m_dWebSlope = slope;
    m_SideSpanCast.m_dWebSlope = slope;
    m_ZeroBlock.m_iWebWidthMode = m_WebWidth.m_iWebWidthMode;
    m_SideSpanCast.m_iWebWidthMode = m_WebWidth.m_iWebWidthMode;
    m_WebWidth.m_iSectCount = segments + 1;
    m_BasePlateThick.DeriveEquation(GetPlateVaryLength());
}

void CKxContour::StoringOnVer01(CTextArchive& ar) const
{
    StoreMembers(ar);
}

void CKxContour::StoringOnVer01(CArchive& ar) const
{
    StoreMembers(ar);
}

int CKxContour::LoadingOnVer01(CTextArchive& ar)
{
    LoadMembers(ar);
    return 1;
}

int CKxContour::LoadingOnVer01(CArchive& ar)
{
    LoadMembers(ar);
    return 1;
}

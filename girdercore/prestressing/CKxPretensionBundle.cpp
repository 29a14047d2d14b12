#include "CKxPretensionBundle.h"

#include "CArchive.h"
#include "CKxProject.h"
#include "KxDownBendFit.h"

namespace
{
// Reports every one-down-bend tendon of a sheet whose bend runs past its
// middle. The geometry is taken on a copy: it moves the contour index.
template <typename Sheet>
void ReportDownBendsPastMiddle(const Sheet& sheet, const CKxDataOperator& owner, CString* messages, int maxCount,
                               int& count)
{
    for (int i = 0; i < sheet.m_aBundle.GetSize(); ++i)
    {
        auto probe = sheet.m_aBundle[i];
        probe.SetContourData(sheet.m_aBundle[i].GetContourData());
        if (DownBendPastMiddle(probe))
            owner.AddDataErrorInfo(DownBendPastMiddleMessage(probe), messages, maxCount, count);
    }
}
} // namespace

CKxPretensionBundle::~CKxPretensionBundle() = default;

void CKxPretensionBundle::ParamInit()
{
    m_iVersion = 1;
    m_StrandSpecifications.ParamInit();
    m_TopStrandSheet.ParamInit();
    m_WebStrandSheet.ParamInit();
    m_SideTStrandSheet.ParamInit();
    m_MidTStrandSheet.ParamInit();
    m_SideBStrandSheet.ParamInit();
    m_MidBStrandSheet.ParamInit();
    m_StrandKeySheet.ParamInit();
}

void CKxPretensionBundle::ParamClear()
{
    m_iVersion = 1;
    m_StrandSpecifications.ParamClear();
    m_TopStrandSheet.ParamClear();
    m_WebStrandSheet.ParamClear();
    m_SideTStrandSheet.ParamClear();
    m_MidTStrandSheet.ParamClear();
    m_SideBStrandSheet.ParamClear();
    m_MidBStrandSheet.ParamClear();
    m_StrandKeySheet.ParamClear();
}

void CKxPretensionBundle::InitData()
{
    m_TopStrandSheet.InitData();
    m_WebStrandSheet.InitData();
    m_SideTStrandSheet.InitData();
    m_MidTStrandSheet.InitData();
    m_SideBStrandSheet.InitData();
    m_MidBStrandSheet.InitData();
    m_StrandKeySheet.InitData();
}

int CKxPretensionBundle::GetDataErrorInfo(CString* messages, int maxCount, int& count) const
{
    const int start = count;
    m_StrandSpecifications.GetDataErrorInfo(messages, maxCount, count);
    m_TopStrandSheet.GetDataErrorInfo(messages, maxCount, count);
    m_WebStrandSheet.GetDataErrorInfo(messages, maxCount, count);
    m_SideTStrandSheet.GetDataErrorInfo(messages, maxCount, count);
    m_MidTStrandSheet.GetDataErrorInfo(messages, maxCount, count);
    ReportDownBendsPastMiddle(m_TopStrandSheet, *this, messages, maxCount, count);
    ReportDownBendsPastMiddle(m_WebStrandSheet, *this, messages, maxCount, count);
    ReportDownBendsPastMiddle(m_MidTStrandSheet, *this, messages, maxCount, count);
    m_SideBStrandSheet.GetDataErrorInfo(messages, maxCount, count);
    m_MidBStrandSheet.GetDataErrorInfo(messages, maxCount, count);
    m_StrandKeySheet.GetDataErrorInfo(messages, maxCount, count);
    return count - start;
}

void CKxPretensionBundle::ParamScale(double factor)
{
    m_StrandSpecifications.ParamScale(factor);
    m_TopStrandSheet.ParamScale(factor);
    m_WebStrandSheet.ParamScale(factor);
    m_SideTStrandSheet.ParamScale(factor);
    m_MidTStrandSheet.ParamScale(factor);
    m_SideBStrandSheet.ParamScale(factor);
    m_MidBStrandSheet.ParamScale(factor);
}

int CKxPretensionBundle::SetContourData(CKxProjectContour* view)
{
    m_TopStrandSheet.SetContourData(view);
    m_WebStrandSheet.SetContourData(view);
    m_SideTStrandSheet.SetContourData(view);
    m_MidTStrandSheet.SetContourData(view);
    m_SideBStrandSheet.SetContourData(view);
    m_MidBStrandSheet.SetContourData(view);
    return 1;
}

int CKxPretensionBundle::SetSpecifications(CKxStrandSpecifications* specifications)
{
    m_TopStrandSheet.SetSpecificationsData(specifications);
    m_WebStrandSheet.SetSpecificationsData(specifications);
    m_SideTStrandSheet.SetSpecificationsData(specifications);
    m_MidTStrandSheet.SetSpecificationsData(specifications);
    m_SideBStrandSheet.SetSpecificationsData(specifications);
    m_MidBStrandSheet.SetSpecificationsData(specifications);
    return 1;
}

int CKxPretensionBundle::GetDataFromProject(const CKxProject* project)
{
    if (!project)
        return 0;
    *this = project->m_Pretension;
    return 1;
}

void CKxPretensionBundle::ParamCorrection()
{
    const CKxStrandReserve& reserve = m_StrandSpecifications.m_StrandReserve;
    for (int i = 0; i < m_SideTStrandSheet.GetSize(); ++i)
    {
        CKxSideTBundle& bundle = m_SideTStrandSheet.m_aBundle[i];
        bundle.SetTopReserved(reserve.m_dSideTopSlab);
        bundle.SetBeamReserved(reserve.m_dSideTopBeamEnd);
        bundle.SetNoBeamReserved(reserve.m_dSideTopNoBeamEnd);
    }
    for (int i = 0; i < m_MidTStrandSheet.GetSize(); ++i)
    {
        CKxMidTBundle& bundle = m_MidTStrandSheet.m_aBundle[i];
        bundle.SetTReserved(reserve.m_dMidTopSlab);
        bundle.SetReserved(reserve.m_dMidTopNoBeamEnd);
    }
    for (int i = 0; i < m_SideBStrandSheet.GetSize(); ++i)
    {
        CKxSideBBundle& bundle = m_SideBStrandSheet.m_aBundle[i];
        bundle.SetBReserved(reserve.m_dSideBotSlab);
        bundle.SetNoBeamReserved(reserve.m_dSideBotNoBeamEnd);
    }
    for (int i = 0; i < m_MidBStrandSheet.GetSize(); ++i)
    {
        CKxMidBBundle& bundle = m_MidBStrandSheet.m_aBundle[i];
        bundle.SetBReserved(reserve.m_dMidBotSlab);
        bundle.SetReserved(reserve.m_dMidBotNoBeamEnd);
    }
}

void CKxPretensionBundle::StoringOnVer01(CArchive& ar) const
{
    StoringMember(ar, m_StrandSpecifications);
    StoringMember(ar, m_TopStrandSheet);
    StoringMember(ar, m_WebStrandSheet);
    StoringMember(ar, m_SideTStrandSheet);
    StoringMember(ar, m_MidTStrandSheet);
    StoringMember(ar, m_SideBStrandSheet);
    StoringMember(ar, m_MidBStrandSheet);
    StoringMember(ar, m_StrandKeySheet);
}

int CKxPretensionBundle::LoadingOnVer01(CArchive& ar)
{
    LoadingMember(ar, m_StrandSpecifications);
    LoadingMember(ar, m_TopStrandSheet);
    LoadingMember(ar, m_WebStrandSheet);
    LoadingMember(ar, m_SideTStrandSheet);
    LoadingMember(ar, m_MidTStrandSheet);
    LoadingMember(ar, m_SideBStrandSheet);
    LoadingMember(ar, m_MidBStrandSheet);
    LoadingMember(ar, m_StrandKeySheet);
    return 1;
}

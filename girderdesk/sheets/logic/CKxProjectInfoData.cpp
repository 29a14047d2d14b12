#include "CKxProjectInfoData.h"

#include "CKxProject.h"

namespace
{
void WriteCount(int index, int& count)
{
    if (index >= 0 && index <= CKxProjectInfoData::MaxListCount)
        count = index;
}
} // namespace

int CKxProjectInfoData::SetSheetData(const CKxProject& project)
{
    const CKxGeneral& general = project.m_General;
    m_strProjectName = general.m_ProjectInfo.m_strProjectName;
    m_strBridgeName = general.m_ProjectInfo.m_strBridgeName;
    m_strRemark = general.m_ProjectInfo.m_strRemark;
    m_iStructureType = general.m_SpanLayout.m_iStructureType;
    m_dDeckWidth = project.m_Contour.m_BoxGriderSection.m_dTopWidth;
    m_dSideSpan = general.m_SpanLayout.m_dSideSpan;
    m_dMidSpan = general.m_SpanLayout.m_dMidSpan;
    m_iMidSpanIndex = ListIndex(general.m_SpanLayout.m_iMidSpanCount);
    m_iSupportIndex = ListIndex(general.m_SupportSet.m_iSupportCount);
    m_iPierSupportIndex = ListIndex(general.m_SupportSet.m_iPierSupportCount);
    m_dSupportEdge = general.m_SupportSet.m_dSupportEdge;
    m_dPierSupportEdge = general.m_SupportSet.m_dPierSupportEdge;
    m_dEndDistance = general.m_SupportSet.m_dEndDistance;
    m_dLeftSlope = general.m_TransSlope.m_dLeftSlope;
    m_dRightSlope = general.m_TransSlope.m_dRightSlope;
    m_iSlopeMode = DeriveSlopeMode(m_dLeftSlope, m_dRightSlope);
    return 1;
}

int CKxProjectInfoData::GetSheetData(CKxProject& project) const
{
    CKxGeneral& general = project.m_General;
    general.m_ProjectInfo.m_strProjectName = m_strProjectName;
    general.m_ProjectInfo.m_strBridgeName = m_strBridgeName;
    general.m_ProjectInfo.m_strRemark = m_strRemark;
    general.m_SpanLayout.m_iStructureType = m_iStructureType;
    project.m_Contour.m_BoxGriderSection.m_dTopWidth = m_dDeckWidth;
    general.m_SpanLayout.m_dSideSpan = m_dSideSpan;
    general.m_SpanLayout.m_dMidSpan = m_dMidSpan;
    WriteCount(m_iMidSpanIndex, general.m_SpanLayout.m_iMidSpanCount);
    WriteCount(m_iSupportIndex, general.m_SupportSet.m_iSupportCount);
    WriteCount(m_iPierSupportIndex, general.m_SupportSet.m_iPierSupportCount);
    general.m_SupportSet.m_dSupportEdge = m_dSupportEdge;
    general.m_SupportSet.m_dPierSupportEdge = m_dPierSupportEdge;
    general.m_SupportSet.m_dEndDistance = m_dEndDistance;
    general.m_TransSlope.m_dLeftSlope = m_dLeftSlope;
    general.m_TransSlope.m_dRightSlope = m_dRightSlope;
    general.m_TransSlope.m_dCrownDist = m_dDeckWidth / 2.0;
    return 1;
}

int CKxProjectInfoData::ListIndex(int count)
{
    return count >= 0 && count <= MaxListCount ? count : -1;
}

int CKxProjectInfoData::DeriveSlopeMode(double left, double right)
{
    CKxTransSlope slope;
    slope.m_dLeftSlope = left;
    slope.m_dRightSlope = right;
    return slope.GetTransverseSlopeMode();
}

void CKxProjectInfoData::SetSlopeMode(int mode)
{
    m_iSlopeMode = mode;
    if (mode == CKrEnum::SlopeFlat)
        m_dLeftSlope = m_dRightSlope = 0.0;
    else if (mode == CKrEnum::SlopeSingle)
        m_dRightSlope = -m_dLeftSlope;
}

CString CKxProjectInfoData::MirrorSlopeText(const CString& left)
{
    CString text = left;
    text.Trim();
    if (text.Left(1) == L"-")
        return text.Mid(1);
    return L"-" + text;
}

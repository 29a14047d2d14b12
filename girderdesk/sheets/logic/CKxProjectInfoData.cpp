#include "CKxProjectInfoData.h"

#include "CKxProject.h"
#include "KxSheetFields.h"

namespace
{
void WriteCount(int index, int& count)
{
    if (index >= 0 && index <= CKxProjectInfoData::MaxListCount)
        count = index;
}
} // namespace

template <class Self, class Project, class F>
void CKxProjectInfoData::VisitFields(Self& data, Project& project, F f)
{
    auto& general = project.m_General;
    f(data.m_strProjectName, general.m_ProjectInfo.m_strProjectName);
    f(data.m_strBridgeName, general.m_ProjectInfo.m_strBridgeName);
    f(data.m_strRemark, general.m_ProjectInfo.m_strRemark);
    f(data.m_iStructureType, general.m_SpanLayout.m_iStructureType);
    f(data.m_dDeckWidth, project.m_Contour.m_BoxGriderSection.m_dTopWidth);
    f(data.m_dSideSpan, general.m_SpanLayout.m_dSideSpan);
    f(data.m_dMidSpan, general.m_SpanLayout.m_dMidSpan);
    f(data.m_dSupportEdge, general.m_SupportSet.m_dSupportEdge);
    f(data.m_dPierSupportEdge, general.m_SupportSet.m_dPierSupportEdge);
    f(data.m_dEndDistance, general.m_SupportSet.m_dEndDistance);
    f(data.m_dLeftSlope, general.m_TransSlope.m_dLeftSlope);
    f(data.m_dRightSlope, general.m_TransSlope.m_dRightSlope);
}

int CKxProjectInfoData::SetSheetData(const CKxProject& project)
{
    const CKxGeneral& general = project.m_General;
    VisitFields(*this, project, KxReadField());
    m_iMidSpanIndex = ListIndex(general.m_SpanLayout.m_iMidSpanCount);
    m_iSupportIndex = ListIndex(general.m_SupportSet.m_iSupportCount);
    m_iPierSupportIndex = ListIndex(general.m_SupportSet.m_iPierSupportCount);
    m_iSlopeMode = DeriveSlopeMode(m_dLeftSlope, m_dRightSlope);
    return 1;
}

int CKxProjectInfoData::GetSheetData(CKxProject& project) const
{
    CKxGeneral& general = project.m_General;
    VisitFields(*this, project, KxWriteField());
    WriteCount(m_iMidSpanIndex, general.m_SpanLayout.m_iMidSpanCount);
    WriteCount(m_iSupportIndex, general.m_SupportSet.m_iSupportCount);
    WriteCount(m_iPierSupportIndex, general.m_SupportSet.m_iPierSupportCount);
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

#include "CKxProjectInfo.h"

#include "CArchive.h"

CKxProjectInfo::CKxProjectInfo(const CKxProjectInfo& src) : CKxDataOperator(src)
{
    ParamCopy(src);
}

CKxProjectInfo& CKxProjectInfo::operator=(const CKxProjectInfo& src)
{
    ParamCopy(src);
    return *this;
}

void CKxProjectInfo::ParamInit()
{
    ParamCopy(CKxProjectInfo());
}

void CKxProjectInfo::ParamClear()
{
    m_iVersion = 1;
    m_strProjectName.Empty();
    m_strBridgeName.Empty();
    m_strRemark.Empty();
}

void CKxProjectInfo::ParamCopy(const CKxProjectInfo& src)
{
    m_iVersion = src.m_iVersion;
    m_strProjectName = src.m_strProjectName;
    m_strBridgeName = src.m_strBridgeName;
    m_strRemark = src.m_strRemark;
}

void CKxProjectInfo::StoringOnVer01(CArchive& ar) const
{
    ar << m_strProjectName << m_strBridgeName << m_strRemark;
}

int CKxProjectInfo::LoadingOnVer01(CArchive& ar)
{
    ar >> m_strProjectName >> m_strBridgeName >> m_strRemark;
    return 1;
}

#include "CKxProjectInfo.h"

#include "CArchive.h"

void CKxProjectInfo::ParamInit()
{
    *this = CKxProjectInfo();
}

void CKxProjectInfo::ParamClear()
{
    m_iVersion = 1;
    m_strProjectName.Empty();
    m_strBridgeName.Empty();
    m_strRemark.Empty();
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

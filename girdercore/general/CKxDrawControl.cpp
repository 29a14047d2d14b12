#include "CKxDrawControl.h"

#include "CArchive.h"
#include "CTextArchive.h"

void CKxDrawControl::ParamInit()
{
    *this = CKxDrawControl();
}

void CKxDrawControl::ParamClear()
{
    m_iVersion = 1;
    m_strDrawStyle = L"缺省";
    m_iFramePathMode = 0;
    m_strFrameFile.Empty();
    m_iGroup = 0;
}

void CKxDrawControl::StoringOnVer01(CTextArchive& ar) const
{
    ar << m_strDrawStyle << m_iFramePathMode << m_strFrameFile << m_iGroup;
}

void CKxDrawControl::StoringOnVer01(CArchive& ar) const
{
    ar << m_strDrawStyle << m_iFramePathMode << m_strFrameFile << m_iGroup;
}

int CKxDrawControl::LoadingOnVer01(CTextArchive& ar)
{
    ar.Read(6, &m_strDrawStyle, 0);
    ar >> m_iFramePathMode;
    ar.Read(6, &m_strFrameFile, 0);
    ar >> m_iGroup;
    return 1;
}

int CKxDrawControl::LoadingOnVer01(CArchive& ar)
{
    ar >> m_strDrawStyle >> m_iFramePathMode >> m_strFrameFile >> m_iGroup;
    return 1;
}

#include "CKxCrossAuxiliary.h"

#include "CArchive.h"
#include "CTextArchive.h"

void CKxCrossAuxiliary::ParamInit()
{
    *this = CKxCrossAuxiliary();
}

void CKxCrossAuxiliary::ParamClear()
{
    m_iVersion = 1;
    m_Bar = CKxSteelDiameter(CKrEnum::SteelHRB400, 12);
    m_iExist = 0;
}

void CKxCrossAuxiliary::StoringOnVer01(CTextArchive& ar) const
{
    StoringMember(ar, m_Bar);
    ar << m_iExist;
}

void CKxCrossAuxiliary::StoringOnVer01(CArchive& ar) const
{
    StoringMember(ar, m_Bar);
    ar << m_iExist;
}

int CKxCrossAuxiliary::LoadingOnVer01(CTextArchive& ar)
{
    LoadingMember(ar, m_Bar);
    ar >> m_iExist;
    return 1;
}

int CKxCrossAuxiliary::LoadingOnVer01(CArchive& ar)
{
    LoadingMember(ar, m_Bar);
    ar >> m_iExist;
    return 1;
}

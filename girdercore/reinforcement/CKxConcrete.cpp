#include "CKxConcrete.h"

#include "CArchive.h"
#include "CTextArchive.h"

void CKxConcrete::ParamInit()
{
    *this = CKxConcrete();
}

void CKxConcrete::ParamClear()
{
    ParamInit();
}

void CKxConcrete::ParamScale(double) {}

int CKxConcrete::GetConcreteGrade() const
{
    if (m_iGrade >= 15 && m_iGrade <= 80 && m_iGrade % 5 == 0)
        return m_iGrade;
    return 0;
}

void CKxConcrete::StoringOnVer01(CTextArchive& ar) const
{
    ar.WriteNote(L"混凝土标号");
    ar << m_iGrade;
}

void CKxConcrete::StoringOnVer01(CArchive& ar) const
{
    ar << m_iGrade;
}

int CKxConcrete::LoadingOnVer01(CTextArchive& ar)
{
    ar >> m_iGrade;
    return 1;
}

int CKxConcrete::LoadingOnVer01(CArchive& ar)
{
    ar >> m_iGrade;
    return 1;
}

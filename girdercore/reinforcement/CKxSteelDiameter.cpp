#include "CKxSteelDiameter.h"

#include "CArchive.h"
#include "CTextArchive.h"

CKxSteelDiameter::CKxSteelDiameter(int grade, int diameter)
{
    iGrade = grade;
    iDiameter = diameter;
}

void CKxSteelDiameter::ParamInit()
{
    m_iVersion = 1;
    CKrSteelDiameter::ParamInit();
}

void CKxSteelDiameter::ParamClear()
{
    m_iVersion = 1;
    CKrSteelDiameter::ParamClear();
}

void CKxSteelDiameter::StoringOnVer01(CTextArchive& ar) const
{
    ar << iGrade << iDiameter;
}

void CKxSteelDiameter::StoringOnVer01(CArchive& ar) const
{
    ar << iGrade << iDiameter;
}

int CKxSteelDiameter::LoadingOnVer01(CTextArchive& ar)
{
    ar >> iGrade >> iDiameter;
    return 1;
}

int CKxSteelDiameter::LoadingOnVer01(CArchive& ar)
{
    ar >> iGrade >> iDiameter;
    return 1;
}

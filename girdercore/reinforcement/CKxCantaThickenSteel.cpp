#include "CKxCantaThickenSteel.h"

#include "CArchive.h"
#include "CTextArchive.h"

void CKxCantaThickenSteel::ParamInit()
{
    *this = CKxCantaThickenSteel();
}

void CKxCantaThickenSteel::ParamClear()
{
    m_iVersion = 1;
    m_TransverseBar.ParamClear();
    m_LongitudinalBar.ParamClear();
}

void CKxCantaThickenSteel::StoringOnVer01(CTextArchive& ar) const
{
    StoringMember(ar, m_TransverseBar);
    StoringMember(ar, m_LongitudinalBar);
}

void CKxCantaThickenSteel::StoringOnVer01(CArchive& ar) const
{
    StoringMember(ar, m_TransverseBar);
    StoringMember(ar, m_LongitudinalBar);
}

int CKxCantaThickenSteel::LoadingOnVer01(CTextArchive& ar)
{
    LoadingMember(ar, m_TransverseBar);
    LoadingMember(ar, m_LongitudinalBar);
    return 1;
}

int CKxCantaThickenSteel::LoadingOnVer01(CArchive& ar)
{
    LoadingMember(ar, m_TransverseBar);
    LoadingMember(ar, m_LongitudinalBar);
    return 1;
}

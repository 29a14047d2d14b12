#include "CKxSteelGeneral.h"

#include "CArchive.h"
#include "CTextArchive.h"

void CKxSteelGeneral::ParamInit()
{
    m_iVersion = 1;
    m_Protection.ParamInit();
    m_Longitudinal.ParamInit();
    m_Transverse.ParamInit();
    m_Fabric.ParamInit();
    m_Stirrup.ParamInit();
    m_Auxiliary.ParamInit();
    m_Concrete.ParamInit();
    m_CheckHole.ParamInit();
    m_Chop.ParamInit();
    m_CantaThicken.ParamInit();
}

void CKxSteelGeneral::ParamClear()
{
    m_iVersion = 1;
    m_Protection.ParamClear();
    m_Longitudinal.ParamClear();
    m_Transverse.ParamClear();
    m_Fabric.ParamClear();
    m_Stirrup.ParamClear();
    m_Auxiliary.ParamClear();
    m_Concrete.ParamClear();
    m_CheckHole.ParamClear();
    m_Chop.ParamClear();
    m_CantaThicken.ParamClear();
}

int CKxSteelGeneral::GetDataErrorInfo(CString* messages, int maxCount, int& count) const
{
    const int start = count;
    m_Protection.GetDataErrorInfo(messages, maxCount, count);
    m_Longitudinal.GetDataErrorInfo(messages, maxCount, count);
    m_Transverse.GetDataErrorInfo(messages, maxCount, count);
    m_Fabric.GetDataErrorInfo(messages, maxCount, count);
    m_Stirrup.GetDataErrorInfo(messages, maxCount, count);
    m_Auxiliary.GetDataErrorInfo(messages, maxCount, count);
    m_Concrete.GetDataErrorInfo(messages, maxCount, count);
    m_CheckHole.GetDataErrorInfo(messages, maxCount, count);
    m_Chop.GetDataErrorInfo(messages, maxCount, count);
    m_CantaThicken.GetDataErrorInfo(messages, maxCount, count);
    return count - start;
}

void CKxSteelGeneral::ParamScale(double factor)
{
    m_Protection.ParamScale(factor);
    m_Longitudinal.ParamScale(factor);
    m_Transverse.ParamScale(factor);
    m_Fabric.ParamScale(factor);
    m_Stirrup.ParamScale(factor);
    m_Auxiliary.ParamScale(factor);
    m_Concrete.ParamScale(factor);
    m_CheckHole.ParamScale(factor);
    m_Chop.ParamScale(factor);
    m_CantaThicken.ParamScale(factor);
}

void CKxSteelGeneral::StoringOnVer01(CTextArchive& ar) const
{
    StoringMember(ar, m_Protection);
    StoringMember(ar, m_Longitudinal);
    StoringMember(ar, m_Transverse);
    StoringMember(ar, m_Fabric);
    StoringMember(ar, m_Stirrup);
    StoringMember(ar, m_Auxiliary);
    StoringMember(ar, m_Concrete);
    StoringMember(ar, m_CheckHole);
    StoringMember(ar, m_Chop);
    StoringMember(ar, m_CantaThicken);
}

void CKxSteelGeneral::StoringOnVer01(CArchive& ar) const
{
    StoringMember(ar, m_Protection);
    StoringMember(ar, m_Longitudinal);
    StoringMember(ar, m_Transverse);
    StoringMember(ar, m_Fabric);
    StoringMember(ar, m_Stirrup);
    StoringMember(ar, m_Auxiliary);
    StoringMember(ar, m_Concrete);
    StoringMember(ar, m_CheckHole);
    StoringMember(ar, m_Chop);
    StoringMember(ar, m_CantaThicken);
}

int CKxSteelGeneral::LoadingOnVer01(CTextArchive& ar)
{
    LoadingMember(ar, m_Protection);
    LoadingMember(ar, m_Longitudinal);
    LoadingMember(ar, m_Transverse);
    LoadingMember(ar, m_Fabric);
    LoadingMember(ar, m_Stirrup);
    LoadingMember(ar, m_Auxiliary);
    LoadingMember(ar, m_Concrete);
    LoadingMember(ar, m_CheckHole);
    LoadingMember(ar, m_Chop);
    LoadingMember(ar, m_CantaThicken);
    return 1;
}

int CKxSteelGeneral::LoadingOnVer01(CArchive& ar)
{
    LoadingMember(ar, m_Protection);
    LoadingMember(ar, m_Longitudinal);
    LoadingMember(ar, m_Transverse);
    LoadingMember(ar, m_Fabric);
    LoadingMember(ar, m_Stirrup);
    LoadingMember(ar, m_Auxiliary);
    LoadingMember(ar, m_Concrete);
    LoadingMember(ar, m_CheckHole);
    LoadingMember(ar, m_Chop);
    LoadingMember(ar, m_CantaThicken);
    return 1;
}

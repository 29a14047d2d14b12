#include "CKxSteel.h"

#include "CArchive.h"
#include "CTextArchive.h"

void CKxSteel::ParamInit()
{
    m_iVersion = 2;
    m_SteelGeneral.ParamInit();
    m_SteelCross.ParamInit();
    m_DiaphragmSteel.ParamInit();
    m_SupportSteelNet.ParamInit();
}

void CKxSteel::ParamClear()
{
    m_iVersion = 2;
    m_SteelGeneral.ParamClear();
    m_SteelCross.ParamClear();
    m_DiaphragmSteel.ParamClear();
    m_SupportSteelNet.ParamClear();
}

int CKxSteel::GetDataErrorInfo(CString* messages, int maxCount, int& count) const
{
    const int start = count;
    m_SteelGeneral.GetDataErrorInfo(messages, maxCount, count);
    m_SteelCross.GetDataErrorInfo(messages, maxCount, count);
    m_DiaphragmSteel.GetDataErrorInfo(messages, maxCount, count);
    m_SupportSteelNet.GetDataErrorInfo(messages, maxCount, count);
    return count - start;
}

void CKxSteel::ParamScale(double factor)
{
    m_SteelGeneral.ParamScale(factor);
    m_SteelCross.ParamScale(factor);
    m_DiaphragmSteel.ParamScale(factor);
    m_SupportSteelNet.ParamScale(factor);
}

void CKxSteel::StoringOnVer01(CTextArchive& ar) const
{
    StoringMember(ar, m_SteelGeneral);
    StoringMember(ar, m_SteelCross);
    StoringMember(ar, m_DiaphragmSteel);
}

void CKxSteel::StoringOnVer01(CArchive& ar) const
{
    StoringMember(ar, m_SteelGeneral);
    StoringMember(ar, m_SteelCross);
    StoringMember(ar, m_DiaphragmSteel);
}

int CKxSteel::LoadingOnVer01(CTextArchive& ar)
{
    LoadingMember(ar, m_SteelGeneral);
    LoadingMember(ar, m_SteelCross);
    LoadingMember(ar, m_DiaphragmSteel);
    return 1;
}

int CKxSteel::LoadingOnVer01(CArchive& ar)
{
    // A version-1 payload holds no bearing mesh: it keeps its values.
    LoadingMember(ar, m_SteelGeneral);
    LoadingMember(ar, m_SteelCross);
    LoadingMember(ar, m_DiaphragmSteel);
    return 1;
}

void CKxSteel::StoringOnVer02(CArchive& ar) const
{
    StoringMember(ar, m_SteelGeneral);
    StoringMember(ar, m_SteelCross);
    StoringMember(ar, m_DiaphragmSteel);
    StoringMember(ar, m_SupportSteelNet);
}

int CKxSteel::LoadingOnVer02(CArchive& ar)
{
    LoadingMember(ar, m_SteelGeneral);
    LoadingMember(ar, m_SteelCross);
    LoadingMember(ar, m_DiaphragmSteel);
    LoadingMember(ar, m_SupportSteelNet);
    return 1;
}

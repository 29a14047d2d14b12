#include "CKxSteelCross.h"

#include "CArchive.h"
#include "CTextArchive.h"

void CKxSteelCross::ParamInit()
{
    m_iVersion = 1;
    m_SupportSteelNet.ParamInit();
    m_Protection.ParamInit();
    m_Skeleton.ParamInit();
    m_Stirrup.ParamInit();
    m_Side.ParamInit();
    m_Tension.ParamInit();
    m_Channels.ParamInit();
    m_Auxiliary.ParamInit();
}

void CKxSteelCross::ParamClear()
{
    m_iVersion = 1;
    m_SupportSteelNet.ParamClear();
    m_Protection.ParamClear();
    m_Skeleton.ParamClear();
    m_Stirrup.ParamClear();
    m_Side.ParamClear();
    m_Tension.ParamClear();
    m_Channels.ParamClear();
    m_Auxiliary.ParamClear();
}

int CKxSteelCross::GetDataErrorInfo(CString* messages, int maxCount, int& count) const
{
    const int start = count;
    m_SupportSteelNet.GetDataErrorInfo(messages, maxCount, count);
    m_Protection.GetDataErrorInfo(messages, maxCount, count);
    m_Skeleton.GetDataErrorInfo(messages, maxCount, count);
    m_Stirrup.GetDataErrorInfo(messages, maxCount, count);
    m_Side.GetDataErrorInfo(messages, maxCount, count);
    m_Tension.GetDataErrorInfo(messages, maxCount, count);
    m_Channels.GetDataErrorInfo(messages, maxCount, count);
    m_Auxiliary.GetDataErrorInfo(messages, maxCount, count);
    return count - start;
}

void CKxSteelCross::ParamScale(double factor)
{
    m_SupportSteelNet.ParamScale(factor);
    m_Protection.ParamScale(factor);
    m_Skeleton.ParamScale(factor);
    m_Stirrup.ParamScale(factor);
    m_Side.ParamScale(factor);
    m_Tension.ParamScale(factor);
    m_Channels.ParamScale(factor);
    m_Auxiliary.ParamScale(factor);
}

void CKxSteelCross::StoringOnVer01(CTextArchive& ar) const
{
    StoringMember(ar, m_SupportSteelNet);
    StoringMember(ar, m_Protection);
    StoringMember(ar, m_Skeleton);
    StoringMember(ar, m_Stirrup);
    StoringMember(ar, m_Side);
    StoringMember(ar, m_Tension);
    StoringMember(ar, m_Channels);
    StoringMember(ar, m_Auxiliary);
}

void CKxSteelCross::StoringOnVer01(CArchive& ar) const
{
    StoringMember(ar, m_SupportSteelNet);
    StoringMember(ar, m_Protection);
    StoringMember(ar, m_Skeleton);
    StoringMember(ar, m_Stirrup);
    StoringMember(ar, m_Side);
    StoringMember(ar, m_Tension);
    StoringMember(ar, m_Channels);
    StoringMember(ar, m_Auxiliary);
}

int CKxSteelCross::LoadingOnVer01(CTextArchive& ar)
{
    LoadingMember(ar, m_SupportSteelNet);
    LoadingMember(ar, m_Protection);
    LoadingMember(ar, m_Skeleton);
    LoadingMember(ar, m_Stirrup);
    LoadingMember(ar, m_Side);
    LoadingMember(ar, m_Tension);
    LoadingMember(ar, m_Channels);
    LoadingMember(ar, m_Auxiliary);
    return 1;
}

int CKxSteelCross::LoadingOnVer01(CArchive& ar)
{
    LoadingMember(ar, m_SupportSteelNet);
    LoadingMember(ar, m_Protection);
    LoadingMember(ar, m_Skeleton);
    LoadingMember(ar, m_Stirrup);
    LoadingMember(ar, m_Side);
    LoadingMember(ar, m_Tension);
    LoadingMember(ar, m_Channels);
    LoadingMember(ar, m_Auxiliary);
    return 1;
}

#include "CKxStrandSpecifications.h"

#include <iterator>

#include "CArchive.h"

void CKxStrandSpecifications::ParamInit()
{
    *this = CKxStrandSpecifications();
}

void CKxStrandSpecifications::ParamClear()
{
    m_iVersion = 1;
    m_iDiameter = Diameter12_7;
    m_dWorkLen = 0.0;
    m_dTensileStress = 0.0;
    m_dReboundModulus = 0.0;
    m_iDefaultProngNum = 0;
    m_StrandReserve.ParamClear();
}

int CKxStrandSpecifications::GetDataErrorInfo(CString* messages, int maxCount, int& count) const
{
    const int start = count;
    if (m_dWorkLen <= 0.0)
        AddDataErrorInfo(CString(L"E预应力钢束工作长度小于等于0"), messages, maxCount, count);
    if (m_dTensileStress <= 0.0)
        AddDataErrorInfo(CString(L"E预应力钢束张拉控制应力小于等于0"), messages, maxCount, count);
    if (m_dReboundModulus <= 0.0)
        AddDataErrorInfo(CString(L"E预应力钢束弹模小于等于0"), messages, maxCount, count);
    if (m_iDefaultProngNum < 1)
        AddDataErrorInfo(CString(L"E预应力钢束缺省股数小于等于0"), messages, maxCount, count);
    return count - start;
}

void CKxStrandSpecifications::ParamScale(double factor)
{
    m_dWorkLen *= factor;
    m_StrandReserve.ParamScale(factor);
}

CString CKxStrandSpecifications::DiameterText(int diameter)
{
    static const wchar_t* const kTexts[] = {L"12.7", L"12.9", L"15.24", L"15.7", L"17.8", L"21.8", L"28.0"};
    if (diameter < 0 || diameter >= static_cast<int>(std::size(kTexts)))
        return kTexts[0];
    return kTexts[diameter];
}

int CKxStrandSpecifications::SetDiameter(BundleDiameter diameter)
{
    m_iDiameter = diameter;
    return 1;
}

int CKxStrandSpecifications::SetWorkLen(double length)
{
    m_dWorkLen = length;
    return 1;
}

int CKxStrandSpecifications::SetTensileStress(double stress)
{
    m_dTensileStress = stress;
    return 1;
}

int CKxStrandSpecifications::SetReboundModulus(double modulus)
{
    m_dReboundModulus = modulus;
    return 1;
}

int CKxStrandSpecifications::SetDefaultProngNum(int count)
{
    m_iDefaultProngNum = count;
    return 1;
}

void CKxStrandSpecifications::StoringOnVer01(CArchive& ar) const
{
    ar << m_iDiameter << m_dWorkLen << m_dTensileStress << m_dReboundModulus << m_iDefaultProngNum;
    StoringMember(ar, m_StrandReserve);
}

int CKxStrandSpecifications::LoadingOnVer01(CArchive& ar)
{
    ar >> m_iDiameter >> m_dWorkLen >> m_dTensileStress >> m_dReboundModulus >> m_iDefaultProngNum;
    LoadingMember(ar, m_StrandReserve);
    return 1;
}

int CKxStrandSpecifications::LoadingOnVer02(CArchive& ar)
{
    LoadingOnVer01(ar);
    double clearSpacing = 0.0;
    ar >> clearSpacing;
    return 1;
}

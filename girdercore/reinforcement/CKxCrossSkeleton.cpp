#include "CKxCrossSkeleton.h"

#include "CArchive.h"
#include "CTextArchive.h"

void CKxCrossSkeleton::ParamInit()
{
    *this = CKxCrossSkeleton();
}

void CKxCrossSkeleton::ParamClear()
{
    m_iVersion = 1;
    // 12 mm like every cleared cross-beam bar but the stirrups, not the 28 mm default.
    m_Bar = CKxSteelDiameter(CKrEnum::SteelHRB400, 12);
    m_iRabbetPieceCount = 0;
    m_iOtherPieceCount = 0;
    m_iRabbetTopLayers = 0;
    m_iOtherTopLayers = 0;
    m_dTopArmLength = 0.0;
    m_iRabbetBottomLayers = 0;
    m_iOtherBottomLayers = 0;
    m_dBottomIndent = 0.0;
}

int CKxCrossSkeleton::GetDataErrorInfo(CString* messages, int maxCount, int& count) const
{
    const int start = count;
    if (m_iRabbetPieceCount < 0)
        AddDataErrorInfo(L"E槽口骨架片数小于0", messages, maxCount, count);
    if (m_iOtherPieceCount < 0)
        AddDataErrorInfo(L"E非槽口骨架片数小于0", messages, maxCount, count);
    if (m_iRabbetTopLayers < 0)
        AddDataErrorInfo(L"E槽口顶板加强钢筋层数小于0", messages, maxCount, count);
    if (m_iOtherTopLayers < 0)
        AddDataErrorInfo(L"E非槽口顶板加强钢筋层数小于0", messages, maxCount, count);
    if (m_dTopArmLength < 0.0)
        AddDataErrorInfo(L"E顶板加强钢筋悬臂长度小于0", messages, maxCount, count);
    if (m_iRabbetBottomLayers < 0)
        AddDataErrorInfo(L"E槽口底板加强钢筋层数小于0", messages, maxCount, count);
    if (m_iOtherBottomLayers < 0)
        AddDataErrorInfo(L"E非槽口底板加强钢筋层数小于0", messages, maxCount, count);
    if (m_dBottomIndent < 0.0)
        AddDataErrorInfo(L"E底板加强钢筋缩进值小于0", messages, maxCount, count);
    return count - start;
}

void CKxCrossSkeleton::ParamScale(double factor)
{
    m_dTopArmLength *= factor;
    m_dBottomIndent *= factor;
}

void CKxCrossSkeleton::StoringOnVer01(CTextArchive& ar) const
{
    StoringMember(ar, m_Bar);
    ar << m_iRabbetPieceCount << m_iOtherPieceCount << m_iRabbetTopLayers << m_iOtherTopLayers
        << m_dTopArmLength << m_iRabbetBottomLayers << m_iOtherBottomLayers << m_dBottomIndent;
}

void CKxCrossSkeleton::StoringOnVer01(CArchive& ar) const
{
    StoringMember(ar, m_Bar);
    ar << m_iRabbetPieceCount << m_iOtherPieceCount << m_iRabbetTopLayers << m_iOtherTopLayers
        << m_dTopArmLength << m_iRabbetBottomLayers << m_iOtherBottomLayers << m_dBottomIndent;
}

int CKxCrossSkeleton::LoadingOnVer01(CTextArchive& ar)
{
    LoadingMember(ar, m_Bar);
    ar >> m_iRabbetPieceCount >> m_iOtherPieceCount >> m_iRabbetTopLayers >> m_iOtherTopLayers
        >> m_dTopArmLength >> m_iRabbetBottomLayers >> m_iOtherBottomLayers >> m_dBottomIndent;
    return 1;
}

int CKxCrossSkeleton::LoadingOnVer01(CArchive& ar)
{
    LoadingMember(ar, m_Bar);
    ar >> m_iRabbetPieceCount >> m_iOtherPieceCount >> m_iRabbetTopLayers >> m_iOtherTopLayers
        >> m_dTopArmLength >> m_iRabbetBottomLayers >> m_iOtherBottomLayers >> m_dBottomIndent;
    return 1;
}

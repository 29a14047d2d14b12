#include "CKxStrandSpecifications.h"
#include "KxParamLists.h"
#include "KxParamRows.h"

using KxParamRows::Real;

int BuildStrandReserveItems(CKxGridParamItem* root, CKxStrandSpecifications* specifications)
{
    CKxStrandReserve& r = specifications->m_StrandReserve;
    const wchar_t* const toTop = L"钢束距离箱梁顶板的竖向值";
    const wchar_t* const toBottom = L"钢束距离箱梁底板的竖向值";
    const wchar_t* const fromJoint = L"钢束张拉端距离梁段施工缝的水平预留值";
    const wchar_t* const fromJointNotEnd = L"钢束张拉端（非梁端）距离梁段施工缝的水平预留值";

    CKxGridParamItem* sideTop = root->AddGroup(L"边跨顶板束（边跨合拢顶板束）间距", L"边跨顶板间距参数");
    Real(sideTop, L"距离顶板", toTop, &r.m_dSideTopSlab, L"E");
    Real(sideTop, L"梁端锚具", L"钢束张拉端（梁端）距离箱梁端部的水平预留值", &r.m_dSideTopBeamEnd, L"F");
    Real(sideTop, L"非梁端锚", fromJointNotEnd, &r.m_dSideTopNoBeamEnd, L"F");

    CKxGridParamItem* midTop = root->AddGroup(L"合拢顶板束（中跨合拢顶板束）间距", L"中跨顶板间距参数");
    Real(midTop, L"距离顶板", toTop, &r.m_dMidTopSlab, L"E");
    Real(midTop, L"非梁端锚具", fromJoint, &r.m_dMidTopNoBeamEnd, L"F");

    CKxGridParamItem* sideBottom = root->AddGroup(L"边跨底板束（边跨合拢底板束）间距", L"边跨底板间距参数");
    Real(sideBottom, L"距离底板", toBottom, &r.m_dSideBotSlab, L"E");
    Real(sideBottom, L"非梁端锚", fromJointNotEnd, &r.m_dSideBotNoBeamEnd, L"F");

    CKxGridParamItem* midBottom = root->AddGroup(L"中跨底板束（中跨合拢底板束）间距", L"中跨底板间距参数");
    Real(midBottom, L"距离底板", toBottom, &r.m_dMidBotSlab, L"E");
    Real(midBottom, L"非梁端锚具", fromJoint, &r.m_dMidBotNoBeamEnd, L"F");
    return 0;
}

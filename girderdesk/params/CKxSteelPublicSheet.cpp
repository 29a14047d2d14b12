#include "CKxSteelPublicSheet.h"

#include "KxParamLists.h"

void CKxSteelProtectPage::BuildParams()
{
    m_root.RemoveAllChildren();
    BuildCoverItems(&m_root, m_pProtection, m_pProject);
}

void CKxSteelLongitudinalPage::BuildParams()
{
    m_root.RemoveAllChildren();
    BuildLongitudinalSteelItems(&m_root, m_pLongitudinal);
}

void CKxSteelTransversePage::BuildParams()
{
    m_root.RemoveAllChildren();
    BuildTransverseSteelItems(&m_root, m_pTransverse);
}

void CKxSteelPertainPage::BuildParams()
{
    m_root.RemoveAllChildren();
    CKxSteelGeneral& g = *m_pGeneral;
    BuildAuxiliarySteelItems(&m_root, &g.m_Fabric, &g.m_Stirrup, &g.m_Auxiliary, &g.m_Concrete, &g.m_CheckHole,
                             &g.m_Chop, &g.m_CantaThicken);
}

CKxSteelPublicSheet::CKxSteelPublicSheet()
{
    auto* protect = new CKxSteelProtectPage;
    protect->m_pProtection = &m_objSteelGeneral.m_Protection;
    AddPage(protect, L"保护层");
    auto* longitudinal = new CKxSteelLongitudinalPage;
    longitudinal->m_pLongitudinal = &m_objSteelGeneral.m_Longitudinal;
    AddPage(longitudinal, L"纵向钢筋");
    auto* transverse = new CKxSteelTransversePage;
    transverse->m_pTransverse = &m_objSteelGeneral.m_Transverse;
    AddPage(transverse, L"横向钢筋");
    auto* pertain = new CKxSteelPertainPage;
    pertain->m_pGeneral = &m_objSteelGeneral;
    AddPage(pertain, L"其他钢筋");
}

CKxSteelPublicSheet::~CKxSteelPublicSheet()
{
    DestroyPages();
}

#include "CKxSteelSheets.h"

#include "KxParamLists.h"

void CKxSteelEndPage::BuildParams()
{
    m_root.RemoveAllChildren();
    BuildSteelCrossItems(&m_root, m_pSteelCross);
}

void CKxSteelMidPage::BuildParams()
{
    m_root.RemoveAllChildren();
    BuildDiaphragmSteelItems(&m_root, m_pDiaphragmSteel);
}

void CKxSteelSetPage::BuildParams()
{
    m_root.RemoveAllChildren();
    BuildSupportNetItems(&m_root, m_pSupportSteelNet);
}

CKxSteelEndSheet::CKxSteelEndSheet()
{
    auto* page = new CKxSteelEndPage;
    page->m_pSteelCross = &m_objSteelCross;
    AddPage(page, L"端横梁");
}

CKxSteelEndSheet::~CKxSteelEndSheet()
{
    DestroyPages();
}

CKxSteelMidSheet::CKxSteelMidSheet()
{
    auto* page = new CKxSteelMidPage;
    page->m_pDiaphragmSteel = &m_objDiaphragmSteel;
    AddPage(page, L"横隔板");
}

CKxSteelMidSheet::~CKxSteelMidSheet()
{
    DestroyPages();
}

CKxSteelSetSheet::CKxSteelSetSheet()
{
    auto* page = new CKxSteelSetPage;
    page->m_pSupportSteelNet = &m_objSupportSteelNet;
    AddPage(page, L"钢筋网");
}

CKxSteelSetSheet::~CKxSteelSetSheet()
{
    DestroyPages();
}

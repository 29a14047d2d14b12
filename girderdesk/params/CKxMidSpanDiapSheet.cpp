#include "CKxMidSpanDiapSheet.h"

#include "KxParamLists.h"

void CKxMidSpanDiapPage::BuildParams()
{
    m_root.RemoveAllChildren();
    BuildMidDiaphragmItems(&m_root, m_pMidSpanDiaphragm, m_pProject);
}

CKxMidSpanDiapSheet::CKxMidSpanDiapSheet()
{
    auto* page = new CKxMidSpanDiapPage;
    page->m_pMidSpanDiaphragm = &m_objMidSpanDiaphragm;
    AddPage(page, L"横隔板");
}

CKxMidSpanDiapSheet::~CKxMidSpanDiapSheet()
{
    DestroyPages();
}

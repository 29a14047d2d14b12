#include "CKxSideCastSheet.h"

#include "KxParamLists.h"

void CKxSideCastPage::BuildParams()
{
    m_root.RemoveAllChildren();
    BuildSideCastItems(&m_root, m_pSideSpanCast, m_pProject);
}

CKxSideCastSheet::CKxSideCastSheet()
{
    auto* page = new CKxSideCastPage;
    page->m_pSideSpanCast = &m_objSideSpanCast;
    AddPage(page, L"现浇段");
}

CKxSideCastSheet::~CKxSideCastSheet()
{
    DestroyPages();
}

#include "CKxSideCastSheet.h"

#include "CKxRecordPage.h"
#include "KxParamLists.h"

CKxSideCastSheet::CKxSideCastSheet()
{
    AddPage(new CKxRecordPage<CKxSideSpanCast>(5, 0, &m_objSideSpanCast, BuildSideCastItems), L"现浇段");
}

CKxSideCastSheet::~CKxSideCastSheet()
{
    DestroyPages();
}

#include "CKxMidSpanDiapSheet.h"

#include "CKxRecordPage.h"
#include "KxParamLists.h"

CKxMidSpanDiapSheet::CKxMidSpanDiapSheet()
{
    AddPage(new CKxRecordPage<CKxMidSpanDiaphragm>(7, 0, &m_objMidSpanDiaphragm, BuildMidDiaphragmItems), L"横隔板");
}

CKxMidSpanDiapSheet::~CKxMidSpanDiapSheet()
{
    DestroyPages();
}

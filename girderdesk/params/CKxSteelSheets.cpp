#include "CKxSteelSheets.h"

#include "CKxRecordPage.h"
#include "KxParamLists.h"

CKxSteelEndSheet::CKxSteelEndSheet()
{
    AddPage(new CKxRecordPage<CKxSteelCross>(23, 3, &m_objSteelCross, BuildSteelCrossItems), L"端横梁");
}

CKxSteelEndSheet::~CKxSteelEndSheet()
{
    DestroyPages();
}

CKxSteelMidSheet::CKxSteelMidSheet()
{
    AddPage(new CKxRecordPage<CKxDiaphragmSteel>(24, 3, &m_objDiaphragmSteel, BuildDiaphragmSteelItems), L"横隔板");
}

CKxSteelMidSheet::~CKxSteelMidSheet()
{
    DestroyPages();
}

CKxSteelSetSheet::CKxSteelSetSheet()
{
    AddPage(new CKxRecordPage<CKxSupportSteelNet>(25, 3, &m_objSupportSteelNet, BuildSupportNetItems), L"钢筋网");
}

CKxSteelSetSheet::~CKxSteelSetSheet()
{
    DestroyPages();
}

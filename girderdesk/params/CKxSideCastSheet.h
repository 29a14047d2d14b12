#pragma once
// "边跨现浇段": the side-span cast-in-place segment on one page, "现浇段",
// over the sheet's own copy. A window header.
#include "CKxGridTabSheet.h"
#include "CKxSideSpanCast.h"

class CKxSideCastSheet : public CKxGridTabSheet
{
public:
    CKxSideCastSheet();
    ~CKxSideCastSheet() override;

    CString GetSheetTitle() const override { return L"边跨现浇段"; }

    CKxSideSpanCast m_objSideSpanCast;
};

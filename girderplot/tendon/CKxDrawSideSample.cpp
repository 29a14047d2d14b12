#include "CKxDrawSideSample.h"

#include "CKxStrandBundle.h"

GIRDERPLOT_BEGIN_NAMESPACE

CKxDrawSideSample::CKxDrawSideSample(const wchar_t* code, const wchar_t* family) : m_code(code), m_family(family)
{
}

CString CKxDrawSideSample::GetSheetName() const
{
    return CString(m_family) + L"大样";
}

CString CKxDrawSideSample::GetTableTitle(int table) const
{
    return CString(m_family) + (table == 0 ? L"竖弯参数表" : L"平弯参数表");
}

int CKxDrawSideSample::GetTableRow(int table, CKxStrandBundle& bundle, CKxStrandTableRowItem& row)
{
    if (table == 0)
        return bundle.GetStrandRowItem(row);
    return GetPlanRow(bundle, row);
}

CString CKxDrawSideSample::GetShapeTitle(bool plan, int style) const
{
    const CString pattern = CString(m_family) + (plan ? L"%s平弯大样" : L"%s竖弯大样");
    return GetStyleTitle(plan, style, pattern);
}

GIRDERPLOT_END_NAMESPACE

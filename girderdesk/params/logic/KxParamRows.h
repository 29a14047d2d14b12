#pragma once
// Short forms the list builders append rows with: every real and integer row
// carries the range text of its list, choices and listed integers their
// options.
#include "CKxGridParamItem.h"
#include "KxParamLists.h"

class CKxSteelDiameter;

namespace KxParamRows
{
inline CKxGridParamItem* Real(CKxGridParamItem* group, const wchar_t* name, const wchar_t* description, double* field,
                              const wchar_t* symbol = L"", KxEnableRule rule = nullptr, int code = 0,
                              const void* object = nullptr, const wchar_t* range = KxParamOptions::kRange)
{
    return group->AddItem(name, description, CKxGridParamItem::KindReal, field, range, symbol, 1, rule, code, object);
}

inline CKxGridParamItem* Integer(CKxGridParamItem* group, const wchar_t* name, const wchar_t* description, int* field)
{
    return group->AddItem(name, description, CKxGridParamItem::KindInteger, field, KxParamOptions::kRange, L"", 1);
}

inline CKxGridParamItem* Choice(CKxGridParamItem* group, const wchar_t* name, const wchar_t* description, int* field,
                                const wchar_t* options, KxEnableRule rule = nullptr, int code = 0,
                                const void* object = nullptr)
{
    return group->AddItem(name, description, CKxGridParamItem::KindChoice, field, options, L"", 1, rule, code, object);
}

inline CKxGridParamItem* Listed(CKxGridParamItem* group, const wchar_t* name, const wchar_t* description, int* field,
                                const wchar_t* options)
{
    return group->AddItem(name, description, CKxGridParamItem::KindListed, field, options, L"", 1);
}

// A bar's two rows: its grade as a choice, then its diameter from the list,
// both named `name` and without symbol.
void BarPair(CKxGridParamItem* group, const CString& name, const CString& gradeDescription,
             const CString& diameterDescription, CKxSteelDiameter& bar);
} // namespace KxParamRows

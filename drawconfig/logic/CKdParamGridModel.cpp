#include "CKdParamGridModel.h"

#include "CArray.h"
#include "CKdParamItem.h"

namespace
{
// The last choice "${*}" lets the user type other text besides the list.
const wchar_t* const kFreeTextMark = L"${*}";

bool HoldsValue(const CKdParamItem& item)
{
    switch (item.m_Type)
    {
    case CKdParamItem::TypeReal:
    case CKdParamItem::TypeText:
    case CKdParamItem::TypeList:
    case CKdParamItem::TypeInteger: return item.m_pValue != nullptr;
    default: return false;
    }
}

// What a row of item offers and accepts.
CKdRowRule RuleOf(const CKdParamItem& item)
{
    CKdRowRule rule;
    switch (item.m_Type)
    {
    case CKdParamItem::TypeReal: rule.m_kind = CKdRowRule::Kind::Real; break;
    case CKdParamItem::TypeList: rule.m_kind = CKdRowRule::Kind::Choice; break;
    case CKdParamItem::TypeInteger: rule.m_kind = CKdRowRule::Kind::Integer; break;
    default: rule.m_kind = CKdRowRule::Kind::Text; break;
    }
    // A range without a bar ("(0,1000]") is an interval, not a list.
    const bool listed = item.m_Type == CKdParamItem::TypeList || item.m_strRange.Find(L'|') >= 0;
    if (listed && item.m_Type != CKdParamItem::TypeReal)
    {
        CStringArray pieces;
        CKdParamItem::GetListString(pieces, item.m_strRange);
        for (int k = 0; k < pieces.GetSize(); ++k)
            rule.m_options.push_back(pieces[k]);
        rule.m_bFreeText = false;
        if (!rule.m_options.empty() && rule.m_options.back() == kFreeTextMark)
        {
            rule.m_options.pop_back();
            rule.m_bFreeText = true;
        }
    }
    return rule;
}
}

bool CKdParamGridRow::IsGroup() const
{
    return item && item->m_Type == CKdParamItem::TypeGroup;
}

CString CKdParamGridModel::ValueText(const CKdParamItem& item)
{
    return HoldsValue(item) ? RuleOf(item).ShowValue(item.m_pValue) : CString();
}

void CKdParamGridModel::Append(const CKdParamItem& item, int parent)
{
    CKdParamGridRow row;
    row.item = &item;
    if (item.m_Type == CKdParamItem::TypeGroup)
    {
        const int index = m_rows.Append(row, parent, CString());
        for (int k = 0; k < item.GetItemCount(); ++k)
            Append(*item.ItemIndex(k), index);
        return;
    }
    row.m_rule = RuleOf(item);
    m_rows.Append(row, parent, HoldsValue(item) ? row.m_rule.ShowValue(item.m_pValue) : CString());
}

void CKdParamGridModel::ShowGroupItems(const CKdParamItem& group)
{
    for (int k = 0; k < group.GetItemCount(); ++k)
        Append(*group.ItemIndex(k), -1);
}

CKdParamGridModel::Check CKdParamGridModel::CheckText(const CKdParamGridRow& row, const CString& text)
{
    if (!row.item || row.IsGroup())
        return Check::Accepted;
    // Leaving the shown text is always possible: nothing is written then.
    if (text == row.shown)
        return Check::Accepted;
    return row.m_rule.CheckText(text);
}

CKdParamGridModel::Check CKdParamGridModel::SetText(CKdParamGridRow& row, const CString& text)
{
    const Check check = CheckText(row, text);
    if (check == Check::Accepted)
        row.typed = text;
    return check;
}

CString CKdParamGridModel::CheckMessage(Check check, const CKdParamGridRow& row)
{
    const CString name = row.item ? row.item->m_strName : CString();
    CString text;
    if (check == Check::NotANumber)
        text.Format(L"“%s”需要输入数值。", name.GetString());
    else if (check == Check::NotAnOption)
        text.Format(L"“%s”只能选择列表中的值。", name.GetString());
    return text;
}

int CKdParamGridModel::StoreGridValues()
{
    return m_rows.WriteBack([](const CKdParamGridRow& row)
                            { return row.item && HoldsValue(*row.item) && row.m_rule.StoreText(row.typed, row.item->m_pValue); });
}

CKdParamGridRow* CKdParamGridModel::Row(const std::vector<int>& path)
{
    int row = -1;
    for (int index : path)
    {
        const std::vector<int> below = m_rows.Children(row);
        if (index < 0 || index >= static_cast<int>(below.size()))
            return nullptr;
        row = below[static_cast<size_t>(index)];
    }
    return m_rows.Has(row) ? &m_rows.At(row) : nullptr;
}

#include "CKdParamGridModel.h"

#include "CArray.h"
#include "CKdParamItem.h"
#include "KoNumberText.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace
{
// The last choice "${*}" lets the user type other text besides the list.
const wchar_t* const kFreeTextMark = L"${*}";

int IndexOf(const std::vector<CString>& options, const CString& text)
{
    for (size_t k = 0; k < options.size(); ++k)
    {
        if (options[k] == text)
            return static_cast<int>(k);
    }
    return -1;
}

std::vector<CString> Split(const CString& range)
{
    CStringArray pieces;
    CKdParamItem::GetListString(pieces, range);
    std::vector<CString> out;
    for (int k = 0; k < pieces.GetSize(); ++k)
        out.push_back(pieces[k]);
    return out;
}
}

bool CKdParamGridRow::IsGroup() const
{
    return m_pItem && m_pItem->m_Type == CKdParamItem::TypeGroup;
}

CString CKdParamGridModel::FormatReal(double value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.3f", value);
    std::string text = buffer;
    if (text.find('.') != std::string::npos)
    {
        while (!text.empty() && text.back() == '0')
            text.pop_back();
        if (!text.empty() && text.back() == '.')
            text.pop_back();
    }
    if (text == "-0")
        text = "0";
    return CString::FromUtf8(text);
}

bool CKdParamGridModel::ReadReal(const CString& text, double& value)
{
    return ReadNumberText(text, value);
}

bool CKdParamGridModel::ReadInteger(const CString& text, int& value)
{
    return ReadIntegerText(text, value);
}

CString CKdParamGridModel::ValueText(const CKdParamItem& item)
{
    if (item.m_pValue == nullptr)
        return CString();
    switch (item.m_Type)
    {
    case CKdParamItem::TypeReal: return FormatReal(*static_cast<const double*>(item.m_pValue));
    case CKdParamItem::TypeText: return *static_cast<const CString*>(item.m_pValue);
    case CKdParamItem::TypeList:
    {
        const std::vector<CString> options = Split(item.m_strRange);
        const int index = *static_cast<const int*>(item.m_pValue);
        return index >= 0 && index < static_cast<int>(options.size()) ? options[static_cast<size_t>(index)]
                                                                       : CString();
    }
    case CKdParamItem::TypeInteger:
    {
        CString text;
        text.Format(L"%d", *static_cast<const int*>(item.m_pValue));
        return text;
    }
    default: return CString();
    }
}

CKdParamGridRow CKdParamGridModel::MakeRow(const CKdParamItem& item)
{
    CKdParamGridRow row;
    row.m_pItem = &item;
    if (item.m_Type == CKdParamItem::TypeGroup)
    {
        for (int k = 0; k < item.GetItemCount(); ++k)
            row.m_children.push_back(MakeRow(*item.ItemIndex(k)));
        return row;
    }
    row.m_strShown = row.m_strText = ValueText(item);
    // A range without a bar ("(0,1000]") is an interval, not a list.
    const bool listed = item.m_Type == CKdParamItem::TypeList || item.m_strRange.Find(L'|') >= 0;
    if (listed && item.m_Type != CKdParamItem::TypeReal)
    {
        row.m_options = Split(item.m_strRange);
        row.m_bFreeText = false;
        if (!row.m_options.empty() && row.m_options.back() == kFreeTextMark)
        {
            row.m_options.pop_back();
            row.m_bFreeText = true;
        }
    }
    return row;
}

void CKdParamGridModel::ShowGroupItems(const CKdParamItem& group)
{
    for (int k = 0; k < group.GetItemCount(); ++k)
        m_rows.push_back(MakeRow(*group.ItemIndex(k)));
}

CKdParamGridModel::Check CKdParamGridModel::CheckText(const CKdParamGridRow& row, const CString& text)
{
    if (!row.m_pItem || row.IsGroup())
        return Check::Accepted;
    // Leaving the shown text is always possible: nothing is written then.
    if (text == row.m_strShown)
        return Check::Accepted;
    switch (row.m_pItem->m_Type)
    {
    case CKdParamItem::TypeReal:
    {
        double value = 0;
        return ReadReal(text, value) ? Check::Accepted : Check::NotANumber;
    }
    case CKdParamItem::TypeInteger:
    {
        int value = 0;
        if (!ReadInteger(text, value))
            return Check::NotANumber;
        return row.m_bFreeText || IndexOf(row.m_options, text) >= 0 ? Check::Accepted : Check::NotAnOption;
    }
    case CKdParamItem::TypeList:
        // A choice is stored as its index: text outside the list has none.
        return IndexOf(row.m_options, text) >= 0 ? Check::Accepted : Check::NotAnOption;
    default:
        return row.m_bFreeText || IndexOf(row.m_options, text) >= 0 ? Check::Accepted : Check::NotAnOption;
    }
}

CKdParamGridModel::Check CKdParamGridModel::SetText(CKdParamGridRow& row, const CString& text)
{
    const Check check = CheckText(row, text);
    if (check == Check::Accepted)
        row.m_strText = text;
    return check;
}

CString CKdParamGridModel::CheckMessage(Check check, const CKdParamGridRow& row)
{
    const CString name = row.m_pItem ? row.m_pItem->m_strName : CString();
    CString text;
    if (check == Check::NotANumber)
        text.Format(L"“%s”需要输入数值。", name.GetString());
    else if (check == Check::NotAnOption)
        text.Format(L"“%s”只能选择列表中的值。", name.GetString());
    return text;
}

int CKdParamGridModel::StoreRows(std::vector<CKdParamGridRow>& rows)
{
    int stored = 0;
    for (CKdParamGridRow& row : rows)
    {
        if (row.IsGroup())
        {
            stored += StoreRows(row.m_children);
            continue;
        }
        if (!row.IsEdited() || !row.m_pItem || !row.m_pItem->m_pValue ||
            CheckText(row, row.m_strText) != Check::Accepted)
            continue;
        void* value = row.m_pItem->m_pValue;
        switch (row.m_pItem->m_Type)
        {
        case CKdParamItem::TypeReal: ReadReal(row.m_strText, *static_cast<double*>(value)); break;
        case CKdParamItem::TypeText: *static_cast<CString*>(value) = row.m_strText; break;
        case CKdParamItem::TypeList: *static_cast<int*>(value) = IndexOf(row.m_options, row.m_strText); break;
        case CKdParamItem::TypeInteger: ReadInteger(row.m_strText, *static_cast<int*>(value)); break;
        default: continue;
        }
        // The value now is what the grid shows.
        row.m_strShown = row.m_strText;
        ++stored;
    }
    return stored;
}

int CKdParamGridModel::StoreGridValues()
{
    return StoreRows(m_rows);
}

CKdParamGridRow* CKdParamGridModel::Row(const std::vector<int>& path)
{
    std::vector<CKdParamGridRow>* rows = &m_rows;
    CKdParamGridRow* row = nullptr;
    for (int index : path)
    {
        if (index < 0 || index >= static_cast<int>(rows->size()))
            return nullptr;
        row = &(*rows)[static_cast<size_t>(index)];
        rows = &row->m_children;
    }
    return row;
}

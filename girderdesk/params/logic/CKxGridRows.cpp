#include "CKxGridRows.h"

#include "CKgSketchItem.h"
#include "CKgSketchWnd.h"
#include "CKxGridParamItem.h"

void CKxGridRows::BuildProperties(const CKxGridParamItem* parent)
{
    if (!parent)
        return;
    Append(parent, -1);
    AttachValuesToSketch();
    UpdateEnabling();
}

void CKxGridRows::Append(const CKxGridParamItem* parent, int parentRow)
{
    for (int i = 0; i < parent->GetChildCount(); ++i)
    {
        CKxGridParamItem* child = parent->GetChild(i);
        Row row;
        row.item = child;
        if (child->m_iKind == CKxGridParamItem::KindGroup)
        {
            Append(child, m_rows.Append(row, parentRow, CString()));
            continue;
        }
        if (!child->IsValueRow())
            continue;
        row.text = child->DisplayText();
        row.enabled = child->m_bEnabled != 0;
        m_rows.Append(row, parentRow, row.text);
    }
}

bool CKxGridRows::IsValueRow(int index) const
{
    return m_rows.Has(index) && m_rows.At(index).item->IsValueRow();
}

int CKxGridRows::FindRow(const CKxGridParamItem* item) const
{
    for (int i = 0; i < GetRowCount(); ++i)
        if (m_rows.At(i).item == item)
            return i;
    return -1;
}

int CKxGridRows::FindRow(const CString& path) const
{
    for (int i = 0; i < GetRowCount(); ++i)
    {
        if (!IsValueRow(i))
            continue;
        CString full = m_rows.At(i).item->m_strName;
        if (full == path)
            return i;
        for (int p = m_rows.At(i).parent; p >= 0; p = m_rows.At(p).parent)
        {
            full = m_rows.At(p).item->m_strName + L"/" + full;
            if (full == path)
                return i;
        }
    }
    return -1;
}

bool CKxGridRows::EditRow(int index, const CString& text)
{
    if (!IsValueRow(index))
        return false;
    Row& row = m_rows.At(index);
    m_strRefusal = row.item->RefusalText(text);
    if (!row.item->ParseValue(text))
    {
        row.text = row.item->DisplayText();
        return false;
    }
    row.text = row.item->DisplayText();
    UpdateEnabling();
    return true;
}

void CKxGridRows::RefreshValues()
{
    for (int i = 0; i < m_rows.Count(); ++i)
        if (IsValueRow(i))
            m_rows.At(i).text = m_rows.At(i).item->DisplayText();
}

void CKxGridRows::UpdateEnabling()
{
    for (int i = 0; i < m_rows.Count(); ++i)
        if (IsValueRow(i) && m_rows.At(i).item->m_pRule)
            m_rows.At(i).enabled = m_rows.At(i).item->IsEnabled();
}

void CKxGridRows::AttachValuesToSketch()
{
    if (!m_pSketchWnd)
        return;
    for (int i = 0; i < m_rows.Count(); ++i)
    {
        const CKxGridParamItem* item = m_rows.At(i).item;
        if (!item->IsValueRow() || item->m_strSymbol.IsEmpty())
            continue;
        const CKgEnum::ValueType type =
            item->m_iKind == CKxGridParamItem::KindReal ? CKgEnum::ValueDouble : CKgEnum::ValueInt;
        // A symbol no dimension carries binds nothing.
        m_pSketchWnd->AttachValueToDimension(type, item->m_pTarget, m_dValueScale, item->m_strSymbol.GetString(),
                                             CString());
    }
    for (int i = m_pSketchWnd->GetSketchItemCount() - 1; i >= 0; --i)
        if (!m_pSketchWnd->GetSketchItem(i)->m_value)
            m_pSketchWnd->RemoveItemAt(i);
}

void CKxGridRows::ChangeSelection(int newIndex, int oldIndex)
{
    if (!m_pSketchWnd)
        return;
    if (IsValueRow(oldIndex))
        m_pSketchWnd->RestoreSketchItem(m_rows.At(oldIndex).item->m_strSymbol.GetString());
    if (IsValueRow(newIndex))
        m_pSketchWnd->ActiveSketchItem(m_rows.At(newIndex).item->m_strSymbol.GetString());
}

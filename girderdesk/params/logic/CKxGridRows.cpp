#include "CKxGridRows.h"

#include "CKgSketchWnd.h"
#include "CKxGridParamItem.h"

void CKxGridRows::BuildProperties(const CKxGridParamItem* parent)
{
    if (!parent)
        return;
    Append(parent, -1, 0);
    AttachValuesToSketch();
    UpdateEnabling();
}

void CKxGridRows::Append(const CKxGridParamItem* parent, int parentRow, int depth)
{
    for (int i = 0; i < parent->GetChildCount(); ++i)
    {
        CKxGridParamItem* child = parent->GetChild(i);
        Row row;
        row.item = child;
        row.parent = parentRow;
        row.depth = depth;
        if (child->m_iKind == CKxGridParamItem::KindGroup)
        {
            m_rows.push_back(row);
            Append(child, GetRowCount() - 1, depth + 1);
            continue;
        }
        if (!child->IsValueRow())
            continue;
        row.text = child->DisplayText();
        row.enabled = child->m_bEnabled != 0;
        m_rows.push_back(row);
    }
}

bool CKxGridRows::IsValueRow(int index) const
{
    return index >= 0 && index < GetRowCount() && m_rows[static_cast<size_t>(index)].item->IsValueRow();
}

int CKxGridRows::FindRow(const CKxGridParamItem* item) const
{
    for (int i = 0; i < GetRowCount(); ++i)
        if (m_rows[static_cast<size_t>(i)].item == item)
            return i;
    return -1;
}

int CKxGridRows::FindRow(const CString& path) const
{
    for (int i = 0; i < GetRowCount(); ++i)
    {
        if (!IsValueRow(i))
            continue;
        CString full = m_rows[static_cast<size_t>(i)].item->m_strName;
        if (full == path)
            return i;
        for (int p = m_rows[static_cast<size_t>(i)].parent; p >= 0; p = m_rows[static_cast<size_t>(p)].parent)
        {
            full = m_rows[static_cast<size_t>(p)].item->m_strName + L"/" + full;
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
    Row& row = m_rows[static_cast<size_t>(index)];
    m_strRefusal = row.item->RefusalText(text);
    if (!row.item->ParseValue(text))
    {
        row.text = row.item->DisplayText();
        return false;
    }
    row.text = row.item->DisplayText();
    row.typed = text;
    row.modified = true;
    UpdateEnabling();
    return true;
}

int CKxGridRows::ApplyValues()
{
    int written = 0;
    for (Row& row : m_rows)
        if (row.modified && row.item->IsValueRow() && row.item->ParseValue(row.typed))
            ++written;
    return written;
}

void CKxGridRows::RefreshValues()
{
    for (Row& row : m_rows)
        if (row.item->IsValueRow())
            row.text = row.item->DisplayText();
}

void CKxGridRows::UpdateEnabling()
{
    for (Row& row : m_rows)
        if (row.item->IsValueRow() && row.item->m_pRule)
            row.enabled = row.item->IsEnabled();
}

void CKxGridRows::AttachValuesToSketch()
{
    if (!m_pSketchWnd)
        return;
    for (const Row& row : m_rows)
    {
        const CKxGridParamItem* item = row.item;
        if (!item->IsValueRow() || item->m_strSymbol.IsEmpty())
            continue;
        const CKgEnum::ValueType type =
            item->m_iKind == CKxGridParamItem::KindReal ? CKgEnum::ValueDouble : CKgEnum::ValueInt;
        // A symbol no dimension carries binds nothing.
        m_pSketchWnd->AttachValueToDimension(type, item->m_pTarget, m_dValueScale, item->m_strSymbol.GetString(),
                                             CString());
    }
}

void CKxGridRows::ChangeSelection(int newIndex, int oldIndex)
{
    if (!m_pSketchWnd)
        return;
    if (IsValueRow(oldIndex))
        m_pSketchWnd->RestoreSketchItem(m_rows[static_cast<size_t>(oldIndex)].item->m_strSymbol.GetString());
    if (IsValueRow(newIndex))
        m_pSketchWnd->ActiveSketchItem(m_rows[static_cast<size_t>(newIndex)].item->m_strSymbol.GetString());
}

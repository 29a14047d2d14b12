#include "CKxStrandTableRowItem.h"

void CKxStrandTableRowItem::Add(const CKxStrandTableCellItem& cell)
{
    m_aCell.Add(cell);
}

CKxStrandTableCellItem* CKxStrandTableRowItem::operator[](int index)
{
    if (index < 0 || index >= m_aCell.GetSize())
        return nullptr;
    return &m_aCell[index];
}

const CKxStrandTableCellItem* CKxStrandTableRowItem::operator[](int index) const
{
    if (index < 0 || index >= m_aCell.GetSize())
        return nullptr;
    return &m_aCell[index];
}

void CKxStrandTableRowItem::RemoveAll()
{
    m_aCell.RemoveAll();
}

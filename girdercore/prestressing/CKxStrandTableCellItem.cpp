#include "CKxStrandTableCellItem.h"

#include "CKmStringOperator.h"

CKxStrandTableCellItem::CKxStrandTableCellItem(const CString& group, const CString& column, const CString& value)
    : m_strGroup(group), m_strColumn(column), m_strValue(value)
{
}

CKxStrandTableCellItem::CKxStrandTableCellItem(const CString& group, const CString& column, double number,
                                               int decimals)
    : m_strGroup(group), m_strColumn(column), m_strValue(CKmStringOperator::GetRealString(number, decimals))
{
}

void CKxStrandTableCellItem::SetHeader(const CString& group, const CString& column)
{
    m_strGroup = group;
    m_strColumn = column;
}

void CKxStrandTableCellItem::SetValue(const CString& value)
{
    m_strValue = value;
}

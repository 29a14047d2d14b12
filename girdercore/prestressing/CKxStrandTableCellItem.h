#pragma once
// One cell of a tendon table: group header, column header and the value
// text. A column is identified by the pair of headers.
#include "CString.h"

class CKxStrandTableCellItem
{
public:
    CKxStrandTableCellItem() = default;
    CKxStrandTableCellItem(const CString& group, const CString& column, const CString& value);
    // The value is the number printed with decimals (negative: that many
    // decimals at most, trailing zeros and point dropped).
    CKxStrandTableCellItem(const CString& group, const CString& column, double number, int decimals);

    void SetHeader(const CString& group, const CString& column);
    void SetValue(const CString& value);

    CString m_strGroup;
    CString m_strColumn;
    CString m_strValue;
};

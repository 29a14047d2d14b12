#pragma once
// Test helpers for tendon-table rows.
#include "CKxStrandTableRowItem.h"

#include <string>
#include <vector>

inline std::vector<std::wstring> RowValues(const CKxStrandTableRowItem& row, int first = 0, int count = -1)
{
    std::vector<std::wstring> values;
    const int end = count < 0 ? row.GetSize() : first + count;
    for (int i = first; i < end && i < row.GetSize(); ++i)
        values.push_back(std::wstring(row[i]->m_strValue.GetString()));
    return values;
}

inline std::vector<std::wstring> RowColumns(const CKxStrandTableRowItem& row)
{
    std::vector<std::wstring> columns;
    for (int i = 0; i < row.GetSize(); ++i)
        columns.push_back(std::wstring(row[i]->m_strColumn.GetString()));
    return columns;
}

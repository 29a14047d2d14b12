#include "KuHoopTexts.h"

namespace KuHoop
{
CString ColumnHeader(int column, int barCount)
{
    if (column == 0)
        return L"箍筋编号";
    const int middle = barCount / 2;
    const bool marked = column == middle || (barCount % 2 == 0 && column == middle + 1);
    CString text;
    text.Format(marked ? L"●%d" : L"列%d", column);
    return text;
}

std::vector<CString> RowTexts(int row, int start, int end, int barCount)
{
    std::vector<CString> cells(static_cast<size_t>(barCount > 0 ? barCount + 1 : 1));
    cells[0].Format(L"N%d(%02d～%02d)", row + 1, start + 1, end + 1);
    for (int column = start + 1; column <= end + 1 && column <= barCount; ++column)
    {
        if (column < 1)
            continue;
        cells[static_cast<size_t>(column)] = column == start + 1 ? L"┖" : (column == end + 1 ? L"┚" : L"─");
    }
    return cells;
}

CString UserDefinedItem(int hoopCount)
{
    CString text;
    text.Format(L"用户定义(%d)", 2 * hoopCount);
    return text;
}

CString BarItem(int barNumber)
{
    CString text;
    text.Format(L"%02d", barNumber);
    return text;
}
} // namespace KuHoop

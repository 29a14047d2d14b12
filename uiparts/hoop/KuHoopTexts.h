#pragma once
// Texts of the stirrup editor: list headers and rows, the combo's first
// item, the bar numbers of the drop-down lists and the messages.
#include "CString.h"

#include <vector>

namespace KuHoop
{
inline constexpr const wchar_t* kExistsText = L"所添加箍筋已经存在，不能重复添加！ ";
inline constexpr const wchar_t* kExistsCaption = L"箍筋已存在";
inline constexpr const wchar_t* kOrderText = L"箍筋起始列不能大于等于终止列！      ";
inline constexpr const wchar_t* kOrderCaption = L"箍筋列数错误";
inline constexpr const wchar_t* kDeleteText = L"删除箍筋无法恢复，是否删除所选箍筋？";
inline constexpr const wchar_t* kDeleteCaption = L"删除箍筋";
inline constexpr const wchar_t* kFullText = L"箍筋数量已达上限（10 个），不能再添加！";
inline constexpr const wchar_t* kFullCaption = L"箍筋已满";

// Column 0 "箍筋编号"; bar column i (1..n) "●i" for the middle bar(s)
// (n / 2, and n / 2 + 1 when n is even), else "列i".
CString ColumnHeader(int column, int barCount);
// The n + 1 cells of the row at position row (0-based) for the stirrup
// from start to end (0-based bars): "N1(02～05)", then ┖, ─ …, ┚ under its
// bars and empty cells elsewhere.
std::vector<CString> RowTexts(int row, int start, int end, int barCount);
// "用户定义(2m)": the combo's first item after a layout of m stirrups.
CString UserDefinedItem(int hoopCount);
// "%02d" for bar 1-based number.
CString BarItem(int barNumber);
} // namespace KuHoop

#pragma once
// A block of grid cells from (minRow, minCol) to (maxRow, maxCol), both
// corners inclusive; -1 fields make a range that is not valid.
#include "CKuCellID.h"

class CKuCellRange
{
public:
    constexpr CKuCellRange(int nMinRow = -1, int nMinCol = -1, int nMaxRow = -1, int nMaxCol = -1)
        : minRow(nMinRow), minCol(nMinCol), maxRow(nMaxRow), maxCol(nMaxCol)
    {
    }

    constexpr void Set(int nMinRow, int nMinCol, int nMaxRow, int nMaxCol) { *this = CKuCellRange(nMinRow, nMinCol, nMaxRow, nMaxCol); }

    constexpr int GetMinRow() const { return minRow; }
    constexpr int GetMinCol() const { return minCol; }
    constexpr int GetMaxRow() const { return maxRow; }
    constexpr int GetMaxCol() const { return maxCol; }
    constexpr void SetMinRow(int n) { minRow = n; }
    constexpr void SetMinCol(int n) { minCol = n; }
    constexpr void SetMaxRow(int n) { maxRow = n; }
    constexpr void SetMaxCol(int n) { maxCol = n; }

    constexpr bool IsValid() const
    {
        return minRow >= 0 && minCol >= 0 && maxRow >= 0 && maxCol >= 0 && maxRow >= minRow && maxCol >= minCol;
    }
    constexpr bool InRange(int row, int col) const { return minRow <= row && row <= maxRow && minCol <= col && col <= maxCol; }
    constexpr bool InRange(const CKuCellID& cell) const { return InRange(cell.row, cell.col); }
    constexpr CKuCellID GetTopLeft() const { return CKuCellID(minRow, minCol); }
    constexpr int GetRowSpan() const { return maxRow - minRow + 1; }
    constexpr int GetColSpan() const { return maxCol - minCol + 1; }
    constexpr int Count() const { return GetRowSpan() * GetColSpan(); }
    // The overlap; not valid when the two do not overlap.
    constexpr CKuCellRange Intersect(const CKuCellRange& other) const
    {
        return CKuCellRange(minRow > other.minRow ? minRow : other.minRow, minCol > other.minCol ? minCol : other.minCol,
                            maxRow < other.maxRow ? maxRow : other.maxRow, maxCol < other.maxCol ? maxCol : other.maxCol);
    }
    friend constexpr bool operator==(const CKuCellRange&, const CKuCellRange&) = default;

    int minRow;
    int minCol;
    int maxRow;
    int maxCol;
};

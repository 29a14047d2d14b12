#pragma once
// Address of one grid cell: row and column, -1 meaning none.

class CKuCellID
{
public:
    constexpr CKuCellID(int nRow = -1, int nCol = -1) : row(nRow), col(nCol) {}

    // Row and column both set; says nothing about any grid.
    constexpr bool IsValid() const { return row >= 0 && col >= 0; }
    friend constexpr bool operator==(const CKuCellID&, const CKuCellID&) = default;

    int row;
    int col;
};

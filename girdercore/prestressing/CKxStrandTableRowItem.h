#pragma once
// One row of a tendon table: its cells in the order they were added. The
// tendon kinds append their cells; the drawings lay rows out by header pair.
#include "CArray.h"
#include "CKxStrandTableCellItem.h"

class CKxStrandTableRowItem
{
public:
    void ParamCopy(const CKxStrandTableRowItem& src) { *this = src; }
    // Does nothing: a new row is already empty.
    void ParamInit() {}
    void ParamClear() { RemoveAll(); }

    void Add(const CKxStrandTableCellItem& cell);
    // The cell at index, or null when index is outside the row.
    CKxStrandTableCellItem* operator[](int index);
    const CKxStrandTableCellItem* operator[](int index) const;
    int GetSize() const { return m_aCell.GetSize(); }
    void RemoveAll();

private:
    CArray<CKxStrandTableCellItem, const CKxStrandTableCellItem&> m_aCell;
};

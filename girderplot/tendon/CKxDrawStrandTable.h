#pragma once
// The tendon parameter table of a detail sheet: rows of tendon-table cells,
// one per tendon, merged into one header of (group, column) pairs in order of
// first appearance and drawn through the document's regular table. A row
// without a cell of some column shows "-" there. Sizes in drawing units.
#include "CKxDocument.h"
#include "KxPlotBuild.h"

#include "CKxStrandTableRowItem.h"

#include "CKdRegularTableHeader.h"
#include "CKdRegularTableRow.h"

#include "CArray.h"
#include "CKmPoint3d.h"
#include "CString.h"

#include <optional>

KDDOCUMENT_BEGIN_NAMESPACE
class CKdDrawRegularTable;
KDDOCUMENT_END_NAMESPACE

GIRDERPLOT_BEGIN_NAMESPACE

class CKxDrawStrandTable : public CKxDocument
{
public:
    // Width of every column.
    static constexpr double kColumnWidth = 10.0;
    // Height the layout keeps for the title above the frame.
    static constexpr double kTitleBand = 11.0;

    CKxDrawStrandTable();
    ~CKxDrawStrandTable() override;

    // Stores a copy; the index of the new row.
    int AddRow(const CKxStrandTableRowItem& row);
    void RemoveAllRows();
    int GetRowCount() const { return m_aRow.GetSize(); }

    // Appends the merged header and one text row per stored row to a fresh
    // regular table. False without rows (the table then keeps its header
    // list as merged from nothing, i.e. empty).
    bool FillTable(CKdDrawRegularTable& table) const;
    // Width and height (frame plus the title band) the drawn table takes;
    // both outputs keep their values without rows.
    void GetTableSize(double& width, double& height) const;
    // Draws the table with its title, the point being the top centre of its
    // area. 1 drawn; 0 without rows (nothing drawn, title and point kept).
    int DrawStrandTable(const CKmPoint3d& point, const CString& title);
    CKmPoint3d GetDrawPoint() const { return m_ptDraw; }
    CString GetTitle() const { return m_strTitle; }

private:
    // The headers and rows FillTable gives a fresh table from m_aRow alone.
    struct Filled
    {
        CArray<CKdRegularTableHeader, const CKdRegularTableHeader&> headers;
        CArray<CKdRegularTableRow, const CKdRegularTableRow&> rows;
    };

    CString m_strTitle;
    CArray<CKxStrandTableRowItem, const CKxStrandTableRowItem&> m_aRow;
    CKmPoint3d m_ptDraw;
    // Filled by the size's measure for the drawing after it; every change
    // of the rows drops it.
    mutable std::optional<Filled> m_filled;
};

GIRDERPLOT_END_NAMESPACE

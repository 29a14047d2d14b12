#pragma once
// The rows of a tendon table while its dialog runs: one row per tendon,
// carrying that tendon, its key and the texts of columns 1 .. C - 1. Rows
// are data rows from 0 (the grid adds its two header rows). The sheet
// changes only in GetBundleData; a row writes back to its own tendon, so a
// sort or move keeps every value the table does not show, and a cell left
// unedited keeps its exact value, not the decimals shown.
#include "CString.h"
// Complete: the templates below hold and convert tendons.
#include "CKxStrandBundle.h"
#include "KxBundleFamily.h"
#include "KxSheetMessage.h"

#include <memory>
#include <optional>
#include <vector>

class CKxBundleTable
{
public:
    CKxBundleTable(KxBundleKind kind, int segmentCount);

    const KxBundleFamily& Family() const { return *m_pFamily; }
    int GetColumnCount() const { return m_pFamily->ColumnCount(); }
    int GetBundleCount() const { return static_cast<int>(m_rows.size()); }
    int GetNextKey() const { return m_iNextKey; }
    int GetSegmentCount() const { return m_iSegmentCount; }
    int GetRowKey(int row) const;

    // Column 0 is the row number; other columns their text.
    CString GetCellText(int row, int column) const;
    // A parameter cell that the row's type makes read-only.
    bool IsCellReadOnly(int row, int column) const;
    // The items of a drop-down cell ("1".."N" for the segment, the offered
    // labels for a type); empty for other cells.
    std::vector<CString> GetCellItems(int column) const;
    // A typed text: false with the message to show when a number cell gets
    // a text that is not wholly a number, a type cell a label not offered, or
    // the cell is read-only or outside the table; the cell is then unchanged.
    bool SetCellText(int row, int column, const CString& text, KxSheetMessage& message);

    // "添加": an empty row at the end with the next key.
    void Append();
    // "插入": an empty row before row with the next key; false outside.
    bool Insert(int row);
    // "删除": rows first..last; false outside.
    bool Remove(int first, int last);
    // "上移" / "下移": the block first..last by one row; false when it would
    // leave the table.
    bool MoveUp(int first, int last);
    bool MoveDown(int first, int last);
    // "排序": by code (CompareBundleCodes), stable; false with
    // "检查编号是否为空？" when a code is empty, the order then unchanged.
    bool Sort(KxSheetMessage& message);

    // Fills the table from the tendons; the next key is raised above every
    // key. The tendons must be of the family's kind.
    void SetBundles(const std::vector<const CKxStrandBundle*>& bundles);
    // "导入": the tendons become rows from row at (0 .. count) on, before the
    // rows there, with their keys; the next key is raised above them.
    bool InsertBundles(int at, const std::vector<const CKxStrandBundle*>& bundles);
    // The tendons of the rows in row order with the table's values written
    // into them; false with the message for a cell that is not a number.
    bool GetBundles(std::vector<std::unique_ptr<CKxStrandBundle>>& bundles, KxSheetMessage& message) const;

    template <class Sheet>
    void SetBundleData(const Sheet& sheet)
    {
        std::vector<const CKxStrandBundle*> bundles;
        for (int i = 0; i < sheet.m_aBundle.GetSize(); ++i)
            bundles.push_back(&sheet.m_aBundle[i]);
        SetBundles(bundles);
    }
    // The sheet is changed only when every row reads.
    template <class Sheet>
    bool GetBundleData(Sheet& sheet, KxSheetMessage& message) const
    {
        using Bundle = typename Sheet::BundleType;
        std::vector<std::unique_ptr<CKxStrandBundle>> bundles;
        if (!GetBundles(bundles, message))
            return false;
        sheet.RemoveAll();
        for (const auto& bundle : bundles)
            sheet.Add(static_cast<const Bundle&>(*bundle));
        return true;
    }

    // The value of a number text: empty reads 0; none when the text is not
    // wholly a number.
    static std::optional<double> ReadNumber(const CString& text);

private:
    struct Cell
    {
        CString text;
        std::optional<double> exact; // the value the text was made from
    };
    struct Row
    {
        std::unique_ptr<CKxStrandBundle> bundle;
        int key = 0;
        std::vector<Cell> cells; // columns 1 .. C - 1
    };

    Row NewRow();
    Row FillRow(const CKxStrandBundle& bundle) const;
    bool ValidRow(int row) const { return row >= 0 && row < GetBundleCount(); }
    bool IsNumberColumn(int column) const;
    const KxBundleShape* RowShape(const Row& row, bool vertical) const;
    // The value of a cell: exact when unedited; none (message set) when its
    // text is not a number.
    std::optional<double> CellValue(int row, int column, KxSheetMessage& message) const;

    const KxBundleFamily* m_pFamily;
    int m_iSegmentCount;
    int m_iNextKey;
    std::vector<Row> m_rows;
};

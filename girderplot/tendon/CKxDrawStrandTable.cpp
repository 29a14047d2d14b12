#include "CKxDrawStrandTable.h"

#include "CKdDrawRegularTable.h"

#include "CKxStrandTableCellItem.h"

#include <utility>
#include <vector>

GIRDERPLOT_BEGIN_NAMESPACE

namespace
{
bool SamePair(const CKdRegularTableHeader& header, const CKxStrandTableCellItem& cell)
{
    return header.m_strGroupText == cell.m_strGroup && header.m_strColumnText == cell.m_strColumn;
}
} // namespace

CKxDrawStrandTable::CKxDrawStrandTable() = default;

CKxDrawStrandTable::~CKxDrawStrandTable() = default;

int CKxDrawStrandTable::AddRow(const CKxStrandTableRowItem& row)
{
    m_filled.reset();
    return m_aRow.Add(row);
}

void CKxDrawStrandTable::RemoveAllRows()
{
    m_filled.reset();
    m_aRow.RemoveAll();
}

bool CKxDrawStrandTable::FillTable(CKdDrawRegularTable& table) const
{
    auto& headers = table.m_objHeaderArray;
    const int before = headers.GetSize();
    // Each cell's header as the merge finds it (the last equal one), so that
    // the rows are filled without looking for their cells again.
    std::vector<std::vector<int>> headerOf(static_cast<size_t>(m_aRow.GetSize()));
    for (int r = 0; r < m_aRow.GetSize(); ++r) {
        const CKxStrandTableRowItem& row = m_aRow[r];
        for (int c = 0; c < row.GetSize(); ++c) {
            const CKxStrandTableCellItem& cell = *row[c];
            int found = headers.GetSize() - 1;
            while (found >= 0 && !SamePair(headers[found], cell))
                --found;
            if (found < 0)
                found = headers.Add(CKdRegularTableHeader(cell.m_strGroup, cell.m_strColumn, kColumnWidth));
            headerOf[static_cast<size_t>(r)].push_back(found);
        }
    }
    if (m_aRow.GetSize() == 0)
        return false;
    // Headers the table held before may repeat a pair: each shows what the
    // last of its equals shows. The merged ones are all different.
    std::vector<int> same(static_cast<size_t>(headers.GetSize()));
    for (int h = 0; h < headers.GetSize(); ++h) {
        same[static_cast<size_t>(h)] = h;
        for (int k = before - 1; h < before && k > h; --k)
            if (headers[k].m_strGroupText == headers[h].m_strGroupText &&
                headers[k].m_strColumnText == headers[h].m_strColumnText) {
                same[static_cast<size_t>(h)] = k;
                break;
            }
    }
    for (int r = 0; r < m_aRow.GetSize(); ++r) {
        const CKxStrandTableRowItem& row = m_aRow[r];
        // A pair the row holds twice shows its first cell.
        const std::vector<int>& of = headerOf[static_cast<size_t>(r)];
        std::vector<const CString*> values(static_cast<size_t>(headers.GetSize()), nullptr);
        for (int c = 0; c < row.GetSize(); ++c) {
            const CString*& value = values[static_cast<size_t>(of[static_cast<size_t>(c)])];
            if (value == nullptr)
                value = &row[c]->m_strValue;
        }
        CKdRegularTableRow texts;
        for (int h = 0; h < headers.GetSize(); ++h) {
            const CString* value = values[static_cast<size_t>(same[static_cast<size_t>(h)])];
            texts.Add(value != nullptr ? *value : CString(L"-"));
        }
        table.m_objRowArray.Add(texts);
    }
    return true;
}

void CKxDrawStrandTable::GetTableSize(double& width, double& height) const
{
    CKdDrawRegularTable table;
    table.InitByDocument(this);
    const bool fresh = table.m_objHeaderArray.GetSize() == 0 && table.m_objRowArray.GetSize() == 0;
    if (!FillTable(table))
        return;
    width = table.GetTableWidth();
#if KXPLOT_PREVIEW_BUILD
    height = table.GetTableHeigh() + kTitleBand;
#else
    height = table.GetTableHeigh(false) + kTitleBand;
#endif
    if (fresh)
        m_filled = Filled{std::move(table.m_objHeaderArray), std::move(table.m_objRowArray)};
}

int CKxDrawStrandTable::DrawStrandTable(const CKmPoint3d& point, const CString& title)
{
    CKdDrawRegularTable table;
    table.InitByDocument(this);
    if (m_filled && table.m_objHeaderArray.GetSize() == 0 && table.m_objRowArray.GetSize() == 0) {
        table.m_objHeaderArray = std::move(m_filled->headers);
        table.m_objRowArray = std::move(m_filled->rows);
        m_filled.reset();
    }
    else if (!FillTable(table))
        return 0;
    m_strTitle = title;
    table.SetTableTitle(title);
    table.DrawTable(point);
    m_ptDraw = point;
    return 1;
}

GIRDERPLOT_END_NAMESPACE

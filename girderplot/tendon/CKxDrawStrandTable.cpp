#include "CKxDrawStrandTable.h"

#include "CKdDrawRegularTable.h"

#include "CKxStrandTableCellItem.h"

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
    return m_aRow.Add(row);
}

void CKxDrawStrandTable::RemoveAllRows()
{
    m_aRow.RemoveAll();
}

bool CKxDrawStrandTable::FillTable(CKdDrawRegularTable& table) const
{
    auto& headers = table.m_objHeaderArray;
    for (int r = 0; r < m_aRow.GetSize(); ++r) {
        const CKxStrandTableRowItem& row = m_aRow[r];
        for (int c = 0; c < row.GetSize(); ++c) {
            const CKxStrandTableCellItem& cell = *row[c];
            bool found = false;
            for (int h = headers.GetSize() - 1; h >= 0 && !found; --h)
                found = SamePair(headers[h], cell);
            if (!found)
                headers.Add(CKdRegularTableHeader(cell.m_strGroup, cell.m_strColumn, kColumnWidth));
        }
    }
    if (m_aRow.GetSize() == 0)
        return false;
    for (int r = 0; r < m_aRow.GetSize(); ++r) {
        const CKxStrandTableRowItem& row = m_aRow[r];
        CKdRegularTableRow texts;
        for (int h = 0; h < headers.GetSize(); ++h) {
            CString value = L"-";
            for (int c = 0; c < row.GetSize(); ++c) {
                if (SamePair(headers[h], *row[c])) {
                    value = row[c]->m_strValue;
                    break;
                }
            }
            texts.Add(value);
        }
        table.m_objRowArray.Add(texts);
    }
    return true;
}

void CKxDrawStrandTable::GetTableSize(double& width, double& height) const
{
    CKdDrawRegularTable table;
    table.InitByDocument(this);
    if (!FillTable(table))
        return;
    width = table.GetTableWidth();
#if KXPLOT_PREVIEW_BUILD
    height = table.GetTableHeigh() + kTitleBand;
#else
    height = table.GetTableHeigh(false) + kTitleBand;
#endif
}

int CKxDrawStrandTable::DrawStrandTable(const CKmPoint3d& point, const CString& title)
{
    CKdDrawRegularTable table;
    table.InitByDocument(this);
    if (!FillTable(table))
        return 0;
    m_strTitle = title;
    table.SetTableTitle(title);
    table.DrawTable(point);
    m_ptDraw = point;
    return 1;
}

GIRDERPLOT_END_NAMESPACE

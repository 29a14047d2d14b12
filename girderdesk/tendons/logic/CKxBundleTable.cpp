#include "CKxBundleTable.h"

#include "CKdRowRule.h"

#include "KxBundleLimits.h"

#include "CKmStringOperator.h"
#include "CKxStrandBundle.h"
#include "KoNumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cwchar>
#include <string>

namespace
{
constexpr int kMaxParams = 9;
constexpr int kCodeColumn = 1;

CString RealText(double value)
{
    return CKmStringOperator::GetRealString(value, -3);
}
} // namespace

CKxBundleTable::CKxBundleTable(KxBundleKind kind, int segmentCount)
    : m_pFamily(&GetBundleFamily(kind)), m_iSegmentCount(segmentCount), m_iNextKey(m_pFamily->FirstKey())
{
}

int CKxBundleTable::GetRowKey(int row) const
{
    return ValidRow(row) ? m_rows[row].key : 0;
}

CString CKxBundleTable::GetCellText(int row, int column) const
{
    if (!ValidRow(row) || column < 0 || column >= GetColumnCount())
        return CString();
    if (column == 0)
    {
        CString number;
        number.Format(L"%d", row + 1);
        return number;
    }
    return m_rows[row].cells[column - 1].text;
}

bool CKxBundleTable::IsNumberColumn(int column) const
{
    return column == KxBundleFamily::SegmentColumn ||
           (column > KxBundleFamily::VertTypeColumn && column != m_pFamily->PlanTypeColumn() &&
            column < GetColumnCount());
}

const KxBundleShape* CKxBundleTable::RowShape(const Row& row, bool vertical) const
{
    const int column = vertical ? KxBundleFamily::VertTypeColumn : m_pFamily->PlanTypeColumn();
    return m_pFamily->FindShape(vertical, TypeTextToIndex(row.cells[column - 1].text));
}

bool CKxBundleTable::IsCellReadOnly(int row, int column) const
{
    if (!ValidRow(row) || !IsNumberColumn(column) || column == KxBundleFamily::SegmentColumn)
        return false;
    const bool vertical = column < m_pFamily->PlanTypeColumn();
    const int first = vertical ? KxBundleFamily::VertTypeColumn + 1 : m_pFamily->PlanTypeColumn() + 1;
    const KxBundleShape* shape = RowShape(m_rows[row], vertical);
    if (shape == nullptr)
        return false;
    return std::find(shape->readOnly.begin(), shape->readOnly.end(), column - first) != shape->readOnly.end();
}

std::vector<CString> CKxBundleTable::GetCellItems(int column) const
{
    std::vector<CString> items;
    if (column == KxBundleFamily::SegmentColumn)
    {
        for (int i = 1; i <= m_iSegmentCount; ++i)
        {
            CString item;
            item.Format(L"%d", i);
            items.push_back(item);
        }
    }
    else if (column == KxBundleFamily::VertTypeColumn || column == m_pFamily->PlanTypeColumn())
    {
        items = m_pFamily->TypeLabels(column == KxBundleFamily::VertTypeColumn);
    }
    return items;
}

std::optional<double> CKxBundleTable::ReadNumber(const CString& text)
{
    if (IsBlankText(text))
        return 0.0;
    double value = 0;
    if (!ReadNumberText(text, value))
        return std::nullopt;
    return value;
}

namespace
{
// "第<row>行" and why the cell refuses text (CKdRowRule::Refusal).
void Refuse(KxSheetMessage& message, int row, const CString& why)
{
    message.title = L"输入错误";
    message.text.Format(L"第%d行", row + 1);
    message.text += why;
}

// A cell of a real, or of an integer (the segment), given text that is not one.
void NotANumber(KxSheetMessage& message, int row, const CString& title, const CString& text, bool integer = false)
{
    CKdRowRule rule;
    rule.m_kind = integer ? CKdRowRule::Kind::Integer : CKdRowRule::Kind::Real;
    Refuse(message, row, rule.Refusal(title, text));
}
} // namespace

bool CKxBundleTable::SetCellText(int row, int column, const CString& text, KxSheetMessage& message)
{
    if (!ValidRow(row) || column < 1 || column >= GetColumnCount() || IsCellReadOnly(row, column))
        return false;
    Cell& cell = m_rows[row].cells[column - 1];
    if (column == KxBundleFamily::VertTypeColumn || column == m_pFamily->PlanTypeColumn())
    {
        const std::vector<CString> labels = GetCellItems(column);
        if (!text.IsEmpty() && std::find(labels.begin(), labels.end(), text) == labels.end())
        {
            message.title = L"输入错误";
            message.text.Format(L"第%d行的类型“%s”不在列表中。", row + 1, text.GetString());
            return false;
        }
    }
    else if (IsNumberColumn(column))
    {
        const std::optional<double> value = ReadNumber(text);
        const bool integral = value && std::floor(*value) == *value;
        if (!value || (column == KxBundleFamily::SegmentColumn && !integral))
        {
            NotANumber(message, row, m_pFamily->ColumnTitles()[column], text,
                       column == KxBundleFamily::SegmentColumn);
            return false;
        }
        if (column != KxBundleFamily::SegmentColumn)
        {
            const bool vertical = column < m_pFamily->PlanTypeColumn();
            const int param = column - (vertical ? KxBundleFamily::VertTypeColumn : m_pFamily->PlanTypeColumn()) - 1;
            CKdRowRule rule;
            rule.m_kind = CKdRowRule::Kind::Real;
            rule.m_bEmptyIsZero = true;
            rule.m_range = BundleParamRange(*m_pFamily, vertical, param);
            if (const CString why = rule.Refusal(m_pFamily->ColumnTitles()[column], text); !why.IsEmpty())
            {
                Refuse(message, row, why);
                return false;
            }
        }
    }
    else if (column == 1 && !IsBundleCodeAccepted(text))
    {
        message.title = L"输入错误";
        message.text.Format(L"第%d行的编号“%s”超出范围（编号1至%d，或不以数字开头的预留管道编号）。", row + 1,
                            text.GetString(), kMaxBundleNumber);
        return false;
    }
    if (cell.text != text)
    {
        cell.text = text;
        cell.exact.reset();
    }
    return true;
}

CKxBundleTable::Row CKxBundleTable::NewRow()
{
    Row row;
    row.bundle = m_pFamily->create();
    row.key = m_iNextKey++;
    row.cells.resize(GetColumnCount() - 1);
    return row;
}

void CKxBundleTable::Append()
{
    m_rows.push_back(NewRow());
}

bool CKxBundleTable::Insert(int row)
{
    if (!ValidRow(row))
        return false;
    m_rows.insert(m_rows.begin() + row, NewRow());
    return true;
}

bool CKxBundleTable::Remove(int first, int last)
{
    if (first < 0 || first > last || last >= GetBundleCount())
        return false;
    m_rows.erase(m_rows.begin() + first, m_rows.begin() + last + 1);
    return true;
}

bool CKxBundleTable::MoveUp(int first, int last)
{
    if (first < 1 || first > last || last >= GetBundleCount())
        return false;
    std::rotate(m_rows.begin() + first - 1, m_rows.begin() + first, m_rows.begin() + last + 1);
    return true;
}

bool CKxBundleTable::MoveDown(int first, int last)
{
    if (first < 0 || first > last || last >= GetBundleCount() - 1)
        return false;
    std::rotate(m_rows.begin() + first, m_rows.begin() + last + 1, m_rows.begin() + last + 2);
    return true;
}

bool CKxBundleTable::Sort(KxSheetMessage& message)
{
    for (const Row& row : m_rows)
    {
        if (row.cells[kCodeColumn - 1].text.IsEmpty())
        {
            message.title = CString();
            message.text = L"检查编号是否为空？";
            return false;
        }
    }
    std::stable_sort(m_rows.begin(), m_rows.end(),
                     [](const Row& a, const Row& b)
                     { return CompareBundleCodes(a.cells[kCodeColumn - 1].text, b.cells[kCodeColumn - 1].text) < 0; });
    return true;
}

CKxBundleTable::Row CKxBundleTable::FillRow(const CKxStrandBundle& source) const
{
    Row row;
    row.bundle = m_pFamily->copy(source);
    CKxStrandBundle& bundle = *row.bundle;
    row.key = bundle.GetBundleKey();
    row.cells.resize(GetColumnCount() - 1);
    auto cell = [&row](int column) -> Cell& { return row.cells[column - 1]; };
    // The code without the kind's prefix (the kinds' GetBundleCode adds it
    // for the drawings), so that it reads back through SetBundleCode.
    cell(kCodeColumn).text = bundle.CKxStrandBundle::GetBundleCode();
    cell(KxBundleFamily::SegmentColumn).text.Format(L"%d", bundle.GetSectionNum());
    for (const bool vertical : {true, false})
    {
        const int typeColumn = vertical ? KxBundleFamily::VertTypeColumn : m_pFamily->PlanTypeColumn();
        const int style = vertical ? bundle.GetVStrandStyle() : bundle.GetPStrandStyle();
        const int count = static_cast<int>((vertical ? m_pFamily->vertParams : m_pFamily->planParams).size());
        double params[kMaxParams] = {};
        if (const KxBundleShape* shape = m_pFamily->FindShape(vertical, style))
        {
            double args[kMaxParams] = {};
            shape->get(bundle, args);
            for (std::size_t k = 0; k < shape->columns.size(); ++k)
                params[shape->columns[k]] = args[k];
        }
        cell(typeColumn).text = TypeIndexToText(style);
        for (int i = 0; i < count; ++i)
        {
            cell(typeColumn + 1 + i).text = RealText(params[i]);
            cell(typeColumn + 1 + i).exact = params[i];
        }
    }
    return row;
}

void CKxBundleTable::SetBundles(const std::vector<const CKxStrandBundle*>& bundles)
{
    m_rows.clear();
    for (const CKxStrandBundle* bundle : bundles)
    {
        m_rows.push_back(FillRow(*bundle));
        m_iNextKey = std::max(m_iNextKey, m_rows.back().key + 1);
    }
}

bool CKxBundleTable::InsertBundles(int at, const std::vector<const CKxStrandBundle*>& bundles)
{
    if (at < 0 || at > GetBundleCount())
        return false;
    std::vector<Row> rows;
    for (const CKxStrandBundle* bundle : bundles)
        rows.push_back(FillRow(*bundle));
    for (const Row& row : rows)
        m_iNextKey = std::max(m_iNextKey, row.key + 1);
    m_rows.insert(m_rows.begin() + at, std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
    return true;
}

std::optional<double> CKxBundleTable::CellValue(int row, int column, KxSheetMessage& message) const
{
    const Cell& cell = m_rows[row].cells[column - 1];
    if (cell.exact)
        return cell.exact;
    std::optional<double> value = ReadNumber(cell.text);
    if (!value)
        NotANumber(message, row, m_pFamily->ColumnTitles()[column], cell.text);
    return value;
}

bool CKxBundleTable::GetBundles(std::vector<std::unique_ptr<CKxStrandBundle>>& bundles, KxSheetMessage& message) const
{
    std::vector<std::unique_ptr<CKxStrandBundle>> out;
    for (int r = 0; r < GetBundleCount(); ++r)
    {
        const Row& row = m_rows[r];
        std::unique_ptr<CKxStrandBundle> bundle = m_pFamily->copy(*row.bundle);
        CString code = row.cells[kCodeColumn - 1].text;
        bundle->SetBundleCode(code);
        if (bundle->GetBundleNum() == 0)
            bundle->SetReserve();
        const std::optional<double> segment = CellValue(r, KxBundleFamily::SegmentColumn, message);
        if (!segment)
            return false;
        bundle->m_iSectionNum = static_cast<int>(*segment);
        for (const bool vertical : {true, false})
        {
            const int typeColumn = vertical ? KxBundleFamily::VertTypeColumn : m_pFamily->PlanTypeColumn();
            const int style = TypeTextToIndex(row.cells[typeColumn - 1].text);
            if (vertical)
                bundle->SetVStrandStyle(style);
            else
                bundle->SetPStrandStyle(style);
            const int count = static_cast<int>((vertical ? m_pFamily->vertParams : m_pFamily->planParams).size());
            double params[kMaxParams] = {};
            for (int i = 0; i < count; ++i)
            {
                const std::optional<double> value = CellValue(r, typeColumn + 1 + i, message);
                if (!value)
                    return false;
                params[i] = *value;
            }
            if (const KxBundleShape* shape = m_pFamily->FindShape(vertical, style))
            {
                double args[kMaxParams] = {};
                for (std::size_t k = 0; k < shape->columns.size(); ++k)
                    args[k] = params[shape->columns[k]];
                shape->set(*bundle, args);
            }
        }
        bundle->SetBundleKey(row.key);
        out.push_back(std::move(bundle));
    }
    bundles = std::move(out);
    return true;
}

#include "KxBundleImport.h"
#include "QuotedText.h"

#include "CExcelSheet.h"
#include "CKxBundleTable.h"
#include "CKxPretensionBundle.h"
#include "KxBundleLimits.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace
{
constexpr int kHeadingRows = 5;
constexpr int kMaxParams = 9;
constexpr KxBundleKind kKinds[] = {KxBundleKind::Top,   KxBundleKind::Web,  KxBundleKind::SideT,
                                   KxBundleKind::SideB, KxBundleKind::MidT, KxBundleKind::MidB};

const wchar_t* const kTitle = L"导入错误";

// "A" .. "Z", "AA" ...
CString ColumnName(int column)
{
    std::wstring name;
    for (int c = column + 1; c > 0; c = (c - 1) / 26)
        name.insert(name.begin(), static_cast<wchar_t>(L'A' + (c - 1) % 26));
    return CString(name);
}

// Reads the cells of one worksheet row; the first failure sets the message.
class RowReader
{
public:
    RowReader(const KxBundleFamily& family, int row, const std::vector<CString>& cells, KxSheetMessage& message)
        : m_family(family), m_row(row), m_cells(cells), m_message(message)
    {
    }

    bool IsBlank(int column) const { return IsBlankText(m_cells[column]); }

    // A cell the row needs: a blank one is refused.
    bool Needed(int column) const
    {
        if (!IsBlank(column))
            return true;
        m_message.title = kTitle;
        m_message.text.Format(L"工作表“%s”第%d行%s列为空，该行需要这个值。", m_family.worksheet.GetString(), m_row,
                              ColumnName(column).GetString());
        return false;
    }

    std::optional<double> Number(int column) const
    {
        const CString& text = m_cells[column];
        std::optional<double> value = CKxBundleTable::ReadNumber(text);
        if (!value)
            Refuse(column, L"不是数字");
        return value;
    }

    std::optional<int> Integer(int column) const
    {
        const std::optional<double> value = Number(column);
        if (!value)
            return std::nullopt;
        if (*value != std::floor(*value) || std::fabs(*value) > 1e9)
        {
            Refuse(column, L"不是整数");
            return std::nullopt;
        }
        return static_cast<int>(*value);
    }

    // A value outside what the tendon tables accept.
    bool OutOfRange(int column, const CString& range) const
    {
        CString what;
        what.Format(L"超出了钢束表接受的范围（%s）", range.GetString());
        Refuse(column, what.GetString());
        return false;
    }

    static bool IsBlankText(const CString& text)
    {
        return text.str().find_first_not_of(L" \t") == std::wstring::npos;
    }

private:
    void Refuse(int column, const wchar_t* what) const
    {
        m_message.title = kTitle;
        m_message.text.Format(L"工作表“%s”第%d行%s列的“%s”%s。", m_family.worksheet.GetString(), m_row,
                              ColumnName(column).GetString(), QuotedText(m_cells[column]).GetString(), what);
    }

    const KxBundleFamily& m_family;
    int m_row;
    const std::vector<CString>& m_cells;
    KxSheetMessage& m_message;
};

// One group (elevation or plan) of a row: its code column, then its
// parameter columns. The type number and the parameters the type's shape
// takes must be there; the other parameters may be blank (0).
bool ReadGroup(const RowReader& reader, const KxBundleFamily& family, bool vertical, int codeColumn,
               CKxStrandBundle& bundle)
{
    if (!reader.Needed(codeColumn))
        return false;
    const std::optional<int> code = reader.Integer(codeColumn);
    if (!code)
        return false;
    if (*code < 1 || *code > kMaxBundleType)
    {
        CString range;
        range.Format(L"1至%d", kMaxBundleType);
        return reader.OutOfRange(codeColumn, range);
    }
    const int style = *code - 1;
    const KxBundleShape* shape = family.FindShape(vertical, style);
    const int count = static_cast<int>((vertical ? family.vertParams : family.planParams).size());
    double params[kMaxParams] = {};
    for (int i = 0; i < count; ++i)
    {
        const int column = codeColumn + 1 + i;
        const bool used = shape && std::find(shape->columns.begin(), shape->columns.end(), i) != shape->columns.end();
        if (used && !reader.Needed(column))
            return false;
        const std::optional<double> value = reader.Number(column);
        if (!value)
            return false;
        if (!IsBundleParamAccepted(family, vertical, i, *value, used))
            return reader.OutOfRange(column, BundleParamRangeText(family, vertical, i, used));
        params[i] = *value;
    }
    if (vertical)
        bundle.SetVStrandStyle(style);
    else
        bundle.SetPStrandStyle(style);
    if (shape)
    {
        double args[kMaxParams] = {};
        for (std::size_t k = 0; k < shape->columns.size(); ++k)
            args[k] = params[shape->columns[k]];
        shape->set(bundle, args);
    }
    return true;
}

// Calls f with the tendon sheet of a kind.
template <class F>
void WithSheet(CKxPretensionBundle& pretension, KxBundleKind kind, F&& f)
{
    switch (kind)
    {
    case KxBundleKind::Top:
        f(pretension.m_TopStrandSheet);
        break;
    case KxBundleKind::Web:
        f(pretension.m_WebStrandSheet);
        break;
    case KxBundleKind::SideT:
        f(pretension.m_SideTStrandSheet);
        break;
    case KxBundleKind::SideB:
        f(pretension.m_SideBStrandSheet);
        break;
    case KxBundleKind::MidT:
        f(pretension.m_MidTStrandSheet);
        break;
    case KxBundleKind::MidB:
        f(pretension.m_MidBStrandSheet);
        break;
    }
}
} // namespace

int NextBundleKey(const KxBundleFamily& family, const std::vector<const CKxStrandBundle*>& bundles)
{
    int next = family.FirstKey();
    for (const CKxStrandBundle* bundle : bundles)
        next = std::max(next, bundle->GetBundleKey() + 1);
    return next;
}

bool ReadBundleRows(const CExcelSheet& sheet, const KxBundleFamily& family,
                    const std::vector<const CKxStrandBundle*>& existing, int segmentCount, int& nextKey,
                    std::vector<std::unique_ptr<CKxStrandBundle>>& bundles, KxSheetMessage& message)
{
    if (sheet.GetRowCount() < kHeadingRows)
    {
        message.title = kTitle;
        message.text.Format(L"工作表“%s”只有%d行，少于%d行表头。", family.worksheet.GetString(), sheet.GetRowCount(),
                            kHeadingRows);
        return false;
    }
    const int columns = family.ColumnCount() - 1;
    const int planCodeColumn = family.PlanTypeColumn() - 1;
    int key = nextKey;
    std::vector<std::unique_ptr<CKxStrandBundle>> out;
    for (const int row : sheet.RowNumbers())
    {
        if (row <= kHeadingRows)
            continue;
        const std::vector<CString>& cells = sheet.GetRow(row);
        // Wholly blank rows (formatting, a stray space) are no tendons.
        if (std::all_of(cells.begin(), cells.end(), RowReader::IsBlankText))
            continue;
        if (static_cast<int>(cells.size()) < columns)
        {
            message.title = kTitle;
            message.text.Format(L"工作表“%s”第%d行只有%d列，应有%d列（A至%s）。", family.worksheet.GetString(), row,
                                static_cast<int>(cells.size()), columns, ColumnName(columns - 1).GetString());
            return false;
        }
        const RowReader reader(family, row, cells, message);
        CString code = cells[0];
        code.Trim();
        if (!reader.Needed(0))
            return false;
        if (!IsBundleCodeAccepted(code))
        {
            CString range;
            range.Format(L"编号1至%d，或不以数字开头的预留管道编号", kMaxBundleNumber);
            return reader.OutOfRange(0, range);
        }
        if (!reader.Needed(1))
            return false;
        const std::optional<int> segment = reader.Integer(1);
        if (!segment)
            return false;
        if (!IsBundleSegmentAccepted(*segment, segmentCount))
        {
            CString range;
            if (segmentCount > 0)
                range.Format(L"梁段1至%d", segmentCount);
            else
                range = L"梁段1起";
            return reader.OutOfRange(1, range);
        }
        const std::size_t index = out.size();
        std::unique_ptr<CKxStrandBundle> bundle =
            index < existing.size() ? family.copy(*existing[index]) : family.create();
        bundle->SetBundleCode(code);
        if (bundle->GetBundleNum() == 0)
            bundle->SetReserve();
        bundle->m_iSectionNum = *segment;
        if (!ReadGroup(reader, family, true, KxBundleFamily::VertTypeColumn - 1, *bundle) ||
            !ReadGroup(reader, family, false, planCodeColumn, *bundle))
            return false;
        if (bundle->GetBundleKey() == 0)
            bundle->SetBundleKey(key++);
        out.push_back(std::move(bundle));
    }
    bundles = std::move(out);
    nextKey = key;
    return true;
}

bool ReadBundleWorksheet(const CString& path, const KxBundleFamily& family,
                         const std::vector<const CKxStrandBundle*>& existing, int segmentCount, int& nextKey,
                         std::vector<std::unique_ptr<CKxStrandBundle>>& bundles, KxSheetMessage& message)
{
    if (!CExcelSheet::IsWorkbookName(path))
    {
        message.title = kTitle;
        message.text.Format(L"只能导入Excel 97-2003工作簿（*.xls）：“%s”。", path.GetString());
        return false;
    }
    const CExcelSheet sheet(path, family.worksheet);
    if (sheet.GetStatus() != CExcelSheet::Read)
    {
        message.title = kTitle;
        message.text = sheet.GetLastError();
        return false;
    }
    return ReadBundleRows(sheet, family, existing, segmentCount, nextKey, bundles, message);
}

bool ImportBundleWorkbook(const CString& path, CKxPretensionBundle& pretension, int segmentCount,
                          KxSheetMessage& message, KxBundleImportCounts* counts)
{
    std::array<std::vector<std::unique_ptr<CKxStrandBundle>>, std::size(kKinds)> read;
    for (std::size_t k = 0; k < std::size(kKinds); ++k)
    {
        const KxBundleFamily& family = GetBundleFamily(kKinds[k]);
        std::vector<const CKxStrandBundle*> existing;
        WithSheet(pretension, kKinds[k],
                  [&](auto& tendons)
                  {
                      for (int i = 0; i < tendons.GetSize(); ++i)
                          existing.push_back(&tendons.m_aBundle[i]);
                  });
        int nextKey = NextBundleKey(family, existing);
        if (!ReadBundleWorksheet(path, family, existing, segmentCount, nextKey, read[k], message))
            return false;
    }
    if (counts)
        for (std::size_t k = 0; k < std::size(kKinds); ++k)
            (*counts)[k] = static_cast<int>(read[k].size());
    for (std::size_t k = 0; k < std::size(kKinds); ++k)
        WithSheet(pretension, kKinds[k],
                  [&](auto& tendons)
                  {
                      using Bundle = typename std::decay_t<decltype(tendons)>::BundleType;
                      tendons.RemoveAll();
                      for (const auto& bundle : read[k])
                          tendons.Add(static_cast<const Bundle&>(*bundle));
                  });
    return true;
}

CString BundleImportSummary(const KxBundleImportCounts& counts)
{
    int total = 0;
    int families = 0;
    CString parts;
    for (std::size_t k = 0; k < std::size(kKinds); ++k)
    {
        total += counts[k];
        families += counts[k] > 0 ? 1 : 0;
        CString part;
        part.Format(L"%s%s%d根", k == 0 ? L"" : L"，", GetBundleFamily(kKinds[k]).worksheet.GetString(), counts[k]);
        parts += part;
    }
    CString text;
    text.Format(L"已导入%d类钢束共%d根：%s。", families, total, parts.GetString());
    return text;
}

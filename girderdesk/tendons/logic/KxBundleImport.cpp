#include "KxBundleImport.h"

#include "CExcelSheet.h"
#include "CKxBundleTable.h"
#include "CKxPretensionBundle.h"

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

private:
    void Refuse(int column, const wchar_t* what) const
    {
        m_message.title = kTitle;
        m_message.text.Format(L"工作表“%s”第%d行%s列的“%s”%s。", m_family.worksheet.GetString(), m_row,
                              ColumnName(column).GetString(), m_cells[column].GetString(), what);
    }

    const KxBundleFamily& m_family;
    int m_row;
    const std::vector<CString>& m_cells;
    KxSheetMessage& m_message;
};

// One group (elevation or plan) of a row: its code column, then its
// parameter columns.
bool ReadGroup(const RowReader& reader, const KxBundleFamily& family, bool vertical, int codeColumn,
               CKxStrandBundle& bundle)
{
    const std::optional<int> code = reader.Integer(codeColumn);
    if (!code)
        return false;
    const int count = static_cast<int>((vertical ? family.vertParams : family.planParams).size());
    double params[kMaxParams] = {};
    for (int i = 0; i < count; ++i)
    {
        const std::optional<double> value = reader.Number(codeColumn + 1 + i);
        if (!value)
            return false;
        params[i] = *value;
    }
    const int style = *code - 1;
    if (vertical)
        bundle.SetVStrandStyle(style);
    else
        bundle.SetPStrandStyle(style);
    if (const KxBundleShape* shape = family.FindShape(vertical, style))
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
                    const std::vector<const CKxStrandBundle*>& existing, int& nextKey,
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
    for (int row = kHeadingRows + 1; row <= sheet.GetRowCount(); ++row)
    {
        const std::vector<CString>& cells = sheet.GetRow(row);
        if (static_cast<int>(cells.size()) < columns)
        {
            message.title = kTitle;
            message.text.Format(L"工作表“%s”第%d行只有%d列，应有%d列（A至%s）。", family.worksheet.GetString(), row,
                                static_cast<int>(cells.size()), columns, ColumnName(columns - 1).GetString());
            return false;
        }
        const std::size_t index = out.size();
        std::unique_ptr<CKxStrandBundle> bundle =
            index < existing.size() ? family.copy(*existing[index]) : family.create();
        const RowReader reader(family, row, cells, message);
        CString code = cells[0];
        bundle->SetBundleCode(code);
        if (bundle->GetBundleNum() == 0)
            bundle->SetReserve();
        const std::optional<int> segment = reader.Integer(1);
        if (!segment)
            return false;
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
                         const std::vector<const CKxStrandBundle*>& existing, int& nextKey,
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
    return ReadBundleRows(sheet, family, existing, nextKey, bundles, message);
}

bool ImportBundleWorkbook(const CString& path, CKxPretensionBundle& pretension, KxSheetMessage& message)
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
        if (!ReadBundleWorksheet(path, family, existing, nextKey, read[k], message))
            return false;
    }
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

// The grid as a comma-separated text file: one line per row, row 0 holding
// the headings, fields written as they are (no quotes), GBK with CR LF.
#include "CKuGridCtrl.h"

#include "CodePage.h"
#include "MessageSink.h"

#include <cstdio>
#include <memory>

namespace
{
struct FileCloser
{
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

void ReportOpenError(LPCWSTR path)
{
    CString text;
    text.Format(L"%s could not be opened.", path);
    AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
}

// Splits one line (its break removed) at ","; an empty field at the very
// end of a last line without a break ends the line instead.
std::vector<std::wstring> SplitFields(const std::wstring& line, bool hadBreak)
{
    std::vector<std::wstring> fields;
    size_t start = 0;
    for (;;)
    {
        const size_t comma = line.find(L',', start);
        fields.push_back(line.substr(start, comma == std::wstring::npos ? std::wstring::npos : comma - start));
        if (comma == std::wstring::npos)
            break;
        start = comma + 1;
    }
    if (!hadBreak && fields.back().empty())
        fields.pop_back();
    return fields;
}
} // namespace

BOOL CKuGridCtrl::Save(LPCWSTR path)
{
    FilePtr file(std::fopen(CodePage::WideToUtf8(path ? path : L"").c_str(), "wb"));
    if (!file)
    {
        ReportOpenError(path ? path : L"");
        return FALSE;
    }
    for (int row = 0; row < m_rowCount; ++row)
    {
        std::wstring line;
        for (int col = 0; col < m_colCount; ++col)
        {
            line += GetItemText(row, col).str();
            if (col != m_colCount - 1)
                line += L',';
        }
        const std::string bytes = CodePage::WideToGbk(line) + "\r\n";
        if (std::fwrite(bytes.data(), 1, bytes.size(), file.get()) != bytes.size())
        {
            AfxMessageBox(L"Unable to save grid list");
            return FALSE;
        }
    }
    if (std::fclose(file.release()) != 0)
    {
        AfxMessageBox(L"Unable to save grid list");
        return FALSE;
    }
    return TRUE;
}

BOOL CKuGridCtrl::Load(LPCWSTR path)
{
    FilePtr file(std::fopen(CodePage::WideToUtf8(path ? path : L"").c_str(), "rb"));
    if (!file)
    {
        ReportOpenError(path ? path : L"");
        return FALSE;
    }
    DeleteAllItems();
    // Whole lines, however long; CR LF or LF.
    std::string line;
    bool first = true;
    bool failed = false;
    auto takeLine = [&](bool hadBreak)
    {
        if (hadBreak && !line.empty() && line.back() == '\r')
            line.pop_back();
        const std::vector<std::wstring> fields = SplitFields(CodePage::GbkToWide(line), hadBreak);
        line.clear();
        if (fields.empty())
            return;
        if (first)
        {
            for (const std::wstring& heading : fields)
                InsertColumn(heading.c_str(), DT_CENTER | DT_VCENTER | DT_SINGLELINE);
            first = false;
            return;
        }
        const int row = InsertRow(fields[0].c_str());
        for (int col = 1; col < static_cast<int>(fields.size()) && col < m_colCount; ++col)
            SetItemText(row, col, fields[col].c_str());
    };
    char buffer[4096];
    size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, file.get())) > 0)
        for (size_t i = 0; i < n; ++i)
        {
            if (buffer[i] == '\n')
                takeLine(true);
            else
                line.push_back(buffer[i]);
        }
    if (std::ferror(file.get()))
        failed = true;
    if (!line.empty())
        takeLine(false);
    for (int col = 0; col < m_colCount; ++col)
        AutoSizeColumn(col);
    ResetScrollBars();
    if (failed)
    {
        AfxMessageBox(L"Unable to load grid data");
        return FALSE;
    }
    return TRUE;
}

#include "CKxCfgList.h"

#include "CKdParamDocument.h"
#include "CKoFileOperator.h"
#include "KdParamPreset.h"
#include "MessageSink.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace
{
// Enough to sort every configuration before the first 50 are kept.
constexpr int kMaxScanned = 10000;

std::filesystem::path Native(const CString& path)
{
    CString native = path;
    native.Replace(L'\\', L'/');
    return std::filesystem::path(native.ToUtf8());
}

void Report(const CString& text)
{
    ShowMessageBox(text, CKxCfgList::kNewTitle, MB_OK | MB_ICONINFORMATION);
}
}

CString CKxCfgList::PathOf(const CString& name) const
{
    CString path;
    path.Format(L"%s/%s.xml", m_strFolder.GetString(), name.GetString());
    return path;
}

std::string CKxCfgList::FileOf(const std::string& file) const
{
    std::string folder = Native(m_strFolder).string();
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    return folder + file + ".xml";
}

CString CKxCfgList::DisplayName(const std::string& bytes)
{
    std::string shown;
    std::size_t i = 0;
    while (i < bytes.size())
    {
        const auto b0 = static_cast<unsigned char>(bytes[i]);
        std::size_t length = b0 < 0x80 ? 1 : (b0 & 0xE0) == 0xC0 ? 2 : (b0 & 0xF0) == 0xE0 ? 3 : (b0 & 0xF8) == 0xF0 ? 4 : 0;
        bool valid = length > 0 && i + length <= bytes.size();
        for (std::size_t k = 1; valid && k < length; ++k)
            valid = (static_cast<unsigned char>(bytes[i + k]) & 0xC0) == 0x80;
        // Overlong forms, surrogates and values past U+10FFFF are no UTF-8.
        if (valid && length > 1)
        {
            const std::wstring decoded = CString::FromUtf8(bytes.substr(i, length)).str();
            valid = decoded.size() == 1 && decoded[0] != 0xFFFD;
            if (!valid && bytes.compare(i, length, "\xEF\xBF\xBD") == 0)
                valid = true;
        }
        if (valid)
        {
            shown.append(bytes, i, length);
            i += length;
        }
        else
        {
            static const char digits[] = "0123456789ABCDEF";
            shown += "\\x";
            shown += digits[b0 >> 4];
            shown += digits[b0 & 0xF];
            ++i;
        }
    }
    return CString::FromUtf8(shown);
}

void CKxCfgList::Fill()
{
    const std::string selected =
        m_nSelection >= 0 && m_nSelection < static_cast<int>(m_files.size()) ? m_files[m_nSelection] : std::string();
    const int oldSelection = m_nSelection;
    std::vector<std::string> files;
    std::error_code error;
    for (std::filesystem::directory_iterator it(Native(m_strFolder), error), end; !error && it != end;
         it.increment(error))
    {
        const std::string name = it->path().filename().string();
        if (files.size() >= static_cast<std::size_t>(kMaxScanned) || name.size() <= 4)
            continue;
        std::string tail = name.substr(name.size() - 4);
        for (char& c : tail)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        std::error_code kind;
        if (tail == ".xml" && it->is_regular_file(kind))
            files.push_back(name.substr(0, name.size() - 4));
    }
    std::sort(files.begin(), files.end());
    if (files.size() > static_cast<std::size_t>(kMaxConfigs))
        files.resize(kMaxConfigs);
    m_files = std::move(files);
    m_names.clear();
    for (const std::string& file : m_files)
        m_names.push_back(DisplayName(file));

    const auto same = std::find(m_files.begin(), m_files.end(), selected);
    if (!selected.empty() && same != m_files.end())
        m_nSelection = static_cast<int>(same - m_files.begin());
    else if (m_files.empty())
        m_nSelection = -1;
    else
        m_nSelection = std::clamp(oldSelection, 0, static_cast<int>(m_files.size()) - 1);
}

void CKxCfgList::Select(int index)
{
    m_nSelection = index >= 0 && index < static_cast<int>(m_names.size()) ? index : -1;
}

CString CKxCfgList::SelectedName() const
{
    return m_nSelection >= 0 && m_nSelection < static_cast<int>(m_names.size())
               ? m_names[static_cast<size_t>(m_nSelection)]
               : CString();
}

bool CKxCfgList::SelectedPath(CString& path) const
{
    if (m_nSelection < 0 || m_nSelection >= static_cast<int>(m_files.size()))
        return false;
    const std::string& file = m_files[static_cast<std::size_t>(m_nSelection)];
    if (DisplayName(file).ToUtf8() != file)
    {
        CString text;
        text.Format(L"配置文件名“%s”不是UTF-8编码，无法编辑：请在文件夹中为它改名。", m_names[m_nSelection].GetString());
        ShowMessageBox(text, L"编辑配置", MB_OK | MB_ICONINFORMATION);
        return false;
    }
    path = CString::FromUtf8(FileOf(file));
    return true;
}

std::vector<CString> CKxCfgList::NamesInUse() const
{
    return std::vector<CString>(m_names.rbegin(), m_names.rend());
}

bool CKxCfgList::NewConfig(const CString& name)
{
    // Without a selection (an empty folder) the new one starts from the preset.
    const bool selected = m_nSelection >= 0 && m_nSelection < static_cast<int>(m_files.size());
    const CString source = selected ? SelectedName() : CString();
    const std::string sourceFile = selected ? FileOf(m_files[static_cast<std::size_t>(m_nSelection)]) : std::string();
    CString text;
    if (!CKoFileOperator::IsPlainFileName(name))
    {
        Report(L"配置名称不能为空，也不能包含“/”或“\\”：请输入不含文件夹的名称。");
        return false;
    }
    const std::filesystem::path target = Native(PathOf(name));
    std::error_code error;
    if (std::filesystem::exists(target, error))
    {
        text.Format(L"配置“%s”已经存在，没有复制。", name.GetString());
        Report(text);
        Fill();
        return false;
    }
    if (!selected)
    {
        const CKoEnum::XmlError written = WriteParamPreset(PathOf(name));
        if (written != CKoEnum::XmlNoError)
        {
            text.Format(L"无法新建配置“%s”：%s", name.GetString(), CKdParamDocument::GetErrorText(written).GetString());
            Report(text);
            Fill();
            return false;
        }
    }
    else if (!std::filesystem::copy_file(sourceFile, target, std::filesystem::copy_options::none, error))
    {
        text.Format(L"无法复制配置“%s”为“%s”：%s", source.GetString(), name.GetString(),
                    CString::FromUtf8(error.message()).GetString());
        Report(text);
        Fill();
        return false;
    }
    Fill();
    return true;
}

bool CKxCfgList::DeleteConfig()
{
    if (m_nSelection < 0 || m_names.size() <= 1)
        return false;
    if (ShowMessageBox(kDeleteQuestion, kDeleteTitle, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return false;
    const CString name = SelectedName();
    std::error_code error;
    // The listed file's own bytes: never another file shown alike.
    if (!std::filesystem::remove(FileOf(m_files[static_cast<std::size_t>(m_nSelection)]), error))
    {
        CString text;
        text.Format(L"无法删除配置“%s”：%s", name.GetString(),
                    CString::FromUtf8(error ? error.message() : std::string("文件不存在")).GetString());
        ShowMessageBox(text, kDeleteTitle, MB_OK | MB_ICONINFORMATION);
        Fill();
        return false;
    }
    const int before = std::max(0, m_nSelection - 1);
    m_nSelection = -1;
    Fill();
    Select(m_names.empty() ? -1 : std::min(before, static_cast<int>(m_names.size()) - 1));
    return true;
}

#include "CKxCfgList.h"

#include "CKdParamDocument.h"
#include "CKoFileOperator.h"
#include "KdParamPreset.h"
#include "MessageSink.h"

#include <algorithm>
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

void CKxCfgList::Fill()
{
    const CString selected = SelectedName();
    const int oldSelection = m_nSelection;
    std::vector<CString> found(kMaxScanned);
    CString folder = m_strFolder;
    if (!folder.IsEmpty() && folder.Right(1) != L"/" && folder.Right(1) != L"\\")
        folder += L"/";
    const int count = CKoFileOperator::FindFileOnDirect(found.data(), kMaxScanned, folder, L"*.xml");
    m_names.clear();
    for (int k = 0; k < count; ++k)
    {
        const CString& file = found[static_cast<size_t>(k)];
        std::error_code error;
        if (file.GetLength() > 4 && std::filesystem::is_regular_file(Native(folder + file), error))
            m_names.push_back(file.Left(file.GetLength() - 4));
    }
    std::sort(m_names.begin(), m_names.end(), [](const CString& a, const CString& b) { return a.str() < b.str(); });
    if (m_names.size() > static_cast<size_t>(kMaxConfigs))
        m_names.resize(kMaxConfigs);

    const auto same = std::find(m_names.begin(), m_names.end(), selected);
    if (!selected.IsEmpty() && same != m_names.end())
        m_nSelection = static_cast<int>(same - m_names.begin());
    else if (m_names.empty())
        m_nSelection = -1;
    else
        m_nSelection = std::clamp(oldSelection, 0, static_cast<int>(m_names.size()) - 1);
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

std::vector<CString> CKxCfgList::NamesInUse() const
{
    return std::vector<CString>(m_names.rbegin(), m_names.rend());
}

bool CKxCfgList::NewConfig(const CString& name)
{
    // Without a selection (an empty folder) the new one starts from the preset.
    const CString source = SelectedName();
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
    if (source.IsEmpty())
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
    else if (!std::filesystem::copy_file(Native(PathOf(source)), target, std::filesystem::copy_options::none, error))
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
    if (!std::filesystem::remove(Native(PathOf(name)), error))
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

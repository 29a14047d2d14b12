#include "CDrawConfigEditor.h"

#include "CKoFileOperator.h"
#include "CKoRegedit.h"
#include "MessageSink.h"

#include <algorithm>
#include <filesystem>

const wchar_t* const CDrawConfigEditor::kProfileKey = L"Software\\Brenmor软件\\Brenmor钢桥设计绘图系统";
const wchar_t* const CDrawConfigEditor::kLastGroupValue = L"ParaLast";

namespace
{
// Most style files listed.
constexpr int kMaxStyles = 1000;

bool FileExists(const CString& path)
{
    CString native = path;
    native.Replace(L'\\', L'/');
    std::error_code error;
    return std::filesystem::is_regular_file(std::filesystem::path(native.ToUtf8()), error);
}
}

CDrawConfigEditor::CDrawConfigEditor(const CString& path, int nameCapacity)
    : m_strPath(path), m_nNameCapacity(nameCapacity)
{
}

void CDrawConfigEditor::SplitPath(const CString& path, CString& folder, CString& name)
{
    const int slash = std::max(path.ReverseFind(L'/'), path.ReverseFind(L'\\'));
    if (slash < 0)
    {
        folder.Empty();
        name.Empty();
        return;
    }
    folder = path.Left(slash + 1);
    name = path.Mid(slash + 1);
}

CString CDrawConfigEditor::GetFolder() const
{
    CString folder, name;
    SplitPath(m_strPath, folder, name);
    return folder;
}

CString CDrawConfigEditor::GetConfigFileName() const
{
    CString folder, name;
    SplitPath(m_strPath, folder, name);
    return name;
}

CString CDrawConfigEditor::Caption() const
{
    CString caption;
    caption.Format(L"绘图参数配置 [%s]", GetConfigFileName().GetString());
    return caption;
}

std::vector<CString> CDrawConfigEditor::StyleNames() const
{
    std::vector<CString> found(kMaxStyles);
    const int count = CKoFileOperator::FindFileOnDirect(found.data(), kMaxStyles, GetFolder(), L"*.xml");
    std::vector<CString> names;
    CString folder = GetFolder();
    for (int k = 0; k < count; ++k)
    {
        if (FileExists(folder + found[static_cast<size_t>(k)]))
            names.push_back(found[static_cast<size_t>(k)]);
    }
    std::sort(names.begin(), names.end(), [](const CString& a, const CString& b) { return a.str() < b.str(); });
    return names;
}

int CDrawConfigEditor::IndexOfName(const std::vector<CString>& names, const CString& name)
{
    for (size_t k = 0; k < names.size(); ++k)
    {
        if (names[k] == name)
            return static_cast<int>(k);
    }
    return -1;
}

void CDrawConfigEditor::ReadCurrent()
{
    m_readResult = CKoEnum::XmlNoError;
    m_bUnreadable = false;
    if (GetConfigFileName().IsEmpty())
        return;
    m_readResult = m_document.ReadFile(m_strPath);
    // A missing group leaves a usable configuration (older layouts); a file
    // that does not exist yet is simply created by the next save.
    if (m_readResult == CKoEnum::XmlNoError || m_readResult == CKoEnum::XmlGroupMissing || !FileExists(m_strPath))
        return;
    m_bUnreadable = true;
    CString text;
    text.Format(L"无法读取配置文件“%s”：%s。\n当前显示的是系统默认设置；保存前会先征求您的同意，不会直接覆盖该文件。",
                GetConfigFileName().GetString(), CKdParamDocument::GetErrorText(m_readResult).GetString());
    ShowMessageBox(text, L"读取配置", MB_OK | MB_ICONINFORMATION);
}

void CDrawConfigEditor::Open()
{
    ReadCurrent();
    CString last;
    if (CKoRegedit::ReadVal(HKEY_CURRENT_USER, kProfileKey, kLastGroupValue, last))
        m_strLastGroup = last;
}

void CDrawConfigEditor::FillGroupTree()
{
    m_grid.RemoveAll();
    m_root.Free();
    m_nodes.clear();
    m_document.GetParamItem(&m_root);
    m_nodes.push_back({L"通用", nullptr});
    int remembered = 0;
    for (int k = 0; k < m_root.GetItemCount(); ++k)
    {
        const CKdParamItem* group = m_root.ItemIndex(k);
        if (group->m_nShowMode != 0)
            continue;
        m_nodes.push_back({group->m_strName, group});
        if (m_strLastGroup.GetLength() > 2 && m_strLastGroup == group->m_strName)
            remembered = static_cast<int>(m_nodes.size()) - 1;
    }
    SelectNode(remembered);
}

void CDrawConfigEditor::SelectNode(int node)
{
    if (node < 0 || node >= static_cast<int>(m_nodes.size()))
        return;
    m_nSelected = node;
    m_strLastGroup = m_nodes[static_cast<size_t>(node)].text;
    m_grid.StoreGridValues();
    m_grid.RemoveAll();
    if (const CKdParamItem* group = m_nodes[static_cast<size_t>(node)].group)
        m_grid.ShowGroupItems(*group);
}

bool CDrawConfigEditor::Save()
{
    if (GetConfigFileName().IsEmpty())
        return false;
    if (m_bUnreadable)
    {
        CString question;
        question.Format(L"配置文件“%s”无法读取，保存将用当前显示的设置替换其内容。\n是否覆盖该文件？",
                        GetConfigFileName().GetString());
        if (ShowMessageBox(question, L"确认覆盖", MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
            return false;
    }
    const CKoEnum::XmlError result = m_document.SaveFile(m_strPath);
    if (result != CKoEnum::XmlNoError)
    {
        CString text;
        text.Format(L"无法保存配置文件“%s”：%s。", GetConfigFileName().GetString(),
                    CKdParamDocument::GetErrorText(result).GetString());
        ShowMessageBox(text, L"保存配置", MB_OK | MB_ICONINFORMATION);
        return false;
    }
    m_bUnreadable = false;
    return true;
}

bool CDrawConfigEditor::StoreAndSave()
{
    m_grid.StoreGridValues();
    return Save();
}

bool CDrawConfigEditor::ChangeStyle(const CString& name)
{
    StoreAndSave();
    if (name.IsEmpty())
        return false;
    m_strPath = GetFolder() + name;
    m_grid.RemoveAll();
    m_root.Free();
    m_nodes.clear();
    m_document.InitParamOnKDRF();
    ReadCurrent();
    FillGroupTree();
    return true;
}

void CDrawConfigEditor::Ok()
{
    StoreAndSave();
    CKoRegedit::WriteVal(HKEY_CURRENT_USER, kProfileKey, kLastGroupValue, m_strLastGroup.GetString(), true);
    ShowMessageBox(L"请注意：图层、文本样式、标注样式及箭头参数设置只在新建dwg中生效！", L"提示",
                   MB_OK | MB_ICONINFORMATION);
}

bool CDrawConfigEditor::Defaults()
{
    if (ShowMessageBox(L"本操作将使用系统默认替换用户当前设置，是否需要继续？", L"确认替换",
                       MB_YESNO | MB_ICONQUESTION) != IDYES)
        return false;
    m_grid.RemoveAll();
    m_root.Free();
    m_nodes.clear();
    m_document.InitParamOnKDRF();
    FillGroupTree();
    return true;
}

bool CDrawConfigEditor::CheckSaveAsName(const CString& folder, CString& name, int capacity)
{
    if (name.IsEmpty())
    {
        ShowMessageBox(L"请输入文件名称。", L"提示信息", MB_OK | MB_ICONINFORMATION);
        return false;
    }
    if (!CKoFileOperator::IsPlainFileName(name))
    {
        ShowMessageBox(L"文件名称不能包含文件夹：请输入不含“/”和“\\”的文件名称。", L"提示信息",
                       MB_OK | MB_ICONINFORMATION);
        return false;
    }
    CString full = name;
    if (full.Find(L".xml") < 0)
        full += L".xml";
    if (full.GetLength() + 1 > capacity)
    {
        CString text;
        text.Format(L"文件名称过长：连同扩展名最多%d个字符。", capacity - 1);
        ShowMessageBox(text, L"提示信息", MB_OK | MB_ICONINFORMATION);
        return false;
    }
    if (FileExists(folder + full))
    {
        CString question;
        question.Format(L"文件“%s”已存在，是否覆盖该文件？", full.GetString());
        if (ShowMessageBox(question, L"提示信息", MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
            return false;
    }
    name = full;
    return true;
}

void CDrawConfigEditor::SaveAs(const CString& name)
{
    m_strPath = GetFolder() + name;
    // The user chose (and, for an existing file, agreed to) this target.
    m_bUnreadable = false;
    m_grid.StoreGridValues();
    if (!name.IsEmpty())
        Save();
}

bool CDrawConfigEditor::HandBack(wchar_t* buffer, int capacity) const
{
    const CString name = GetConfigFileName();
    if (buffer == nullptr || name.IsEmpty() || name.GetLength() + 1 > capacity)
        return false;
    std::copy(name.str().begin(), name.str().end(), buffer);
    buffer[name.GetLength()] = L'\0';
    return true;
}

#pragma once
// The configuration manager's list: the drawing configurations of one
// folder (file "<name>.xml" listed as <name>, sorted, at most 50), with the
// selection, and the copy ("新建") and delete operations on their files.
// After each operation the list is filled again from the folder, so it
// always shows the folder as it is; failures are reported. File names are
// kept as the folder's bytes, so that every operation reaches the file that
// was listed; a name that is not UTF-8 is shown with its other bytes
// escaped ("a\xFF"), never as a replacement character that another name
// may share.
#include "CString.h"

#include <string>
#include <vector>

class CKxCfgList
{
public:
    static constexpr int kMaxConfigs = 50;
    static constexpr const wchar_t* kDeleteQuestion = L"删除的配置无法恢复，确实需要删除选定配置吗？";
    static constexpr const wchar_t* kDeleteTitle = L"确认删除";
    static constexpr const wchar_t* kNewTitle = L"新建配置";

    explicit CKxCfgList(const CString& folder) : m_strFolder(folder) {}

    // Reads the folder again; the selection stays on the selected file when
    // it is still there, else on the entry at the same place (the last when
    // it is past the end); -1 for an empty list.
    void Fill();
    // The names as shown.
    const std::vector<CString>& Names() const { return m_names; }
    // A file name's bytes as shown: UTF-8 as it is, every other byte as
    // "\xHH".
    static CString DisplayName(const std::string& bytes);
    int GetSelection() const { return m_nSelection; }
    void Select(int index);
    CString SelectedName() const;
    // "<folder>/<name>.xml".
    CString PathOf(const CString& name) const;
    // The selected configuration's path for the editor; false (with the
    // reason shown) when there is none or its name is not UTF-8, which a
    // path handed to the editor cannot carry.
    bool SelectedPath(CString& path) const;
    // The names for the name dialog, last to first.
    std::vector<CString> NamesInUse() const;

    // Copies the selected configuration to name.xml (the preset without a
    // selection): a plain file name that names no existing file. False, with
    // the reason shown, when it was not written.
    bool NewConfig(const CString& name);
    // Asks, then deletes the selected configuration and selects the entry
    // before it (the first when it was the first). Refused without a
    // selection and while only one configuration is listed.
    bool DeleteConfig();

private:
    // The folder's bytes + "/" + file + ".xml".
    std::string FileOf(const std::string& file) const;

    CString m_strFolder;
    std::vector<std::string> m_files; // the names' bytes, without ".xml"
    std::vector<CString> m_names;     // as shown
    int m_nSelection = -1;
};

#pragma once
// The configuration editor's behaviour, without windows: the current file
// (folder + name), its configuration document, the group tree, the grid's
// rows, the styles of the folder, and what OK, a style change, the defaults
// and save-as do to files. The dialog CDrawConfig9Dlg mirrors it.
//
// A file that exists but cannot be read (any result but success and a
// missing group) is shown as the built-in configuration; it is written over
// only after the user agreed.
#include "CKdParamDocument.h"
#include "CKdParamGridModel.h"
#include "CKdParamItem.h"
#include "CString.h"

#include <vector>

class CDrawConfigEditor
{
public:
    // Registry key (HKEY_CURRENT_USER) and value of the last selected group.
    static const wchar_t* const kProfileKey;
    static const wchar_t* const kLastGroupValue;
    // The caller's name buffer, in characters with the terminating NUL.
    static constexpr int kNameCapacity = 128;

    struct TreeNode
    {
        CString text;
        const CKdParamItem* group = nullptr; // null: the root "通用"
    };

    explicit CDrawConfigEditor(const CString& path, int nameCapacity = kNameCapacity);
    CDrawConfigEditor(const CDrawConfigEditor&) = delete;
    CDrawConfigEditor& operator=(const CDrawConfigEditor&) = delete;

    // Dialog start: reads the current file and the last selected group.
    void Open();

    // Folder (with its last separator, "/" or "\") and file name; both empty
    // when the path has no separator.
    static void SplitPath(const CString& path, CString& folder, CString& name);
    const CString& GetPath() const { return m_strPath; }
    CString GetFolder() const;
    CString GetConfigFileName() const;
    // "绘图参数配置 [<file name>]".
    CString Caption() const;
    // The "*.xml" files of the folder, sorted, and the position of the current
    // file among them (-1 when it is not there, case-sensitive).
    std::vector<CString> StyleNames() const;
    static int IndexOfName(const std::vector<CString>& names, const CString& name);

    // Rebuilds the tree from the document: the root "通用", then every shown
    // group. The last selected group (longer than 2 characters) is selected
    // when listed, else the root; the selection shows its group in the grid.
    void FillGroupTree();
    const std::vector<TreeNode>& TreeNodes() const { return m_nodes; }
    int GetTreeSelection() const { return m_nSelected; }
    // The tree's selection moved: remembers the node's text, writes the grid
    // back and shows the node's group (none for the root).
    void SelectNode(int node);
    CKdParamGridModel& Grid() { return m_grid; }
    const CString& GetLastGroup() const { return m_strLastGroup; }

    // Writes the grid back, then saves the current file: a file that could
    // not be read only after the user agreed. Whether the file was written.
    bool StoreAndSave();
    // Another style chosen: saves the current file, then opens folder + name
    // (an empty name stops after saving). Whether the tree was refilled.
    bool ChangeStyle(const CString& name);
    // OK: saves, keeps the last group in the registry, shows the note.
    void Ok();
    // Asks, then resets the document to the built-in configuration and refills
    // the tree; nothing is saved. Whether it was reset.
    bool Defaults();

    // The save-as dialog's OK: the name must be a plain file name; ".xml" is
    // appended when it holds no ".xml"; it must fit the caller's buffer;
    // overwriting an existing file is asked. False keeps the dialog open.
    static bool CheckSaveAsName(const CString& folder, CString& name, int capacity);
    // Makes folder + name current and saves the configuration there.
    void SaveAs(const CString& name);

    // Copies the current file name with its NUL into buffer when it has one
    // and it fits; otherwise the buffer stays as it was.
    bool HandBack(wchar_t* buffer, int capacity) const;

    int GetNameCapacity() const { return m_nNameCapacity; }
    CKdParamDocument& Document() { return m_document; }
    CKoEnum::XmlError GetReadResult() const { return m_readResult; }
    bool IsUnreadable() const { return m_bUnreadable; }

private:
    void ReadCurrent();
    bool Save();

    CString m_strPath;
    int m_nNameCapacity;
    CKdParamDocument m_document;
    CKdParamItem m_root;
    CKdParamGridModel m_grid;
    std::vector<TreeNode> m_nodes;
    int m_nSelected = 0;
    CString m_strLastGroup;
    CKoEnum::XmlError m_readResult = CKoEnum::XmlNoError;
    bool m_bUnreadable = false;
};

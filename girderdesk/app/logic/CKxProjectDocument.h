#pragma once
// The behaviour of GirderDesk's document: the project held by value, the
// path it was read from or saved to, the modified flag, reading and writing
// through the project file, and the current-project value "CurrentFile" that
// the plug-in reads. The windows are told through CKxDocumentWindows, the
// calls that stand in for the project-changed and sketch-item messages.
#include "CKxProject.h"
#include "CString.h"

class CKxDocumentWindows
{
public:
    virtual ~CKxDocumentWindows() = default;
    // Project changed: refill the check report and summary.
    virtual void ProjectChanged(CKxProject* project) {}
    // Sketch item: above 1 selects that item, 1 redraws the current one and
    // rebuilds its parameters, 0 rebinds the values; zoom non-zero zooms to
    // the extents.
    virtual void SketchItemChanged(int item, int zoom) {}
    // The save dialog for a project without a path: true with the chosen
    // path, false on cancel.
    virtual bool AskSavePath(CString& path) { return false; }
};

class CKxProjectDocument
{
public:
    static constexpr const wchar_t* kVersionText = L"数据文件版本高于系统所支持的最高版本，请升级本软件！";
    static constexpr const wchar_t* kVersionTitle = L"版本不兼容";
    static constexpr const wchar_t* kOpenFailedTitle = L"无法打开";
    static constexpr const wchar_t* kSaveFailedTitle = L"无法保存";
    static constexpr const wchar_t* kNoProject = L"NULL";
    static constexpr const wchar_t* kFilter = L"Brenmor变截面箱梁文件(*.bxp)|*.bxp||";
    static constexpr const wchar_t* kExtension = L"bxp";

    explicit CKxProjectDocument(CKxDocumentWindows* windows = nullptr) : m_windows(windows) {}
    void SetWindows(CKxDocumentWindows* windows) { m_windows = windows; }

    // The defaults, no path, "NULL" published, the windows told.
    bool OnNewDocument();
    // Reads the file into the project. On success the path is taken (made
    // absolute) and published and the windows told; on failure one message
    // says why and names the file, and project, path and the published
    // value stay as they were.
    bool OnOpenDocument(const CString& path);
    // Save: to the path, or when there is none to a path asked for.
    // False on cancel or when the file could not be written.
    bool OnFileSave();
    // Writes the project to the path; on success takes and publishes it
    // (absolute) and clears the modified flag; on failure tells the user and
    // keeps the former path.
    bool DoSave(const CString& path);

    CKxProject& Project() { return m_project; }
    const CKxProject& Project() const { return m_project; }
    const CString& GetPathName() const { return m_path; }
    bool IsModified() const { return m_modified; }
    void SetModifiedFlag(bool modified = true) { m_modified = modified; }

    // The text shown when a read fails with this status.
    static CString OpenFailureText(int status);
    // The message of a failed open: the status's text, then the file.
    static CString OpenFailureMessage(int status, const CString& path);
    static constexpr const wchar_t* kFileText = L"\n当前文件：";
    // Reads a project file without a message of its own: the project parts'
    // own messages (a part newer than this program) are held back, so that
    // the caller says once what went wrong.
    static int ReadQuietly(const CString& path, CKxProject& project);
    // The path made absolute against the current folder (unchanged when it
    // is absolute or empty), so that the published value names the file
    // from any folder.
    static CString AbsolutePath(const CString& path);

private:
    void TellWindows();

    CKxProject m_project;
    CString m_path;
    bool m_modified = false;
    CKxDocumentWindows* m_windows;
};

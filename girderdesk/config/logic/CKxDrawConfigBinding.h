#pragma once
// The caller's end of the configuration editor: loads the editor library by
// full path for one call of its export EditParamConfig and unloads it again.
// Toolkit-free: the window and icon only pass through.
#include "CString.h"

class wxIcon;
class wxWindow;

class CKxDrawConfigBinding
{
public:
    static constexpr const wchar_t* kMissingLibrary = L"系统安装错误，没有找到必要的程序文件！\n";
    static constexpr const wchar_t* kMissingExport = L"系统安装错误，程序文件版本错误！";
    static constexpr const wchar_t* kInstallTitle = L"安装错误";
    // Characters of the name buffer handed to the editor, with the NUL.
    static constexpr int kNameCapacity = 128;

    // The editor library in the program's folder.
    static CString LibraryPath(const CString& programFolder);

    // The file 32799 edits: the project's effective configuration (the local
    // one, else the named system one); when neither exists, the named one
    // still to be made ("<config folder>/<name>.xml": the editor starts from
    // its built-in values and OK writes it); without a usable name the
    // configuration folder itself ("<config folder>/"), on which the editor
    // starts with no file.
    static CString ConfigPathForProject(const CString& projectPath, const CString& configName);

    // Runs the editor on path; when it hands back another file name, path
    // becomes that file in the same folder. 1 when the editor ran, 0 when the
    // library or its export is missing (reported).
    static int EditConfig(wxWindow* parent, CString& path, const CString& libraryPath, const wxIcon* icon);
};

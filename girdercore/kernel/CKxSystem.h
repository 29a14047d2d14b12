#pragma once
// Where the system is installed, which project is current and which drawing
// configuration file belongs to a project. All static; the registry is the
// only state. Folders below the installation are joined with "/"; a
// location ending in "/" or "\" gets no second separator.
#include "CString.h"

class CKxSystem
{
public:
    // Installation key below HKEY_LOCAL_MACHINE; the current-project key
    // below HKEY_CURRENT_USER has the same path.
    static const wchar_t* const InstallKey;     // "SOFTWARE\Brenmor软件\Brenmor变截面箱梁绘图系统"
    static const wchar_t* const SystemName;     // "Brenmor变截面箱梁绘图系统"

    // A REG_SZ value below the installation key (subKey empty: the key
    // itself) in the machine hive; defaultValue when the key or value is
    // missing, the value is not REG_SZ or holds no text. No length limit.
    // flag is not used.
    static CString GetRegeditString(const CString& subKey, const CString& valueName, CString defaultValue, int flag = 0);
    // Writes a REG_SZ value below the installation key path, in the user
    // hive when currentUser is non-zero, else in the machine hive; the key is
    // not created. False when the key is missing or the write fails.
    static bool SetRegeditString(const CString& subKey, const CString& valueName, const CString& value, int currentUser);

    // The "Location" value. When the registry names none: the default
    // location (see SetDefaultLocation) when that folder exists, else "NULL".
    static CString GetSystemLocation();
    static CString GetConfigLocation();  // <location>/Config
    static CString GetHelpLocation();    // <location>/Help
    static CString GetSupportLocation(); // <location>/Support
    static CString GetFontLocation();    // <location>/Font

    // Folder GetSystemLocation falls back to when the registry holds no
    // "Location": the build's staged installation unless changed here; an
    // empty text leaves the registry alone to decide ("NULL").
    static void SetDefaultLocation(const CString& folder);
    static CString GetDefaultLocation();

    // The "CurrentFile" value of the user hive; the GUI writes the opened
    // project's path, or "NULL" when no project is open. The key is created
    // when missing; a failed write is silent.
    static void SetCurrentProjectFile(const CString& path);
    // The empty text when the value is missing or not REG_SZ.
    static CString GetCurrentProjectFile();
    // Readers take a value of at most four characters (such as "NULL" or
    // the empty text) as no current project.
    static bool IsNoProjectFile(const CString& path);

    // The least clear distance between the outer faces of two tendon ducts,
    // in metres: the "DuctClearSpacing" value of the user hive (a real as
    // text), DefaultDuctClearSpacing when it is missing, not a number or
    // negative. It is a setting of the installation, not of the project.
    static constexpr double DefaultDuctClearSpacing = 0.06;
    static double GetDuctClearSpacing();
    // Writes the value, creating the key; false for a negative value or one
    // that is not a number (nothing is written) or a failed write.
    static bool SetDuctClearSpacing(double spacing);

    // ".xml" or "xml".
    static CString GetConfigFileExt(bool withDot);
    // a.bxp -> a.xml (extension compared in lower case); the empty text for
    // paths of 5 characters or fewer and for other extensions.
    static CString GetConfigFileByProjectFile(const CString& projectPath);
    // The configuration beside the project when it exists, else
    // <config folder>/<configName>.xml when it exists, else the empty text.
    static CString GetProjectConfigFile(const CString& projectPath, const CString& configName);

private:
    // Whether a file or folder exists; backslashes count as separators.
    // False for the empty path.
    static bool PathExists(const CString& path);
};

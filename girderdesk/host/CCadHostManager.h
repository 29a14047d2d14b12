#pragma once
// The host entries GirderDesk may start: read from AppConfig.xml in the
// program folder (UTF-8), each marked installed when the registry scan found
// its release, with the plug-in paths that acad.rx lists for a started host.
#include "CGetAutoCADVerInfo.h"
#include "CString.h"

#include <string>
#include <vector>

// One host element of AppConfig.xml.
struct CadHostEntry
{
    int m_nType = 0;          // entry kind: 0 autoCAD, 1 gstarCAD, 2 zwCAD
    std::string m_strVersion; // release key name
    std::string m_strCaption; // text of the platform menu
    std::string m_strArxTail; // tail of every acad.rx line, platform letter at index 3
    bool m_bInstalled = false;
};

class CCadHostManager
{
public:
    static constexpr const wchar_t* kLaunchTitle = L"Brenmor大跨度变截面箱梁设计绘图CAD系统";
    static constexpr const wchar_t* kMissingConfig =
        L"以下目录缺少配置文件AppConfig.xml，请从软件安装目录复制或直接从安装目录启动本程序！\n\n%s";
    static constexpr const wchar_t* kMissingConfigTitle = L"缺少配置";
    static constexpr const wchar_t* kBadEntry = L"配置文件中autoCAD的\"version\"或\"caption\"项有误，请检查！";
    static constexpr const wchar_t* kNoExePath = L"获取AutoCAD安装路径失败。";
    static constexpr const wchar_t* kNoTail = L"获取ARX后缀信息失败。";
    static constexpr const wchar_t* kCannotCreate = L"创建acad.rx文件失败。";
    static constexpr const wchar_t* kLineTooLong = L"arx文件名称过长。";
    static constexpr const wchar_t* kCannotStart = L"无法启动CAD程序：%s";
    // Bytes of one acad.rx line with its CR LF.
    static constexpr std::size_t kMaxLine = 260;

    // Scans the registry; the program folder is where AppConfig.xml and
    // acad.rx are (no trailing separator).
    explicit CCadHostManager(const CString& programFolder);

    // Reads AppConfig.xml once: 1, or 0 after a message (missing or not
    // well-formed file; an entry without version or caption stops the
    // reading there, keeping the entries before it).
    int LoadAppConfig();
    // The executable of the first installation of that kind and release; 0
    // after a message when there is none.
    int GetHostExePath(const CString& release, CString& path, int kind) const;
    // Writes acad.rx (whole or not at all) and starts the host there, with
    // the project's folder when one is set (--project-folder): 1 when
    // started, 0 after a message.
    int LaunchHost(const CString& release, int kind);
    // The current project's folder, handed to a host started next; empty
    // while the project has no file.
    void SetProjectFolder(const CString& folder) { m_projectFolder = folder; }
    // Scans the registry again and marks the entries read installed anew,
    // so that a host registered while GirderDesk runs is offered.
    void RescanHosts();
    // The host started last (its process id), -1 before.
    int LastStarted() const { return m_lastStarted; }

    std::vector<CadHostEntry> m_hostEntries;
    std::vector<std::string> m_arxPaths;
    CGetAutoCADVerInfo m_verInfo;
    int m_nInstalledCount = 0;

    const CString& ProgramFolder() const { return m_programFolder; }

private:
    CString m_programFolder;
    CString m_projectFolder;
    int m_lastStarted = -1;
};

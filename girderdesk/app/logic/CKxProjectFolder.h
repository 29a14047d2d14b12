#pragma once
// The main view's commands on the project's folder: the local drawing
// configuration beside the project file (a.bxp -> a.xml), created from the
// system configuration the project names or deleted, and the folder opened
// in the desktop's file manager.
#include "CString.h"

class CKxProjectFolder
{
public:
    static constexpr const wchar_t* kNoSystemConfig = L"项目所设置的系统配置不存在，无法创建本地配置！";
    static constexpr const wchar_t* kNoSystemConfigTitle = L"无法创建";
    static constexpr const wchar_t* kCreated =
        L"系统已经在项目文件夹下创建同名本地配置，复制移动项目文件时请把该配置文件一起操作，绘图参数中的配置已失效！";
    static constexpr const wchar_t* kCreateTitle = L"创建配置";
    static constexpr const wchar_t* kCopyFailed = L"无法在项目文件夹下创建本地配置：";
    static constexpr const wchar_t* kDeleteQuestion = L"本地同名配置删除后无法恢复，确认需要删除？";
    static constexpr const wchar_t* kDeleteTitle = L"确认删除";
    static constexpr const wchar_t* kFileManager = L"xdg-open";

    // The project has a file (path longer than 5 characters).
    static bool HasFile(const CString& projectPath);
    static bool LocalConfigExists(const CString& projectPath);
    // Command states.
    static bool CanCreateLocalConfig(const CString& projectPath);
    static bool CanDeleteLocalConfig(const CString& projectPath);
    static bool CanOpenFolder(const CString& projectPath) { return HasFile(projectPath); }

    // Copies the named system configuration beside the project and tells
    // the user; a missing system configuration or a failed copy is reported.
    // True when the local configuration was made.
    static bool CreateLocalConfig(const CString& projectPath, const CString& configName);
    // Asks, then deletes the local configuration; true when it was deleted.
    static bool DeleteLocalConfig(const CString& projectPath);
    // Starts the file manager on the project's folder; true when started.
    static bool OpenFolder(const CString& projectPath, const CString& fileManager = kFileManager);
};

#pragma once
// Start-up and exit of GirderDesk without the toolkit: the single-instance
// mutex the plug-in tests, the message of a second start, and the removal of
// the host list acad.rx from the program folder at exit.
#include "CString.h"

#include <memory>

class CNamedMutex;

class CKxDeskInstance
{
public:
    static constexpr const wchar_t* kMutexName = L"{BOXPLOT_UI_MUTEX_EXE}";
    static constexpr const wchar_t* kRunningText =
        L"Brenmor变截面箱梁设计绘图CAD系统已经启动，请在该进程中进行项目设计！\n\n"
        L"（如果您看不到软件界面或界面程序不响应，请通过任务管理器结束GirderDesk.exe进程或重启计算机！）";
    static constexpr const wchar_t* kRunningTitle = L"Brenmor变截面箱梁绘图系统";
    static constexpr const wchar_t* kProfileKey = L"Brenmor软件\\Brenmor变截面箱梁绘图系统";
    static constexpr const wchar_t* kAppName = L"GirderDesk";

    CKxDeskInstance();
    ~CKxDeskInstance();
    CKxDeskInstance(const CKxDeskInstance&) = delete;
    CKxDeskInstance& operator=(const CKxDeskInstance&) = delete;

    // Takes the mutex. When another GirderDesk holds it, shows the running
    // message (no owner, information icon) and answers false.
    bool Claim();
    bool OwnsMutex() const;

    // The folder of the running program, without a trailing separator.
    static CString ProgramFolder();
    // Removes <folder>/acad.rx when it exists; true when it was removed.
    // A file that cannot be removed stays, silently.
    static bool RemoveHostList(const CString& folder);

private:
    std::unique_ptr<CNamedMutex> m_mutex;
};

#pragma once
// The platform commands of the main window: select the kind of host the
// drawing commands address, offer its installed versions and start the one
// chosen with the plug-in listed in acad.rx.
#include "CString.h"

#include <functional>
#include <vector>

class CCadHostManager;
class CKxHostLink;

class CKxPlatformCommand
{
public:
    static constexpr const wchar_t* kNoAutoCad =
        L"在您的系统中未找到符合本程序运行要求的AutoCAD版本，\n请保证系统中已安装符合本系统要求的AutoCAD版本！";
    static constexpr const wchar_t* kNoAutoCadTitle = L"Brenmor变截面箱梁设计绘图系统";
    static constexpr const wchar_t* kNoGstarCad =
        L"在您的系统中未找到符合本程序运行要求的浩辰CAD版本，\n请保证系统中已安装符合本系统要求的浩辰CAD版本！\r\n"
        L"注：程序支持浩辰CAD2020版本。";
    static constexpr const wchar_t* kNoGstarCadTitle = L"Brenmor大跨度变截面箱梁设计绘图CAD系统";
    // Added to both: what to do on this system, with GirderDesk's folder.
    static constexpr const wchar_t* kRegisterHint =
        L"\n\n在本系统中，CAD程序是安装目录中的cadhost。请在终端运行\n%s/cadhost --register\n"
        L"将其登记为AutoCAD 2019（R23.0），然后再次点击本按钮。";

    // The command of a platform (32842 AutoCAD, 32841 ZWCAD, 32843 GstarCAD);
    // -1 for another id.
    static int PlatformOf(int command);

    // The menu: the captions offered, in entry order; returns the 1-based
    // item chosen, 0 for none.
    using Chooser = std::function<int(const std::vector<CString>& captions)>;

    // Runs a platform command: 1 when a host was started. The installed hosts
    // are looked up again first.
    static int Run(int platform, CCadHostManager& manager, CKxHostLink& link, const Chooser& choose);
};

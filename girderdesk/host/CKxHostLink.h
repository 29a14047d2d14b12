#pragma once
// GirderDesk's connections to the running CAD hosts, one per kind, over the
// automation channel: attaching to a running host of the selected platform,
// its version test, and the alive test of a connection kept from before.
#include "CString.h"
#include "CadHostClient.h"

// The platform the drawing commands address: 0 AutoCAD, 1 ZWCAD, 2 GstarCAD.
extern int g_nCadPlatform;

class CKxHostLink
{
public:
    static constexpr const wchar_t* kTitle = L"Brenmor变截面箱梁绘图系统";
    static constexpr const wchar_t* kAutoCadVersion = L"Brenmor变截面箱梁设计绘图系统支持AutoCAD版本为2007~2024！";
    static constexpr const wchar_t* kNoHost =
        L"请先启动本机可用的CAD应用程序后，再运行绘图命令，Brenmor变截面箱梁绘图软件支持的CAD版本为：\r\n"
        L"中望CAD2020~2024、浩辰CAD2020~2024、AutoCAD2007~2024";

    // The host's program identifier of a platform (AutoCAD with the suffix).
    CString ProgramId(int platform) const;
    // Attaches to the running host of the platform and returns its version
    // number, 0 when none could be attached. The connection keeps it when
    // given; otherwise a temporary one is used.
    int Attach(int platform, CadHostClient* connection);
    // 1 when the platform's connection is usable: alive, or attached anew
    // with a version the kind accepts; otherwise it is dropped and (when
    // asked) the user told why.
    int Check(int platform, bool showMessages);
    CadHostClient& Connection(int platform);

    int AttachAutoCAD(CadHostClient* c) { return Attach(0, c); }
    int AttachZWCAD(CadHostClient* c) { return Attach(1, c); }
    int AttachGstarCAD(CadHostClient* c) { return Attach(2, c); }
    int CheckAutoCAD(bool show) { return Check(0, show); }
    int CheckZWCAD(bool show) { return Check(1, show); }
    int CheckGstarCAD(bool show) { return Check(2, show); }

    CadHostClient m_acadApp;
    CadHostClient m_zwcadApp;
    CadHostClient m_gcadApp;
    // Appended to the AutoCAD identifier when not empty (".23").
    CString m_strAcadProgIdSuffix;
};

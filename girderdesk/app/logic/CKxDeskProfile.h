#pragma once
// GirderDesk's profile in the user hive: the application look and the list
// of the four projects opened last, below
// HKEY_CURRENT_USER\Software\Brenmor软件\Brenmor变截面箱梁绘图系统\GirderDesk.
#include "CString.h"

#include <vector>

class CKxDeskProfile
{
public:
    static constexpr const wchar_t* kKey = L"Software\\Brenmor软件\\Brenmor变截面箱梁绘图系统\\GirderDesk";
    static constexpr const wchar_t* kRecentKey =
        L"Software\\Brenmor软件\\Brenmor变截面箱梁绘图系统\\GirderDesk\\Recent File List";
    static constexpr const wchar_t* kLookValue = L"ApplicationLook";
    static constexpr int kDefaultLook = 215;
    static constexpr int kRecentCount = 4;

    // The stored look; 215 when none is stored.
    static int GetApplicationLook();
    static void SetApplicationLook(int look);

    // Most recent first, at most four, existing or not.
    static std::vector<CString> GetRecentFiles();
    // Puts path first (once), drops the fifth.
    static void AddRecentFile(const CString& path);
};

// What a look id selects: the visual manager of the original program and,
// for 215-218, the colour scheme of the ribbon.
struct CKxLook
{
    enum Manager
    {
        VS2008,
        Plain,
        OfficeXP,
        Windows,
        Office2003,
        VS2005,
        Windows7,
        Office2007
    };
    enum Style
    {
        NoStyle = -1,
        Blue = 0,
        Black = 1,
        Silver = 2,
        Aqua = 3
    };

    Manager manager = Office2007;
    Style style = NoStyle;
    bool smartDocking = true;
    bool windows7Ribbon = false;

    static CKxLook FromId(int id);
};

#pragma once
// GirderDesk's profile in the user hive: the application look, the main
// window's placement and the list of the four projects opened last, below
// HKEY_CURRENT_USER\Software\Brenmor软件\Brenmor变截面箱梁绘图系统\GirderDesk.
#include "CString.h"

#include <optional>
#include <vector>

// The main window's place and size on screen, in pixels, and whether it was
// maximised (then the place and size it returns to).
struct CKxWindowPlacement
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool maximized = false;
    bool operator==(const CKxWindowPlacement&) const = default;
};

class CKxDeskProfile
{
public:
    static constexpr const wchar_t* kKey = L"Software\\Brenmor软件\\Brenmor变截面箱梁绘图系统\\GirderDesk";
    static constexpr const wchar_t* kRecentKey =
        L"Software\\Brenmor软件\\Brenmor变截面箱梁绘图系统\\GirderDesk\\Recent File List";
    static constexpr const wchar_t* kLookValue = L"ApplicationLook";
    static constexpr int kDefaultLook = 215;
    static constexpr int kRecentCount = 4;
    // "x,y,width,height,maximised (0 or 1)".
    static constexpr const wchar_t* kPlacementValue = L"WindowPlacement";
    static constexpr int kMinWindowSide = 200;
    static constexpr int kMaxWindowSide = 20000;
    // The height the user gave the pane 输出, in pixels.
    static constexpr const wchar_t* kOutputHeightValue = L"OutputPaneHeight";
    static constexpr int kMinOutputHeight = 60;

    // The stored look; 215 when none is stored.
    static int GetApplicationLook();
    static void SetApplicationLook(int look);

    // The kept placement; none when nothing usable is stored (missing,
    // unreadable, or a side outside kMinWindowSide..kMaxWindowSide).
    static std::optional<CKxWindowPlacement> GetWindowPlacement();
    static void SetWindowPlacement(const CKxWindowPlacement& placement);

    // The kept height of the pane 输出; none when nothing usable is stored
    // (below kMinOutputHeight or above kMaxWindowSide).
    static std::optional<int> GetOutputPaneHeight();
    static void SetOutputPaneHeight(int height);

    // Most recent first, at most four, existing or not.
    static std::vector<CString> GetRecentFiles();
    // Puts path first (once), drops the fifth.
    static void AddRecentFile(const CString& path);

    // The ducts' clear spacing of the system settings as the settings
    // dialog shows it, in metres ("0.06").
    static CString DuctClearSpacingText();
    // Stores a clear spacing typed in metres: false, and nothing stored,
    // for a text that is not a number or a negative one.
    static bool SetDuctClearSpacingText(const CString& text);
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

#pragma once
// The rich tooltip: tips for tools (rectangles of child windows of one
// parent) shown after a delay in a popup box with an optional anchor
// pointing at the cursor, a shadow, rounded corners, a background effect, an
// icon and a mark-up text. Every appearance setting exists once for the
// whole tooltip and can be overridden per tool. The behaviour is
// toolkit-free; the popup, its timers and the windows under the cursor come
// through a CKuToolTipLink (wxWidgets from Create, a fake in tests).
// Coordinates are pixels: "client" of a window, "screen" of the display.
#include "CKuCeXDib.h"
#include "CKuToolTipLink.h"
#include "KuTipRegion.h"
#include "KuToolTipInfo.h"
#include "LogFont.h"

#include <array>
#include <memory>
#include <vector>

class wxMouseEvent;
class wxKeyEvent;

class CKuToolTip
{
public:
    CKuToolTip();
    // flag set: the auto-hide delay is 10000 ms; clear: the initial delay is
    // 500 ms (the other delay keeps its default).
    explicit CKuToolTip(int flag);
    virtual ~CKuToolTip();
    CKuToolTip(const CKuToolTip&) = delete;
    CKuToolTip& operator=(const CKuToolTip&) = delete;

    // Makes the hidden popup ("CQVTooltip") for parent, reads the system
    // status font and installs the balloon or plain sizes; FALSE when the
    // popup cannot be made (the parent is kept).
    virtual BOOL Create(HWND parent, BOOL balloonSizes = TRUE);
    // Headless use: the link stands for the windows of parent.
    BOOL AttachWindowLink(std::unique_ptr<CKuToolTipLink> link, HWND parent, BOOL balloonSizes = TRUE);
    CKuToolTipLink* GetWindowLink() const { return m_link.get(); }

    // The owner hands its window's (and children's) mouse and key messages.
    void RelayEvent(const KuTipMessage& msg);
    // The same from toolkit events of the owner's windows.
    void RelayEvent(const wxMouseEvent& event);
    void RelayEvent(const wxKeyEvent& event);

    // Timers and paint, called by the window layer.
    void OnTimer(UINT_PTR id);
    // Paints the pending tip; false when none is pending (nothing painted).
    bool OnPaint(CKuDC& dc, const CRect& client);
    void OnKillFocus() { Pop(); }
    void OnDestroy() { KillTimers(0); }

    // Tools.
    void AddTool(const tagQVTOOLTIP_INFO& ti);
    void AddTool(HWND wnd, const CString& text, HICON icon = nullptr, const RECT* rect = nullptr, UINT id = 0);
    void AddTool(HWND wnd, const CString& text, UINT iconId, CSize iconSize = CSize(0, 0), const RECT* rect = nullptr,
                 UINT id = 0);
    void AddTool(HWND wnd, UINT textId, HICON icon = nullptr, const RECT* rect = nullptr, UINT id = 0);
    void AddTool(HWND wnd, UINT textId, UINT iconId, CSize iconSize = CSize(0, 0), const RECT* rect = nullptr,
                 UINT id = 0);
    void AddDlgItemTool(UINT ctrlId, const CString& text);
    // pt: the parent's client coordinates, converted to the screen's in place.
    int FindTool(CPoint& pt);
    int FindTool(HWND wnd, const RECT* rect) const;
    int FindTool(UINT id) const;
    BOOL GetTool(int index, tagQVTOOLTIP_INFO& ti) const;
    void SetAtTool(int index, const tagQVTOOLTIP_INFO& ti);
    BOOL RemoveTool(int index);
    void RemoveAllTools();
    BOOL IsExistTool(int index) const { return index >= 0 && index < static_cast<int>(m_tools.size()); }
    HWND GetWndFromPoint(const CPoint& pt, BOOL withDisabled) const;

    // Help tips, shown at once at a point of the parent's client area.
    void ShowHelpTooltip(const CPoint& pt, const tagQVTOOLTIP_INFO& ti);
    void ShowHelpTooltip(const CPoint& pt, const CString& text, HICON icon = nullptr);
    void ShowHelpTooltip(const CPoint& pt, const CString& text, UINT iconId);
    void ShowHelpTooltip(const CPoint& pt, UINT textId, HICON icon = nullptr);
    void ShowHelpTooltip(const CPoint& pt, UINT textId, UINT iconId);

    // Per-tool settings: a valid index addresses that tool (setting its
    // override bit), any other index the tooltip-wide value.
    void ModifyStyles(DWORD add, DWORD remove, int index = -1);
    void SetStyles(DWORD styles, int index = -1) { ModifyStyles(styles, 0xFFFFFFFF, index); }
    void SetDefaultStyles(int index = -1) { ModifyStyles(KTS_DEFAULT, 0xFFFFFFFF, index); }
    DWORD GetStyles(int index = -1) const;
    void SetEffectBk(UINT effect, BYTE granularity = 2, int index = -1);
    UINT GetEffectBk(int index = -1) const;
    UINT GetEffectBk(BYTE& granularity, int index = -1) const;
    void SetGradientColors(COLORREF begin, COLORREF mid, COLORREF end, int index = -1);
    void GetGradientColors(COLORREF& begin, COLORREF& mid, COLORREF& end, int index = -1) const;
    void SetDirection(UINT direction = KTD_RIGHT_BOTTOM, int index = -1);
    UINT GetDirection(int index = -1) const;
    void SetBehaviour(UINT behaviour = 0, int index = -1);
    UINT GetBehaviour(int index = -1) const;
    void SetMaskTool(int index, UINT mask = 0) { ModifyMaskTool(index, mask, KTM_ALL); }
    void ModifyMaskTool(int index, UINT add, UINT remove);
    UINT GetMaskTool(int index) const;

    // Tooltip-wide settings.
    void SetColor(int index, COLORREF color);
    COLORREF GetColor(int index) const;
    void SetDefaultColors();
    void SetSize(int index, UINT value);
    UINT GetSize(int index) const;
    void SetDefaultSizes(BOOL balloon = TRUE);
    void SetDelayTime(DWORD which, UINT ms);
    UINT GetDelayTime(DWORD which) const;
    void SetNotify(BOOL toParent = TRUE);
    void SetNotify(HWND wnd) { m_notifyWnd = wnd; }
    BOOL GetNotify() const { return m_notifyWnd != nullptr; }
    BOOL SetFont(const LOGFONTW* lf);
    BOOL SetFont(LPCTSTR face, int points, BOOL underline = FALSE, BOOL bold = FALSE, BOOL strikeOut = FALSE,
                 BOOL italic = FALSE);
    void SetDefaultFont();
    void GetFont(LOGFONTW* lf) const;
    void SetImageList(UINT bitmapId, int cx, int cy, int count, COLORREF mask = RGB(255, 0, 255));
    void SetImageList(HBITMAP bitmap, int cx, int cy, int count, COLORREF mask = RGB(255, 0, 255));
    const KuTipImageList* GetImageList(CSize& size) const;
    void AddNameOfResource(const CString& name, UINT id, BYTE kind = 0, COLORREF mask = RGB(255, 0, 255));
    int FindIdOfResource(const CString& name) const;
    int FindNameOfResource(UINT id) const;
    void RemoveNameOfResource(int index);
    void RemoveAllNamesOfResource() { m_resourceNames.clear(); }

    static short GetVersionI() { return 0x14; }
    static CString GetVersionC() { return CString(L"1.4"); }

    // Mark-up text (measure TRUE: the measuring pass, which refills the line
    // records): the size of the text block, (0, height) when drawing.
    CSize PrintTitleString(CKuDC& dc, CRect rect, const CString& text, BOOL measure);
    CSize GetTooltipSize(const CString& text);

    // Background effects.
    void FillGradient(CKuDC& dc, CRect rect, COLORREF begin, COLORREF end, BOOL horizontal);
    void OnDrawBackground(CKuDC& dc, const CRect& rect);
    void SetShade(CRect rect, UINT effect = KTE_SOLID, BYTE granularity = 8, BYTE colouring = 5, COLORREF colour = 0);

    // State, for the window layer and tests.
    int GetDisplayIndex() const { return m_displayIndex; }
    int GetShownIndex() const { return m_shownIndex; }
    const tagQVTOOLTIP_INFO& GetDisplayRecord() const { return m_displayRecord; }
    UINT GetUsedDirection() const { return m_usedDirection; }
    const KuTipRegion& GetTipRegion() const { return m_tipRegion; }
    const KuTipRegion& GetShadowRegion() const { return m_shadowRegion; }
    const std::vector<UINT>& GetLineWidths() const { return m_lineWidths; }
    const std::vector<UINT>& GetLineHeights() const { return m_lineHeights; }
    const CKuCeXDib& GetShadeBitmap() const { return m_shadeBitmap; }
    HWND GetParent() const { return m_parentWnd; }

    // Placement: the box of size (w, h) for the cursor at point (screen
    // coordinates), the direction used through the record; exposed for tests.
    CRect CalculateInfoBoxRect(CPoint point, CSize boxSize, UINT direction, DWORD styles, UINT* usedDirection) const;

protected:
    void Pop();
    void SetNewToolTip(int index, BOOL withDelay);
    void PrepareDisplayToolTip(CPoint* screenPt);
    LRESULT SendNotify(CPoint* pt, tagQVTOOLTIP_INFO& ti);
    void DisplayToolTip(CPoint* pt, CRect* rect);
    KuTipRegion GetWindowRegion(CSize size, CPoint point, UINT direction, DWORD styles, CRect* box) const;
    void OnDraw(CKuDC& dc, CRect rect);
    void OnDrawShadow(CKuDC& dc);
    void KillTimers(UINT id);
    bool IsVisible() const { return m_link && m_link->IsTipVisible(); }
    bool IsCursorInToolTip() const { return IsVisible() && m_link->TipExists() && m_link->IsCursorOnTip(); }
    bool IsEnabledIndexTool(int index) const { return IsExistTool(index) || index == KT_HELP_TIP; }
    CSize GetSizeIcon(HICON icon) const { return icon && m_link ? m_link->GetIconSize(icon) : CSize(0, 0); }
    HICON GetIconFromResources(UINT id, CSize size) const { return m_link ? m_link->LoadIcon(id, size) : nullptr; }
    HBITMAP GetBitmapFromResources(UINT id) const { return m_link ? m_link->LoadBitmap(id) : nullptr; }

    // Mark-up image helpers; measure only sizes.
    CSize DrawIcon(CKuDC& dc, CPoint pt, int lineHeight, UINT id, CSize size, BOOL measure);
    CSize DrawBitmap(CKuDC& dc, CPoint pt, int lineHeight, UINT id, BOOL useMask, COLORREF mask, CSize size,
                     BOOL measure);
    CSize DrawIconFromImageList(CKuDC& dc, CPoint pt, CSize size, int index, BOOL measure);
    CSize DrawResource(const CString& name, CKuDC& dc, CPoint pt, int lineHeight, CSize size, BOOL measure);
    void DrawHorzLine(CKuDC& dc, int xFrom, int xTo, int y);

private:
    // Index tools by a valid index; a copy of the tooltip-wide record
    // otherwise.
    tagQVTOOLTIP_INFO* ToolAt(int index);
    const tagQVTOOLTIP_INFO* ToolAt(int index) const;
    CString LoadText(UINT id) const;
    int Rand();

    std::unique_ptr<CKuToolTipLink> m_link;
    HWND m_parentWnd = nullptr;
    HWND m_notifyWnd = nullptr;
    std::vector<tagQVTOOLTIP_INFO> m_tools;
    std::vector<KuTipResourceName> m_resourceNames;

    DWORD m_styles = KTS_DEFAULT;
    UINT m_direction = KTD_RIGHT_BOTTOM;
    UINT m_effect = KTE_SOLID;
    BYTE m_granularity = 2;
    UINT m_behaviour = 0;
    UINT m_initialDelay = 500;
    UINT m_autoPopDelay = 10000;
    std::array<COLORREF, KTC_COUNT> m_colors{};
    std::array<UINT, KTSZ_COUNT> m_sizes{};
    LOGFONTW m_baseFont;
    KuTipImageList m_imageList;

    int m_displayIndex = -1;
    int m_shownIndex = -1;
    CPoint m_lastCursor{-1, -1};
    tagQVTOOLTIP_INFO m_displayRecord;
    UINT m_usedDirection = KTD_RIGHT_BOTTOM;
    CSize m_iconSize;
    CSize m_textSize;
    KuTipRegion m_tipRegion;
    KuTipRegion m_shadowRegion;
    std::vector<UINT> m_lineWidths;
    std::vector<UINT> m_lineHeights;
    CKuCeXDib m_shadeBitmap;
    // The texture noise: the C library's range (0..32767), a fixed seed, one
    // sequence for the tooltip's life.
    unsigned m_randState = 1;
};

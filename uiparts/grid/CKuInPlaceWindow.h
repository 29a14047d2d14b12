#pragma once
// The window of an in-place editor as the editors drive it: a text box or a
// read-only drop-down list over a grid cell. The window layer makes it over
// the toolkit (CKuGridWindowLink::CreateInPlaceWindow) and reports the
// user's keys, characters, choices and the loss of the focus to its handler.
#include "CArray.h"
#include "CRect.h"
#include "CString.h"
#include "LogFont.h"
#include "WinTypes.h"

// Modifier flags of key and mouse events.
inline constexpr UINT MK_LBUTTON = 0x0001;
inline constexpr UINT MK_SHIFT = 0x0004;
inline constexpr UINT MK_CONTROL = 0x0008;

// Virtual key codes the grid and its editors handle.
inline constexpr UINT VK_BACK = 0x08;
inline constexpr UINT VK_TAB = 0x09;
inline constexpr UINT VK_RETURN = 0x0D;
inline constexpr UINT VK_ESCAPE = 0x1B;
inline constexpr UINT VK_SPACE = 0x20;
inline constexpr UINT VK_PRIOR = 0x21;
inline constexpr UINT VK_NEXT = 0x22;
inline constexpr UINT VK_END = 0x23;
inline constexpr UINT VK_HOME = 0x24;
inline constexpr UINT VK_LEFT = 0x25;
inline constexpr UINT VK_UP = 0x26;
inline constexpr UINT VK_RIGHT = 0x27;
inline constexpr UINT VK_DOWN = 0x28;
inline constexpr UINT VK_DELETE = 0x2E;

// Edit styles: alignment of the text.
inline constexpr DWORD ES_LEFT = 0x0000;
inline constexpr DWORD ES_CENTER = 0x0001;
inline constexpr DWORD ES_RIGHT = 0x0002;

class CKuInPlaceWindowHandler
{
public:
    virtual ~CKuInPlaceWindowHandler() = default;
    // A key went down; true when the handler consumed it.
    virtual bool OnKeyDown(UINT key, UINT modifiers) = 0;
    // A character was typed into the window (after the window took it).
    virtual void OnCharTyped() {}
    // The chosen item of a list changed.
    virtual void OnSelChange(int) {}
    virtual void OnKillFocus() = 0;
};

class CKuInPlaceWindow
{
public:
    virtual ~CKuInPlaceWindow() = default;

    // Places the window over rect (grid client coordinates) with the font
    // and the ES_* alignment; a list gets its items and shows listLines
    // lines when dropped. False when the window cannot be made.
    virtual bool Create(const CRect& rect, DWORD style, const LOGFONTW& font, const CStringArray* items,
                        CKuInPlaceWindowHandler* handler) = 0;
    virtual void SetText(const CString& text) = 0;
    virtual CString GetText() const = 0;
    // Selects characters from to to (-1: the end); from == to puts the caret.
    virtual void SetSel(int from, int to) = 0;
    // Types ch as if the user had: replaces the selection (8: erases).
    virtual void TypeChar(wchar_t ch) = 0;
    virtual void SetFocus() = 0;
    // Ends the window's life on screen (the object goes later).
    virtual void Close() = 0;
    virtual CRect GetRect() const = 0;
    virtual void SetRect(const CRect& rect) = 0;
    virtual CSize GetTextExtent(const CString& text) const = 0;
    // Lists: the chosen item (-1: none).
    virtual int GetCurSel() const { return -1; }
    virtual void SetCurSel(int) {}
};

// The window of a title tip: shows text at rect (screen coordinates) in the
// font without taking the focus; hides.
class CKuTitleTipWindow
{
public:
    virtual ~CKuTitleTipWindow() = default;
    virtual CSize GetTextExtent(const CString& text, const LOGFONTW& font) const = 0;
    virtual void Show(const CRect& screenRect, const CString& text, const LOGFONTW& font) = 0;
    virtual void Hide() = 0;
    virtual bool IsShown() const = 0;
};

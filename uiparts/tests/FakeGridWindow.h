#pragma once
// Headless stand-ins for the grid's window and drawing surface: a client
// area of a given size, a fixed text measure (2 pixels a character, 10 high
// unless the font's height says otherwise, so the margin is 2), Windows-like scroll bars, and a raster that records
// what is painted pixel by pixel, with the texts and their fonts.
#include "CKuGridCtrl.h"

#include <functional>
#include <ostream>
#include <string>
#include <vector>

inline void PrintTo(const CRect& r, std::ostream* os)
{
    *os << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
}

struct FakeGridState
{
    CRect client{0, 0, 400, 300};
    int max[2] = {0, 0};
    int page[2] = {0, 0};
    int pos[2] = {0, 0};
    bool focus = false;
    int invalidations = 0;
    // Where RedrawCell paints at once; null: the window has no context.
    CKuDC* immediateDC = nullptr;
    std::vector<GV_NOTIFY> notifications;
    // Drop-down choices the owner heard: cell and the chosen text.
    struct Choice
    {
        int row;
        int column;
        CString text;
    };
    std::vector<Choice> choices;
    std::vector<std::function<void()>> posted;
    std::string clipboard;
    bool clipboardHasText = false;
    // What a drag does (the drop); its result is the drag's effect.
    std::function<int(const std::string&)> drag;
    UINT modifiers = 0;
    bool windowsCanBeMade = true;
    // The title tip: shown or not, where (screen = client here) and what.
    bool tipShown = false;
    CRect tipRect;
    CString tipText;
    bool applicationActive = true;

    // The codes of the notifications heard, in order.
    std::vector<int> Codes() const;
    void RunPosted();
};

// An in-place editor's window: a text with a selection, a list of items.
class FakeInPlaceWindow : public CKuInPlaceWindow
{
public:
    bool Create(const CRect& r, DWORD s, const LOGFONTW&, const CStringArray* list, CKuInPlaceWindowHandler* h) override
    {
        rect = r;
        style = s;
        if (list)
            items.Copy(*list);
        handler = h;
        return true;
    }
    void SetText(const CString& t) override
    {
        text = t;
        selStart = selEnd = t.GetLength();
    }
    CString GetText() const override { return curSel >= 0 && curSel < items.GetSize() ? items[curSel] : text; }
    void SetSel(int from, int to) override
    {
        const int n = text.GetLength();
        selStart = from < 0 ? n : from;
        selEnd = to < 0 ? n : to;
    }
    void TypeChar(wchar_t ch) override;
    void SetFocus() override { focused = true; }
    void Close() override { closed = true; }
    CRect GetRect() const override { return rect; }
    void SetRect(const CRect& r) override { rect = r; }
    CSize GetTextExtent(const CString& t) const override { return CSize(2 * t.GetLength(), 10); }
    int GetCurSel() const override { return curSel; }
    void SetCurSel(int index) override { curSel = index; }

    // The user types ch: the key goes to the handler first.
    void UserTypes(wchar_t ch);
    void UserPresses(UINT key, UINT modifiers = 0);
    void UserChooses(int index)
    {
        curSel = index;
        handler->OnSelChange(index);
    }

    CRect rect;
    DWORD style = 0;
    CStringArray items;
    CKuInPlaceWindowHandler* handler = nullptr;
    CString text;
    int selStart = 0;
    int selEnd = 0;
    int curSel = -1;
    bool focused = false;
    bool closed = false;
};

class FakeGridWindow : public CKuGridWindowLink
{
public:
    explicit FakeGridWindow(FakeGridState& state) : m_state(state) {}

    static constexpr int CharWidth = 2;
    static constexpr int TextHeight = 10;

    CRect GetClientRect() const override { return m_state.client; }
    // A font of negative height is that many pixels high; others 10.
    static int HeightOf(const LOGFONTW& font) { return font.lfHeight < 0 ? -font.lfHeight : TextHeight; }
    CSize GetTextExtent(const CString& text, const LOGFONTW& font) const override
    {
        return CSize(CharWidth * text.GetLength(), HeightOf(font));
    }
    KuFontMetrics GetFontMetrics(const LOGFONTW& font) const override { return {HeightOf(font), 0, CharWidth}; }
    void SetScrollRange(int bar, int max, int page) override;
    int GetScrollPos(int bar) const override { return m_state.pos[bar]; }
    int SetScrollPos(int bar, int pos) override;
    void Invalidate(const CRect*) override { ++m_state.invalidations; }
    void ScrollArea(int, int, const CRect&) override {}
    std::unique_ptr<CKuDC> GetDC() override;
    bool HasFocus() const override { return m_state.focus; }
    void SetFocus() override { m_state.focus = true; }
    LRESULT SendNotify(const GV_NOTIFY& notify) override
    {
        m_state.notifications.push_back(notify);
        return 0;
    }
    LRESULT SendComboNotify(const GV_COMBONOTIFY& notify) override
    {
        m_state.choices.push_back({notify.row, notify.column, *reinterpret_cast<const CString*>(notify.data)});
        return 0;
    }
    UINT GetKeyModifiers() const override { return m_state.modifiers; }
    void PostTask(std::function<void()> task) override { m_state.posted.push_back(std::move(task)); }
    bool IsApplicationActive() const override { return m_state.applicationActive; }
    std::unique_ptr<CKuTitleTipWindow> CreateTitleTipWindow() override;
    std::unique_ptr<CKuInPlaceWindow> CreateInPlaceWindow(bool) override
    {
        if (!m_state.windowsCanBeMade)
            return nullptr;
        return std::make_unique<FakeInPlaceWindow>();
    }
    bool SetClipboardText(const std::string& bytes) override
    {
        m_state.clipboard = bytes;
        m_state.clipboardHasText = true;
        return true;
    }
    bool GetClipboardText(std::string& bytes) const override
    {
        bytes = m_state.clipboard;
        return m_state.clipboardHasText;
    }
    bool ClipboardHasText() const override { return m_state.clipboardHasText; }
    int DoDragDrop(const std::string& bytes, int) override { return m_state.drag ? m_state.drag(bytes) : 0; }

private:
    FakeGridState& m_state;
};

// A raster of width x height pixels, all 0x123456 at first.
class RasterGridDC : public CKuDC
{
public:
    static constexpr COLORREF Blank = 0x123456;

    struct Text
    {
        CString text;
        CRect rect;
        UINT format = 0;
        LONG weight = 0;
        COLORREF colour = 0;
    };

    RasterGridDC(int width, int height) : m_width(width), m_height(height), m_pixels(width * height, Blank) {}

    bool GetClipBox(CRect& clip) const override
    {
        clip = CRect(0, 0, m_width, m_height);
        return true;
    }
    void FillSolidRect(const CRect& rect, COLORREF colour) override;
    void Line(CPoint from, CPoint to, COLORREF colour) override;
    void SelectFont(const LOGFONTW& font) override { m_font = font; }
    void SetTextColor(COLORREF colour) override { m_colour = colour; }
    void DrawText(const CString& text, const CRect& rect, UINT format) override
    {
        m_texts.push_back({text, rect, format, m_font.lfWeight, m_colour});
    }

    COLORREF At(int x, int y) const { return m_pixels[y * m_width + x]; }
    const std::vector<Text>& Texts() const { return m_texts; }
    // The texts drawn with this text, in painting order.
    std::vector<Text> TextsOf(const CString& text) const;

private:
    void Set(int x, int y, COLORREF colour)
    {
        if (x >= 0 && y >= 0 && x < m_width && y < m_height)
            m_pixels[y * m_width + x] = colour;
    }

    int m_width;
    int m_height;
    std::vector<COLORREF> m_pixels;
    LOGFONTW m_font;
    COLORREF m_colour = 0;
    std::vector<Text> m_texts;
};

// A grid attached to a fake window with the given state.
void AttachFake(CKuGridCtrl& grid, FakeGridState& state);

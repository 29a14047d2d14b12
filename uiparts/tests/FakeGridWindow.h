#pragma once
// Headless stand-ins for the grid's window and drawing surface: a client
// area of a given size, a fixed text measure (2 pixels a character, 10 high
// unless the font's height says otherwise, so the margin is 2), Windows-like scroll bars, and a raster that records
// what is painted pixel by pixel, with the texts and their fonts.
#include "CKuGridCtrl.h"

#include <ostream>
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
    CKuGridDC* immediateDC = nullptr;
    std::vector<GV_NOTIFY> notifications;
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
    std::unique_ptr<CKuGridDC> GetDC() override;
    bool HasFocus() const override { return m_state.focus; }
    void SetFocus() override { m_state.focus = true; }
    LRESULT SendNotify(const GV_NOTIFY& notify) override
    {
        m_state.notifications.push_back(notify);
        return 0;
    }

private:
    FakeGridState& m_state;
};

// A raster of width x height pixels, all 0x123456 at first.
class RasterGridDC : public CKuGridDC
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
    void SetTextColour(COLORREF colour) override { m_colour = colour; }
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

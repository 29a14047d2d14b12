#include "FakeGridWindow.h"

#include <algorithm>
#include <cstdlib>

void FakeGridWindow::SetScrollRange(int bar, int max, int page)
{
    m_state.max[bar] = max;
    m_state.page[bar] = page;
    SetScrollPos(bar, m_state.pos[bar]);
}

int FakeGridWindow::SetScrollPos(int bar, int pos)
{
    // As Windows: positions 0 to max - page + 1.
    const int previous = m_state.pos[bar];
    const int last = std::max(0, m_state.max[bar] - std::max(m_state.page[bar], 1) + 1);
    m_state.pos[bar] = std::clamp(pos, 0, last);
    return previous;
}

namespace
{
// Hands the grid a context that paints into one that the test keeps.
class BorrowedDC : public CKuDC
{
public:
    explicit BorrowedDC(CKuDC& dc) : m_dc(dc) {}
    bool GetClipBox(CRect& clip) const override { return m_dc.GetClipBox(clip); }
    void FillSolidRect(const CRect& rect, COLORREF colour) override { m_dc.FillSolidRect(rect, colour); }
    void Line(CPoint from, CPoint to, COLORREF colour) override { m_dc.Line(from, to, colour); }
    void SelectFont(const LOGFONTW& font) override { m_dc.SelectFont(font); }
    void SetTextColor(COLORREF colour) override { m_dc.SetTextColor(colour); }
    void DrawText(const CString& text, const CRect& rect, UINT format) override { m_dc.DrawText(text, rect, format); }

private:
    CKuDC& m_dc;
};
} // namespace

std::unique_ptr<CKuDC> FakeGridWindow::GetDC()
{
    if (!m_state.immediateDC)
        return nullptr;
    return std::make_unique<BorrowedDC>(*m_state.immediateDC);
}

void RasterGridDC::FillSolidRect(const CRect& rect, COLORREF colour)
{
    for (int y = rect.top; y < rect.bottom; ++y)
        for (int x = rect.left; x < rect.right; ++x)
            Set(x, y, colour);
}

void RasterGridDC::Line(CPoint from, CPoint to, COLORREF colour)
{
    // Axis-parallel lines only; the end point is left out.
    const int dx = to.x > from.x ? 1 : (to.x < from.x ? -1 : 0);
    const int dy = to.y > from.y ? 1 : (to.y < from.y ? -1 : 0);
    if (dx != 0 && dy != 0)
        std::abort();
    for (CPoint p = from; !(p == to); p.Offset(dx, dy))
        Set(p.x, p.y, colour);
}

std::vector<RasterGridDC::Text> RasterGridDC::TextsOf(const CString& text) const
{
    std::vector<Text> found;
    for (const Text& t : m_texts)
        if (t.text == text)
            found.push_back(t);
    return found;
}

void AttachFake(CKuGridCtrl& grid, FakeGridState& state)
{
    grid.AttachWindowLink(std::make_unique<FakeGridWindow>(state), 1234);
}

std::vector<int> FakeGridState::Codes() const
{
    std::vector<int> codes;
    for (const GV_NOTIFY& n : notifications)
        codes.push_back(n.hdr.code);
    return codes;
}

void FakeGridState::RunPosted()
{
    auto tasks = std::move(posted);
    posted.clear();
    for (auto& task : tasks)
        task();
}

void FakeInPlaceWindow::TypeChar(wchar_t ch)
{
    std::wstring t = text.str();
    const int from = std::min(selStart, selEnd), to = std::max(selStart, selEnd);
    if (ch == L'\b')
    {
        if (from != to)
            t.erase(from, to - from), selStart = selEnd = from;
        else if (from > 0)
            t.erase(from - 1, 1), selStart = selEnd = from - 1;
    }
    else
    {
        t.replace(from, to - from, 1, ch);
        selStart = selEnd = from + 1;
    }
    text = CString(t);
}

void FakeInPlaceWindow::UserTypes(wchar_t ch)
{
    if (handler->OnKeyDown(ch, 0))
        return;
    TypeChar(ch);
    handler->OnCharTyped();
}

void FakeInPlaceWindow::UserPresses(UINT key, UINT modifiers)
{
    handler->OnKeyDown(key, modifiers);
}

namespace
{
class FakeTitleTipWindow : public CKuTitleTipWindow
{
public:
    explicit FakeTitleTipWindow(FakeGridState& state) : m_state(state) {}
    CSize GetTextExtent(const CString& text, const LOGFONTW&) const override { return CSize(2 * text.GetLength(), 10); }
    void Show(const CRect& rect, const CString& text, const LOGFONTW&) override
    {
        m_state.tipShown = true;
        m_state.tipRect = rect;
        m_state.tipText = text;
    }
    void Hide() override { m_state.tipShown = false; }
    bool IsShown() const override { return m_state.tipShown; }

private:
    FakeGridState& m_state;
};
} // namespace

std::unique_ptr<CKuTitleTipWindow> FakeGridWindow::CreateTitleTipWindow()
{
    return std::make_unique<FakeTitleTipWindow>(m_state);
}

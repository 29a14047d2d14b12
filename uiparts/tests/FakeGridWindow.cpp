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

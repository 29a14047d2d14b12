#include "CKuHoopView.h"

#include "CKuHoopGeometry.h"

#include <wx/dcbuffer.h>
#include <wx/listctrl.h>

namespace
{
const wxColour kBlack(0, 0, 0), kWhite(255, 255, 255), kRed(255, 0, 0), kYellow(255, 255, 0), kGreen(0, 255, 0);

// The list of the parent dialog whose rows are the stirrups.
constexpr int kListId = 1001;

void ClosedRectangle(wxDC& dc, int left, int top, int right, int bottom)
{
    const wxPoint corners[] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}, {left, top}};
    dc.DrawLines(5, corners);
}

void CentredNumber(wxDC& dc, int number, int left, int top, int right, int bottom)
{
    dc.DrawLabel(wxString::Format("%d", number), wxRect(wxPoint(left, top), wxPoint(right, bottom)), wxALIGN_CENTRE);
}
} // namespace

bool CKuHoopView::Create(wxWindow* parent, wxWindowID id, const wxRect& rect)
{
    if (!wxWindow::Create(parent, id, rect.GetPosition(), rect.GetSize(), wxBORDER_SUNKEN))
        return false;
    // The client area of a window with a 2-px client edge, whatever border
    // the toolkit draws.
    SetClientSize(rect.width - 4, rect.height - 4);
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    const int bars = m_set.GetPBCount() > 0 ? m_set.GetPBCount() : 1;
    m_nSpacing = (GetClientSize().x - 60) / bars;
    Bind(wxEVT_PAINT, &CKuHoopView::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &CKuHoopView::OnLeftDown, this);
    return true;
}

void CKuHoopView::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    Draw(dc, GetClientSize());
}

void CKuHoopView::Draw(wxDC& dc, const wxSize& client) const
{
    const int L = 0, T = 0, R = client.x, B = client.y;
    dc.SetBackground(wxBrush(kBlack));
    dc.Clear();
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.SetPen(wxPen(kWhite, 1));
    ClosedRectangle(dc, L + 30, T + 45, R - 30, B - 45);

    const int n = m_set.GetPBCount();
    if (n < 1)
        return;
    const CKuHoopGeometry g(RECT{L, T, R, B}, n);
    dc.SetTextForeground(kRed);
    for (int i = 0; i < n; ++i)
    {
        const int v = m_set.GetPBState(i);
        const int x = g.BarX(i);
        dc.SetPen(wxPen(kRed, 1));
        dc.SetBrush(v >= 0 ? wxBrush(kRed) : *wxTRANSPARENT_BRUSH);
        dc.DrawEllipse(x - 5, g.TopBarY(v) - 5, 11, 11);
        dc.DrawEllipse(x - 5, g.BottomBarY(v) - 5, 11, 11);
        if (i % 2 == 0)
        {
            CentredNumber(dc, i + 1, x - 7, T + 10, x + 7, T + 30);
            dc.SetPen(wxPen(kYellow, 1));
            dc.SetBrush(wxBrush(kYellow));
            const wxPoint marker[] = {{x - 6, T + 31}, {x + 6, T + 31}, {x, T + 39}};
            dc.DrawPolygon(3, marker);
        }
    }
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.SetPen(wxPen(kRed, 1));
    for (int k = 0; k < m_set.GetHoopCount(); ++k)
    {
        const RECT r = g.HoopOutline(m_set.GetStart(k), m_set.GetEnd(k));
        ClosedRectangle(dc, r.left, r.top, r.right, r.bottom);
    }
    if (m_nSelHoop < 0 || m_nSelHoop >= m_set.GetHoopCount())
        return;
    dc.SetPen(wxPen(kGreen, 1));
    dc.SetTextForeground(kGreen);
    const int a = m_set.GetStart(m_nSelHoop), b = m_set.GetEnd(m_nSelHoop);
    const RECT r = g.HoopOutline(a, b);
    ClosedRectangle(dc, r.left, r.top, r.right, r.bottom);
    for (int bar : {a, b})
    {
        const int x = g.BarX(bar);
        const wxPoint marker[] = {{x, B - 39}, {x + 6, B - 31}, {x - 6, B - 31}};
        dc.DrawPolygon(3, marker);
        CentredNumber(dc, bar + 1, x - 7, B - 25, x + 7, B - 5);
    }
}

void CKuHoopView::OnLeftDown(wxMouseEvent& event)
{
    const wxSize client = GetClientSize();
    const CKuHoopGeometry g(RECT{0, 0, client.x, client.y}, m_set.GetPBCount());
    const wxPoint at = event.GetPosition();
    if (at.y < 65 || at.y > client.y - 65)
        return; // the bands of bar numbers take no clicks
    const int hoop = CKuHoopGeometry::HitTest(g, m_nSpacing, m_set, at.x, at.y);
    auto* list = GetParent() ? dynamic_cast<wxListCtrl*>(GetParent()->FindWindow(kListId)) : nullptr;
    if (hoop >= 0 && list)
    {
        const long selected = list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
        if (selected >= 0)
            list->SetItemState(selected, 0, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
        list->SetItemState(hoop, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                           wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
        m_nSelHoop = hoop;
        Refresh();
    }
    event.Skip();
}

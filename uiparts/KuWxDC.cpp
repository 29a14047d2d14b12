#include "KuWxDC.h"

#include "CKuCeXDib.h"
#include "KuTipRegion.h"
#include "WxText.h"

#include <wx/control.h>
#include <wx/dcmemory.h>
#include <wx/icon.h>
#include <wx/image.h>
#include <wx/settings.h>

#include <algorithm>

namespace
{
wxImage DibImage(const CKuCeXDib& dib)
{
    const int w = static_cast<int>(dib.GetWidth()), h = static_cast<int>(dib.GetHeight());
    wxImage image(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            const KuRgbQuad q = dib.GetPaletteEntry(dib.GetPixelIndex(static_cast<DWORD>(x), static_cast<DWORD>(y)));
            image.SetRGB(x, y, q.rgbRed, q.rgbGreen, q.rgbBlue);
        }
    return image;
}
} // namespace

wxColour KuWxColour(COLORREF colour)
{
    return wxColour(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

wxFont KuMakeWxFont(const LOGFONTW& font)
{
    wxFont result = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    const std::string face = LogFontFaceName(font);
    if (face == "Times New Roman")
    {
        result.SetFamily(wxFONTFAMILY_ROMAN);
        result.SetFaceName("Serif");
    }
    else if (!face.empty() && face != "System")
        result.SetFaceName(wxString::FromUTF8(face));
    if (font.lfHeight > 0)
        result.SetPixelSize(wxSize(0, std::max(1, font.lfHeight * 3 / 4)));
    else if (font.lfHeight < 0)
        result.SetPixelSize(wxSize(0, -font.lfHeight));
    if (font.lfWeight > 0)
        result.SetNumericWeight(std::clamp<int>(font.lfWeight, 1, 1000));
    result.SetStyle(font.lfItalic ? wxFONTSTYLE_ITALIC : wxFONTSTYLE_NORMAL);
    result.SetUnderlined(font.lfUnderline != 0);
    result.SetStrikethrough(font.lfStrikeOut != 0);
    return result;
}

wxRegion KuWxRegion(const KuTipRegion& a, const KuTipRegion* b)
{
    CRect bounds = a.Bounds();
    if (b)
    {
        const CRect other = b->Bounds();
        bounds = CRect(std::min(bounds.left, other.left), std::min(bounds.top, other.top),
                       std::max(bounds.right, other.right), std::max(bounds.bottom, other.bottom));
    }
    const int w = std::max<int>(1, bounds.right), h = std::max<int>(1, bounds.bottom);
    wxImage mask(w, h);
    mask.SetRGB(wxRect(0, 0, w, h), 0, 0, 0);
    for (int y = std::max<int>(0, bounds.top); y < h; ++y)
        for (int x = std::max<int>(0, bounds.left); x < w; ++x)
            if (a.Contains(x, y) || (b && b->Contains(x, y)))
                mask.SetRGB(x, y, 255, 255, 255);
    return wxRegion(wxBitmap(mask), *wxBLACK);
}

CKuWxDC::CKuWxDC(wxDC& dc, const CRect& clip) : m_dc(dc), m_clip(clip) {}

CKuWxDC::CKuWxDC() : m_bitmap(1, 1), m_owned(std::make_unique<wxMemoryDC>(m_bitmap)), m_dc(*m_owned) {}

CKuWxDC::~CKuWxDC() = default;

std::unique_ptr<CKuWxDC> CKuWxDC::ForPrinting(wxDC& dc, wxSize page)
{
    auto printing = std::make_unique<CKuWxDC>(dc, CRect(0, 0, page.x, page.y));
    printing->m_page = page;
    return printing;
}

bool CKuWxDC::GetClipBox(CRect& clip) const
{
    clip = m_clip;
    return !m_clip.IsRectEmpty();
}

void CKuWxDC::SelectFont(const LOGFONTW& font)
{
    m_font = font;
    m_dc.SetFont(KuMakeWxFont(font));
}

KuTextMetrics CKuWxDC::GetTextMetrics() const
{
    const wxFontMetrics m = m_dc.GetFontMetrics();
    return KuTextMetrics{m.height, m.averageWidth};
}

CSize CKuWxDC::GetTextExtent(const CString& text) const
{
    wxCoord w = 0, h = 0;
    m_dc.GetTextExtent(ToWx(text), &w, &h);
    return CSize(w, h);
}

void CKuWxDC::PrepareText()
{
    m_dc.SetTextForeground(KuWxColour(m_text));
    m_dc.SetBackgroundMode(m_opaque ? wxBRUSHSTYLE_SOLID : wxBRUSHSTYLE_TRANSPARENT);
    m_dc.SetTextBackground(KuWxColour(m_bk));
}

void CKuWxDC::TextOut(int x, int y, const CString& text)
{
    PrepareText();
    m_dc.DrawText(ToWx(text), x, y);
}

void CKuWxDC::DrawText(const CString& text, const CRect& rect, UINT format)
{
    if (rect.IsRectEmpty() || text.IsEmpty())
        return;
    wxDCClipper clipper(m_dc, wxRect(rect.left, rect.top, rect.Width(), rect.Height()));
    PrepareText();
    wxString label = ToWx(text);
    int align = 0;
    if (format & DT_CENTER)
        align |= wxALIGN_CENTER_HORIZONTAL;
    else if (format & DT_RIGHT)
        align |= wxALIGN_RIGHT;
    if (format & DT_SINGLELINE)
    {
        label.Replace("\n", " ");
        if (format & DT_VCENTER)
            align |= wxALIGN_CENTER_VERTICAL;
        else if (format & DT_BOTTOM)
            align |= wxALIGN_BOTTOM;
        if (format & DT_END_ELLIPSIS)
            label = wxControl::Ellipsize(label, m_dc, wxELLIPSIZE_END, rect.Width());
    }
    m_dc.DrawLabel(label, wxRect(rect.left, rect.top, rect.Width(), rect.Height()), align);
}

void CKuWxDC::FillSolidRect(const CRect& rect, COLORREF colour)
{
    if (rect.IsRectEmpty())
        return;
    m_dc.SetPen(*wxTRANSPARENT_PEN);
    m_dc.SetBrush(wxBrush(KuWxColour(colour)));
    m_dc.DrawRectangle(rect.left, rect.top, rect.Width(), rect.Height());
}

void CKuWxDC::Line(CPoint from, CPoint to, COLORREF colour)
{
    // Axis-parallel lines as one-pixel rectangles, so that every back-end
    // sets exactly the pixels up to, not including, the end.
    if (from.y == to.y)
        FillSolidRect(from.x <= to.x ? CRect(from.x, from.y, to.x, from.y + 1)
                                     : CRect(to.x + 1, from.y, from.x + 1, from.y + 1),
                      colour);
    else if (from.x == to.x)
        FillSolidRect(from.y <= to.y ? CRect(from.x, from.y, from.x + 1, to.y)
                                     : CRect(from.x, to.y + 1, from.x + 1, from.y + 1),
                      colour);
    else
    {
        m_dc.SetPen(wxPen(KuWxColour(colour), 1));
        m_dc.DrawLine(from.x, from.y, to.x, to.y);
    }
}

void CKuWxDC::FillRegion(const KuTipRegion& region, COLORREF colour)
{
    m_dc.DestroyClippingRegion();
    m_dc.SetDeviceClippingRegion(KuWxRegion(region));
    FillSolidRect(region.Bounds(), colour);
    ApplyClip();
}

void CKuWxDC::FrameRegion(const KuTipRegion& region, COLORREF colour, int cx, int cy)
{
    const CRect b = region.Bounds();
    m_dc.SetPen(wxPen(KuWxColour(colour), 1));
    for (int y = b.top; y < b.bottom; ++y)
        for (int x = b.left; x < b.right; ++x)
        {
            if (!region.Contains(x, y))
                continue;
            bool edge = false;
            for (int dy = -cy; dy <= cy && !edge; ++dy)
                for (int dx = -cx; dx <= cx && !edge; ++dx)
                    edge = !region.Contains(x + dx, y + dy);
            if (edge)
                m_dc.DrawPoint(x, y);
        }
}

void CKuWxDC::DrawDib(const CKuCeXDib& dib, int x, int y)
{
    m_dc.DrawBitmap(wxBitmap(DibImage(dib)), x, y);
}

void CKuWxDC::DrawIcon(HICON icon, CPoint pt, CSize size)
{
    if (!icon || !icon->IsOk())
        return;
    wxBitmap bitmap(*icon);
    if (bitmap.GetWidth() != size.cx || bitmap.GetHeight() != size.cy)
        bitmap = wxBitmap(
            bitmap.ConvertToImage().Scale(std::max<int>(1, size.cx), std::max<int>(1, size.cy), wxIMAGE_QUALITY_HIGH));
    m_dc.DrawBitmap(bitmap, pt.x, pt.y, true);
}

void CKuWxDC::DrawBitmap(HBITMAP bitmap, const CRect& src, const CRect& dest, bool useMask, COLORREF mask)
{
    if (!bitmap || !bitmap->IsOk() || src.IsRectEmpty() || dest.IsRectEmpty())
        return;
    wxImage image = bitmap->ConvertToImage().GetSubImage(wxRect(src.left, src.top, src.Width(), src.Height()));
    if (!image.IsOk())
        return;
    if (image.GetWidth() != dest.Width() || image.GetHeight() != dest.Height())
        image.Rescale(dest.Width(), dest.Height());
    if (useMask)
        image.SetMaskColour(mask & 0xFF, (mask >> 8) & 0xFF, (mask >> 16) & 0xFF);
    m_dc.DrawBitmap(wxBitmap(image), dest.left, dest.top, useMask);
}

void CKuWxDC::SetClipRect(const CRect* rect)
{
    m_clipRegion.reset();
    m_clipRect = rect ? std::optional<CRect>(*rect) : std::nullopt;
    ApplyClip();
}

void CKuWxDC::SetClipRegion(const KuTipRegion* region)
{
    m_clipRect.reset();
    m_clipRegion = region ? std::optional<wxRegion>(KuWxRegion(*region)) : std::nullopt;
    ApplyClip();
}

void CKuWxDC::ApplyClip()
{
    m_dc.DestroyClippingRegion();
    if (m_clipRect)
        m_dc.SetClippingRegion(m_clipRect->left, m_clipRect->top, m_clipRect->Width(), m_clipRect->Height());
    else if (m_clipRegion)
        m_dc.SetDeviceClippingRegion(*m_clipRegion);
}

void CKuWxDC::SetMapping(CSize windowExt, CSize viewportExt, CPoint windowOrigin)
{
    if (windowExt.cx > 0 && windowExt.cy > 0)
        m_dc.SetUserScale(double(viewportExt.cx) / windowExt.cx, double(viewportExt.cy) / windowExt.cy);
    m_dc.SetLogicalOrigin(windowOrigin.x, windowOrigin.y);
}

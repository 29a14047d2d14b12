#pragma once
// The drawing context over a wxWidgets device context: a window's paint
// context, a memory bitmap (the tooltip's), a context of its own for
// measuring, or a printer's page. Window code only: this header includes
// wxWidgets.
#include "CKuDC.h"

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/dc.h>
#include <wx/font.h>
#include <wx/region.h>

#include <memory>
#include <optional>

// The wxWidgets font that stands for a font description: face "System" or
// no face is the toolkit's default face; a positive height (cell height)
// gives three quarters of it as pixel size, a negative one its size.
wxFont KuMakeWxFont(const LOGFONTW& font);
wxColour KuWxColour(COLORREF colour);
// The pixels of a (or of a and b) as a toolkit region, from the client origin.
wxRegion KuWxRegion(const KuTipRegion& a, const KuTipRegion* b = nullptr);

class CKuWxDC : public CKuDC
{
public:
    // clip: the area being painted (a paint event's update box, or the
    // whole bitmap); empty when the painter asks for none.
    explicit CKuWxDC(wxDC& dc, const CRect& clip = CRect());
    // A context of its own, for measuring.
    CKuWxDC();
    // A printer's page (or a bitmap standing for one) of page pixels: the
    // painter maps its units onto it.
    static std::unique_ptr<CKuWxDC> ForPrinting(wxDC& dc, wxSize page);
    ~CKuWxDC() override;

    bool GetClipBox(CRect& clip) const override;

    void SelectFont(const LOGFONTW& font) override;
    LOGFONTW GetFont() const override { return m_font; }
    KuTextMetrics GetTextMetrics() const override;
    CSize GetTextExtent(const CString& text) const override;
    void SetTextColor(COLORREF colour) override { m_text = colour; }
    COLORREF GetTextColor() const override { return m_text; }
    void SetBkOpaque(bool opaque) override { m_opaque = opaque; }
    void SetBkColor(COLORREF colour) override { m_bk = colour; }
    void TextOut(int x, int y, const CString& text) override;
    void DrawText(const CString& text, const CRect& rect, UINT format) override;

    void FillSolidRect(const CRect& rect, COLORREF colour) override;
    void Line(CPoint from, CPoint to, COLORREF colour) override;
    void FillRegion(const KuTipRegion& region, COLORREF colour) override;
    void FrameRegion(const KuTipRegion& region, COLORREF colour, int cx, int cy) override;

    void DrawDib(const CKuCeXDib& dib, int x, int y) override;
    void DrawIcon(HICON icon, CPoint pt, CSize size) override;
    void DrawBitmap(HBITMAP bitmap, const CRect& src, const CRect& dest, bool useMask, COLORREF mask) override;

    void SetClipRect(const CRect* rect) override;
    void SetClipRegion(const KuTipRegion* region) override;

    bool IsPrinting() const override { return m_page.x > 0; }
    CSize GetPageSizePixels() const override { return CSize(m_page.x, m_page.y); }
    void SetMapping(CSize windowExt, CSize viewportExt, CPoint windowOrigin) override;

private:
    // The text colours and background mode of the next text.
    void PrepareText();
    void ApplyClip();

    wxBitmap m_bitmap;
    std::unique_ptr<wxDC> m_owned;
    wxDC& m_dc;
    CRect m_clip;
    wxSize m_page;
    LOGFONTW m_font;
    COLORREF m_text = 0;
    COLORREF m_bk = 0xFFFFFF;
    bool m_opaque = false;
    std::optional<CRect> m_clipRect;
    std::optional<wxRegion> m_clipRegion;
};

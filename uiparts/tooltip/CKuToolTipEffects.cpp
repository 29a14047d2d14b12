// The background effects of the rich tooltip: gradients and the generated
// textures.
#include "CKuToolTip.h"

#include <algorithm>

namespace
{
int Red(COLORREF c)
{
    return static_cast<int>(c & 0xFF);
}
int Green(COLORREF c)
{
    return static_cast<int>((c >> 8) & 0xFF);
}
int Blue(COLORREF c)
{
    return static_cast<int>((c >> 16) & 0xFF);
}

// The cubic bump term: (t^3 / 128) / 128, truncated towards zero.
int Cube(int t)
{
    return (t * t * t / 128) / 128;
}
} // namespace

void CKuToolTip::FillGradient(CKuDC& dc, CRect rect, COLORREF begin, COLORREF end, BOOL horizontal)
{
    const int w = rect.Width(), h = rect.Height();
    for (int i = 0; i < 64; ++i)
    {
        const COLORREF colour =
            RGB(((64 - i) * Red(begin) + i * Red(end)) >> 6, ((64 - i) * Green(begin) + i * Green(end)) >> 6,
                ((64 - i) * Blue(begin) + i * Blue(end)) >> 6);
        CRect band = rect;
        if (horizontal)
            band.left = rect.left + ((w * i) >> 6), band.right = rect.left + ((w * (i + 1)) >> 6);
        else
            band.top = rect.top + ((h * i) >> 6), band.bottom = rect.top + ((h * (i + 1)) >> 6);
        if (!band.IsRectEmpty())
            dc.FillSolidRect(band, colour);
    }
}

void CKuToolTip::OnDrawBackground(CKuDC& dc, const CRect& rect)
{
    const COLORREF begin = m_colors[KTC_BK_BEGIN], mid = m_colors[KTC_BK_MID], end = m_colors[KTC_BK_END];
    const UINT effect = m_displayRecord.effect;
    CRect first = rect, second = rect;
    switch (effect)
    {
    case KTE_HGRADIENT:
    case KTE_VGRADIENT:
        FillGradient(dc, rect, begin, end, effect == KTE_HGRADIENT);
        return;
    case KTE_HCGRADIENT:
    case KTE_3HGRADIENT:
        first.right = second.left = rect.left + (rect.right - rect.left) / 2;
        break;
    case KTE_VCGRADIENT:
    case KTE_3VGRADIENT:
        first.bottom = second.top = rect.top + (rect.bottom - rect.top) / 2;
        break;
    default:
        if (effect >= KTE_NOISE && effect <= KTE_STROKES && m_shadeBitmap.GetBits())
            m_shadeBitmap.Draw(dc, 0, 0);
        else
            dc.FillSolidRect(rect, begin);
        return;
    }
    const BOOL horizontal = effect == KTE_HCGRADIENT || effect == KTE_3HGRADIENT;
    if (effect == KTE_HCGRADIENT || effect == KTE_VCGRADIENT)
    {
        FillGradient(dc, first, begin, end, horizontal);
        FillGradient(dc, second, end, begin, horizontal);
    }
    else
    {
        FillGradient(dc, first, begin, mid, horizontal);
        FillGradient(dc, second, mid, end, horizontal);
    }
}

void CKuToolTip::SetShade(CRect rect, UINT effect, BYTE granularity, BYTE colouring, COLORREF colour)
{
    const int w = rect.Width(), h = rect.Height(), g = granularity;
    // The formulas divide by the size (and by h * h / 4 for the hard bump):
    // outside their range there is no texture and the solid background shows.
    if (w < 1 || h < 1 || w > 32767 || h > 32767 || (effect == KTE_HARDBUMP && h < 2))
    {
        m_shadeBitmap = CKuCeXDib();
        return;
    }
    if (!m_shadeBitmap.Create(static_cast<DWORD>(w), static_cast<DWORD>(h), 8))
        return;

    const COLORREF begin = m_displayRecord.colorBegin, mid = m_displayRecord.colorMid, end = m_displayRecord.colorEnd;
    for (int l = 0; l <= 128; ++l)
        m_shadeBitmap.SetPaletteIndex(static_cast<BYTE>(l),
                                      static_cast<BYTE>(((128 - l) * Red(end) + l * Red(mid)) / 128),
                                      static_cast<BYTE>(((128 - l) * Green(end) + l * Green(mid)) / 128),
                                      static_cast<BYTE>(((128 - l) * Blue(end) + l * Blue(mid)) / 128));
    for (int i = 1; i <= 128; ++i)
        m_shadeBitmap.SetPaletteIndex(static_cast<BYTE>(127 + i),
                                      static_cast<BYTE>(((128 - i) * Red(mid) + i * Red(begin)) / 128),
                                      static_cast<BYTE>(((128 - i) * Green(mid) + i * Green(begin)) / 128),
                                      static_cast<BYTE>(((128 - i) * Blue(mid) + i * Blue(begin)) / 128));
    m_shadeBitmap.BlendPalette(colour, colouring);

    const int F = 32767 / std::max(2 * g, 1);
    auto noise = [&] { return Rand() / F; };
    BYTE* bits = m_shadeBitmap.GetBits();
    const DWORD line = m_shadeBitmap.GetLineWidth();
    auto pixel = [&](int r, int x) -> BYTE& { return bits[line * static_cast<DWORD>(r) + static_cast<DWORD>(x)]; };
    auto store = [&](int r, int x, int value) { pixel(r, x) = static_cast<BYTE>(value); };

    if (effect == KTE_STROKES)
    {
        m_shadeBitmap.Clear(0);
        const int side = std::min(w, h);
        for (int stroke = 0; stroke < 200; ++stroke)
        {
            const int x0 = Rand() / (32767 / w);
            const int y0 = Rand() / (32767 / h);
            const int n = (Rand() / (32767 / side)) / 2;
            const BYTE c = static_cast<BYTE>(Rand() / 819);
            for (int i = 0; i < n; ++i)
            {
                if (x0 - i > 0 && y0 + i < h)
                    m_shadeBitmap.SetPixelIndex(static_cast<DWORD>(x0 - i), static_cast<DWORD>(y0 + i), c);
                if (x0 + i < w && y0 - i > 0)
                    m_shadeBitmap.SetPixelIndex(static_cast<DWORD>(w - x0 + i), static_cast<DWORD>(y0 - i), c);
            }
        }
        const int H = (255 - 2 * g - 40) / 2;
        for (int r = 0; r < h; ++r)
            for (int x = 0; x < w; ++x)
                store(r, x, pixel(r, x) + (r * H) / h + ((w - x) * H) / w + noise());
        return;
    }

    for (int r = 0; r < h; ++r)
    {
        const int tr = (255 * r) / h - 127;
        for (int x = 0; x < w; ++x)
        {
            const int tc = (255 * (w - x)) / w - 127;
            int value = 0;
            switch (effect)
            {
            case KTE_NOISE:
                store(r, x, 128 - g + noise());
                continue;
            case KTE_DIAGSHADE:
            {
                const int s = (255 - 2 * g) / 2;
                value = g + (r * s) / h + ((w - x) * s) / w;
                break;
            }
            case KTE_HSHADE:
                value = g + (r * (255 - 2 * g)) / h;
                break;
            case KTE_VSHADE:
                value = g + ((255 - 2 * g) * (w - x)) / w;
                break;
            case KTE_HBUMP:
                value = (Cube(tr) * (128 - g)) / 128 + 128;
                break;
            case KTE_VBUMP:
                value = (Cube(tc) * (128 - g)) / 128 + 128;
                break;
            case KTE_SOFTBUMP:
                value = std::clamp(((Cube(tr) + Cube(tc)) * (128 - g)) / 128 + 128, g, 255 - g);
                break;
            case KTE_HARDBUMP:
                value = (Cube(tr) * (64 - g) * 2) / 128 + 128;
                break;
            default:
                value = 128;
                break;
            }
            store(r, x, value + noise() - g);
        }
    }

    if (effect == KTE_HARDBUMP)
    {
        const int D = std::min(w / 6, 16);
        for (int r = 0; r < h; ++r)
        {
            const int k = r - h / 2;
            const int e = D > 0 ? (D * k * k) / ((h * h) / 4) + w / 2 - D : 0;
            for (int x = 0; x < w; ++x)
            {
                const int j = x - w / 2;
                // A bitmap narrower than 6 pixels has no rim.
                if (D > 0 && j > e)
                    store(r, x, g + ((w - x) * 128) / D);
                if (D > 0 && j + e < 0)
                    store(r, x, (255 - g) - (x * 128) / D);
                store(r, x, pixel(r, x) + noise() - g);
            }
        }
    }
}

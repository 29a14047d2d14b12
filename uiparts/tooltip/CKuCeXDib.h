#pragma once
// A device-independent bitmap in one block laid out as in a BMP file: a
// 40-byte info header, the palette (blue, green, red, 0 per entry) and the
// pixel rows, bottom row first, each padded to 4 bytes. The rich tooltip
// keeps its background texture in one.
#include "WinTypes.h"

#include <vector>

class CKuDC;

struct KuBitmapInfoHeader
{
    DWORD biSize = 0;
    LONG biWidth = 0;
    LONG biHeight = 0;
    WORD biPlanes = 0;
    WORD biBitCount = 0;
    DWORD biCompression = 0;
    DWORD biSizeImage = 0;
    LONG biXPelsPerMeter = 0;
    LONG biYPelsPerMeter = 0;
    DWORD biClrUsed = 0;
    DWORD biClrImportant = 0;
};

struct KuRgbQuad
{
    BYTE rgbBlue = 0;
    BYTE rgbGreen = 0;
    BYTE rgbRed = 0;
    BYTE rgbReserved = 0;
};

class CKuCeXDib
{
public:
    static constexpr DWORD kHeaderSize = 40;

    CKuCeXDib() = default;
    virtual ~CKuCeXDib() = default;

    // Frees the old block; bit counts 1, 4 and 8 have a palette of 2, 16
    // and 256 entries, others none. Palette and pixels are left unset.
    // Returns the block, null when none was allocated.
    BYTE* Create(DWORD width, DWORD height, WORD bitCount);
    void Clone(const CKuCeXDib* source);

    // The first stored pixel row; null without a block.
    BYTE* GetBits();
    const BYTE* GetBits() const;
    const BYTE* GetBlock() const { return m_block.empty() ? nullptr : m_block.data(); }
    DWORD GetWidth() const { return static_cast<DWORD>(m_header.biWidth); }
    DWORD GetHeight() const { return static_cast<DWORD>(m_header.biHeight); }
    DWORD GetLineWidth() const { return m_lineWidth; }
    WORD GetBitCount() const { return m_header.biBitCount; }
    WORD GetNumColors() const { return m_colors; }

    // Every entry moves towards colour by percent (capped at 100).
    void BlendPalette(COLORREF color, DWORD percent);
    void Clear(BYTE value);
    // y counts from the top of the image as drawn; out-of-range points are
    // ignored. Bitmaps of 1 and 4 bits get the pixel's own bits.
    void SetPixelIndex(DWORD x, DWORD y, BYTE index);
    BYTE GetPixelIndex(DWORD x, DWORD y) const;
    void SetPaletteIndex(BYTE index, BYTE red, BYTE green, BYTE blue);
    KuRgbQuad GetPaletteEntry(int index) const;
    // Greys (i, i, i), then entry 0 black and the last entry white.
    void SetGrayPalette();

    // Paints the bitmap on dc at (x, y).
    void Draw(CKuDC& dc, DWORD x, DWORD y) const;
    // Writes a BMP file (replacing one); FALSE for an empty path, no block
    // or a failed write, and then no file is left behind.
    BOOL WriteBMP(LPCWSTR path) const;

private:
    DWORD GetSize() const { return m_header.biSizeImage + GetPaletteSize() + m_header.biSize; }
    DWORD GetPaletteSize() const { return m_colors * 4u; }
    static KuRgbQuad RGB2RGBQUAD(COLORREF color);
    void FreeResources();
    KuRgbQuad* Palette();

    std::vector<BYTE> m_block;
    KuBitmapInfoHeader m_header;
    DWORD m_lineWidth = 0;
    WORD m_colors = 0;
};

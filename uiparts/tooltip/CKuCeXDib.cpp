#include "CKuCeXDib.h"

#include "CKuDC.h"
#include "CString.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace
{
void PutLE(std::vector<BYTE>& out, std::size_t at, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out[at + i] = static_cast<BYTE>(value >> (8 * i));
}

// The header as it lies in a BMP file (little-endian, 40 bytes).
void StoreHeader(const KuBitmapInfoHeader& h, BYTE* to)
{
    std::vector<BYTE> bytes(40);
    PutLE(bytes, 0, h.biSize, 4);
    PutLE(bytes, 4, static_cast<std::uint32_t>(h.biWidth), 4);
    PutLE(bytes, 8, static_cast<std::uint32_t>(h.biHeight), 4);
    PutLE(bytes, 12, h.biPlanes, 2);
    PutLE(bytes, 14, h.biBitCount, 2);
    PutLE(bytes, 16, h.biCompression, 4);
    PutLE(bytes, 20, h.biSizeImage, 4);
    PutLE(bytes, 24, static_cast<std::uint32_t>(h.biXPelsPerMeter), 4);
    PutLE(bytes, 28, static_cast<std::uint32_t>(h.biYPelsPerMeter), 4);
    PutLE(bytes, 32, h.biClrUsed, 4);
    PutLE(bytes, 36, h.biClrImportant, 4);
    std::memcpy(to, bytes.data(), 40);
}
} // namespace

void CKuCeXDib::FreeResources()
{
    m_block.clear();
    m_block.shrink_to_fit();
    m_header = KuBitmapInfoHeader();
    m_lineWidth = 0;
    m_colors = 0;
}

BYTE* CKuCeXDib::Create(DWORD width, DWORD height, WORD bitCount)
{
    FreeResources();
    m_header.biSize = kHeaderSize;
    m_header.biWidth = static_cast<LONG>(width);
    m_header.biHeight = static_cast<LONG>(height);
    m_header.biPlanes = 1;
    m_header.biBitCount = bitCount;
    m_lineWidth = ((width * bitCount + 31) / 32) * 4;
    m_header.biSizeImage = m_lineWidth * height;
    m_colors = bitCount == 1 ? 2 : bitCount == 4 ? 16 : bitCount == 8 ? 256 : 0;
    m_block.resize(GetSize());
    StoreHeader(m_header, m_block.data());
    return m_block.data();
}

void CKuCeXDib::Clone(const CKuCeXDib* source)
{
    if (!source)
        return;
    Create(source->GetWidth(), source->GetHeight(), source->GetBitCount());
    if (!m_block.empty() && source->m_block.size() == m_block.size())
        std::memcpy(m_block.data(), source->m_block.data(), m_block.size());
}

BYTE* CKuCeXDib::GetBits()
{
    return m_block.empty() ? nullptr : m_block.data() + kHeaderSize + GetPaletteSize();
}

const BYTE* CKuCeXDib::GetBits() const
{
    return m_block.empty() ? nullptr : m_block.data() + kHeaderSize + GetPaletteSize();
}

KuRgbQuad* CKuCeXDib::Palette()
{
    return m_block.empty() || m_colors == 0 ? nullptr : reinterpret_cast<KuRgbQuad*>(m_block.data() + kHeaderSize);
}

KuRgbQuad CKuCeXDib::GetPaletteEntry(int index) const
{
    if (m_block.empty() || index < 0 || index >= m_colors)
        return KuRgbQuad();
    KuRgbQuad entry;
    std::memcpy(&entry, m_block.data() + kHeaderSize + 4 * index, 4);
    return entry;
}

KuRgbQuad CKuCeXDib::RGB2RGBQUAD(COLORREF color)
{
    KuRgbQuad q;
    q.rgbRed = static_cast<BYTE>(color & 0xFF);
    q.rgbGreen = static_cast<BYTE>((color >> 8) & 0xFF);
    q.rgbBlue = static_cast<BYTE>((color >> 16) & 0xFF);
    return q;
}

void CKuCeXDib::BlendPalette(COLORREF color, DWORD percent)
{
    KuRgbQuad* palette = Palette();
    if (!palette)
        return;
    const long p = std::min<DWORD>(percent, 100);
    const KuRgbQuad c = RGB2RGBQUAD(color);
    for (int i = 0; i < m_colors; ++i)
    {
        KuRgbQuad& e = palette[i];
        e.rgbBlue = static_cast<BYTE>((p * c.rgbBlue + (100 - p) * e.rgbBlue) / 100);
        e.rgbGreen = static_cast<BYTE>((p * c.rgbGreen + (100 - p) * e.rgbGreen) / 100);
        e.rgbRed = static_cast<BYTE>((p * c.rgbRed + (100 - p) * e.rgbRed) / 100);
    }
}

void CKuCeXDib::Clear(BYTE value)
{
    if (BYTE* bits = GetBits())
        std::memset(bits, value, m_header.biSizeImage);
}

void CKuCeXDib::SetPixelIndex(DWORD x, DWORD y, BYTE index)
{
    if (!Palette() || static_cast<LONG>(x) < 0 || static_cast<LONG>(y) < 0 || x >= GetWidth() || y >= GetHeight())
        return;
    BYTE* row = GetBits() + m_lineWidth * (GetHeight() - y - 1);
    const int bits = m_header.biBitCount;
    if (bits == 8)
    {
        row[x] = index;
        return;
    }
    // 1 and 4 bits: the leftmost pixel sits in the byte's high bits.
    const DWORD perByte = 8 / bits;
    const int shift = static_cast<int>((perByte - 1 - x % perByte) * bits);
    const BYTE mask = static_cast<BYTE>(((1 << bits) - 1) << shift);
    BYTE& b = row[x / perByte];
    b = static_cast<BYTE>((b & ~mask) | ((index << shift) & mask));
}

BYTE CKuCeXDib::GetPixelIndex(DWORD x, DWORD y) const
{
    if (m_block.empty() || m_colors == 0 || x >= GetWidth() || y >= GetHeight())
        return 0;
    const BYTE* row = GetBits() + m_lineWidth * (GetHeight() - y - 1);
    const int bits = m_header.biBitCount;
    if (bits == 8)
        return row[x];
    const DWORD perByte = 8 / bits;
    const int shift = static_cast<int>((perByte - 1 - x % perByte) * bits);
    return static_cast<BYTE>((row[x / perByte] >> shift) & ((1 << bits) - 1));
}

void CKuCeXDib::SetPaletteIndex(BYTE index, BYTE red, BYTE green, BYTE blue)
{
    KuRgbQuad* palette = Palette();
    if (!palette || index >= m_colors)
        return;
    palette[index] = KuRgbQuad{blue, green, red, 0};
}

void CKuCeXDib::SetGrayPalette()
{
    KuRgbQuad* palette = Palette();
    if (!palette)
        return;
    for (int i = 0; i < m_colors; ++i)
    {
        const BYTE grey = static_cast<BYTE>(i % 256);
        palette[i] = KuRgbQuad{grey, grey, grey, 0};
    }
    palette[0] = RGB2RGBQUAD(0);
    palette[m_colors - 1] = RGB2RGBQUAD(0xFFFFFF);
}

void CKuCeXDib::Draw(CKuDC& dc, DWORD x, DWORD y) const
{
    if (!m_block.empty())
        dc.DrawDib(*this, static_cast<int>(x), static_cast<int>(y));
}

BOOL CKuCeXDib::WriteBMP(LPCWSTR path) const
{
    if (!path || !*path || m_block.empty())
        return FALSE;
    const DWORD offset = 14 + m_header.biSize + GetPaletteSize();
    std::vector<BYTE> fileHeader(14);
    PutLE(fileHeader, 0, 0x4D42, 2);
    PutLE(fileHeader, 2, offset + m_header.biSizeImage, 4);
    PutLE(fileHeader, 10, offset, 4);
    const std::filesystem::path target = std::filesystem::path(CString(path).ToUtf8());
    // Written beside the target and renamed over it, so a failed write
    // leaves neither a partial file nor a damaged old one.
    std::filesystem::path temporary = target;
    temporary += ".tmp";
    bool written = false;
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (out)
        {
            out.write(reinterpret_cast<const char*>(fileHeader.data()), 14);
            out.write(reinterpret_cast<const char*>(m_block.data()), static_cast<std::streamsize>(m_block.size()));
            out.flush();
            written = static_cast<bool>(out);
        }
    }
    std::error_code ec;
    if (written)
        std::filesystem::rename(temporary, target, ec);
    if (!written || ec)
    {
        std::filesystem::remove(temporary, ec);
        return FALSE;
    }
    return TRUE;
}

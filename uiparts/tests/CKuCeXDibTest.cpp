#include "CKuCeXDib.h"
#include "CString.h"
#include "RowName.h"
#include "TestFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace
{
std::vector<unsigned char> ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}

std::uint32_t Le32(const std::vector<unsigned char>& bytes, std::size_t at)
{
    return bytes[at] | (bytes[at + 1] << 8) | (bytes[at + 2] << 16) | (std::uint32_t(bytes[at + 3]) << 24);
}

struct CreateRow
{
    const char* name;
    DWORD width, height;
    WORD bits;
    DWORD lineWidth;
    WORD colors;
};

class DibCreate : public testing::TestWithParam<CreateRow>
{
};
} // namespace

TEST_P(DibCreate, LineWidthImageSizeAndPalette)
{
    const CreateRow& row = GetParam();
    CKuCeXDib dib;
    ASSERT_NE(dib.Create(row.width, row.height, row.bits), nullptr);
    EXPECT_EQ(dib.GetLineWidth(), row.lineWidth);
    EXPECT_EQ(dib.GetNumColors(), row.colors);
    EXPECT_EQ(dib.GetWidth(), row.width);
    EXPECT_EQ(dib.GetHeight(), row.height);
    EXPECT_EQ(dib.GetBitCount(), row.bits);
    // The block: header, palette, rows; the block's header says the same.
    const BYTE* block = dib.GetBlock();
    EXPECT_EQ(dib.GetBits() - block, 40 + 4 * row.colors);
    EXPECT_EQ(block[0], 40);
    EXPECT_EQ(block[14], row.bits);
    const std::vector<unsigned char> header(block, block + 40);
    EXPECT_EQ(Le32(header, 20), row.lineWidth * row.height);
}

INSTANTIATE_TEST_SUITE_P(Cases, DibCreate,
                         testing::Values(CreateRow{"EightBits", 10, 3, 8, 12, 256},
                                         CreateRow{"TwentyFourBits", 10, 3, 24, 32, 0},
                                         CreateRow{"OneBit", 10, 3, 1, 4, 2}, CreateRow{"FourBits", 10, 3, 4, 8, 16}),
                         RowName());

TEST(Dib, EmptyBitmapDoesNothing)
{
    CKuCeXDib dib;
    EXPECT_EQ(dib.GetBits(), nullptr);
    dib.SetPixelIndex(0, 0, 1);
    dib.Clear(3);
    dib.SetGrayPalette();
    dib.BlendPalette(0xFFFFFF, 50);
    EXPECT_FALSE(dib.WriteBMP(L"/tmp/never-written.bmp"));
    EXPECT_FALSE(std::filesystem::exists("/tmp/never-written.bmp"));
}

TEST(Dib, PixelZeroZeroIsInTheLastStoredRow)
{
    CKuCeXDib dib;
    dib.Create(10, 3, 8);
    dib.Clear(0);
    dib.SetPixelIndex(0, 0, 7);
    EXPECT_EQ(dib.GetBits()[2 * 12], 7);
    EXPECT_EQ(dib.GetBits()[0], 0);
    dib.SetPixelIndex(9, 2, 5); // the bottom row as drawn is stored first
    EXPECT_EQ(dib.GetBits()[9], 5);
    dib.SetPixelIndex(10, 0, 9);
    dib.SetPixelIndex(0, 3, 9);
    dib.SetPixelIndex(0xFFFFFFFF, 0, 9);
    for (DWORD i = 0; i < 36; ++i)
        EXPECT_NE(dib.GetBits()[i], 9) << i;
}

TEST(Dib, SmallBitCountsSetThePixelsOwnBits)
{
    CKuCeXDib one;
    one.Create(10, 3, 1);
    one.Clear(0);
    one.SetPixelIndex(1, 0, 1);
    one.SetPixelIndex(9, 2, 1);
    EXPECT_EQ(one.GetBits()[2 * 4], 0x40);     // second pixel of the top row
    EXPECT_EQ(one.GetBits()[1], 0x40);         // tenth pixel of the bottom row
    EXPECT_EQ(one.GetBits()[2 * 4 + 1], 0x00); // nothing past it
    EXPECT_EQ(one.GetPixelIndex(1, 0), 1);
    CKuCeXDib four;
    four.Create(3, 2, 4);
    four.Clear(0xFF);
    four.SetPixelIndex(1, 1, 0x2);
    EXPECT_EQ(four.GetBits()[0], 0xF2);
    EXPECT_EQ(four.GetBits()[1], 0xFF);
}

TEST(Dib, GrayPaletteEndsWhite)
{
    CKuCeXDib dib;
    dib.Create(4, 4, 4);
    dib.SetGrayPalette();
    for (int i = 0; i < 15; ++i)
    {
        const KuRgbQuad q = dib.GetPaletteEntry(i);
        EXPECT_EQ(q.rgbRed, i);
        EXPECT_EQ(q.rgbGreen, i);
        EXPECT_EQ(q.rgbBlue, i);
    }
    const KuRgbQuad last = dib.GetPaletteEntry(15);
    EXPECT_EQ(last.rgbRed + last.rgbGreen + last.rgbBlue, 3 * 255);
}

TEST(Dib, BlendPaletteCapsAtAHundredAndZeroKeeps)
{
    CKuCeXDib dib;
    dib.Create(2, 2, 8);
    dib.SetGrayPalette();
    dib.SetPaletteIndex(5, 10, 20, 30);
    dib.BlendPalette(RGB(200, 100, 50), 0);
    EXPECT_EQ(dib.GetPaletteEntry(5).rgbRed, 10);
    EXPECT_EQ(dib.GetPaletteEntry(5).rgbBlue, 30);
    dib.BlendPalette(RGB(200, 100, 50), 50);
    EXPECT_EQ(dib.GetPaletteEntry(5).rgbRed, 105);
    EXPECT_EQ(dib.GetPaletteEntry(5).rgbGreen, 60);
    EXPECT_EQ(dib.GetPaletteEntry(5).rgbBlue, 40);
    dib.BlendPalette(RGB(200, 100, 50), 150);
    for (int i : {0, 5, 255})
    {
        const KuRgbQuad q = dib.GetPaletteEntry(i);
        EXPECT_EQ(q.rgbRed, 200);
        EXPECT_EQ(q.rgbGreen, 100);
        EXPECT_EQ(q.rgbBlue, 50);
        EXPECT_EQ(q.rgbReserved, 0);
    }
    dib.SetPaletteIndex(255, 1, 2, 3);
    dib.SetPaletteIndex(0, 4, 5, 6);
    EXPECT_EQ(dib.GetPaletteEntry(255).rgbBlue, 3);
}

TEST(Dib, WriteBmpOfATwoByTwoBitmap)
{
    TestFolder folder;
    CKuCeXDib dib;
    dib.Create(2, 2, 8);
    dib.SetGrayPalette();
    dib.Clear(0);
    dib.SetPixelIndex(1, 0, 200);
    const auto path = folder / "two.bmp";
    ASSERT_TRUE(dib.WriteBMP(CString::FromUtf8(path.string())));
    const std::vector<unsigned char> bytes = ReadFile(path);
    ASSERT_EQ(bytes.size(), 1086u);
    EXPECT_EQ(bytes[0], 'B');
    EXPECT_EQ(bytes[1], 'M');
    EXPECT_EQ(Le32(bytes, 2), 1086u);
    EXPECT_EQ(Le32(bytes, 6), 0u);
    EXPECT_EQ(Le32(bytes, 10), 1078u);
    EXPECT_EQ(Le32(bytes, 14), 40u);
    EXPECT_EQ(Le32(bytes, 18), 2u);
    EXPECT_EQ(Le32(bytes, 22), 2u);
    EXPECT_EQ(bytes[28], 8);
    EXPECT_EQ(bytes[54 + 4 * 255], 255); // white, last entry
    EXPECT_EQ(bytes[1078 + 4 + 1], 200); // top row stored last, second pixel
    EXPECT_EQ(bytes[1078], 0);
    // Written again, the file is replaced.
    dib.Create(1, 1, 24);
    ASSERT_TRUE(dib.WriteBMP(CString::FromUtf8(path.string())));
    EXPECT_EQ(ReadFile(path).size(), 14u + 40u + 4u);
}

TEST(Dib, AFailedWriteReportsFalseAndLeavesNoFile)
{
    TestFolder folder;
    CKuCeXDib dib;
    dib.Create(2, 2, 8);
    EXPECT_FALSE(dib.WriteBMP(L""));
    const auto missing = folder / "no-such-folder" / "x.bmp";
    EXPECT_FALSE(dib.WriteBMP(CString::FromUtf8(missing.string())));
    EXPECT_FALSE(std::filesystem::exists(missing));
    if (std::filesystem::exists("/dev/full"))
    {
        // A device that takes no bytes: the write fails, nothing is kept.
        const auto target = folder / "full.bmp";
        std::filesystem::create_symlink("/dev/full", folder / "full.bmp.tmp");
        EXPECT_FALSE(dib.WriteBMP(CString::FromUtf8(target.string())));
        EXPECT_FALSE(std::filesystem::exists(target));
    }
}

TEST(Dib, CloneCopiesHeaderPaletteAndPixels)
{
    CKuCeXDib source;
    source.Create(3, 2, 8);
    source.SetGrayPalette();
    source.Clear(4);
    source.SetPixelIndex(2, 1, 9);
    CKuCeXDib copy;
    copy.Clone(&source);
    EXPECT_EQ(copy.GetWidth(), 3u);
    EXPECT_EQ(copy.GetPixelIndex(2, 1), 9);
    EXPECT_EQ(copy.GetPixelIndex(0, 0), 4);
    EXPECT_EQ(copy.GetPaletteEntry(255).rgbRed, 255);
}

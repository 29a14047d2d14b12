// The drawing context over a toolkit context, on a memory bitmap: what the
// grid and the tooltip both rely on (a line leaves out its end point, text
// keeps the background unless it is made opaque, a clip set last holds
// through a region fill).
#include "KuTipRegion.h"
#include "KuWxDC.h"

#include <gtest/gtest.h>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include <cstdlib>

namespace
{
constexpr COLORREF kRed = 0x0000FF;
constexpr COLORREF kWhite = 0xFFFFFF;

// Paints a 40 x 20 white bitmap with paint and returns its pixels.
template <class Paint>
wxImage Painted(Paint paint)
{
    wxBitmap bitmap(40, 20, 24);
    {
        wxMemoryDC memory(bitmap);
        memory.SetBackground(*wxWHITE_BRUSH);
        memory.Clear();
        CKuWxDC dc(memory, CRect(0, 0, 40, 20));
        paint(dc);
    }
    return bitmap.ConvertToImage();
}

bool IsRed(const wxImage& image, int x, int y)
{
    return image.GetRed(x, y) == 255 && image.GetGreen(x, y) == 0 && image.GetBlue(x, y) == 0;
}

int RedCount(const wxImage& image)
{
    int count = 0;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            count += IsRed(image, x, y) ? 1 : 0;
    return count;
}

struct LineCase
{
    CPoint from, to;
};

class WxDCLine : public testing::TestWithParam<LineCase>
{
};

TEST_P(WxDCLine, SetsTheStartAndLeavesOutTheEnd)
{
    const LineCase line = GetParam();
    const wxImage image = Painted([&](CKuDC& dc) { dc.Line(line.from, line.to, kRed); });
    EXPECT_TRUE(IsRed(image, line.from.x, line.from.y));
    EXPECT_FALSE(IsRed(image, line.to.x, line.to.y));
    EXPECT_EQ(RedCount(image), std::abs(line.to.x - line.from.x) + std::abs(line.to.y - line.from.y));
}

INSTANTIATE_TEST_SUITE_P(BothWaysAlongBothAxes, WxDCLine,
                         testing::Values(LineCase{CPoint(5, 4), CPoint(15, 4)}, LineCase{CPoint(15, 4), CPoint(5, 4)},
                                         LineCase{CPoint(6, 2), CPoint(6, 12)}, LineCase{CPoint(6, 12), CPoint(6, 2)}));

TEST(WxDC, TextKeepsTheBackgroundUnlessOpaque)
{
    LOGFONTW font{};
    font.lfHeight = -12;
    auto write = [&](bool opaque)
    {
        return Painted(
            [&](CKuDC& dc)
            {
                dc.SelectFont(font);
                dc.SetTextColor(0x000000);
                dc.SetBkColor(kRed);
                dc.SetBkOpaque(opaque);
                dc.TextOut(2, 2, L"i");
                dc.DrawText(L"i", CRect(20, 2, 38, 18), DT_SINGLELINE | DT_CENTER | DT_VCENTER);
            });
    };
    EXPECT_EQ(RedCount(write(false)), 0);
    EXPECT_GT(RedCount(write(true)), 0);
}

TEST(WxDC, AClipRegionHoldsThroughARegionFillAndARectangleReplacesIt)
{
    KuTipRegion left;
    left.box = CRect(0, 0, 10, 20);
    KuTipRegion whole;
    whole.box = CRect(0, 0, 40, 20);
    const wxImage clipped = Painted(
        [&](CKuDC& dc)
        {
            dc.SetClipRegion(&left);
            dc.FillRegion(whole, kWhite);
            dc.FillSolidRect(CRect(0, 0, 40, 20), kRed);
        });
    EXPECT_TRUE(IsRed(clipped, 5, 10));
    EXPECT_FALSE(IsRed(clipped, 20, 10));
    const wxImage replaced = Painted(
        [&](CKuDC& dc)
        {
            dc.SetClipRegion(&left);
            const CRect right(30, 0, 40, 20);
            dc.SetClipRect(&right);
            dc.FillSolidRect(CRect(0, 0, 40, 20), kRed);
        });
    EXPECT_FALSE(IsRed(replaced, 5, 10));
    EXPECT_TRUE(IsRed(replaced, 35, 10));
}
} // namespace

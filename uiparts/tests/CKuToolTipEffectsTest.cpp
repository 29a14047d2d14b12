#include "CKuToolTip.h"
#include "FakeToolTipLink.h"
#include "RowName.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace
{
constexpr COLORREF kRed = RGB(255, 0, 0), kGreen = RGB(0, 255, 0), kBlue = RGB(0, 0, 255);

// A tooltip whose display record carries the tooltip-wide effect and
// colours (a help tip has been shown once).
struct EffectTip : FakeTip
{
    EffectTip(UINT effect, BYTE granularity, COLORREF begin, COLORREF mid, COLORREF end)
    {
        tip.SetEffectBk(effect, granularity);
        tip.SetGradientColors(begin, mid, end);
        tip.ShowHelpTooltip(CPoint(10, 10), CString(L"x"));
    }
};

KuRgbQuad Entry(const CKuToolTip& tip, int index)
{
    return tip.GetShadeBitmap().GetPaletteEntry(index);
}
int Pixel(const CKuToolTip& tip, int x, int y)
{
    return tip.GetShadeBitmap().GetPixelIndex(x, y);
}
} // namespace

TEST(ToolTipGradient, SixtyFourBandsOfInterpolatedColour)
{
    CKuToolTip tip;
    FakeTipDC dc;
    tip.FillGradient(dc, CRect(0, 0, 128, 10), RGB(0, 0, 0), RGB(255, 128, 64), TRUE);
    const auto fills = dc.Calls("fill");
    ASSERT_EQ(fills.size(), 64u);
    EXPECT_EQ(fills[0].colour, RGB(0, 0, 0));
    EXPECT_EQ(fills[32].colour, RGB(127, 64, 32));
    EXPECT_EQ(fills[32].rect, CRect(64, 0, 66, 10));
    EXPECT_EQ(fills[63].colour, RGB((255 * 63) >> 6, (128 * 63) >> 6, (64 * 63) >> 6));
    EXPECT_EQ(fills[63].rect.right, 128);
}

TEST(ToolTipGradient, ANarrowRectangleLeavesBandsEmpty)
{
    CKuToolTip tip;
    FakeTipDC dc;
    tip.FillGradient(dc, CRect(5, 20, 15, 30), RGB(0, 0, 0), RGB(255, 0, 0), FALSE);
    const auto fills = dc.Calls("fill");
    ASSERT_EQ(fills.size(), 10u); // one band a pixel row
    EXPECT_EQ(fills[0].rect, CRect(5, 20, 15, 21));
    EXPECT_EQ(fills[0].colour, RGB((6 * 255) >> 6, 0, 0)); // the first band with a row is band 6
    EXPECT_EQ(fills[9].rect, CRect(5, 29, 15, 30));
}

struct BackgroundRow
{
    const char* name;
    UINT effect;
    size_t fills;
    COLORREF first;
    COLORREF secondHalfFirst; // colour of fill 64 where there are two halves
};

class ToolTipBackground : public testing::TestWithParam<BackgroundRow>
{
};

TEST_P(ToolTipBackground, PaintsTheEffect)
{
    const BackgroundRow& row = GetParam();
    EffectTip f(row.effect, 2, kRed, kGreen, kBlue);
    FakeTipDC dc;
    f.tip.OnDrawBackground(dc, CRect(0, 0, 128, 128));
    const auto fills = dc.Calls("fill");
    ASSERT_EQ(fills.size(), row.fills);
    EXPECT_EQ(fills[0].colour, row.first);
    if (row.fills == 128)
    {
        EXPECT_EQ(fills[64].colour, row.secondHalfFirst);
    }
    EXPECT_TRUE(dc.Calls("dib").empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, ToolTipBackground,
                         testing::Values(BackgroundRow{"Solid", KTE_SOLID, 1, kRed, 0},
                                         BackgroundRow{"AboveFifteenIsSolid", 16, 1, kRed, 0},
                                         BackgroundRow{"Horizontal", KTE_HGRADIENT, 64, kRed, 0},
                                         BackgroundRow{"Vertical", KTE_VGRADIENT, 64, kRed, 0},
                                         BackgroundRow{"HorizontalCentre", KTE_HCGRADIENT, 128, kRed, kBlue},
                                         BackgroundRow{"VerticalCentre", KTE_VCGRADIENT, 128, kRed, kBlue},
                                         BackgroundRow{"ThreeHorizontal", KTE_3HGRADIENT, 128, kRed, kGreen},
                                         BackgroundRow{"ThreeVertical", KTE_3VGRADIENT, 128, kRed, kGreen}),
                         RowName());

TEST(ToolTipBackground, GradientsTakeTheTooltipWideColoursTexturesTheTools)
{
    FakeTip f;
    f.tip.SetGradientColors(kRed, kGreen, kBlue);
    f.tip.AddTool(FakeToolTipLink::ChildA(), CString(L"a"));
    f.tip.SetGradientColors(kBlue, kBlue, kBlue, 0);
    f.tip.SetEffectBk(KTE_HGRADIENT, 2, 0);
    f.MoveTo(FakeToolTipLink::Screen(FakeToolTipLink::ChildA(), CPoint(5, 5)));
    f.Fire(KT_TIMER_SHOW);
    FakeTipDC dc;
    f.tip.OnDrawBackground(dc, CRect(0, 0, 100, 50));
    EXPECT_EQ(dc.Calls("fill")[0].colour, kRed);
    EXPECT_EQ(f.tip.GetDisplayRecord().colorBegin, kBlue);
}

TEST(ToolTipShade, PaletteRampsFromEndThroughMiddleToBegin)
{
    EffectTip f(KTE_SOLID, 2, kRed, kGreen, kBlue);
    f.tip.SetShade(CRect(0, 0, 20, 10), KTE_HSHADE, 2, 0, 0);
    KuRgbQuad e = Entry(f.tip, 0);
    EXPECT_EQ(e.rgbBlue, 255);
    EXPECT_EQ(e.rgbRed + e.rgbGreen, 0);
    e = Entry(f.tip, 255);
    EXPECT_EQ(e.rgbRed, 255);
    EXPECT_EQ(e.rgbGreen + e.rgbBlue, 0);
    e = Entry(f.tip, 128); // (127 x middle + begin) / 128
    EXPECT_EQ(e.rgbGreen, 127 * 255 / 128);
    EXPECT_EQ(e.rgbRed, 255 / 128);
    e = Entry(f.tip, 64); // halfway from end to middle
    EXPECT_EQ(e.rgbBlue, 64 * 255 / 128);
    EXPECT_EQ(e.rgbGreen, 64 * 255 / 128);

    f.tip.SetShade(CRect(0, 0, 20, 10), KTE_HSHADE, 2, 5, kRed); // 5 percent of red blended in
    e = Entry(f.tip, 0);
    EXPECT_EQ(e.rgbBlue, 95 * 255 / 100);
    EXPECT_EQ(e.rgbRed, 5 * 255 / 100);
    EXPECT_EQ(f.tip.GetShadeBitmap().GetWidth(), 20u);
    EXPECT_EQ(f.tip.GetShadeBitmap().GetBitCount(), 8);
}

TEST(ToolTipShade, TheDefaultColoursGiveOneColour)
{
    CKuToolTip defaults;
    EffectTip f(KTE_SOLID, 2, defaults.GetColor(KTC_BK_BEGIN), defaults.GetColor(KTC_BK_MID),
                defaults.GetColor(KTC_BK_END));
    f.tip.SetShade(CRect(0, 0, 30, 20), KTE_DIAGSHADE, 8, 5, defaults.GetColor(KTC_BK_BEGIN));
    const KuRgbQuad first = Entry(f.tip, 0);
    for (int i = 0; i < 256; ++i)
    {
        const KuRgbQuad e = Entry(f.tip, i);
        EXPECT_EQ(e.rgbRed, first.rgbRed) << i;
        EXPECT_EQ(e.rgbGreen, first.rgbGreen) << i;
        EXPECT_EQ(e.rgbBlue, first.rgbBlue) << i;
    }
    EXPECT_EQ(RGB(first.rgbRed, first.rgbGreen, first.rgbBlue), defaults.GetColor(KTC_BK_BEGIN));
}

TEST(ToolTipShade, GranularityZeroGivesNoiseOfZeroOrOne)
{
    EffectTip f(KTE_SOLID, 0, kRed, kGreen, kBlue);
    f.tip.SetShade(CRect(0, 0, 40, 30), KTE_NOISE, 0, 5, kRed);
    std::set<int> values;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            values.insert(Pixel(f.tip, x, y));
    EXPECT_TRUE(values.count(128));
    for (int v : values) // 129 only when the generator gives its maximum
        EXPECT_TRUE(v == 128 || v == 129) << v;
}

TEST(ToolTipShade, ShadesAndBumpsAtAFewPoints)
{
    EffectTip f(KTE_SOLID, 0, kRed, kGreen, kBlue);
    auto near = [&](int x, int y, int expected)
    {
        const int v = Pixel(f.tip, x, y);
        EXPECT_TRUE(v == expected || v == expected + 1) << x << "," << y << ": " << v << " for " << expected;
    };
    // w 20, h 10; y counts from the top, the stored row r = 9 - y.
    f.tip.SetShade(CRect(0, 0, 20, 10), KTE_HSHADE, 0, 5, 0);
    near(0, 9, 0);
    near(5, 0, 9 * 255 / 10);
    f.tip.SetShade(CRect(0, 0, 20, 10), KTE_VSHADE, 0, 5, 0);
    near(10, 3, 255 * 10 / 20);
    near(19, 3, 255 / 20);
    f.tip.SetShade(CRect(0, 0, 20, 10), KTE_DIAGSHADE, 0, 5, 0);
    near(10, 4, (5 * 127) / 10 + (10 * 127) / 20);
    f.tip.SetShade(CRect(0, 0, 20, 10), KTE_HBUMP, 0, 5, 0);
    // r = 0: t = -127, cube = (-127^3 / 128) / 128 = -125 (truncated).
    near(3, 9, -125 + 128);
    f.tip.SetShade(CRect(0, 0, 20, 10), KTE_VBUMP, 0, 5, 0);
    near(0, 4, 0); // t = 128 at x = 0: 256, stored modulo 256
    f.tip.SetShade(CRect(0, 0, 20, 10), KTE_SOFTBUMP, 0, 5, 0);
    near(0, 9, (-125 + 128) + 128);
    near(10, 4, 128); // both terms 0 in the middle
}

TEST(ToolTipShade, HardBumpAndStrokesStayInTheBitmap)
{
    EffectTip f(KTE_SOLID, 4, kRed, kGreen, kBlue);
    f.tip.SetShade(CRect(0, 0, 60, 40), KTE_HARDBUMP, 4, 5, kRed);
    EXPECT_EQ(f.tip.GetShadeBitmap().GetHeight(), 40u);
    // The rim: right of the lens the value falls towards g + 128 (w - x) / D.
    const int D = 10; // min(60 / 6, 16)
    const int rightEdge = Pixel(f.tip, 59, 20);
    EXPECT_GE(rightEdge, 4 + (1 * 128) / D - 4);
    EXPECT_LE(rightEdge, 4 + (1 * 128) / D + 4);
    f.tip.SetShade(CRect(0, 0, 60, 40), KTE_STROKES, 4, 5, kRed);
    EXPECT_EQ(f.tip.GetShadeBitmap().GetWidth(), 60u);
}

TEST(ToolTipShade, TwoAppearancesDifferInTheirNoise)
{
    EffectTip f(KTE_SOLID, 8, kRed, kGreen, kBlue);
    f.tip.SetShade(CRect(0, 0, 30, 20), KTE_NOISE, 8, 5, kRed);
    const CKuCeXDib first = f.tip.GetShadeBitmap();
    f.tip.SetShade(CRect(0, 0, 30, 20), KTE_NOISE, 8, 5, kRed);
    int differing = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 30; ++x)
            differing += first.GetPixelIndex(x, y) != Pixel(f.tip, x, y);
    EXPECT_GT(differing, 100);
}

TEST(ToolTipShade, SizesOutsideTheFormulasGiveTheSolidBackground)
{
    for (UINT effect : {KTE_NOISE, KTE_HSHADE, KTE_STROKES})
    {
        EffectTip f(effect, 2, kRed, kGreen, kBlue);
        f.tip.SetShade(CRect(0, 0, 0, 10), effect, 2, 5, kRed);
        EXPECT_EQ(f.tip.GetShadeBitmap().GetBits(), nullptr) << effect;
        FakeTipDC dc;
        f.tip.OnDrawBackground(dc, CRect(0, 0, 50, 50));
        ASSERT_EQ(dc.Calls("fill").size(), 1u) << effect;
        EXPECT_EQ(dc.Calls("fill")[0].colour, kRed);
    }
    EffectTip hard(KTE_HARDBUMP, 2, kRed, kGreen, kBlue);
    hard.tip.SetShade(CRect(0, 0, 50, 1), KTE_HARDBUMP, 2, 5, kRed);
    EXPECT_EQ(hard.tip.GetShadeBitmap().GetBits(), nullptr);
    hard.tip.SetShade(CRect(0, 0, 5, 2), KTE_HARDBUMP, 2, 5, kRed); // narrower than 6: no rim
    EXPECT_NE(hard.tip.GetShadeBitmap().GetBits(), nullptr);
}

TEST(ToolTipShade, ATextureTipPaintsItsBitmap)
{
    FakeTip f;
    f.tip.SetEffectBk(KTE_DIAGSHADE, 8);
    f.tip.SetGradientColors(kRed, kGreen, kBlue);
    f.tip.ShowHelpTooltip(CPoint(10, 10), CString(L"texture"));
    const CKuCeXDib& shade = f.tip.GetShadeBitmap();
    EXPECT_EQ(static_cast<int>(shade.GetWidth()) + 2, f.link->shownRect.Width());
    EXPECT_EQ(static_cast<int>(shade.GetHeight()) + 2, f.link->shownRect.Height());
    FakeTipDC dc;
    f.tip.OnDrawBackground(dc, CRect(0, 0, 10, 10));
    ASSERT_EQ(dc.Calls("dib").size(), 1u);
    EXPECT_EQ(dc.Calls("dib")[0].rect.TopLeft(), CPoint(0, 0));
}

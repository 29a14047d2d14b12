#include "CKuToolTip.h"
#include "FakeToolTipLink.h"

#include <gtest/gtest.h>

// The fake measure: 7 pixels a character (9 in bold), lines 16 high, an
// average width of 6 (a tab stop every 24 pixels).
class ToolTipMarkup : public testing::Test
{
protected:
    CSize Measure(const wchar_t* text)
    {
        return f.tip.PrintTitleString(dc, CRect(0, 0, 200, 100), CString(text), TRUE);
    }
    // Measures, then draws in a rectangle of the given width.
    std::vector<FakeTipCall> Draw(const wchar_t* text, int width = 200)
    {
        FakeTipDC measuring;
        f.tip.PrintTitleString(measuring, CRect(0, 0, width, 100), CString(text), TRUE);
        drawn = FakeTipDC();
        f.tip.PrintTitleString(drawn, CRect(0, 0, width, 100), CString(text), FALSE);
        return drawn.Calls("text");
    }
    std::vector<UINT> Widths() const { return f.tip.GetLineWidths(); }
    std::vector<UINT> Heights() const { return f.tip.GetLineHeights(); }

    FakeTip f;
    FakeTipDC dc;
    FakeTipDC drawn;
};

TEST_F(ToolTipMarkup, TwoWordsSplitByABreakMeasureTwoBaseLines)
{
    EXPECT_EQ(Measure(L"one<br>three"), CSize(35, 32));
    EXPECT_EQ(Widths(), (std::vector<UINT>{21, 35}));
    EXPECT_EQ(Heights(), (std::vector<UINT>{16, 16}));
    const auto texts = Draw(L"one<br>three");
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[1].rect.TopLeft(), CPoint(0, 16));
}

TEST_F(ToolTipMarkup, BoldIsMeasuredInTheBoldFont)
{
    EXPECT_EQ(Measure(L"a<b>b</b>c").cx, 7 + 9 + 7);
    EXPECT_EQ(Measure(L"</b>x").cx, 7); // never bold: the base weight
    const auto texts = Draw(L"a<b>b</b>c");
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[1].weight, 800); // twice the base weight
    EXPECT_EQ(texts[2].weight, FW_NORMAL);
    EXPECT_EQ(drawn.GetFont().lfWeight, 0); // the font selected before the pass is back
}

TEST_F(ToolTipMarkup, DoubleAngleIsOneLiteralAndATrailingAngleShows)
{
    EXPECT_EQ(Measure(L"a<<b").cx, 21);
    auto texts = Draw(L"a<<b");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, L"a<b");
    texts = Draw(L"a<");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, L"a<");
}

TEST_F(ToolTipMarkup, ABreakWithACountMovesByThatManyLines)
{
    EXPECT_EQ(Measure(L"a<br=3>b"), CSize(7, 48 + 16));
    const auto texts = Draw(L"a<br=3>b");
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[1].rect.top, 48);
    EXPECT_EQ(Measure(L"a<br=0>b").cy, 32); // 0 counts as 1
}

TEST_F(ToolTipMarkup, TabsGoToTheNextStopOfFourAverageWidths)
{
    auto texts = Draw(L"a<t>b");
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[1].rect.left, 24);
    texts = Draw(L"<t=2>b");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].rect.left, 48);
    texts = Draw(L"a\tb"); // a tab character right after text
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[1].rect.left, 24);
}

TEST_F(ToolTipMarkup, CarriageReturnAndLineFeedBreakOnce)
{
    EXPECT_EQ(Measure(L"a\r\nb"), CSize(7, 32));
    EXPECT_EQ(Widths().size(), 2u);
}

TEST_F(ToolTipMarkup, APercentRuleIsAShareOfTheWidth)
{
    EXPECT_EQ(Measure(L"abcdefghij<br><hr=50%>"), CSize(70, 32));
    EXPECT_EQ(Widths(), (std::vector<UINT>{70, 35}));
    Draw(L"abcdefghij<br><hr=50%>", 70);
    const auto lines = drawn.Calls("line");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rect, CRect(0, 24, 35, 25)); // at half the second line's height
    EXPECT_EQ(Measure(L"ab<hr=10>c").cx, 31);       // a rule in pixels
    EXPECT_EQ(Measure(L"<hr>").cx, 100);
}

TEST_F(ToolTipMarkup, CentringAppliesOnlyWhenDrawing)
{
    const CSize plain = Measure(L"ab<br>abcd");
    const std::vector<UINT> widths = Widths();
    EXPECT_EQ(Measure(L"<al_c>ab<br>abcd"), plain);
    EXPECT_EQ(Widths(), widths);
    const auto texts = Draw(L"<al_c>ab<br>abcd", 28);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].rect.left, 7);
    EXPECT_EQ(texts[1].rect.left, 0);
    const auto right = Draw(L"<al_r>ab<br>abcd<al>", 40);
    EXPECT_EQ(right[0].rect.left, 26);
    EXPECT_EQ(right[1].rect.left, 12);
}

TEST_F(ToolTipMarkup, ATagLeftOpenAtTheEndSwallowsTheLastLine)
{
    EXPECT_EQ(Measure(L"one<br>two<b"), CSize(21, 16));
    EXPECT_EQ(Widths(), (std::vector<UINT>{21}));
}

TEST_F(ToolTipMarkup, EmptyTextMeasuresNothingAndEmptiesTheLines)
{
    Measure(L"abc");
    EXPECT_EQ(Measure(L""), CSize(0, 0));
    EXPECT_TRUE(Widths().empty());
    EXPECT_TRUE(Heights().empty());
}

TEST_F(ToolTipMarkup, UnknownTagsAndSpacesInTagsChangeNothing)
{
    EXPECT_EQ(Measure(L"a<nope=3>b"), CSize(14, 16));
    EXPECT_EQ(Measure(L"a< br = 2 >b").cy, 32); // a space right after "=" ends an empty value
    EXPECT_EQ(Measure(L"a< BR=2>b").cy, 48);
}

TEST_F(ToolTipMarkup, TextColoursFromValuesAndThePalette)
{
    f.tip.SetColor(KTC_FOREGROUND, 0x123456);
    auto texts = Draw(L"<ct=0x0000FF>red</ct>plain<cti=8>blue<cti=26>still");
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[0].colour, 0x0000FFu);
    EXPECT_EQ(texts[1].colour, 0x123456u);
    EXPECT_EQ(texts[2].colour, 0xFF0000u);
    EXPECT_EQ(texts[3].colour, 0xFF0000u);
    texts = Draw(L"<cb=0x00FF00>on</cb>off");
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_TRUE(texts[0].opaque);
    EXPECT_FALSE(texts[1].opaque);
}

TEST_F(ToolTipMarkup, IconsSitOnTheLineBottomAMissingOneAddsNothing)
{
    EXPECT_EQ(Measure(L"a<icon=99>b"), CSize(14, 16));
    EXPECT_EQ(Measure(L"a<icon=0>b"), CSize(14, 16));
    EXPECT_EQ(Measure(L"a<icon=5>b"), CSize(46, 32));
    const auto texts = Draw(L"a<icon=5>b");
    const auto icons = drawn.Calls("icon");
    ASSERT_EQ(icons.size(), 1u);
    EXPECT_EQ(icons[0].rect, CRect(7, 0, 39, 32));
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].rect.TopLeft(), CPoint(0, 16)); // the run sits on the line's bottom
    EXPECT_EQ(texts[1].rect.left, 39);
    EXPECT_EQ(Measure(L"<icon=5 cx=16 cy=16>"), CSize(16, 16));
}

TEST_F(ToolTipMarkup, BitmapsStretchAndAMaskWithoutValueIsMagenta)
{
    EXPECT_EQ(Measure(L"<bmp=7>"), CSize(20, 16));
    EXPECT_EQ(Measure(L"<bmp=7 cx=40 cy=20>"), CSize(40, 20));
    Draw(L"<bmp=7 mask>");
    auto bitmaps = drawn.Calls("bitmap");
    ASSERT_EQ(bitmaps.size(), 1u);
    EXPECT_TRUE(bitmaps[0].opaque);
    EXPECT_EQ(bitmaps[0].colour, 0xFF00FFu);
    EXPECT_EQ(bitmaps[0].rect, CRect(0, 6, 20, 16));
    Draw(L"<bmp=7 mask=0x00FF00 cx=10>");
    bitmaps = drawn.Calls("bitmap");
    ASSERT_EQ(bitmaps.size(), 1u);
    EXPECT_EQ(bitmaps[0].colour, 0x00FF00u);
    EXPECT_EQ(bitmaps[0].rect.Width(), 10);
    Draw(L"<bmp=7>");
    EXPECT_FALSE(drawn.Calls("bitmap")[0].opaque);
}

TEST_F(ToolTipMarkup, NamedResourcesAndTheImageList)
{
    f.tip.AddNameOfResource(CString(L"Logo"), 5, 0);
    f.tip.AddNameOfResource(CString(L"Pic"), 7, 2, 0x010203);
    EXPECT_EQ(Measure(L"<img=logo>"), CSize(32, 32));
    EXPECT_EQ(Measure(L"<img=logo cx=8 cy=8>"), CSize(8, 16));
    EXPECT_EQ(Measure(L"<img=none>"), CSize(0, 16));
    Draw(L"<img=pic>");
    ASSERT_EQ(drawn.Calls("bitmap").size(), 1u);
    EXPECT_EQ(drawn.Calls("bitmap")[0].colour, 0x010203u);

    f.tip.SetImageList(7u, 10, 10, 2); // a 20 x 10 bitmap: two images
    CSize size;
    ASSERT_NE(f.tip.GetImageList(size), nullptr);
    EXPECT_EQ(size, CSize(10, 10));
    EXPECT_EQ(Measure(L"<ilst=1>"), CSize(10, 16));
    EXPECT_EQ(Measure(L"<ilst=2>"), CSize(0, 16));
    Draw(L"x<ilst=1>");
    const auto bitmaps = drawn.Calls("bitmap");
    ASSERT_EQ(bitmaps.size(), 1u);
    EXPECT_EQ(bitmaps[0].text, L"10");               // the second image of the strip
    EXPECT_EQ(bitmaps[0].rect, CRect(7, 0, 17, 10)); // its top at the line's top
}

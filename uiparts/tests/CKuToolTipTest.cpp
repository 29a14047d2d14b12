#include "CKuToolTip.h"
#include "FakeToolTipLink.h"
#include "RowName.h"

#include <gtest/gtest.h>

namespace
{
using Link = FakeToolTipLink;

// A point of the parent's client area that lies on no child.
constexpr CPoint kOpenArea(30, 100);

CRect Rect(int l, int t, int r, int b)
{
    return CRect(l, t, r, b);
}
} // namespace

TEST(ToolTipDefaults, VersionStylesDirectionDelaysAndEffect)
{
    EXPECT_EQ(CKuToolTip::GetVersionI(), 0x14);
    EXPECT_EQ(CKuToolTip::GetVersionC(), CString(L"1.4"));
    CKuToolTip tip;
    EXPECT_EQ(tip.GetStyles(), 0x27u);
    EXPECT_EQ(tip.GetDirection(), KTD_RIGHT_BOTTOM);
    BYTE granularity = 0;
    EXPECT_EQ(tip.GetEffectBk(granularity), KTE_SOLID);
    EXPECT_EQ(granularity, 2);
    EXPECT_EQ(tip.GetBehaviour(), 0u);
    EXPECT_EQ(tip.GetDelayTime(TTDT_INITIAL), 500u);
    EXPECT_EQ(tip.GetDelayTime(TTDT_AUTOPOP), 10000u);
    EXPECT_EQ(tip.GetDelayTime(1), 0u);
    EXPECT_FALSE(tip.GetNotify());
    CKuToolTip withFlag(1), withoutFlag(0);
    EXPECT_EQ(withFlag.GetDelayTime(TTDT_AUTOPOP), 10000u);
    EXPECT_EQ(withFlag.GetDelayTime(TTDT_INITIAL), 500u);
    EXPECT_EQ(withoutFlag.GetDelayTime(TTDT_INITIAL), 500u);
    EXPECT_EQ(withoutFlag.GetDelayTime(TTDT_AUTOPOP), 10000u);
}

TEST(ToolTipDefaults, BalloonAndPlainSizes)
{
    const UINT balloon[] = {16, 16, 12, 12, 4, 4, 12, 16, 16, 1, 1};
    const UINT plain[] = {0, 0, 3, 1, 0, 0, 0, 0, 0, 1, 1};
    CKuToolTip constructed;
    FakeTip balloonTip(TRUE), plainTip(FALSE);
    for (int i = 0; i < KTSZ_COUNT; ++i)
    {
        EXPECT_EQ(constructed.GetSize(i), balloon[i]) << i;
        EXPECT_EQ(balloonTip.tip.GetSize(i), balloon[i]) << i;
        EXPECT_EQ(plainTip.tip.GetSize(i), plain[i]) << i;
    }
    plainTip.tip.SetDefaultSizes(TRUE);
    EXPECT_EQ(plainTip.tip.GetSize(KTSZ_ANCHOR_HEIGHT), 16u);
}

TEST(ToolTipDefaults, Palette)
{
    const COLORREF free[] = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0x808080,
                             0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xC0C0C0, 0xFFFFFF};
    CKuToolTip tip;
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(tip.GetColor(i), free[i]) << i;
    EXPECT_EQ(tip.GetColor(KTC_FOREGROUND), RGB(0, 0, 0));
    for (int i = KTC_BK_BEGIN; i <= KTC_BK_END; ++i)
        EXPECT_EQ(tip.GetColor(i), RGB(255, 255, 225)) << i;
    EXPECT_EQ(tip.GetColor(21), 0xEE0000u);
    EXPECT_EQ(tip.GetColor(22), 0x8B1A55u);
    EXPECT_EQ(tip.GetColor(23), 0x0000FFu);
    EXPECT_EQ(tip.GetColor(KTC_SHADOW), RGB(160, 160, 160));
    EXPECT_EQ(tip.GetColor(KTC_BORDER), RGB(0, 0, 0));
}

TEST(ToolTipSettings, OutOfRangeIndexesAreIgnored)
{
    CKuToolTip tip;
    tip.SetColor(KTC_FOREGROUND, 0x123456);
    tip.SetColor(26, 0xABCDEF);
    EXPECT_EQ(tip.GetColor(26), 0x123456u);
    EXPECT_EQ(tip.GetColor(40), 0x123456u);
    tip.SetSize(11, 99);
    EXPECT_EQ(tip.GetSize(11), 0u);
    for (int i = 0; i < KTSZ_COUNT; ++i)
        EXPECT_NE(tip.GetSize(i), 99u) << i;
    tip.SetDirection(4);
    EXPECT_EQ(tip.GetDirection(), KTD_RIGHT_BOTTOM);
    EXPECT_EQ(tip.GetMaskTool(0), 0u);
}

TEST(ToolTipSettings, PerToolValuesOverrideOnlyTheirOwnFields)
{
    FakeTip f;
    f.tip.AddTool(Link::ChildA(), CString(L"a"));
    f.tip.SetStyles(0x01, 0);
    f.tip.SetDirection(KTD_LEFT_TOP, 0);
    f.tip.SetEffectBk(KTE_NOISE, 9, 0);
    f.tip.SetGradientColors(1, 2, 3, 0);
    f.tip.SetBehaviour(KTB_NO_AUTOPOP, 0);
    EXPECT_EQ(f.tip.GetMaskTool(0), KTM_STYLES | KTM_DIRECTION | KTM_EFFECT | KTM_COLORS | KTM_BEHAVIOUR);
    EXPECT_EQ(f.tip.GetStyles(0), 0x01u);
    EXPECT_EQ(f.tip.GetStyles(), 0x27u);
    BYTE g = 0;
    EXPECT_EQ(f.tip.GetEffectBk(g, 0), KTE_NOISE);
    EXPECT_EQ(g, 9);
    COLORREF b = 0, m = 0, e = 0;
    f.tip.GetGradientColors(b, m, e, 0);
    EXPECT_EQ(b + m + e, 6u);
    f.tip.ModifyMaskTool(0, 0, KTM_STYLES);
    EXPECT_EQ(f.tip.GetStyles(0), 0x27u); // the field is kept, the bit decides
    f.tip.ModifyStyles(KTS_SHOW_DISABLED, KTS_SHADOW, -1);
    EXPECT_EQ(f.tip.GetStyles(), 0x225u);
    f.tip.SetGradientColors(7, 8, 9);
    EXPECT_EQ(f.tip.GetColor(KTC_BK_MID), 8u);
}

TEST(ToolTipSettings, FontByFaceAndPoints)
{
    FakeTip f;
    LOGFONTW lf;
    f.tip.GetFont(&lf);
    EXPECT_EQ(lf.lfHeight, -12); // the system font of the fake
    f.tip.SetFont(L"Sans", 12, TRUE, TRUE, FALSE, TRUE);
    f.tip.GetFont(&lf);
    EXPECT_EQ(lf.lfHeight, -16);
    EXPECT_EQ(lf.lfWeight, FW_BOLD);
    EXPECT_EQ(lf.lfUnderline, 1);
    EXPECT_EQ(lf.lfItalic, 1);
    EXPECT_EQ(lf.lfStrikeOut, 0);
    EXPECT_EQ(LogFontFaceName(lf), "Sans");
}

TEST(ToolTipSettings, ResourceNames)
{
    CKuToolTip tip;
    tip.AddNameOfResource(CString(L""), 5);
    tip.AddNameOfResource(CString(L"zero"), 0);
    tip.AddNameOfResource(CString(L"kind"), 5, 3);
    tip.AddNameOfResource(CString(L"Logo"), 5);
    tip.AddNameOfResource(CString(L"logo"), 6);
    EXPECT_EQ(tip.FindIdOfResource(CString(L"LOGO")), 0);
    EXPECT_EQ(tip.FindNameOfResource(6), 1);
    EXPECT_EQ(tip.FindIdOfResource(CString(L"kind")), -1);
    tip.RemoveNameOfResource(5);
    tip.RemoveNameOfResource(0);
    EXPECT_EQ(tip.FindIdOfResource(CString(L"logo")), 0);
}

// ---- the tool table ----

TEST(ToolTipTools, OverlappingToolsTheFirstAddedWins)
{
    FakeTip f;
    const RECT first = Rect(0, 80, 100, 150), second = Rect(20, 90, 120, 200);
    f.tip.AddTool(Link::Parent(), CString(L"one"), static_cast<HICON>(nullptr), &first, 1);
    f.tip.AddTool(Link::Parent(), CString(L"two"), static_cast<HICON>(nullptr), &second, 2);
    CPoint both = kOpenArea;
    EXPECT_EQ(f.tip.FindTool(both), 0);
    EXPECT_EQ(both, Link::Screen(Link::Parent(), kOpenArea)); // converted in place
    CPoint onlySecond(110, 160);
    EXPECT_EQ(f.tip.FindTool(onlySecond), 1);
    CPoint neither(300, 250);
    EXPECT_EQ(f.tip.FindTool(neither), -1);
    EXPECT_EQ(f.tip.FindTool(2u), 1);
}

TEST(ToolTipTools, AnEmptyRectangleCoversTheWholeWindow)
{
    FakeTip f;
    f.tip.AddTool(Link::ChildA(), CString(L"a"));
    for (CPoint p : {CPoint(10, 10), CPoint(109, 59), CPoint(60, 30)})
        EXPECT_EQ(f.tip.FindTool(p), 0) << p.x << "," << p.y;
    CPoint outside(111, 30);
    EXPECT_EQ(f.tip.FindTool(outside), -1);
}

TEST(ToolTipTools, ADisabledChildIsFoundOnlyWithShowDisabled)
{
    FakeTip f;
    f.tip.AddTool(Link::ChildB(), CString(L"b"));
    CPoint p(250, 30);
    EXPECT_EQ(f.tip.FindTool(p), -1);
    EXPECT_EQ(f.tip.GetWndFromPoint(CPoint(250, 30), TRUE), Link::ChildB());
    EXPECT_EQ(f.tip.GetWndFromPoint(CPoint(250, 30), FALSE), Link::Parent());
    f.tip.ModifyStyles(KTS_SHOW_DISABLED, 0);
    p = CPoint(250, 30);
    EXPECT_EQ(f.tip.FindTool(p), 0);
}

TEST(ToolTipTools, SameWindowAndRectangleReplacesAnotherRectangleAdds)
{
    FakeTip f;
    f.tip.AddTool(Link::ChildA(), CString(L"first"));
    f.tip.AddTool(Link::ChildA(), CString(L"second"));
    tagQVTOOLTIP_INFO ti;
    ASSERT_TRUE(f.tip.GetTool(0, ti));
    EXPECT_EQ(ti.text, CString(L"second"));
    EXPECT_FALSE(f.tip.GetTool(1, ti));
    const RECT small = Rect(0, 0, 5, 5);
    f.tip.AddTool(Link::ChildA(), CString(L"third"), static_cast<HICON>(nullptr), &small);
    EXPECT_TRUE(f.tip.IsExistTool(1));
    EXPECT_EQ(f.tip.FindTool(Link::ChildA(), &small), 1);
    EXPECT_EQ(f.tip.FindTool(Link::ChildA(), nullptr), 0);
    EXPECT_TRUE(f.tip.RemoveTool(0));
    EXPECT_FALSE(f.tip.RemoveTool(1));
    ASSERT_TRUE(f.tip.GetTool(0, ti));
    EXPECT_EQ(ti.text, CString(L"third"));
}

TEST(ToolTipTools, TextsAndIconsFromResources)
{
    FakeTip f;
    f.tip.AddTool(Link::ChildA(), 9u, 5u, CSize(16, 16));
    tagQVTOOLTIP_INFO ti;
    ASSERT_TRUE(f.tip.GetTool(0, ti));
    EXPECT_EQ(ti.text, CString(L"text 9"));
    ASSERT_NE(ti.icon, nullptr);
    EXPECT_EQ(f.link->GetIconSize(ti.icon), CSize(16, 16));
    // The dialog item is A with an empty rectangle: it replaces the tool.
    f.tip.AddDlgItemTool(1, CString(L"dialog item"));
    EXPECT_FALSE(f.tip.IsExistTool(1));
    ASSERT_TRUE(f.tip.GetTool(0, ti));
    EXPECT_EQ(ti.text, CString(L"dialog item"));
    EXPECT_EQ(ti.icon, nullptr);
    f.tip.AddTool(Link::ChildA(), CString(L"x"), 99u);
    ASSERT_TRUE(f.tip.GetTool(0, ti));
    EXPECT_EQ(ti.icon, nullptr); // a missing icon
}

// ---- relaying ----

class ToolTipRelay : public testing::Test
{
protected:
    ToolTipRelay()
    {
        const RECT area = Rect(0, 80, 100, 150);
        f.tip.AddTool(Link::ChildA(), CString(L"tool A"));
        f.tip.AddTool(Link::Parent(), CString(L"area"), static_cast<HICON>(nullptr), &area);
    }
    CPoint InA(int dx = 0) const { return Link::Screen(Link::ChildA(), CPoint(50 + dx, 20)); }
    CPoint InArea() const { return Link::Screen(Link::Parent(), kOpenArea); }
    CPoint Nowhere() const { return Link::Screen(Link::Parent(), CPoint(300, 250)); }
    void Paint()
    {
        FakeTipDC dc;
        f.tip.OnPaint(dc, CRect(0, 0, f.link->shownRect.Width(), f.link->shownRect.Height()));
    }
    // Rests on A until its tip shows and is painted.
    void ShowA()
    {
        f.MoveTo(InA());
        ASSERT_TRUE(f.Fire(KT_TIMER_SHOW));
        ASSERT_TRUE(f.link->visible);
        Paint();
    }

    FakeTip f;
};

TEST_F(ToolTipRelay, RestingOnAToolShowsItsTipAfterTheInitialDelay)
{
    f.MoveTo(InA());
    EXPECT_FALSE(f.link->visible);
    ASSERT_EQ(f.link->timers.count(KT_TIMER_SHOW), 1u);
    EXPECT_EQ(f.link->timers[KT_TIMER_SHOW], 500u);
    EXPECT_EQ(f.tip.GetDisplayIndex(), 0);
    f.Fire(KT_TIMER_SHOW);
    EXPECT_TRUE(f.link->visible);
    EXPECT_EQ(f.link->timers.count(KT_TIMER_SHOW), 0u);
    EXPECT_EQ(f.link->timers[KT_TIMER_HIDE], 10000u);
    Paint();
    EXPECT_EQ(f.tip.GetShownIndex(), 0);
    EXPECT_EQ(f.tip.GetDisplayIndex(), -1);
    f.Fire(KT_TIMER_HIDE);
    EXPECT_FALSE(f.link->visible);
}

TEST_F(ToolTipRelay, ACursorThatMovedOnBeforeTheDelayShowsNothing)
{
    f.MoveTo(InA());
    f.link->cursor = InA(5); // moved without the relay hearing it
    f.Fire(KT_TIMER_SHOW);
    EXPECT_FALSE(f.link->visible);
}

TEST_F(ToolTipRelay, MovingToAnotherToolWhileShownSwitchesAtOnce)
{
    ShowA();
    const int shows = f.link->showCount;
    f.MoveTo(InArea());
    EXPECT_TRUE(f.link->visible);
    EXPECT_EQ(f.link->showCount, shows + 1);
    EXPECT_EQ(f.link->timers.count(KT_TIMER_SHOW), 0u);
    EXPECT_EQ(f.tip.GetDisplayRecord().text, CString(L"area"));
}

TEST_F(ToolTipRelay, WithNoTipVisibleTheDelayAppliesAgain)
{
    ShowA();
    f.MoveTo(Nowhere());
    EXPECT_FALSE(f.link->visible);
    EXPECT_EQ(f.tip.GetShownIndex(), -1);
    f.MoveTo(InArea());
    EXPECT_FALSE(f.link->visible);
    EXPECT_EQ(f.link->timers.count(KT_TIMER_SHOW), 1u);
}

TEST_F(ToolTipRelay, AMoveInsideTheShownToolHidesItUntilTheCursorLeaves)
{
    ShowA();
    f.MoveTo(InA(3));
    EXPECT_FALSE(f.link->visible);
    f.MoveTo(InA(6));
    EXPECT_FALSE(f.link->visible);
    EXPECT_EQ(f.link->timers.count(KT_TIMER_SHOW), 0u);
    f.MoveTo(Nowhere());
    f.MoveTo(InA());
    EXPECT_EQ(f.link->timers.count(KT_TIMER_SHOW), 1u);
}

TEST_F(ToolTipRelay, MultipleShowRestartsTheDelayKeepOverTipKeepsTheTip)
{
    f.tip.SetBehaviour(KTB_MULTIPLE_SHOW);
    ShowA();
    f.MoveTo(InA(3));
    EXPECT_FALSE(f.link->visible);
    EXPECT_EQ(f.link->timers.count(KT_TIMER_SHOW), 1u);

    f.tip.SetBehaviour(KTB_KEEP_OVER_TIP);
    f.MoveTo(Nowhere());
    ShowA();
    f.MoveTo(InA(3));
    EXPECT_TRUE(f.link->visible);
    f.link->cursorOnTip = true;
    f.MoveTo(Nowhere()); // leaves every tool onto the tip
    EXPECT_TRUE(f.link->visible);
    f.link->cursorOnTip = false;
    f.MoveTo(CPoint(Nowhere().x + 1, Nowhere().y));
    EXPECT_FALSE(f.link->visible);
}

TEST_F(ToolTipRelay, NoAutoPopWithoutTheDelayOrWithTheFlag)
{
    f.tip.SetDelayTime(TTDT_AUTOPOP, 0);
    ShowA();
    EXPECT_EQ(f.link->timers.count(KT_TIMER_HIDE), 0u);
    f.MoveTo(Nowhere());
    f.tip.SetDelayTime(TTDT_AUTOPOP, 3000);
    f.tip.SetBehaviour(KTB_NO_AUTOPOP, 0);
    ShowA();
    EXPECT_EQ(f.link->timers.count(KT_TIMER_HIDE), 0u);
}

TEST_F(ToolTipRelay, TheHideTimerSparesATipUnderTheCursorOnlyWithTheFlag)
{
    f.tip.SetBehaviour(KTB_NO_HIDE_OVER_TIP);
    ShowA();
    f.link->cursorOnTip = true;
    f.Fire(KT_TIMER_HIDE);
    EXPECT_TRUE(f.link->visible);
    EXPECT_EQ(f.link->timers.count(KT_TIMER_HIDE), 1u);
    f.link->cursorOnTip = false;
    f.Fire(KT_TIMER_HIDE);
    EXPECT_FALSE(f.link->visible);
}

TEST_F(ToolTipRelay, ClicksAndKeysPopButtonUpsDoNot)
{
    ShowA();
    f.tip.RelayEvent(KuTipMessage{WM_LBUTTONUP, InA()});
    EXPECT_TRUE(f.link->visible);
    f.tip.RelayEvent(KuTipMessage{WM_KEYDOWN, CPoint()});
    EXPECT_FALSE(f.link->visible);
    EXPECT_TRUE(f.link->timers.empty());
}

TEST_F(ToolTipRelay, AnInactiveProgramShowsTipsOnlyWithShowInactive)
{
    f.link->active = false;
    f.MoveTo(InA());
    EXPECT_EQ(f.link->timers.count(KT_TIMER_SHOW), 0u);
    f.tip.ModifyStyles(KTS_SHOW_INACTIVE, 0);
    f.MoveTo(InA(1));
    EXPECT_EQ(f.link->timers.count(KT_TIMER_SHOW), 1u);
}

TEST_F(ToolTipRelay, AHelpTipStaysOnMovesAndHidesOnAClick)
{
    f.tip.ShowHelpTooltip(CPoint(300, 250), CString(L"help"));
    EXPECT_TRUE(f.link->visible);
    EXPECT_EQ(f.tip.GetDisplayIndex(), KT_HELP_TIP);
    Paint();
    EXPECT_EQ(f.tip.GetShownIndex(), KT_HELP_TIP);
    f.MoveTo(InA());
    f.MoveTo(Nowhere());
    EXPECT_TRUE(f.link->visible);
    EXPECT_EQ(f.link->timers.count(KT_TIMER_SHOW), 0u);
    f.Click();
    EXPECT_FALSE(f.link->visible);
    EXPECT_EQ(f.tip.GetShownIndex(), -1);
}

TEST_F(ToolTipRelay, ARecordWithoutTextOrIconShowsNothing)
{
    tagQVTOOLTIP_INFO empty;
    f.tip.ShowHelpTooltip(CPoint(10, 10), empty);
    EXPECT_FALSE(f.link->visible);
}

TEST_F(ToolTipRelay, ANotifyReceiverChangesTheTextButNotTheBounds)
{
    f.tip.SetNotify(TRUE);
    EXPECT_TRUE(f.tip.GetNotify());
    HWND target = nullptr;
    CRect seenBounds;
    f.link->onNotify = [&](HWND to, KTNM_DISPLAY& notify)
    {
        target = to;
        EXPECT_EQ(notify.code, KTN_DISPLAY);
        seenBounds = notify.ti->bounds;
        notify.ti->text = L"changed";
        notify.ti->bounds = CRect(1, 2, 3, 4);
    };
    ShowA();
    EXPECT_EQ(target, Link::Parent());
    EXPECT_EQ(seenBounds, CRect(10, 10, 10, 10)); // A's empty bounds in the parent's client coordinates
    EXPECT_EQ(f.tip.GetDisplayRecord().text, CString(L"changed"));
    EXPECT_EQ(f.tip.GetDisplayRecord().bounds, CRect());
    tagQVTOOLTIP_INFO stored;
    f.tip.GetTool(0, stored);
    EXPECT_EQ(stored.text, CString(L"tool A")); // one appearance only
}

// ---- placement ----

struct PlacementRow
{
    const char* name;
    CPoint cursor;
    CSize box;
    UINT direction;
    DWORD styles;
    CRect expected;
    UINT used;
};

class ToolTipPlacement : public testing::TestWithParam<PlacementRow>
{
};

TEST_P(ToolTipPlacement, BoxOnTheScreen)
{
    const PlacementRow& row = GetParam();
    FakeTip f; // screen 1024 x 768, anchor offset 16, shadow 4 x 4
    UINT used = 99;
    EXPECT_EQ(f.tip.CalculateInfoBoxRect(row.cursor, row.box, row.direction, row.styles, &used), row.expected);
    EXPECT_EQ(used, row.used);
}

const PlacementRow kPlacementRows[] = {
    {"RightBottom", {100, 100}, {200, 80}, KTD_RIGHT_BOTTOM, 0x27, {84, 100, 284, 180}, KTD_RIGHT_BOTTOM},
    {"RightTop", {100, 100}, {200, 80}, KTD_RIGHT_TOP, 0x27, {84, 20, 284, 100}, KTD_RIGHT_TOP},
    {"LeftTopMovedByTheShadow", {500, 300}, {200, 80}, KTD_LEFT_TOP, 0x27, {320, 224, 520, 304}, KTD_LEFT_TOP},
    {"LeftBottomWithoutShadow", {500, 300}, {200, 80}, KTD_LEFT_BOTTOM, 0x25, {316, 300, 516, 380}, KTD_LEFT_BOTTOM},
    {"NearTheRightEdgeOpensLeft",
     {1000, 100},
     {200, 80},
     KTD_RIGHT_BOTTOM,
     0x25,
     {816, 100, 1016, 180},
     KTD_LEFT_BOTTOM},
    {"NearTheBottomEdgeOpensUpwards",
     {100, 740},
     {200, 80},
     KTD_RIGHT_BOTTOM,
     0x25,
     {84, 660, 284, 740},
     KTD_RIGHT_TOP},
    {"NearTheBottomRightCorner", {1000, 740}, {200, 80}, KTD_RIGHT_BOTTOM, 0x25, {816, 660, 1016, 740}, KTD_LEFT_TOP},
    {"TooWideStartsAtTheLeftEdge",
     {500, 100},
     {1100, 80},
     KTD_RIGHT_BOTTOM,
     0x25,
     {0, 100, 1100, 180},
     KTD_LEFT_BOTTOM},
    {"TooHighStartsAtTheTop", {500, 300}, {200, 800}, KTD_RIGHT_BOTTOM, 0x25, {484, 0, 684, 800}, KTD_RIGHT_TOP},
    {"CursorLeftOfTheAnchorOffset", {5, 100}, {200, 80}, KTD_RIGHT_BOTTOM, 0x25, {0, 100, 200, 180}, KTD_RIGHT_BOTTOM},
};
INSTANTIATE_TEST_SUITE_P(Cases, ToolTipPlacement, testing::ValuesIn(kPlacementRows), RowName());

TEST_F(ToolTipRelay, TheShownBoxHoldsTextMarginsAnchorAndShadow)
{
    ShowA(); // "tool A": 6 characters of 7 pixels, one 16-pixel line
    const CPoint cursor = InA();
    EXPECT_EQ(f.link->shownRect,
              CRect(cursor.x - 16, cursor.y, cursor.x - 16 + 42 + 24 + 4 + 2, cursor.y + 16 + 16 + 24 + 4 + 2));
    const KuTipRegion& region = f.link->shownTip;
    EXPECT_TRUE(f.link->shownShadow);
    EXPECT_EQ(region.box, CRect(0, 16, 66, 56));
    EXPECT_EQ(region.anchor[0], CPoint(16, 0)); // the cursor
    EXPECT_EQ(region.anchor[1], CPoint(16, 16));
    EXPECT_EQ(region.anchor[2], CPoint(28, 16));
    EXPECT_TRUE(region.Contains(18, 10));  // in the anchor
    EXPECT_FALSE(region.Contains(40, 10)); // beside it
    EXPECT_TRUE(region.Contains(33, 36));
    EXPECT_FALSE(region.Contains(0, 16)); // a rounded corner
    EXPECT_TRUE(f.tip.GetShadowRegion().Contains(68, 58));
}

TEST_F(ToolTipRelay, PaintingDrawsShadowBackgroundFrameAndText)
{
    f.MoveTo(InA());
    f.Fire(KT_TIMER_SHOW);
    FakeTipDC dc;
    const CRect client(0, 0, f.link->shownRect.Width(), f.link->shownRect.Height());
    ASSERT_TRUE(f.tip.OnPaint(dc, client));
    const auto shadow = dc.Calls("region");
    ASSERT_EQ(shadow.size(), 1u);
    EXPECT_EQ(shadow[0].colour, f.tip.GetColor(KTC_SHADOW));
    const auto fills = dc.Calls("fill");
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].rect, CRect(0, 0, 67, 57)); // client less 1 and the shadow
    EXPECT_EQ(fills[0].colour, f.tip.GetColor(KTC_BK_BEGIN));
    const auto frame = dc.Calls("frame");
    ASSERT_EQ(frame.size(), 1u);
    EXPECT_EQ(frame[0].colour, f.tip.GetColor(KTC_BORDER));
    const auto texts = dc.Calls("text");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, L"tool A");
    EXPECT_EQ(texts[0].rect.TopLeft(), CPoint(12, 28)); // margin; anchor band and margin
    FakeTipDC again;
    EXPECT_FALSE(f.tip.OnPaint(again, client));
    EXPECT_TRUE(again.calls.empty());
}

TEST_F(ToolTipRelay, AnIconSitsLeftOfTheTextCentredByDefault)
{
    f.tip.AddTool(Link::ChildA(), CString(L"ab"), 5u); // 32 x 32
    f.tip.SetDirection(KTD_RIGHT_TOP);
    f.MoveTo(InA());
    f.Fire(KT_TIMER_SHOW);
    // Width: 32 + 12 + 14 + 2 * 12 + 4; height: 32 + 16 + 24 + 4.
    EXPECT_EQ(f.link->shownRect.Width(), 86 + 2);
    EXPECT_EQ(f.link->shownRect.Height(), 76 + 2);
    FakeTipDC dc;
    f.tip.OnPaint(dc, CRect(0, 0, 88, 78));
    const auto icons = dc.Calls("icon");
    ASSERT_EQ(icons.size(), 1u);
    EXPECT_EQ(icons[0].rect, CRect(12, 12, 44, 44));
    const auto texts = dc.Calls("text");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].rect.TopLeft(), CPoint(56, 12)); // text at the top
}

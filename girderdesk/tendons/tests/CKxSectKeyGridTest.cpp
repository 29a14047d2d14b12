#include "CKxPretensionBundle.h"
#include "CKxProject.h"
#include "CKxSectKeyGrid.h"
#include "RowName.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
std::vector<int> Keys(const CArray<int, int>& list)
{
    std::vector<int> keys;
    for (int i = 0; i < list.GetSize(); ++i)
        keys.push_back(list[i]);
    return keys;
}

struct PageRow
{
    const char* name;
    int page;
    const wchar_t* tab;
    const wchar_t* left;
    const wchar_t* right;
    KxBundleKind leftKind, rightKind;
    std::array<bool, 4> leftReadOnly, rightReadOnly;
};

const PageRow kPages[] = {
    {"PierTop", 0, L"墩顶断面", L"悬浇顶板钢束", L"悬浇腹板钢束", KxBundleKind::Top, KxBundleKind::Web,
     {false, false, false, true}, {false, true, false, true}},
    {"BeamEnd", 1, L"梁端断面", L"现浇顶板钢束", L"现浇底板钢束", KxBundleKind::SideT, KxBundleKind::SideB,
     {true, true, true, false}, {false, true, false, true}},
    {"MidSpan", 2, L"跨中断面", L"合拢顶板钢束", L"合拢底板钢束", KxBundleKind::MidT, KxBundleKind::MidB,
     {true, true, true, false}, {false, true, false, true}},
};

class KeyPageTest : public ::testing::TestWithParam<PageRow>
{
};

TEST_P(KeyPageTest, CaptionsFamiliesAndReadOnlyPlaces)
{
    const PageRow& row = GetParam();
    const KxKeyPageLayout& page = GetKeyPages()[row.page];
    EXPECT_EQ(page.tab, CString(row.tab));
    EXPECT_EQ(page.grids[0].caption, CString(row.left));
    EXPECT_EQ(page.grids[1].caption, CString(row.right));
    EXPECT_EQ(page.grids[0].kind, row.leftKind);
    EXPECT_EQ(page.grids[1].kind, row.rightKind);
    EXPECT_EQ(page.grids[0].readOnly, row.leftReadOnly);
    EXPECT_EQ(page.grids[1].readOnly, row.rightReadOnly);
}

INSTANTIATE_TEST_SUITE_P(Pages, KeyPageTest, ::testing::ValuesIn(kPages), RowName());

TEST(KeyPlaces, TitlesInColumnOrder)
{
    EXPECT_EQ(KeyPlaceTitle(kPlaceSideWebOuter), CString(L"边腹板外"));
    EXPECT_EQ(KeyPlaceTitle(kPlaceSideWebInner), CString(L"边腹板内"));
    EXPECT_EQ(KeyPlaceTitle(kPlaceMiddleWeb), CString(L"中腹板处"));
    EXPECT_EQ(KeyPlaceTitle(kPlaceBoxCentre), CString(L"箱室中心"));
    EXPECT_EQ(KeyPlaceTitle(4), CString());
}

// Three top-plate tendons (keys 1001 to 1003, codes 1, 2a and a reserved duct) and a key
// sheet naming each in one place and 1001 also at the box centre, which the
// pier-top page's left grid cannot tick.
class KeyGridTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        bundle.m_TopStrandSheet.ParamClear();
        const wchar_t* codes[] = {L"1", L"2a", L""};
        for (int i = 0; i < 3; ++i)
        {
            CKxTopBundle tendon;
            CString code = codes[i];
            tendon.SetBundleCode(code);
            if (i == 2)
                tendon.SetReserve();
            tendon.SetBundleKey(1001 + i);
            bundle.m_TopStrandSheet.Add(tendon);
        }
        keys.ParamClear();
        keys.m_aSideWebOut.Add(1001);
        keys.m_aSideWebInner.Add(1002);
        keys.m_aMidWeb.Add(1003);
        keys.m_aBoxCenter.Add(1001);
        keys.m_aBoxCenter.Add(3001);
    }
    const KxKeyGridLayout& PierTopLeft() const { return GetKeyPages()[0].grids[0]; }

    CKxPretensionBundle bundle;
    CKxStrandKeySheet keys;
};

TEST_F(KeyGridTest, LoadsCodesKeysAndTicks)
{
    CKxSectKeyGrid grid(PierTopLeft(), true);
    grid.Load(bundle, keys);
    ASSERT_EQ(grid.GetRowCount(), 3);
    EXPECT_EQ(grid.GetCode(0), CString(L"1"));
    EXPECT_EQ(grid.GetCode(1), CString(L"2a"));
    EXPECT_EQ(grid.GetCode(2), CString(L"y"));
    EXPECT_EQ(grid.GetKey(2), 1003);
    const std::vector<std::vector<const wchar_t*>> cells = {
        {L"y", L"", L"", L""}, {L"", L"y", L"", L""}, {L"", L"", L"y", L""}};
    for (int row = 0; row < 3; ++row)
        for (int place = 0; place < kPlaceCount; ++place)
            EXPECT_EQ(grid.GetText(row, place), CString(cells[row][place])) << row << " " << place;
}

// Collecting gives back the places that can be ticked; the box-centre key
// of the read-only column is dropped.
TEST_F(KeyGridTest, CollectsTickedPlacesAndDropsReadOnlyOnes)
{
    CKxSectKeyGrid grid(PierTopLeft(), true);
    grid.Load(bundle, keys);
    CKxStrandKeySheet collected;
    collected.ParamClear();
    grid.CollectKeys(collected);
    EXPECT_EQ(Keys(collected.m_aSideWebOut), std::vector<int>{1001});
    EXPECT_EQ(Keys(collected.m_aSideWebInner), std::vector<int>{1002});
    EXPECT_EQ(Keys(collected.m_aMidWeb), std::vector<int>{1003});
    EXPECT_TRUE(Keys(collected.m_aBoxCenter).empty());
}

// A box of one cell: the middle-web cells stay empty and a typed "y" there
// stores no key.
TEST_F(KeyGridTest, OneCellHasNoMiddleWebKeys)
{
    CKxSectKeyGrid grid(PierTopLeft(), false);
    grid.Load(bundle, keys);
    EXPECT_EQ(grid.GetText(2, kPlaceMiddleWeb), CString());
    EXPECT_TRUE(grid.SetText(0, kPlaceMiddleWeb, L"y"));
    EXPECT_FALSE(grid.IsTicked(0, kPlaceMiddleWeb));
    CKxStrandKeySheet collected;
    collected.ParamClear();
    grid.CollectKeys(collected);
    EXPECT_TRUE(Keys(collected.m_aMidWeb).empty());
    EXPECT_EQ(Keys(collected.m_aSideWebOut), std::vector<int>{1001});
}

TEST_F(KeyGridTest, OnlyAYInEitherCaseTicks)
{
    CKxSectKeyGrid grid(PierTopLeft(), true);
    grid.Load(bundle, keys);
    struct Case
    {
        const wchar_t* text;
        bool ticked;
    };
    for (const Case& c : {Case{L"Y", true}, Case{L"y", true}, Case{L"", false}, Case{L"yes", false},
                          Case{L" y", false}, Case{L"n", false}})
    {
        ASSERT_TRUE(grid.SetText(1, kPlaceSideWebOuter, c.text));
        EXPECT_EQ(grid.IsTicked(1, kPlaceSideWebOuter), c.ticked) << CString(c.text).ToUtf8();
    }
    // A read-only cell keeps its (empty) text.
    EXPECT_FALSE(grid.SetText(0, kPlaceBoxCentre, L"y"));
    EXPECT_EQ(grid.GetText(0, kPlaceBoxCentre), CString());
    EXPECT_FALSE(grid.SetText(3, kPlaceSideWebOuter, L"y"));
}

TEST_F(KeyGridTest, FamilyWithoutTendonsHasNoRows)
{
    CKxSectKeyGrid grid(GetKeyPages()[0].grids[1], true);
    bundle.m_WebStrandSheet.ParamClear();
    grid.Load(bundle, keys);
    EXPECT_EQ(grid.GetRowCount(), 0);
    CKxStrandKeySheet collected;
    collected.ParamClear();
    grid.CollectKeys(collected);
    EXPECT_TRUE(Keys(collected.m_aSideWebOut).empty());
}

// The default project's sheet collected page by page, grid by grid, with a
// box of two cells, keeps the keys of every place a grid can tick.
TEST(KeyGridDefault, DefaultProjectCollectsItsTickablePlaces)
{
    CKxProject project;
    project.ParamInit();
    const CKxPretensionBundle& bundle = project.m_Pretension;
    CKxStrandKeySheet collected;
    collected.ParamClear();
    for (const KxKeyPageLayout& page : GetKeyPages())
        for (const KxKeyGridLayout& layout : page.grids)
        {
            CKxSectKeyGrid grid(layout, true);
            grid.Load(bundle, bundle.m_StrandKeySheet);
            grid.CollectKeys(collected);
        }
    // Web tendons 2001-2012 outside the side web and at the middle web; the
    // side-span and mid-span top tendons at the box centre.
    const std::vector<int> outer = Keys(collected.m_aSideWebOut);
    const std::vector<int> centre = Keys(collected.m_aBoxCenter);
    EXPECT_EQ(std::count_if(outer.begin(), outer.end(), [](int k) { return k >= 2001 && k <= 2012; }), 12);
    EXPECT_EQ(centre, (std::vector<int>{3001, 3002, 3003, 4001}));
    EXPECT_EQ(Keys(collected.m_aSideWebInner),
              (std::vector<int>{1001, 1003, 1004, 1006, 1007, 1008, 1009, 1011, 1013, 1015}));
}
} // namespace

// The grid's rows over a descriptor tree, without the toolkit: what an edit
// stores and shows, rules evaluated again right after the edit they depend
// on, rows left alone never written, and the binding of
// rows to the dimensions of a sketch window.
#include "CKxGridRows.h"

#include "CKgAlignDimension.h"
#include "CKgDatabase.h"
#include "CKgSketchItem.h"
#include "CKgSketchWnd.h"
#include "CKxGridParamItem.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
using Item = CKxGridParamItem;

int TypeRule(int code, const void* object)
{
    return *static_cast<const int*>(object) == code;
}

class GridRows : public testing::Test
{
protected:
    void SetUp() override
    {
        Item* group = root.AddGroup(L"g", L"");
        group->AddItem(L"宽", L"", Item::KindReal, &width, L"[0,100)", L"W", 1);
        group->AddItem(L"类型", L"", Item::KindChoice, &type, L"一|二|三", L"", 1);
        group->AddItem(L"隔板", L"", Item::KindReal, &plate, L"[0,100)", L"", 1, TypeRule, 2, &type);
        group->AddItem(L"小", L"", Item::KindReal, &tiny, L"[0,100)", L"", 1);
        group->AddItem(L"外", L"", Item::KindChoice, &outside, L"否|是", L"", 1);
        Item* sub = group->AddGroup(L"子", L"");
        sub->AddItem(L"数", L"", Item::KindInteger, &count, L"[0,100)", L"n", 0);
        rows.BuildProperties(&root);
    }
    int Row(const wchar_t* path) const { return rows.FindRow(CString(path)); }

    double width = 11.75;
    int type = 0;
    double plate = 0.5;
    double tiny = 0.0004;
    int outside = 5;
    int count = 3;
    Item root;
    CKxGridRows rows;
};

TEST_F(GridRows, RowsInTreeOrderWithTheirTextsAndStates)
{
    ASSERT_EQ(rows.GetRowCount(), 8);
    EXPECT_EQ(rows.GetRow(0).item->m_strName, L"g");
    EXPECT_EQ(rows.GetRow(1).text, L"11.75");
    EXPECT_EQ(rows.GetRow(2).text, L"一");
    EXPECT_FALSE(rows.GetRow(3).enabled) << "the rule, not the flag";
    EXPECT_EQ(rows.GetRow(4).text, L"0");
    EXPECT_EQ(rows.GetRow(5).text, L"") << "an index outside the list shows nothing";
    EXPECT_EQ(rows.GetRow(6).parent, 0);
    EXPECT_EQ(rows.GetRow(7).parent, 6);
    EXPECT_FALSE(rows.GetRow(7).enabled) << "no rule: the flag given";
    EXPECT_EQ(Row(L"g/子/数"), 7);
    EXPECT_EQ(Row(L"数"), 7);
    EXPECT_EQ(Row(L"g/没有"), -1);
}

TEST_F(GridRows, AnEditGoesIntoTheFieldAndTheRulesFollowAtOnce)
{
    ASSERT_TRUE(rows.EditRow(Row(L"类型"), L"三"));
    EXPECT_EQ(type, 2);
    EXPECT_TRUE(rows.GetRow(Row(L"隔板")).enabled);
    ASSERT_TRUE(rows.EditRow(Row(L"类型"), L"一"));
    EXPECT_FALSE(rows.GetRow(Row(L"隔板")).enabled);
    ASSERT_TRUE(rows.EditRow(Row(L"宽"), L"12.5000"));
    EXPECT_DOUBLE_EQ(width, 12.5);
    EXPECT_EQ(rows.GetRow(Row(L"宽")).text, L"12.5");
}

TEST_F(GridRows, ATextThatIsNotANumberIsRefusedAndTheFormerValueShown)
{
    const int w = Row(L"宽");
    EXPECT_FALSE(rows.EditRow(w, L"12abc"));
    EXPECT_DOUBLE_EQ(width, 11.75);
    EXPECT_EQ(rows.GetRow(w).text, L"11.75");
    EXPECT_FALSE(rows.GetRow(w).IsChanged());
    EXPECT_FALSE(rows.EditRow(0, L"1")) << "a group takes nothing";
}

TEST_F(GridRows, ARefusedEditSaysWhy)
{
    EXPECT_FALSE(rows.EditRow(Row(L"宽"), L"abc"));
    EXPECT_EQ(rows.LastRefusal(), CString(L"宽：“abc”不是数字，保留原值。"));
    EXPECT_FALSE(rows.EditRow(Row(L"数"), L"2.5"));
    EXPECT_EQ(rows.LastRefusal(), CString(L"数：“2.5”不是整数，保留原值。"));
    EXPECT_FALSE(rows.EditRow(Row(L"类型"), L"四"));
    EXPECT_EQ(rows.LastRefusal(), CString(L"类型：“四”不是可选的值，保留原值。"));
    EXPECT_TRUE(rows.EditRow(Row(L"宽"), L"3"));
    EXPECT_TRUE(rows.LastRefusal().IsEmpty());
}

TEST_F(GridRows, AnEditIsStoredWholeAndTheRowsLeftAloneAreNotTouched)
{
    ASSERT_TRUE(rows.EditRow(Row(L"宽"), L"1.23456"));
    EXPECT_DOUBLE_EQ(width, 1.23456) << "the typed value, not the three decimals shown";
    EXPECT_DOUBLE_EQ(tiny, 0.0004) << "shown as 0, untouched";
    EXPECT_EQ(outside, 5) << "outside its list, untouched";
}

TEST_F(GridRows, RefreshShowsTheFieldsAgain)
{
    width = 3.0;
    count = 9;
    rows.RefreshValues();
    EXPECT_EQ(rows.GetRow(Row(L"宽")).text, L"3");
    EXPECT_EQ(rows.GetRow(Row(L"数")).text, L"9");
}

class GridRowsOnSketch : public testing::Test
{
protected:
    void SetUp() override { sketch.LinkDatabase(&db, false); }
    CKgAlignDimension* Dim(const wchar_t* text, double y = 0)
    {
        return new CKgAlignDimension(CKmPoint3d(0, y, 0), CKmPoint3d(100, y, 0), CKmPoint3d(50, y + 30, 0), text);
    }
    static std::wstring Text(const CKgSketchItem* item)
    {
        return item->m_dimension->DimText() ? item->m_dimension->DimText() : L"";
    }

    std::wstring font = std::wstring(BOXGIRDER_INSTALLATION_DIR_W) + L"/Font/fsdb_e.shx";
    CKgDatabase db{font.c_str()};
    CKgSketchWnd sketch;
};

TEST_F(GridRowsOnSketch, DimensionsShowTheRowsNumbersAndTheLaterOfTwoSymbolsWins)
{
    sketch.AppendDimension(Dim(L"W"), nullptr, nullptr);
    sketch.AppendDimension(Dim(L"n", 100), nullptr, nullptr);
    sketch.SetSketchType(CKgEnum::SketchValue);
    double first = 1.5, second = 12.5;
    int n = 4;
    Item root;
    Item* g = root.AddGroup(L"g", L"");
    g->AddItem(L"一", L"", Item::KindReal, &first, L"", L"W", 1);
    g->AddItem(L"二", L"", Item::KindReal, &second, L"", L"W", 1);
    g->AddItem(L"数", L"", Item::KindListed, &n, L"2|4", L"n", 1);
    g->AddItem(L"无", L"", Item::KindReal, &first, L"", L"Z", 1);
    CKxGridRows rows;
    rows.SetSketchWnd(&sketch);
    rows.BuildProperties(&root);
    ASSERT_EQ(sketch.GetSketchItemCount(), 2);
    EXPECT_EQ(sketch.GetSketchItem(0)->m_value, &second);
    EXPECT_EQ(sketch.GetSketchItem(0)->m_scale, 1.0) << "a dimension shows the row's own number";
    EXPECT_EQ(Text(sketch.GetSketchItem(0)), L"12.5");
    EXPECT_EQ(Text(sketch.GetSketchItem(1)), L"4");
    ASSERT_TRUE(sketch.GetSketchItem(0)->ParseValue(L"13"));
    EXPECT_DOUBLE_EQ(second, 13.0) << "editing the dimension edits the later row's field";
    EXPECT_DOUBLE_EQ(first, 1.5);
}

TEST_F(GridRowsOnSketch, SelectingARowHighlightsItsDimensionAndAGroupRestores)
{
    CKgObjectId id;
    sketch.AppendDimension(Dim(L"W"), nullptr, &id);
    sketch.SetAcitveSketchItemColor(1);
    sketch.SetRestoreSketchItemColor(6);
    double w = 1;
    Item root;
    Item* g = root.AddGroup(L"g", L"");
    g->AddItem(L"宽", L"", Item::KindReal, &w, L"", L"W", 1);
    CKxGridRows rows;
    rows.SetSketchWnd(&sketch);
    rows.BuildProperties(&root);
    rows.ChangeSelection(1, -1);
    EXPECT_EQ(db.GetEntityById(id)->ColorIndex(), 1);
    rows.ChangeSelection(0, 1);
    EXPECT_EQ(db.GetEntityById(id)->ColorIndex(), 6);
}

} // namespace

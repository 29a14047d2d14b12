// The grid's texts and their write-back: what is shown, what is refused, and
// that only what the user changed reaches the configuration.
#include "CKdParamGridModel.h"
#include "CKdParamItem.h"
#include "RowName.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
struct RealCase
{
    const char* name;
    double value;
    const wchar_t* text;
};

class FormatRealTest : public testing::TestWithParam<RealCase>
{
};

TEST_P(FormatRealTest, ShowsThreeDecimalsAtMost)
{
    EXPECT_EQ(CKdParamGridModel::FormatReal(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Cases, FormatRealTest,
                         testing::Values(RealCase{"Half", 2.5, L"2.5"}, RealCase{"Whole", 100.0, L"100"},
                                         RealCase{"Zero", 0.0, L"0"}, RealCase{"FourDecimals", 0.1234, L"0.123"},
                                         RealCase{"Tiny", 0.0001, L"0"}, RealCase{"NegativeTiny", -0.0001, L"0"},
                                         RealCase{"RoundsUp", 0.3927, L"0.393"}, RealCase{"Negative", -1.25, L"-1.25"},
                                         RealCase{"Ten", 10.0, L"10"}),
                         RowName());

// One group with an item of every kind.
class GridModel : public testing::Test
{
protected:
    void SetUp() override
    {
        m_group.AddItem(L"实数", L"", CKdParamItem::TypeReal, &m_real, L"(0,1000]");
        m_group.AddItem(L"文本", L"", CKdParamItem::TypeText, &m_text, L"[1,20]");
        m_group.AddItem(L"选项", L"", CKdParamItem::TypeList, &m_option, L"0|1|2|3|4|5|6|7|8|9");
        m_group.AddItem(L"整数", L"", CKdParamItem::TypeInteger, &m_integer, L"");
        m_group.AddItem(L"字体", L"", CKdParamItem::TypeText, &m_font, L"a.shx|b.shx|${*}");
        CKdParamItem* sub = m_group.AddGroup(L"子组", L"", 0);
        sub->AddItem(L"宽度", L"", CKdParamItem::TypeReal, &m_width, L"(0,1000]");
        m_group.AddGroup(L"空组", L"", 0);
        m_model.ShowGroupItems(m_group);
    }
    CKdParamGridRow& Row(int index) { return *m_model.Row({index}); }

    double m_real = 0.1234;
    CString m_text = L"KW-图名";
    int m_option = 12;
    int m_integer = 7;
    CString m_font = L"c.shx";
    double m_width = 3.14159;
    CKdParamItem m_group{L"组", L""};
    CKdParamGridModel m_model;
};

TEST_F(GridModel, ShowsEveryKindAndNestsSubGroups)
{
    ASSERT_EQ(m_model.Rows().Children(-1).size(), 7u);
    EXPECT_EQ(m_model.Rows().Count(), 8) << "the sub-group's item below its row";
    EXPECT_EQ(Row(0).shown, L"0.123");
    EXPECT_TRUE(Row(0).m_rule.m_options.empty());
    EXPECT_EQ(Row(1).shown, L"KW-图名");
    EXPECT_TRUE(Row(1).m_rule.m_bFreeText) << "an interval text is no list";
    EXPECT_EQ(Row(2).shown, L"") << "index 12 lies outside the ten options";
    EXPECT_EQ(Row(2).m_rule.m_options.size(), 10u);
    EXPECT_FALSE(Row(2).m_rule.m_bFreeText);
    EXPECT_EQ(Row(3).shown, L"7");
    EXPECT_EQ(Row(4).m_rule.m_options, (std::vector<CString>{L"a.shx", L"b.shx"}));
    EXPECT_TRUE(Row(4).m_rule.m_bFreeText);
    EXPECT_TRUE(Row(5).IsGroup());
    ASSERT_NE(m_model.Row({5, 0}), nullptr);
    EXPECT_EQ(m_model.Row({5, 1}), nullptr) << "one item in the sub-group";
    EXPECT_EQ(m_model.Row({5, 0})->depth, 1);
    EXPECT_EQ(m_model.Row({5, 0})->shown, L"3.142");
    EXPECT_TRUE(Row(6).IsGroup());
    EXPECT_EQ(m_model.Row({6, 0}), nullptr) << "an empty group has no rows below it";
    EXPECT_EQ(m_model.Row({9}), nullptr);
}

// Looking at a group changes nothing: the shown texts are not written back.
TEST_F(GridModel, UnchangedValuesStayAsTheyWere)
{
    EXPECT_EQ(m_model.StoreGridValues(), 0);
    EXPECT_EQ(m_real, 0.1234);
    EXPECT_EQ(m_option, 12);
    EXPECT_EQ(m_width, 3.14159);
    EXPECT_EQ(m_font, L"c.shx");
}

TEST_F(GridModel, EditedValuesAreWrittenBack)
{
    EXPECT_EQ(CKdParamGridModel::SetText(Row(0), L" 2.75 "), CKdParamGridModel::Check::Accepted);
    EXPECT_EQ(CKdParamGridModel::SetText(Row(2), L"3"), CKdParamGridModel::Check::Accepted);
    EXPECT_EQ(CKdParamGridModel::SetText(Row(3), L"-4"), CKdParamGridModel::Check::Accepted);
    EXPECT_EQ(CKdParamGridModel::SetText(Row(4), L"自定义.shx"), CKdParamGridModel::Check::Accepted);
    EXPECT_EQ(CKdParamGridModel::SetText(*m_model.Row({5, 0}), L"1e1"), CKdParamGridModel::Check::Accepted);
    EXPECT_EQ(m_model.StoreGridValues(), 5);
    EXPECT_EQ(m_real, 2.75);
    EXPECT_EQ(m_option, 3);
    EXPECT_EQ(m_integer, -4);
    EXPECT_EQ(m_font, L"自定义.shx");
    EXPECT_EQ(m_width, 10.0);
    EXPECT_EQ(m_text, L"KW-图名");
    EXPECT_EQ(m_model.StoreGridValues(), 0) << "written once";
}

TEST_F(GridModel, TextBackToTheShownOneWritesNothing)
{
    CKdParamGridModel::SetText(Row(0), L"5");
    CKdParamGridModel::SetText(Row(0), L"0.123");
    EXPECT_EQ(m_model.StoreGridValues(), 0);
    EXPECT_EQ(m_real, 0.1234);
}

struct RefusedCase
{
    const char* name;
    int row;
    const wchar_t* text;
    CKdParamGridModel::Check check;
};

class GridModelRefuses : public GridModel, public testing::WithParamInterface<RefusedCase>
{
};

TEST_P(GridModelRefuses, KeepsTheRowAndTheValue)
{
    CKdParamGridRow& row = Row(GetParam().row);
    const CString before = row.typed;
    EXPECT_EQ(CKdParamGridModel::SetText(row, GetParam().text), GetParam().check);
    EXPECT_EQ(row.typed, before);
    EXPECT_FALSE(CKdParamGridModel::CheckMessage(GetParam().check, row).IsEmpty());
    EXPECT_EQ(m_model.StoreGridValues(), 0);
    EXPECT_EQ(m_real, 0.1234);
    EXPECT_EQ(m_option, 12);
    EXPECT_EQ(m_integer, 7);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GridModelRefuses,
    testing::Values(RefusedCase{"RealWord", 0, L"abc", CKdParamGridModel::Check::NotANumber},
                    RefusedCase{"RealTrailingText", 0, L"2.5mm", CKdParamGridModel::Check::NotANumber},
                    RefusedCase{"RealEmpty", 0, L"", CKdParamGridModel::Check::NotANumber},
                    RefusedCase{"RealPointOnly", 0, L".", CKdParamGridModel::Check::NotANumber},
                    RefusedCase{"RealInfinite", 0, L"1e999", CKdParamGridModel::Check::NotANumber},
                    RefusedCase{"IntegerFraction", 3, L"2.5", CKdParamGridModel::Check::NotANumber},
                    RefusedCase{"IntegerTooBig", 3, L"99999999999", CKdParamGridModel::Check::NotANumber},
                    RefusedCase{"OptionOutsideList", 2, L"12", CKdParamGridModel::Check::NotAnOption}),
    RowName());

TEST_F(GridModel, ChoiceWithFreeTextMarkStillStoresOnlyListedIndices)
{
    int index = 1;
    CKdParamItem group(L"组", L"");
    group.AddItem(L"方式", L"", CKdParamItem::TypeList, &index, L"甲|乙|${*}");
    CKdParamGridModel model;
    model.ShowGroupItems(group);
    CKdParamGridRow& row = *model.Row({0});
    EXPECT_EQ(row.shown, L"乙");
    EXPECT_EQ(CKdParamGridModel::SetText(row, L"丙"), CKdParamGridModel::Check::NotAnOption);
    EXPECT_EQ(CKdParamGridModel::SetText(row, L"甲"), CKdParamGridModel::Check::Accepted);
    model.StoreGridValues();
    EXPECT_EQ(index, 0);
}
}

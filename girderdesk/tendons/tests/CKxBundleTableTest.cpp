#include "CKxBundleTable.h"
#include "CKxStrandBundle.h"
#include "CKxStrandSheet.h"
#include "RowName.h"

#include <gtest/gtest.h>

namespace
{
struct FamilyRow
{
    const char* name;
    KxBundleKind kind;
    int columns, vert, plan, planTypeColumn, firstKey, width;
    const wchar_t* title;
    const wchar_t* worksheet;
};

const FamilyRow kFamilies[] = {
    {"Top", KxBundleKind::Top, 15, 6, 6, 9, 1001, 70, L"悬浇顶板束", L"悬浇顶板束"},
    {"Web", KxBundleKind::Web, 10, 5, 2, 8, 2001, 80, L"悬浇腹板束", L"悬浇腹板束"},
    {"SideT", KxBundleKind::SideT, 20, 7, 10, 10, 3001, 70, L"现浇顶板束", L"边跨顶板束"},
    {"SideB", KxBundleKind::SideB, 21, 8, 10, 11, 5001, 70, L"现浇底板束", L"边跨底板束"},
    {"MidT", KxBundleKind::MidT, 9, 4, 2, 7, 4001, 70, L"合拢顶板束", L"中跨顶板束"},
    {"MidB", KxBundleKind::MidB, 13, 4, 6, 7, 6001, 70, L"合拢底板束", L"中跨底板束"},
};

class FamilyTest : public ::testing::TestWithParam<FamilyRow>
{
};

TEST_P(FamilyTest, ColumnsGroupsKeysAndTitles)
{
    const FamilyRow& row = GetParam();
    const KxBundleFamily& family = GetBundleFamily(row.kind);
    EXPECT_EQ(family.ColumnCount(), row.columns);
    EXPECT_EQ(family.VertWidth(), row.vert);
    EXPECT_EQ(family.PlanWidth(), row.plan);
    EXPECT_EQ(family.PlanTypeColumn(), row.planTypeColumn);
    EXPECT_EQ(family.FirstKey(), row.firstKey);
    EXPECT_EQ(family.title, CString(row.title));
    EXPECT_EQ(family.worksheet, CString(row.worksheet));
    const std::vector<CString> titles = family.ColumnTitles();
    ASSERT_EQ(static_cast<int>(titles.size()), row.columns);
    EXPECT_EQ(titles[0], CString(L"序号"));
    EXPECT_EQ(titles[1], CString(L"编号"));
    EXPECT_EQ(titles[2], CString(L"梁段"));
    EXPECT_EQ(titles[3], CString(L"竖弯类型"));
    EXPECT_EQ(titles[row.planTypeColumn], CString(L"平弯类型"));
    const std::vector<int> widths = family.ColumnWidths();
    EXPECT_EQ(widths[0], 50);
    EXPECT_EQ(widths[1], row.width);
    EXPECT_EQ(widths.back(), row.width);
    // Every shape maps columns inside its group and reads back what it wrote.
    for (const bool vertical : {true, false})
    {
        const int count = static_cast<int>((vertical ? family.vertParams : family.planParams).size());
        for (const KxBundleShape& shape : vertical ? family.vertShapes : family.planShapes)
        {
            auto bundle = family.create();
            double in[9], out[9] = {};
            for (std::size_t k = 0; k < shape.columns.size(); ++k)
            {
                EXPECT_LT(shape.columns[k], count);
                in[k] = 10.0 + static_cast<double>(k) / 8;
            }
            shape.set(*bundle, in);
            shape.get(*bundle, out);
            for (std::size_t k = 0; k < shape.columns.size(); ++k)
                EXPECT_EQ(out[k], in[k]) << row.name << " type " << shape.type << " argument " << k;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, FamilyTest, ::testing::ValuesIn(kFamilies), RowName());

TEST(BundleFamilyTest, TypeTextsNumbersAndCodeOrder)
{
    EXPECT_EQ(TypeTextToIndex(L"类型一"), 0);
    EXPECT_EQ(TypeTextToIndex(L"类型七"), 6);
    EXPECT_EQ(TypeTextToIndex(L"类型八"), -1);
    EXPECT_EQ(TypeTextToIndex(L""), -1);
    EXPECT_EQ(TypeIndexToText(3), CString(L"类型四"));
    EXPECT_TRUE(TypeIndexToText(7).IsEmpty());
    EXPECT_TRUE(TypeIndexToText(-1).IsEmpty());
    EXPECT_EQ(TypeNumberToText(L"5"), CString(L"类型五"));
    EXPECT_TRUE(TypeNumberToText(L"8").IsEmpty());
    EXPECT_TRUE(TypeNumberToText(L"").IsEmpty());
    EXPECT_LT(CompareBundleCodes(L"y", L"2"), 0);
    EXPECT_LT(CompareBundleCodes(L"2", L"2a"), 0);
    EXPECT_LT(CompareBundleCodes(L"2a", L"10"), 0);
    EXPECT_LT(CompareBundleCodes(L"2A", L"2a"), 0);
    EXPECT_EQ(CompareBundleCodes(L"3b", L"3b"), 0);
    EXPECT_EQ(GetBundleFamily(KxBundleKind::SideB).TypeLabels(false),
              (std::vector<CString>{L"类型二", L"类型四", L"类型五"}));
}

// A top-plate table with tendons whose codes and values are set.
class TopTableTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        sheet.RemoveAll();
        const wchar_t* codes[] = {L"10", L"2", L"2a", L"y"};
        int key = 1001;
        for (const wchar_t* code : codes)
        {
            CKxTopBundle bundle;
            CString text = code;
            bundle.SetBundleCode(text);
            if (bundle.GetBundleNum() == 0)
                bundle.SetReserve();
            bundle.SetBundleKey(key++);
            bundle.SetNum(12);
            bundle.SetVStrandStyle(1);
            bundle.SetVParamAntiZ(0.25, 0.5, 30.0, 8.0, 1.0 / 3.0);
            bundle.SetPStrandStyle(0);
            bundle.SetPParamLine(2.0);
            sheet.Add(bundle);
        }
        sheet.m_aBundle[0].SetNum(7);
    }

    int RowOf(CKxBundleTable& table, const wchar_t* code)
    {
        for (int r = 0; r < table.GetBundleCount(); ++r)
            if (table.GetCellText(r, 1) == CString(code))
                return r;
        return -1;
    }

    CKxTopStrandSheet sheet;
    KxSheetMessage message;
};

TEST_F(TopTableTest, FillsRowsWithTypesAndThreeDecimals)
{
    CKxBundleTable table(KxBundleKind::Top, 5);
    table.SetBundleData(sheet);
    ASSERT_EQ(table.GetBundleCount(), 4);
    EXPECT_EQ(table.GetCellText(0, 0), CString(L"1"));
    EXPECT_EQ(table.GetCellText(3, 1), CString(L"y"));
    EXPECT_EQ(table.GetCellText(0, 2), CString(L"1"));
    EXPECT_EQ(table.GetCellText(0, 3), CString(L"类型二"));
    EXPECT_EQ(table.GetCellText(0, 4), CString(L"0.25"));
    EXPECT_EQ(table.GetCellText(0, 6), CString(L"30"));
    EXPECT_EQ(table.GetCellText(0, 8), CString(L"0.333"));
    EXPECT_EQ(table.GetCellText(0, 9), CString(L"类型一"));
    EXPECT_EQ(table.GetCellText(0, 10), CString(L"2"));
    EXPECT_EQ(table.GetCellText(0, 11), CString(L"0"));
    EXPECT_EQ(table.GetRowKey(2), 1003);
    EXPECT_EQ(table.GetNextKey(), 1005);
    EXPECT_EQ(table.GetCellItems(2).size(), 5u);
    EXPECT_EQ(table.GetCellItems(3), (std::vector<CString>{L"类型一", L"类型二", L"类型三"}));
    EXPECT_TRUE(table.GetCellItems(4).empty());
    // Elevation anti-Z: all editable; plan straight: h1 .. L1 read-only.
    for (int column = 4; column <= 8; ++column)
        EXPECT_FALSE(table.IsCellReadOnly(0, column)) << column;
    EXPECT_FALSE(table.IsCellReadOnly(0, 10));
    for (int column = 11; column <= 14; ++column)
        EXPECT_TRUE(table.IsCellReadOnly(0, column)) << column;
}

TEST_F(TopTableTest, SortOrdersCodesAndRowsKeepTheirTendons)
{
    CKxBundleTable table(KxBundleKind::Top, 5);
    table.SetBundleData(sheet);
    ASSERT_TRUE(table.Sort(message));
    const wchar_t* expected[] = {L"y", L"2", L"2a", L"10"};
    for (int r = 0; r < 4; ++r)
        EXPECT_EQ(table.GetCellText(r, 1), CString(expected[r])) << r;
    EXPECT_EQ(table.GetRowKey(3), 1001);
    EXPECT_EQ(table.GetRowKey(0), 1004);

    ASSERT_TRUE(table.GetBundleData(sheet, message));
    ASSERT_EQ(sheet.GetSize(), 4);
    // The 7-strand tendon "10" sorted last keeps its 7 strands and its key.
    EXPECT_EQ(sheet.m_aBundle[3].GetBundleCode(), CString(L"T10"));
    EXPECT_EQ(sheet.m_aBundle[3].GetNum(), 7);
    EXPECT_EQ(sheet.m_aBundle[3].GetBundleKey(), 1001);
    EXPECT_EQ(sheet.m_aBundle[0].GetNum(), 12);
    EXPECT_TRUE(sheet.m_aBundle[0].IsReserved());
    // Unedited cells keep the exact value, not the three decimals shown.
    double e0, e1, e2, e3, e4;
    sheet.m_aBundle[3].GetVParamAntiZ(e0, e1, e2, e3, e4);
    EXPECT_EQ(e4, 1.0 / 3.0);
}

TEST_F(TopTableTest, AnEmptyCodeStopsTheSort)
{
    CKxBundleTable table(KxBundleKind::Top, 5);
    table.SetBundleData(sheet);
    ASSERT_TRUE(table.SetCellText(1, 1, L"", message));
    EXPECT_FALSE(table.Sort(message));
    EXPECT_EQ(message.text, CString(L"检查编号是否为空？"));
    EXPECT_EQ(table.GetCellText(0, 1), CString(L"10"));
    EXPECT_EQ(table.GetCellText(3, 1), CString(L"y"));
}

TEST_F(TopTableTest, EditedCellsAreWrittenAndMovedRowsKeepTheirTendons)
{
    CKxBundleTable table(KxBundleKind::Top, 5);
    table.SetBundleData(sheet);
    ASSERT_TRUE(table.SetCellText(0, 8, L" 1.5 ", message));
    ASSERT_TRUE(table.SetCellText(0, 5, L"", message));
    // Typing back the text shown keeps the exact value.
    ASSERT_TRUE(table.SetCellText(1, 8, L"0.333", message));
    ASSERT_TRUE(table.MoveDown(0, 0));
    EXPECT_EQ(table.GetCellText(1, 1), CString(L"10"));
    ASSERT_TRUE(table.GetBundleData(sheet, message));
    EXPECT_EQ(sheet.m_aBundle[1].GetNum(), 7);
    EXPECT_EQ(sheet.m_aBundle[1].GetBundleKey(), 1001);
    double e0, e1, e2, e3, e4;
    sheet.m_aBundle[1].GetVParamAntiZ(e0, e1, e2, e3, e4);
    EXPECT_EQ(e4, 1.5);
    EXPECT_EQ(e1, 0.0) << "an emptied length reads 0";
    sheet.m_aBundle[0].GetVParamAntiZ(e0, e1, e2, e3, e4);
    EXPECT_EQ(e4, 1.0 / 3.0);
}

struct BadTextRow
{
    const char* name;
    int column;
    const wchar_t* text;
};

const BadTextRow kBadTexts[] = {
    {"TrailingLetters", 5, L"12abc"}, {"LeadingLetters", 5, L"abc12"},  {"TwoNumbers", 5, L"1 2"},
    {"Hexadecimal", 5, L"0x10"},      {"Infinity", 5, L"inf"},          {"FractionalSegment", 2, L"2.5"},
    {"SegmentText", 2, L"二"},        {"TypeNotOffered", 3, L"类型四"}, {"ReadOnlyCell", 12, L"1"},
    {"ParameterOf1e300", 5, L"1e300"}, {"AngleOf100Degrees", 7, L"100"}, {"NegativeCode", 1, L"-7"},
    {"CodeOfAThousandMillion", 1, L"1000000000"},
};

class BadTextTest : public TopTableTest, public ::testing::WithParamInterface<BadTextRow>
{
};

TEST_P(BadTextTest, IsRefusedNamingItAndLeavesTheCell)
{
    CKxBundleTable table(KxBundleKind::Top, 5);
    table.SetBundleData(sheet);
    const CString before = table.GetCellText(0, GetParam().column);
    EXPECT_FALSE(table.SetCellText(0, GetParam().column, GetParam().text, message));
    EXPECT_EQ(table.GetCellText(0, GetParam().column), before);
    if (GetParam().column != 12)
    {
        EXPECT_NE(message.text.Find(GetParam().text), -1) << message.text.ToUtf8();
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, BadTextTest, ::testing::ValuesIn(kBadTexts), RowName());

// A number outside its column's range: refused with the row, the column,
// the text typed and the range, in the words every sheet uses.
struct OutOfRangeRow
{
    const char* name;
    int column;
    const wchar_t* text;
    const wchar_t* said;
};

const OutOfRangeRow kOutOfRange[] = {
    {"NegativeRadius", 6, L"-8", L"第1行R1：“-8”不在范围(0,10000]内，保留原值。"},
    {"ZeroRadius", 6, L"0", L"第1行R1：“0”不在范围(0,10000]内，保留原值。"},
    {"EmptiedRadius", 6, L"", L"第1行R1：“”不在范围(0,10000]内，保留原值。"},
    {"AngleOf100Degrees", 7, L"100", L"第1行a°：“100”不在范围[-90,90]内，保留原值。"},
    {"LengthOf1e300", 5, L"1e300", L"第1行h1：“1e300”不在范围[-10000,10000]内，保留原值。"},
    {"NotANumber", 6, L"8m", L"第1行R1：“8m”不是数字，保留原值。"},
};

class OutOfRangeTest : public TopTableTest, public ::testing::WithParamInterface<OutOfRangeRow>
{
};

TEST_P(OutOfRangeTest, IsRefusedWithTheFieldAndTheRange)
{
    CKxBundleTable table(KxBundleKind::Top, 5);
    table.SetBundleData(sheet);
    const CString before = table.GetCellText(0, GetParam().column);
    EXPECT_FALSE(table.SetCellText(0, GetParam().column, GetParam().text, message));
    EXPECT_EQ(message.text, CString(GetParam().said));
    EXPECT_EQ(message.title, CString(L"输入错误"));
    EXPECT_EQ(table.GetCellText(0, GetParam().column), before);
}

INSTANTIATE_TEST_SUITE_P(Cases, OutOfRangeTest, ::testing::ValuesIn(kOutOfRange), RowName());

TEST_F(TopTableTest, RadiusWithinItsRangeIsTaken)
{
    CKxBundleTable table(KxBundleKind::Top, 5);
    table.SetBundleData(sheet);
    ASSERT_TRUE(table.SetCellText(0, 6, L"10000", message)) << message.text.ToUtf8();
    ASSERT_TRUE(table.SetCellText(0, 6, L"0.5", message)) << message.text.ToUtf8();
}

TEST_F(TopTableTest, ReadOnlyCellsFollowTheType)
{
    CKxBundleTable table(KxBundleKind::Top, 5);
    table.SetBundleData(sheet);
    // Elevation "类型二" → "类型一": only h0 written, the rest kept in the tendon.
    ASSERT_TRUE(table.SetCellText(0, 3, L"类型一", message));
    EXPECT_FALSE(table.IsCellReadOnly(0, 4));
    for (int column = 5; column <= 8; ++column)
        EXPECT_TRUE(table.IsCellReadOnly(0, column));
    ASSERT_TRUE(table.SetCellText(0, 4, L"0.75", message));
    ASSERT_TRUE(table.SetCellText(0, 3, L"类型三", message));
    EXPECT_TRUE(table.IsCellReadOnly(0, 8));
    EXPECT_FALSE(table.IsCellReadOnly(0, 7));
    ASSERT_TRUE(table.SetCellText(0, 3, L"类型一", message));
    ASSERT_TRUE(table.GetBundleData(sheet, message));
    const CKxTopBundle& bundle = sheet.m_aBundle[0];
    EXPECT_EQ(bundle.GetVStrandStyle(), 0);
    double h0 = 0;
    bundle.GetVParamLine(h0);
    EXPECT_EQ(h0, 0.75);
    double e0, e1, e2, e3, e4;
    bundle.GetVParamAntiZ(e0, e1, e2, e3, e4);
    EXPECT_EQ(e2, 30.0);
    EXPECT_EQ(e3, 8.0);
    // An empty type cell stores style -1 and no parameters.
    ASSERT_TRUE(table.SetCellText(1, 9, L"", message));
    for (int column = 10; column <= 14; ++column)
        EXPECT_FALSE(table.IsCellReadOnly(1, column));
    ASSERT_TRUE(table.GetBundleData(sheet, message));
    EXPECT_EQ(sheet.m_aBundle[1].GetPStrandStyle(), -1);
}

TEST_F(TopTableTest, NewRowsTakeTheNextKeys)
{
    CKxBundleTable table(KxBundleKind::Top, 5);
    table.SetBundleData(sheet);
    sheet.m_aBundle[2].SetBundleKey(1040);
    table.SetBundleData(sheet);
    EXPECT_EQ(table.GetNextKey(), 1041);
    table.Append();
    EXPECT_EQ(table.GetRowKey(4), 1041);
    ASSERT_TRUE(table.Insert(0));
    EXPECT_EQ(table.GetRowKey(0), 1042);
    table.Append();
    EXPECT_EQ(table.GetRowKey(6), 1043);
    EXPECT_FALSE(table.Insert(7));
    // A new row: empty cells, all editable, read as 0; its code empty makes it reserved.
    EXPECT_TRUE(table.GetCellText(0, 1).IsEmpty());
    EXPECT_FALSE(table.IsCellReadOnly(0, 5));
    ASSERT_TRUE(table.GetBundleData(sheet, message));
    ASSERT_EQ(sheet.GetSize(), 7);
    EXPECT_EQ(sheet.m_aBundle[0].GetBundleKey(), 1042);
    EXPECT_EQ(sheet.m_aBundle[0].GetSectionNum(), 0);
    EXPECT_EQ(sheet.m_aBundle[0].GetVStrandStyle(), -1);
    EXPECT_TRUE(sheet.m_aBundle[0].IsReserved());
}

// Imported tendons go before the rows with their keys and exact values;
// the next key follows the largest.
TEST_F(TopTableTest, InsertedBundlesComeFirstWithTheirKeys)
{
    CKxBundleTable table(KxBundleKind::Top, 5);
    table.SetBundleData(sheet);
    CKxTopStrandSheet imported;
    imported.RemoveAll();
    for (int key : {1050, 1051})
    {
        CKxTopBundle bundle;
        CString code = key == 1050 ? L"7" : L"8b";
        bundle.SetBundleCode(code);
        bundle.SetBundleKey(key);
        bundle.SetVStrandStyle(1);
        bundle.SetVParamAntiZ(0.123456, 0.5, 30.0, 8.0, 1.0);
        imported.Add(bundle);
    }
    EXPECT_FALSE(table.InsertBundles(5, {&imported.m_aBundle[0]}));
    EXPECT_EQ(table.GetBundleCount(), 4);
    ASSERT_TRUE(table.InsertBundles(0, {&imported.m_aBundle[0], &imported.m_aBundle[1]}));
    ASSERT_EQ(table.GetBundleCount(), 6);
    EXPECT_EQ(table.GetCellText(0, 1), CString(L"7"));
    EXPECT_EQ(table.GetCellText(1, 1), CString(L"8b"));
    EXPECT_EQ(table.GetCellText(2, 1), CString(L"10"));
    EXPECT_EQ(table.GetRowKey(1), 1051);
    EXPECT_EQ(table.GetRowKey(2), 1001);
    EXPECT_EQ(table.GetCellText(0, 4), CString(L"0.123"));
    EXPECT_EQ(table.GetNextKey(), 1052);
    ASSERT_TRUE(table.GetBundleData(sheet, message));
    double h0 = 0, h1 = 0, r1 = 0, a = 0, l1 = 0;
    sheet.m_aBundle[0].GetVParamAntiZ(h0, h1, r1, a, l1);
    EXPECT_DOUBLE_EQ(h0, 0.123456);
}

TEST(BundleTableTest, FirstKeyWhenTheSheetIsEmptyOrLow)
{
    CKxMidTStrandSheet sheet;
    sheet.RemoveAll();
    CKxBundleTable empty(KxBundleKind::MidT, 3);
    empty.SetBundleData(sheet);
    EXPECT_EQ(empty.GetBundleCount(), 0);
    empty.Append();
    empty.Append();
    EXPECT_EQ(empty.GetRowKey(0), 4001);
    EXPECT_EQ(empty.GetRowKey(1), 4002);

    CKxMidTBundle low;
    low.SetBundleKey(17);
    sheet.Add(low);
    CKxBundleTable table(KxBundleKind::MidT, 3);
    table.SetBundleData(sheet);
    table.Append();
    EXPECT_EQ(table.GetRowKey(1), 4001);

    // An empty table empties the sheet.
    KxSheetMessage message;
    ASSERT_TRUE(table.Remove(0, 1));
    EXPECT_FALSE(table.Remove(0, 0));
    ASSERT_TRUE(table.GetBundleData(sheet, message));
    EXPECT_EQ(sheet.GetSize(), 0);
}

TEST(BundleTableTest, MoveLimits)
{
    CKxBundleTable table(KxBundleKind::Web, 3);
    KxSheetMessage message;
    for (const wchar_t* code : {L"1", L"2", L"3", L"4"})
    {
        table.Append();
        ASSERT_TRUE(table.SetCellText(table.GetBundleCount() - 1, 1, code, message));
    }
    auto codes = [&table]
    {
        CString all;
        for (int r = 0; r < table.GetBundleCount(); ++r)
            all += table.GetCellText(r, 1);
        return all;
    };
    EXPECT_FALSE(table.MoveUp(0, 1));
    EXPECT_FALSE(table.MoveDown(2, 3));
    EXPECT_FALSE(table.MoveUp(2, 1));
    EXPECT_FALSE(table.MoveDown(-1, 0));
    EXPECT_EQ(codes(), CString(L"1234"));
    ASSERT_TRUE(table.MoveUp(2, 3));
    EXPECT_EQ(codes(), CString(L"1342"));
    EXPECT_EQ(table.GetRowKey(3), 2002);
    ASSERT_TRUE(table.MoveDown(0, 1));
    EXPECT_EQ(codes(), CString(L"4132"));
    EXPECT_EQ(table.GetCellText(0, 0), CString(L"1"));
}

TEST(BundleTableTest, MidSpanTopWritesZeroAsFirstElevationValue)
{
    CKxMidTStrandSheet sheet;
    sheet.RemoveAll();
    CKxMidTBundle bundle;
    bundle.SetBundleKey(4001);
    bundle.SetVStrandStyle(2);
    bundle.SetVParamDown1Bend(0.4, 0.5, 20.0, 6.0);
    sheet.Add(bundle);
    CKxBundleTable table(KxBundleKind::MidT, 3);
    table.SetBundleData(sheet);
    EXPECT_EQ(table.GetCellText(0, 4), CString(L"0.5"));
    EXPECT_EQ(table.GetCellText(0, 6), CString(L"6"));
    KxSheetMessage message;
    ASSERT_TRUE(table.GetBundleData(sheet, message));
    double h0 = 1, h1, r1, a;
    sheet.m_aBundle[0].GetVParamDown1Bend(h0, h1, r1, a);
    EXPECT_EQ(h0, 0.0);
    EXPECT_EQ(h1, 0.5);
}

TEST(BundleTableTest, SideSpanBottomLeftAntiZShowsZerosReadOnly)
{
    CKxSideBStrandSheet sheet;
    sheet.RemoveAll();
    CKxSideBBundle bundle;
    bundle.SetPStrandStyle(4);
    bundle.SetPParamStepBend(1, 2, 3, 4, 5, 6, 7, 8, 9);
    bundle.SetPParamAntiZL(1.5, 6, 7, 8, 9);
    sheet.Add(bundle);
    CKxBundleTable table(KxBundleKind::SideB, 3);
    table.SetBundleData(sheet);
    // Plan group: h0 at 12, h1 R1 a° L1 at 13..16, h2 R2 b° L2 at 17..20.
    EXPECT_EQ(table.GetCellText(0, 12), CString(L"1.5"));
    for (int column = 13; column <= 16; ++column)
    {
        EXPECT_EQ(table.GetCellText(0, column), CString(L"0")) << column;
        EXPECT_TRUE(table.IsCellReadOnly(0, column)) << column;
    }
    EXPECT_EQ(table.GetCellText(0, 17), CString(L"6"));
    EXPECT_FALSE(table.IsCellReadOnly(0, 20));
}

TEST(BundleTableTest, WebSideDownBendIgnoresItsH1Cell)
{
    CKxWebStrandSheet sheet;
    sheet.RemoveAll();
    CKxWebBundle bundle;
    bundle.SetVStrandStyle(4);
    bundle.SetVParamDown1Bend(0, 0.9, 0, 0);
    bundle.SetVParamSideDown1Bend(0.3, 40, 12);
    sheet.Add(bundle);
    CKxBundleTable table(KxBundleKind::Web, 3);
    table.SetBundleData(sheet);
    EXPECT_EQ(table.GetCellText(0, 5), CString(L"0"));
    EXPECT_TRUE(table.IsCellReadOnly(0, 5));
    EXPECT_EQ(table.GetCellText(0, 6), CString(L"40"));
}

TEST(BundleTableTest, ReadNumber)
{
    EXPECT_EQ(CKxBundleTable::ReadNumber(L""), 0.0);
    EXPECT_EQ(CKxBundleTable::ReadNumber(L"  "), 0.0);
    EXPECT_EQ(CKxBundleTable::ReadNumber(L"-1.25e1"), -12.5);
    EXPECT_EQ(CKxBundleTable::ReadNumber(L".5"), 0.5);
    EXPECT_FALSE(CKxBundleTable::ReadNumber(L"nan"));
    EXPECT_FALSE(CKxBundleTable::ReadNumber(L"1e999"));
    EXPECT_FALSE(CKxBundleTable::ReadNumber(L"-"));
}
} // namespace

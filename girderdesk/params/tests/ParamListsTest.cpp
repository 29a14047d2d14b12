// The parameter lists of the sketch items on the default project: each list
// as text compared with its reviewed reference, and the rules by which rows
// are enabled, tidied or stored.
#include "CKxGridParamItem.h"
#include "CKxGridRows.h"
#include "CKxProject.h"
#include "CKxStrandSpecifications.h"
#include "CParamItemBuilder.h"
#include "GoldenFile.h"
#include "KxParamDump.h"
#include "KxParamLists.h"
#include "RowName.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
class ParamLists : public testing::Test
{
protected:
    void SetUp() override
    {
        project.ParamInit();
        builder.m_pProject = &project;
    }
    // The rows of item's list.
    CKxGridRows& Rows(int item)
    {
        builder.BuildParamItems(item, &root);
        rows.RemoveAll();
        rows.BuildProperties(&root);
        return rows;
    }
    bool Enabled(const wchar_t* path) const { return rows.GetRow(rows.FindRow(path)).enabled; }
    bool Edit(const wchar_t* path, const wchar_t* text) { return rows.EditRow(rows.FindRow(path), text); }

    CKxProject project;
    CParamItemBuilder builder;
    CKxGridParamItem root;
    CKxGridRows rows;
};

struct ListRow
{
    const char* name;
    int item;
};

const ListRow kLists[] = {
    {"SideSpanElevation", 2}, {"StandardSection", 3},   {"SideSpanCast", 5},      {"ZeroBlock", 6},
    {"MidSpanDiaphragm", 7},  {"GirderEndManholes", 8}, {"ZeroBlockManholes", 9}, {"MidSpanManholes", 10},
    {"Covers", 19},           {"LongitudinalBars", 20}, {"TransverseBars", 21},   {"AuxiliaryBars", 22},
    {"EndCrossBeamBars", 23}, {"DiaphragmBars", 24},    {"SupportMesh", 25},
};

class ListDump : public testing::TestWithParam<ListRow>
{
};

TEST_P(ListDump, MatchesItsReviewedText)
{
    CKxProject project;
    project.ParamInit();
    CParamItemBuilder builder;
    builder.m_pProject = &project;
    CKxGridParamItem root;
    builder.BuildParamItems(GetParam().item, &root);
    EXPECT_TRUE(MatchesGolden(std::string("golden/list_") + GetParam().name + ".txt", DumpParamTree(root)));
}

INSTANTIATE_TEST_SUITE_P(Cases, ListDump, testing::ValuesIn(kLists), RowName());

// The default project is a bridge that can be built: every number of every
// list lies within its row's range, so a range never refuses a value the
// program itself chose.
TEST_P(ListDump, DefaultValuesLieInTheirRanges)
{
    CKxProject project;
    project.ParamInit();
    CParamItemBuilder builder;
    builder.m_pProject = &project;
    CKxGridParamItem root;
    builder.BuildParamItems(GetParam().item, &root);
    CKxGridRows rows;
    rows.BuildProperties(&root);
    for (int i = 0; i < rows.GetRowCount(); ++i)
    {
        const CKxGridParamItem& item = *rows.GetRow(i).item;
        if (item.m_iKind == CKxGridParamItem::KindReal || item.m_iKind == CKxGridParamItem::KindInteger)
        {
            EXPECT_TRUE(item.AcceptsText(item.DisplayText()))
                << item.m_strName.ToUtf8() << " = " << item.DisplayText().ToUtf8() << " outside "
                << item.m_strRangeOrOptions.ToUtf8();
        }
    }
}

// A number typed outside its row's range: refused naming the row, the text
// and the range, the field unchanged.
struct RangeRow
{
    const char* name;
    int item;
    const wchar_t* path;
    const wchar_t* typed;
    const wchar_t* said; // empty: taken
};

class RowRanges : public ParamLists, public testing::WithParamInterface<RangeRow>
{
};

TEST_P(RowRanges, RefuseOutsideAndTakeInside)
{
    const RangeRow& r = GetParam();
    CKxGridRows& shown = Rows(r.item);
    const int row = shown.FindRow(r.path);
    ASSERT_GE(row, 0) << r.name;
    const CString before = shown.GetRow(row).text;
    const bool taken = shown.EditRow(row, r.typed);
    EXPECT_EQ(taken, CString(r.said).IsEmpty());
    EXPECT_EQ(shown.LastRefusal(), CString(r.said));
    if (!taken)
    {
        EXPECT_EQ(shown.GetRow(row).text, before);
        EXPECT_EQ(shown.GetRow(row).item->DisplayText(), before) << "the field kept";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RowRanges,
    testing::Values(RangeRow{"ZeroMidSpanDepth", 2, L"梁高/跨中梁高", L"0", L"跨中梁高：“0”不在范围(0,100)内，保留原值。"},
                    RangeRow{"NegativePierDepth", 2, L"梁高/墩顶梁高", L"-7", L"墩顶梁高：“-7”不在范围(0,100)内，保留原值。"},
                    RangeRow{"PositiveDepthTaken", 2, L"梁高/跨中梁高", L"3.5", L""},
                    RangeRow{"ZeroTopSlab", 3, L"断面轮廓/顶板厚度", L"0", L"顶板厚度：“0”不在范围(0,100)内，保留原值。"},
                    RangeRow{"VerticalWebSlope999", 3, L"断面轮廓/腹板斜率", L"999", L""},
                    RangeRow{"NegativeHaunch", 3, L"悬臂倒角/一次倒角宽", L"-0.1",
                             L"一次倒角宽：“-0.1”不在范围[0,100)内，保留原值。"},
                    RangeRow{"NoHaunchTaken", 3, L"悬臂倒角/一次倒角宽", L"0", L""},
                    RangeRow{"HundredMetres", 6, L"零号块轮廓/顶板厚度", L"100",
                             L"顶板厚度：“100”不在范围[0,100)内，保留原值。"},
                    RangeRow{"ZeroCover", 19, L"通用/顶板顶层", L"0", L"顶板顶层：“0”不在范围(0,1000)内，保留原值。"},
                    RangeRow{"NotANumber", 19, L"通用/顶板顶层", L"4cm", L"顶板顶层：“4cm”不是数字，保留原值。"}),
    RowName());

TEST_F(ParamLists, ItemsWithoutAListEmptyTheRootAndNoProjectLeavesItAlone)
{
    for (int item : {0, 1, 4, 11, 12, 13, 14, 18, 26})
    {
        builder.BuildParamItems(3, &root);
        ASSERT_GT(root.GetChildCount(), 0);
        builder.BuildParamItems(item, &root);
        EXPECT_EQ(root.GetChildCount(), 0) << item;
    }
    builder.BuildParamItems(3, &root);
    CParamItemBuilder none;
    none.BuildParamItems(5, &root);
    EXPECT_EQ(root.GetChildCount(), 3);
}

TEST_F(ParamLists, OuterCellWidthNeedsThreeCells)
{
    project.m_Contour.m_BoxGriderSection.m_iBoxCount = 2;
    Rows(3);
    EXPECT_FALSE(Enabled(L"断面轮廓/边箱室宽"));
    ASSERT_TRUE(Edit(L"断面轮廓/箱室个数", L"3"));
    EXPECT_EQ(project.m_Contour.m_BoxGriderSection.m_iBoxCount, 3) << "the number itself, not its index";
    EXPECT_TRUE(Enabled(L"断面轮廓/边箱室宽"));
    ASSERT_TRUE(Edit(L"断面轮廓/箱室个数", L"4"));
    EXPECT_EQ(project.m_Contour.m_BoxGriderSection.m_iBoxCount, 4);
}

TEST_F(ParamLists, SpecialHaunchFollowsTheHaunchMode)
{
    Rows(3);
    EXPECT_FALSE(Enabled(L"箱室倒角/特殊顶板倒角宽"));
    EXPECT_FALSE(Enabled(L"箱室倒角/特殊顶板倒角高"));
    ASSERT_TRUE(Edit(L"箱室倒角/顶板倒角模式", L"中箱室独立设置"));
    EXPECT_EQ(project.m_Contour.m_BoxGriderSection.m_iTopChopMode, 1) << "a choice stores its index";
    EXPECT_TRUE(Enabled(L"箱室倒角/特殊顶板倒角宽"));
    EXPECT_TRUE(Enabled(L"箱室倒角/特殊顶板倒角高"));
}

TEST_F(ParamLists, HaunchPairWithOneZeroIsTidiedBeforeTheListShows)
{
    CKxBoxGriderSection& s = project.m_Contour.m_BoxGriderSection;
    s.m_dArmChop1Width = 0.3;
    s.m_dArmChop1Heigh = 0.0;
    s.m_dArmChop2Width = 1.0;
    s.m_dArmChop2Heigh = 0.75;
    s.m_dRoomTopChop1Width = 0.0;
    s.m_dRoomTopChop1Heigh = 0.2;
    Rows(3);
    EXPECT_EQ(s.m_dArmChop1Width, 0.0);
    EXPECT_EQ(s.m_dArmChop1Heigh, 0.0);
    EXPECT_EQ(s.m_dArmChop2Width, 1.0) << "both values non-zero: left alone";
    EXPECT_EQ(s.m_dArmChop2Heigh, 0.75);
    EXPECT_EQ(s.m_dRoomTopChop1Heigh, 0.0) << "a pair no list shows is tidied too";
    EXPECT_EQ(rows.GetRow(rows.FindRow(L"悬臂倒角/一次倒角宽")).text, L"0");
}

struct ZeroTypeRow
{
    const char* name;
    const wchar_t* type;
    bool plates, middleLength, middleWidth, middleHeight, sideWidth;
};

const ZeroTypeRow kZeroTypes[] = {
    {"Hollow", L"空心截面", true, false, false, false, true},
    {"Solid", L"实心截面", false, false, false, false, false},
    {"DoubleCell", L"双室截面", true, true, false, false, true},
    {"Strengthened", L"加强截面", true, true, true, true, true},
};

class ZeroBlockTypes : public ParamLists, public testing::WithParamInterface<ZeroTypeRow>
{
};

TEST_P(ZeroBlockTypes, TypeSwitchesItsRows)
{
    const ZeroTypeRow& r = GetParam();
    Rows(6);
    ASSERT_TRUE(Edit(L"零号块轮廓/零号块类型", r.type));
    for (const wchar_t* path : {L"零号块轮廓/顶板厚度", L"零号块轮廓/底板厚度", L"零号块轮廓/边腹板宽",
                                L"零号块轮廓/中腹板宽", L"零号块倒角/顶板纵向值", L"零号块倒角/底板横向值",
                                L"箱室倒角/顶板倒角模式", L"箱室倒角/主要顶板倒角宽", L"箱室倒角/底板倒角高"})
        EXPECT_EQ(Enabled(path), r.plates) << CString(path).ToUtf8();
    EXPECT_EQ(Enabled(L"横隔板信息/中隔板宽"), r.middleLength);
    EXPECT_EQ(Enabled(L"横隔板信息/中隔板厚"), r.middleWidth);
    EXPECT_EQ(Enabled(L"横隔板信息/中隔板高"), r.middleHeight);
    EXPECT_EQ(Enabled(L"横隔板信息/边隔板宽"), r.sideWidth);
    EXPECT_TRUE(Enabled(L"壹号块倒角/顶板纵向值"));
    EXPECT_TRUE(Enabled(L"壹号块倒角/底板横向值"));
    EXPECT_TRUE(Enabled(L"横隔板信息/横梁宽度"));
    EXPECT_FALSE(Enabled(L"箱室倒角/特殊顶板倒角宽")) << "the haunch mode alone";
}

INSTANTIATE_TEST_SUITE_P(Cases, ZeroBlockTypes, testing::ValuesIn(kZeroTypes), RowName());

TEST_F(ParamLists, AbsentDiaphragmDisablesItsSevenSizes)
{
    Rows(7);
    const wchar_t* sizes[] = {L"跨中横隔板宽度", L"顶板倒角水平值", L"顶板倒角竖直值", L"顶板倒角轴向值",
                              L"底板倒角水平值", L"底板倒角竖直值", L"底板倒角轴向值"};
    ASSERT_TRUE(Edit(L"横隔板是否存在", L"不存在"));
    EXPECT_EQ(project.m_Contour.m_MidSpanDiaphragm.m_iExist, 0);
    for (const wchar_t* size : sizes)
        EXPECT_FALSE(Enabled(size)) << CString(size).ToUtf8();
    ASSERT_TRUE(Edit(L"横隔板是否存在", L"存在"));
    for (const wchar_t* size : sizes)
        EXPECT_TRUE(Enabled(size)) << CString(size).ToUtf8();
}

TEST_F(ParamLists, OneCellDisablesTheMiddleWebRowsWhenTheListIsBuilt)
{
    project.m_Contour.m_BoxGriderSection.m_iBoxCount = 1;
    Rows(5);
    EXPECT_FALSE(Enabled(L"端横梁/中腹板宽"));
    Rows(19);
    EXPECT_FALSE(Enabled(L"通用/中腹板两侧"));
    project.m_Contour.m_BoxGriderSection.m_iBoxCount = 2;
    EXPECT_FALSE(Enabled(L"通用/中腹板两侧")) << "read once, when the list is built";
    Rows(19);
    EXPECT_TRUE(Enabled(L"通用/中腹板两侧"));
    Rows(6);
    EXPECT_TRUE(Enabled(L"零号块轮廓/中腹板宽")) << "the zero block's type alone";
}

TEST_F(ParamLists, LapModeSwitchesTheBarExtension)
{
    Rows(21);
    ASSERT_TRUE(Edit(L"钢筋间距/横向钢筋搭接", L"搭接腹板钢筋"));
    EXPECT_EQ(project.m_Steel.m_SteelGeneral.m_Transverse.m_iLapMode, 0);
    EXPECT_FALSE(Enabled(L"钢筋间距/顶底板钢筋伸长"));
    ASSERT_TRUE(Edit(L"钢筋间距/横向钢筋搭接", L"预留锚固长度"));
    EXPECT_TRUE(Enabled(L"钢筋间距/顶底板钢筋伸长"));
}

TEST_F(ParamLists, NotchBottomLayersSwitchTheSetBack)
{
    Rows(23);
    ASSERT_TRUE(Edit(L"骨架钢筋/槽口底板", L"0"));
    EXPECT_EQ(project.m_Steel.m_SteelCross.m_Skeleton.m_iRabbetBottomLayers, 0);
    EXPECT_FALSE(Enabled(L"骨架钢筋/钢筋缩进"));
    ASSERT_TRUE(Edit(L"骨架钢筋/槽口底板", L"1"));
    EXPECT_TRUE(Enabled(L"骨架钢筋/钢筋缩进"));
    ASSERT_TRUE(Edit(L"支座钢筋网/钢筋网层数", L"5"));
    EXPECT_EQ(project.m_Steel.m_SteelCross.m_SupportSteelNet.m_iLayerCount, 5);
    ASSERT_TRUE(Edit(L"骨架钢筋/槽口顶板", L"0"));
    EXPECT_EQ(project.m_Steel.m_SteelCross.m_Skeleton.m_iRabbetTopLayers, 0);
}

TEST_F(ParamLists, EndCrossBeamListHasEightGroupsAndFortyFourItems)
{
    Rows(23);
    int groups = 0, items = 0, disabled = 0;
    for (int i = 0; i < rows.GetRowCount(); ++i)
    {
        const bool group = rows.GetRow(i).item->m_iKind == CKxGridParamItem::KindGroup;
        (group ? groups : items) += 1;
        disabled += !group && !rows.GetRow(i).enabled;
    }
    EXPECT_EQ(groups, 8);
    EXPECT_EQ(items, 44);
    project.m_Steel.m_SteelCross.m_Skeleton.m_iRabbetBottomLayers = 0;
    rows.UpdateEnabling();
    for (int i = 0; i < rows.GetRowCount(); ++i)
    {
        if (!rows.GetRow(i).enabled)
        {
            EXPECT_EQ(rows.GetRow(i).item->m_strName, L"钢筋缩进");
        }
    }
    EXPECT_EQ(disabled, 0);
}

TEST_F(ParamLists, ListedIntegersStoreTheirNumbers)
{
    Rows(22);
    ASSERT_TRUE(Edit(L"混凝土/混凝土标号", L"50"));
    EXPECT_EQ(project.m_Steel.m_SteelGeneral.m_Concrete.m_iGrade, 50);
    ASSERT_TRUE(Edit(L"钢筋网信息/钢筋直径", L"8"));
    EXPECT_EQ(project.m_Steel.m_SteelGeneral.m_Fabric.m_iDiameter, 8);
    EXPECT_FALSE(Edit(L"倒角钢筋/锚固长度", L"30.5")) << "whole numbers only";
    ASSERT_TRUE(Edit(L"倒角钢筋/锚固长度", L"30"));
    EXPECT_EQ(project.m_Steel.m_SteelGeneral.m_Chop.m_iAnchorMultiple, 30);
}

TEST_F(ParamLists, ThickeningBarPairsEditOneBarEach)
{
    Rows(22);
    CKxCantaThickenSteel& t = project.m_Steel.m_SteelGeneral.m_CantaThicken;
    const int grade = rows.FindRow(L"悬臂钢筋/横向钢筋");
    ASSERT_GE(grade, 0);
    ASSERT_TRUE(rows.EditRow(grade, L"HPB300"));
    ASSERT_TRUE(rows.EditRow(grade + 1, L"20"));
    EXPECT_EQ(t.m_TransverseBar.iGrade, 0);
    EXPECT_EQ(t.m_TransverseBar.iDiameter, 20);
    EXPECT_NE(t.m_LongitudinalBar.iDiameter, 20);
}

TEST_F(ParamLists, ElevationAndSideCastEditTheSameCrossBeamWidth)
{
    Rows(2);
    ASSERT_TRUE(Edit(L"现浇段/横梁宽度", L"2.2"));
    Rows(5);
    EXPECT_EQ(rows.GetRow(rows.FindRow(L"端横梁/横梁宽度")).text, L"2.2");
}

TEST_F(ParamLists, ManholeListsEditTheirOwnRecord)
{
    Rows(9);
    ASSERT_TRUE(Edit(L"人洞设置/人洞宽度", L"1.4"));
    EXPECT_DOUBLE_EQ(project.m_Contour.m_GirderChannels[1].m_dWidth, 1.4);
    EXPECT_NE(project.m_Contour.m_GirderChannels[0].m_dWidth, 1.4);
    EXPECT_NE(project.m_Contour.m_GirderChannels[2].m_dWidth, 1.4);
}

// The spacing list of the tendon basic-parameter sheet, over its own copy of
// the specifications.
TEST(StrandReserveList, FourGroupsOfNineRowsEditTheirOwnDistance)
{
    CKxStrandSpecifications specifications;
    CKxGridParamItem root;
    EXPECT_EQ(BuildStrandReserveItems(&root, &specifications), 0);
    EXPECT_TRUE(MatchesGolden("golden/list_StrandReserve.txt", DumpParamTree(root)));
    ASSERT_EQ(root.GetChildCount(), 4);
    int items = 0;
    for (int g = 0; g < 4; ++g)
    {
        const CKxGridParamItem* group = root.GetChild(g);
        EXPECT_EQ(group->GetChild(0)->m_strSymbol, CString(L"E"));
        for (int i = 0; i < group->GetChildCount(); ++i, ++items)
        {
            EXPECT_TRUE(group->GetChild(i)->IsEnabled());
            if (i > 0)
            {
                EXPECT_EQ(group->GetChild(i)->m_strSymbol, CString(L"F"));
            }
        }
    }
    EXPECT_EQ(items, 9);

    CKxGridRows rows;
    rows.BuildProperties(&root);
    const CKxStrandReserve before = specifications.m_StrandReserve;
    ASSERT_TRUE(rows.EditRow(rows.FindRow(L"边跨底板束（边跨合拢底板束）间距/非梁端锚"), L"0.45"));
    ASSERT_TRUE(rows.EditRow(rows.FindRow(L"合拢顶板束（中跨合拢顶板束）间距/距离顶板"), L"0.2"));
    const CKxStrandReserve& after = specifications.m_StrandReserve;
    EXPECT_EQ(after.m_dSideBotNoBeamEnd, 0.45);
    EXPECT_EQ(after.m_dMidTopSlab, 0.2);
    EXPECT_EQ(after.m_dSideTopSlab, before.m_dSideTopSlab);
    EXPECT_EQ(after.m_dSideTopNoBeamEnd, before.m_dSideTopNoBeamEnd);
    EXPECT_EQ(after.m_dSideBotSlab, before.m_dSideBotSlab);
    EXPECT_EQ(after.m_dMidBotNoBeamEnd, before.m_dMidBotNoBeamEnd);
}

} // namespace

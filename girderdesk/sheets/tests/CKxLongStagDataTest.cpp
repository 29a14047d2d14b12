#include "CKxLongStagData.h"
#include "CKxProject.h"
#include "KxSegmentExpression.h"

#include <gtest/gtest.h>

namespace
{
const wchar_t* const TooManyText = L"梁段数超过系统允许最大个数，请和软件开发商联系！";

std::vector<double> Expand(const wchar_t* text, KxSegmentExpressionResult expected = KxSegmentExpressionResult::Ok)
{
    std::vector<double> lengths{99.0};
    EXPECT_EQ(ExpandSegmentExpression(text, CKxLongStagData::MaxExpressionSegments, lengths), expected) << text;
    return lengths;
}
} // namespace

struct ExpressionCase
{
    const char* name;
    const wchar_t* text;
    std::vector<double> lengths;
};

class SegmentExpressionTest : public testing::TestWithParam<ExpressionCase>
{
};

TEST_P(SegmentExpressionTest, Expands)
{
    EXPECT_EQ(Expand(GetParam().text), GetParam().lengths);
}

const std::vector<double> Fourteen{3.5, 3.5, 3.5, 3.5, 4, 4, 4, 4, 4, 4.5, 4.5, 4.5, 4.5, 4.5};

INSTANTIATE_TEST_SUITE_P(Cases, SegmentExpressionTest,
                         testing::Values(ExpressionCase{"Plain", L"4*3.5+5*4+5*4.5", Fourteen},
                                         ExpressionCase{"BlanksAndTabs", L" 4 * 3.5 +\t5*4 + 5\t* 4.5\t", Fourteen},
                                         ExpressionCase{"SingleLengths", L"3+2.5", {3, 2.5}},
                                         ExpressionCase{"ZeroAndNegativeCounts", L"0*3+-2*4+1*5", {5}},
                                         ExpressionCase{"TwentyNine", L"29*2", std::vector<double>(29, 2.0)}),
                         [](const testing::TestParamInfo<ExpressionCase>& info) { return info.param.name; });

TEST(SegmentExpression, ATermThatIsNoNumberIsRefused)
{
    for (const wchar_t* text : {L"a*3+2", L"abc", L"2.5*3", L"3*2*5", L"+2+", L"4*3.5x", L"3.5abc+2", L"0x10"})
        EXPECT_TRUE(Expand(text, KxSegmentExpressionResult::Invalid).empty()) << CString(text).ToUtf8();
}

TEST(SegmentExpression, EmptyTextIsReported)
{
    EXPECT_TRUE(Expand(L"", KxSegmentExpressionResult::Empty).empty());
    EXPECT_TRUE(Expand(L" \t ", KxSegmentExpressionResult::Empty).empty());
}

TEST(SegmentExpression, ThirtyOrMoreAreRefused)
{
    for (const wchar_t* text : {L"30*2", L"15*2+15*2", L"29*2+1", L"100000000*2", L"2147483647*1+2147483647*1"})
        EXPECT_TRUE(Expand(text, KxSegmentExpressionResult::TooMany).empty()) << text;
    // Thirty single terms stop at the limit as well.
    CString thirty = L"1";
    for (int i = 1; i < 30; ++i)
        thirty += L"+1";
    EXPECT_TRUE(Expand(thirty, KxSegmentExpressionResult::TooMany).empty());
}

class LongStagDataTest : public testing::Test
{
protected:
    CKxProject project;
    CKxLongStagData data;
};

TEST_F(LongStagDataTest, ExpressionFillsTheGrid)
{
    data.SetSheetData(project);
    data.m_strExpression = L"3*4";
    KxSheetMessage message;
    ASSERT_TRUE(data.ApplySegments(message));
    const auto cells = data.GridCells();
    ASSERT_EQ(cells.size(), 4u);
    EXPECT_EQ(cells[0], (std::vector<CString>{L"分段号", L"分段长度"}));
    EXPECT_EQ(cells[3], (std::vector<CString>{L"3", L"4"}));
}

TEST_F(LongStagDataTest, RefusedExpressionsLeaveThePageUnchanged)
{
    data.SetSheetData(project);
    const auto before = data.GridCells();
    for (const wchar_t* text : {L"30*2", L"15*2+15*2", L"100000000*2"})
    {
        data.m_strExpression = text;
        KxSheetMessage message;
        EXPECT_FALSE(data.ApplySegments(message));
        EXPECT_EQ(message.text, CString(TooManyText));
        EXPECT_EQ(message.title, CString(L"系统限制"));
        EXPECT_EQ(data.GridCells(), before);
    }
    data.m_strExpression = L"  ";
    KxSheetMessage message;
    EXPECT_FALSE(data.ApplySegments(message));
    EXPECT_EQ(message.text, CString(L"请输入梁段分段表达式，用+和*进行分隔！"));
    EXPECT_EQ(message.title, CString(L"没有输入"));
    EXPECT_EQ(data.GridCells(), before);
}

TEST_F(LongStagDataTest, ShorterExpressionKeepsTheEntriesBeyondIt)
{
    data.SetSheetData(project);
    data.m_strExpression = L"2*7";
    KxSheetMessage message;
    ASSERT_TRUE(data.ApplySegments(message));
    data.GetSheetData(project);
    const CKxLongitudinalStag& stag = project.m_Contour.m_LongitudinalStag;
    EXPECT_EQ(stag.m_iSegmentCount, 2);
    EXPECT_EQ(stag.m_adSegmentLength[0], 7.0);
    EXPECT_EQ(stag.m_adSegmentLength[2], 3.5); // beyond the count: as it was
}

TEST_F(LongStagDataTest, OkWithoutChangeKeepsTheProject)
{
    CKxProject before = project;
    data.SetSheetData(project);
    data.ReadGrid(data.GridCells());
    data.GetSheetData(project);
    const CKxLongitudinalStag& a = before.m_Contour.m_LongitudinalStag;
    const CKxLongitudinalStag& b = project.m_Contour.m_LongitudinalStag;
    EXPECT_EQ(a.m_iSegmentCount, b.m_iSegmentCount);
    for (int i = 0; i < CKxLongitudinalStag::MaxSegmentCount; ++i)
        EXPECT_EQ(a.m_adSegmentLength[i], b.m_adSegmentLength[i]) << i;
    EXPECT_EQ(a.m_dZeroBlockLength, b.m_dZeroBlockLength);
    EXPECT_EQ(before.m_Contour.m_ExpaJointRabet.m_dEndDepth, project.m_Contour.m_ExpaJointRabet.m_dEndDepth);
}

TEST_F(LongStagDataTest, GridEditsAndBadCellsReadBack)
{
    data.SetSheetData(project);
    auto cells = data.GridCells();
    const double first = project.m_Contour.m_LongitudinalStag.m_adSegmentLength[0];
    const double second = project.m_Contour.m_LongitudinalStag.m_adSegmentLength[1];
    cells[1][1] = L"5.25";
    cells[2][1] = L"3.5x"; // once read as 3.5
    EXPECT_EQ(data.ReadGrid(cells), 2);
    cells[2][1] = L"x";
    EXPECT_EQ(data.ReadGrid(cells), 2);
    data.GetSheetData(project);
    EXPECT_EQ(project.m_Contour.m_LongitudinalStag.m_adSegmentLength[0], first) << "a refused grid changes nothing";
    EXPECT_EQ(project.m_Contour.m_LongitudinalStag.m_adSegmentLength[1], second);
    cells[2][1] = L" 4.75 ";
    EXPECT_EQ(data.ReadGrid(cells), 0);
    data.GetSheetData(project);
    EXPECT_EQ(project.m_Contour.m_LongitudinalStag.m_adSegmentLength[0], 5.25);
    EXPECT_EQ(project.m_Contour.m_LongitudinalStag.m_adSegmentLength[1], 4.75);
}

TEST_F(LongStagDataTest, ZeroAndThirtySegments)
{
    project.m_Contour.m_LongitudinalStag.m_iSegmentCount = 0;
    data.SetSheetData(project);
    EXPECT_EQ(data.GridCells().size(), 1u);
    data.ReadGrid(data.GridCells());
    data.GetSheetData(project);
    EXPECT_EQ(project.m_Contour.m_LongitudinalStag.m_iSegmentCount, 0);

    project.m_Contour.m_LongitudinalStag.m_iSegmentCount = 30;
    project.m_Contour.m_LongitudinalStag.m_adSegmentLength[29] = 6.5;
    data.SetSheetData(project);
    const auto cells = data.GridCells();
    ASSERT_EQ(cells.size(), 31u);
    EXPECT_EQ(cells[30][1], CString(L"6.5"));
}

TEST_F(LongStagDataTest, SameEndFollowsTheStart)
{
    project.m_Contour.m_ExpaJointRabet.m_dEndWidth = 0.9;
    data.SetSheetData(project);
    EXPECT_EQ(data.m_iSameEnd, 0);
    data.m_iSameEnd = 1;
    data.ApplySameEnd();
    EXPECT_EQ(data.m_Rabet.m_dEndWidth, data.m_Rabet.m_dStartWidth);
    CKxProject other;
    data.SetSheetData(other);
    EXPECT_EQ(data.m_iSameEnd, 1);
}

TEST_F(LongStagDataTest, AnExpressionWithAWordIsRefusedAndTheTableKept)
{
    data.SetSheetData(project);
    const int count = data.m_Stag.m_iSegmentCount;
    data.m_strExpression = L"4*3.5+abc";
    KxSheetMessage message;
    EXPECT_FALSE(data.ApplySegments(message));
    EXPECT_EQ(message.title, CString(L"输入错误"));
    EXPECT_EQ(data.m_Stag.m_iSegmentCount, count);
}

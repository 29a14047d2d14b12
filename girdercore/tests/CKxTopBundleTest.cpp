#include "CKmStringOperator.h"
#include "CKxProjectContour.h"
#include "CKxStrandSpecifications.h"
#include "CKxTopBundle.h"
#include "CKxWebBundle.h"
#include "DataBytes.h"
#include "StrandRows.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
constexpr double Deg = 0.017453292519943295;
using Values = std::vector<std::wstring>;

// A default project contour and specifications bound to fresh tendons.
class CantileverBundleTest : public ::testing::Test
{
protected:
    template <typename T>
    T Make(int section)
    {
        T b;
        b.m_iSectionNum = section;
        b.SetBundleNum(3);
        b.SetContourData(&m_Contour);
        b.SetSpecifications(&m_Specifications);
        return b;
    }
    template <typename T>
    void Bind(T& b)
    {
        b.SetContourData(&m_Contour);
        b.SetSpecifications(&m_Specifications);
    }
    CKxProjectContour m_Contour;
    CKxStrandSpecifications m_Specifications;
};

TEST_F(CantileverBundleTest, TopHorizontalLength)
{
    auto b = Make<CKxTopBundle>(1);
    double s = 0;
    ASSERT_EQ(b.GetSampleHorizLen(s), 1);
    EXPECT_NEAR(s, 12.0, 1e-12);
    b.m_iSectionNum = 0;
    b.GetSampleHorizLen(s);
    EXPECT_NEAR(s, 5.0, 1e-12);
    b.m_iSectionNum = 1;
    b.SetBundleNum(100);
    b.SetReserved(0.5);
    b.GetSampleHorizLen(s);
    EXPECT_NEAR(s, 11.0, 1e-12);
    b.SetBundleNum(101);
    b.GetSampleHorizLen(s);
    EXPECT_NEAR(s, 12.0, 1e-12);
}

TEST_F(CantileverBundleTest, SectionNumbersBeyondTheSegmentCountStopAtTheLastSegment)
{
    auto b = Make<CKxTopBundle>(14);
    double s14 = 0, s20 = 0;
    b.GetSampleHorizLen(s14);
    // A stale entry behind the used segments must not count.
    m_Contour.m_TrigidContour[0].m_LongitudinalStag.m_adSegmentLength[15] = 9.0;
    b.m_iSectionNum = 20;
    b.GetSampleHorizLen(s20);
    EXPECT_NEAR(s14, 2 * (2.5 + 56.5), 1e-9);
    EXPECT_NEAR(s20, s14, 1e-12);
}

TEST_F(CantileverBundleTest, NoContourRefuses)
{
    CKxTopBundle b;
    double s = -1;
    EXPECT_EQ(b.GetSampleHorizLen(s), 0);
    EXPECT_EQ(s, -1);
    CKxStrandTableRowItem row;
    EXPECT_EQ(b.GetStrandRowItem(row), 0);
    EXPECT_EQ(row.GetSize(), 0);
    CKmPoint3dArray ends, points;
    b.SetVParamAntiZ(0.2, 0.5, 8.0, 7.0, 1.5);
    EXPECT_EQ(b.GetVAntiZControlPoint(ends, points), 0);
    double v = -2, l = -2;
    b.GetSectBundlePlace(1.0, v, l);
    EXPECT_EQ(v, -2);
    EXPECT_EQ(l, -2);
    CKxWebBundle w;
    EXPECT_EQ(w.GetSampleHorizLen(s), 0);
}

TEST_F(CantileverBundleTest, TopStraightRowAndCut)
{
    auto b = Make<CKxTopBundle>(1);
    CKxStrandTableRowItem row;
    ASSERT_EQ(b.GetStrandRowItem(row), 1);
    EXPECT_EQ(RowValues(row), (Values{L"T3", L"600", L"34", L"T3", L"1400", L"8.6"}));
    EXPECT_EQ(RowColumns(row)[0], L"钢束\n编号");
    EXPECT_EQ(RowColumns(row)[5], L"合计\n伸长量");
}

TEST_F(CantileverBundleTest, TopAntiZRowOfSectionThree)
{
    auto b = Make<CKxTopBundle>(3);
    b.SetVParamAntiZ(0.2, 0.5, 8.0, 7.0, 1.5);
    CKxStrandTableRowItem row;
    ASSERT_EQ(b.GetStrandRowItemVert(row), 1);
    // L7 = L2 - 2 L6 and h3 = h1 - 2 h2 as printed, so that
    // L4 + 2 L5 + 2 L6 + L7 + L8 prints L/2.
    EXPECT_EQ(RowValues(row, 1), (Values{L"1300", L"20", L"50", L"800", L"7", L"150", L"407.2", L"742.8", L"101.1",
                                         L"48.9", L"48.6", L"310", L"693.9", L"6", L"38"}));
    EXPECT_EQ(RowColumns(row)[5], L"a%%d");
    EXPECT_EQ(std::wstring(row[1]->m_strGroup.GetString()), L"竖弯参数");
}

TEST_F(CantileverBundleTest, TopDown1BendRowOfSectionThree)
{
    auto b = Make<CKxTopBundle>(3);
    b.SetVParamDown1Bend(0.2, 0.5, 8.0, 7.0);
    CKxStrandTableRowItem row;
    ASSERT_EQ(b.GetStrandRowItemVert(row), 1);
    EXPECT_EQ(RowValues(row, 6),
              (Values{L"407.2", L"892.8", L"358.6", L"48.6", L"48.9", L"843.9", L"6", L"44"})); // L3 = L1 - L4
}

TEST_F(CantileverBundleTest, TopUntabulatedStyles)
{
    auto b = Make<CKxTopBundle>(1);
    b.SetVParamUpward1Bend(0.5, 8.0, 7.0);
    CKxStrandTableRowItem row;
    EXPECT_EQ(b.GetStrandRowItemVert(row), 0);
    EXPECT_EQ(b.GetStrandRowItemCut(row), 0);
    EXPECT_EQ(b.GetStrandRowItem(row), 0);
    EXPECT_EQ(row.GetSize(), 0);
    b.SetVParamLine(0.34);
    b.SetPStrandStyle(CKxStrandParallelData::ParallelAntiZL);
    EXPECT_EQ(b.GetStrandRowItemPara(row), 0);
    EXPECT_EQ(b.GetStrandRowItem(row), 0);
    EXPECT_EQ(row.GetSize(), 3);
}

TEST_F(CantileverBundleTest, TopZeroOrRightAnglesGiveNoRow)
{
    for (double angle : {0.0, 90.0})
    {
        auto b = Make<CKxTopBundle>(3);
        b.SetVParamAntiZ(0.2, 0.5, 8.0, angle, 1.5);
        CKxStrandTableRowItem row;
        EXPECT_EQ(b.GetStrandRowItem(row), 0);
        EXPECT_EQ(row.GetSize(), 0);
        double l[9] = {};
        EXPECT_EQ(b.GetAntiZVOtherParam(l[0], l[1], l[2], l[3], l[4], l[5], l[6], l[7], l[8]), 0);
        b.SetVParamLine(0.3);
        b.SetPStrandStyle(CKxStrandParallelData::ParallelAntiZR);
        b.SetPParamAntiZR(0.3, 0.25, 8.0, angle, 1.5);
        EXPECT_EQ(b.GetStrandRowItemPara(row), 0);
        EXPECT_EQ(b.GetStrandRowItemCut(row), 0);
    }
}

TEST_F(CantileverBundleTest, TopAntiZPlanRow)
{
    auto b = Make<CKxTopBundle>(1);
    b.SetPStrandStyle(CKxStrandParallelData::ParallelAntiZR);
    b.SetPParamAntiZR(0.3, 0.25, 8.0, 7.0, 1.5);
    CKxStrandTableRowItem row;
    ASSERT_EQ(b.GetStrandRowItem(row), 1);
    EXPECT_EQ(row.GetSize(), 3 + 14 + 3);
    EXPECT_EQ(std::wstring(row[3]->m_strValue.GetString()), L"T3");
    EXPECT_EQ(std::wstring(row[4]->m_strColumn.GetString()), L"h4");
    EXPECT_EQ(std::wstring(row[4]->m_strValue.GetString()), L"25");
    // The anti-Z plan adds its extra length to the straight 12 m.
    const double extra = b.CaculatePAntiZRLen() - 12.0;
    EXPECT_GT(extra, 0.0);
    EXPECT_EQ(std::wstring(row[18]->m_strValue.GetString()),
              std::wstring(CKmStringOperator::GetRealString((12.0 + extra + 2.0) * 100, 0).GetString()));
}

TEST_F(CantileverBundleTest, TopDown1BendControlPoints)
{
    auto b = Make<CKxTopBundle>(1);
    b.SetReserved(0.3);
    b.SetVParamDown1Bend(0.2, 0.5, 8.0, 7.0);
    CKmPoint3dArray ends, points;
    ASSERT_EQ(b.GetVDown1BendControlPoint(ends, points), 1);
    ASSERT_EQ(points.GetSize(), 3);
    EXPECT_NEAR(ends[1].x, 6.3, 1e-12);
    EXPECT_NEAR(points[0].x, 0.3, 1e-12);
    EXPECT_NEAR(points[0].y, -0.7, 1e-12);
    EXPECT_NEAR(points[1].x, 0.3 + 0.5 / std::tan(7 * Deg), 1e-12);
    EXPECT_NEAR(points[1].y, -0.2, 1e-12);
    EXPECT_NEAR(points[2].x, 6.3, 1e-12);
    // The position at a section follows the rounded polygon.
    double v = 0, l = 0;
    b.GetSectBundlePlace(5.0, v, l);
    EXPECT_NEAR(v, 0.2, 1e-9);
    EXPECT_NEAR(l, 2.5, 1e-12);
}

TEST_F(CantileverBundleTest, TopStoreCopyScale)
{
    auto b = Make<CKxTopBundle>(4);
    b.SetReserved(0.3);
    b.SetBundleKey(1004);
    const Bytes bytes = StoredBytes(b);
    ASSERT_EQ(bytes.size(), 4u + 186u);
    CKxTopBundle read;
    EXPECT_EQ(LoadBytes(read, bytes), bytes.size());
    EXPECT_DOUBLE_EQ(read.GetReserved(), 0.3);
    EXPECT_TRUE(SamePayload(b, read));
    CKxTopBundle copy(b);
    EXPECT_DOUBLE_EQ(copy.GetReserved(), 0.3);
    EXPECT_EQ(copy.GetContourData(), nullptr);
    copy.ParamScale(1000);
    EXPECT_DOUBLE_EQ(copy.GetReserved(), 300);
    EXPECT_DOUBLE_EQ(copy.m_VertData.m_adValue[3], 7.0);
    copy.ParamClear();
    EXPECT_EQ(copy.GetReserved(), 0.0);
    EXPECT_EQ(copy.GetDefaultMinKey(), 1001);
    copy.SetBundleNum(100);
    EXPECT_EQ(copy.GetBundleCode(), CString(L"Ty"));
}

TEST_F(CantileverBundleTest, WebStraightRowAndCut)
{
    auto b = Make<CKxWebBundle>(1);
    b.SetBundleNum(2);
    double s = 0;
    b.GetSampleHorizLen(s);
    EXPECT_NEAR(s, 11.7, 1e-12);
    CKxStrandTableRowItem row;
    ASSERT_EQ(b.GetStrandRowItem(row), 1);
    EXPECT_EQ(RowValues(row), (Values{L"F2", L"585", L"34", L"F2", L"1370", L"8.4"}));
    // The plan shape does not reach a web tendon's cutting length.
    b.SetPStrandStyle(CKxStrandParallelData::ParallelAntiZR);
    CKxStrandTableRowItem planRow;
    ASSERT_EQ(b.GetStrandRowItem(planRow), 1);
    EXPECT_EQ(RowValues(planRow), RowValues(row));
}

TEST_F(CantileverBundleTest, WebDown1BendAndSideDown1BendRows)
{
    auto b = Make<CKxWebBundle>(3);
    b.SetVParamDown1Bend(0.2, 0.5, 8.0, 7.0);
    CKxStrandTableRowItem row;
    ASSERT_EQ(b.GetStrandRowItemVert(row), 1);
    EXPECT_EQ(RowValues(row, 1, 1), Values{L"1285"});
    EXPECT_EQ(RowValues(row, 6),
              (Values{L"407.2", L"877.8", L"358.6", L"48.6", L"48.9", L"828.9", L"6", L"44"}));
    b.SetVParamSideDown1Bend(0.3, 20.0, 5.0);
    CKxStrandTableRowItem side;
    ASSERT_EQ(b.GetStrandRowItemVert(side), 1);
    // h2 = h1 - h3 as printed.
    EXPECT_EQ(RowValues(side, 1), (Values{L"1285", L"30", L"105", L"2000", L"5", L"1110.7", L"348.6", L"7.8",
                                          L"97.2"}));
    CKxStrandTableRowItem cut;
    ASSERT_EQ(b.GetStrandRowItemCut(cut), 1);
    const double v = b.CaculateVSideDown1BendLen();
    EXPECT_GT(v, 25.7);
    EXPECT_EQ(std::wstring(cut[1]->m_strValue.GetString()),
              std::wstring(CKmStringOperator::GetRealString((v + 2.0) * 100, 0).GetString()));
}

TEST_F(CantileverBundleTest, WebControlPointsAndUntabulatedStyles)
{
    auto b = Make<CKxWebBundle>(1);
    b.SetVParamDown1Bend(0.2, 0.5, 8.0, 7.0);
    CKmPoint3dArray ends, points;
    ASSERT_EQ(b.GetVDown1BendControlPoint(ends, points), 1);
    EXPECT_NEAR(ends[1].x, 5.85, 1e-12);
    EXPECT_NEAR(points[0].x, 0.15, 1e-12);
    EXPECT_NEAR(points[1].x, 0.15 + 0.5 / std::tan(7 * Deg), 1e-12);
    EXPECT_NEAR(points[2].x, 6.0, 1e-12);
    b.SetVParamAntiZ(0.2, 0.5, 8.0, 7.0, 1.5);
    CKxStrandTableRowItem row;
    EXPECT_EQ(b.GetStrandRowItemVert(row), 0);
    EXPECT_EQ(b.GetStrandRowItemCut(row), 0);
    EXPECT_EQ(b.GetStrandRowItem(row), 0);
    EXPECT_EQ(row.GetSize(), 0);
    double s1 = 0, s100 = 0;
    b.GetSampleHorizLen(s1);
    b.SetBundleNum(100);
    b.GetSampleHorizLen(s100);
    EXPECT_EQ(s1, s100);
    EXPECT_EQ(b.GetBundleCode(), CString(L"Fy"));
}

TEST_F(CantileverBundleTest, WebStoreClearInit)
{
    auto b = Make<CKxWebBundle>(2);
    b.SetReserved(0.2);
    const Bytes bytes = StoredBytes(b);
    ASSERT_EQ(bytes.size(), 4u + 186u);
    CKxWebBundle read;
    LoadBytes(read, bytes);
    EXPECT_TRUE(SamePayload(b, read));
    read.ParamClear();
    EXPECT_EQ(read.GetReserved(), 0.0);
    read.ParamInit();
    EXPECT_EQ(read.GetReserved(), 0.15);
    EXPECT_EQ(read.GetDefaultMinKey(), 2001);
}
} // namespace

namespace
{
class PlanBottomLine : public CKxTopBundle
{
public:
    using CKxStrandBundle::ConstructPlanBotLine;
};

TEST_F(CantileverBundleTest, PlanBottomLineRunsFromThePierToMidSpan)
{
    PlanBottomLine b;
    CKmPoint3dArray line;
    EXPECT_EQ(b.ConstructPlanBotLine(line), 0);
    b.SetContourData(&m_Contour);
    line.Add(CKmPoint3d(9, 9, 0));
    ASSERT_EQ(b.ConstructPlanBotLine(line), 1 + 14 + 3);
    EXPECT_EQ(line[1], CKmPoint3d(0, 0, 0));
    EXPECT_EQ(line[2], CKmPoint3d(2.5, 0, 0));
    EXPECT_NEAR(line[3].x, 6.0, 1e-12);
    EXPECT_NEAR(line[16].x, 2.5 + 56.5, 1e-9);
    EXPECT_NEAR(line[17].x, 2.5 + 56.5 + 1.0, 1e-9);
    EXPECT_EQ(line[17].y, line[16].y);
    // The bottom slab narrows inside the thinner webs away from the pier.
    EXPECT_TRUE(std::isfinite(line[16].y));
    m_Contour.m_TrigidContour[0].m_LongitudinalStag.m_iSegmentCount = 0;
    CKmPoint3dArray none;
    ASSERT_EQ(b.ConstructPlanBotLine(none), 3);
    EXPECT_NEAR(none[2].x, 3.5, 1e-12);
    EXPECT_EQ(none[2].y, 0.0);
}

TEST_F(CantileverBundleTest, AntiZRightPlanPosition)
{
    auto b = Make<CKxTopBundle>(4);
    b.SetPStrandStyle(CKxStrandParallelData::ParallelAntiZR);
    b.SetPParamAntiZR(0.3, 0.25, 8.0, 7.0, 1.5);
    CKmPoint3dArray line, points;
    ASSERT_EQ(b.GetPAntiZRControlPoint(line, points), 1);
    EXPECT_EQ(line.GetSize(), 17);
    EXPECT_NEAR(points[3].x, 2.5 + 14.0, 1e-9);
    double v = 0, l = -1;
    b.GetSectBundlePlace(0.5, v, l);
    EXPECT_NEAR(l, 0.3, 1e-9);
    b.GetSectBundlePlace(15.0, v, l);
    EXPECT_GT(l, 0.0);
}
} // namespace

namespace
{
TEST_F(CantileverBundleTest, WebZeroOrRightAnglesGiveNoRow)
{
    for (double angle : {0.0, 90.0})
    {
        auto b = Make<CKxWebBundle>(3);
        b.SetVParamSideDown1Bend(0.3, 20.0, angle);
        CKxStrandTableRowItem row;
        EXPECT_EQ(b.GetStrandRowItem(row), 0);
        EXPECT_EQ(row.GetSize(), 0);
        double o[5] = {-1, -1, -1, -1, -1};
        EXPECT_EQ(b.GetSideDown1BendVOtherParam(o[0], o[1], o[2], o[3], o[4]), 0);
        EXPECT_EQ(o[0], -1);
        b.SetVParamDown1Bend(0.2, 0.5, 8.0, angle);
        EXPECT_EQ(b.GetStrandRowItem(row), 0);
        CKmPoint3dArray ends, points;
        EXPECT_EQ(b.GetVDown1BendControlPoint(ends, points), 0);
    }
}
} // namespace

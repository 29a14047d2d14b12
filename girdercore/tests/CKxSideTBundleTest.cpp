#include "CKmCurrency.h"
#include "CKmStringOperator.h"
#include "CKxProjectContour.h"
#include "CKxSideTBundle.h"
#include "CKxStrandSpecifications.h"
#include "DataBytes.h"
#include "StrandRows.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
using Values = std::vector<std::wstring>;

class SideTBundleTest : public ::testing::Test
{
protected:
    CKxSideTBundle Make(int section)
    {
        CKxSideTBundle b;
        b.m_iSectionNum = section;
        b.SetBundleNum(3);
        b.SetContourData(&m_Contour);
        b.SetSpecifications(&m_Specifications);
        return b;
    }
    // The elevation example: section 12 gives S = 19.89.
    CKxSideTBundle Example()
    {
        CKxSideTBundle b = Make(12);
        b.SetVParamDown2Bend(0.5, 10, 10, 0.4, 8, 8);
        return b;
    }
    CKxProjectContour m_Contour;
    CKxStrandSpecifications m_Specifications;
};

TEST_F(SideTBundleTest, HorizontalLengths)
{
    const std::pair<int, double> cases[] = {{1, 62.89}, {12, 19.89}, {14, 10.89}, {15, 6.39}, {0, 62.89}};
    for (auto [section, expected] : cases)
    {
        CKxSideTBundle b = Make(section);
        double s = 0;
        ASSERT_EQ(b.GetSampleHorizLen(s), 1);
        EXPECT_NEAR(s, expected, 1e-9) << "section " << section;
    }
    CKxSideTBundle free;
    double s = -1;
    EXPECT_EQ(free.GetSampleHorizLen(s), 0);
}

TEST_F(SideTBundleTest, ElevationRow)
{
    CKxSideTBundle b = Example();
    CKxStrandTableRowItem row;
    ASSERT_EQ(b.GetStrandRowItemVert(row), 1);
    // L3 and L10 close their chains (L = L1 + L3 + L2, L3 = L6 + L10 + L9)
    // and print the tenth they need.
    EXPECT_EQ(RowValues(row), (Values{L"BH3", L"1989", L"1420.8", L"1277.4", L"50", L"1000", L"10", L"283.6", L"197.4",
                                      L"86.2", L"87.5", L"15.2", L"34.8", L"40", L"800", L"8", L"284.6", L"229.2",
                                      L"55.4", L"55.9", L"7.8", L"32.2"}));
    EXPECT_EQ(std::wstring(row[1]->m_strGroup.GetString()), L"共用参数");
    EXPECT_EQ(std::wstring(row[13]->m_strGroup.GetString()), L"非梁端竖弯参数");
}

TEST_F(SideTBundleTest, ElevationControlPoints)
{
    CKxSideTBundle b = Example();
    CKmPoint3dArray ends, points;
    ASSERT_EQ(b.GetVDown2BendControlPoint(ends, points), 1);
    ASSERT_EQ(points.GetSize(), 4);
    EXPECT_NEAR(ends[1].x, 20.34, 1e-9);
    EXPECT_NEAR(points[0].x, 0.15, 1e-12);
    EXPECT_NEAR(points[0].y, -0.66, 1e-12);
    EXPECT_NEAR(points[1].x, 2.98564, 1e-5);
    EXPECT_NEAR(points[1].y, -0.16, 1e-12);
    EXPECT_NEAR(points[2].x, 17.19385, 1e-5);
    EXPECT_NEAR(points[3].x, 20.04, 1e-9);
    EXPECT_NEAR(points[3].y, -0.56, 1e-12);
}

TEST_F(SideTBundleTest, CuttingRowOfAStraightPlan)
{
    CKxSideTBundle b = Example();
    EXPECT_NEAR(b.CaculateVDown2BendLen(), 19.95545, 1e-5);
    CKxStrandTableRowItem row;
    ASSERT_EQ(b.GetStrandRowItem(row), 1);
    ASSERT_EQ(row.GetSize(), 25);
    EXPECT_EQ(RowValues(row, 22), (Values{L"BH3", L"2196", L"14.3"}));
}

TEST_F(SideTBundleTest, AntiZPlanRowAndPoints)
{
    CKxSideTBundle b = Example();
    b.SetPStrandStyle(CKxStrandParallelData::ParallelAntiZR);
    b.SetPParamAntiZR(2.5, 0.5, 8, 7, 3);
    CKxStrandTableRowItem row;
    ASSERT_EQ(b.GetStrandRowItemPara(row), 1);
    // L19 = L12 - 2 L18 and h9 = h7 - 2 h8 as printed.
    EXPECT_EQ(RowValues(row, 1), (Values{L"1989", L"50", L"800", L"7", L"300", L"407.2", L"287.3", L"251.1", L"48.9",
                                         L"48.6", L"310", L"238.4", L"6", L"38"}));
    CKmPoint3dArray line, points;
    ASSERT_EQ(b.GetPAntiZRControlPoint(line, points), 1);
    EXPECT_NEAR(line[1].x, 19.89, 1e-9);
    EXPECT_NEAR(points[0].y, 2.0, 1e-12);
    EXPECT_NEAR(points[1].x, 3.0, 1e-12);
    EXPECT_NEAR(points[2].x, 7.07217, 1e-5);
    EXPECT_NEAR(points[2].y, 2.5, 1e-12);
    EXPECT_NEAR(points[3].x, 19.89, 1e-9);
}

// The side-span tendon has its one plan shift near the beam end: its extra
// length counts once, as on the rounded plan polygon.
TEST_F(SideTBundleTest, AntiZPlanExtraLengthCountsOnce)
{
    CKxSideTBundle b = Example();
    b.SetPStrandStyle(CKxStrandParallelData::ParallelAntiZR);
    b.SetPParamAntiZR(2.5, 0.5, 8, 7, 3);
    CKmPoint3dArray line, points;
    ASSERT_EQ(b.GetPAntiZRControlPoint(line, points), 1);
    CArray<double, double> radii;
    for (double r : {0.0, 8.0, 8.0, 0.0})
        radii.Add(r);
    const double plan = CKmCurrency::GetPolylineLength(points, &radii);
    EXPECT_NEAR(b.CaculatePAntiZROneShiftLen(), plan, 1e-9);
    CKxStrandTableRowItem row;
    ASSERT_EQ(b.GetStrandRowItemCut(row), 1);
    const double d = plan + b.CaculateVDown2BendLen() - 19.89;
    EXPECT_EQ(std::wstring(row[1]->m_strValue.GetString()),
              std::wstring(CKmStringOperator::GetRealString((d + 2.0) * 100, 0).GetString()));
}

TEST_F(SideTBundleTest, TwoBendPlanRow)
{
    CKxSideTBundle b = Example();
    b.SetPStrandStyle(CKxStrandParallelData::ParallelTwoBend);
    b.SetPParamTwoBend(2.5, 0.5, 8, 7, 3, 0.5, 8, 8, 3);
    CKxStrandTableRowItem row;
    ASSERT_EQ(b.GetStrandRowItemPara(row), 1);
    // L24 = L15 - L17 - L21 and h9 = h7 - 2 h8 as printed.
    EXPECT_EQ(RowValues(row, 1), (Values{L"1989", L"521.2", L"50", L"800", L"7", L"300", L"626", L"251.1", L"48.9",
                                         L"48.6", L"310.1", L"6", L"38", L"50", L"800", L"8", L"300", L"355.8",
                                         L"244.1", L"55.9", L"55.4", L"245", L"7.8", L"34.4"}));
    CKxStrandTableRowItem cut;
    EXPECT_EQ(b.GetStrandRowItemCut(cut), 1);
}

TEST_F(SideTBundleTest, UntabulatedStyles)
{
    CKxSideTBundle b = Make(12);
    CKxStrandTableRowItem row;
    EXPECT_EQ(b.GetStrandRowItem(row), 0);
    EXPECT_EQ(row.GetSize(), 0);
    ASSERT_EQ(b.GetStrandRowItemPara(row), 1);
    EXPECT_EQ(row.GetSize(), 2);
    b = Example();
    b.SetPStrandStyle(CKxStrandParallelData::ParallelStepBend);
    CKxStrandTableRowItem step;
    EXPECT_EQ(b.GetStrandRowItemPara(step), 0);
    EXPECT_EQ(b.GetStrandRowItemCut(step), 0);
    b.SetPStrandStyle(CKxStrandParallelData::ParallelAntiZL);
    EXPECT_EQ(b.GetStrandRowItemPara(step), 0);
    EXPECT_EQ(step.GetSize(), 0);
}

TEST_F(SideTBundleTest, CodeKeyStoreScale)
{
    CKxSideTBundle b = Example();
    b.m_chSuffix = L'a';
    b.SetBundleNum(12);
    EXPECT_EQ(b.GetBundleCode(), CString(L"BH12a"));
    b.m_chSuffix = L' ';
    b.SetBundleNum(103);
    EXPECT_EQ(b.GetBundleCode(), CString(L"BHy3"));
    EXPECT_EQ(b.GetDefaultMinKey(), 3001);
    EXPECT_EQ(CKxStrandBundle::GetStrandBundleClass(3999), CKxStrandBundle::ClassSideT);
    EXPECT_EQ(CKxStrandBundle::GetStrandBundleClass(4000), CKxStrandBundle::ClassNone);
    b.SetTopReserved(0.2);
    b.SetNoBeamReserved(0.4);
    const Bytes bytes = StoredBytes(b);
    ASSERT_EQ(bytes.size(), 4u + 202u);
    EXPECT_EQ(Bytes(bytes.begin() + 4, bytes.begin() + 28),
              Concat({DoubleBytes(0.2), DoubleBytes(0.15), DoubleBytes(0.4)}));
    CKxSideTBundle read;
    LoadBytes(read, bytes);
    EXPECT_TRUE(SamePayload(b, read));
    CKxSideTBundle defaults;
    defaults.ParamScale(1000);
    EXPECT_DOUBLE_EQ(defaults.GetTopReserved(), 160);
    EXPECT_DOUBLE_EQ(defaults.GetBeamReserved(), 150);
    EXPECT_DOUBLE_EQ(defaults.GetNoBeamReserved(), 300);
    defaults.ParamClear();
    EXPECT_EQ(defaults.GetTopReserved(), 0.0);
}
} // namespace

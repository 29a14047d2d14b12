#include "CKmStringOperator.h"
#include "CKxMidBBundle.h"
#include "CKxMidTBundle.h"
#include "CKxProjectContour.h"
#include "CKxStrandSpecifications.h"
#include "DataBytes.h"
#include "StrandRows.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
constexpr double Deg = 0.017453292519943295;
using Values = std::vector<std::wstring>;

class MidSpanBundleTest : public ::testing::Test
{
protected:
    template <typename T>
    T Make(int section, int number = 3)
    {
        T b;
        b.m_iSectionNum = section;
        b.SetBundleNum(number);
        b.SetContourData(&m_Contour);
        b.SetSpecifications(&m_Specifications);
        return b;
    }
    CKxProjectContour m_Contour;
    CKxStrandSpecifications m_Specifications;
};

// Exposes the cutting cells with a chosen developed length.
class CutCells : public CKxMidTBundle
{
public:
    using CKxStrandBundle::AddCutCells;
};

TEST_F(MidSpanBundleTest, HorizontalLengthAndHalfLengthCell)
{
    auto t = Make<CKxMidTBundle>(12);
    double l = 0;
    ASSERT_EQ(t.GetSampleHorizLen(l), 1);
    EXPECT_NEAR(l, 28.4, 1e-9);
    auto b = Make<CKxMidBBundle>(12);
    ASSERT_EQ(b.GetSampleHorizLen(l), 1);
    EXPECT_NEAR(l, 28.4, 1e-9);
    CKxStrandTableRowItem row;
    ASSERT_EQ(b.GetStrandRowItemPara(row), 1);
    EXPECT_EQ(RowValues(row), (Values{L"Z3", L"1420"}));
    // Beyond the segment count only the half closure is left.
    b.m_iSectionNum = 15;
    b.GetSampleHorizLen(l);
    EXPECT_NEAR(l, 2 * (1.0 - 0.3), 1e-12);
    CKxMidBBundle free;
    EXPECT_EQ(free.GetSampleHorizLen(l), 0);
    CKmPoint3dArray bottom;
    EXPECT_EQ(free.GetBasePlateContour(bottom, nullptr, nullptr), 0);
}

TEST_F(MidSpanBundleTest, CuttingCellsOfADevelopedLength)
{
    CutCells b;
    b.SetSpecifications(&m_Specifications);
    CKxStrandTableRowItem row;
    ASSERT_EQ(b.AddCutCells(row, 30.0, CString(L"T3")), 1);
    EXPECT_EQ(RowValues(row), (Values{L"T3", L"3200", L"21.5"}));
    CutCells none;
    EXPECT_EQ(none.AddCutCells(row, 30.0, CString(L"T3")), 0);
}

TEST_F(MidSpanBundleTest, MidTopControlPolygonAndRows)
{
    auto t = Make<CKxMidTBundle>(12);
    t.SetVParamDown1Bend(0.34, 0.2, 8.0, 7.0);
    CKmPoint3dArray ends, points;
    ASSERT_EQ(t.GetVDown1BendControlPoint(ends, points), 1);
    EXPECT_NEAR(points[0].x, 0.3, 1e-12);
    EXPECT_NEAR(points[0].y, -0.54, 1e-12);
    EXPECT_NEAR(points[1].x, 0.3 + 0.2 / std::tan(7 * Deg), 1e-12);
    EXPECT_NEAR(points[2].x, 14.5, 1e-9);
    EXPECT_NEAR(ends[1].x, 14.5, 1e-9);
    double v = 0, l = 0;
    t.GetSectBundlePlace(10.0, v, l);
    EXPECT_NEAR(v, 0.34, 1e-9);
    v = -1;
    t.GetSectBundlePlace(15.0, v, l);
    EXPECT_EQ(v, -1);

    t.m_chSuffix = L'a';
    CKxStrandTableRowItem row;
    ASSERT_EQ(t.GetStrandRowItem(row), 1);
    ASSERT_EQ(row.GetSize(), 13 + 0 + 3);
    EXPECT_EQ(RowValues(row, 0, 3), (Values{L"ZH3a", L"1420", L"20"}));
    EXPECT_EQ(RowValues(row, 13, 1), Values{L"T3"});
    const double d = t.CaculateVDown1BendLen();
    EXPECT_EQ(RowValues(row, 14, 1),
              Values{std::wstring(CKmStringOperator::GetRealString((d + 2.0) * 100, 0).GetString())});
    t.SetVParamLine(0.34);
    CKxStrandTableRowItem none;
    EXPECT_EQ(t.GetStrandRowItem(none), 0);
    EXPECT_EQ(none.GetSize(), 0);
}

// An anti-Z plan shift to the other side (negative P1) runs forward like
// one to the near side: same lengths in the row, same developed length.
TEST_F(MidSpanBundleTest, PlanShiftToEitherSideHasOneLength)
{
    auto near = Make<CKxMidBBundle>(12);
    auto far = Make<CKxMidBBundle>(12);
    for (auto* b : {&near, &far})
    {
        b->SetPStrandStyle(CKxStrandParallelData::ParallelAntiZR);
        double* p = b->m_ParallelData.m_adValue;
        p[1] = b == &near ? 0.92 : -0.92, p[2] = 8.0, p[3] = 10.0, p[4] = 3.0;
    }
    EXPECT_NEAR(far.CaculatePAntiZRLen(), near.CaculatePAntiZRLen(), 1e-9);
    EXPECT_GT(near.CaculatePAntiZRLen(), 28.4);
    CKxStrandTableRowItem a, b;
    ASSERT_EQ(near.GetStrandRowItemPara(a), 1);
    ASSERT_EQ(far.GetStrandRowItemPara(b), 1);
    const Values va = RowValues(a), vb = RowValues(b);
    ASSERT_EQ(va.size(), vb.size());
    ASSERT_GT(va.size(), 5u);
    // Past the code and the shift itself every cell agrees.
    EXPECT_EQ(Values(va.begin() + 3, va.end()), Values(vb.begin() + 3, vb.end()));
    for (const std::wstring& v : Values(vb.begin() + 3, vb.end()))
        EXPECT_NE(v.front(), L'-') << "negative length " << std::string(v.begin(), v.end());
}

TEST_F(MidSpanBundleTest, MidTopStoreAndScale)
{
    auto t = Make<CKxMidTBundle>(12);
    t.SetTReserved(0.2);
    const Bytes bytes = StoredBytes(t);
    ASSERT_EQ(bytes.size(), 4u + 16u + 178u);
    CKxMidTBundle read;
    LoadBytes(read, bytes);
    EXPECT_TRUE(SamePayload(t, read));
    EXPECT_DOUBLE_EQ(read.GetTReserved(), 0.2);
    read.ParamScale(0.5);
    EXPECT_DOUBLE_EQ(read.GetReserved(), 0.15);
    EXPECT_DOUBLE_EQ(read.m_VertData.m_adValue[3], 7.0);
    EXPECT_EQ(read.GetDefaultMinKey(), 4001);
    read.SetBundleNum(100);
    EXPECT_EQ(read.GetBundleCode(), CString(L"ZHy"));
}

TEST_F(MidSpanBundleTest, MidBottomBottomFace)
{
    auto b = Make<CKxMidBBundle>(14);
    CKmPoint3dArray bottom, slab;
    double step = -1;
    ASSERT_EQ(b.GetBasePlateContour(bottom, &slab, &step), 1);
    // Mid-span, closure joint, then cut at the anchor 0.3 before the joint.
    ASSERT_EQ(bottom.GetSize(), 3);
    EXPECT_NEAR(bottom[0].x, 0.0, 1e-12);
    EXPECT_NEAR(bottom[1].x, -1.0, 1e-12);
    EXPECT_NEAR(bottom[2].x, -(1.0 + 4.5 - 0.3), 1e-9);
    EXPECT_EQ(slab.GetSize(), 3);
    EXPECT_GT(slab[2].y, bottom[2].y);
    EXPECT_GE(step, 0.0);
}

TEST_F(MidSpanBundleTest, MidBottomBendAndRows)
{
    auto b = Make<CKxMidBBundle>(12, 1);
    b.SetVParamUpward1Bend(0.45, 8.0, 15.0);
    double o[11];
    ASSERT_EQ(b.GetUpward1BendVOtherParam(o[0], o[1], o[2], o[3], o[4], o[5], o[6], o[7], o[8], o[9], o[10]), 1);
    EXPECT_GT(o[0], 0.0);
    EXPECT_NEAR(o[0] + o[1], 14.2, 1e-9);
    EXPECT_NEAR(o[6], o[0] * std::tan(15 * Deg), 1e-12);
    EXPECT_NEAR(o[3], std::cos(15 * Deg) * std::tan(7.5 * Deg) * 8.0, 1e-12);
    CKmPoint3dArray ends, points;
    ASSERT_EQ(b.GetVUpward1BendControlPoint(ends, points), 1);
    ASSERT_EQ(points.GetSize(), 3);
    EXPECT_NEAR(points[1].x - points[0].x, o[0], 1e-12);
    EXPECT_NEAR(points[2].x, 0.0, 1e-12);
    const double length = b.CaculateVUpward1BendLen();
    EXPECT_GT(length, 28.4);
    EXPECT_LT(length, 29.5);

    CKxStrandTableRowItem row;
    ASSERT_EQ(b.GetStrandRowItem(row), 1);
    ASSERT_EQ(row.GetSize(), 15 + 2 + 3);
    EXPECT_EQ(RowValues(row, 0, 2), (Values{L"Z1", L"1420"}));
    EXPECT_EQ(RowValues(row, 17, 1), Values{L"T1"});
    b.SetPStrandStyle(CKxStrandParallelData::ParallelStepBend);
    CKxStrandTableRowItem step;
    EXPECT_EQ(b.GetStrandRowItem(step), 0);
    EXPECT_EQ(step.GetSize(), 15);
}

TEST_F(MidSpanBundleTest, MidBottomPositionAtASection)
{
    auto b = Make<CKxMidBBundle>(12, 1);
    b.SetVParamUpward1Bend(0.45, 8.0, 15.0);
    b.SetPParamLine(1.22);
    double v = -1, l = -1;
    b.GetSectBundlePlace(13.0, v, l);
    EXPECT_NEAR(v, 0.15, 1e-6);
    EXPECT_EQ(l, 1.22);
    double atEnd = -1;
    b.GetSectBundlePlace(0.0, atEnd, l);
    EXPECT_GT(atEnd, 0.45);
    double before = -1;
    b.GetSectBundlePlace(-1.0, before, l);
    EXPECT_GE(before, atEnd);
    // A straight mid-span bottom tendon keeps the caller's vertical.
    b.SetBundleKey(6001);
    b.SetVParamLine(0.5);
    v = -3;
    b.GetSectBundlePlace(2.0, v, l);
    EXPECT_EQ(v, -3);
}

TEST_F(MidSpanBundleTest, MidBottomStoreScaleCode)
{
    auto b = Make<CKxMidBBundle>(12);
    b.SetBReserved(0.2);
    const Bytes bytes = StoredBytes(b);
    ASSERT_EQ(bytes.size(), 4u + 16u + 178u);
    CKxMidBBundle read;
    LoadBytes(read, bytes);
    EXPECT_TRUE(SamePayload(b, read));
    read.ParamScale(2);
    EXPECT_DOUBLE_EQ(read.GetBReserved(), 0.4);
    EXPECT_DOUBLE_EQ(read.m_ParallelData.m_adValue[3], 7.0);
    read.SetBundleNum(105);
    read.m_chSuffix = L'a';
    EXPECT_EQ(read.GetBundleCode(), CString(L"Zy5a"));
    EXPECT_EQ(read.GetDefaultMinKey(), 6001);
}
} // namespace

namespace
{
TEST_F(MidSpanBundleTest, MidBottomLevelTendonLineHasSlopeZero)
{
    m_Contour.m_TrigidContour[0].m_LongitudinalStag.m_dMidClosureLength = 12.0;
    auto b = Make<CKxMidBBundle>(15, 1);
    b.SetVParamUpward1Bend(0.45, 8.0, 15.0);
    double o[11];
    ASSERT_EQ(b.GetUpward1BendVOtherParam(o[0], o[1], o[2], o[3], o[4], o[5], o[6], o[7], o[8], o[9], o[10]), 1);
    EXPECT_EQ(o[10], 0.0);
    EXPECT_NEAR(o[9], 0.0, 1e-12);
    CKxStrandTableRowItem row;
    ASSERT_EQ(b.GetStrandRowItemVert(row), 1);
    EXPECT_EQ(std::wstring(row[5]->m_strValue.GetString()), L"0");
}
} // namespace

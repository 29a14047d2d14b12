#include "CKmCurrency.h"
#include "CKmStringOperator.h"
#include "CKxProjectContour.h"
#include "CKxSideBBundle.h"
#include "CKxStrandSpecifications.h"
#include "CKxTrigidContour.h"
#include "DataBytes.h"
#include "StrandRows.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
using Values = std::vector<std::wstring>;

class SideBBundleTest : public ::testing::Test
{
protected:
    CKxSideBBundle Make(int section, int number = 3)
    {
        CKxSideBBundle b;
        b.m_iSectionNum = section;
        b.SetBundleNum(number);
        b.SetContourData(&m_Contour);
        b.SetSpecifications(&m_Specifications);
        return b;
    }
    // The first default tendon of the side-span bottom sheet.
    CKxSideBBundle Default()
    {
        CKxSideBBundle b = Make(10, 1);
        b.SetBundleKey(5001);
        b.SetVParamUpward2Bend(0.15, 0.4, 8.0, 6.0, 0.45, 8.0, 15.0);
        b.SetPStrandStyle(CKxStrandParallelData::ParallelAntiZR);
        b.SetPParamAntiZR(1.1, 0.12, 8.0, 5.0, 3.5);
        return b;
    }
    CKxProjectContour m_Contour;
    CKxStrandSpecifications m_Specifications;
};

class CutCells : public CKxSideBBundle
{
public:
    using CKxStrandBundle::AddCutCells;
};

TEST_F(SideBBundleTest, HorizontalLengthOriginAndBottomFace)
{
    CKxSideBBundle b = Make(1);
    double l = 0, x1 = 0;
    ASSERT_EQ(b.GetSampleHorizLen(l), 1);
    EXPECT_NEAR(l, 62.89, 1e-9);
    ASSERT_EQ(b.GetSamplerOrigin(x1), 1);
    EXPECT_NEAR(x1, 5.84, 1e-12);
    CKmPoint3dArray bottom, slab;
    ASSERT_EQ(b.GetBasePlateContour(bottom, &slab, nullptr, nullptr), 1);
    EXPECT_EQ(bottom.GetSize(), 17);
    EXPECT_EQ(slab.GetSize(), 17);
    EXPECT_NEAR(bottom[0].y, -3.0, 1e-12);
    EXPECT_NEAR(bottom[16].x, 5.84 + 57.5, 1e-9);
    EXPECT_NEAR(bottom[16].y, -7.2, 1e-9);
    EXPECT_NEAR(slab[0].y - bottom[0].y, 0.3, 1e-12);
    b.m_iSectionNum = 14;
    b.GetSampleHorizLen(l);
    EXPECT_NEAR(l, 10.89, 1e-9);
    b.GetBasePlateContour(bottom, nullptr, nullptr, nullptr);
    EXPECT_EQ(bottom.GetSize(), 4);
    CKxSideBBundle free;
    EXPECT_EQ(free.GetSampleHorizLen(l), 0);
    EXPECT_EQ(free.GetBasePlateContour(bottom, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(bottom.GetSize(), 0);
}

TEST_F(SideBBundleTest, CodesAndKeys)
{
    CKxSideBBundle b;
    b.SetBundleNum(3);
    EXPECT_EQ(b.GetBundleCode(), CString(L"B3"));
    b.m_chSuffix = L'a';
    EXPECT_EQ(b.GetBundleCode(), CString(L"B3a"));
    b.m_chSuffix = L' ';
    b.SetBundleNum(100);
    EXPECT_EQ(b.GetBundleCode(), CString(L"By"));
    b.SetBundleNum(105);
    EXPECT_EQ(b.GetBundleCode(), CString(L"By5"));
    EXPECT_EQ(b.GetDefaultMinKey(), 5001);
    EXPECT_EQ(CKxStrandBundle::GetStrandBundleClass(5001), CKxStrandBundle::ClassSideB);
}

TEST_F(SideBBundleTest, PolygonBendsAndControlPoints)
{
    CKxSideBBundle b = Default();
    CKmPoint3dArray run, temp;
    b.GetVUpward2BendTempPoint(run, temp);
    ASSERT_GE(temp.GetSize(), 5);
    EXPECT_NEAR(temp[0].x, 0.15, 1e-12);
    EXPECT_NEAR(temp[0].y, -3.0 + 0.4, 1e-12);
    double o[17];
    ASSERT_EQ(b.GetUpward2BendVOtherParam(o), 1);
    double l = 0;
    b.GetSampleHorizLen(l);
    EXPECT_NEAR(o[0] + o[1] + o[2], l, 1e-9);
    EXPECT_NEAR(o[3] + o[4], o[0], 1e-12);
    EXPECT_GT(o[4], 0.0);
    EXPECT_GT(o[7], 0.0);
    CKmPoint3dArray bottom, points;
    ASSERT_EQ(b.GetVUpward2BendControlPoint(bottom, points), 1);
    EXPECT_GE(points.GetSize(), 9);
    for (int i = 1; i < points.GetSize(); ++i)
        EXPECT_GE(points[i].x, points[i - 1].x - 1e-9) << i;
    EXPECT_NEAR(bottom[0].y, -3.0, 1e-12);
    const double v = b.CaculateVUpward2BendLen();
    EXPECT_GT(v, l);
    EXPECT_LT(v, l + 0.5);
}

TEST_F(SideBBundleTest, PositionAtASection)
{
    CKxSideBBundle b = Default();
    b.SetPStrandStyle(CKxStrandParallelData::ParallelLine);
    double v = -1, lat = -1;
    b.GetSectBundlePlace(0.0, v, lat);
    EXPECT_NEAR(v, 0.4, 1e-9);
    EXPECT_EQ(lat, 1.1);
    double l = 0;
    b.GetSampleHorizLen(l);
    b.GetSectBundlePlace(l / 2.0, v, lat);
    EXPECT_NEAR(v, 0.15, 1e-6);
}

TEST_F(SideBBundleTest, RowsOfTheDefaultTendon)
{
    CKxSideBBundle b = Default();
    CKxStrandTableRowItem row;
    ASSERT_EQ(b.GetStrandRowItem(row), 1);
    ASSERT_EQ(row.GetSize(), 28);
    double l = 0;
    b.GetSampleHorizLen(l);
    EXPECT_EQ(RowValues(row, 0, 2),
              (Values{L"B1", std::wstring(CKmStringOperator::GetRealString(l * 100, 0).GetString())}));
    EXPECT_EQ(RowValues(row, 4, 4), (Values{L"15", L"40.0", L"800", L"6"}));
    CKxStrandTableRowItem plan;
    ASSERT_EQ(b.GetStrandRowItemPara(plan), 1);
    EXPECT_EQ(plan.GetSize(), 14);
    b.SetPStrandStyle(CKxStrandParallelData::ParallelStepBend);
    b.SetPParamStepBend(0.7, 0.32, 8.0, 7.0, 3.5, 0.2, 8.0, 5.0, 3.0);
    CKxStrandTableRowItem step;
    ASSERT_EQ(b.GetStrandRowItemPara(step), 1);
    EXPECT_EQ(step.GetSize(), 25);
    b.SetPStrandStyle(CKxStrandParallelData::ParallelAntiZL);
    CKxStrandTableRowItem left;
    ASSERT_EQ(b.GetStrandRowItemPara(left), 1);
    EXPECT_EQ(left.GetSize(), 14);
    EXPECT_EQ(std::wstring(left[3]->m_strValue.GetString()), L"20");
    b.SetPStrandStyle(CKxStrandParallelData::ParallelTwoBend);
    CKxStrandTableRowItem none;
    EXPECT_EQ(b.GetStrandRowItemPara(none), 0);
    EXPECT_EQ(b.GetStrandRowItemCut(none), 0);
    EXPECT_EQ(none.GetSize(), 0);
    CKxStrandTableRowItem twice;
    b.GetStrandRowItemVert(twice);
    b.GetStrandRowItemVert(twice);
    EXPECT_EQ(twice.GetSize(), 50);
}

TEST_F(SideBBundleTest, CuttingCellsAndOneShiftPlan)
{
    CutCells c;
    c.SetSpecifications(&m_Specifications);
    CKxStrandTableRowItem row;
    ASSERT_EQ(c.AddCutCells(row, 63.0), 1);
    EXPECT_EQ(RowValues(row, 1), (Values{L"6500", L"45.1"}));
    CKxSideBBundle b = Default();
    double l = 0;
    b.GetSampleHorizLen(l);
    CKmPoint3dArray line, points;
    ASSERT_EQ(b.GetPAntiZRControlPoint(line, points), 1);
    CArray<double, double> radii;
    for (double r : {0.0, 8.0, 8.0, 0.0})
        radii.Add(r);
    EXPECT_NEAR(b.CaculatePAntiZROneShiftLen(), CKmCurrency::GetPolylineLength(points, &radii), 1e-9);
}

// The developed length is that of the axis that places the ducts (and that
// the layout sheet draws): walked in 1 cm steps through its points, the
// default B1 and the spare duct By, whose second bend turns onto a sloping
// run, measure what the table counts. B1 cuts to 3098 cm (3092 when the
// bends were taken at their nominal angles).
TEST_F(SideBBundleTest, DevelopedElevationIsTheAxisThatPlacesTheDucts)
{
    CKxSideBBundle b1 = Default();
    CKxSideBBundle by = Make(4, 100);
    by.SetVParamUpward2Bend(7.14, 0.65, 8.0, 15.0, 0.45, 8.0, 15.0);
    for (CKxSideBBundle* b : {&b1, &by})
    {
        CKmPoint3dArray bottom, slabTop;
        ASSERT_EQ(b->GetBasePlateContour(bottom, &slabTop, nullptr, nullptr), 1);
        double l = 0;
        ASSERT_EQ(b->GetSampleHorizLen(l), 1);
        const double* e = b->m_VertData.m_adValue;
        const auto at = [&](double x) {
            CKmPoint3d p(x, 0, 0);
            EXPECT_TRUE(CKxSideBBundle::GetSidSpanElevationPt(b->m_dBReserved, e[CKxStrandVertData::E1],
                                                              e[CKxStrandVertData::E5], e[CKxStrandVertData::E8],
                                                              b->m_dNoBeamReserved, e[CKxStrandVertData::E3] * M_PI / 180,
                                                              e[CKxStrandVertData::E7] * M_PI / 180,
                                                              e[CKxStrandVertData::E2], e[CKxStrandVertData::E6],
                                                              bottom, slabTop, p))
                << x;
            return p;
        };
        const double start = bottom[0].x + e[CKxStrandVertData::E8];
        const int steps = static_cast<int>(std::ceil(l / 0.01));
        double walked = 0.0;
        CKmPoint3d last = at(start);
        for (int k = 1; k <= steps; ++k)
        {
            const CKmPoint3d p = at(start + l * k / steps);
            walked += CKmCurrency::GetDistance(last, p);
            last = p;
        }
        EXPECT_NEAR(b->CaculateVUpward2BendLen(), walked, 1e-4) << b->GetBundleCode().ToUtf8();
    }
    CKxStrandTableRowItem cut;
    ASSERT_EQ(b1.GetStrandRowItemCut(cut), 1);
    EXPECT_EQ(RowValues(cut, 1), (Values{L"3098", L"20.7"}));
}

// A non-beam-end shift to the far side (negative P5, as the reserved duct By
// of the default project has) gives the row and the developed length of the
// same shift to the near side: no negative lengths, no straight past the end.
TEST_F(SideBBundleTest, NonBeamEndShiftToEitherSideHasOneLength)
{
    CKxSideBBundle near = Default(), far = Default();
    for (CKxSideBBundle* b : {&near, &far})
    {
        b->SetPStrandStyle(CKxStrandParallelData::ParallelAntiZL);
        double* p = b->m_ParallelData.m_adValue;
        p[5] = b == &near ? 0.2 : -0.2, p[6] = 8.0, p[7] = 5.0, p[8] = 2.5;
    }
    EXPECT_NEAR(far.CaculatePAntiZLLen(), near.CaculatePAntiZLLen(), 1e-9);
    CKxStrandTableRowItem a, b;
    ASSERT_EQ(near.GetStrandRowItemPara(a), 1);
    ASSERT_EQ(far.GetStrandRowItemPara(b), 1);
    const Values va = RowValues(a), vb = RowValues(b);
    ASSERT_EQ(va.size(), vb.size());
    int differing = 0;
    for (size_t i = 0; i < va.size(); ++i)
    {
        differing += va[i] != vb[i] ? 1 : 0;
        EXPECT_TRUE(va[i] == vb[i] || vb[i] == L"-" + va[i]) << i;
    }
    // Only the shift itself keeps its sign.
    EXPECT_EQ(differing, 1);
}

TEST_F(SideBBundleTest, StraightTendonHasNoRows)
{
    CKxSideBBundle b = Make(3);
    CKxStrandTableRowItem row;
    EXPECT_EQ(b.GetStrandRowItemVert(row), 0);
    EXPECT_EQ(b.GetStrandRowItemCut(row), 0);
    EXPECT_EQ(b.GetStrandRowItem(row), 0);
    EXPECT_EQ(b.GetStrandRowItemPara(row), 1);
    EXPECT_EQ(row.GetSize(), 0);
}

// A reset tendon has the kind's defaults again; it leaves the contour but
// keeps the specifications it was given.
TEST_F(SideBBundleTest, ParamInitRestoresDefaultsAndKeepsSpecifications)
{
    CKxSideBBundle b = Default();
    b.SetBReserved(0.2);
    b.ParamInit();
    CKxSideBBundle fresh;
    fresh.SetSpecifications(&m_Specifications);
    EXPECT_TRUE(SamePayload(b, fresh));
    EXPECT_DOUBLE_EQ(b.GetBReserved(), 0.15);
    EXPECT_DOUBLE_EQ(b.GetNoBeamReserved(), 0.3);
    EXPECT_EQ(b.GetContourData(), nullptr);
    EXPECT_EQ(b.GetSpecifications(), &m_Specifications);
}

TEST_F(SideBBundleTest, StoreCopyScale)
{
    CKxSideBBundle b = Default();
    b.SetBReserved(0.2);
    const Bytes bytes = StoredBytes(b);
    ASSERT_EQ(bytes.size(), 4u + 16u + 178u);
    CKxSideBBundle read;
    LoadBytes(read, bytes);
    EXPECT_TRUE(SamePayload(b, read));
    CKxSideBBundle copy(b);
    EXPECT_EQ(copy.GetContourData(), nullptr);
    CKxSideBBundle target = Make(2);
    target = b;
    EXPECT_EQ(target.GetContourData(), &m_Contour);
    copy.ParamScale(2);
    EXPECT_DOUBLE_EQ(copy.GetBReserved(), 0.4);
    EXPECT_DOUBLE_EQ(copy.GetNoBeamReserved(), 0.6);
    EXPECT_DOUBLE_EQ(copy.m_VertData.m_adValue[3], 6.0);
    EXPECT_DOUBLE_EQ(copy.m_VertData.m_adValue[7], 15.0);
}
} // namespace

namespace
{
TEST_F(SideBBundleTest, PositionAtTheNonBeamEndAnchor)
{
    CKxSideBBundle b = Default();
    double l = 0;
    b.GetSampleHorizLen(l);
    CKxTrigidContour& sampler = m_Contour.m_TrigidContour[0];
    sampler.InitModulus();
    const double joint = sampler.GetCantileverSectX(9);
    const double v = -1;
    double vertical = v, lateral = 0;
    b.GetSectBundlePlace(l, vertical, lateral);
    // hB above the slab top at B, plus the slab step over the set-back; the
    // slab top is taken on its chords between the joints.
    EXPECT_NEAR(vertical, 0.45 + sampler.GetPlateThick(joint), 1e-3);
    // Beyond B there is no tendon: the caller's value stays.
    double beyond = v;
    b.GetSectBundlePlace(l + 1.0, beyond, lateral);
    EXPECT_EQ(beyond, v);
    // Along the run the axis keeps its clearance above the bottom face.
    double mid = v;
    b.GetSectBundlePlace(l / 2.0, mid, lateral);
    EXPECT_NEAR(mid, 0.15, 1e-6);
}
} // namespace

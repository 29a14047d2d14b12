#include "CKxStrandBundle.h"
#include "CKxStrandTableRowItem.h"
#include "DataBytes.h"

#include "CKmCurrency.h"
#include "RowName.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
constexpr double Deg = 0.017453292519943295;

// A tendon kind with a horizontal length chosen by the test.
class TestBundle : public CKxStrandBundle
{
public:
    int GetDefaultMinKey() override { return 9001; }
    int GetSampleHorizLen(double& length) override
    {
        length = m_dLength;
        return m_iLengthResult;
    }
    double m_dLength = 80.0;
    int m_iLengthResult = 1;
};

CArray<double, double> Radii(int count, double r)
{
    CArray<double, double> radii;
    for (int i = 0; i < count; ++i)
        radii.Add(i == 0 || i == count - 1 ? 0.0 : r);
    return radii;
}

struct CodeCase
{
    const char* name;
    int number;
    wchar_t suffix;
    const wchar_t* code;
};

class BundleCode : public ::testing::TestWithParam<CodeCase>
{
};

TEST_P(BundleCode, FromNumberAndSuffix)
{
    TestBundle b;
    b.SetBundleNum(GetParam().number);
    b.m_chSuffix = GetParam().suffix;
    EXPECT_EQ(b.GetBundleCode(), CString(GetParam().code));
}

INSTANTIATE_TEST_SUITE_P(StrandBundle, BundleCode,
                         ::testing::Values(CodeCase{"Reserved", 100, L' ', L"y"}, CodeCase{"ReservedOne", 101, L' ', L"y1"},
                                           CodeCase{"Reserved99", 199, L' ', L"y99"},
                                           CodeCase{"ReservedZero", 200, L' ', L"y0"},
                                           CodeCase{"ReservedLarge", 1234, L' ', L"y34"},
                                           CodeCase{"Plain", 99, L' ', L"99"}, CodeCase{"Zero", 0, L' ', L"0"},
                                           CodeCase{"Negative", -3, L' ', L"-3"},
                                           CodeCase{"ReservedSuffix", 101, L'b', L"y1b"},
                                           CodeCase{"PlainSuffix", 12, L'a', L"12a"}),
                         RowName());

struct ParseCase
{
    const char* name;
    const wchar_t* text;
    int number;
    wchar_t suffix;
};

class BundleCodeParse : public ::testing::TestWithParam<ParseCase>
{
};

TEST_P(BundleCodeParse, ReadsNumberAndSuffix)
{
    TestBundle b;
    b.SetBundleNum(42);
    b.m_chSuffix = L'q';
    CString text(GetParam().text);
    b.SetBundleCode(text);
    EXPECT_EQ(b.GetBundleNum(), GetParam().number);
    EXPECT_EQ(b.m_chSuffix, GetParam().suffix);
}

INSTANTIATE_TEST_SUITE_P(StrandBundle, BundleCodeParse,
                         ::testing::Values(ParseCase{"EmptyKeepsAll", L"", 42, L'q'},
                                           ParseCase{"LeadingZero", L"07", 7, L' '},
                                           ParseCase{"ExtraLettersIgnored", L"3ab", 3, L'a'},
                                           ParseCase{"LetterFirst", L"y2", 0, L'y'},
                                           ParseCase{"NumberAndSuffix", L"12a", 12, L'a'},
                                           ParseCase{"LargestInt", L"2147483647b", 2147483647, L'b'},
                                           ParseCase{"TooLongStaysLargest", L"99999999999c", 2147483647, L'c'}),
                         RowName());

// Which angles each shape uses: E3 (P3) is 0 and E7 (P7) is 90 in each row,
// so a shape is usable exactly when it uses neither of them.
struct AngleCase
{
    const char* name;
    bool plan;
    int style;
    bool usable;
};

class BundleAngles : public ::testing::TestWithParam<AngleCase>
{
};

TEST_P(BundleAngles, UsableWhenTheShapeLeavesTheBadAnglesAlone)
{
    TestBundle b;
    b.m_VertData.m_adValue[CKxStrandVertData::E3] = 0.0;
    b.m_VertData.m_adValue[CKxStrandVertData::E7] = 90.0;
    b.m_ParallelData.m_adValue[CKxStrandParallelData::P3] = 0.0;
    b.m_ParallelData.m_adValue[CKxStrandParallelData::P7] = 90.0;
    const AngleCase& c = GetParam();
    if (c.plan)
    {
        b.SetPStrandStyle(c.style);
        EXPECT_EQ(b.PlanAnglesUsable(), c.usable);
        EXPECT_EQ(b.PlanDevelopedLength(80.0, {c.style}).has_value(), c.usable);
    }
    else
    {
        b.SetVStrandStyle(c.style);
        EXPECT_EQ(b.VertAnglesUsable(), c.usable);
    }
}

INSTANTIATE_TEST_SUITE_P(
    StrandBundle, BundleAngles,
    ::testing::Values(AngleCase{"VertLine", false, CKxStrandVertData::VertLine, true},
                      AngleCase{"VertAntiZ", false, CKxStrandVertData::VertAntiZ, false},
                      AngleCase{"VertDown1Bend", false, CKxStrandVertData::VertDown1Bend, false},
                      AngleCase{"VertUpward1Bend", false, CKxStrandVertData::VertUpward1Bend, false},
                      AngleCase{"VertSideDown1Bend", false, CKxStrandVertData::VertSideDown1Bend, false},
                      AngleCase{"VertDown2Bend", false, CKxStrandVertData::VertDown2Bend, false},
                      AngleCase{"VertUpward2Bend", false, CKxStrandVertData::VertUpward2Bend, false},
                      AngleCase{"VertUnknown", false, 7, false},
                      AngleCase{"PlanLine", true, CKxStrandParallelData::ParallelLine, true},
                      AngleCase{"PlanAntiZR", true, CKxStrandParallelData::ParallelAntiZR, false},
                      AngleCase{"PlanAntiZL", true, CKxStrandParallelData::ParallelAntiZL, false},
                      AngleCase{"PlanTwoBend", true, CKxStrandParallelData::ParallelTwoBend, false},
                      AngleCase{"PlanStepBend", true, CKxStrandParallelData::ParallelStepBend, false},
                      AngleCase{"PlanUnknown", true, 9, false}),
    RowName());

// The anti-Z left plan uses P7 only, the anti-Z right P3 only; a style the
// kind does not allow has no length.
TEST(StrandBundle, DevelopedLengthsByShape)
{
    TestBundle b;
    b.m_ParallelData.m_adValue[CKxStrandParallelData::P3] = 0.0;
    b.SetPStrandStyle(CKxStrandParallelData::ParallelAntiZL);
    ASSERT_TRUE(b.PlanDevelopedLength(80.0, {CKxStrandParallelData::ParallelAntiZL}).has_value());
    EXPECT_DOUBLE_EQ(*b.PlanDevelopedLength(80.0, {CKxStrandParallelData::ParallelAntiZL}), b.CaculatePAntiZLLen());
    EXPECT_FALSE(b.PlanDevelopedLength(80.0, {CKxStrandParallelData::ParallelLine}).has_value());
    b.SetVStrandStyle(CKxStrandVertData::VertLine);
    EXPECT_DOUBLE_EQ(b.VertDevelopedLength(80.0, {CKxStrandVertData::VertLine}).value_or(-1.0), 80.0);
    // The base has no upward elevation: no positive length, so none.
    b.SetVStrandStyle(CKxStrandVertData::VertUpward1Bend);
    EXPECT_FALSE(b.VertDevelopedLength(80.0, {CKxStrandVertData::VertUpward1Bend}).has_value());
}

TEST(StrandBundle, KeyClassesAndReservedNumbers)
{
    using B = CKxStrandBundle;
    EXPECT_EQ(B::GetStrandBundleClass(1000), B::ClassNone);
    EXPECT_EQ(B::GetStrandBundleClass(2000), B::ClassNone);
    EXPECT_EQ(B::GetStrandBundleClass(7000), B::ClassNone);
    EXPECT_EQ(B::GetStrandBundleClass(0), B::ClassNone);
    EXPECT_EQ(B::GetStrandBundleClass(-1500), B::ClassNone);
    EXPECT_EQ(B::GetStrandBundleClass(1001), B::ClassTop);
    EXPECT_EQ(B::GetStrandBundleClass(1999), B::ClassTop);
    EXPECT_EQ(B::GetStrandBundleClass(4001), B::ClassMidT);
    EXPECT_EQ(B::GetStrandBundleClass(5001), B::ClassSideB);
    EXPECT_EQ(B::GetStrandBundleClass(6999), B::ClassMidB);
    EXPECT_TRUE(B::Equal(2500, B::ClassWeb));
    EXPECT_EQ(B::BundleIsReserved(99), 0);
    EXPECT_EQ(B::BundleIsReserved(100), 1);
    TestBundle b;
    b.SetBundleNum(7);
    b.m_chSuffix = L'c';
    b.SetReserve();
    EXPECT_EQ(b.GetBundleNum(), 100);
    EXPECT_EQ(b.m_chSuffix, L' ');
    EXPECT_EQ(b.IsReserved(), 1);
}

TEST(StrandBundle, SettersSetTheElevationStyleButNotThePlanStyle)
{
    TestBundle b;
    b.SetVParamDown1Bend(0.2, 0.5, 8.0, 7.0);
    EXPECT_EQ(b.GetVStrandStyle(), CKxStrandVertData::VertDown1Bend);
    b.SetVParamUpward2Bend(9, 1, 2, 3, 5, 6, 7);
    EXPECT_EQ(b.GetVStrandStyle(), CKxStrandVertData::VertUpward2Bend);
    double e8, e1, e2, e3, e5, e6, e7;
    b.GetVParamUpward2Bend(e8, e1, e2, e3, e5, e6, e7);
    EXPECT_EQ(e8, 9);
    EXPECT_EQ(e1, 1);
    EXPECT_EQ(e7, 7);
    b.SetPStrandStyle(CKxStrandParallelData::ParallelTwoBend);
    b.SetPParamAntiZL(1, 2, 3, 4, 5);
    EXPECT_EQ(b.GetPStrandStyle(), CKxStrandParallelData::ParallelTwoBend);
    double p0, p5, p6, p7, p8;
    b.GetPParamAntiZL(p0, p5, p6, p7, p8);
    EXPECT_EQ(p5, 2);
    EXPECT_EQ(p8, 5);
    EXPECT_EQ(b.m_ParallelData.m_adValue[5], 2);
}

TEST(StrandBundle, ClearKeepsKeyAndElevationStyle)
{
    TestBundle b;
    b.SetBundleKey(1005);
    b.SetVParamAntiZ(1, 2, 3, 4, 5);
    b.SetPStrandStyle(CKxStrandParallelData::ParallelAntiZR);
    b.ParamClear();
    EXPECT_EQ(b.GetBundleKey(), 1005);
    EXPECT_EQ(b.GetVStrandStyle(), CKxStrandVertData::VertAntiZ);
    EXPECT_EQ(b.GetPStrandStyle(), CKxStrandParallelData::ParallelLine);
    EXPECT_EQ(b.GetNum(), 0);
    EXPECT_EQ(b.GetSectionNum(), 0);
    EXPECT_EQ(b.m_VertData.m_adValue[0], 0.0);
    EXPECT_EQ(b.m_ParallelData.m_adValue[0], 0.0);
}

TEST(StrandBundle, ScaleLeavesAnglesAndIdentity)
{
    TestBundle b;
    b.SetBundleNum(3);
    b.ParamScale(1000);
    EXPECT_DOUBLE_EQ(b.m_VertData.m_adValue[0], 340);
    EXPECT_DOUBLE_EQ(b.m_VertData.m_adValue[3], 7);
    EXPECT_DOUBLE_EQ(b.m_VertData.m_adValue[7], 7);
    EXPECT_DOUBLE_EQ(b.m_VertData.m_adValue[8], 150);
    EXPECT_DOUBLE_EQ(b.m_ParallelData.m_adValue[0], 2500);
    EXPECT_DOUBLE_EQ(b.m_ParallelData.m_adValue[3], 7);
    EXPECT_DOUBLE_EQ(b.m_ParallelData.m_adValue[7], 8);
    EXPECT_EQ(b.GetBundleNum(), 3);
    EXPECT_EQ(b.GetNum(), 16);
}

TEST(StrandBundle, PayloadIs178BytesAndReadsBack)
{
    TestBundle b;
    b.SetBundleKey(1003);
    b.SetNum(4);
    b.SetBundleNum(12);
    b.m_chSuffix = L'a';
    b.m_iSectionNum = 5;
    b.SetVParamAntiZ(0.2, 0.5, 8.0, 7.0, 1.5);
    b.SetPStrandStyle(CKxStrandParallelData::ParallelAntiZR);
    b.SetPParamAntiZR(0.3, 0.25, 8.0, 6.0, 1.5);
    const Bytes bytes = StoredBytes(b);
    ASSERT_EQ(bytes.size(), 4u + 178u);
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 8), Concat({Int32Bytes(1), Int32Bytes(1003)}));
    TestBundle read;
    EXPECT_EQ(LoadBytes(read, bytes), bytes.size());
    EXPECT_TRUE(SamePayload(b, read));
    EXPECT_EQ(read.m_chSuffix, L'a');
    EXPECT_EQ(read.GetSectionNum(), 5);
    EXPECT_EQ(read.GetPStrandStyle(), CKxStrandParallelData::ParallelAntiZR);
}

TEST(StrandBundle, CopyCarriesNoReferences)
{
    TestBundle b;
    int dummy = 0;
    b.SetContourData(reinterpret_cast<CKxProjectContour*>(&dummy));
    b.SetSpecifications(reinterpret_cast<CKxStrandSpecifications*>(&dummy));
    b.SetBundleKey(1001);
    TestBundle copy(b);
    EXPECT_EQ(copy.GetContourData(), nullptr);
    EXPECT_EQ(copy.GetSpecifications(), nullptr);
    EXPECT_EQ(copy.GetContourIndex(), 0);
    EXPECT_TRUE(SamePayload(b, copy));
    TestBundle target;
    target = b;
    EXPECT_EQ(target.GetContourData(), nullptr);
}

TEST(StrandBundleShape, AntiZControlPointsOfTheDefaults)
{
    TestBundle b;
    b.SetVParamAntiZ(0.34, 3.4, 8.0, 7.0, 1.5);
    CKmPoint3dArray ends, points;
    ASSERT_EQ(b.GetVAntiZControlPoint(ends, points), 1);
    ASSERT_EQ(points.GetSize(), 4);
    ASSERT_EQ(ends.GetSize(), 2);
    EXPECT_DOUBLE_EQ(ends[1].x, 40.0);
    EXPECT_NEAR(points[0].y, -3.74, 1e-12);
    EXPECT_NEAR(points[1].x, 1.5, 1e-12);
    EXPECT_NEAR(points[2].x, 1.5 + 3.4 / std::tan(7 * Deg), 1e-9);
    EXPECT_NEAR(points[2].x, 29.19, 0.01);
    EXPECT_NEAR(points[2].y, -0.34, 1e-9);
    EXPECT_NEAR(points[3].x, 40.0, 1e-12);
}

TEST(StrandBundleShape, ZeroRadiusLeavesTheSecondCornerAtTheFirst)
{
    TestBundle b;
    b.SetVParamAntiZ(0.34, 3.4, 0.0, 7.0, 1.5);
    CKmPoint3dArray ends, points;
    ASSERT_EQ(b.GetVAntiZControlPoint(ends, points), 1);
    EXPECT_EQ(points[2], points[1]);
}

TEST(StrandBundleShape, FailingLengthGivesNothing)
{
    TestBundle b;
    b.m_iLengthResult = 0;
    b.SetVParamAntiZ(0.34, 3.4, 8.0, 7.0, 1.5);
    CKmPoint3dArray ends, points;
    ends.Add(CKmPoint3d(1, 1, 0));
    EXPECT_EQ(b.GetVAntiZControlPoint(ends, points), 0);
    EXPECT_EQ(ends.GetSize(), 0);
    EXPECT_EQ(b.GetPTwoBendControlPoint(ends, points), 0);
    EXPECT_EQ(b.CaculateVAntiZLen(), 0.0);
    EXPECT_EQ(b.CaculatePTwoBendLen(), 0.0);
}

TEST(StrandBundleShape, BaseOperationsOfOtherStylesGiveNoPoints)
{
    TestBundle b;
    CKmPoint3dArray ends, points;
    ends.Add(CKmPoint3d(1, 1, 0));
    EXPECT_EQ(b.GetVDown1BendControlPoint(ends, points), 1);
    EXPECT_EQ(ends.GetSize(), 0);
    EXPECT_EQ(b.GetVUpward2BendControlPoint(ends, points), 1);
    EXPECT_EQ(b.CaculateVUpward1BendLen(), 0.0);
    EXPECT_EQ(b.CaculateVUpward2BendLen(), 0.0);
}

// The developed lengths agree with the rounded control polygons.
TEST(StrandBundleShape, DevelopedLengthsFollowTheRoundedPolygons)
{
    TestBundle b;
    b.m_dLength = 30.0;
    b.SetVParamAntiZ(0.2, 0.5, 8.0, 7.0, 1.5);
    CKmPoint3dArray ends, points;
    ASSERT_EQ(b.GetVAntiZControlPoint(ends, points), 1);
    auto radii = Radii(points.GetSize(), 8.0);
    EXPECT_NEAR(b.CaculateVAntiZLen(), 2.0 * CKmCurrency::GetPolylineLength(points, &radii), 1e-6);

    b.SetVParamSideDown1Bend(0.3, 20.0, 5.0);
    ASSERT_EQ(b.GetVSideDown1BendControlPoint(ends, points), 1);
    radii = Radii(points.GetSize(), 20.0);
    const double side = b.CaculateVSideDown1BendLen();
    EXPECT_NEAR(side, CKmCurrency::GetPolylineLength(points, &radii), 1e-9);
    EXPECT_GT(side, 30.0);

    b.SetPParamTwoBend(0.5, 0.5, 8.0, 7.0, 3.0, 0.5, 8.0, 8.0, 3.0);
    ASSERT_EQ(b.GetPTwoBendControlPoint(ends, points), 1);
    CArray<double, double> planRadii = Radii(points.GetSize(), 8.0);
    EXPECT_NEAR(b.CaculatePTwoBendLen(), CKmCurrency::GetPolylineLength(points, &planRadii), 1e-6);
    EXPECT_DOUBLE_EQ(b.CaculatePStepBendLen(), b.CaculatePTwoBendLen());

    b.SetPParamAntiZL(0.5, 0.4, 8.0, 6.0, 2.5);
    ASSERT_EQ(b.GetPAntiZLControlPoint(ends, points), 1);
    planRadii = Radii(points.GetSize(), 8.0);
    EXPECT_NEAR(b.CaculatePAntiZLLen(), CKmCurrency::GetPolylineLength(points, &planRadii), 1e-6);
}

TEST(StrandBundleShape, ZeroOrRightAnglesGiveNoLength)
{
    TestBundle b;
    b.SetVParamDown1Bend(0.2, 0.5, 8.0, 0.0);
    EXPECT_EQ(b.CaculateVDown1BendLen(), 0.0);
    b.SetVParamDown1Bend(0.2, 0.5, 8.0, 90.0);
    EXPECT_EQ(b.CaculateVDown1BendLen(), 0.0);
    b.SetPParamTwoBend(0.5, 0.5, 8.0, 0.0, 3.0, 0.5, 8.0, 8.0, 3.0);
    CKmPoint3dArray ends, points;
    EXPECT_EQ(b.GetPTwoBendControlPoint(ends, points), 0);
    EXPECT_TRUE(std::isfinite(b.CaculatePTwoBendLen()));
}

TEST(StrandBundleShape, PlanControlPoints)
{
    TestBundle b;
    b.m_dLength = 20.0;
    b.SetPParamTwoBend(0.5, -0.5, 8.0, 7.0, 3.0, 0.5, 8.0, 8.0, 3.0);
    CKmPoint3dArray ends, points;
    ASSERT_EQ(b.GetPTwoBendControlPoint(ends, points), 1);
    ASSERT_EQ(points.GetSize(), 6);
    EXPECT_NEAR(points[2].x, 3.0 - 0.5 / std::tan(7 * Deg), 1e-12);
    EXPECT_NEAR(points[4].y, 0.5 - 0.5 - 0.5, 1e-12);
    ASSERT_EQ(b.GetPStepBendControlPoint(ends, points), 1);
    EXPECT_NEAR(points[4].y, 0.5 - 0.5 + 0.5, 1e-12);
    EXPECT_NEAR(points[5].x, 20.0, 1e-12);
    ASSERT_EQ(b.GetPAntiZLControlPoint(ends, points), 1);
    EXPECT_NEAR(points[1].x, 20.0 - 3.0 - 0.5 / std::tan(8 * Deg), 1e-12);
    EXPECT_NEAR(ends[1].x, 20.0, 1e-12);
}

TEST(StrandBundlePlace, StraightShapesGiveTheirValuesEverywhere)
{
    TestBundle b;
    b.SetVParamLine(0.5);
    b.SetPParamLine(1.2);
    for (double x : {-5.0, 0.0, 3.0, 100.0})
    {
        double v = -1, l = -1;
        b.GetSectBundlePlace(x, v, l);
        EXPECT_EQ(v, 0.5);
        EXPECT_EQ(l, 1.2);
    }
}

TEST(StrandBundlePlace, MidSpanBottomKeysKeepTheirVertical)
{
    TestBundle b;
    b.SetBundleKey(6500);
    b.SetVParamLine(0.5);
    b.SetPParamLine(1.2);
    double v = -1, l = -1;
    b.GetSectBundlePlace(2.0, v, l);
    EXPECT_EQ(v, -1);
    EXPECT_EQ(l, 1.2);
}

TEST(StrandBundlePlace, AntiZDepthOnStraightsAndInTheBend)
{
    TestBundle b;
    b.m_dLength = 80.0;
    b.SetVParamAntiZ(0.34, 3.4, 8.0, 7.0, 1.5);
    b.SetBundleNum(100);
    double v = 0, l = 0;
    b.GetSectBundlePlace(0.5, v, l);
    EXPECT_NEAR(v, 3.74, 1e-9);
    b.GetSectBundlePlace(35.0, v, l);
    EXPECT_NEAR(v, 0.34, 1e-9);
    // Inside the first bend the depth lies between the two straights' lines.
    const double t = 8.0 * std::tan(3.5 * Deg);
    b.GetSectBundlePlace(1.5 + t / 2.0, v, l);
    EXPECT_LT(v, 3.74);
    EXPECT_GT(v, 3.74 - std::tan(7 * Deg) * t);
}

TEST(StrandBundlePlace, NoPointLeavesBothOutputs)
{
    TestBundle b;
    b.m_dLength = 80.0;
    b.SetVParamAntiZ(0.34, 3.4, 8.0, 7.0, 1.5);
    b.SetPParamLine(1.2);
    double v = -7, l = -7;
    b.GetSectBundlePlace(-1.0, v, l);
    EXPECT_EQ(v, -7);
    EXPECT_EQ(l, -7);
    b.GetSectBundlePlace(41.0, v, l);
    EXPECT_EQ(v, -7);
    EXPECT_EQ(l, -7);
}

TEST(StrandBundlePlace, StraightElevationEvaluatesThePlanAtZero)
{
    TestBundle b;
    b.m_dLength = 20.0;
    b.SetVParamLine(0.5);
    b.SetPStrandStyle(CKxStrandParallelData::ParallelTwoBend);
    b.SetPParamTwoBend(0.7, 0.5, 8.0, 7.0, 3.0, 0.5, 8.0, 8.0, 3.0);
    double v = 0, l = 0;
    b.GetSectBundlePlace(-3.0, v, l);
    EXPECT_NEAR(l, 0.7, 1e-9);
    b.GetSectBundlePlace(10.0, v, l);
    EXPECT_NEAR(l, 1.2, 1e-9);
    // A point exactly at the origin counts as none.
    b.SetPParamTwoBend(0.0, 0.5, 8.0, 7.0, 3.0, 0.5, 8.0, 8.0, 3.0);
    l = -9;
    b.GetSectBundlePlace(0.0, v, l);
    EXPECT_EQ(l, -9);
}

TEST(StrandBundlePlace, Upward2BendByX)
{
    CKmPoint3dArray points;
    points.Add(CKmPoint3d(1, -1, 0));
    points.Add(CKmPoint3d(4, -3, 0));
    points.Add(CKmPoint3d(10, -3, 0));
    points.Add(CKmPoint3d(13, -1, 0));
    CArray<double, double> radii = Radii(4, 2.0);
    CKmPoint3d p;
    ASSERT_EQ(CKxStrandBundle::GetUpward2BendByX(points, radii, 0.0, &p), 1);
    EXPECT_NEAR(p.x, 1.0, 1e-12);
    EXPECT_NEAR(p.y, -1.0, 1e-12);
    EXPECT_EQ(CKxStrandBundle::GetUpward2BendByX(points, radii, 12.5, &p), 0);
    EXPECT_EQ(CKxStrandBundle::GetUpward2BendByX(points, radii, -0.1, &p), 0);
    ASSERT_EQ(CKxStrandBundle::GetUpward2BendByX(points, radii, 6.0, &p), 1);
    EXPECT_NEAR(p.y, -3.0, 1e-9);
    EXPECT_EQ(CKxStrandBundle::GetUpward2BendByX(CKmPoint3dArray(), radii, 0.0, &p), 0);
}

TEST(StrandTableRow, CellsAndRows)
{
    CKxStrandTableRowItem row;
    EXPECT_EQ(row.GetSize(), 0);
    EXPECT_EQ(row[0], nullptr);
    row.Add(CKxStrandTableCellItem(_T("a"), _T("b"), _T("x")));
    row.Add(CKxStrandTableCellItem(_T("a"), _T("c"), _T("y")));
    EXPECT_EQ(row.GetSize(), 2);
    ASSERT_NE(row[1], nullptr);
    EXPECT_EQ(row[1]->m_strColumn, CString(_T("c")));
    EXPECT_EQ(row[2], nullptr);
    EXPECT_EQ(row[-1], nullptr);
    row.ParamInit();
    EXPECT_EQ(row.GetSize(), 2);
    CKxStrandTableRowItem copy(row);
    copy[0]->SetValue(_T("z"));
    EXPECT_EQ(row[0]->m_strValue, CString(_T("x")));
    copy.ParamCopy(copy);
    EXPECT_EQ(copy.GetSize(), 2);
    row.RemoveAll();
    EXPECT_EQ(row.GetSize(), 0);
    EXPECT_EQ(CKxStrandTableCellItem(_T(""), _T(""), 12.3456, 2).m_strValue, CString(_T("12.35")));
    EXPECT_EQ(CKxStrandTableCellItem(_T(""), _T(""), 12.5, -2).m_strValue, CString(_T("12.5")));
    EXPECT_EQ(CKxStrandTableCellItem(_T(""), _T(""), 250.0, 0).m_strValue, CString(_T("250")));
    TestBundle b;
    CKxStrandTableRowItem empty;
    EXPECT_EQ(b.GetStrandRowItem(empty), 0);
    EXPECT_EQ(empty.GetSize(), 0);
}
} // namespace

namespace
{
// A kind whose bent styles succeed without points: the position has no
// value there and leaves both outputs.
TEST(StrandBundlePlace, ControlPointsWithoutPointsGiveNoValue)
{
    TestBundle b;
    b.SetVParamDown1Bend(0.2, 0.5, 8.0, 7.0);
    b.SetPParamLine(1.0);
    double v = -4, l = -4;
    b.GetSectBundlePlace(1.0, v, l);
    EXPECT_EQ(v, -4);
    EXPECT_EQ(l, -4);
    b.SetVParamUpward2Bend(0.1, 0.5, 8.0, 7.0, 0.5, 8.0, 7.0);
    b.GetSectBundlePlace(1.0, v, l);
    EXPECT_EQ(v, -4);
    EXPECT_EQ(l, -4);
}

TEST(StrandBundlePlace, UnknownStylesSetNothing)
{
    TestBundle b;
    b.SetVStrandStyle(17);
    b.SetPStrandStyle(9);
    double v = -4, l = -4;
    b.GetSectBundlePlace(1.0, v, l);
    EXPECT_EQ(v, -4);
    EXPECT_EQ(l, -4);
}
} // namespace

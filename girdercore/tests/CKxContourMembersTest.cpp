#include "CKrBoxSectionData.h"
#include "CKxContour.h"
#include "CKxProjectContour.h"
#include "CKxTrigidContour.h"
#include "DataBytes.h"
#include "PlatformException.h"
#include "RowName.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <vector>

namespace
{
template <typename T>
class ContourFamily : public ::testing::Test
{
};
using ContourClasses =
    ::testing::Types<CKxContour, CKxLongitudinalStag, CKxExpaJointRabet, CKxBeamDepth, CKxBasePlateThick,
                     CKxBoxGriderSection, CKxWebWidth, CKxSideSpanCast, CKxZeroBlock, CKxAirVent, CKxWeepHole,
                     CKxCheckHole, CKxDripChannel, CKxGirderChannels, CKxMidSpanDiaphragm>;
TYPED_TEST_SUITE(ContourFamily, ContourClasses);
} // namespace

TYPED_TEST(ContourFamily, ClearCopyInitAndStoredRoundTrip)
{
    const TypeParam defaults;
    TypeParam cleared;
    cleared.ParamClear();
    EXPECT_EQ(cleared.GetVersion(), defaults.GetVersion());
    EXPECT_FALSE(SamePayload(cleared, defaults));

    const TypeParam copy(cleared);
    EXPECT_TRUE(SamePayload(copy, cleared));
    TypeParam assigned;
    assigned = cleared;
    EXPECT_TRUE(SamePayload(assigned, cleared));
    assigned.ParamInit();
    EXPECT_TRUE(SamePayload(assigned, defaults));

    TypeParam loaded;
    loaded.ParamClear();
    const Bytes bytes = StoredBytes(defaults);
    EXPECT_EQ(LoadBytes(loaded, bytes), bytes.size());
    EXPECT_TRUE(SamePayload(loaded, defaults));
}

TYPED_TEST(ContourFamily, DefaultsGiveNoMessage)
{
    EXPECT_TRUE(Messages(TypeParam()).empty());
}

TYPED_TEST(ContourFamily, ScaleThereAndBackKeepsThePayload)
{
    const TypeParam defaults;
    TypeParam scaled;
    scaled *= 4.0; // a power of two scales exactly
    EXPECT_FALSE(SamePayload(scaled, defaults));
    scaled /= 4.0;
    EXPECT_TRUE(SamePayload(scaled, defaults));
}

// Stored bytes of each default object: version frame and payload.
struct PayloadSizeCase
{
    const char* name;
    size_t bytes;
    Bytes (*stored)();
};

template <typename T>
Bytes StoredDefault()
{
    return StoredBytes(T());
}

class PayloadSize : public ::testing::TestWithParam<PayloadSizeCase>
{
};

TEST_P(PayloadSize, OfTheDefaultObject)
{
    EXPECT_EQ(GetParam().stored().size(), GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(
    ContourClasses, PayloadSize,
    ::testing::Values(PayloadSizeCase{"LongitudinalStag", 4 + 5 * 8 + 4 + 14 * 8, &StoredDefault<CKxLongitudinalStag>},
                      PayloadSizeCase{"ExpaJointRabet", 4 + 4 * 8, &StoredDefault<CKxExpaJointRabet>},
                      PayloadSizeCase{"BeamDepth", 4 + 4 + 6 * 8 + 4, &StoredDefault<CKxBeamDepth>},
                      PayloadSizeCase{"BasePlateThick", 4 + 2 * 4 + 5 * 8, &StoredDefault<CKxBasePlateThick>},
                      PayloadSizeCase{"BoxGriderSection", 4 + 8 + 4 + 15 * 8 + 8 + 4 + 2 * 8 + 4,
                                      &StoredDefault<CKxBoxGriderSection>},
                      PayloadSizeCase{"WebWidth", 4 + 2 * 4 + 60 * 8, &StoredDefault<CKxWebWidth>},
                      PayloadSizeCase{"SideSpanCast", 4 + 10 * 8, &StoredDefault<CKxSideSpanCast>},
                      PayloadSizeCase{"ZeroBlock", 4 + 4 + 29 * 8 + 4 + 2 * 8, &StoredDefault<CKxZeroBlock>},
                      PayloadSizeCase{"AirVent", 4 + 2 * 8, &StoredDefault<CKxAirVent>},
                      PayloadSizeCase{"WeepHole", 4 + 2 * 8, &StoredDefault<CKxWeepHole>},
                      PayloadSizeCase{"CheckHole", 4 + 2 * 8, &StoredDefault<CKxCheckHole>},
                      PayloadSizeCase{"DripChannel", 4 + 3 * 8, &StoredDefault<CKxDripChannel>},
                      PayloadSizeCase{"GirderChannels", 4 + 2 * 4 + 6 * 8 + 4, &StoredDefault<CKxGirderChannels>},
                      PayloadSizeCase{"MidSpanDiaphragm", 4 + 7 * 8 + 4, &StoredDefault<CKxMidSpanDiaphragm>},
                      PayloadSizeCase{"Contour", 1660, &StoredDefault<CKxContour>},
                      PayloadSizeCase{"TrigidContourHasNoPayload", 4, &StoredDefault<CKxTrigidContour>},
                      PayloadSizeCase{"ProjectContourHasNoPayload", 4, &StoredDefault<CKxProjectContour>}),
    RowName());

TEST(LongitudinalStag, StoredLayoutHoldsOnlyTheUsedSegments)
{
    CKxLongitudinalStag stag;
    stag.m_iSegmentCount = 2;
    stag.m_adSegmentLength[5] = 9.0;
    const Bytes expected = Concat({Int32Bytes(1), DoubleBytes(0.16), DoubleBytes(5.0), DoubleBytes(2.0),
                                   DoubleBytes(5.0), DoubleBytes(2.0), Int32Bytes(2), DoubleBytes(3.5),
                                   DoubleBytes(3.5)});
    EXPECT_EQ(Hex(StoredBytes(stag)), Hex(expected));
}

TEST(LongitudinalStag, SegmentationQueries)
{
    const CKxLongitudinalStag stag;
    EXPECT_DOUBLE_EQ(stag.GetCantiLength(0), 56.5);
    EXPECT_DOUBLE_EQ(stag.GetCantiLength(1), 57.5);
    EXPECT_DOUBLE_EQ(stag.GetPrevCantiLength(1), 3.5);
    EXPECT_DOUBLE_EQ(stag.GetPrevCantiLength(5), 18.0);
    EXPECT_DOUBLE_EQ(stag.GetPrevCantiLength(40), 56.5);
    EXPECT_DOUBLE_EQ(stag.GetPrevCantiLength(0), 0.0);
    EXPECT_DOUBLE_EQ(stag.GetPrevCantiLength(-3), 0.0);
    EXPECT_DOUBLE_EQ(stag.GetLastCantiLength(2), 9.0);
    EXPECT_DOUBLE_EQ(stag.GetLastCantiLength(99), 56.5);
    EXPECT_DOUBLE_EQ(stag.GetLastCantiLength(-1), 0.0);
    EXPECT_DOUBLE_EQ(stag.GetLastCantiLength(INT_MIN), 0.0);
    EXPECT_DOUBLE_EQ(stag.GetPrevCantiLength(INT_MIN), 0.0);
    EXPECT_DOUBLE_EQ(stag.GetVaryZoneLength(INT_MIN), 56.5);
    EXPECT_DOUBLE_EQ(stag.GetVaryZoneLength(INT_MAX), 0.0);
}

TEST(LongitudinalStag, QueriesStayInsideTheTableForAnImpossibleCount)
{
    CKxLongitudinalStag stag;
    stag.m_iSegmentCount = 45;
    EXPECT_DOUBLE_EQ(stag.GetCantiLength(0), 56.5);
    EXPECT_DOUBLE_EQ(stag.GetLastCantiLength(1), 0.0); // entry 29 is 0
    stag.m_iSegmentCount = -4;
    EXPECT_DOUBLE_EQ(stag.GetCantiLength(1), 1.0);
}

TEST(LongitudinalStag, Messages)
{
    CKxLongitudinalStag stag;
    stag.m_dMidClosureLength = 0.0;
    EXPECT_TRUE(Messages(stag).empty());
    stag.m_dMidClosureLength = -0.1;
    stag.m_adSegmentLength[2] = 0.0;
    stag.m_adSegmentLength[7] = -1.0;
    EXPECT_EQ(Messages(stag), (std::vector<CString>{L"W中跨合拢宽小于0", L"E悬浇段分段小于0", L"E悬浇段分段小于0"}));

    CKxLongitudinalStag none;
    none.m_iSegmentCount = 0;
    EXPECT_EQ(Messages(none), std::vector<CString>{L"E悬浇段分段数小于0"});
    EXPECT_DOUBLE_EQ(none.GetCantiLength(0), 0.0);

    CKxLongitudinalStag cleared;
    cleared.ParamClear();
    EXPECT_EQ(Messages(cleared), (std::vector<CString>{L"W伸缩缝宽小于等于0", L"E边跨现浇段宽小于等于0",
                                                       L"W边跨合拢段宽小于等于0", L"E零号块长小于等于0",
                                                       L"E悬浇段分段数小于0"}));
}

TEST(LongitudinalStag, ScaleKeepsTheCount)
{
    CKxLongitudinalStag stag;
    stag *= 1000.0;
    EXPECT_DOUBLE_EQ(stag.m_dExpansionJoint, 160.0);
    EXPECT_DOUBLE_EQ(stag.m_adSegmentLength[0], 3500.0);
    EXPECT_DOUBLE_EQ(stag.m_adSegmentLength[13], 4500.0);
    EXPECT_EQ(stag.m_iSegmentCount, 14);
}

TEST(LongitudinalStag, LoadingKeepsEntriesBeyondTheStoredCount)
{
    CKxLongitudinalStag source;
    source.m_iSegmentCount = 3;
    CKxLongitudinalStag target;
    target.m_adSegmentLength[10] = 7.25;
    LoadBytes(target, StoredBytes(source));
    EXPECT_EQ(target.m_iSegmentCount, 3);
    EXPECT_DOUBLE_EQ(target.m_adSegmentLength[10], 7.25);
}

// A stored segment count the table cannot hold is refused; nothing changes.
class StoredSegmentCount : public ::testing::TestWithParam<int>
{
};

TEST_P(StoredSegmentCount, OutsideTheTableIsRefused)
{
    const int stored = GetParam();
    Bytes bytes = Concat({Int32Bytes(1), DoubleBytes(1.0), DoubleBytes(1.0), DoubleBytes(1.0), DoubleBytes(1.0),
                          DoubleBytes(1.0), Int32Bytes(stored)});
    // Enough lengths behind the count that only the count can refuse it.
    for (int i = 0; i < 40; ++i)
        bytes = Concat({bytes, DoubleBytes(2.0)});
    CKxLongitudinalStag stag;
    const Bytes before = StoredBytes(stag);
    try
    {
        LoadBytes(stag, bytes);
        FAIL() << "count " << stored << " was read";
    }
    catch (const CArchiveException& e)
    {
        EXPECT_EQ(e.m_cause, CArchiveException::badSchema);
    }
    EXPECT_EQ(Hex(StoredBytes(stag)), Hex(before));
}

INSTANTIATE_TEST_SUITE_P(LongitudinalStag, StoredSegmentCount, ::testing::Values(-1, 31, 1000000));

TEST(LongitudinalStag, ThirtyStoredSegmentsFillTheTable)
{
    CKxLongitudinalStag full;
    full.m_iSegmentCount = 30;
    for (double& length : full.m_adSegmentLength)
        length = 2.0;
    CKxLongitudinalStag read;
    LoadBytes(read, StoredBytes(full));
    EXPECT_EQ(read.m_iSegmentCount, 30);
    EXPECT_DOUBLE_EQ(read.GetCantiLength(0), 60.0);
}

TEST(LongitudinalStag, TextFormRoundTripAndRefusal)
{
    CKxLongitudinalStag source;
    source.m_iSegmentCount = 4;
    source.m_adSegmentLength[3] = 6.5;
    CKxLongitudinalStag read;
    read.ParamClear();
    LoadText(read, TextForm(source));
    EXPECT_TRUE(SamePayload(read, source));

    CKxLongitudinalStag refused;
    EXPECT_THROW(LoadText(refused, "1\n0.16\n5\n2\n5\n2\n31\n"), CArchiveException);
    EXPECT_EQ(refused.m_iSegmentCount, 14);
}

TEST(LongitudinalStag, OutputInfoListsAllThirtyEntries)
{
    CString text = L"x";
    CKxLongitudinalStag().OutputInfo(text);
    EXPECT_EQ(text.Find(L"x数据版本:1\n伸缩缝宽:0.160000\n"), 0);
    EXPECT_GE(text.Find(L"分段数:14\n悬浇段分段1:3.500000\n"), 0);
    EXPECT_GE(text.Find(L"悬浇段分段30:0.000000\n"), 0);
}

TEST(ExpaJointRabet, WarningsAndScale)
{
    CKxExpaJointRabet rabet;
    rabet.m_dEndDepth = 0.0;
    rabet.m_dStartWidth = -1.0;
    EXPECT_EQ(Messages(rabet), (std::vector<CString>{L"W槽口宽度(起始端)小于等于0", L"W槽口深度(终止端)小于等于0"}));
    CKxExpaJointRabet scaled;
    scaled *= 2.0;
    EXPECT_DOUBLE_EQ(scaled.m_dStartWidth, 1.4);
    EXPECT_DOUBLE_EQ(scaled.m_dEndDepth, 0.44);
}

TEST(BoxGriderSection, CellWidths)
{
    CKxBoxGriderSection box;
    EXPECT_DOUBLE_EQ(box.GetInnerWidth(), 5.75);
    EXPECT_DOUBLE_EQ(box.GetSideBoxWidth(), 5.75);
    EXPECT_DOUBLE_EQ(box.GetMiddleBoxWidth(), 0.0);

    box.m_dTopWidth = 15.0; // inner width 9.0
    box.m_iBoxCount = 3;
    EXPECT_DOUBLE_EQ(box.GetSideBoxWidth(), 3.0);
    EXPECT_DOUBLE_EQ(box.GetMiddleBoxWidth(), 3.0);
    box.m_dSideBoxWidth = 2.0;
    EXPECT_DOUBLE_EQ(box.GetSideBoxWidth(), 2.0);
    EXPECT_DOUBLE_EQ(box.GetMiddleBoxWidth(), 5.0);
    CKrBoxSectionData data;
    box.FillBoxSectionData(data);
    EXPECT_EQ(data.iRoomNum, 3);
    EXPECT_DOUBLE_EQ(data.dRoomWid[0], 2.0);
    EXPECT_DOUBLE_EQ(data.dRoomWid[1], 5.0);
    EXPECT_DOUBLE_EQ(data.dRoomWid[2], 2.0);
    EXPECT_DOUBLE_EQ(data.dRoomWid[3], 0.0);

    box.m_iBoxCount = 2;
    EXPECT_DOUBLE_EQ(box.GetSideBoxWidth(), 4.5);
    EXPECT_DOUBLE_EQ(box.GetMiddleBoxWidth(), 0.0);
}

TEST(BoxGriderSection, FillCopiesTheSectionAndLeavesTheCallersFields)
{
    CKxBoxGriderSection box;
    CKrBoxSectionData data;
    data.dRoomWid[0] = 9.9;
    data.dDepth = 4.4;
    data.dTopChopWid2 = 0.33;
    box.FillBoxSectionData(data);
    EXPECT_DOUBLE_EQ(data.dTopWid, 11.75);
    EXPECT_DOUBLE_EQ(data.dArmEndHei, 0.18);
    EXPECT_DOUBLE_EQ(data.dTopThick, 0.5);
    EXPECT_DOUBLE_EQ(data.dArmChopWid1, 2.0);
    EXPECT_DOUBLE_EQ(data.dArmChopHei2, 0.75);
    EXPECT_DOUBLE_EQ(data.dWebSlope, 0.0);
    EXPECT_DOUBLE_EQ(data.dTopChopWid, 0.7);
    EXPECT_DOUBLE_EQ(data.dTopChopHei, 0.45);
    EXPECT_DOUBLE_EQ(data.dTopChopWid2, 0.33); // a single chamfer leaves the second step alone
    EXPECT_DOUBLE_EQ(data.dBotChopWid, 0.6);
    EXPECT_DOUBLE_EQ(data.dRoomWid[0], 9.9);   // one cell: widths left alone
    EXPECT_DOUBLE_EQ(data.dDepth, 4.4);

    box.m_dRoomTopChopWidth = 0.0;
    box.m_dRoomTopChopHeigh = 0.0;
    box.m_dRoomTopChop1Width = 0.4;
    box.m_dRoomTopChop1Heigh = 0.2;
    box.m_dRoomTopChop2Width = 0.3;
    box.m_dRoomTopChop2Heigh = 0.1;
    box.m_iTopChopMode = 2;
    box.m_iTopChopHeighMode = 1;
    box.FillBoxSectionData(data);
    EXPECT_DOUBLE_EQ(data.dTopChopWid, 0.4);
    EXPECT_DOUBLE_EQ(data.dTopChopHei, 0.2);
    EXPECT_DOUBLE_EQ(data.dTopChopWid2, 0.3);
    EXPECT_DOUBLE_EQ(data.dTopChopHei2, 0.1);
    EXPECT_EQ(data.iMidChopMode, 2);
    EXPECT_EQ(data.iChopHeiMode, 1);
    EXPECT_EQ(box.GetRoomChopMode(), CKrEnum::ChopTwoStep);
    const auto messages = Messages(box);
    EXPECT_EQ(messages, (std::vector<CString>{L"E箱室顶板倒角宽小于等于0", L"E箱室顶板倒角高小于等于0"}));
}

TEST(BoxGriderSection, MoreCellsThanTheRecordHoldsWriteNoFurther)
{
    CKxBoxGriderSection box;
    box.m_dTopWidth = 60.0;
    box.m_iBoxCount = 14;
    CKrBoxSectionData data;
    box.FillBoxSectionData(data); // must not write past dRoomWid[9]
    EXPECT_EQ(data.iRoomNum, 14);
    EXPECT_DOUBLE_EQ(data.dRoomWid[9], box.GetMiddleBoxWidth());
}

TEST(BoxGriderSection, ModesAndChamferChoice)
{
    CKxBoxGriderSection box;
    EXPECT_EQ(box.GetArmChopMode(), CKrEnum::ChopTwoStep);
    box.m_dArmChop2Width = 0.0;
    EXPECT_EQ(box.GetArmChopMode(), CKrEnum::ChopTwoStep);
    box.m_dArmChop2Heigh = 0.0;
    EXPECT_EQ(box.GetArmChopMode(), CKrEnum::ChopOneStep);
    EXPECT_EQ(box.GetRoomChopMode(), CKrEnum::ChopOneStep);
    EXPECT_EQ(box.GetWebDirectMode(), CKrEnum::WebVertical);
    EXPECT_EQ(CKxBoxGriderSection::GetWebDirectMode(4.0), CKrEnum::WebInclined);

    box.m_iTopChopMode = 1;
    EXPECT_DOUBLE_EQ(box.GetTopChamferWidth(0, 1), 0.5);
    EXPECT_DOUBLE_EQ(box.GetTopChamferWidth(1, 1), 0.7);
    EXPECT_DOUBLE_EQ(box.GetTopChamferHeigh(0, 0), 0.5);
    box.m_iTopChopMode = 2;
    EXPECT_DOUBLE_EQ(box.GetTopChamferWidth(1, 0), 0.7);
    EXPECT_DOUBLE_EQ(box.GetTopChamferWidth(1, 1), 0.5);
    EXPECT_DOUBLE_EQ(box.GetTopChamferHeigh(1, 0), 0.45);
    box.m_iTopChopMode = 7;
    EXPECT_DOUBLE_EQ(box.GetTopChamferWidth(0, 1), 0.7);
}

TEST(BoxGriderSection, ScaleLeavesSlopeAndCount)
{
    CKxBoxGriderSection box;
    box.m_dWebSlope = 4.0;
    box.m_iBoxCount = 3;
    box *= 1000.0;
    EXPECT_DOUBLE_EQ(box.m_dWebSlope, 4.0);
    EXPECT_EQ(box.m_iBoxCount, 3);
    EXPECT_DOUBLE_EQ(box.m_dTopWidth, 11750.0);
    EXPECT_DOUBLE_EQ(box.m_dSpecialChopWidth, 500.0);
}

TEST(BoxGriderSection, Messages)
{
    CKxBoxGriderSection box;
    box.m_dArmChop1Heigh = 0.8; // above the second chamfer's 0.75
    box.m_dArmEndHeigh = 0.9;
    box.m_dArmChop2Width = 4.0; // 2 * (4 + 2) >= 11.75
    EXPECT_EQ(Messages(box), (std::vector<CString>{L"E二次倒角高小于一次倒角高", L"E一次倒角高小于悬臂端高",
                                                   L"E 2*（悬臂二次倒角宽+悬臂一次倒角宽）大于等于顶板宽"}));
    CKxBoxGriderSection cleared;
    cleared.ParamClear();
    EXPECT_EQ(Messages(cleared).size(), 10u); // every "<= 0" check
    EXPECT_DOUBLE_EQ(cleared.m_dSpecialChopWidth, 0.5);
}

TEST(BoxGriderSection, OlderVersionsFillTheLaterFields)
{
    CKxBoxGriderSection box;
    box.m_iTopChopMode = 2;
    box.m_dSpecialChopWidth = 0.9;
    box.m_iTopChopHeighMode = 1;
    Bytes v2 = StoredBytes(box);
    v2.resize(v2.size() - 4);
    v2[0] = 2;
    CKxBoxGriderSection read2;
    read2.m_iTopChopHeighMode = 1;
    LoadBytes(read2, v2);
    EXPECT_EQ(read2.m_iTopChopMode, 2);
    EXPECT_DOUBLE_EQ(read2.m_dSpecialChopWidth, 0.9);
    EXPECT_EQ(read2.m_iTopChopHeighMode, 0);
    EXPECT_EQ(read2.GetVersion(), 3);

    Bytes v1 = v2;
    v1.resize(v1.size() - 20);
    v1[0] = 1;
    CKxBoxGriderSection read1;
    read1.m_iTopChopMode = 1;
    read1.m_dSpecialChopHeigh = 0.25;
    read1.m_iTopChopHeighMode = 1;
    LoadBytes(read1, v1);
    EXPECT_EQ(read1.m_iTopChopMode, 1);
    EXPECT_DOUBLE_EQ(read1.m_dSpecialChopHeigh, 0.25);
    EXPECT_EQ(read1.m_iTopChopHeighMode, 0);
}

TEST(WebWidth, FinishThickFillsTheGap)
{
    CKxWebWidth web;
    const CKxLongitudinalStag stag;
    web.m_iSectCount = 9;
    EXPECT_EQ(web.FinishThick(stag.m_adSegmentLength, stag.m_iSegmentCount), 1);
    EXPECT_EQ(web.m_iSectCount, 15);
    EXPECT_DOUBLE_EQ(web.m_adSideThick[7], 0.7);
    EXPECT_DOUBLE_EQ(web.m_adMidThick[7], 0.7);
    EXPECT_DOUBLE_EQ(web.m_adSideThick[6], 0.8);
    EXPECT_DOUBLE_EQ(web.m_adSideThick[8], 0.6);
}

TEST(WebWidth, FillThickOverSeveralGaps)
{
    CKxWebWidth web;
    const double lengths[] = {1.0, 1.0, 2.0, 1.0, 1.0};
    double values[CKxWebWidth::MaxSectCount] = {1.0, 0.0, 0.0, 0.4, 0.0, 0.2};
    web.m_iSectCount = 6;
    EXPECT_EQ(web.FillThick(lengths, 5, values), 1);
    EXPECT_DOUBLE_EQ(values[1], 1.0 - 0.6 * 1.0 / 4.0);
    EXPECT_DOUBLE_EQ(values[2], 1.0 - 0.6 * 2.0 / 4.0);
    EXPECT_DOUBLE_EQ(values[4], 0.3);
}

TEST(WebWidth, NoFillWithoutBothEnds)
{
    CKxWebWidth web;
    const CKxLongitudinalStag stag;
    web.m_adSideThick[14] = 0.0;
    const double before7 = web.m_adSideThick[7];
    EXPECT_EQ(web.FillThick(stag.m_adSegmentLength, 14, web.m_adSideThick), 0);
    EXPECT_DOUBLE_EQ(web.m_adSideThick[7], before7);

    web.AutoAdjust(14);
    EXPECT_DOUBLE_EQ(web.m_adSideThick[14], 0.6);
    EXPECT_DOUBLE_EQ(web.m_adMidThick[14], 0.6);

    CKxWebWidth lonely;
    lonely.ParamClear();
    lonely.m_iSectCount = 15;
    lonely.m_adSideThick[0] = 0.8;
    lonely.AutoAdjust(14);
    EXPECT_DOUBLE_EQ(lonely.m_adSideThick[14], 0.0);
    lonely.AutoAdjust(30); // beyond the table: nothing
    lonely.AutoAdjust(-1);
}

struct SideFormCase
{
    const char* name;
    int mode;
    double slope;
    int form;
    double expected;
};

class SideWebForm : public ::testing::TestWithParam<SideFormCase>
{
};

TEST_P(SideWebForm, OfTheWebTableTheZeroBlockAndTheCastSegment)
{
    const SideFormCase& c = GetParam();
    CKxWebWidth web;
    web.m_iWebWidthMode = c.mode;
    web.m_dWebSlope = c.slope;
    web.SetSideThick(0, 0.5);
    EXPECT_NEAR(web.SideThick(0, c.form), c.expected, 1e-12);

    CKxZeroBlock zero;
    zero.m_iWebWidthMode = c.mode;
    zero.m_dWebSlope = c.slope;
    zero.SetSideThick(0.5);
    EXPECT_NEAR(zero.SideThick(c.form), c.expected, 1e-12);

    CKxSideSpanCast cast;
    cast.m_iWebWidthMode = c.mode;
    cast.m_dWebSlope = c.slope;
    cast.SetSideThick(0.5);
    EXPECT_NEAR(cast.SideThick(c.form), c.expected, 1e-12);

    const int oblique = c.mode == 1 && c.slope != 0.0 ? 1 : 0;
    EXPECT_EQ(web.ObliqueVerWid(), oblique);
    EXPECT_EQ(zero.ObliqueVerWid(), oblique);
    EXPECT_EQ(cast.ObliqueVerWid(), oblique);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, SideWebForm,
    ::testing::Values(SideFormCase{"NormalToHorizontal", 1, 4.0, 1, 0.5 * std::sqrt(17.0) / 4.0},
                      SideFormCase{"NormalAsNormal", 1, 4.0, 0, 0.5},
                      SideFormCase{"NormalAsStored", 1, 4.0, -1, 0.5},
                      SideFormCase{"HorizontalToNormal", 0, 4.0, 0, 0.5 * 4.0 / std::sqrt(17.0)},
                      SideFormCase{"HorizontalAsHorizontal", 0, 4.0, 1, 0.5},
                      SideFormCase{"VerticalWebNormal", 1, 0.0, 1, 0.5},
                      SideFormCase{"VerticalWebHorizontal", 0, 0.0, 0, 0.5},
                      SideFormCase{"AnyOtherFormIsHorizontal", 1, 4.0, 7, 0.5 * std::sqrt(17.0) / 4.0}),
    RowName());

TEST(WebWidth, GetWebWidthInterpolatesBetweenPoints)
{
    CKxWebWidth web;
    const CKxLongitudinalStag stag;
    web.FinishThick(stag.m_adSegmentLength, stag.m_iSegmentCount);
    EXPECT_DOUBLE_EQ(web.GetWebWidth(0.0, 1, stag.m_adSegmentLength, 14, -1), 0.8);
    EXPECT_DOUBLE_EQ(web.GetWebWidth(26.0, 1, stag.m_adSegmentLength, 14, -1), 0.7);
    EXPECT_NEAR(web.GetWebWidth(28.25, 0, stag.m_adSegmentLength, 14, -1), 0.64375, 1e-12);
    EXPECT_DOUBLE_EQ(web.GetWebWidth(56.5, 1, stag.m_adSegmentLength, 14, -1), 0.6);
    EXPECT_DOUBLE_EQ(web.GetWebWidth(56.6, 1, stag.m_adSegmentLength, 14, -1), 0.0);
    EXPECT_DOUBLE_EQ(web.GetWebWidth(-0.1, 1, stag.m_adSegmentLength, 14, -1), 0.0);
}

TEST(WebWidth, MessagesPerNegativeEntry)
{
    CKxWebWidth web;
    web.m_adSideThick[2] = -0.1;
    web.m_adSideThick[9] = -0.2;
    web.m_adMidThick[9] = -0.2;
    web.m_adSideThick[20] = -1.0; // beyond the points in use
    EXPECT_EQ(Messages(web),
              (std::vector<CString>{L"E边腹板厚度小于0", L"E边腹板厚度小于0", L"E中腹板厚度小于0"}));
    web.m_iSectCount = 0;
    EXPECT_EQ(Messages(web), std::vector<CString>{L"E腹板厚度截面个数小于等于0"});
}

class StoredWebPointCount : public ::testing::TestWithParam<int>
{
};

TEST_P(StoredWebPointCount, OutsideTheTableIsRefused)
{
    Bytes bytes = Concat({Int32Bytes(1), Int32Bytes(0), Int32Bytes(GetParam())});
    for (int i = 0; i < 60; ++i)
        bytes = Concat({bytes, DoubleBytes(0.5)});
    CKxWebWidth web;
    const Bytes before = StoredBytes(web);
    EXPECT_THROW(LoadBytes(web, bytes), CArchiveException);
    EXPECT_EQ(Hex(StoredBytes(web)), Hex(before));
}

INSTANTIATE_TEST_SUITE_P(WebWidth, StoredWebPointCount, ::testing::Values(-1, 31));

TEST(WebWidth, TextFormRoundTrip)
{
    CKxWebWidth web;
    web.m_iWebWidthMode = 1;
    web.m_iSectCount = 3;
    web.m_adMidThick[2] = 0.45;
    const std::string text = TextForm(web);
    EXPECT_NE(text.find("//"), std::string::npos);
    CKxWebWidth read;
    read.ParamClear();
    LoadText(read, text);
    EXPECT_EQ(read.m_iWebWidthMode, 1);
    EXPECT_EQ(read.m_iSectCount, 3);
    EXPECT_DOUBLE_EQ(read.m_adMidThick[2], 0.45);
    EXPECT_DOUBLE_EQ(read.m_adSideThick[0], 0.8);
}

TEST(ZeroBlock, ChamferChoiceAndMessages)
{
    CKxZeroBlock zero;
    zero.m_iTopChopMode = 2;
    EXPECT_DOUBLE_EQ(zero.GetTopChamferWidth(1, 0), 1.5);
    EXPECT_DOUBLE_EQ(zero.GetTopChamferWidth(1, 1), 0.5);
    EXPECT_DOUBLE_EQ(zero.GetTopChamferWidth(0, 0), 0.5);
    zero.m_iTopChopMode = 1;
    EXPECT_DOUBLE_EQ(zero.GetTopChamferWidth(0, 1), 0.5);
    EXPECT_DOUBLE_EQ(zero.GetTopChamferWidth(1, 1), 1.5);
    zero.m_iTopChopMode = 0;
    EXPECT_DOUBLE_EQ(zero.GetTopChamferWidth(0, 1), 1.5);
    EXPECT_DOUBLE_EQ(zero.GetTopChamferHeigh(0, 1), 0.28);

    zero.m_adOneTopChop[0] = 0.0;
    EXPECT_TRUE(Messages(zero).empty());
    zero.m_adOneTopChop[0] = -0.1;
    zero.m_adZeroBotChop[2] = -0.1;
    EXPECT_EQ(Messages(zero),
              (std::vector<CString>{L"E壹号块侧顶板倒角水平值小于0", L"E零号块侧底板倒角轴向值小于0"}));
}

TEST(ZeroBlock, ScaleAndStoredFields)
{
    CKxZeroBlock zero;
    zero.m_iZeroBlockType = 3;
    zero.m_iTopChopMode = 2;
    zero.m_iWebWidthMode = 1;
    zero.m_dWebSlope = 4.0;
    zero *= 2.0;
    EXPECT_DOUBLE_EQ(zero.m_dCrossBeamWidth, 10.0);
    EXPECT_DOUBLE_EQ(zero.m_adOneBotChop[1], 1.06);
    EXPECT_DOUBLE_EQ(zero.m_dRoomBotChopHeigh, 0.6);
    EXPECT_DOUBLE_EQ(zero.m_dSpecialChopWidth, 1.0);
    EXPECT_EQ(zero.m_iZeroBlockType, 3);
    EXPECT_EQ(zero.m_iTopChopMode, 2);
    EXPECT_EQ(zero.m_iWebWidthMode, 1);
    EXPECT_DOUBLE_EQ(zero.m_dWebSlope, 4.0);

    CKxZeroBlock read;
    LoadBytes(read, StoredBytes(zero));
    EXPECT_TRUE(SamePayload(read, zero));
    EXPECT_EQ(read.m_iWebWidthMode, 0); // not stored
    EXPECT_DOUBLE_EQ(read.m_dWebSlope, 0.0);
    const CKxZeroBlock copy(zero);
    EXPECT_EQ(copy.m_iWebWidthMode, 1);
    EXPECT_DOUBLE_EQ(copy.m_dWebSlope, 4.0);
}

TEST(ZeroBlock, VersionOneKeepsTheLaterFields)
{
    CKxZeroBlock source;
    Bytes v1 = StoredBytes(source);
    v1.resize(v1.size() - 20);
    v1[0] = 1;
    CKxZeroBlock read;
    read.m_iTopChopMode = 1;
    read.m_dSpecialChopHeigh = 0.7;
    EXPECT_EQ(LoadBytes(read, v1), v1.size());
    EXPECT_EQ(read.m_iTopChopMode, 1);
    EXPECT_DOUBLE_EQ(read.m_dSpecialChopHeigh, 0.7);
    EXPECT_EQ(read.GetVersion(), 2);
}

TEST(SideSpanCast, Messages)
{
    CKxSideSpanCast cast;
    cast.m_dMidWebWidth = 0.0;
    cast.m_dWebTransLength = 0.0;
    EXPECT_TRUE(Messages(cast).empty());
    cast.ParamClear();
    EXPECT_EQ(Messages(cast).size(), 8u);
}

TEST(AncillaryDetails, MessagesAndFlags)
{
    CKxGirderChannels channel;
    channel.m_iExist = 0;
    channel.m_dWidth = 0.0;
    EXPECT_EQ(Messages(channel), std::vector<CString>{L"E人洞宽度小于等于0"});

    CKxGirderChannels scaled;
    scaled *= 1000.0;
    EXPECT_DOUBLE_EQ(scaled.m_dWidth, 1000.0);
    EXPECT_DOUBLE_EQ(scaled.m_dChopHeigh, 200.0);
    EXPECT_DOUBLE_EQ(scaled.m_dStyle2Rise, 200.0);
    EXPECT_DOUBLE_EQ(scaled.m_dStyle4Rise, 250.0);
    EXPECT_EQ(scaled.m_iTopStyle, 1);
    EXPECT_EQ(scaled.m_iBotStyle, 1);
    EXPECT_EQ(scaled.m_iExist, 1);

    CKxMidSpanDiaphragm diaphragm;
    diaphragm.ParamClear();
    EXPECT_EQ(diaphragm.m_iExist, 0);
    EXPECT_EQ(Messages(diaphragm).size(), 7u);

    CKxDripChannel drip;
    drip.m_dRadius = 0.0;
    EXPECT_EQ(Messages(drip), std::vector<CString>{L"E滴水槽半径小于等于0"});

    CKxAirVent vent;
    vent.ParamClear();
    EXPECT_EQ(Messages(vent),
              (std::vector<CString>{L"E腹板通气孔直径小于等于0", L"E腹板通气孔距离顶板距离小于等于0"}));
    CKxWeepHole weep;
    weep.m_dDistance = -1.0;
    EXPECT_EQ(Messages(weep), std::vector<CString>{L"E底板泄水孔距离中线小于等于0"});
    CKxCheckHole check;
    check.m_dDiameter = 0.0;
    EXPECT_EQ(Messages(check), std::vector<CString>{L"E检查孔直径小于等于0"});
}

TEST(AncillaryDetails, ManholeLayoutAndTextNote)
{
    CKxGirderChannels channel;
    channel.m_iTopStyle = 3;
    const Bytes expected = Concat({Int32Bytes(1), Int32Bytes(3), Int32Bytes(1), DoubleBytes(1.0), DoubleBytes(1.0),
                                   DoubleBytes(0.2), DoubleBytes(0.2), DoubleBytes(0.2), DoubleBytes(0.25),
                                   Int32Bytes(1)});
    EXPECT_EQ(Hex(StoredBytes(channel)), Hex(expected));
    const std::string text = TextForm(channel);
    EXPECT_NE(text.find("//"), std::string::npos);
    CKxGirderChannels read;
    read.ParamClear();
    LoadText(read, text);
    EXPECT_TRUE(SamePayload(read, channel));
}

namespace
{
template <typename T>
class MemberTextForm : public ::testing::Test
{
};
using MemberClasses =
    ::testing::Types<CKxLongitudinalStag, CKxExpaJointRabet, CKxBeamDepth, CKxBasePlateThick, CKxBoxGriderSection,
                     CKxWebWidth, CKxSideSpanCast, CKxZeroBlock, CKxAirVent, CKxWeepHole, CKxCheckHole,
                     CKxDripChannel, CKxGirderChannels, CKxMidSpanDiaphragm>;
TYPED_TEST_SUITE(MemberTextForm, MemberClasses);
} // namespace

TYPED_TEST(MemberTextForm, RoundTripOrVersionLineAlone)
{
    const TypeParam source;
    const std::string text = TextForm(source);
    TypeParam read;
    read.ParamClear();
    const Bytes cleared = StoredBytes(read);
    LoadText(read, text);
    if (source.GetVersion() == 1)
    {
        EXPECT_TRUE(SamePayload(read, source));
    }
    else
    {
        EXPECT_EQ(text, std::to_string(source.GetVersion()) + "\n");
        EXPECT_EQ(Hex(StoredBytes(read)), Hex(cleared));
    }
}

TEST(WebWidth, LastPointStaysInsideTheTable)
{
    CKxWebWidth web;
    web.m_iSectCount = INT_MIN;
    EXPECT_DOUBLE_EQ(web.LastSideThick(1), 0.0);
    EXPECT_DOUBLE_EQ(web.LastMidThick(), 0.0);
    web.m_iSectCount = 45;
    web.m_adSideThick[29] = 0.45;
    web.m_adMidThick[29] = 0.35;
    EXPECT_DOUBLE_EQ(web.LastSideThick(-1), 0.45);
    EXPECT_DOUBLE_EQ(web.LastMidThick(), 0.35);
    EXPECT_DOUBLE_EQ(web.SideThick(30, -1), 0.0);
    EXPECT_DOUBLE_EQ(web.SideThick(-1, -1), 0.0);
}

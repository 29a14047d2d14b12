#include "CKxContour.h"
#include "CKxProjectContour.h"
#include "CKxTrigidContour.h"
#include "CKxVersionTooNew.h"
#include "DataBytes.h"
#include "MessageSink.h"
#include "PlatformException.h"
#include "RowName.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
bool Has(const std::vector<CString>& messages, const wchar_t* message)
{
    return std::find(messages.begin(), messages.end(), CString(message)) != messages.end();
}

const wchar_t* const CellTopMessage =
    L"E箱室顶板宽 — 2*（一次倒角宽+二次倒角宽）— 2*边腹板宽 —（箱室个数—1）*中腹板宽 — "
    L"2*箱室个数*（箱室顶板倒角宽或者箱室顶板一次倒角宽+箱室顶板二次倒角宽中最大值） <= 0";

// Where the stored contour part puts its web-thickness table: version,
// then the members before it in their frames.
constexpr size_t WebWidthOffset = 4 + 160 + 36 + 60 + 52 + 168;
} // namespace

TEST(Contour, InitModulusOnTheDefaults)
{
    CKxContour contour;
    contour.m_WebWidth.m_iSectCount = 8;
    EXPECT_EQ(contour.InitModulus(), 1);
    EXPECT_DOUBLE_EQ(contour.GetDepthVaryLength(), 56.5);
    EXPECT_DOUBLE_EQ(contour.GetPlateVaryLength(), 56.5);
    EXPECT_DOUBLE_EQ(contour.m_BeamDepth.m_dCoef, 4.2 / std::pow(56.5, 1.8));
    EXPECT_DOUBLE_EQ(contour.m_BasePlateThick.m_dCoef, 1.0 / std::pow(56.5, 1.8));
    EXPECT_EQ(contour.m_WebWidth.m_iSectCount, 15);
    EXPECT_DOUBLE_EQ(contour.m_WebWidth.m_adSideThick[7], 0.7);
    EXPECT_DOUBLE_EQ(contour.m_WebWidth.m_adMidThick[7], 0.7);
}

struct ZoneCase
{
    const char* name;
    int start;
    double length;
};

class ContourZone : public ::testing::TestWithParam<ZoneCase>
{
};

TEST_P(ContourZone, LengthHandedToBothLaws)
{
    CKxContour contour;
    contour.m_BeamDepth.m_iVaryStart = GetParam().start;
    contour.InitModulus();
    EXPECT_DOUBLE_EQ(contour.GetDepthVaryLength(), GetParam().length);
    EXPECT_DOUBLE_EQ(contour.GetPlateVaryLength(), GetParam().length);
    if (GetParam().length > 0.0)
    {
        EXPECT_DOUBLE_EQ(contour.m_BeamDepth.GetHeigh(GetParam().length), 7.2);
    }
}

INSTANTIATE_TEST_SUITE_P(Starts, ContourZone,
                         ::testing::Values(ZoneCase{"Zero", 0, 56.5}, ZoneCase{"ClosureCentre", 10, 57.5},
                                           ZoneCase{"TwoSegments", 2, 47.5}, ZoneCase{"Twenty", 20, 0.0}),
                         RowName());

TEST(Contour, SlabOwnLengthAndExtend)
{
    CKxContour contour;
    contour.m_BasePlateThick.m_iOwnVaryLength = 1;
    contour.m_BasePlateThick.m_dVaryLength = 10.0;
    contour.m_BeamDepth.SetEquation(L"y=0.001*x^2+3");
    contour.InitModulusExtend();
    EXPECT_DOUBLE_EQ(contour.GetPlateVaryLength(), 10.0);
    EXPECT_DOUBLE_EQ(contour.m_BasePlateThick.GetThick(10.0), 1.3);
    EXPECT_EQ(contour.m_BeamDepth.m_iEquationMode, 1);
    EXPECT_DOUBLE_EQ(contour.m_BeamDepth.m_dPierHeigh, 0.001 * 56.5 * 56.5 + 3.0);
}

TEST(Contour, AutoAdjust)
{
    CKxContour contour;
    contour.m_BoxGriderSection.m_dArmChop2Width = 1.0;
    contour.m_BoxGriderSection.m_dArmChop2Heigh = 0.0;
    contour.m_BoxGriderSection.m_dRoomTopChop1Width = 0.0;
    contour.m_BoxGriderSection.m_dRoomTopChop1Heigh = 0.3;
    contour.m_BoxGriderSection.m_dRoomTopChop2Width = 0.2;
    contour.m_BoxGriderSection.m_dRoomTopChop2Heigh = 0.1;
    contour.m_WebWidth.m_adSideThick[14] = 0.0;
    EXPECT_EQ(contour.AutoAdjust(), 1);
    EXPECT_DOUBLE_EQ(contour.m_BoxGriderSection.m_dArmChop2Width, 0.0);
    EXPECT_DOUBLE_EQ(contour.m_BoxGriderSection.m_dRoomTopChop1Heigh, 0.0);
    EXPECT_DOUBLE_EQ(contour.m_BoxGriderSection.m_dRoomTopChop2Width, 0.2);
    EXPECT_DOUBLE_EQ(contour.m_BoxGriderSection.m_dArmChop1Width, 2.0);
    EXPECT_DOUBLE_EQ(contour.m_WebWidth.m_adSideThick[14], 0.6);
}

TEST(Contour, CrossChecks)
{
    CKxContour contour;
    EXPECT_TRUE(Messages(contour).empty());

    contour.m_ZeroBlock.m_dCrossBeamWidth = 5.0000001;
    contour.m_SideSpanCast.m_dTopTransLength = 3.04;       // 5 - 0.16 - 1.8 - 3.04 = 0
    contour.m_SideSpanCast.m_dArmThickenHeigh = 3.0;       // the mid-span depth
    contour.m_ZeroBlock.m_adOneTopChop[0] = 3.6;           // segment 1 is 3.5
    contour.m_ZeroBlock.m_adOneBotChop[0] = 3.6;
    contour.m_BoxGriderSection.m_dRoomTopChopWidth = 2.075; // 5.75 - 1.6 - 2 * 2.075 = 0
    EXPECT_EQ(Messages(contour),
              (std::vector<CString>{L"E墩顶横梁的宽度与零号块宽度不相等", CellTopMessage,
                                    L"E边跨现浇段长 - 伸缩缝预留值 - 端横梁宽度 – 顶板厚度过渡段长度小于等于零",
                                    L"E边跨现浇段悬臂加厚高度大于等于跨中梁高",
                                    L"E壹号块侧顶板倒角水平值应小于一号梁段长",
                                    L"E壹号块侧底板倒角水平值应小于一号梁段长"}));
}

TEST(Contour, WidthChecksAllowRoundingOnly)
{
    CKxContour contour;
    contour.m_ZeroBlock.m_dCrossBeamWidth = 5.0 + 1e-12;
    contour.m_BoxGriderSection.m_dRoomTopChopWidth = 2.075 - 1e-12;
    const auto messages = Messages(contour);
    EXPECT_FALSE(Has(messages, L"E墩顶横梁的宽度与零号块宽度不相等"));
    EXPECT_TRUE(Has(messages, CellTopMessage));
    contour.m_BoxGriderSection.m_dRoomTopChopWidth = 2.07;
    EXPECT_FALSE(Has(Messages(contour), CellTopMessage));
}

TEST(Contour, CellTopWidthUsesHorizontalSideWebsAndMiddleWebs)
{
    CKxContour contour;
    contour.m_BoxGriderSection.m_iBoxCount = 2;
    contour.m_BoxGriderSection.m_dRoomTopChopWidth = 0.5;
    // 5.75 - 1.6 - 0.8 - 4 * 0.5 = 1.35 > 0
    EXPECT_FALSE(Has(Messages(contour), CellTopMessage));
    contour.m_WebWidth.m_adMidThick[0] = 2.15;
    EXPECT_TRUE(Has(Messages(contour), CellTopMessage));
    contour.m_WebWidth.m_adMidThick[0] = 0.8;
    contour.m_WebWidth.m_iWebWidthMode = 1;
    contour.m_WebWidth.m_dWebSlope = 0.5; // normal 0.8 is sqrt(5) * 0.8 wide
    EXPECT_TRUE(Has(Messages(contour), CellTopMessage));
}

TEST(Contour, LawsWithoutAValueOverTheirZone)
{
    CKxContour contour;
    contour.m_BeamDepth.m_iVaryStart = 20;
    EXPECT_EQ(Messages(contour), (std::vector<CString>{L"E梁高变化段长度小于等于0", L"E底板厚变化段长度小于等于0"}));

    CKxContour arc;
    arc.m_BeamDepth.m_iEquationMode = 2;
    arc.m_BeamDepth.m_dRadius = 28.0; // the chord is about 56.66
    arc.m_BasePlateThick.m_iEquationMode = 2;
    arc.m_BasePlateThick.m_dRadius = 28.2; // the chord is about 56.51
    EXPECT_EQ(Messages(arc), (std::vector<CString>{L"E梁高圆弧半径小于弦长的一半", L"E底板厚圆弧半径小于弦长的一半"}));
    arc.m_BeamDepth.m_dRadius = 28.5;
    arc.m_BasePlateThick.m_dRadius = 28.5;
    EXPECT_TRUE(Messages(arc).empty());
}

TEST(Contour, ReadingKeepsTheMembersInStep)
{
    CKxContour stored;
    stored.m_BoxGriderSection.m_dWebSlope = 4.0;
    stored.m_WebWidth.m_iWebWidthMode = 1;
    stored.m_WebWidth.m_iSectCount = 9;
    stored.m_LongitudinalStag.m_iSegmentCount = 12;
    CKxContour read;
    const Bytes bytes = StoredBytes(stored);
    EXPECT_EQ(LoadBytes(read, bytes), bytes.size());
    EXPECT_EQ(read.m_WebWidth.m_iSectCount, 13);
    EXPECT_DOUBLE_EQ(read.m_WebWidth.m_dWebSlope, 4.0);
    EXPECT_DOUBLE_EQ(read.m_ZeroBlock.m_dWebSlope, 4.0);
    EXPECT_DOUBLE_EQ(read.m_SideSpanCast.m_dWebSlope, 4.0);
    EXPECT_EQ(read.m_ZeroBlock.m_iWebWidthMode, 1);
    EXPECT_EQ(read.m_SideSpanCast.m_iWebWidthMode, 1);

    const CKxContour copy(read);
    EXPECT_DOUBLE_EQ(copy.m_ZeroBlock.m_dWebSlope, 4.0);
    EXPECT_EQ(copy.m_SideSpanCast.m_iWebWidthMode, 1);
}

TEST(Contour, StoredOrderOfTheMembers)
{
    CKxContour contour;
    contour.m_LongitudinalStag.m_iSegmentCount = 3;
    contour.m_MidSpanDiaphragm.m_iExist = 0;
    Bytes expected = Int32Bytes(1);
    for (const CKxDataOperator* member : std::initializer_list<const CKxDataOperator*>{
             &contour.m_LongitudinalStag, &contour.m_ExpaJointRabet, &contour.m_BeamDepth, &contour.m_BasePlateThick,
             &contour.m_BoxGriderSection, &contour.m_WebWidth, &contour.m_SideSpanCast, &contour.m_ZeroBlock,
             &contour.m_AirVent, &contour.m_WeepHole, &contour.m_CheckHole, &contour.m_DripChannel,
             &contour.m_GirderChannels[0], &contour.m_GirderChannels[1], &contour.m_GirderChannels[2],
             &contour.m_MidSpanDiaphragm})
        expected = Concat({expected, StoredBytes(*member)});
    EXPECT_EQ(Hex(StoredBytes(contour)), Hex(expected));
}

TEST(Contour, ThirtySegmentsAreRefusedAsTheWebTablesHoldThirtyPoints)
{
    CKxContour stored;
    stored.m_LongitudinalStag.m_iSegmentCount = 30;
    for (double& length : stored.m_LongitudinalStag.m_adSegmentLength)
        length = 2.0;
    CKxContour read;
    read.m_AirVent.m_dDiameter = 0.25;
    const Bytes before = StoredBytes(read);
    try
    {
        LoadBytes(read, StoredBytes(stored));
        FAIL() << "30 segments were read";
    }
    catch (const CArchiveException& e)
    {
        EXPECT_EQ(e.m_cause, CArchiveException::badSchema);
    }
    EXPECT_EQ(Hex(StoredBytes(read)), Hex(before));
    EXPECT_EQ(read.m_WebWidth.m_iSectCount, 15);

    stored.m_LongitudinalStag.m_iSegmentCount = 29;
    LoadBytes(read, StoredBytes(stored));
    EXPECT_EQ(read.m_WebWidth.m_iSectCount, 30);
}

TEST(Contour, ADamagedWebTableIsRefusedWholesale)
{
    CKxContour stored;
    Bytes bytes = StoredBytes(stored);
    const Bytes count = Int32Bytes(31);
    std::copy(count.begin(), count.end(), bytes.begin() + WebWidthOffset + 8); // version, mode, count
    CKxContour read;
    read.m_LongitudinalStag.m_iSegmentCount = 5;
    EXPECT_THROW(LoadBytes(read, bytes), CArchiveException);
    EXPECT_EQ(read.m_LongitudinalStag.m_iSegmentCount, 5);
}

TEST(Contour, ANewerMemberLeavesThePartUnchanged)
{
    CRecordingMessageSink sink;
    CScopedMessageSink scope(sink);
    Bytes bytes = StoredBytes(CKxContour());
    bytes[WebWidthOffset] = 2; // web thickness is of version 1
    CKxContour read;
    read.m_LongitudinalStag.m_iSegmentCount = 5;
    EXPECT_THROW(LoadBytes(read, bytes), CKxVersionTooNew);
    EXPECT_EQ(read.m_LongitudinalStag.m_iSegmentCount, 5);
}

TEST(Contour, SlabEquationSurvivesStoreAndLoad)
{
    CKxContour stored;
    ASSERT_EQ(stored.m_BasePlateThick.SetEquation(L"y=0.0003*x^2+0.3"), 1);
    CKxContour read;
    LoadBytes(read, StoredBytes(stored));
    EXPECT_EQ(read.m_BasePlateThick.m_iEquationMode, 0);
    EXPECT_NEAR(read.m_BasePlateThick.m_dCoef, 0.0003, 1e-15);
    EXPECT_NEAR(read.m_BasePlateThick.m_dConst, 0.3, 1e-15);
    EXPECT_NEAR(read.m_BasePlateThick.GetThick(20.0), 0.42, 1e-12);
    // The stored end thicknesses are those of the equation over the zone.
    EXPECT_NEAR(read.m_BasePlateThick.m_dPierThick, 0.0003 * 56.5 * 56.5 + 0.3, 1e-12);
    // Storing does not change the object itself.
    EXPECT_DOUBLE_EQ(stored.m_BasePlateThick.m_dPierThick, 1.3);
}

TEST(Contour, TextFormRoundTrip)
{
    CKxContour stored;
    stored.m_LongitudinalStag.m_iSegmentCount = 10;
    stored.m_AirVent.m_dDiameter = 0.15;
    stored.m_GirderChannels[2].m_iExist = 0;
    stored.m_WebWidth.m_iWebWidthMode = 1;
    CKxContour read;
    LoadText(read, TextForm(stored));
    EXPECT_EQ(read.m_LongitudinalStag.m_iSegmentCount, 10);
    EXPECT_DOUBLE_EQ(read.m_AirVent.m_dDiameter, 0.15);
    EXPECT_EQ(read.m_GirderChannels[2].m_iExist, 0);
    EXPECT_EQ(read.m_WebWidth.m_iSectCount, 11);
    EXPECT_EQ(read.m_ZeroBlock.m_iWebWidthMode, 1);
}

TEST(Contour, ScaleReachesEveryMember)
{
    CKxContour contour;
    contour *= 1000.0;
    EXPECT_DOUBLE_EQ(contour.m_LongitudinalStag.m_adSegmentLength[0], 3500.0);
    EXPECT_DOUBLE_EQ(contour.m_BeamDepth.m_dPierHeigh, 7200.0);
    EXPECT_DOUBLE_EQ(contour.m_BasePlateThick.m_dMidThick, 300.0);
    EXPECT_DOUBLE_EQ(contour.m_WebWidth.m_adSideThick[0], 800.0);
    EXPECT_DOUBLE_EQ(contour.m_GirderChannels[2].m_dWidth, 1000.0);
    EXPECT_DOUBLE_EQ(contour.m_MidSpanDiaphragm.m_dWidth, 700.0);
}

TEST(ProjectContour, DefaultsAndContourInit)
{
    CKxProjectContour view;
    EXPECT_EQ(view.BoxCount(), 1);
    view.ContourInit();
    EXPECT_DOUBLE_EQ(view.m_TransSlope.m_dCrownDist, 5.745);
    EXPECT_DOUBLE_EQ(view.m_TrigidContour[0].m_ZeroBlock.m_dCrossBeamWidth, 5.0);

    view.m_TransSlope.m_dCrownDist = 0.0;
    view.m_BoxGriderSection.m_dTopWidth = 12.0;
    view.m_TrigidContour[0].m_ZeroBlock.m_dCrossBeamWidth = 0.0;
    view.m_TrigidContour[0].m_LongitudinalStag.m_dZeroBlockLength = 6.0;
    view.ContourInit();
    EXPECT_DOUBLE_EQ(view.m_TransSlope.m_dCrownDist, 6.0);
    EXPECT_DOUBLE_EQ(view.m_TrigidContour[0].m_ZeroBlock.m_dCrossBeamWidth, 6.0);
}

TEST(ProjectContour, InitAndClearKeepTheSampler)
{
    CKxProjectContour view;
    view.m_TrigidContour[0].m_LongitudinalStag.m_iSegmentCount = 7;
    view.m_AirVent.m_dDiameter = 0.3;
    view.ParamInit();
    EXPECT_DOUBLE_EQ(view.m_AirVent.m_dDiameter, 0.1);
    EXPECT_EQ(view.m_TrigidContour[0].m_LongitudinalStag.m_iSegmentCount, 7);
    view.ParamClear();
    EXPECT_DOUBLE_EQ(view.m_AirVent.m_dDiameter, 0.0);
    EXPECT_DOUBLE_EQ(view.m_BoxGriderSection.m_dSpecialChopWidth, 0.5);
    EXPECT_EQ(view.m_TrigidContour[0].m_LongitudinalStag.m_iSegmentCount, 7);

    const CKxProjectContour copy(view);
    EXPECT_EQ(copy.m_TrigidContour[0].m_LongitudinalStag.m_iSegmentCount, 7);
    EXPECT_DOUBLE_EQ(copy.m_AirVent.m_dDiameter, 0.0);
}

TEST(ProjectContour, ScaleReachesTheSampler)
{
    CKxProjectContour view;
    view.m_BoxGriderSection.m_iBoxCount = 3;
    view *= 1000.0;
    EXPECT_DOUBLE_EQ(view.m_TrigidContour[0].m_LongitudinalStag.m_adSegmentLength[0], 3500.0);
    EXPECT_DOUBLE_EQ(view.m_SpanLayout.m_dMidSpan, 120000.0);
    EXPECT_DOUBLE_EQ(view.m_SpanLayout.m_dSideSpan, 66000.0);
    EXPECT_DOUBLE_EQ(view.m_GirderChannels[1].m_dHeigh, 1000.0);
    EXPECT_EQ(view.BoxCount(), 3);
}

TEST(ProjectContour, CaculateZeroChannels)
{
    CKxProjectContour view;
    // Segment 1 runs from depth h1 at the joint to 7.2 at the face; its
    // bottom chamfer 1.5 along and 0.53 up sits on the slab at station 56.
    const double h1 = 3.0 + 4.2 * std::pow(53.0 / 56.5, 1.8);
    const double slab = 0.3 + std::pow(55.0 / 56.5, 1.8);
    const double expected = (7.2 - h1) * 1.5 / 3.5 + slab + 0.53;
    EXPECT_NEAR(view.CaculateZeroChannels(), expected, 1e-9);

    view.m_TrigidContour[0].m_ZeroBlock.m_dBotThick = 2.0; // the zero block's own chamfer is higher
    EXPECT_NEAR(view.CaculateZeroChannels(), 2.5, 1e-12);

    CKxProjectContour scaled;
    scaled *= 1000.0;
    EXPECT_NEAR(scaled.CaculateZeroChannels(), 1000.0 * expected, 1e-6);
}

// Every contour member and the contour itself: clearing, copying, storing and scaling.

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

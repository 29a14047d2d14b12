#include "CKxGeneral.h"
#include "DataBytes.h"
#include "GoldenFile.h"
#include "MessageSink.h"
#include "RowName.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <limits>

namespace
{
template <typename T>
class GeneralFamily : public ::testing::Test
{
};
using GeneralClasses = ::testing::Types<CKxGeneral, CKxProjectInfo, CKxSpanLayout, CKxSupportSet, CKxTransSlope,
                                        CKxDrawControl, CKxDrawScale>;
TYPED_TEST_SUITE(GeneralFamily, GeneralClasses);
} // namespace

TYPED_TEST(GeneralFamily, ClearCopyAndInitKeepOneSourceOfDefaults)
{
    const TypeParam defaults;
    EXPECT_EQ(defaults.GetVersion(), 1);

    TypeParam cleared;
    cleared.ParamClear();
    EXPECT_EQ(cleared.GetVersion(), 1);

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

TEST(General, Defaults)
{
    const CKxGeneral g;
    EXPECT_EQ(g.m_ProjectInfo.m_strProjectName, CString(L"Halvern高速公路"));
    EXPECT_EQ(g.m_ProjectInfo.m_strBridgeName, CString(L"Halvern特大桥"));
    EXPECT_EQ(g.m_ProjectInfo.m_strRemark, CString(L"Brenmor大跨度变截面箱梁绘图系统测试数据"));
    EXPECT_EQ(g.m_SpanLayout.m_iStructureType, 1);
    EXPECT_EQ(g.m_SpanLayout.m_dSideSpan, 66.0);
    EXPECT_EQ(g.m_SpanLayout.m_dMidSpan, 120.0);
    EXPECT_EQ(g.m_SpanLayout.m_iMidSpanCount, 1);
    EXPECT_EQ(g.m_SupportSet.m_dEndDistance, 0.72);
    EXPECT_EQ(g.m_SupportSet.m_iSupportCount, 2);
    EXPECT_EQ(g.m_SupportSet.m_iPierSupportCount, 2);
    EXPECT_EQ(g.m_SupportSet.m_dSupportEdge, 0.723);
    EXPECT_EQ(g.m_SupportSet.m_dPierSupportEdge, 1.0);
    EXPECT_EQ(g.m_TransSlope.m_dCrownDist, 5.745);
    EXPECT_EQ(g.m_TransSlope.m_dLeftSlope, 0.02);
    EXPECT_EQ(g.m_TransSlope.m_dRightSlope, -0.02);
    EXPECT_EQ(g.m_DrawControl.m_strDrawStyle, CString(L"缺省"));
    EXPECT_EQ(g.m_DrawControl.m_iFramePathMode, 1);
    EXPECT_TRUE(g.m_DrawControl.m_strFrameFile.IsEmpty());
    EXPECT_EQ(g.m_DrawControl.m_iGroup, 1);
    const double scales[CKxDrawScale::ScaleCount] = {200, 100, 100, 100, 200, 100, 50, 50, 50, 50, 50};
    for (int i = 0; i < CKxDrawScale::ScaleCount; ++i)
        EXPECT_EQ(g.m_DrawScale.*CKxDrawScale::Scales[i], scales[i]) << i;
    EXPECT_TRUE(Messages(g).empty());
}

TEST(General, ClearedValues)
{
    CKxGeneral g;
    g.ParamClear();
    EXPECT_TRUE(g.m_ProjectInfo.m_strProjectName.IsEmpty());
    EXPECT_EQ(g.m_SpanLayout.m_iStructureType, 0);
    EXPECT_EQ(g.m_SpanLayout.m_dSideSpan, 0.0);
    EXPECT_EQ(g.m_SupportSet.m_iPierSupportCount, 0);
    EXPECT_EQ(g.m_TransSlope.m_dRightSlope, 0.0);
    EXPECT_EQ(g.m_DrawControl.m_strDrawStyle, CString(L"缺省"));
    EXPECT_EQ(g.m_DrawControl.m_iFramePathMode, 0);
    EXPECT_EQ(g.m_DrawControl.m_iGroup, 0);
    for (auto scale : CKxDrawScale::Scales)
        EXPECT_EQ(g.m_DrawScale.*scale, 0.0);
}

TEST(General, MemberPayloadBytes)
{
    EXPECT_EQ(Hex(StoredBytes(CKxSpanLayout())),
              Hex(Concat({Int32Bytes(1), Int32Bytes(1), DoubleBytes(66.0), DoubleBytes(120.0), Int32Bytes(1)})));
    EXPECT_EQ(Hex(StoredBytes(CKxSupportSet())),
              Hex(Concat({Int32Bytes(1), DoubleBytes(0.72), Int32Bytes(2), Int32Bytes(2), DoubleBytes(0.723), DoubleBytes(1.0)})));
    EXPECT_EQ(Hex(StoredBytes(CKxTransSlope())),
              Hex(Concat({Int32Bytes(1), DoubleBytes(5.745), DoubleBytes(0.02), DoubleBytes(-0.02)})));
    EXPECT_EQ(Hex(StoredBytes(CKxProjectInfo())),
              Hex(Concat({Int32Bytes(1), StringBytes(L"Halvern高速公路"), StringBytes(L"Halvern特大桥"),
                          StringBytes(L"Brenmor大跨度变截面箱梁绘图系统测试数据")})));
    CKxDrawControl control;
    control.m_strFrameFile = L"TK\\frame.dwg";
    control.m_iGroup = 0;
    EXPECT_EQ(Hex(StoredBytes(control)),
              Hex(Concat({Int32Bytes(1), StringBytes(L"缺省"), Int32Bytes(1), StringBytes(L"TK\\frame.dwg"), Int32Bytes(0)})));
    EXPECT_EQ(Hex(StoredBytes(CKxDrawScale())),
              Hex(Concat({Int32Bytes(1), DoubleBytes(200), DoubleBytes(100), DoubleBytes(100), DoubleBytes(100),
                          DoubleBytes(200), DoubleBytes(100), DoubleBytes(50), DoubleBytes(50), DoubleBytes(50),
                          DoubleBytes(50), DoubleBytes(50)})));
}

TEST(General, PayloadIsTheMembersInTheirFramesInOrder)
{
    const CKxGeneral g;
    const Bytes expected = Concat({Int32Bytes(1), StoredBytes(g.m_ProjectInfo), StoredBytes(g.m_SpanLayout),
                                   StoredBytes(g.m_SupportSet), StoredBytes(g.m_TransSlope), StoredBytes(g.m_DrawControl),
                                   StoredBytes(g.m_DrawScale)});
    EXPECT_EQ(Hex(StoredBytes(g)), Hex(expected));
    const Bytes bytes = StoredBytes(g);
    EXPECT_TRUE(MatchesGolden("golden/general_default.bin", std::string(bytes.begin(), bytes.end())));
}

TEST(General, ChangedValuesRoundTrip)
{
    CKxGeneral g;
    g.m_ProjectInfo.m_strRemark = CString(L'注', 300); // a length of 300 needs the 16-bit form
    g.m_SpanLayout.m_iMidSpanCount = 3;
    g.m_SupportSet.m_dEndDistance = 0.6;
    g.m_TransSlope.m_dRightSlope = 0.015;
    g.m_DrawControl.m_strFrameFile = L"/frames/TK.dxf";
    g.m_DrawScale.m_dSteelDiaphragm = 62.5;
    CKxGeneral back;
    const Bytes bytes = StoredBytes(g);
    EXPECT_EQ(LoadBytes(back, bytes), bytes.size());
    EXPECT_TRUE(SamePayload(back, g));
    EXPECT_EQ(back.m_ProjectInfo.m_strRemark.GetLength(), 300);
    EXPECT_EQ(back.m_DrawScale.m_dSteelDiaphragm, 62.5);
}

namespace
{
struct MessageRow
{
    const char* name;
    void (*change)(CKxGeneral&);
    std::vector<const wchar_t*> expected;
};

class GeneralMessages : public ::testing::TestWithParam<MessageRow>
{
};
} // namespace

TEST_P(GeneralMessages, ConditionGivesItsMessage)
{
    CKxGeneral g;
    GetParam().change(g);
    std::vector<CString> expected;
    for (const wchar_t* text : GetParam().expected)
        expected.emplace_back(text);
    EXPECT_EQ(Messages(g), expected);
}

INSTANTIATE_TEST_SUITE_P(
    General, GeneralMessages,
    ::testing::Values(
        MessageRow{"SideSpanZero", [](CKxGeneral& g) { g.m_SpanLayout.m_dSideSpan = 0; }, {L"E边跨跨径小于等于0"}},
        MessageRow{"SideSpanNegative", [](CKxGeneral& g) { g.m_SpanLayout.m_dSideSpan = -1; }, {L"E边跨跨径小于等于0"}},
        MessageRow{"MidSpanZero", [](CKxGeneral& g) { g.m_SpanLayout.m_dMidSpan = 0; }, {L"E中跨跨径小于等于0"}},
        MessageRow{"EndDistanceZeroPasses", [](CKxGeneral& g) { g.m_SupportSet.m_dEndDistance = 0; }, {}},
        MessageRow{"EndDistanceNegative", [](CKxGeneral& g) { g.m_SupportSet.m_dEndDistance = -0.01; }, {L"E支座距离梁端小于0"}},
        MessageRow{"AbutmentEdgeNegative", [](CKxGeneral& g) { g.m_SupportSet.m_dSupportEdge = -0.1; }, {L"E台顶支座边距0"}},
        MessageRow{"PierEdgeNegative", [](CKxGeneral& g) { g.m_SupportSet.m_dPierSupportEdge = -0.1; }, {L"E墩顶支座边距0"}},
        MessageRow{"BothSlopesFallOutward", [](CKxGeneral& g) { g.m_TransSlope.m_dLeftSlope = -0.02; }, {L"E检查横坡数据"}},
        MessageRow{"NaNSpanPasses", [](CKxGeneral& g) { g.m_SpanLayout.m_dSideSpan = std::nan(""); }, {}},
        MessageRow{"FirstScaleNegative", [](CKxGeneral& g) { g.m_DrawScale.m_dGeneralFacade = -1; }, {L"E一般构造立面图绘图比例小于0"}},
        MessageRow{"LastScaleZero", [](CKxGeneral& g) { g.m_DrawScale.m_dSteelDiaphragm = 0; }, {L"E钢筋构造横隔板绘图比例必须大于0"}},
        MessageRow{"ScaleNaN", [](CKxGeneral& g) { g.m_DrawScale.m_dStrandSection = std::nan(""); }, {L"E钢束构造断面图绘图比例必须大于0"}},
        MessageRow{"MembersInOrder",
                   [](CKxGeneral& g) {
                       g.m_DrawScale.m_dSteelCast = -50;
                       g.m_TransSlope.m_dLeftSlope = -0.01;
                       g.m_TransSlope.m_dRightSlope = -0.01;
                       g.m_SupportSet.m_dPierSupportEdge = -1;
                       g.m_SupportSet.m_dEndDistance = -1;
                       g.m_SpanLayout.m_dMidSpan = -1;
                       g.m_SpanLayout.m_dSideSpan = -1;
                   },
                   {L"E边跨跨径小于等于0", L"E中跨跨径小于等于0", L"E支座距离梁端小于0", L"E墩顶支座边距0", L"E检查横坡数据",
                    L"E钢筋构造现浇段绘图比例小于0"}}),
    RowName());

TEST(General, EveryScaleHasItsOwnMessage)
{
    CKxDrawScale scale;
    for (auto member : CKxDrawScale::Scales)
        scale.*member = -1;
    const std::vector<CString> expected = {
        L"E一般构造立面图绘图比例小于0", L"E一般构造断面图绘图比例小于0", L"E一般构造零号块绘图比例小于0",
        L"E一般构造悬浇段绘图比例小于0", L"E钢束构造立面图绘图比例小于0", L"E钢束构造断面图绘图比例小于0",
        L"E钢筋构造断面图绘图比例小于0", L"E钢筋构造梁段图绘图比例小于0", L"E钢筋构造现浇段绘图比例小于0",
        L"E钢筋构造合拢段绘图比例小于0", L"E钢筋构造横隔板绘图比例小于0"};
    EXPECT_EQ(Messages(scale), expected);
}

TEST(General, ClearedScalesAreRefused)
{
    CKxDrawScale scale;
    scale.ParamClear();
    const std::vector<CString> messages = Messages(scale);
    ASSERT_EQ(messages.size(), 11u);
    EXPECT_EQ(messages[0], CString(L"E一般构造立面图绘图比例必须大于0"));
}

TEST(General, MessagesStopAtTheCallersMaximum)
{
    CKxGeneral g;
    g.ParamClear(); // two span messages, then eleven scale messages
    CString buffer[5];
    int count = 2;
    EXPECT_EQ(g.GetDataErrorInfo(buffer, 5, count), 3);
    EXPECT_EQ(count, 5);
    EXPECT_EQ(buffer[2], CString(L"E边跨跨径小于等于0"));
    EXPECT_EQ(buffer[3], CString(L"E中跨跨径小于等于0"));
    EXPECT_EQ(buffer[4], CString(L"E一般构造立面图绘图比例必须大于0"));
}

namespace
{
struct SlopeRow
{
    const char* name;
    double left;
    double right;
    CKrEnum::TransverseSlope mode;
};

class TransSlopeMode : public ::testing::TestWithParam<SlopeRow>
{
};
} // namespace

TEST_P(TransSlopeMode, FromTheTwoSlopes)
{
    CKxTransSlope slope;
    slope.m_dLeftSlope = GetParam().left;
    slope.m_dRightSlope = GetParam().right;
    EXPECT_EQ(slope.GetTransverseSlopeMode(), GetParam().mode);
}

INSTANTIATE_TEST_SUITE_P(General, TransSlopeMode,
                         ::testing::Values(SlopeRow{"OneWay", 0.02, -0.02, CKrEnum::SlopeSingle},
                                           SlopeRow{"Crowned", 0.02, 0.02, CKrEnum::SlopeCrown},
                                           SlopeRow{"FlatWithinTolerance", 0.0, 1e-10, CKrEnum::SlopeFlat},
                                           SlopeRow{"BothOutward", -0.02, -0.02, CKrEnum::SlopeCrown},
                                           SlopeRow{"OneWayWithinTolerance", 0.02, -0.02 + 4e-9, CKrEnum::SlopeSingle},
                                           SlopeRow{"OneSideFlat", 0.0, 0.02, CKrEnum::SlopeCrown}),
                         RowName());

TEST(General, ScalingMultipliesLengthsOnly)
{
    CKxGeneral g;
    g *= 1000;
    EXPECT_DOUBLE_EQ(g.m_SpanLayout.m_dSideSpan, 66000);
    EXPECT_DOUBLE_EQ(g.m_SpanLayout.m_dMidSpan, 120000);
    EXPECT_DOUBLE_EQ(g.m_SupportSet.m_dEndDistance, 720);
    EXPECT_DOUBLE_EQ(g.m_SupportSet.m_dSupportEdge, 723);
    EXPECT_DOUBLE_EQ(g.m_SupportSet.m_dPierSupportEdge, 1000);
    EXPECT_DOUBLE_EQ(g.m_TransSlope.m_dCrownDist, 5745);

    const CKxGeneral defaults;
    EXPECT_EQ(g.m_TransSlope.m_dLeftSlope, 0.02);
    EXPECT_EQ(g.m_TransSlope.m_dRightSlope, -0.02);
    EXPECT_EQ(g.m_SpanLayout.m_iStructureType, 1);
    EXPECT_EQ(g.m_SpanLayout.m_iMidSpanCount, 1);
    EXPECT_EQ(g.m_SupportSet.m_iSupportCount, 2);
    EXPECT_EQ(g.m_SupportSet.m_iPierSupportCount, 2);
    EXPECT_TRUE(SamePayload(g.m_ProjectInfo, defaults.m_ProjectInfo));
    EXPECT_TRUE(SamePayload(g.m_DrawControl, defaults.m_DrawControl));
    EXPECT_TRUE(SamePayload(g.m_DrawScale, defaults.m_DrawScale));
}

TEST(General, DrawingSettingsIgnoreDivision)
{
    CKxDrawControl control;
    CKxDrawScale scale;
    control /= 7;
    scale /= 7;
    EXPECT_TRUE(SamePayload(control, CKxDrawControl()));
    EXPECT_TRUE(SamePayload(scale, CKxDrawScale()));
}

TEST(General, SpanLayoutInfoLines)
{
    CString text = L"前\n";
    CKxSpanLayout().OutputInfo(text);
    EXPECT_EQ(text, CString(L"前\n数据版本:1\n桥梁类别:1\n边跨跨径:66.000000\n中跨跨径:120.000000\n中跨孔数:1\n"));
}

TEST(General, TextForm)
{
    const std::string expected = CString(L"1\n"
                                         L"1\n"                       // project information: version only
                                         L"1\n//桥梁类别\n1\n66\n120\n1\n" // span layout
                                         L"1\n0.72\n2\n2\n0.723\n1\n"   // bearings
                                         L"1\n5.745\n0.02\n-0.02\n"     // transverse slope
                                         L"1\n缺省\n1\nTK\n1\n"          // drawing control
                                         L"1\n200\n100\n100\n100\n200\n100\n50\n50\n50\n50\n50\n")
                                     .ToGbk();
    CKxGeneral g;
    g.m_DrawControl.m_strFrameFile = L"TK";
    EXPECT_EQ(TextForm(g), expected);
    g.m_DrawControl.m_strFrameFile.Empty();
    EXPECT_NE(TextForm(g).find("\n1\n\"\"\n1\n1\n200\n"), std::string::npos);
}

TEST(General, TextFormReadBackKeepsTheNames)
{
    CKxGeneral source;
    source.m_ProjectInfo.m_strProjectName = L"其他项目";
    source.m_SpanLayout.m_dSideSpan = 70.5;
    source.m_SupportSet.m_iPierSupportCount = 4;
    source.m_TransSlope.m_dLeftSlope = -0.015;
    source.m_DrawControl.m_strDrawStyle = L"样式A";
    source.m_DrawScale.m_dSteelClosure = 62.5;

    CKxGeneral back;
    LoadText(back, TextForm(source));
    EXPECT_EQ(back.m_ProjectInfo.m_strProjectName, CString(L"Halvern高速公路"));
    CKxGeneral expected = source;
    expected.m_ProjectInfo = CKxProjectInfo();
    EXPECT_TRUE(SamePayload(back, expected));
}

TEST(General, DefaultTextFormReadsBackInStep)
{
    // The empty title-block file must not shift the values behind it.
    CRecordingMessageSink sink;
    CScopedMessageSink scope(sink);
    CKxGeneral source;
    source.m_DrawScale.m_dSteelDiaphragm = 25;
    CKxGeneral back;
    back.m_DrawControl.m_strFrameFile = L"old.dxf";
    LoadText(back, TextForm(source));
    EXPECT_TRUE(sink.Messages().empty());
    EXPECT_TRUE(SamePayload(back, source));
}

// End cross-beam reinforcement, diaphragm reinforcement and bearing meshes.
#include "CKxDiaphragmSteel.h"
#include "CKxSteelCross.h"
#include "DataBytes.h"
#include "RowName.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
Bytes BarBytes(int grade, int diameter)
{
    return Concat({Int32Bytes(1), Int32Bytes(grade), Int32Bytes(diameter)});
}
} // namespace

TEST(SteelCross, ClearedGivesFifteenMessagesInMemberOrder)
{
    CKxSteelCross cross;
    cross.ParamClear();
    const std::vector<CString> expected = {
        L"E支座钢筋网钢筋间距小于等于0", L"E支座钢筋网层数小于等于0", L"E支座钢筋网层间距小于等于0",
        L"E支座钢筋网宽度小于等于0",     L"E端横梁顶板保护层小于等于0", L"E端横梁底板保护层小于等于0",
        L"E端横梁边腹板保护层小于等于0", L"E端横梁悬臂端部小于等于0",  L"E端横梁梁端保护层小于等于0",
        L"E端横梁人洞保护层小于等于0",   L"E箍筋间距小于等于0",        L"E侧面钢筋间距小于等于0",
        L"E拉力钢筋横向间距小于等于0",   L"E拉力钢筋竖向间距小于等于0", L"E人洞钢筋间距小于等于0"};
    EXPECT_EQ(Messages(cross), expected);

    std::vector<CString> buffer(10);
    int count = 0;
    EXPECT_EQ(cross.GetDataErrorInfo(buffer.data(), 10, count), 10);
    EXPECT_EQ(count, 10);
    EXPECT_EQ(buffer, std::vector<CString>(expected.begin(), expected.begin() + 10));
}

TEST(SteelCross, ClearGivesTwelveMillimetreBarsExceptTheStirrups)
{
    CKxSteelCross cross;
    cross.ParamClear();
    EXPECT_EQ(cross.m_Skeleton.m_Bar.iDiameter, 12);
    EXPECT_EQ(cross.m_Stirrup.m_Bar.iDiameter, 16);
    EXPECT_EQ(cross.m_SupportSteelNet.m_Bar.iDiameter, 12);
    EXPECT_EQ(cross.m_Tension.m_Bar.iDiameter, 12);
    EXPECT_EQ(cross.m_Tension.m_iExist, 0);
    EXPECT_EQ(cross.m_Auxiliary.m_iExist, 0);
    EXPECT_EQ(cross.m_Skeleton.m_iOtherPieceCount, 0);
    EXPECT_EQ(cross.m_Stirrup.m_iDensify, 0);
}

TEST(SteelCross, ScalingToMillimetres)
{
    CKxSteelCross cross;
    cross *= 1000.0;
    const CKxCrossProtection& p = cross.m_Protection;
    EXPECT_EQ((std::vector<double>{p.m_dTopCover, p.m_dBottomCover, p.m_dSideWebCover, p.m_dArmEndCover,
                                   p.m_dBeamEndCover, p.m_dChannelCover}),
              (std::vector<double>{90.0, 100.0, 55.0, 60.0, 63.0, 50.0}));
    const CKxCrossSkeleton& s = cross.m_Skeleton;
    EXPECT_DOUBLE_EQ(s.m_dTopArmLength, 2000.0);
    EXPECT_DOUBLE_EQ(s.m_dBottomIndent, 100.0);
    EXPECT_EQ((std::vector<int>{s.m_iRabbetPieceCount, s.m_iOtherPieceCount, s.m_iRabbetTopLayers, s.m_iOtherTopLayers,
                                s.m_iRabbetBottomLayers, s.m_iOtherBottomLayers}),
              (std::vector<int>{8, 9, 3, 2, 2, 3}));
    EXPECT_EQ(s.m_Bar.iDiameter, 28);
    const CKxCrossStirrup& st = cross.m_Stirrup;
    EXPECT_DOUBLE_EQ(st.m_dSpace, 150.0);
    EXPECT_DOUBLE_EQ(st.m_dDenseSpace, 100.0);
    EXPECT_DOUBLE_EQ(st.m_dDenseRange, 900.0);
    EXPECT_EQ(st.m_iRabbetLegs, 2);
    EXPECT_EQ(st.m_iOtherLegs, 2);
    EXPECT_EQ(st.m_iDensify, 1);
    EXPECT_EQ(st.m_Bar.iDiameter, 16);
    EXPECT_DOUBLE_EQ(cross.m_Side.m_dSpace, 150.0);
    EXPECT_DOUBLE_EQ(cross.m_Channels.m_dSpace, 100.0);
    EXPECT_DOUBLE_EQ(cross.m_Tension.m_dTransSpace, 500.0);
    EXPECT_DOUBLE_EQ(cross.m_Tension.m_dVertSpace, 500.0);
    EXPECT_EQ(cross.m_Tension.m_iExist, 1);
    EXPECT_TRUE(SamePayload(cross.m_Auxiliary, CKxCrossAuxiliary()));
    EXPECT_DOUBLE_EQ(cross.m_SupportSteelNet.m_dWidth, 1200.0);
    EXPECT_EQ(cross.m_Side.m_Bar.iDiameter, 12);
}

TEST(SteelCross, StoredBytesAreTheMembersInTheirFrames)
{
    CKxSteelCross cross;
    cross.m_Channels.m_Bar = CKxSteelDiameter(0, 10);
    const Bytes bytes = StoredBytes(cross);
    EXPECT_EQ(bytes, Concat({Int32Bytes(1), StoredBytes(cross.m_SupportSteelNet), StoredBytes(cross.m_Protection),
                             StoredBytes(cross.m_Skeleton), StoredBytes(cross.m_Stirrup), StoredBytes(cross.m_Side),
                             StoredBytes(cross.m_Tension), StoredBytes(cross.m_Channels),
                             StoredBytes(cross.m_Auxiliary)}));
    EXPECT_EQ(StoredBytes(cross.m_Skeleton),
              Concat({Int32Bytes(1), BarBytes(1, 28), Int32Bytes(8), Int32Bytes(9), Int32Bytes(3), Int32Bytes(2),
                      DoubleBytes(2.0), Int32Bytes(2), Int32Bytes(3), DoubleBytes(0.1)}));
    EXPECT_EQ(StoredBytes(cross.m_Stirrup),
              Concat({Int32Bytes(1), BarBytes(1, 16), DoubleBytes(0.15), Int32Bytes(1), DoubleBytes(0.1),
                      DoubleBytes(0.9), Int32Bytes(2), Int32Bytes(2)}));
    EXPECT_EQ(StoredBytes(cross.m_Tension),
              Concat({Int32Bytes(1), BarBytes(1, 12), DoubleBytes(0.5), DoubleBytes(0.5), Int32Bytes(1)}));
    EXPECT_EQ(StoredBytes(cross.m_Channels), Concat({Int32Bytes(1), BarBytes(0, 10), DoubleBytes(0.1)}));

    CKxSteelCross loaded;
    loaded.ParamClear();
    EXPECT_EQ(LoadBytes(loaded, bytes), bytes.size());
    EXPECT_EQ(loaded.m_Channels.m_Bar.iGrade, 0);
    EXPECT_EQ(loaded.m_Channels.m_Bar.iDiameter, 10);
    EXPECT_TRUE(SamePayload(loaded, cross));
}

TEST(CrossStirrup, DensifiedValuesCountOnlyWhenDensified)
{
    CKxCrossStirrup s;
    s.m_iDensify = 0;
    s.m_dDenseSpace = 0.0;
    s.m_dDenseRange = 0.0;
    EXPECT_TRUE(Messages(s).empty());
    s.m_iDensify = 1;
    EXPECT_EQ(Messages(s), (std::vector<CString>{L"E箍筋加密间距小于等于0", L"E箍筋加密范围小于等于0"}));
    s.m_iDensify = -1; // any non-zero flag
    s.m_dDenseRange = 0.5;
    s.m_dSpace = 0.0;
    s.m_iOtherLegs = -1;
    EXPECT_EQ(Messages(s),
              (std::vector<CString>{L"E箍筋间距小于等于0", L"E箍筋加密间距小于等于0", L"E非槽口箍筋肢数小于0"}));
}

struct CountCase
{
    const char* name;
    int CKxCrossSkeleton::*count;
    const wchar_t* message;
};

class SkeletonCount : public ::testing::TestWithParam<CountCase>
{
};

TEST_P(SkeletonCount, ZeroAllowedNegativeReported)
{
    CKxCrossSkeleton s;
    s.*GetParam().count = 0;
    EXPECT_TRUE(Messages(s).empty());
    s.*GetParam().count = -1;
    EXPECT_EQ(Messages(s), std::vector<CString>{GetParam().message});
}

INSTANTIATE_TEST_SUITE_P(
    CrossSkeleton, SkeletonCount,
    ::testing::Values(CountCase{"RabbetPieces", &CKxCrossSkeleton::m_iRabbetPieceCount, L"E槽口骨架片数小于0"},
                      CountCase{"OtherPieces", &CKxCrossSkeleton::m_iOtherPieceCount, L"E非槽口骨架片数小于0"},
                      CountCase{"RabbetTop", &CKxCrossSkeleton::m_iRabbetTopLayers, L"E槽口顶板加强钢筋层数小于0"},
                      CountCase{"OtherTop", &CKxCrossSkeleton::m_iOtherTopLayers, L"E非槽口顶板加强钢筋层数小于0"},
                      CountCase{"RabbetBottom", &CKxCrossSkeleton::m_iRabbetBottomLayers,
                                L"E槽口底板加强钢筋层数小于0"},
                      CountCase{"OtherBottom", &CKxCrossSkeleton::m_iOtherBottomLayers,
                                L"E非槽口底板加强钢筋层数小于0"}),
    RowName());

TEST(CrossSkeleton, LengthsOfZeroAllowedNegativeReported)
{
    CKxCrossSkeleton s;
    s.m_dTopArmLength = 0.0;
    s.m_dBottomIndent = 0.0;
    EXPECT_TRUE(Messages(s).empty());
    s.m_dTopArmLength = -0.1;
    s.m_dBottomIndent = -0.1;
    EXPECT_EQ(Messages(s), (std::vector<CString>{L"E顶板加强钢筋悬臂长度小于0", L"E底板加强钢筋缩进值小于0"}));
}

TEST(CrossTension, SpacingsCheckedEvenWhenAbsent)
{
    CKxCrossTension t;
    t.m_iExist = 0;
    t.m_dTransSpace = 0.0;
    EXPECT_EQ(Messages(t), std::vector<CString>{L"E拉力钢筋横向间距小于等于0"});
}

TEST(CrossProtection, ZeroCoverReported)
{
    CKxCrossProtection p;
    p.m_dBeamEndCover = 0.0;
    EXPECT_EQ(Messages(p), std::vector<CString>{L"E端横梁梁端保护层小于等于0"});
}

TEST(CrossAuxiliary, NoMessagesAndNoScaling)
{
    CKxCrossAuxiliary a;
    a.ParamClear();
    EXPECT_TRUE(Messages(a).empty());
    a.m_iExist = 1;
    const Bytes before = StoredBytes(a);
    a *= 1000.0;
    EXPECT_EQ(StoredBytes(a), before);
    EXPECT_EQ(before, Concat({Int32Bytes(1), BarBytes(1, 12), Int32Bytes(1)}));
}

TEST(SupportSteelNet, LayerCountBelowOneReported)
{
    CKxSupportSteelNet net;
    net.m_iLayerCount = 1;
    EXPECT_TRUE(Messages(net).empty());
    net.m_iLayerCount = 0;
    EXPECT_EQ(Messages(net), std::vector<CString>{L"E支座钢筋网层数小于等于0"});
}

TEST(SupportSteelNet, StoredBytesAndScaling)
{
    CKxSupportSteelNet net;
    EXPECT_EQ(StoredBytes(net), Concat({Int32Bytes(1), BarBytes(1, 12), DoubleBytes(0.1), Int32Bytes(4),
                                        DoubleBytes(0.1), DoubleBytes(1.2)}));
    net *= 1000.0;
    EXPECT_DOUBLE_EQ(net.m_dSpace, 100.0);
    EXPECT_DOUBLE_EQ(net.m_dLayerSpace, 100.0);
    EXPECT_DOUBLE_EQ(net.m_dWidth, 1200.0);
    EXPECT_EQ(net.m_iLayerCount, 4);
    EXPECT_EQ(net.m_Bar.iDiameter, 12);
}

TEST(DiaphragmSteel, DefaultsAndScaling)
{
    CKxDiaphragmSteel d;
    EXPECT_EQ(d.GetVersion(), 2);
    EXPECT_EQ(d.m_VertBar.iDiameter, 28);
    EXPECT_EQ(d.m_HorizBar.iDiameter, 28);
    d *= 1000.0;
    EXPECT_EQ((std::vector<double>{d.m_dVertTransSpace, d.m_dHorizVertSpace, d.m_dVertLongSpace, d.m_dWebEdgeDistance,
                                   d.m_dTopDistance, d.m_dBottomDistance}),
              (std::vector<double>{130.0, 130.0, 200.0, 50.0, 150.0, 150.0}));
    EXPECT_EQ(d.m_VertBar.iDiameter, 28);
    EXPECT_EQ(d.m_HorizBar.iDiameter, 28);

    d.ParamClear();
    EXPECT_EQ(d.GetVersion(), 2);
    EXPECT_EQ(d.m_VertBar.iDiameter, 28);
    EXPECT_EQ(d.m_dVertLongSpace, 0.0);
}

TEST(DiaphragmSteel, LongitudinalSpacingIsNotChecked)
{
    CKxDiaphragmSteel d;
    d.m_dVertLongSpace = 0.0;
    EXPECT_TRUE(Messages(d).empty());
}

TEST(DiaphragmSteel, StoresVersionTwoWithTheLongitudinalSpacingLast)
{
    CKxDiaphragmSteel d;
    d.m_HorizBar = CKxSteelDiameter(2, 25);
    d.m_dVertLongSpace = 0.25;
    EXPECT_EQ(StoredBytes(d), Concat({Int32Bytes(2), BarBytes(1, 28), DoubleBytes(0.13), BarBytes(2, 25),
                                      DoubleBytes(0.13), DoubleBytes(0.05), DoubleBytes(0.15), DoubleBytes(0.15),
                                      DoubleBytes(0.25)}));
}

TEST(DiaphragmSteel, VersionOnePayloadKeepsTheLongitudinalSpacing)
{
    const Bytes v1 = Concat({Int32Bytes(1), BarBytes(1, 32), DoubleBytes(0.14), BarBytes(1, 22), DoubleBytes(0.16),
                             DoubleBytes(0.06), DoubleBytes(0.17), DoubleBytes(0.18)});
    CKxDiaphragmSteel d;
    EXPECT_EQ(LoadBytes(d, v1), v1.size());
    EXPECT_EQ(d.GetVersion(), 2);
    EXPECT_EQ(d.m_VertBar.iDiameter, 32);
    EXPECT_EQ(d.m_dVertTransSpace, 0.14);
    EXPECT_EQ(d.m_HorizBar.iDiameter, 22);
    EXPECT_EQ(d.m_dBottomDistance, 0.18);
    EXPECT_EQ(d.m_dVertLongSpace, 0.2);
    EXPECT_EQ(StoredBytes(d), Concat({Int32Bytes(2), Bytes(v1.begin() + 4, v1.end()), DoubleBytes(0.2)}));
}

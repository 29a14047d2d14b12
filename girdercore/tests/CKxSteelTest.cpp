// Tests shared by every reinforcement data class (defaults, clear, copy,
// storing, scaling, version checks, payload sizes, messages of a cleared
// object), and the two aggregates: the reinforcement part and the general
// rebar settings.
#include "CArchive.h"
#include "CFile.h"
#include "CKxSteel.h"
#include "CKxVersionTooNew.h"
#include "DataBytes.h"
#include "MessageSink.h"
#include "PlatformException.h"
#include "RowName.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace
{
// The stored bytes with the leading version replaced.
Bytes WithVersion(Bytes bytes, std::int32_t version)
{
    const Bytes v = Int32Bytes(version);
    std::copy(v.begin(), v.end(), bytes.begin());
    return bytes;
}

template <typename T>
class SteelFamily : public ::testing::Test
{
};
using SteelClasses =
    ::testing::Types<CKxSteelDiameter, CKxConcrete, CKxSteelProtection, CKxLongitudinalSteel, CKxTransverseSteel,
                     CKxSteelFabric, CKxStirrup, CKxAuxiliarySteel, CKxCheckHoleSteel, CKxChopSteel,
                     CKxCantaThickenSteel, CKxCrossProtection, CKxCrossSkeleton, CKxCrossStirrup, CKxCrossSide,
                     CKxCrossChannels, CKxCrossTension, CKxCrossAuxiliary, CKxSupportSteelNet, CKxDiaphragmSteel,
                     CKxSteelCross, CKxSteelGeneral, CKxSteel>;
TYPED_TEST_SUITE(SteelFamily, SteelClasses);
} // namespace

TYPED_TEST(SteelFamily, ClearCopyAndInitKeepOneSourceOfDefaults)
{
    const TypeParam defaults;
    TypeParam cleared;
    cleared.ParamClear();
    EXPECT_EQ(cleared.GetVersion(), defaults.GetVersion());

    const TypeParam copy(cleared);
    EXPECT_TRUE(SamePayload(copy, cleared));
    TypeParam assigned;
    assigned = cleared;
    EXPECT_TRUE(SamePayload(assigned, cleared));
    assigned.ParamInit();
    EXPECT_TRUE(SamePayload(assigned, defaults));
    TypeParam copied;
    copied.ParamCopy(cleared);
    EXPECT_TRUE(SamePayload(copied, cleared));
}

TYPED_TEST(SteelFamily, DefaultsGiveNoMessage)
{
    EXPECT_TRUE(Messages(TypeParam()).empty());
}

TYPED_TEST(SteelFamily, StoredObjectReadsBackWholly)
{
    TypeParam source;
    source.ParamClear();
    source *= 3.0; // zeros stay; keeps the cleared values apart from the defaults
    TypeParam loaded;
    const Bytes bytes = StoredBytes(source);
    EXPECT_EQ(LoadBytes(loaded, bytes), bytes.size());
    EXPECT_TRUE(SamePayload(loaded, source));

    TypeParam again;
    again.ParamClear();
    const Bytes defaults = StoredBytes(TypeParam());
    EXPECT_EQ(LoadBytes(again, defaults), defaults.size());
    EXPECT_TRUE(SamePayload(again, TypeParam()));
}

TYPED_TEST(SteelFamily, ScalingByTwoAndBackRestoresTheObject)
{
    const TypeParam defaults;
    TypeParam scaled;
    scaled *= 2.0;
    scaled /= 2.0;
    EXPECT_TRUE(SamePayload(scaled, defaults));
}

TYPED_TEST(SteelFamily, TooNewVersionIsRefusedAndKeepsTheObject)
{
    CRecordingMessageSink sink;
    CScopedMessageSink scope(sink);
    TypeParam object;
    object.ParamClear();
    const Bytes before = StoredBytes(object);
    EXPECT_THROW(LoadBytes(object, WithVersion(StoredBytes(TypeParam()), object.GetVersion() + 1)), CKxVersionTooNew);
    EXPECT_EQ(StoredBytes(object), before);
    EXPECT_EQ(sink.Messages().size(), 1u);
}

TYPED_TEST(SteelFamily, ShortStreamEndsWithEndOfFile)
{
    Bytes bytes = StoredBytes(TypeParam());
    bytes.pop_back();
    TypeParam object;
    try
    {
        LoadBytes(object, bytes);
        FAIL() << "a short stream must end the read";
    }
    catch (const CArchiveException& e)
    {
        EXPECT_EQ(e.m_cause, CArchiveException::endOfFile);
    }
}

TYPED_TEST(SteelFamily, TextFormReadsBack)
{
    TypeParam source;
    source.ParamClear();
    source *= 3.0;
    const std::string text = TextForm(source);
    TypeParam loaded;
    LoadText(loaded, text);
    if (source.GetVersion() == 1)
    {
        EXPECT_TRUE(SamePayload(loaded, source));
    }
    else
    {
        // Only version 1 has a text payload: a version line, nothing read.
        EXPECT_EQ(text, std::to_string(source.GetVersion()) + "\n");
        EXPECT_TRUE(SamePayload(loaded, TypeParam()));
    }
}

// Payload sizes after the int32 version; every embedded bar setting takes
// 12 bytes (version, grade, diameter) and every member its version besides.
struct PayloadCase
{
    const char* name;
    std::function<std::unique_ptr<CKxDataOperator>()> make;
    int version;
    size_t payloadBytes;
};

template <typename T>
std::unique_ptr<CKxDataOperator> Make()
{
    return std::make_unique<T>();
}

class SteelPayload : public ::testing::TestWithParam<PayloadCase>
{
};

TEST_P(SteelPayload, VersionAndSize)
{
    const auto object = GetParam().make();
    const Bytes bytes = StoredBytes(*object);
    ASSERT_GE(bytes.size(), 4u);
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 4), Int32Bytes(GetParam().version));
    EXPECT_EQ(bytes.size() - 4, GetParam().payloadBytes);
}

INSTANTIATE_TEST_SUITE_P(
    Steel, SteelPayload,
    ::testing::Values(PayloadCase{"SteelDiameter", Make<CKxSteelDiameter>, 1, 8},
                      PayloadCase{"Concrete", Make<CKxConcrete>, 1, 4},
                      PayloadCase{"SteelProtection", Make<CKxSteelProtection>, 1, 11 * 8 + 4 + 4 + 8},
                      PayloadCase{"LongitudinalSteel", Make<CKxLongitudinalSteel>, 1, 7 * 12 + 9 * 8},
                      PayloadCase{"TransverseSteel", Make<CKxTransverseSteel>, 1, 84},
                      PayloadCase{"SteelFabric", Make<CKxSteelFabric>, 1, 12},
                      PayloadCase{"Stirrup", Make<CKxStirrup>, 1, 20},
                      PayloadCase{"AuxiliarySteel", Make<CKxAuxiliarySteel>, 1, 12 + 3 * 8 + 4},
                      PayloadCase{"CheckHoleSteel", Make<CKxCheckHoleSteel>, 1, 80},
                      PayloadCase{"ChopSteel", Make<CKxChopSteel>, 1, 44},
                      PayloadCase{"CantaThickenSteel", Make<CKxCantaThickenSteel>, 1, 24},
                      PayloadCase{"CrossProtection", Make<CKxCrossProtection>, 1, 6 * 8},
                      PayloadCase{"CrossSkeleton", Make<CKxCrossSkeleton>, 1, 12 + 4 * 4 + 8 + 2 * 4 + 8},
                      PayloadCase{"CrossStirrup", Make<CKxCrossStirrup>, 1, 12 + 8 + 4 + 2 * 8 + 2 * 4},
                      PayloadCase{"CrossSide", Make<CKxCrossSide>, 1, 20},
                      PayloadCase{"CrossChannels", Make<CKxCrossChannels>, 1, 20},
                      PayloadCase{"CrossTension", Make<CKxCrossTension>, 1, 12 + 2 * 8 + 4},
                      PayloadCase{"CrossAuxiliary", Make<CKxCrossAuxiliary>, 1, 16},
                      PayloadCase{"SupportSteelNet", Make<CKxSupportSteelNet>, 1, 12 + 8 + 4 + 8 + 8},
                      PayloadCase{"DiaphragmSteel", Make<CKxDiaphragmSteel>, 2, 12 + 8 + 12 + 4 * 8 + 8},
                      PayloadCase{"SteelCross", Make<CKxSteelCross>, 1, 44 + 52 + 56 + 52 + 24 + 36 + 24 + 20},
                      PayloadCase{"SteelGeneral", Make<CKxSteelGeneral>, 1,
                                  108 + 160 + 88 + 16 + 24 + 44 + 8 + 84 + 48 + 28},
                      PayloadCase{"Steel", Make<CKxSteel>, 2, (4 + 608) + (4 + 308) + (4 + 72) + (4 + 40)}),
    RowName());

// A cleared object's full message list, in the order of the checks.
struct ClearedCase
{
    const char* name;
    std::function<std::unique_ptr<CKxDataOperator>()> makeCleared;
    std::vector<const wchar_t*> messages;
};

template <typename T>
std::unique_ptr<CKxDataOperator> MakeCleared()
{
    auto object = std::make_unique<T>();
    object->ParamClear();
    return object;
}

const std::vector<const wchar_t*> ProtectionMessages = {
    L"E钢筋保护层中顶板顶层小于等于0",     L"E钢筋保护层中顶板底层小于等于0",
    L"E钢筋保护层中悬臂下缘小于等于0",     L"E钢筋保护层中底板顶层小于等于0",
    L"E钢筋保护层中底板底层小于等于0",     L"E钢筋保护层中边腹板外侧小于等于0",
    L"E钢筋保护层中边腹板内侧小于等于0",   L"E钢筋保护层中中腹板两侧小于等于0",
    L"E钢筋保护层中悬臂端部小于等于0",     L"E钢筋保护层中梁端主筋小于等于0",
    L"E钢筋保护层中非梁端主筋小于等于0",   L"E钢筋保护层中横隔板钢筋保护层小于等于0"};
const std::vector<const wchar_t*> LongitudinalMessages = {
    L"E纵向钢筋中翼缘处钢筋间距小于等于0", L"E纵向钢筋中腹板处钢筋间距小于等于0",
    L"E纵向钢筋中箱室处钢筋间距小于等于0", L"E纵向钢筋中底板处钢筋间距小于等于0",
    L"E纵向钢筋中侧面处钢筋间距小于等于0"};
const std::vector<const wchar_t*> AuxiliaryMessages = {
    L"E架立钢筋横向间距小于等于0", L"E架立钢筋纵向间距小于等于0", L"E架立钢筋竖向间距小于等于0"};
const std::vector<const wchar_t*> CheckHoleMessages = {
    L"E检查孔中径向钢筋长度小于等于0",         L"E检查孔中环向钢筋的平面环数小于等于0",
    L"E检查孔中环向钢筋的竖向环数小于等于0",   L"E检查孔中环向钢筋平面保护层小于等于0",
    L"E检查孔中环向钢筋竖向保护层小于等于0",   L"E检查孔中环向钢筋间距小于等于0",
    L"E检查孔中竖向钢筋根数小于等于0"};
const std::vector<const wchar_t*> MeshMessages = {L"E支座钢筋网钢筋间距小于等于0", L"E支座钢筋网层数小于等于0",
                                                  L"E支座钢筋网层间距小于等于0", L"E支座钢筋网宽度小于等于0"};
const std::vector<const wchar_t*> CrossCoverMessages = {
    L"E端横梁顶板保护层小于等于0", L"E端横梁底板保护层小于等于0", L"E端横梁边腹板保护层小于等于0",
    L"E端横梁悬臂端部小于等于0",   L"E端横梁梁端保护层小于等于0", L"E端横梁人洞保护层小于等于0"};
const std::vector<const wchar_t*> TensionMessages = {L"E拉力钢筋横向间距小于等于0", L"E拉力钢筋竖向间距小于等于0"};
const std::vector<const wchar_t*> DiaphragmMessages = {
    L"E竖向钢筋横向间距小于等于0", L"E横向钢筋竖向间距小于等于0", L"E横向钢筋端部距外腹板边缘的距离小于等于0",
    L"E竖向钢筋端部距梁顶的距离小于等于0", L"E竖向钢筋端部距离梁底的间距小于等于0"};

std::vector<const wchar_t*> Join(std::initializer_list<std::vector<const wchar_t*>> lists)
{
    std::vector<const wchar_t*> all;
    for (const auto& list : lists)
        all.insert(all.end(), list.begin(), list.end());
    return all;
}

const std::vector<const wchar_t*> CrossMessages =
    Join({MeshMessages, CrossCoverMessages, {L"E箍筋间距小于等于0", L"E侧面钢筋间距小于等于0"}, TensionMessages,
          {L"E人洞钢筋间距小于等于0"}});
const std::vector<const wchar_t*> GeneralMessages =
    Join({ProtectionMessages, LongitudinalMessages, {L"E横向钢筋间距小于等于0", L"E钢筋网间距小于等于0", L"E箍筋纵向间距小于等于0"},
          AuxiliaryMessages, CheckHoleMessages, {L"E倒角钢筋锚固长度小于等于0"}});

class SteelCleared : public ::testing::TestWithParam<ClearedCase>
{
};

TEST_P(SteelCleared, GivesEveryMessageInOrder)
{
    const auto object = GetParam().makeCleared();
    std::vector<CString> expected(GetParam().messages.begin(), GetParam().messages.end());
    EXPECT_EQ(Messages(*object), expected);

    // The buffer form returns what it stored and drops the rest.
    const int room = static_cast<int>(expected.size()) / 2;
    std::vector<CString> buffer(room + 1);
    int count = 0;
    EXPECT_EQ(object->GetDataErrorInfo(buffer.data(), room, count), room);
    EXPECT_EQ(count, room);
    for (int i = 0; i < room; ++i)
        EXPECT_EQ(buffer[i], expected[i]);
    EXPECT_TRUE(buffer[room].IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Steel, SteelCleared,
    ::testing::Values(
        ClearedCase{"SteelDiameter", MakeCleared<CKxSteelDiameter>, {}},
        ClearedCase{"Concrete", MakeCleared<CKxConcrete>, {}},
        ClearedCase{"SteelProtection", MakeCleared<CKxSteelProtection>, ProtectionMessages},
        ClearedCase{"LongitudinalSteel", MakeCleared<CKxLongitudinalSteel>, LongitudinalMessages},
        ClearedCase{"TransverseSteel", MakeCleared<CKxTransverseSteel>, {L"E横向钢筋间距小于等于0"}},
        ClearedCase{"SteelFabric", MakeCleared<CKxSteelFabric>, {L"E钢筋网间距小于等于0"}},
        ClearedCase{"Stirrup", MakeCleared<CKxStirrup>, {L"E箍筋纵向间距小于等于0"}},
        ClearedCase{"AuxiliarySteel", MakeCleared<CKxAuxiliarySteel>, AuxiliaryMessages},
        ClearedCase{"CheckHoleSteel", MakeCleared<CKxCheckHoleSteel>, CheckHoleMessages},
        ClearedCase{"ChopSteel", MakeCleared<CKxChopSteel>, {L"E倒角钢筋锚固长度小于等于0"}},
        ClearedCase{"CantaThickenSteel", MakeCleared<CKxCantaThickenSteel>, {}},
        ClearedCase{"CrossProtection", MakeCleared<CKxCrossProtection>, CrossCoverMessages},
        ClearedCase{"CrossSkeleton", MakeCleared<CKxCrossSkeleton>, {}},
        ClearedCase{"CrossStirrup", MakeCleared<CKxCrossStirrup>, {L"E箍筋间距小于等于0"}},
        ClearedCase{"CrossSide", MakeCleared<CKxCrossSide>, {L"E侧面钢筋间距小于等于0"}},
        ClearedCase{"CrossChannels", MakeCleared<CKxCrossChannels>, {L"E人洞钢筋间距小于等于0"}},
        ClearedCase{"CrossTension", MakeCleared<CKxCrossTension>, TensionMessages},
        ClearedCase{"CrossAuxiliary", MakeCleared<CKxCrossAuxiliary>, {}},
        ClearedCase{"SupportSteelNet", MakeCleared<CKxSupportSteelNet>, MeshMessages},
        ClearedCase{"DiaphragmSteel", MakeCleared<CKxDiaphragmSteel>, DiaphragmMessages},
        ClearedCase{"SteelCross", MakeCleared<CKxSteelCross>, CrossMessages},
        ClearedCase{"SteelGeneral", MakeCleared<CKxSteelGeneral>, GeneralMessages},
        ClearedCase{"Steel", MakeCleared<CKxSteel>,
                    Join({GeneralMessages, CrossMessages, DiaphragmMessages, MeshMessages})}),
    RowName());

TEST(Steel, NewPartHasVersionTwoAndEveryDefault)
{
    const CKxSteel steel;
    EXPECT_EQ(steel.GetVersion(), 2);
    EXPECT_EQ(steel.m_SteelGeneral.GetVersion(), 1);
    EXPECT_EQ(steel.m_SteelGeneral.m_Concrete.m_iGrade, 15);
    EXPECT_EQ(steel.m_SteelGeneral.m_Longitudinal.m_Bars[CKxLongitudinalSteel::SideOuterBar].iDiameter, 12);
    EXPECT_EQ(steel.m_SteelGeneral.m_CheckHole.m_iVertBarCount, 72);
    EXPECT_EQ(steel.m_DiaphragmSteel.GetVersion(), 2);
    EXPECT_EQ(steel.m_SupportSteelNet.m_iLayerCount, 4);
    EXPECT_EQ(steel.m_SteelCross.m_SupportSteelNet.m_dWidth, 1.2);

    CKxSteel cleared;
    cleared.ParamClear();
    cleared.ParamInit();
    EXPECT_TRUE(SamePayload(cleared, steel));
}

TEST(Steel, VersionOnePayloadKeepsTheBearingMeshAndStoresAgainAsVersionTwo)
{
    CKxSteel source;
    source.ParamClear();
    source.m_SteelGeneral.m_Concrete.m_iGrade = 50;
    source.m_SteelCross.m_SupportSteelNet.m_dWidth = 1.5;
    // Version 1: the version, then the general settings, the cross beam and
    // the diaphragms, each in its frame; no bearing mesh.
    const Bytes v1 = Concat({Int32Bytes(1), StoredBytes(source.m_SteelGeneral), StoredBytes(source.m_SteelCross),
                             StoredBytes(source.m_DiaphragmSteel)});

    CKxSteel fresh;
    EXPECT_EQ(LoadBytes(fresh, v1), v1.size());
    EXPECT_EQ(fresh.GetVersion(), 2);
    EXPECT_TRUE(SamePayload(fresh.m_SteelGeneral, source.m_SteelGeneral));
    EXPECT_TRUE(SamePayload(fresh.m_SteelCross, source.m_SteelCross));
    EXPECT_TRUE(SamePayload(fresh.m_DiaphragmSteel, source.m_DiaphragmSteel));
    EXPECT_TRUE(SamePayload(fresh.m_SupportSteelNet, CKxSupportSteelNet()));

    const Bytes again = StoredBytes(fresh);
    EXPECT_EQ(again, Concat({Int32Bytes(2), StoredBytes(source.m_SteelGeneral), StoredBytes(source.m_SteelCross),
                             StoredBytes(source.m_DiaphragmSteel), StoredBytes(CKxSupportSteelNet())}));

    // The mesh is left as it was, not reset.
    CKxSteel edited;
    edited.m_SupportSteelNet.m_iLayerCount = 6;
    LoadBytes(edited, v1);
    EXPECT_EQ(edited.m_SupportSteelNet.m_iLayerCount, 6);
}

TEST(Steel, MembersReportInMemberOrder)
{
    CKxSteelGeneral general;
    general.m_Stirrup.m_dSpace = 0.0;
    general.m_CheckHole.m_dRingSpace = 0.0;
    EXPECT_EQ(Messages(general), (std::vector<CString>{L"E箍筋纵向间距小于等于0", L"E检查孔中环向钢筋间距小于等于0"}));

    CKxSteel steel;
    steel.m_SupportSteelNet.m_dWidth = 0.0;
    steel.m_SteelCross.m_SupportSteelNet.m_iLayerCount = 0;
    steel.m_DiaphragmSteel.m_dTopDistance = 0.0;
    steel.m_SteelGeneral.m_Fabric.m_dSpace = -1.0;
    EXPECT_EQ(Messages(steel), (std::vector<CString>{L"E钢筋网间距小于等于0", L"E支座钢筋网层数小于等于0",
                                                      L"E竖向钢筋端部距梁顶的距离小于等于0", L"E支座钢筋网宽度小于等于0"}));
}

TEST(Steel, FullBufferDuringTheCoversStopsLaterMembers)
{
    CKxSteel steel;
    steel.ParamClear();
    std::vector<CString> buffer(5);
    int count = 2;
    EXPECT_EQ(steel.GetDataErrorInfo(buffer.data(), 5, count), 3);
    EXPECT_EQ(count, 5);
    EXPECT_EQ(buffer[2], CString(L"E钢筋保护层中顶板顶层小于等于0"));
    EXPECT_EQ(buffer[4], CString(L"E钢筋保护层中悬臂下缘小于等于0"));

    // A count outside the buffer stores nothing.
    int negative = -1;
    EXPECT_EQ(steel.GetDataErrorInfo(buffer.data(), 5, negative), 0);
    EXPECT_EQ(negative, -1);
}

TEST(Steel, ScalingByTwoDoublesEveryLengthOfEveryMember)
{
    CKxSteel steel;
    steel *= 2.0;
    const CKxSteelGeneral& g = steel.m_SteelGeneral;
    EXPECT_DOUBLE_EQ(g.m_Protection.m_dTopSlabTopCover, 0.084);
    EXPECT_DOUBLE_EQ(g.m_Protection.m_dDiaphragmCover, 0.12);
    EXPECT_DOUBLE_EQ(g.m_Longitudinal.m_dLapLength, 1.2);
    EXPECT_DOUBLE_EQ(g.m_Transverse.m_dSlabBarExtend, 1.6);
    EXPECT_DOUBLE_EQ(g.m_Fabric.m_dSpace, 0.2);
    EXPECT_DOUBLE_EQ(g.m_Stirrup.m_dSpace, 0.2);
    EXPECT_DOUBLE_EQ(g.m_Auxiliary.m_dLongSpace, 0.6);
    EXPECT_DOUBLE_EQ(g.m_CheckHole.m_dRadialLength, 1.4);
    EXPECT_DOUBLE_EQ(steel.m_SteelCross.m_Protection.m_dTopCover, 0.18);
    EXPECT_DOUBLE_EQ(steel.m_SteelCross.m_SupportSteelNet.m_dWidth, 2.4);
    EXPECT_DOUBLE_EQ(steel.m_DiaphragmSteel.m_dVertLongSpace, 0.4);
    EXPECT_DOUBLE_EQ(steel.m_SupportSteelNet.m_dLayerSpace, 0.2);
    // Grades, diameters, counts, flags and modes stay.
    EXPECT_EQ(g.m_Concrete.m_iGrade, 15);
    EXPECT_EQ(g.m_Fabric.m_iDiameter, 6);
    EXPECT_EQ(g.m_Transverse.m_Bars[CKxTransverseSteel::BottomBottomBar].iDiameter, 20);
    EXPECT_EQ(g.m_Transverse.m_iLapMode, 1);
    EXPECT_EQ(g.m_Auxiliary.m_iQuincunx, 1);
    EXPECT_EQ(g.m_CheckHole.m_iVertRingCount, 11);
    EXPECT_EQ(g.m_Chop.m_iAnchorMultiple, 20);
    EXPECT_EQ(steel.m_SteelCross.m_Skeleton.m_iOtherPieceCount, 9);
    EXPECT_EQ(steel.m_SteelCross.m_Skeleton.m_Bar.iDiameter, 28);
    EXPECT_EQ(steel.m_SupportSteelNet.m_iLayerCount, 4);
}

TEST(Steel, TooNewMemberStopsTheRead)
{
    CRecordingMessageSink sink;
    CScopedMessageSink scope(sink);
    CKxSteel source;
    // The cross beam's version frame sits right after the general settings.
    Bytes bytes = StoredBytes(source);
    const size_t crossAt = 4 + StoredBytes(source.m_SteelGeneral).size();
    const Bytes two = Int32Bytes(2);
    std::copy(two.begin(), two.end(), bytes.begin() + crossAt);

    CKxSteel target;
    target.ParamClear();
    CMemFile file(bytes);
    CArchive ar(&file, CArchive::load);
    EXPECT_THROW(target.Serialize(ar), CKxVersionTooNew);
    // The general settings were read; nothing after the refused frame.
    EXPECT_TRUE(SamePayload(target.m_SteelGeneral, source.m_SteelGeneral));
    CKxSteelCross clearedCross;
    clearedCross.ParamClear();
    EXPECT_TRUE(SamePayload(target.m_SteelCross, clearedCross));
    EXPECT_EQ(target.m_SupportSteelNet.m_iLayerCount, 0);
    EXPECT_EQ(RemainingBytes(ar), bytes.size() - crossAt - 4);
}

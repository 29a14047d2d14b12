// The zero block's elevation, plan and concrete volumes on the default
// project: lines by layer for each zero-block type, the "0" mark and the
// chains, a lent dimension list, the volumes against hand calculation.
#include "CKxDrawZeroBlock.h"
#include "KxRefusal.h"
#include "RowName.h"

#include "GeneralDrawTestUtil.h"

#include "CKxBeamDepth.h"
#include "CKxZeroBlock.h"

#include <algorithm>
#include <cmath>

namespace {

using plottest::GeneralDrawTest;

constexpr const wchar_t* kStruct = L"KW-结构";
constexpr const wchar_t* kChamfer = L"KW-倒角";
constexpr const wchar_t* kOutline = L"KW-轮廓";

class CKxDrawZeroBlockTest : public GeneralDrawTest
{
protected:
    void SetUp() override
    {
        GeneralDrawTest::SetUp();
        m_block.InitByDocument(&m_owner);
        m_block.m_dViewScale[0] = 50.0;
        m_block.m_dViewScale[1] = 50.0;
        m_block.m_objContour = m_contour;
    }
    CKxZeroBlock& zero() { return m_block.m_objContour.m_TrigidContour[0].m_ZeroBlock; }
    // The bottom haunch of segment 1 meets the bottom slab 7.2 m below the deck at 1:50.
    int DrawBothHalves() { return m_block.DrawZeroFacade(CKmPoint3d(0, 0, 0), CKmPoint3d(80, -120, 0), 2); }

    CKxDrawZeroBlock m_block;
};

struct FacadeCase
{
    const char* name;
    int type;
    int structLines;
    int chamferLines;
};

class ZeroBlockFacadeTypes : public CKxDrawZeroBlockTest, public ::testing::WithParamInterface<FacadeCase>
{
};

// Hollow and reinforced: per half five outline lines, five haunch lines and
// one opening (two edges, two chamfer lines); solid: only the opening's
// halves; double chamber: a closed chamber and two openings per half.
INSTANTIATE_TEST_SUITE_P(ZeroBlock, ZeroBlockFacadeTypes,
                         ::testing::Values(FacadeCase{"Hollow", 0, 14, 14}, FacadeCase{"Solid", 1, 4, 4},
                                           FacadeCase{"DoubleChamber", 2, 24, 24},
                                           FacadeCase{"Reinforced", 3, 14, 14}),
                         RowName());

TEST_P(ZeroBlockFacadeTypes, DrawsBothHalvesByLayer)
{
    zero().m_iZeroBlockType = GetParam().type;
    EXPECT_EQ(DrawBothHalves(), 1);
    EXPECT_EQ(Count(cadhost::ObjectType::Line, kStruct), GetParam().structLines);
    EXPECT_EQ(Count(cadhost::ObjectType::Line, kChamfer), GetParam().chamferLines);
    EXPECT_EQ(m_block.DimFacade(1), 1);
    const auto texts = Texts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), CString(L"0")), 1);
    SaveDrawing("zero_block_facade_" + std::string(GetParam().name));
}

TEST_F(CKxDrawZeroBlockTest, AnUnknownTypeDrawsNothing)
{
    zero().m_iZeroBlockType = 4;
    EXPECT_EQ(DrawBothHalves(), 0);
    EXPECT_EQ(m_block.DimFacade(0), 0);
    EXPECT_EQ(m_block.DrawZeroPlane(CKmPoint3d(0, 0, 0), 2), 0);
    EXPECT_TRUE(db().entityIds(db().modelSpaceId()).empty());
}

TEST_F(CKxDrawZeroBlockTest, PointersReturnToTheOwnContourAfterEachCall)
{
    DrawBothHalves();
    m_block.DimFacade(1);
    m_block.DrawZeroPlane(CKmPoint3d(0, 0, 0), 2);
    EXPECT_EQ(m_block.m_pContour, &m_block.m_objContour);
    EXPECT_EQ(m_block.m_pZeroBlock, &zero());
    EXPECT_EQ(m_block.m_pChannels, &m_block.m_objContour.m_TrigidContour[0].m_GirderChannels);
    // Still in metres: the working copy was scaled, not the contour.
    EXPECT_DOUBLE_EQ(m_block.m_dCrossBeamWidth, zero().m_dCrossBeamWidth);
}

TEST_F(CKxDrawZeroBlockTest, OutlineFlagMovesTheOutlineToTheOutlineLayer)
{
    m_block.m_bOutline = 1;
    DrawBothHalves();
    EXPECT_EQ(Count(cadhost::ObjectType::Line, kStruct), 0);
    EXPECT_EQ(Count(cadhost::ObjectType::Line, kOutline), 14);
}

TEST_F(CKxDrawZeroBlockTest, ChamberCornersCarryTheZeroBlockSideHaunches)
{
    m_block.DrawZeroFacade(CKmPoint3d(100, 0, 0), CKmPoint3d(180, -120, 0), 1);
    // 1:50: W0 5 m -> 100, W1 0.8 -> 16, e = 34; haunch 0.5 x 0.5 -> 10 x 10.
    const auto& R = m_block.m_ptFacadeRoom[0];
    EXPECT_NEAR(R[7].x, 100 + 34 - 10, 1e-9);
    EXPECT_NEAR(R[6].x, 134, 1e-9);
    EXPECT_NEAR(R[7].y - R[6].y, 10, 1e-9);
    // Top slab 0.5 m -> 10 below the deck; bottom slab 1.1 m over the 7.2 m root.
    EXPECT_NEAR(R[7].y, -10, 1e-9);
    EXPECT_NEAR(R[4].y, -144 + 22, 1e-9);
}

// A 2.2 m girder at 1:50: the chamber between the 0.5 m top slab (-10) and
// the 1.1 m bottom slab (-22) is 12 high, lower than its 10 + 10 haunches;
// they shrink to 6 x 6 each, slopes kept, and meet on the face, which is
// left out; the chamber's outline does not cross itself.
struct LowChamberCase
{
    const char* name;
    int type;
    int structLines; // both halves, no openings (no room for them)
};

class ZeroBlockLowChamber : public CKxDrawZeroBlockTest, public ::testing::WithParamInterface<LowChamberCase>
{
};

INSTANTIATE_TEST_SUITE_P(ZeroBlock, ZeroBlockLowChamber,
                         ::testing::Values(LowChamberCase{"Hollow", 0, 2 * 4},
                                           LowChamberCase{"DoubleChamber", 2, 2 * 6}),
                         RowName());

TEST_P(ZeroBlockLowChamber, HaunchesShrinkToMeetOnTheFace)
{
    zero().m_iZeroBlockType = GetParam().type;
    m_block.m_objContour.m_TrigidContour[0].m_BeamDepth.m_dPierHeigh = 2.2;
    m_block.m_objContour.m_TrigidContour[0].m_BeamDepth.m_dMidHeigh = 2.0;
    ASSERT_EQ(m_block.DrawZeroFacade(CKmPoint3d(0, 0, 0), CKmPoint3d(80, -20, 0), 2), 1);
    const auto& R = m_block.m_ptFacadeRoom[0];
    // e = 34: the top haunch from (-28, -10) to (-34, -16), the bottom one
    // from (-34, -16) to (-28, -22).
    EXPECT_NEAR(R[0].x, -28, 1e-9);
    EXPECT_NEAR(R[1].x, -34, 1e-9);
    EXPECT_NEAR(R[1].y, -16, 1e-9);
    EXPECT_NEAR(R[2].y, -16, 1e-9);
    EXPECT_NEAR(R[3].x, -28, 1e-9);
    EXPECT_NEAR(R[3].y, -22, 1e-9);
    EXPECT_EQ(Count(cadhost::ObjectType::Line, kStruct), GetParam().structLines);
    for (const auto& [a, b] : Lines(kStruct))
        EXPECT_GT(std::hypot(b.x - a.x, b.y - a.y), 1e-6);
    SaveDrawing("zero_block_low_chamber_" + std::string(GetParam().name));
}

// Openings through the side diaphragms of a hollow block by girder depth,
// at 1:50 (0.5 m top slab and 0.5 m haunch: the faces end 20 under the
// deck; sills on segment 1's 1.2 m bottom slab plus its 0.53 m haunch).
struct OpeningCase
{
    const char* name;
    double depth;       // m
    double openingTop;  // expected, 0 when no opening is drawn
    int structLines;
    int chamferLines;
    bool chainUnderSoffit;
};

class ZeroBlockOpenings : public CKxDrawZeroBlockTest, public ::testing::WithParamInterface<OpeningCase>
{
};

INSTANTIATE_TEST_SUITE_P(
    ZeroBlock, ZeroBlockOpenings,
    ::testing::Values(
        // Sill at -144 + 24 + 10.6: the whole 1.0 m opening fits.
        OpeningCase{"DeepGirder", 7.2, -109.4 + 20.0, 14, 14, false},
        // Sill at -25.4: cut down to the face's top at -20, its chamfer
        // lines (4 + 4 in 5.4) meet and are drawn once.
        OpeningCase{"CutToTheFace", 3.0, -20.0, 14, 12, true},
        // Sill at -9.4, above the faces, which the chamber's shrunk
        // haunches leave no length: no opening, no face lines.
        OpeningCase{"NoRoom", 2.2, 0.0, 8, 10, true}),
    RowName());

TEST_P(ZeroBlockOpenings, StayWithinTheDiaphragm)
{
    const OpeningCase& c = GetParam();
    CKxBeamDepth& depth = m_block.m_objContour.m_TrigidContour[0].m_BeamDepth;
    depth.m_dPierHeigh = c.depth;
    depth.m_dMidHeigh = std::min(depth.m_dMidHeigh, c.depth - 0.2); // a girder lower at mid-span
    const double soffit = -c.depth * 20.0;
    EXPECT_EQ(m_block.DrawZeroFacade(CKmPoint3d(0, 0, 0), CKmPoint3d(80, soffit + 24.0, 0), 2), 1);
    EXPECT_EQ(Count(cadhost::ObjectType::Line, kStruct), c.structLines);
    EXPECT_EQ(Count(cadhost::ObjectType::Line, kChamfer), c.chamferLines);
    const bool drawn = c.openingTop != 0.0;
    if (drawn)
    {
        EXPECT_NEAR(m_block.m_ptFacadeChannel[1][2].y, c.openingTop, 1e-9);
    }
    EXPECT_EQ(printed().Find(L"未绘制零号块人洞") >= 0, !drawn);
    for (const auto& [a, b] : Lines(kStruct))
        EXPECT_LE(std::max(a.y, b.y), 1e-9);
    // The chain goes under the soffit where the girder has no room for it.
    m_block.DimFacade(1);
    ASSERT_GT(m_block.m_arrDimPoint.GetSize(), 0);
    EXPECT_EQ(m_block.m_arrDimPoint[0].y < soffit, c.chainUnderSoffit);
    SaveDrawing("zero_block_openings_" + std::string(c.name));
}

// The refusal of a girder too shallow for its openings: every elevation
// drawn on its own says it; within one command only the first.
TEST_F(CKxDrawZeroBlockTest, AShallowBlockIsReportedOncePerCommand)
{
    m_block.m_objContour.m_TrigidContour[0].m_BeamDepth.m_dPierHeigh = 2.2;
    m_block.m_objContour.m_TrigidContour[0].m_BeamDepth.m_dMidHeigh = 2.0;
    const CKmPoint3d sill(80, -44.0 + 24.0, 0);
    auto reports = [&](int elevations) {
        const int start = printed().GetLength();
        for (int i = 0; i < elevations; ++i)
            m_block.DrawZeroFacade(CKmPoint3d(0, 0, 0), sill, 2);
        const CString text = printed().Mid(start);
        int n = 0;
        for (int at = text.Find(L"未绘制零号块人洞"); at >= 0; at = text.Find(L"未绘制零号块人洞", at + 1))
            ++n;
        return n;
    };
    EXPECT_EQ(reports(2), 2);
    {
        KxRefusal::CommandRun command;
        KxRefusal::CommandRun nested; // a driver inside another one's command
        EXPECT_EQ(reports(3), 1);
    }
    KxRefusal::CommandRun next;
    EXPECT_EQ(reports(2), 1);
}

TEST_F(CKxDrawZeroBlockTest, OwnChainOfTheLeftHalfShowsSideDiaphragmAndChamber)
{
    DrawBothHalves();
    m_block.DimFacade(1);
    EXPECT_EQ(Count(cadhost::ObjectType::Dimension), 2);
    EXPECT_EQ(m_block.m_arrDimPoint.GetSize(), 3);
    EXPECT_EQ(Count(cadhost::ObjectType::Circle), 1);
}

TEST_F(CKxDrawZeroBlockTest, DoubleChamberLeftChainEndsOnTheAxis)
{
    zero().m_iZeroBlockType = 2;
    DrawBothHalves();
    m_block.DimFacade(1);
    // W1, e - w/2 and w/2.
    EXPECT_EQ(Count(cadhost::ObjectType::Dimension), 3);
}

TEST_F(CKxDrawZeroBlockTest, ALentListIsContinuedWithoutMark)
{
    CKmPointArray owner;
    CKmPoint3d start(-300, 0, 0);
    owner.Add(start);
    m_block.m_bShareDim = 1;
    m_block.m_pDimPoint = &owner;
    DrawBothHalves();
    m_block.DimFacade(0);
    // Types 0 and 3 insert no axis point on the right: the owner's chain runs on.
    EXPECT_EQ(owner.GetSize(), 3);
    EXPECT_TRUE(Texts().empty());
    EXPECT_EQ(m_block.m_arrDimPoint.GetSize(), 0);

    m_block.m_dBottomWebY = -200;
    EXPECT_EQ(m_block.DimPlane(0), 1); // a lent list, nothing drawn for the right half
    const int before = Count(cadhost::ObjectType::Dimension);
    EXPECT_EQ(m_block.DimPlane(1), 1);
    EXPECT_GT(Count(cadhost::ObjectType::Dimension), before);
}

TEST_F(CKxDrawZeroBlockTest, OneCellPlanHasTwoFacesAndOneChannel)
{
    m_block.m_dBottomWebY = -260;
    EXPECT_EQ(m_block.DrawZeroPlane(CKmPoint3d(0, 0, 0), 2), 1);
    // Per half: two faces (haunch, web face) and the diaphragm face; one opening.
    EXPECT_EQ(Count(cadhost::ObjectType::Line, kStruct), 14);
    EXPECT_EQ(Count(cadhost::ObjectType::Line, kChamfer), 14);
    // Flange 2 + 1 m -> 60 below the deck edge; the web 0.8 m -> 16 thick.
    EXPECT_NEAR(m_block.m_ptPlaneFrame[1][0][1].y, -60 - 16, 1e-9);
    EXPECT_NEAR(m_block.m_ptPlaneFrame[1][1][1].y, -260 + 16, 1e-9);
    SaveDrawing("zero_block_plane");
}

TEST_F(CKxDrawZeroBlockTest, TwoCellPlanGivesTheCentreWebOneFacePerLevel)
{
    m_block.m_objContour.m_BoxGriderSection.m_iBoxCount = 2;
    m_block.m_dBottomWebY = -260;
    m_block.DrawZeroPlane(CKmPoint3d(0, 0, 0), 1);
    // Faces: near web, centre web's upper face (top level), its lower face
    // (bottom level), far web: four faces, two cells.
    EXPECT_EQ(Count(cadhost::ObjectType::Line, kStruct), 4 * 2 + 2 + 2 * 2);
}

TEST_F(CKxDrawZeroBlockTest, TooManyCellsForThePlanAreRefused)
{
    m_block.m_objContour.m_BoxGriderSection.m_iBoxCount = 11;
    EXPECT_EQ(m_block.DrawZeroPlane(CKmPoint3d(0, 0, 0), 2), 0);
    EXPECT_TRUE(db().entityIds(db().modelSpaceId()).empty());
    EXPECT_GE(printed().Find(L"箱室数11"), 0);
}

// Volumes of the default zero block: W0 = L0 = 5, W1 = 0.8, haunches 0.5 x 0.5,
// deck 11.75 with flanges of 2 + 1, zero-block side webs 0.8, one cell.
TEST_F(CKxDrawZeroBlockTest, HollowBlockWithFullDiaphragmsAddsOnlyTheHaunches)
{
    zero().m_iZeroBlockType = 1;
    const double solid = m_block.GetCubage();
    zero().m_iZeroBlockType = 0;
    zero().m_dSideDiaphragmWidth = 2.5; // W1 = L0 / 2: solid over its length
    // 2 x (0.125 + 0.125) x (5.75 - 1.6).
    EXPECT_NEAR(m_block.GetCubage() - solid, 2.075, 1e-9);
}

// A 2.2 m girder: the chamber 0.6 m high between the 0.5 m and 1.1 m slabs
// holds its 0.5 x 0.5 haunches shrunk to 0.3 x 0.3, as drawn: both faces
// of both halves add 2 x (0.045 + 0.045) x 4.15 m of clear width.
TEST_F(CKxDrawZeroBlockTest, AShallowChamberCountsItsHaunchesAsDrawn)
{
    m_block.m_objContour.m_TrigidContour[0].m_BeamDepth.m_dPierHeigh = 2.2;
    m_block.m_objContour.m_TrigidContour[0].m_BeamDepth.m_dMidHeigh = 2.0;
    const double with = m_block.GetCubage();
    for (int i = 0; i < 2; ++i)
        zero().m_adZeroTopChop[i] = zero().m_adZeroBotChop[i] = 0.0;
    EXPECT_NEAR(with - m_block.GetCubage(), 2.0 * (0.045 + 0.045) * 4.15, 1e-9);
}

TEST_F(CKxDrawZeroBlockTest, ReinforcedBlockIsTheHollowOnePlusItsMiddleBlock)
{
    const double hollow = m_block.GetCubage();
    zero().m_iZeroBlockType = 3;
    // 2 x 0.5 long, 1.2 high, across the cells' clear width 4.15 (< 6.0).
    EXPECT_NEAR(m_block.GetCubage() - hollow, 1.0 * 1.2 * 4.15, 1e-9);
    EXPECT_GT(hollow, 0.0);
}

TEST_F(CKxDrawZeroBlockTest, DoubleChamberFillsTheMiddleDiaphragm)
{
    const double hollow = m_block.GetCubage();
    zero().m_iZeroBlockType = 2;
    // Plus the middle diaphragm (w = 0.5 of the chamber filled) and one more
    // pair of haunch faces per half: larger than the hollow block.
    EXPECT_GT(m_block.GetCubage(), hollow + 2.075 - 1e-9);
    zero().m_iZeroBlockType = 7;
    EXPECT_EQ(m_block.GetCubage(), 0.0);
}

TEST_F(CKxDrawZeroBlockTest, VolumesScaleWithTheCubeOfTheLengths)
{
    const double block = m_block.GetCubage();
    const double one = m_block.GetOneCubage();
    EXPECT_GT(one, 0.0);
    m_block.m_objContour.ParamScale(20.0);
    EXPECT_NEAR(m_block.GetCubage(), block * 8000.0, block * 8000.0 * 1e-9);
    EXPECT_NEAR(m_block.GetOneCubage(), one * 8000.0, one * 8000.0 * 1e-9);
}

TEST_F(CKxDrawZeroBlockTest, SegmentOneTakesHalfTheHaunchShareWhenTheHaunchLeavesTheBlock)
{
    // W0 + 2 a1 = 8 > L0 = 5: the share is added; a longer block drops it.
    const double with = m_block.GetOneCubage();
    m_block.m_objContour.m_TrigidContour[0].m_LongitudinalStag.m_dZeroBlockLength = 8.0;
    const double without = m_block.GetOneCubage();
    // Share: (1.5 x 0.5 + 1.5 x 0.53) x (5.75 - 1.6) + (1.5 x 0.5 + 1.5 x 0.5) x (7.2 - 0.5 - 1.3);
    // both segments get half of it each.
    const double share = (0.75 + 0.795) * 4.15 + 1.5 * 5.4;
    EXPECT_NEAR(with - without, share, 1e-9);
}

} // namespace

#include "CKrBoxSection.h"
#include "RowName.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace
{
using PointArray = CArray<CKmPoint3d, CKmPoint3d&>;

constexpr double kTol = 1e-9;

#define EXPECT_POINT(p, ex, ey)            \
    do                                     \
    {                                      \
        SCOPED_TRACE(#p);                  \
        EXPECT_NEAR((p).x, (ex), kTol);    \
        EXPECT_NEAR((p).y, (ey), kTol);    \
        EXPECT_EQ((p).z, 0.0);             \
    } while (0)

// Shoelace area, kept here so the expectations do not lean on the toolbox.
double Area(const PointArray& pts)
{
    double s = 0;
    for (int i = 0; i < pts.GetSize(); ++i)
    {
        const CKmPoint3d& a = pts[i];
        const CKmPoint3d& b = pts[(i + 1) % pts.GetSize()];
        s += a.x * b.y - b.x * a.y;
    }
    return std::fabs(s) / 2;
}

int RoomSize(const CKrBoxSection& s, int room)
{
    PointArray pts;
    return s.GetRoomPointArray(pts, room);
}

// y of the deck surface at x in the moved frame (single slope or crown).
double DeckY(const CKrBoxSection& s, double x)
{
    const CKmPoint3d& a = x <= s.ptCrown.x ? s.ptTopLeft : s.ptTopRight;
    return s.ptCrown.y + (a.y - s.ptCrown.y) * (x - s.ptCrown.x) / (a.x - s.ptCrown.x);
}

class DefaultSection : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_EQ(section.AnalyseSectionPoint(CKmPoint3d(0, 0, 0)), 1); }
    CKrBoxSection section;
};

TEST_F(DefaultSection, KeyPointsAfterTheMove)
{
    // Before the move the crown lies at (6.125, 0.1225) and the right edge at
    // (12.25, 0.245): the highest deck point sets the reference level.
    const CKrBoxSection& s = section;
    EXPECT_POINT(s.ptOrigin, 0, 0);
    EXPECT_POINT(s.ptCrown, 6.125 - 6.125, 0.1225 - 0.245);
    EXPECT_POINT(s.ptTopRight, 6.125, 0);
    EXPECT_POINT(s.ptTopLeft, -6.125, -0.245);
    EXPECT_POINT(s.ptArmEndLeft, -6.125, -0.425);
    EXPECT_POINT(s.ptArmChopLeft, -4.125, -0.605);
    EXPECT_POINT(s.ptArmRootLeft, -3.125, -0.835);
    EXPECT_POINT(s.ptBotLeft, -2.9390625, -2.3225);
    EXPECT_POINT(s.ptArmEndRight, 6.125, -0.18);
    EXPECT_POINT(s.ptArmChopRight, 4.125, -0.44);
    EXPECT_POINT(s.ptArmRootRight, 3.125, -0.71);
    EXPECT_POINT(s.ptBotRight, 2.9234375, -2.3225);
    EXPECT_POINT(s.ptWebTopLeft, -2.7252493765586, -0.833004987531172);
    EXPECT_POINT(s.ptWebTopRight, 2.7172305764411, -0.772155388471178);
    EXPECT_POINT(s.ptWebBotLeft, -2.6140625, -1.7225);
    EXPECT_POINT(s.ptWebBotRight, 2.5984375, -1.7225);
    EXPECT_POINT(s.ptBotChopLeft, -2.0140625, -2.0225);
    EXPECT_POINT(s.ptBotChopRight, 1.9984375, -2.0225);
    EXPECT_POINT(s.ptTopChopLeft, -1.5252493765586, -0.433004987531172);
    EXPECT_POINT(s.ptTopChopRight, 1.5172305764411, -0.372155388471178);
    EXPECT_NEAR(s.GetBasePlatWid(), 5.8625, kTol);
}

TEST_F(DefaultSection, OutlineCellAndAreas)
{
    PointArray frame;
    ASSERT_EQ(section.GetFramePointArray(frame), 12);
    EXPECT_EQ(frame[0], section.ptCrown);
    EXPECT_EQ(frame[1], section.ptTopLeft);
    EXPECT_EQ(frame[3], section.ptArmChopLeft);
    EXPECT_EQ(frame[5], section.ptBotLeft);
    EXPECT_EQ(frame[11], section.ptCrown);

    PointArray cell;
    ASSERT_EQ(section.GetRoomPointArray(cell, 0), 8);
    const CKmPoint3d expected[] = {section.ptTopChopLeft, section.ptWebTopLeft,
                                   section.ptWebBotLeft,  section.ptBotChopLeft,
                                   section.ptBotChopRight, section.ptWebBotRight,
                                   section.ptWebTopRight, section.ptTopChopRight};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(cell[i], expected[i]) << i;

    EXPECT_NEAR(section.GetSectionArea(0), 15.65919921875, 1e-9);
    EXPECT_NEAR(section.GetSectionArea(1), 15.65919921875 - 7.98148985025395, 1e-9);
    EXPECT_NEAR(section.GetSectionArea(0) - section.GetSectionArea(1), Area(cell), 1e-12);
}

TEST_F(DefaultSection, InvalidCellsGiveEmptyPolygons)
{
    PointArray pts;
    pts.Add(section.ptCrown);
    EXPECT_EQ(section.GetRoomPointArray(pts, 1), 0);
    EXPECT_EQ(pts.GetSize(), 0);
    pts.Add(section.ptCrown);
    EXPECT_EQ(section.GetRoomPointArray(pts, -1), 0);
    EXPECT_EQ(pts.GetSize(), 0);
}

TEST_F(DefaultSection, OriginAndMove)
{
    CKrBoxSection moved;
    ASSERT_EQ(moved.AnalyseSectionPoint(CKmPoint3d(100, 50, 0)), 1);
    EXPECT_POINT(moved.ptOrigin, 100, 50);
    EXPECT_POINT(moved.ptTopRight, 106.125, 50);
    EXPECT_POINT(moved.ptBotChopLeft, section.ptBotChopLeft.x + 100, section.ptBotChopLeft.y + 50);

    moved.MoveSection(CKmVector3d(-100, -50, 0));
    EXPECT_POINT(moved.ptOrigin, 100, 50);
    EXPECT_POINT(moved.ptTopChopRight, section.ptTopChopRight.x, section.ptTopChopRight.y);
    EXPECT_NEAR(moved.GetSectionArea(1), section.GetSectionArea(1), 1e-9);
}

TEST(BoxSection, CopyKeepsPointsAndData)
{
    CKrBoxSection a;
    a.InitSampleMultiData();
    ASSERT_EQ(a.AnalyseSectionPoint(CKmPoint3d(1, 2, 0)), 1);
    CKrBoxSection b(a);
    EXPECT_EQ(b.ptOrigin, a.ptOrigin);
    EXPECT_EQ(b.ptMidWebRight[1][4], a.ptMidWebRight[1][4]);
    EXPECT_EQ(b.iRoomNum, 3);
    CKrBoxSection c;
    c = a;
    EXPECT_EQ(c.ptTopChopMidRight, a.ptTopChopMidRight);
    EXPECT_EQ(c.dTopWid, 23.75);
}

TEST(BoxSection, VerticalWebs)
{
    CKrBoxSection s;
    s.dWebSlope = 0;
    ASSERT_EQ(s.AnalyseSectionPoint(CKmPoint3d(0, 0, 0)), 1);
    EXPECT_NEAR(s.ptBotLeft.x, s.ptArmRootLeft.x, kTol);
    EXPECT_NEAR(s.ptBotRight.x, s.ptArmRootRight.x, kTol);
    EXPECT_NEAR(s.GetBasePlatWid(), 12.25 - 2 * (2.0 + 1.0), kTol);
}

TEST(BoxSection, SingleCantileverChamfer)
{
    CKrBoxSection s;
    s.dArmChopWid2 = 0;
    s.dArmChopHei2 = 0;
    ASSERT_EQ(s.AnalyseSectionPoint(CKmPoint3d(0, 0, 0)), 1);
    EXPECT_EQ(s.ptArmRootLeft, s.ptArmChopLeft);
    EXPECT_EQ(s.ptArmRootRight, s.ptArmChopRight);
    PointArray frame;
    EXPECT_EQ(s.GetFramePointArray(frame), 10);
}

TEST(BoxSection, HollowOfARectangularCell)
{
    CKrBoxSection s;
    s.dSlopeLeft = s.dSlopeRight = 0;
    s.dWebSlope = 0;
    s.dTopChopWid = s.dTopChopHei = s.dBotChopWid = s.dBotChopHei = 0;
    ASSERT_EQ(s.AnalyseSectionPoint(CKmPoint3d(0, 0, 0)), 1);
    const double w = 12.25 - 2 * (2.0 + 1.0) - 2 * 0.4;
    const double h = 2.2 - 0.28 - 0.3;
    EXPECT_NEAR(s.GetSectionArea(0) - s.GetSectionArea(1), w * h, 1e-9);
    EXPECT_EQ(RoomSize(s, 0), 8);
}

TEST(BoxSection, CrownInsideTheCellAddsTheKink)
{
    CKrBoxSection s;
    s.dSlopeLeft = 0.02;
    s.dSlopeRight = 0.015;
    s.dCrownPos = 5.0;
    ASSERT_EQ(s.GetTransverseSlopeMode(), CKrEnum::SlopeCrown);
    ASSERT_EQ(s.AnalyseSectionPoint(CKmPoint3d(0, 0, 0)), 1);
    PointArray cell;
    ASSERT_EQ(s.GetRoomPointArray(cell, 0), 9);
    EXPECT_POINT(cell[8], s.ptCrown.x, s.ptCrown.y - 0.28);
    // The crown is the highest deck point here: it lands on the origin.
    EXPECT_POINT(s.ptCrown, 0, 0);

    s.dSlopeLeft = s.dSlopeRight = 0;
    ASSERT_EQ(s.AnalyseSectionPoint(CKmPoint3d(0, 0, 0)), 1);
    EXPECT_EQ(RoomSize(s, 0), 8);
}

TEST(BoxSection, ChamferHeightFromTheDeckSurface)
{
    CKrBoxSection s;
    s.iChopHeiMode = 1;
    ASSERT_EQ(s.AnalyseSectionPoint(CKmPoint3d(0, 0, 0)), 1);
    EXPECT_NEAR(s.ptWebTopLeft.y, DeckY(s, s.ptWebTopLeft.x) - 0.4, kTol);
    EXPECT_NEAR(s.ptWebTopRight.y, DeckY(s, s.ptWebTopRight.x) - 0.4, kTol);
    // Still on the inner faces of the webs.
    const double b = 0.4;
    EXPECT_NEAR(s.ptWebTopLeft.x - (s.ptArmRootLeft.x + b),
                (s.ptArmRootLeft.y - s.ptWebTopLeft.y) / 8, kTol);
    EXPECT_NEAR((s.ptArmRootRight.x - b) - s.ptWebTopRight.x,
                (s.ptArmRootRight.y - s.ptWebTopRight.y) / 8, kTol);
    // The upper end lies on the slab's lower edge k2 further in.
    EXPECT_NEAR(s.ptTopChopLeft.x, s.ptWebTopLeft.x + 1.2, kTol);
    EXPECT_NEAR(s.ptTopChopLeft.y, DeckY(s, s.ptTopChopLeft.x) - 0.28, kTol);
}

TEST(BoxSection, SquareWebWidthWidensTheWeb)
{
    CKrBoxSection s;
    s.iWebWidMode = 1;
    s.iChopHeiMode = 1;
    ASSERT_EQ(s.AnalyseSectionPoint(CKmPoint3d(0, 0, 0)), 1);
    const double b = 0.4 * std::sqrt(1.0 / 64 + 1);
    EXPECT_NEAR(s.ptWebTopLeft.x - (s.ptArmRootLeft.x + b),
                (s.ptArmRootLeft.y - s.ptWebTopLeft.y) / 8, kTol);
}

class MultiSection : public ::testing::Test
{
protected:
    void SetUp() override { section.InitSampleMultiData(); }
    int Analyse() { return section.AnalyseSectionPoint(CKmPoint3d(0, 0, 0)); }
    CKrBoxSection section;
};

TEST_F(MultiSection, TwoStepChamfersEverywhere)
{
    ASSERT_EQ(Analyse(), 1);
    const CKrBoxSection& s = section;
    // Side webs: break point j3 below the deck k2 into the cell, then k3 to the lower edge.
    EXPECT_NEAR(s.ptWebTopLeft.y, DeckY(s, s.ptWebTopLeft.x) - 0.6, kTol);
    EXPECT_NEAR(s.ptTopChopMidLeft.x, s.ptWebTopLeft.x + 0.4, kTol);
    EXPECT_NEAR(s.ptTopChopMidLeft.y, DeckY(s, s.ptTopChopMidLeft.x) - 0.3, kTol);
    EXPECT_NEAR(s.ptTopChopLeft.x, s.ptTopChopMidLeft.x + 0.35, kTol);
    EXPECT_NEAR(s.ptTopChopLeft.y, DeckY(s, s.ptTopChopLeft.x) - 0.25, kTol);
    EXPECT_NEAR(s.ptTopChopRight.x, s.ptTopChopMidRight.x - 0.35, kTol);
    EXPECT_NEAR(s.ptTopChopRight.y, DeckY(s, s.ptTopChopRight.x) - 0.25, kTol);

    // Middle web 0: centre 5.5 right of the left root, faces 0.3 either side.
    const double centre = s.ptArmRootLeft.x + 5.5;
    const double yb = s.ptBotChopLeft.y;
    EXPECT_POINT(s.ptMidWebLeft[0][0], centre - 0.3 - 0.2, yb);
    EXPECT_POINT(s.ptMidWebLeft[0][1], centre - 0.3, yb + 0.2);
    EXPECT_POINT(s.ptMidWebRight[0][0], centre + 0.3 + 0.2, yb);
    EXPECT_POINT(s.ptMidWebRight[0][1], centre + 0.3, yb + 0.2);
    EXPECT_POINT(s.ptMidWebLeft[0][2], centre - 0.3, DeckY(s, centre - 0.3) - 0.6);
    EXPECT_POINT(s.ptMidWebLeft[0][3], centre - 0.7, DeckY(s, centre - 0.7) - 0.3);
    EXPECT_POINT(s.ptMidWebLeft[0][4], centre - 1.05, DeckY(s, centre - 1.05) - 0.25);
    EXPECT_POINT(s.ptMidWebRight[1][4], centre + 5.5 + 1.05, DeckY(s, centre + 5.5 + 1.05) - 0.25);

    EXPECT_EQ(RoomSize(s, 0), 10);
    EXPECT_EQ(RoomSize(s, 1), 11);  // the crown lies in the middle cell
    EXPECT_EQ(RoomSize(s, 2), 10);
    PointArray cell;
    s.GetRoomPointArray(cell, 1);
    EXPECT_EQ(cell[0], s.ptMidWebRight[0][4]);
    EXPECT_EQ(cell[9], s.ptMidWebLeft[1][4]);
    EXPECT_POINT(cell[10], s.ptCrown.x, s.ptCrown.y - 0.25);
    EXPECT_POINT(s.ptCrown, 0, 0);

    double cells = 0;
    for (int room = 0; room < 3; ++room)
    {
        s.GetRoomPointArray(cell, room);
        cells += Area(cell);
    }
    EXPECT_NEAR(s.GetSectionArea(0) - s.GetSectionArea(1), cells, 1e-12);
    EXPECT_GT(s.GetSectionArea(1), 0.0);
}

TEST_F(MultiSection, SpecialChamferOnlyInsideMiddleCells)
{
    section.iMidChopMode = 1;
    ASSERT_EQ(Analyse(), 1);
    const CKrBoxSection& s = section;
    auto size = [](const CKmPoint3d& upper, const CKmPoint3d& lower) {
        return CKmVector3d(upper.x - lower.x, upper.y - lower.y, 0);
    };
    // Web 0: side cell on its left (k2, j2), middle cell on its right (k0, j0).
    EXPECT_EQ(size(s.ptMidWebLeft[0][3], s.ptMidWebLeft[0][2]), CKmVector3d(-0.4, 0.6, 0));
    EXPECT_EQ(size(s.ptMidWebRight[0][3], s.ptMidWebRight[0][2]), CKmVector3d(0.5, 0.5, 0));
    // Web 1: middle cell on its left, side cell on its right.
    EXPECT_EQ(size(s.ptMidWebLeft[1][3], s.ptMidWebLeft[1][2]), CKmVector3d(-0.5, 0.5, 0));
    EXPECT_EQ(size(s.ptMidWebRight[1][3], s.ptMidWebRight[1][2]), CKmVector3d(0.4, 0.6, 0));
    // The upper ends lie on the slab's lower edge.
    EXPECT_NEAR(s.ptMidWebLeft[0][3].y, DeckY(s, s.ptMidWebLeft[0][3].x) - 0.25, kTol);
    // Middle webs one-step (four points per face), side webs two-step.
    EXPECT_EQ(RoomSize(s, 0), 9);
    EXPECT_EQ(RoomSize(s, 1), 9);
    EXPECT_EQ(RoomSize(s, 2), 9);
}

TEST_F(MultiSection, SpecialChamferAtEveryMiddleWeb)
{
    section.iMidChopMode = 2;
    section.dTopChopWid2 = section.dTopChopHei2 = 0;
    ASSERT_EQ(Analyse(), 1);
    const CKrBoxSection& s = section;
    for (int i = 0; i < 2; ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_NEAR(s.ptMidWebLeft[i][3].x - s.ptMidWebLeft[i][2].x, -0.5, kTol);
        EXPECT_NEAR(s.ptMidWebLeft[i][3].y - s.ptMidWebLeft[i][2].y, 0.5, kTol);
        EXPECT_NEAR(s.ptMidWebRight[i][3].x - s.ptMidWebRight[i][2].x, 0.5, kTol);
        EXPECT_NEAR(s.ptMidWebRight[i][3].y - s.ptMidWebRight[i][2].y, 0.5, kTol);
    }
    EXPECT_EQ(RoomSize(s, 0), 8);
    EXPECT_EQ(RoomSize(s, 1), 9);
    EXPECT_EQ(RoomSize(s, 2), 8);
}

TEST_F(MultiSection, ReanalysisLeavesUnusedRows)
{
    ASSERT_EQ(Analyse(), 1);
    const CKmPoint3d row1 = section.ptMidWebLeft[1][0];
    section.iRoomNum = 2;
    ASSERT_EQ(Analyse(), 1);
    // Two cells do not reach row 1: it keeps its value and is moved again,
    // by the crown's local position (11, 0.22) back onto the origin.
    EXPECT_POINT(section.ptMidWebLeft[1][0], row1.x - 11, row1.y - 0.22);
    EXPECT_EQ(RoomSize(section, 2), 0);
    EXPECT_EQ(RoomSize(section, 1), 11);
}

struct BadCellCount
{
    const char* name;
    int rooms;
};

class CellCountRefused : public ::testing::TestWithParam<BadCellCount>
{
};

// The cell count comes from project files: counts the grids cannot hold are
// refused and leave every point as it was.
TEST_P(CellCountRefused, NoPointChanges)
{
    CKrBoxSection s;
    s.InitSampleMultiData();
    ASSERT_EQ(s.AnalyseSectionPoint(CKmPoint3d(5, 5, 0)), 1);
    const CKrBoxSection before(s);
    s.iRoomNum = GetParam().rooms;
    EXPECT_EQ(s.AnalyseSectionPoint(CKmPoint3d(0, 0, 0)), 0);
    EXPECT_EQ(s.ptOrigin, before.ptOrigin);
    EXPECT_EQ(s.ptCrown, before.ptCrown);
    EXPECT_EQ(s.ptMidWebLeft[1][2], before.ptMidWebLeft[1][2]);
    PointArray pts;
    EXPECT_EQ(s.GetRoomPointArray(pts, CKrBoxSectionData::MAX_ROOM_NUM), 0);
    EXPECT_EQ(s.GetRoomPointArray(pts, 50), 0);
    // The frame still has an area; the cells beyond the arrays count as none.
    EXPECT_GT(s.GetSectionArea(0), 0.0);
    EXPECT_EQ(s.GetSectionArea(1), s.GetSectionArea(0));
}

INSTANTIATE_TEST_SUITE_P(BoxSection, CellCountRefused,
                         ::testing::Values(BadCellCount{"Negative", -1},
                                           BadCellCount{"OneBeyondTheArrays", 11},
                                           BadCellCount{"Huge", 1000000}),
                         RowName());

TEST(BoxSection, TenCellsFillTheGrids)
{
    CKrBoxSection s;
    s.dTopWid = 40;
    s.dMidWebWid = 0.3;
    s.iRoomNum = CKrBoxSectionData::MAX_ROOM_NUM;
    for (int i = 0; i < 9; ++i)
        s.dRoomWid[i] = 3.2;
    ASSERT_EQ(s.AnalyseSectionPoint(CKmPoint3d(0, 0, 0)), 1);
    EXPECT_NEAR(s.ptMidWebLeft[8][1].x - s.ptMidWebLeft[0][1].x, 8 * 3.2, 1e-9);
    for (int room = 0; room < 10; ++room)
        EXPECT_EQ(RoomSize(s, room), 8) << room;
    EXPECT_GT(s.GetSectionArea(1), 0.0);
}
} // namespace

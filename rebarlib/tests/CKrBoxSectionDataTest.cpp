#include "CKrBoxSectionData.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
TEST(BoxSectionData, DefaultsAndModes)
{
    CKrBoxSectionData data;
    EXPECT_EQ(data.dTopWid, 12.25);
    EXPECT_EQ(data.iRoomNum, 1);
    EXPECT_EQ(data.GetTransverseSlopeMode(), CKrEnum::SlopeSingle);
    EXPECT_EQ(data.GetArmChopMode(), CKrEnum::ChopTwoStep);
    EXPECT_EQ(data.GetRoomChopMode(), CKrEnum::ChopOneStep);
    EXPECT_EQ(data.GetWebDirectMode(), CKrEnum::WebInclined);
    EXPECT_EQ(data.GetWebWidth(), 0.4);
    EXPECT_DOUBLE_EQ(data.GetLastRoomWidth(), 6.25);
}

TEST(BoxSectionData, InitDataRestoresDefaults)
{
    CKrBoxSectionData data;
    data.ZeroData();
    data.dRoomWid[3] = 4;
    data.iMidChopMode = 2;
    EXPECT_EQ(data.InitData(), 1);
    EXPECT_EQ(data.dTopWid, 12.25);
    EXPECT_EQ(data.dSlopeRight, -0.02);
    EXPECT_EQ(data.dRoomWid[3], 0.0);
    EXPECT_EQ(data.iMidChopMode, 0);
    EXPECT_EQ(data.dSpecChopHei, 0.5);
}

TEST(BoxSectionData, MultiCellSample)
{
    CKrBoxSectionData data;
    data.iMidChopMode = 1;
    EXPECT_EQ(data.InitSampleMultiData(), 1);
    EXPECT_EQ(data.iRoomNum, 3);
    EXPECT_EQ(data.GetTransverseSlopeMode(), CKrEnum::SlopeCrown);
    EXPECT_EQ(data.GetRoomChopMode(), CKrEnum::ChopTwoStep);
    EXPECT_DOUBLE_EQ(data.GetLastRoomWidth(), 6.75);
    EXPECT_EQ(data.iMidChopMode, 1);  // the sample leaves it
}

TEST(BoxSectionData, SingleCellSampleIgnoresItsArguments)
{
    CKrBoxSectionData data;
    data.InitSampleMultiData();
    EXPECT_EQ(data.InitSampleSingleData(CKrEnum::SlopeFlat, CKrEnum::ChopOneStep,
                                        CKrEnum::ChopTwoStep),
              1);
    EXPECT_EQ(data.iRoomNum, 1);
    EXPECT_EQ(data.dSlopeRight, 0.0);
    EXPECT_EQ(data.GetTransverseSlopeMode(), CKrEnum::SlopeCrown);
    EXPECT_EQ(data.GetRoomChopMode(), CKrEnum::ChopOneStep);
    EXPECT_EQ(data.dRoomWid[1], 5.5);  // only entry 0 is reset
}

TEST(BoxSectionData, TransverseSlopeModes)
{
    CKrBoxSectionData data;
    data.dSlopeLeft = 0.02;
    data.dSlopeRight = 0.02;
    EXPECT_EQ(data.GetTransverseSlopeMode(), CKrEnum::SlopeCrown);
    data.dSlopeLeft = 0;
    data.dSlopeRight = 1e-10;
    EXPECT_EQ(data.GetTransverseSlopeMode(), CKrEnum::SlopeFlat);
    data.dSlopeLeft = 0.015;
    data.dSlopeRight = -0.015 + 1e-10;
    EXPECT_EQ(data.GetTransverseSlopeMode(), CKrEnum::SlopeSingle);
}

TEST(BoxSectionData, WebWidthSquareToAnInclinedWeb)
{
    CKrBoxSectionData data;
    data.iWebWidMode = 1;
    data.dSideWebWid = 0.4;
    data.dWebSlope = 4;
    EXPECT_NEAR(data.GetWebWidth(), 0.4 * std::sqrt(1.0625), 1e-12);
    EXPECT_NEAR(data.GetWebWidth(), 0.41231, 1e-5);
    data.dWebSlope = 0;
    EXPECT_EQ(data.GetWebWidth(), 0.4);
    data.iWebWidMode = 0;
    data.dWebSlope = 4;
    EXPECT_EQ(data.GetWebWidth(), 0.4);
}

TEST(BoxSectionData, ScaleLeavesSlopesAndCounts)
{
    CKrBoxSectionData data;
    data.InitSampleMultiData();
    data.dRoomWid[2] = 7;  // beyond the cell count: not a length of this section
    EXPECT_EQ(data.Scale(1000), 1);
    EXPECT_DOUBLE_EQ(data.dTopWid, 23750);
    EXPECT_DOUBLE_EQ(data.dCrownPos, 11000);
    EXPECT_DOUBLE_EQ(data.dRoomWid[0], 5500);
    EXPECT_DOUBLE_EQ(data.dRoomWid[1], 5500);
    EXPECT_EQ(data.dRoomWid[2], 7.0);
    EXPECT_DOUBLE_EQ(data.dSpecChopWid, 500);
    EXPECT_DOUBLE_EQ(data.dTopChopHei2, 300);
    EXPECT_EQ(data.dWebSlope, 8.0);
    EXPECT_EQ(data.dSlopeLeft, 0.02);
    EXPECT_EQ(data.dSlopeRight, 0.015);
    EXPECT_EQ(data.iRoomNum, 3);

    CKrBoxSectionData def;
    def.Scale(1000);
    EXPECT_DOUBLE_EQ(def.dTopWid, 12250);
    EXPECT_EQ(def.dSlopeRight, -0.02);
}

TEST(BoxSectionData, ScaleWithCellCountBeyondTheArrayStaysInside)
{
    CKrBoxSectionData data;
    for (double& w : data.dRoomWid)
        w = 1;
    data.iRoomNum = 500;
    EXPECT_EQ(data.Scale(2), 1);
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(data.dRoomWid[i], 2.0);
    EXPECT_EQ(data.dRoomWid[9], 1.0);
}

TEST(BoxSectionData, ZeroDataKeepsWebWidthMode)
{
    CKrBoxSectionData data;
    data.iWebWidMode = 1;
    data.iChopHeiMode = 1;
    data.dRoomWid[0] = 3;
    EXPECT_EQ(data.ZeroData(), 1);
    EXPECT_EQ(data.iWebWidMode, 1);
    EXPECT_EQ(data.iChopHeiMode, 0);
    EXPECT_EQ(data.dTopWid, 0.0);
    EXPECT_EQ(data.dRoomWid[0], 0.0);
    EXPECT_EQ(data.iRoomNum, 0);
    EXPECT_EQ(data.GetLastRoomWidth(), 0.0);
}

TEST(BoxSectionData, LastRoomWidthRefusesCellCountsOutsideTheArray)
{
    CKrBoxSectionData data;
    data.iRoomNum = CKrBoxSectionData::MAX_ROOM_NUM + 1;
    EXPECT_EQ(data.GetLastRoomWidth(), 0.0);
    data.iRoomNum = -2;
    EXPECT_EQ(data.GetLastRoomWidth(), 0.0);
    data.iRoomNum = CKrBoxSectionData::MAX_ROOM_NUM;
    for (int i = 0; i < 9; ++i)
        data.dRoomWid[i] = 0.5;
    EXPECT_DOUBLE_EQ(data.GetLastRoomWidth(), 12.25 - 6 - 4.5);
}

TEST(BoxSectionData, CopiesEveryField)
{
    CKrBoxSectionData a;
    a.InitSampleMultiData();
    a.iChopHeiMode = 1;
    CKrBoxSectionData b(a);
    EXPECT_EQ(b.dTopWid, 23.75);
    EXPECT_EQ(b.dRoomWid[1], 5.5);
    EXPECT_EQ(b.iChopHeiMode, 1);
    CKrBoxSectionData c;
    c = a;
    EXPECT_EQ(c.dTopChopWid2, 0.35);
}
} // namespace

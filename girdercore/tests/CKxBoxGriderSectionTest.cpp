#include "CKrBoxSectionData.h"
#include "CKxBoxGriderSection.h"
#include "DataBytes.h"

#include <gtest/gtest.h>

#include <vector>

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

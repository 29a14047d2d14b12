#include "CKxLongitudinalStag.h"
#include "CKxWebWidth.h"
#include "DataBytes.h"
#include "PlatformException.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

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

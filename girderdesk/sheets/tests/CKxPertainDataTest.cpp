#include "CKxPertainData.h"
#include "CKxProject.h"
#include "KxPertainFocus.h"

#include <gtest/gtest.h>

TEST(PertainFocus, SameItemMovesTheHighlightWithoutRedraw)
{
    CKxPertainFocusTracker page(1);
    bool redraw = false;
    const KxPertainFocus* row = page.OnFocus(1103, redraw);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(redraw);
    EXPECT_EQ(row->item, 15);
    EXPECT_EQ(row->scale, -1.0);
    EXPECT_STREQ(row->highlighted, L"D");
    page.ItemDrawn(row->item);

    row = page.OnFocus(1104, redraw);
    ASSERT_NE(row, nullptr);
    EXPECT_FALSE(redraw);
    EXPECT_STREQ(row->highlighted, L"h");
    ASSERT_EQ(row->restored.size(), 1u);
    EXPECT_STREQ(row->restored[0], L"D");

    row = page.OnFocus(1105, redraw);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(redraw);
    EXPECT_EQ(row->item, 16);
}

TEST(PertainFocus, FailedDrawingRedrawsNextTime)
{
    CKxPertainFocusTracker page(2);
    bool redraw = false;
    ASSERT_NE(page.OnFocus(1053, redraw), nullptr);
    EXPECT_TRUE(redraw); // not marked drawn: the next focus tries again
    const KxPertainFocus* row = page.OnFocus(1058, redraw);
    EXPECT_TRUE(redraw);
    EXPECT_EQ(row->item, 8);
    EXPECT_EQ(row->scale, 25.0);
}

TEST(PertainFocus, EditsAreFoundOnTheirOwnPage)
{
    // 1010 is the drip-groove radius on page 1, a disabled edit on page 2;
    // 1013 a chamfer on page 3 and a list on page 2.
    ASSERT_NE(FindPertainFocus(1, 1010), nullptr);
    EXPECT_EQ(FindPertainFocus(1, 1010)->item, 18);
    EXPECT_EQ(FindPertainFocus(2, 1010), nullptr);
    ASSERT_NE(FindPertainFocus(3, 1013), nullptr);
    EXPECT_STREQ(FindPertainFocus(3, 1013)->highlighted, L"i");
    EXPECT_EQ(FindPertainFocus(2, 1013), nullptr);
    EXPECT_EQ(FindPertainFocus(2, 1044)->item, 9);
    bool redraw = true;
    EXPECT_EQ(CKxPertainFocusTracker(1).OnFocus(9999, redraw), nullptr);
    EXPECT_FALSE(redraw);
}

TEST(PertainData, AbsentManholeKeepsItsValues)
{
    CKxProject project;
    CKxPertainData data;
    data.SetSheetData(project);
    EXPECT_TRUE(data.ManholeEditsEnabled(CKxPertainData::GirderEnd));
    data.m_Manholes[CKxPertainData::GirderEnd].m_iExist = 0;
    data.m_Manholes[CKxPertainData::GirderEnd].m_dWidth = 1.4;
    EXPECT_FALSE(data.ManholeEditsEnabled(CKxPertainData::GirderEnd));
    data.GetSheetData(project);
    const CKxGirderChannels& end = project.m_Contour.m_GirderChannels[CKxContour::ChannelGirderEnd];
    EXPECT_EQ(end.m_iExist, 0);
    EXPECT_EQ(end.m_dWidth, 1.4);
    EXPECT_EQ(end.m_dStyle2Rise, CKxGirderChannels().m_dStyle2Rise);
}

TEST(PertainData, EditsReachTheProjectOnlyThroughOk)
{
    CKxProject project;
    CKxPertainData data;
    data.SetSheetData(project);
    data.m_AirVent.m_dDiameter = 0.15;
    data.m_Manholes[CKxPertainData::MidSpan].m_dHeigh = 1.2;
    EXPECT_EQ(project.m_Contour.m_AirVent.m_dDiameter, CKxAirVent().m_dDiameter);
    data.GetSheetData(project);
    EXPECT_EQ(project.m_Contour.m_AirVent.m_dDiameter, 0.15);
    EXPECT_EQ(project.m_Contour.m_GirderChannels[CKxContour::ChannelMidSpan].m_dHeigh, 1.2);
}

// XJGJ on written projects: the cast-in-place sheet set's four frames below
// the origin, its cross section E—E (4#) and the nine notes of page 1 in two
// columns.
#include "CKxDrawCommand.h"

#include "CastBarTestUtil.h"

#include "CKxProject.h"

namespace plottest {
namespace {

using SteelCastTest = CastBarTest;

TEST_F(SteelCastTest, XjgjDrawsFourFramesTheSectionAndPageOneNotes)
{
    UseProject();
    CKxSteelSheet sheet;
    ASSERT_TRUE(sheet.Do_XJGJ(CKmPoint3d()));
    const auto frames = FramePlaces();
    ASSERT_EQ(frames.size(), 4u);
    for (int k = 0; k < 4; ++k) {
        EXPECT_NEAR(frames[k].first, 630.0 * k, 1e-9) << k;
        EXPECT_NEAR(frames[k].second, -365.0, 1e-9) << k;
    }
    EXPECT_EQ(CountText(L"E—E（4#截面）"), 1);
    for (const wchar_t* cut : {L"A", L"B", L"C"})
        EXPECT_EQ(CountText(cut), 2) << CString(cut).ToUtf8();
    EXPECT_EQ(CountText(L"D"), 0);
    // Page 1 only: the ninth note once, the fourth's continuation heading
    // the second column to the right of the first.
    EXPECT_EQ(CountTextContaining(L"有两种钢筋长度，相差搭接长度。"), 1);
    EXPECT_EQ(CountTextContaining(L"翼缘加厚段应设置架立钢筋N17，图中未示，数量已计入。"), 1);
    SaveDrawing("XJGJ_default");
}

TEST_F(SteelCastTest, NotesBreakIntoTwoColumnsAfterTheFifthItem)
{
    UseProject();
    CKxSteelSheet sheet;
    ASSERT_TRUE(sheet.Do_XJGJ(CKmPoint3d()));
    // Items 5 and 6 of the list: the fourth note and its continuation line.
    const auto fifth = TextPlacesContaining(L"图中钢筋纵向间距为箱梁中心线处对应数值");
    const auto sixth = TextPlacesContaining(L"钢筋间距可根据梁长做适当调整");
    ASSERT_EQ(fifth.size(), 1u);
    ASSERT_EQ(sixth.size(), 1u);
    const double x5 = fifth[0].first;
    const double x6 = sixth[0].first;
    EXPECT_GT(x6, x5 + 10.0);
}

// The cast's engine takes the depth at the end of the project's last
// cantilever segment, not of a fixed fourteenth.
TEST_F(SteelCastTest, SectionCountIsTheProjectsSegmentCount)
{
    UseProject([](CKxProject& p) { p.m_Contour.m_LongitudinalStag.m_iSegmentCount = 12; });
    CKxSteelSheet sheet;
    ASSERT_TRUE(sheet.Do_XJGJ(CKmPoint3d()));
    EXPECT_EQ(CountText(L"E—E（4#截面）"), 1);
}

} // namespace
} // namespace plottest

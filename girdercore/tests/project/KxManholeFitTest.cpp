// Manholes against their cells: the girder-end manhole stands on the end
// cross beam's bottom slab and must stay under its top slab; the zero-block
// manhole must stay under the zero block's top slab. The default project
// holds its end manhole exactly at the limit.
#include "KxManholeFit.h"

#include "CKxProject.h"
#include "DataBytes.h"
#include "RowName.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace
{

std::vector<CString> ManholeErrors(const CKxProject& project)
{
    std::vector<CString> found;
    for (const CString& m : Messages(project))
        if (m.Find(L"人洞高度") >= 0)
            found.push_back(m);
    return found;
}

std::string Text(const std::vector<CString>& messages)
{
    std::string text;
    for (const CString& m : messages)
        text += m.ToUtf8() + "\n";
    return text;
}

CString EndError(const wchar_t* height, const wchar_t* room)
{
    CString text;
    text.Format(L"E梁端人洞高度%s大于端横梁处箱室净高%s（梁端梁高—端横梁侧顶板厚度—端横梁侧底板厚度）", height, room);
    return text;
}

struct EndCase
{
    const char* name;
    std::function<void(CKxProject&)> change;
    std::vector<CString> expected;
};

void PrintTo(const EndCase& c, std::ostream* os)
{
    *os << c.name;
}

class EndManhole : public ::testing::TestWithParam<EndCase>
{
};

TEST_P(EndManhole, MustStayUnderTheEndBeamsTopSlab)
{
    CKxProject project;
    GetParam().change(project);
    EXPECT_EQ(Text(ManholeErrors(project)), Text(GetParam().expected));
}

// The default girder is 3.0 m deep at its end, the end beam's slabs 1.0 m
// each: a cell of 1.0 m, as high as the default manhole.
INSTANTIATE_TEST_SUITE_P(
    Project, EndManhole,
    ::testing::Values(EndCase{"DefaultAtTheLimit", [](CKxProject&) {}, {}},
                      EndCase{"JustInside", [](CKxProject& p) { p.m_Contour.m_GirderChannels[0].m_dHeigh = 0.99; }, {}},
                      EndCase{"JustOutside",
                              [](CKxProject& p) { p.m_Contour.m_GirderChannels[0].m_dHeigh = 1.01; },
                              {EndError(L"101.0cm", L"100.0cm")}},
                      // A girder 2.0 m deep at mid-span: the manhole reaches the deck.
                      EndCase{"ShallowGirderEnd",
                              [](CKxProject& p) { p.m_Contour.m_BeamDepth.m_dMidHeigh = 2.0; },
                              {EndError(L"100.0cm", L"0.0cm")}},
                      EndCase{"ThickerEndBottomSlab",
                              [](CKxProject& p) { p.m_Contour.m_SideSpanCast.m_dBotThick = 1.2; },
                              {EndError(L"100.0cm", L"80.0cm")}},
                      EndCase{"ThickerEndTopSlab",
                              [](CKxProject& p) { p.m_Contour.m_SideSpanCast.m_dTopThick = 1.05; },
                              {EndError(L"100.0cm", L"95.0cm")}},
                      // The other two manholes are not the girder end's.
                      EndCase{"ZeroBlockAndMidSpanRecordsNotTaken",
                              [](CKxProject& p)
                              {
                                  p.m_Contour.m_GirderChannels[0].m_dHeigh = 0.9;
                                  p.m_Contour.m_GirderChannels[2].m_dHeigh = 1.5;
                              },
                              {}},
                      EndCase{"NoManholeAtTheEnd",
                              [](CKxProject& p)
                              {
                                  p.m_Contour.m_GirderChannels[0].m_iExist = 0;
                                  p.m_Contour.m_BeamDepth.m_dMidHeigh = 2.0;
                              },
                              {}}),
    RowName());

// The zero block's room over the manhole's sill, from the default girder:
// 7.2 m deep at the zero block's face, a top slab of 0.5 m.
double DefaultZeroRoom()
{
    return KxManholeFit::ZeroBlockManholeRoom(CKxProject());
}

TEST(ZeroBlockManhole, DefaultRoomIsTheDepthLessTheTopSlabAndTheSill)
{
    // The sill stands on the higher of the two bottom haunches (1.978 m).
    EXPECT_NEAR(DefaultZeroRoom(), 7.2 - 0.5 - 1.978, 0.001);
}

struct ZeroCase
{
    const char* name;
    double overRoom; // the manhole's height less the room (m)
    int exists;
    bool error;
};

void PrintTo(const ZeroCase& c, std::ostream* os)
{
    *os << c.name;
}

class ZeroBlockManhole : public ::testing::TestWithParam<ZeroCase>
{
};

TEST_P(ZeroBlockManhole, MustStayUnderTheZeroBlocksTopSlab)
{
    const ZeroCase& c = GetParam();
    CKxProject project;
    CKxGirderChannels& manhole = project.m_Contour.m_GirderChannels[1];
    manhole.m_dHeigh = DefaultZeroRoom() + c.overRoom;
    manhole.m_iExist = c.exists;
    std::vector<CString> expected;
    if (c.error)
    {
        CString text;
        text.Format(L"E零号块人洞高度%.1fcm大于其洞底至零号块顶板的净高%.1fcm（零号块梁高—零号块顶板厚度—洞底高度）",
                    manhole.m_dHeigh * 100.0, DefaultZeroRoom() * 100.0);
        expected.push_back(text);
    }
    EXPECT_EQ(Text(ManholeErrors(project)), Text(expected));
}

INSTANTIATE_TEST_SUITE_P(Project, ZeroBlockManhole,
                         ::testing::Values(ZeroCase{"JustInside", -0.01, 1, false},
                                           ZeroCase{"AtTheLimit", 0.0, 1, false},
                                           ZeroCase{"JustOutside", 0.01, 1, true},
                                           ZeroCase{"OutsideWithoutManhole", 0.5, 0, false}),
                         RowName());

// A girder only 3.0 m deep at the pier leaves 0.5 m over the sill's haunch.
TEST(ZeroBlockManhole, ShallowPierLeavesNoRoomForTheDefaultManhole)
{
    CKxProject project;
    project.m_Contour.m_BeamDepth.m_dPierHeigh = 3.2;
    project.m_Contour.m_BeamDepth.m_dMidHeigh = 2.0;
    project.m_Contour.m_SideSpanCast.m_dTopThick = 0.5;
    project.m_Contour.m_SideSpanCast.m_dBotThick = 0.5;
    const std::vector<CString> errors = ManholeErrors(project);
    ASSERT_EQ(errors.size(), 1u) << Text(errors);
    EXPECT_EQ(errors[0].Left(9), CString(L"E零号块人洞高度1")) << errors[0].ToUtf8();
}

// The manhole errors come before the tendon findings, which may fill the
// report on their own.
TEST(EndManhole, ReportedBeforeTheTendonFindings)
{
    CKxProject project;
    project.m_Contour.m_GirderChannels[0].m_dHeigh = 1.5;
    const std::vector<CString> all = Messages(project);
    const auto manhole =
        std::find_if(all.begin(), all.end(), [](const CString& m) { return m.Find(L"梁端人洞") >= 0; });
    const auto tendon = std::find_if(all.begin(), all.end(), [](const CString& m) { return m.Find(L"钢束") >= 0; });
    ASSERT_NE(manhole, all.end()) << Text(all);
    ASSERT_NE(tendon, all.end()) << Text(all);
    EXPECT_LT(manhole - all.begin(), tendon - all.begin());
}

} // namespace

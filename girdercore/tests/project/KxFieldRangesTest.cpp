// Values outside their fields' ranges in a project read from its file: the
// check names the field, the value and the range, in the words a sheet uses
// to refuse the same value typed.
#include "CKxProject.h"
#include "CKxProjectFile.h"
#include "DataBytes.h"
#include "KxFieldRanges.h"
#include "ProjectFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace
{
// One change to the default project and the finding it must give.
struct RangeCase
{
    const char* name;
    std::function<void(CKxProject&)> change;
    const wchar_t* finding;
};

void PrintTo(const RangeCase& c, std::ostream* os)
{
    *os << c.name;
}

std::string Text(const std::vector<CString>& messages)
{
    std::string text;
    for (const CString& m : messages)
        text += m.ToUtf8() + "\n";
    return text;
}

class FieldRangesOfAFile : public testing::TestWithParam<RangeCase>
{
};

TEST_P(FieldRangesOfAFile, AreReportedByTheCheck)
{
    CKxProject written;
    GetParam().change(written);
    CKxProject read;
    ASSERT_EQ(ReadProjectBytes(ProjectFileBytes(written), read), CKxProjectFile::FileOk);
    const std::vector<CString> all = Messages(read);
    // "%s" stands for the code of the first top-plate tendon.
    CKxTopBundle first = read.m_Pretension.m_TopStrandSheet.m_aBundle[0];
    CString finding;
    finding.Format(GetParam().finding, first.GetBundleCode().GetString());
    EXPECT_NE(std::find(all.begin(), all.end(), finding), all.end()) << Text(all);
}

CKxTopBundle& FirstTopTendon(CKxProject& p)
{
    return p.m_Pretension.m_TopStrandSheet.m_aBundle[0];
}

INSTANTIATE_TEST_SUITE_P(
    Project, FieldRangesOfAFile,
    testing::Values(
        RangeCase{"ZeroMidSpanDepth", [](CKxProject& p) { p.m_Contour.m_BeamDepth.m_dMidHeigh = 0.0; },
                  L"E跨中梁高：“0”不在范围(0,100)内"},
        RangeCase{"NegativePierDepth", [](CKxProject& p) { p.m_Contour.m_BeamDepth.m_dPierHeigh = -7.2; },
                  L"E墩顶梁高：“-7.2”不在范围(0,100)内"},
        RangeCase{"ZeroTopSlab", [](CKxProject& p) { p.m_Contour.m_BoxGriderSection.m_dTopThick = 0.0; },
                  L"E顶板厚度：“0”不在范围(0,100)内"},
        RangeCase{"NegativeCover",
                  [](CKxProject& p) { p.m_Steel.m_SteelGeneral.m_Protection.m_dBotSlabBottomCover = -0.04; },
                  L"E保护层底板底层：“-0.04”不在范围(0,1000)内"},
        RangeCase{"CoversFillTheTopSlab",
                  [](CKxProject& p)
                  {
                      p.m_Steel.m_SteelGeneral.m_Protection.m_dTopSlabTopCover = 0.3;
                      p.m_Steel.m_SteelGeneral.m_Protection.m_dTopSlabBottomCover = 0.2;
                  },
                  L"E顶板顶层与底层保护层之和0.5不小于顶板厚度0.5"},
        RangeCase{"NegativeTendonRadius",
                  [](CKxProject& p)
                  {
                      CKxTopBundle& t = FirstTopTendon(p);
                      t.SetVStrandStyle(CKxStrandVertData::VertDown1Bend);
                      t.m_VertData.m_adValue[CKxStrandVertData::E2] = -8.0;
                  },
                  L"E悬浇顶板束第1行钢束%s竖弯R1：“-8”不在范围(0,10000]内"},
        RangeCase{"ZeroPlanRadius",
                  [](CKxProject& p)
                  {
                      CKxTopBundle& t = FirstTopTendon(p);
                      t.SetPStrandStyle(CKxStrandParallelData::ParallelTwoBend);
                      t.m_ParallelData.m_adValue[CKxStrandParallelData::P6] = 0.0;
                  },
                  L"E悬浇顶板束第1行钢束%s平弯R2：“0”不在范围(0,10000]内"}),
    [](const testing::TestParamInfo<RangeCase>& info) { return std::string(info.param.name); });

// The default project holds every field in its range.
TEST(FieldRanges, DefaultProjectHasNoFinding)
{
    const CKxProject project;
    std::vector<CString> messages(200);
    int count = 0;
    AddFieldRangeErrors(project, messages.data(), 200, count);
    messages.resize(static_cast<size_t>(count));
    EXPECT_EQ(count, 0) << Text(messages);
}

// A radius the tendon's shape does not use is not checked: a straight
// tendon keeps whatever its unused values hold.
TEST(FieldRanges, RadiusOfAStraightTendonIsNotChecked)
{
    CKxProject project;
    CKxTopBundle& t = FirstTopTendon(project);
    t.SetVStrandStyle(CKxStrandVertData::VertLine);
    t.SetPStrandStyle(CKxStrandParallelData::ParallelLine);
    t.m_VertData.m_adValue[CKxStrandVertData::E2] = -8.0;
    t.m_ParallelData.m_adValue[CKxStrandParallelData::P2] = -8.0;
    std::vector<CString> messages(10);
    int count = 0;
    EXPECT_EQ(AddFieldRangeErrors(project, messages.data(), 10, count), 0) << messages[0].ToUtf8();
}
} // namespace

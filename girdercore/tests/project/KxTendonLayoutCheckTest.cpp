// The tendon layout in the project check: clashing bottom-slab ducts named
// with their sections, tendons past the box centre line, middle-web tendons
// of a girder with one cell, and tendons a sheet cannot draw.
#include "CKxProject.h"
#include "CKxSystem.h"
#include "KxTendonLayoutCheck.h"
#include "Registry.h"
#include "ScopedEnv.h"
#include "TestFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
std::vector<std::string> Report(const CKxProject& project)
{
    CStringArray messages;
    project.GetDataErrorInfo(messages);
    std::vector<std::string> out;
    for (int i = 0; i < messages.GetSize(); ++i)
        out.push_back(messages[i].ToUtf8());
    return out;
}

bool Has(const std::vector<std::string>& report, const std::string& message)
{
    return std::find(report.begin(), report.end(), message) != report.end();
}

bool Mentions(const std::vector<std::string>& report, const std::string& part)
{
    return std::any_of(report.begin(), report.end(),
                       [&](const std::string& m) { return m.find(part) != std::string::npos; });
}

std::string Joined(const std::vector<std::string>& report)
{
    std::string text;
    for (const std::string& m : report)
        text += m + "\n";
    return text;
}

// The system settings in a hive of the test's own, which holds no clear
// spacing until a test writes one.
class TendonLayoutCheck : public ::testing::Test
{
protected:
    TestFolder m_folder;
    ScopedEnv m_user{"BOXGIRDER_REGISTRY_USER", (m_folder / "user.reg").string()};
};
} // namespace

// Z4 after its plan shift lies in Z1's duct at the last two mid-span joints;
// Z3 and Zy lie 1 cm apart, Z1 and Z8 9 cm: each pair once with its sections,
// as warnings (the ducts are drawn where they stand).
TEST_F(TendonLayoutCheck, DefaultProjectNamesItsClashingDuctsAndSections)
{
    const std::vector<std::string> report = Report(CKxProject());
    EXPECT_TRUE(Has(report, "W钢束Z1与Z4孔道中心距0.0cm（断面34-34、35-35），小于孔道外径与净距之和16.0cm"))
        << Joined(report);
    EXPECT_TRUE(Has(report, "W钢束Z1与Z8孔道中心距9.0cm（断面34-34、35-35），小于孔道外径与净距之和16.0cm"))
        << Joined(report);
    EXPECT_TRUE(Mentions(report, "W钢束Z3与Zy孔道中心距1.0cm（断面32-32、33-33、34-34、35-35）")) << Joined(report);
}

// The clash pairs handed to the sheets are the ones the report names: every
// reported pair once, by key, the smaller first; none where the report has
// none.
TEST_F(TendonLayoutCheck, ClashPairsAreTheReportedOnes)
{
    CKxProject project;
    const std::vector<std::string> report = Report(project);
    const std::vector<std::pair<int, int>> pairs = TendonDuctClashes(project);
    const auto code = [&project](int key) {
        std::string found;
        const auto in = [&](auto& sheet) {
            for (int i = 0; i < sheet.GetSize(); ++i)
                if (sheet.m_aBundle[i].GetBundleKey() == key)
                    found = sheet.m_aBundle[i].GetBundleCode().ToUtf8();
        };
        CKxPretensionBundle& t = project.m_Pretension;
        in(t.m_TopStrandSheet);
        in(t.m_WebStrandSheet);
        in(t.m_SideTStrandSheet);
        in(t.m_MidTStrandSheet);
        in(t.m_SideBStrandSheet);
        in(t.m_MidBStrandSheet);
        return found;
    };
    size_t reported = 0;
    for (const std::string& m : report)
        reported += m.find("孔道中心距") != std::string::npos ? 1 : 0;
    EXPECT_EQ(pairs.size(), reported) << Joined(report);
    for (const auto& [first, second] : pairs)
    {
        EXPECT_LT(first, second);
        EXPECT_TRUE(Mentions(report, "W钢束" + code(first) + "与" + code(second) + "孔道中心距") ||
                    Mentions(report, "W钢束" + code(second) + "与" + code(first) + "孔道中心距"))
            << code(first) << " " << code(second) << "\n"
            << Joined(report);
    }
}

// BH1 runs 118 cm from the box centre after its plan step, 5.5 cm from the
// spare cantilever tendon Ty beside the side web's inner face at 10-10 to
// 7-7: the top-slab ducts of the cantilever, web and closure tendons are
// checked as the bottom-slab ducts are, each pair named with its sections.
TEST_F(TendonLayoutCheck, DefaultProjectNamesClosureDuctsAtTheCantileverDucts)
{
    const std::vector<std::string> report = Report(CKxProject());
    EXPECT_TRUE(Has(report, "W钢束Ty与BH1孔道中心距5.5cm（断面10-10、9-9、8-8、7-7），小于孔道外径与净距之和16.0cm"))
        << Joined(report);
    EXPECT_FALSE(Mentions(report, "BH2孔道")) << Joined(report);
}

// The default layout stacks its top-slab, web and side-span bottom ducts
// 18 cm apart and some mid-span bottom ducts 16 to 19 cm apart: 10 cm ducts
// that keep the 6 cm clear spacing of the strand specifications.
TEST_F(TendonLayoutCheck, DefaultProjectsRegularDuctRowsKeepTheClearSpacing)
{
    const std::vector<std::string> report = Report(CKxProject());
    for (const char* regular : {"钢束T4与T5", "钢束F4与F5", "钢束B2与B3", "钢束Z3与Z5", "钢束Z6与Z9"})
        EXPECT_FALSE(Mentions(report, regular)) << regular << "\n" << Joined(report);
}

// The clear spacing is the system settings': 10 cm names the web ducts
// stacked 18 cm apart (at the pier top 20-20 and the zero block's end 19-19
// too); 2 cm frees Z8 and Zy, 14 cm apart, and still names
// Z6 and Zy, 11.4 cm apart. The project itself holds no spacing.
TEST_F(TendonLayoutCheck, ClearSpacingComesFromTheSystemSettings)
{
    CKxProject project;
    ASSERT_TRUE(CKxSystem::SetDuctClearSpacing(0.1));
    std::vector<std::string> report = Report(project);
    EXPECT_TRUE(Mentions(report, "W钢束F4与F5孔道中心距18.0cm（断面20-20、19-19、18-18、22-22），小于孔道外径与净距之和20.0cm"))
        << Joined(report);
    ASSERT_TRUE(CKxSystem::SetDuctClearSpacing(0.02));
    report = Report(project);
    EXPECT_FALSE(Mentions(report, "钢束Z8与Zy")) << Joined(report);
    EXPECT_TRUE(Mentions(report, "W钢束Z6与Zy孔道中心距11.4cm（断面29-29），小于孔道外径与净距之和12.0cm"))
        << Joined(report);
}

// A damaged setting (negative) is taken as the 6 cm default, for the report
// and for the pairs the sheets draw alike.
TEST_F(TendonLayoutCheck, NegativeSettingChecksWithTheDefaultSpacing)
{
    const CKxProject project;
    const std::vector<std::pair<int, int>> pairs = TendonDuctClashes(project);
    ASSERT_EQ(CRegistry::SetValue(HKEY_CURRENT_USER, L"Software\\Brenmor软件\\Brenmor变截面箱梁绘图系统",
                                  L"DuctClearSpacing", CRegistryValue::String(L"-0.01")),
              CRegistry::Ok);
    EXPECT_EQ(TendonDuctClashes(project), pairs);
    EXPECT_TRUE(Mentions(Report(project), "小于孔道外径与净距之和16.0cm"));
}

// A wider plan step takes BH1 1.2 m from the box centre's far side of Ty:
// the pair leaves the report.
TEST_F(TendonLayoutCheck, ClosureDuctClearOfTheCantileverDuctsIsNotReported)
{
    CKxProject project;
    project.m_Pretension.m_SideTStrandSheet.m_aBundle[0].m_ParallelData.m_adValue[1] = 0.7;
    const std::vector<std::string> report = Report(project);
    EXPECT_FALSE(Mentions(report, "BH1孔道")) << Joined(report);
}

// Z7, Z9 and Zy end past the box centre line of the 5.75 m bottom slab, so
// that their left and right ducts swap sides: drawn, so a warning.
TEST_F(TendonLayoutCheck, DefaultProjectNamesTendonsPastTheCentreLine)
{
    const std::vector<std::string> report = Report(CKxProject());
    EXPECT_TRUE(Has(report, "W中跨底板钢束Z7平面位置越过箱梁中线18.5cm")) << Joined(report);
    EXPECT_TRUE(Has(report, "W中跨底板钢束Z9平面位置越过箱梁中线54.5cm")) << Joined(report);
    EXPECT_TRUE(Has(report, "W中跨底板钢束Zy平面位置越过箱梁中线90.5cm")) << Joined(report);
    EXPECT_FALSE(Mentions(report, "钢束Z6平面位置")) << Joined(report);
}

// A shift that keeps Z7 inside its half of the slab takes it off the list;
// a start position outside the web's face is reported as leaving the slab,
// an error: the duct would be drawn outside the concrete.
TEST_F(TendonLayoutCheck, PlanPositionsInsideTheSlabAreNotReported)
{
    CKxProject project;
    project.m_Pretension.m_MidBStrandSheet.m_aBundle[7].m_ParallelData.m_adValue[1] = 0.5;
    project.m_Pretension.m_MidBStrandSheet.m_aBundle[2].m_ParallelData.m_adValue[0] = -0.1;
    const std::vector<std::string> report = Report(project);
    EXPECT_FALSE(Mentions(report, "钢束Z7平面位置")) << Joined(report);
    EXPECT_TRUE(Has(report, "E中跨底板钢束Z2平面位置超出底板10.0cm")) << Joined(report);
}

// A new project opens without errors: its tendons' clashes and ducts past
// the centre line are warnings naming the tendons and the amount.
TEST_F(TendonLayoutCheck, DefaultProjectHasNoErrorsAndWarnsOfItsTendonFindings)
{
    const std::vector<std::string> report = Report(CKxProject());
    for (const std::string& m : report)
        EXPECT_NE(m.rfind("E", 0), 0u) << m;
    size_t tendonFindings = 0;
    for (const std::string& m : report)
        if (m.find("孔道中心距") != std::string::npos || m.find("越过箱梁中线") != std::string::npos)
        {
            ++tendonFindings;
            EXPECT_EQ(m.rfind("W", 0), 0u) << m;
        }
    EXPECT_GE(tendonFindings, 7u) << Joined(report);
}

// Keys 6011 and 6019 stand only in the middle-web list: a girder of one
// cell has no web for them, so neither table nor drawing shows them.
TEST_F(TendonLayoutCheck, MiddleWebTendonsOfOneCellAreNamed)
{
    CKxProject project;
    std::vector<std::string> report = Report(project);
    EXPECT_TRUE(Has(report, "W钢束Z1（6011）只布置在中腹板，单室箱梁无中腹板，不列表也不绘制")) << Joined(report);
    EXPECT_TRUE(Has(report, "W钢束Z9（6019）只布置在中腹板，单室箱梁无中腹板，不列表也不绘制")) << Joined(report);
    project.m_Contour.m_BoxGriderSection.m_iBoxCount = 2;
    report = Report(project);
    EXPECT_FALSE(Mentions(report, "只布置在中腹板")) << Joined(report);
}

// A rise that leaves ZH1's bend no room up to its middle stops DYT at
// the mid-span top sheet; the project check names it too (it sees the
// girder through the project's contour).
TEST_F(TendonLayoutCheck, TendonTheSheetCannotDrawIsAnError)
{
    CKxProject project;
    project.m_Pretension.m_MidTStrandSheet.m_aBundle[0].m_VertData.m_adValue[CKxStrandVertData::E1] = 3.0;
    const std::vector<std::string> report = Report(project);
    EXPECT_TRUE(Has(report, "E钢束ZH1竖弯段超过钢束半长，预留长度过大")) << Joined(report);
}

// With side spans 4 m longer (70 + 120 + 120 + 70 m) the spare bottom
// tendon By stands in the bottom slab at 4-4 but 0.7 cm under its surface:
// a duct closer to the concrete's face than its radius is named with its
// sections, apart from ducts that leave the concrete.
TEST_F(TendonLayoutCheck, DuctCloserToTheFaceThanItsRadiusIsNamed)
{
    CKxProject project;
    project.m_General.m_SpanLayout.m_iMidSpanCount = 2;
    project.m_General.m_SpanLayout.m_dSideSpan = 70.0;
    project.m_Contour.m_LongitudinalStag.m_dSideCastLength += 4.0;
    const std::vector<std::string> report = Report(project);
    EXPECT_TRUE(Has(report, "W钢束By孔道混凝土净保护层0.7cm（断面4-4），小于孔道半径5.0cm")) << Joined(report);
    EXPECT_FALSE(Mentions(report, "By孔道超出混凝土")) << Joined(report);
    // The default girder keeps every duct its radius inside.
    EXPECT_FALSE(Mentions(Report(CKxProject()), "净保护层")) << Joined(Report(CKxProject()));
}

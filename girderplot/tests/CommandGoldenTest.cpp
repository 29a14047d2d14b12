// Every drawing command run by the host program on a written project, its
// saved drawing compared byte for byte with a reference in golden/. Each
// command runs in a host process of its own, as the main job runs it, so the
// drawing does not depend on what other tests drew before. The drawing check
// runs on each saved drawing: the general-construction and section sheets
// pass it, the rebar sheets are held to their known findings. A command that
// draws other commands' drawings at other places is compared with their
// references, moved.
#include "PlotTestUtil.h"

#include "CGirderPlotApp.h"
#include "ComposedDrawing.h"

#include "DrawingCheck.h"
#include "DrawingCheckExpect.h"

#include "GoldenFile.h"
#include "RowName.h"
#include "TestFiles.h"

#include "Process.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace plottest {
namespace {

// A command's reference drawn `dy` lower; `drawn`: the command's drawing of
// the same project, made beside it, where its reference is of another project.
struct GoldenPart
{
    const char* name;
    double dy;
    bool drawn = false;
};

struct GoldenCase
{
    const char* name;
    std::vector<CString> words; // the host's command line after -o
    std::function<void(CKxProject&)> edit;
    drawcheck::KnownFindings known; // overlapping texts, outside, duplicates, chains
    std::vector<GoldenPart> parts = {}; // empty: the reference golden/<name>.dxf
};

// The least gap between neighbouring dimension texts every drawing keeps, a
// fraction of their height.
constexpr double kTextGap = 0.3;

// Smaller projects where the default one gives a large drawing.
// Three segments, the spans shortened to close over them, as the data check asks.
void ThreeSegments(CKxProject& p)
{
    p.m_Contour.m_LongitudinalStag.m_iSegmentCount = 3;
    CloseSpans(p);
    EXPECT_EQ(DataCheckErrors(p), std::vector<CString>());
}

const GoldenCase kCases[] = {
    // DM1 as the main job answers it: its 1:1000 sections are too small for dimensions.
    {"DM1", {L"DM1", L"N"}, {}, {}},
    {"DM2", {L"DM2", L"Y"}, {}, {}},
    {"YBGZ", {L"YBGZ"}, {}, {}},
    {"LDGJ", {L"LDGJ"}, ThreeSegments, {0, 0, 0, 0}},
    {"HGBGJ", {L"HGBGJ"}, {}, {0, 0, 0, 0}},
    {"HLDGJ", {L"HLDGJ"}, {}, {0, 0, 0, 0}},
    {"XJGJ", {L"XJGJ"}, {}, {0, 0, 0, 0}},
    {"DYT", {L"DYT"}, {}, {}},
    {"PLM", {L"PLM"}, {}, {}},
    {"HLGJ", {L"HLGJ"}, {}, {0, 0, 0, 0}},
    {"DMT", {L"DMT"}, {}, {}},
    {"LHGJ", {L"LHGJ"}, {}, {0, 0, 0, 0}},
    // The solid zero block (type stored 1), drawn by a generator of its own.
    {"LHGJ_TypeTwo", {L"LHGJ"}, [](CKxProject& p) { p.m_Contour.m_ZeroBlock.m_iZeroBlockType = 1; }, {0, 0, 0, 0}},
    // Every rebar set from the origin, rows of 465: the cast-in-place segment
    // there (XJGJ draws it 365 lower), the cross beam a row lower (HLGJ two),
    // the zero block and its diaphragms two (LHGJ three), the closures four
    // (HLDGJ six), the mid-span diaphragm five (HGBGJ seven) and segments 2
    // to 14 six (LDGJ five): those commands' references, moved, and LDGJ's
    // drawing of the default project (its reference has three segments;
    // all of QBGJ would be a 13 MB reference).
    {"QBGJ",
     {L"QBGJ"},
     {},
     {0, 0, 0, 0},
     {{"XJGJ", 365.0},
      {"HLGJ", 465.0},
      {"LHGJ", 465.0},
      {"HLDGJ", 930.0},
      {"HGBGJ", 930.0},
      {"LDGJ", -465.0, true}}},
    // The layout, the details and the sections from (0, -500), 390 apart:
    // PLM's, DYT's and DMT's drawings, moved (the whole would be a 6 MB reference).
    {"YYL", {L"YYL"}, {}, {}, {{"PLM", -500.0}, {"DYT", -390.0}, {"DMT", -280.0}}},
};

void PrintTo(const GoldenCase& c, std::ostream* os) { *os << c.name; }

class CommandGolden : public PlotTest, public ::testing::WithParamInterface<GoldenCase>
{
};

// Runs the host program in `work` on the current project: `words` on its
// command line, the drawing saved as `drawing`.
void DrawWithHost(const std::filesystem::path& work, const std::vector<CString>& words,
                  const std::filesystem::path& drawing)
{
    std::vector<CString> arguments = {L"-o", CString::FromUtf8(drawing.string())};
    arguments.insert(arguments.end(), words.begin(), words.end());
    const CProcess::StartResult started =
        CProcess::Start(CString::FromUtf8(CADHOST_PROGRAM), arguments, CString::FromUtf8(work.string()));
    ASSERT_TRUE(started.ok()) << started.error;
    ASSERT_EQ(CProcess::Wait(started.pid), 0);
}

TEST_P(CommandGolden, DrawingMatchesItsReference)
{
    const GoldenCase& c = GetParam();
    InstallEmptyTitleBlock();
    SetCurrentProject(WriteProject("golden.bxp", c.edit));
    const std::filesystem::path work = m_folder / "host";
    std::filesystem::create_directory(work);
    std::ofstream(work / "acad.rx", std::ios::binary) << GIRDERPLOT_PLUGIN << "\r\n";

    const std::filesystem::path drawing = m_folder / (std::string(c.name) + ".dxf");
    ASSERT_NO_FATAL_FAILURE(DrawWithHost(work, c.words, drawing));
    if (c.parts.empty())
    {
        EXPECT_TRUE(MatchesGolden(std::string("golden/") + c.name + ".dxf", ReadFileBytes(drawing)));
    }
    else
    {
        std::vector<ShiftedDrawing> parts;
        for (const GoldenPart& part : c.parts)
        {
            std::filesystem::path file = std::string("golden/") + part.name + ".dxf";
            if (part.drawn)
            {
                file = m_folder / (std::string("part-") + part.name + ".dxf");
                ASSERT_NO_FATAL_FAILURE(DrawWithHost(work, {CString::FromUtf8(part.name)}, file));
            }
            parts.push_back({ReadFileBytes(file), 0.0, part.dy});
        }
        EXPECT_TRUE(IsComposedOf(ReadFileBytes(drawing), parts));
    }
    EXPECT_TRUE(drawcheck::WithinKnownFindings(drawing, c.known));
    std::vector<drawcheck::Finding> findings;
    std::string error;
    ASSERT_TRUE(drawcheck::CheckDxfFile(drawing, findings, error, {}, kTextGap)) << error;
    EXPECT_EQ(drawcheck::CountOf(findings, drawcheck::FindingKind::CrowdedDimensionTexts), 0)
        << drawcheck::FindingsText(findings);
}

INSTANTIATE_TEST_SUITE_P(Commands, CommandGolden, ::testing::ValuesIn(kCases), RowName());

// A command added to the table is drawn by the main job and timed by the
// benchmark; it gets its reference here as well.
TEST(CommandGoldenTable, EveryCommandOfTheTableHasAReference)
{
    int count = 0;
    const CGirderPlotApp::CommandEntry* table = CGirderPlotApp::CommandTable(&count);
    ASSERT_GT(count, 0);
    for (int row = 0; row < count; ++row) {
        const CString name = table[row].localName;
        const auto found = std::find_if(std::begin(kCases), std::end(kCases),
                                        [&](const GoldenCase& c) { return name == CString::FromUtf8(c.name); });
        ASSERT_NE(found, std::end(kCases)) << name.ToUtf8();
        // The reference is drawn as the main job answers the command.
        const CString answer = table[row].answer;
        if (answer.IsEmpty())
            EXPECT_EQ(found->words.size(), 1u) << name.ToUtf8();
        else
            EXPECT_EQ(found->words.back(), answer) << name.ToUtf8();
    }
}

} // namespace
} // namespace plottest

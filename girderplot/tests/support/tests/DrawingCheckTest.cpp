// The drawing check finds each kind of fault planted in a small drawing, and
// finds nothing in the same drawing without it; a saved drawing gives the
// same findings as the drawing in memory.
#include "DrawingCheck.h"
#include "DrawingCheckExpect.h"
#include "DrawingScene.h"

#include "BlockReference.h"
#include "CurveEntities.h"
#include "Database.h"
#include "DimStyle.h"
#include "Dimension.h"
#include "TextEntities.h"

#include "RowName.h"
#include "TestFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>

namespace
{

using cadhost::Point3;
using drawcheck::CountOf;
using drawcheck::FindingKind;

constexpr double kPi = 3.14159265358979323846;

class DrawingCheckTest : public ::testing::Test
{
protected:
    cadhost::ObjectId Add(std::unique_ptr<cadhost::Entity> e)
    {
        return db.appendEntity(db.modelSpaceId(), std::move(e));
    }
    void AddText(const wchar_t* text, double x, double y, double height = 3.0, double rotation = 0.0)
    {
        auto t = std::make_unique<cadhost::TextEntity>();
        t->setTextString(text);
        t->setPosition({x, y, 0});
        t->setHeight(height);
        t->setRotation(rotation);
        Add(std::move(t));
    }
    void AddLine(Point3 a, Point3 b) { Add(std::make_unique<cadhost::LineEntity>(a, b)); }
    // A page: a reference of the title block "TK" at (x, y).
    void AddFrame(double x, double y)
    {
        cadhost::ObjectId block = db.blocks().getAt(L"TK");
        if (block.isNull())
            block = db.addBlock(L"TK");
        Add(std::make_unique<cadhost::BlockReference>(block, Point3{x, y, 0}));
    }
    // A horizontal dimension from x0 to x1 on the line y, printing `text` ("" for the measurement).
    // A dimension along `u` from `a`, 10 long, its line 5 to the left, printing "12" centred at `at`.
    void AddAlongWithText(Point3 a, Point3 u, Point3 at)
    {
        auto d = std::make_unique<cadhost::Dimension>(cadhost::DimensionKind::Aligned);
        d->xLine1 = a;
        d->xLine2 = {a.x + 10.0 * u.x, a.y + 10.0 * u.y, 0};
        d->dimLine = {a.x - 5.0 * u.y, a.y + 5.0 * u.x, 0};
        d->setDimensionText(L"12");
        d->useSetTextPosition();
        d->setTextPosition(at);
        Add(std::move(d));
    }
    void AddDimension(double x0, double x1, double y, const wchar_t* text = L"")
    {
        auto d = std::make_unique<cadhost::Dimension>(cadhost::DimensionKind::Rotated);
        d->xLine1 = {x0, y - 5.0, 0};
        d->xLine2 = {x1, y - 5.0, 0};
        d->dimLine = {x0, y, 0};
        d->setDimensionText(text);
        Add(std::move(d));
    }
    // The findings but the printed values' (the planted dimensions print
    // texts of their own; PrintedValuesTest plants those).
    std::vector<drawcheck::Finding> Check() const
    {
        std::vector<drawcheck::Finding> findings = drawcheck::CheckDrawing(db);
        std::erase_if(findings, [](const drawcheck::Finding& f)
                      { return f.kind == FindingKind::PrintedValueNotMeasured; });
        return findings;
    }

    cadhost::Database db;
};

// Two texts by the host's measure: a narrow character 0.7 h wide, a wide
// (CJK) character h wide, boxes from the baseline to h.
struct OverlapRow
{
    const char* name;
    const wchar_t* first;
    double x1, y1, rotation1;
    const wchar_t* second;
    double x2, y2, rotation2;
    bool overlap;
};

const OverlapRow kOverlapRows[] = {
    // "12" at h 3 is 4.2 wide: side by side at 4.2 they touch only.
    {"TouchingSideBySide", L"12", 0, 0, 0, L"34", 4.2, 0, 0, false},
    {"OverlappingByOneUnit", L"12", 0, 0, 0, L"34", 3.2, 0, 0, true},
    {"StackedOneHeightApart", L"12", 0, 0, 0, L"34", 0, 3.0, 0, false},
    {"StackedTwoThirdsApart", L"12", 0, 0, 0, L"34", 0, 2.0, 0, true},
    // Two wide characters are 6 long: what 0.7 would keep apart overlaps.
    {"WideCharactersMeasureWide", L"梁底", 0, 0, 0, L"12", 5.0, 0, 0, true},
    // A vertical text standing on the middle of a horizontal one.
    {"VerticalAcrossHorizontal", L"1234", 0, 0, 0, L"5678", 4.0, -2.0, kPi / 2, true},
    // A text turned 45 degrees whose upright box meets the other's corner but whose own box stays clear.
    {"TurnedClearOfTheCorner", L"12", 0, 0, 0, L"3456", 6.0, 2.0, kPi / 4, false},
};

class TextOverlapTest : public DrawingCheckTest, public ::testing::WithParamInterface<OverlapRow>
{
};

TEST_P(TextOverlapTest, FindsOverlapByTheHostsTextMeasure)
{
    const OverlapRow& r = GetParam();
    AddText(r.first, r.x1, r.y1, 3.0, r.rotation1);
    AddText(r.second, r.x2, r.y2, 3.0, r.rotation2);
    const auto findings = Check();
    EXPECT_EQ(CountOf(findings, FindingKind::OverlappingTexts), r.overlap ? 1 : 0) << FindingsText(findings);
    EXPECT_EQ(findings.size(), r.overlap ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Texts, TextOverlapTest, ::testing::ValuesIn(kOverlapRows), RowName());

TEST_F(DrawingCheckTest, DimensionTextOverlappingATextIsNamed)
{
    AddDimension(0, 40, 10); // prints "40" around (20, 10)
    AddText(L"边跨合拢段", 18, 10);
    const auto findings = Check();
    ASSERT_EQ(CountOf(findings, FindingKind::OverlappingTexts), 1) << FindingsText(findings);
    EXPECT_NE(findings[0].text.find("\"40\" (DIMENSION"), std::string::npos) << findings[0].text;
    EXPECT_NE(findings[0].text.find("\"边跨合拢段\" (TEXT"), std::string::npos) << findings[0].text;
}

// Two parallel dimensions side by side whose texts stand a gap apart along
// their line (in text heights; negative: overlapping), the second's text
// raised `across` heights; vertical dimensions read along y.
struct CrowdedRow
{
    const char* name;
    double gap;
    double across;
    bool vertical;
    bool crowded;
    bool overlapping;
};

constexpr double kTestGap = 0.3; // the least gap the rows are checked with, in text heights

const CrowdedRow kCrowdedRows[] = {
    {"Abutting", 0.0, 0.0, false, true, false},
    {"TenthOfAHeightApart", 0.1, 0.0, false, true, false},
    {"HalfAHeightApart", 0.5, 0.0, false, false, false},
    {"Overlapping", -0.3, 0.0, false, false, true},
    {"AbuttingOnTheNextTier", 0.0, 1.2, false, false, false},
    {"VerticalAbutting", 0.0, 0.0, true, true, false},
    {"VerticalHalfAHeightApart", 0.5, 0.0, true, false, false},
};

class CrowdedDimensionTextTest : public DrawingCheckTest, public ::testing::WithParamInterface<CrowdedRow>
{
};

TEST_P(CrowdedDimensionTextTest, NeighbouringTextsKeepAGapAlongTheirLine)
{
    const CrowdedRow& r = GetParam();
    const Point3 u = r.vertical ? Point3{0, 1, 0} : Point3{1, 0, 0};
    const Point3 n{-u.y, u.x, 0};
    AddAlongWithText({0, 0, 0}, u, {5.0 * u.x + 6.0 * n.x, 5.0 * u.y + 6.0 * n.y, 0});
    const drawcheck::TextBox first = drawcheck::CollectScene(db).texts.at(0);
    const double w = std::hypot(first.corners[1].x - first.corners[0].x, first.corners[1].y - first.corners[0].y);
    const double h = std::hypot(first.corners[3].x - first.corners[0].x, first.corners[3].y - first.corners[0].y);
    const double along = 5.0 + w + r.gap * h, up = 6.0 + r.across * h;
    AddAlongWithText({10.0 * u.x, 10.0 * u.y, 0}, u, {along * u.x + up * n.x, along * u.y + up * n.y, 0});
    const auto findings = drawcheck::CheckDrawing(db, {}, kTestGap);
    EXPECT_EQ(CountOf(findings, FindingKind::CrowdedDimensionTexts), r.crowded ? 1 : 0) << FindingsText(findings);
    EXPECT_EQ(CountOf(findings, FindingKind::OverlappingTexts), r.overlapping ? 1 : 0) << FindingsText(findings);
}

INSTANTIATE_TEST_SUITE_P(Texts, CrowdedDimensionTextTest, ::testing::ValuesIn(kCrowdedRows), RowName());

// "12" at the default 2.5 high is 3.5 wide: centred 3.5 apart the texts abut.
TEST_F(DrawingCheckTest, CrowdedFindingNamesBothTextsAndTheirGap)
{
    AddAlongWithText({0, 0, 0}, {1, 0, 0}, {5, 6, 0});
    AddAlongWithText({10, 0, 0}, {1, 0, 0}, {8.5, 6, 0});
    auto findings = drawcheck::CheckDrawing(db, {}, kTestGap);
    std::erase_if(findings, [](const drawcheck::Finding& f) { return f.kind == FindingKind::PrintedValueNotMeasured; });
    ASSERT_EQ(findings.size(), 1u) << FindingsText(findings);
    EXPECT_EQ(findings[0].kind, FindingKind::CrowdedDimensionTexts);
    EXPECT_NE(findings[0].text.find("\"12\" (DIMENSION"), std::string::npos) << findings[0].text;
    EXPECT_NE(findings[0].text.find("0.00 apart along their line, less than 0.75"), std::string::npos)
        << findings[0].text;
    // The check's own gap is the one the sheet tests hold the drawings to.
    EXPECT_EQ(CountOf(Check(), FindingKind::CrowdedDimensionTexts), drawcheck::kDimensionTextGap > 0.0 ? 1 : 0);
}

TEST_F(DrawingCheckTest, SavedDrawingFindsTheSameCrowdedTexts)
{
    AddFrame(0, 0);
    AddAlongWithText({100, 100, 0}, {1, 0, 0}, {105, 106, 0});
    AddAlongWithText({110, 100, 0}, {1, 0, 0}, {108.5, 106, 0});
    AddAlongWithText({200, 100, 0}, {0, 1, 0}, {194, 105, 0});
    AddAlongWithText({200, 110, 0}, {0, 1, 0}, {194, 108.6, 0});
    TestFolder folder;
    ASSERT_EQ(db.saveAs(folder / "crowded.dxf"), cadhost::DbStatus::Ok);
    std::vector<drawcheck::Finding> file;
    std::string error;
    ASSERT_TRUE(drawcheck::CheckDxfFile(folder / "crowded.dxf", file, error, {}, kTestGap)) << error;
    EXPECT_EQ(CountOf(file, FindingKind::CrowdedDimensionTexts), 2) << FindingsText(file);
    EXPECT_EQ(CountOf(drawcheck::CheckDrawing(db, {}, kTestGap), FindingKind::CrowdedDimensionTexts), 2);
}

// Only texts of dimensions are held to the gap: a label may stand close to a dimension text.
TEST_F(DrawingCheckTest, LabelBesideADimensionTextIsNotCrowded)
{
    AddDimension(0, 10, 10, L"12"); // "12" 3.5 wide, centred at x 5
    AddText(L"34", 6.75, 10.625);
    const auto findings = drawcheck::CheckDrawing(db, {}, kTestGap);
    EXPECT_EQ(CountOf(findings, FindingKind::CrowdedDimensionTexts), 0) << FindingsText(findings);
}

// Two parts of a chain on the line y 10 measuring from y 5: 0-10 printing
// "12" and 10-`end`, the first's text centred at (`x`, `y`); "12" at 2.5 is
// 3.5 wide and 2.5 high. The parts' extension lines reach 1.25 past the line.
struct StruckRow
{
    const char* name;
    double x, y;
    double end;
    bool vertical; // the second part measures up instead (not parallel)
    int found;
};

const StruckRow kStruckRows[] = {
    {"InsideItsSpan", 5.0, 11.875, 20.0, false, 0},
    // Centred 1 short of the neighbour's extension line: it runs through.
    {"SpillingOverTheNeighboursLine", 9.0, 11.875, 20.0, false, 1},
    // Its right edge stops exactly on the line: only grazes it.
    {"EndingOnTheNeighboursLine", 8.25, 11.875, 20.0, false, 0},
    // One tier out, above the extension lines' ends.
    {"AboveTheLinesEnds", 9.0, 13.5, 20.0, false, 0},
    // A vertical dimension's extension line is no part of this chain.
    {"LineOfADimensionAcross", 9.0, 11.875, 20.0, true, 0},
};

class StruckTextTest : public DrawingCheckTest, public ::testing::WithParamInterface<StruckRow>
{
};

TEST_P(StruckTextTest, NeighboursLineThroughAChainText)
{
    const StruckRow& r = GetParam();
    auto first = std::make_unique<cadhost::Dimension>(cadhost::DimensionKind::Rotated);
    first->xLine1 = {0, 5, 0};
    first->xLine2 = {10, 5, 0};
    first->dimLine = {0, 10, 0};
    first->setDimensionText(L"12");
    first->useSetTextPosition();
    first->setTextPosition({r.x, r.y, 0});
    Add(std::move(first));
    auto second = std::make_unique<cadhost::Dimension>(cadhost::DimensionKind::Rotated);
    if (r.vertical)
    {
        // Measures from (10, 5) up to (10, 30) on the line x 10: its
        // extension lines run horizontally at y 5 and 30, its line through the text.
        second->rotation = kPi / 2;
        second->xLine1 = {10, 5, 0};
        second->xLine2 = {10, 30, 0};
        second->dimLine = {10, 5, 0};
    }
    else
    {
        second->xLine1 = {10, 5, 0};
        second->xLine2 = {r.end, 5, 0};
        second->dimLine = {10, 10, 0};
    }
    Add(std::move(second));
    const auto findings = drawcheck::CheckLinesThroughTexts(db);
    EXPECT_EQ(CountOf(findings, FindingKind::LineThroughDimensionText), r.found) << FindingsText(findings);
    EXPECT_EQ(static_cast<int>(findings.size()), r.found) << FindingsText(findings);
    // The rule is asked for on its own: the check's other kinds stay as they were.
    EXPECT_EQ(CountOf(Check(), FindingKind::LineThroughDimensionText), 0);
}

INSTANTIATE_TEST_SUITE_P(Texts, StruckTextTest, ::testing::ValuesIn(kStruckRows), RowName());

// A text that is no dimension's ("2%", a slope mark) at (x, y), beside a
// dimension measuring from (10, 5) up to (10, 30) on the line x 20: its
// extension lines run level at y 5 and 30 out to x 20 and a little past.
struct PlainStruckRow
{
    const char* name;
    double x, y;
    int found;
};

const PlainStruckRow kPlainStruckRows[] = {
    {"DimensionLineThroughIt", 18.0, 15.0, 1},
    {"BesideTheDimensionLine", 22.0, 15.0, 0},
    // Across the lower extension line, whatever the text's direction.
    {"ExtensionLineThroughIt", 12.0, 4.0, 1},
    {"OverTheLinesEnd", 18.0, 31.0, 0},
};

class PlainStruckTextTest : public DrawingCheckTest, public ::testing::WithParamInterface<PlainStruckRow>
{
};

TEST_P(PlainStruckTextTest, DimensionLineThroughAPlainText)
{
    const PlainStruckRow& r = GetParam();
    auto dim = std::make_unique<cadhost::Dimension>(cadhost::DimensionKind::Rotated);
    dim->rotation = kPi / 2;
    dim->xLine1 = {10, 5, 0};
    dim->xLine2 = {10, 30, 0};
    dim->dimLine = {20, 5, 0};
    Add(std::move(dim));
    AddText(L"2%", r.x, r.y);
    const auto findings = drawcheck::CheckLinesThroughPlainTexts(db);
    EXPECT_EQ(CountOf(findings, FindingKind::LineThroughText), r.found) << FindingsText(findings);
    EXPECT_EQ(static_cast<int>(findings.size()), r.found) << FindingsText(findings);
    if (r.found > 0)
    {
        EXPECT_NE(findings[0].text.find("runs through \"2%\" (TEXT"), std::string::npos) << findings[0].text;
    }
    // Asked for on its own: neither the check nor the dimension texts' rule counts it.
    EXPECT_EQ(CountOf(Check(), FindingKind::LineThroughText), 0);
    EXPECT_TRUE(drawcheck::CheckLinesThroughTexts(db).empty());
}

INSTANTIATE_TEST_SUITE_P(Texts, PlainStruckTextTest, ::testing::ValuesIn(kPlainStruckRows), RowName());

TEST_F(DrawingCheckTest, StruckTextFindingNamesBothDimensionsAndTheSavedDrawingFindsIt)
{
    AddFrame(0, 0);
    AddAlongWithText({100, 100, 0}, {1, 0, 0}, {109, 106, 0}); // "12" spills past 110
    AddAlongWithText({110, 100, 0}, {1, 0, 0}, {115, 106, 0});
    const auto findings = drawcheck::CheckLinesThroughTexts(db);
    ASSERT_EQ(findings.size(), 1u) << FindingsText(findings);
    EXPECT_NE(findings[0].text.find("runs through \"12\" (DIMENSION"), std::string::npos) << findings[0].text;
    EXPECT_NE(findings[0].text.find("on page 1"), std::string::npos) << findings[0].text;
    TestFolder folder;
    ASSERT_EQ(db.saveAs(folder / "struck.dxf"), cadhost::DbStatus::Ok);
    std::vector<drawcheck::Finding> file;
    std::string error;
    ASSERT_TRUE(drawcheck::CheckLinesThroughTexts(folder / "struck.dxf", file, error)) << error;
    EXPECT_EQ(CountOf(file, FindingKind::LineThroughDimensionText), 1) << FindingsText(file);
    EXPECT_FALSE(drawcheck::CheckLinesThroughTexts(folder / "none.dxf", file, error));
    EXPECT_NE(error.find("cannot open"), std::string::npos) << error;
}

TEST_F(DrawingCheckTest, EntityBelowItsPageIsOutsideTheDrawingArea)
{
    AddFrame(0, 500);
    AddFrame(480, 500);
    // Inside page 2's area (505..885, 522..787) ...
    AddLine({600, 600, 0}, {800, 700, 0});
    AddText(L"梁底曲线示意", 700, 700);
    // ... and a sketch reaching below it.
    AddLine({700, 530, 0}, {760, 468.2, 0});
    const auto findings = Check();
    ASSERT_EQ(findings.size(), 1u) << FindingsText(findings);
    EXPECT_EQ(findings[0].kind, FindingKind::OutsideDrawingArea);
    EXPECT_NE(findings[0].text.find("page 2"), std::string::npos) << findings[0].text;
    EXPECT_NE(findings[0].text.find("53.80 below"), std::string::npos) << findings[0].text;
}

TEST_F(DrawingCheckTest, TextPastTheRightEdgeIsOutside)
{
    AddFrame(0, 0);
    AddText(L"附注", 400, 100); // 6 wide: to 406, past 405
    const auto findings = Check();
    ASSERT_EQ(CountOf(findings, FindingKind::OutsideDrawingArea), 1) << FindingsText(findings);
    EXPECT_NE(findings[0].text.find("1.00 right"), std::string::npos) << findings[0].text;
}

TEST_F(DrawingCheckTest, DrawingWithoutPagesHasNoArea)
{
    AddLine({-1000, -1000, 0}, {1000, 1000, 0});
    EXPECT_TRUE(Check().empty());
}

TEST_F(DrawingCheckTest, CoincidentEntitiesAreDuplicates)
{
    AddLine({0, 0, 0}, {10, 5, 0});
    AddLine({10, 5, 0}, {0, 0, 0}); // the same line, drawn backwards
    AddLine({0, 0, 0}, {10, 5.01, 0});
    Add(std::make_unique<cadhost::CircleEntity>(Point3{3, 3, 0}, 0.5));
    Add(std::make_unique<cadhost::CircleEntity>(Point3{3, 3, 0}, 0.5));
    Add(std::make_unique<cadhost::CircleEntity>(Point3{3, 3, 0}, 0.6));
    AddText(L"16'", 50, 50);
    AddText(L"16'", 50, 50);
    const auto findings = Check();
    EXPECT_EQ(CountOf(findings, FindingKind::DuplicateEntities), 3) << FindingsText(findings);
    // The twin texts overlap as well.
    EXPECT_EQ(CountOf(findings, FindingKind::OverlappingTexts), 1) << FindingsText(findings);
}

TEST_F(DrawingCheckTest, PolylineWalkedBackwardsIsADuplicate)
{
    auto forward = std::make_unique<cadhost::PolylineEntity>();
    forward->addVertex({0, 0, 0}, 0.5);
    forward->addVertex({10, 0, 0});
    forward->addVertex({10, 10, 0});
    auto backward = std::make_unique<cadhost::PolylineEntity>();
    backward->addVertex({10, 10, 0});
    backward->addVertex({10, 0, 0}, -0.5);
    backward->addVertex({0, 0, 0});
    Add(std::move(forward));
    Add(std::move(backward));
    EXPECT_EQ(CountOf(Check(), FindingKind::DuplicateEntities), 1);
}

TEST_F(DrawingCheckTest, ChainDimensionDrawnTwiceIsADuplicate)
{
    AddDimension(0, 80, 10);
    AddDimension(0, 80, 10);
    AddDimension(80, 420, 10);
    const auto findings = Check();
    EXPECT_EQ(CountOf(findings, FindingKind::DuplicateEntities), 1) << FindingsText(findings);
}

// A chain of parts on one line under an overall dimension on another line.
struct ChainRow
{
    const char* name;
    std::vector<std::pair<double, const wchar_t*>> parts; // length and text of each part
    const wchar_t* overall;
    bool addsUp;
};

const ChainRow kChainRows[] = {
    {"RoundedHalvesPrintTooMuch", {{287.5, L"288"}, {287.5, L"288"}}, L"575", false},
    {"HalvesWithTheirDecimals", {{287.5, L"287.5"}, {287.5, L"287.5"}}, L"575", true},
    {"MeasuredParts", {{250, L""}, {325, L""}}, L"", true},
    {"SpacingTimesCount", {{50, L"50"}, {200, L"4×50=200"}, {30, L"30"}}, L"280", true},
    {"SpacingTimesCountMiscounted", {{50, L"50"}, {200, L"4×50"}, {30, L"30"}}, L"290", false},
};

class ChainTest : public DrawingCheckTest, public ::testing::WithParamInterface<ChainRow>
{
};

TEST_P(ChainTest, PrintedPartsAddUpToTheOverall)
{
    const ChainRow& r = GetParam();
    double x = 0.0;
    for (const auto& [length, text] : r.parts)
    {
        AddDimension(x, x + length, 10, text);
        x += length;
    }
    AddDimension(0, x, 30, r.overall);
    const auto findings = Check();
    EXPECT_EQ(CountOf(findings, FindingKind::ChainDoesNotAddUp), r.addsUp ? 0 : 1) << FindingsText(findings);
}

INSTANTIATE_TEST_SUITE_P(Chains, ChainTest, ::testing::ValuesIn(kChainRows), RowName());

TEST_F(DrawingCheckTest, ChainFindingNamesThePartsAndTheOverall)
{
    AddDimension(0, 28.75, 10, L"288");
    AddDimension(28.75, 57.5, 10, L"288");
    AddDimension(0, 57.5, 20, L"575");
    // A part of another chain on the overall's line does not count.
    AddDimension(57.5, 80, 20, L"225");
    const auto findings = Check();
    ASSERT_EQ(findings.size(), 1u) << FindingsText(findings);
    EXPECT_NE(findings[0].text.find("chain 288 + 288 = 576 under \"575\""), std::string::npos) << findings[0].text;
}

// An overall over its own chain beside it, and another chain of the view
// farther out whose points line up with the overall's ends by chance (the
// far half of a plan's chains): the overall sums the chain next to it.
struct FarChainRow
{
    const char* name;
    const wchar_t* nearText; // the near chain's second part, 28.75 long
    const wchar_t* farText;  // the far chain's second part, 28.75 long
    int findings;
};

const FarChainRow kFarChainRows[] = {
    {"NearAddsUpFarDoesNot", L"28.75", L"30", 0},
    {"NearDoesNotFarDoes", L"30", L"28.75", 1},
    {"NeitherAddsUp", L"30", L"31", 1},
};

void PrintTo(const FarChainRow& r, std::ostream* os)
{
    *os << r.name;
}

class FarChainTest : public DrawingCheckTest, public ::testing::WithParamInterface<FarChainRow>
{
};

TEST_P(FarChainTest, TheOverallSumsTheChainNextToIt)
{
    const FarChainRow& r = GetParam();
    AddDimension(0, 28.75, 20, L"28.75");
    AddDimension(28.75, 57.5, 20, r.nearText);
    AddDimension(0, 57.5, 30, L"57.5");
    // Farther out, a chain that starts before the overall and passes its ends.
    AddDimension(-4, 0, -40, L"4");
    AddDimension(0, 28.75, -40, L"28.75");
    AddDimension(28.75, 57.5, -40, r.farText);
    AddDimension(57.5, 60, -40, L"2.5");
    const auto findings = Check();
    EXPECT_EQ(CountOf(findings, FindingKind::ChainDoesNotAddUp), r.findings) << FindingsText(findings);
}

INSTANTIATE_TEST_SUITE_P(Chains, FarChainTest, ::testing::ValuesIn(kFarChainRows), RowName());

// Another view's chain that lines up with an overall by chance: on another
// page, or on the same page at another scale (its dimension style's DIMLFAC
// or an override of it). Only a chain of the overall's own view counts.
struct OtherViewRow
{
    const char* name;
    double partsPageY;      // the parts' page, the overall's at 0
    double styleFactor;     // DIMLFAC of the parts' dimension style
    double overrideFactor;  // DIMLFAC overridden on the parts; 0 for none
    bool counts;
};

const OtherViewRow kOtherViewRows[] = {
    {"SameView", 0.0, 1.0, 0.0, true},
    {"AnotherPage", -465.0, 1.0, 0.0, false},
    {"AnotherScaleByStyle", 0.0, 5.0, 0.0, false},
    {"AnotherScaleByOverride", 0.0, 1.0, 5.0, false},
    {"SameScaleOverridden", 0.0, 5.0, 1.0, true},
};

class OtherViewTest : public DrawingCheckTest, public ::testing::WithParamInterface<OtherViewRow>
{
};

TEST_P(OtherViewTest, OnlyTheOverallsOwnViewMakesAChain)
{
    const OtherViewRow& r = GetParam();
    AddFrame(0, 0);
    AddFrame(0, -465);
    auto style = std::make_unique<cadhost::DimStyleRecord>();
    style->setName(L"PARTS");
    style->vars().set(cadhost::DimVar::DIMLFAC, r.styleFactor);
    const cadhost::ObjectId styleId = db.addRecord(std::move(style));
    // 28.75 + 28.75 printed 288 + 288 under 575: the parts do not add up.
    for (double x0 : {100.0, 128.75})
    {
        auto d = std::make_unique<cadhost::Dimension>(cadhost::DimensionKind::Rotated);
        d->xLine1 = {x0, r.partsPageY + 145.0, 0};
        d->xLine2 = {x0 + 28.75, r.partsPageY + 145.0, 0};
        d->dimLine = {x0, r.partsPageY + 150.0, 0};
        d->setDimensionText(L"288");
        d->setDimensionStyleId(styleId);
        if (r.overrideFactor > 0.0)
            d->setOverride(cadhost::DimVar::DIMLFAC, r.overrideFactor);
        Add(std::move(d));
    }
    AddDimension(100, 157.5, 160, L"575");
    const int expected = r.counts ? 1 : 0;
    EXPECT_EQ(CountOf(Check(), FindingKind::ChainDoesNotAddUp), expected) << FindingsText(Check());
    TestFolder folder;
    ASSERT_EQ(db.saveAs(folder / "views.dxf"), cadhost::DbStatus::Ok);
    std::vector<drawcheck::Finding> file;
    std::string error;
    ASSERT_TRUE(drawcheck::CheckDxfFile(folder / "views.dxf", file, error)) << error;
    EXPECT_EQ(CountOf(file, FindingKind::ChainDoesNotAddUp), expected) << FindingsText(file);
}

INSTANTIATE_TEST_SUITE_P(Chains, OtherViewTest, ::testing::ValuesIn(kOtherViewRows), RowName());

struct PrintedRow
{
    const char* name;
    const char* text;
    bool parsed;
    double value;
};

const PrintedRow kPrintedRows[] = {
    {"Whole", "575", true, 575},
    {"Decimal", "287.5", true, 287.5},
    {"Spaced", " 30 ", true, 30},
    {"CountTimesSpacing", "4×50", true, 200},
    {"WithTotal", "4×50=200", true, 200},
    {"Star", "3*20", true, 60},
    {"HalfSpans", "7/2X150", true, 525},
    {"LoneHalfSpan", "300/2", true, 150},
    {"Narrowed", "{\\W0.5;5.535}", true, 5.535},
    {"NarrowedProduct", "{\\W0.7;2X8.98}", true, 17.96},
    {"Label", "150*28梁", false, 0},
    {"Words", "边跨合拢段", false, 0},
    {"Empty", "", false, 0},
};

class PrintedValueTest : public ::testing::TestWithParam<PrintedRow>
{
};

TEST_P(PrintedValueTest, ReadsWhatADimensionPrints)
{
    const PrintedRow& r = GetParam();
    double v = -1.0;
    EXPECT_EQ(drawcheck::PrintedValue(r.text, v), r.parsed);
    if (r.parsed)
    {
        EXPECT_DOUBLE_EQ(v, r.value);
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, PrintedValueTest, ::testing::ValuesIn(kPrintedRows), RowName());

TEST_F(DrawingCheckTest, SavedDrawingGivesTheSameFindings)
{
    AddFrame(0, 0);
    AddText(L"12", 100, 100);
    AddText(L"34", 103, 100);
    AddLine({30, 30, 0}, {30, 10, 0});
    AddLine({50, 50, 0}, {60, 60, 0});
    AddLine({60, 60, 0}, {50, 50, 0});
    AddDimension(100, 128.75, 150, L"288");
    AddDimension(128.75, 157.5, 150, L"288");
    AddDimension(100, 157.5, 160, L"575");
    AddDimension(200, 240, 150);
    AddText(L"边跨合拢段", 218, 150);
    const auto memory = Check();
    TestFolder folder;
    ASSERT_EQ(db.saveAs(folder / "planted.dxf"), cadhost::DbStatus::Ok);
    std::vector<drawcheck::Finding> file;
    std::string error;
    ASSERT_TRUE(drawcheck::CheckDxfFile(folder / "planted.dxf", file, error)) << error;
    for (auto kind : {FindingKind::OverlappingTexts, FindingKind::OutsideDrawingArea, FindingKind::DuplicateEntities,
                      FindingKind::ChainDoesNotAddUp})
    {
        EXPECT_EQ(CountOf(memory, kind), 1 + (kind == FindingKind::OverlappingTexts)) << FindingsText(memory);
        EXPECT_EQ(CountOf(file, kind), CountOf(memory, kind)) << FindingsText(file);
    }
    EXPECT_FALSE(drawcheck::PassesDrawingCheck(db));
    // The chain's "288" parts and "575" overall print ten times their lengths.
    EXPECT_TRUE(drawcheck::WithinKnownFindings(db, {2, 1, 1, 1, 0, 3}));
    EXPECT_FALSE(drawcheck::WithinKnownFindings(db, {1, 1, 1, 1, 0, 3}));
}

// An arc-length dimension is a dimension of the file too: the dimensions
// after it keep their measured points, and their chains are checked.
TEST_F(DrawingCheckTest, SavedDrawingWithAnArcDimensionChecksItsChains)
{
    AddFrame(0, 0);
    auto arc = std::make_unique<cadhost::Dimension>(cadhost::DimensionKind::ArcLength);
    arc->center = {60, 60, 0};
    arc->xLine1 = {70, 60, 0};
    arc->xLine2 = {60, 70, 0};
    arc->arcPoint = {70, 70, 0};
    Add(std::move(arc));
    AddDimension(100, 128.75, 150, L"288");
    AddDimension(128.75, 157.5, 150, L"288");
    AddDimension(100, 157.5, 160, L"575");
    TestFolder folder;
    ASSERT_EQ(db.saveAs(folder / "arc.dxf"), cadhost::DbStatus::Ok);
    std::vector<drawcheck::Finding> file;
    std::string error;
    ASSERT_TRUE(drawcheck::CheckDxfFile(folder / "arc.dxf", file, error)) << error;
    EXPECT_EQ(CountOf(file, FindingKind::ChainDoesNotAddUp), 1) << FindingsText(file);
    EXPECT_EQ(CountOf(file, FindingKind::ChainDoesNotAddUp), CountOf(Check(), FindingKind::ChainDoesNotAddUp));
}

TEST_F(DrawingCheckTest, UnreadableFileIsReportedNotChecked)
{
    TestFolder folder;
    std::vector<drawcheck::Finding> findings;
    std::string error;
    EXPECT_FALSE(drawcheck::CheckDxfFile(folder / "missing.dxf", findings, error));
    EXPECT_NE(error.find("missing.dxf"), std::string::npos);
    {
        std::ofstream(folder / "broken.dxf") << "0\nSECTION\n2\nENTITIES\n0\nLINE\n";
    }
    EXPECT_FALSE(drawcheck::CheckDxfFile(folder / "broken.dxf", findings, error));
    EXPECT_NE(error.find("broken.dxf"), std::string::npos);
}

} // namespace

// The drawing check's rule that a dimension prints what it measures: planted
// dimensions with right and wrong texts, in memory and as a saved drawing.
#include "DrawingCheck.h"
#include "DrawingCheckExpect.h"
#include "PrintedValues.h"

#include "CurveEntities.h"
#include "Database.h"
#include "DimStyle.h"
#include "Dimension.h"

#include "RowName.h"
#include "TestFolder.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{

using drawcheck::CountOf;
using drawcheck::FindingKind;

struct PrintedRow
{
    const char* name;
    double length;        // drawing units
    double factor;        // DIMLFAC
    const wchar_t* text;  // "" for the measurement
    int findings;         // printed values not measured
};

const PrintedRow kRows[] = {
    {"Measured", 250.0, 1.0, L"", 0},
    {"MeasuredAtAScale", 12.076, 10.0, L"", 0},
    {"RoundedToTheStyle", 287.5, 1.0, L"288", 0},
    // A chain's part from its ends' rounded positions.
    {"RoundedFromItsEnds", 7.8449, 1.0, L"7.85", 0},
    {"TwoDecimalsOfTheLength", 370.758, 1.0, L"370.76", 0},
    {"ThreeDecimalsOfACover", 5.535, 1.0, L"{\\W0.5;5.535}", 0},
    {"ScaledText", 12.0, 10.0, L"120", 0},
    // A forced text of another length: the girder end's manhole at "100".
    {"ForcedOtherLength", 12.0, 10.0, L"100", 1},
    // An overall that adds up its chain, not its own line.
    {"OverallOfAnotherStretch", 370.76, 1.0, L"376.51", 1},
    {"OffByTwoUnitsInTheLastDecimal", 370.76, 1.0, L"370.78", 1},
    {"GroupWithItsTotal", 200.0, 1.0, L"4×50=200", 0},
    {"GroupRoundedSpacing", 76.368, 1.0, L"8X9.546=76.37", 0},
    {"GroupTotalFromRoundedPositions", 18.957, 1.0, L"2X9.479=18.95", 0},
    {"GroupTotalOfAnotherLength", 200.0, 1.0, L"4×50=210", 2},
    {"GroupTotalNotItsParts", 210.0, 1.0, L"4×50=210", 1},
    {"GroupProduct", 200.0, 1.0, L"4×50", 0},
    {"GroupProductOfAnotherLength", 200.0, 1.0, L"4×55", 1},
    {"HalfSpans", 525.0, 1.0, L"7/2X150", 0},
    {"Words", 100.0, 1.0, L"边跨合拢段", 0},
    {"Label", 100.0, 1.0, L"150*28梁", 0},
};

class PrintedValuesTest : public ::testing::TestWithParam<PrintedRow>
{
protected:
    void AddDimension(double x0, double x1, double y, const wchar_t* text, double factor)
    {
        auto d = std::make_unique<cadhost::Dimension>(cadhost::DimensionKind::Rotated);
        d->xLine1 = {x0, y - 5.0, 0};
        d->xLine2 = {x1, y - 5.0, 0};
        d->dimLine = {x0, y, 0};
        d->setDimensionText(text);
        d->setOverride(cadhost::DimVar::DIMLFAC, factor);
        d->setOverride(cadhost::DimVar::DIMDEC, 0);
        db.appendEntity(db.modelSpaceId(), std::move(d));
    }

    cadhost::Database db;
};

TEST_P(PrintedValuesTest, DimensionPrintsWhatItMeasures)
{
    const PrintedRow& r = GetParam();
    AddDimension(0.0, r.length, 10.0, r.text, r.factor);
    const auto findings = drawcheck::CheckDrawing(db);
    EXPECT_EQ(CountOf(findings, FindingKind::PrintedValueNotMeasured), r.findings) << FindingsText(findings);
    EXPECT_EQ(static_cast<int>(findings.size()), r.findings) << FindingsText(findings);
}

INSTANTIATE_TEST_SUITE_P(Texts, PrintedValuesTest, ::testing::ValuesIn(kRows), RowName());

TEST(PrintedValuesFinding, NamesTheTextTheValueAndTheMeasureAndTheSavedDrawingFindsIt)
{
    cadhost::Database db;
    auto d = std::make_unique<cadhost::Dimension>(cadhost::DimensionKind::Rotated);
    d->xLine1 = {0, 0, 0};
    d->xLine2 = {12.0, 0, 0};
    d->dimLine = {0, 5, 0};
    d->setDimensionText(L"100");
    d->setOverride(cadhost::DimVar::DIMLFAC, 10.0);
    db.appendEntity(db.modelSpaceId(), std::move(d));
    const auto memory = drawcheck::CheckDrawing(db);
    ASSERT_EQ(memory.size(), 1u);
    EXPECT_NE(memory[0].text.find("\"100\" prints 100 where it measures 120.0000"), std::string::npos)
        << memory[0].text;
    EXPECT_FALSE(drawcheck::PassesDrawingCheck(db));
    EXPECT_TRUE(drawcheck::WithinKnownFindings(db, {.printedValuesNotMeasured = 1}));

    TestFolder folder;
    ASSERT_EQ(db.saveAs(folder / "forced.dxf"), cadhost::DbStatus::Ok);
    std::vector<drawcheck::Finding> file;
    std::string error;
    ASSERT_TRUE(drawcheck::CheckDxfFile(folder / "forced.dxf", file, error)) << error;
    EXPECT_EQ(CountOf(file, FindingKind::PrintedValueNotMeasured), 1) << FindingsText(file);
}

// A view cut short between break lines: a dimension across a break prints
// the whole length, more than it measures, never less.
struct BreakRow
{
    const char* name;
    const wchar_t* text; // over a span of 50 at factor 1
    double breakX;       // where a break line crosses the dimension's line
    bool opposite;       // the zigzag's peaks on either side (a break), else on one
    int findings;
};

const BreakRow kBreakRows[] = {
    {"WholeLengthAcrossABreak", L"100", 25.0, true, 0},
    {"LessThanItMeasuresAcrossABreak", L"40", 25.0, true, 1},
    {"BreakBesideTheSpan", L"100", 60.0, true, 1},
    {"ZigzagThatIsNoBreak", L"100", 25.0, false, 1},
};

class PrintedAcrossBreakTest : public ::testing::TestWithParam<BreakRow>
{
};

TEST_P(PrintedAcrossBreakTest, PrintsTheWholeLengthOnlyAcrossABreak)
{
    const BreakRow& r = GetParam();
    cadhost::Database db;
    auto d = std::make_unique<cadhost::Dimension>(cadhost::DimensionKind::Rotated);
    d->xLine1 = {0, 0, 0};
    d->xLine2 = {50.0, 0, 0};
    d->dimLine = {0, 5, 0};
    d->setDimensionText(r.text);
    d->setOverride(cadhost::DimVar::DIMLFAC, 1.0);
    d->setOverride(cadhost::DimVar::DIMDEC, 0);
    db.appendEntity(db.modelSpaceId(), std::move(d));
    // Across the view from below the extension lines' origins to above the
    // dimension line, its zigzag between.
    auto b = std::make_unique<cadhost::PolylineEntity>();
    const double x = r.breakX;
    for (const cadhost::Point3 p : {cadhost::Point3{x, -10, 0}, cadhost::Point3{x, -2, 0},
                                    cadhost::Point3{x - 1.0, -1, 0}, cadhost::Point3{r.opposite ? x + 1.0 : x - 1.0, 1, 0},
                                    cadhost::Point3{x, 2, 0}, cadhost::Point3{x, 10, 0}})
        b->addVertex(p);
    db.appendEntity(db.modelSpaceId(), std::move(b));
    const auto memory = drawcheck::CheckDrawing(db);
    EXPECT_EQ(CountOf(memory, FindingKind::PrintedValueNotMeasured), r.findings) << FindingsText(memory);

    TestFolder folder;
    ASSERT_EQ(db.saveAs(folder / "break.dxf"), cadhost::DbStatus::Ok);
    std::vector<drawcheck::Finding> file;
    std::string error;
    ASSERT_TRUE(drawcheck::CheckDxfFile(folder / "break.dxf", file, error)) << error;
    EXPECT_EQ(CountOf(file, FindingKind::PrintedValueNotMeasured), r.findings) << FindingsText(file);
}

INSTANTIATE_TEST_SUITE_P(Breaks, PrintedAcrossBreakTest, ::testing::ValuesIn(kBreakRows), RowName());

struct ReadRow
{
    const char* name;
    const char* text;
    bool read;
    double value, unit;
};

const ReadRow kReadRows[] = {
    {"Whole", "575", true, 575, 1},
    {"TwoDecimals", "310.67", true, 310.67, 0.01},
    {"GroupTotalCarriesItsDecimals", "8X9.85=78.8", true, 78.8, 0.1},
    {"GroupProductCarriesTheSpacingsUnitTimesTheCount", "4×2.5", true, 10, 0.4},
    {"HalfSpanUnitHalved", "7/2", true, 3.5, 0.5},
    {"EqualsWithoutGroup", "R=50", false, 0, 0},
    {"Exponent", "1e3", false, 0, 0},
};

class ReadPrintedNumberTest : public ::testing::TestWithParam<ReadRow>
{
};

TEST_P(ReadPrintedNumberTest, ReadsTheValueAndTheUnitOfItsLastDecimal)
{
    const ReadRow& r = GetParam();
    drawcheck::PrintedNumber n;
    ASSERT_EQ(drawcheck::ReadPrintedNumber(r.text, n), r.read);
    if (r.read)
    {
        EXPECT_DOUBLE_EQ(n.value, r.value);
        EXPECT_DOUBLE_EQ(n.unit, r.unit);
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, ReadPrintedNumberTest, ::testing::ValuesIn(kReadRows), RowName());

} // namespace

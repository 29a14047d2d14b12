// Chains whose printed parts add up to the printed whole: exact runs keep
// their "nXs", fitted spacings print a decimal more from the rounded
// positions, and the last of them takes the rest of the whole.
#include "KxChainParts.h"

#include "DrawingCheck.h"
#include "RowName.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct ChainRow
{
    const char* name;
    std::vector<double> spans; // printed units, one drawing unit each
    int decimals;
    double whole; // below 0: the chain's length at its parts' decimals
    std::vector<const wchar_t*> texts;
    double sum; // of the printed parts
    int extraDecimals = 2;
};

class ChainParts : public ::testing::TestWithParam<ChainRow>
{
};

INSTANTIATE_TEST_SUITE_P(
    KxChainParts, ChainParts,
    ::testing::Values(
        // E—E's top chain of the default project, one flange and one web:
        // the 2 X 9.754 next to the flange, 8 X 9.847 across the web, 2 X
        // 7.857 at the cell's end; printed as "2X9.75" ... it read "23X10".
        ChainRow{"FittedSpacings",
                 {6, 15, 15, 9.754, 9.754, 10, 10, 9.847, 9.847, 9.847, 9.847, 9.847, 9.847, 9.847, 9.847, 10, 7.857,
                  7.857, 15, 15},
                 0,
                 -1.0,
                 {L"", L"2X15", L"2X9.75", L"2X10", L"8X9.85", L"", L"2X7.86=15.7", L"2X15"},
                 210.0},
        // Exact parts with decimals raise the decimals of the fitted ones.
        ChainRow{"CoverWithDecimals",
                 {5.76, 9.848, 9.848, 9.848, 10, 10, 14.696},
                 0,
                 -1.0,
                 {L"5.76", L"3X9.848=29.54", L"2X10", L"14.70"},
                 70.0},
        // A half chain ending on the centre line of a 15 spacing.
        ChainRow{"HalfSpanOnTheAxis", {6, 15, 15, 15, 7.5}, 0, 58.5, {L"", L"3X15", L"7.5"}, 58.5},
        // Without an overall of its own the chain adds up to its length in
        // a tenth: 98.776 gives 98.8.
        ChainRow{"OwnWhole", {10, 9.847, 9.847, 9.847, 9.847, 9.847, 9.847, 9.847, 9.847, 10}, 0, -1.0,
                 {L"", L"8X9.85", L""}, 98.8},
        // An overall printed 99: the fitted run takes the difference.
        ChainRow{"GivenWhole", {10, 9.847, 9.847, 9.847, 9.847, 9.847, 9.847, 9.847, 9.847, 10}, 0, 99.0,
                 {L"", L"8X9.85=79.0", L""}, 99.0},
        ChainRow{"AllExact", {6, 15, 15, 10}, 0, -1.0, {L"", L"2X15", L""}, 46.0},
        // Covers of bars across a web at a third decimal: both print 5.535
        // (at two decimals one read 5.53 and the other 5.54).
        ChainRow{"CoversAcrossAWeb", {5.535, 48.93, 5.535, 227.5}, 0, -1.0,
                 {L"5.535", L"48.93", L"5.535", L"227.5"}, 287.5, 3},
        // Beside a fitted span the covers keep their decimals; the fitted
        // spans print as many and the last takes the rest.
        ChainRow{"CoversBesideFittedSpans", {5.535, 48.93, 112.736667, 48.93, 71.368333}, 0, -1.0,
                 {L"5.535", L"48.93", L"112.737", L"48.93", L"71.368"}, 287.5, 3},
        // A tenth's style beside exact spacings of three decimals (5 X 9.786
        // across a web at 1:75): the fitted pair prints its spacing at three
        // decimals too, with its sum, as the other fitted runs do (it read
        // "2X10.2675").
        ChainRow{"FittedPairBesideThreeDecimals", {10, 10, 9.786, 9.786, 9.786, 9.786, 9.786, 10.2675, 10.2675, 15}, 1,
                 -1.0, {L"2X10", L"5X9.786", L"2X10.268=20.535", L""}, 104.465}),
    RowName());

TEST_P(ChainParts, PrintedPartsAddUpToTheWhole)
{
    const ChainRow& row = GetParam();
    CKmPointArray points;
    double x = 0.0;
    points.Add(CKmPoint3d(x, 0, 0));
    for (double s : row.spans) {
        x += s;
        points.Add(CKmPoint3d(x, 0, 0));
    }
    KxChainStyle style;
    style.decimals = row.decimals;
    style.extraDecimals = row.extraDecimals;
    CStringArray texts;
    KxChainParts(points, texts, style, row.whole);
    ASSERT_EQ(texts.GetSize(), points.GetSize() - 1);
    std::vector<std::wstring> got;
    double sum = 0.0;
    for (int i = 0; i < texts.GetSize(); ++i) {
        got.emplace_back(texts[i].GetString());
        double v = 0.0;
        if (texts[i].IsEmpty())
            v = KxPrintedLength(points[i + 1].x - points[i].x, style); // the dimension's own text
        else
            ASSERT_TRUE(drawcheck::PrintedValue(texts[i].ToUtf8(), v)) << texts[i].ToUtf8();
        sum += v;
    }
    EXPECT_NEAR(sum, row.sum, 1e-9);
    std::vector<std::wstring> expected(row.texts.begin(), row.texts.end());
    EXPECT_EQ(got, expected);
}

// Two chains over the same bars, one above and one below a section, starting
// at different points: the stretch of five fitted spaces (48.9325) that one
// prints as one part and the other in three reads alike when both round
// from one datum; each rounded from its own start they read 48.94 over
// 39.15 + 4.88 + 4.90 = 48.93.
TEST(ChainPartsDatum, ChainsOverTheSameBarsPrintTheSameStretchAlike)
{
    const double s = 9.7865;
    // Printed values of the parts of a chain from `start` over `spans`.
    auto printed = [](double start, const std::vector<double>& spans, bool fromDatum) {
        CKmPointArray points;
        double x = start;
        points.Add(CKmPoint3d(x, 0, 0));
        for (double span : spans) {
            x += span;
            points.Add(CKmPoint3d(x, 0, 0));
        }
        KxChainStyle style;
        if (fromDatum)
            style.datum = start;
        CStringArray texts;
        KxChainParts(points, texts, style);
        std::vector<double> values;
        for (int i = 0; i < texts.GetSize(); ++i) {
            double v = 0.0;
            EXPECT_TRUE(drawcheck::PrintedValue(texts[i].ToUtf8(), v)) << texts[i].ToUtf8();
            values.push_back(v);
        }
        return values;
    };
    const std::vector<double> below{4.82, 9.787, 9.787, s, s, s, s, s};
    const double at = 4.82 + 2 * 9.787; // where the five spaces start
    const std::vector<double> above{4.82, s, s, s, s, 4.88, s - 4.88};
    for (bool fromDatum : {false, true}) {
        const std::vector<double> b = printed(0.0, below, fromDatum);
        const std::vector<double> a = printed(at - 4.82, above, fromDatum);
        ASSERT_EQ(b.size(), 3u);
        ASSERT_EQ(a.size(), 4u);
        const double threeParts = a[1] + a[2] + a[3];
        if (fromDatum)
            EXPECT_NEAR(threeParts, b[2], 1e-9);
        else
            EXPECT_NEAR(b[2] - threeParts, 0.01, 1e-9);
    }
}

} // namespace

namespace {

// Parts rounded to add up to a printed total by largest remainder: each part
// moves by one unit of its last decimal at most, the unit going to the part
// whose exact value lies furthest beyond its rounding.
struct RoundRow
{
    const char* name;
    std::vector<double> exact;
    int decimals;
    double total;
    std::vector<double> printed;
};

class RoundParts : public ::testing::TestWithParam<RoundRow>
{
};

INSTANTIATE_TEST_SUITE_P(
    KxRoundParts, RoundParts,
    ::testing::Values(
        // Inclined webs' feet and the bottom width between the flange roots
        // (1500): each rounded to itself they print 36 + 1423 + 40 = 1499.
        RoundRow{"FeetOneShort", {36.45, 1423.1, 40.45}, 0, 1500.0, {36.0, 1423.0, 41.0}},
        // Rounded halves printing too much (288 + 288 under 575).
        RoundRow{"HalvesOneOver", {287.5, 287.5}, 0, 575.0, {287.0, 288.0}},
        RoundRow{"AlreadyAddsUp", {300.0, 1500.0, 300.0}, 0, 2100.0, {300.0, 1500.0, 300.0}},
        // The unit goes to the largest remainder, not to the last part.
        RoundRow{"LargestRemainder", {10.31, 20.44, 30.12}, 1, 60.9, {10.3, 20.5, 30.1}},
        // A part the decimals show exactly keeps its value while a fitted
        // one can move (375 stays, not 374.9).
        RoundRow{"ExactPartStays", {375.0, 275.111}, 1, 650.0, {375.0, 275.0}},
        RoundRow{"TwoUnitsTwoParts", {1.4, 1.4, 1.4, 0.8}, 0, 6.0, {2.0, 2.0, 1.0, 1.0}},
        // Two equal parts, one a bit longer by the arithmetic that measured
        // it: still a tie, the unit to the first.
        RoundRow{"TieWithinNoise", {1.4123, 1.4123000000000004, 1.1754}, 0, 4.0, {2.0, 1.0, 1.0}},
        RoundRow{"NoParts", {}, 0, 0.0, {}}),
    RowName());

TEST_P(RoundParts, PrintedPartsAddUpToTheTotal)
{
    const RoundRow& row = GetParam();
    const std::vector<double> printed = KxRoundParts(row.exact, row.decimals, row.total);
    ASSERT_EQ(printed.size(), row.printed.size());
    double sum = 0.0;
    for (size_t i = 0; i < printed.size(); ++i) {
        EXPECT_NEAR(printed[i], row.printed[i], 1e-12) << i;
        sum += printed[i];
    }
    if (!printed.empty())
    {
        EXPECT_NEAR(sum, row.total, 1e-9);
    }
}

} // namespace

// Chains in whole units whose parts add up under a stretch printed as one
// value beside them: largest remainder within the stretch, each part within
// one unit of its length, nothing moved where plain rounding adds up.
#include "KxWholeUnitChain.h"

#include "KxChainParts.h"

#include "CKdDraw.h"
#include "PlotTestUtil.h"
#include "RowName.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{

// The left height chain of the end cross beam's facade on the bridge with
// three closures, over the side bars' top and the fill bars: 13.33 + 1.67 +
// 9.65 + 3.69 + 11.18, the middle three under the right chain's "15".
const std::vector<double> kFacadeLeft = {0.0, 13.334882, 15.0, 24.648038, 28.334882, 39.514926};

struct WholeRow
{
    const char* name;
    std::vector<double> at; // points along the line, drawing units
    std::vector<KxPrintedStretch> wholes;
    std::vector<double> printed;
};

class WholeUnitParts : public ::testing::TestWithParam<WholeRow>
{
};

INSTANTIATE_TEST_SUITE_P(
    KxWholeUnitParts, WholeUnitParts,
    ::testing::Values(
        // Rounded each by itself the middle three print 2 + 10 + 4 = 16.
        WholeRow{"UnderTheNextChainsPart", kFacadeLeft, {{13.334882, 28.334882, 15.0}}, {13, 2, 9, 4, 11}},
        WholeRow{"WithoutAStretch", kFacadeLeft, {}, {13, 2, 10, 4, 11}},
        // The same chain drawn from the top down, the stretch given downwards.
        WholeRow{"ChainRunningDown",
                 {39.514926, 28.334882, 24.648038, 15.0, 13.334882, 0.0},
                 {{28.334882, 13.334882, 15.0}},
                 {11, 4, 9, 2, 13}},
        // 1.41 + 9.59 + 4 print 1 + 10 + 4 = 15 already.
        WholeRow{"PlainRoundingAddsUp", {0.0, 1.4123, 11.0, 15.0}, {{0.0, 15.0, 15.0}}, {1, 10, 4}},
        // Equal remainders: the unit goes to the first.
        WholeRow{"TieByOrder", {0.0, 1.4123, 2.8246, 4.0}, {{0.0, 4.0, 4.0}}, {2, 1, 1}},
        // The chain's own overall: 10.61 + 11.61 under "22" (22.22); the
        // longer part gives the unit back.
        WholeRow{"OwnOverall", {0.0, 10.6123, 22.2246}, {{0.0, 22.2246, 22.0}}, {11, 11}},
        // Parts that print exactly stay, even under another print.
        WholeRow{"ExactPartsStay", {0.0, 10.0, 15.0}, {{0.0, 15.0, 16.0}}, {10, 5}},
        // A part the chain prints with its decimals (9.64) leaves 10.36 for
        // the others, which whole units cannot print: as they were.
        WholeRow{"DecimalPartLeavesIt", {0.0, 9.64, 13.3333, 20.0}, {{0.0, 20.0, 20.0}}, {9.64, 4, 7}},
        // The chain beside it in order over the fill bar 1.67 below the top
        // side bars: its "13.3", "1.7", "13.3" over the same levels, the
        // 9.65 + 3.69 under the second "13.3" at its decimal, 9.6 + 3.7
        // (10 + 4 by themselves), the single parts as printed beside them.
        WholeRow{"UnderADecimalStretch",
                 kFacadeLeft,
                 {{0.0, 13.334882, 13.3}, {13.334882, 15.0, 1.7}, {15.0, 28.334882, 13.3}},
                 {13.3, 1.7, 9.6, 3.7, 11}},
        // 1.41 + 1.41 under "5": a part would move by more than a unit.
        WholeRow{"TooFarOff", {0.0, 1.4123, 2.8246}, {{0.0, 2.8246, 5.0}}, {1, 1}},
        // A stretch that is one part, or whose ends are no points of the chain.
        WholeRow{"OnePartOrNoPoints", {0.0, 1.6123, 3.2246}, {{0.0, 1.6123, 1.0}, {0.5, 3.2246, 3.0}}, {2, 2}},
        // A chain that doubles back under the stretch does not run along it.
        WholeRow{"DoublesBack", {0.0, 1.6123, 1.2, 3.2246}, {{0.0, 3.2246, 3.0}}, {2, 0, 2}},
        // 1.61 + 1.61 + 1.61: the second stretch would undo the first's 1 + 2.
        WholeRow{"LaterStretchKeepsTheEarlier",
                 {0.0, 1.6123, 3.2246, 4.8369},
                 {{0.0, 3.2246, 3.0}, {1.6123, 4.8369, 3.0}},
                 {1, 2, 2}}),
    RowName());

TEST_P(WholeUnitParts, PartsAddUpUnderTheirStretch)
{
    const WholeRow& row = GetParam();
    const std::vector<double> printed = KxWholeUnitParts(row.at, KxChainStyle(), row.wholes);
    ASSERT_EQ(printed.size(), row.printed.size());
    for (size_t k = 0; k < printed.size(); ++k)
    {
        EXPECT_NEAR(printed[k], row.printed[k], 1e-9) << k;
        EXPECT_LT(std::fabs(printed[k] - std::fabs(row.at[k + 1] - row.at[k])), 1.0) << k;
    }
}

// Chains drawn in whole units, one drawing unit to a printed unit.
class WholeUnitChain : public plottest::PlotTest
{
protected:
    void SetUp() override
    {
        plottest::PlotTest::SetUp();
        CKdObjectId style;
        ASSERT_TRUE(CKdDraw::CreateNewDimStyle(L"WholeUnits", 1.0, CKdObjectId(), L"", 0, &style, 2.5, 0, nullptr));
        ASSERT_TRUE(CKdDraw::SetCurrentDimstyle(style));
    }
    static CKmPointArray Vertical(const std::vector<double>& ys)
    {
        CKmPointArray points;
        for (double y : ys)
            points.Add(CKmPoint3d(0.0, y, 0.0));
        return points;
    }
    static std::vector<CString> Texts(const CKdObjectIdArray& ids)
    {
        std::vector<CString> texts;
        for (int i = 0; i < ids.GetSize(); ++i)
            texts.push_back(CKdDraw::GetAlignDimText(ids[i], 1));
        return texts;
    }
};

// Points gathered out of order run along the chain from its first point to
// its last; those beyond its ends are left out and a repeat is dropped.
TEST_F(WholeUnitChain, PointsOutOfOrderRunAlongTheChain)
{
    CKdDraw draw;
    const std::vector<KxPrintedStretch> parts = KxChainDimensionStretches(
        draw, Vertical({0.0, 34.0, 12.0, -5.0, 21.0, 45.0, 12.0, 26.0, 40.0}), CKdEnum::DimVertical);
    // Parts of unequal lengths, each printed by itself.
    const std::vector<double> at = {0.0, 12.0, 21.0, 26.0, 34.0, 40.0};
    ASSERT_EQ(parts.size(), at.size() - 1);
    for (size_t k = 0; k < parts.size(); ++k) {
        EXPECT_NEAR(parts[k].from, at[k], 1e-9) << k;
        EXPECT_NEAR(parts[k].to, at[k + 1], 1e-9) << k;
        EXPECT_NEAR(parts[k].printed, at[k + 1] - at[k], 1e-9) << k;
    }
}

// The facade's two height chains: the right one prints the fill bars'
// stretch "15", the left one's parts there add up to it; the narrowed text
// of the short part keeps its width.
TEST_F(WholeUnitChain, LeftPartsAddUpToTheRightChainsPrint)
{
    CKdDraw draw;
    const KxChainStyle style = KxCurrentChainStyle(draw);
    ASSERT_EQ(style.factor, 1.0);
    ASSERT_EQ(style.decimals, 0);
    const std::vector<KxPrintedStretch> right =
        KxChainDimensionStretches(draw, Vertical({0.0, 13.334882, 28.334882, 43.41}), CKdEnum::DimVertical);
    ASSERT_EQ(right.size(), 3u);
    EXPECT_NEAR(right[1].from, 13.334882, 1e-9);
    EXPECT_NEAR(right[1].to, 28.334882, 1e-9);
    EXPECT_EQ(right[1].printed, 15.0);
    EXPECT_NEAR(right[2].printed, 15.1, 1e-9);

    CKdObjectIdArray plain, added;
    KxWholeUnitChain(draw, Vertical(kFacadeLeft), CKdEnum::DimVertical, 0.0, 4.0, nullptr, {}, &plain);
    EXPECT_EQ(Texts(plain), (std::vector<CString>{L"13", L"2", L"10", L"4", L"11"}));
    KxWholeUnitChain(draw, Vertical(kFacadeLeft), CKdEnum::DimVertical, 0.0, 4.0, nullptr, right, &added);
    // The first part as the right chain prints the same stretch.
    EXPECT_EQ(Texts(added), (std::vector<CString>{L"13.3", L"2", L"9", L"4", L"11"}));
}

// A narrowed text keeps its width code when its value changes.
TEST_F(WholeUnitChain, NarrowedTextStaysNarrowed)
{
    CKdDraw draw;
    CKdContinueDimInfo info;
    info.m_bFitTexts = 1;
    CKdObjectIdArray ids;
    // 1.41 + 2.81 + 1.41 between long parts under "6": printed 1 + 3 + 1
    // by themselves, their short texts narrowed.
    KxWholeUnitChain(draw, Vertical({0.0, 30.0, 31.4123, 34.2246, 35.6369, 65.6369}), CKdEnum::DimVertical, 0.0, 4.0,
                     &info, {{30.0, 35.6369, 6.0}}, &ids);
    ASSERT_EQ(ids.GetSize(), 5);
    EXPECT_EQ(Texts(ids), (std::vector<CString>{L"30", L"2", L"3", L"1", L"30"}));
    EXPECT_LT(CKdDraw::GetDimTextFactorByDimEnt(ids[1]), 1.0);
}

} // namespace

// The small pieces every generator shares: the scale beside a view's title,
// the test of a value a generator may divide by or step with, and the
// standard box-section record of a contour, the chamfer lines of an opening.
#include "KxBoxSection.h"
#include "KxOpeningInsets.h"
#include "KxRefusal.h"
#include "KxScaleText.h"

#include "RowName.h"

#include "CKxProject.h"
#include "CKxProjectContour.h"

#include "CKrBoxSectionData.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{

struct ScaleTextRow
{
    const char* name;
    double scale;
    const wchar_t* text;
};

class ScaleText : public ::testing::TestWithParam<ScaleTextRow>
{
};

INSTANTIATE_TEST_SUITE_P(KxScaleText, ScaleText,
                         ::testing::Values(ScaleTextRow{"Whole", 50.0, L"1：50"},
                                           ScaleTextRow{"OneDecimal", 12.5, L"1：12.5"},
                                           ScaleTextRow{"TwoDecimalsAtMost", 33.333, L"1：33.33"}),
                         RowName());

TEST_P(ScaleText, FullWidthColonAndAtMostTwoDecimals)
{
    EXPECT_EQ(KxScaleText(GetParam().scale), CString(GetParam().text));
}

struct PositiveRow
{
    const char* name;
    double value;
    bool positive;
};

class Positive : public ::testing::TestWithParam<PositiveRow>
{
};

INSTANTIATE_TEST_SUITE_P(KxRefusal, Positive,
                         ::testing::Values(PositiveRow{"Small", 1e-300, true}, PositiveRow{"Scale", 50.0, true},
                                           PositiveRow{"Zero", 0.0, false}, PositiveRow{"Negative", -1.0, false},
                                           PositiveRow{"Infinite", std::numeric_limits<double>::infinity(), false},
                                           PositiveRow{"NotANumber", std::numeric_limits<double>::quiet_NaN(), false}),
                         RowName());

TEST_P(Positive, OnlyFiniteValuesAboveZero)
{
    EXPECT_EQ(KxRefusal::IsPositive(GetParam().value), GetParam().positive);
}

TEST(KxBoxSection, TakesTheCrownAndCrossSlopesOfTheDeck)
{
    CKxProject project;
    CKxProjectContour contour;
    contour.GetDataFromProject(&project);
    contour.m_TransSlope.m_dCrownDist = 3.25;
    contour.m_TransSlope.m_dLeftSlope = 0.015;
    contour.m_TransSlope.m_dRightSlope = -0.02;
    CKrBoxSectionData data;
    KxBoxSection::Fill(contour, data);
    CKrBoxSectionData plain;
    contour.m_BoxGriderSection.FillBoxSectionData(plain);
    EXPECT_EQ(data.dCrownPos, 3.25);
    EXPECT_EQ(data.dSlopeLeft, 0.015);
    EXPECT_EQ(data.dSlopeRight, -0.02);
    EXPECT_EQ(data.dDepth, plain.dDepth);
    EXPECT_EQ(data.dTopWid, plain.dTopWid);
}

// An opening from 0 to `top` with its two insets: where its chamfer lines
// stand, none on an edge and one where the two meet.
struct OpeningRow
{
    const char* name;
    double top, bottomInset, topInset;
    bool hasBottom, hasTop;
    double bottomLine, topLine;
};

class OpeningInsets : public ::testing::TestWithParam<OpeningRow>
{
};

INSTANTIATE_TEST_SUITE_P(KxOpeningInsets, OpeningInsets,
                         ::testing::Values(OpeningRow{"RoomForBoth", 10.0, 1.0, 2.0, true, true, 1.0, 8.0},
                                           OpeningRow{"NoChamferAtTheTop", 10.0, 1.0, 0.0, true, false, 1.0, 0.0},
                                           OpeningRow{"InsetsMeetDrawnOnce", 2.0, 1.0, 1.0, true, false, 1.0, 0.0},
                                           OpeningRow{"TooLowShrinksInsetsTillTheyMeet", 1.0, 1.0, 1.0, true, false,
                                                      0.5, 0.0},
                                           OpeningRow{"TooLowUnevenInsets", 1.5, 1.0, 2.0, true, false, 0.5, 0.0},
                                           OpeningRow{"OneInsetOnTheOtherEdge", 1.0, 0.0, 1.0, false, false, 0.0, 0.0},
                                           OpeningRow{"NoHeight", 0.0, 1.0, 1.0, false, false, 0.0, 0.0}),
                         RowName());

TEST_P(OpeningInsets, LinesInsideTheOpeningAndEachDrawnOnce)
{
    const OpeningRow& row = GetParam();
    const KxOpeningInsets insets(0.0, row.top, row.bottomInset, row.topInset);
    EXPECT_EQ(insets.hasBottom, row.hasBottom);
    EXPECT_EQ(insets.hasTop, row.hasTop);
    if (row.hasBottom)
    {
        EXPECT_NEAR(insets.bottomLine, row.bottomLine, 1e-9);
    }
    if (row.hasTop)
    {
        EXPECT_NEAR(insets.topLine, row.topLine, 1e-9);
    }
}

} // namespace

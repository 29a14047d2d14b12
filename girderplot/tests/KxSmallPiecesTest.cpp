// The small pieces every generator shares: the scale beside a view's title,
// the test of a value a generator may divide by or step with, and the
// standard box-section record of a contour.
#include "KxBoxSection.h"
#include "KxRefusal.h"
#include "KxScaleText.h"

#include "RowName.h"

#include "CKxProject.h"
#include "CKxProjectContour.h"

#include "CKrBoxSectionData.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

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

INSTANTIATE_TEST_SUITE_P(
    KxRefusal, Positive,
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

} // namespace

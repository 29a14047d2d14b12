// The side-web thickness rule as the web table, the zero block and the cast segment apply it.
#include "CKxSideSpanCast.h"
#include "CKxWebWidth.h"
#include "CKxZeroBlock.h"
#include "DataBytes.h"
#include "RowName.h"

#include <gtest/gtest.h>

#include <cmath>

struct SideFormCase
{
    const char* name;
    int mode;
    double slope;
    int form;
    double expected;
};

class SideWebForm : public ::testing::TestWithParam<SideFormCase>
{
};

TEST_P(SideWebForm, OfTheWebTableTheZeroBlockAndTheCastSegment)
{
    const SideFormCase& c = GetParam();
    CKxWebWidth web;
    web.m_iWebWidthMode = c.mode;
    web.m_dWebSlope = c.slope;
    web.SetSideThick(0, 0.5);
    EXPECT_NEAR(web.SideThick(0, c.form), c.expected, 1e-12);

    CKxZeroBlock zero;
    zero.m_iWebWidthMode = c.mode;
    zero.m_dWebSlope = c.slope;
    zero.SetSideThick(0.5);
    EXPECT_NEAR(zero.SideThick(c.form), c.expected, 1e-12);

    CKxSideSpanCast cast;
    cast.m_iWebWidthMode = c.mode;
    cast.m_dWebSlope = c.slope;
    cast.SetSideThick(0.5);
    EXPECT_NEAR(cast.SideThick(c.form), c.expected, 1e-12);

    const int oblique = c.mode == 1 && c.slope != 0.0 ? 1 : 0;
    EXPECT_EQ(web.ObliqueVerWid(), oblique);
    EXPECT_EQ(zero.ObliqueVerWid(), oblique);
    EXPECT_EQ(cast.ObliqueVerWid(), oblique);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, SideWebForm,
    ::testing::Values(SideFormCase{"NormalToHorizontal", 1, 4.0, 1, 0.5 * std::sqrt(17.0) / 4.0},
                      SideFormCase{"NormalAsNormal", 1, 4.0, 0, 0.5},
                      SideFormCase{"NormalAsStored", 1, 4.0, -1, 0.5},
                      SideFormCase{"HorizontalToNormal", 0, 4.0, 0, 0.5 * 4.0 / std::sqrt(17.0)},
                      SideFormCase{"HorizontalAsHorizontal", 0, 4.0, 1, 0.5},
                      SideFormCase{"VerticalWebNormal", 1, 0.0, 1, 0.5},
                      SideFormCase{"VerticalWebHorizontal", 0, 0.0, 0, 0.5},
                      SideFormCase{"AnyOtherFormIsHorizontal", 1, 4.0, 7, 0.5 * std::sqrt(17.0) / 4.0}),
    RowName());

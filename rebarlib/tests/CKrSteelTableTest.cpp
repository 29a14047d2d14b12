#include "CKrSteelDiameter.h"
#include "CKrSteelTable.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
struct BarRow
{
    int d;
    double outer, inner;
    double inc90[3], inc135[3], inc180;
    double dec45, dec90Plain, dec90Set, dec90Clear;
    double area, density;
};

std::ostream& operator<<(std::ostream& os, const BarRow& r)
{
    return os << "d=" << r.d;
}

// The bar table as published; a 0 allowance means "not given for that grade".
const BarRow kBarRows[] = {
    {6, 7, 5.75, {0, 66, 67}, {0, 47, 51}, 0, 3, 0, 8, 27, 0.283, 0.222},
    {7, 7.75, 6.75, {0, 77, 78}, {0, 55, 60}, 0, 3, 0, 9, 32, 0.385, 0.302},
    {8, 9.3, 7.5, {84, 87, 90}, {55, 63, 69}, 50, 4, 6, 10, 36, 0.503, 0.395},
    {9, 10, 8.5, {95, 98, 101}, {62, 71, 77}, 56, 4, 7, 12, 41, 0.636, 0.499},
    {10, 11.6, 9.3, {105, 109, 112}, {69, 79, 86}, 63, 5, 8, 13, 45, 0.785, 0.617},
    {12, 13.9, 11, {126, 131, 135}, {82, 95, 103}, 75, 5, 9, 15, 54, 1.131, 0.888},
    {14, 16.2, 13, {147, 153, 157}, {96, 110, 120}, 88, 6, 11, 18, 63, 1.539, 1.21},
    {16, 18.4, 15, {168, 175, 179}, {110, 126, 137}, 100, 7, 12, 21, 72, 2.011, 1.58},
    {18, 20.5, 17, {189, 197, 202}, {124, 142, 154}, 113, 8, 14, 23, 81, 2.545, 2},
    {20, 22.7, 19, {210, 219, 224}, {137, 158, 171}, 125, 9, 15, 26, 90, 3.142, 2.47},
    {22, 25.1, 21, {0, 240, 247}, {0, 174, 189}, 0, 10, 0, 28, 99, 3.801, 2.98},
    {25, 28.4, 24, {0, 273, 280}, {0, 197, 214}, 0, 11, 0, 32, 113, 4.909, 3.85},
    {28, 31.6, 26.5, {0, 306, 314}, {0, 221, 240}, 0, 13, 0, 36, 126, 6.158, 4.83},
    {32, 35.8, 30.5, {0, 350, 359}, {0, 252, 274}, 0, 14, 0, 41, 144, 8.042, 6.31},
    {36, 40.2, 34.5, {0, 393, 404}, {0, 284, 309}, 0, 16, 0, 46, 162, 10.179, 7.99},
    {40, 45.1, 38.5, {0, 437, 448}, {0, 316, 343}, 0, 18, 0, 52, 180, 12.566, 9.87},
    {50, 54.9, 48.5, {0, 547, 561}, {0, 395, 429}, 0, 23, 0, 65, 226, 19.635, 15.42},
};

constexpr CKrEnum::SteelGrade kGrades[] = {CKrEnum::SteelHPB300, CKrEnum::SteelHRB400,
                                           CKrEnum::SteelHRBF400, CKrEnum::SteelRRB400};

class BarTable : public ::testing::TestWithParam<BarRow>
{
protected:
    CKrSteelTable table;
};

TEST_P(BarTable, RowAnswersEveryQuery)
{
    const BarRow& r = GetParam();
    EXPECT_DOUBLE_EQ(table.GetOutDiam(r.d, CKrEnum::SteelHPB300), r.d);
    EXPECT_DOUBLE_EQ(table.GetInnerDiam(r.d, CKrEnum::SteelHPB300), r.d);
    for (CKrEnum::SteelGrade g : {CKrEnum::SteelHRB400, CKrEnum::SteelHRBF400, CKrEnum::SteelRRB400})
    {
        EXPECT_DOUBLE_EQ(table.GetOutDiam(r.d, g), r.outer);
        EXPECT_DOUBLE_EQ(table.GetInnerDiam(r.d, g), r.inner);
    }
    const int column[] = {0, 1, 2, 2};
    for (int g = 0; g < 4; ++g)
    {
        SCOPED_TRACE("grade " + std::to_string(g));
        const CKrEnum::SteelGrade grade = kGrades[g];
        EXPECT_DOUBLE_EQ(table.GetIncrea(r.d, 90, grade), r.inc90[column[g]]);
        EXPECT_DOUBLE_EQ(table.GetIncrea(r.d, 135, grade), r.inc135[column[g]]);
        EXPECT_DOUBLE_EQ(table.GetIncrea(r.d, 180, grade), g == 0 ? r.inc180 : 0.0);
        EXPECT_DOUBLE_EQ(table.GetDecrea(r.d, 45, grade, 0), r.dec45);
        EXPECT_DOUBLE_EQ(table.GetDecrea(r.d, 45, grade, 1), r.dec45);
        EXPECT_DOUBLE_EQ(table.GetDecrea(r.d, 90, grade, 1), g == 0 ? r.dec90Plain : r.dec90Set);
        EXPECT_DOUBLE_EQ(table.GetDecrea(r.d, 90, grade, 0), g == 0 ? r.dec90Plain : r.dec90Clear);
    }
    EXPECT_DOUBLE_EQ(table.GetArea(r.d), r.area);
    EXPECT_DOUBLE_EQ(table.GetDensity(r.d), r.density);
}

INSTANTIATE_TEST_SUITE_P(SteelTable, BarTable, ::testing::ValuesIn(kBarRows),
                         [](const ::testing::TestParamInfo<BarRow>& info) {
                             return "D" + std::to_string(info.param.d);
                         });

TEST(SteelTable, DiametersOutsideTheTableAnswerZero)
{
    CKrSteelTable table;
    for (int d : {0, 5, 11, 13, 15, 17, 19, 21, 30, 45, 51, -16})
    {
        SCOPED_TRACE(d);
        EXPECT_EQ(table.GetOutDiam(d, CKrEnum::SteelHRB400), 0.0);
        EXPECT_EQ(table.GetInnerDiam(d, CKrEnum::SteelHRB400), 0.0);
        EXPECT_EQ(table.GetIncrea(d, 135, CKrEnum::SteelHRB400), 0.0);
        EXPECT_EQ(table.GetDecrea(d, 90, CKrEnum::SteelHRB400, 1), 0.0);
        EXPECT_EQ(table.GetArea(d), 0.0);
        EXPECT_EQ(table.GetDensity(d), 0.0);
        EXPECT_EQ(table.GetGridDensity(d, 0.1, 0.2), 0.0);
    }
}

TEST(SteelTable, PlainGradeSizeIsTheNominalDiameterWithoutLookup)
{
    CKrSteelTable table;
    EXPECT_EQ(table.GetOutDiam(16, CKrEnum::SteelHPB300), 16.0);
    EXPECT_EQ(table.GetOutDiam(16, CKrEnum::SteelHRB400), 18.4);
    EXPECT_EQ(table.GetOutDiam(11, CKrEnum::SteelHRB400), 0.0);
    EXPECT_EQ(table.GetOutDiam(11, CKrEnum::SteelHPB300), 11.0);
}

TEST(SteelTable, UnknownAnglesAndGradesAnswerZero)
{
    CKrSteelTable table;
    EXPECT_EQ(table.GetIncrea(12, 120, CKrEnum::SteelHRB400), 0.0);
    EXPECT_EQ(table.GetIncrea(12, 180, CKrEnum::SteelHRB400), 0.0);
    EXPECT_EQ(table.GetIncrea(12, 180, CKrEnum::SteelHPB300), 75.0);
    EXPECT_EQ(table.GetIncrea(6, 90, CKrEnum::SteelHPB300), 0.0);
    EXPECT_EQ(table.GetIncrea(8, 90, CKrEnum::SteelHPB300), 84.0);
    EXPECT_EQ(table.GetIncrea(25, 135, CKrEnum::SteelRRB400), 214.0);
    EXPECT_EQ(table.GetIncrea(25, 135, CKrEnum::SteelHRBF400), 214.0);
    EXPECT_EQ(table.GetDecrea(20, 60, CKrEnum::SteelHRB400, 1), 0.0);
    EXPECT_EQ(table.GetDecrea(20, 90, CKrEnum::SteelHRB400, 1), 26.0);
    EXPECT_EQ(table.GetDecrea(20, 90, CKrEnum::SteelHRB400, 0), 90.0);
    EXPECT_EQ(table.GetDecrea(20, 90, CKrEnum::SteelHRB400, -3), 26.0);
    EXPECT_EQ(table.GetDecrea(20, 45, CKrEnum::SteelHRBF400, 0), 9.0);
    for (int grade : {-1, 4, 99})
    {
        SCOPED_TRACE(grade);
        const auto g = static_cast<CKrEnum::SteelGrade>(grade);
        EXPECT_EQ(table.GetIncrea(16, 135, g), 0.0);
        EXPECT_EQ(table.GetDecrea(16, 45, g, 0), 0.0);
        EXPECT_EQ(table.GetDecrea(16, 90, g, 1), 0.0);
    }
}

TEST(SteelTable, GridDensityOfATwoWayMesh)
{
    CKrSteelTable table;
    EXPECT_NEAR(table.GetGridDensity(10, 0.1, 0.2), 9.255, 1e-12);
    EXPECT_NEAR(table.GetGridDensity(16, 0.15, 0.15), 2 * 1.58 / 0.15, 1e-12);
    EXPECT_EQ(table.GetGridDensity(10, 0.0, 0.2), 0.0);
    EXPECT_EQ(table.GetGridDensity(10, 0.2, 0.0), 0.0);
    // a * b below the default tolerance counts as zero.
    EXPECT_EQ(table.GetGridDensity(10, 1e-5, 1e-5), 0.0);
}

TEST(SteelTableData, DefaultRowIsTheSixMillimetreBar)
{
    const CKrSteelTableData row;
    EXPECT_EQ(row.iDiameter, 6);
    EXPECT_EQ(row.dOutDiam, 7.0);
    EXPECT_EQ(row.dInnerDiam, 5.75);
    EXPECT_EQ(row.dIncrea90[1], 66.0);
    EXPECT_EQ(row.dIncrea135[2], 51.0);
    EXPECT_EQ(row.dDecrea90Clear, 27.0);
    EXPECT_EQ(row.dArea, 0.283);
    EXPECT_EQ(row.dDensity, 0.222);
}
} // namespace

namespace
{
TEST(SteelDiameter, DefaultsInitClearAndCopy)
{
    CKrSteelDiameter bar;
    EXPECT_EQ(bar.iGrade, CKrEnum::SteelHRB400);
    EXPECT_EQ(bar.iDiameter, 16);

    bar.iGrade = CKrEnum::SteelRRB400;
    bar.iDiameter = 25;
    CKrSteelDiameter copy(bar);
    EXPECT_EQ(copy, bar);
    CKrSteelDiameter other;
    other.ParamCopy(bar);
    EXPECT_EQ(other.iGrade, CKrEnum::SteelRRB400);
    EXPECT_EQ(other.iDiameter, 25);

    other.ParamClear();
    EXPECT_EQ(other, CKrSteelDiameter());
    bar.ParamInit();
    EXPECT_EQ(bar.iGrade, 1);
    EXPECT_EQ(bar.iDiameter, 16);
}
} // namespace

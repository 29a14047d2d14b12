// The bar property table of the drawing layer: lookups, grade columns, and
// the agreement with the rebar library's table, which both are filled from.
#include "CKdSteelTable.h"

#include "CKrSteelTable.h"
#include "RowName.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
constexpr CKdEnum::SteelGrade kGrades[] = {CKdEnum::SteelR235, CKdEnum::SteelHRB335, CKdEnum::SteelHRB400,
                                           CKdEnum::SteelKL400};
constexpr int kDiameters[] = {6, 7, 8, 9, 10, 12, 14, 16, 18, 20, 22, 25, 28, 32, 36, 40, 50};

struct LookupCase
{
    const char* name;
    double (*query)(const CKdSteelTable&);
    double expected;
};

std::ostream& operator<<(std::ostream& os, const LookupCase& c)
{
    return os << c.name;
}

const LookupCase kLookups[] = {
    {"OutDiamOfMissingDiameter", [](const CKdSteelTable& t) { return t.GetOutDiam(11, CKdEnum::SteelHRB335); }, 0.0},
    {"PlainOutDiamIsNominal", [](const CKdSteelTable& t) { return t.GetOutDiam(11, CKdEnum::SteelR235); }, 11.0},
    {"RibbedOutDiam", [](const CKdSteelTable& t) { return t.GetOutDiam(16, CKdEnum::SteelHRB400); }, 18.4},
    {"RibbedInnerDiam", [](const CKdSteelTable& t) { return t.GetInnerDiam(28, CKdEnum::SteelKL400); }, 26.5},
    {"NoPlainSixMillimetreHook", [](const CKdSteelTable& t) { return t.GetIncrea(6, 90, CKdEnum::SteelR235); }, 0.0},
    {"HalfCircleHookRibbedIsZero", [](const CKdSteelTable& t) { return t.GetIncrea(8, 180, CKdEnum::SteelHRB335); },
     0.0},
    {"HalfCircleHookPlain", [](const CKdSteelTable& t) { return t.GetIncrea(8, 180, CKdEnum::SteelR235); }, 50.0},
    {"Hook135GradeThreeAsTwo", [](const CKdSteelTable& t) { return t.GetIncrea(16, 135, CKdEnum::SteelKL400); },
     137.0},
    {"Hook90GradeOne", [](const CKdSteelTable& t) { return t.GetIncrea(16, 90, CKdEnum::SteelHRB335); }, 175.0},
    {"HookOfOtherAngle", [](const CKdSteelTable& t) { return t.GetIncrea(12, 120, CKdEnum::SteelHRB335); }, 0.0},
    {"HookOfGradeOutsideTable",
     [](const CKdSteelTable& t) { return t.GetIncrea(12, 90, static_cast<CKdEnum::SteelGrade>(4)); }, 0.0},
    {"Bend90FlagSet", [](const CKdSteelTable& t) { return t.GetDecrea(20, 90, CKdEnum::SteelHRB400, 1); }, 90.0},
    {"Bend90FlagClearIsOrdinaryBend",
     [](const CKdSteelTable& t) { return t.GetDecrea(20, 90, CKdEnum::SteelHRB400, 0); }, 26.0},
    {"Bend90FlagSetGradeOne", [](const CKdSteelTable& t) { return t.GetDecrea(6, 90, CKdEnum::SteelHRB335, 1); },
     27.0},
    {"Bend90FlagClearGradeOne", [](const CKdSteelTable& t) { return t.GetDecrea(6, 90, CKdEnum::SteelHRB335, 0); },
     8.0},
    {"Bend90Plain", [](const CKdSteelTable& t) { return t.GetDecrea(20, 90, CKdEnum::SteelR235, 1); }, 15.0},
    {"Bend45AnyGrade",
     [](const CKdSteelTable& t) { return t.GetDecrea(20, 45, static_cast<CKdEnum::SteelGrade>(7), 0); }, 9.0},
    {"BendOfOtherAngle", [](const CKdSteelTable& t) { return t.GetDecrea(20, 135, CKdEnum::SteelHRB335, 0); }, 0.0},
    {"BendOfMissingDiameter", [](const CKdSteelTable& t) { return t.GetDecrea(21, 45, CKdEnum::SteelHRB335, 0); },
     0.0},
    {"Area", [](const CKdSteelTable& t) { return t.GetArea(50); }, 19.635},
    {"Density", [](const CKdSteelTable& t) { return t.GetDensity(50); }, 15.42},
    {"AreaOfMissingDiameter", [](const CKdSteelTable& t) { return t.GetArea(45); }, 0.0},
    {"GridDensity", [](const CKdSteelTable& t) { return t.GetGridDensity(12, 0.1, 0.2); }, 0.888 * 0.3 / 0.02},
    {"GridDensityZeroSpacing", [](const CKdSteelTable& t) { return t.GetGridDensity(12, 0.0, 0.2); }, 0.0},
    {"GridDensityMissingDiameter", [](const CKdSteelTable& t) { return t.GetGridDensity(13, 0.1, 0.2); }, 0.0},
};

class SteelTableLookup : public ::testing::TestWithParam<LookupCase>
{
};

TEST_P(SteelTableLookup, Answers)
{
    const CKdSteelTable table;
    EXPECT_NEAR(GetParam().query(table), GetParam().expected, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(SteelTable, SteelTableLookup, ::testing::ValuesIn(kLookups),
                         RowName());

TEST(SteelTable, GridDensityOfTheExampleMesh)
{
    EXPECT_NEAR(CKdSteelTable().GetGridDensity(12, 0.1, 0.2), 13.32, 1e-9);
}

// One set of values: every query of every diameter and grade answers as the
// rebar library's table does, except that the two tables' flags pick
// opposite bend-90 columns of the ribbed grades (flag 1 here is selector 0
// there), so a generator passes the flag its own table documents.
TEST(SteelTable, AgreesWithTheRebarLibraryTable)
{
    const CKdSteelTable drawing;
    const CKrSteelTable rebar;
    for (int d : kDiameters)
    {
        for (int g = 0; g < 4; ++g)
        {
            SCOPED_TRACE("d " + std::to_string(d) + " grade " + std::to_string(g));
            const CKdEnum::SteelGrade kd = kGrades[g];
            const auto kr = static_cast<CKrEnum::SteelGrade>(g);
            EXPECT_EQ(drawing.GetOutDiam(d, kd), rebar.GetOutDiam(d, kr));
            EXPECT_EQ(drawing.GetInnerDiam(d, kd), rebar.GetInnerDiam(d, kr));
            for (int angle : {90, 135, 180})
                EXPECT_EQ(drawing.GetIncrea(d, angle, kd), rebar.GetIncrea(d, angle, kr));
            for (int flag : {0, 1})
            {
                EXPECT_EQ(drawing.GetDecrea(d, 45, kd, flag), rebar.GetDecrea(d, 45, kr, flag));
                EXPECT_EQ(drawing.GetDecrea(d, 90, kd, flag), rebar.GetDecrea(d, 90, kr, g == 0 ? flag : 1 - flag));
            }
        }
        EXPECT_EQ(drawing.GetArea(d), rebar.GetArea(d));
        EXPECT_EQ(drawing.GetDensity(d), rebar.GetDensity(d));
    }
}

TEST(SteelTable, DefaultRowIsTheSixMillimetreBar)
{
    const CKdSteelTableData row;
    const CKdSteelTable table;
    EXPECT_EQ(row.m_iDiameter, 6);
    EXPECT_EQ(row.m_dOutDiam, table.GetOutDiam(6, CKdEnum::SteelHRB335));
    EXPECT_EQ(row.m_dDecrea90Flag, 27.0);
    EXPECT_EQ(row.m_dDecrea90Bar, 8.0);
    EXPECT_EQ(row.m_dDecrea90Flag, table.GetDecrea(6, 90, CKdEnum::SteelHRB335, 1));
    EXPECT_EQ(row.m_dDecrea90Bar, table.GetDecrea(6, 90, CKdEnum::SteelHRB335, 0));
    EXPECT_EQ(row.m_dDensity, table.GetDensity(6));
}
} // namespace

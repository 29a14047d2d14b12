#include "CKxConcrete.h"
#include "DataBytes.h"
#include "RowName.h"

#include <gtest/gtest.h>

struct GradeCase
{
    const char* name;
    int grade;
    int expected;
};

class ConcreteGrade : public ::testing::TestWithParam<GradeCase>
{
};

TEST_P(ConcreteGrade, ValidGradesOnly)
{
    CKxConcrete concrete;
    concrete.m_iGrade = GetParam().grade;
    EXPECT_EQ(concrete.GetConcreteGrade(), GetParam().expected);
    EXPECT_TRUE(Messages(concrete).empty());
}

INSTANTIATE_TEST_SUITE_P(Concrete, ConcreteGrade,
                         ::testing::Values(GradeCase{"C15", 15, 15}, GradeCase{"C50", 50, 50}, GradeCase{"C80", 80, 80},
                                           GradeCase{"Zero", 0, 0}, GradeCase{"Ten", 10, 0},
                                           GradeCase{"NotAStep", 17, 0}, GradeCase{"AboveC80", 85, 0},
                                           GradeCase{"Negative", -5, 0}),
                         RowName());

TEST(Concrete, TextFormHasItsNoteBeforeTheGrade)
{
    CKxConcrete concrete;
    concrete.m_iGrade = 40;
    EXPECT_EQ(TextForm(concrete), "1\n//\xBB\xEC\xC4\xFD\xCD\xC1\xB1\xEA\xBA\xC5\n40\n"); // GBK "混凝土标号"
    CKxConcrete loaded;
    LoadText(loaded, TextForm(concrete));
    EXPECT_EQ(loaded.m_iGrade, 40);
}

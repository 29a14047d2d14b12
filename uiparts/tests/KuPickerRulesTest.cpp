#include "KuPickerRules.h"
#include "CKuComboItems.h"

#include <gtest/gtest.h>

namespace
{
using namespace KuPicker;

std::vector<CString> Items(const CKuComboItems& list)
{
    std::vector<CString> items;
    for (int i = 0; i < list.GetCount(); ++i)
        items.push_back(list.GetLBText(i));
    return items;
}

// The numeric edit's filter: text, selection, typed character, flag.
struct FilterCase
{
    const char* name;
    const wchar_t* text;
    int selStart, selEnd;
    wchar_t ch;
    int negativeFlag;
    bool accepted;
};

class RealEditFilter : public testing::TestWithParam<FilterCase>
{
};

TEST_P(RealEditFilter, DecidesAsAUserExpects)
{
    const FilterCase& c = GetParam();
    EXPECT_EQ(RealEditAccepts(c.text, c.selStart, c.selEnd, c.ch, c.negativeFlag), c.accepted);
}

const FilterCase kFilterCases[] = {
    {"MinusRefusedWithFlag0", L"", 0, 0, L'-', 0, false},
    {"MinusRefusedWithFlag0EvenOverAll", L"12", 0, 2, L'-', 0, false},
    {"MinusRefusedWithFlag2", L"", 0, 0, L'-', 2, false},
    {"MinusAtStartWithDefaultFlag", L"12", 0, 0, L'-', 1, true},
    {"MinusNotAtStart", L"12", 1, 1, L'-', 1, false},
    {"SecondMinusRefused", L"-12", 0, 0, L'-', 1, false},
    {"MinusAfterPlusRefused", L"+12", 0, 0, L'-', 1, false},
    {"DigitBeforeMinusRefused", L"-12", 0, 0, L'5', 1, false},
    {"DigitAfterMinusAccepted", L"-12", 1, 1, L'5', 1, true},
    {"DigitBeforePlusRefused", L"+12", 0, 0, L'5', 1, false},
    {"PlusOverWholeSelectionAccepted", L"-12", 0, 3, L'+', 1, true},
    {"DigitOverWholeSelectionAccepted", L"-12", 0, 3, L'7', 1, true},
    {"PlusAtTwoRefused", L"12", 2, 2, L'+', 1, false},
    {"PlusAtStartAccepted", L"12", 0, 0, L'+', 1, true},
    {"SecondPointRefused", L"1.5", 3, 3, L'.', 1, false},
    {"PointOverOldPointAccepted", L"1.5", 1, 2, L'.', 1, true},
    {"PointWithSelectionMissingItRefused", L"1.5", 2, 3, L'.', 1, false},
    {"FirstPointAccepted", L"15", 1, 1, L'.', 1, true},
    {"LetterAccepted", L"12", 1, 1, L'a', 0, true},
    {"BackspaceAccepted", L"-12", 0, 0, L'\b', 0, true},
    {"SelectionGivenBackwardsIsTheSame", L"-12", 3, 0, L'+', 1, true},
};

INSTANTIATE_TEST_SUITE_P(Cases, RealEditFilter, testing::ValuesIn(kFilterCases),
                         [](const testing::TestParamInfo<FilterCase>& info) { return info.param.name; });

TEST(ConcretePicker, SelectsC50AtIndex7AndAnswersMinusOneForAGradeNotListed)
{
    CKuComboItemList list;
    EXPECT_EQ(InitConcreteGrades(list, 50), 7);
    EXPECT_EQ(list.GetLBText(7), CString(L"C50"));
    EXPECT_EQ(list.GetCount(), 14);
    EXPECT_EQ(list.GetLBText(0), CString(L"C15"));
    EXPECT_EQ(list.GetLBText(13), CString(L"C80"));
    EXPECT_EQ(SelectedConcreteGrade(list), 50);

    EXPECT_EQ(InitConcreteGrades(list, 52), -1);
    EXPECT_EQ(list.GetCurSel(), -1);
    EXPECT_EQ(SelectedConcreteGrade(list), -1);
}

TEST(ConcretePicker, SelectGradeKeepsTheSelectionWhenNotFound)
{
    CKuComboItemList list;
    InitConcreteGrades(list, 30);
    EXPECT_EQ(SelectConcreteGrade(list, 33), -1);
    EXPECT_EQ(SelectedConcreteGrade(list), 30);
    EXPECT_EQ(SelectConcreteGrade(list, 80), 13);
}

TEST(ConcreteTypePicker, NamesAndKinds)
{
    CKuComboItemList list;
    EXPECT_EQ(InitConcreteTypes(list, 1), 1);
    EXPECT_EQ(Items(list), (std::vector<CString>{L"普通混凝土", L"小石子混凝土"}));
    EXPECT_EQ(InitConcreteTypes(list, 2), -1);
    EXPECT_EQ(ConcreteTypeByName(L"小石子混凝土"), 1);
    EXPECT_EQ(ConcreteTypeByName(L"普通混凝土"), 0);
    EXPECT_EQ(ConcreteTypeByName(L"小石子混凝土 "), 0);
    EXPECT_EQ(ConcreteTypeByName(L"C30"), 0);
    EXPECT_EQ(ConcreteTypeName(1), CString(L"小石子混凝土"));
    EXPECT_EQ(ConcreteTypeName(7), CString(L"普通混凝土"));
    EXPECT_EQ(ConcreteTypeName(-1), CString(L"普通混凝土"));
}

TEST(RebarGradePicker, InitAnswersTheGradeGivenEvenWhenNothingIsSelected)
{
    CKuComboItemList list;
    EXPECT_EQ(InitRebarGrades(list, 5), 5);
    EXPECT_EQ(list.GetCurSel(), -1);
    EXPECT_EQ(Items(list), (std::vector<CString>{L"HPB235", L"HRB335", L"HRB400", L"KL400"}));
    EXPECT_EQ(InitRebarGrades(list, 2), 2);
    EXPECT_EQ(list.GetCurSel(), 2);
}

TEST(RebarDiameterPicker, ListsTheDiametersOfEachGrade)
{
    CKuComboItemList list;
    EXPECT_EQ(InitRebarDiameters(list, 3, 14), 4);
    EXPECT_EQ(list.GetCount(), 14);
    EXPECT_EQ(list.GetLBText(0), CString(L"8"));
    EXPECT_EQ(list.GetLBText(13), CString(L"40"));
    EXPECT_EQ(InitRebarDiameters(list, 0, 8), 0);
    EXPECT_EQ(Items(list), (std::vector<CString>{L"8", L"9", L"10", L"12", L"14", L"16", L"18", L"20"}));
    EXPECT_EQ(InitRebarDiameters(list, 1, 50), 16);
    EXPECT_EQ(list.GetCount(), 17);
    EXPECT_EQ(list.GetLBText(0), CString(L"6"));
    EXPECT_EQ(RebarDiameterCount(2), 17);
    EXPECT_EQ(RebarDiameterCount(3), 14);
}

TEST(RebarDiameterPicker, AGradeOutsideZeroToThreeLeavesTheListEmpty)
{
    for (int grade : {4, -1})
    {
        CKuComboItemList list;
        InitRebarDiameters(list, 1, 12);
        EXPECT_EQ(InitRebarDiameters(list, grade, 12), -1) << grade;
        EXPECT_EQ(list.GetCount(), 0) << grade;
        EXPECT_EQ(SelectedDiameter(list), -1) << grade;
    }
}

TEST(RebarDiameterPicker, ADiameterNotAllowedIsNotSelected)
{
    CKuComboItemList list;
    EXPECT_EQ(InitRebarDiameters(list, 0, 25), -1);
    EXPECT_EQ(list.GetCount(), 8);
    EXPECT_EQ(list.GetCurSel(), -1);
    EXPECT_EQ(SelectDiameter(list, 16), 5);
    EXPECT_EQ(SelectDiameter(list, 50), -1);
    EXPECT_EQ(SelectedDiameter(list), 16);
}

TEST(RebarGradeFollow, HPB235OverAShown25RefillsAndSelects8)
{
    CKuComboItemList diameters;
    InitRebarDiameters(diameters, 1, 25);
    ASSERT_EQ(SelectedDiameter(diameters), 25);
    FollowRebarGrade(0, diameters);
    EXPECT_EQ(diameters.GetCount(), 8);
    EXPECT_EQ(diameters.GetLBText(7), CString(L"20"));
    EXPECT_EQ(SelectedDiameter(diameters), 8);
}

TEST(RebarGradeFollow, HRB400KeepsAShown12)
{
    CKuComboItemList diameters;
    InitRebarDiameters(diameters, 0, 12);
    FollowRebarGrade(2, diameters);
    EXPECT_EQ(diameters.GetCount(), 17);
    EXPECT_EQ(SelectedDiameter(diameters), 12);
    EXPECT_EQ(diameters.GetCurSel(), 5);
}

TEST(RebarGradeFollow, AnEmptyDiameterListGetsTheFirstDiameter)
{
    CKuComboItemList diameters;
    FollowRebarGrade(3, diameters);
    EXPECT_EQ(SelectedDiameter(diameters), 8);
}

TEST(MeshDiameterPicker, ListsFiveDiameters)
{
    CKuComboItemList list;
    EXPECT_EQ(InitMeshDiameters(list, 10), 3);
    EXPECT_EQ(Items(list), (std::vector<CString>{L"5", L"6", L"8", L"10", L"12"}));
    EXPECT_EQ(InitMeshDiameters(list, 7), -1);
    EXPECT_EQ(list.GetCount(), 5);
    EXPECT_EQ(SelectedDiameter(list), -1);
}
} // namespace

#include "CKdSystemString.h"

#include <gtest/gtest.h>

TEST(SystemString, GradeSymbols)
{
    EXPECT_EQ(CKdSystemString::GetSteelGradeString(0), CString(L"^"));
    for (int g : {1, 2, 3})
        EXPECT_EQ(CKdSystemString::GetSteelGradeString(g), CString(L"&"));
    EXPECT_EQ(CKdSystemString::GetSteelGradeString(4), CString(L"Error"));
    EXPECT_EQ(CKdSystemString::GetSteelGradeString(-1), CString(L"Error"));
}

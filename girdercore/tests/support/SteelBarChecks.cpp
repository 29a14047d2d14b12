#include "SteelBarChecks.h"

#include "CKxSteelDiameter.h"

Bytes BarBytes(int grade, int diameter)
{
    return Concat({Int32Bytes(1), Int32Bytes(grade), Int32Bytes(diameter)});
}

void ExpectBar(const CKxSteelDiameter& bar, int grade, int diameter)
{
    EXPECT_EQ(bar.iGrade, grade);
    EXPECT_EQ(bar.iDiameter, diameter);
    EXPECT_EQ(bar.GetVersion(), 1);
}

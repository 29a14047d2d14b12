#include "CKxSteelDiameter.h"
#include "DataBytes.h"
#include "SteelBarChecks.h"

#include <gtest/gtest.h>

TEST(SteelDiameter, AssignmentTakesGradeAndDiameterAndStaysVersionOne)
{
    const CKxSteelDiameter source(3, 32);
    CKxSteelDiameter target;
    target = source;
    ExpectBar(target, 3, 32);
    const CKxSteelDiameter copy(source);
    ExpectBar(copy, 3, 32);
    // A bar setting serves wherever the rebar library takes a bar.
    const CKrSteelDiameter& plain = copy;
    EXPECT_EQ(plain, (CKrSteelDiameter{3, 32}));

    target.ParamClear();
    ExpectBar(target, 1, 16);
    EXPECT_EQ(StoredBytes(source), BarBytes(3, 32));
}

TEST(SteelDiameter, ScalingLeavesTheDiameter)
{
    CKxSteelDiameter bar(0, 25);
    bar *= 1000.0;
    ExpectBar(bar, 0, 25);
}

#include "CKxCantaThickenSteel.h"
#include "DataBytes.h"
#include "SteelBarChecks.h"

#include <gtest/gtest.h>

TEST(CantaThickenSteel, StoredBytes)
{
    CKxCantaThickenSteel thicken;
    thicken.m_LongitudinalBar.iDiameter = 20;
    EXPECT_EQ(StoredBytes(thicken), Concat({Int32Bytes(1), BarBytes(1, 16), BarBytes(1, 20)}));
}

#include "CKxTransverseSteel.h"
#include "DataBytes.h"
#include "SteelBarChecks.h"

#include <gtest/gtest.h>

TEST(TransverseSteel, StoredBytes)
{
    CKxTransverseSteel t;
    t.m_Bars[CKxTransverseSteel::SpareBar] = CKxSteelDiameter(2, 10);
    const Bytes expected = Concat({Int32Bytes(1), BarBytes(1, 16), BarBytes(1, 16), BarBytes(1, 16), BarBytes(1, 20),
                                   BarBytes(2, 10), DoubleBytes(0.1), DoubleBytes(0.8), Int32Bytes(1), Int32Bytes(1)});
    EXPECT_EQ(StoredBytes(t), expected);
    EXPECT_EQ(expected.size(), 4u + 84u);

    // The spare bar is read, copied and cleared like the others.
    CKxTransverseSteel loaded;
    LoadBytes(loaded, expected);
    ExpectBar(loaded.m_Bars[CKxTransverseSteel::SpareBar], 2, 10);
    loaded.ParamClear();
    ExpectBar(loaded.m_Bars[CKxTransverseSteel::SpareBar], 1, 16);
}

TEST(TransverseSteel, ExtensionIsNotChecked)
{
    CKxTransverseSteel t;
    t.m_dSlabBarExtend = 0.0;
    EXPECT_TRUE(Messages(t).empty());
}

#include "CKxMidSpanDiaphragm.h"
#include "DataBytes.h"

#include <gtest/gtest.h>

TEST(MidSpanDiaphragm, ClearedGivesItsMessages)
{
    CKxMidSpanDiaphragm diaphragm;
    diaphragm.ParamClear();
    EXPECT_EQ(diaphragm.m_iExist, 0);
    EXPECT_EQ(Messages(diaphragm).size(), 7u);
}

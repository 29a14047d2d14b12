#include "CKxAirVent.h"
#include "DataBytes.h"

#include <gtest/gtest.h>

#include <vector>

TEST(AirVent, ClearedGivesItsMessages)
{
    CKxAirVent vent;
    vent.ParamClear();
    EXPECT_EQ(Messages(vent),
              (std::vector<CString>{L"E腹板通气孔直径小于等于0", L"E腹板通气孔距离顶板距离小于等于0"}));
}

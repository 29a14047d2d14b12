#include "CKxLongitudinalSteel.h"
#include "DataBytes.h"

#include <gtest/gtest.h>

#include <vector>

TEST(LongitudinalSteel, RangesAndLapAreNotChecked)
{
    CKxLongitudinalSteel l;
    l.m_dArmDenseRange = 0.0;
    l.m_dTopDenseRange = -1.0;
    l.m_dBottomDenseRange = 0.0;
    l.m_dLapLength = 0.0;
    EXPECT_TRUE(Messages(l).empty());

    l.m_dTopSpace = 0.0;
    l.m_dSideSpace = 0.0;
    EXPECT_EQ(Messages(l), (std::vector<CString>{L"E纵向钢筋中箱室处钢筋间距小于等于0", L"E纵向钢筋中侧面处钢筋间距小于等于0"}));
}

TEST(LongitudinalSteel, BufferOfTwoKeepsTheFirstTwo)
{
    CKxLongitudinalSteel l;
    l.ParamClear();
    CString buffer[2];
    int count = 0;
    EXPECT_EQ(l.GetDataErrorInfo(buffer, 2, count), 2);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(buffer[0], CString(L"E纵向钢筋中翼缘处钢筋间距小于等于0"));
    EXPECT_EQ(buffer[1], CString(L"E纵向钢筋中腹板处钢筋间距小于等于0"));
}

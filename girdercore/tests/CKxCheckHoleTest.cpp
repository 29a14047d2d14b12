#include "CKxCheckHole.h"
#include "DataBytes.h"

#include <gtest/gtest.h>

#include <vector>

TEST(CheckHole, ZeroDiameterMessage)
{
    CKxCheckHole check;
    check.m_dDiameter = 0.0;
    EXPECT_EQ(Messages(check), std::vector<CString>{L"E检查孔直径小于等于0"});
}

#include "CKxPretensionBasicData.h"
#include "CKxStrandSpecifications.h"

#include <gtest/gtest.h>

namespace
{
TEST(PretensionBasicDataTest, ShowsModulusInHundredGigapascalsAndCountsByEntry)
{
    CKxStrandSpecifications specifications;
    CKxPretensionBasicData data;
    data.SetSheetData(specifications);
    EXPECT_EQ(data.m_strModulus, CString(L"1.95"));
    EXPECT_EQ(data.m_strStress, CString(L"1395"));
    EXPECT_EQ(data.m_strWorkLen, CString(L"1"));
    EXPECT_EQ(data.m_iCountChoice, 0);
    EXPECT_EQ(CKxPretensionBasicData::CountLabels()[data.m_iCountChoice], CString(L"5"));
    EXPECT_EQ(CKxPretensionBasicData::CountLabels().size(), 26u);

    // "φ15.24" stores 2; "30" stores the count 30; "2.06" stores 206000.
    const std::vector<CString> diameters = CKxPretensionBasicData::DiameterLabels();
    data.m_iDiameterChoice = 2;
    EXPECT_EQ(diameters[2], CString(L"φ15.24"));
    data.m_iCountChoice = 25;
    data.m_strModulus = L"2.06";
    KxSheetMessage message;
    ASSERT_TRUE(data.GetSheetData(specifications, message));
    EXPECT_EQ(specifications.m_iDiameter, 2);
    EXPECT_EQ(specifications.GetDefaultProngNum(), 30);
    EXPECT_DOUBLE_EQ(specifications.GetReboundModulus(), 206000.0);
    EXPECT_EQ(specifications.GetTensileStress(), 1395.0);

    specifications.m_iDiameter = 6;
    data.SetSheetData(specifications);
    EXPECT_EQ(diameters[data.m_iDiameterChoice], CString(L"φ28.0"));
    EXPECT_EQ(data.m_iCountChoice, 25);
}

TEST(PretensionBasicDataTest, UneditedValuesAndUnlistedChoicesAreKept)
{
    CKxStrandSpecifications specifications;
    specifications.m_dReboundModulus = 195123.456789;
    specifications.m_dWorkLen = 0.123456789;
    specifications.m_iDefaultProngNum = 40;
    specifications.m_iDiameter = 9;
    CKxPretensionBasicData data;
    data.SetSheetData(specifications);
    EXPECT_EQ(data.m_iCountChoice, -1);
    EXPECT_EQ(data.m_iDiameterChoice, -1);
    specifications.m_dReboundModulus = 0;
    specifications.m_dWorkLen = 0;
    KxSheetMessage message;
    ASSERT_TRUE(data.GetSheetData(specifications, message));
    EXPECT_EQ(specifications.m_dReboundModulus, 195123.456789);
    EXPECT_EQ(specifications.m_dWorkLen, 0.123456789);
    EXPECT_EQ(specifications.m_iDefaultProngNum, 40);
    EXPECT_EQ(specifications.m_iDiameter, 9);
}

TEST(PretensionBasicDataTest, ChecksWorkingLengthThenStressThenModulus)
{
    CKxStrandSpecifications specifications;
    specifications.m_dWorkLen = 0;
    specifications.m_dTensileStress = 0;
    specifications.m_dReboundModulus = 0;
    CKxPretensionBasicData data;
    data.SetSheetData(specifications);
    data.m_iDiameterChoice = 3;
    KxSheetMessage message;
    EXPECT_FALSE(data.GetSheetData(specifications, message));
    EXPECT_EQ(message.text, CString(L"工作长度必须大于0，请检查后重新输入！"));
    EXPECT_EQ(message.title, CString(L"工作长度错误"));
    EXPECT_EQ(specifications.m_iDiameter, 0);

    data.m_strWorkLen = L"0.6";
    EXPECT_FALSE(data.GetSheetData(specifications, message));
    EXPECT_EQ(message.text, CString(L"张拉应力必须大于0，请检查后重新输入！"));
    EXPECT_EQ(message.title, CString(L"张拉应力错误"));

    data.m_strStress = L"1860";
    data.m_strModulus = L"-1.95";
    EXPECT_FALSE(data.GetSheetData(specifications, message));
    EXPECT_EQ(message.text, CString(L"弹性模量必须大于0，请检查后重新输入！"));
    EXPECT_EQ(message.title, CString(L"弹性模量错误"));

    data.m_strModulus = L"1.95x";
    EXPECT_FALSE(data.GetSheetData(specifications, message));
    EXPECT_NE(message.text.Find(L"“1.95x”"), -1);
    EXPECT_EQ(specifications.m_dReboundModulus, 0.0);

    data.m_strModulus = L"1.95";
    ASSERT_TRUE(data.GetSheetData(specifications, message));
    EXPECT_EQ(specifications.m_dWorkLen, 0.6);
    EXPECT_EQ(specifications.m_dTensileStress, 1860.0);
    EXPECT_DOUBLE_EQ(specifications.m_dReboundModulus, 195000.0);
    EXPECT_EQ(specifications.m_iDiameter, 3);
}
} // namespace

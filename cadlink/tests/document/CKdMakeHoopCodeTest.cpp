// Hoop numbering: hoops of equal width share one code.
#include "CKdMakeHoopCode.h"

#include <gtest/gtest.h>

namespace
{
class MakeHoopCode : public ::testing::Test
{
protected:
    // Spacings 0.1, 0.1, 0.2, 0.1; hoops of widths 0.2, 0.2, 0.3, 0.5.
    void SetUp() override
    {
        const double spaces[] = {0.1, 0.1, 0.2, 0.1};
        const int hoops[][2] = {{0, 2}, {2, 0}, {1, 3}, {0, 4}};
        m_code.SetSpace(spaces, 4);
        m_code.SetHoopPos(hoops, 4);
    }

    CKdMakeHoopCode m_code;
};

TEST_F(MakeHoopCode, EqualWidthsShareACode)
{
    CArray<int, int> codes;
    CArray<double, double> widths;
    widths.Add(9.0); // not emptied first
    EXPECT_EQ(m_code.GetHoopCodeIndex(codes, &widths), 3);
    ASSERT_EQ(codes.GetSize(), 4);
    EXPECT_EQ(codes[0], 0);
    EXPECT_EQ(codes[1], 0); // the reversed range (2, 0) has the same width
    EXPECT_EQ(codes[2], 1);
    EXPECT_EQ(codes[3], 2);
    ASSERT_EQ(widths.GetSize(), 4);
    EXPECT_EQ(widths[0], 9.0);
    EXPECT_NEAR(widths[1], 0.2, 1e-12);
    EXPECT_NEAR(widths[2], 0.3, 1e-12);
    EXPECT_NEAR(widths[3], 0.5, 1e-12);
}

TEST_F(MakeHoopCode, WidthsAreOptional)
{
    CArray<int, int> codes;
    EXPECT_EQ(m_code.GetHoopCodeIndex(codes, nullptr), 3);
    EXPECT_EQ(codes.GetSize(), 4);
}

TEST_F(MakeHoopCode, WidthsEqualWithinTolerance)
{
    // 0.1 + 0.2 and 0.3 differ in the last bit only.
    const double spaces[] = {0.1, 0.2, 0.3};
    const int hoops[][2] = {{0, 2}, {2, 3}};
    m_code.SetSpace(spaces, 3);
    m_code.SetHoopPos(hoops, 2);
    CArray<int, int> codes;
    EXPECT_EQ(m_code.GetHoopCodeIndex(codes, nullptr), 1);
    EXPECT_EQ(codes[1], 0);
}

TEST_F(MakeHoopCode, NoHoopsGiveNoCodes)
{
    m_code.SetHoopPos(CArray<CKmRange, CKmRange>());
    CArray<int, int> codes;
    codes.Add(7);
    EXPECT_EQ(m_code.GetHoopCodeIndex(codes, nullptr), 0);
    EXPECT_EQ(codes.GetSize(), 0);
}

TEST_F(MakeHoopCode, RangePastTheBarsFailsWholeAndKeepsCodes)
{
    CArray<CKmRange, CKmRange> hoops;
    hoops.Add(CKmRange(0, 2));
    hoops.Add(CKmRange(0, 5)); // four spacings: bars 0 to 4
    m_code.SetHoopPos(hoops);
    CArray<int, int> codes;
    codes.Add(7);
    CArray<double, double> widths;
    EXPECT_EQ(m_code.GetHoopCodeIndex(codes, &widths), 0);
    ASSERT_EQ(codes.GetSize(), 1);
    EXPECT_EQ(codes[0], 7);
    EXPECT_EQ(widths.GetSize(), 0);
}

TEST_F(MakeHoopCode, RangeBelowTheFirstBarFails)
{
    const int hoops[][2] = {{-1, 2}};
    m_code.SetHoopPos(hoops, 1);
    CArray<int, int> codes;
    EXPECT_EQ(m_code.GetHoopCodeIndex(codes, nullptr), 0);
}

TEST_F(MakeHoopCode, ArraySettersCopy)
{
    CArray<double, double> spaces;
    for (double s : {0.1, 0.1, 0.2, 0.1})
        spaces.Add(s);
    m_code.SetSpace(spaces);
    spaces[0] = 5.0; // the object kept its own copy
    CArray<int, int> codes;
    EXPECT_EQ(m_code.GetHoopCodeIndex(codes, nullptr), 3);
}

TEST_F(MakeHoopCode, BufferFormWritesAtMostTheGivenCount)
{
    int codes[2] = {-1, -1};
    double widths[2] = {-1, -1};
    EXPECT_EQ(m_code.GetHoopCodeIndex(codes, 2, widths, 2), 2);
    EXPECT_EQ(codes[0], 0);
    EXPECT_EQ(codes[1], 0);
    EXPECT_NEAR(widths[0], 0.2, 1e-12);
    EXPECT_NEAR(widths[1], 0.3, 1e-12);
}

TEST_F(MakeHoopCode, BufferFormWritesAllCodesWithoutWidths)
{
    int codes[6] = {-1, -1, -1, -1, -1, -1};
    EXPECT_EQ(m_code.GetHoopCodeIndex(codes, 6, nullptr, 0), 4);
    EXPECT_EQ(codes[3], 2);
    EXPECT_EQ(codes[4], -1);
}

TEST_F(MakeHoopCode, BufferFormAfterAFailureWritesNothing)
{
    const int hoops[][2] = {{0, 5}};
    m_code.SetHoopPos(hoops, 1);
    int codes[2] = {-1, -1};
    double widths[1] = {-1};
    EXPECT_EQ(m_code.GetHoopCodeIndex(codes, 2, widths, 1), 0);
    EXPECT_EQ(codes[0], -1);
    EXPECT_EQ(widths[0], -1);
}

TEST_F(MakeHoopCode, BufferFormRefusesNullOrNegativeCounts)
{
    EXPECT_EQ(m_code.GetHoopCodeIndex(nullptr, 4, nullptr, 0), 0);
    int codes[1] = {-1};
    EXPECT_EQ(m_code.GetHoopCodeIndex(codes, -3, nullptr, 0), 0);
    EXPECT_EQ(codes[0], -1);
}
} // namespace

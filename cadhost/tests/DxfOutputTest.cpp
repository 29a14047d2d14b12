// The group-code/value lines of the DXF writer: reals in their shortest
// round-trip form with a decimal point, whichever path formats them.
#include "DxfOutput.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <random>

using namespace cadhost;

namespace {

// What a real line must read: the general shortest form, ".0" added where it
// has neither point nor exponent.
std::string expectedReal(double value)
{
    if (value == 0.0)
        value = 0.0;
    char text[64];
    char* end = std::to_chars(text, text + sizeof text, value).ptr;
    std::string s(text, end);
    if (s.find_first_of(".e") == std::string::npos)
        s += ".0";
    return " 10\n" + s + "\n";
}

std::string written(double value)
{
    DxfOutput out;
    out.real(10, value);
    return out.buffer();
}

} // namespace

TEST(DxfOutput, RealsAtTheEdgesOfTheShortForm)
{
    for (double v : {0.0, -0.0, 1.0, -1.0, 0.001, 0.0011, 0.00099, 0.0005, 0.01, 0.05, 0.1, 0.3, 2.5, 12.5, 7.25,
                     99999.0, 99999.9999, 99999.99999, 100000.0, 100000.5, 1e5 - 1e-9, 123456.0, 1e15, 1e16, 1e20,
                     1.0 / 3.0, 2.0 / 3.0, 1e-5, 4.35, 0.7, 1234.5678, -1234.5678, 20.00001, 5e-324})
        EXPECT_EQ(written(v), expectedReal(v)) << v;
}

TEST(DxfOutput, RealsOfFewDecimalsMatchTheGeneralForm)
{
    std::mt19937_64 random(20261214);
    std::uniform_int_distribution<long long> mantissa(-2000000000LL, 2000000000LL);
    std::uniform_int_distribution<int> decimals(0, 9);
    std::uniform_int_distribution<std::uint64_t> bits;
    for (int i = 0; i < 200000; ++i) {
        const double v = static_cast<double>(mantissa(random)) / std::pow(10.0, decimals(random));
        ASSERT_EQ(written(v), expectedReal(v)) << v;
        double any;
        const std::uint64_t b = bits(random);
        std::memcpy(&any, &b, sizeof any);
        if (std::isfinite(any)) {
            ASSERT_EQ(written(any), expectedReal(any)) << any;
        }
    }
}

TEST(DxfOutput, CodesRightAlignedInThreeColumns)
{
    DxfOutput out;
    out.integer(0, 1);
    out.integer(70, 2);
    out.integer(370, 3);
    out.integer(1071, 4);
    EXPECT_EQ(out.buffer(), "  0\n1\n 70\n2\n370\n3\n1071\n4\n");
}

TEST(DxfOutput, NonFiniteRealsAreWrittenAsZeroAndMarked)
{
    DxfOutput out;
    out.real(40, std::nan(""));
    EXPECT_EQ(out.buffer(), " 40\n0.0\n");
    EXPECT_TRUE(out.hadNonFinite());
}

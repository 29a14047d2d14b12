// The group-code/value lines of the DXF writer: reals in their shortest
// round-trip form with a decimal point, whichever path formats them; handles;
// a file gets the bytes the memory output holds, and its write errors.
#include "DxfOutput.h"
#include "RowName.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>

#include <fcntl.h>
#include <unistd.h>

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

// An output that only looks at the values marks a value that is not finite
// however it is given (alone, in a point, in a 2D point, on any axis), keeps
// no text, and forgets the mark when cleared.
TEST(DxfOutput, ValuesOnlyMarksEveryValueThatIsNotFinite)
{
    const double bad[] = {std::nan(""), HUGE_VAL, -HUGE_VAL};
    const auto marked = [](const auto& give) {
        DxfOutput out{DxfOutput::ValuesOnly()};
        out.real(40, 1.5);
        out.point(10, {1, 2, 3});
        EXPECT_FALSE(out.hadNonFinite());
        give(out);
        const bool mark = out.hadNonFinite();
        out.clear();
        EXPECT_FALSE(out.hadNonFinite());
        return mark;
    };
    for (const double v : bad) {
        EXPECT_TRUE(marked([v](DxfOutput& out) { out.real(41, v); })) << v;
        EXPECT_TRUE(marked([v](DxfOutput& out) { out.point(10, {v, 0, 0}); })) << v;
        EXPECT_TRUE(marked([v](DxfOutput& out) { out.point(10, {0, v, 0}); })) << v;
        EXPECT_TRUE(marked([v](DxfOutput& out) { out.point(10, {0, 0, v}); })) << v;
        EXPECT_TRUE(marked([v](DxfOutput& out) { out.point2d(10, {0, v, 0}); })) << v;
    }
    EXPECT_FALSE(marked([](DxfOutput& out) { out.point2d(10, {1e300, -1e-300, 0}); }));
}

struct HandleCase
{
    const char* name;
    int code;
    std::uint64_t handle;
    const char* text;
};

class DxfOutputHandle : public testing::TestWithParam<HandleCase>
{
};

TEST_P(DxfOutputHandle, UpperCaseHexAfterItsCode)
{
    DxfOutput out;
    out.handle(GetParam().code, GetParam().handle);
    EXPECT_EQ(out.buffer(), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Handles, DxfOutputHandle,
    testing::Values(HandleCase{"Null", 330, 0, "330\n0\n"}, HandleCase{"OneDigit", 5, 0xA, "  5\nA\n"},
                    HandleCase{"Mixed", 5, 0x1F2E3D, "  5\n1F2E3D\n"},
                    HandleCase{"Largest", 1005, ~std::uint64_t{0}, "1005\nFFFFFFFFFFFFFFFF\n"},
                    HandleCase{"CodeOutsideTheTable", 2000, 0xBEEF, "2000\nBEEF\n"},
                    HandleCase{"NegativeCode", -1, 1, " -1\n1\n"}),
    RowName());

namespace {

// Writes the same lines to out: many buffers' worth, with a text longer than a buffer in the middle.
void writeLarge(DxfOutput& out)
{
    for (int i = 0; i < 60000; ++i) {
        out.text(0, "LINE");
        out.handle(5, static_cast<std::uint64_t>(i) + 0x100);
        out.point(10, {i * 0.5, -i / 3.0, 0.0});
        if (i == 30000)
            out.text(1, std::string(700000, 'x'));
    }
}

std::string fileText(int fd)
{
    std::string text;
    ::lseek(fd, 0, SEEK_SET);
    char buf[65536];
    for (ssize_t n; (n = ::read(fd, buf, sizeof buf)) > 0;)
        text.append(buf, static_cast<size_t>(n));
    return text;
}

} // namespace

TEST(DxfOutput, FileGetsTheSameBytesAsMemory)
{
    DxfOutput memory;
    writeLarge(memory);
    FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    {
        DxfOutput out(fileno(file));
        writeLarge(out);
        out.flush();
        EXPECT_FALSE(out.failed());
        EXPECT_EQ(out.error(), 0);
    }
    const std::string written = fileText(fileno(file));
    std::fclose(file);
    EXPECT_GT(written.size(), 3u << 20);  // a dozen buffers
    EXPECT_TRUE(written == memory.buffer()) << "file " << written.size() << " bytes, memory " << memory.buffer().size();
}

TEST(DxfOutput, FailedFileWriteIsReportedAfterFlush)
{
    const int fd = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        GTEST_SKIP() << "no /dev/full";
    {
        DxfOutput out(fd);
        writeLarge(out);  // goes on quietly after the first failure
        out.flush();
        EXPECT_TRUE(out.failed());
        EXPECT_EQ(out.error(), ENOSPC);
    }
    ::close(fd);
}

TEST(DxfOutput, ClosedDescriptorIsReportedWithoutWriting)
{
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    ::close(fds[0]);
    ::close(fds[1]);
    DxfOutput out(fds[1]);
    out.text(0, "EOF");
    out.flush();
    EXPECT_EQ(out.error(), EBADF);
}

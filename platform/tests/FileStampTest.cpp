#include "FileStamp.h"
#include "RowName.h"
#include "TestFolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>

namespace
{
constexpr timespec kWritten{1'700'000'000, 500'000'000};

void Write(const std::filesystem::path& file, const std::string& text, const timespec& modified = kWritten)
{
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << text;
    }
    const timespec times[2] = {modified, modified};
    ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
}

struct StampRow
{
    const char* name;
    // Changes the file, which holds "abcd" written at kWritten; `spare` is a
    // free path beside it.
    std::function<void(const std::filesystem::path& file, const std::filesystem::path& spare)> change;
    bool sameStamp;
};

const StampRow kStampRows[] = {
    {"SameBytesAndTimeWrittenInPlace", [](auto& file, auto&) { Write(file, "abcd"); }, true},
    {"TimeMovedByOneNanosecond",
     [](auto& file, auto&) { Write(file, "abcd", {kWritten.tv_sec, kWritten.tv_nsec + 1}); }, false},
    {"GrownWithTheTimeKept", [](auto& file, auto&) { Write(file, "abcde"); }, false},
    {"ReplacedByACopyOfTheSameTime",
     [](auto& file, auto& spare) {
         Write(spare, "abcd");
         std::filesystem::rename(spare, file);
     },
     false},
};

void PrintTo(const StampRow& row, std::ostream* os)
{
    *os << row.name;
}

class FileStampRows : public testing::TestWithParam<StampRow>
{
};

TEST_P(FileStampRows, TellsTheFileFromItsLaterVersion)
{
    TestFolder folder;
    const std::filesystem::path file = folder / "a.txt";
    ASSERT_NO_FATAL_FAILURE(Write(file, "abcd"));
    const std::optional<FileStamp> before = StampOf(file);
    ASSERT_TRUE(before);

    ASSERT_NO_FATAL_FAILURE(GetParam().change(file, folder / "b.txt"));
    const std::optional<FileStamp> after = StampOf(file);
    ASSERT_TRUE(after);
    EXPECT_EQ(*before == *after, GetParam().sameStamp);
}

INSTANTIATE_TEST_SUITE_P(Changes, FileStampRows, testing::ValuesIn(kStampRows), RowName());

TEST(FileStamp, ALinkGivesItsTargetsStampAndAMissingPathNone)
{
    TestFolder folder;
    ASSERT_NO_FATAL_FAILURE(Write(folder / "a.txt", "abcd"));
    std::filesystem::create_symlink(folder / "a.txt", folder / "link.txt");
    EXPECT_EQ(StampOf(folder / "link.txt"), StampOf(folder / "a.txt"));
    EXPECT_FALSE(StampOf(folder / "missing.txt"));
}
} // namespace

#include "QuotedText.h"
#include "CFile.h"
#include "NotAFile.h"
#include "RowName.h"
#include "TestFolder.h"

#include <gtest/gtest.h>

namespace
{
struct QuotedCase
{
    const char* name;
    std::wstring input;
    std::wstring shown;
};

class QuotedTextTest : public testing::TestWithParam<QuotedCase>
{
};

const QuotedCase kQuoted[] = {
    {"ShortStaysWhole", L"1.5m", L"1.5m"},
    {"AtTheLimitStaysWhole", std::wstring(kQuotedTextMost, L'长'), std::wstring(kQuotedTextMost, L'长')},
    {"OneMoreIsClipped", std::wstring(kQuotedTextMost + 1, L'x'), std::wstring(kQuotedTextMost - 1, L'x') + L"…"},
    {"HugeIsClipped", std::wstring(16000, L'x'), std::wstring(kQuotedTextMost - 1, L'x') + L"…"},
    {"LineBreaksBecomeSpaces", L"a\r\nb\tc", L"a  b c"},
};

class CFileNotAFile : public testing::TestWithParam<NotAFileRow>
{
};
} // namespace

TEST_P(QuotedTextTest, ShowsAtMostTheLimit)
{
    EXPECT_EQ(QuotedText(CString(GetParam().input)).str(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Texts, QuotedTextTest, testing::ValuesIn(kQuoted), RowName());

// Opening for reading refuses what is no regular file, without blocking.
TEST_P(CFileNotAFile, IsRefusedForReading)
{
    TestFolder folder;
    const auto path = folder / "x.bin";
    MakeNotAFile(GetParam().kind, path);
    BlockingAlarm alarm;
    CFile file;
    CFileException error;
    EXPECT_FALSE(file.Open(CString::FromUtf8(path.string()), CFile::modeRead, &error));
    EXPECT_EQ(error.m_cause, CFileException::badPath);
    EXPECT_FALSE(file.IsOpen());
}

INSTANTIATE_TEST_SUITE_P(Paths, CFileNotAFile, testing::ValuesIn(kNotAFileRows), RowName());

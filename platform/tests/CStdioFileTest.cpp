#include "CStdioFile.h"
#include "TestFiles.h"
#include "TestFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace
{
TEST(CStdioFile, WritesGbkLinesAndReadsThemBack)
{
    TestFolder folder;
    const CString path((folder / "lines.txt").string());
    {
        CStdioFile file(path, CFile::modeCreate | CFile::modeWrite | CFile::typeText);
        file.WriteString(L"//版本\n");
        file.WriteString(L"5,2.5\n");
        file.WriteString(L"last");
        file.Close();
    }
    EXPECT_EQ(ReadFileBytes((folder / "lines.txt").string()), "//\xB0\xE6\xB1\xBE\n5,2.5\nlast");

    CStdioFile file(path, CFile::modeRead | CFile::typeText);
    CString line;
    ASSERT_TRUE(file.ReadString(line));
    EXPECT_EQ(line, L"//版本");
    ASSERT_TRUE(file.ReadString(line));
    EXPECT_EQ(line, L"5,2.5");
    EXPECT_LT(file.GetPosition(), file.GetLength());
    ASSERT_TRUE(file.ReadString(line));
    EXPECT_EQ(line, L"last");
    EXPECT_EQ(file.GetPosition(), file.GetLength());
    EXPECT_FALSE(file.ReadString(line));
}

TEST(CStdioFile, CarriageReturnsAndBlankLines)
{
    TestFolder folder;
    std::ofstream((folder / "crlf.txt").string(), std::ios::binary) << "a\r\n\r\n\nb\r\n";
    CStdioFile file(CString((folder / "crlf.txt").string()), CFile::modeRead);
    std::vector<CString> lines;
    CString line;
    while (file.ReadString(line))
        lines.push_back(line);
    EXPECT_EQ(lines, (std::vector<CString>{L"a", L"", L"", L"b"}));
}

TEST(CFile, MissingFileGivesFileNotFound)
{
    TestFolder folder;
    CFile file;
    CFileException error;
    EXPECT_FALSE(file.Open(CString((folder / "none/x.bin").string()), CFile::modeRead, &error));
    EXPECT_EQ(error.m_cause, CFileException::fileNotFound);
    EXPECT_THROW(CFile(CString((folder / "x.bin").string()), CFile::modeRead), CFileException);
}

TEST(CFile, BackslashPathsWork)
{
    TestFolder folder;
    std::filesystem::create_directories(folder.path() / "sub");
    CString path(folder.path().string() + "\\sub\\data.bin");
    {
        CFile file(path, CFile::modeCreate | CFile::modeWrite);
        file.Write("abc", 3);
    }
    EXPECT_EQ(ReadFileBytes((folder / "sub/data.bin").string()), "abc");
}
}

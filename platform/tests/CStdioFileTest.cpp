#include "CStdioFile.h"
#include "TestFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace
{
std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(CStdioFile, WritesGbkLinesAndReadsThemBack)
{
    TestFolder folder("stdio-write");
    const CString path(folder.File("lines.txt"));
    {
        CStdioFile file(path, CFile::modeCreate | CFile::modeWrite | CFile::typeText);
        file.WriteString(L"//版本\n");
        file.WriteString(L"5,2.5\n");
        file.WriteString(L"last");
        file.Close();
    }
    EXPECT_EQ(ReadBytes(folder.File("lines.txt")), "//\xB0\xE6\xB1\xBE\n5,2.5\nlast");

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
    TestFolder folder("stdio-crlf");
    std::ofstream(folder.File("crlf.txt"), std::ios::binary) << "a\r\n\r\n\nb\r\n";
    CStdioFile file(CString(folder.File("crlf.txt")), CFile::modeRead);
    std::vector<CString> lines;
    CString line;
    while (file.ReadString(line))
        lines.push_back(line);
    EXPECT_EQ(lines, (std::vector<CString>{L"a", L"", L"", L"b"}));
}

TEST(CFile, MissingFileGivesFileNotFound)
{
    TestFolder folder("file-missing");
    CFile file;
    CFileException error;
    EXPECT_FALSE(file.Open(CString(folder.File("none/x.bin")), CFile::modeRead, &error));
    EXPECT_EQ(error.m_cause, CFileException::fileNotFound);
    EXPECT_THROW(CFile(CString(folder.File("x.bin")), CFile::modeRead), CFileException);
}

TEST(CFile, BackslashPathsWork)
{
    TestFolder folder("file-backslash");
    std::filesystem::create_directories(folder.Path() / "sub");
    CString path(folder.Path().string() + "\\sub\\data.bin");
    {
        CFile file(path, CFile::modeCreate | CFile::modeWrite);
        file.Write("abc", 3);
    }
    EXPECT_EQ(ReadBytes(folder.File("sub/data.bin")), "abc");
}
}

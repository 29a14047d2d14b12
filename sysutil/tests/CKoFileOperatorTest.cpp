#include "CKoFileOperator.h"
#include "TestFiles.h"
#include "TestFolder.h"

#include <CString.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

namespace
{
std::set<CString> Found(const CString& folder, const CString& pattern, int maxCount = 50)
{
    std::vector<CString> names(static_cast<std::size_t>(maxCount));
    const int n = CKoFileOperator::FindFileOnDirect(names.data(), maxCount, folder, pattern);
    return std::set<CString>(names.begin(), names.begin() + n);
}

CString Folder(const TestFolder& dir, wchar_t separator)
{
    return CString(dir.path().string()) + separator;
}
}

TEST(FileOperator, ListsMatchingNamesWithoutFolder)
{
    TestFolder dir;
    for (const char* name : {"默认.xml", "B.XML", "c.txt", "d.xml.bak"})
        WriteFileBytes(dir / name, "x");
    std::filesystem::create_directory(dir / "sub.xml");
    const std::set<CString> expected = {L"默认.xml", L"B.XML", L"sub.xml"};
    EXPECT_EQ(Found(Folder(dir, L'\\'), L"*.xml"), expected) << "a backslash separates too";
    EXPECT_EQ(Found(Folder(dir, L'/'), L"*.Xml"), expected);
    EXPECT_EQ(Found(Folder(dir, L'/'), L"?.txt"), std::set<CString>{L"c.txt"});
    EXPECT_EQ(Found(Folder(dir, L'/'), L"*.*").size(), 7u) << "every entry, with . and ..";
}

TEST(FileOperator, StopsStoringAtMaxCount)
{
    TestFolder dir;
    for (int i = 0; i < 60; ++i)
        WriteFileBytes(dir / ("f" + std::to_string(i) + ".xml"), "");
    std::vector<CString> names(51, CString(L"untouched"));
    EXPECT_EQ(CKoFileOperator::FindFileOnDirect(names.data(), 50, Folder(dir, L'/'), L"*.xml"), 50);
    EXPECT_EQ(names[50], L"untouched");
    EXPECT_TRUE(std::all_of(names.begin(), names.begin() + 50,
                            [](const CString& n) { return n.Left(1) == L"f" && n.Right(4) == L".xml"; }));
}

TEST(FileOperator, MissingFolderGivesZero)
{
    TestFolder dir;
    CString names[2];
    EXPECT_EQ(CKoFileOperator::FindFileOnDirect(names, 2, Folder(dir, L'/') + L"none/", L"*.xml"), 0);
    EXPECT_EQ(CKoFileOperator::FindFileOnDirect(names, 0, Folder(dir, L'/'), L"*"), 0);
}

// Names typed by a user and joined to a folder must not leave it.
TEST(FileOperator, PlainFileNames)
{
    for (const wchar_t* name : {L"abc", L"a.xml.bak", L"缺省", L"..x", L"a b", L".hidden"})
        EXPECT_TRUE(CKoFileOperator::IsPlainFileName(name)) << CString(name).ToUtf8();
    for (const wchar_t* name : {L"", L".", L"..", L"../x", L"a/b", L"a\\b", L"/abs", L"a\tb", L"a\nb"})
        EXPECT_FALSE(CKoFileOperator::IsPlainFileName(name)) << CString(name).ToUtf8();
}

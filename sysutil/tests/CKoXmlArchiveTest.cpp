#include "CKoXmlArchive.h"
#include "GoldenFile.h"
#include "RowName.h"
#include "TestFiles.h"
#include "TestFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{
const std::filesystem::path kGolden = "golden/archive.xml";

CString PathText(const std::filesystem::path& p)
{
    return CString(p.string());
}

// Writes the reference configuration-like document used by the golden test.
bool WriteSample(const std::filesystem::path& file)
{
    CKoXmlArchive ar;
    if (ar.Prepare(PathText(file), CKoXmlArchive::store) != CKoEnum::XmlNoError)
        return false;
    bool ok = ar.SetCurrentNode(L"配置数据");
    ok = ok && ar.MoveCurToChildNode(L"文件头") && ar.SetCurStoreNodeVer(1);
    ok = ok && ar.Store(L"标识", 20130501) && ar.Store(L"名称", CString(L"默认配置 <A&B>"));
    ok = ok && ar.MoveCurToSiblingNode(L"配置块") && ar.SetCurStoreNodeVer(3);
    ok = ok && ar.Store(L"文字高度", 0.5) && ar.Store(L"宽度因子", 1.0 / 3.0);
    ok = ok && ar.Store(L"极小值", 2.5e-20) && ar.Store(L"负数", -1250.75);
    ok = ok && ar.Store(L"是否填充", true) && ar.Store(L"是否隐藏", false);
    ok = ok && ar.Store(L"颜色", -7) && ar.Store(L"空文本", CString());
    const CString layers[3] = {L"轮廓线", L"钢筋线", L"标注"};
    ok = ok && ar.MoveCurToChildNode(L"图层信息") && ar.Store(L"图层", layers, 3);
    ok = ok && ar.Finish();
    return ok;
}
}

TEST(XmlArchive, WritesTheGoldenFileByteForByte)
{
    TestFolder dir;
    const auto file = dir / "archive.xml";
    ASSERT_TRUE(WriteSample(file));
    const std::string actual = ReadFileBytes(file);
    EXPECT_TRUE(MatchesGolden(kGolden, actual));
}

TEST(XmlArchive, GoldenFileHasTheWindowsLayout)
{
    const std::string bytes = ReadFileBytes(kGolden);
    // Declaration first, no byte-order mark, lines ending in CR LF.
    EXPECT_EQ(bytes.rfind("<?xml version=\"1.0\" encoding=\"ANSI\" ?>\r\n", 0), 0u);
    // "版本" and "配置数据" as GBK bytes.
    EXPECT_NE(bytes.find("\xB0\xE6\xB1\xBE=\"1\""), std::string::npos);
    EXPECT_NE(bytes.find("<\xC5\xE4\xD6\xC3\xCA\xFD\xBE\xDD>"), std::string::npos);
    EXPECT_EQ(bytes.find("\xE7\x89\x88"), std::string::npos) << "UTF-8 text in a GBK file";
}

TEST(XmlArchive, ReadsTheGoldenFileBack)
{
    CKoXmlArchive ar(PathText(kGolden), CKoXmlArchive::load);
    ASSERT_TRUE(ar.IsLoading());
    ASSERT_TRUE(ar.SetCurrentNode(L"配置数据"));
    LONG version = 0;
    EXPECT_FALSE(ar.GetCurNodeVer(version));
    EXPECT_EQ(version, -1);

    ASSERT_TRUE(ar.MoveCurToChildNode(L"文件头"));
    EXPECT_TRUE(ar.GetCurNodeVer(version));
    EXPECT_EQ(version, 1);
    int id = 0;
    CString name;
    EXPECT_TRUE(ar.Load(L"标识", id));
    EXPECT_EQ(id, 20130501);
    EXPECT_TRUE(ar.Load(L"名称", name));
    EXPECT_EQ(name, L"默认配置 <A&B>");
    EXPECT_EQ(ar.GetCurrentNodeName(1), L"配置数据\\文件头");

    ASSERT_TRUE(ar.MoveCurToSiblingNode(L"配置块"));
    EXPECT_TRUE(ar.GetCurNodeVer(version));
    EXPECT_EQ(version, 3);
    double height = 0, factor = 0, tiny = 0, negative = 0;
    EXPECT_TRUE(ar.Load(L"文字高度", height));
    EXPECT_TRUE(ar.Load(L"宽度因子", factor));
    EXPECT_TRUE(ar.Load(L"极小值", tiny));
    EXPECT_TRUE(ar.Load(L"负数", negative));
    EXPECT_EQ(height, 0.5);
    EXPECT_EQ(factor, 1.0 / 3.0);
    EXPECT_EQ(tiny, 2.5e-20);
    EXPECT_EQ(negative, -1250.75);
    bool filled = false, hidden = true;
    EXPECT_TRUE(ar.Load(L"是否填充", filled));
    EXPECT_TRUE(ar.Load(L"是否隐藏", hidden));
    EXPECT_TRUE(filled);
    EXPECT_FALSE(hidden);
    int colour = 0;
    EXPECT_TRUE(ar.Load(L"颜色", colour));
    EXPECT_EQ(colour, -7);
    CString empty = L"unchanged";
    EXPECT_TRUE(ar.Load(L"空文本", empty));
    EXPECT_EQ(empty, L"");

    ASSERT_TRUE(ar.MoveCurToChildNode(L"图层信息"));
    CString layers[3];
    ASSERT_TRUE(ar.Load(L"图层", layers, 3));
    EXPECT_EQ(layers[0], L"轮廓线");
    EXPECT_EQ(layers[1], L"钢筋线");
    EXPECT_EQ(layers[2], L"标注");
    CString four[4] = {L"a", L"b", L"c", L"d"};
    EXPECT_FALSE(ar.Load(L"图层", four, 4));
    EXPECT_EQ(four[0], L"a");
    EXPECT_EQ(four[3], L"d");
    EXPECT_EQ(ar.GetCurrentNodeName(0), L"图层信息");
}

TEST(XmlArchive, MissingFileGivesFileErrorAndKeepsTheDocument)
{
    TestFolder dir;
    CKoXmlArchive ar;
    EXPECT_FALSE(ar.IsPrepare());
    EXPECT_EQ(ar.Prepare(PathText(dir / "none.xml"), CKoXmlArchive::load), CKoEnum::XmlFileError);
    EXPECT_TRUE(ar.IsPrepare());
    EXPECT_FALSE(ar.SetCurrentNode(L"配置数据"));
}

TEST(XmlArchive, DamagedOrEmptyFileGivesFileError)
{
    TestFolder dir;
    WriteFileBytes(dir / "broken.xml", "<?xml version=\"1.0\" encoding=\"ANSI\" ?>\r\n<a><b>1</a>");
    WriteFileBytes(dir / "empty.xml", "");
    CKoXmlArchive ar;
    EXPECT_EQ(ar.Prepare(PathText(dir / "broken.xml"), CKoXmlArchive::load), CKoEnum::XmlFileError);
    EXPECT_EQ(ar.Prepare(PathText(dir / "empty.xml"), CKoXmlArchive::load), CKoEnum::XmlFileError);
}

TEST(XmlArchive, ReadsAWindowsFileWithBackslashPathAndOldRealForms)
{
    TestFolder dir;
    // As the Windows system writes it: GBK, CR LF, reals from the variant
    // conversion (upper-case exponent).
    const std::string file = "<?xml version=\"1.0\" encoding=\"ANSI\" ?>\r\n"
                             "<\xC5\xE4\xD6\xC3\xCA\xFD\xBE\xDD>\r\n"
                             "    <a \xB0\xE6\xB1\xBE=\"2\">\r\n"
                             "        <r>1E-20</r>\r\n"
                             "        <s>  12.25xyz</s>\r\n"
                             "        <b>2</b>\r\n"
                             "        <t>\xC4\xAC\xC8\xCF</t>\r\n"
                             "        <e></e>\r\n"
                             "    </a>\r\n"
                             "</\xC5\xE4\xD6\xC3\xCA\xFD\xBE\xDD>\r\n";
    WriteFileBytes(dir / "win.xml", file);
    CString windowsPath = PathText(dir.path());
    windowsPath += L"\\win.xml";
    CKoXmlArchive ar;
    ASSERT_EQ(ar.Prepare(windowsPath, CKoXmlArchive::load), CKoEnum::XmlNoError);
    ASSERT_TRUE(ar.SetCurrentNode(L"配置数据"));
    ASSERT_TRUE(ar.MoveCurToChildNode(L"a"));
    LONG version = 0;
    EXPECT_TRUE(ar.GetCurNodeVer(version));
    EXPECT_EQ(version, 2);
    double r = 0, s = 0;
    EXPECT_TRUE(ar.Load(L"r", r));
    EXPECT_EQ(r, 1e-20);
    EXPECT_TRUE(ar.Load(L"s", s));
    EXPECT_EQ(s, 12.25);
    bool b = true;
    EXPECT_TRUE(ar.Load(L"b", b));
    EXPECT_FALSE(b);
    CString t, e = L"x";
    EXPECT_TRUE(ar.Load(L"t", t));
    EXPECT_EQ(t, L"默认");
    EXPECT_TRUE(ar.Load(L"e", e));
    EXPECT_EQ(e, L"");
    int missing = 42;
    EXPECT_FALSE(ar.Load(L"none", missing));
    EXPECT_EQ(missing, 42);
}

struct RealCase
{
    const char* name;
    double value;
    const wchar_t* text;
};

class XmlArchiveReal : public ::testing::TestWithParam<RealCase> {};

TEST_P(XmlArchiveReal, WritesDotFormAndReadsTheSameDouble)
{
    const RealCase& c = GetParam();
    TestFolder dir;
    const auto file = dir / "r.xml";
    {
        CKoXmlArchive ar(PathText(file), CKoXmlArchive::store);
        ASSERT_TRUE(ar.SetCurrentNode(L"root"));
        ASSERT_TRUE(ar.Store(L"v", c.value));
        ASSERT_TRUE(ar.Finish());
    }
    CKoXmlArchive ar(PathText(file), CKoXmlArchive::load);
    ASSERT_TRUE(ar.SetCurrentNode(L"root"));
    CString text;
    ASSERT_TRUE(ar.Load(L"v", text));
    if (c.text)
    {
        EXPECT_EQ(text, c.text);
    }
    double back = 0;
    ASSERT_TRUE(ar.Load(L"v", back));
    EXPECT_EQ(back, c.value);
    EXPECT_EQ(std::signbit(back), std::signbit(c.value));
}

INSTANTIATE_TEST_SUITE_P(XmlArchive, XmlArchiveReal,
    ::testing::Values(
        RealCase{"Half", 0.5, L"0.5"},
        RealCase{"NegativeHalf", -0.5, L"-0.5"},
        RealCase{"Hundred", 100.0, L"100"},
        RealCase{"Zero", 0.0, L"0"},
        RealCase{"OneTenth", 0.1, L"0.1"},
        RealCase{"Third", 1.0 / 3.0, L"0.3333333333333333"},
        RealCase{"SeventeenDigits", 0.30000000000000004, L"0.30000000000000004"},
        RealCase{"SmallFixed", 0.00012, L"0.00012"},
        RealCase{"Tiny", 1e-20, L"1E-20"},
        RealCase{"Huge", 1.5e300, L"1.5E+300"},
        RealCase{"LargeInteger", 123456789012.0, L"123456789012"},
        RealCase{"Denormal", std::numeric_limits<double>::denorm_min(), nullptr},
        RealCase{"Max", std::numeric_limits<double>::max(), nullptr}),
    RowName());

TEST(XmlArchive, RootOfAnotherNameIsRefused)
{
    CKoXmlArchive ar;
    ASSERT_EQ(ar.Prepare(L"unused.xml", CKoXmlArchive::store), CKoEnum::XmlNoError);
    EXPECT_TRUE(ar.SetCurrentNode(L"A"));
    EXPECT_FALSE(ar.SetCurrentNode(L"B"));
    EXPECT_TRUE(ar.SetCurrentNode(L"A"));
    EXPECT_FALSE(ar.MoveCurToParentNode());
    EXPECT_FALSE(ar.MoveCurToSiblingNode(L"X"));
    EXPECT_EQ(ar.GetCurrentNodeName(1), L"A");
}

TEST(XmlArchive, NothingWorksBeforePrepare)
{
    CKoXmlArchive ar;
    LONG version = 5;
    int value = 3;
    EXPECT_FALSE(ar.SetCurrentNode(L"A"));
    EXPECT_FALSE(ar.MoveCurToChildNode(L"A"));
    EXPECT_FALSE(ar.Store(L"A", 1));
    EXPECT_FALSE(ar.Load(L"A", value));
    EXPECT_FALSE(ar.GetCurNodeVer(version));
    EXPECT_EQ(version, 5);
    EXPECT_FALSE(ar.Finish());
}

TEST(XmlArchive, StoreNavigationReusesChildrenButNotValues)
{
    TestFolder dir;
    const auto file = dir / "nav.xml";
    CKoXmlArchive ar(PathText(file), CKoXmlArchive::store);
    ASSERT_TRUE(ar.SetCurrentNode(L"root"));
    ASSERT_TRUE(ar.MoveCurToChildNode(L"a"));
    ASSERT_TRUE(ar.Store(L"v", 1));
    ASSERT_TRUE(ar.Store(L"v", 2));
    ASSERT_TRUE(ar.MoveCurToParentNode());
    ASSERT_TRUE(ar.MoveCurToChildNode(L"a"));
    ASSERT_TRUE(ar.SetCurrentNode(L"a\\b\\c"));
    EXPECT_EQ(ar.GetCurrentNodeName(1), L"a\\b\\c");
    ASSERT_TRUE(ar.Finish());
    const std::string bytes = ReadFileBytes(file);
    EXPECT_NE(bytes.find("<a>\r\n        <v>1</v>\r\n        <v>2</v>\r\n        <b>\r\n"
                         "            <c/>\r\n        </b>\r\n    </a>"),
              std::string::npos)
        << bytes;
}

TEST(XmlArchive, LoadNavigationAndSiblingFailure)
{
    TestFolder dir;
    WriteFileBytes(dir / "n.xml", "<?xml version=\"1.0\" encoding=\"ANSI\" ?>\r\n"
                                  "<r><p><x>1</x><deep/></p><q><y>2</y></q></r>\r\n");
    CKoXmlArchive ar(PathText(dir / "n.xml"), CKoXmlArchive::load);
    EXPECT_FALSE(ar.SetCurrentNode(L"p")) << "only the root's name selects the root";
    ASSERT_TRUE(ar.SetCurrentNode(L"r"));
    ASSERT_TRUE(ar.MoveCurToChildNode(L"p"));
    ASSERT_TRUE(ar.MoveCurToChildNode(L"x"));
    // A missing sibling leaves the parent current; the next move is relative
    // to the grandparent.
    EXPECT_FALSE(ar.MoveCurToSiblingNode(L"none"));
    EXPECT_EQ(ar.GetCurrentNodeName(1), L"r\\p");
    ASSERT_TRUE(ar.MoveCurToSiblingNode(L"q"));
    int y = 0;
    EXPECT_TRUE(ar.Load(L"y", y));
    EXPECT_EQ(y, 2);
    EXPECT_FALSE(ar.MoveCurToChildNode(L"missing"));
    EXPECT_EQ(ar.GetCurrentNodeName(1), L"r\\q");
    ASSERT_TRUE(ar.MoveCurToParentNode());
    ASSERT_TRUE(ar.SetCurLoadNode(L"r\\p\\deep"));
    EXPECT_EQ(ar.GetCurrentNodeName(0), L"deep");
}

TEST(XmlArchive, FirstChildAndNextSiblingWalkAnyNode)
{
    TestFolder dir;
    WriteFileBytes(dir / "w.xml", "<r><a>1</a><b>2</b></r>");
    CKoXmlArchive ar(PathText(dir / "w.xml"), CKoXmlArchive::load);
    ASSERT_TRUE(ar.SetCurrentNode(L"r"));
    ASSERT_TRUE(ar.MoveCurToFirstChild());
    EXPECT_EQ(ar.GetCurrentNodeName(1), L"r\\a");
    ASSERT_TRUE(ar.MoveCurToNextSibling());
    EXPECT_EQ(ar.GetCurrentNodeName(1), L"r\\b");
    EXPECT_FALSE(ar.MoveCurToNextSibling());
    ASSERT_TRUE(ar.MoveCurToFirstChild());
    EXPECT_EQ(ar.GetCurrentNodeName(0), L"2") << "a text node's value is its text";
}

TEST(XmlArchive, InsertNextSiblingPlacesTheElementAfterTheCurrentOne)
{
    TestFolder dir;
    const auto file = dir / "i.xml";
    CKoXmlArchive ar(PathText(file), CKoXmlArchive::store);
    ASSERT_TRUE(ar.SetCurrentNode(L"r"));
    ASSERT_TRUE(ar.MoveCurToChildNode(L"a"));
    ASSERT_TRUE(ar.MoveCurToSiblingNode(L"c"));
    ASSERT_TRUE(ar.MoveCurToSiblingNode(L"a"));
    ASSERT_TRUE(ar.InsertNextSibling(L"b"));
    EXPECT_EQ(ar.GetCurrentNodeName(1), L"r\\b");
    EXPECT_FALSE(ar.SetCurrentNode(L"r") && ar.InsertNextSibling(L"x")) << "the root has no siblings";
    ASSERT_TRUE(ar.Finish());
    EXPECT_NE(ReadFileBytes(file).find("<a/>\r\n    <b/>\r\n    <c/>"), std::string::npos);
}

TEST(XmlArchive, VersionAndAttributes)
{
    CKoXmlArchive ar;
    ar.Prepare(L"unused.xml", CKoXmlArchive::store);
    ASSERT_TRUE(ar.SetCurrentNode(L"r"));
    LONG version = 0;
    EXPECT_FALSE(ar.GetCurNodeVer(version));
    EXPECT_EQ(version, -1);
    ASSERT_TRUE(ar.SetCurStoreNodeVer(-1));
    EXPECT_FALSE(ar.GetCurNodeVer(version)) << "a stored -1 reads as missing";
    ASSERT_TRUE(ar.SetCurStoreNodeVer(4));
    EXPECT_TRUE(ar.GetCurNodeVer(version));
    EXPECT_EQ(version, 4);

    LONG number = 9;
    CString text = L"x";
    EXPECT_TRUE(ar.GetCurNodeAttribute(L"宽", number));
    EXPECT_EQ(number, 0);
    EXPECT_TRUE(ar.GetCurNodeAttribute(L"名", text));
    EXPECT_EQ(text, L"");
    ASSERT_TRUE(ar.SetCurNodeAttribute(L"宽", 250));
    ASSERT_TRUE(ar.SetCurNodeAttribute(L"名", CString(L"甲\"乙")));
    EXPECT_TRUE(ar.GetCurNodeAttribute(L"宽", number));
    EXPECT_EQ(number, 250);
    EXPECT_TRUE(ar.GetCurNodeAttribute(L"名", text));
    EXPECT_EQ(text, L"甲\"乙");
}

TEST(XmlArchive, TextArrayCountOutsideOneToHundredIsRefused)
{
    TestFolder dir;
    const auto file = dir / "t.xml";
    CKoXmlArchive ar(PathText(file), CKoXmlArchive::store);
    ASSERT_TRUE(ar.SetCurrentNode(L"r"));
    std::vector<CString> texts(101, CString(L"t"));
    EXPECT_FALSE(ar.Store(L"s", texts.data(), 0));
    EXPECT_FALSE(ar.Store(L"s", texts.data(), 101));
    EXPECT_FALSE(ar.Store(L"s", nullptr, 1));
    EXPECT_TRUE(ar.Store(L"s", texts.data(), 100));
    ASSERT_TRUE(ar.Finish());

    CKoXmlArchive in(PathText(file), CKoXmlArchive::load);
    ASSERT_TRUE(in.SetCurrentNode(L"r"));
    std::vector<CString> back(101, CString(L"old"));
    EXPECT_FALSE(in.Load(L"s", back.data(), 0));
    EXPECT_FALSE(in.Load(L"s", back.data(), 101));
    EXPECT_EQ(back[0], L"old");
    EXPECT_TRUE(in.Load(L"s", back.data(), 100));
    EXPECT_EQ(back[99], L"t");
    EXPECT_EQ(back[100], L"old");
}

TEST(XmlArchive, RefusesNamesThatWouldBreakTheFile)
{
    CKoXmlArchive ar;
    ar.Prepare(L"unused.xml", CKoXmlArchive::store);
    EXPECT_FALSE(ar.SetCurrentNode(L""));
    ASSERT_TRUE(ar.SetCurrentNode(L"r"));
    EXPECT_FALSE(ar.Store(L"", 1));
    EXPECT_FALSE(ar.Store(L"a b", 1));
    EXPECT_FALSE(ar.MoveCurToChildNode(L"<x>"));
    EXPECT_FALSE(ar.SetCurrentNode(L"r\\ok\\"));
    EXPECT_EQ(ar.GetCurrentNodeName(1), L"r");
    int v = 0;
    EXPECT_FALSE(ar.Load(L"ok", v)) << "a refused path creates nothing";
}

TEST(XmlArchive, FinishReportsAFailedSaveAndKeepsTheOldFile)
{
    TestFolder dir;
    {
        CKoXmlArchive ar(PathText(dir / "no" / "such" / "folder.xml"), CKoXmlArchive::store);
        ASSERT_TRUE(ar.SetCurrentNode(L"r"));
        EXPECT_FALSE(ar.Finish());
    }
    // A folder where the file should be: the save fails, the folder stays.
    std::filesystem::create_directory(dir / "taken.xml");
    WriteFileBytes(dir / "taken.xml" / "inside", "keep");
    CKoXmlArchive ar(PathText(dir / "taken.xml"), CKoXmlArchive::store);
    ASSERT_TRUE(ar.SetCurrentNode(L"r"));
    EXPECT_FALSE(ar.Finish());
    EXPECT_EQ(ReadFileBytes(dir / "taken.xml" / "inside"), "keep");
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos)
            << "temporary file left behind: " << entry.path();
}

TEST(XmlArchive, FinishTwiceWritesTwiceAndLoadModeWritesNothing)
{
    TestFolder dir;
    const auto file = dir / "f.xml";
    CKoXmlArchive ar(PathText(file), CKoXmlArchive::store);
    ASSERT_TRUE(ar.SetCurrentNode(L"r"));
    ASSERT_TRUE(ar.Finish());
    ASSERT_TRUE(ar.Store(L"v", 1));
    ASSERT_TRUE(ar.Finish());
    const std::string written = ReadFileBytes(file);
    EXPECT_NE(written.find("<v>1</v>"), std::string::npos);

    CKoXmlArchive in(PathText(file), CKoXmlArchive::load);
    ASSERT_TRUE(in.SetCurrentNode(L"r"));
    ASSERT_TRUE(in.SetCurStoreNodeVer(9));
    EXPECT_TRUE(in.Finish());
    EXPECT_EQ(ReadFileBytes(file), written);
}

#include "KuHoopTemplate.h"
#include "CKuXmlReader.h"
#include "TestFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace
{
using namespace KuHoopTemplate;

CString Write(const TestFolder& folder, const std::string& bytes)
{
    const std::filesystem::path path = folder / "hoops.xml";
    std::ofstream(path, std::ios::binary) << bytes;
    return CString::FromUtf8(path.string());
}

const char* const kFile = R"(<?xml version="1.0" encoding="UTF-8"?>
<箍筋模板>
  <PC008>
    <HC002>1,8</HC002>
    <HC004>1,4,5,8</HC004>
    <HC006>1,3,3,6,6,8</HC006>
    <HC008>1,2,3,4,5,6,7,8</HC008>
  </PC008>
  <PC007>
    <HC004>1,4,4,7</HC004>
    <HC002>1,7</HC002>
    <HC006>1,7,1,7,1,7</HC006>
    <HC002>2,6</HC002>
  </PC007>
  <PC006>
    <HC002>1,6,</HC002>
    <HC004>1,3,2,6,4</HC004>
  </PC006>
  <PC012><HC002>1,2,2,3,3,4,4,5,5,6,6,7,7,8,8,9,9,10,10,11,11,12</HC002><HC004>1,13</HC004><HC006>4,4</HC006>
    <HC008>0,5</HC008></PC012>
</箍筋模板>)";

TEST(HoopTemplate, EightBarsOfferTheLegCountsBelowEight)
{
    TestFolder folder;
    const CString path = Write(folder, kFile);
    EXPECT_EQ(LegChoices(path, 8), (std::vector<CString>{L"02", L"04", L"06"}));
}

TEST(HoopTemplate, ALegCountStandingBeforeASmallerOneIsNotOffered)
{
    TestFolder folder;
    const CString path = Write(folder, kFile);
    // HC004 stands first: the search for HC002 finds the one after it, the
    // search for HC004 then starts after that and finds none.
    EXPECT_EQ(LegChoices(path, 7), (std::vector<CString>{L"02", L"06"}));
}

TEST(HoopTemplate, ATextOfTwoPairsDescribesAndGivesZeroBasedStirrups)
{
    TestFolder folder;
    const CString path = Write(folder, kFile);
    const Layout layout = ReadLayout(path, 8, L"04");
    ASSERT_TRUE(layout.valid);
    EXPECT_EQ(layout.description, CString(L"S1=1,E1=4;S2=5,E2=8"));
    ASSERT_EQ(layout.count, 2);
    EXPECT_EQ(layout.starts[0], 0);
    EXPECT_EQ(layout.ends[0], 3);
    EXPECT_EQ(layout.starts[1], 4);
    EXPECT_EQ(layout.ends[1], 7);
    const Layout one = ReadLayout(path, 8, L"02");
    EXPECT_EQ(one.description, CString(L"S1=1,E1=8"));
    EXPECT_EQ(one.count, 1);
}

TEST(HoopTemplate, OfTwoElementsWithOneNameTheFirstIsUsed)
{
    TestFolder folder;
    const CString path = Write(folder, kFile);
    EXPECT_EQ(ReadLayout(path, 7, L"02").description, CString(L"S1=1,E1=7"));
}

TEST(HoopTemplate, AMissingFileOrElementGivesNothing)
{
    TestFolder folder;
    EXPECT_TRUE(LegChoices(CString::FromUtf8((folder / "none.xml").string()), 8).empty());
    EXPECT_FALSE(ReadLayout(CString::FromUtf8((folder / "none.xml").string()), 8, L"02").valid);
    const CString path = Write(folder, kFile);
    EXPECT_TRUE(LegChoices(path, 9).empty());
    EXPECT_FALSE(ReadLayout(path, 8, L"10").valid);
    const CString damaged = Write(folder, "<root><PC008><HC002>1,8</HC002></root>");
    EXPECT_TRUE(LegChoices(damaged, 8).empty());
}

struct LayoutCase
{
    const char* name;
    int barCount;
    const char* legs;
};

class RefusedLayout : public testing::TestWithParam<LayoutCase>
{
};

TEST_P(RefusedLayout, LeavesNoStirrups)
{
    TestFolder folder;
    const CString path = Write(folder, kFile);
    const Layout layout = ReadLayout(path, GetParam().barCount, CString::FromUtf8(GetParam().legs));
    EXPECT_FALSE(layout.valid);
    EXPECT_EQ(layout.count, 0);
    EXPECT_TRUE(layout.description.IsEmpty());
}

const LayoutCase kRefused[] = {
    {"TrailingCommaMakesAnOddCount", 6, "02"},
    {"OddCount", 6, "04"},
    {"ElevenPairs", 12, "02"},
    {"BarBeyondTheCount", 12, "04"},
    {"StartNotBeforeEnd", 12, "06"},
    {"BarZero", 12, "08"},
    {"SameStirrupThrice", 7, "06"},
};

INSTANTIATE_TEST_SUITE_P(Texts, RefusedLayout, testing::ValuesIn(kRefused),
                         [](const testing::TestParamInfo<LayoutCase>& info) { return info.param.name; });

TEST(HoopTemplate, ValuesAreReadAsIntegersAndWrittenAsGiven)
{
    const Layout layout = ParseLayout(L" 2, 05", 8);
    ASSERT_TRUE(layout.valid);
    EXPECT_EQ(layout.description, CString(L"S1= 2,E1= 05"));
    EXPECT_EQ(layout.starts[0], 1);
    EXPECT_EQ(layout.ends[0], 4);
    EXPECT_FALSE(ParseLayout(L"", 8).valid);
}

TEST(XmlReader, SearchesStartAfterTheChildFoundLastAndLeavingReturnsToIt)
{
    TestFolder folder;
    const CString path = Write(folder, "<r><a>1</a><b>2</b><a>3</a></r>");
    CKuXmlReader reader;
    ASSERT_TRUE(reader.Load(path));
    ASSERT_TRUE(reader.FindChildElem(L"b"));
    ASSERT_TRUE(reader.FindChildElem(L"a"));
    EXPECT_EQ(reader.GetChildData(), CString(L"3"));
    EXPECT_FALSE(reader.FindChildElem(L"b"));
    EXPECT_TRUE(reader.IntoElem());
    EXPECT_FALSE(reader.FindChildElem(L"x"));
    EXPECT_TRUE(reader.OutOfElem());
    EXPECT_EQ(reader.GetChildTagName(), CString(L"a"));
    EXPECT_EQ(reader.GetChildData(), CString(L"3"));
    EXPECT_FALSE(reader.OutOfElem());
}

TEST(XmlReader, ReadsUtf16AndGbkFiles)
{
    TestFolder folder;
    // UTF-16LE with a byte-order mark.
    const std::string utf8 = "<模板><PC003><HC002>1,3</HC002></PC003></模板>";
    const std::u16string units = CString::FromUtf8(utf8).ToUtf16();
    std::string bytes = "\xFF\xFE";
    for (char16_t u : units)
    {
        bytes.push_back(static_cast<char>(u & 0xFF));
        bytes.push_back(static_cast<char>(u >> 8));
    }
    EXPECT_EQ(LegChoices(Write(folder, bytes), 3), (std::vector<CString>{L"02"}));
    // GBK named by the declaration: 模板 is C4 A3 B0 E5.
    const CString gbk =
        Write(folder, "<?xml version=\"1.0\" encoding=\"GB2312\"?><\xC4\xA3\xB0\xE5><PC003><HC002>1,3</HC002></PC003>"
                      "</\xC4\xA3\xB0\xE5>");
    EXPECT_EQ(ReadLayout(gbk, 3, L"02").description, CString(L"S1=1,E1=3"));
}
} // namespace

#include "CKdParamDocument.h"
#include "CKdParamItem.h"
#include "CommaDecimalLocale.h"
#include "GoldenFile.h"
#include "KdParamPrint.h"
#include "KdParamPreset.h"
#include "KdParamTestUtil.h"
#include "RowName.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <random>

namespace
{
using namespace KdParamTest;

std::vector<CString> g_printed;

void Capture(const CString& text)
{
    g_printed.push_back(text);
}

// Captures the reader's command-line output.
class ParamDocument : public testing::Test
{
protected:
    void SetUp() override
    {
        g_printed.clear();
        m_previous = KdParamSetPrint(Capture);
    }
    void TearDown() override { KdParamSetPrint(m_previous); }

    static CKdParamDocument Preset()
    {
        CKdParamDocument doc;
        doc.InitParamOnKDRF();
        return doc;
    }
    static CKdParamDocument Distinct()
    {
        CKdParamDocument doc;
        FillDistinct(doc);
        doc.m_FileHeader.m_strName = L"分布值";
        return doc;
    }

    // The file that doc saves, as UTF-8 text.
    std::string SavedXml(const CKdParamDocument& doc)
    {
        const auto path = m_dir / "saved.xml";
        EXPECT_EQ(doc.SaveFile(PathText(path)), CKoEnum::XmlNoError);
        return GbkToUtf8(ReadFileBytes(path));
    }
    CString WriteXml(const std::string& utf8, const char* name = "edited.xml")
    {
        const auto path = m_dir / name;
        WriteFileBytes(path, Utf8ToGbk(utf8));
        return PathText(path);
    }

    KdParamPrintFunc m_previous = nullptr;
    TestFolder m_folder;
    const std::filesystem::path m_dir = m_folder.path();
};

// Text edits on a saved file.
void Replace(std::string& xml, const std::string& from, const std::string& to)
{
    const size_t at = xml.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    xml.replace(at, from.size(), to);
}

void RemoveElement(std::string& xml, const std::string& name)
{
    size_t begin = xml.find("<" + name + " ");
    if (begin == std::string::npos)
        begin = xml.find("<" + name + ">");
    ASSERT_NE(begin, std::string::npos) << name;
    const std::string close = "</" + name + ">";
    const size_t end = xml.find(close, begin);
    ASSERT_NE(end, std::string::npos) << name;
    xml.erase(begin, end + close.size() - begin);
}

// Inserts text right before the closing tag of the element.
void AppendInside(std::string& xml, const std::string& name, const std::string& text)
{
    const size_t at = xml.find("</" + name + ">");
    ASSERT_NE(at, std::string::npos) << name;
    xml.insert(at, text);
}

void SetBlockVersion(std::string& xml, int version)
{
    Replace(xml, "<配置块 版本=\"3\">", "<配置块 版本=\"" + std::to_string(version) + "\">");
}

std::string LayerXml(int number, const std::string& name)
{
    return "<图层" + std::to_string(number) + " 版本=\"1\"><图层名称>" + name + "</图层名称></图层" +
           std::to_string(number) + ">";
}

TEST_F(ParamDocument, PresetSavedAndReadBackUnchanged)
{
    const CKdParamDocument preset = Preset();
    const auto path = m_dir / "preset.xml";
    ASSERT_EQ(preset.SaveFile(PathText(path)), CKoEnum::XmlNoError);
    CKdParamDocument read;
    ASSERT_EQ(read.ReadFile(PathText(path)), CKoEnum::XmlNoError);
    ExpectSameDocument(preset, read);
    EXPECT_EQ(read.m_nVersion, 3);
    EXPECT_EQ(read.m_Dimen.m_nVersion, 2);
    EXPECT_EQ(read.m_Layer[0].m_nVersion, 1);
    EXPECT_TRUE(g_printed.empty());
}

TEST_F(ParamDocument, EveryValueSurvivesTheFile)
{
    const CKdParamDocument source = Distinct();
    const auto path = m_dir / "distinct.xml";
    ASSERT_EQ(source.SaveFile(PathText(path)), CKoEnum::XmlNoError);
    CKdParamDocument read = Preset();
    ASSERT_EQ(read.ReadFile(PathText(path)), CKoEnum::XmlNoError);
    ExpectSameDocument(source, read);
}

// The preset the installation ships as Config/缺省.xml.
TEST_F(ParamDocument, GoldenFile)
{
    const auto saved = m_dir / "preset.xml";
    ASSERT_EQ(WriteParamPreset(PathText(saved)), CKoEnum::XmlNoError);
    const std::string actual = ReadFileBytes(saved);
    EXPECT_TRUE(MatchesGolden("golden/param_preset.xml", actual));
    EXPECT_EQ(actual.rfind("<?xml version=\"1.0\" encoding=\"ANSI\" ?>\r\n", 0), 0u);
}

// A user's comma-decimal locale changes nothing: the file has the reference's
// bytes and every fractional value reads back.
TEST_F(ParamDocument, CommaDecimalLocaleWritesTheSameFile)
{
    CommaDecimalLocale locale;
    if (!locale.Active())
        GTEST_SKIP() << locale.Missing();
    CKdParamDocument doc = Preset();
    doc.m_FileHeader.m_strName = L"箱梁标准配置";
    const auto saved = m_dir / "preset.xml";
    ASSERT_EQ(doc.SaveFile(PathText(saved)), CKoEnum::XmlNoError);
    EXPECT_EQ(ReadFileBytes(saved), ReadFileBytes("golden/param_preset.xml"));

    const CKdParamDocument source = Distinct();
    const auto path = m_dir / "distinct.xml";
    ASSERT_EQ(source.SaveFile(PathText(path)), CKoEnum::XmlNoError);
    const std::string text = ReadFileBytes(path);
    EXPECT_NE(text.find(".125<"), std::string::npos);
    EXPECT_EQ(text.find(",125<"), std::string::npos);
    CKdParamDocument read = Preset();
    ASSERT_EQ(read.ReadFile(PathText(path)), CKoEnum::XmlNoError);
    ExpectSameDocument(source, read);
}

TEST_F(ParamDocument, LayoutOfTheFile)
{
    const std::string xml = SavedXml(Preset());
    const char* order[] = {"<配置数据>", "<文件头 版本=\"1\">", "<标识>0</标识>", "<名称", "</文件头>",
                           "<配置块 版本=\"3\">", "<图层信息>", "<图层个数>20</图层个数>", "<图层1 版本=\"1\">",
                           "<图层20 版本=\"1\">", "</图层信息>", "<文本信息>", "<文本个数>5</文本个数>",
                           "<文本1 版本=\"1\">", "<文本5 版本=\"1\">", "</文本信息>", "<钢筋符号 版本=\"1\">",
                           "<正文文本 版本=\"1\">", "<标题信息 版本=\"1\">", "<附注信息 版本=\"1\">",
                           "<标注样式 版本=\"2\">", "<引线标注 版本=\"1\">", "<折断线注 版本=\"1\">",
                           "<横坡符号 版本=\"1\">", "<钢筋表现 版本=\"1\">", "<剖面符号 版本=\"1\">",
                           "<空心箭头 版本=\"1\">", "<高程符号 版本=\"1\">", "<大样信息 版本=\"1\">",
                           "<表格信息 版本=\"1\">", "<钢筋明细 版本=\"1\">", "<钢筋数量 版本=\"1\">",
                           "</配置块>", "</配置数据>"};
    size_t at = 0;
    for (const char* part : order)
    {
        const size_t found = xml.find(part, at);
        ASSERT_NE(found, std::string::npos) << part;
        at = found;
    }
}

// What a failed read leaves of the file in the document.
enum class Kept
{
    Nothing,      // the file was refused before its header was accepted
    Header,       // the file's header only
    GroupsBefore, // the header, the layer preset and the groups before the missing one
};

struct ErrorCase
{
    const char* name;
    std::function<void(std::string&)> edit; // null: no file at all
    CKoEnum::XmlError expected;
    const wchar_t* message;                  // printed on the command line, null: nothing
    Kept kept = Kept::Nothing;
};

class ReadErrors : public ParamDocument, public testing::WithParamInterface<ErrorCase>
{
};

TEST_P(ReadErrors, ReportCodeAndKeepDocument)
{
    const ErrorCase& c = GetParam();
    CString path = PathText(m_dir / "missing.xml");
    if (c.edit)
    {
        std::string xml = SavedXml(Distinct());
        c.edit(xml);
        path = WriteXml(xml);
    }
    CKdParamDocument doc = Preset();
    doc.m_Dimen.m_strTemplate = L"保留";
    doc.m_TableTotal.m_strTotalText = L"保留";
    const CKdParamDocument before = doc;
    EXPECT_EQ(doc.ReadFile(path), c.expected);
    switch (c.kept)
    {
    case Kept::Nothing:
        EXPECT_TRUE(doc == before) << "a refused file changes nothing";
        break;
    case Kept::Header:
    {
        CKdParamDocument expected = before;
        expected.m_FileHeader.m_strName = L"分布值";
        EXPECT_TRUE(doc == expected) << "only the accepted header is kept";
        break;
    }
    case Kept::GroupsBefore:
        EXPECT_EQ(doc.m_FileHeader.m_strName, L"分布值");
        EXPECT_EQ(doc.m_TableTotal.m_strTotalText, L"保留") << "groups after the missing one keep their values";
        break;
    }
    if (c.message)
    {
        ASSERT_EQ(g_printed.size(), 1u);
        EXPECT_EQ(g_printed[0], c.message);
    }
    else
    {
        EXPECT_TRUE(g_printed.empty());
    }
    EXPECT_FALSE(CKdParamDocument::GetErrorText(c.expected).IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    ParamDocument, ReadErrors,
    testing::Values(
        ErrorCase{"MissingFile", nullptr, CKoEnum::XmlFileError, nullptr},
        ErrorCase{"NotXml", [](std::string& x) { x = "配置 <<< 不是XML"; }, CKoEnum::XmlFileError, nullptr},
        ErrorCase{"EmptyFile", [](std::string& x) { x.clear(); }, CKoEnum::XmlFileError, nullptr},
        ErrorCase{"UnclosedRoot", [](std::string& x) { Replace(x, "</配置数据>", ""); }, CKoEnum::XmlFileError, nullptr},
        ErrorCase{"WrongRoot",
                  [](std::string& x) {
                      Replace(x, "<配置数据>", "<其它数据>");
                      Replace(x, "</配置数据>", "</其它数据>");
                  },
                  CKoEnum::XmlRootMissing, nullptr},
        ErrorCase{"NoHeader", [](std::string& x) { RemoveElement(x, "文件头"); }, CKoEnum::XmlRootMissing, nullptr},
        ErrorCase{"ForeignIdentifier", [](std::string& x) { Replace(x, "<标识>0</标识>", "<标识>1</标识>"); },
                  CKoEnum::XmlIdDiffers, nullptr},
        ErrorCase{"HeaderVersionTwo", [](std::string& x) { Replace(x, "<文件头 版本=\"1\">", "<文件头 版本=\"2\">"); },
                  CKoEnum::XmlVersionError, nullptr},
        ErrorCase{"HeaderWithoutVersion", [](std::string& x) { Replace(x, "<文件头 版本=\"1\">", "<文件头>"); },
                  CKoEnum::XmlVersionError, nullptr},
        ErrorCase{"BlockMissing", [](std::string& x) { RemoveElement(x, "配置块"); }, CKoEnum::XmlVersionError, nullptr, Kept::Header},
        ErrorCase{"BlockWithoutVersion", [](std::string& x) { Replace(x, "<配置块 版本=\"3\">", "<配置块>"); },
                  CKoEnum::XmlVersionError, nullptr, Kept::Header},
        ErrorCase{"BlockVersionZero", [](std::string& x) { SetBlockVersion(x, 0); }, CKoEnum::XmlVersionError, nullptr, Kept::Header},
        ErrorCase{"BlockFromNewerProgram", [](std::string& x) { SetBlockVersion(x, 4); }, CKoEnum::XmlVersionError, nullptr, Kept::Header},
        ErrorCase{"BlockVersionSix", [](std::string& x) { SetBlockVersion(x, 6); }, CKoEnum::XmlVersionError, nullptr, Kept::Header},
        ErrorCase{"VersionThreeWithoutDimension", [](std::string& x) { RemoveElement(x, "标注样式"); },
                  CKoEnum::XmlGroupMissing, nullptr, Kept::GroupsBefore},
        ErrorCase{"VersionThreeWithoutLayers", [](std::string& x) { RemoveElement(x, "图层信息"); },
                  CKoEnum::XmlGroupMissing, nullptr, Kept::GroupsBefore},
        ErrorCase{"VersionTwoWithoutDetailTable",
                  [](std::string& x) {
                      SetBlockVersion(x, 2);
                      RemoveElement(x, "钢筋明细");
                  },
                  CKoEnum::XmlGroupMissing, L"配置错误：没有找到钢筋明细", Kept::GroupsBefore},
        ErrorCase{"VersionTwoWithoutTextStyles",
                  [](std::string& x) {
                      SetBlockVersion(x, 2);
                      RemoveElement(x, "文本信息");
                  },
                  CKoEnum::XmlGroupMissing, L"配置错误：没有找到文本信息", Kept::GroupsBefore},
        ErrorCase{"VersionOneWithoutQuantityTable",
                  [](std::string& x) {
                      SetBlockVersion(x, 1);
                      RemoveElement(x, "钢筋数量");
                  },
                  CKoEnum::XmlGroupMissing, nullptr, Kept::GroupsBefore}),
    RowName());

// An older file that lacks a later group keeps the user's settings read
// before that group; the groups from it on keep the document's values.
TEST_F(ParamDocument, FileLackingALaterGroupKeepsTheGroupsBeforeIt)
{
    const CKdParamDocument source = Distinct();
    std::string xml = SavedXml(source);
    RemoveElement(xml, "钢筋明细");
    CKdParamDocument doc = Preset();
    const CKdParamDocument before = doc;
    ASSERT_EQ(doc.ReadFile(WriteXml(xml)), CKoEnum::XmlGroupMissing);
    EXPECT_EQ(doc.m_FileHeader.m_strName, L"分布值");
    ExpectSameFields(source.m_Layer[3], doc.m_Layer[3], "图层4", false);
    ExpectSameFields(source.m_Textstyle[2], doc.m_Textstyle[2], "文本3", false);
    ExpectSameFields(source.m_Title, doc.m_Title, "标题信息", false);
    ExpectSameFields(source.m_TableBase, doc.m_TableBase, "表格信息", false);
    EXPECT_TRUE(doc.m_TableSteel == before.m_TableSteel);
    EXPECT_TRUE(doc.m_TableTotal == before.m_TableTotal);
}

// Without the layer element the layer preset replaces the document's own
// layers and nothing after it is read.
TEST_F(ParamDocument, FileWithoutLayersAppliesTheLayerPresetOnly)
{
    std::string xml = SavedXml(Distinct());
    RemoveElement(xml, "图层信息");
    CKdParamDocument doc = Preset();
    doc.m_Layer[0].m_strName = L"自定义图框";
    doc.m_Layer[0].m_nColor = 3;
    const CKdParamDocument before = doc;
    ASSERT_EQ(doc.ReadFile(WriteXml(xml)), CKoEnum::XmlGroupMissing);
    EXPECT_EQ(doc.m_Layer[0].m_strName, L"KW-图框");
    EXPECT_EQ(doc.m_Layer[0].m_nColor, 5);
    EXPECT_TRUE(doc.m_Textstyle[0] == before.m_Textstyle[0]);
    EXPECT_TRUE(doc.m_Title == before.m_Title);
}

TEST_F(ParamDocument, VersionOneFileKeepsGradeCodesAndDimension)
{
    const CKdParamDocument source = Distinct();
    std::string xml = SavedXml(source);
    SetBlockVersion(xml, 1);
    RemoveElement(xml, "钢筋符号");
    RemoveElement(xml, "标注样式");
    CKdParamDocument doc = Preset();
    doc.m_SteelCode.m_strR235 = L"甲";
    doc.m_Dimen.m_dArrowSize = 9.5;
    const CKdParamDocument before = doc;
    ASSERT_EQ(doc.ReadFile(WriteXml(xml)), CKoEnum::XmlNoError);
    EXPECT_TRUE(doc.m_SteelCode == before.m_SteelCode);
    EXPECT_TRUE(doc.m_Dimen == before.m_Dimen);
    ExpectSameFields(source.m_TableTotal, doc.m_TableTotal, "钢筋数量", false);
    ExpectSameFields(source.m_Layer[19], doc.m_Layer[19], "图层20", false);
    EXPECT_EQ(doc.m_nVersion, 1);
    EXPECT_TRUE(g_printed.empty());
}

TEST_F(ParamDocument, VersionTwoFileReadsGradeCodesNotDimension)
{
    const CKdParamDocument source = Distinct();
    std::string xml = SavedXml(source);
    SetBlockVersion(xml, 2);
    CKdParamDocument doc = Preset();
    const CKdParamDimen dimen = doc.m_Dimen;
    ASSERT_EQ(doc.ReadFile(WriteXml(xml)), CKoEnum::XmlNoError);
    EXPECT_TRUE(doc.m_Dimen == dimen) << "layout 2 has no dimension style";
    ExpectSameFields(source.m_SteelCode, doc.m_SteelCode, "钢筋符号", false);
    ExpectSameFields(source.m_Leader, doc.m_Leader, "引线标注", false);
}

class DeclaredLayers : public ParamDocument, public testing::WithParamInterface<int>
{
};

TEST_P(DeclaredLayers, TwentyFiveDeclaredTwentyRead)
{
    const CKdParamDocument source = Distinct();
    std::string xml = SavedXml(source);
    SetBlockVersion(xml, GetParam());
    if (GetParam() == 1)
    {
        RemoveElement(xml, "钢筋符号");
    }
    if (GetParam() < 3)
        RemoveElement(xml, "标注样式");
    Replace(xml, "<图层个数>20</图层个数>", "<图层个数>25</图层个数>");
    for (int n = 21; n <= 25; ++n)
        AppendInside(xml, "图层信息", LayerXml(n, "多余" + std::to_string(n)));
    CKdParamDocument doc = Preset();
    ASSERT_EQ(doc.ReadFile(WriteXml(xml)), CKoEnum::XmlNoError);
    for (int k = 0; k < CKdParamDocument::kLayerCount; ++k)
        ExpectSameFields(source.m_Layer[k], doc.m_Layer[k], "图层" + std::to_string(k + 1), false);
    ExpectSameFields(source.m_Textstyle[0], doc.m_Textstyle[0], "文本1", false);
    ExpectSameFields(source.m_TableTotal, doc.m_TableTotal, "钢筋数量", false);
}

INSTANTIATE_TEST_SUITE_P(ParamDocument, DeclaredLayers, testing::Values(1, 2, 3),
                         [](const testing::TestParamInfo<int>& info) { return "Version" + std::to_string(info.param); });

TEST_F(ParamDocument, NineTextStylesDeclaredFiveRead)
{
    const CKdParamDocument source = Distinct();
    std::string xml = SavedXml(source);
    Replace(xml, "<文本个数>5</文本个数>", "<文本个数>9</文本个数>");
    AppendInside(xml, "文本信息", "<文本6 版本=\"1\"><样式名称>多余</样式名称></文本6>");
    CKdParamDocument doc = Preset();
    ASSERT_EQ(doc.ReadFile(WriteXml(xml)), CKoEnum::XmlNoError);
    for (int k = 0; k < CKdParamDocument::kTextstyleCount; ++k)
        ExpectSameFields(source.m_Textstyle[k], doc.m_Textstyle[k], "文本" + std::to_string(k + 1), false);
    ExpectSameFields(source.m_Text, doc.m_Text, "正文文本", false);
}

TEST_F(ParamDocument, FewerLayersReadByName)
{
    const CKdParamDocument source = Distinct();
    std::string xml = SavedXml(source);
    Replace(xml, "<图层个数>20</图层个数>", "<图层个数>12</图层个数>");
    for (int n = 13; n <= 20; ++n)
        RemoveElement(xml, "图层" + std::to_string(n));
    CKdParamDocument doc = Preset();
    const CKdParamDocument preset = Preset();
    ASSERT_EQ(doc.ReadFile(WriteXml(xml)), CKoEnum::XmlNoError);
    for (int k = 0; k < 12; ++k)
        ExpectSameFields(source.m_Layer[k], doc.m_Layer[k], "图层" + std::to_string(k + 1), false);
    for (int k = 12; k < CKdParamDocument::kLayerCount; ++k)
        EXPECT_TRUE(doc.m_Layer[k] == preset.m_Layer[k]) << k;
    ExpectSameFields(source.m_Textstyle[4], doc.m_Textstyle[4], "文本5", false);
    ExpectSameFields(source.m_TableTotal, doc.m_TableTotal, "钢筋数量", false);
}

TEST_F(ParamDocument, MissingNumberedElementsAreSkipped)
{
    const CKdParamDocument source = Distinct();
    std::string xml = SavedXml(source);
    RemoveElement(xml, "文本3");
    RemoveElement(xml, "图层7");
    CKdParamDocument doc = Preset();
    const CKdParamDocument preset = Preset();
    ASSERT_EQ(doc.ReadFile(WriteXml(xml)), CKoEnum::XmlNoError);
    EXPECT_TRUE(doc.m_Textstyle[2] == preset.m_Textstyle[2]);
    EXPECT_TRUE(doc.m_Layer[6] == preset.m_Layer[6]);
    ExpectSameFields(source.m_Textstyle[3], doc.m_Textstyle[3], "文本4", false);
    ExpectSameFields(source.m_Layer[7], doc.m_Layer[7], "图层8", false);
    ExpectSameFields(source.m_Text, doc.m_Text, "正文文本", false);
}

TEST_F(ParamDocument, MissingCountReadsNoLayer)
{
    std::string xml = SavedXml(Distinct());
    RemoveElement(xml, "图层个数");
    CKdParamDocument doc;
    doc.m_Layer[3].m_strLineFile = L"mine.lin";
    ASSERT_EQ(doc.ReadFile(WriteXml(xml)), CKoEnum::XmlNoError);
    EXPECT_EQ(doc.m_Layer[3].m_strName, L"KW-文本") << "the layer preset applies before reading";
    EXPECT_EQ(doc.m_Layer[3].m_strLineFile, L"mine.lin");
}

TEST_F(ParamDocument, OrderAndForeignElementsDoNotMatter)
{
    const CKdParamDocument source = Distinct();
    std::string xml = SavedXml(source);
    const size_t begin = xml.find("<钢筋数量");
    const size_t end = xml.find("</钢筋数量>") + std::string("</钢筋数量>").size();
    const std::string quantity = xml.substr(begin, end - begin);
    xml.erase(begin, end - begin);
    Replace(xml, "<图层信息>", quantity + "<编辑器扩展 版本=\"1\"><颜色>3</颜色></编辑器扩展><图层信息>");
    CKdParamDocument doc = Preset();
    ASSERT_EQ(doc.ReadFile(WriteXml(xml)), CKoEnum::XmlNoError);
    ExpectSameDocument(source, doc);
}

TEST_F(ParamDocument, PathWithBackslashes)
{
    std::filesystem::create_directories(m_dir / "sub");
    const CKdParamDocument source = Distinct();
    ASSERT_EQ(source.SaveFile(PathText(m_dir) + L"\\sub\\cfg.xml"), CKoEnum::XmlNoError);
    ASSERT_TRUE(std::filesystem::exists(m_dir / "sub" / "cfg.xml"));
    CKdParamDocument doc;
    EXPECT_EQ(doc.ReadFile(PathText(m_dir) + L"\\sub\\cfg.xml"), CKoEnum::XmlNoError);
    ExpectSameDocument(source, doc);
}

TEST_F(ParamDocument, SaveFailureIsReported)
{
    const CKdParamDocument doc = Preset();
    EXPECT_EQ(doc.SaveFile(PathText(m_dir / "no-such-folder" / "cfg.xml")), CKoEnum::XmlFileError);
    std::filesystem::create_directories(m_dir / "folder.xml");
    EXPECT_EQ(doc.SaveFile(PathText(m_dir / "folder.xml")), CKoEnum::XmlFileError);
    EXPECT_TRUE(std::filesystem::is_directory(m_dir / "folder.xml"));
}

TEST_F(ParamDocument, PresetLeavesDimensionAndHeader)
{
    CKdParamDocument doc = Distinct();
    doc.m_FileHeader.m_nId = 0;
    const CKdParamDocument before = doc;
    doc.InitParamOnKDRF();
    EXPECT_TRUE(doc.m_Dimen == before.m_Dimen);
    EXPECT_TRUE(doc.m_FileHeader == before.m_FileHeader);
    EXPECT_TRUE(doc.m_SteelCode == CKdSteelCode());
    EXPECT_TRUE(doc.m_TableTotal == CKdParamTableTotal());
    EXPECT_EQ(doc.m_Layer[1].m_strName, L"KW-中心");
    EXPECT_EQ(doc.m_Layer[1].m_strLineType, L"CENTER");
    EXPECT_EQ(doc.m_Layer[16].m_nColor, 252);
    EXPECT_EQ(doc.m_Layer[0].m_strLineType, before.m_Layer[0].m_strLineType) << "line type kept";
    EXPECT_EQ(doc.m_Layer[0].m_strLineFile, before.m_Layer[0].m_strLineFile);
    EXPECT_EQ(doc.m_Textstyle[3].m_strName, L"KW-附注");
    EXPECT_EQ(doc.m_Textstyle[3].m_dHeight, 4.0);
    EXPECT_EQ(doc.m_Textstyle[3].m_dWidthFactor, 0.75);
    EXPECT_EQ(doc.m_Textstyle[0].m_dWidthFactor, before.m_Textstyle[0].m_dWidthFactor);
    EXPECT_EQ(doc.m_Textstyle[0].m_strFont, before.m_Textstyle[0].m_strFont);
}

TEST_F(ParamDocument, ReadTakesHeaderName)
{
    CKdParamDocument source = Preset();
    source.m_FileHeader.m_strName = L"我的配置";
    const auto path = m_dir / "named.xml";
    ASSERT_EQ(source.SaveFile(PathText(path)), CKoEnum::XmlNoError);
    CKdParamDocument doc;
    ASSERT_EQ(doc.ReadFile(PathText(path)), CKoEnum::XmlNoError);
    EXPECT_EQ(doc.m_FileHeader.m_strName, L"我的配置");
    EXPECT_EQ(doc.m_FileHeader.m_nVersion, 1);
}

// The process keeps what a configuration file gave, and reads a file again
// once it changed: a later modification time, another size, or another file
// of the same time and size renamed over it.
struct ChangedFileRow
{
    const char* name;
    const char* newName; // the header's name written into the file
    bool sameTime;       // the modification time set back to the first read's
    bool renamedOver = false; // written beside it and renamed over it
};

class ChangedFile : public ParamDocument, public testing::WithParamInterface<ChangedFileRow>
{
};

TEST_P(ChangedFile, IsReadAgain)
{
    const ChangedFileRow& r = GetParam();
    std::string xml = SavedXml(Distinct());
    const CString path = WriteXml(xml, "changing.xml");
    const std::filesystem::path file = m_dir / "changing.xml";
    CKdParamDocument first = Preset();
    ASSERT_EQ(first.ReadFile(path), CKoEnum::XmlNoError);
    ASSERT_EQ(first.m_FileHeader.m_strName, L"分布值");
    const auto time = std::filesystem::last_write_time(file);

    Replace(xml, "分布值", r.newName);
    const std::filesystem::path written = m_dir / (r.renamedOver ? "changing.new" : "changing.xml");
    WriteXml(xml, written.filename().string().c_str());
    std::filesystem::last_write_time(written, r.sameTime ? time : time + std::chrono::seconds(2));
    if (r.renamedOver)
        std::filesystem::rename(written, file);
    CKdParamDocument second = Preset();
    ASSERT_EQ(second.ReadFile(path), CKoEnum::XmlNoError);
    EXPECT_EQ(second.m_FileHeader.m_strName, CString::FromUtf8(r.newName));
}

INSTANTIATE_TEST_SUITE_P(Configurations, ChangedFile,
                         testing::Values(ChangedFileRow{"LaterTimeSameSize", "分布甲", false},
                                         ChangedFileRow{"OtherSizeSameTime", "分布值二", true},
                                         ChangedFileRow{"RenamedOverSameTimeSameSize", "分布甲", true, true}),
                         RowName());

// A file read onto another document gives what it gives that document: an
// older file lacking a later group keeps the reading document's own groups.
TEST_F(ParamDocument, UnchangedFileReadOntoAnotherDocumentKeepsThatDocumentsGroups)
{
    std::string xml = SavedXml(Distinct());
    RemoveElement(xml, "钢筋明细");
    const CString path = WriteXml(xml);
    CKdParamDocument preset = Preset();
    ASSERT_EQ(preset.ReadFile(path), CKoEnum::XmlGroupMissing);
    CKdParamDocument other = Preset();
    other.m_TableSteel.m_dNameWidth += 1.5;
    const CKdParamDocument before = other;
    ASSERT_EQ(other.ReadFile(path), CKoEnum::XmlGroupMissing);
    EXPECT_TRUE(other.m_TableSteel == before.m_TableSteel);
    EXPECT_FALSE(other.m_TableSteel == preset.m_TableSteel);
    // Read again onto an equal document, it gives the same.
    CKdParamDocument again = Preset();
    ASSERT_EQ(again.ReadFile(path), CKoEnum::XmlGroupMissing);
    EXPECT_TRUE(again == preset);
}

TEST_F(ParamDocument, EditorTree)
{
    CKdParamDocument doc = Preset();
    CKdParamItem root;
    doc.GetParamItem(&root);
    std::vector<std::wstring> groups;
    for (int i = 0; i < root.GetItemCount(); ++i)
    {
        groups.push_back(root.ItemIndex(i)->m_strName.str());
        EXPECT_EQ(root.ItemIndex(i)->m_nShowMode, 0);
    }
    EXPECT_EQ(groups, (std::vector<std::wstring>{L"钢筋符号", L"图层信息", L"文本样式", L"正文文本", L"标题信息",
                                                 L"附注信息", L"引线标注", L"折断线", L"横坡符号", L"钢筋表现",
                                                 L"剖面符号", L"空心箭头", L"高程符号", L"大样标注", L"表格设置",
                                                 L"钢筋明细", L"钢筋数量"}));
    const CKdParamItem* layers = root.ItemIndex(1);
    EXPECT_EQ(layers->m_strDescription, L"文档初始化环境时图层设置");
    ASSERT_EQ(layers->GetItemCount(), 20);
    EXPECT_EQ(layers->ItemIndex(19)->m_strName, L"粗线层");
    EXPECT_EQ(layers->ItemIndex(19)->ItemIndex(0)->m_pValue, &doc.m_Layer[19].m_strName);
    const CKdParamItem* styles = root.ItemIndex(2);
    ASSERT_EQ(styles->GetItemCount(), 5);
    EXPECT_EQ(styles->ItemIndex(4)->m_strName, L"正文");
    EXPECT_EQ(root.ItemIndex(8)->GetItemCount(), 2);
    EXPECT_EQ(root.ItemIndex(13)->m_strDescription, L"大样信息标注信息");

    // Editing through the tree changes the document.
    ASSERT_TRUE(root.ItemIndex(3)->ItemIndex(0)->SaveValue(L"3.75"));
    EXPECT_EQ(doc.m_Text.m_dNormalHeight, 3.75);
}

TEST_F(ParamDocument, ErrorTextsDiffer)
{
    const CKoEnum::XmlError codes[] = {CKoEnum::XmlNoError, CKoEnum::XmlFileError, CKoEnum::XmlRootMissing,
                                       CKoEnum::XmlIdDiffers, CKoEnum::XmlVersionError, CKoEnum::XmlGroupMissing};
    std::vector<CString> texts;
    for (CKoEnum::XmlError code : codes)
        texts.push_back(CKdParamDocument::GetErrorText(code));
    for (size_t i = 0; i < texts.size(); ++i)
        for (size_t j = i + 1; j < texts.size(); ++j)
            EXPECT_NE(texts[i], texts[j]);
}

// Damaged copies of a valid file: every result is one of the documented
// codes, and a file refused before its header leaves the document as it was.
TEST_F(ParamDocument, DamagedFilesNeverCrash)
{
    const std::string valid = ReadFileBytes([&] {
        const auto path = m_dir / "valid.xml";
        EXPECT_EQ(Distinct().SaveFile(PathText(path)), CKoEnum::XmlNoError);
        return path;
    }());
    ASSERT_GT(valid.size(), 1000u);
    const CKdParamDocument before = Preset();
    const auto path = m_dir / "damaged.xml";
    const CString pathText = PathText(path);
    int failures = 0;
    auto check = [&](const std::string& bytes, const std::string& what) {
        WriteFileBytes(path, bytes);
        CKdParamDocument doc = before;
        const CKoEnum::XmlError result = doc.ReadFile(pathText);
        const bool known = result == 0 || result == 2 || result == 3 || result == 4 || result == 5 || result == 7;
        EXPECT_TRUE(known) << what << " gave " << result;
        if (result != CKoEnum::XmlNoError)
            ++failures;
        // Files refused before their header was accepted change nothing.
        if (result == CKoEnum::XmlFileError || result == CKoEnum::XmlRootMissing || result == CKoEnum::XmlIdDiffers)
        {
            EXPECT_TRUE(doc == before) << what;
        }
    };

    for (size_t length = 0; length < valid.size(); length += 17)
        check(valid.substr(0, length), "truncated to " + std::to_string(length));

    std::mt19937 random(20261214);
    for (int round = 0; round < 400; ++round)
    {
        std::string bytes = valid;
        std::uniform_int_distribution<size_t> position(0, bytes.size() - 1);
        const int kind = round % 4;
        const size_t at = position(random);
        if (kind == 0)
            bytes[at] = static_cast<char>(random() & 0xFF);
        else if (kind == 1)
            bytes.erase(at, std::min<size_t>(bytes.size() - at, 1 + random() % 40));
        else if (kind == 2)
            bytes.insert(at, bytes.substr(position(random), 1 + random() % 60));
        else
            for (int n = 0; n < 8; ++n)
                bytes[position(random)] = "<>/\"=&\x80\xfe"[random() % 8];
        check(bytes, "alteration " + std::to_string(round));
    }
    EXPECT_GT(failures, 100);
}
}

namespace
{
using namespace KdParamTest;

// A layout-2 file as the Windows program writes it (reals with 15 digits).
TEST_F(ParamDocument, ReadsWindowsLayoutTwoFile)
{
    CKdParamDocument doc = Preset();
    doc.m_Dimen.m_dArrowSize = 3.25;
    ASSERT_EQ(doc.ReadFile(L"golden/param_windows_v2.xml"), CKoEnum::XmlNoError);
    EXPECT_EQ(doc.m_nVersion, 2);
    EXPECT_EQ(doc.m_FileHeader.m_strName, L"旧版配置");
    EXPECT_EQ(doc.m_Layer[16].m_strName, L"KW-地质线");
    EXPECT_EQ(doc.m_Layer[16].m_nColor, 8);
    EXPECT_EQ(doc.m_Rebar.m_dDotSize, 0.45);
    EXPECT_NEAR(doc.m_Leader.m_dArrowAngle, 0.39269908169872414, 1e-15);
    EXPECT_NEAR(doc.m_Steel.m_dLeaderAngle, 0.7853981633974483, 1e-15);
    EXPECT_EQ(doc.m_SteelCode.m_strHRB335, L"&");
    EXPECT_EQ(doc.m_Dimen.m_dArrowSize, 3.25) << "layout 2 has no dimension style";
    EXPECT_EQ(doc.m_TableTotal.m_strTotalText, L"全桥合计");
}

TEST_F(ParamDocument, AbsurdCounts)
{
    const CKdParamDocument source = Distinct();
    std::string xml = SavedXml(source);
    Replace(xml, "<图层个数>20</图层个数>", "<图层个数>-3</图层个数>");
    Replace(xml, "<文本个数>5</文本个数>", "<文本个数>99999999999</文本个数>");
    CKdParamDocument doc = Preset();
    const CKdParamDocument preset = Preset();
    ASSERT_EQ(doc.ReadFile(WriteXml(xml)), CKoEnum::XmlNoError);
    EXPECT_TRUE(doc.m_Layer[0] == preset.m_Layer[0]);
    ExpectSameFields(source.m_Textstyle[4], doc.m_Textstyle[4], "文本5", false);
}

TEST_F(ParamDocument, FolderInsteadOfFile)
{
    CKdParamDocument doc = Preset();
    EXPECT_EQ(doc.ReadFile(PathText(m_dir)), CKoEnum::XmlFileError);
    EXPECT_TRUE(doc == Preset());
}
}

// The configuration editor's build of the document: the steel box girder's
// plate tables in layout 3, layout 4, the editor's group tree and defaults.
#include "CKdParamDocument.h"
#include "CKdParamItem.h"
#include "KdParamTestUtil.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using namespace KdParamTest;

const char* const kPlateGroups[] = {"钢箱-钢板明细", "钢箱-钢板汇总", "钢箱-加劲肋间距", "钢箱-梁段板厚",
                                    "钢箱-人洞明细", "钢箱-人洞汇总", "钢箱-隔板板厚"};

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

// The text without the line breaks and indents between elements.
std::string Compact(const std::string& xml)
{
    std::string out;
    for (size_t i = 0; i < xml.size(); ++i)
    {
        if (xml[i] == '\r' || xml[i] == '\n')
        {
            while (i + 1 < xml.size() && (xml[i + 1] == ' ' || xml[i + 1] == '\t' || xml[i + 1] == '\n'))
                ++i;
            continue;
        }
        out += xml[i];
    }
    return out;
}

void Replace(std::string& xml, const std::string& from, const std::string& to)
{
    const size_t at = xml.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    xml.replace(at, from.size(), to);
}

class EditorDocument : public testing::Test
{
protected:
    static CKdParamDocument Distinct()
    {
        CKdParamDocument doc;
        FillDistinct(doc);
        doc.m_FileHeader.m_strName = L"分布值";
        return doc;
    }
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
    // The file of a document written by the drawing side: the editor's file
    // without the plate tables.
    std::string DrawingSideXml(const CKdParamDocument& doc)
    {
        std::string xml = SavedXml(doc);
        for (const char* group : kPlateGroups)
            RemoveElement(xml, group);
        return xml;
    }

    TestFolder m_folder;
    const std::filesystem::path m_dir = m_folder.path();
};

TEST_F(EditorDocument, SavedFileHasLayoutThreeWithThePlateTablesAfterTheRebarTotals)
{
    CKdParamDocument doc;
    const std::string xml = Compact(SavedXml(doc));
    EXPECT_NE(xml.find("<配置块 版本=\"3\">"), std::string::npos);
    size_t previous = xml.find("<钢筋数量 版本=\"1\">");
    ASSERT_NE(previous, std::string::npos);
    for (const char* group : kPlateGroups)
    {
        const size_t at = xml.find(std::string("<") + group + " 版本=\"1\">");
        ASSERT_NE(at, std::string::npos) << group;
        EXPECT_GT(at, previous) << group;
        previous = at;
    }
    EXPECT_LT(previous, xml.find("</配置块>"));
    // Defaults in their sub-nodes; the thickness table's values in the group.
    EXPECT_NE(xml.find("<钢箱-钢板明细 版本=\"1\"><表格列宽><名称列宽>15</名称列宽>"), std::string::npos);
    EXPECT_NE(xml.find("<数值精度><重量精度>1</重量精度><面积精度>4</面积精度></数值精度></钢箱-钢板明细>"),
              std::string::npos);
    EXPECT_NE(xml.find("<钢箱-梁段板厚 版本=\"1\"><表头列宽>20</表头列宽><表格行高>6</表格行高><表头字高>5</"
                       "表头字高><正文字高>2.5</正文字高></钢箱-梁段板厚>"),
              std::string::npos);
    EXPECT_NE(xml.find("<钢箱-隔板板厚 版本=\"1\"><表格列宽><位置列宽>15</位置列宽><板厚列宽>15</板厚列宽></"
                       "表格列宽></钢箱-隔板板厚>"),
              std::string::npos);
}

TEST_F(EditorDocument, EveryValueSurvivesTheFile)
{
    const CKdParamDocument source = Distinct();
    const auto path = m_dir / "distinct.xml";
    ASSERT_EQ(source.SaveFile(PathText(path)), CKoEnum::XmlNoError);
    CKdParamDocument read;
    ASSERT_EQ(read.ReadFile(PathText(path)), CKoEnum::XmlNoError);
    ExpectSameDocument(source, read);
}

// A file of the drawing side reads every standard group, reports the missing
// plate tables and keeps the tables' values; saving it adds them.
TEST_F(EditorDocument, DrawingSideFileReadsWithGroupMissingAndSavingAddsThePlateTables)
{
    const CKdParamDocument source = Distinct();
    const CString path = WriteXml(DrawingSideXml(source));

    CKdParamDocument read;
    read.m_PuTotalTable.m_dAreaWidth = 33.5;
    read.m_PuThickTable.m_dRowHeight = 7.25;
    ASSERT_EQ(read.ReadFile(path), CKoEnum::XmlGroupMissing);

    CKdParamDocument expected = source;
    CKdParamDocument tables = read; // the tables as the reader had them
    expected.m_PuSegTable = tables.m_PuSegTable;
    expected.m_PuTotalTable = tables.m_PuTotalTable;
    expected.m_PuForTable = tables.m_PuForTable;
    expected.m_PuThickTable = tables.m_PuThickTable;
    expected.m_PuBotManTable = tables.m_PuBotManTable;
    expected.m_PuBotManTotalTable = tables.m_PuBotManTotalTable;
    expected.m_PuDiapThickTable = tables.m_PuDiapThickTable;
    ExpectSameDocument(expected, read);
    EXPECT_EQ(read.m_PuTotalTable.m_dAreaWidth, 33.5);
    EXPECT_EQ(read.m_PuThickTable.m_dRowHeight, 7.25);
    EXPECT_EQ(read.m_PuSegTable, CKbPuParamSegTable());

    const auto resaved = m_dir / "resaved.xml";
    ASSERT_EQ(read.SaveFile(PathText(resaved)), CKoEnum::XmlNoError);
    const std::string xml = GbkToUtf8(ReadFileBytes(resaved));
    for (const char* group : kPlateGroups)
        EXPECT_NE(xml.find(std::string("<") + group + " 版本=\"1\">"), std::string::npos) << group;
    CKdParamDocument again;
    ASSERT_EQ(again.ReadFile(PathText(resaved)), CKoEnum::XmlNoError);
    ExpectSameDocument(expected, again);
}

TEST_F(EditorDocument, DrawingSidePresetReadsEveryStandardGroup)
{
    CKdParamDocument read = Distinct();
    const CKdParamDocument before = read;
    ASSERT_EQ(read.ReadFile(L"golden/param_preset.xml"), CKoEnum::XmlGroupMissing);
    EXPECT_EQ(read.m_FileHeader.m_strName, L"箱梁标准配置");
    EXPECT_EQ(read.m_Dimen.m_dTextHeight, 2.5) << "标注样式 is read";
    EXPECT_EQ(read.m_TableTotal.m_strTotalText, L"全桥合计") << "钢筋数量, the last standard group, is read";
    EXPECT_EQ(read.m_PuBotManTable, before.m_PuBotManTable);
    EXPECT_EQ(read.m_PuDiapThickTable, before.m_PuDiapThickTable);
}

TEST_F(EditorDocument, LayerCountAboveTwentyLoadsTwentyLayers)
{
    const CKdParamDocument source = Distinct();
    std::string xml = SavedXml(source);
    Replace(xml, "<图层个数>20</图层个数>", "<图层个数>25</图层个数>");
    CKdParamDocument read;
    ASSERT_EQ(read.ReadFile(WriteXml(xml)), CKoEnum::XmlNoError);
    ExpectSameDocument(source, read);
}

TEST_F(EditorDocument, SmallLayerAndStyleCountsLoadTheFirstOnesAndGoOn)
{
    const CKdParamDocument source = Distinct();
    std::string xml = SavedXml(source);
    Replace(xml, "<图层个数>20</图层个数>", "<图层个数>3</图层个数>");
    Replace(xml, "<文本个数>5</文本个数>", "<文本个数>2</文本个数>");
    CKdParamDocument read;
    read.m_Textstyle[2].m_strFont = L"保留.shx";
    ASSERT_EQ(read.ReadFile(WriteXml(xml)), CKoEnum::XmlNoError);

    CKdParamDocument preset;
    preset.InitParamLayerOnKDRF();
    for (int k = 0; k < CKdParamDocument::kLayerCount; ++k)
    {
        const CKdParamLayer& expected = k < 3 ? source.m_Layer[k] : preset.m_Layer[k];
        ExpectSameFields(expected, read.m_Layer[k], "图层" + std::to_string(k + 1), false);
    }
    ExpectSameFields(source.m_Textstyle[1], read.m_Textstyle[1], "文本2", false);
    EXPECT_EQ(read.m_Textstyle[2].m_strFont, L"保留.shx");
    ExpectSameFields(source.m_Text, read.m_Text, "正文文本", false);
    ExpectSameFields(source.m_PuDiapThickTable, read.m_PuDiapThickTable, "钢箱-隔板板厚", false);
}

struct HeaderCase
{
    const char* name;
    const char* from;
    const char* to;
    CKoEnum::XmlError result;
};

class EditorDocumentHeader : public EditorDocument, public testing::WithParamInterface<HeaderCase>
{
};

TEST_P(EditorDocumentHeader, RefusesTheFileAndKeepsTheDocument)
{
    const CKdParamDocument source = Distinct();
    std::string xml = SavedXml(CKdParamDocument());
    Replace(xml, GetParam().from, GetParam().to);
    CKdParamDocument read = source;
    EXPECT_EQ(read.ReadFile(WriteXml(xml)), GetParam().result);
    ExpectSameDocument(source, read);
}

INSTANTIATE_TEST_SUITE_P(Cases, EditorDocumentHeader,
                         testing::Values(HeaderCase{"HeaderVersionTwo", "<文件头 版本=\"1\">", "<文件头 版本=\"2\">",
                                                    CKoEnum::XmlVersionError},
                                         HeaderCase{"IdentifierNotZero", "<标识>0</标识>", "<标识>1</标识>",
                                                    CKoEnum::XmlIdDiffers}),
                         [](const testing::TestParamInfo<HeaderCase>& info) { return info.param.name; });

TEST_F(EditorDocument, LayoutFourReadsLikeLayoutThreeAndLayoutFiveIsRefused)
{
    const CKdParamDocument source = Distinct();
    std::string xml = SavedXml(source);
    Replace(xml, "<配置块 版本=\"3\">", "<配置块 版本=\"4\">");
    CKdParamDocument read;
    ASSERT_EQ(read.ReadFile(WriteXml(xml)), CKoEnum::XmlNoError);
    ExpectSameDocument(source, read);
    EXPECT_EQ(read.m_nVersion, 4);

    Replace(xml, "<配置块 版本=\"4\">", "<配置块 版本=\"5\">");
    CKdParamDocument refused;
    EXPECT_EQ(refused.ReadFile(WriteXml(xml, "five.xml")), CKoEnum::XmlVersionError);
    EXPECT_EQ(refused.m_PuSegTable, CKbPuParamSegTable());
}

TEST_F(EditorDocument, MissingDecimalKeepsItsValue)
{
    std::string xml = SavedXml(CKdParamDocument());
    Replace(xml, "<面积精度>4</面积精度>", "");
    Replace(xml, "<面积列宽>30</面积列宽>", "<面积列宽>31.5</面积列宽>");
    CKdParamDocument read;
    read.m_PuSegTable.m_nAreaPrec = 7;
    ASSERT_EQ(read.ReadFile(WriteXml(xml)), CKoEnum::XmlNoError);
    EXPECT_EQ(read.m_PuSegTable.m_nAreaPrec, 7);
    EXPECT_EQ(read.m_PuSegTable.m_dAreaWidth, 31.5);
}

TEST_F(EditorDocument, DefaultsResetDimensionAndPlateTablesButNotTheHeader)
{
    CKdParamDocument doc = Distinct();
    doc.InitParamOnKDRF();
    EXPECT_EQ(doc.m_Dimen, CKdParamDimen());
    EXPECT_EQ(doc.m_PuSegTable, CKbPuParamSegTable());
    EXPECT_EQ(doc.m_PuTotalTable, CKbPuParamTotalTable());
    EXPECT_EQ(doc.m_PuForTable, CKbPuParamForTable());
    EXPECT_EQ(doc.m_PuThickTable, CKbPuParamThickTable());
    EXPECT_EQ(doc.m_PuBotManTable, CKbPuParamBotManTable());
    EXPECT_EQ(doc.m_PuBotManTotalTable, CKbPuParamBotManTotalTable());
    EXPECT_EQ(doc.m_PuDiapThickTable, CKbPuParamDiapThickTable());
    EXPECT_EQ(doc.m_FileHeader.m_strName, L"分布值");
}

TEST_F(EditorDocument, ScaleDoublesWidthsAndKeepsDecimals)
{
    CKbPuParamTotalTable total;
    total.m_nWeightPrec = 3;
    total.ParamScale(2.0);
    EXPECT_EQ(total.m_dTypeWidth, 40.0);
    EXPECT_EQ(total.m_dGradeWidth, 40.0);
    EXPECT_EQ(total.m_dAreaWidth, 44.0);
    EXPECT_EQ(total.m_dTotalWeightWidth, 40.0);
    EXPECT_EQ(total.m_nWeightPrec, 3);

    CKbPuParamThickTable thick;
    thick.ParamScale(2.0);
    EXPECT_EQ(thick.m_dHeaderWidth, 40.0);
    EXPECT_EQ(thick.m_dRowHeight, 12.0);
    EXPECT_EQ(thick.m_dHeaderTextHeight, 10.0);
    EXPECT_EQ(thick.m_dTextHeight, 5.0);
}

std::vector<std::wstring> Names(const CKdParamItem& node)
{
    std::vector<std::wstring> names;
    for (int i = 0; i < node.GetItemCount(); ++i)
        names.push_back(node.ItemIndex(i)->m_strName.str());
    return names;
}

TEST_F(EditorDocument, GroupTreeListsTheEditorsGroupsAndHidesThePlateTables)
{
    CKdParamDocument doc;
    CKdParamItem root;
    doc.GetParamItem(&root);
    EXPECT_EQ(Names(root), (std::vector<std::wstring>{
                               L"钢筋符号", L"图层信息", L"文本样式", L"正文文本", L"标题信息", L"附注信息",
                               L"标注样式", L"引线标注", L"折断线", L"横坡符号", L"钢筋表现", L"剖面符号",
                               L"空心箭头", L"高程符号", L"大样标注", L"表格设置", L"钢筋明细", L"钢筋数量",
                               L"钢板明细", L"钢板汇总", L"加劲肋间距", L"主梁板厚", L"人洞明细", L"人洞汇总",
                               L"隔板板厚"}));
    for (int i = 0; i < root.GetItemCount(); ++i)
    {
        EXPECT_EQ(root.ItemIndex(i)->m_nShowMode, i < 18 ? 0 : 1) << root.ItemIndex(i)->m_strName.ToUtf8();
        EXPECT_EQ(root.ItemIndex(i)->m_Type, CKdParamItem::TypeGroup);
    }
    EXPECT_EQ(root.ItemIndex(20)->m_strDescription, L"加劲肋间距表信息");

    const CKdParamItem* dimen = root.ItemIndex(6);
    EXPECT_EQ(Names(*dimen), (std::vector<std::wstring>{L"文本高度", L"箭头方式", L"箭头大小", L"标注模板"}));
    EXPECT_EQ(dimen->ItemIndex(0)->m_pValue, &doc.m_Dimen.m_dTextHeight);

    const CKdParamItem* seg = root.ItemIndex(18);
    ASSERT_EQ(Names(*seg), (std::vector<std::wstring>{L"表格列宽", L"数值精度"}));
    EXPECT_EQ(seg->ItemIndex(0)->GetItemCount(), 8);
    const CKdParamItem* area = seg->ItemIndex(1)->ItemIndex(1);
    EXPECT_EQ(area->m_strName, L"面积精度");
    EXPECT_EQ(area->m_Type, CKdParamItem::TypeList);
    EXPECT_EQ(area->m_strRange, L"0|1|2|3|4|5|6|7|8|9");
    EXPECT_EQ(area->m_pValue, &doc.m_PuSegTable.m_nAreaPrec);

    const CKdParamItem* thick = root.ItemIndex(21);
    EXPECT_EQ(Names(*thick), (std::vector<std::wstring>{L"表头列宽", L"表格行高", L"表头字高", L"正文字高"}));
    EXPECT_EQ(thick->ItemIndex(3)->m_strDescription, L"正文的文字高度");
    EXPECT_EQ(thick->ItemIndex(3)->m_strRange, L"(0,1000]");
    EXPECT_EQ(Names(*root.ItemIndex(24)->ItemIndex(0)), (std::vector<std::wstring>{L"位置列宽", L"板厚列宽"}));
}
}

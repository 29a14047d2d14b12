#include "CKdParamDocument.h"
#include "CKdParamItem.h"
#include "CKoXmlArchive.h"
#include "KdParamTestUtil.h"
#include "RowName.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>

namespace
{
using namespace KdParamTest;

// Element names ("sub/element" inside sub-nodes) of the fields that
// ParamScale(2) doubled; fails when any other field changed.
template <class Group>
std::set<std::wstring> ScaledFields()
{
    Group group;
    FillDistinct(group, 3);
    const std::vector<NamedValue> before = Fields(group);
    group.ParamScale(2.0);
    const std::vector<NamedValue> after = Fields(group);
    std::set<std::wstring> doubled;
    for (size_t k = 0; k < before.size(); ++k)
    {
        if (before[k].value == after[k].value)
            continue;
        const double* was = std::get_if<double>(&before[k].value);
        const double* now = std::get_if<double>(&after[k].value);
        EXPECT_TRUE(was && now && *now == 2.0 * *was) << CString(before[k].element).ToUtf8();
        doubled.insert(before[k].element);
    }
    return doubled;
}

struct ScaleCase
{
    const char* name;
    std::function<std::set<std::wstring>()> scaled;
    std::set<std::wstring> expected;
};

class GroupScaling : public testing::TestWithParam<ScaleCase>
{
};

TEST_P(GroupScaling, DoublesOnlyDrawingSizes)
{
    EXPECT_EQ(GetParam().scaled(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    ParamGroups, GroupScaling,
    testing::Values(
        ScaleCase{"SteelCode", ScaledFields<CKdSteelCode>, {}},
        ScaleCase{"Layer", ScaledFields<CKdParamLayer>, {}},
        ScaleCase{"Textstyle", ScaledFields<CKdParamTextstyle>, {L"样式字高"}},
        ScaleCase{"Text", ScaledFields<CKdParamText>, {L"一般字高", L"特小字高"}},
        ScaleCase{"Title", ScaledFields<CKdParamTitle>,
                  {L"标题高度", L"附件高度", L"线超过宽", L"线文距离", L"题线间距", L"连续线长", L"比例位置"}},
        ScaleCase{"Note", ScaledFields<CKdParamNote>, {L"附注高度", L"中心间距", L"水平间距", L"竖向间距", L"横放间距"}},
        ScaleCase{"Dimen", ScaledFields<CKdParamDimen>, {L"文本高度", L"箭头大小"}},
        ScaleCase{"Leader", ScaledFields<CKdParamLeader>, {L"偏移距离", L"超出宽度", L"文本高度", L"箭头长度"}},
        ScaleCase{"Break", ScaledFields<CKdParamBreak>, {L"符号半长", L"符号半高", L"第一偏移"}},
        ScaleCase{"Section", ScaledFields<CKdParamSection>,
                  {L"引线长度", L"符号长度", L"箭头大小", L"文本高度", L"位置偏移"}},
        ScaleCase{"Slope", ScaledFields<CKdParamSlope>, {L"符号长度", L"箭头大小"}},
        ScaleCase{"Arrow", ScaledFields<CKdParamArrow>, {L"箭头总长", L"箭头高度", L"箭尾宽度", L"箭头宽度"}},
        ScaleCase{"Height", ScaledFields<CKdParamHeight>, {L"三角高度", L"偏移距离", L"超出宽度", L"文本高度"}},
        ScaleCase{"Rebar", ScaledFields<CKdParamRebar>, {L"点筋大小"}},
        ScaleCase{"Steel", ScaledFields<CKdParamSteel>,
                  {L"引线长度", L"偏移线距", L"超出宽度", L"文本高度", L"圆圈大小", L"箭头大小"}},
        ScaleCase{"TableBase", ScaledFields<CKdParamTableBase>,
                  {L"题表间距", L"头文高度", L"单位高度", L"正文高度", L"表头行高", L"正文行高"}},
        ScaleCase{"TableSteel", ScaledFields<CKdParamTableSteel>,
                  {L"表格列宽/名称列宽", L"表格列宽/编号列宽", L"表格列宽/直径列宽", L"表格列宽/长度列宽",
                   L"表格列宽/根数列宽", L"表格列宽/共长列宽", L"表格列宽/比重列宽", L"表格列宽/共重列宽",
                   L"表格列宽/总重列宽"}},
        ScaleCase{"TableTotal", ScaledFields<CKdParamTableTotal>,
                  {L"表格列宽/直径列宽", L"表格列宽/共长列宽", L"表格列宽/单位列宽", L"表格列宽/共重列宽",
                   L"表格列宽/总重列宽"}}),
    RowName());

// ParamCopy from a group whose fields all differ makes the target equal,
// each field taken from the same field of the source.
template <class Group>
void CheckParamCopy()
{
    Group source;
    FillDistinct(source, 5);
    source.m_nVersion = 2;
    Group target;
    target.ParamCopy(source);
    ExpectSameFields(source, target, typeid(Group).name());
    EXPECT_TRUE(target == source);
}

TEST(ParamGroups, ParamCopyTakesEveryField)
{
    CheckParamCopy<CKdSteelCode>();
    CheckParamCopy<CKdParamLayer>();
    CheckParamCopy<CKdParamTextstyle>();
    CheckParamCopy<CKdParamText>();
    CheckParamCopy<CKdParamTitle>();
    CheckParamCopy<CKdParamNote>();
    CheckParamCopy<CKdParamDimen>();
    CheckParamCopy<CKdParamLeader>();
    CheckParamCopy<CKdParamBreak>();
    CheckParamCopy<CKdParamSection>();
    CheckParamCopy<CKdParamSlope>();
    CheckParamCopy<CKdParamArrow>();
    CheckParamCopy<CKdParamHeight>();
    CheckParamCopy<CKdParamRebar>();
    CheckParamCopy<CKdParamSteel>();
    CheckParamCopy<CKdParamTableBase>();
    CheckParamCopy<CKdParamTableSteel>();
    CheckParamCopy<CKdParamTableTotal>();
}

TEST(ParamGroups, TableTotalCopiesValuesBesideNames)
{
    CKdParamTableTotal source;
    source.m_dAddValue[2] = 4.5;
    CKdParamTableTotal target;
    target.ParamCopy(source);
    EXPECT_EQ(target.m_dAddValue[2], 4.5);
    target.m_strAddName[0] = L"x";
    target.ParamInit();
    EXPECT_TRUE(target.m_strAddName[0].IsEmpty());
    EXPECT_EQ(target.m_dAddValue[2], 4.5) << "ParamInit leaves the values beside the names";
}

TEST(ParamGroups, DefaultsOfThePluginBuild)
{
    EXPECT_EQ(CKdParamLeader().m_dArrowAngle, 0.39269908169872414);
    EXPECT_EQ(CKdParamSteel().m_dLeaderAngle, 0.7853981633974483);
    EXPECT_EQ(CKdParamTableBase().m_dHeaderHeight, 3.0);
    EXPECT_EQ(CKdParamTableBase().m_dUnitHeight, 2.5);
    EXPECT_EQ(CKdParamLayer().m_strLineType, L"continuous");
    EXPECT_EQ(CKdParamTextstyle().m_strFont, L"fsdb_e.shx");
    EXPECT_EQ(CKdParamTableTotal().m_strTotalText, L"全桥合计");
    EXPECT_EQ(CKdParamTableSteel().m_nConcreteColumns, 4);
}

TEST(ParamGroups, ParamInitRestoresDefaults)
{
    CKdParamNote note;
    FillDistinct(note, 2);
    note.ParamInit();
    EXPECT_TRUE(note == CKdParamNote());
}

TEST(ParamGroups, ParamFreeEmptiesNames)
{
    CKdParamLayer layer;
    FillDistinct(layer, 1);
    layer.ParamFree();
    EXPECT_EQ(layer.m_nColor, 1);
    EXPECT_EQ(layer.LayerExit(), 0);
    EXPECT_TRUE(layer.m_strLineType.IsEmpty());
    EXPECT_TRUE(layer.m_strLineFile.IsEmpty());

    CKdParamTextstyle style;
    FillDistinct(style, 1);
    style.ParamFree();
    EXPECT_EQ(style.m_dHeight, 3.5);
    EXPECT_EQ(style.m_dWidthFactor, 0.75);
    EXPECT_EQ(style.TextstyleExit(), 0);
    EXPECT_TRUE(style.m_strFont.IsEmpty());
    EXPECT_TRUE(style.m_strBigFont.IsEmpty());

    CKdSteelCode code;
    code.ParamFree();
    EXPECT_TRUE(code.m_strR235.IsEmpty());
    EXPECT_TRUE(code.m_strKL400.IsEmpty());
}

TEST(ParamGroups, ExitNeedsTwoCharacters)
{
    CKdParamLayer layer;
    CKdParamTextstyle style;
    for (auto [name, expected] : {std::pair{L"", 0}, std::pair{L"A", 0}, std::pair{L"AB", 1}})
    {
        layer.m_strName = name;
        style.m_strName = name;
        EXPECT_EQ(layer.LayerExit(), expected);
        EXPECT_EQ(style.TextstyleExit(), expected);
    }
}

struct FontCase
{
    const char* name;
    const wchar_t* font;
    int trueType;
};

class TrueTypeFont : public testing::TestWithParam<FontCase>
{
};

TEST_P(TrueTypeFont, ShxOrNot)
{
    CKdParamTextstyle style;
    style.m_strFont = GetParam().font;
    EXPECT_EQ(style.TrueTypeFont(), GetParam().trueType);
}

INSTANTIATE_TEST_SUITE_P(
    ParamGroups, TrueTypeFont,
    testing::Values(FontCase{"UpperShx", L"FSDB.SHX", 0}, FontCase{"LowerShx", L"fsdb.shx", 0},
                    FontCase{"MixedShx", L"Txt.sHx", 0}, FontCase{"TrueType", L"simsun.ttf", 1},
                    FontCase{"ShortName", L"shx", 1}, FontCase{"ExactlyExtension", L".shx", 0},
                    FontCase{"Empty", L"", 1}),
    RowName());

TEST(ParamGroups, NoteTitleAndPunctuation)
{
    CKdParamNote note;
    const wchar_t* titles[] = {L"注", L"附注", L"注：", L"附注：", L""};
    for (int i = 0; i <= 4; ++i)
    {
        note.m_nTitle = i;
        EXPECT_EQ(note.GetNoteTitle(), titles[i]) << i;
    }
    note.m_nTitle = -1;
    EXPECT_TRUE(note.GetNoteTitle().IsEmpty());

    const std::pair<int, const wchar_t*> marks[] = {{0, L" "}, {1, L"，"}, {2, L"、"}, {3, L"."}, {-1, L""}, {4, L""}};
    for (auto [index, mark] : marks)
    {
        note.m_nPunctuation = index;
        EXPECT_EQ(note.GetNotePunctuation(), mark) << index;
    }
    EXPECT_EQ(CKdParamNote().GetNotePunctuation(), L"、") << "default choice 2";
}

struct PrecCase
{
    int unit;
    int precision;
    int expected;
};

TEST(ParamGroups, DetailPrecision)
{
    const PrecCase cases[] = {{0, 0, 0}, {0, 1, 0}, {0, 3, 2}, {0, -2, -1}, {1, 3, 3},
                              {2, 3, 3}, {3, 3, 3}, {7, 3, 3}, {1, 0, 0}};
    for (const PrecCase& c : cases)
    {
        CKdParamSteel steel;
        steel.m_nLengthUnit = c.unit;
        steel.m_nParamPrec = c.precision;
        steel.m_nTotalPrec = c.precision;
        EXPECT_EQ(steel.GetParamPrec(), c.expected) << c.unit << "/" << c.precision;
        EXPECT_EQ(steel.GetTotalPrec(), c.expected) << c.unit << "/" << c.precision;
    }
    EXPECT_EQ(CKdParamSteel().GetTotalPrec(), 0);
    EXPECT_EQ(CKdParamSteel().GetParamPrec(), 1);
}

// The XML text a group writes under <g>, GBK file turned into UTF-8.
template <class Group>
std::string StoredXml(const Group& group)
{
    const TestFolder folder;
    const auto path = folder / "group.xml";
    CKoXmlArchive ar;
    EXPECT_EQ(ar.Prepare(PathText(path), CKoXmlArchive::store), CKoEnum::XmlNoError);
    ar.SetCurrentNode(L"g");
    EXPECT_EQ(group.Store(ar), CKoEnum::XmlNoError);
    EXPECT_TRUE(ar.Finish());
    return GbkToUtf8(ReadFileBytes(path));
}

// Fails unless the texts appear in this order.
void ExpectInOrder(const std::string& xml, const std::vector<std::string>& parts)
{
    size_t at = 0;
    for (const std::string& part : parts)
    {
        const size_t found = xml.find(part, at);
        ASSERT_NE(found, std::string::npos) << part << " after offset " << at << " in\n" << xml;
        at = found + part.size();
    }
}

TEST(ParamGroups, DefaultLayerStoreOrder)
{
    ExpectInOrder(StoredXml(CKdParamLayer()), {"<g 版本=\"1\">", "<图层名称", "<图层颜色>1</图层颜色>",
                                               "<图层线形>continuous</图层线形>", "<线形文件>acadiso.lin</线形文件>"});
}

TEST(ParamGroups, DefaultQuantityTableStoreLayout)
{
    ExpectInOrder(StoredXml(CKdParamTableTotal()),
                  {"<表格列宽>", "<直径列宽>12</直径列宽>", "<共长列宽>12</共长列宽>", "<单位列宽>12</单位列宽>",
                   "<共重列宽>16</共重列宽>", "<总重列宽>18</总重列宽>", "</表格列宽>", "<数值精度>",
                   "<共长精度>2</共长精度>", "<共重精度>2</共重精度>", "<总重精度>1</总重精度>",
                   "<砼重精度>2</砼重精度>", "</数值精度>", "<附加信息>", "<总重文本>全桥合计</总重文本>",
                   "<附加行数>2</附加行数>", "<附加名1", "<附加名2", "<附加名3", "<附加名4", "<附加名5",
                   "</附加信息>"});
}

TEST(ParamGroups, DetailTableStoreLayout)
{
    const std::string xml = StoredXml(CKdParamTableSteel());
    ExpectInOrder(xml, {"<表格列宽>", "<名称列宽>30</名称列宽>", "<混标题宽>4</混标题宽>", "</表格列宽>",
                        "<数值精度>", "<长度精度>1</长度精度>", "<砼重精度>1</砼重精度>", "</数值精度>",
                        "<表格选项>", "<直径排序>1</直径排序>", "<精度计算>1</精度计算>", "</表格选项>"});
    EXPECT_EQ(xml.find("砼重列宽"), std::string::npos);
}

TEST(ParamGroups, LayerNodeWithOnlyNameKeepsOtherFields)
{
    const TestFolder folder;
    const auto path = folder / "layer.xml";
    WriteFileBytes(path, Utf8ToGbk("<?xml version=\"1.0\" encoding=\"ANSI\" ?>\n"
                               "<g 版本=\"1\"><图层名称>桥面</图层名称></g>\n"));
    CKoXmlArchive ar;
    ASSERT_EQ(ar.Prepare(PathText(path), CKoXmlArchive::load), CKoEnum::XmlNoError);
    ASSERT_TRUE(ar.SetCurrentNode(L"g"));
    CKdParamLayer layer;
    layer.m_nColor = 99;
    EXPECT_EQ(layer.Load(ar), CKoEnum::XmlNoError);
    EXPECT_EQ(layer.m_strName, L"桥面");
    EXPECT_EQ(layer.m_nColor, 99);
    EXPECT_EQ(layer.m_strLineType, L"continuous");
}

TEST(ParamGroups, TableSubNodesReadByName)
{
    const TestFolder folder;
    const auto path = folder / "table.xml";
    WriteFileBytes(path, Utf8ToGbk("<?xml version=\"1.0\" encoding=\"ANSI\" ?>\n<g 版本=\"1\">"
                               "<附加信息><附加名3>箱梁</附加名3><附加行数>12</附加行数></附加信息>"
                               "<表格列宽><共重列宽>20.5</共重列宽></表格列宽></g>\n"));
    CKoXmlArchive ar;
    ASSERT_EQ(ar.Prepare(PathText(path), CKoXmlArchive::load), CKoEnum::XmlNoError);
    ASSERT_TRUE(ar.SetCurrentNode(L"g"));
    CKdParamTableTotal table;
    EXPECT_EQ(table.Load(ar), CKoEnum::XmlNoError);
    EXPECT_EQ(table.m_strAddName[2], L"箱梁");
    EXPECT_EQ(table.m_nAddRows, 12) << "no range check";
    EXPECT_EQ(table.m_dWeightWidth, 20.5);
    EXPECT_EQ(table.m_nTotalLengthPrec, 2) << "missing 数值精度 keeps values";
}

std::vector<std::wstring> Labels(const CKdParamItem& node)
{
    std::vector<std::wstring> labels;
    for (int i = 0; i < node.GetItemCount(); ++i)
        labels.push_back(node.ItemIndex(i)->m_strName.str());
    return labels;
}

TEST(ParamGroups, EditorItemsOfThePluginBuild)
{
    CKdParamItem root;
    CKdSteelCode code;
    code.GetParamItem(&root);
    EXPECT_EQ(Labels(root), (std::vector<std::wstring>{L"R235", L"HRB335", L"HRB400", L"KL400"}));
    EXPECT_EQ(root.ItemIndex(0)->m_strDescription, L"R235的钢筋符号");
    EXPECT_EQ(root.ItemIndex(0)->m_pValue, &code.m_strR235);

    CKdParamItem styleRoot;
    CKdParamTextstyle style;
    style.GetParamItem(&styleRoot);
    EXPECT_EQ(Labels(styleRoot), (std::vector<std::wstring>{L"样式名称", L"样式字高", L"样式宽高比", L"样式字体", L"样式大字体"}));
    EXPECT_EQ(styleRoot.ItemIndex(1)->m_Type, CKdParamItem::TypeReal);
    EXPECT_EQ(styleRoot.ItemIndex(1)->m_strRange, L"(0,1000]");

    CKdParamItem dimenRoot;
    CKdParamDimen dimen;
    dimen.GetParamItem(&dimenRoot);
    EXPECT_EQ(dimenRoot.ItemIndex(1)->m_strRange, L"单边箭头|双边箭头|短斜线|小圆点|大圆点");
    EXPECT_EQ(dimenRoot.ItemIndex(1)->m_Type, CKdParamItem::TypeList);
}

TEST(ParamGroups, EditorItemsWriteThroughToTheGroup)
{
    CKdParamItem root;
    CKdParamLayer layer;
    layer.GetParamItem(&root);
    ASSERT_EQ(root.GetItemCount(), 4);
    EXPECT_EQ(root.ItemIndex(1)->SaveValue(L"洋红"), 1);
    EXPECT_EQ(layer.m_nColor, 6);
    EXPECT_EQ(root.ItemIndex(2)->m_strRange, L"continuous|center|dashed|${*}");
    EXPECT_EQ(root.ItemIndex(3)->m_Type, CKdParamItem::TypeText);
}

TEST(ParamGroups, TableEditorSubGroups)
{
    CKdParamItem steelRoot;
    CKdParamTableSteel steel;
    steel.GetParamItem(&steelRoot);
    ASSERT_EQ(Labels(steelRoot), (std::vector<std::wstring>{L"表格列宽", L"数值精度", L"表格选项"}));
    EXPECT_EQ(steelRoot.ItemIndex(0)->GetItemCount(), 10);
    EXPECT_EQ(steelRoot.ItemIndex(0)->ItemIndex(9)->m_strName, L"砼重列宽");
    EXPECT_EQ(steelRoot.ItemIndex(1)->ItemIndex(4)->m_strName, L"混凝土精度");
    EXPECT_EQ(steelRoot.ItemIndex(2)->GetItemCount(), 6);
    EXPECT_EQ(steelRoot.ItemIndex(2)->ItemIndex(0)->m_strRange, L"否|是");

    CKdParamItem totalRoot;
    CKdParamTableTotal total;
    total.GetParamItem(&totalRoot);
    ASSERT_EQ(Labels(totalRoot), (std::vector<std::wstring>{L"表格列宽", L"数值精度", L"附加信息"}));
    const CKdParamItem* extra = totalRoot.ItemIndex(2);
    ASSERT_EQ(extra->GetItemCount(), 7);
    EXPECT_EQ(extra->ItemIndex(2)->m_strName, L"附加行名1");
    EXPECT_EQ(extra->ItemIndex(6)->m_strDescription, L"附加行的名称5，本设置一般由系统自动调整");
    EXPECT_EQ(extra->ItemIndex(6)->m_pValue, &total.m_strAddName[4]);
    EXPECT_EQ(totalRoot.ItemIndex(0)->ItemIndex(2)->m_strName, L"比重列宽");
}
}

#include "KdParamTestUtil.h"

#include "CodePage.h"

namespace KdParamTest
{
void ExpectSameDocument(const CKdParamDocument& expected, const CKdParamDocument& actual)
{
    ExpectSameFields(expected.m_SteelCode, actual.m_SteelCode, "钢筋符号", false);
    for (int k = 0; k < CKdParamDocument::kLayerCount; ++k)
        ExpectSameFields(expected.m_Layer[k], actual.m_Layer[k], "图层" + std::to_string(k + 1), false);
    for (int k = 0; k < CKdParamDocument::kTextstyleCount; ++k)
        ExpectSameFields(expected.m_Textstyle[k], actual.m_Textstyle[k], "文本" + std::to_string(k + 1), false);
    ExpectSameFields(expected.m_Text, actual.m_Text, "正文文本", false);
    ExpectSameFields(expected.m_Title, actual.m_Title, "标题信息", false);
    ExpectSameFields(expected.m_Dimen, actual.m_Dimen, "标注样式", false);
    ExpectSameFields(expected.m_Note, actual.m_Note, "附注信息", false);
    ExpectSameFields(expected.m_Leader, actual.m_Leader, "引线标注", false);
    ExpectSameFields(expected.m_Break, actual.m_Break, "折断线注", false);
    ExpectSameFields(expected.m_Slope, actual.m_Slope, "横坡符号", false);
    ExpectSameFields(expected.m_Rebar, actual.m_Rebar, "钢筋表现", false);
    ExpectSameFields(expected.m_Section, actual.m_Section, "剖面符号", false);
    ExpectSameFields(expected.m_Arrow, actual.m_Arrow, "空心箭头", false);
    ExpectSameFields(expected.m_Height, actual.m_Height, "高程符号", false);
    ExpectSameFields(expected.m_Steel, actual.m_Steel, "大样信息", false);
    ExpectSameFields(expected.m_TableBase, actual.m_TableBase, "表格信息", false);
    ExpectSameFields(expected.m_TableSteel, actual.m_TableSteel, "钢筋明细", false);
    ExpectSameFields(expected.m_TableTotal, actual.m_TableTotal, "钢筋数量", false);
    for (int k = 0; k < CKdParamTableTotal::kAddRowCount; ++k)
        EXPECT_EQ(expected.m_TableTotal.m_dAddValue[k], actual.m_TableTotal.m_dAddValue[k]);
#if KDPARAM_BUILD == KDPARAM_BUILD_DRAWCONFIG
    ExpectSameFields(expected.m_PuSegTable, actual.m_PuSegTable, "钢箱-钢板明细", false);
    ExpectSameFields(expected.m_PuTotalTable, actual.m_PuTotalTable, "钢箱-钢板汇总", false);
    ExpectSameFields(expected.m_PuForTable, actual.m_PuForTable, "钢箱-加劲肋间距", false);
    ExpectSameFields(expected.m_PuThickTable, actual.m_PuThickTable, "钢箱-梁段板厚", false);
    ExpectSameFields(expected.m_PuBotManTable, actual.m_PuBotManTable, "钢箱-人洞明细", false);
    ExpectSameFields(expected.m_PuBotManTotalTable, actual.m_PuBotManTotalTable, "钢箱-人洞汇总", false);
    ExpectSameFields(expected.m_PuDiapThickTable, actual.m_PuDiapThickTable, "钢箱-隔板板厚", false);
#endif
    EXPECT_EQ(expected.m_FileHeader.m_nId, actual.m_FileHeader.m_nId);
    EXPECT_EQ(expected.m_FileHeader.m_strName, actual.m_FileHeader.m_strName);
}

void FillDistinct(CKdParamDocument& doc)
{
    int seed = 1;
    FillDistinct(doc.m_SteelCode, seed++);
    for (CKdParamLayer& layer : doc.m_Layer)
        FillDistinct(layer, seed++);
    for (CKdParamTextstyle& style : doc.m_Textstyle)
        FillDistinct(style, seed++);
    FillDistinct(doc.m_Text, seed++);
    FillDistinct(doc.m_Title, seed++);
    FillDistinct(doc.m_Dimen, seed++);
    FillDistinct(doc.m_Note, seed++);
    FillDistinct(doc.m_Leader, seed++);
    FillDistinct(doc.m_Break, seed++);
    FillDistinct(doc.m_Slope, seed++);
    FillDistinct(doc.m_Rebar, seed++);
    FillDistinct(doc.m_Section, seed++);
    FillDistinct(doc.m_Arrow, seed++);
    FillDistinct(doc.m_Height, seed++);
    FillDistinct(doc.m_Steel, seed++);
    FillDistinct(doc.m_TableBase, seed++);
    FillDistinct(doc.m_TableSteel, seed++);
    FillDistinct(doc.m_TableTotal, seed++);
#if KDPARAM_BUILD == KDPARAM_BUILD_DRAWCONFIG
    FillDistinct(doc.m_PuSegTable, seed++);
    FillDistinct(doc.m_PuTotalTable, seed++);
    FillDistinct(doc.m_PuForTable, seed++);
    FillDistinct(doc.m_PuThickTable, seed++);
    FillDistinct(doc.m_PuBotManTable, seed++);
    FillDistinct(doc.m_PuBotManTotalTable, seed++);
    FillDistinct(doc.m_PuDiapThickTable, seed++);
#endif
}

std::string GbkToUtf8(const std::string& gbk)
{
    return CodePage::WideToUtf8(CodePage::GbkToWide(gbk));
}

std::string Utf8ToGbk(const std::string& utf8)
{
    return CodePage::WideToGbk(CodePage::Utf8ToWide(utf8));
}

CString PathText(const std::filesystem::path& path)
{
    return CString::FromUtf8(path.string());
}
}

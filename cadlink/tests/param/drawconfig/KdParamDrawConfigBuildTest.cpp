// The configuration sources compiled for the configuration editor: the
// build option selects the editor's defaults and item texts.
#include "CKdParamDocument.h"
#include "CKdParamItem.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace
{
std::vector<std::wstring> Labels(const CKdParamItem& node)
{
    std::vector<std::wstring> labels;
    for (int i = 0; i < node.GetItemCount(); ++i)
        labels.push_back(node.ItemIndex(i)->m_strName.str());
    return labels;
}

TEST(DrawConfigBuild, EditorDefaults)
{
    EXPECT_EQ(CKdParamLeader().m_dArrowAngle, 3.1415926 / 8.0);
    EXPECT_EQ(CKdParamSteel().m_dLeaderAngle, 3.1415926 / 4.0);
    EXPECT_EQ(CKdParamTableBase().m_dHeaderHeight, 2.5);
    EXPECT_EQ(CKdParamTableBase().m_dUnitHeight, 2.5);

    CKdParamLeader leader;
    leader.m_dArrowAngle = 1.0;
    leader.ParamInit();
    EXPECT_EQ(leader.m_dArrowAngle, 3.1415926 / 8.0);
}

TEST(DrawConfigBuild, EditorTexts)
{
    CKdParamItem codes;
    CKdSteelCode code;
    code.GetParamItem(&codes);
    EXPECT_EQ(Labels(codes), (std::vector<std::wstring>{L"HPB300", L"HRB400", L"HRBF400", L"RRB400"}));
    EXPECT_EQ(codes.ItemIndex(3)->m_strDescription, L"RRB400的钢筋符号");

    CKdParamItem styles;
    CKdParamTextstyle style;
    style.GetParamItem(&styles);
    EXPECT_EQ(Labels(styles), (std::vector<std::wstring>{L"样式名称", L"样式宽高比", L"样式字体", L"样式大字体"}));

    CKdParamItem dimens;
    CKdParamDimen dimen;
    dimen.GetParamItem(&dimens);
    EXPECT_EQ(dimens.ItemIndex(1)->m_strRange, L"单边箭头|实心闭合|倾斜|小点|大点|建筑标记");
    EXPECT_EQ(dimens.ItemIndex(1)->SaveValue(L"建筑标记"), 1);
    EXPECT_EQ(dimen.m_nArrowType, 5);
}

TEST(DrawConfigBuild, WritesTheSameElements)
{
    const auto path = std::filesystem::path(std::getenv("BOXGIRDER_TEST_OUT") ? std::getenv("BOXGIRDER_TEST_OUT") : "/tmp") /
                      "drawconfig_build.xml";
    CKdParamDocument doc;
    doc.InitParamOnKDRF();
    doc.m_Textstyle[0].m_dHeight = 6.5;
    ASSERT_EQ(doc.SaveFile(CString::FromUtf8(path.string())), CKoEnum::XmlNoError);
    CKdParamDocument read;
    ASSERT_EQ(read.ReadFile(CString::FromUtf8(path.string())), CKoEnum::XmlNoError);
    EXPECT_EQ(read.m_Textstyle[0].m_dHeight, 6.5) << "the height is stored although the editor shows no item";
    EXPECT_EQ(read.m_Leader.m_dArrowAngle, 3.1415926 / 8.0);
}
}

#include "CKdParamDimen.h"
#include "CKdParamText.h"
#include "CKoXmlArchive.h"
#include "KdParamTestUtil.h"
#include "RowName.h"

#include <gtest/gtest.h>

namespace
{
using namespace KdParamTest;

// Loads the element <g ...> of a small file into the group.
template <class Group>
CKoEnum::XmlError LoadNode(Group& group, const std::string& nodeUtf8)
{
    const TestFolder folder;
    const auto path = folder / "node.xml";
    WriteFileBytes(path, Utf8ToGbk("<?xml version=\"1.0\" encoding=\"ANSI\" ?>\n<根>" + nodeUtf8 + "</根>\n"));
    CKoXmlArchive ar;
    EXPECT_EQ(ar.Prepare(PathText(path), CKoXmlArchive::load), CKoEnum::XmlNoError);
    EXPECT_TRUE(ar.SetCurrentNode(L"根"));
    EXPECT_TRUE(ar.MoveCurToChildNode(L"g"));
    return group.Load(ar);
}

template <class Group>
std::string StoreNode(const Group& group, CKoEnum::XmlError& result)
{
    const TestFolder folder;
    const auto path = folder / "stored.xml";
    CKoXmlArchive ar;
    EXPECT_EQ(ar.Prepare(PathText(path), CKoXmlArchive::store), CKoEnum::XmlNoError);
    ar.SetCurrentNode(L"根");
    ar.MoveCurToChildNode(L"g");
    result = group.Store(ar);
    EXPECT_TRUE(ar.Finish());
    return GbkToUtf8(ReadFileBytes(path));
}

struct VersionCase
{
    const char* name;
    const char* attribute; // the 版本 attribute text, null: none
    int expectVersion;
};

class UnusableVersion : public testing::TestWithParam<VersionCase>
{
};

TEST_P(UnusableVersion, ReadsNothing)
{
    const VersionCase& c = GetParam();
    CKdParamText group;
    group.m_dNormalHeight = 7.0;
    const std::string attr = c.attribute ? std::string(" 版本=\"") + c.attribute + "\"" : "";
    EXPECT_EQ(LoadNode(group, "<g" + attr + "><一般字高>9</一般字高></g>"), CKoEnum::XmlVersionError);
    EXPECT_EQ(group.m_dNormalHeight, 7.0);
    EXPECT_EQ(group.m_nVersion, c.expectVersion);
}

INSTANTIATE_TEST_SUITE_P(
    ParamOperator, UnusableVersion,
    testing::Values(VersionCase{"Absent", nullptr, -1}, VersionCase{"Zero", "0", 0},
                    VersionCase{"NotANumber", "abc", -1}, VersionCase{"Negative", "-2", -2},
                    VersionCase{"NewerThanClass", "3", 3}, VersionCase{"BeyondAnyLayout", "6", 6}),
    RowName());

TEST(ParamOperator, LoadsItsLayout)
{
    CKdParamText group;
    EXPECT_EQ(LoadNode(group, "<g 版本=\"1\"><一般字高>9</一般字高></g>"), CKoEnum::XmlNoError);
    EXPECT_EQ(group.m_dNormalHeight, 9.0);
    EXPECT_EQ(group.m_dSmallHeight, 2.5) << "a missing element keeps its value";
    EXPECT_EQ(group.m_nVersion, 1);
}

TEST(ParamOperator, FreshDimensionStoresLayoutTwo)
{
    CKdParamDimen dimen;
    ASSERT_EQ(dimen.m_nVersion, 1);
    CKoEnum::XmlError result = CKoEnum::XmlFileError;
    const std::string xml = StoreNode(dimen, result);
    EXPECT_EQ(result, CKoEnum::XmlNoError);
    EXPECT_NE(xml.find("<g 版本=\"2\">"), std::string::npos) << xml;
    const size_t h = xml.find("<文本高度>2.5</文本高度>");
    const size_t t = xml.find("<箭头方式>0</箭头方式>");
    const size_t s = xml.find("<箭头大小>2.5</箭头大小>");
    const size_t m = xml.find("<标注模板");
    ASSERT_NE(h, std::string::npos) << xml;
    ASSERT_NE(m, std::string::npos) << xml;
    EXPECT_LT(h, t);
    EXPECT_LT(t, s);
    EXPECT_LT(s, m);
}

TEST(ParamOperator, DimensionLayoutOneKeepsArrowSizeAndTemplate)
{
    CKdParamDimen dimen;
    EXPECT_EQ(LoadNode(dimen, "<g 版本=\"1\"><文本高度>4</文本高度><箭头方式>3</箭头方式>"
                              "<箭头大小>9</箭头大小><标注模板>T</标注模板></g>"),
              CKoEnum::XmlNoError);
    EXPECT_EQ(dimen.m_dTextHeight, 4.0);
    EXPECT_EQ(dimen.m_nArrowType, 3);
    EXPECT_EQ(dimen.m_dArrowSize, 2.5);
    EXPECT_TRUE(dimen.m_strTemplate.IsEmpty());
    EXPECT_EQ(dimen.m_nVersion, 1);

    CKdParamDimen copy(dimen);
    EXPECT_EQ(copy.m_nVersion, 1) << "copies carry the version";
    CKdParamDimen assigned;
    assigned.ParamCopy(dimen);
    EXPECT_EQ(assigned.m_nVersion, 1);
}

TEST(ParamOperator, DimensionLayoutTwoReadsAll)
{
    CKdParamDimen dimen;
    EXPECT_EQ(LoadNode(dimen, "<g 版本=\"2\"><标注模板>模板A</标注模板><箭头大小>1.75</箭头大小></g>"),
              CKoEnum::XmlNoError);
    EXPECT_EQ(dimen.m_dArrowSize, 1.75);
    EXPECT_EQ(dimen.m_strTemplate, L"模板A");
    EXPECT_EQ(dimen.m_dTextHeight, 2.5);
}

TEST(ParamOperator, BaseInitResetsVersion)
{
    CKdParamOperator base;
    base.m_nVersion = 4;
    base.ParamInit();
    EXPECT_EQ(base.m_nVersion, 1);

    CKdParamText group;
    group.m_nVersion = 4;
    group.m_dNormalHeight = 8.0;
    group.ParamInit();
    EXPECT_EQ(group.m_dNormalHeight, 3.0);
    EXPECT_EQ(group.m_nVersion, 4) << "a group's ParamInit leaves the version";
}
}

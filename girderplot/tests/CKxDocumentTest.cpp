// The generator base: frame defaults, group names, length texts by unit and
// which drawing configuration a project gets.
#include "CKxDocument.h"
#include "RowName.h"

#include "PlotTestUtil.h"

#include "CKxSystem.h"

#include "CKdDraw.h"

#include "SymbolRecords.h"

namespace {

using plottest::PlotTest;

struct UnitCase
{
    const char* name;
    double value;
    int from;
    int to;
    const wchar_t* expected;
};

class GetRealStringByUnit : public ::testing::TestWithParam<UnitCase>
{
};

TEST_P(GetRealStringByUnit, ConvertsAndTrimsZeros)
{
    const UnitCase& c = GetParam();
    EXPECT_EQ(CKxDocument::GetRealStringByUnit(c.value, static_cast<CKdEnum::Unit>(c.from),
                                               static_cast<CKdEnum::Unit>(c.to)),
              c.expected);
}

INSTANTIATE_TEST_SUITE_P(CKxDocument, GetRealStringByUnit,
                         ::testing::Values(UnitCase{"MetresToCentimetres", 3.5, 3, 1, L"350"},
                                           UnitCase{"DecimetresToMillimetres", 2.5, 2, 0, L"250"},
                                           UnitCase{"MillimetresToDecimetres", 250, 0, 2, L"2.5"},
                                           UnitCase{"MillimetresToCentimetresKeepsOneDecimal", 1234, 0, 1, L"123.4"},
                                           UnitCase{"WholeCentimetresLoseThePoint", 1200, 0, 1, L"120"},
                                           UnitCase{"HaunchLegInCentimetres", 0.35, 3, 1, L"35"},
                                           UnitCase{"MillimetresRoundedWhole", 12.6, 0, 0, L"13"}),
                         RowName());

class CKxDocumentTest : public PlotTest
{
protected:
    // A configuration file whose first layer has the given name.
    static void WriteConfig(const std::filesystem::path& file, const wchar_t* frameLayer)
    {
        CKdParamDocument config;
        config.InitParamOnKDRF();
        config.m_Layer[0].m_strName = frameLayer;
        ASSERT_EQ(config.SaveFile(CString::FromUtf8(file.string())), CKoEnum::XmlNoError);
    }
    static CString FrameLayerOf(CKxDocument& doc)
    {
        return doc.m_objParamDocument.m_Layer[0].m_strName;
    }
};

TEST_F(CKxDocumentTest, ConstructorSetsTheProductFrameAndRestartsTheGroupCounter)
{
    CKdDocument::m_iGroupIndex = 5;
    CKxDocument doc;
    EXPECT_EQ(doc.m_dFrameWidth, 380.0);
    EXPECT_EQ(doc.m_dFrameHeight, 277.0);
    EXPECT_EQ(doc.m_dFrameMarginX, 30.0);
    EXPECT_EQ(doc.m_dFrameMarginY, 12.0);
    EXPECT_EQ(doc.m_iMakeGroup, 1);
    EXPECT_EQ(doc.m_iSteelOption, 1);
    EXPECT_EQ(doc.m_pParamDocument, &doc.m_objParamDocument);
    EXPECT_EQ(CKdDocument::m_iGroupIndex, 1000);
    EXPECT_EQ(doc.m_objParamDocumentEx.m_dTableHeadWidth, 20.0);
    EXPECT_EQ(doc.m_objParamDocumentEx.m_iWeightPrecision, 1);
}

TEST_F(CKxDocumentTest, ACopyReadsItsOwnConfiguration)
{
    CKxDocument source;
    CKxDocument copy(source);
    EXPECT_EQ(copy.m_pParamDocument, &copy.m_objParamDocument);
    CKxDocument assigned;
    assigned = source;
    EXPECT_EQ(assigned.m_pParamDocument, &assigned.m_objParamDocument);
}

class GroupNameDocument : public CKxDocument
{
public:
    using CKxDocument::GetDocumentRandGroupName;
};

TEST_F(CKxDocumentTest, EveryGeneratorStartsItsGroupNamesAt1000)
{
    GroupNameDocument first;
    const CString a = first.GetDocumentRandGroupName();
    const CString b = first.GetDocumentRandGroupName();
    EXPECT_EQ(a.Left(11), L"KWBOX_1000_");
    EXPECT_EQ(b.Left(11), L"KWBOX_1001_");
    CKdDraw::CreateNewGroup(a);
    GroupNameDocument second;
    const CString c = second.GetDocumentRandGroupName();
    EXPECT_EQ(c.Left(11), L"KWBOX_1000_");
    EXPECT_NE(c, a);
}

struct ConfigCase
{
    const char* name;
    bool beside;            // bridge.xml beside the project
    bool named;             // <Config>/<configName>.xml
    const wchar_t* expected; // name of the frame layer read; nullptr: the preset's
};

class ConfigLookup : public CKxDocumentTest, public ::testing::WithParamInterface<ConfigCase>
{
};

TEST_P(ConfigLookup, BesideTheProjectThenTheConfigFolderThenThePreset)
{
    const ConfigCase& c = GetParam();
    const auto project = WriteProject("bridge.bxp");
    if (c.beside)
        WriteConfig(m_folder / "bridge.xml", L"BESIDE");
    if (c.named)
        WriteConfig(m_installation / "Config" / "桥梁.xml", L"NAMED");
    CKxDocument doc;
    const CString preset = FrameLayerOf(doc);
    doc.m_strProjectFile = CString::FromUtf8(project.string());
    doc.m_strConfigName = L"桥梁";
    EXPECT_EQ(doc.InitDocumentCondition(), 1);
    const CString expected = c.expected ? CString(c.expected) : preset;
    EXPECT_EQ(FrameLayerOf(doc), expected);
    EXPECT_FALSE(CKdDraw::GetLayerId(expected).IsNull());
}

INSTANTIATE_TEST_SUITE_P(CKxDocument, ConfigLookup,
                         ::testing::Values(ConfigCase{"BesideTheProjectWins", true, true, L"BESIDE"},
                                           ConfigCase{"NamedFromTheConfigFolder", false, true, L"NAMED"},
                                           ConfigCase{"NeitherKeepsThePreset", false, false, nullptr}),
                         RowName());

TEST_F(CKxDocumentTest, AShortTitleBlockNameAttachesTheSupportFolderTitleBlock)
{
    ASSERT_EQ(cadhost::Database().saveAs(m_installation / "Support" / "TK.dxf"), cadhost::DbStatus::Ok);
    CKxDocument doc;
    ASSERT_EQ(doc.InitDocumentCondition(), 1);
    doc.m_strFrameFile = L"ab";
    EXPECT_EQ(doc.LoadFrame(CKmPoint3d(100, 50, 0)), 0);
    const CKdObjectId block = CKdDraw::GetBlockId(L"TK");
    ASSERT_FALSE(block.IsNull());
    const auto* record = db().open<cadhost::BlockRecord>(block.ConvertTo());
    ASSERT_NE(record, nullptr);
    const CString support = CString::FromUtf8((m_installation / "Support").string()) + L"/TK.";
    EXPECT_EQ(record->xrefPath().Left(support.GetLength()), support) << record->xrefPath().ToUtf8();
}

} // namespace

// Set-up of a drawing document in the host drawing: layers, text styles,
// arrow blocks, dimension styles, selection, copying settings and groups.
#include "DocumentTestUtil.h"

#include "CurveEntities.h"
#include "DimStyle.h"
#include "Group.h"
#include "SymbolRecords.h"
#include "RowName.h"

#include <fstream>

using namespace doctest;

namespace {

struct StyleNameCase
{
    const char* name;
    double scale;
    int unit;
    const wchar_t* expected;
};

class DimstyleName : public testing::TestWithParam<StyleNameCase>
{
};

TEST_P(DimstyleName, NamedByScaleAndUnit)
{
    const StyleNameCase& c = GetParam();
    TestDocument doc;
    EXPECT_EQ(doc.GetDimstyleNameByScale(c.scale, static_cast<CKdEnum::Unit>(c.unit)), CString(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Document, DimstyleName,
    testing::Values(StyleNameCase{"FiveCentimetres", 5.0, 1, L"KW-CM-005.0"},
                    StyleNameCase{"FiftyCentimetres", 50.0, 1, L"KW-CM-050.0"},
                    StyleNameCase{"TwelveAndAHalfDecimetres", 12.5, 2, L"KW-DM-012.5"},
                    StyleNameCase{"HundredMillimetres", 100.0, 0, L"KW-MM-100.0"},
                    StyleNameCase{"NegativeIsTheSpareStyle", -20.0, 1, L"KW-BK-000.0"},
                    StyleNameCase{"ZeroHasNoName", 0.0, 1, L""},
                    StyleNameCase{"MetreHasNoUnitText", 100.0, 3, L"KW--100.0"},
                    StyleNameCase{"OneDecimalSharedByNearScales", 49.96, 1, L"KW-CM-050.0"}),
    RowName());

TEST(DimstyleNames, FollowEachQuestionInTurn)
{
    TestDocument doc;
    const struct
    {
        double scale;
        int unit;
        const wchar_t* expected;
    } asked[] = {{100.0, 1, L"KW-CM-100.0"}, {100.0, 1, L"KW-CM-100.0"}, {100.0, 0, L"KW-MM-100.0"},
                 {50.0, 0, L"KW-MM-050.0"},  {-50.0, 0, L"KW-BK-000.0"}, {50.0, 0, L"KW-MM-050.0"},
                 {0.0, 0, L""},              {100.0, 1, L"KW-CM-100.0"}};
    for (const auto& a : asked)
        EXPECT_EQ(doc.GetDimstyleNameByScale(a.scale, static_cast<CKdEnum::Unit>(a.unit)), CString(a.expected))
            << a.scale << " " << a.unit;
}

using DocumentSetup = DocumentTest;

TEST_F(DocumentSetup, ConstructedWithThePresetAndNoRecords)
{
    EXPECT_EQ(m_doc.m_eUnit, 1);
    EXPECT_EQ(m_doc.m_objParamDocument.m_Layer[0].m_strName, CString(L"KW-图框"));
    EXPECT_EQ(m_doc.m_objParamDocument.m_Textstyle[4].m_strName, CString(L"KW-正文"));
    EXPECT_TRUE(m_doc.m_objLayerId[0].IsNull());
    EXPECT_EQ(m_doc.m_dFrameWidth, 385.0);
    EXPECT_EQ(m_doc.m_dFrameHeight, 277.0);
    EXPECT_EQ(db().layers().has(L"KW-图框"), false) << "construction creates nothing in the drawing";
    EXPECT_NE(CKdDocument::CreateObject(), nullptr);
}

// A fresh drawing: 20 layers (18 not plotted), 5 variable-height styles, the
// two arrow blocks, one dimension style per view plus the spare one, LTSCALE 0.1.
TEST_F(DocumentSetup, FreshDrawing)
{
    m_doc.m_dViewScale[0] = 100.0;
    m_doc.m_dViewScale[1] = 50.0;
    db().setLtscale(1.0);
    ASSERT_EQ(m_doc.InitDocumentCondition(0, CKdEnum::UnitCM), 1);

    for (int i = 0; i < CKdDocument::kLayerCount; ++i)
    {
        const CKdParamLayer& cfg = m_doc.m_objParamDocument.m_Layer[i];
        ASSERT_FALSE(m_doc.m_objLayerId[i].IsNull()) << i;
        const auto* layer = open<cadhost::LayerRecord>(m_doc.m_objLayerId[i]);
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(layer->name(), cfg.m_strName);
        EXPECT_EQ(layer->colorIndex(), cfg.m_nColor);
        EXPECT_EQ(layer->isPlottable(), i != 18) << i;
    }
    const auto* centre = open<cadhost::LayerRecord>(m_doc.m_objLayerId[CKdEnum::LayerCenter]);
    const auto* centreType = open<cadhost::LinetypeRecord>(centre->linetypeId());
    ASSERT_NE(centreType, nullptr);
    CString centreName = centreType->name();
    EXPECT_EQ(centreName.MakeUpper(), CString(L"CENTER"));

    for (int k = 0; k < CKdDocument::kTextstyleCount; ++k)
    {
        const auto* style = open<cadhost::TextStyleRecord>(m_doc.m_objTextstyleId[k]);
        ASSERT_NE(style, nullptr) << k;
        EXPECT_EQ(style->textSize(), 0.0) << "heights come with each text";
        EXPECT_DOUBLE_EQ(style->xScale(), 0.75);
        EXPECT_EQ(style->fileName(), CString(L"fsdb_e.shx"));
        EXPECT_EQ(style->bigFontFileName(), CString(L"fsdb.shx"));
    }

    const cadhost::ObjectId arrow = db().blocks().getAt(L"KW-Arrow");
    const cadhost::ObjectId darrow = db().blocks().getAt(L"KW-DArrow");
    ASSERT_EQ(count(cadhost::ObjectType::Solid, arrow), 1);
    ASSERT_EQ(count(cadhost::ObjectType::Solid, darrow), 1);
    const auto* head = db().open<cadhost::SolidEntity>(db().entityIds(arrow)[0]);
    EXPECT_EQ(head->colorIndex(), 0) << "drawn in the colour of the reference";
    EXPECT_DOUBLE_EQ(head->corner(1).x, -0.8258);
    EXPECT_DOUBLE_EQ(head->corner(1).y, -0.1823);
    EXPECT_DOUBLE_EQ(head->corner(2).x, -1.0);
    const auto* full = db().open<cadhost::SolidEntity>(db().entityIds(darrow)[0]);
    EXPECT_DOUBLE_EQ(full->corner(1).y, 0.1667);
    EXPECT_DOUBLE_EQ(full->corner(2).y, -0.1667);
    EXPECT_EQ(db().open<cadhost::BlockRecord>(arrow)->comments(), CString(L"Vantrel定义箭头"));

    struct Expected
    {
        const wchar_t* name;
        double factor;
    };
    for (const Expected& e : {Expected{L"KW-CM-100.0", 10.0}, Expected{L"KW-CM-050.0", 5.0},
                              Expected{L"KW-BK-000.0", 0.1}})
    {
        const auto* style = db().open<cadhost::DimStyleRecord>(db().dimStyles().getAt(e.name));
        ASSERT_NE(style, nullptr) << CString(e.name).ToUtf8();
        EXPECT_DOUBLE_EQ(style->vars().get(cadhost::DimVar::DIMLFAC), e.factor);
        EXPECT_EQ(style->vars().textStyle, m_doc.m_objTextstyleId[CKdEnum::TextstyleDim].ConvertTo());
        EXPECT_EQ(style->vars().arrowBlock, CString(L"KW-Arrow"));
    }
    EXPECT_DOUBLE_EQ(db().ltscale(), 0.1);
}

// A later command in the same drawing finds the blocks and still makes its
// dimension styles and the line-type scale.
TEST_F(DocumentSetup, SecondSetUpInTheSameDrawing)
{
    SetUpDocument();
    db().setLtscale(1.0);
    TestDocument second;
    second.m_dViewScale[0] = 20.0;
    EXPECT_EQ(second.InitDocumentCondition(0, CKdEnum::UnitCM), 1);
    EXPECT_FALSE(db().dimStyles().getAt(L"KW-CM-020.0").isNull());
    EXPECT_DOUBLE_EQ(db().ltscale(), 0.1);
    EXPECT_EQ(count(cadhost::ObjectType::Solid, db().blocks().getAt(L"KW-Arrow")), 1) << "blocks are not remade";
    EXPECT_EQ(second.m_objLayerId[5], m_doc.m_objLayerId[5]);
}

TEST_F(DocumentSetup, ExistingStylesAreReusedUnchanged)
{
    SetUpDocument();
    auto* style = db().open<cadhost::DimStyleRecord>(db().dimStyles().getAt(L"KW-CM-100.0"));
    style->vars().set(cadhost::DimVar::DIMGAP, 3.0);
    EXPECT_EQ(m_doc.CreateDimstyleByScale(100.0, 0, CKdEnum::UnitCM), 1);
    EXPECT_EQ(style->vars().get(cadhost::DimVar::DIMGAP), 3.0);
}

TEST_F(DocumentSetup, MillimetreTablesMeasureByScaleAlone)
{
    m_doc.m_eUnit = CKdEnum::UnitMM;
    m_doc.m_dViewScale[0] = 25.0;
    ASSERT_EQ(m_doc.InitDocumentCondition(1, CKdEnum::UnitMM), 1);
    const auto* style = db().open<cadhost::DimStyleRecord>(db().dimStyles().getAt(L"KW-MM-025.0"));
    ASSERT_NE(style, nullptr);
    EXPECT_DOUBLE_EQ(style->vars().get(cadhost::DimVar::DIMLFAC), 25.0);
    EXPECT_EQ(style->vars().getInt(cadhost::DimVar::DIMDEC), 1);
}

TEST_F(DocumentSetup, NoArrowBlockLeavesTheStyleArrowEmpty)
{
    m_doc.m_iArrowBlock = 0;
    SetUpDocument();
    const auto* style = db().open<cadhost::DimStyleRecord>(db().dimStyles().getAt(L"KW-CM-100.0"));
    EXPECT_EQ(style->vars().arrowBlock, CString());
}

TEST_F(DocumentSetup, ScaleZeroMakesNoStyle)
{
    SetUpDocument();
    const size_t before = db().dimStyles().allIds().size();
    EXPECT_EQ(m_doc.CreateDimstyleByScale(0.0, 0, CKdEnum::UnitCM), 0);
    EXPECT_EQ(db().dimStyles().allIds().size(), before);
}

TEST_F(DocumentSetup, UnsetEntriesKeepNullIds)
{
    m_doc.m_objParamDocument.m_Layer[7].m_strName = L"X";
    m_doc.m_objParamDocument.m_Textstyle[3].m_strName = L"";
    SetUpDocument();
    EXPECT_TRUE(m_doc.m_objLayerId[7].IsNull());
    EXPECT_TRUE(m_doc.m_objTextstyleId[3].IsNull());
    EXPECT_FALSE(m_doc.m_objLayerId[8].IsNull());
}

using DocumentSelection = DocumentTest;

TEST_F(DocumentSelection, LayerAndTextStyleByIndex)
{
    SetUpDocument();
    EXPECT_EQ(m_doc.SetCurLayer(CKdEnum::LayerSteel), 1);
    EXPECT_EQ(db().clayer(), m_doc.m_objLayerId[CKdEnum::LayerSteel].ConvertTo());
    EXPECT_EQ(m_doc.SetCurLayer(static_cast<CKdEnum::Layer>(20)), 0);
    EXPECT_EQ(m_doc.SetCurLayer(static_cast<CKdEnum::Layer>(-1)), 0);
    EXPECT_EQ(db().clayer(), m_doc.m_objLayerId[CKdEnum::LayerSteel].ConvertTo()) << "refused values change nothing";

    EXPECT_EQ(m_doc.SetCurTextStyle(CKdEnum::TextstyleNote), 1);
    EXPECT_EQ(db().textstyle(), m_doc.m_objTextstyleId[CKdEnum::TextstyleNote].ConvertTo());
    EXPECT_EQ(m_doc.SetCurTextStyle(static_cast<CKdEnum::Textstyle>(5)), 0);
    EXPECT_EQ(db().textstyle(), m_doc.m_objTextstyleId[CKdEnum::TextstyleNote].ConvertTo());
}

TEST_F(DocumentSelection, DimensionStyleByScaleCreatedOnDemand)
{
    SetUpDocument();
    EXPECT_EQ(m_doc.SetCurDimstyle(30.0, true, 0, CKdEnum::UnitCM), 1);
    EXPECT_EQ(db().dimstyle(), db().dimStyles().getAt(L"KW-CM-030.0"));
    EXPECT_EQ(m_doc.SetCurDimstyle(100.0, false, 0, CKdEnum::UnitCM), 1);
    EXPECT_EQ(db().dimstyle(), db().dimStyles().getAt(L"KW-CM-100.0"));
}

// A style asked for without making it, and not in the drawing, is not
// selected: the current one stays.
TEST_F(DocumentSelection, MissingStyleNotMadeKeepsTheCurrentOne)
{
    SetUpDocument();
    ASSERT_EQ(m_doc.SetCurDimstyle(100.0, false, 0, CKdEnum::UnitCM), 1);
    const cadhost::ObjectId current = db().dimstyle();
    EXPECT_EQ(m_doc.SetCurDimstyle(25.0, false, 0, CKdEnum::UnitCM), 0);
    EXPECT_TRUE(db().dimStyles().getAt(L"KW-CM-025.0").isNull());
    EXPECT_EQ(db().dimstyle(), current);
    EXPECT_EQ(m_doc.SetCurDimstyle(25.0, true, 0, CKdEnum::UnitCM), 1);
    EXPECT_EQ(db().dimstyle(), db().dimStyles().getAt(L"KW-CM-025.0"));
}

// A negative scale creates the spare style and selects that same style.
TEST_F(DocumentSelection, NegativeScaleSelectsTheSpareStyle)
{
    m_doc.m_dViewScale[0] = 20.0;
    ASSERT_EQ(m_doc.InitDocumentCondition(0, CKdEnum::UnitCM), 1);
    EXPECT_EQ(m_doc.SetCurDimstyle(-20.0, true, 0, CKdEnum::UnitCM), 1);
    EXPECT_EQ(db().dimstyle(), db().dimStyles().getAt(L"KW-BK-000.0"));
}

// Each layer takes the line type it names from its own file, whatever the
// layers before it loaded: a type its file lacks leaves the layer continuous
// until a later layer loads that type from a file that has it.
TEST_F(DocumentSetup, EachLayerTakesTheLineTypeItNames)
{
    // `later`: what the row gives in the second and third rounds, once the
    // drawing holds every type that some file had.
    struct Row
    {
        const wchar_t* type;
        const wchar_t* file;
        const wchar_t* first;
        const wchar_t* later;
    };
    const Row rows[] = {{L"center", L"acadiso.lin", L"CENTER", L"CENTER"},
                        {L"dashed", L"nosuch.lin", L"CONTINUOUS", L"DASHED"},
                        {L"continuous", L"acadiso.lin", L"CONTINUOUS", L"CONTINUOUS"},
                        {L"dashed", L"acadiso.lin", L"DASHED", L"DASHED"},
                        {L"dashed", L"nosuch.lin", L"DASHED", L"DASHED"},
                        {L"center", L"acadiso.lin", L"CENTER", L"CENTER"},
                        {L"dot", L"acadiso.lin", L"DOT", L"DOT"}};
    constexpr int kRows = static_cast<int>(std::size(rows));
    for (int i = 0; i < CKdDocument::kLayerCount; ++i)
    {
        m_doc.m_objParamDocument.m_Layer[i].m_strLineType = rows[i % kRows].type;
        m_doc.m_objParamDocument.m_Layer[i].m_strLineFile = rows[i % kRows].file;
    }
    m_doc.m_dViewScale[0] = 100.0;
    ASSERT_EQ(m_doc.InitDocumentCondition(0, CKdEnum::UnitCM), 1);
    for (int i = 0; i < CKdDocument::kLayerCount; ++i)
    {
        const auto* layer = open<cadhost::LayerRecord>(m_doc.m_objLayerId[i]);
        ASSERT_NE(layer, nullptr) << i;
        const auto* type = open<cadhost::LinetypeRecord>(layer->linetypeId());
        ASSERT_NE(type, nullptr) << i;
        CString name = type->name();
        const Row& row = rows[i % kRows];
        EXPECT_EQ(name.MakeUpper(), CString(i < kRows ? row.first : row.later)) << "layer " << i;
    }
}

using DocumentCopy = DocumentTest;

TEST_F(DocumentCopy, NullChangesNothing)
{
    m_doc.m_eUnit = 2;
    m_doc.m_dViewScale[2] = 7.0;
    m_doc.InitByDocument(nullptr);
    EXPECT_EQ(m_doc.m_eUnit, 2);
    EXPECT_EQ(m_doc.m_dViewScale[2], 7.0);
}

TEST_F(DocumentCopy, SettingsButNotTheFrame)
{
    SetUpDocument();
    m_doc.m_iMakeGroup = 0;
    m_doc.m_iArrowBlock = 0;
    m_doc.m_strConfigName = L"标准";
    m_doc.m_objParamDocument.m_Title.m_dTitleHeight = 7.0;
    m_doc.m_strFrameFile = L"sheet.dxf";
    m_doc.SetDrawScale(100);

    TestDocument generator;
    generator.m_dFrameWidth = 380.0;
    generator.m_dFrameHeight = 265.0;
    generator.m_dFrameMarginY = 22.0;
    generator.InitByDocument(&m_doc);
    for (int i = 0; i < CKdDocument::kLayerCount; ++i)
        EXPECT_EQ(generator.m_objLayerId[i], m_doc.m_objLayerId[i]);
    for (int k = 0; k < CKdDocument::kTextstyleCount; ++k)
        EXPECT_EQ(generator.m_objTextstyleId[k], m_doc.m_objTextstyleId[k]);
    EXPECT_EQ(generator.m_dViewScale[0], 100.0);
    EXPECT_EQ(generator.m_iMakeGroup, 0);
    EXPECT_EQ(generator.m_iArrowBlock, 0);
    EXPECT_EQ(generator.m_strConfigName, CString(L"标准"));
    EXPECT_EQ(generator.m_objParamDocument.m_Title.m_dTitleHeight, 7.0);
    EXPECT_EQ(generator.m_dFrameWidth, 380.0);
    EXPECT_EQ(generator.m_dFrameHeight, 265.0);
    EXPECT_EQ(generator.m_dFrameMarginY, 22.0);
    EXPECT_TRUE(generator.m_strFrameFile.IsEmpty());
    EXPECT_EQ(generator.DrawScale(), 0);
}

using DocumentGroups = DocumentTest;

// Names come from counters, never the clock: the prefix carries the
// document's counter, and two names differ even within one tick.
TEST_F(DocumentGroups, NamesFromTheCounter)
{
    CKdDocument::m_iGroupIndex = 1000;
    const CString first = m_doc.GetDocumentRandGroupName();
    const CString second = m_doc.GetDocumentRandGroupName();
    EXPECT_EQ(first.Left(13), CString(L"BRKWCOM_1000_"));
    EXPECT_EQ(second.Left(13), CString(L"BRKWCOM_1001_"));
    EXPECT_NE(first, second);
    EXPECT_EQ(CKdDocument::m_iGroupIndex, 1002);
}

TEST_F(DocumentGroups, GroupHoldsTheIds)
{
    SetUpDocument();
    CKdObjectIdArray ids;
    CKdDraw::CreateEntLine(CKmPoint3d(0, 0, 0), CKmPoint3d(1, 0, 0), &ids);
    CKdDraw::CreateEntLine(CKmPoint3d(0, 1, 0), CKmPoint3d(1, 1, 0), &ids);
    const size_t before = db().groupIds().size();
    m_doc.AutoCreateNewGroup(ids);
    ASSERT_EQ(db().groupIds().size(), before + 1);
    const auto* group = db().open<cadhost::Group>(db().groupIds().back());
    EXPECT_EQ(group->entityIds().size(), 2u);

    m_doc.AutoCreateNewGroup(CKdObjectIdArray());
    EXPECT_EQ(db().groupIds().size(), before + 2) << "an empty list still makes a group";
}

TEST_F(DocumentGroups, OnlyOneSwitchesGroupingOn)
{
    for (int value : {0, 1, 2, -1})
    {
        m_doc.m_iMakeGroup = value;
        EXPECT_EQ(m_doc.GetMakeGroup(), value == 1) << value;
        EXPECT_EQ(m_doc.GetMakeGroupSteel(), value == 1);
        EXPECT_EQ(m_doc.GetMakeGroupTable(), value == 1);
    }
}

using DocumentConfiguration = DocumentTest;

TEST_F(DocumentConfiguration, ReadErrorIsPrintedOnce)
{
    const std::filesystem::path path = drawtest::outputFolder().parent_path() / "no_such_config.xml";
    m_doc.m_objParamDocument.m_Title.m_dTitleHeight = 6.0;
    EXPECT_EQ(m_doc.LoadParamConfigByFile(CString(path.string())), CKoEnum::XmlFileError);
    const CString shown = printed();
    EXPECT_NE(shown.Find(L"no_such_config.xml"), -1) << shown.ToUtf8();
    EXPECT_NE(shown.Find(CKdParamDocument::GetErrorText(CKoEnum::XmlFileError)), -1);
    EXPECT_EQ(shown.Find(L"\n"), shown.GetLength() - 1) << "one line";
    EXPECT_EQ(m_doc.m_objParamDocument.m_Title.m_dTitleHeight, 6.0);
}

TEST_F(DocumentConfiguration, GoodFileIsReadSilently)
{
    const std::filesystem::path path = drawtest::outputFolder().parent_path() / "document_config.xml";
    CKdParamDocument config;
    config.InitParamOnKDRF();
    config.m_Title.m_dTitleHeight = 6.5;
    ASSERT_EQ(config.SaveFile(CString(path.string())), CKoEnum::XmlNoError);
    EXPECT_EQ(m_doc.LoadParamConfigByFile(CString(path.string())), CKoEnum::XmlNoError);
    EXPECT_EQ(m_doc.m_objParamDocument.m_Title.m_dTitleHeight, 6.5);
    EXPECT_TRUE(printed().IsEmpty());
}

} // namespace

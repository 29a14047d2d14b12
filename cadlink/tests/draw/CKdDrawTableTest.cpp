#include "DrawTestUtil.h"

#include "CKdParamDimen.h"

#include "CKmMatrix3d.h"
#include "CKmScale3d.h"

#include "BlockReference.h"
#include "CurveEntities.h"
#include "DimStyle.h"
#include "Group.h"
#include "SymbolRecords.h"
#include "TextEntities.h"
#include "RowName.h"

#include <TestFolder.h>

#include <fstream>

using namespace drawtest;

using DrawTables = DrawTest;

TEST_F(DrawTables, ExistingLayerKeepsItsSettings)
{
    CKdObjectId first, again;
    ASSERT_EQ(CKdDraw::CreateNewLayer(L"KW-结构", 2, CKdObjectId(), &first), 1);
    ASSERT_EQ(CKdDraw::CreateNewLayer(L"KW-结构", 5, CKdObjectId(), &again), 1);
    EXPECT_EQ(first, again);
    EXPECT_EQ(open<cadhost::LayerRecord>(first)->colorIndex(), 2);
    EXPECT_EQ(CKdDraw::GetLayerId(L"KW-结构"), first);
    EXPECT_TRUE(CKdDraw::GetLayerId(L"no such layer").IsNull());
}

struct NameCase
{
    const char* name;
    const wchar_t* text;
};

class RefusedTableName : public DrawTest, public ::testing::WithParamInterface<NameCase>
{
};

TEST_P(RefusedTableName, EveryCreateOperationReportsTheFailure)
{
    const CString name = GetParam().text;
    CKdObjectId id(CKdDraw::GetLayerId(L"0"));
    EXPECT_EQ(CKdDraw::CreateNewLayer(name, 1, CKdObjectId(), &id), 0);
    EXPECT_TRUE(id.IsNull());
    id = CKdDraw::GetLayerId(L"0");
    EXPECT_EQ(CKdDraw::CreateNewTextStyle(name, 0, 3.0, 0.8, &id), 0);
    EXPECT_TRUE(id.IsNull());
    id = CKdDraw::GetLayerId(L"0");
    EXPECT_EQ(CKdDraw::CreateNewBlock(name, CKmPoint3d(), L"", &id), 0);
    EXPECT_TRUE(id.IsNull());
    id = CKdDraw::GetLayerId(L"0");
    CKdParamDimen config;
    EXPECT_EQ(CKdDraw::CreateNewDimStyle(name, 1.0, CKdObjectId(), L"", 0, &id, 2.5, 1, &config), 0);
    EXPECT_TRUE(id.IsNull());
}

INSTANTIATE_TEST_SUITE_P(Names, RefusedTableName,
                         ::testing::Values(NameCase{"Empty", L""}, NameCase{"AngleBrackets", L"KW<1>"},
                                           NameCase{"Slash", L"A/B"}),
                         RowName());

TEST_F(DrawTables, LayerPlotsOnlyForOne)
{
    CKdObjectId layer;
    CKdDraw::CreateNewLayer(L"KW-辅助", 8, CKdObjectId(), &layer);
    ASSERT_EQ(CKdDraw::SetLayerPlotable(layer, 2), 1);
    EXPECT_FALSE(open<cadhost::LayerRecord>(layer)->isPlottable());
    CKdDraw::SetLayerPlotable(layer, 1);
    EXPECT_TRUE(open<cadhost::LayerRecord>(layer)->isPlottable());
    EXPECT_EQ(CKdDraw::SetLayerPlotable(CKdObjectId(), 1), 0);
}

TEST_F(DrawTables, ShortTextStyleFormUsesTheShapeFonts)
{
    CKdObjectId style;
    ASSERT_EQ(CKdDraw::CreateNewTextStyle(L"KW-标注", 0, &style), 1);
    double height = -1, factor = -1, oblique = -1;
    ASSERT_EQ(CKdDraw::GetTextStyleParam(style, &height, &factor, &oblique), 1);
    EXPECT_EQ(height, 0.0);
    EXPECT_EQ(factor, 0.85);
    EXPECT_EQ(oblique, 0.0);
    const auto* record = open<cadhost::TextStyleRecord>(style);
    EXPECT_EQ(record->fileName(), CString(L"fsdb_e.shx"));
    EXPECT_EQ(record->bigFontFileName(), CString(L"fsdb.shx"));

    CKdObjectId tt;
    CKdDraw::CreateNewTextStyle(L"KW-正文", 1, 3.5, 0.7, &tt);
    EXPECT_EQ(open<cadhost::TextStyleRecord>(tt)->typeface(), CString(L"宋体"));
    EXPECT_EQ(open<cadhost::TextStyleRecord>(tt)->charset(), 134);
}

struct ArrowCase
{
    const char* name;
    const wchar_t* locale;
    int arrowMode;
    const wchar_t* arrowName;
    const wchar_t* expected;
};

class DimStyleArrow : public DrawTest, public ::testing::WithParamInterface<ArrowCase>
{
};

TEST_P(DimStyleArrow, ArrowBlockFollowsModeAndLocale)
{
    const ArrowCase& c = GetParam();
    db().setVar(L"LOCALE", c.locale);
    CKdParamDimen config;
    CKdObjectId style;
    ASSERT_EQ(CKdDraw::CreateNewDimStyle(L"KW-100", 1.0, CKdObjectId(), c.arrowName, 0, &style, 0.0, c.arrowMode,
                                         &config),
              1);
    const auto* record = open<cadhost::DimStyleRecord>(style);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->vars().arrowBlock, CString(c.expected));
    EXPECT_EQ(record->vars().leaderArrowBlock, CString(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Arrows, DimStyleArrow,
    ::testing::Values(ArrowCase{"SmallDotChinese", L"chs", 3, L"", L"小点"},
                      ArrowCase{"SmallDotEnglish", L"ENU", 3, L"", L"DotSmall"},
                      ArrowCase{"ObliqueChineseUpper", L"CHS", 2, L"", L"倾斜"},
                      ArrowCase{"DefaultArrow", L"CHS", 1, L"KW-Arrow", L""},
                      ArrowCase{"OtherModeTakesTheName", L"CHS", 0, L"KW-Arrow", L"KW-Arrow"},
                      ArrowCase{"OtherModeWithoutName", L"CHS", 7, L"", L""}),
    RowName());

TEST_F(DrawTables, DimStyleFromTemplateTakesTheBaseSettings)
{
    auto templ = std::make_unique<cadhost::DimStyleRecord>();
    templ->setName(L"MODEL-ISO");
    templ->vars().set(cadhost::DimVar::DIMGAP, 1.0);
    templ->vars().set(cadhost::DimVar::DIMSCALE, 3.0);
    db().addRecord(std::move(templ));
    CKdParamDimen config;
    config.m_strTemplate = L"MODEL-ISO";
    config.m_dArrowSize = 1.8;
    CKdObjectId text, style;
    CKdDraw::CreateNewTextStyle(L"KW-标注", 0, &text);
    CKdDraw::CreateNewDimStyle(L"KW-50", 50.0, text, L"", 1, &style, 3.0, 1, &config);
    const cadhost::DimVars& v = open<cadhost::DimStyleRecord>(style)->vars();
    EXPECT_DOUBLE_EQ(v.get(cadhost::DimVar::DIMGAP), 0.8);
    EXPECT_DOUBLE_EQ(v.get(cadhost::DimVar::DIMSCALE), 3.0);
    EXPECT_DOUBLE_EQ(v.get(cadhost::DimVar::DIMLFAC), 50.0);
    EXPECT_DOUBLE_EQ(v.get(cadhost::DimVar::DIMTXT), 3.0);
    EXPECT_DOUBLE_EQ(v.get(cadhost::DimVar::DIMASZ), 1.8);
    EXPECT_EQ(v.getInt(cadhost::DimVar::DIMDEC), 1);
    EXPECT_EQ(v.textStyle, text.ConvertTo());

    // Asking again changes nothing and gives the same style.
    CKdObjectId again;
    EXPECT_EQ(CKdDraw::CreateNewDimStyle(L"KW-50", 10.0, text, L"", 3, &again, 3.0, 1, &config), 1);
    EXPECT_EQ(again, style);
    EXPECT_DOUBLE_EQ(open<cadhost::DimStyleRecord>(style)->vars().get(cadhost::DimVar::DIMLFAC), 50.0);
}

struct FormatCase
{
    const char* name;
    bool suppress;
    double distance;
    const wchar_t* expected;
};

class DimStyleFormat : public DrawTest, public ::testing::WithParamInterface<FormatCase>
{
};

TEST_P(DimStyleFormat, MeasurementTextOfTheStyle)
{
    const CKdObjectId style = MakeDimStyle(2, GetParam().suppress, 2.5);
    open<cadhost::DimStyleRecord>(style)->vars().set(cadhost::DimVar::DIMLFAC, 100.0);
    CString text = L"unchanged";
    ASSERT_EQ(CKdDraw::GetRealTextByDimstyleFormat(style, GetParam().distance, text), 1);
    EXPECT_EQ(text, CString(GetParam().expected));
    EXPECT_EQ(CKdDraw::GetDimTextByCurStyleAndDistance(GetParam().distance), CString(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Format, DimStyleFormat,
                         ::testing::Values(FormatCase{"SuppressedHalf", true, 0.125, L"12.5"},
                                           FormatCase{"SuppressedWhole", true, 0.1, L"10"},
                                           FormatCase{"KeptHalf", false, 0.125, L"12.50"},
                                           FormatCase{"KeptWhole", false, 0.1, L"10.00"}),
                         RowName());

TEST_F(DrawTables, UnreadableStyleLeavesTheText)
{
    CString text = L"unchanged";
    EXPECT_EQ(CKdDraw::GetRealTextByDimstyleFormat(CKdObjectId(), 1.0, text), 0);
    EXPECT_EQ(text, CString(L"unchanged"));
}

TEST_F(DrawTables, GroupNamesNeverRepeat)
{
    const CString a = CKdDraw::GetRandGroupName(L"KWBOX");
    const CString b = CKdDraw::GetRandGroupName(L"KWBOX");
    EXPECT_NE(a, b);
    EXPECT_EQ(a.Left(6), CString(L"KWBOX_"));
    EXPECT_EQ(a.Mid(6).SpanIncluding(L"0123456789_"), a.Mid(6));

    CKdObjectId group, again, l1, l2;
    ASSERT_EQ(CKdDraw::CreateNewGroup(a, &group), 1);
    ASSERT_EQ(CKdDraw::CreateNewGroup(a, &again), 1);
    EXPECT_EQ(group, again);
    CKdDraw::CreateEntLine(CKmPoint3d(0, 0, 0), CKmPoint3d(1, 0, 0), &l1);
    CKdDraw::CreateEntLine(CKmPoint3d(0, 0, 0), CKmPoint3d(0, 1, 0), &l2);
    CKdObjectIdArray both;
    both.Add(l1);
    both.Add(l2);
    ASSERT_EQ(CKdDraw::AppentEntToGroup(group, both), 1);
    EXPECT_EQ(open<cadhost::Group>(group)->entityIds().size(), 2u);
    EXPECT_EQ(CKdDraw::GetGroupName(group), a);
    EXPECT_EQ(CKdDraw::AppentEntToGroup(CKdObjectId(), l1), 0);
    EXPECT_NE(CKdDraw::GetRandGroupName(L"KWBOX"), a);
}

namespace {

// A block with three attribute definitions and one reference of it.
CKdObjectId MakeAttributedReference()
{
    cadhost::Database& d = cadhost::host().workingDatabase();
    CKdObjectId block;
    CKdDraw::CreateNewBlock(L"TITLE", CKmPoint3d(), L"", &block);
    const wchar_t* tags[] = {L"NAME", L"SCALE", L"DATE"};
    for (int i = 0; i < 3; ++i) {
        auto def = std::make_unique<cadhost::AttributeDefinition>();
        def->setTag(tags[i]);
        def->setTextString(L"default");
        def->setPosition({0.0, 5.0 * i, 0.0});
        def->setFieldLength(12);
        d.appendEntity(block.ConvertTo(), std::move(def));
    }
    CKdObjectId ref;
    CKdDraw::CreateEntReference(block, CKmPoint3d(100, 0, 0), 1.0, 0.0, 0, &ref);
    return ref;
}

} // namespace

TEST_F(DrawTables, BlockAttributesAreFilledOnceAndUpdated)
{
    const CKdObjectId ref = MakeAttributedReference();
    CKdDraw draw;
    ASSERT_EQ(draw.SetBlockAttribute(ref, L"SCALE", L"1:100"), 1);
    ASSERT_EQ(draw.SetBlockAttribute(ref, L"SCALE", L"1:50"), 1);
    EXPECT_EQ(draw.SetBlockAttribute(ref, L"scale", L"ignored"), 1);
    const auto* r = open<cadhost::BlockReference>(ref);
    ASSERT_EQ(r->attributeIds().size(), 3u);
    for (cadhost::ObjectId id : r->attributeIds()) {
        const auto* att = db().open<cadhost::AttributeEntity>(id);
        EXPECT_EQ(att->textString(), att->tag() == CString(L"SCALE") ? CString(L"1:50") : CString(L"default"));
        EXPECT_EQ(att->fieldLength(), 12);
        EXPECT_DOUBLE_EQ(att->position().x, 100.0);
    }
}

TEST_F(DrawTables, BlockWithoutAttributeDefinitionsGivesZero)
{
    CKdObjectId block, ref;
    CKdDraw::CreateNewBlock(L"PLAIN", CKmPoint3d(), L"", &block);
    CKdDraw::CreateEntReference(block, CKmPoint3d(), 1.0, 0.0, 0, &ref);
    CKdDraw draw;
    EXPECT_EQ(draw.SetBlockAttribute(ref, L"A", L"x"), 0);
    EXPECT_EQ(draw.SetBlockAttribute(CKdObjectId(), L"A", L"x"), 0);
}

class BlockFiles : public DrawTest
{
protected:
    void SetUp() override
    {
        DrawTest::SetUp();
        // A block file as the title-block drawings are: a DXF with one named block.
        cadhost::Database side;
        const cadhost::ObjectId block = side.addBlock(L"TK-A3");
        side.appendEntity(block, std::make_unique<cadhost::LineEntity>(cadhost::Point3{0, 0, 0},
                                                                        cadhost::Point3{420, 0, 0}));
        side.appendEntity(block, std::make_unique<cadhost::CircleEntity>(cadhost::Point3{10, 10, 0}, 5.0));
        side.appendEntity(side.modelSpaceId(), std::make_unique<cadhost::LineEntity>(cadhost::Point3{0, 0, 0},
                                                                                      cadhost::Point3{0, 297, 0}));
        file = folder / "blockfile_tk.dxf";
        ASSERT_EQ(side.saveAs(file), cadhost::DbStatus::Ok);
        path = CString(file.string());
        missing = CString((folder / "no_such_block_file.dxf").string());
    }

    TestFolder folder;
    std::filesystem::path file;
    CString path;
    CString missing;
};

TEST_F(BlockFiles, InsertBlockCopiesTheNamedBlock)
{
    CKdObjectId block;
    ASSERT_EQ(CKdDraw::InsertBlock(L"TK", path, L"TK-A3", &block), 1);
    EXPECT_EQ(CKdDraw::GetBlockName(block), CString(L"TK"));
    EXPECT_EQ(count(cadhost::ObjectType::Line, block.ConvertTo()), 1);
    EXPECT_EQ(count(cadhost::ObjectType::Circle, block.ConvertTo()), 1);
    // The block already in the drawing is found by its content.
    EXPECT_EQ(CKdDraw::FindBlockIdByFile(path, L"TK-A3"), block);
}

TEST_F(BlockFiles, MissingFileIsReported)
{
    CKdObjectId block(cadhost::ObjectId(5));
    EXPECT_EQ(CKdDraw::InsertBlock(L"TK", missing, L"TK-A3", &block), 0);
    EXPECT_EQ(block.ConvertTo(), cadhost::ObjectId(5));
    EXPECT_NE(printed().Find(L"打开文件失败（"), -1);
    EXPECT_NE(printed().Find(missing.GetString()), -1);
    EXPECT_EQ(CKdDraw::InsertFile(CKmMatrix3d(), missing), 0);
    EXPECT_TRUE(CKdDraw::FindBlockIdByFile(missing, L"TK-A3").IsNull());
}

TEST_F(BlockFiles, MissingSourceBlockIsReported)
{
    EXPECT_EQ(CKdDraw::InsertBlock(L"TK", path, L"NOPE", nullptr), 0);
    EXPECT_NE(printed().Find(L"插入图块“NOPE” 失败，错误码："), -1);
    EXPECT_TRUE(CKdDraw::FindBlockIdByFile(path, L"NOPE").IsNull());
    EXPECT_NE(printed().Find(L"中没有找到块（NOPE）"), -1);
}

TEST_F(BlockFiles, LaterOfTwoEqualDefinitionsIsFound)
{
    CKdObjectId first, second;
    ASSERT_EQ(CKdDraw::InsertBlock(L"TK1", path, L"TK-A3", &first), 1);
    ASSERT_EQ(CKdDraw::InsertBlock(L"TK2", path, L"TK-A3", &second), 1);
    EXPECT_EQ(CKdDraw::FindBlockIdByFile(path, L"TK-A3"), second);
}

TEST_F(BlockFiles, DifferentContentIsNotFound)
{
    CKdObjectId block;
    CKdDraw::CreateNewBlock(L"OTHER", CKmPoint3d(), L"", &block);
    CKdEntAppend look;
    look.m_idBlock = block;
    CKdDraw::CreateEntLine(CKmPoint3d(0, 0, 0), CKmPoint3d(420, 1, 0), nullptr, &look);
    CKdDraw::CreateEntCircle(CKmPoint3d(10, 10, 0), 5.0, nullptr, &look);
    EXPECT_TRUE(CKdDraw::FindBlockIdByFile(path, L"TK-A3").IsNull());
}

TEST_F(BlockFiles, InsertFileBringsTheModelSpace)
{
    EXPECT_EQ(CKdDraw::InsertFile(CKmMatrix3d::Translation(CKmVector3d(1000, 0, 0)), path), 1);
    ASSERT_EQ(count(cadhost::ObjectType::Line), 1);
}

TEST_F(BlockFiles, ExternalReferenceReportsWhetherItWasAttached)
{
    CKdObjectId ref;
    EXPECT_EQ(CKdDraw::CreateNewXRef(L"TK", path, CKmPoint3d(10, 20, 0), CKmScale3d(1, 1, 1), 0.0, &ref), 1);
    ASSERT_FALSE(ref.IsNull());
    EXPECT_EQ(open<cadhost::BlockReference>(ref)->position().y, 20.0);
    CKdObjectId none;
    EXPECT_EQ(CKdDraw::CreateNewXRef(L"TK2", missing, CKmPoint3d(), CKmScale3d(1, 1, 1), 0.0, &none), 0);
    EXPECT_TRUE(none.IsNull());
}

TEST_F(BlockFiles, TitleBlockAttachedOnEverySheet)
{
    // Each sheet of a drawing attaches "TK" again: one definition, one reference a sheet.
    CKdObjectId first, second, third;
    EXPECT_EQ(CKdDraw::CreateNewXRef(L"TK", path, CKmPoint3d(0, 0, 0), CKmScale3d(1, 1, 1), 0.0, &first), 1);
    EXPECT_EQ(CKdDraw::CreateNewXRef(L"TK", path, CKmPoint3d(500, 0, 0), CKmScale3d(1, 1, 1), 0.0, &second), 1);
    EXPECT_EQ(CKdDraw::CreateNewXRef(L"TK", path, CKmPoint3d(1000, 0, 0), CKmScale3d(1, 1, 1), 0.0, &third), 1);
    ASSERT_FALSE(second.IsNull());
    ASSERT_FALSE(third.IsNull());
    EXPECT_NE(first, second);
    EXPECT_EQ(open<cadhost::BlockReference>(first)->blockId(), open<cadhost::BlockReference>(third)->blockId());
    EXPECT_EQ(open<cadhost::BlockReference>(third)->position().x, 1000.0);
    EXPECT_EQ(count(cadhost::ObjectType::BlockReference), 3);
    EXPECT_EQ(printed(), CString());
}

TEST_F(BlockFiles, TitleBlockNameOnAnotherFileIsRefusedWithAMessage)
{
    CKdObjectId ref;
    ASSERT_EQ(CKdDraw::CreateNewXRef(L"TK", path, CKmPoint3d(), CKmScale3d(1, 1, 1), 0.0, &ref), 1);
    cadhost::Database other;
    other.appendEntity(other.modelSpaceId(), std::make_unique<cadhost::CircleEntity>(cadhost::Point3{}, 3.0));
    const auto otherFile = folder / "blockfile_other.dxf";
    ASSERT_EQ(other.saveAs(otherFile), cadhost::DbStatus::Ok);
    CKdObjectId refused;
    EXPECT_EQ(CKdDraw::CreateNewXRef(L"TK", CString(otherFile.string()), CKmPoint3d(), CKmScale3d(1, 1, 1), 0.0,
                                     &refused),
              0);
    EXPECT_TRUE(refused.IsNull());
    EXPECT_EQ(count(cadhost::ObjectType::BlockReference), 1);
    EXPECT_NE(printed().Find(L"TK"), -1);
    EXPECT_NE(printed().Find(CString(otherFile.string())), -1);
}

TEST_F(BlockFiles, SelfInsertingBlockFileIsRefusedWithItsName)
{
    // Block "A" inserts itself: nothing comes in, and the message names the file.
    const auto cyclic = folder / "blockfile_cycle.dxf";
    std::ofstream(cyclic) << "  0\nSECTION\n  2\nBLOCKS\n  0\nBLOCK\n  2\nA\n 10\n0.0\n 20\n0.0\n 30\n0.0\n"
                             "  0\nINSERT\n  2\nA\n 10\n1.0\n 20\n0.0\n 30\n0.0\n  0\nENDBLK\n  0\nENDSEC\n  0\nEOF\n";
    CKdObjectId block;
    EXPECT_EQ(CKdDraw::InsertBlock(L"TK", CString(cyclic.string()), L"A", &block), 0);
    EXPECT_TRUE(block.IsNull());
    EXPECT_TRUE(CKdDraw::GetBlockId(L"TK").IsNull());
    EXPECT_NE(printed().Find(CString(cyclic.string())), -1);
    CKdObjectId ref;
    EXPECT_EQ(CKdDraw::CreateNewXRef(L"TK", CString(cyclic.string()), CKmPoint3d(), CKmScale3d(1, 1, 1), 0.0, &ref), 0);
    EXPECT_EQ(count(cadhost::ObjectType::BlockReference), 0);
}

TEST_F(BlockFiles, WindowsDrawingNamesAreReadAsDxf)
{
    // A path written on Windows: backslashes, and a ".dwg" name for the DXF file.
    CString windowsPath = CString(file.parent_path().string()) + L"\\" + CString(file.stem().string()) + L".dwg";
    windowsPath.Replace(L'/', L'\\');
    CKdObjectId ref;
    EXPECT_EQ(CKdDraw::CreateNewXRef(L"TK", windowsPath, CKmPoint3d(), CKmScale3d(1, 1, 1), 0.0, &ref), 1);
    EXPECT_FALSE(ref.IsNull());
}

TEST_F(DrawTables, ClonedLayoutBecomesCurrentAndModelSpaceComesBack)
{
    ASSERT_EQ(CKdDraw::IsModeSpace(), 1);
    cadhost::ObjectId layout, block;
    CKdTable::CloneLayout(layout, block, L"Layout1");
    ASSERT_FALSE(layout.isNull());
    EXPECT_EQ(CKdDraw::GetActiveLayoutBlockRecordId().ConvertTo(), block);
    EXPECT_EQ(CKdDraw::IsModeSpace(), 0);
    EXPECT_EQ(db().getVar(L"CTAB"), CString(L"Layout2"));
    EXPECT_EQ(CKdDraw::ActiveModeSpace(), 1);
    EXPECT_EQ(CKdDraw::IsModeSpace(), 1);
}

TEST_F(DrawTables, EntityByLayerSettings)
{
    CKdDraw draw;
    const int colour = db().cecolor();
    draw.SetEntityByLayer(false, false, true);
    EXPECT_EQ(db().cecolor(), colour);
    draw.SetEntityByLayer(true, true, false);
    EXPECT_EQ(db().cecolor(), 256);
    EXPECT_EQ(db().celtype(), db().byLayerLinetype());
}

#include "BlockReference.h"
#include "CurveEntities.h"
#include "Database.h"
#include "DxfReader.h"
#include "DxfWriter.h"
#include "HatchEntity.h"
#include "SampleDrawing.h"
#include "SymbolRecords.h"
#include "TextEntities.h"
#include "RowName.h"

#include <RowName.h>
#include <TestFolder.h>

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

using namespace cadhost;

namespace {

std::map<ObjectType, int> countKinds(const Database& db, ObjectId block)
{
    std::map<ObjectType, int> n;
    for (ObjectId id : db.entityIds(block))
        ++n[db.object(id)->type()];
    return n;
}

class TitleBlockFile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        path = test::outputFolder() / ("tk_" + name + ".dxf");
        test::writeTitleBlock(path);
    }
    std::filesystem::path path;
};

} // namespace

TEST_F(TitleBlockFile, ReadsWhatTheWriterWrote)
{
    Database db;
    ASSERT_EQ(db.readDxfFile(path), DbStatus::Ok);
    auto n = countKinds(db, db.modelSpaceId());
    EXPECT_EQ(n[ObjectType::Polyline], 2);
    EXPECT_EQ(n[ObjectType::Line], 2);
    EXPECT_EQ(n[ObjectType::Text], 1);
    EXPECT_EQ(n[ObjectType::MText], 1);
    EXPECT_EQ(n[ObjectType::BlockReference], 1);
    const ObjectId frame = db.layers().getAt(L"KW-图框");
    ASSERT_FALSE(frame.isNull());
    EXPECT_EQ(db.open<LayerRecord>(frame)->colorIndex(), 2);
    bool foundTitle = false;
    for (ObjectId id : db.entityIds(db.modelSpaceId())) {
        if (const auto* t = db.open<TextEntity>(id)) {
            foundTitle = t->textString() == CString(L"连续刚构箱梁 一般构造图");
            EXPECT_EQ(t->layerId(), frame);
            EXPECT_NEAR(t->alignmentPoint().x, 325, 1e-9);
        }
    }
    EXPECT_TRUE(foundTitle);
    const ObjectId logo = db.blocks().getAt(L"TK-LOGO");
    ASSERT_FALSE(logo.isNull());
    EXPECT_TRUE(db.hasAttributeDefinitions(logo));
}

TEST_F(TitleBlockFile, InsertsABlockOfTheFileUnderANewName)
{
    Database side;
    ASSERT_EQ(side.readDxfFile(path), DbStatus::Ok);
    Database db;
    DbStatus status;
    const ObjectId id = db.insertBlock(L"LOGO2", side, L"tk-logo", &status);
    ASSERT_FALSE(id.isNull()) << static_cast<int>(status);
    EXPECT_EQ(db.entityIds(id).size(), 2u);
    EXPECT_TRUE(db.insertBlock(L"LOGO3", side, L"NOSUCH", &status).isNull());
    EXPECT_EQ(status, DbStatus::NotFound);
    EXPECT_TRUE(db.insertBlock(L"LOGO2", side, L"TK-LOGO", &status).isNull());
    EXPECT_EQ(status, DbStatus::DuplicateName);
}

TEST_F(TitleBlockFile, InsertsTheWholeFileTransformed)
{
    Database side;
    ASSERT_EQ(side.readDxfFile(path), DbStatus::Ok);
    Database db;
    ASSERT_EQ(db.insertDatabase(side, Matrix3::translation({1000, 0, 0})), DbStatus::Ok);
    EXPECT_EQ(db.entityIds(db.modelSpaceId()).size(), 7u);
    const Extents3 ext = [&] {
        Extents3 e;
        for (ObjectId id : db.entityIds(db.modelSpaceId()))
            e.add(db.open<Entity>(id)->geomExtents(db));
        return e;
    }();
    EXPECT_NEAR(ext.minPoint().x, 1000, 1e-6);
    EXPECT_FALSE(db.layers().getAt(L"KW-图框").isNull());
}

TEST_F(TitleBlockFile, AttachedReferenceIsBoundIntoTheSavedFile)
{
    Database db;
    const ObjectId tk = db.attachXref(L"TK", path);
    ASSERT_FALSE(tk.isNull());
    EXPECT_TRUE(db.open<BlockRecord>(tk)->isFromExternalReference());
    db.appendEntity(db.modelSpaceId(), std::make_unique<BlockReference>(tk, Point3{0, 0, 0}));
    const auto out = test::outputFolder() / "bound_xref.dxf";
    ASSERT_EQ(db.saveAs(out), DbStatus::Ok);
    std::ofstream(test::outputFolder() / "bound_xref.counts") << "Model INSERT 1\n";
    // The saved file alone holds the title block's content.
    std::filesystem::remove(path);
    Database back;
    ASSERT_EQ(back.readDxfFile(out), DbStatus::Ok);
    const ObjectId bound = back.blocks().getAt(L"TK");
    ASSERT_FALSE(bound.isNull());
    EXPECT_EQ(back.entityIds(bound).size(), 7u);
}

TEST_F(TitleBlockFile, DwgNameWithBackslashesFindsTheDxfFile)
{
    Database db;
    std::string windows = (path.parent_path() / path.stem()).string() + ".DWG";
    for (char& c : windows)
        if (c == '/')
            c = '\\';
    ASSERT_EQ(db.readDxfFile(windows), DbStatus::Ok);
    EXPECT_EQ(db.entityIds(db.modelSpaceId()).size(), 7u);
}

TEST(DxfReader, DamagedOrMissingFilesFailCleanly)
{
    Database db;
    EXPECT_EQ(db.readDxfFile("/no/such/drawing.dxf"), DbStatus::FileNotFound);
    const TestFolder folder;
    const auto dir = folder.path();
    std::ofstream(dir / "garbage.txt") << "this is not a drawing\n";
    EXPECT_EQ(db.readDxfFile(dir / "garbage.txt"), DbStatus::BadFile);
    std::ofstream(dir / "odd.txt") << "  0\nSECTION\n  2\n";
    EXPECT_EQ(db.readDxfFile(dir / "odd.txt"), DbStatus::BadFile);
    EXPECT_EQ(db.entityIds(db.modelSpaceId()).size(), 0u);
    EXPECT_TRUE(db.attachXref(L"TK", dir / "garbage.txt").isNull());
    EXPECT_TRUE(db.blocks().getAt(L"TK").isNull());
}

TEST(DxfReader, ReadsBackEveryKindOfTheSampleDrawing)
{
    Database db;
    test::buildAllKinds(db);
    DxfWriter writer(db);
    Database back;
    ASSERT_EQ(DxfReader(back).read(writer.write()), DbStatus::Ok);
    auto before = countKinds(db, db.modelSpaceId());
    auto after = countKinds(back, back.modelSpaceId());
    for (ObjectType t : {ObjectType::Point, ObjectType::Line, ObjectType::Circle, ObjectType::Arc,
                         ObjectType::Ellipse, ObjectType::Polyline, ObjectType::Solid, ObjectType::Text,
                         ObjectType::MText, ObjectType::Hatch, ObjectType::MInsertBlock})
        EXPECT_EQ(after[t], before[t]) << static_cast<int>(t);
    // Dimensions come back as references of their pictures.
    EXPECT_EQ(after[ObjectType::BlockReference], before[ObjectType::BlockReference] + before[ObjectType::Dimension]);
}

namespace {

std::filesystem::path fixture(const char* name)
{
    return std::filesystem::path(CADHOST_SOURCE_DIR) / "tests/fixtures" / name;
}

struct RefusedFile
{
    const char* name;
    const char* file;
    DbStatus status;
};

class RefusedDrawingFile : public ::testing::TestWithParam<RefusedFile>
{
};

} // namespace

TEST_P(RefusedDrawingFile, LeavesTheDatabaseAsItWas)
{
    Database db;
    const size_t layers = db.recordIds(db.layers()).size();
    const size_t blocks = db.recordIds(db.blocks()).size();
    EXPECT_EQ(db.readDxfFile(fixture(GetParam().file)), GetParam().status);
    EXPECT_TRUE(db.entityIds(db.modelSpaceId()).empty());
    EXPECT_EQ(db.recordIds(db.layers()).size(), layers);
    EXPECT_EQ(db.recordIds(db.blocks()).size(), blocks);
    EXPECT_TRUE(db.attachXref(L"TK", fixture(GetParam().file)).isNull());
}

INSTANTIATE_TEST_SUITE_P(
    Damaged, RefusedDrawingFile,
    ::testing::Values(RefusedFile{"BlockInsertsItself", "cycle_self.dxf", DbStatus::ReferenceCycle},
                      RefusedFile{"TwoBlocksInsertEachOther", "cycle_pair.dxf", DbStatus::ReferenceCycle},
                      RefusedFile{"NoEndOfFile", "truncated_no_eof.dxf", DbStatus::Truncated},
                      RefusedFile{"NoEndOfSection", "truncated_no_endsec.dxf", DbStatus::Truncated},
                      RefusedFile{"NoEndOfBlock", "truncated_no_endblk.dxf", DbStatus::Truncated},
                      RefusedFile{"CodeWithoutValue", "truncated_in_value.dxf", DbStatus::BadFile},
                      RefusedFile{"NanArcAngle", "nan_arc.dxf", DbStatus::NotFinite},
                      RefusedFile{"InfiniteArcAngle", "inf_arc_whole.dxf", DbStatus::NotFinite}),
    RowName());

TEST(DxfReader, NestedBlocksWithoutCycleAreRead)
{
    Database db;
    ASSERT_EQ(db.readDxfFile(fixture("nested_ok.dxf")), DbStatus::Ok);
    EXPECT_EQ(db.entityIds(db.modelSpaceId()).size(), 2u);
    EXPECT_EQ(db.entityIds(db.blocks().getAt(L"A")).size(), 2u);
}

// A reference attached to one new drawing after another follows its file:
// the same file gives the same block, another drawing written in its place
// (resized, touched, or renamed over it) gives that drawing's content.
TEST_F(TitleBlockFile, ReferenceAttachedAgainFollowsItsFile)
{
    struct Step
    {
        const char* name;
        std::filesystem::path source; // written over the file first; empty: left as it is
        bool renamedOver;
        size_t entities;
    };
    const std::filesystem::path titleBlock = test::outputFolder() / "tk_copy.dxf";
    std::filesystem::copy_file(path, titleBlock, std::filesystem::copy_options::overwrite_existing);
    const Step steps[] = {
        {"First", {}, false, 7},
        {"Unchanged", {}, false, 7},
        {"OtherDrawing", fixture("nested_ok.dxf"), false, 2},
        {"TitleBlockRenamedOver", titleBlock, true, 7},
    };
    for (const Step& step : steps) {
        if (!step.source.empty()) {
            const std::filesystem::path written = step.renamedOver ? std::filesystem::path(path.string() + ".new") : path;
            std::filesystem::copy_file(step.source, written, std::filesystem::copy_options::overwrite_existing);
            if (step.renamedOver)
                std::filesystem::rename(written, path);
        }
        Database db;
        const ObjectId tk = db.attachXref(L"TK", path);
        ASSERT_FALSE(tk.isNull()) << step.name;
        EXPECT_EQ(db.entityIds(tk).size(), step.entities) << step.name;
    }
}

TEST(DxfReader, NamesOfBoundReferencesAreKept)
{
    // Files exported with bound references name layers and blocks "TK|...".
    Database db;
    ASSERT_EQ(db.readDxfFile(fixture("bound_names.dxf")), DbStatus::Ok);
    const ObjectId layer = db.layers().getAt(L"TK|KW-图框");
    ASSERT_FALSE(layer.isNull());
    EXPECT_EQ(db.open<LayerRecord>(layer)->colorIndex(), 3);
    const ObjectId logo = db.blocks().getAt(L"TK|LOGO");
    ASSERT_FALSE(logo.isNull());
    ASSERT_EQ(db.entityIds(logo).size(), 1u);
    EXPECT_EQ(db.open<Entity>(db.entityIds(logo)[0])->layerId(), layer);
    const auto model = countKinds(db, db.modelSpaceId());
    EXPECT_EQ(model.at(ObjectType::Line), 1);
    EXPECT_EQ(model.at(ObjectType::BlockReference), 1);
    for (ObjectId id : db.entityIds(db.modelSpaceId())) {
        if (db.object(id)->type() == ObjectType::Line) {
            EXPECT_EQ(db.open<Entity>(id)->layerId(), layer);
        }
    }

    // Inserted into another drawing, the names stay as they are.
    Database sheet;
    const ObjectId tk = sheet.attachXref(L"TK", fixture("bound_names.dxf"));
    ASSERT_FALSE(tk.isNull());
    EXPECT_FALSE(sheet.layers().getAt(L"TK|KW-图框").isNull());
    EXPECT_FALSE(sheet.blocks().getAt(L"TK|LOGO").isNull());
}

struct CaretText
{
    const char* name;
    const wchar_t* text;
    const char* written;  // how the value line reads in the file
};

class TextWithCaret : public ::testing::TestWithParam<CaretText>
{
};

TEST_P(TextWithCaret, IsEscapedAndReadBack)
{
    const CaretText& c = GetParam();
    Database db;
    auto text = std::make_unique<TextEntity>();
    text->setTextString(c.text);
    text->setHeight(3.5);
    ASSERT_FALSE(db.appendEntity(db.modelSpaceId(), std::move(text)).isNull());
    auto mtext = std::make_unique<MTextEntity>();
    mtext->setContents(c.text);
    mtext->setTextHeight(3.5);
    mtext->setLocation({0, 10, 0});
    ASSERT_FALSE(db.appendEntity(db.modelSpaceId(), std::move(mtext)).isNull());

    const std::string file = DxfWriter(db).write();
    EXPECT_NE(file.find(std::string("\n") + c.written + "\n"), std::string::npos) << c.written;
    Database back;
    ASSERT_EQ(DxfReader(back).read(file), DbStatus::Ok);
    int texts = 0;
    for (ObjectId id : back.entityIds(back.modelSpaceId())) {
        if (const auto* t = back.open<TextEntity>(id)) {
            EXPECT_EQ(t->textString(), CString(c.text));
            ++texts;
        } else if (const auto* m = back.open<MTextEntity>(id)) {
            EXPECT_EQ(m->contents(), CString(c.text));
            ++texts;
        }
    }
    EXPECT_EQ(texts, 2);

    // ezdxf (the audit after this test) gives the same texts back.
    std::ofstream(test::outputFolder() / ("caret_" + std::string(c.name) + ".texts"))
        << "TEXT " << CString(c.text).ToUtf8() << "\nMTEXT " << CString(c.text).ToUtf8() << "\n";
    ASSERT_EQ(db.saveAs(test::outputFolder() / ("caret_" + std::string(c.name) + ".dxf")), DbStatus::Ok);
}

INSTANTIATE_TEST_SUITE_P(Cases, TextWithCaret,
                         ::testing::Values(CaretText{"Exponent", L"^10", "^ 10"},
                                           CaretText{"NoteWithExponent", L"设^10厘米", "设^ 10厘米"},
                                           CaretText{"StackedTolerance", L"X{\\H0.7x;\\S1.8^;}", "X{\\H0.7x;\\S1.8^ ;}"},
                                           CaretText{"TableHead", L"m{\\H0.7x;\\S3^;}", "m{\\H0.7x;\\S3^ ;}"},
                                           CaretText{"SeveralCarets", L"^^a^b", "^ ^ a^ b"},
                                           CaretText{"Tab", L"a\tb", "a^Ib"}),
                         RowName());

TEST(Database, BarOnlyBetweenTwoPartsOfAName)
{
    Database db;
    EXPECT_FALSE(db.addBlock(L"TK|LOGO").isNull());
    DbStatus status = DbStatus::Ok;
    EXPECT_TRUE(db.addBlock(L"|LOGO", {}, {}, &status).isNull());
    EXPECT_EQ(status, DbStatus::InvalidName);
    EXPECT_TRUE(db.addBlock(L"TK|", {}, {}, &status).isNull());
}

TEST(Database, ReferenceThatClosesACycleIsRefused)
{
    Database db;
    const ObjectId a = db.addBlock(L"A");
    const ObjectId b = db.addBlock(L"B");
    const ObjectId c = db.addBlock(L"C");
    ASSERT_FALSE(db.appendEntity(a, std::make_unique<BlockReference>(b)).isNull());
    ASSERT_FALSE(db.appendEntity(b, std::make_unique<BlockReference>(c)).isNull());
    DbStatus status = DbStatus::Ok;
    EXPECT_TRUE(db.appendEntity(c, std::make_unique<BlockReference>(a), &status).isNull());
    EXPECT_EQ(status, DbStatus::ReferenceCycle);
    EXPECT_TRUE(db.appendEntity(a, std::make_unique<BlockReference>(a), &status).isNull());
    EXPECT_EQ(status, DbStatus::ReferenceCycle);
    EXPECT_TRUE(db.appendEntity(db.modelSpaceId(), std::make_unique<BlockReference>(db.modelSpaceId())).isNull());
    // A second reference of the same block is no cycle.
    EXPECT_FALSE(db.appendEntity(a, std::make_unique<BlockReference>(c)).isNull());
    EXPECT_FALSE(db.appendEntity(db.modelSpaceId(), std::make_unique<BlockReference>(a)).isNull());
}

TEST(Database, RestoringAReferenceThatWouldCloseACycleIsRefused)
{
    Database db;
    const ObjectId a = db.addBlock(L"A");
    const ObjectId b = db.addBlock(L"B");
    const ObjectId aInB = db.appendEntity(b, std::make_unique<BlockReference>(a));
    ASSERT_FALSE(aInB.isNull());
    ASSERT_TRUE(db.erase(aInB));
    ASSERT_FALSE(db.appendEntity(a, std::make_unique<BlockReference>(b)).isNull());
    EXPECT_FALSE(db.erase(aInB, false));
    EXPECT_EQ(db.open<BlockReference>(aInB), nullptr);
    EXPECT_TRUE(db.blockReferenceIds(a).empty());
    // Without the cycle it comes back.
    const ObjectId c = db.addBlock(L"C");
    const ObjectId cInB = db.appendEntity(b, std::make_unique<BlockReference>(c));
    ASSERT_TRUE(db.erase(cInB));
    EXPECT_TRUE(db.erase(cInB, false));
    // What the database holds is still written and read back.
    Database back;
    EXPECT_EQ(DxfReader(back).read(DxfWriter(db).write()), DbStatus::Ok);
}

TEST(Database, AppendedReferenceKeepsItsBlock)
{
    Database db;
    const ObjectId a = db.addBlock(L"A");
    const ObjectId b = db.addBlock(L"B");
    ASSERT_FALSE(db.appendEntity(a, std::make_unique<BlockReference>(b)).isNull());
    auto ref = std::make_unique<BlockReference>(b);
    EXPECT_TRUE(ref->setBlockId(a));
    EXPECT_EQ(ref->blockId(), a);
    EXPECT_TRUE(ref->setBlockId(b));
    const ObjectId bInModel = db.appendEntity(db.modelSpaceId(), std::move(ref));
    ASSERT_FALSE(bInModel.isNull());
    const ObjectId other = db.appendEntity(db.modelSpaceId(), std::make_unique<BlockReference>(a));
    // Pointing an appended reference of B (inside A) at A would make A insert itself.
    auto* inA = db.open<BlockReference>(db.entityIds(a)[0]);
    EXPECT_FALSE(inA->setBlockId(a));
    EXPECT_EQ(inA->blockId(), b);
    EXPECT_FALSE(db.open<BlockReference>(other)->setBlockId(b));
    EXPECT_EQ(db.blockReferenceIds(b).size(), 2u);
    Database back;
    EXPECT_EQ(DxfReader(back).read(DxfWriter(db).write()), DbStatus::Ok);
}

TEST(Database, EntitiesWithNonFiniteValuesAreRefused)
{
    const double nan = std::nan("");
    const double inf = HUGE_VAL;
    Database db;
    DbStatus status = DbStatus::Ok;
    EXPECT_TRUE(db.appendEntity(db.modelSpaceId(), std::make_unique<ArcEntity>(Point3{}, 5.0, nan, 1.0), &status)
                    .isNull());
    EXPECT_EQ(status, DbStatus::NotFinite);
    auto bulged = std::make_unique<PolylineEntity>();
    bulged->addVertex({0, 0, 0}, nan);
    bulged->addVertex({10, 0, 0});
    EXPECT_TRUE(db.appendEntity(db.modelSpaceId(), std::move(bulged)).isNull());
    auto far = std::make_unique<PolylineEntity>();
    far->addVertex({0, 0, 0});
    far->addVertex({inf, 0, 0});
    EXPECT_TRUE(db.appendEntity(db.modelSpaceId(), std::move(far)).isNull());
    auto hatch = std::make_unique<HatchEntity>();
    hatch->appendLoop({{0, 0, 0}, {10, 0, nan}, {10, 10, 0}});
    EXPECT_TRUE(db.appendEntity(db.modelSpaceId(), std::move(hatch)).isNull());
    EXPECT_TRUE(db.entityIds(db.modelSpaceId()).empty());

    // What did enter keeps the header extents ordered.
    db.appendEntity(db.modelSpaceId(), std::make_unique<ArcEntity>(Point3{}, 5.0, 1e300, 1.0));
    const std::string text = DxfWriter(db).write();
    EXPECT_EQ(text.find("nan"), std::string::npos);
    Database back;
    ASSERT_EQ(DxfReader(back).read(text), DbStatus::Ok);
}

TEST(Geometry, ArcExtentsOfNonFiniteOrHugeAnglesStayFinite)
{
    EXPECT_FALSE(arcExtents({}, 5.0, std::nan(""), 1.0).isValid());
    const Extents3 huge = arcExtents({}, 5.0, 1e300, 1e300);
    ASSERT_TRUE(huge.isValid());
    EXPECT_DOUBLE_EQ(huge.maxPoint().x, 5.0);
    const Extents3 far = arcExtents({}, 5.0, 1e18, 0.5);
    ASSERT_TRUE(far.isValid());
    EXPECT_LE(far.maxPoint().x, 5.0 + 1e-9);
}

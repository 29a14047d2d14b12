#include "BlockReference.h"
#include "CurveEntities.h"
#include "Database.h"
#include "DxfReader.h"
#include "DxfWriter.h"
#include "SampleDrawing.h"
#include "SymbolRecords.h"
#include "TextEntities.h"

#include <gtest/gtest.h>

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
    const auto dir = test::outputFolder();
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

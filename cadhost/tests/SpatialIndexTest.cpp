#include "Database.h"
#include "BlockReference.h"
#include "CurveEntities.h"
#include "Dimension.h"
#include "SymbolRecords.h"
#include "TextEntities.h"

#include <gtest/gtest.h>

#include <utility>

using namespace cadhost;

namespace {

ObjectId addLine(Database& db, Point3 a, Point3 b)
{
    return db.appendEntity(db.modelSpaceId(), std::make_unique<LineEntity>(a, b));
}

// What a scan of the block finds in the area: the index must say the same.
std::vector<ObjectId> scanned(const Database& db, const Extents3& area)
{
    std::vector<ObjectId> out;
    for (ObjectId id : db.entityIds(db.modelSpaceId())) {
        const Extents3 e = db.open<Entity>(id)->geomExtents(db);
        if (e.isValid() && e.minPoint().x <= area.maxPoint().x && area.minPoint().x <= e.maxPoint().x &&
            e.minPoint().y <= area.maxPoint().y && area.minPoint().y <= e.maxPoint().y)
            out.push_back(id);
    }
    return out;
}

struct AreaCase
{
    const char* name;
    Extents3 area;
};

class SpatialQuery : public ::testing::TestWithParam<AreaCase>
{
};

} // namespace

// Small lines in a grid, long lines across it and a point far out; the index
// answers each area as a scan does, in drawing order, also after entities
// moved, were erased, restored or appended once the index was made.
TEST_P(SpatialQuery, FindsWhatAScanFinds)
{
    const Extents3& area = GetParam().area;
    Database db;
    std::vector<ObjectId> grid;
    for (int i = 0; i < 30; ++i)
        for (int j = 0; j < 30; ++j)
            grid.push_back(addLine(db, {7.0 * i, 5.0 * j, 0}, {7.0 * i + 3.0, 5.0 * j + 1.0, 0}));
    addLine(db, {-500, 40, 0}, {900, 41, 0});
    addLine(db, {100, -3000, 0}, {101, 3000, 0});
    addLine(db, {1e9, 1e9, 0}, {1e9, 1e9, 0});
    EXPECT_EQ(db.entityIdsIn(db.modelSpaceId(), area), scanned(db, area)) << "as made";

    db.open<Entity>(grid[10])->transformBy(Matrix3::translation({40.0, 33.0, 0}));
    db.open<Entity>(grid[500])->transformBy(Matrix3::translation({-2000.0, 0, 0}));
    db.erase(grid[20]);
    db.erase(grid[21]);
    db.erase(grid[21], false);
    addLine(db, {60, 60, 0}, {75, 62, 0});
    EXPECT_EQ(db.entityIdsIn(db.modelSpaceId(), area), scanned(db, area)) << "after changes";
}

INSTANTIATE_TEST_SUITE_P(
    Areas, SpatialQuery,
    ::testing::Values(AreaCase{"SmallInside", Extents3({20, 20, 0}, {30, 26, 0})},
                      AreaCase{"TouchingAnEnd", Extents3({3, 1, 0}, {3, 1, 0})},
                      AreaCase{"OnTheLongLines", Extents3({99, 39, 0}, {102, 42, 0})},
                      AreaCase{"WholeGrid", Extents3({-10, -10, 0}, {220, 160, 0})},
                      AreaCase{"WherePartsMoved", Extents3({30, 30, 0}, {90, 70, 0})},
                      AreaCase{"FarOut", Extents3({-3000, -10, 0}, {-1900, 200, 0})},
                      AreaCase{"Empty", Extents3({5000, 5000, 0}, {5001, 5001, 0})},
                      AreaCase{"Everything", Extents3({-1e12, -1e12, 0}, {1e12, 1e12, 0})}),
    [](const ::testing::TestParamInfo<AreaCase>& info) { return std::string(info.param.name); });

// A question about a small area reads the entities near it, however many
// lie elsewhere in the block.
TEST(SpatialIndex, AQuestionReadsOnlyWhatLiesNearItsArea)
{
    const auto examined = [](int elsewhere) {
        Database db;
        for (int i = 0; i < 5; ++i)
            addLine(db, {10.0 * i, 0, 0}, {10.0 * i + 4.0, 2.0, 0});
        for (int i = 0; i < elsewhere; ++i)
            addLine(db, {1000.0 + 9.0 * (i % 100), 50.0 * (i / 100), 0}, {1004.0 + 9.0 * (i % 100), 50.0 * (i / 100), 0});
        db.entityIdsIn(db.modelSpaceId(), Extents3({0, 0, 0}, {1, 1, 0})); // the index is made
        const std::uint64_t before = db.entitiesExamined();
        EXPECT_EQ(db.entityIdsIn(db.modelSpaceId(), Extents3({12, 1, 0}, {25, 3, 0})).size(), 2u);
        return db.entitiesExamined() - before;
    };
    const std::uint64_t few = examined(100);
    EXPECT_EQ(examined(10000), few);
    EXPECT_LE(few, 5u);
}

namespace {

ObjectId addText(Database& db, Point3 at)
{
    auto text = std::make_unique<TextEntity>();
    text->setTextString(L"N12");
    text->setPosition(at);
    text->setHeight(2.5);
    return db.appendEntity(db.modelSpaceId(), std::move(text));
}

ObjectId addDimension(Database& db, double x, double y, double length)
{
    auto dim = std::make_unique<Dimension>(DimensionKind::Aligned);
    dim->xLine1 = {x, y, 0};
    dim->xLine2 = {x + length, y, 0};
    dim->dimLine = {x + length / 2.0, y - 10, 0};
    return db.appendEntity(db.modelSpaceId(), std::move(dim));
}

bool meets(const Extents3& e, const Extents3& area)
{
    return e.isValid() && e.minPoint().x <= area.maxPoint().x && area.minPoint().x <= e.maxPoint().x &&
           e.minPoint().y <= area.maxPoint().y && area.minPoint().y <= e.maxPoint().y;
}

// The texts and dimensions whose text meets the area, by a scan of the block.
std::vector<ObjectId> scannedTexts(const Database& db, const Extents3& area)
{
    std::vector<ObjectId> out;
    for (ObjectId id : db.entityIds(db.modelSpaceId())) {
        const auto* entity = db.open<Entity>(id);
        Extents3 e;
        if (entity->type() == ObjectType::Text || entity->type() == ObjectType::MText)
            e = entity->geomExtents(db);
        else if (const auto* dim = db.open<Dimension>(id))
            e = dim->textExtents(db);
        if (meets(e, area))
            out.push_back(id);
    }
    return out;
}

} // namespace

// The index of texts answers as a scan of the texts and the dimensions'
// texts, lines left out, also after texts moved, dimensions' texts moved,
// entities erased and appended once it was made.
TEST(SpatialIndex, TextsInAnAreaAsAScanOfTheirTexts)
{
    Database db;
    std::vector<ObjectId> texts, dims;
    for (int i = 0; i < 12; ++i) {
        texts.push_back(addText(db, {25.0 * i, 0, 0}));
        dims.push_back(addDimension(db, 25.0 * i, 40.0, 20.0));
        addLine(db, {25.0 * i, -5, 0}, {25.0 * i + 20.0, 60, 0});
    }
    const Extents3 areas[] = {Extents3({0, -5, 0}, {300, 60, 0}), Extents3({30, 25, 0}, {80, 35, 0}),
                              Extents3({49, 0, 0}, {52, 3, 0}), Extents3({-100, -100, 0}, {-50, -50, 0})};
    for (const Extents3& area : areas)
        EXPECT_EQ(db.textIdsIn(db.modelSpaceId(), area), scannedTexts(db, area)) << "as made";
    db.open<Entity>(texts[2])->transformBy(Matrix3::translation({0.0, 30.0, 0}));
    db.open<Dimension>(dims[3])->setTextPosition({60.0, 2.0, 0});
    db.erase(texts[4]);
    addText(db, {40.0, 28.0, 0});
    addDimension(db, 30.0, 45.0, 10.0);
    for (const Extents3& area : areas)
        EXPECT_EQ(db.textIdsIn(db.modelSpaceId(), area), scannedTexts(db, area)) << "after changes";
}

// Either index made first, the other later: each still follows the lines,
// texts and dimensions moved after both were made, also the ones drawn while
// only the index of texts stood.
TEST(SpatialIndex, BothIndexesFollowWhatMovesWhicheverWasMadeFirst)
{
    const Extents3 areas[] = {Extents3({-5, -5, 0}, {400, 200, 0}), Extents3({0, 0, 0}, {30, 12, 0}),
                              Extents3({150, 100, 0}, {190, 140, 0})};
    for (const bool textsFirst : {true, false}) {
        Database db;
        const ObjectId before = addLine(db, {0, 0, 0}, {10, 2, 0});
        const ObjectId text = addText(db, {5, 5, 0});
        if (textsFirst)
            db.textIdsIn(db.modelSpaceId(), areas[0]);
        else
            db.entityIdsIn(db.modelSpaceId(), areas[0]);
        const ObjectId between = addLine(db, {20, 0, 0}, {28, 3, 0});
        const ObjectId dim = addDimension(db, 0, 20, 15);
        if (textsFirst)
            db.entityIdsIn(db.modelSpaceId(), areas[0]);
        else
            db.textIdsIn(db.modelSpaceId(), areas[0]);
        const ObjectId after = addLine(db, {40, 0, 0}, {44, 1, 0});
        for (const ObjectId moved : {before, between, after, text, dim})
            db.open<Entity>(moved)->transformBy(Matrix3::translation({150.0, 110.0, 0}));
        for (const Extents3& area : areas) {
            EXPECT_EQ(db.entityIdsIn(db.modelSpaceId(), area), scanned(db, area)) << textsFirst;
            EXPECT_EQ(db.textIdsIn(db.modelSpaceId(), area), scannedTexts(db, area)) << textsFirst;
        }
    }
}

// A question about the texts near a small area reads neither the lines
// drawn there nor the texts elsewhere, however many there are.
TEST(SpatialIndex, TextsNearAnAreaReadNeitherLinesNorTextsElsewhere)
{
    const auto examined = [](int more) {
        Database db;
        for (int i = 0; i < 5; ++i)
            addText(db, {20.0 * i, 0, 0});
        for (int i = 0; i < more; ++i) {
            addLine(db, {0.1 * (i % 100), 1.0, 0}, {0.1 * (i % 100) + 30.0, 1.5, 0});
            addText(db, {1000.0 + 20.0 * (i % 100), 20.0 * (i / 100), 0});
        }
        db.textIdsIn(db.modelSpaceId(), Extents3({0, 0, 0}, {1, 1, 0})); // the index is made
        const std::uint64_t before = db.entitiesExamined();
        EXPECT_EQ(db.textIdsIn(db.modelSpaceId(), Extents3({21, 0, 0}, {42, 2, 0})).size(), 2u);
        return db.entitiesExamined() - before;
    };
    const std::uint64_t few = examined(100);
    EXPECT_EQ(examined(1000), few);
    EXPECT_LE(few, 5u);
}

// Going back over entities the indexes knew leaves no handle of theirs in
// them: a later question finds what is drawn then, no crash.
TEST(SpatialIndex, RollBackLeavesNoGoneEntityInTheIndexes)
{
    Database db;
    const ObjectId kept = addText(db, {0, 0, 0});
    EXPECT_EQ(db.textIdsIn(db.modelSpaceId(), Extents3({-5, -5, 0}, {50, 50, 0})).size(), 1u);
    const Database::Mark mark = db.mark();
    const ObjectId gone = addText(db, {10, 0, 0});
    db.open<Entity>(gone)->transformBy(Matrix3::translation({1.0, 0, 0})); // queued again
    EXPECT_EQ(db.entityIdsIn(db.modelSpaceId(), Extents3({-5, -5, 0}, {50, 50, 0})).size(), 2u);
    db.open<Entity>(gone)->transformBy(Matrix3::translation({1.0, 0, 0}));
    db.rollBack(mark);
    const ObjectId block = db.addBlock(L"B");
    db.appendEntity(block, std::make_unique<LineEntity>(Point3{10, 0, 0}, Point3{12, 0, 0}));
    EXPECT_EQ(db.textIdsIn(db.modelSpaceId(), Extents3({-5, -5, 0}, {50, 50, 0})), std::vector<ObjectId>{kept});
    EXPECT_EQ(db.entityIdsIn(db.modelSpaceId(), Extents3({-5, -5, 0}, {50, 50, 0})), std::vector<ObjectId>{kept});
}

// Objects are opened by their kind's type tag; a class without a tag of its
// own (a line, a derived reference) is still told apart from its base's kinds.
TEST(SpatialIndex, ObjectsOpenByTheirKind)
{
    Database db;
    const ObjectId line = addLine(db, {0, 0, 0}, {1, 0, 0});
    auto definition = std::make_unique<AttributeDefinition>();
    const ObjectId attdef = db.appendEntity(db.modelSpaceId(), std::move(definition));
    const ObjectId block = db.addBlock(L"B");
    const ObjectId minsert = db.appendEntity(db.modelSpaceId(), std::make_unique<MInsertBlock>(block));
    EXPECT_NE(db.open<Entity>(line), nullptr);
    EXPECT_EQ(db.open<TextEntity>(line), nullptr);
    EXPECT_EQ(db.open<CircleEntity>(line), nullptr);
    EXPECT_NE(std::as_const(db).open<LineEntity>(line), nullptr);
    EXPECT_NE(db.open<TextEntity>(attdef), nullptr);
    EXPECT_EQ(db.open<AttributeEntity>(attdef), nullptr);
    EXPECT_NE(db.open<BlockReference>(minsert), nullptr);
    EXPECT_NE(db.open<MInsertBlock>(minsert), nullptr);
    EXPECT_EQ(db.open<MInsertBlock>(line), nullptr);
    EXPECT_EQ(db.open<Entity>(db.layerZero()), nullptr);
    EXPECT_NE(db.open<LayerRecord>(db.layerZero()), nullptr);
    EXPECT_EQ(db.open<BlockRecord>(db.layerZero()), nullptr);
    EXPECT_NE(db.open<BlockRecord>(block), nullptr);
}

// Entities crowded into the same few cells leave and come back in turns
// (moved away and back, erased and restored, the first, middle and last of
// a cell's entities alike), and thousands of cells fill the table: after
// each turn the index answers as a scan.
TEST(SpatialIndex, CrowdedCellsAnswerAsAScanWhileTheirEntitiesComeAndGo)
{
    Database db;
    std::vector<ObjectId> crowd;
    for (int i = 0; i < 24; ++i)
        crowd.push_back(addLine(db, {0.1 * i, 0.2 * (i % 5), 0}, {0.1 * i + 1.0, 0.2 * (i % 5) + 0.5, 0}));
    const Extents3 areas[] = {Extents3({0, 0, 0}, {1, 1, 0}), Extents3({1.5, 0.3, 0}, {2.2, 0.9, 0}),
                              Extents3({-1e6, -1e6, 0}, {1e6, 1e6, 0}), Extents3({500, 500, 0}, {600, 600, 0})};
    const auto same = [&](const char* when) {
        for (const Extents3& area : areas)
            EXPECT_EQ(db.entityIdsIn(db.modelSpaceId(), area), scanned(db, area)) << when;
    };
    same("as made");
    for (int turn = 0; turn < 3; ++turn) {
        for (int i = turn; i < 24; i += 3)
            db.open<Entity>(crowd[i], true)->transformBy(Matrix3::translation({500.0, 500.0, 0}));
        same("moved away");
        for (int i = 23 - turn; i >= 0; i -= 4)
            db.erase(crowd[i], !db.open<Entity>(crowd[i], true)->isErased());
        same("erased or restored");
        for (int i = turn; i < 24; i += 3)
            db.open<Entity>(crowd[i], true)->transformBy(Matrix3::translation({-500.0, -500.0, 0}));
        same("moved back");
    }
    for (int i = 0; i < 3000; ++i)
        addLine(db, {9.0 * (i % 60) - 200.0, 9.0 * (i / 60) - 200.0, 0},
                {9.0 * (i % 60) - 198.0, 9.0 * (i / 60) - 197.0, 0});
    same("among thousands of cells");
}

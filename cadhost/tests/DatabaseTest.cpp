#include "Database.h"
#include "BlockReference.h"
#include "CurveEntities.h"
#include "DimStyle.h"
#include "Dimension.h"
#include "Group.h"
#include "Layout.h"
#include "SampleDrawing.h"
#include "SymbolRecords.h"
#include "TextEntities.h"
#include "TextMeasure.h"

#include <RowName.h>

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <utility>

using namespace cadhost;

namespace {
ObjectId addLayer(Database& db, const wchar_t* name, int color, DbStatus* status = nullptr)
{
    auto layer = std::make_unique<LayerRecord>();
    layer->setName(name);
    layer->setColorIndex(color);
    return db.addRecord(std::move(layer), status);
}
} // namespace

TEST(Database, NewDrawingHasStandardRecords)
{
    Database db;
    EXPECT_FALSE(db.layers().getAt(L"0").isNull());
    EXPECT_FALSE(db.linetypes().getAt(L"CONTINUOUS").isNull());
    EXPECT_FALSE(db.textStyles().getAt(L"standard").isNull());
    EXPECT_FALSE(db.dimStyles().getAt(L"Standard").isNull());
    EXPECT_EQ(db.layoutIds().size(), 2u);
    EXPECT_EQ(db.currentSpaceId(), db.modelSpaceId());
}

TEST(Database, RecordNamesAreCaseInsensitiveAndUnique)
{
    Database db;
    DbStatus status;
    const ObjectId id = addLayer(db, L"KW-Dim", 3);
    ASSERT_FALSE(id.isNull());
    EXPECT_EQ(db.layers().getAt(L"kw-dim"), id);
    EXPECT_TRUE(addLayer(db, L"KW-DIM", 5, &status).isNull());
    EXPECT_EQ(status, DbStatus::DuplicateName);
    EXPECT_EQ(db.open<LayerRecord>(id)->colorIndex(), 3);
    EXPECT_TRUE(addLayer(db, L"bad<name", 5, &status).isNull());
    EXPECT_EQ(status, DbStatus::InvalidName);
    EXPECT_TRUE(addLayer(db, L"", 5, &status).isNull());
}

// Each reserved character and a control character anywhere in a name
// refuses it; other punctuation, spaces and Chinese pass, and "|" only
// between two parts.
TEST(Database, RecordNamesRefuseReservedCharacters)
{
    Database db;
    const std::wstring reserved = L"<>/\\\":;?,=`\t";
    for (const wchar_t c : reserved) {
        for (const std::wstring& name : {std::wstring(1, c) + L"a", L"a" + std::wstring(1, c) + L"b"}) {
            DbStatus status = DbStatus::Ok;
            EXPECT_TRUE(addLayer(db, name.c_str(), 1, &status).isNull()) << static_cast<int>(c);
            EXPECT_EQ(status, DbStatus::InvalidName) << static_cast<int>(c);
        }
    }
    for (const wchar_t* name : {L"KW-中心 $_#.1'(a)[b]{c}!@%^&+~", L"TK|LOGO"})
        EXPECT_FALSE(addLayer(db, name, 1).isNull()) << CString(name).ToUtf8();
    for (const wchar_t* name : {L"|LOGO", L"TK|", L"*A"})
        EXPECT_TRUE(addLayer(db, name, 1).isNull()) << CString(name).ToUtf8();
}

struct NameLookupRow
{
    const wchar_t* asked;
    const wchar_t* found;  // the layer it finds, null for none
};

class DatabaseNameLookup : public testing::TestWithParam<NameLookupRow>
{
};

TEST_P(DatabaseNameLookup, FindsTheLayerWhoseNameDiffersOnlyInCase)
{
    Database db;
    const wchar_t* const names[] = {L"KW-Dim", L"KW-Dim2", L"KW-结构", L"A", L"kw_dim"};
    for (const wchar_t* name : names)
        ASSERT_FALSE(addLayer(db, name, 1).isNull()) << name;
    const NameLookupRow& row = GetParam();
    const ObjectId id = db.layers().getAt(row.asked);
    if (row.found == nullptr) {
        EXPECT_TRUE(id.isNull());
        return;
    }
    ASSERT_FALSE(id.isNull());
    EXPECT_EQ(db.open<LayerRecord>(id)->name(), CString(row.found));
}

INSTANTIATE_TEST_SUITE_P(Table, DatabaseNameLookup,
                         testing::Values(NameLookupRow{L"KW-Dim", L"KW-Dim"}, NameLookupRow{L"kw-dIM", L"KW-Dim"},
                                         NameLookupRow{L"KW-DIM2", L"KW-Dim2"}, NameLookupRow{L"kw-结构", L"KW-结构"},
                                         NameLookupRow{L"a", L"A"}, NameLookupRow{L"KW_DIM", L"kw_dim"},
                                         NameLookupRow{L"KW-Di", nullptr}, NameLookupRow{L"KW-Dim3", nullptr},
                                         NameLookupRow{L"KW-结", nullptr}, NameLookupRow{L"", nullptr},
                                         NameLookupRow{L"B", nullptr}));

namespace {

// A drawing with a block "Head" holding a line and a line in model space.
struct MarkedDrawing
{
    Database db;
    ObjectId block = db.addBlock(L"Head");
    ObjectId blockLine = db.appendEntity(block, std::make_unique<LineEntity>(Point3{}, Point3{1, 0, 0}));
    ObjectId modelLine = db.appendEntity(db.modelSpaceId(), std::make_unique<LineEntity>(Point3{}, Point3{1, 0, 0}));
};

struct DefinitionWrite
{
    const char* name;
    std::function<void(MarkedDrawing&)> write;
    bool moves; // the definition mark
};

class DatabaseDefinitionMark : public testing::TestWithParam<DefinitionWrite>
{
};

} // namespace

TEST_P(DatabaseDefinitionMark, MovesWithTheStylesAndBlocksAlone)
{
    MarkedDrawing d;
    const std::uint64_t before = d.db.definitionMark();
    GetParam().write(d);
    EXPECT_EQ(d.db.definitionMark() != before, GetParam().moves);
}

const DefinitionWrite kDefinitionWrites[] = {
    {"TextStyleOpenedForWriting", [](MarkedDrawing& d) { d.db.open<TextStyleRecord>(d.db.textstyle()); }, true},
    {"DimensionStyleOpenedForWriting", [](MarkedDrawing& d) { d.db.open<DimStyleRecord>(d.db.dimstyle()); }, true},
    {"BlockOpenedForWriting", [](MarkedDrawing& d) { d.db.open<BlockRecord>(d.block); }, true},
    {"BlockLineOpenedForWriting", [](MarkedDrawing& d) { d.db.open<LineEntity>(d.blockLine); }, true},
    {"LineAppendedToBlock",
     [](MarkedDrawing& d) { d.db.appendEntity(d.block, std::make_unique<LineEntity>(Point3{}, Point3{0, 1, 0})); },
     true},
    {"BlockLineErased", [](MarkedDrawing& d) { d.db.erase(d.blockLine); }, true},
    {"BlockAdded", [](MarkedDrawing& d) { d.db.addBlock(L"Other"); }, true},
    {"BlockRenamed", [](MarkedDrawing& d) { d.db.renameRecord(d.block, L"Other"); }, true},
    {"RolledBack", [](MarkedDrawing& d) { d.db.rollBack(d.db.mark()); }, true},
    {"TextStyleRead", [](MarkedDrawing& d) { std::as_const(d.db).open<TextStyleRecord>(d.db.textstyle()); }, false},
    {"CurrentTextStyleSet", [](MarkedDrawing& d) { d.db.setTextstyle(d.db.textstyle()); }, false},
    {"LayerAdded", [](MarkedDrawing& d) { addLayer(d.db, L"Other", 1); }, false},
    {"ModelLineOpenedForWriting", [](MarkedDrawing& d) { d.db.open<LineEntity>(d.modelLine); }, false},
    {"ModelLineErased", [](MarkedDrawing& d) { d.db.erase(d.modelLine); }, false},
    {"TextAppendedToModelSpace",
     [](MarkedDrawing& d) { d.db.appendEntity(d.db.modelSpaceId(), std::make_unique<MTextEntity>()); }, false},
};
INSTANTIATE_TEST_SUITE_P(Writes, DatabaseDefinitionMark, testing::ValuesIn(kDefinitionWrites), RowName());

TEST(Database, TwoDatabasesNeverShareADefinitionMark)
{
    Database a;
    Database b;
    const std::uint64_t first = b.definitionMark();
    for (int i = 0; i < 3; ++i)
        a.addBlock(L"*U");
    EXPECT_NE(a.definitionMark(), first);
    EXPECT_NE(a.definitionMark(), b.definitionMark());
}

TEST(Database, ErasedRecordsAreSkippedButStillOpenable)
{
    Database db;
    const ObjectId id = addLayer(db, L"Temp", 1);
    ASSERT_TRUE(db.erase(id));
    EXPECT_TRUE(db.layers().getAt(L"Temp").isNull());
    EXPECT_EQ(db.open<LayerRecord>(id), nullptr);
    EXPECT_NE(db.open<LayerRecord>(id, true), nullptr);
    for (ObjectId other : db.recordIds(db.layers()))
        EXPECT_NE(other, id);
    const ObjectId again = addLayer(db, L"temp", 2);
    EXPECT_FALSE(again.isNull());
    EXPECT_FALSE(db.erase(id, false));  // its name is taken now
    EXPECT_FALSE(db.erase(db.layerZero()));
}

TEST(Database, AppendingGivesCurrentSettingsAndHandlesInOrder)
{
    Database db;
    const ObjectId layer = addLayer(db, L"KW-结构", 4);
    db.setClayer(layer);
    const ObjectId a = db.appendEntity(db.modelSpaceId(), std::make_unique<LineEntity>(Point3{}, Point3{1, 0, 0}));
    const ObjectId b = db.appendEntity(db.modelSpaceId(), std::make_unique<LineEntity>(Point3{}, Point3{2, 0, 0}));
    ASSERT_FALSE(a.isNull());
    EXPECT_EQ(b.handle(), a.handle() + 1);
    const auto* line = db.open<LineEntity>(a);
    EXPECT_EQ(line->layerId(), layer);
    EXPECT_EQ(line->colorIndex(), 256);
    EXPECT_EQ(line->linetypeId(), db.byLayerLinetype());
    EXPECT_EQ(line->ownerId(), db.modelSpaceId());
    EXPECT_EQ(db.open<CircleEntity>(a), nullptr);  // wrong class

    ASSERT_TRUE(db.erase(a));
    EXPECT_EQ(db.open<LineEntity>(a), nullptr);
    EXPECT_EQ(db.entityIds(db.modelSpaceId()).size(), 1u);
}

// Each kind of entity appended without a style of its own gets the current
// one it holds: texts and attributes the text style, dimensions the
// dimension style, other kinds none.
enum class GivenStyle
{
    None,
    Text,
    Dimension
};

struct AppendedKind
{
    const char* name;
    std::unique_ptr<Entity> (*make)();
    GivenStyle given;
};

void PrintTo(const AppendedKind& kind, std::ostream* os) { *os << kind.name; }

const AppendedKind kAppendedKinds[] = {
    {"Line", [] { return std::unique_ptr<Entity>(std::make_unique<LineEntity>(Point3{}, Point3{1, 0, 0})); },
     GivenStyle::None},
    {"Polyline", [] { return std::unique_ptr<Entity>(std::make_unique<PolylineEntity>()); }, GivenStyle::None},
    {"Text", [] { return std::unique_ptr<Entity>(std::make_unique<TextEntity>()); }, GivenStyle::Text},
    {"AttributeDefinition", [] { return std::unique_ptr<Entity>(std::make_unique<AttributeDefinition>()); },
     GivenStyle::Text},
    {"Attribute", [] { return std::unique_ptr<Entity>(std::make_unique<AttributeEntity>()); }, GivenStyle::Text},
    {"MText", [] { return std::unique_ptr<Entity>(std::make_unique<MTextEntity>()); }, GivenStyle::Text},
    {"Dimension", [] { return std::unique_ptr<Entity>(std::make_unique<Dimension>(DimensionKind::Aligned)); },
     GivenStyle::Dimension},
};

class AppendedEntityKind : public ::testing::TestWithParam<AppendedKind>
{
};

TEST_P(AppendedEntityKind, GetsTheCurrentStyleItHolds)
{
    Database db;
    auto textStyle = std::make_unique<TextStyleRecord>();
    textStyle->setName(L"KW-标注");
    const ObjectId text = db.addRecord(std::move(textStyle));
    auto dimensionStyle = std::make_unique<DimStyleRecord>();
    dimensionStyle->setName(L"KW-CM-100.0");
    const ObjectId dimension = db.addRecord(std::move(dimensionStyle));
    ASSERT_TRUE(db.setTextstyle(text));
    ASSERT_TRUE(db.setDimstyle(dimension));

    DbStatus status = DbStatus::NotFound;
    const ObjectId id = db.appendEntity(db.modelSpaceId(), GetParam().make(), &status);
    ASSERT_EQ(status, DbStatus::Ok);
    ObjectId given;
    if (const auto* t = db.open<TextEntity>(id))
        given = t->textStyleId();
    if (const auto* m = db.open<MTextEntity>(id))
        given = m->textStyleId();
    if (const auto* d = db.open<Dimension>(id))
        given = d->dimensionStyleId();
    const GivenStyle expected = GetParam().given;
    EXPECT_EQ(given, expected == GivenStyle::Text ? text : expected == GivenStyle::Dimension ? dimension : ObjectId());
}

INSTANTIATE_TEST_SUITE_P(Kinds, AppendedEntityKind, ::testing::ValuesIn(kAppendedKinds),
                         [](const ::testing::TestParamInfo<AppendedKind>& info) { return std::string(info.param.name); });

// Every real an entity would write is looked at before it is appended: a
// NaN or an infinity in any field of the file is refused, whichever field.
struct ValueRow
{
    const char* name;
    std::function<std::unique_ptr<Entity>()> make;
    bool refused;
};

void PrintTo(const ValueRow& row, std::ostream* os) { *os << row.name; }

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

std::unique_ptr<Entity> Line(Point3 a, Point3 b) { return std::make_unique<LineEntity>(a, b); }

std::unique_ptr<Entity> Polyline(double width, double elevation, PolylineEntity::Vertex v)
{
    auto p = std::make_unique<PolylineEntity>();
    p->setConstantWidth(width);
    p->setElevation(elevation);
    p->addVertex({0, 0, 0});
    p->addVertex({v.x, v.y, 0}, v.bulge);
    return p;
}

std::unique_ptr<Entity> Text(const std::function<void(TextEntity&)>& set)
{
    auto t = std::make_unique<TextEntity>();
    t->setTextString(L"A1");
    t->setHeight(2.5);
    set(*t);
    return t;
}

const ValueRow kValueRows[] = {
    {"LineWhole", [] { return Line({1, 2, 0}, {3, 4, 0}); }, false},
    {"LineStartX", [] { return Line({kNaN, 2, 0}, {3, 4, 0}); }, true},
    {"LineStartZ", [] { return Line({1, 2, kInf}, {3, 4, 0}); }, true},
    {"LineEndY", [] { return Line({1, 2, 0}, {3, -kInf, 0}); }, true},
    {"LineEndZ", [] { return Line({1, 2, 0}, {3, 4, kNaN}); }, true},
    {"CircleWhole", [] { return std::unique_ptr<Entity>(std::make_unique<CircleEntity>(Point3{1, 2, 0}, 3.0)); }, false},
    {"CircleCentreY",
     [] { return std::unique_ptr<Entity>(std::make_unique<CircleEntity>(Point3{1, kNaN, 0}, 3.0)); }, true},
    {"CircleRadius", [] { return std::unique_ptr<Entity>(std::make_unique<CircleEntity>(Point3{1, 2, 0}, kInf)); },
     true},
    {"PolylineWhole", [] { return Polyline(0.5, 1.0, {3, 4, 0.25}); }, false},
    {"PolylineWidth", [] { return Polyline(kNaN, 0.0, {3, 4, 0}); }, true},
    {"PolylineElevation", [] { return Polyline(0.0, kInf, {3, 4, 0}); }, true},
    {"PolylineVertexX", [] { return Polyline(0.0, 0.0, {kInf, 4, 0}); }, true},
    {"PolylineVertexY", [] { return Polyline(0.0, 0.0, {3, kNaN, 0}); }, true},
    {"PolylineBulge", [] { return Polyline(0.0, 0.0, {3, 4, kNaN}); }, true},
    {"TextWhole", [] { return Text([](TextEntity& t) { t.setRotation(0.5); t.setOblique(0.1); }); }, false},
    {"TextPosition", [] { return Text([](TextEntity& t) { t.setPosition({kNaN, 0, 0}); }); }, true},
    {"TextHeight", [] { return Text([](TextEntity& t) { t.setHeight(kInf); }); }, true},
    {"TextRotation", [] { return Text([](TextEntity& t) { t.setRotation(kNaN); }); }, true},
    // Finite in radians, beyond a double in the degrees the file holds.
    {"TextRotationInDegrees", [] { return Text([](TextEntity& t) { t.setRotation(1e307); }); }, true},
    {"TextWidthFactor", [] { return Text([](TextEntity& t) { t.setWidthFactor(kInf); }); }, true},
    {"TextOblique", [] { return Text([](TextEntity& t) { t.setOblique(-kInf); }); }, true},
    {"CentredTextAlignment",
     [] {
         return Text([](TextEntity& t) {
             t.setHorizontalMode(kTextCenter);
             t.setAlignmentPoint({kNaN, 0, 0});
         });
     },
     true},
    // Left-aligned text writes no alignment point: what it holds there is not written.
    {"LeftTextUnwrittenAlignment", [] { return Text([](TextEntity& t) { t.setAlignmentPoint({kNaN, 0, 0}); }); },
     false},
    {"AttributeHeight",
     [] {
         auto a = std::make_unique<AttributeDefinition>();
         a->setHeight(kNaN);
         return std::unique_ptr<Entity>(std::move(a));
     },
     true},
    {"EllipseRatio",
     [] {
         return std::unique_ptr<Entity>(
             std::make_unique<EllipseEntity>(Point3{}, Point3{2, 0, 0}, kNaN, 0.0, 1.0));
     },
     true},
};

class AppendedValues : public ::testing::TestWithParam<ValueRow>
{
};

TEST_P(AppendedValues, RefusedWhereTheFileWouldGetAValueThatIsNotFinite)
{
    Database db;
    const ValueRow& row = GetParam();
    DbStatus status = DbStatus::NotFound;
    const ObjectId id = db.appendEntity(db.modelSpaceId(), row.make(), &status);
    EXPECT_EQ(status, row.refused ? DbStatus::NotFinite : DbStatus::Ok);
    EXPECT_EQ(id.isNull(), row.refused);
}

INSTANTIATE_TEST_SUITE_P(Fields, AppendedValues, ::testing::ValuesIn(kValueRows),
                         [](const ::testing::TestParamInfo<ValueRow>& info) { return std::string(info.param.name); });

// Both kinds of block reference: one to a missing block is refused, one
// that inserts its own block is a cycle, one elsewhere is counted among the
// block's references.
class AppendedReference : public ::testing::TestWithParam<bool>
{
protected:
    static std::unique_ptr<Entity> Make(bool array, ObjectId block)
    {
        if (array)
            return std::make_unique<MInsertBlock>(block);
        return std::make_unique<BlockReference>(block);
    }
};

TEST_P(AppendedReference, IsCheckedAgainstItsBlock)
{
    Database db;
    const ObjectId block = db.addBlock(L"A");
    ASSERT_FALSE(block.isNull());
    DbStatus status = DbStatus::Ok;
    EXPECT_TRUE(db.appendEntity(db.modelSpaceId(), Make(GetParam(), ObjectId(9999)), &status).isNull());
    EXPECT_EQ(status, DbStatus::NotFound);
    EXPECT_TRUE(db.appendEntity(block, Make(GetParam(), block), &status).isNull());
    EXPECT_EQ(status, DbStatus::ReferenceCycle);
    const ObjectId id = db.appendEntity(db.modelSpaceId(), Make(GetParam(), block), &status);
    EXPECT_EQ(status, DbStatus::Ok);
    EXPECT_EQ(db.open<BlockRecord>(block)->referenceIds(), std::vector<ObjectId>{id});
}

INSTANTIATE_TEST_SUITE_P(Kinds, AppendedReference, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "MInsertBlock" : "BlockReference");
                         });

// What was drawn after a handle: the block's later live entities in drawing
// order, whatever other blocks got in between.
TEST(Database, EntitiesAfterAHandle)
{
    Database db;
    const ObjectId space = db.modelSpaceId();
    const ObjectId block = db.addBlock(L"B");
    const ObjectId a = db.appendEntity(space, std::make_unique<PointEntity>());
    const ObjectId b = db.appendEntity(space, std::make_unique<PointEntity>());
    const ObjectId inBlock = db.appendEntity(block, std::make_unique<PointEntity>());
    const ObjectId c = db.appendEntity(space, std::make_unique<PointEntity>());
    const ObjectId d = db.appendEntity(space, std::make_unique<PointEntity>());
    ASSERT_TRUE(db.erase(c));
    EXPECT_EQ(db.entityIdsAfter(space, a.handle()), (std::vector<ObjectId>{b, d}));
    EXPECT_EQ(db.entityIdsAfter(space, inBlock.handle()), (std::vector<ObjectId>{d}));
    EXPECT_EQ(db.entityIdsAfter(space, 0), (std::vector<ObjectId>{a, b, d}));
    EXPECT_EQ(db.entityIdsAfter(space, d.handle()), std::vector<ObjectId>{});
    EXPECT_EQ(db.entityIdsAfter(space, db.handseed()), std::vector<ObjectId>{});
    EXPECT_EQ(db.entityIdsAfter(block, a.handle()), (std::vector<ObjectId>{inBlock}));
    EXPECT_EQ(db.entityIdsAfter(ObjectId(), 0), std::vector<ObjectId>{});
}

TEST(Database, AppendToMissingOrErasedBlockFails)
{
    Database db;
    const ObjectId block = db.addBlock(L"B");
    db.erase(block);
    DbStatus status;
    EXPECT_TRUE(db.appendEntity(block, std::make_unique<PointEntity>(), &status).isNull());
    EXPECT_EQ(status, DbStatus::WrongObject);
    EXPECT_TRUE(db.appendEntity(ObjectId(99999), std::make_unique<PointEntity>()).isNull());
    EXPECT_TRUE(db.appendEntity(db.modelSpaceId(), std::make_unique<BlockReference>(block), &status).isNull());
    EXPECT_EQ(status, DbStatus::NotFound);
}

TEST(Database, TextIsPlacedFromItsAlignmentPointBeforeAppending)
{
    TextEntity text;
    text.setTextString(L"AB中");
    text.setHeight(10.0);
    text.setWidthFactor(0.5);
    text.setHorizontalMode(kTextRight);
    text.setVerticalMode(kTextTop);
    text.setAlignmentPoint({100, 50, 0});
    const double w = 10.0 * 0.5 * (2 * kNarrowAdvance + kWideAdvance);
    EXPECT_DOUBLE_EQ(text.width(), w);
    EXPECT_NEAR(text.position().x, 100 - w, 1e-12);
    EXPECT_NEAR(text.position().y, 40, 1e-12);
    Database db;
    const Extents3 ext = text.geomExtents(db);
    EXPECT_NEAR(ext.maxPoint().x, 100, 1e-12);
    EXPECT_NEAR(ext.maxPoint().y, 50, 1e-12);
}

TEST(Database, TextMeasureRule)
{
    EXPECT_DOUBLE_EQ(textWidth(L"%%d", 1.0, 1.0), kNarrowAdvance);
    EXPECT_DOUBLE_EQ(textWidth(L"钢筋", 2.0, 1.0), 4.0);
    const MTextSize one = measureMText(L"{\\W0.5;AB}CD", 1.0, 1.0);
    EXPECT_DOUBLE_EQ(one.width, 0.7 * 0.5 * 2 + 0.7 * 2);
    const MTextSize two = measureMText(L"AB\\PCDE", 3.0, 1.0);
    EXPECT_EQ(two.lines, 2);
    EXPECT_DOUBLE_EQ(two.height, 3.0 + 3.0 * kMTextLinePitch);
}

TEST(Database, LinetypesLoadByNameFromLinFile)
{
    Database db;
    const auto lin = test::supportFolder() / "cadhost.lin";
    EXPECT_EQ(db.loadLinetypeFile(L"center", lin), DbStatus::Ok);
    const auto* lt = db.open<LinetypeRecord>(db.linetypes().getAt(L"CENTER"));
    ASSERT_NE(lt, nullptr);
    EXPECT_EQ(lt->dashes().size(), 4u);
    EXPECT_DOUBLE_EQ(lt->patternLength(), 50.8);
    EXPECT_EQ(db.loadLinetypeFile(L"CENTER", lin), DbStatus::DuplicateName);
    EXPECT_EQ(db.loadLinetypeFile(L"HIDDEN9", lin), DbStatus::NotFound);
    EXPECT_EQ(db.loadLinetypeFile(L"CENTER", "/no/such/file.lin"), DbStatus::FileNotFound);
    // A bare file name is found on the support path, as the plug-in's default "acadiso.lin".
    EXPECT_EQ(db.loadLinetypeFile(L"dashed", "acadiso.lin"), DbStatus::Ok);
    EXPECT_EQ(db.loadLinetypeFile(L"DOT", "nosuch.lin"), DbStatus::FileNotFound);
}

TEST(Database, GroupsAreFoundByNameAndKeepOrder)
{
    Database db;
    const ObjectId g = db.addGroup(L"KWBOX_1_");
    ASSERT_FALSE(g.isNull());
    EXPECT_EQ(db.groupId(L"kwbox_1_"), g);
    EXPECT_TRUE(db.addGroup(L"KWBOX_1_").isNull());
    const ObjectId a = db.appendEntity(db.modelSpaceId(), std::make_unique<PointEntity>());
    const ObjectId b = db.appendEntity(db.modelSpaceId(), std::make_unique<PointEntity>());
    db.open<Group>(g)->append(std::vector<ObjectId>{b, a});
    EXPECT_EQ(db.open<Group>(g)->entityIds(), (std::vector<ObjectId>{b, a}));
}

// A long list appended at once (as a table's strokes are) keeps each entity
// once, at its first place: those already members and the repeats in the
// list are left out, the order of the rest kept.
TEST(Database, GroupAppendsALongListOnceInOrder)
{
    Database db;
    const ObjectId g = db.addGroup(L"KWTABLE_1_");
    std::vector<ObjectId> e;
    for (int i = 0; i < 24; ++i)
        e.push_back(db.appendEntity(db.modelSpaceId(), std::make_unique<PointEntity>()));
    Group* group = db.open<Group>(g);
    group->append(std::vector<ObjectId>{e[5], e[2]});
    std::vector<ObjectId> list;
    for (int i = 23; i >= 0; --i)
        list.push_back(e[i % 12 == 0 ? 3 : i]);
    list.push_back(e[23]);
    group->append(list);
    std::vector<ObjectId> expected{e[5], e[2]};
    for (int i = 23; i >= 0; --i)
        if (i != 5 && i != 2 && i != 0 && i != 12 && i != 3)
            expected.push_back(e[i]);
        else if (i == 12)
            expected.push_back(e[3]);
    EXPECT_EQ(group->entityIds(), expected);
}

// An erased group frees its name and leaves the count; restored, the first
// group of the name is found again.
TEST(Database, ErasedGroupsLeaveTheirNameAndTheCount)
{
    Database db;
    const ObjectId first = db.addGroup(L"KWBOX_2_");
    db.addGroup(L"OTHER");
    EXPECT_EQ(db.groupCount(), 2);
    ASSERT_TRUE(db.erase(first));
    EXPECT_EQ(db.groupCount(), 1);
    EXPECT_TRUE(db.groupId(L"KWBOX_2_").isNull());
    const ObjectId second = db.addGroup(L"kwbox_2_");
    ASSERT_FALSE(second.isNull());
    EXPECT_EQ(db.groupId(L"KWBOX_2_"), second);
    ASSERT_TRUE(db.erase(first, false));
    EXPECT_EQ(db.groupCount(), 3);
    EXPECT_EQ(static_cast<int>(db.groupIds().size()), db.groupCount());
    EXPECT_EQ(db.groupId(L"KWBOX_2_"), first);
}

TEST(Database, LayoutsCreateCopyAndName)
{
    Database db;
    EXPECT_EQ(db.nextLayoutName(), CString(L"Layout2"));
    ObjectId block;
    const ObjectId sheet = db.createLayout(L"图1", &block);
    ASSERT_FALSE(sheet.isNull());
    EXPECT_TRUE(db.createLayout(L"图1").isNull());
    db.appendEntity(block, std::make_unique<LineEntity>(Point3{}, Point3{10, 10, 0}));
    const ObjectId copy = db.copyLayout(L"图1", L"图2");
    ASSERT_FALSE(copy.isNull());
    // The copy holds its own overall viewport and a copy of the line.
    EXPECT_EQ(db.entityIds(db.open<Layout>(copy)->blockRecordId()).size(), 2u);
    EXPECT_TRUE(db.setCurrentLayout(L"图2"));
    EXPECT_EQ(db.currentSpaceId(), db.open<Layout>(copy)->blockRecordId());
    EXPECT_EQ(db.getVar(L"ctab"), CString(L"图2"));
    EXPECT_TRUE(db.setCurrentLayout(L"Model"));
    EXPECT_EQ(db.currentSpaceId(), db.modelSpaceId());
    // A layout opens by its kind; a layout's block record is no layout.
    EXPECT_NE(db.open<Layout>(sheet), nullptr);
    EXPECT_EQ(db.open<Layout>(block), nullptr);
    EXPECT_EQ(db.open<BlockRecord>(sheet), nullptr);
}

TEST(Database, SystemVariables)
{
    Database db;
    EXPECT_EQ(db.getVar(L"locale"), CString(L"CHS"));
    EXPECT_TRUE(db.setVar(L"LOCALE", L"ENU"));
    EXPECT_EQ(db.getVar(L"LOCALE"), CString(L"ENU"));
    EXPECT_TRUE(db.setVar(L"LTSCALE", L"0.2"));
    EXPECT_DOUBLE_EQ(db.ltscale(), 0.2);
    EXPECT_FALSE(db.setVar(L"LTSCALE", L"-1"));
    EXPECT_EQ(db.getVar(L"CLAYER"), CString(L"0"));
    EXPECT_TRUE(db.getVar(L"NOSUCHVAR").IsEmpty());
}

TEST(Database, AnonymousBlocksAreNumbered)
{
    Database db;
    const ObjectId a = db.addBlock(L"*U");
    const ObjectId b = db.addBlock(L"*U");
    EXPECT_EQ(db.open<BlockRecord>(a)->name(), CString(L"*U1"));
    EXPECT_EQ(db.open<BlockRecord>(b)->name(), CString(L"*U2"));
    EXPECT_EQ(db.anonymousBlockCount(), 2);
}

TEST(Database, BlockReferenceExtentsAndExplode)
{
    Database db;
    const ObjectId block = db.addBlock(L"Mark", {1, 0, 0});
    db.appendEntity(block, std::make_unique<LineEntity>(Point3{1, 0, 0}, Point3{3, 0, 0}));
    auto ref = std::make_unique<BlockReference>(block, Point3{10, 10, 0});
    ref->setScaleFactors({2, 2, 2});
    ref->setRotation(kPi / 2);
    const Extents3 before = ref->geomExtents(db);  // not appended yet
    EXPECT_NEAR(before.minPoint().y, 10, 1e-9);
    EXPECT_NEAR(before.maxPoint().y, 14, 1e-9);
    const ObjectId id = db.appendEntity(db.modelSpaceId(), std::move(ref));
    EXPECT_EQ(db.blockReferenceIds(block), std::vector<ObjectId>{id});
    std::vector<std::unique_ptr<Entity>> pieces;
    ASSERT_TRUE(db.open<Entity>(id)->explode(db, pieces));
    ASSERT_EQ(pieces.size(), 1u);
    const auto* line = dynamic_cast<LineEntity*>(pieces[0].get());
    ASSERT_NE(line, nullptr);
    EXPECT_NEAR(line->endPoint().y, 14, 1e-9);
    EXPECT_NEAR(line->endPoint().x, 10, 1e-9);
}

// A multi-line text's lines keep the width it was measured at: a narrowed
// run, or the factor it was measured with, narrows its line.
TEST(Database, MultiLineTextLinesKeepTheirWidthFactor)
{
    Database db;
    MTextEntity mtext;
    mtext.setContents(L"{\\W0.5;25}\\P1. AB{\\W0.5;CD}");
    mtext.setTextHeight(2.0);
    mtext.setMeasureFactor(0.8);
    std::vector<std::unique_ptr<Entity>> pieces;
    ASSERT_TRUE(mtext.explode(db, pieces));
    ASSERT_EQ(pieces.size(), 2u);
    const auto* first = dynamic_cast<const TextEntity*>(pieces[0].get());
    const auto* second = dynamic_cast<const TextEntity*>(pieces[1].get());
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->textString(), CString(L"25"));
    EXPECT_DOUBLE_EQ(first->widthFactor(), 0.5);
    EXPECT_EQ(second->textString(), CString(L"1. ABCD"));
    EXPECT_NEAR(second->widthFactor(), (5 * 0.8 + 2 * 0.5) / 7.0, 1e-12);
    // The pieces are no wider than the text measured whole.
    const Extents3 whole = mtext.geomExtents(db);
    for (const auto& piece : pieces)
        EXPECT_LE(piece->geomExtents(db).maxPoint().x, whole.maxPoint().x + 1e-9);
}

TEST(Database, AlignedTextKeepsItsFirstPoint)
{
    TextEntity text;
    text.setTextString(L"ABC");
    text.setPosition({1, 2, 0});
    text.setAlignmentPoint({11, 2, 0});
    text.setHorizontalMode(kTextAligned);
    EXPECT_EQ(text.position(), (Point3{1, 2, 0}));
}

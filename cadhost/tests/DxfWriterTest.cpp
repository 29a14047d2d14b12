#include "BlockReference.h"
#include "CurveEntities.h"
#include "Database.h"
#include "DimStyle.h"
#include "Dimension.h"
#include "DxfWriter.h"
#include "Group.h"
#include "SampleDrawing.h"

#include <TestFiles.h>
#include <TestFolder.h>

#include <gtest/gtest.h>

#include <fstream>

using namespace cadhost;


TEST(DxfWriter, AllKindsSavedTwiceGiveSameBytes)
{
    const auto tk = test::outputFolder() / "TK.dxf";
    test::writeTitleBlock(tk);
    Database db;
    const auto counts = test::buildAllKinds(db, tk);
    ASSERT_EQ(counts.model.at("INSERT"), 3);  // the title block came in
    const auto path = test::saveWithCounts(db, "all_kinds", counts);
    const std::string first = ReadFileBytes(path);
    ASSERT_FALSE(first.empty());
    ASSERT_EQ(db.saveAs(path.string() + ".again"), DbStatus::Ok);
    EXPECT_EQ(first, ReadFileBytes(path.string() + ".again"));
    std::filesystem::remove(path.string() + ".again");

    Database other;
    test::buildAllKinds(other, tk);
    ASSERT_EQ(other.saveAs(path.string() + ".other"), DbStatus::Ok);
    EXPECT_EQ(first, ReadFileBytes(path.string() + ".other"));
    std::filesystem::remove(path.string() + ".other");
}

TEST(DxfWriter, ErasedObjectsAreLeftOut)
{
    Database db;
    const ObjectId block = db.addBlock(L"Gone");
    db.appendEntity(block, std::make_unique<LineEntity>(Point3{}, Point3{1, 1, 0}));
    const ObjectId ref = db.appendEntity(db.modelSpaceId(), std::make_unique<BlockReference>(block));
    EXPECT_FALSE(db.erase(block));  // still referenced
    ASSERT_TRUE(db.erase(ref));
    ASSERT_TRUE(db.erase(block));
    const ObjectId line = db.appendEntity(db.modelSpaceId(), std::make_unique<LineEntity>(Point3{}, Point3{2, 0, 0}));
    const ObjectId group = db.addGroup(L"G");
    db.open<Group>(group)->append(line);
    db.erase(line);
    db.appendEntity(db.modelSpaceId(), std::make_unique<CircleEntity>(Point3{}, 3.0));
    const std::string text = DxfWriter(db).write();
    EXPECT_EQ(text.find("Gone"), std::string::npos);
    EXPECT_EQ(text.find("\nLINE\n"), std::string::npos);
    EXPECT_NE(text.find("\nCIRCLE\n"), std::string::npos);
    test::SampleCounts counts;
    counts.model["CIRCLE"] = 1;
    test::saveWithCounts(db, "erased_left_out", counts);
}

// A failed save that keeps the old file: DatabaseSaveTest.
TEST(DxfWriter, UnwritableTargetReportsFailure)
{
    Database db;
    EXPECT_EQ(db.saveAs("/no/such/folder/drawing.dxf"), DbStatus::WriteFailed);
}

TEST(DxfWriter, EmptyGroupIsLeftOutAndAMemberIsWrittenOnce)
{
    Database db;
    const ObjectId line = db.appendEntity(db.modelSpaceId(), std::make_unique<LineEntity>(Point3{}, Point3{2, 0, 0}));
    db.addGroup(L"EMPTY_GROUP");
    const ObjectId group = db.addGroup(L"FULL_GROUP");
    db.open<Group>(group)->append(line);
    db.open<Group>(group)->append(std::vector<ObjectId>{line, line});
    EXPECT_EQ(db.open<Group>(group)->entityIds(), std::vector<ObjectId>{line});
    const std::string text = DxfWriter(db).write();
    EXPECT_EQ(text.find("EMPTY_GROUP"), std::string::npos);
    ASSERT_NE(text.find("FULL_GROUP"), std::string::npos);
    const size_t at = text.find("\nAcDbGroup\n");
    ASSERT_NE(at, std::string::npos);
    const size_t groupEnd = text.find("\n  0\n", at);
    size_t members = 0;
    for (size_t p = text.find("\n340\n", at); p != std::string::npos && p < groupEnd;
         p = text.find("\n340\n", p + 1))
        ++members;
    EXPECT_EQ(members, 1u);
    test::SampleCounts counts;
    counts.model["LINE"] = 1;
    test::saveWithCounts(db, "groups_written_once", counts);
}

namespace {

// The value line of a header variable, "" when the header lacks it.
std::string headerValue(const std::string& text, const std::string& name)
{
    const size_t end = text.find("\nENDSEC\n");
    const size_t at = text.find("\n  9\n" + name + "\n");
    if (at == std::string::npos || at > end)
        return {};
    const size_t code = at + 5 + name.size() + 1;  // the value's group code line
    const size_t value = text.find('\n', code) + 1;
    return text.substr(value, text.find('\n', value) - value);
}

ObjectId addDimStyle(Database& db, const wchar_t* name, double lfac, int decimals)
{
    auto style = std::make_unique<DimStyleRecord>();
    style->setName(name);
    style->vars().set(DimVar::DIMLFAC, lfac);
    style->vars().set(DimVar::DIMDEC, decimals);
    style->vars().set(DimVar::DIMZIN, 8);
    style->vars().set(DimVar::DIMTXT, 3.0);
    return db.addRecord(std::move(style));
}

} // namespace

// Readers that regenerate dimension texts from the header alone (LibreCAD)
// must find the current style's measurement factor there; the dimension stays
// live: its style, its measurement and no text override.
TEST(DxfWriter, HeaderCarriesTheCurrentDimensionStyle)
{
    Database db;
    const ObjectId cm = addDimStyle(db, L"KW-CM-100.0", 10.0, 0);
    const ObjectId half = addDimStyle(db, L"KW-CM-050.0", 5.0, 1);
    ASSERT_TRUE(db.setDimstyle(cm));
    auto dim = std::make_unique<Dimension>(DimensionKind::Aligned);
    dim->xLine2 = {117.5, 0, 0};
    dim->dimLine = {0, 8, 0};
    dim->setDimensionStyleId(cm);
    db.appendEntity(db.modelSpaceId(), std::move(dim));

    const std::string text = DxfWriter(db).write();
    EXPECT_EQ(headerValue(text, "$DIMSTYLE"), "KW-CM-100.0");
    EXPECT_EQ(headerValue(text, "$DIMLFAC"), "10.0");
    EXPECT_EQ(headerValue(text, "$DIMDEC"), "0");
    EXPECT_EQ(headerValue(text, "$DIMZIN"), "8");
    EXPECT_EQ(headerValue(text, "$DIMTXT"), "3.0");
    EXPECT_EQ(headerValue(text, "$DIMDSEP"), "46");
    const size_t entity = text.find("\nAcDbDimension\n");
    ASSERT_NE(entity, std::string::npos);
    const std::string record = text.substr(entity, text.find("\n  0\n", entity) - entity);
    EXPECT_NE(record.find("\n 42\n117.5\n"), std::string::npos);
    EXPECT_NE(record.find("\n  3\nKW-CM-100.0\n"), std::string::npos);
    EXPECT_EQ(record.find("\n  1\n"), std::string::npos);

    ASSERT_TRUE(db.setDimstyle(half));
    const std::string other = DxfWriter(db).write();
    EXPECT_EQ(headerValue(other, "$DIMLFAC"), "5.0");
    EXPECT_EQ(headerValue(other, "$DIMDEC"), "1");

    test::SampleCounts counts;
    counts.model["DIMENSION"] = 1;
    test::saveWithCounts(db, "dimension_style_in_header", counts);
}

TEST(DxfWriter, ManyDimensionsGetTheirPicturesHandlesAndExtents)
{
    // Enough dimensions for the pictures to be measured in several parts.
    constexpr int kCount = 9001;
    Database db;
    Extents3 expected;
    size_t pieces = 0;
    for (int i = 0; i < kCount; ++i) {
        auto dim = std::make_unique<Dimension>(DimensionKind::Aligned);
        const double x = (i % 97) * 30.0, y = (i / 97) * 25.0;
        dim->xLine1 = {x, y, 0};
        dim->xLine2 = {x + 10.0 + i % 7, y + (i % 3), 0};
        dim->dimLine = {x + 5.0, y - 4.0 - i % 5, 0};
        if (i % 4 == 1)
            dim->setDimensionText(L" ");  // no text: a picture of its own size
        if (i % 6 == 2)
            dim->setOverride(DimVar::DIMSE1, 1.0);
        for (const auto& piece : dim->renderGeometry(db)) {
            expected.add(piece->geomExtents(db));
            ++pieces;
        }
        ASSERT_FALSE(db.appendEntity(db.modelSpaceId(), std::move(dim)).isNull());
    }
    const std::uint64_t seed = db.handseed();

    const std::string text = DxfWriter(db).write();
    EXPECT_EQ(std::stod(headerValue(text, "$EXTMIN")), expected.minPoint().x);
    EXPECT_EQ(std::stod(headerValue(text, "$EXTMAX")), expected.maxPoint().x);
    // A record, a begin and an end per picture, then one handle per piece.
    EXPECT_EQ(std::stoull(headerValue(text, "$HANDSEED"), nullptr, 16), seed + 3 * kCount + pieces);
    EXPECT_NE(text.find("\n  2\n*D9001\n"), std::string::npos);
    EXPECT_EQ(text.find("\n  2\n*D9002\n"), std::string::npos);
    EXPECT_EQ(text, DxfWriter(db).write());
}

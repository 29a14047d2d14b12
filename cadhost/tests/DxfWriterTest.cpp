#include "BlockReference.h"
#include "CurveEntities.h"
#include "Database.h"
#include "DimStyle.h"
#include "Dimension.h"
#include "DxfWriter.h"
#include "Group.h"
#include "SampleDrawing.h"
#include "SymbolRecords.h"
#include "TextEntities.h"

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
// find the current style's measurement factor there; the dimension keeps its
// style and measurement and states the value the host shows, which such a
// reader prints whatever style is current.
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
    EXPECT_NE(record.find("\n  1\n1175\n"), std::string::npos);

    ASSERT_TRUE(db.setDimstyle(half));
    const std::string other = DxfWriter(db).write();
    EXPECT_EQ(headerValue(other, "$DIMLFAC"), "5.0");
    EXPECT_EQ(headerValue(other, "$DIMDEC"), "1");
    EXPECT_NE(other.find("\n  1\n1175\n"), std::string::npos);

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

namespace {

// The record of the first entity of a type after `from`: its lines up to the next entity.
std::string recordOf(const std::string& text, const std::string& type, size_t from = 0)
{
    const size_t at = text.find("\n  0\n" + type + "\n", from);
    if (at == std::string::npos)
        return {};
    return text.substr(at, text.find("\n  0\n", at + 1) + 1 - at);
}

} // namespace

// What other readers take from a file as they find it: a three-point angle as
// the two-line angle of its legs (not every reader draws the former), a
// multi-line note with its width and its style's width factor inline, the
// degree sign instead of %%d, a one-line dimension label as a single-line
// text, and line types at their drawn size under a global scale of 1.
TEST(DxfWriter, OtherReadersFindWhatTheHostDraws)
{
    Database db;
    auto narrow = std::make_unique<TextStyleRecord>();
    narrow->setName(L"NARROW");
    narrow->setXScale(0.75);
    const ObjectId style = db.addRecord(std::move(narrow));
    auto dashed = std::make_unique<LinetypeRecord>();
    dashed->setName(L"DASHED");
    dashed->setDashes({5.0, -2.5});
    db.addRecord(std::move(dashed));
    db.setLtscale(0.2);

    auto angle = std::make_unique<Dimension>(DimensionKind::Angular3Pt);
    angle->center = {0, 0, 0};
    angle->xLine1 = {10, 0, 0};
    angle->xLine2 = {0, 10, 0};
    angle->arcPoint = {7, 7, 0};
    db.appendEntity(db.modelSpaceId(), std::move(angle));
    auto note = std::make_unique<MTextEntity>();
    note->setContents(L"1. 坡度30%%d\\P2. 说明");
    note->setTextHeight(3.0);
    note->setTextStyleId(style);
    db.appendEntity(db.modelSpaceId(), std::move(note));

    const std::string text = DxfWriter(db).write();
    EXPECT_EQ(headerValue(text, "$LTSCALE"), "1.0");
    const size_t dashedAt = text.find("\n  2\nDASHED\n");
    ASSERT_NE(dashedAt, std::string::npos);
    const std::string ltype = text.substr(dashedAt, text.find("\n  0\n", dashedAt) - dashedAt);
    EXPECT_NE(ltype.find("\n 49\n1.0\n"), std::string::npos) << ltype;
    EXPECT_NE(ltype.find("\n 49\n-0.5\n"), std::string::npos) << ltype;

    const std::string dimension = recordOf(text, "DIMENSION", text.find("\nENTITIES\n"));
    EXPECT_NE(dimension.find("\nAcDb2LineAngularDimension\n"), std::string::npos) << dimension;
    EXPECT_EQ(dimension.find("3PointAngular"), std::string::npos);
    EXPECT_NE(dimension.find("\n  1\n90\u00B0\n"), std::string::npos) << dimension;
    // The picture's label: a single-line text centred where the host puts it.
    const std::string label = recordOf(text, "TEXT", text.find("\n  2\n*D1\n"));
    EXPECT_NE(label.find("\n  1\n90\u00B0\n"), std::string::npos) << label;
    EXPECT_NE(label.find("\n 72\n1\n"), std::string::npos) << label;
    EXPECT_NE(label.find("\n 73\n2\n"), std::string::npos) << label;

    const std::string mtext = recordOf(text, "MTEXT", text.find("\nENTITIES\n"));
    // The wider line: six narrow characters ("1. 30°", 0.7 each) and two
    // wide ones at 3 high and factor 0.75: 2.25 x (6 x 0.7 + 2).
    const size_t width = mtext.find("\n 41\n");
    ASSERT_NE(width, std::string::npos) << mtext;
    EXPECT_NEAR(std::stod(mtext.substr(width + 5)), 13.95, 1e-9) << mtext;
    EXPECT_NE(mtext.find("\n  1\n{\\W0.75;1. 坡度30\u00B0\\P2. 说明}\n"), std::string::npos) << mtext;
}

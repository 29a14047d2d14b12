// What a block file holds that the host cannot hold is left out and said, in
// the result and on the host's command line; what it can hold is read.
#include "BlockReference.h"
#include "CurveEntities.h"
#include "Database.h"
#include "DxfReader.h"
#include "HostApplication.h"
#include "SymbolRecords.h"
#include "TextEntities.h"

#include <NotAFile.h>
#include <RowName.h>
#include <TestFiles.h>
#include <TestFolder.h>

#include <gtest/gtest.h>

#include <cmath>

using namespace cadhost;

namespace
{

// A block file: "code value" lines joined by "|" for the blocks and the model space.
std::string blockFile(const std::string& blocks, const std::string& entities)
{
    std::string out;
    auto add = [&](const std::string& tags)
    {
        size_t pos = 0;
        while (pos < tags.size())
        {
            size_t end = tags.find('|', pos);
            if (end == std::string::npos)
                end = tags.size();
            const std::string tag = tags.substr(pos, end - pos);
            const size_t blank = tag.find(' ');
            out += tag.substr(0, blank) + "\n" + (blank == std::string::npos ? "" : tag.substr(blank + 1)) + "\n";
            pos = end + 1;
        }
    };
    add("0 SECTION|2 BLOCKS");
    if (!blocks.empty())
        add(blocks);
    add("0 ENDSEC|0 SECTION|2 ENTITIES");
    if (!entities.empty())
        add(entities);
    add("0 ENDSEC|0 EOF");
    return out;
}

struct LeftOutCase
{
    const char* name;
    std::string blocks;
    std::string entities;
    DbStatus status;
    int modelEntities;   // read into the model space
    const char* leftOut; // a line of the result holds this ("" when nothing is left out)
};

class BlockFileContent : public ::testing::TestWithParam<LeftOutCase>
{
};

const std::string kSquare = "0 POLYLINE|8 TK|66 1|10 0.0|20 0.0|30 5.0|70 1|"
                            "0 VERTEX|8 TK|10 0.0|20 0.0|0 VERTEX|8 TK|10 100.0|20 0.0|42 0.5|"
                            "0 VERTEX|8 TK|10 100.0|20 50.0|0 VERTEX|8 TK|10 0.0|20 50.0|0 SEQEND|8 TK";

const LeftOutCase kCases[] = {
    {"HugeArcAngle", "", "0 ARC|8 0|10 0.0|20 0.0|40 5.0|50 1e308|51 90.0", DbStatus::Ok, 1, ""},
    {"HugeRotation", "", "0 INSERT|8 0|2 A|10 0.0|20 0.0|50 1e308|0 TEXT|8 0|10 0|20 0|40 2.5|1 T|50 -1e308",
     DbStatus::Ok, 1, "its block \"A\" is not in the file"},
    {"SlashInBlockName", "0 BLOCK|2 X/Y|10 0|20 0|0 LINE|8 0|10 0|20 0|11 1|21 1|0 ENDBLK",
     "0 INSERT|8 0|2 X/Y|10 0|20 0|0 LINE|8 0|10 0|20 0|11 5|21 5", DbStatus::Ok, 1,
     "block \"X/Y\" left out (invalid name), with the 1 entity in it"},
    {"ReferenceOfASlashBlock", "0 BLOCK|2 X/Y|10 0|20 0|0 ENDBLK", "0 INSERT|8 0|2 x/y|10 0|20 0", DbStatus::Ok, 0,
     "1 INSERT entity left out: its block \"x/y\" was not read"},
    {"CycleInOtherCase",
     "0 BLOCK|2 A|10 0|20 0|0 INSERT|8 0|2 b|10 0|20 0|0 ENDBLK|"
     "0 BLOCK|2 B|10 0|20 0|0 INSERT|8 0|2 a|10 0|20 0|0 ENDBLK",
     "0 INSERT|8 0|2 A|10 0|20 0", DbStatus::ReferenceCycle, 0, ""},
    {"NameInOtherCase", "0 BLOCK|2 Logo|10 0|20 0|0 LINE|8 0|10 0|20 0|11 1|21 1|0 ENDBLK",
     "0 INSERT|8 0|2 LOGO|10 0|20 0", DbStatus::Ok, 1, ""},
    {"R12Polyline", "", kSquare, DbStatus::Ok, 1, ""},
    {"PolyfaceMesh", "", "0 POLYLINE|8 0|66 1|70 64|0 VERTEX|8 0|10 0|20 0|70 192|0 SEQEND|8 0", DbStatus::Ok, 0,
     "1 POLYLINE entity left out: polygon and polyface meshes"},
    {"Spline", "",
     "0 SPLINE|8 0|70 8|71 3|72 8|73 4|10 0|20 0|10 1|20 1|10 2|20 0|10 3|20 1|0 LINE|8 0|10 0|20 0|11 1|21 1",
     DbStatus::Ok, 1, "1 SPLINE entity left out: splines are not held by this host"},
    {"UnknownKind", "", "0 3DFACE|8 0|10 0|20 0|11 1|21 0|12 1|22 1|13 0|23 1", DbStatus::Ok, 0,
     "1 3DFACE entity left out: not read by this host"},
    {"RealBeyondDouble", "", "0 LINE|8 0|10 0|20 0|11 1e400|21 1", DbStatus::NotFinite, 0, ""},
    {"TinyRealIsZero", "", "0 LINE|8 0|10 1e-400|20 0|11 1|21 1", DbStatus::Ok, 1, ""},
    {"ArrayOf65536Columns", "0 BLOCK|2 A|10 0|20 0|0 LINE|8 0|10 0|20 0|11 1|21 1|0 ENDBLK",
     "0 INSERT|8 0|2 A|10 0|20 0|70 65536|71 1|44 10|45 10", DbStatus::Ok, 0,
     "1 INSERT entity left out: an array of more than 32767 columns or rows"},
};

} // namespace

TEST_P(BlockFileContent, IsReadOrSaidToBeLeftOut)
{
    const LeftOutCase& c = GetParam();
    Database db;
    DxfReader reader(db);
    ASSERT_EQ(reader.read(blockFile(c.blocks, c.entities)), c.status);
    EXPECT_EQ(static_cast<int>(db.entityIds(db.modelSpaceId()).size()), c.modelEntities);
    std::string all;
    for (const std::string& line : reader.leftOut())
        all += line + "\n";
    if (*c.leftOut) {
        EXPECT_NE(all.find(c.leftOut), std::string::npos) << all;
    } else if (c.status == DbStatus::Ok) {
        EXPECT_TRUE(all.empty()) << all;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, BlockFileContent, ::testing::ValuesIn(kCases), RowName());

TEST(BlockFileContent, HugeAnglesAreTakenModuloATurn)
{
    Database db;
    ASSERT_EQ(DxfReader(db).read(blockFile("", "0 ARC|8 0|10 0.0|20 0.0|40 5.0|50 1e308|51 90.0")), DbStatus::Ok);
    const auto* arc = db.open<ArcEntity>(db.entityIds(db.modelSpaceId()).at(0));
    ASSERT_NE(arc, nullptr);
    EXPECT_NEAR(arc->startAngle(), std::fmod(1e308, 360.0) * M_PI / 180.0, 1e-12);
}

TEST(BlockFileContent, OldPolylineKeepsItsVerticesBulgesAndElevation)
{
    Database db;
    ASSERT_EQ(DxfReader(db).read(blockFile("", kSquare)), DbStatus::Ok);
    const auto* pl = db.open<PolylineEntity>(db.entityIds(db.modelSpaceId()).at(0));
    ASSERT_NE(pl, nullptr);
    ASSERT_EQ(pl->numVerts(), 4);
    EXPECT_TRUE(pl->isClosed());
    EXPECT_DOUBLE_EQ(pl->elevation(), 5.0);
    EXPECT_DOUBLE_EQ(pl->vertices()[1].x, 100.0);
    EXPECT_DOUBLE_EQ(pl->vertices()[1].bulge, 0.5);
    EXPECT_DOUBLE_EQ(pl->vertices()[2].y, 50.0);
    EXPECT_EQ(db.open<LayerRecord>(pl->layerId())->name(), CString(L"TK"));
}

TEST(BlockFileContent, WhatWasLeftOutIsToldOnTheCommandLine)
{
    TestFolder folder;
    const auto path = folder / "tk.dxf";
    ASSERT_TRUE(
        WriteFileBytes(path, blockFile("", "0 SPLINE|8 0|70 8|0 SPLINE|8 0|70 8|0 LINE|8 0|10 0|20 0|11 1|21 1")));
    const int printed = host().editor().transcript().GetLength();
    Database db;
    const ReadResult result = db.readDrawing(path);
    EXPECT_EQ(result.status, DbStatus::Ok);
    ASSERT_EQ(result.leftOut.size(), 1u);
    EXPECT_EQ(result.leftOut[0], "2 SPLINE entities left out: splines are not held by this host");
    EXPECT_EQ(host().editor().transcript().GetLength(), printed); // the result only

    Database again;
    EXPECT_EQ(again.readDxfFile(path), DbStatus::Ok);
    const CString told = host().editor().transcript().Mid(printed);
    EXPECT_NE(told.Find(L"tk.dxf: 2 SPLINE entities left out"), -1) << told.ToUtf8();
}

namespace {
class DrawingPathNotAFile : public ::testing::TestWithParam<NotAFileRow>
{
};
} // namespace

// A drawing path naming a pipe, a folder or a device is refused at once.
TEST_P(DrawingPathNotAFile, IsRefusedWithoutBlocking)
{
    TestFolder folder;
    const auto path = folder / "x.dxf";
    MakeNotAFile(GetParam().kind, path);
    Database db;
    BlockingAlarm alarm;
    EXPECT_EQ(db.readDrawing(path).status, DbStatus::NotRegularFile);
    EXPECT_EQ(CString(statusText(DbStatus::NotRegularFile)), CString(L"not a regular file (a folder, pipe or device)"));
}

INSTANTIATE_TEST_SUITE_P(Paths, DrawingPathNotAFile, ::testing::ValuesIn(kNotAFileRows), RowName());

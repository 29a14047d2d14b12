// Blocks nested deep or fanned out wide: read, inserted and saved whole, the
// drawing's extents reaching the deepest block.
#include "BlockReference.h"
#include "Database.h"
#include "DxfReader.h"
#include "DxfWriter.h"
#include "NestedBlockFiles.h"

#include <gtest/gtest.h>

#include <charconv>
#include <sstream>

using namespace cadhost;

namespace
{

// x and y of a point variable of the header ("$EXTMAX").
Point3 headerPoint(const std::string& dxf, const std::string& name)
{
    std::istringstream in(dxf.substr(dxf.find("\n" + name + "\n") + name.size() + 2));
    std::string code, value;
    Point3 p;
    while (std::getline(in, code) && std::getline(in, value))
    {
        const int c = std::stoi(code);
        if (c == 10)
            p.x = std::stod(value);
        else if (c == 20)
            p.y = std::stod(value);
        else if (c == 30 || c == 9)
            break;
    }
    return p;
}

} // namespace

TEST(NestedBlocks, ExtentsReachBlocksNestedDeeperThanSixteen)
{
    Database db;
    ASSERT_EQ(DxfReader(db).read(test::blockChainFile(40)), DbStatus::Ok);
    const std::string saved = DxfWriter(db).write();
    const Point3 max = headerPoint(saved, "$EXTMAX");
    EXPECT_DOUBLE_EQ(max.x, 391.0);
    EXPECT_DOUBLE_EQ(headerPoint(saved, "$EXTMIN").x, 0.0);
}

TEST(NestedBlocks, FannedOutExtentsCoverEveryReference)
{
    Database db;
    ASSERT_EQ(DxfReader(db).read(test::fanOutBlockFile(4, 3)), DbStatus::Ok);
    const std::string saved = DxfWriter(db).write();
    // Three levels of references, each up to 20 units to the right, then the line.
    const Point3 max = headerPoint(saved, "$EXTMAX");
    EXPECT_DOUBLE_EQ(max.x, 61.0);
    EXPECT_DOUBLE_EQ(max.y, 1.0);
}

TEST(NestedBlocks, ChainOfTwentyThousandIsReadInsertedAndSaved)
{
    constexpr int kDepth = 20000;
    Database side;
    DxfReader reader(side);
    ASSERT_EQ(reader.read(test::blockChainFile(kDepth)), DbStatus::Ok);
    EXPECT_TRUE(reader.leftOut().empty());

    Database sheet;
    DbStatus status = DbStatus::Ok;
    const ObjectId tk = sheet.insertBlock(L"TK", side, L"*Model_Space", &status);
    ASSERT_FALSE(tk.isNull()) << CString(statusText(status)).ToUtf8();
    EXPECT_EQ(sheet.entityIds(tk).size(), 1u);
    const ObjectId last = sheet.blocks().getAt(L"C20000");
    ASSERT_FALSE(last.isNull());
    EXPECT_EQ(sheet.entityIds(last).size(), 1u);
    EXPECT_EQ(sheet.entityIds(sheet.blocks().getAt(L"C19999")).size(), 2u);
    EXPECT_TRUE(sheet.blockInserts(tk, last));
    EXPECT_FALSE(sheet.blockInserts(last, tk));

    ASSERT_FALSE(sheet.appendEntity(sheet.modelSpaceId(), std::make_unique<BlockReference>(tk)).isNull());
    const Point3 max = headerPoint(DxfWriter(sheet).write(), "$EXTMAX");
    EXPECT_DOUBLE_EQ(max.x, 10.0 * (kDepth - 1) + 1.0);
}

// Damaged block files: cut short, bytes flipped, random damage. The reader must
// refuse or read each one without crashing or hanging, and what it reads must
// save again.
#include "BlockReference.h"
#include "CurveEntities.h"
#include "Database.h"
#include "DxfReader.h"
#include "DxfWriter.h"
#include "HatchEntity.h"
#include "TextEntities.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

using namespace cadhost;

namespace {

// A title-block-like file: a nested block, curves, a hatch and a text.
std::string sampleBlockFile()
{
    Database db;
    const ObjectId logo = db.addBlock(L"TK|LOGO");
    db.appendEntity(logo, std::make_unique<CircleEntity>(Point3{5, 5, 0}, 4.0));
    const ObjectId frame = db.addBlock(L"TK-A3");
    auto outline = std::make_unique<PolylineEntity>();
    outline->addVertex({0, 0, 0});
    outline->addVertex({420, 0, 0}, 0.5);
    outline->addVertex({420, 297, 0});
    outline->setClosed(true);
    db.appendEntity(frame, std::move(outline));
    db.appendEntity(frame, std::make_unique<ArcEntity>(Point3{200, 100, 0}, 30.0, 0.3, 2.0));
    db.appendEntity(frame, std::make_unique<BlockReference>(logo, Point3{400, 10, 0}));
    auto hatch = std::make_unique<HatchEntity>();
    hatch->appendLoop({{0, 0, 0}, {10, 0, 0.4}, {10, 10, 0}});
    db.appendEntity(frame, std::move(hatch));
    auto text = std::make_unique<TextEntity>();
    text->setTextString(L"图名");
    text->setHeight(5.0);
    db.appendEntity(frame, std::move(text));
    db.appendEntity(db.modelSpaceId(), std::make_unique<BlockReference>(frame, Point3{}));
    db.appendEntity(db.modelSpaceId(), std::make_unique<LineEntity>(Point3{}, Point3{420, 297, 0}));
    return DxfWriter(db).write();
}

void readAndSave(const std::string& text)
{
    Database db;
    if (DxfReader(db).read(text) != DbStatus::Ok)
        return;
    const std::string again = DxfWriter(db).write();
    ASSERT_FALSE(again.empty());
    Database back;
    EXPECT_EQ(DxfReader(back).read(again), DbStatus::Ok);
}

class BlockFileFuzz : public ::testing::Test
{
protected:
    const std::string sample = sampleBlockFile();
};

} // namespace

TEST_F(BlockFileFuzz, WholeFileReads)
{
    Database db;
    ASSERT_EQ(DxfReader(db).read(sample), DbStatus::Ok);
    EXPECT_FALSE(db.blocks().getAt(L"TK|LOGO").isNull());
}

TEST_F(BlockFileFuzz, EveryCutIsRefusedOrRead)
{
    const size_t stride = std::max<size_t>(1, sample.size() / 1500);
    // Up to the "EOF" itself; only the last line end may go.
    const size_t whole = sample.size() - 1;
    for (size_t n = 0; n < whole; n += stride) {
        Database db;
        // A file cut anywhere before its end lacks "0 EOF".
        EXPECT_NE(DxfReader(db).read(std::string_view(sample).substr(0, n)), DbStatus::Ok) << "cut at " << n;
    }
}

TEST_F(BlockFileFuzz, FlippedBytesNeverCrash)
{
    const size_t stride = std::max<size_t>(1, sample.size() / 1500);
    for (size_t i = 0; i < sample.size(); i += stride) {
        for (unsigned char bit : {0x01, 0x10, 0x80}) {
            std::string damaged = sample;
            damaged[i] = static_cast<char>(damaged[i] ^ bit);
            readAndSave(damaged);
        }
    }
}

TEST_F(BlockFileFuzz, RandomDamageNeverCrashes)
{
    std::mt19937 random(20240611);
    const char* pieces[] = {"nan", "inf", "-1e308", "1e308", "  0\nBLOCK\n", "  0\nENDBLK\n", "  0\nINSERT\n  2\nTK-A3\n",
                            "\n", "999999999999", "-"};
    for (int round = 0; round < 600; ++round) {
        std::string damaged = sample;
        const int edits = 1 + static_cast<int>(random() % 4);
        for (int e = 0; e < edits; ++e) {
            const size_t at = random() % damaged.size();
            switch (random() % 3) {
            case 0: damaged[at] = static_cast<char>(random() % 256); break;
            case 1: damaged.erase(at, random() % 40); break;
            default: damaged.insert(at, pieces[random() % std::size(pieces)]); break;
            }
            if (damaged.empty())
                damaged = " ";
        }
        readAndSave(damaged);
    }
}

// Damaged drawings made into the window's picture: cut short, bytes flipped,
// huge numbers and references put in. Every drawing the reader accepts gets
// a picture within its pieces, without a crash or a hang (label "fuzz").
#include "HostPicture.h"
#include "HostScene.h"

#include "BlockReference.h"
#include "CurveEntities.h"
#include "Database.h"
#include "DxfReader.h"
#include "DxfWriter.h"
#include "HatchEntity.h"
#include "Notices.h"
#include "TextEntities.h"

#include "CKgDatabase.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

using namespace cadhost;

namespace
{
const char* const kFont = "../../../installation/Font/fsdb_e.shx";

// Every kind the picture draws: an ellipse arc, a bulged and a wide
// polyline, a dashed hatch, an array of a block that holds a reference, a
// text and a multi-line text.
std::string SampleDrawing()
{
    Database db;
    const ObjectId leaf = db.addBlock(L"LEAF");
    db.appendEntity(leaf, std::make_unique<CircleEntity>(Point3{1, 1, 0}, 1.0));
    const ObjectId cell = db.addBlock(L"CELL");
    db.appendEntity(cell, std::make_unique<BlockReference>(leaf, Point3{2, 0, 0}));
    db.appendEntity(cell, std::make_unique<LineEntity>(Point3{0, 0, 0}, Point3{4, 4, 0}));
    auto array = std::make_unique<MInsertBlock>(cell, Point3{100, 0, 0});
    array->setArray(3, 2, 10.0, 10.0);
    db.appendEntity(db.modelSpaceId(), std::move(array));
    db.appendEntity(db.modelSpaceId(),
                    std::make_unique<EllipseEntity>(Point3{0, 0, 0}, Point3{20, 0, 0}, 0.5, 0.5, 4.0));
    auto bulged = std::make_unique<PolylineEntity>();
    bulged->addVertex({0, 0, 0}, 0.5);
    bulged->addVertex({30, 0, 0}, -1.0);
    bulged->addVertex({30, 30, 0});
    db.appendEntity(db.modelSpaceId(), std::move(bulged));
    auto wide = std::make_unique<PolylineEntity>();
    wide->addVertex({0, 50, 0}, 0.3);
    wide->addVertex({40, 50, 0});
    wide->setConstantWidth(2.0);
    db.appendEntity(db.modelSpaceId(), std::move(wide));
    auto hatch = std::make_unique<HatchEntity>();
    hatch->setPattern(L"DASH");
    hatch->appendLoop({{0, 0, 0}, {50, 0, 0.4}, {50, 50, 0}, {0, 50, 0}});
    db.appendEntity(db.modelSpaceId(), std::move(hatch));
    auto text = std::make_unique<TextEntity>();
    text->setTextString(L"图名 A-A");
    text->setHeight(5.0);
    text->setPosition({0, -20, 0});
    db.appendEntity(db.modelSpaceId(), std::move(text));
    auto notes = std::make_unique<MTextEntity>();
    notes->setContents(L"附注：\\P1. 尺寸以厘米计。");
    notes->setTextHeight(3.0);
    notes->setWidth(60.0);
    notes->setLocation({0, -40, 0});
    db.appendEntity(db.modelSpaceId(), std::move(notes));
    return DxfWriter(db).write();
}

// A picture of the sample takes some 60 ms with the sanitizers: a few
// hundred damaged drawings keep the sanitized run short.
class PictureFuzz : public testing::Test
{
protected:
    void SetUp() override
    {
        setNoticeSink([](const CString&) {});
    }
    void TearDown() override { setNoticeSink({}); }

    // The picture of the text when the reader accepts it.
    void Picture(const std::string& text)
    {
        Database db;
        if (DxfReader(db).read(text) != DbStatus::Ok)
            return;
        const int made = BuildScene(db, scene);
        HostPicture picture;
        picture.Build(scene);
        EXPECT_LE(made, 2'000'000);
        EXPECT_LE(picture.VertexCount(), HostPicture::kMostVertices);
        const HostPicture::Box& box = picture.Extents();
        if (!box.empty()) {
            EXPECT_TRUE(std::isfinite(box.maxX - box.minX) && std::isfinite(box.maxY - box.minY));
        }
    }

    const std::string sample = SampleDrawing();
    CKgDatabase scene{CString(kFont), CString(kFont)};
};

} // namespace

TEST_F(PictureFuzz, SampleMakesAPicture)
{
    Database db;
    ASSERT_EQ(DxfReader(db).read(sample), DbStatus::Ok);
    EXPECT_GT(BuildScene(db, scene), 10);
}

TEST_F(PictureFuzz, FlippedBytes)
{
    const std::size_t stride = std::max<std::size_t>(1, sample.size() / 150);
    for (std::size_t i = 0; i < sample.size(); i += stride)
        for (unsigned char bit : {0x02, 0x40})
        {
            std::string damaged = sample;
            damaged[i] = static_cast<char>(damaged[i] ^ bit);
            Picture(damaged);
        }
}

// Numbers replaced by huge, tiny or far ones wherever a number stands.
TEST_F(PictureFuzz, NumbersMadeHuge)
{
    std::mt19937 random(20261217);
    const char* numbers[] = {"1e300", "-1e300", "1e17", "1e308", "32767", "1e7", "1e-300", "0", "-32768", "2147483647"};
    for (int round = 0; round < 150; ++round)
    {
        std::string damaged = sample;
        for (int edit = 0; edit < 3; ++edit)
        {
            // A value line: after a group code line, digits or a sign first.
            std::size_t at = random() % damaged.size();
            at = damaged.find('\n', at);
            if (at == std::string::npos || at + 1 >= damaged.size())
                continue;
            const std::size_t end = damaged.find('\n', at + 1);
            const char first = damaged[at + 1];
            if (end == std::string::npos || !(std::isdigit(static_cast<unsigned char>(first)) || first == '-'))
                continue;
            damaged.replace(at + 1, end - at - 1, numbers[random() % std::size(numbers)]);
        }
        Picture(damaged);
    }
}

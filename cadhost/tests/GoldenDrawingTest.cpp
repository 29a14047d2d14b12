// A small drawing compared byte for byte with its reference file (see
// GoldenFile.h for the .out file and BOXGIRDER_UPDATE_GOLDEN=1).
#include "BlockReference.h"
#include "CurveEntities.h"
#include "Database.h"
#include "Dimension.h"
#include "DxfWriter.h"
#include "HatchEntity.h"
#include "SymbolRecords.h"
#include "TextEntities.h"

#include <GoldenFile.h>

#include <gtest/gtest.h>

#include <filesystem>

using namespace cadhost;

namespace {

void buildSmall(Database& db)
{
    auto layer = std::make_unique<LayerRecord>();
    layer->setName(L"KW-结构");
    layer->setColorIndex(4);
    db.setClayer(db.addRecord(std::move(layer)));
    const ObjectId ms = db.modelSpaceId();
    db.appendEntity(ms, std::make_unique<LineEntity>(Point3{0, 0, 0}, Point3{120.5, 0, 0}));
    db.appendEntity(ms, std::make_unique<ArcEntity>(Point3{60, 0, 0}, 20.0, 0.0, kPi));
    auto text = std::make_unique<TextEntity>();
    text->setTextString(L"箱梁 1/2 跨中");
    text->setHeight(3.5);
    text->setWidthFactor(0.7);
    text->setHorizontalMode(kTextCenter);
    text->setVerticalMode(kTextBottom);
    text->setAlignmentPoint({60, 25, 0});
    db.appendEntity(ms, std::move(text));
    auto mtext = std::make_unique<MTextEntity>();
    mtext->setContents(L"附注：\\P1. 尺寸以厘米计。");
    mtext->setTextHeight(3.0);
    mtext->setLocation({0, -20, 0});
    db.appendEntity(ms, std::move(mtext));
    auto dim = std::make_unique<Dimension>(DimensionKind::Aligned);
    dim->xLine1 = {0, 0, 0};
    dim->xLine2 = {120.5, 0, 0};
    dim->dimLine = {60, -8, 0};
    db.appendEntity(ms, std::move(dim));
    const ObjectId block = db.addBlock(L"KW-Arrow");
    db.appendEntity(block, std::make_unique<SolidEntity>(Point3{0, 0, 0}, Point3{-1, 0.17, 0}, Point3{-1, -0.17, 0}));
    auto ref = std::make_unique<BlockReference>(block, Point3{120.5, 0, 0});
    ref->setScaleFactors({2.5, 2.5, 2.5});
    db.appendEntity(ms, std::move(ref));
    auto hatch = std::make_unique<HatchEntity>();
    hatch->setPattern(L"ANSI31");
    hatch->appendLoop({{0, 30, 0}, {20, 30, 0}, {20, 40, 0.5}, {0, 40, 0}});
    db.appendEntity(ms, std::move(hatch));
}

} // namespace

TEST(GoldenDrawing, SmallDrawingMatchesReference)
{
    Database db;
    buildSmall(db);
    const std::string bytes = DxfWriter(db).write();
    EXPECT_TRUE(MatchesGolden(std::filesystem::path(CADHOST_SOURCE_DIR) / "tests/golden/small_drawing.dxf", bytes));
}

#include "HostScene.h"

#include "BlockReference.h"
#include "CurveEntities.h"
#include "Database.h"
#include "Dimension.h"
#include "HatchEntity.h"
#include "SymbolRecords.h"
#include "TextEntities.h"

#include "CKgContext.h"
#include "CKgDatabase.h"
#include "CKmExtents3d.h"
#include "GoldenFile.h"
#include "OffscreenSurface.h"

#include <gtest/gtest.h>

using namespace cadhost;

namespace
{
const char* const kFont = "../../../installation/Font/fsdb_e.shx";
const char* const kLinetypes = "../../support/cadhost.lin";

// A drawing with every entity kind the plug-in writes, on layers with
// colours and line types, one layer off and one frozen.
class HostSceneFixture : public testing::Test
{
protected:
    void SetUp() override
    {
        for (const wchar_t* name : {L"CENTER", L"DASHED"})
            if (db.linetypes().getAt(name).isNull())
                ASSERT_EQ(db.loadLinetypeFile(name, kLinetypes), DbStatus::Ok);
        red = layer(L"KW-钢筋", 1, {});
        centre = layer(L"KW-中心", 6, db.linetypes().getAt(L"CENTER"));
        dashed = layer(L"KW-虚线", 4, db.linetypes().getAt(L"DASHED"));
        hidden = layer(L"KW-隐藏", -7, {});
        frozen = layer(L"KW-冻结", 3, {});
        db.open<LayerRecord>(frozen)->setFrozen(true);
    }

    ObjectId layer(const wchar_t* name, int colour, ObjectId linetype)
    {
        auto record = std::make_unique<LayerRecord>();
        record->setName(name);
        record->setColorIndex(colour);
        if (!linetype.isNull())
            record->setLinetypeId(linetype);
        return db.addRecord(std::move(record));
    }

    template <class E>
    E* add(std::unique_ptr<E> e, ObjectId onLayer = {}, ObjectId block = {})
    {
        if (!onLayer.isNull())
            e->setLayerId(onLayer);
        return db.open<E>(db.appendEntity(block.isNull() ? db.modelSpaceId() : block, std::move(e)));
    }

    void DrawEveryKind()
    {
        add(std::make_unique<LineEntity>(Point3{0, 0, 0}, Point3{100, 0, 0}), red);
        add(std::make_unique<LineEntity>(Point3{0, -10, 0}, Point3{100, -10, 0}), centre);
        add(std::make_unique<LineEntity>(Point3{0, -20, 0}, Point3{100, -20, 0}), dashed);
        auto outline = std::make_unique<PolylineEntity>();
        outline->addVertex({0, 10, 0});
        outline->addVertex({40, 10, 0}, 1.0);  // a half circle to (40, 30)
        outline->addVertex({40, 30, 0});
        outline->addVertex({0, 30, 0});
        outline->setClosed(true);
        add(std::move(outline));
        add(std::make_unique<ArcEntity>(Point3{70, 20, 0}, 10.0, 0.0, kPi));
        add(std::make_unique<CircleEntity>(Point3{90, 20, 0}, 6.0), red);
        auto text = std::make_unique<TextEntity>();
        text->setTextString(L"梁高H=2.5m");
        text->setPosition({0, 40, 0});
        text->setHeight(5.0);
        add(std::move(text));
        auto centred = std::make_unique<TextEntity>();
        centred->setTextString(L"1—1");
        centred->setHorizontalMode(kTextCenter);
        centred->setAlignmentPoint({80, 40, 0});
        centred->setHeight(5.0);
        centred->setRotation(kPi / 12);
        add(std::move(centred));
        auto notes = std::make_unique<MTextEntity>();
        notes->setContents(L"附注：\\P1. 尺寸以厘米计。");
        notes->setLocation({0, 70, 0});
        notes->setTextHeight(4.0);
        add(std::move(notes));
        auto dim = std::make_unique<Dimension>(DimensionKind::Aligned);
        dim->xLine1 = {0, -30, 0};
        dim->xLine2 = {100, -30, 0};
        dim->dimLine = {0, -40, 0};
        add(std::move(dim));
        auto solid = std::make_unique<HatchEntity>();
        solid->appendLoop({{110, 0, 0}, {130, 0, 0}, {130, 20, 0}, {110, 20, 0}});
        add(std::move(solid), red);
        auto wood = std::make_unique<HatchEntity>();
        wood->setPattern(L"JIS_WOOD");
        wood->setPatternScale(2.0);
        wood->appendLoop({{110, 30, 1.0}, {130, 30, 1.0}});  // a circle of two half circles
        add(std::move(wood));
        // A block drawn by block: its reference's colour and layer show.
        const ObjectId block = db.addBlock(L"MARK");
        auto byBlock = std::make_unique<LineEntity>(Point3{0, 0, 0}, Point3{10, 5, 0});
        byBlock->setColorIndex(kColorByBlock);
        add(std::move(byBlock), {}, block);
        add(std::make_unique<CircleEntity>(Point3{0, 0, 0}, 2.0), {}, block);
        auto insert = std::make_unique<BlockReference>(db.blocks().getAt(L"MARK"), Point3{140, 50, 0});
        insert->setColorIndex(3);
        insert->setScaleFactors({2.0, -1.0, 1.0});
        add(std::move(insert), dashed);
    }

    void DrawHiddenOnes()
    {
        add(std::make_unique<LineEntity>(Point3{0, 100, 0}, Point3{100, 100, 0}), hidden);
        add(std::make_unique<CircleEntity>(Point3{50, 100, 0}, 30.0), frozen);
        // A reference on a hidden layer hides its whole block.
        add(std::make_unique<BlockReference>(db.blocks().getAt(L"MARK"), Point3{50, 120, 0}), hidden);
    }

    Database db;
    ObjectId red, centre, dashed, hidden, frozen;
    CKgDatabase scene{CString(kFont), CString(BOXGIRDER_CJK_BIGFONT)};
};
} // namespace

TEST(AciColour, StandardColoursAndRamps)
{
    EXPECT_EQ(AciColour(1), 0x0000FFu);   // red (0x00BBGGRR)
    EXPECT_EQ(AciColour(5), 0xFF0000u);   // blue
    EXPECT_EQ(AciColour(7), 0xFFFFFFu);
    EXPECT_EQ(AciColour(8), 0x808080u);
    EXPECT_EQ(AciColour(250), 0x333333u);
    EXPECT_EQ(AciColour(252), 0x848484u);
    EXPECT_EQ(AciColour(10), 0x0000FFu);  // the ramps start at red
    EXPECT_EQ(AciColour(30), 0x0080FFu);  // orange
    EXPECT_EQ(AciColour(140), 0xFFBF00u); // sky blue
    EXPECT_EQ(AciColour(0), 0xFFFFFFu);
    EXPECT_EQ(AciColour(256), 0xFFFFFFu);
}

TEST_F(HostSceneFixture, EveryKindBecomesPiecesOfTheScene)
{
    DrawEveryKind();
    const int count = BuildScene(db, scene);
    EXPECT_EQ(count, scene.GetEntityCount());
    EXPECT_EQ(scene.GetEntityCountByClass(CKgEnum::kShape), 2 + 2 + 1) << "texts, multi-line text lines, dimension";
    EXPECT_EQ(scene.GetEntityCountByClass(CKgEnum::kArc), 1);
    EXPECT_EQ(scene.GetEntityCountByClass(CKgEnum::kCircle), 2);
    EXPECT_GE(scene.GetEntityCountByClass(CKgEnum::kLine), 3 + 1 + 2 + 5) << "lines, block line, dimension, wood";
    // Building again starts from an empty scene.
    EXPECT_EQ(BuildScene(db, scene), count);
    EXPECT_EQ(scene.GetEntityCount(), count);
}

TEST_F(HostSceneFixture, HiddenAndFrozenLayersShowNothing)
{
    DrawEveryKind();
    const int shown = BuildScene(db, scene);
    DrawHiddenOnes();
    EXPECT_EQ(BuildScene(db, scene), shown);
    db.open<LayerRecord>(hidden)->setColorIndex(7);
    EXPECT_EQ(BuildScene(db, scene), shown + 1 + 2);
}

TEST_F(HostSceneFixture, EmptyDrawingGivesEmptyScene)
{
    EXPECT_EQ(BuildScene(db, scene), 0);
    EXPECT_EQ(scene.GetEntityCount(), 0);
}

// The picture as the window shows it: black background, layer colours,
// centre and dashed lines, the CJK texts in the installation's fonts, the
// dimension with its arrows, the solid and the wood hatch, the mirrored
// block in its reference's green.
TEST_F(HostSceneFixture, PictureMatchesTheReference)
{
    DrawEveryKind();
    BuildScene(db, scene);
    OffscreenSurface surface(640, 400);
    CKgContext context(&surface);
    ASSERT_EQ(context.CreateContext(), CKgEnum::eOk);
    context.ResizeWindow(640, 400);
    CKmExtents3d extents;
    scene.GetGeomExtents(extents);
    context.ZoomAll(extents);
    context.Ready();
    CKgContext::SetBackgroundColor(8);
    context.Ready();
    scene.Draw();
    context.Finish();
    EXPECT_TRUE(MatchesGolden("golden/host_scene.png", EncodePng(surface.Image())));
}

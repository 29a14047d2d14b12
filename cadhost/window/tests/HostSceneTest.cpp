#include "HostScene.h"
#include "HostPicture.h"
#include "HostText.h"
#include "TextMeasure.h"

#include "BlockReference.h"
#include "CurveEntities.h"
#include "Database.h"
#include "Dimension.h"
#include "HatchEntity.h"
#include "SymbolRecords.h"
#include "TextEntities.h"

#include "CKgContext.h"
#include "CKgGlRecorder.h"
#include "CKgDatabase.h"
#include "CKmExtents3d.h"
#include "GoldenFile.h"
#include "OffscreenSurface.h"

#include <gtest/gtest.h>

#include <map>
#include <tuple>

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
            {
                ASSERT_EQ(db.loadLinetypeFile(name, kLinetypes), DbStatus::Ok);
            }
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

// The scene of every kind in an off-screen window zoomed to its extents.
class HostSceneWindow : public HostSceneFixture
{
protected:
    void SetUp() override
    {
        HostSceneFixture::SetUp();
        if (HasFatalFailure())
            return;
        DrawEveryKind();
        BuildScene(db, scene);
        ASSERT_EQ(context.CreateContext(), CKgEnum::eOk);
        context.ResizeWindow(640, 400);
        scene.GetGeomExtents(extents);
        context.ZoomAll(extents);
        context.Ready();
    }

    OffscreenSurface surface{640, 400};
    CKgContext context{&surface};
    CKmExtents3d extents;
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
    int texts = 0;
    for (int i = 0; i < scene.ModelSpace()->GetEntityCount(); ++i)
        texts += dynamic_cast<const HostText*>(scene.ModelSpace()->EntityAt(i)) != nullptr;
    EXPECT_EQ(texts, 2 + 2 + 1) << "texts, multi-line text lines, dimension";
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
TEST_F(HostSceneWindow, PictureMatchesTheReference)
{
    CKgContext::SetBackgroundColor(8);
    context.Ready();
    scene.Draw();
    context.Finish();
    EXPECT_TRUE(MatchesGolden("golden/host_scene.png", EncodePng(surface.Image())));
}

namespace
{
// A recorded primitive as comparable values: mode, colour, stipple and its
// vertices.
using Stroke = std::tuple<unsigned, int, bool, unsigned short, std::vector<std::pair<double, double>>>;

std::vector<Stroke> Strokes(const CKgGlRecorder& recorder)
{
    std::vector<Stroke> strokes;
    for (const CKgGlRecorder::Record& r : recorder.records)
    {
        if (r.kind != CKgGlRecorder::KindPrimitive || r.vertices.empty())
            continue;
        std::vector<std::pair<double, double>> points;
        for (const CKmPoint3d& p : r.vertices)
            points.emplace_back(p.x, p.y);
        if (r.mode == KgGl::Lines)
        {
            // Separate segments may come in other groups.
            for (std::size_t i = 0; i + 1 < points.size(); i += 2)
                strokes.emplace_back(r.mode, r.colour[0] << 16 | r.colour[1] << 8 | r.colour[2], r.stipple,
                                     r.stipple ? r.stipplePattern : 0xFFFF,
                                     std::vector<std::pair<double, double>>{points[i], points[i + 1]});
            continue;
        }
        strokes.emplace_back(r.mode, r.colour[0] << 16 | r.colour[1] << 8 | r.colour[2], r.stipple,
                             r.stipple ? r.stipplePattern : 0xFFFF, std::move(points));
    }
    return strokes;
}

// Both lists hold the same strokes in any order, vertices within a
// thousandth (the picture keeps them as floats about its tiles).
testing::AssertionResult SameStrokes(const std::vector<Stroke>& got, const std::vector<Stroke>& expected)
{
    if (got.size() != expected.size())
        return testing::AssertionFailure() << got.size() << " strokes against " << expected.size();
    std::vector<bool> used(got.size(), false);
    for (std::size_t e = 0; e < expected.size(); ++e)
    {
        const auto& [mode, colour, stipple, pattern, points] = expected[e];
        bool found = false;
        for (std::size_t g = 0; g < got.size() && !found; ++g)
        {
            const auto& [gMode, gColour, gStipple, gPattern, gPoints] = got[g];
            if (used[g] || gMode != mode || gColour != colour || gStipple != stipple || gPattern != pattern ||
                gPoints.size() != points.size())
                continue;
            bool same = true;
            for (std::size_t i = 0; i < points.size() && same; ++i)
                same = std::fabs(points[i].first - gPoints[i].first) < 1e-3 &&
                       std::fabs(points[i].second - gPoints[i].second) < 1e-3;
            if (same)
                used[g] = found = true;
        }
        if (!found)
            return testing::AssertionFailure() << "stroke " << e << " (mode " << mode << ", colour " << colour
                                               << ", " << points.size() << " vertices) is missing";
    }
    return testing::AssertionSuccess();
}

HostPicture::Box Everywhere()
{
    return {-1e9, -1e9, 1e9, 1e9};
}
} // namespace

// The picture sends at its full level what the scene's entities draw: every
// primitive with its colour and stipple, none lost or added.
TEST_F(HostSceneFixture, PictureRepeatsWhatTheEntitiesDraw)
{
    DrawEveryKind();
    BuildScene(db, scene);
    CKgGlRecorder direct;
    {
        CKgGlBackendScope scope(direct);
        scene.Draw();
    }
    HostPicture picture;
    picture.Build(scene);
    CKgGlRecorder replayed;
    EXPECT_EQ(picture.Replay(replayed, Everywhere()), static_cast<int>(picture.Tiles().size()));
    EXPECT_EQ(replayed.unbalanced, 0);
    const std::vector<Stroke> expected = Strokes(direct);
    ASSERT_FALSE(expected.empty());
    EXPECT_TRUE(SameStrokes(Strokes(replayed), expected));
    // Building again after a change of the scene shows the change.
    BuildScene(Database(), scene);
    picture.Build(scene);
    EXPECT_TRUE(picture.Tiles().empty());
    EXPECT_TRUE(picture.Extents().empty());
}

// A view of a corner sends fewer tiles, and among them every primitive that
// reaches into the view.
TEST_F(HostSceneFixture, PictureSendsOnlyTheTilesInView)
{
    // Circles on a 20 x 20 grid, 100 apart.
    for (int i = 0; i < 20; ++i)
        for (int j = 0; j < 20; ++j)
            add(std::make_unique<CircleEntity>(Point3{i * 100.0, j * 100.0, 0}, 30.0), red);
    BuildScene(db, scene);
    HostPicture picture;
    picture.Build(scene);
    const HostPicture::Box corner{-50, -50, 250, 150};  // circles (0..2, 0..1)
    CKgGlRecorder recorder;
    const int sent = picture.Replay(recorder, corner);
    EXPECT_GT(sent, 0);
    EXPECT_LT(sent * 10, static_cast<int>(picture.Tiles().size()));
    int inView = 0;
    for (const CKgGlRecorder::Record& r : recorder.records)
    {
        HostPicture::Box box;
        for (const CKmPoint3d& p : r.vertices)
            box.add(p.x, p.y);
        inView += box.meets(corner);
    }
    EXPECT_EQ(inView, 3 * 2);
    EXPECT_EQ(picture.Replay(recorder, HostPicture::Box{5000, 5000, 6000, 6000}), 0);
}

// Coarser levels keep each stroke's ends and move no stroke by more than
// their tolerance; a view picks the coarsest level finer than half a pixel.
TEST_F(HostSceneFixture, CoarserLevelsStayWithinTheirTolerance)
{
    DrawEveryKind();
    BuildScene(db, scene);
    HostPicture picture;
    picture.Build(scene);
    CKgGlRecorder full;
    picture.Replay(full, Everywhere(), 0);
    long previous = 0;
    for (int level = 0; level < HostPicture::kLevels; ++level)
    {
        CKgGlRecorder coarse;
        picture.Replay(coarse, Everywhere(), level);
        long vertices = 0;
        for (const auto& r : coarse.records)
            vertices += static_cast<long>(r.vertices.size());
        if (level > 0)
        {
            EXPECT_LE(vertices, previous) << "level " << level;
        }
        previous = vertices;
    }
    EXPECT_EQ(picture.Tolerance(0), 0.0);
    EXPECT_LT(picture.Tolerance(1), picture.Tolerance(2));
    EXPECT_EQ(picture.LevelFor(0.0), 0);
    EXPECT_EQ(picture.LevelFor(1e9), HostPicture::kLevels - 1);
    const double pixel = 2.0 * picture.Tolerance(3);
    EXPECT_EQ(picture.LevelFor(pixel), 3);
    // Each coarse strip is its full strip with vertices left out: the same
    // ends, and every full vertex near a kept one.
    for (int level = 1; level < HostPicture::kLevels; ++level)
    {
        CKgGlRecorder coarse;
        picture.Replay(coarse, Everywhere(), level);
        ASSERT_EQ(coarse.records.size(), full.records.size());
        const double reach = 2.0 * picture.Tolerance(level);
        for (std::size_t i = 0; i < full.records.size(); ++i)
        {
            const auto& f = full.records[i].vertices;
            const auto& c = coarse.records[i].vertices;
            ASSERT_FALSE(c.empty());
            if (full.records[i].mode == KgGl::Lines)
                continue;
            EXPECT_EQ(c.front(), f.front());
            EXPECT_EQ(c.back(), f.back());
            for (const CKmPoint3d& p : f)
            {
                double nearest = 1e300;
                for (const CKmPoint3d& q : c)
                    nearest = std::min(nearest, std::hypot(p.x - q.x, p.y - q.y));
                EXPECT_LE(nearest, reach) << "level " << level;
            }
        }
    }
}

// What the window shows through the picture matches the entities' own
// drawing, pixel for pixel but for rounding.
TEST_F(HostSceneWindow, PictureLooksLikeTheScene)
{
    scene.Draw();
    context.Finish();
    const CKgBitmap direct = surface.Image();

    CKgDatabase shown;
    auto* picture = new HostPicture;
    shown.AppendEntity(picture);
    picture->Build(scene);
    CKmExtents3d pictured;
    shown.GetGeomExtents(pictured);
    EXPECT_NEAR(pictured.Width(), extents.Width(), extents.Width() * 0.02);
    context.Ready();
    shown.Draw();
    context.Finish();
    const CKgBitmap cached = surface.Image();
    ASSERT_EQ(cached.m_pixels.size(), direct.m_pixels.size());
    long differing = 0, lit = 0;
    for (std::size_t i = 0; i < direct.m_pixels.size(); i += 4)
    {
        lit += direct.m_pixels[i] + direct.m_pixels[i + 1] + direct.m_pixels[i + 2] > 0;
        differing += std::abs(direct.m_pixels[i] - cached.m_pixels[i]) > 64 ||
                     std::abs(direct.m_pixels[i + 1] - cached.m_pixels[i + 1]) > 64 ||
                     std::abs(direct.m_pixels[i + 2] - cached.m_pixels[i + 2]) > 64;
    }
    EXPECT_GT(lit, 1000);
    EXPECT_LT(differing, lit / 50) << differing << " of " << lit << " lit pixels differ";
}

namespace
{
struct TextPair
{
    const wchar_t* text;
    const wchar_t* other;
};

class HostSceneTexts : public HostSceneFixture, public testing::WithParamInterface<TextPair>
{
protected:
    // The strokes a single text draws, in the scene's fonts.
    std::vector<Stroke> TextStrokes(const wchar_t* shown)
    {
        Database drawing;
        auto text = std::make_unique<TextEntity>();
        text->setTextString(shown);
        text->setHeight(10.0);
        drawing.appendEntity(drawing.modelSpaceId(), std::move(text));
        BuildScene(drawing, scene);
        CKgGlRecorder recorder;
        CKgGlBackendScope scope(recorder);
        scene.Draw();
        return Strokes(recorder);
    }
};
} // namespace

// Lower-case letters have their own strokes, and "%%c" is the diameter sign,
// neither the capital nor the font's question mark.
TEST_P(HostSceneTexts, DrawDifferently)
{
    const std::vector<Stroke> strokes = TextStrokes(GetParam().text);
    EXPECT_FALSE(strokes.empty());
    EXPECT_FALSE(SameStrokes(strokes, TextStrokes(GetParam().other)));
}

INSTANTIATE_TEST_SUITE_P(Glyphs, HostSceneTexts,
                         testing::Values(TextPair{L"m", L"M"}, TextPair{L"a", L"A"}, TextPair{L"g", L"G"},
                                         TextPair{L"%%c", L"?"}, TextPair{L"%%c", L"%%p"},
                                         TextPair{L"%%c", L"\u03A6"}));

// A line type's pieces keep their shares of the stipple: the centre line's
// long and short dash, not one dash for every patterned line.
TEST(StipplePattern, PiecesKeepTheirShares)
{
    EXPECT_EQ(StipplePattern({}), 0xFFFF);
    EXPECT_EQ(StipplePattern({31.75, -6.35, 6.35, -6.35}), 0x33FF);  // CENTER: 10 on, 2 off, 2 on, 2 off
    EXPECT_EQ(StipplePattern({12.7, -6.35}), 0x07FF);                // DASHED: 11 on, 5 off
    EXPECT_EQ(StipplePattern({0.0, -6.35}), 0x0001);                 // dots
    EXPECT_EQ(StipplePattern({12.7, -6.35, 0.0, -6.35, 0.0, -6.35}), 0x111F);  // 5, 3 off, dot, 3 off, dot, 3 off
}

TEST_F(HostSceneFixture, CentreAndDashedLinesDrawTheirOwnPatterns)
{
    DrawEveryKind();
    BuildScene(db, scene);
    CKgGlRecorder recorder;
    {
        CKgGlBackendScope scope(recorder);
        scene.Draw();
    }
    std::map<double, unsigned short> patternAtY;
    for (const auto& r : recorder.records)
        if (r.mode == KgGl::Lines && r.vertices.size() == 2 && r.vertices[0].x == 0 && r.vertices[1].x == 100)
            patternAtY[r.vertices[0].y] = r.stipple ? r.stipplePattern : 0xFFFF;
    EXPECT_EQ(patternAtY[0.0], 0xFFFF);
    EXPECT_EQ(patternAtY[-10.0], 0x33FF);
    EXPECT_EQ(patternAtY[-20.0], 0x07FF);
}

// A polyline with a width shows as filled bands that wide, one per segment.
TEST_F(HostSceneFixture, WidePolylineIsFilledBands)
{
    auto wide = std::make_unique<PolylineEntity>();
    wide->addVertex({0, 0, 0});
    wide->addVertex({100, 0, 0});
    wide->addVertex({100, 50, 0});
    wide->setConstantWidth(4.0);
    add(std::move(wide), red);
    BuildScene(db, scene);
    CKgGlRecorder recorder;
    {
        CKgGlBackendScope scope(recorder);
        scene.Draw();
    }
    const auto bands = recorder.Primitives(KgGl::Polygon);
    ASSERT_EQ(bands.size(), 2u);
    EXPECT_EQ(bands[0]->polygonMode, KgGl::PolygonFill);
    HostPicture::Box first;
    for (const CKmPoint3d& p : bands[0]->vertices)
        first.add(p.x, p.y);
    EXPECT_NEAR(first.minY, -2.0, 1e-9);
    EXPECT_NEAR(first.maxY, 2.0, 1e-9);
    EXPECT_NEAR(first.maxX - first.minX, 100.0, 1e-9);
}

// Hatch patterns draw their own line families: ANSI31 at 3.175 units times
// the scale, 45 degrees; JIS_WOOD 0.707 apart.
TEST_F(HostSceneFixture, HatchPatternsKeepTheirSpacing)
{
    auto hatchOf = [&](const wchar_t* pattern, double scale) {
        Database drawing;
        auto hatch = std::make_unique<HatchEntity>();
        hatch->setPattern(pattern);
        hatch->setPatternScale(scale);
        hatch->appendLoop({{0, 0, 0}, {100, 0, 0}, {100, 100, 0}, {0, 100, 0}});
        drawing.appendEntity(drawing.modelSpaceId(), std::move(hatch));
        BuildScene(drawing, scene);
        CKgGlRecorder recorder;
        CKgGlBackendScope scope(recorder);
        scene.Draw();
        std::vector<double> across;  // each line's distance across the 45-degree direction
        for (const auto* r : recorder.Primitives(KgGl::Lines))
            for (std::size_t i = 0; i + 1 < r->vertices.size(); i += 2)
            {
                const CKmPoint3d a = r->vertices[i], b = r->vertices[i + 1];
                EXPECT_NEAR(b.y - a.y, b.x - a.x, 1e-6) << "not at 45 degrees";
                across.push_back((a.y - a.x) / std::sqrt(2.0));
            }
        std::sort(across.begin(), across.end());
        return across;
    };
    for (const auto& [pattern, scale, spacing] :
         {std::tuple{L"ANSI31", 2.0, 6.35}, std::tuple{L"JIS_WOOD", 5.0, 5.0 * 0.70710678}})
    {
        const std::vector<double> across = hatchOf(pattern, scale);
        ASSERT_GT(across.size(), 10u);
        for (std::size_t i = 1; i < across.size(); ++i)
            EXPECT_NEAR(across[i] - across[i - 1], spacing, 1e-6);
        EXPECT_NEAR(static_cast<double>(across.size()), 2 * 100 / std::sqrt(2.0) / spacing, 2.0);
    }
}

namespace
{
struct PlacedCase
{
    const char* name;
    const wchar_t* text;
    int horizontal;
    int vertical;
    // Expected box of the strokes, text height 10 at (100, 50), the measured
    // width w of the text: x from x0 + a * w to x1 + b * w.
    double x0, a, x1, b, y0, y1;
};

class HostTextPlacement : public testing::TestWithParam<PlacedCase>
{
};
} // namespace

// Texts stand on their baseline at the height CAD programs give them, as wide
// as the host measured them when the plug-in placed them: capitals and
// figures 10 high, lower-case letters lower, descenders below the line.
TEST_P(HostTextPlacement, StandsWhereTheHostMeasuredIt)
{
    const PlacedCase& c = GetParam();
    CKgDatabase scene{CString("../../../installation/Font/fsdb_e.shx"), CString(BOXGIRDER_CJK_BIGFONT)};
    Database drawing;
    auto text = std::make_unique<TextEntity>();
    text->setTextString(c.text);
    text->setHeight(10.0);
    if (c.horizontal == kTextLeft && c.vertical == kTextBase)
        text->setPosition({100, 50, 0});
    else
    {
        text->setHorizontalMode(c.horizontal);
        text->setVerticalMode(c.vertical);
        text->setAlignmentPoint({100, 50, 0});
    }
    drawing.appendEntity(drawing.modelSpaceId(), std::move(text));
    ASSERT_EQ(BuildScene(drawing, scene), 1);
    CKmExtents3d box;
    ASSERT_EQ(scene.GetGeomExtents(box), 0);
    const double w = textWidth(CString(c.text), 10.0, 1.0);
    EXPECT_NEAR(box.MinPoint().y, 50 + c.y0, 0.01);
    EXPECT_NEAR(box.MaxPoint().y, 50 + c.y1, 0.01);
    // Glyphs keep a little room on their sides.
    EXPECT_GE(box.MinPoint().x, 100 + c.x0 + c.a * w - 0.01);
    EXPECT_LE(box.MinPoint().x, 100 + c.x0 + c.a * w + 0.2 * 10);
    EXPECT_LE(box.MaxPoint().x, 100 + c.x1 + c.b * w + 0.01);
    EXPECT_GE(box.MaxPoint().x, 100 + c.x1 + c.b * w - 0.25 * 10);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, HostTextPlacement,
    testing::Values(PlacedCase{"Capital", L"H", kTextLeft, kTextBase, 0, 0, 0, 1, 0, 10},
                    PlacedCase{"Figures", L"2X123.5", kTextLeft, kTextBase, 0, 0, 0, 1, 0, 10},
                    PlacedCase{"LowerCase", L"m", kTextLeft, kTextBase, 0, 0, 0, 1, 0, 6.25},
                    PlacedCase{"Descender", L"Ty", kTextLeft, kTextBase, 0, 0, 0, 1, -2.5, 10},
                    PlacedCase{"Centred", L"1175", kTextCenter, kTextBase, 0, -0.5, 0, 0.5, 0, 10},
                    PlacedCase{"RightMiddle", L"216", kTextRight, kTextVertMid, 0, -1, 0, 0, -5, 5}),
    [](const testing::TestParamInfo<PlacedCase>& info) { return std::string(info.param.name); });

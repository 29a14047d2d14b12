// Where a dimension's picture puts its arrowheads and its text: heads inside
// while they fit, outside (on short tails) when they do not; the radial text
// beside its leader's end.
#include "BlockReference.h"
#include "CurveEntities.h"
#include "Database.h"
#include "DimStyle.h"
#include "Dimension.h"
#include "SampleDrawing.h"
#include "TextEntities.h"

#include <RowName.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <utility>

using namespace cadhost;

namespace {

// Closed filled heads of 2.5, text 2.5 high on a new drawing's standard style.
class DimensionPicture : public ::testing::Test
{
protected:
    Dimension* add(std::unique_ptr<Dimension> dim)
    {
        return db.open<Dimension>(db.appendEntity(db.modelSpaceId(), std::move(dim)));
    }
    Dimension* aligned(double length)
    {
        auto dim = std::make_unique<Dimension>(DimensionKind::Aligned);
        dim->xLine1 = {0, 0, 0};
        dim->xLine2 = {length, 0, 0};
        dim->dimLine = {length / 2.0, -10, 0};
        return add(std::move(dim));
    }
    // Where the heads' bases lie along x: each head's corner other than its tip.
    std::vector<double> headBases(const Dimension& dim) const
    {
        std::vector<double> bases;
        for (const auto& e : dim.renderGeometry(db))
            if (const auto* s = dynamic_cast<const SolidEntity*>(e.get()))
                bases.push_back(s->corner(1).x);
        return bases;
    }
    // The lines among the pieces drawn, as strokes.
    static std::vector<Dimension::Stroke> linesOf(const std::vector<std::unique_ptr<Entity>>& pieces)
    {
        std::vector<Dimension::Stroke> out;
        for (const auto& e : pieces)
            if (const auto* line = dynamic_cast<const LineEntity*>(e.get()))
                out.push_back({line->startPoint(), line->endPoint()});
        return out;
    }
    int count(const Dimension& dim, ObjectType type) const
    {
        int n = 0;
        for (const auto& e : dim.renderGeometry(db))
            n += e->type() == type;
        return n;
    }
    Database db;
};

struct FitCase
{
    const char* name;
    double length;
    int tad;     // DIMTAD: 0 puts the text on the dimension line
    int atfit;   // DIMATFIT
    bool outside;
    int lines;  // extension lines, dimension line pieces and tails
};

class DimensionArrowFit : public DimensionPicture, public ::testing::WithParamInterface<FitCase>
{
};

} // namespace

TEST_P(DimensionArrowFit, HeadsGoOutsideOnlyWhenTheyDoNotFit)
{
    const FitCase& c = GetParam();
    Dimension* dim = aligned(c.length);
    dim->setOverride(DimVar::DIMTAD, c.tad);
    dim->setOverride(DimVar::DIMATFIT, c.atfit);
    const std::vector<double> bases = headBases(*dim);
    ASSERT_EQ(bases.size(), 2u);
    for (double x : bases) {
        const bool out = x < -1e-9 || x > c.length + 1e-9;
        EXPECT_EQ(out, c.outside) << "head base at x = " << x;
    }
    EXPECT_EQ(count(*dim, ObjectType::Line), c.lines);
    const std::vector<Dimension::Stroke> drawn = linesOf(dim->renderGeometry(db)), lines = dim->lines(db);
    ASSERT_EQ(lines.size(), drawn.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].a, drawn[i].a) << "line " << i;
        EXPECT_EQ(lines[i].b, drawn[i].b) << "line " << i;
    }
}

// The picture's lines alone are its line pieces, in order, to the bit.
void ExpectLinesOfPicture(const Dimension& dim, const Database& db)
{
    std::vector<Dimension::Stroke> lines;
    for (const auto& e : dim.renderGeometry(db))
        if (const auto* line = dynamic_cast<const LineEntity*>(e.get()))
            lines.push_back({line->startPoint(), line->endPoint()});
    const std::vector<Dimension::Stroke> alone = dim.lines(db);
    ASSERT_EQ(alone.size(), lines.size());
    for (size_t k = 0; k < lines.size(); ++k) {
        EXPECT_EQ(std::memcmp(&alone[k].a, &lines[k].a, sizeof(Point3)), 0) << k;
        EXPECT_EQ(std::memcmp(&alone[k].b, &lines[k].b, sizeof(Point3)), 0) << k;
    }
}

TEST_P(DimensionArrowFit, LinesAloneAreThePicturesLines)
{
    const FitCase& c = GetParam();
    for (const wchar_t* heads : {L"", L"Oblique", L"_Dot"}) {
        SCOPED_TRACE(CString(heads).ToUtf8());
        Dimension* dim = aligned(c.length);
        dim->setOverride(DimVar::DIMTAD, c.tad);
        dim->setOverride(DimVar::DIMATFIT, c.atfit);
        dim->setArrowBlockOverride(heads);
        ExpectLinesOfPicture(*dim, db);
    }
}

// Heads of 2.5 need 5; a one-digit text on the line needs 1.75 + 2 x 0.625 more
// and breaks the line around it (a span of 3 loses its line entirely).
const FitCase kFitCases[] = {
    {"LongSpanInside", 100.0, 1, 3, false, 3},
    {"ExactlyTwoHeadsInside", 5.0, 1, 3, false, 3},
    {"ShortSpanOutside", 3.0, 1, 3, true, 5},
    {"TinySpanOutside", 0.5, 1, 0, true, 5},
    {"TextOnLineCrowdsHeadsOut", 6.0, 0, 3, true, 6},
    {"TextFirstKeepsHeadsIn", 6.0, 0, 2, false, 4},
    {"TextFirstStillMovesHeadsThatCannotFit", 3.0, 0, 2, true, 4},
};
INSTANTIATE_TEST_SUITE_P(Cases, DimensionArrowFit, ::testing::ValuesIn(kFitCases), RowName());

TEST_F(DimensionPicture, TicksStayOnTheirPointsWhateverTheSpan)
{
    Dimension* dim = aligned(1.0);
    dim->setArrowBlockOverride(L"Oblique");
    EXPECT_EQ(count(*dim, ObjectType::Solid), 0);
    EXPECT_EQ(count(*dim, ObjectType::Line), 3);  // no tails
}

TEST_F(DimensionPicture, NarrowAngleGetsItsHeadsOutsideTheArc)
{
    auto ang = std::make_unique<Dimension>(DimensionKind::Angular3Pt);
    ang->center = {0, 0, 0};
    ang->xLine1 = {10, 0, 0};
    ang->xLine2 = {10 * std::cos(0.1), 10 * std::sin(0.1), 0};
    ang->arcPoint = {20 * std::cos(0.05), 20 * std::sin(0.05), 0};  // an arc 2 long
    Dimension* dim = add(std::move(ang));
    int arcs = 0;
    for (const auto& e : dim->renderGeometry(db)) {
        if (const auto* s = dynamic_cast<const SolidEntity*>(e.get())) {
            const double a = std::atan2(s->corner(1).y, s->corner(1).x);
            EXPECT_TRUE(a < 0.0 || a > 0.1) << "head base at angle " << a;
        }
        arcs += e->type() == ObjectType::Arc;
    }
    EXPECT_EQ(arcs, 4);  // two halves and two tails
}

TEST_F(DimensionPicture, RadialTextSitsBesideTheLeaderEnd)
{
    for (double side : {1.0, -1.0}) {
        auto radial = std::make_unique<Dimension>(DimensionKind::Radial);
        radial->center = {0, 0, 0};
        radial->chord = {side * 25.0, 0, 0};
        radial->leaderLength = 8.0;
        Dimension* dim = add(std::move(radial));
        const double end = side * 33.0;
        for (const auto& e : dim->renderGeometry(db)) {
            if (const auto* head = dynamic_cast<const SolidEntity*>(e.get())) {
                EXPECT_GT(side * head->corner(1).x, 25.0) << "head inside the arc";
            }
            if (e->type() != ObjectType::MText)
                continue;
            const Extents3 box = e->geomExtents(db);
            if (side > 0) {
                EXPECT_GT(box.minPoint().x, end) << "text over the leader";
            } else {
                EXPECT_LT(box.maxPoint().x, end) << "text over the leader";
            }
            EXPECT_LT(std::fabs(box.minPoint().x - end) + std::fabs(box.maxPoint().x - end), 20.0);
        }
        EXPECT_EQ(dim->textPosition(db).y, 0.0);
    }
}

TEST_F(DimensionPicture, CrowdedDimensionsSaveAndAuditClean)
{
    aligned(3.0);
    Dimension* wide = aligned(40.0);
    wide->dimLine = {20, -20, 0};
    auto diam = std::make_unique<Dimension>(DimensionKind::Diametric);
    diam->chord = {62, 0, 0};
    diam->farChord = {58, 0, 0};
    add(std::move(diam));
    for (double side : {1.0, -1.0}) {
        auto radial = std::make_unique<Dimension>(DimensionKind::Radial);
        radial->center = {100, 0, 0};
        radial->chord = {100 + side * 15.0, side * 10.0, 0};
        radial->leaderLength = 8.0;
        add(std::move(radial));
    }
    auto ang = std::make_unique<Dimension>(DimensionKind::Angular3Pt);
    ang->center = {0, 30, 0};
    ang->xLine1 = {10, 30, 0};
    ang->xLine2 = {10 * std::cos(0.1), 30 + 10 * std::sin(0.1), 0};
    ang->arcPoint = {20 * std::cos(0.05), 30 + 20 * std::sin(0.05), 0};
    add(std::move(ang));
    cadhost::test::SampleCounts counts;
    counts.model["DIMENSION"] = 6;
    const auto path = cadhost::test::saveWithCounts(db, "dimension_fit", counts);
    EXPECT_TRUE(std::filesystem::exists(path));
}

namespace {

// One change of a kept picture's input, made the way callers make it.
struct InputChange
{
    const char* name;
    std::function<void(Dimension&, Database&)> change;
    std::function<void(Dimension&, Database&)> before = nullptr; // set up before the first query
};

// A user block "Head" holding one line from the origin to (x, 0).
void addHeadLine(Database& db, double x)
{
    ObjectId block = db.blocks().getAt(L"Head");
    if (block.isNull())
        block = db.addBlock(L"Head");
    db.appendEntity(block, std::make_unique<LineEntity>(Point3{0, 0, 0}, Point3{x, 0, 0}));
}

class DimensionKeptPicture : public DimensionPicture, public ::testing::WithParamInterface<InputChange>
{
};

bool sameBox(const Extents3& a, const Extents3& b)
{
    return a.isValid() == b.isValid() && a.minPoint() == b.minPoint() && a.maxPoint() == b.maxPoint();
}

void expectSameBox(const Extents3& a, const Extents3& b)
{
    ASSERT_EQ(a.isValid(), b.isValid());
    EXPECT_EQ(a.minPoint(), b.minPoint());
    EXPECT_EQ(a.maxPoint(), b.maxPoint());
}

void expectSameStrokes(const std::vector<Dimension::Stroke>& a, const std::vector<Dimension::Stroke>& b)
{
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].a, b[i].a) << "stroke " << i;
        EXPECT_EQ(a[i].b, b[i].b) << "stroke " << i;
    }
}

// The text a picture shows; empty without one.
CString shownIn(const std::vector<std::unique_ptr<Entity>>& pieces)
{
    for (const auto& e : pieces)
        if (const auto* text = dynamic_cast<const MTextEntity*>(e.get()))
            return text->contents();
    return CString();
}

// The head block's first line, opened for writing (the block only read).
LineEntity* headLine(Database& db)
{
    const auto* block = std::as_const(db).open<BlockRecord>(db.blocks().getAt(L"Head"));
    return block ? db.open<LineEntity>(block->entityIds().front()) : nullptr;
}

// A user block "Head" that draws a block "Inner" holding one line from the
// origin to (x, 0).
void addNestedHead(Database& db, double x)
{
    const ObjectId inner = db.addBlock(L"Inner");
    db.appendEntity(inner, std::make_unique<LineEntity>(Point3{0, 0, 0}, Point3{x, 0, 0}));
    db.appendEntity(db.addBlock(L"Head"), std::make_unique<BlockReference>(inner, Point3{}));
}

// The point a test went back to, taken before its first query.
Database::Mark& markBefore()
{
    static Database::Mark mark;
    return mark;
}

} // namespace

TEST_P(DimensionKeptPicture, FollowsAnInputChangedAfterAQuery)
{
    Dimension* dim = aligned(50.0);
    dim->setTextStyleOverride(db.textstyle());
    if (GetParam().before)
        GetParam().before(*dim, db);
    const Extents3 before = dim->geomExtents(db);
    const Extents3 textBefore = dim->textExtents(db);
    dim->textPosition(db);
    ASSERT_FALSE(dim->strokes(db).empty());
    ASSERT_FALSE(dim->picture(db).empty());
    ASSERT_FALSE(dim->lines(db).empty());

    GetParam().change(*dim, db);
    // A copy lays its picture out afresh.
    const Dimension fresh(*dim);
    const Extents3 text = fresh.textExtents(db);
    ASSERT_FALSE(sameBox(text, textBefore) && sameBox(fresh.geomExtents(db), before)) << "the change moves nothing";
    expectSameBox(dim->textExtents(db), text);
    expectSameBox(dim->geomExtents(db), fresh.geomExtents(db));
    EXPECT_EQ(dim->textPosition(db), fresh.textPosition(db));
    EXPECT_EQ(dim->picture(db).size(), fresh.renderGeometry(db).size());
    EXPECT_EQ(shownIn(dim->picture(db)), shownIn(fresh.renderGeometry(db)));
    expectSameStrokes(dim->strokes(db), fresh.strokes(db));
    expectSameStrokes(dim->lines(db), linesOf(fresh.renderGeometry(db)));
}

const InputChange kInputChanges[] = {
    {"DefiningPointAssigned", [](Dimension& d, Database&) { d.xLine2 = {80, 0, 0}; }},
    {"DimensionLinePointAssigned", [](Dimension& d, Database&) { d.dimLine = {25, -30, 0}; }},
    {"TextPlaced",
     [](Dimension& d, Database&) {
         d.useSetTextPosition();
         d.setTextPosition({10, 10, 0});
     }},
    {"TextPlacedAlongItsLine",
     [](Dimension& d, Database&) {
         d.useSetTextPosition();
         d.setTextPosition({10, -10, 0});
     },
     [](Dimension& d, Database&) { d.setOverride(DimVar::DIMTAD, 0.0); }},
    {"TextWritten", [](Dimension& d, Database&) { d.setDimensionText(L"<> x 2"); }},
    {"TextTurned", [](Dimension& d, Database&) { d.setTextRotation(0.5); }},
    {"ExtensionLinesSlanted", [](Dimension& d, Database&) { d.setOblique(1.0); }},
    {"VariableOverridden", [](Dimension& d, Database&) { d.setOverride(DimVar::DIMTXT, 5.0); }},
    {"HeadsOverridden", [](Dimension& d, Database&) { d.setArrowBlockOverride(L"_ArchTick"); }},
    {"FirstLinesSuppressed",
     [](Dimension& d, Database&) {
         d.setOverride(DimVar::DIMSE1, 1.0);
         d.setOverride(DimVar::DIMSD1, 1.0);
     }},
    {"SecondLinesShownAgain",
     [](Dimension& d, Database&) {
         d.setOverride(DimVar::DIMSE2, 0.0);
         d.setOverride(DimVar::DIMSD2, 0.0);
     },
     [](Dimension& d, Database&) {
         d.setOverride(DimVar::DIMSE2, 1.0);
         d.setOverride(DimVar::DIMSD2, 1.0);
     }},
    {"StyleVariableChanged",
     [](Dimension& d, Database& db) {
         db.open<DimStyleRecord>(d.dimensionStyleId())->vars().set(DimVar::DIMEXE, 8.0);
     }},
    {"TextStyleWidened", [](Dimension&, Database& db) { db.open<TextStyleRecord>(db.textstyle())->setXScale(2.0); }},
    {"HeadBlockDefinedLater", [](Dimension&, Database& db) { addHeadLine(db, 0.5); },
     [](Dimension& d, Database&) { d.setArrowBlockOverride(L"Head"); }},
    {"HeadBlockGrown", [](Dimension&, Database& db) { addHeadLine(db, 40.0); },
     [](Dimension& d, Database& db) {
         addHeadLine(db, 0.5);
         d.setArrowBlockOverride(L"Head");
     }},
    {"DefiningPointAssignedUnderBlockHeads", [](Dimension& d, Database&) { d.xLine2 = {80, 0, 0}; },
     [](Dimension& d, Database& db) {
         addHeadLine(db, 5.0);
         d.setArrowBlockOverride(L"Head");
     }},
    {"HeadBlockLineStretched", [](Dimension&, Database& db) { headLine(db)->setEndPoint({40, 0, 0}); },
     [](Dimension& d, Database& db) {
         addHeadLine(db, 0.5);
         d.setArrowBlockOverride(L"Head");
     }},
    {"BlockHeadsOverriddenByBuiltInHeads", [](Dimension& d, Database&) { d.setArrowBlockOverride(L"_ArchTick"); },
     [](Dimension& d, Database& db) {
         addHeadLine(db, 5.0);
         d.setArrowBlockOverride(L"Head");
     }},
    {"HeadBlockMoved",
     [](Dimension&, Database& db) { db.open<BlockRecord>(db.blocks().getAt(L"Head"))->setOrigin({-30, 0, 0}); },
     [](Dimension& d, Database& db) {
         addHeadLine(db, 0.5);
         d.setArrowBlockOverride(L"Head");
     }},
    {"NestedHeadBlockLineStretched",
     [](Dimension&, Database& db) {
         const auto* inner = std::as_const(db).open<BlockRecord>(db.blocks().getAt(L"Inner"));
         db.open<LineEntity>(inner->entityIds().front())->setEndPoint({40, 0, 0});
     },
     [](Dimension& d, Database& db) {
         addNestedHead(db, 0.5);
         d.setArrowBlockOverride(L"Head");
     }},
    {"HeadBlockNameGivenToAnother",
     [](Dimension&, Database& db) {
         db.renameRecord(db.blocks().getAt(L"Head"), L"Old");
         addHeadLine(db, 40.0);
     },
     [](Dimension& d, Database& db) {
         addHeadLine(db, 0.5);
         d.setArrowBlockOverride(L"Head");
     }},
    {"HeadBlockRolledBack", [](Dimension&, Database& db) { db.rollBack(markBefore()); },
     [](Dimension& d, Database& db) {
         d.setArrowBlockOverride(L"Head");
         markBefore() = db.mark();
         addHeadLine(db, 40.0);
     }},
    {"Transformed", [](Dimension& d, Database&) { d.transformBy(Matrix3::rotation(0.5)); }},
};
INSTANTIATE_TEST_SUITE_P(Changes, DimensionKeptPicture, ::testing::ValuesIn(kInputChanges), RowName());

TEST_F(DimensionPicture, RepeatedQueriesReuseTheKeptPicture)
{
    Dimension* dim = aligned(50.0);
    dim->geomExtents(db);
    const int built = dim->pictureBuilds();
    EXPECT_GE(built, 1);
    for (int i = 0; i < 3; ++i) {
        dim->geomExtents(db);
        dim->textExtents(db);
        dim->textPosition(db);
        dim->picture(db);
        dim->strokes(db);
    }
    EXPECT_EQ(dim->pictureBuilds(), built);
    // A line suppressed draws the pieces anew on the same layout.
    const std::size_t strokes = dim->strokes(db).size();
    dim->setOverride(DimVar::DIMSD1, 1.0);
    EXPECT_LT(dim->strokes(db).size(), strokes);
    dim->geomExtents(db);
    EXPECT_EQ(dim->pictureBuilds(), built);
    dim->xLine1 = {-5, 0, 0};
    dim->geomExtents(db);
    dim->textExtents(db);
    EXPECT_EQ(dim->pictureBuilds(), built + 1);
}

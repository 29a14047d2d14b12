#include "Database.h"
#include "DimStyle.h"
#include "Dimension.h"
#include "BlockReference.h"
#include "CurveEntities.h"
#include "TextEntities.h"
#include "RowName.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace cadhost;

struct LinearCase
{
    const char* name;
    double value;
    double lfac;
    int decimals;
    int zin;
    const wchar_t* text;
};

class DimensionText : public ::testing::TestWithParam<LinearCase>
{
};

TEST_P(DimensionText, FollowsTheStyle)
{
    const LinearCase& c = GetParam();
    EXPECT_EQ(formatLinear(c.value, c.lfac, c.decimals, c.zin), CString(c.text));
}

INSTANTIATE_TEST_SUITE_P(
    Dimension, DimensionText,
    ::testing::Values(LinearCase{"TrailingZerosDropped", 0.125, 100, 2, 8, L"12.5"},
                      LinearCase{"PointDropped", 0.1, 100, 2, 8, L"10"},
                      LinearCase{"KeptWithoutSuppression", 0.125, 100, 2, 0, L"12.50"},
                      LinearCase{"KeptWholeNumber", 0.1, 100, 2, 0, L"10.00"},
                      LinearCase{"LeadingZeroDropped", 0.5, 1, 2, 4, L".50"},
                      LinearCase{"BothDropped", 0.5, 1, 2, 12, L".5"},
                      LinearCase{"NoDecimals", 149.6, 1, 0, 8, L"150"},
                      LinearCase{"NegativeZeroIsZero", -0.0001, 1, 2, 0, L"0.00"},
                      LinearCase{"RoundsHalfAway", 2.675, 1, 1, 8, L"2.7"}),
    RowName());

TEST(Dimension, AngleTextInDegrees)
{
    EXPECT_EQ(formatAngle(kPi / 4, 0, 0), CString(L"45%%d"));
    EXPECT_EQ(formatAngle(kPi / 3, 2, 2), CString(L"60%%d"));
    EXPECT_EQ(formatAngle(kPi / 3, 2, 0), CString(L"60.00%%d"));
}

namespace {

class DimensionFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto style = std::make_unique<DimStyleRecord>();
        style->setName(L"KW-MM-0100.0");
        style->vars().set(DimVar::DIMLFAC, 100.0);
        style->vars().set(DimVar::DIMDEC, 2);
        style->vars().set(DimVar::DIMZIN, 8);
        styleId = db.addRecord(std::move(style));
        db.setDimstyle(styleId);
    }
    Dimension* aligned(Point3 a, Point3 b, Point3 d, const CString& text = {})
    {
        auto dim = std::make_unique<Dimension>(DimensionKind::Aligned);
        dim->xLine1 = a;
        dim->xLine2 = b;
        dim->dimLine = d;
        dim->setDimensionText(text);
        return db.open<Dimension>(db.appendEntity(db.modelSpaceId(), std::move(dim)));
    }
    Database db;
    ObjectId styleId;
};

} // namespace

TEST_F(DimensionFixture, ShownTextReplacesMeasurementMark)
{
    EXPECT_EQ(aligned({0, 0, 0}, {0.125, 0, 0}, {0, 1, 0})->shownText(db), CString(L"12.5"));
    EXPECT_EQ(aligned({0, 0, 0}, {0.1, 0, 0}, {0, 1, 0}, L"{\\W0.7;<>}")->shownText(db), CString(L"{\\W0.7;10}"));
    EXPECT_EQ(aligned({0, 0, 0}, {3, 4, 0}, {0, 1, 0}, L"3X<>")->shownText(db), CString(L"3X500"));
    EXPECT_EQ(aligned({0, 0, 0}, {3, 4, 0}, {0, 1, 0}, L"fixed")->shownText(db), CString(L"fixed"));
}

TEST_F(DimensionFixture, OverridesWinOverStyle)
{
    Dimension* dim = aligned({0, 0, 0}, {0.125, 0, 0}, {0, 1, 0});
    dim->setOverride(DimVar::DIMZIN, 0);
    EXPECT_EQ(dim->shownText(db), CString(L"12.50"));
    dim->setOverride(DimVar::DIMDSEP, ',');
    EXPECT_EQ(dim->shownText(db), CString(L"12,50"));
    EXPECT_DOUBLE_EQ(dim->dimVar(db, DimVar::DIMLFAC), 100.0);
    db.open<DimStyleRecord>(styleId)->vars().set(DimVar::DIMLFAC, 10.0);
    EXPECT_EQ(dim->shownText(db), CString(L"1,25"));
}

TEST_F(DimensionFixture, PictureHasExtensionLinesArrowsAndText)
{
    Dimension* dim = aligned({0, 0, 0}, {100, 0, 0}, {50, -10, 0});
    auto countOf = [&](ObjectType type) {
        int n = 0;
        for (const auto& e : dim->renderGeometry(db))
            n += e->type() == type;
        return n;
    };
    EXPECT_EQ(countOf(ObjectType::Line), 3);  // two extension lines and the dimension line
    EXPECT_EQ(countOf(ObjectType::Solid), 2);
    EXPECT_EQ(countOf(ObjectType::MText), 1);
    // DIMTAD 1 of a new drawing: the text's middle sits gap + half its height above the line.
    const Point3 t = dim->textPosition(db);
    EXPECT_NEAR(t.x, 50.0, 1e-9);
    EXPECT_NEAR(t.y, -10.0 + 0.625 + 1.25, 1e-9);

    // Text on the line (DIMTAD 0) breaks the dimension line in two.
    dim->setOverride(DimVar::DIMTAD, 0);
    EXPECT_NEAR(dim->textPosition(db).y, -10.0, 1e-9);
    EXPECT_EQ(countOf(ObjectType::Line), 4);

    dim->setOverride(DimVar::DIMTAD, 1);
    dim->setOverride(DimVar::DIMSD1, 1);
    dim->setOverride(DimVar::DIMSE2, 1);
    EXPECT_EQ(countOf(ObjectType::Solid), 1);
    EXPECT_EQ(countOf(ObjectType::Line), 2);
}

// The text box measured alone is the box of the picture's text, for a
// narrowed text turned with its line too; a blank text has none.
TEST_F(DimensionFixture, TextExtentsAreThoseOfThePicturesText)
{
    Dimension* dim = aligned({0, 0, 0}, {30, 40, 0}, {-8, 6, 0}, L"{\\W0.7;<>}");
    Extents3 picture;
    for (const auto& e : dim->renderGeometry(db))
        if (e->type() == ObjectType::MText)
            picture.add(e->geomExtents(db));
    const Extents3 text = dim->textExtents(db);
    ASSERT_TRUE(text.isValid());
    EXPECT_EQ(text.minPoint(), picture.minPoint());
    EXPECT_EQ(text.maxPoint(), picture.maxPoint());
    dim->setDimensionText(L" ");
    EXPECT_FALSE(dim->textExtents(db).isValid());
}

// Heads drawn by a user block, plain or inserting another, off its base
// point and turned with the dimension: the extents are those of the picture.
TEST_F(DimensionFixture, ExtentsWithBlockHeadsAreThoseOfThePicture)
{
    const ObjectId inner = db.addBlock(L"Inner", {0.5, 0.25, 0});
    db.appendEntity(inner, std::make_unique<LineEntity>(Point3{0, 0, 0}, Point3{3, 1, 0}));
    const ObjectId plain = db.addBlock(L"Plain", {-1, 0.5, 0});
    db.appendEntity(plain, std::make_unique<LineEntity>(Point3{0, 0, 0}, Point3{3, 1, 0}));
    db.appendEntity(db.addBlock(L"Nested", {0.5, 0, 0}), std::make_unique<BlockReference>(inner, Point3{1, 1, 0}));
    for (const wchar_t* head : {L"Plain", L"Nested"}) {
        Dimension* dim = aligned({0, 0, 0}, {30, 40, 0}, {-8, 6, 0});
        dim->setArrowBlockOverride(head);
        Extents3 picture;
        for (const auto& e : dim->renderGeometry(db))
            picture.add(e->geomExtents(db));
        const Extents3 ext = dim->geomExtents(db);
        ASSERT_TRUE(ext.isValid());
        EXPECT_EQ(ext.minPoint(), picture.minPoint()) << CString(head).ToUtf8();
        EXPECT_EQ(ext.maxPoint(), picture.maxPoint()) << CString(head).ToUtf8();
    }
}

struct ArrowNameCase
{
    const char* name;
    const wchar_t* blockName;
    ArrowKind kind;
};

class ArrowNames : public ::testing::TestWithParam<ArrowNameCase>
{
};

TEST_P(ArrowNames, NameTheirKindInAnyCase)
{
    EXPECT_EQ(arrowKindFromName(GetParam().blockName), GetParam().kind);
}

INSTANTIATE_TEST_SUITE_P(
    Dimension, ArrowNames,
    ::testing::Values(ArrowNameCase{"Empty", L"", ArrowKind::ClosedFilled},
                      ArrowNameCase{"ClosedFilled", L"_ClosedFilled", ArrowKind::ClosedFilled},
                      ArrowNameCase{"ClosedFilledChinese", L"实心闭合", ArrowKind::ClosedFilled},
                      ArrowNameCase{"ObliqueLower", L"oblique", ArrowKind::Oblique},
                      ArrowNameCase{"DotSmallSpaced", L"Dot Small", ArrowKind::DotSmall},
                      ArrowNameCase{"Dot", L"_dot", ArrowKind::Dot},
                      ArrowNameCase{"DotChinese", L"点", ArrowKind::Dot},
                      ArrowNameCase{"ArchitecturalTick", L"Architectural tick", ArrowKind::ArchTick},
                      ArrowNameCase{"ArchTick", L"_ARCHTICK", ArrowKind::ArchTick},
                      ArrowNameCase{"UserBlock", L"KW-ARROW", ArrowKind::UserBlock},
                      ArrowNameCase{"PrefixOfAKnownName", L"_DO", ArrowKind::UserBlock},
                      ArrowNameCase{"KnownNameLonger", L"_DOTS", ArrowKind::UserBlock},
                      ArrowNameCase{"LongUserBlock", L"ARCHITECTURAL TICK OF THE BRIDGE", ArrowKind::UserBlock}),
    RowName());

TEST_F(DimensionFixture, UserTextPositionIsKept)
{
    Dimension* dim = aligned({0, 0, 0}, {100, 0, 0}, {50, 10, 0});
    dim->setTextPosition({80, 20, 0});
    EXPECT_NE(dim->textPosition(db), (Point3{80, 20, 0}));
    dim->useSetTextPosition();
    EXPECT_EQ(dim->textPosition(db), (Point3{80, 20, 0}));
}

TEST_F(DimensionFixture, MeasurementsOfEveryKind)
{
    Dimension radial(DimensionKind::Radial);
    radial.center = {0, 0, 0};
    radial.chord = {3, 4, 0};
    radial.setDimensionStyleId(styleId);
    EXPECT_DOUBLE_EQ(radial.measurement(), 5.0);
    EXPECT_EQ(radial.formattedMeasurement(db), CString(L"R500"));
    Dimension diam(DimensionKind::Diametric);
    diam.chord = {5, 0, 0};
    diam.farChord = {-5, 0, 0};
    EXPECT_DOUBLE_EQ(diam.measurement(), 10.0);
    Dimension arc(DimensionKind::ArcLength);
    arc.center = {0, 0, 0};
    arc.xLine1 = {10, 0, 0};
    arc.xLine2 = {0, 10, 0};
    arc.arcPoint = {8, 8, 0};
    EXPECT_NEAR(arc.measurement(), 10 * kPi / 2, 1e-12);
    arc.arcPoint = {-8, -8, 0};  // the other way round
    EXPECT_NEAR(arc.measurement(), 10 * 3 * kPi / 2, 1e-12);
    Dimension ang(DimensionKind::Angular3Pt);
    ang.center = {0, 0, 0};
    ang.xLine1 = {10, 0, 0};
    ang.xLine2 = {0, 10, 0};
    ang.arcPoint = {5, 5, 0};
    EXPECT_NEAR(ang.measurement(), kPi / 2, 1e-12);
    Dimension ang2(DimensionKind::Angular2Line);
    ang2.xLine1 = {1, 0, 0};
    ang2.xLine2 = {10, 0, 0};
    ang2.line2Start = {1, 1, 0};
    ang2.line2End = {10, 10, 0};
    ang2.arcPoint = {8, 3, 0};
    EXPECT_NEAR(ang2.measurement(), kPi / 4, 1e-12);
}

TEST_F(DimensionFixture, TransformKeepsMeasurementWhenScaledWithLfac)
{
    Dimension* dim = aligned({0, 0, 0}, {0.125, 0, 0}, {0, 1, 0});
    dim->transformBy(Matrix3::scaling(2.0));
    dim->setOverride(DimVar::DIMLFAC, 50.0);
    EXPECT_EQ(dim->shownText(db), CString(L"12.5"));
}

namespace {

// A dimension every kind can draw, spoiled in one place; refused where the
// file would get the spoiled value, directly or through the picture.
struct ValueCase
{
    const char* name;
    DimensionKind kind;
    void (*spoil)(Dimension&, DimVars&);
    bool refused;
};

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

const ValueCase kValueCases[] = {
    {"AlignedFinite", DimensionKind::Aligned, [](Dimension&, DimVars&) {}, false},
    {"ExtensionOriginNaN", DimensionKind::Aligned, [](Dimension& d, DimVars&) { d.xLine1.x = kNaN; }, true},
    {"DimensionLineInfinite", DimensionKind::Aligned, [](Dimension& d, DimVars&) { d.dimLine.y = kInf; }, true},
    {"RotationNaN", DimensionKind::Rotated, [](Dimension& d, DimVars&) { d.rotation = kNaN; }, true},
    {"ObliqueInfinite", DimensionKind::Aligned, [](Dimension& d, DimVars&) { d.setOblique(kInf); }, true},
    {"TextRotationNaN", DimensionKind::Aligned, [](Dimension& d, DimVars&) { d.setTextRotation(kNaN); }, true},
    {"SetTextPositionInfinite", DimensionKind::Aligned,
     [](Dimension& d, DimVars&) {
         d.setTextPosition({kInf, 0, 0});
         d.useSetTextPosition();
     },
     true},
    {"UnusedTextPositionInfinite", DimensionKind::Aligned,
     [](Dimension& d, DimVars&) { d.setTextPosition({kInf, 0, 0}); }, false},
    {"TextAboveOfEndlessHeight", DimensionKind::Aligned,
     [](Dimension&, DimVars& v) {
         v.set(DimVar::DIMTXT, kInf);
         v.set(DimVar::DIMTAD, 1);
     },
     true},
    {"TextOnLineOfEndlessHeight", DimensionKind::Aligned,
     [](Dimension&, DimVars& v) {
         v.set(DimVar::DIMTXT, kInf);
         v.set(DimVar::DIMTAD, 0);
     },
     false},
    {"OverrideNaN", DimensionKind::Aligned, [](Dimension& d, DimVars&) { d.setOverride(DimVar::DIMLFAC, kNaN); },
     true},
    {"RadialLeaderFinite", DimensionKind::Radial, [](Dimension& d, DimVars&) { d.leaderLength = 5.0; }, false},
    {"RadialLeaderInfinite", DimensionKind::Radial, [](Dimension& d, DimVars&) { d.leaderLength = kInf; }, true},
    {"RadialLeaderTextOfEndlessHeight", DimensionKind::Radial,
     [](Dimension& d, DimVars& v) {
         d.leaderLength = 5.0;
         v.set(DimVar::DIMTXT, kInf);
         v.set(DimVar::DIMTAD, 0);
     },
     true},
    {"RadialCentreNaN", DimensionKind::Radial, [](Dimension& d, DimVars&) { d.center.y = kNaN; }, true},
    {"DiametricFarChordNaN", DimensionKind::Diametric, [](Dimension& d, DimVars&) { d.farChord.x = kNaN; }, true},
    {"ArcLengthFinite", DimensionKind::ArcLength, [](Dimension&, DimVars&) {}, false},
    {"ArcLengthCentreInfinite", DimensionKind::ArcLength, [](Dimension& d, DimVars&) { d.center.x = kInf; },
     true},
    {"ThreePointArcPointNaN", DimensionKind::Angular3Pt, [](Dimension& d, DimVars&) { d.arcPoint.x = kNaN; },
     true},
    {"TwoLineFinite", DimensionKind::Angular2Line, [](Dimension&, DimVars&) {}, false},
    {"TwoLineEndInfinite", DimensionKind::Angular2Line, [](Dimension& d, DimVars&) { d.line2End.y = kInf; },
     true},
};

class DimensionValues : public ::testing::TestWithParam<ValueCase>
{
};

} // namespace

TEST_P(DimensionValues, RefusedWhereTheFileWouldGetAValueThatIsNotFinite)
{
    const ValueCase& c = GetParam();
    Database db;
    auto style = std::make_unique<DimStyleRecord>();
    style->setName(L"CHECKED");
    DimVars& vars = style->vars();
    auto dim = std::make_unique<Dimension>(c.kind);
    dim->xLine1 = {10, 0, 0};
    dim->xLine2 = {0, 10, 0};
    dim->dimLine = {8, 8, 0};
    dim->center = {0, 0, 0};
    dim->chord = {10, 0, 0};
    dim->farChord = {-10, 0, 0};
    dim->arcPoint = {7, 7, 0};
    dim->line2Start = {0, 0, 0};
    dim->line2End = {-10, 5, 0};
    c.spoil(*dim, vars);
    dim->setDimensionStyleId(db.addRecord(std::move(style)));
    const size_t before = db.entityIds(db.modelSpaceId()).size();

    DbStatus status = DbStatus::Ok;
    const ObjectId id = db.appendEntity(db.modelSpaceId(), std::move(dim), &status);

    EXPECT_EQ(status, c.refused ? DbStatus::NotFinite : DbStatus::Ok);
    EXPECT_EQ(id.isNull(), c.refused);
    EXPECT_EQ(db.entityIds(db.modelSpaceId()).size(), before + (c.refused ? 0 : 1));
}

INSTANTIATE_TEST_SUITE_P(Cases, DimensionValues, ::testing::ValuesIn(kValueCases), RowName());

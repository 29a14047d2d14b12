#include "DrawTestUtil.h"

#include "CKdEntity.h"
#include "CKdParamConvert.h"

#include "CKmExtents3d.h"
#include "CKmLine3d.h"
#include "CKmPolyline.h"

#include "BlockReference.h"
#include "CurveEntities.h"
#include "SymbolRecords.h"
#include "TextEntities.h"
#include "RowName.h"

#include <cmath>

using namespace drawtest;

using DrawEntities = DrawTest;

TEST_F(DrawEntities, LineGoesToTheCurrentSpaceWithTheDefaultLook)
{
    CKdObjectId plain, viaDefault;
    ASSERT_EQ(CKdDraw::CreateEntLine(CKmPoint3d(0, 0, 0), CKmPoint3d(10, 0, 0), &plain), 1);
    CKdEntAppend none;
    ASSERT_EQ(CKdDraw::CreateEntLine(CKmPoint3d(0, 0, 0), CKmPoint3d(10, 0, 0), &viaDefault, &none), 1);
    const auto* a = open<cadhost::LineEntity>(plain);
    const auto* b = open<cadhost::LineEntity>(viaDefault);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->colorIndex(), b->colorIndex());
    EXPECT_EQ(a->layerId(), b->layerId());
    EXPECT_EQ(a->ownerId(), db().modelSpaceId());
    EXPECT_EQ(count(cadhost::ObjectType::Line), 2);
}

struct ColourCase
{
    const char* name;
    int colour;
    int expected;  // -1: the database's current colour
};

class EntityColour : public DrawTest, public ::testing::WithParamInterface<ColourCase>
{
};

TEST_P(EntityColour, OverrideSetsTheColourIndex)
{
    CKdEntAppend look;
    look.m_iColorIndex = GetParam().colour;
    CKdObjectId id;
    CKdDraw::CreateEntCircle(CKmPoint3d(0, 0, 0), 5, &id, &look);
    const int expected = GetParam().expected < 0 ? db().cecolor() : GetParam().expected;
    EXPECT_EQ(open<cadhost::CircleEntity>(id)->colorIndex(), expected);
}

INSTANTIATE_TEST_SUITE_P(Look, EntityColour,
                         ::testing::Values(ColourCase{"ByBlock", 0, 0}, ColourCase{"ByLayer", 256, 256},
                                           ColourCase{"Red", 1, 1}, ColourCase{"Unset", -1, -1},
                                           ColourCase{"OtherNegative", -7, -1}),
                         RowName());

TEST_F(DrawEntities, OwnerBlockReceivesTheEntityAndNotTheChart)
{
    CKdObjectId block, layer;
    CKdDraw::CreateNewBlock(L"ARROW", CKmPoint3d(), L"", &block);
    CKdDraw::CreateNewLayer(L"KW-标注", 3, CKdObjectId(), &layer);
    CKdTable::BeginChartIdArray();
    CKdEntAppend look;
    look.m_idBlock = block;
    look.m_idLayer = layer;
    CKdObjectId id;
    ASSERT_EQ(CKdDraw::CreateEntLine(CKmPoint3d(0, 0, 0), CKmPoint3d(1, 1, 0), &id, &look), 1);
    EXPECT_EQ(open<cadhost::LineEntity>(id)->ownerId(), block.ConvertTo());
    EXPECT_EQ(open<cadhost::LineEntity>(id)->layerId(), layer.ConvertTo());
    EXPECT_EQ(count(cadhost::ObjectType::Line), 0);
    EXPECT_TRUE(CKdTable::GetChartIds()->empty());

    CKdDraw::CreateEntLine(CKmPoint3d(0, 0, 0), CKmPoint3d(1, 1, 0), &id);
    ASSERT_EQ(CKdTable::GetChartIds()->size(), 1u);
    EXPECT_EQ(CKdTable::GetChartIds()->front(), id.ConvertTo());
}

TEST_F(DrawEntities, UnknownOwnerBlockFailsAndNullsTheId)
{
    CKdEntAppend look;
    look.m_idBlock = cadhost::ObjectId(99999);
    CKdObjectId id(cadhost::ObjectId(5));
    EXPECT_EQ(CKdDraw::CreateEntLine(CKmPoint3d(0, 0, 0), CKmPoint3d(1, 1, 0), &id, &look), 0);
    EXPECT_TRUE(id.IsNull());
    CKdObjectIdArray ids;
    EXPECT_EQ(CKdDraw::CreateEntLine(CKmPoint3d(0, 0, 0), CKmPoint3d(1, 1, 0), &ids, &look), 0);
    EXPECT_EQ(ids.GetSize(), 0);
}

TEST_F(DrawEntities, PolylineNeedsTwoPointsAndMatchingBulges)
{
    CKmPointArray points;
    CKmPoint3d p(0, 0, 0);
    points.Add(p);
    CKdObjectId id(cadhost::ObjectId(5));
    EXPECT_EQ(CKdDraw::CreateEntPolyline(points, nullptr, false, &id), 0);
    EXPECT_EQ(id.ConvertTo(), cadhost::ObjectId(5));  // untouched on failure
    CKmPoint3d q(10, 0, 3), r(10, 10, 0);
    points.Add(q);
    points.Add(r);
    CArray<double, double> bulges;
    bulges.Add(0.0);
    bulges.Add(1.0);
    EXPECT_EQ(CKdDraw::CreateEntPolyline(points, &bulges, false, &id), 0);
    EXPECT_EQ(count(cadhost::ObjectType::Polyline), 0);
    bulges.Add(0.0);
    ASSERT_EQ(CKdDraw::CreateEntPolyline(points, &bulges, true, &id), 1);
    const auto* pl = open<cadhost::PolylineEntity>(id);
    ASSERT_EQ(pl->numVerts(), 3);
    EXPECT_DOUBLE_EQ(pl->vertices()[1].bulge, 1.0);
    EXPECT_DOUBLE_EQ(pl->pointAt(1).z, 0.0);  // z is dropped
    EXPECT_TRUE(pl->isClosed());
}

TEST_F(DrawEntities, ArcThroughTwoPointsWithACentralAngle)
{
    CKdObjectId left, right;
    const double pi = 3.141592653589793;
    ASSERT_EQ(CKdDraw::CreateEntArc(CKmPoint3d(0, 0, 0), CKmPoint3d(2, 0, 0), pi / 2, 1, &left), 1);
    ASSERT_EQ(CKdDraw::CreateEntArc(CKmPoint3d(0, 0, 0), CKmPoint3d(2, 0, 0), pi / 2, 0, &right), 1);
    const auto* a = open<cadhost::ArcEntity>(left);
    EXPECT_NEAR(a->center().x, 1.0, 1e-9);
    EXPECT_NEAR(a->center().y, -1.0, 1e-9);
    EXPECT_NEAR(a->radius(), std::sqrt(2.0), 1e-9);
    EXPECT_NEAR(a->startAngle(), pi / 4, 1e-9);
    EXPECT_NEAR(a->endAngle(), 3 * pi / 4, 1e-9);
    const auto* b = open<cadhost::ArcEntity>(right);
    EXPECT_NEAR(b->center().x, 1.0, 1e-9);
    EXPECT_NEAR(b->center().y, 1.0, 1e-9);
    EXPECT_NEAR(b->startAngle(), 5 * pi / 4, 1e-9);
    EXPECT_NEAR(b->endAngle(), 7 * pi / 4, 1e-9);
}

TEST_F(DrawEntities, ArcByCentreTakesTheStartDistanceForRadiusZero)
{
    CKdObjectId id;
    ASSERT_EQ(CKdDraw::CreateEntArc(CKmPoint3d(0, 0, 0), CKmPoint3d(3, 0, 0), CKmPoint3d(0, 7, 0), 0.0, &id), 1);
    const auto* arc = open<cadhost::ArcEntity>(id);
    EXPECT_DOUBLE_EQ(arc->radius(), 3.0);
    EXPECT_NEAR(arc->endAngle(), 3.141592653589793 / 2, 1e-12);
}

TEST_F(DrawEntities, ArcOfARadiusThroughTwoPoints)
{
    CKdObjectId id;
    EXPECT_EQ(CKdDraw::CreateEntArc(CKmPoint3d(0, 0, 0), CKmPoint3d(10, 0, 0), 4.0, 1, 0, &id), 0);
    ASSERT_EQ(CKdDraw::CreateEntArc(CKmPoint3d(0, 0, 0), CKmPoint3d(10, 0, 0), 5.0, 1, 0, &id), 1);
    EXPECT_NEAR(open<cadhost::ArcEntity>(id)->center().x, 5.0, 1e-9);
    CKdObjectIdArray both;
    ASSERT_EQ(CKdDraw::CreateEntArc(CKmPoint3d(0, 0, 0), CKmPoint3d(6, 0, 0), 5.0, 1, 2, &both), 1);
    EXPECT_EQ(both.GetSize(), 2);
}

TEST_F(DrawEntities, SubTextsAreMadeLastFirst)
{
    CStringArray texts;
    texts.Add(L"A");
    texts.Add(L"B");
    texts.Add(L"C");
    CKdObjectIdArray ids;
    ASSERT_EQ(CKdDraw::CreateSubText(texts, CKmPoint3d(0, 0, 0), CKmPoint3d(10, 0, 0), 2.5, 1.0, 0.0, CKdObjectId(),
                                     &ids),
              1);
    ASSERT_EQ(ids.GetSize(), 3);
    const double xs[] = {10, 5, 0};
    const wchar_t* strings[] = {L"C", L"B", L"A"};
    for (int i = 0; i < 3; ++i) {
        const auto* t = open<cadhost::TextEntity>(ids[i]);
        EXPECT_DOUBLE_EQ(t->alignmentPoint().x, xs[i]);
        EXPECT_EQ(t->textString(), CString(strings[i]));
        EXPECT_EQ(t->horizontalMode(), cadhost::kTextCenter);
        EXPECT_EQ(t->verticalMode(), cadhost::kTextVertMid);
    }
    CStringArray none;
    EXPECT_EQ(CKdDraw::CreateSubText(none, CKmPoint3d(), CKmPoint3d(1, 0, 0), 2.5, 1, 0, CKdObjectId(), &ids), 1);
    EXPECT_EQ(ids.GetSize(), 3);
}

TEST_F(DrawEntities, SolidCircleIsAWidePolylineDisc)
{
    CKdObjectId id;
    CKdDraw::CreateEntSolidCircle(CKmPoint3d(5, 5, 0), 2.0, &id);
    const auto* pl = open<cadhost::PolylineEntity>(id);
    ASSERT_EQ(pl->numVerts(), 2);
    EXPECT_DOUBLE_EQ(pl->pointAt(0).x, 4.0);
    EXPECT_DOUBLE_EQ(pl->pointAt(1).x, 6.0);
    EXPECT_DOUBLE_EQ(pl->constantWidth(), 2.0);
    EXPECT_DOUBLE_EQ(pl->vertices()[0].bulge, 1.0);
    EXPECT_TRUE(pl->isClosed());
}

TEST_F(DrawEntities, MirroredReferenceFlipsY)
{
    CKdObjectId block, id;
    CKdDraw::CreateNewBlock(L"B1", CKmPoint3d(), L"", &block);
    CKdDraw::CreateEntReference(block, CKmPoint3d(1, 2, 0), 2.0, 0.0, 1, &id);
    const cadhost::Point3 s = open<cadhost::BlockReference>(id)->scaleFactors();
    EXPECT_DOUBLE_EQ(s.x, 2.0);
    EXPECT_DOUBLE_EQ(s.y, -2.0);
    EXPECT_DOUBLE_EQ(s.z, 2.0);
}

TEST_F(DrawEntities, LineBreakLeavesGapsAroundEachBreak)
{
    const CKmPoint3d breaks[] = {CKmPoint3d(30, 0, 0), CKmPoint3d(60, 0, 0)};
    CKdObjectIdArray ids;
    EXPECT_EQ(CKdDraw::CreateEntLineBreak(CKmPoint3d(0, 0, 0), CKmPoint3d(100, 0, 0), breaks, 2, 2.0, &ids), 1);
    ASSERT_EQ(ids.GetSize(), 3);
    EXPECT_DOUBLE_EQ(open<cadhost::LineEntity>(ids[0])->endPoint().x, 28.0);
    EXPECT_DOUBLE_EQ(open<cadhost::LineEntity>(ids[1])->startPoint().x, 32.0);
    EXPECT_DOUBLE_EQ(open<cadhost::LineEntity>(ids[1])->endPoint().x, 58.0);
    EXPECT_DOUBLE_EQ(open<cadhost::LineEntity>(ids[2])->startPoint().x, 62.0);
}

TEST_F(DrawEntities, VirtualTextWidthAddsNothingToTheDrawing)
{
    const size_t before = db().entityIds(db().modelSpaceId()).size();
    const std::uint64_t seed = db().handseed();
    CKdTable::BeginChartIdArray();
    CKmExtents3d box;
    const double width = CKdDraw::GetVirtualTextWidth(L"ABCD", CKdObjectId(), 10.0, 0.5, &box);
    EXPECT_DOUBLE_EQ(width, 4 * 0.7 * 10.0 * 0.5);
    EXPECT_DOUBLE_EQ(box.Width(), width);
    EXPECT_EQ(db().entityIds(db().modelSpaceId()).size(), before);
    EXPECT_EQ(db().handseed(), seed);
    EXPECT_TRUE(CKdTable::GetChartIds()->empty());
}

TEST_F(DrawEntities, TextAlignmentModes)
{
    CKdObjectId id;
    CKdDraw::CreateEntText(L"T", CKmPoint3d(1, 1, 0), 2.5, 0.8, 0.0, CKdObjectId(), CKdEnum::AlignBottomRight, &id);
    const auto* t = open<cadhost::TextEntity>(id);
    EXPECT_EQ(t->horizontalMode(), cadhost::kTextRight);
    EXPECT_EQ(t->verticalMode(), cadhost::kTextBottom);
    EXPECT_DOUBLE_EQ(t->widthFactor(), 0.8);
}

TEST_F(DrawEntities, MTextWithoutAlignmentIsCentredOnThePoint)
{
    CKdObjectId id;
    ASSERT_EQ(CKdDraw::CreateEntMText(L"ABCD", CKmPoint3d(100, 0, 0), 10.0, 0.7, 0.0, CKdObjectId(), &id), 1);
    const cadhost::Extents3 e = open<cadhost::Entity>(id)->geomExtents(db());
    EXPECT_NEAR((e.minPoint().x + e.maxPoint().x) / 2, 100.0, 1e-9);
}

TEST_F(DrawEntities, ExplodedPiecesStayInTheEntitysBlock)
{
    CKdObjectId block;
    CKdDraw::CreateNewBlock(L"FRAME", CKmPoint3d(), L"", &block);
    CKdEntAppend look;
    look.m_idBlock = block;
    CKmPoint3d pts[] = {CKmPoint3d(0, 0, 0), CKmPoint3d(10, 0, 0), CKmPoint3d(10, 10, 0)};
    CKdObjectId pl;
    ASSERT_EQ(CKdDraw::CreateEntPolyline(pts, 3, false, &pl, &look), 1);
    ASSERT_EQ(CKdDraw::ExplodeEnt(pl), 1);
    EXPECT_EQ(count(cadhost::ObjectType::Line, block.ConvertTo()), 2);
    EXPECT_EQ(count(cadhost::ObjectType::Polyline, block.ConvertTo()), 0);
    EXPECT_EQ(count(cadhost::ObjectType::Line), 0);
}

TEST_F(DrawEntities, IntersectionReplacesThePoints)
{
    CKdObjectId a, b;
    CKdDraw::CreateEntLine(CKmPoint3d(0, 0, 0), CKmPoint3d(10, 10, 0), &a);
    CKdDraw::CreateEntLine(CKmPoint3d(0, 10, 0), CKmPoint3d(10, 0, 0), &b);
    CKmPointArray points;
    CKmPoint3d old(99, 99, 0);
    points.Add(old);
    ASSERT_EQ(CKdDraw::GetEntityIntersect(a, b, CKdEnum::IntersectOnBoth, points), 1);
    ASSERT_EQ(points.GetSize(), 1);
    EXPECT_NEAR(points[0].x, 5.0, 1e-9);
}

TEST_F(DrawEntities, ExtentsOfNoEntitiesLeaveTheBoxAlone)
{
    CKmExtents3d box(CKmPoint3d(1, 2, 0), CKmPoint3d(3, 4, 0));
    CKdObjectIdArray none;
    EXPECT_EQ(CKdDraw::GetEntityGeomExtents(none, box), 1);
    EXPECT_EQ(box.MinPoint(), CKmPoint3d(1, 2, 0));
    CKmPoint3d buffer[2];
    EXPECT_EQ(CKdDraw::GetPolylinePoints(CKdObjectId(), buffer, 0), 0);
}

TEST_F(DrawEntities, AreaBetweenTwoPolylinesAndTwoLines)
{
    CKmPolyline top, bottom;
    CKmPoint3d a(0, 10, 0), b(10, 10, 0), c(0, 0, 0), d(10, 0, 0);
    top.vertices.Add(a);
    top.vertices.Add(b);
    top.bulges.Add(0.0);
    top.bulges.Add(0.0);
    bottom.vertices.Add(c);
    bottom.vertices.Add(d);
    bottom.bulges.Add(0.0);
    bottom.bulges.Add(0.0);
    const CKmLine3d left(c, a), right(d, b);
    EXPECT_NEAR(CKdDraw::GetTwoPolylineAndTwoLineArea(&top, &bottom, &left, &right), 100.0, 1e-9);
    EXPECT_EQ(CKdDraw::GetTwoPolylineAndTwoLineArea(&top, &bottom, &left, nullptr), 0.0);
}

TEST_F(DrawEntities, ExtentsCornersRunCounterClockwise)
{
    cadhost::Point3 corners[4];
    CKdEntity::GetExtentsCorners(cadhost::Extents3({0, 0, 1}, {4, 3, 2}), corners);
    EXPECT_EQ(corners[1].x, 4.0);
    EXPECT_EQ(corners[1].y, 0.0);
    EXPECT_EQ(corners[1].z, 1.0);
    EXPECT_EQ(corners[3].x, 0.0);
    EXPECT_EQ(corners[3].y, 3.0);
    EXPECT_EQ(corners[3].z, 2.0);
    CKdObjectId style;
    CKdDraw::CreateNewTextStyle(L"TT", 1, 3.0, 1.0, &style);
    EXPECT_EQ(CKdEntity::GetStyleFaceLength(style.ConvertTo()), 2);
    EXPECT_EQ(CKdEntity::GetStyleFaceLength(cadhost::ObjectId()), 0);
}

TEST_F(DrawEntities, TrueTypeExtentsUndoTheWidthFactor)
{
    CKdObjectId style, text;
    CKdDraw::CreateNewTextStyle(L"TT", 1, 0.0, 1.0, &style);
    CKdDraw::CreateEntText(L"ABCD", CKmPoint3d(0, 0, 0), 10.0, 0.5, 0.0, style, CKdEnum::AlignBottomLeft, &text);
    cadhost::Extents3 e;
    ASSERT_EQ(CKdEntity::GetTextTrueExtents(text.ConvertTo(), e), 1);
    EXPECT_NEAR(e.maxPoint().x - e.minPoint().x, 4 * 0.7 * 10.0, 1e-9);
}

// Texts and multi-line texts are texts; a dimension, though it shows one,
// a line and a null id are not.
TEST_F(DrawEntities, OnlyTextsAndMultiLineTextsAreTexts)
{
    CKdObjectId text, mtext, dim, line;
    CKdDraw::CreateEntText(L"A", CKmPoint3d(0, 0, 0), 2.5, 1.0, 0.0, CKdObjectId(), CKdEnum::AlignBottomLeft, &text);
    CKdDraw::CreateEntMText(L"B", CKmPoint3d(0, 5, 0), 2.5, 1.0, 0.0, CKdObjectId(), CKdEnum::AlignBottomLeft, &mtext);
    CKdDraw::CreateEntAlignDimension(CKmPoint3d(0, 10, 0), CKmPoint3d(20, 10, 0), CKdEnum::DimMode(1), 1.0, 3.0, L"",
                                     &dim);
    CKdDraw::CreateEntLine(CKmPoint3d(0, 20, 0), CKmPoint3d(1, 20, 0), &line);
    ASSERT_FALSE(text.IsNull() || mtext.IsNull() || dim.IsNull() || line.IsNull());
    EXPECT_TRUE(CKdDraw::IsTextEnt(text));
    EXPECT_TRUE(CKdDraw::IsTextEnt(mtext));
    EXPECT_FALSE(CKdDraw::IsTextEnt(dim));
    EXPECT_FALSE(CKdDraw::IsTextEnt(line));
    EXPECT_FALSE(CKdDraw::IsTextEnt(CKdObjectId()));
}

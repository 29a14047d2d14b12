#include "CKgDraw.h"
#include "CKgArc.h"
#include "CKgCircle.h"
#include "CKgDatabase.h"
#include "CKgLine.h"
#include "CKgPolyline.h"
#include "CKgShape.h"

#include "CKmArc.h"
#include "CKmCircle.h"
#include "CKmExtents3d.h"
#include "CKmLine3d.h"
#include "CKmMatrix3d.h"
#include "CKmPolyline.h"
#include "MessageSink.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
const wchar_t* const kFont = L"../../installation/Font/fsdb_e.shx";
constexpr double kPi = 3.14159265358979323846;

// A fresh database with the installation's font and a bound draw object;
// message boxes are recorded.
class DrawTest : public testing::Test
{
protected:
    CKgDatabase db{kFont};
    CKgDraw draw{&db};
    CRecordingMessageSink messages;
    CMessageSink* previous = SetMessageSink(&messages);

    ~DrawTest() override { SetMessageSink(previous); }

    template <class T>
    T* Entity(const CKgObjectId& id)
    {
        return dynamic_cast<T*>(db.GetEntityById(id));
    }
    int Count() const { return db.ModelSpace()->GetEntityCount(); }
    CKmPoint3d Vertex(const CKgObjectId& id, int i)
    {
        CKmPoint3d p;
        Entity<CKgPolyline>(id)->GetPoint(p, i);
        return p;
    }
};

void ExpectPoint(const CKmPoint3d& p, double x, double y, double tol = 1e-6)
{
    EXPECT_NEAR(p.x, x, tol);
    EXPECT_NEAR(p.y, y, tol);
}

TEST_F(DrawTest, IdArrayFormsAddTheNewIdsInOrder)
{
    CKgObjectIdArray ids;
    ASSERT_EQ(draw.CreateEntPoint(CKmPoint3d(1, 1, 0), &ids), 1);
    ASSERT_EQ(draw.CreateEntLine(CKmLine3d(CKmPoint3d(), CKmPoint3d(5, 0, 0)), &ids), 1);
    ASSERT_EQ(draw.CreateEntCircle(CKmCircle(CKmPoint3d(), 3), &ids), 1);
    ASSERT_EQ(draw.CreateEntArc(CKmPoint3d(), 2, 0, 1, &ids), 1);
    ASSERT_EQ(draw.CreateEntPolyline(CKmPoint3d(), CKmPoint3d(1, 0, 0), 0.5, &ids), 1);
    ASSERT_EQ(draw.CreateEntSolid(CKmPoint3d(), CKmPoint3d(1, 0, 0), CKmPoint3d(0, 1, 0), &ids), 1);
    ASSERT_EQ(draw.CreateEntText(CString(L"A"), CKmPoint3d(), 3, 1, 0, CKgObjectId(), CKgEnum::AlignMode(5), &ids), 1);
    ASSERT_EQ(ids.GetSize(), 7);
    for (int i = 1; i < ids.GetSize(); ++i)
        EXPECT_LT(ids[i - 1].id(), ids[i].id());
    EXPECT_NE(Entity<CKgLine>(ids[1]), nullptr);
    EXPECT_EQ(Entity<CKgCircle>(ids[2])->Radius(), 3.0);
    EXPECT_EQ(Entity<CKgPolyline>(ids[4])->ConstWidth(), 0.5);
    EXPECT_TRUE(Entity<CKgPolyline>(ids[5])->IsFilled());
    EXPECT_TRUE(Entity<CKgPolyline>(ids[5])->IsClosed());
}

TEST_F(DrawTest, UnboundObjectCreatesNothing)
{
    CKgDraw unbound;
    CKgObjectIdArray ids;
    EXPECT_EQ(unbound.CreateEntCircle(CKmPoint3d(), 1, &ids), 0);
    EXPECT_EQ(unbound.CreateEntPolygon(CKmPoint3d(), 5, 1, CKmVector3d(1, 0, 0)), 0);
    EXPECT_EQ(unbound.CreateEntArc(CKmPoint3d(), CKmPoint3d(2, 0, 0), 1.0, 1, 0, &ids), 0);
    EXPECT_EQ(ids.GetSize(), 0);
    CKmExtents3d box;
    EXPECT_EQ(unbound.GetEntityGeomExtents(CKgObjectIdArray(), box), 0);
}

TEST_F(DrawTest, LineArrayStopsAtNothingAndAcceptsAnEmptyCount)
{
    const CKmLine3d lines[] = {{CKmPoint3d(), CKmPoint3d(1, 0, 0)}, {CKmPoint3d(), CKmPoint3d(0, 1, 0)}};
    CKgObjectIdArray ids;
    EXPECT_EQ(draw.CreateEntLine(lines, 0, &ids), 1);
    EXPECT_EQ(ids.GetSize(), 0);
    EXPECT_EQ(draw.CreateEntLine(lines, 2, &ids), 1);
    ASSERT_EQ(ids.GetSize(), 2);
    EXPECT_NE(Entity<CKgLine>(ids[1]), nullptr);
}

TEST_F(DrawTest, CentreStartEndArcTakesTheStartDistanceForRadiusZero)
{
    CKgObjectId id;
    ASSERT_EQ(draw.CreateEntArc(CKmPoint3d(1, 1, 0), CKmPoint3d(4, 5, 0), CKmPoint3d(1, 9, 0), 0.0, &id), 1);
    auto* arc = Entity<CKgArc>(id);
    EXPECT_DOUBLE_EQ(arc->Radius(), 5.0);
    EXPECT_NEAR(arc->EndAngle(), kPi / 2, 1e-9);
}

TEST_F(DrawTest, ArcAcrossZeroSweepsCounterClockwise)
{
    CKgObjectId id;
    ASSERT_EQ(draw.CreateEntArc(CKmPoint3d(), 10, 350 * kPi / 180, 10 * kPi / 180, &id), 1);
    CKmExtents3d box;
    Entity<CKgArc>(id)->GetGeomExtents(box);
    // Through (10, 0), not round the left side.
    EXPECT_NEAR(box.MaxPoint().x, 10.0, 1e-9);
    EXPECT_GT(box.MinPoint().x, 9.0);
}

TEST_F(DrawTest, ArcFromAKmArcTakesItsVectors)
{
    const CKmArc source(CKmPoint3d(2, 0, 0), 5.0, CKmVector3d(1, 0, 0), CKmVector3d(0, 1, 0));
    CKgObjectId id;
    ASSERT_EQ(draw.CreateEntArc(source, &id), 1);
    EXPECT_NEAR(Entity<CKgArc>(id)->Radius(), 5.0, 1e-9);
    ExpectPoint(Entity<CKgArc>(id)->EndPoint(), 2, 5);
}

struct TwoPointArcCase
{
    const char* name;
    CKmPoint3d p2;
    int forward;
    int result;
    int arcs;
    CKmPoint3d firstCentre;
};

class TwoPointArc : public DrawTest, public testing::WithParamInterface<TwoPointArcCase>
{
};

// Radius 5 from (0, 0): centres (4, 3) left and (4, -3) right of the chord to (8, 0).
TEST_P(TwoPointArc, PicksTheCentreBySide)
{
    const TwoPointArcCase& c = GetParam();
    CKgObjectIdArray ids;
    EXPECT_EQ(draw.CreateEntArc(CKmPoint3d(), c.p2, 5.0, c.forward, 0, &ids), c.result);
    ASSERT_EQ(ids.GetSize(), c.arcs);
    if (c.arcs == 0)
        return;
    auto* arc = Entity<CKgArc>(ids[0]);
    ExpectPoint(arc->CenterPoint(), c.firstCentre.x, c.firstCentre.y);
    EXPECT_DOUBLE_EQ(arc->Radius(), 5.0);
    const CKmPoint3d from = c.forward ? CKmPoint3d() : c.p2;
    ExpectPoint(arc->StartPoint(), from.x, from.y);
}

INSTANTIATE_TEST_SUITE_P(
    CKgDraw, TwoPointArc,
    testing::Values(TwoPointArcCase{"ForwardAboutTheLeftCentre", {8, 0, 0}, 1, 1, 1, {4, 3, 0}},
                    TwoPointArcCase{"BackwardAboutTheRightCentre", {8, 0, 0}, 0, 1, 1, {4, -3, 0}},
                    TwoPointArcCase{"OtherFlagMakesBoth", {8, 0, 0}, 2, 1, 2, {4, 3, 0}},
                    TwoPointArcCase{"TwoRadiiApartMakeAHalfCircle", {10, 0, 0}, 1, 1, 1, {5, 0, 0}},
                    TwoPointArcCase{"TooFarApart", {10.5, 0, 0}, 1, 0, 0, {}},
                    TwoPointArcCase{"EqualPoints", {0, 0, 0}, 1, 0, 0, {}}),
    [](const testing::TestParamInfo<TwoPointArcCase>& info) { return std::string(info.param.name); });

TEST_F(DrawTest, EllipseIsACircleOfTheGivenRadius)
{
    CKgObjectId circle, arc;
    ASSERT_EQ(draw.CreateEntEllipse(CKmPoint3d(1, 2, 0), CKmVector3d(9, 0, 0), 4.0, &circle), 1);
    EXPECT_EQ(Entity<CKgCircle>(circle)->Radius(), 4.0);
    ASSERT_EQ(draw.CreateEntEllipse(CKmPoint3d(), CKmVector3d(9, 0, 0), 4.0, 0.0, kPi, &arc), 1);
    EXPECT_NEAR(Entity<CKgArc>(arc)->EndAngle(), kPi, 1e-12);
}

TEST_F(DrawTest, PolylineFormsCheckPointAndBulgeCounts)
{
    CKmPointArray points;
    for (CKmPoint3d p : {CKmPoint3d(), CKmPoint3d(10, 0, 0), CKmPoint3d(10, 10, 0)})
        points.Add(p);
    CArray<double, double> two;
    two.Add(0.0);
    two.Add(1.0);
    CKgObjectIdArray ids;
    EXPECT_EQ(draw.CreateEntPolyline(points, &two, false, &ids), 0);
    two.Add(0.0);
    ASSERT_EQ(draw.CreateEntPolyline(points, &two, true, &ids), 1);
    ASSERT_EQ(draw.CreateEntPolyline(points, nullptr, false, &ids), 1);
    ASSERT_EQ(ids.GetSize(), 2);
    double bulge = 0;
    Entity<CKgPolyline>(ids[0])->GetBluge(bulge, 1);
    EXPECT_EQ(bulge, 1.0);
    EXPECT_TRUE(Entity<CKgPolyline>(ids[0])->IsClosed());

    CKmPolyline record;
    record.vertices = points;
    EXPECT_EQ(draw.CreateEntPolyline(record, false, &ids), 0); // no bulges
    record.bulges = two;
    ASSERT_EQ(draw.CreateEntPolyline(record, true, &ids), 1);
    EXPECT_TRUE(Entity<CKgPolyline>(ids[2])->IsClosed());

    CKmPointArray single;
    single.Add(points[0]);
    EXPECT_EQ(draw.CreateEntPolyline(single, nullptr, false, &ids), 0);
    EXPECT_EQ(draw.CreateEntPolyline(1, false, &ids, nullptr, points[0], points[1]), 0);
    ASSERT_EQ(draw.CreateEntPolyline(2, true, &ids, nullptr, points[0], points[1], points[2]), 1);
    EXPECT_EQ(Entity<CKgPolyline>(ids[3])->VertexSize(), 2);
}

struct OutlineCase
{
    const char* name;
    CKmPoint3d corners[4];
};

class Outline : public DrawTest, public testing::WithParamInterface<OutlineCase>
{
protected:
    // Builds the outline the row's name stands for.
    int Make(CKgObjectId* id)
    {
        const std::string name = GetParam().name;
        if (name == "RectangleAlongAThirtyDegreeDirection")
            return draw.CreateEntRectangle(CKmPoint3d(1, 1, 0), CKmVector3d(std::cos(kPi / 6), std::sin(kPi / 6), 0), 2,
                                           1, id);
        if (name == "ParallelogramFromTwoEdges")
            return draw.CreateEntParallelogram(CKmPoint3d(), CKmVector3d(4, 0, 0), CKmVector3d(1, 2, 0), id);
        if (name == "ParallelogramOfGivenHeight")
            return draw.CreateEntParallelogram(CKmPoint3d(), CKmVector3d(1, 0, 0), CKmVector3d(1, 1, 0), 4, 2, id);
        return draw.CreateEntPolygon(CKmPoint3d(5, 5, 0), 4, 2, CKmVector3d(0, 3, 0), id);
    }
};

TEST_P(Outline, ClosedUnfilledFourVertices)
{
    CKgObjectId id;
    ASSERT_EQ(Make(&id), 1);
    auto* polyline = Entity<CKgPolyline>(id);
    ASSERT_EQ(polyline->VertexSize(), 4);
    EXPECT_TRUE(polyline->IsClosed());
    EXPECT_FALSE(polyline->IsFilled());
    for (int i = 0; i < 4; ++i)
        ExpectPoint(Vertex(id, i), GetParam().corners[i].x, GetParam().corners[i].y);
}

const double kC = std::cos(kPi / 6), kS = std::sin(kPi / 6);
INSTANTIATE_TEST_SUITE_P(
    CKgDraw, Outline,
    testing::Values(
        OutlineCase{
            "RectangleAlongAThirtyDegreeDirection",
            {{1, 1, 0}, {1 + 2 * kC, 1 + 2 * kS, 0}, {1 + 2 * kC - kS, 1 + 2 * kS + kC, 0}, {1 - kS, 1 + kC, 0}}},
        OutlineCase{"ParallelogramFromTwoEdges", {{0, 0, 0}, {4, 0, 0}, {5, 2, 0}, {1, 2, 0}}},
        // 45 degrees between the edges: the slanted side is 2 / sin 45 long.
        OutlineCase{"ParallelogramOfGivenHeight", {{0, 0, 0}, {4, 0, 0}, {6, 2, 0}, {2, 2, 0}}},
        OutlineCase{"SquareStartingTowardsTheDirection", {{5, 7, 0}, {3, 5, 0}, {5, 3, 0}, {7, 5, 0}}}),
    [](const testing::TestParamInfo<OutlineCase>& info) { return std::string(info.param.name); });

TEST_F(DrawTest, DegenerateOutlinesAreRefused)
{
    const int before = Count();
    EXPECT_EQ(draw.CreateEntPolygon(CKmPoint3d(), 1, 2, CKmVector3d(1, 0, 0)), 0);
    EXPECT_EQ(draw.CreateEntParallelogram(CKmPoint3d(), CKmVector3d(1, 0, 0), CKmVector3d(2, 0, 0), 4, 2), 0);
    EXPECT_EQ(draw.CreateEntParallelogram(CKmPoint3d(), CKmVector3d(), CKmVector3d(0, 1, 0), 4, 2), 0);
    EXPECT_EQ(draw.CreateEntRectangle(CKmPoint3d(), CKmVector3d(0, 0, 1), 1, 1), 0);
    EXPECT_EQ(Count(), before);
}

TEST_F(DrawTest, AcceptedOperationsCreateNothing)
{
    CKgObjectIdArray ids;
    CKgObjectId id(77);
    CKmPointArray points;
    const CKmPoint3d p;
    const CKgObjectId none;
    const CKgEnum::AlignMode mc = CKgEnum::AlignMode(5);
    EXPECT_EQ(draw.CreateEntSolidCircle(p, 1, &id), 0);
    EXPECT_EQ(draw.CreateEntSolidCircle(p, 1, &ids), 0);
    EXPECT_EQ(draw.CreateEntMText(CString(L"M"), p, 1, 1, 0, none, mc, &id), 0);
    EXPECT_EQ(draw.CreateEntMText(CString(L"M"), p, 1, 1, 0, none, mc, &ids), 0);
    EXPECT_EQ(draw.CreateEntMText(CString(L"M"), p, 1, 1, 0, none, &id), 0);
    EXPECT_EQ(draw.CreateEntMText(CString(L"M"), p, 1, 1, 0, none, &ids), 0);
    EXPECT_EQ(draw.CreateEntHatch(points, 1, CString(L"ANSI31"), &id), 0);
    EXPECT_EQ(draw.CreateEntHatch(none, 1, CString(L"ANSI31"), &ids), 0);
    EXPECT_EQ(draw.CreateEntReference(none, p, 1, 0, 0, &id), 0);
    EXPECT_EQ(draw.CreateEntMReference(none, p, 1, 0, 0, 2, 2, 1, 1, &ids), 0);
    EXPECT_EQ(draw.CreateEntArcDimension(p, 0, 1, 5, 1, CString(), &id), 0);
    EXPECT_EQ(draw.CreateEntArcDimension(p, 0, 1, 5, 1, CString(), &ids), 0);
    EXPECT_EQ(id.id(), 77);
    EXPECT_EQ(ids.GetSize(), 0);
    EXPECT_EQ(Count(), 0);
}

TEST_F(DrawTest, GroupsBlocksAndSpacesGiveFixedAnswers)
{
    CKgObjectId id(9);
    EXPECT_EQ(CKgDraw::CreateNewGroup(CString(L"G"), &id), 1);
    EXPECT_EQ(id.id(), 9);
    EXPECT_EQ(CKgDraw::AppentEntToGroup(id, id), 0);
    EXPECT_EQ(CKgDraw::AppentEntToGroup(id, CKgObjectIdArray()), 0);
    EXPECT_TRUE(CKgDraw::GetGroupName(id).IsEmpty());
    EXPECT_TRUE(CKgDraw::GetBlockId(CString(L"TK")).IsNull());
    EXPECT_EQ(CKgDraw::ActiveModeSpace(), 1);
    EXPECT_EQ(draw.SetDocumentLtScale(2.0), 1);
    EXPECT_EQ(draw.SetBlockAttribute(id, CString(L"T"), CString(L"V")), 1);
    EXPECT_EQ(CKgDraw::GetTwoPolylineAndTwoLineArea(nullptr, nullptr, nullptr, nullptr), 0.0);
    EXPECT_NE(CKgDraw::GetRandGroupName(CString(L"P")), CKgDraw::GetRandGroupName(CString(L"P")));
}

// ---------- appearance and entity info ----------

TEST_F(DrawTest, ByLayerSettingsReachNewEntities)
{
    db.SetCurColorIndex(3);
    draw.SetEntityByLayer(true, true, false);
    CKgObjectId id;
    ASSERT_EQ(draw.CreateEntLine(CKmPoint3d(), CKmPoint3d(1, 0, 0), &id), 1);
    EXPECT_EQ(Entity<CKgLine>(id)->ColorIndex(), 0);
    EXPECT_TRUE(Entity<CKgLine>(id)->LinetypeIsBylayer());
}

TEST_F(DrawTest, EntityInfoFindsEntitiesInsideReferencedBlocks)
{
    auto* block = new CKgBlockRecord(CString(L"B"), nullptr);
    CKgObjectId blockId;
    ASSERT_EQ(db.AppendBlock(block, &blockId), 0);
    db.SetCurColorIndex(5);
    CKgObjectId inner;
    ASSERT_EQ(block->AppendLine(CKmPoint3d(), CKmPoint3d(1, 1, 0), &inner), 0);
    db.SetCurColorIndex(2);
    ASSERT_EQ(db.AppendReference(blockId, CKmPoint3d(10, 0, 0), 1, 0), 0);

    CKgEntAppend info;
    info.m_idBlock = CKgObjectId(42);
    ASSERT_EQ(draw.GetEntityInfo(inner, info), 1);
    EXPECT_EQ(info.m_iColorIndex, 5);
    EXPECT_EQ(info.m_idLayer, db.CurLayerId());
    EXPECT_EQ(info.m_idBlock.id(), 42);

    CKgEntAppend untouched;
    EXPECT_EQ(draw.GetEntityInfo(CKgObjectId(9999), untouched), 0);
    EXPECT_EQ(untouched.m_iColorIndex, -1);
    EXPECT_TRUE(untouched.m_idLayer.IsNull());
}

// ---------- queries and edits by id ----------

TEST_F(DrawTest, ExtentsOverIdsSkipUnknownIdsWithAMessageEach)
{
    CKgObjectIdArray ids;
    CKmExtents3d box;
    ASSERT_EQ(draw.GetEntityGeomExtents(ids, box), 1);
    EXPECT_TRUE(messages.Messages().empty());

    draw.CreateEntLine(CKmPoint3d(0, 0, 0), CKmPoint3d(10, 5, 0), &ids);
    ids.Add(CKgObjectId(9998));
    draw.CreateEntCircle(CKmPoint3d(20, 0, 0), 2, &ids);
    ids.Add(CKgObjectId(9999));
    ASSERT_EQ(draw.GetEntityGeomExtents(ids, box), 1);
    ExpectPoint(box.MinPoint(), 0, -2);
    ExpectPoint(box.MaxPoint(), 22, 5);
    ASSERT_EQ(messages.Messages().size(), 2u);
    EXPECT_EQ(messages.Messages()[0].text, CString(L"失败"));

    CKmExtents3d single;
    EXPECT_EQ(draw.GetEntityGeomExtents(CKgObjectId(9999), single), 0);
    EXPECT_EQ(messages.Messages().size(), 3u);
}

TEST_F(DrawTest, MovingIdsWithAnUnknownOneMovesTheOthers)
{
    CKgObjectIdArray ids;
    draw.CreateEntLine(CKmPoint3d(), CKmPoint3d(1, 0, 0), &ids);
    ids.Add(CKgObjectId(9999));
    draw.CreateEntCircle(CKmPoint3d(), 1, &ids);
    EXPECT_EQ(draw.EditEntMove(ids, CKmVector3d(5, 0, 0)), 0);
    ExpectPoint(Entity<CKgLine>(ids[0])->StartPoint(), 5, 0);
    ExpectPoint(Entity<CKgCircle>(ids[2])->CenterPoint(), 5, 0);
    EXPECT_EQ(draw.EditEntMove(CKgObjectIdArray(), CKmVector3d(1, 0, 0)), 1);

    CKgObjectIdArray known;
    known.Add(ids[0]);
    known.Add(ids[2]);
    EXPECT_EQ(draw.EditEntTransform(known, CKmMatrix3d::Translation(CKmVector3d(0, 3, 0))), 1);
    ExpectPoint(Entity<CKgCircle>(ids[2])->CenterPoint(), 5, 3);
}

TEST_F(DrawTest, WidthAndStringEditsTakeTheirOwnKindOnly)
{
    CKgObjectId polyline, text, line;
    draw.CreateEntPolyline(CKmPoint3d(), CKmPoint3d(1, 0, 0), 0.0, &polyline);
    draw.CreateEntText(CString(L"old"), CKmPoint3d(), 3, 1, 0, CKgObjectId(), CKgEnum::AlignMode(5), &text);
    draw.CreateEntLine(CKmPoint3d(), CKmPoint3d(1, 0, 0), &line);

    EXPECT_EQ(draw.EditPolylineWidth(polyline, 0.7), 1);
    EXPECT_EQ(Entity<CKgPolyline>(polyline)->ConstWidth(), 0.7);
    EXPECT_EQ(draw.EditTextString(text, CString(L"new")), 1);
    EXPECT_EQ(std::wstring(Entity<CKgShape>(text)->Text()), L"new");

    EXPECT_EQ(draw.EditPolylineWidth(text, 1.0), 0);
    EXPECT_EQ(draw.EditTextString(line, CString(L"x")), 0);
    EXPECT_EQ(draw.EditTextString(CKgObjectId(9999), CString(L"x")), 0);
}

// ---------- texts ----------

struct AlignCase
{
    const char* name;
    int mode;
    double fx, fy; // where the insertion point lies in the extents: 0 min, 0.5 middle, 1 max
};

class TextAlignment : public DrawTest, public testing::WithParamInterface<AlignCase>
{
};

TEST_P(TextAlignment, PutsTheNamedPointOfTheExtentsOnTheInsertionPoint)
{
    const AlignCase& c = GetParam();
    const CKmPoint3d at(100, 50, 0);
    CKgObjectId id;
    ASSERT_EQ(draw.CreateEntText(CString(L"ABC"), at, 5, 1, 0, CKgObjectId(), CKgEnum::AlignMode(c.mode), &id), 1);
    CKmExtents3d box;
    Entity<CKgShape>(id)->GetGeomExtents(box);
    ASSERT_GT(box.Width(), 1.0);
    EXPECT_NEAR(box.MinPoint().x + c.fx * box.Width(), at.x, 1e-6);
    EXPECT_NEAR(box.MinPoint().y + c.fy * box.Heigh(), at.y, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(CKgDraw, TextAlignment,
                         testing::Values(AlignCase{"TopLeft", 1, 0, 1}, AlignCase{"TopCentre", 2, 0.5, 1},
                                         AlignCase{"TopRight", 3, 1, 1}, AlignCase{"MiddleLeft", 4, 0, 0.5},
                                         AlignCase{"MiddleCentre", 5, 0.5, 0.5}, AlignCase{"MiddleRight", 6, 1, 0.5},
                                         AlignCase{"BottomLeft", 7, 0, 0}, AlignCase{"BottomCentre", 8, 0.5, 0},
                                         AlignCase{"BottomRight", 9, 1, 0},
                                         AlignCase{"OutsideTheTableIsCentred", 12, 0.5, 0.5}),
                         [](const testing::TestParamInfo<AlignCase>& info) { return std::string(info.param.name); });

TEST_F(DrawTest, TextWithAnUnknownStyleTakesTheCurrentFont)
{
    CKgObjectId id;
    ASSERT_EQ(draw.CreateEntText(CString(L"A"), CKmPoint3d(), 5, 1, 0, CKgObjectId(9999), CKgEnum::AlignMode(5), &id),
              1);
    EXPECT_NE(Entity<CKgShape>(id)->TextFont(), nullptr);
    EXPECT_EQ(Entity<CKgShape>(id)->TextFont(), db.FontTable()->GetRecord(db.CurTextStyleId()));
}

TEST_F(DrawTest, VirtualTextWidthScalesWithTheWidthFactor)
{
    CKmExtents3d full, half;
    const double fullWidth = draw.GetVirtualTextWidth(CString(L"1250"), CKgObjectId(), 5, 1.0, &full);
    const double halfWidth = draw.GetVirtualTextWidth(CString(L"1250"), CKgObjectId(), 5, 0.5, &half);
    ASSERT_GT(full.Width(), 5.0);
    EXPECT_NEAR(fullWidth, full.Width(), 1e-9);
    EXPECT_NEAR(halfWidth, half.Width(), 1e-9);
    EXPECT_NEAR(half.Width(), full.Width() / 2, 1e-9);
    EXPECT_NEAR(full.CenterPt().x, 0.0, 1e-9);
    // The drawn text has the same width.
    CKgObjectId id;
    draw.CreateEntText(CString(L"1250"), CKmPoint3d(), 5, 1.0, 0, CKgObjectId(), CKgEnum::AlignMode(5), &id);
    CKmExtents3d drawn;
    Entity<CKgShape>(id)->GetGeomExtents(drawn);
    EXPECT_NEAR(drawn.Width(), full.Width(), 1e-9);
}

TEST_F(DrawTest, VirtualTextWidthWithoutAnyFontLeavesTheExtents)
{
    const CKgObjectId font = db.CurTextStyleId();
    db.SetCurTextStyleId(CKgObjectId(9999));
    CKmExtents3d none;
    EXPECT_EQ(draw.GetVirtualTextWidth(CString(L"1250"), CKgObjectId(9998), 5, 1.0, &none), 0.0);
    EXPECT_TRUE(none.ExtentsNull());
    // The given style serves when the current one names nothing.
    CKmExtents3d given;
    EXPECT_GT(draw.GetVirtualTextWidth(CString(L"1250"), font, 5, 1.0, &given), 5.0);
    EXPECT_GT(given.Width(), 5.0);
}

} // namespace

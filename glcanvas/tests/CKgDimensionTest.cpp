#include "CKgAlignDimension.h"
#include "CKgAngleDimension.h"
#include "CKgArc.h"
#include "CKgCircle.h"
#include "CKgContext.h"
#include "CKgDatabase.h"
#include "CKgDraw.h"
#include "CKgGlRecorder.h"
#include "CKgHeightDimension.h"
#include "CKgLeaderDimension.h"
#include "CKgLine.h"
#include "CKgRadiusDimension.h"
#include "CKgShape.h"
#include "CKmExtents3d.h"
#include "CKmPolyline.h"
#include "GoldenFile.h"
#include "OffscreenSurface.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace
{
const wchar_t* const kFont = L"../../installation/Font/fsdb_e.shx";

bool Near(const CKmPoint3d& p, double x, double y, double tol = 1e-3)
{
    return std::fabs(p.x - x) < tol && std::fabs(p.y - y) < tol;
}

// A fresh database with the installation's font, a recorder and a bound draw object.
class DimensionTest : public testing::Test
{
protected:
    CKgDatabase db{kFont};
    CKgDraw draw{&db};
    CKgGlRecorder recorder;
    CKgGlBackendScope scope{recorder};

    CKgDimensionStyleRecord* Style() { return db.CurDimStyleRecord(); }
    template <class T>
    T* Entity(const CKgObjectId& id)
    {
        return dynamic_cast<T*>(db.GetEntityById(id));
    }
    // Appends, draws and returns the dimension.
    template <class T>
    T* Drawn(T* dim)
    {
        CKgObjectId id;
        EXPECT_EQ(db.AppendEntity(dim, &id), 0);
        recorder.Clear();
        dim->Draw();
        return dim;
    }
    bool HasLine(const CKmPoint3d& a, const CKmPoint3d& b) const
    {
        for (const auto* r : recorder.Primitives(KgGl::Lines))
            for (size_t i = 0; i + 1 < r->vertices.size(); i += 2)
                if ((Near(r->vertices[i], a.x, a.y) && Near(r->vertices[i + 1], b.x, b.y)) ||
                    (Near(r->vertices[i], b.x, b.y) && Near(r->vertices[i + 1], a.x, a.y)))
                    return true;
        return false;
    }
};

struct PlacementCase
{
    const char* name;
    CKmPoint3d p1, p2;
    CKgEnum::DimMode mode;
    double offset, distance;
    CKmPoint3d q1, q2, m;
};

class AlignPlacement : public DimensionTest, public testing::WithParamInterface<PlacementCase>
{
};

TEST_P(AlignPlacement, PlacesPointsAndLine)
{
    const PlacementCase& c = GetParam();
    CKgObjectId id;
    ASSERT_EQ(draw.CreateEntAlignDimension(c.p1, c.p2, c.mode, c.offset, c.distance, CString(), &id), 1);
    auto* dim = Entity<CKgAlignDimension>(id);
    ASSERT_NE(dim, nullptr);
    EXPECT_TRUE(Near(dim->Point1(), c.q1.x, c.q1.y));
    EXPECT_TRUE(Near(dim->Point2(), c.q2.x, c.q2.y));
    EXPECT_TRUE(Near(dim->DirectPosition(), c.m.x, c.m.y));
    EXPECT_TRUE(dim->Measurement());
}

INSTANTIATE_TEST_SUITE_P(CKgDraw, AlignPlacement,
                         testing::Values(PlacementCase{"HorizontalAbove",
                                                       {0, 0, 0},
                                                       {100, 20, 0},
                                                       CKgEnum::DimHorizontal,
                                                       5,
                                                       10,
                                                       {0, 25, 0},
                                                       {100, 25, 0},
                                                       {50, 35, 0}},
                                         PlacementCase{"HorizontalBelow",
                                                       {0, 0, 0},
                                                       {100, 20, 0},
                                                       CKgEnum::DimHorizontal,
                                                       5,
                                                       -10,
                                                       {0, 5, 0},
                                                       {100, 5, 0},
                                                       {50, -5, 0}},
                                         PlacementCase{"VerticalRight",
                                                       {0, 0, 0},
                                                       {20, 100, 0},
                                                       CKgEnum::DimVertical,
                                                       5,
                                                       10,
                                                       {25, 0, 0},
                                                       {25, 100, 0},
                                                       {35, 50, 0}},
                                         PlacementCase{"AlignedRightOfDirection",
                                                       {0, 0, 0},
                                                       {10, 0, 0},
                                                       CKgEnum::DimAligned,
                                                       2,
                                                       3,
                                                       {0, -2, 0},
                                                       {10, -2, 0},
                                                       {0, -5, 0}}),
                         [](const testing::TestParamInfo<PlacementCase>& i) { return std::string(i.param.name); });

TEST_F(DimensionTest, HorizontalRequestWithoutWidthMakesNothingAndSucceeds)
{
    CKgObjectIdArray ids;
    EXPECT_EQ(draw.CreateEntAlignDimension(CKmPoint3d(5, 0, 0), CKmPoint3d(5, 30, 0), CKgEnum::DimHorizontal, 1, 1,
                                           CString(), &ids),
              1);
    EXPECT_EQ(ids.GetSize(), 0);
    EXPECT_EQ(db.GetEntityCount(), 0);
}

TEST_F(DimensionTest, UnboundDrawObjectDoesNothing)
{
    CKgDraw unbound;
    EXPECT_EQ(unbound.CreateEntLine(CKmPoint3d(), CKmPoint3d(1, 0, 0)), 0);
    EXPECT_EQ(unbound.CreateEntAlignDimension(CKmPoint3d(), CKmPoint3d(1, 0, 0), CKgEnum::DimAligned, 0, 1, CString()),
              0);
    EXPECT_TRUE(unbound.GetCurrentDimStyleId().IsNull());
}

TEST_F(DimensionTest, AlignedDrawsExtensionLinesAndMeasuredTextAbove)
{
    auto* dim = Drawn(new CKgAlignDimension({0, 0, 0}, {100, 0, 0}, {50, 10, 0}, nullptr));
    dim->SetMeasurement(true);
    recorder.Clear();
    dim->Draw();
    EXPECT_TRUE(HasLine({0, 0.5, 0}, {0, 11, 0}));
    EXPECT_TRUE(HasLine({100, 0.5, 0}, {100, 11, 0}));
    EXPECT_TRUE(HasLine({0, 10, 0}, {100, 10, 0}));
    EXPECT_TRUE(Near(dim->Text().TextPosition(), 50, 12));
    EXPECT_EQ(std::wstring(dim->DimText()), L"100");
}

TEST_F(DimensionTest, NarrowFeetPutArrowheadsOutsideOnLegs)
{
    Drawn(new CKgAlignDimension({0, 0, 0}, {4, 0, 0}, {2, 10, 0}, L"4"));
    EXPECT_TRUE(HasLine({0, 10, 0}, {-8, 10, 0}));
    EXPECT_TRUE(HasLine({4, 10, 0}, {12, 10, 0}));
    EXPECT_FALSE(HasLine({0, 10, 0}, {4, 10, 0}));
}

TEST_F(DimensionTest, CoincidentFeetDrawNoNaN)
{
    Drawn(new CKgLinearDimension({0, 0, 0}, {0, 50, 0}, CKmVector3d(1, 0, 0), {0, 10, 0}, L"X"));
    for (const auto& r : recorder.records)
        for (const auto& v : r.vertices)
            ASSERT_TRUE(std::isfinite(v.x) && std::isfinite(v.y));
}

TEST_F(DimensionTest, LengthTextFollowsFactorAndDecimals)
{
    Style()->SetFactor(0.1);
    Style()->SetLenPrec(-2);
    CString text;
    ASSERT_EQ(draw.GetRealTextByDimstyleFormat(CKgObjectId(), 1250, text), 1);
    EXPECT_EQ(text, CString(L"125"));
    Style()->SetLenPrec(2);
    EXPECT_EQ(draw.GetDimTextByCurStyleAndDistance(1250), CString(L"125.00"));
}

TEST_F(DimensionTest, AtSignStaysBeforeTheMeasuredValue)
{
    auto* dim = Drawn(new CKgAlignDimension({0, 0, 0}, {100, 0, 0}, {50, 10, 0}, L"@"));
    dim->SetMeasurement(true);
    dim->Draw();
    EXPECT_EQ(std::wstring(dim->DimText()), L"@100");
}

struct DirectCase
{
    const char* name;
    CKmVector3d in, out;
};
class ReadableText : public testing::TestWithParam<DirectCase>
{
};
TEST_P(ReadableText, TurnsDownLeftDirections)
{
    CKgShape text;
    text.SetTextDirect(GetParam().in);
    CKgDimension::InitTextDirect(text);
    EXPECT_TRUE(Near(CKmPoint3d(text.TextDirect().x, text.TextDirect().y, 0), GetParam().out.x, GetParam().out.y));
}
INSTANTIATE_TEST_SUITE_P(CKgDimension, ReadableText,
                         testing::Values(DirectCase{"DownLeftReversed", {-1, -0.5, 0}, {1, 0.5, 0}},
                                         DirectCase{"DownTurnedUp", {0, -1, 0}, {0, 1, 0}},
                                         DirectCase{"UpLeftKept", {-1, 0.2, 0}, {-1, 0.2, 0}},
                                         DirectCase{"LeftReversed", {-1, 0, 0}, {1, 0, 0}},
                                         DirectCase{"DownRightKept", {0.5, -1, 0}, {0.5, -1, 0}}),
                         [](const testing::TestParamInfo<DirectCase>& i) { return std::string(i.param.name); });

class ArrowKinds : public DimensionTest, public testing::WithParamInterface<int>
{
};
TEST_P(ArrowKinds, DrawTwoHeadsForKnownKindsOnly)
{
    Style()->SetSymbolType(CKgEnum::DimensionSymbol(7));
    auto* dim = Drawn(new CKgAlignDimension({0, 0, 0}, {100, 0, 0}, {50, 10, 0}, L"A"));
    const size_t bare = recorder.records.size();
    Style()->SetSymbolType(static_cast<CKgEnum::DimensionSymbol>(GetParam()));
    recorder.Clear();
    dim->Draw();
    EXPECT_EQ(recorder.records.size() - bare, GetParam() <= 6 ? 2u : 0u);
}
INSTANTIATE_TEST_SUITE_P(CKgDimension, ArrowKinds, testing::Range(0, 8));

TEST_F(DimensionTest, QuarterAngleArcArrowsAndText)
{
    auto* dim = Drawn(
        new CKgAngleDimension(CKmPoint3d(), CKmVector3d(1, 0, 0), CKmVector3d(0, 1, 0), CKmPoint3d(10, 10, 0), L"90"));
    const auto strips = recorder.Primitives(KgGl::LineStrip);
    ASSERT_FALSE(strips.empty());
    EXPECT_EQ(strips[0]->vertices.size(), 92u);
    EXPECT_TRUE(HasLine({0, 0, 0}, {15.142, 0, 0}));
    const auto heads = recorder.Primitives(KgGl::Polygon);
    ASSERT_EQ(heads.size(), 2u);
    EXPECT_TRUE(Near(heads[0]->vertices[0], 14.142, 0));
    EXPECT_TRUE(Near(heads[1]->vertices[0], 0, 14.142));
    const double r = 16.142 * std::sqrt(0.5);
    EXPECT_TRUE(Near(dim->Text().TextPosition(), r, r));
}

TEST_F(DimensionTest, ArcPointOutsideTheLegsGivesTheReflexArc)
{
    auto* dim = new CKgAngleDimension(CKmPoint3d(), CKmVector3d(1, 0, 0), CKmVector3d(0, 1, 0), CKmPoint3d(-10, -10, 0),
                                      L"270");
    Drawn(dim);
    EXPECT_EQ(recorder.Primitives(KgGl::LineStrip)[0]->vertices.size(), 272u);
}

TEST_F(DimensionTest, LegsAroundPlusXKeepTheArcBetweenThem)
{
    CKgAngleDimension dim(CKmPoint3d(), CKmVector3d(std::cos(-0.5236), std::sin(-0.5236), 0),
                          CKmVector3d(std::cos(0.5236), std::sin(0.5236), 0), CKmPoint3d(10, 0, 0), L"60");
    double a1 = 0, a2 = 0, r = 0;
    dim.ArcRange(a1, a2, r);
    EXPECT_NEAR((a2 - a1) * 180 / 3.14159265358979, 60.0, 1e-3);
}

TEST_F(DimensionTest, RadiusLeaderTextAndSelfLabel)
{
    auto* dim = Drawn(new CKgRadiusDimension(CKmPoint3d(), CKmVector3d(10, 0, 0), 5.0, nullptr));
    EXPECT_TRUE(HasLine({10, 0, 0}, {15, 0, 0}));
    EXPECT_TRUE(Near(dim->Text().TextPosition(), 15, 2));
    EXPECT_EQ(std::wstring(dim->DimText()), L"10");
    auto* dia = Drawn(new CKgDiameterDimension(CKmPoint3d(), CKmVector3d(0, 10, 0), nullptr));
    EXPECT_EQ(std::wstring(dia->DimText()), L"20");
    EXPECT_TRUE(Near(dia->Text().TextPosition(), -2, 0));
    auto* empty = Drawn(new CKgRadiusDimension(CKmPoint3d(), CKmVector3d(10, 0, 0), 5.0, L""));
    EXPECT_EQ(std::wstring(empty->DimText()), L"");
}

// Extents of dimensions far from the origin, before their first drawing
// placed their texts: where drawing puts the texts, not at the origin.
TEST_F(DimensionTest, ExtentsBeforeDrawingHoldThePlacedText)
{
    const CKmPoint3d a(500, 300, 0);
    CKgDimension* dims[] = {
        new CKgLinearDimension(a, CKmPoint3d(530, 310, 0), CKgEnum::DimHorizontal, 0.0, 4.0, L"s1"),
        new CKgLinearDimension(a, CKmPoint3d(530, 310, 0), CKgEnum::DimVertical, 0.0, -4.0, L"s2"),
        new CKgAlignDimension(a, CKmPoint3d(530, 340, 0), CKmPoint3d(520, 300, 0), L"s3"),
        new CKgRadiusDimension(a, CKmPoint3d(510, 290, 0), -5.0, L"s4"),
        new CKgDiameterDimension(a, CKmVector3d(0, 10, 0), L"D"),
    };
    for (CKgDimension* dim : dims)
    {
        CKgObjectId id;
        ASSERT_EQ(db.AppendEntity(dim, &id), 0);
        CKmExtents3d before;
        dim->GetGeomExtents(before);
        dim->Draw();
        CKmExtents3d after;
        dim->GetGeomExtents(after);
        EXPECT_GT(before.MinPoint().x, 400.0) << std::wstring(dim->DimText());
        EXPECT_GT(before.MinPoint().y, 200.0) << std::wstring(dim->DimText());
        EXPECT_TRUE(Near(before.MinPoint(), after.MinPoint().x, after.MinPoint().y, 1e-9))
            << std::wstring(dim->DimText());
        EXPECT_TRUE(Near(before.MaxPoint(), after.MaxPoint().x, after.MaxPoint().y, 1e-9))
            << std::wstring(dim->DimText());
    }
}

TEST_F(DimensionTest, ZeroRadiusVectorDrawsNothing)
{
    Drawn(new CKgRadiusDimension(CKmPoint3d(), CKmVector3d(), 5.0, L"R"));
    EXPECT_TRUE(recorder.records.empty());
}

TEST_F(DimensionTest, ElevationTriangleAndDynamicValue)
{
    auto* dim = new CKgHeightDimension(CKmPoint3d(), CKmVector3d(0, 1, 0), CKgHeightDimension::TextAxis, false, L"H");
    dim->SetMeasurement(true);
    dim->SetDynMeasure(true);
    dim->SetDynValue(12.3456);
    Drawn(dim);
    const auto loops = recorder.Primitives(KgGl::LineLoop);
    ASSERT_EQ(loops.size(), 1u);
    EXPECT_TRUE(Near(loops[0]->vertices[0], -1.732, 3));
    EXPECT_TRUE(Near(loops[0]->vertices[1], 1.732, 3));
    EXPECT_EQ(std::wstring(dim->DimText()), L"12.346");
    EXPECT_TRUE(Near(dim->Text().TextPosition(), 0, 5));
}

TEST_F(DimensionTest, CrossSlopeArrowFromTheStart)
{
    auto* dim = Drawn(new CKgCrossSlopeDimension(CKmPoint3d(), CKmPoint3d(100, 0, 0), L"2%"));
    CKmExtents3d box;
    dim->Text().GetGeomExtents(box);
    const double w = box.Width();
    ASSERT_GT(w, 0.0);
    EXPECT_TRUE(HasLine({0, 0, 0}, {w + 3.5, 0, 0}));
    const auto head = recorder.Primitives(KgGl::LineStrip);
    ASSERT_EQ(head.size(), 1u);
    EXPECT_TRUE(Near(head[0]->vertices[1], 2.0645, 0.4558));
    EXPECT_TRUE(Near(head[0]->vertices[2], 2.5, 0));
    EXPECT_TRUE(Near(dim->Text().TextPosition(), 3 + w / 2, 2));
    auto* back = Drawn(new CKgCrossSlopeDimension(CKmPoint3d(100, 0, 0), CKmPoint3d(0, 0, 0), L"2%"));
    EXPECT_FALSE(back->TextSide());
    EXPECT_GT(back->Text().TextPosition().y, 0.0);
    EXPECT_GT(back->Text().TextDirect().x, 0.0);
}

TEST_F(DimensionTest, LeaderPutsTheFirstTextAboveBothWays)
{
    auto* right = Drawn(new CKgLeaderDimension(CKmPoint3d(), CKmVector3d(5, 5, 0), true, L"A", L"BB"));
    EXPECT_GT(right->Text().TextPosition().y, 5.0);
    EXPECT_LT(right->Text2().TextPosition().y, 5.0);
    auto* left = Drawn(new CKgLeaderDimension(CKmPoint3d(), CKmVector3d(-5, 5, 0), true, L"A", L"BB"));
    EXPECT_EQ(left->DimLiner().x, -1.0);
    EXPECT_TRUE(Near(left->Text().TextPosition(), left->Text().TextPosition().x, 7));
    EXPECT_TRUE(Near(left->Text2().TextPosition(), left->Text2().TextPosition().x, 3));
    EXPECT_LT(left->Text().TextPosition().x, -5.0);
    auto* flat = Drawn(new CKgLeaderDimension(CKmPoint3d(), CKmVector3d(0, 5, 0), true, L"A", L"B"));
    CKmExtents3d box;
    flat->GetGeomExtents(box);
    EXPECT_TRUE(std::isfinite(box.Width()));
}

TEST_F(DimensionTest, LineBreakLeavesAGapAroundEachBreak)
{
    const CKmPoint3d mid(50, 0, 0);
    CKgObjectIdArray ids;
    ASSERT_EQ(draw.CreateEntLineBreak(CKmPoint3d(), CKmPoint3d(100, 0, 0), &mid, 1, 5, &ids), 1);
    ASSERT_EQ(ids.GetSize(), 2);
    recorder.Clear();
    db.Draw();
    EXPECT_TRUE(HasLine({0, 0, 0}, {45, 0, 0}));
    EXPECT_TRUE(HasLine({55, 0, 0}, {100, 0, 0}));
}

TEST_F(DimensionTest, IncludedAngleArcAndItsRefusals)
{
    CKgObjectId id;
    ASSERT_EQ(draw.CreateEntArc(CKmPoint3d(), CKmPoint3d(10, 0, 0), 3.14159265358979 / 2, 1, &id), 1);
    auto* arc = Entity<CKgArc>(id);
    ASSERT_NE(arc, nullptr);
    CKmExtents3d box;
    arc->GetGeomExtents(box);
    // Centre (5, -5), radius 7.071: the arc bulges left of the chord up to y = 2.071.
    EXPECT_NEAR(box.MaxPoint().y, -5.0 + 50.0 / std::sqrt(50.0), 1e-6);
    EXPECT_NEAR(box.MinPoint().y, 0.0, 1e-6);
    EXPECT_EQ(draw.CreateEntArc(CKmPoint3d(), CKmPoint3d(), 1.0, 1), 0);
    EXPECT_EQ(draw.CreateEntArc(CKmPoint3d(), CKmPoint3d(10, 0, 0), 0.0, 1), 0);
    EXPECT_EQ(draw.CreateEntRectangle(CKmPoint3d(), CKmVector3d(), 1, 1), 0);
    EXPECT_EQ(draw.CreateEntPolyline(nullptr, 1, false), 0);
}

TEST_F(DimensionTest, ChainIdsComeInOrder)
{
    CKmPointArray points;
    for (double x : {0.0, 100.0, 250.0, 400.0})
    {
        CKmPoint3d p(x, 0, 0);
        points.Add(p);
    }
    CKgObjectIdArray ids;
    CKgContinueDimInfo info;
    info.SetUnit(true, true, true);
    ASSERT_EQ(draw.CreateEntContinueDimension(points, CKgEnum::DimHorizontal, 1, 10, &info, &ids), 1);
    ASSERT_EQ(ids.GetSize(), 2);
    EXPECT_LT(ids[0].id(), ids[1].id());
    EXPECT_TRUE(Near(Entity<CKgAlignDimension>(ids[0])->Point2(), 100, 1));
    EXPECT_EQ(draw.GetAlignDimText(ids[1], 0), CString(L"2X150"));
    CKmPointArray one;
    one.Add(points[0]);
    EXPECT_EQ(draw.CreateEntContinueDimension(one, CKgEnum::DimHorizontal, 1, 10), 1);
}

TEST_F(DimensionTest, ExtendedChainFollowsTheOutline)
{
    CKmPolyline outline;
    for (double x : {0.0, 400.0})
    {
        CKmPoint3d p(x, 0, 0);
        outline.vertices.Add(p);
        outline.bulges.Add(0.0);
    }
    CKmPointArray points;
    for (double x : {0.0, 100.0, 100.0, 250.0, 400.0})
    {
        CKmPoint3d p(x, 0, 0);
        points.Add(p);
    }
    CKgObjectIdArray ids;
    CKmPolyline* const none = nullptr;
    ASSERT_EQ(draw.CreateEntContinueDimensionExtend(none, points, CKgEnum::DimHorizontal, 1, 10, nullptr, &ids), 1);
    EXPECT_EQ(ids.GetSize(), 0);

    CKmPolyline* const given = &outline;
    ASSERT_EQ(draw.CreateEntContinueDimensionExtend(given, points, CKgEnum::DimHorizontal, 1, 10, nullptr, &ids), 1);
    ASSERT_GT(ids.GetSize(), 0);
    for (int i = 1; i < ids.GetSize(); ++i)
        EXPECT_LT(ids[i - 1].id(), ids[i].id());
    // The repeated point is dropped: three spans, each labelled once.
    std::vector<std::wstring> texts;
    for (int i = 0; i < ids.GetSize(); ++i)
        if (auto* text = Entity<CKgShape>(ids[i]))
            texts.push_back(text->Text());
    EXPECT_EQ(texts, (std::vector<std::wstring>{L"100", L"150", L"150"}));
    for (int i = 0; i < ids.GetSize(); ++i)
    {
        CKmExtents3d box;
        ASSERT_NE(db.GetEntityById(ids[i]), nullptr);
        db.GetEntityById(ids[i])->GetGeomExtents(box);
        EXPECT_TRUE(std::isfinite(box.Width()));
    }
}

TEST_F(DimensionTest, ExtendedChainNeedsACurrentStyle)
{
    CKmPolyline outline;
    for (double x : {0.0, 100.0})
    {
        CKmPoint3d p(x, 0, 0);
        outline.vertices.Add(p);
        outline.bulges.Add(0.0);
    }
    CKmPointArray points;
    points.Add(outline.vertices[0]);
    points.Add(outline.vertices[1]);
    db.SetCurDimStyleId(CKgObjectId(9999));
    const int before = db.ModelSpace()->GetEntityCount();
    CKgObjectIdArray ids;
    CKmPolyline* const given = &outline;
    EXPECT_EQ(draw.CreateEntContinueDimensionExtend(given, points, CKgEnum::DimHorizontal, 1, 10, nullptr, &ids), 1);
    EXPECT_EQ(ids.GetSize(), 0);
    EXPECT_EQ(db.ModelSpace()->GetEntityCount(), before);
}

TEST_F(DimensionTest, NewDimensionStyleTakesFactorAndFontAndRefusesADuplicateName)
{
    const CKgObjectId font = db.FontTable()->GetRecordIdAt(0);
    CKgObjectId id;
    ASSERT_EQ(draw.CreateNewDimStyle(CString(L"S1"), 0.1, font, CString(L"ignored"), 0, &id, 0.0, 0, nullptr), 1);
    EXPECT_EQ(draw.GetDimStyleId(CString(L"S1")), id);
    auto* style = dynamic_cast<CKgDimensionStyleRecord*>(db.DimStyleTable()->GetRecord(id));
    ASSERT_NE(style, nullptr);
    EXPECT_EQ(style->Factor(), 0.1);
    EXPECT_EQ(style->TextHeight(), 3.0);
    EXPECT_EQ(style->Font(), db.FontTable()->FontRecordAt(0));

    // An unknown text style leaves the record without font: the table's first font fills it.
    CKgObjectId other;
    ASSERT_EQ(draw.CreateNewDimStyle(CString(L"S2"), 1.0, CKgObjectId(9999), CString(), 0, &other, 0.0, 0, nullptr), 1);
    EXPECT_EQ(dynamic_cast<CKgDimensionStyleRecord*>(db.DimStyleTable()->GetRecord(other))->Font(),
              db.FontTable()->FontRecordAt(0));

    const int count = db.DimStyleTable()->GetRecordCount();
    CKgObjectId untouched(55);
    EXPECT_EQ(draw.CreateNewDimStyle(CString(L"S1"), 2.0, font, CString(), 0, &untouched, 0.0, 0, nullptr), 0);
    EXPECT_EQ(db.DimStyleTable()->GetRecordCount(), count);
    EXPECT_EQ(untouched.id(), 55);
    EXPECT_EQ(style->Factor(), 0.1);

    // Dimensions appended after a switch take the new style; earlier ones keep theirs.
    CKgObjectId before, after;
    draw.CreateEntAlignDimension(CKmPoint3d(), CKmPoint3d(1250, 0, 0), CKgEnum::DimHorizontal, 1, 10, CString(),
                                 &before);
    ASSERT_EQ(draw.SetCurrentDimstyle(CString(L"S1")), 0);
    draw.CreateEntAlignDimension(CKmPoint3d(), CKmPoint3d(1250, 0, 0), CKgEnum::DimHorizontal, 1, 10, CString(),
                                 &after);
    EXPECT_EQ(draw.GetDimStyleByDimEnt(before), db.DimStyleTable()->GetId(CString(L"系统")));
    EXPECT_EQ(draw.GetDimStyleByDimEnt(after), id);
    EXPECT_EQ(draw.GetDimTextByCurStyleAndDistance(1250), CString(L"125"));
}

TEST_F(DimensionTest, ByIdOperationsRefuseOtherKinds)
{
    CKgObjectId line;
    ASSERT_EQ(draw.CreateEntLine(CKmPoint3d(), CKmPoint3d(1, 0, 0), &line), 1);
    EXPECT_EQ(draw.EditDimText(line, CString(L"X")), 0);
    EXPECT_EQ(draw.GetDimTextWidth(line), 0.0);
}

TEST_F(DimensionTest, WindowAndCrossingSelectionOfEachKind)
{
    std::vector<CKgDimension*> dims = {
        new CKgAlignDimension({0, 0, 0}, {100, 0, 0}, {50, 10, 0}, L"100"),
        new CKgLinearDimension({0, 0, 0}, {100, 0, 0}, CKmVector3d(1, 0, 0), {50, 10, 0}, L"100"),
        new CKgAngleDimension(CKmPoint3d(), CKmVector3d(1, 0, 0), CKmVector3d(0, 1, 0), CKmPoint3d(10, 10, 0), L"90"),
        new CKgRadiusDimension(CKmPoint3d(), CKmVector3d(10, 0, 0), 5, L"R10"),
        new CKgDiameterDimension(CKmPoint3d(), CKmVector3d(0, 10, 0), L"D20"),
        new CKgHeightDimension(CKmPoint3d(), CKmVector3d(0, 1, 0), CKgHeightDimension::TextAxis, false, L"1.5"),
        new CKgCrossSlopeDimension(CKmPoint3d(), CKmPoint3d(100, 0, 0), L"2%"),
        new CKgLeaderDimension(CKmPoint3d(), CKmVector3d(5, 5, 0), CKmVector3d(1, 0, 0), L"A", L"B")};
    for (CKgDimension* dim : dims)
    {
        Drawn(dim);
        CKmExtents3d own;
        dim->GetGeomExtents(own);
        CKmExtents3d around = own;
        around.Offset(1.0);
        EXPECT_TRUE(dim->IsSelect(around, false)) << dim->EntityClass();
        const CKmPoint3d c = own.CenterPt();
        const CKmExtents3d part(CKmPoint3d(own.MinPoint().x - 1, own.MinPoint().y - 1, 0),
                                CKmPoint3d(c.x, own.MaxPoint().y + 1, 0));
        EXPECT_FALSE(dim->IsSelect(part, false)) << dim->EntityClass();
        EXPECT_TRUE(dim->IsSelect(part, true)) << dim->EntityClass();
        const CKmExtents3d away(CKmPoint3d(1000, 1000, 0), CKmPoint3d(1010, 1010, 0));
        EXPECT_FALSE(dim->IsSelect(away, true)) << dim->EntityClass();
    }
}

} // namespace

// A sheet with every kind of dimension drawn off-screen and compared with its
// reference image. The sheet's own style has arrowheads and texts large
// enough to read at this zoom (about 4 pixels a unit).
TEST(OffscreenRender, DimensionSheetMatchesTheReference)
{
    OffscreenSurface surface(900, 540);
    CKgContext context(&surface);
    ASSERT_EQ(context.CreateContext(), CKgEnum::eOk);
    context.ResizeWindow(900, 540);
    CKgDatabase db(kFont);
    CKgDraw draw(&db);
    CKgObjectId sheet;
    ASSERT_EQ(draw.CreateNewDimStyle(CString(L"sheet"), 1.0, db.CurTextStyleId(), CString(), 0, &sheet, 0.0, 0, nullptr), 1);
    auto* style = dynamic_cast<CKgDimensionStyleRecord*>(db.DimStyleTable()->GetRecord(sheet));
    style->SetSymbolType(CKgEnum::DimSymbolClosedFilled);
    style->SetSymbolSize(4.0);
    style->SetTextHeight(4.0);
    style->SetTextDelta(3.0);
    style->SetTextFactor(0.8);
    draw.SetCurrentDimstyle(sheet);

    db.SetCurColorIndex(3);
    CKmPointArray points;
    for (double x : {0.0, 40.0, 70.0, 100.0, 130.0})
    {
        CKmPoint3d p(x, 0, 0);
        points.Add(p);
    }
    CKgContinueDimInfo info;
    info.SetUnit(true, true, true);
    draw.CreateEntContinueDimension(points, CKgEnum::DimHorizontal, 1, 10, &info);
    draw.CreateEntAlignDimension(CKmPoint3d(0, 0, 0), CKmPoint3d(0, 60, 0), CKgEnum::DimVertical, 1, -10, CString());
    // Feet too close for the arrowheads: they go outside on the legs.
    draw.CreateEntAlignDimension(CKmPoint3d(150, 0, 0), CKmPoint3d(156, 0, 0), CKgEnum::DimHorizontal, 1, -10,
                                 CString());
    db.SetCurColorIndex(1);
    // Legs symmetric about +y: the arc's tangent at its middle is horizontal, so the text reads level.
    draw.CreateEntAngleDimension(CKmPoint3d(35, 20, 0), CKmPoint3d(56.213, 41.213, 0), CKmPoint3d(13.787, 41.213, 0),
                                 false, false, CString(L"90°"));
    db.AppendEntity(new CKgCircle(CKmPoint3d(85, 35, 0), 10));
    draw.CreateEntRadialDimension(CKmPoint3d(85, 35, 0), CKmPoint3d(92.071, 42.071, 0), 8, CString(L"R10"));
    db.AppendEntity(new CKgCircle(CKmPoint3d(125, 35, 0), 12));
    // Untexted: labels itself with the diameter.
    db.AppendDiameterDimension(CKmPoint3d(125, 35, 0), CKmVector3d(8.485, 8.485, 0), nullptr);
    db.SetCurColorIndex(2);
    db.AppendEntity(
        new CKgHeightDimension(CKmPoint3d(175, 25, 0), false, CKgHeightDimension::TextRight, true, L"12.500"));
    db.AppendEntity(new CKgCrossSlopeDimension(CKmPoint3d(160, 60, 0), CKmPoint3d(200, 60, 0), L"2.0%"));
    db.AppendEntity(new CKgCrossSlopeDimension(CKmPoint3d(200, 80, 0), CKmPoint3d(160, 80, 0), L"1.5%"));
    db.SetCurColorIndex(4);
    db.AppendEntity(new CKgLeaderDimension(CKmPoint3d(65, 65, 0), CKmVector3d(10, 10, 0), true, L"N1", L"D25"));
    db.AppendEntity(new CKgLeaderDimension(CKmPoint3d(65, 65, 0), CKmVector3d(-10, 10, 0), true, L"N2", L"D16"));
    CKmExtents3d extents(CKmPoint3d(-25, -25, 0), CKmPoint3d(215, 100, 0));
    context.ZoomAll(extents);
    context.SetBackgroundColor(8);
    context.Ready();
    db.Draw();
    context.Finish();
    EXPECT_TRUE(MatchesGolden("golden/dimension_sheet.png", EncodePng(surface.Image())));
}

#include "CKgArc.h"
#include "CKgCircle.h"
#include "CKgDatabase.h"
#include "CKgGlRecorder.h"
#include "CKgLine.h"
#include "CKgPlane3d.h"
#include "CKgPolygon.h"
#include "CKgPolyline.h"
#include "CKgReference.h"
#include "CKgShape.h"
#include "CKgSolid3d.h"
#include "CKgStatus.h"
#include "CKmExtents3d.h"
#include "CKmMatrix3d.h"
#include "TestDimension.h"

#include <gtest/gtest.h>

#include <numbers>

namespace
{
CKmExtents3d Box(double x0, double y0, double x1, double y1)
{
    return CKmExtents3d(CKmPoint3d(x0, y0, 0), CKmPoint3d(x1, y1, 0));
}
}  // namespace

struct ColourCase
{
    const char* name;
    int index;
    COLORREF value;
};
class ColourTable : public testing::TestWithParam<ColourCase>
{
};
TEST_P(ColourTable, IndexToValue)
{
    EXPECT_EQ(CKgEnum::GetColorRef(GetParam().index), GetParam().value);
}
INSTANTIATE_TEST_SUITE_P(CKgEnum, ColourTable,
                         testing::Values(ColourCase{"Red", 1, 0x0000FF}, ColourCase{"Yellow", 2, 0x00FFFF},
                                         ColourCase{"Green", 3, 0x00FF00}, ColourCase{"Cyan", 4, 0xFFFF00},
                                         ColourCase{"Blue", 5, 0xFF0000}, ColourCase{"Magenta", 6, 0xFF00FF},
                                         ColourCase{"White", 7, 0xFFFFFF}, ColourCase{"Black", 8, 0x000000},
                                         ColourCase{"Orange", 9, 0x1A65E7}, ColourCase{"CyanAgain", 252, 0xFFFF00},
                                         ColourCase{"ByLayerIndexIsWhite", 0, 0xFFFFFF},
                                         ColourCase{"NegativeIsWhite", -1, 0xFFFFFF}),
                         [](const testing::TestParamInfo<ColourCase>& i) { return std::string(i.param.name); });

TEST(CKgEnum, ColourInverseAndAlignment)
{
    EXPECT_EQ(CKgEnum::GetColorIndex(0xFFFFFF), 7);
    EXPECT_EQ(CKgEnum::GetColorIndex(0x1A65E7), -1);
    const int expected[9] = {0, 3, 6, 1, 4, 7, 2, 5, 8};
    for (int m = 1; m <= 9; ++m)
        EXPECT_EQ(CKgEnum::AlignMode2Type(static_cast<CKgEnum::AlignMode>(m)), expected[m - 1]) << m;
}

class RecordedDrawing : public testing::Test
{
protected:
    CKgGlRecorder gl;
    CKgGlBackendScope scope{gl};
    CKgDatabase db;
};

TEST_F(RecordedDrawing, HighlightDrawsDashedAndTurnsStippleOff)
{
    CKgObjectId id;
    db.AppendLine(CKmPoint3d(), CKmPoint3d(5, 0, 0), &id);
    db.GetEntityById(id)->SetHighLight(true);
    db.Draw();
    const auto lines = gl.Primitives(KgGl::Lines);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(lines[0]->stipple);
    EXPECT_EQ(lines[0]->stippleFactor, 3);
    EXPECT_EQ(lines[0]->stipplePattern, 0x5555);
    EXPECT_FALSE(gl.stippleEnabled);
}

TEST_F(RecordedDrawing, DashedLinetypeStipplesAndContinuousDoesNot)
{
    const CKgObjectId dashed = db.LinetypeTable()->LoadLinetype(CString(L"DASHED"));
    auto* line = new CKgLine(CKmPoint3d(), CKmPoint3d(5, 0, 0));
    line->SetLinetypeId(dashed);
    db.AppendEntity(line);
    db.AppendLine(CKmPoint3d(0, 1, 0), CKmPoint3d(5, 1, 0));
    db.Draw();
    const auto lines = gl.Primitives(KgGl::Lines);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(lines[0]->stipple);
    EXPECT_EQ(lines[0]->stipplePattern, 0x00FF);
    EXPECT_FALSE(lines[1]->stipple);
}

TEST_F(RecordedDrawing, InvisibleEntityMakesNoCall)
{
    CKgLine line(CKmPoint3d(), CKmPoint3d(1, 0, 0));
    line.SetVisible(false);
    EXPECT_EQ(line.Draw(), 0);
    EXPECT_EQ(gl.callCount, 0);
}

TEST_F(RecordedDrawing, ReferenceDrawsPlacedBlockAndLeavesItUnchanged)
{
    auto* block = new CKgBlockRecord(L"B", nullptr);
    db.AppendBlock(block);
    CKgObjectId inner;
    block->AppendLine(CKmPoint3d(), CKmPoint3d(1, 0, 0), &inner);
    db.AppendReference(CString(L"B"), CKmPoint3d(10, 0, 0), 2.0, std::numbers::pi / 2);
    CKmExtents3d e;
    db.GetGeomExtents(e);
    EXPECT_TRUE(e.MinPoint().Equal(CKmPoint3d(10, 0, 0), 1e-9));
    EXPECT_TRUE(e.MaxPoint().Equal(CKmPoint3d(10, 2, 0), 1e-9));
    db.Draw();
    const auto lines = gl.Primitives(KgGl::Lines);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(lines[0]->vertices[1].Equal(CKmPoint3d(10, 2, 0), 1e-9));
    const auto* line = static_cast<const CKgLine*>(block->GetEntityById(inner));
    EXPECT_EQ(line->EndPoint(), CKmPoint3d(1, 0, 0));
    EXPECT_EQ(line->EndPoint().x, 1.0);
}

TEST_F(RecordedDrawing, PolylineArcFollowsVertexOrder)
{
    const CKmPoint3d pts[3] = {CKmPoint3d(0, 0, 0), CKmPoint3d(2, 0, 0), CKmPoint3d(4, 0, 0)};
    const double bulges[3] = {0, -1, 0};
    CKgPolyline pl(pts, bulges, 3, false, false);
    pl.Draw();
    const auto strips = gl.Primitives(KgGl::LineStrip);
    ASSERT_EQ(strips.size(), 1u);
    ASSERT_EQ(strips[0]->vertices.size(), 1u + 181u + 1u);
    EXPECT_TRUE(strips[0]->vertices[1].Equal(CKmPoint3d(2, 0, 0), 1e-9));
    EXPECT_TRUE(strips[0]->vertices[181].Equal(CKmPoint3d(4, 0, 0), 1e-9));
}

TEST_F(RecordedDrawing, DiscFacingDownIsTurnedOverNotLeftUndefined)
{
    CKgCircle3d disc(CKmPoint3d(0, 0, 5), 2.0, CKmVector3d(0, 0, -1));
    disc.Draw();
    const auto polys = gl.Primitives(KgGl::Polygon);
    ASSERT_EQ(polys.size(), 1u);
    for (const CKmPoint3d& p : polys[0]->vertices)
        ASSERT_NEAR(p.z, 5.0, 1e-9);
    EXPECT_TRUE(polys[0]->vertices[0].Equal(CKmPoint3d(0, -2, 5), 1e-9));
}

TEST_F(RecordedDrawing, StatusTextRowsStepDownByTheRowHeight)
{
    CKgStatus status;
    status.SetText(L"ab\ncd\nef");
    status.SetRowHeight(10.0);
    status.SetPosition(CKmPoint3d(1, 100, 0));
    status.Draw();
    std::vector<double> rows;
    for (const auto& r : gl.records)
        if (r.kind == CKgGlRecorder::KindGlyph && (rows.empty() || rows.back() != r.raster.y))
            rows.push_back(r.raster.y);
    if (gl.GlyphCount() == 0)
        GTEST_SKIP() << "no CJK font installed";
    EXPECT_EQ(rows, (std::vector<double>{100, 90, 80}));
}

struct CircleCase
{
    const char* name;
    CKmExtents3d box;
    bool window;
    bool crossing;
};
class CircleSelect : public testing::TestWithParam<CircleCase>
{
};
TEST_P(CircleSelect, ByWindowAndCrossing)
{
    const CKgCircle c(CKmPoint3d(), 5.0);
    EXPECT_EQ(c.IsSelect(GetParam().box, false), GetParam().window);
    EXPECT_EQ(c.IsSelect(GetParam().box, true), GetParam().crossing);
}
INSTANTIATE_TEST_SUITE_P(CKgCircle, CircleSelect,
                         testing::Values(CircleCase{"BoxAroundCircle", Box(-10, -10, 10, 10), true, true},
                                         CircleCase{"BoxInsideCircle", Box(-1, -1, 1, 1), false, false},
                                         CircleCase{"BoxOnTheRim", Box(4, -1, 6, 1), false, true},
                                         CircleCase{"BoxCuttingWithCornersOutside", Box(-1, -20, 1, 20), false, false}),
                         [](const testing::TestParamInfo<CircleCase>& i) { return std::string(i.param.name); });

TEST(CKgArc, SweepThroughZeroAndSegmentCount)
{
    const double deg = std::numbers::pi / 180.0;
    CKgArc arc(CKmPoint3d(), 1.0, 350 * deg, 10 * deg);
    EXPECT_TRUE(arc.MidPoint().Equal(CKmPoint3d(1, 0, 0), 1e-9));
    CKgArc wide(CKmPoint3d(), 1.0, 0.0, 90.5 * deg);
    CKgGlRecorder gl;
    CKgGlBackendScope scope(gl);
    wide.Draw();
    ASSERT_EQ(gl.records.size(), 1u);
    EXPECT_EQ(gl.records[0].vertices.size(), 92u);
    EXPECT_EQ(arc.SetStartVector3d(CKmVector3d()), CKgEnum::eInvalid);
    EXPECT_EQ(arc.SetStartVector3d(CKmVector3d(2, 0, 0)), 0);
    EXPECT_EQ(arc.StartVector3d(), CKmVector3d(1, 0, 0));
}

TEST(CKgArc, SelectionByWindowAndCrossing)
{
    CKgArc arc(CKmPoint3d(), 5.0, 0.0, std::numbers::pi);  // upper half
    EXPECT_TRUE(arc.IsSelect(Box(-6, -1, 6, 6), false));
    EXPECT_FALSE(arc.IsSelect(Box(-6, -1, 0, 6), false));
    EXPECT_TRUE(arc.IsSelect(Box(-6, -1, 0, 6), true));
    EXPECT_FALSE(arc.IsSelect(Box(-6, -6, 6, -1), true));
}

TEST(CKgPolygon, VerticesAndSnapPoints)
{
    CKgPolygon hex(CKmPoint3d(), 1.0, 6, CKmVector3d(0, 1, 0), false);
    CKmPoint3d out[10];
    EXPECT_EQ(hex.GetPoints(out, 4), 4);
    EXPECT_EQ(hex.GetPoints(out, 10), 6);
    EXPECT_TRUE(out[0].Equal(CKmPoint3d(0, 1, 0), 1e-9));
    EXPECT_TRUE(out[1].Equal(CKmPoint3d(-0.8660254037844386, 0.5, 0), 1e-9));
    hex.TransformBy(CKmMatrix3d::Scaling(3.0, CKmPoint3d(1, 0, 0)));
    EXPECT_DOUBLE_EQ(hex.Radius(), 1.0);
}

TEST(CKgPolyline, RectangleSnapsAndBadArrays)
{
    CKgDatabase db;
    CKgObjectId id;
    db.AppendRectangle(Box(0, 0, 4, 3), &id);
    const auto* pl = static_cast<const CKgPolyline*>(db.GetEntityById(id));
    CKmPoint3d p;
    pl->GetPoint(p, 1);
    EXPECT_EQ(p, CKmPoint3d(0, 3, 0));
    CArray<CKmPoint3d, CKmPoint3d&> ends, mids;
    pl->GetOsnapPoints(CKgEnum::OsnapEnd, ends);
    pl->GetOsnapPoints(CKgEnum::OsnapMid, mids);
    EXPECT_EQ(ends.GetSize(), 4);
    EXPECT_EQ(mids.GetSize(), 3);
    CKgPolyline copy(*pl);
    CArray<CKmPoint3d> four;
    CArray<double> three;
    for (int i = 0; i < 4; ++i)
        four.Add(CKmPoint3d(i, 0, 0));
    for (int i = 0; i < 3; ++i)
        three.Add(0.0);
    EXPECT_EQ(copy.SetPoints(four, three), CKgEnum::eInvalid);
    EXPECT_EQ(copy.VertexSize(), 4);
    EXPECT_EQ(copy.GetPoint(p, -1), CKgEnum::eInvalid);
    EXPECT_EQ(copy.GetPoint(p, 4), CKgEnum::eInvalid);
}

TEST(CKgBlockRecord, WindowAndCrossingSelection)
{
    CKgDatabase db;
    db.AppendLine(CKmPoint3d(1, 1, 0), CKmPoint3d(2, 2, 0));
    db.AppendLine(CKmPoint3d(5, 5, 0), CKmPoint3d(20, 5, 0));
    CPtrArray changed;
    EXPECT_EQ(db.SelectEntity(CKmPoint3d(0, 0, 0), CKmPoint3d(10, 10, 0), CKgEnum::SelectReplace, &changed), 1);
    EXPECT_EQ(changed.GetSize(), 1);
    EXPECT_EQ(db.SelectEntity(CKmPoint3d(10, 0, 0), CKmPoint3d(0, 10, 0), CKgEnum::SelectReplace, nullptr), 2);
    EXPECT_EQ(db.SelectEntity(CKmPoint3d(50, 50, 0), CKmPoint3d(60, 60, 0), CKgEnum::SelectReplace, nullptr), 0);
    CPtrArray lit;
    EXPECT_EQ(db.GetHighlightEnts(lit), 0);
}

TEST(CKgShape, PlacementScaleAndAlignment)
{
    CKgFontRecord font;
    CKgFontCode a;
    a.m_code = 'A';
    a.m_data = {0, 0x14, 0x10};  // up 2, right 2
    a.m_length = 3;
    font.AppendCode(a);
    CKgShape shape(L"A", 10.0, CKmPoint3d(100, 50, 0), 0.0);
    CKmExtents3d e;
    EXPECT_EQ(shape.GetGeomExtents(e), CKgEnum::eNullArgument);
    shape.SetTextFont(&font);
    shape.SetTextAlign(CKgEnum::AlignTypeLeftTop);
    ASSERT_EQ(shape.GetGeomExtents(e), 0);
    EXPECT_TRUE(e.MinPoint().Equal(CKmPoint3d(100, 40, 0), 1e-9));
    EXPECT_TRUE(e.MaxPoint().Equal(CKmPoint3d(110, 50, 0), 1e-9));
    shape.SetTextFactor(0.5);
    shape.SetTextAlign(CKgEnum::AlignTypeRightBottom);
    CKmExtents3d f;
    shape.GetGeomExtents(f);
    EXPECT_TRUE(f.MinPoint().Equal(CKmPoint3d(95, 50, 0), 1e-9));
    EXPECT_TRUE(f.MaxPoint().Equal(CKmPoint3d(100, 60, 0), 1e-9));
    EXPECT_EQ(shape.SetText(nullptr), CKgEnum::eNullArgument);
    EXPECT_EQ(shape.SetTextFont(nullptr), CKgEnum::eInvalid);
    EXPECT_EQ(shape.TextFont(), &font);
}

TEST(CKgShape, FlatStrokesScaleByTheirWidth)
{
    CKgFontRecord font;
    CKgFontCode dash;
    dash.m_code = '-';
    dash.m_data = {0, 0x10};
    dash.m_length = 2;
    font.AppendCode(dash);
    CKgShape shape(L"-", 4.0, CKmPoint3d(), 0.0);
    shape.SetTextFont(&font);
    CKmExtents3d e;
    ASSERT_EQ(shape.GetGeomExtents(e), 0);
    EXPECT_NEAR(e.Width(), 4.0, 1e-9);
}

TEST(CKgDimension, CatchAndText)
{
    TestDimension d(L"12");
    EXPECT_TRUE(CKgDimension::IsDimension(&d));
    TestDimension top(L"x", static_cast<CKgEnum::Entity>(998));
    TestDimension past(L"x", static_cast<CKgEnum::Entity>(999));
    EXPECT_TRUE(CKgDimension::IsDimension(&top));
    EXPECT_FALSE(CKgDimension::IsDimension(&past));
    CKgShape shape;
    EXPECT_EQ(CKgDimension::Catch(&shape), nullptr);
    EXPECT_EQ(d.SetDimText(nullptr), 0);
    EXPECT_STREQ(d.DimText(), L"12");
    EXPECT_EQ(d.SetDimStyleRecord(nullptr), CKgEnum::eNullArgument);
    EXPECT_DOUBLE_EQ(d.MeasurementFactor(), 0.0);
}

TEST(CKgSolid3d, ExtentsOfDiscsCylindersAndSpheres)
{
    CKmExtents3d e1, e2, e3, e4;
    CKgCircle3d(CKmPoint3d(), 10.0, CKmVector3d(0, 1, 0)).GetGeomExtents(e1);
    EXPECT_TRUE(e1.MinPoint().Equal(CKmPoint3d(-10, 0, -10), 1e-9));
    EXPECT_TRUE(e1.MaxPoint().Equal(CKmPoint3d(10, 0, 10), 1e-9));
    CKgCylinder3d().GetGeomExtents(e2);
    EXPECT_TRUE(e2.MaxPoint().Equal(CKmPoint3d(10, 10, 100), 1e-9));
    CKgSphere3d sphere(CKmPoint3d(1, 2, 3), 5.0);
    sphere.GetGeomExtents(e3);
    EXPECT_TRUE(e3.MinPoint().Equal(CKmPoint3d(-4, -3, -2), 1e-9));
    CKgQuadrangle3d q(CKmPoint3d(0, 0, 0), CKmPoint3d(0, -50, 0), CKmPoint3d(50, -50, 0));
    EXPECT_EQ(q.GetVertex4(), CKmPoint3d(50, 0, 0));
    EXPECT_FALSE(q.IsSelect(CKmExtents3d(CKmPoint3d(-1e6, -1e6, -1e6), CKmPoint3d(1e6, 1e6, 1e6)), true));
}

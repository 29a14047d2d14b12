#include "CKgCircle.h"
#include "CKgDatabase.h"
#include "CKgDrag.h"
#include "CKgGlRecorder.h"
#include "CKgLine.h"
#include "CKgMutual.h"
#include "CKgOsnap.h"
#include "CKgRegulate.h"
#include "CKgRubber.h"
#include "CKgSolid3d.h"

#include "CKmExtents3d.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// A recorder in place of GL for each test.
class OverlayTest : public testing::Test
{
protected:
    CKgGlRecorder recorder;
    CKgGlBackendScope scope{recorder};

    const CKgGlRecorder::Record* Only(unsigned mode)
    {
        auto found = recorder.Primitives(mode);
        EXPECT_EQ(found.size(), 1u);
        return found.empty() ? nullptr : found[0];
    }
};

// ---------- snap marker ----------

TEST_F(OverlayTest, SnapTakesTheNearestCandidateAndMarksItsMode)
{
    CKgOsnap snap;
    snap.m_cursor = CKmPoint3d(0, 0, 0);
    snap.m_aperture = 10;
    snap.m_markerSize = 1;
    CKmPoint3d end(6, 0, 0), mid(0, 3, 0), far(11, 0, 0);
    snap.m_points[0].Add(end);
    snap.m_points[0].Add(far); // outside the aperture
    snap.m_points[1].Add(mid);
    snap.Draw();
    ASSERT_EQ(snap.m_found, 1);
    EXPECT_EQ(snap.m_snapPoint.y, 3.0);
    // A mid point: a triangle outline.
    const auto* marker = Only(KgGl::Polygon);
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->vertices.size(), 3u);
    EXPECT_EQ(marker->polygonMode, KgGl::PolygonLine);
}

TEST_F(OverlayTest, SnapTiesKeepTheFirstListAndTheApertureBorderCounts)
{
    CKgOsnap snap;
    snap.m_aperture = 5;
    CKmPoint3d centre(5, 0, 0), end(0, 5, 0);
    snap.m_points[2].Add(centre);
    snap.m_points[0].Add(end);
    snap.Draw();
    ASSERT_EQ(snap.m_found, 1);
    EXPECT_EQ(snap.m_snapPoint.y, 5.0); // the end point, met first
    EXPECT_EQ(Only(KgGl::Polygon)->vertices.size(), 4u);
}

TEST_F(OverlayTest, SnapOfTheFourthListHasNoMarker)
{
    CKgOsnap snap;
    CKmPoint3d near(1, 1, 0);
    snap.m_points[3].Add(near);
    snap.Draw();
    EXPECT_EQ(snap.m_found, 1);
    EXPECT_TRUE(recorder.Primitives(KgGl::Polygon).empty());
    EXPECT_TRUE(recorder.Primitives(KgGl::LineStrip).empty());
}

TEST_F(OverlayTest, SnapCentreMarkerIsACircleOfTwiceTheSize)
{
    CKgOsnap snap;
    snap.m_markerSize = 2;
    CKmPoint3d centre(3, 4, 0);
    snap.m_points[2].Add(centre);
    snap.Draw();
    const auto* circle = Only(KgGl::LineStrip);
    ASSERT_NE(circle, nullptr);
    EXPECT_EQ(circle->vertices.size(), 361u);
    EXPECT_NEAR(circle->vertices[0].y, 8.0, 1e-9);
}

// ---------- rubber band ----------

struct RubberCase
{
    const char* name;
    CKmPoint3d first, second;
    bool lineMode;
    bool dashed;
    unsigned mode;
    size_t vertices;
};

class Rubber : public OverlayTest, public testing::WithParamInterface<RubberCase>
{
};

TEST_P(Rubber, DrawsTheWindowOrLineDashedWhenReversed)
{
    const RubberCase& c = GetParam();
    CKgRubber rubber;
    rubber.SetLineMode(c.lineMode);
    rubber.SetFirstPoint(c.first);
    rubber.SetSecondPoint(c.second);
    rubber.Draw();
    const auto* drawn = Only(c.mode);
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(drawn->vertices.size(), c.vertices);
    EXPECT_EQ(drawn->stipple, c.dashed);
    if (c.dashed)
    {
        EXPECT_EQ(drawn->stippleFactor, 3);
        EXPECT_EQ(drawn->stipplePattern, 0x5555);
    }
    EXPECT_FALSE(recorder.stippleEnabled);
    EXPECT_EQ(recorder.unbalanced, 0);
}

INSTANTIATE_TEST_SUITE_P(
    CKgRubber, Rubber,
    testing::Values(RubberCase{"RightToLeftWindowIsDashed", {10, 0, 0}, {0, 5, 0}, false, true, KgGl::Polygon, 4},
                    RubberCase{"LeftToRightWindowIsSolid", {0, 5, 0}, {10, 0, 0}, false, false, KgGl::Polygon, 4},
                    RubberCase{"LeftwardLineIsDashed", {10, 0, 0}, {0, 5, 0}, true, true, KgGl::Lines, 2}),
    [](const testing::TestParamInfo<RubberCase>& info) { return std::string(info.param.name); });

TEST_F(OverlayTest, RubberThatNeverDashesStaysSolid)
{
    CKgRubber rubber;
    rubber.SetDashedWhenReversed(false);
    rubber.SetFirstPoint(CKmPoint3d(10, 0, 0));
    rubber.Draw();
    EXPECT_FALSE(Only(KgGl::Polygon)->stipple);
}

// ---------- drag objects ----------

TEST_F(OverlayTest, DragLineFollowsThePointAndIsAppendedOnUpdate)
{
    CKgDatabase db;
    CKgDragLine drag(CKmPoint3d(1, 1, 0));
    drag.SetDatabase(&db);
    ASSERT_EQ(drag.Init(), 0);
    drag.SetDragPoint(CKmPoint3d(5, 4, 0));
    auto* line = dynamic_cast<CKgLine*>(drag.GetEntity());
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->EndPoint().x, 5.0);
    recorder.Clear();
    drag.Draw();
    EXPECT_FALSE(recorder.Primitives(KgGl::Lines).empty());
    EXPECT_EQ(drag.Update(), 0);
    EXPECT_EQ(db.ModelSpace()->GetEntityCount(), 1);
    EXPECT_EQ(db.ModelSpace()->EntityAt(0), line);
}

TEST_F(OverlayTest, DragCircleTakesTheRadiusFromTheBase)
{
    CKgDragCircle drag(CKmPoint3d(0, 0, 0));
    ASSERT_EQ(drag.Init(), 0);
    drag.SetDragPoint(CKmPoint3d(3, 4, 0));
    auto* circle = dynamic_cast<CKgCircle*>(drag.GetEntity());
    ASSERT_NE(circle, nullptr);
    EXPECT_DOUBLE_EQ(circle->Radius(), 5.0);
    // Without a database nothing can take the entity.
    EXPECT_NE(drag.Update(), 0);
    EXPECT_EQ(drag.UnInit(), 0);
}

TEST_F(OverlayTest, DragRectangleAndPolygonSpanTheDragPoint)
{
    CKgDragRectangle rectangle(CKmPoint3d(0, 0, 0));
    ASSERT_EQ(rectangle.Init(), 0);
    rectangle.SetDragPoint(CKmPoint3d(4, 2, 0));
    CKmExtents3d box;
    ASSERT_NE(rectangle.GetEntity(), nullptr);
    rectangle.GetEntity()->GetGeomExtents(box);
    EXPECT_DOUBLE_EQ(box.Width(), 4.0);
    EXPECT_DOUBLE_EQ(box.Heigh(), 2.0);

    CKgDragPolygon polygon(CKmPoint3d(0, 0, 0), 6);
    ASSERT_EQ(polygon.Init(), 0);
    polygon.SetDragPoint(CKmPoint3d(5, 0, 0));
    CKmExtents3d hexagon;
    ASSERT_NE(polygon.GetEntity(), nullptr);
    polygon.GetEntity()->GetGeomExtents(hexagon);
    EXPECT_NEAR(hexagon.MaxPoint().x, 5.0, 1e-9);
}

// ---------- measuring texts ----------

class RecordingMutual : public CKgMutual
{
public:
    std::vector<CString> texts;
    void KgPrintf(const CString& text) override { texts.push_back(text); }
};

TEST(CKgMutual, DistanceQueryGivesTheDistanceThenTheIncrements)
{
    RecordingMutual mutual;
    mutual.KgGetDistanceString(CKmPoint3d(0, 0, 0), CKmPoint3d(3, 4, 0), 1.0);
    ASSERT_EQ(mutual.texts.size(), 2u);
    EXPECT_EQ(mutual.texts[0], CString(L"[视图]距离 = 5.0"));
    EXPECT_EQ(mutual.texts[1], CString(L"[视图]X 增量 = 3.0，  Y 增量 = 4.0"));
}

TEST(CKgMutual, CoordinateQueryUsesTheViewsDecimalsUnscaled)
{
    RecordingMutual mutual;
    mutual.KgGetCoordinate(CKmPoint3d(1.5, 2, 0));
    ASSERT_EQ(mutual.texts.size(), 1u);
    EXPECT_EQ(mutual.texts[0], CString(L"[视图]X = 1.5000，  Y = 2.0000"));
    CKgRegulate regulate;
    regulate.m_coordinateDecimals = 1;
    regulate.m_distanceDecimals = 2;
    mutual.SetRegulate(&regulate);
    mutual.KgGetCoordinate(CKmPoint3d(1.26, 2, 0));
    mutual.KgGetDistanceString(CKmPoint3d(), CKmPoint3d(1, 0, 0), 1000.0);
    EXPECT_EQ(mutual.texts[1], CString(L"[视图]X = 1.3，  Y = 2.0"));
    EXPECT_EQ(mutual.texts[2], CString(L"[视图]距离 = 1000.00"));
}

// ---------- poly-solid ----------

// Two triangular faces over four vertices; the second names a missing vertex.
class TwoFaces : public CKgPolySolid3d
{
public:
    using CKgPolySolid3d::CKgPolySolid3d;
    int GetSideSize() const override { return 2; }
    int GetSideMaxPointCount() const override { return 3; }
    CKgEnum::ErrorStatus GetSidePointVertexIndexs(int side, int* indices, int& count) const override
    {
        const int faces[2][3] = {{0, 1, 2}, {1, 3, 9}};
        for (int i = 0; i < 3; ++i)
            indices[i] = faces[side][i];
        count = 3;
        return CKgEnum::eOk;
    }
};

TEST_F(OverlayTest, PolySolidDrawsEachFaceAndSkipsOneWithAMissingVertex)
{
    const CKmPoint3d points[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    TwoFaces solid(points, 4);
    EXPECT_EQ(solid.EntityClass(), CKgEnum::kPolySolid3d);
    solid.Draw();
    const auto* face = Only(KgGl::Polygon);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->vertices.size(), 3u);
    EXPECT_EQ(recorder.unbalanced, 0);
    CKmExtents3d box;
    solid.GetGeomExtents(box);
    EXPECT_EQ(box.Thick(), 1.0);
}

TEST_F(OverlayTest, PolySolidVertexAccessAndItsOwnSingleFace)
{
    const CKmPoint3d points[] = {{1, 2, 3}, {4, 5, 6}};
    CKgPolySolid3d solid(points, 2);
    EXPECT_EQ(solid.GetVertexSize(), 2);
    CKmPoint3d p;
    EXPECT_EQ(solid.GetPoint(p, 2), 5);
    EXPECT_EQ(solid.SetPoint(CKmPoint3d(), -1), 5);
    ASSERT_EQ(solid.SetPoint(CKmPoint3d(7, 8, 9), 1), 0);
    ASSERT_EQ(solid.GetPoint(p, 1), 0);
    EXPECT_EQ(p.z, 9.0);
    // The base's one face names vertex 0 only.
    solid.Draw();
    const auto* face = Only(KgGl::Polygon);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->vertices.size(), 1u);
    EXPECT_EQ(face->vertices[0].x, 1.0);
    // Without vertices nothing is drawn.
    recorder.Clear();
    CKgPolySolid3d empty;
    empty.Draw();
    EXPECT_TRUE(recorder.Primitives(KgGl::Polygon).empty());
}
} // namespace

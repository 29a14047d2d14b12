// The transverse slope sketch: the default box section with the entered
// slopes, its outer outline from and to the crown and its closed cell, both in
// colour 3; slopes of 10 % or more leave the database empty.
#include "CKxTransSlopView.h"

#include "CKgDatabase.h"
#include "CKgPolyline.h"
#include "CKmExtents3d.h"
#include "SceneRender.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

namespace
{

constexpr double kTol = 1e-9;

// The polylines of model space in the order they were appended.
std::vector<CKgPolyline*> Polylines(const CKgDatabase& db)
{
    std::vector<CKgEntity*> some(db.GetEntityCountByClass(CKgEnum::kPolyline));
    some.resize(db.GetEntityPointerByClass(CKgEnum::kPolyline, some.data(), static_cast<int>(some.size())));
    std::vector<CKgPolyline*> lines;
    for (CKgEntity* e : some)
        lines.push_back(static_cast<CKgPolyline*>(e));
    std::reverse(lines.begin(), lines.end()); // the database lists the newest first
    return lines;
}

CKmPoint3d Vertex(const CKgPolyline& line, int index)
{
    CKmPoint3d p;
    EXPECT_EQ(line.GetPoint(p, index), 0) << "vertex " << index;
    return p;
}

void ExpectAt(const CKmPoint3d& p, double x, double y, const char* what)
{
    EXPECT_NEAR(p.x, x, kTol) << what;
    EXPECT_NEAR(p.y, y, kTol) << what;
    EXPECT_NEAR(p.z, 0.0, kTol) << what;
}

class TransSlopView : public testing::Test
{
protected:
    std::wstring m_font = std::wstring(BOXGIRDER_INSTALLATION_DIR_W) + L"/Font/fsdb_e.shx";
    CKgDatabase m_db{m_font.c_str()};
};

// One pair of slopes that is drawn, with the crown and the two deck edges
// where the outline puts them.
struct DrawnSlopes
{
    const char* name;
    double left;
    double right;
    double crownY;
    double leftEdgeY;
    double rightEdgeY;
};

class TransSlopViewDrawn : public TransSlopView, public testing::WithParamInterface<DrawnSlopes>
{
};

TEST_P(TransSlopViewDrawn, OutlineFromTheCrownAndClosedCellInColourThree)
{
    const DrawnSlopes& row = GetParam();
    ASSERT_EQ(CKxTransSlopView::DrawSlop(&m_db, row.left, row.right), 1);
    ASSERT_EQ(m_db.GetEntityCount(), 2);
    const std::vector<CKgPolyline*> lines = Polylines(m_db);
    ASSERT_EQ(lines.size(), 2u);
    const CKgPolyline& outline = *lines[0];
    const CKgPolyline& cell = *lines[1];
    EXPECT_EQ(outline.ColorIndex(), 3);
    EXPECT_EQ(cell.ColorIndex(), 3);

    // Twelve points (with the second flange chamfer), closed by its points.
    ASSERT_EQ(outline.VertexSize(), 12);
    EXPECT_EQ(outline.IsClosed(), 0);
    ExpectAt(Vertex(outline, 0), 0.0, row.crownY, "crown first");
    ExpectAt(Vertex(outline, 11), 0.0, row.crownY, "crown last");
    ExpectAt(Vertex(outline, 1), -6.125, row.leftEdgeY, "left edge");
    ExpectAt(Vertex(outline, 10), 6.125, row.rightEdgeY, "right edge");
    // The highest deck point is on the origin's level; the box is 2.2 deep
    // below the crown.
    EXPECT_NEAR(std::max({row.crownY, row.leftEdgeY, row.rightEdgeY}), 0.0, kTol);
    EXPECT_NEAR(Vertex(outline, 5).y, row.crownY - 2.2, kTol) << "left bottom";
    EXPECT_NEAR(Vertex(outline, 6).y, row.crownY - 2.2, kTol) << "right bottom";

    // The cell is closed by its flag and lies inside the outer outline.
    EXPECT_EQ(cell.IsClosed(), 1);
    EXPECT_GE(cell.VertexSize(), 8);
    CKmExtents3d outer;
    CKmExtents3d inner;
    ASSERT_EQ(outline.GetGeomExtents(outer), CKgEnum::eOk);
    ASSERT_EQ(cell.GetGeomExtents(inner), CKgEnum::eOk);
    EXPECT_GT(inner.MinPoint().x, outer.MinPoint().x);
    EXPECT_LT(inner.MaxPoint().x, outer.MaxPoint().x);
    EXPECT_GT(inner.MinPoint().y, outer.MinPoint().y);
    EXPECT_LT(inner.MaxPoint().y, row.crownY);

    EXPECT_GT(RenderToPng(m_db, (std::string("trans_slop_") + row.name).c_str()), 1000u);
}

// A one-way slope keeps the crown's x, not the crown, on the origin: the
// highest point, the right edge, is on the origin's level.
INSTANTIATE_TEST_SUITE_P(Slopes, TransSlopViewDrawn,
                         testing::Values(DrawnSlopes{"TwoWay", 0.02, 0.02, 0.0, -0.1225, -0.1225},
                                         DrawnSlopes{"OneWayRisingRight", 0.02, -0.02, -0.1225, -0.245, 0.0},
                                         DrawnSlopes{"Flat", 0.0, 0.0, 0.0, 0.0, 0.0},
                                         DrawnSlopes{"JustBelowTheLimit", 0.099, 0.0, 0.0, -0.606375, 0.0}),
                         [](const testing::TestParamInfo<DrawnSlopes>& info) { return std::string(info.param.name); });

// One pair of slopes that is refused.
struct RefusedSlopes
{
    const char* name;
    double left;
    double right;
};

class TransSlopViewRefused : public TransSlopView, public testing::WithParamInterface<RefusedSlopes>
{
};

TEST_P(TransSlopViewRefused, ReturnsZeroWithAnEmptyDatabase)
{
    EXPECT_EQ(CKxTransSlopView::DrawSlop(&m_db, GetParam().left, GetParam().right), 0);
    EXPECT_EQ(m_db.GetEntityCount(), 0);
}

TEST_P(TransSlopViewRefused, RemovesTheSketchOfAGoodCall)
{
    ASSERT_EQ(CKxTransSlopView::DrawSlop(&m_db, 0.02, 0.02), 1);
    ASSERT_EQ(m_db.GetEntityCount(), 2);
    EXPECT_EQ(CKxTransSlopView::DrawSlop(&m_db, GetParam().left, GetParam().right), 0);
    EXPECT_EQ(m_db.GetEntityCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Slopes, TransSlopViewRefused,
    testing::Values(RefusedSlopes{"LeftAtPlusLimit", 0.1, 0.0}, RefusedSlopes{"LeftAtMinusLimit", -0.1, 0.02},
                    RefusedSlopes{"RightAtPlusLimit", 0.02, 0.1}, RefusedSlopes{"RightAtMinusLimit", 0.0, -0.1},
                    RefusedSlopes{"NotANumber", std::numeric_limits<double>::quiet_NaN(), 0.0}),
    [](const testing::TestParamInfo<RefusedSlopes>& info) { return std::string(info.param.name); });

// A redraw replaces the sketch: two outlines whatever came before, the new
// slopes on the deck.
TEST_F(TransSlopView, RedrawReplacesTheSketch)
{
    m_db.AppendLine(CKmPoint3d(0, 0, 0), CKmPoint3d(1, 1, 0));
    ASSERT_EQ(CKxTransSlopView::DrawSlop(&m_db, 0.02, 0.02), 1);
    ASSERT_EQ(CKxTransSlopView::DrawSlop(&m_db, 0.0, 0.0), 1);
    ASSERT_EQ(m_db.GetEntityCount(), 2);
    const std::vector<CKgPolyline*> lines = Polylines(m_db);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NEAR(Vertex(*lines[0], 1).y, 0.0, kTol);
}

TEST_F(TransSlopView, NullDatabaseIsRefused)
{
    EXPECT_EQ(CKxTransSlopView::DrawSlop(nullptr, 0.02, 0.02), 0);
}

} // namespace

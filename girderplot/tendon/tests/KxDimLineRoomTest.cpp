// The lines of a page's dimensions as one room shared by the questions asked
// while the dimensions stand: made once for them, made anew once one is
// added, moved or stretched after a question.
#include "KxDimLineRoom.h"

#include "CKdDraw.h"
#include "CKmMatrix3d.h"
#include "PlotTestUtil.h"
#include "RowName.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

namespace
{

using GirderPlotCad::KxDimLineRoom;
using GirderPlotCad::KxLabelRoom;
using GirderPlotCad::KxTextRect;
using Dims = std::vector<std::pair<CKdObjectId, int>>;

// A horizontal dimension of the points (x0, 0) and (x1, 0), its line at y.
CKdObjectId Horizontal(double x0, double x1, double y)
{
    CKdObjectId id;
    EXPECT_EQ(CKdDraw::CreateEntAlignDimension(CKmPoint3d(x0, 0.0, 0.0), CKmPoint3d(x1, 0.0, 0.0),
                                               CKdEnum::DimHorizontal, 0.0, y, CString(), &id),
              1);
    return id;
}

// A small box round (x, y).
KxTextRect Spot(double x, double y)
{
    KxTextRect r;
    r.centre = CKmPoint3d(x, y, 0.0);
    r.halfLength = r.halfHeight = 0.2;
    return r;
}

class DimLineRoom : public plottest::PlotTest
{
};

TEST_F(DimLineRoom, MadeOnceWhileTheDimensionsStand)
{
    const Dims dims{{Horizontal(0.0, 20.0, 10.0), CKdEnum::DimHorizontal}};
    KxDimLineRoom lines;
    EXPECT_FALSE(lines.Of(dims).IsFree(Spot(5.0, 10.0), 0.0)); // on its line
    EXPECT_FALSE(lines.Of(dims).IsFree(Spot(0.0, 5.0), 0.0));  // on an extension line
    EXPECT_TRUE(lines.Of(dims).IsFree(Spot(5.0, 5.0), 0.0));
    EXPECT_EQ(lines.Made(), 1);
}

// Near holds the lines that come near its area, as they stand when asked.
TEST_F(DimLineRoom, NearHoldsTheLinesNearItsAreaAsTheyStand)
{
    Dims dims{{Horizontal(0.0, 20.0, 10.0), CKdEnum::DimHorizontal},
              {Horizontal(100.0, 120.0, 10.0), CKdEnum::DimHorizontal}};
    KxDimLineRoom lines;
    ASSERT_FALSE(lines.Of(dims).IsFree(Spot(105.0, 10.0), 0.0));
    const CKmExtents3d area(CKmPoint3d(0.0, 0.0, 0.0), CKmPoint3d(20.0, 20.0, 0.0));
    const KxLabelRoom near = lines.Near(dims, area, 1.0);
    EXPECT_FALSE(near.IsFree(Spot(5.0, 10.0), 0.0));
    EXPECT_TRUE(near.IsFree(Spot(105.0, 10.0), 0.0)); // far from the area: left out
    ASSERT_EQ(CKdDraw::EditEntMove(dims[0].first, CKmVector3d(0.0, 5.0, 0.0)), 1);
    const KxLabelRoom moved = lines.Near(dims, area, 1.0);
    EXPECT_FALSE(moved.IsFree(Spot(5.0, 15.0), 0.0));
    EXPECT_TRUE(moved.IsFree(Spot(5.0, 10.0), 0.0));
}

// What changes the page's dimensions after the first question: the second
// question sees a line at `onLine` and none left at `offLine`.
struct ChangeRow
{
    const char* name;
    std::function<void(Dims&)> change;
    CKmPoint3d onLine, offLine;
};

const ChangeRow kChanges[] = {
    {"DimensionMoved",
     [](Dims& dims) { ASSERT_EQ(CKdDraw::EditEntMove(dims[0].first, CKmVector3d(0.0, 20.0, 0.0)), 1); },
     CKmPoint3d(5.0, 30.0, 0.0), CKmPoint3d(5.0, 10.0, 0.0)},
    // A depth's line stepped across as StepDepthsOffTexts does: scaled along
    // its line from its points' side.
    {"LineStretchedAcross",
     [](Dims& dims) {
         ASSERT_EQ(CKdDraw::EditEntTransform(dims[0].first,
                                             CKmMatrix3d::Scaling(CKmScale3d(1.0, 2.0, 1.0), CKmPoint3d(0.0, 0.0, 0.0))),
                   1);
     },
     CKmPoint3d(5.0, 20.0, 0.0), CKmPoint3d(5.0, 10.0, 0.0)},
    {"DimensionAdded", [](Dims& dims) { dims.emplace_back(Horizontal(30.0, 50.0, 10.0), CKdEnum::DimHorizontal); },
     CKmPoint3d(40.0, 10.0, 0.0), CKmPoint3d(25.0, 10.0, 0.0)},
};

class DimLineRoomChange : public plottest::PlotTest, public ::testing::WithParamInterface<ChangeRow>
{
};

TEST_P(DimLineRoomChange, MakesTheRoomAnew)
{
    const ChangeRow& row = GetParam();
    Dims dims{{Horizontal(0.0, 20.0, 10.0), CKdEnum::DimHorizontal}};
    KxDimLineRoom lines;
    ASSERT_TRUE(lines.Of(dims).IsFree(Spot(row.onLine.x, row.onLine.y), 0.0));
    row.change(dims);
    const KxLabelRoom& room = lines.Of(dims);
    EXPECT_FALSE(room.IsFree(Spot(row.onLine.x, row.onLine.y), 0.0));
    EXPECT_TRUE(room.IsFree(Spot(row.offLine.x, row.offLine.y), 0.0));
    EXPECT_EQ(lines.Made(), 2);
}

INSTANTIATE_TEST_SUITE_P(Changes, DimLineRoomChange, ::testing::ValuesIn(kChanges), RowName());

} // namespace

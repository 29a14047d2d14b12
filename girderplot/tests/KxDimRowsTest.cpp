// Rows of dimensions one outside the other: how far they reach and how far
// the outer rows moved to keep clear of the inner rows' texts.
#include "KxDimRows.h"

#include "KxChainParts.h"

#include "CKdDraw.h"
#include "CKmExtents3d.h"
#include "DrawingCheck.h"
#include "PlotTestUtil.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{

class DimRows : public plottest::PlotTest
{
protected:
    // A horizontal chain of parts over points at y 0, its line `distance` up.
    static CKdObjectIdArray Chain(const std::vector<double>& xs, double distance)
    {
        CKmPointArray points;
        for (double x : xs)
            points.Add(CKmPoint3d(x, 0.0, 0.0));
        CKdObjectIdArray ids;
        EXPECT_EQ(KxChainDimension(CKdDraw(), points, CKdEnum::DimHorizontal, 0.0, distance, CKdContinueDimInfo(),
                                   -1.0, &ids),
                  1);
        return ids;
    }
    // The overall from x0 to x1, its line `distance` up.
    static CKdObjectIdArray Overall(double x0, double x1, double distance)
    {
        CKdObjectId id;
        EXPECT_EQ(CKdDraw::CreateEntAlignDimension(CKmPoint3d(x0, 0.0, 0.0), CKmPoint3d(x1, 0.0, 0.0),
                                                   CKdEnum::DimHorizontal, 0.0, distance, L"", &id),
                  1);
        CKdObjectIdArray ids;
        ids.Add(id);
        return ids;
    }
    static double LineY(const CKdObjectId& dim)
    {
        CKmPoint3d a, b, line;
        double oblique = 0.0;
        EXPECT_EQ(CKdDraw::GetAlignDimEntPoint(dim, &a, &b, &line, &oblique), 1);
        return line.y;
    }
    static double TextTop(const CKdObjectIdArray& ids)
    {
        double top = -1e300;
        for (int i = 0; i < ids.GetSize(); ++i) {
            CKmExtents3d box;
            if (CKdDraw::GetDimTextBox(ids[i], box))
                top = std::max(top, box.MaxPoint().y);
        }
        return top;
    }
};

TEST_F(DimRows, NothingAddedReachesAndMovesNothing)
{
    const KxDimRows rows(CKdDraw(), CKdEnum::DimHorizontal, 0.0, 1.0);
    EXPECT_EQ(rows.Reach(), 0.0);
    EXPECT_EQ(rows.Moved(), 0.0);
}

// The chain's narrow "2.2" steps a tier out over its line; an overall drawn
// just over the line moves out past that text, by what Moved() tells, and the
// rows reach to the overall's extension-line ends.
TEST_F(DimRows, AnOverallMovesOutPastTheChainsTiersByWhatMovedTells)
{
    const CKdObjectIdArray chain = Chain({0.0, 50.0, 52.2, 102.2}, 4.0);
    ASSERT_EQ(chain.GetSize(), 3);
    const CKdObjectIdArray overall = Overall(0.0, 102.2, 8.0);
    KxDimRows rows(CKdDraw(), CKdEnum::DimHorizontal, 0.0, 1.0);
    rows.Add(chain);
    EXPECT_EQ(rows.Moved(), 0.0);
    EXPECT_GE(rows.Reach(), TextTop(chain));
    rows.Add(overall);
    const double line = LineY(overall[0]);
    EXPECT_GT(line, TextTop(chain));
    EXPECT_NEAR(rows.Moved(), line - 8.0, 1e-9);
    EXPECT_NEAR(rows.Reach(), std::max(line + CKdDraw::GetDimExtensionBeyond(overall[0]), TextTop(overall)), 1e-9);
    const auto struck = drawcheck::CheckLinesThroughTexts(db());
    EXPECT_TRUE(struck.empty()) << drawcheck::FindingsText(struck);
}

// A short run's arrows stand outside its extension lines and carry its line
// on past them, under the text of a depth drawn just outside it (a column
// right of a view, its texts on the inner side of their lines): the depth
// moves out until that line runs through its text no more.
TEST_F(DimRows, ALineCarriedPastItsExtensionLinesByOutsideArrowsMissesTheNextRowsTexts)
{
    CKdObjectIdArray slab, depth;
    slab.Add(CKdObjectId());
    depth.Add(CKdObjectId());
    ASSERT_EQ(CKdDraw::CreateEntAlignDimension(CKmPoint3d(0.0, 0.0, 0.0), CKmPoint3d(0.0, 2.0, 0.0),
                                               CKdEnum::DimVertical, 0.0, 8.0, L"", &slab[0]),
              1);
    CKmPoint3d a, b;
    ASSERT_EQ(CKdDraw::GetDimLineEnds(slab[0], a, b), 1);
    const double tail = -std::min(a.y, b.y);
    ASSERT_GT(tail, 0.0);
    // The depth's text, centred on its run, stands over the tail below the slab.
    ASSERT_EQ(CKdDraw::CreateEntAlignDimension(CKmPoint3d(0.0, 2.0 - 2.0 * tail, 0.0), CKmPoint3d(0.0, 2.0, 0.0),
                                               CKdEnum::DimVertical, 0.0, 9.0, L"", &depth[0]),
              1);
    CKmExtents3d box;
    ASSERT_TRUE(CKdDraw::GetDimTextBox(depth[0], box));
    ASSERT_LT(box.MinPoint().x, 8.0);
    ASSERT_LT(box.MinPoint().y, -tail / 2.0);
    KxDimRows rows(CKdDraw(), CKdEnum::DimVertical, 0.0, 1.0);
    rows.Add(slab);
    rows.Add(depth);
    const auto struck = drawcheck::CheckLinesThroughTexts(db());
    EXPECT_TRUE(struck.empty()) << drawcheck::FindingsText(struck);
    EXPECT_GT(rows.Moved(), 0.0);
}

// A chain text that the caller moves up after its row was added, across
// where the overall's line is drawn, is what the next row keeps clear of:
// the overall moves out past it and runs through no text.
TEST_F(DimRows, ANextRowKeepsClearOfATextMovedBetweenRows)
{
    const CKdObjectIdArray chain = Chain({0.0, 40.0, 100.0}, 4.0);
    ASSERT_EQ(chain.GetSize(), 2);
    const CKdObjectIdArray overall = Overall(0.0, 100.0, 8.0);
    KxDimRows rows(CKdDraw(), CKdEnum::DimHorizontal, 0.0, 1.0);
    rows.Add(chain);
    ASSERT_LT(TextTop(chain), 8.0);
    const double height = CKdDraw::GetDimTextHeight(chain[0]);
    ASSERT_GT(height, 0.0);
    ASSERT_EQ(CKdDraw::EditDimMoveText(chain[1], 0.0, 8.0 - TextTop(chain) + 0.4 * height, 0, 0), 1);
    const double top = TextTop(chain);
    ASSERT_GT(top - height, 4.0);
    ASSERT_LT(top - height, 8.0);
    rows.Add(overall);
    EXPECT_GT(LineY(overall[0]), top);
    EXPECT_GT(rows.Moved(), 0.0);
    const auto struck = drawcheck::CheckLinesThroughTexts(db());
    EXPECT_TRUE(struck.empty()) << drawcheck::FindingsText(struck);
}

// Both texts of a chain moved onto its middle extension line, one over the
// other: each steps out a tier off the line, the second past where the
// first went, so that no texts overlap and no line runs through one.
TEST_F(DimRows, ATextSteppingOutKeepsClearOfOneSteppedBeforeIt)
{
    const CKdObjectIdArray chain = Chain({0.0, 40.0, 100.0}, 4.0);
    ASSERT_EQ(chain.GetSize(), 2);
    for (int i = 0; i < 2; ++i) {
        CKmExtents3d box;
        ASSERT_TRUE(CKdDraw::GetDimTextBox(chain[i], box));
        ASSERT_EQ(CKdDraw::EditDimMoveText(chain[i], 40.0 - box.CenterPt().x, 0.0, 0, 0), 1);
    }
    KxDimRows rows(CKdDraw(), CKdEnum::DimHorizontal, 0.0, 1.0);
    rows.Add(chain);
    CKmExtents3d after[2];
    ASSERT_TRUE(CKdDraw::GetDimTextBox(chain[0], after[0]));
    ASSERT_TRUE(CKdDraw::GetDimTextBox(chain[1], after[1]));
    EXPECT_FALSE(after[0].Overlaps(after[1]));
    const auto struck = drawcheck::CheckLinesThroughTexts(db());
    EXPECT_TRUE(struck.empty()) << drawcheck::FindingsText(struck);
}

// Keeping the rows further apart moves the overall out by the larger gap
// (the two pairs of rows drawn side by side, far apart).
TEST_F(DimRows, KeepingApartMovesTheOuterRowFurther)
{
    double moved[2] = {0.0, 0.0};
    const double heights[2] = {0.2, 1.25};
    double height = 0.0;
    for (int k = 0; k < 2; ++k) {
        const double x = 1000.0 * k;
        const CKdObjectIdArray chain = Chain({x, x + 50.0, x + 52.2, x + 102.2}, 4.0);
        ASSERT_EQ(chain.GetSize(), 3);
        const CKdObjectIdArray overall = Overall(x, x + 102.2, 8.0);
        KxDimRows rows(CKdDraw(), CKdEnum::DimHorizontal, 0.0, 1.0);
        rows.KeepApart(heights[k]);
        rows.Add(chain);
        rows.Add(overall);
        moved[k] = rows.Moved();
        height = CKdDraw::GetDimTextHeight(chain[0]);
    }
    ASSERT_GT(height, 0.0);
    ASSERT_GT(moved[0], 0.0);
    EXPECT_NEAR(moved[1] - moved[0], (heights[1] - heights[0]) * height, 0.05 * height);
}

} // namespace

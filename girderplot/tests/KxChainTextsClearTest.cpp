// A chain's text wider than its part stands on its neighbours' extension
// lines: it steps a tier out on its own side of the line, clear of the texts
// already drawn there; it goes across the line only where nothing out on its
// side is free.
#include "KxChainParts.h"

#include "CKdDraw.h"
#include "CKmExtents3d.h"
#include "DrawingCheck.h"
#include "PlotTestUtil.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

class ChainTextsClear : public plottest::PlotTest
{
protected:
    // A horizontal chain on the line 4 above its points at y 0.
    static CKdObjectIdArray Chain(const std::vector<double>& xs)
    {
        CKmPointArray points;
        for (double x : xs)
            points.Add(CKmPoint3d(x, 0.0, 0.0));
        CKdObjectIdArray ids;
        EXPECT_EQ(KxChainDimension(CKdDraw(), points, CKdEnum::DimHorizontal, 0.0, 4.0, CKdContinueDimInfo(), -1.0,
                                   &ids),
                  1);
        return ids;
    }
    static CKmExtents3d Box(const CKdObjectId& dim)
    {
        CKmExtents3d box;
        CKdDraw::GetDimTextBox(dim, box);
        return box;
    }
};

// "2.2" is 5.25 wide over a part 2.2 long: in its place both extension lines
// of its neighbours run through it.
TEST_F(ChainTextsClear, TextWiderThanItsPartStepsOutOnItsSide)
{
    const CKdObjectIdArray ids = Chain({0.0, 50.0, 52.2, 102.2});
    ASSERT_EQ(ids.GetSize(), 3);
    const CKmExtents3d narrow = Box(ids[1]);
    const auto struck = drawcheck::CheckLinesThroughTexts(db());
    EXPECT_TRUE(struck.empty()) << drawcheck::FindingsText(struck);
    // Above the line (4), clear of the extension lines' ends (5.25), over its part.
    EXPECT_GT(narrow.MinPoint().y, 5.25);
    EXPECT_NEAR((narrow.MinPoint().x + narrow.MaxPoint().x) / 2.0, 51.1, 1e-6);
    // Its neighbours keep their places on the line.
    EXPECT_LT(Box(ids[0]).MinPoint().y, 5.25);
    EXPECT_LT(Box(ids[2]).MinPoint().y, 5.25);
    EXPECT_EQ(drawcheck::CountOf(drawcheck::CheckDrawing(db()), drawcheck::FindingKind::OverlappingTexts), 0);
}

// A label already drawn a tier out over the narrow part: the text takes the
// next tier, not the label's place.
TEST_F(ChainTextsClear, SteppingOutKeepsClearOfATextAlreadyDrawn)
{
    // The first tier's box is 7.625 to 10.125 high; the label 7.75 to 10.25.
    CKdDraw::CreateEntText(L"N1", CKmPoint3d(51.1, 9.0, 0.0), 2.5, 1.0, 0.0, CKdObjectId(),
                           CKdEnum::AlignMiddleCenter);
    const CKdObjectIdArray ids = Chain({0.0, 50.0, 52.2, 102.2});
    ASSERT_EQ(ids.GetSize(), 3);
    const auto found = drawcheck::CheckDrawing(db());
    EXPECT_EQ(drawcheck::CountOf(found, drawcheck::FindingKind::OverlappingTexts), 0) << drawcheck::FindingsText(found);
    const auto struck = drawcheck::CheckLinesThroughTexts(db());
    EXPECT_TRUE(struck.empty()) << drawcheck::FindingsText(struck);
    EXPECT_GT(Box(ids[1]).MinPoint().y, 10.25);
}

} // namespace

namespace
{

class ChainEndsAtAnAxis : public plottest::PlotTest
{
};

// A chain ending at an axis at x 60, whose middle text "8" was stepped onto
// the axis: out from the points, it goes back to its side of the axis (a gap
// short of it, where the half widths' extension lines run), clear of the
// chain's other texts; without, only the last part's text is seen to.
TEST_F(ChainEndsAtAnAxis, InnerTextOnTheAxisGoesBackToItsSide)
{
    for (const bool fromPoints : {false, true}) {
        cadhost::host().newDrawing();
        CKmPointArray points;
        for (double x : {0.0, 50.0, 58.0, 60.0})
            points.Add(CKmPoint3d(x, 0.0, 0.0));
        CKdObjectIdArray ids;
        ASSERT_EQ(KxChainDimension(CKdDraw(), points, CKdEnum::DimHorizontal, 0.0, 4.0, CKdContinueDimInfo(), -1.0,
                                   &ids),
                  1);
        ASSERT_EQ(ids.GetSize(), 3);
        CKdDraw::EditDimMoveText(ids[1], 6.0, 0.0, 0, 0);
        KxKeepEndTextOnItsSide(ids, 60.0, CKdEnum::DimHorizontal, fromPoints);
        CKmExtents3d box;
        ASSERT_TRUE(CKdDraw::GetDimTextBox(ids[1], box));
        if (!fromPoints) {
            EXPECT_GT(box.MaxPoint().x, 60.0);
            continue;
        }
        EXPECT_LE(box.MaxPoint().x, 59.0 + 1e-9);
        EXPECT_EQ(drawcheck::CountOf(drawcheck::CheckDrawing(db()), drawcheck::FindingKind::OverlappingTexts), 0);
    }
}

} // namespace

namespace
{

class ChainsApart : public plottest::PlotTest
{
};

// A bar chain over a section's width below it, the width 6 further down; a
// chain text staggered down onto the width's line, far along from the
// width's own text: it steps off that line, though it meets no text there.
TEST_F(ChainsApart, ATextOnTheFixedChainsLineStepsOffIt)
{
    CKmPointArray points;
    for (double x : {0.0, 40.0, 42.0, 100.0})
        points.Add(CKmPoint3d(x, 0.0, 0.0));
    CKdObjectIdArray chain;
    ASSERT_EQ(KxChainDimension(CKdDraw(), points, CKdEnum::DimHorizontal, 0.0, -4.0, CKdContinueDimInfo(), -1.0,
                               &chain),
              1);
    ASSERT_EQ(chain.GetSize(), 3);
    CKdObjectIdArray width;
    width.Add(CKdObjectId());
    ASSERT_EQ(CKdDraw::CreateEntAlignDimension(CKmPoint3d(0.0, 0.0, 0.0), CKmPoint3d(100.0, 0.0, 0.0),
                                               CKdEnum::DimHorizontal, 0.0, -10.0, L"", &width[0]),
              1);
    // The first part's text ("40", at x 20) put across the width's line at -10.
    CKmExtents3d box;
    ASSERT_TRUE(CKdDraw::GetDimTextBox(chain[0], box));
    CKdDraw::EditDimMoveText(chain[0], 0.0, -10.0 - (box.MinPoint().y + box.MaxPoint().y) / 2.0, 0, 0);
    ASSERT_FALSE(drawcheck::CheckLinesThroughTexts(db()).empty());
    KxKeepChainsApart(width, chain, CKdEnum::DimHorizontal, false, true);
    const auto struck = drawcheck::CheckLinesThroughTexts(db());
    EXPECT_TRUE(struck.empty()) << drawcheck::FindingsText(struck);
    EXPECT_EQ(drawcheck::CountOf(drawcheck::CheckDrawing(db()), drawcheck::FindingKind::OverlappingTexts), 0);
}

} // namespace

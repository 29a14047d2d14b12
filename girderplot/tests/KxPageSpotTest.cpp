// A block drawn on a page goes to the first offered place where it lies
// inside the drawing area a gap clear of what the page holds; none where
// it fits nowhere.
#include "KxPageSpot.h"

#include "RowName.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <vector>

namespace {

CKmExtents3d Box(double x0, double y0, double x1, double y1)
{
    return CKmExtents3d(CKmPoint3d(x0, y0, 0.0), CKmPoint3d(x1, y1, 0.0));
}

struct SpotCase
{
    const char* name;
    std::vector<CKmExtents3d> taken;
    CKmExtents3d block;
    std::vector<CKmPoint3d> places; // top-left corners, in order
    std::optional<CKmVector3d> expected;
};

void PrintTo(const SpotCase& c, std::ostream* os) { *os << c.name; }

class PageSpot : public ::testing::TestWithParam<SpotCase>
{
};

// Page area 0..380 x 0..265, gap 5; a block 100 x 40 drawn at (300, -30).
TEST_P(PageSpot, TakesTheFirstPlaceInsideTheAreaClearOfTheOthers)
{
    const SpotCase& c = GetParam();
    KxPageSpot page(Box(0.0, 0.0, 380.0, 265.0), 5.0);
    for (const CKmExtents3d& box : c.taken)
        page.Take(box);
    const std::optional<CKmVector3d> offset = page.Find(c.block, c.places);
    ASSERT_EQ(offset.has_value(), c.expected.has_value());
    if (offset)
    {
        EXPECT_DOUBLE_EQ(offset->x, c.expected->x);
        EXPECT_DOUBLE_EQ(offset->y, c.expected->y);
    }
}

const CKmExtents3d kBlock = Box(300.0, -30.0, 400.0, 10.0);
const CKmExtents3d kViews = Box(10.0, 60.0, 200.0, 255.0);

INSTANTIATE_TEST_SUITE_P(
    Pages, PageSpot,
    ::testing::Values(
        SpotCase{"StaysWhereItFits", {kViews}, Box(220.0, 20.0, 320.0, 60.0), {{220.0, 60.0, 0.0}}, CKmVector3d()},
        SpotCase{"PastTheFootTakesTheNextPlace",
                 {kViews},
                 kBlock,
                 {{300.0, 10.0, 0.0}, {10.0, 50.0, 0.0}},
                 CKmVector3d(-290.0, 40.0, 0.0)},
        SpotCase{"APlaceOnAViewIsPassedOver",
                 {kViews},
                 kBlock,
                 {{10.0, 100.0, 0.0}, {250.0, 255.0, 0.0}},
                 CKmVector3d(-50.0, 245.0, 0.0)},
        SpotCase{"TheGapCounts", {kViews}, kBlock, {{10.0, 57.0, 0.0}}, std::nullopt},
        SpotCase{"PastTheRightEdge", {}, kBlock, {{300.0, 200.0, 0.0}}, std::nullopt},
        SpotCase{"NoPlaceFits", {kViews}, kBlock, {{300.0, 10.0, 0.0}, {100.0, 200.0, 0.0}}, std::nullopt},
        SpotCase{"ANullBlockGoesNowhere", {}, CKmExtents3d(), {{10.0, 200.0, 0.0}}, std::nullopt}),
    RowName());

struct ScanCase
{
    const char* name;
    std::vector<CKmExtents3d> taken;
    std::optional<CKmVector3d> expected;
};

void PrintTo(const ScanCase& c, std::ostream* os) { *os << c.name; }

class PageScan : public ::testing::TestWithParam<ScanCase>
{
};

// The same page and block, scanned by steps of 5 from the top-left corner.
TEST_P(PageScan, TakesTheFirstFreePlaceFromTheTopLeft)
{
    const ScanCase& c = GetParam();
    KxPageSpot page(Box(0.0, 0.0, 380.0, 265.0), 5.0);
    for (const CKmExtents3d& box : c.taken)
        page.Take(box);
    const std::optional<CKmVector3d> offset = page.Scan(kBlock, 5.0);
    ASSERT_EQ(offset.has_value(), c.expected.has_value());
    if (offset)
    {
        EXPECT_DOUBLE_EQ(offset->x, c.expected->x);
        EXPECT_DOUBLE_EQ(offset->y, c.expected->y);
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, PageScan,
                         ::testing::Values(ScanCase{"EmptyPage", {}, CKmVector3d(-300.0, 255.0, 0.0)},
                                           ScanCase{"RightOfTheViews", {kViews}, CKmVector3d(-95.0, 255.0, 0.0)},
                                           ScanCase{"UnderAFullWidthBand",
                                                    {Box(0.0, 100.0, 380.0, 265.0)},
                                                    CKmVector3d(-300.0, 85.0, 0.0)},
                                           ScanCase{"FullPage", {Box(-1.0, -1.0, 381.0, 266.0)}, std::nullopt}),
                         RowName());

} // namespace

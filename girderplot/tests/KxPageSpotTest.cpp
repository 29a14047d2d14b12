// A block drawn on a page goes to the first offered place where it lies
// inside the drawing area a gap clear of what the page holds; none where
// it fits nowhere.
#include "KxPageSpot.h"

#include "RowName.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <ostream>
#include <random>
#include <utility>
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

// A page of many blocks answers as each block alone would: a block fits
// where it fits beside every one of them.
TEST(PageSpotMany, FitsWhereItFitsBesideEachBlock)
{
    std::mt19937 random(20261219);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const CKmExtents3d area = Box(0.0, 0.0, 380.0, 265.0);
    KxPageSpot page(area, 2.0);
    std::vector<KxPageSpot> alone;
    for (int k = 0; k < 200; ++k) {
        const double x = 400.0 * unit(random) - 10.0, y = 280.0 * unit(random) - 10.0;
        const double w = k % 10 == 0 ? 150.0 * unit(random) : 8.0 * unit(random);
        const CKmExtents3d box = Box(x, y, x + w, y + 6.0 * unit(random));
        page.Take(box);
        alone.emplace_back(area, 2.0);
        alone.back().Take(box);
    }
    int disagreements = 0;
    for (int run = 0; run < 2000; ++run) {
        const double x = 390.0 * unit(random) - 5.0, y = 270.0 * unit(random) - 5.0;
        const CKmExtents3d block = Box(x, y, x + 20.0 * unit(random), y + 10.0 * unit(random));
        const bool expected =
            std::all_of(alone.begin(), alone.end(), [&](const KxPageSpot& one) { return one.Fits(block); });
        if (page.Fits(block) != expected && ++disagreements <= 5)
            ADD_FAILURE() << "run " << run;
    }
    EXPECT_EQ(disagreements, 0);
}

// Once a page has been asked enough to make its grid, the search for a
// free place reads the blocks near the places it tries: on a page that holds ten times as many blocks elsewhere it reads no more
// of them, and finds the same place.
TEST(PageSpotMany, ScanReadsNoMoreOfAPageTenTimesAsFull)
{
    const auto run = [](int elsewhere) {
        KxPageSpot page(Box(0.0, 0.0, 380.0, 265.0), 5.0);
        // Notes down the left half, a table at the top right.
        for (int row = 0; row < 30; ++row)
            page.Take(Box(10.0, 255.0 - 8.0 * row, 150.0, 260.0 - 8.0 * row));
        page.Take(Box(200.0, 200.0, 370.0, 260.0));
        for (int k = 0; k < elsewhere; ++k)
            page.Take(Box(1000.0 + 10.0 * (k % 50), 10.0 * (k / 50), 1006.0 + 10.0 * (k % 50), 6.0 + 10.0 * (k / 50)));
        // A page makes its grid once asked enough: asked about an empty place.
        for (int k = 0; k < 20; ++k)
            page.Fits(Box(370.0, 2.0, 372.0, 4.0));
        const std::uint64_t before = page.Examined();
        const std::optional<CKmVector3d> offset = page.Scan(Box(0.0, 0.0, 60.0, 30.0), 10.0);
        return std::pair(page.Examined() - before, offset);
    };
    const auto [few, fewOffset] = run(200);
    const auto [many, manyOffset] = run(2000);
    ASSERT_TRUE(fewOffset.has_value());
    ASSERT_TRUE(manyOffset.has_value());
    EXPECT_EQ(fewOffset->x, manyOffset->x);
    EXPECT_EQ(fewOffset->y, manyOffset->y);
    EXPECT_GT(few, 0u);
    EXPECT_EQ(many, few);
}

} // namespace

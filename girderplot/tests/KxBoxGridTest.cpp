// The cells of the box grid: a question finds every item whose box meets the
// asked box, each once and in rising order, however often items were entered,
// moved and spread everywhere before it; an item moved away is no longer
// found where it stood.
#include "KxBoxGrid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <random>
#include <vector>

namespace {

struct Box
{
    double x0 = 0.0, y0 = 0.0, x1 = 0.0, y1 = 0.0;
    bool everywhere = false;
};

bool Meets(const Box& b, double x0, double y0, double x1, double y1)
{
    return b.everywhere || (b.x0 <= x1 && x0 <= b.x1 && b.y0 <= y1 && y0 <= b.y1);
}

std::vector<int> Near(const KxBoxGrid& grid, double x0, double y0, double x1, double y1)
{
    std::vector<int> out;
    grid.Near(x0, y0, x1, y1, out);
    return out;
}

TEST(KxBoxGrid, FindsWhatAScanFindsWhileItemsMove)
{
    // Boxes from a fraction of a cell to wider than the grid lists by cell,
    // entered, moved and spread everywhere in turn; questions both small and
    // wider than the cells in use.
    std::mt19937 random(7);
    std::uniform_real_distribution<double> at(-200.0, 200.0);
    std::uniform_real_distribution<double> size(0.1, 40.0);
    std::uniform_int_distribution<int> action(0, 9);
    KxBoxGrid grid(5.0);
    std::vector<Box> boxes;
    for (int step = 0; step < 3000; ++step) {
        const int a = action(random);
        if (a == 0 && !boxes.empty()) {
            const int item = static_cast<int>(random() % boxes.size());
            boxes[item].everywhere = true;
            grid.PutEverywhere(item);
            continue;
        }
        const double x = at(random), y = at(random);
        const Box box{x, y, x + size(random) * (a == 1 ? 10.0 : 1.0), y + size(random)};
        const int item = a < 5 && !boxes.empty() ? static_cast<int>(random() % boxes.size())
                                                 : static_cast<int>(boxes.size());
        if (item == static_cast<int>(boxes.size()))
            boxes.push_back(box);
        else
            boxes[item] = box;
        grid.Put(item, box.x0, box.y0, box.x1, box.y1);

        const double qx = at(random), qy = at(random);
        const double reach = step % 7 == 0 ? 300.0 : size(random);
        const std::vector<int> found = Near(grid, qx, qy, qx + reach, qy + reach);
        ASSERT_TRUE(std::is_sorted(found.begin(), found.end())) << "step " << step;
        ASSERT_TRUE(std::adjacent_find(found.begin(), found.end()) == found.end()) << "step " << step;
        // Asked in no order: the same items.
        std::vector<int> anyOrder;
        grid.Near(qx, qy, qx + reach, qy + reach, anyOrder, false);
        std::sort(anyOrder.begin(), anyOrder.end());
        ASSERT_EQ(anyOrder, found) << "step " << step;
        for (int i = 0; i < static_cast<int>(boxes.size()); ++i) {
            if (Meets(boxes[i], qx, qy, qx + reach, qy + reach)) {
                ASSERT_TRUE(std::binary_search(found.begin(), found.end(), i)) << "step " << step << " item " << i;
            }
        }
    }
}

TEST(KxBoxGrid, ItemsEnteredAtOnceAreFoundWhereTheyLieOnceMoved)
{
    // Entered all at once (some everywhere, NaN boxes; a far one that
    // stretches the block past use, or one far past the cells' limit), then
    // moved, spread everywhere, moved back to where they stood, and joined
    // by new ones: each question finds what a scan finds, and no item where
    // it stood before a move.
    for (const double far : {0.0, 5000.0, 1e300}) {
        const bool spread = far > 0.0;
        std::mt19937 random(spread ? 11 : 5);
        std::uniform_real_distribution<double> at(-100.0, 100.0);
        std::uniform_real_distribution<double> size(0.1, 12.0);
        KxBoxGrid grid(4.0);
        std::vector<Box> boxes;
        std::vector<KxBoxGrid::Box> all;
        for (int i = 0; i < 300; ++i) {
            const double x = at(random), y = at(random);
            Box b{x, y, x + size(random), y + size(random), i % 37 == 0};
            if (spread && i == 1)
                b = Box{far, far, far + 1.0, far + 1.0};
            boxes.push_back(b);
            all.push_back(KxBoxGrid::Box{b.x0, b.y0, b.x1, b.y1, b.everywhere});
        }
        const double nan = std::numeric_limits<double>::quiet_NaN();
        all[2] = KxBoxGrid::Box{nan, 0.0, 1.0, 1.0};
        boxes[2].everywhere = true;
        grid.PutAll(all);
        const std::vector<Box> before = boxes;
        for (int step = 0; step < 1500; ++step) {
            const int a = static_cast<int>(random() % 10);
            const int item = static_cast<int>(random() % boxes.size());
            if (a == 0) {
                boxes[item].everywhere = true;
                grid.PutEverywhere(item);
            } else if (a == 1) {
                const int back = item % static_cast<int>(before.size());
                const Box& b = before[back];
                boxes[back] = b;
                if (b.everywhere)
                    grid.PutEverywhere(back);
                else
                    grid.Put(back, b.x0, b.y0, b.x1, b.y1);
            } else if (a < 4) {
                const double x = at(random), y = at(random);
                const Box b{x, y, x + size(random), y + size(random)};
                const int added = a == 2 ? static_cast<int>(boxes.size()) : item;
                if (added == static_cast<int>(boxes.size()))
                    boxes.push_back(b);
                else
                    boxes[added] = b;
                grid.Put(added, b.x0, b.y0, b.x1, b.y1);
            }
            const double qx = at(random), qy = at(random);
            const double reach = step % 5 == 0 ? 250.0 : size(random);
            std::vector<int> expected;
            for (int i = 0; i < static_cast<int>(boxes.size()); ++i)
                if (Meets(boxes[i], qx, qy, qx + reach, qy + reach))
                    expected.push_back(i);
            const std::vector<int> found = Near(grid, qx, qy, qx + reach, qy + reach);
            // Only items whose boxes come within a cell of the question.
            for (const int i : found) {
                const Box& b = boxes[i];
                ASSERT_TRUE(b.everywhere || (b.x0 <= qx + reach + 4.0 && qx - 4.0 <= b.x1 && b.y0 <= qy + reach + 4.0 &&
                                             qy - 4.0 <= b.y1))
                    << "step " << step << " item " << i;
            }
            ASSERT_TRUE(std::adjacent_find(found.begin(), found.end()) == found.end()) << "step " << step;
            ASSERT_TRUE(std::includes(found.begin(), found.end(), expected.begin(), expected.end())) << "step " << step;
        }
    }
}

TEST(KxBoxGrid, AMovedItemIsNotFoundWhereItStood)
{
    KxBoxGrid grid(1.0);
    grid.Put(0, 0.2, 0.2, 2.8, 0.8);
    grid.Put(1, 0.5, 0.5, 0.7, 0.7);
    EXPECT_EQ(Near(grid, 0.0, 0.0, 1.0, 1.0), (std::vector<int>{0, 1}));
    grid.Put(0, 100.2, 100.2, 100.8, 100.8);
    EXPECT_EQ(Near(grid, 0.0, 0.0, 1.0, 1.0), std::vector<int>{1});
    EXPECT_EQ(Near(grid, 2.0, 0.0, 3.0, 1.0), std::vector<int>());
    EXPECT_EQ(Near(grid, 100.0, 100.0, 101.0, 101.0), std::vector<int>{0});
    // From everywhere back into one cell.
    grid.PutEverywhere(1);
    EXPECT_EQ(Near(grid, 50.0, 50.0, 51.0, 51.0), std::vector<int>{1});
    grid.Put(1, -10.5, -10.5, -10.2, -10.2);
    EXPECT_EQ(Near(grid, 50.0, 50.0, 51.0, 51.0), std::vector<int>());
    EXPECT_EQ(Near(grid, 0.0, 0.0, 1.0, 1.0), std::vector<int>());
    EXPECT_EQ(Near(grid, -11.0, -11.0, -10.0, -10.0), std::vector<int>{1});
}

TEST(KxBoxGrid, ReadsEachItemOnceAQuestion)
{
    // An item over many cells is read once by a question over all of them,
    // by the cell path and by the path over the cells in use alike.
    KxBoxGrid grid(1.0);
    grid.Put(0, 0.5, 0.5, 5.5, 5.5);
    grid.Put(1, 20.5, 20.5, 20.6, 20.6);
    const std::uint64_t before = grid.Examined();
    EXPECT_EQ(Near(grid, 0.0, 0.0, 6.0, 6.0), std::vector<int>{0});
    EXPECT_EQ(grid.Examined() - before, 1u);
    EXPECT_EQ(Near(grid, -100.0, -100.0, 100.0, 100.0), (std::vector<int>{0, 1}));
    EXPECT_EQ(grid.Examined() - before, 3u);
}

} // namespace

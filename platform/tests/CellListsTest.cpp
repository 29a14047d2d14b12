#include "CellLists.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <vector>

namespace
{
// What a cell lists, sorted, beside the same from a plain map kept alongside.
std::vector<std::uint64_t> Listed(const CellLists& lists, std::uint64_t cell)
{
    std::vector<std::uint64_t> items;
    lists.ForEach(cell, [&](std::uint64_t item) { items.push_back(item); });
    std::sort(items.begin(), items.end());
    return items;
}

using Model = std::map<std::uint64_t, std::vector<std::uint64_t>>;

void ExpectSame(const CellLists& lists, const Model& model, const char* when)
{
    std::size_t occupied = 0;
    Model walked;
    lists.ForEachCell([&](std::uint64_t cell, std::uint64_t item) { walked[cell].push_back(item); });
    for (const auto& [cell, items] : model) {
        std::vector<std::uint64_t> sorted = items;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(Listed(lists, cell), sorted) << when << " cell " << cell;
        std::vector<std::uint64_t> seen = walked[cell];
        std::sort(seen.begin(), seen.end());
        EXPECT_EQ(seen, sorted) << when << " walked cell " << cell;
        occupied += items.empty() ? 0 : 1;
    }
    EXPECT_EQ(lists.Occupied(), occupied) << when;
}
} // namespace

// Items come and go in cells that share their table slots' neighbourhood
// (keys alike in their low or high halves) while the table grows many times:
// each cell lists what a plain map of lists holds, first, middle and last
// entries taken out alike, and emptied cells count as unoccupied.
TEST(CellLists, ListsAsAMapOfListsWhileItemsComeAndGo)
{
    CellLists lists;
    Model model;
    const auto cellOf = [](int i) {
        return (static_cast<std::uint64_t>(i % 7) << 32) | static_cast<std::uint64_t>((i / 7) % 300 + (i % 11));
    };
    for (int i = 0; i < 3000; ++i) {
        lists.Add(cellOf(i), static_cast<std::uint64_t>(i));
        model[cellOf(i)].push_back(static_cast<std::uint64_t>(i));
    }
    ExpectSame(lists, model, "filled");
    for (int i = 0; i < 3000; i += 3) {
        lists.Remove(cellOf(i), static_cast<std::uint64_t>(i));
        auto& items = model[cellOf(i)];
        items.erase(std::find(items.begin(), items.end(), static_cast<std::uint64_t>(i)));
    }
    ExpectSame(lists, model, "a third taken out");
    for (int i = 0; i < 3000; ++i)
        if (i % 3 != 0 && (i / 7) % 300 + (i % 11) < 12) {
            lists.Remove(cellOf(i), static_cast<std::uint64_t>(i));
            auto& items = model[cellOf(i)];
            items.erase(std::find(items.begin(), items.end(), static_cast<std::uint64_t>(i)));
        }
    ExpectSame(lists, model, "some cells emptied");
    EXPECT_LT(lists.Occupied(), model.size());
    for (int i = 5000; i < 5400; ++i) {
        lists.Add(cellOf(i), static_cast<std::uint64_t>(i));
        model[cellOf(i)].push_back(static_cast<std::uint64_t>(i));
    }
    ExpectSame(lists, model, "refilled from freed links");
}

// Taking out what a cell does not hold, or a cell never made, changes nothing.
TEST(CellLists, RemovingWhatIsNotThereChangesNothing)
{
    CellLists lists;
    lists.Remove(42, 1);
    lists.Add(42, 1);
    lists.Add(42, 1);
    lists.Remove(42, 2);
    lists.Remove(43, 1);
    EXPECT_EQ(Listed(lists, 42), (std::vector<std::uint64_t>{1, 1}));
    EXPECT_EQ(lists.Occupied(), 1u);
    lists.Remove(42, 1);
    EXPECT_EQ(Listed(lists, 42), (std::vector<std::uint64_t>{1}));
    lists.Remove(42, 1);
    EXPECT_TRUE(Listed(lists, 42).empty());
    EXPECT_EQ(lists.Occupied(), 0u);
    EXPECT_TRUE(Listed(lists, 7).empty());
}

// Room made before, between and after adds (smaller than held, too) keeps
// every list as it was.
TEST(CellLists, ReservingKeepsWhatIsListed)
{
    CellLists lists;
    Model model;
    lists.Reserve(100, 300);
    for (int i = 0; i < 600; ++i) {
        if (i == 200)
            lists.Reserve(5000, 10000);
        if (i == 400)
            lists.Reserve(1, 1);
        const std::uint64_t cell = static_cast<std::uint64_t>(i % 97) << 32 | static_cast<std::uint64_t>(i % 13);
        lists.Add(cell, static_cast<std::uint64_t>(i));
        model[cell].push_back(static_cast<std::uint64_t>(i));
    }
    ExpectSame(lists, model, "reserved");
}

#pragma once
// Where the entities of one block lie: each entity's extents in square cells
// whose size doubles from level to level, the entity at the smallest level
// whose cell is at least as large as its extents, so that it meets at most
// two by two cells there. A box asked about reads only the cells it meets on
// each level, so the entries read grow with what lies near the box, not with
// the block.
#include "Geometry.h"
#include "ObjectId.h"

#include <cstdint>
#include <vector>

namespace cadhost {

class SpatialIndex
{
public:
    // Enters an entity with its extents, or moves it there; an invalid box
    // (no extent) takes it out.
    void place(ObjectId id, const Extents3& box);
    void remove(ObjectId id);
    // Room for the entities of handles below `handles` without growing.
    void reserve(std::size_t handles);
    // Adds to `out` the entities whose extents meet the area (touching ones
    // too), each once, in rising handle order; returns the entries read.
    std::uint64_t query(const Extents3& area, std::vector<ObjectId>& out) const;
    std::size_t size() const { return m_count; }

private:
    static constexpr std::uint32_t kEnd = 0xffffffffu; // the end of a list
    static constexpr std::size_t kNoSlot = ~std::size_t{0};
    struct CellRange
    {
        std::int64_t x0, y0, x1, y1;
    };
    struct Entry
    {
        Extents3 box;
        int level = 0;
        CellRange cells{};
        bool present = false;
        mutable std::uint64_t seen = 0; // the query that last read it
    };
    // One entity in one cell's list; lists and the free links are chained
    // through `next` in m_links, so that entering an entity allocates nothing
    // once the pool has grown.
    struct Link
    {
        std::uint64_t handle = 0;
        std::uint32_t next = 0;
    };
    // A cell of one level, in an open-addressed table; a cell once made stays
    // in the table, its list empty when its last entity left.
    struct Slot
    {
        std::uint64_t key = 0;
        std::uint32_t head = 0;
        bool filled = false;
    };
    struct Level
    {
        std::vector<Slot> slots; // a power of two, at most half filled
        std::size_t filled = 0;
        std::size_t occupied = 0; // cells whose list is not empty
    };

    static int levelOf(const Extents3& box);
    static CellRange cellsOf(const Extents3& box, int level);
    static std::uint64_t key(std::int64_t x, std::int64_t y);
    static std::size_t slotOf(const Level& level, std::uint64_t key);
    // The cell's slot, made when missing.
    static Slot& cellOf(Level& level, std::uint64_t key);
    // The cell's slot number; kNoSlot when missing.
    static std::size_t findCell(const Level& level, std::uint64_t key);
    void link(Slot& cell, Level& level, std::uint64_t handle);
    void unlink(Slot& cell, Level& level, std::uint64_t handle);

    std::vector<Entry> m_entries; // by handle
    std::size_t m_count = 0;
    std::vector<Level> m_levels;
    std::vector<Link> m_links;
    std::uint32_t m_freeLinks = kEnd;
    mutable std::uint64_t m_queries = 0;
};

} // namespace cadhost

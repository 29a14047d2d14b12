#pragma once
// Where the entities of one block lie: each entity's extents in square cells
// whose size doubles from level to level, the entity at the smallest level
// whose cell is at least as large as its extents, so that it meets at most
// two by two cells there. A box asked about reads only the cells it meets on
// each level, so the entries read grow with what lies near the box, not with
// the block.
#include "Geometry.h"
#include "ObjectId.h"

#include <CellLists.h>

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
    struct CellRange
    {
        std::int64_t x0, y0, x1, y1;
    };
    struct Entry
    {
        Extents3 box;
        int level = 0;
        CellRange cells{};
        mutable std::uint64_t seen = 0; // the query that last read it
    };

    static int levelOf(const Extents3& box);
    static CellRange cellsOf(const Extents3& box, int level);
    static std::uint64_t key(std::int64_t x, std::int64_t y);

    // By handle, 1 + the entity's entry, 0 where it is not in: a table grown
    // over every handle of the database only clears numbers.
    std::vector<std::uint32_t> m_slots;
    std::vector<Entry> m_entries;     // of the entities in, and of those taken out
    std::vector<std::uint32_t> m_free; // entries of entities taken out, for reuse
    std::size_t m_count = 0;
    std::vector<CellLists> m_levels; // handles by cell, one table a level
    mutable std::uint64_t m_queries = 0;
};

} // namespace cadhost

#include "SpatialIndex.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace cadhost {

namespace {

// Cells of level 0 are 8 drawing units wide (a few text heights); level n's
// 2^n times that.
constexpr int kFinestExponent = 3;
constexpr int kLevels = 64;
// Cell numbers are held within 32 bits; a coordinate beyond is clamped, which
// keeps boxes that meet in cells that meet.
constexpr double kCellLimit = 2147483647.0;

// 2^-(level + kFinestExponent) for each level: a product by an exact power
// of two is what ldexp gives, without its call.
const std::array<double, kLevels> kCellScales = [] {
    std::array<double, kLevels> scales{};
    for (int level = 0; level < kLevels; ++level)
        scales[level] = std::ldexp(1.0, -(level + kFinestExponent));
    return scales;
}();

std::int64_t cellNumber(double v, int level)
{
    const double c = std::floor(v * kCellScales[level]);
    if (!(c > -kCellLimit))
        return -static_cast<std::int64_t>(kCellLimit);
    if (!(c < kCellLimit))
        return static_cast<std::int64_t>(kCellLimit);
    return static_cast<std::int64_t>(c);
}

bool meets(const Extents3& a, const Extents3& b)
{
    return a.minPoint().x <= b.maxPoint().x && b.minPoint().x <= a.maxPoint().x && a.minPoint().y <= b.maxPoint().y &&
           b.minPoint().y <= a.maxPoint().y;
}

} // namespace

int SpatialIndex::levelOf(const Extents3& box)
{
    const double size = std::max(box.maxPoint().x - box.minPoint().x, box.maxPoint().y - box.minPoint().y);
    if (!(size > std::ldexp(1.0, kFinestExponent)))
        return 0;
    if (!(size < std::ldexp(1.0, kFinestExponent + kLevels - 1)))
        return kLevels - 1;
    // The smallest n with 2^(n + kFinestExponent) >= size.
    int e = 0;
    const double m = std::frexp(size, &e); // size = m * 2^e, m in [0.5, 1)
    const int exponent = m == 0.5 ? e - 1 : e;
    return std::clamp(exponent - kFinestExponent, 0, kLevels - 1);
}

SpatialIndex::CellRange SpatialIndex::cellsOf(const Extents3& box, int level)
{
    return {cellNumber(box.minPoint().x, level), cellNumber(box.minPoint().y, level),
            cellNumber(box.maxPoint().x, level), cellNumber(box.maxPoint().y, level)};
}

std::uint64_t SpatialIndex::key(std::int64_t x, std::int64_t y)
{
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32) | static_cast<std::uint32_t>(y);
}

void SpatialIndex::place(ObjectId id, const Extents3& box)
{
    if (!box.isValid()) {
        remove(id);
        return;
    }
    Entry entry;
    entry.box = box;
    entry.level = levelOf(box);
    entry.cells = cellsOf(box, entry.level);
    // Most entities placed again have not moved out of their cells.
    if (id.handle() < m_slots.size() && m_slots[id.handle()] != 0) {
        Entry& old = m_entries[m_slots[id.handle()] - 1];
        if (old.level == entry.level && old.cells.x0 == entry.cells.x0 && old.cells.y0 == entry.cells.y0 &&
            old.cells.x1 == entry.cells.x1 && old.cells.y1 == entry.cells.y1) {
            old.box = box;
            return;
        }
        remove(id);
    }
    if (m_levels.size() <= static_cast<size_t>(entry.level))
        m_levels.resize(entry.level + 1);
    CellLists& cells = m_levels[entry.level];
    for (std::int64_t x = entry.cells.x0; x <= entry.cells.x1; ++x)
        for (std::int64_t y = entry.cells.y0; y <= entry.cells.y1; ++y)
            cells.Add(key(x, y), id.handle());
    if (m_slots.size() <= id.handle())
        m_slots.resize(std::max<std::size_t>(id.handle() + 1, 2 * m_slots.size()));
    std::uint32_t slot = 0;
    if (!m_free.empty()) {
        slot = m_free.back();
        m_free.pop_back();
        m_entries[slot] = entry;
    } else {
        slot = static_cast<std::uint32_t>(m_entries.size());
        m_entries.push_back(entry);
    }
    m_slots[id.handle()] = slot + 1;
    ++m_count;
}

void SpatialIndex::reserve(std::size_t handles)
{
    if (m_slots.size() < handles)
        m_slots.resize(handles);
}

void SpatialIndex::remove(ObjectId id)
{
    if (id.handle() >= m_slots.size() || m_slots[id.handle()] == 0)
        return;
    const std::uint32_t slot = m_slots[id.handle()] - 1;
    const Entry& entry = m_entries[slot];
    CellLists& cells = m_levels[entry.level];
    for (std::int64_t x = entry.cells.x0; x <= entry.cells.x1; ++x)
        for (std::int64_t y = entry.cells.y0; y <= entry.cells.y1; ++y)
            cells.Remove(key(x, y), id.handle());
    m_slots[id.handle()] = 0;
    m_free.push_back(slot);
    --m_count;
}

std::uint64_t SpatialIndex::query(const Extents3& area, std::vector<ObjectId>& out) const
{
    if (!area.isValid())
        return 0;
    const std::uint64_t stamp = ++m_queries;
    std::uint64_t examined = 0;
    const size_t first = out.size();
    const auto read = [&](std::uint64_t handle) {
        const Entry& entry = m_entries[m_slots[handle] - 1];
        if (entry.seen == stamp)
            return;
        entry.seen = stamp;
        ++examined;
        if (meets(entry.box, area))
            out.emplace_back(handle);
    };
    for (size_t level = 0; level < m_levels.size(); ++level) {
        const CellLists& cells = m_levels[level];
        if (cells.Occupied() == 0)
            continue;
        const CellRange r = cellsOf(area, static_cast<int>(level));
        // A wide area on a fine level: the level's occupied cells are fewer
        // than the cells the area covers.
        const double covered = (static_cast<double>(r.x1 - r.x0) + 1.0) * (static_cast<double>(r.y1 - r.y0) + 1.0);
        if (covered > static_cast<double>(cells.Occupied())) {
            cells.ForEachCell([&](std::uint64_t k, std::uint64_t handle) {
                const auto x = static_cast<std::int32_t>(k >> 32);
                const auto y = static_cast<std::int32_t>(k & 0xffffffffu);
                if (x >= r.x0 && x <= r.x1 && y >= r.y0 && y <= r.y1)
                    read(handle);
            });
            continue;
        }
        for (std::int64_t x = r.x0; x <= r.x1; ++x)
            for (std::int64_t y = r.y0; y <= r.y1; ++y)
                cells.ForEach(key(x, y), read);
    }
    std::sort(out.begin() + static_cast<std::ptrdiff_t>(first), out.end());
    return examined;
}

} // namespace cadhost

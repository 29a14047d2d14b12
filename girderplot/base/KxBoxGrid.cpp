#include "KxBoxGrid.h"

#include <algorithm>
#include <cmath>

GIRDERPLOT_BEGIN_NAMESPACE

namespace
{
// Boxes over more cells than this are read by every question.
constexpr std::int64_t kMostCells = 64;
// Cell numbers stay within 32 bits; coordinates beyond are clamped, which
// keeps boxes that meet in cells that meet.
constexpr double kCellLimit = 2147483647.0;
// A slot's list: none yet, or the slot holds no key.
constexpr int kEmpty = -1;
constexpr int kUnused = -2;
// The table doubles before half its slots hold keys.
constexpr int kFirstBits = 6;
} // namespace

int KxBoxGrid::Slot(std::uint64_t key) const
{
    if (m_bits == 0)
        return -1;
    const std::size_t mask = (std::size_t{1} << m_bits) - 1;
    for (std::size_t s = (key * 0x9E3779B97F4A7C15ull) >> (64 - m_bits);; s = (s + 1) & mask) {
        if (m_heads[s] == kUnused)
            return -1;
        if (m_keys[s] == key)
            return static_cast<int>(s);
    }
}

int KxBoxGrid::SlotFor(std::uint64_t key)
{
    if (const int found = Slot(key); found >= 0)
        return found;
    if (2 * (m_keyed + 1) > (1 << m_bits))
        Grow();
    const std::size_t mask = (std::size_t{1} << m_bits) - 1;
    std::size_t s = (key * 0x9E3779B97F4A7C15ull) >> (64 - m_bits);
    while (m_heads[s] != kUnused)
        s = (s + 1) & mask;
    m_keys[s] = key;
    m_heads[s] = kEmpty;
    ++m_keyed;
    return static_cast<int>(s);
}

void KxBoxGrid::Grow()
{
    // Cells whose lists emptied are left out.
    std::vector<std::uint64_t> keys;
    std::vector<int> heads;
    keys.swap(m_keys);
    heads.swap(m_heads);
    m_bits = m_bits == 0 ? kFirstBits : m_bits + (2 * m_occupied + 2 > (1 << m_bits) ? 1 : 0);
    m_keys.assign(std::size_t{1} << m_bits, 0);
    m_heads.assign(std::size_t{1} << m_bits, kUnused);
    m_keyed = 0;
    const std::size_t mask = (std::size_t{1} << m_bits) - 1;
    for (std::size_t i = 0; i < heads.size(); ++i) {
        if (heads[i] < 0)
            continue;
        std::size_t s = (keys[i] * 0x9E3779B97F4A7C15ull) >> (64 - m_bits);
        while (m_heads[s] != kUnused)
            s = (s + 1) & mask;
        m_keys[s] = keys[i];
        m_heads[s] = heads[i];
        ++m_keyed;
    }
}

template <class Read>
void KxBoxGrid::ReadSlot(int slot, Read read) const
{
    for (int e = m_heads[slot]; e >= 0; e = m_entries[e].next)
        read(m_entries[e].item);
}

KxBoxGrid::KxBoxGrid(double cell) : m_cell(cell > 0.0 && std::isfinite(cell) ? cell : 1.0) {}

std::int64_t KxBoxGrid::CellOf(double v) const
{
    const double c = std::floor(v / m_cell);
    if (!(c > -kCellLimit))
        return -static_cast<std::int64_t>(kCellLimit);
    if (!(c < kCellLimit))
        return static_cast<std::int64_t>(kCellLimit);
    return static_cast<std::int64_t>(c);
}

std::uint64_t KxBoxGrid::Key(std::int64_t x, std::int64_t y)
{
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32) | static_cast<std::uint32_t>(y);
}

void KxBoxGrid::Take(int item)
{
    if (item >= Size())
        return;
    Span& span = m_items[item];
    if (span.everywhere)
        m_everywhere.erase(std::find(m_everywhere.begin(), m_everywhere.end(), item));
    for (std::int64_t x = span.x0; x <= span.x1; ++x)
        for (std::int64_t y = span.y0; y <= span.y1; ++y) {
            const int slot = Slot(Key(x, y));
            if (slot < 0)
                continue;
            for (int* link = &m_heads[slot]; *link >= 0; link = &m_entries[*link].next) {
                const int e = *link;
                if (m_entries[e].item != item)
                    continue;
                *link = m_entries[e].next;
                m_entries[e].next = m_freeEntry;
                m_freeEntry = e;
                if (m_heads[slot] == kEmpty)
                    --m_occupied;
                break;
            }
        }
    span = Span();
}

void KxBoxGrid::Put(int item, double x0, double y0, double x1, double y1)
{
    if (item < 0)
        return;
    // Rounding must not part boxes that meet: each is widened a little.
    const double pad = 1e-9 * (1.0 + std::max({std::fabs(x0), std::fabs(y0), std::fabs(x1), std::fabs(y1)}));
    Span span{CellOf(std::min(x0, x1) - pad), CellOf(std::min(y0, y1) - pad), CellOf(std::max(x0, x1) + pad),
              CellOf(std::max(y0, y1) + pad)};
    if (!(x0 == x0 && y0 == y0 && x1 == x1 && y1 == y1) ||
        (span.x1 - span.x0 + 1) * (span.y1 - span.y0 + 1) > kMostCells) {
        PutEverywhere(item);
        return;
    }
    if (item < Size()) {
        const Span& old = m_items[item];
        if (!old.everywhere && old.x0 == span.x0 && old.y0 == span.y0 && old.x1 == span.x1 && old.y1 == span.y1 &&
            old.x0 <= old.x1)
            return;
        Take(item);
    } else {
        m_items.resize(item + 1);
        m_seen.resize(item + 1, 0);
    }
    for (std::int64_t x = span.x0; x <= span.x1; ++x)
        for (std::int64_t y = span.y0; y <= span.y1; ++y) {
            const int slot = SlotFor(Key(x, y));
            int e = m_freeEntry;
            if (e >= 0) {
                m_freeEntry = m_entries[e].next;
            } else {
                e = static_cast<int>(m_entries.size());
                m_entries.emplace_back();
            }
            if (m_heads[slot] == kEmpty)
                ++m_occupied;
            m_entries[e] = Entry{item, m_heads[slot]};
            m_heads[slot] = e;
        }
    m_items[item] = span;
}

void KxBoxGrid::PutEverywhere(int item)
{
    if (item < 0)
        return;
    if (item < Size()) {
        if (m_items[item].everywhere)
            return;
        Take(item);
    } else {
        m_items.resize(item + 1);
        m_seen.resize(item + 1, 0);
    }
    m_items[item].everywhere = true;
    m_everywhere.push_back(item);
}

void KxBoxGrid::Near(double x0, double y0, double x1, double y1, std::vector<int>& out) const
{
    const std::size_t first = out.size();
    if (++m_question == 0) {
        std::fill(m_seen.begin(), m_seen.end(), 0);
        m_question = 1;
    }
    const auto readItem = [&](int item) {
        if (m_seen[item] == m_question)
            return;
        m_seen[item] = m_question;
        ++m_examined;
        out.push_back(item);
    };
    for (const int item : m_everywhere)
        readItem(item);
    const double pad = 1e-9 * (1.0 + std::max({std::fabs(x0), std::fabs(y0), std::fabs(x1), std::fabs(y1)}));
    const std::int64_t cx0 = CellOf(std::min(x0, x1) - pad), cy0 = CellOf(std::min(y0, y1) - pad);
    const std::int64_t cx1 = CellOf(std::max(x0, x1) + pad), cy1 = CellOf(std::max(y0, y1) + pad);
    // A wide box: the occupied cells are fewer than the cells it covers.
    const double covered = (static_cast<double>(cx1 - cx0) + 1.0) * (static_cast<double>(cy1 - cy0) + 1.0);
    if (!(covered <= static_cast<double>(m_occupied))) {
        for (std::size_t slot = 0; slot < m_heads.size(); ++slot) {
            if (m_heads[slot] < 0)
                continue;
            const auto x = static_cast<std::int32_t>(m_keys[slot] >> 32);
            const auto y = static_cast<std::int32_t>(m_keys[slot] & 0xffffffffu);
            if (x >= cx0 && x <= cx1 && y >= cy0 && y <= cy1)
                ReadSlot(static_cast<int>(slot), readItem);
        }
    } else {
        for (std::int64_t x = cx0; x <= cx1; ++x)
            for (std::int64_t y = cy0; y <= cy1; ++y)
                if (const int slot = Slot(Key(x, y)); slot >= 0)
                    ReadSlot(slot, readItem);
    }
    std::sort(out.begin() + static_cast<std::ptrdiff_t>(first), out.end());
}

GIRDERPLOT_END_NAMESPACE

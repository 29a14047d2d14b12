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
} // namespace

KxBoxGrid::KxBoxGrid(double cell) : m_cell(cell > 0.0 && std::isfinite(cell) ? cell : 1.0) {}

// Inline: a library's member is otherwise called on every corner.
inline std::int64_t KxBoxGrid::CellOf(double v) const
{
    const double c = std::floor(v / m_cell);
    if (!(c > -kCellLimit))
        return -static_cast<std::int64_t>(kCellLimit);
    if (!(c < kCellLimit))
        return static_cast<std::int64_t>(kCellLimit);
    return static_cast<std::int64_t>(c);
}

inline std::uint64_t KxBoxGrid::Key(std::int64_t x, std::int64_t y)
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
        for (std::int64_t y = span.y0; y <= span.y1; ++y)
            m_cells.Remove(Key(x, y), static_cast<std::uint64_t>(item));
    span = Span();
}

void KxBoxGrid::Grow(int item)
{
    // Items come in order: a resize by one costs more than a push.
    if (item == Size()) {
        m_items.emplace_back();
        m_seen.push_back(0);
        return;
    }
    m_items.resize(item + 1);
    m_seen.resize(item + 1, 0);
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
        Grow(item);
    }
    for (std::int64_t x = span.x0; x <= span.x1; ++x)
        for (std::int64_t y = span.y0; y <= span.y1; ++y)
            m_cells.Add(Key(x, y), static_cast<std::uint64_t>(item));
    m_items[item] = span;
}

void KxBoxGrid::Reserve(int items)
{
    if (items <= 0)
        return;
    m_items.reserve(static_cast<std::size_t>(items));
    m_seen.reserve(static_cast<std::size_t>(items));
    // Most boxes lie in one or two cells.
    m_cells.Reserve(static_cast<std::size_t>(items), 2 * static_cast<std::size_t>(items));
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
        Grow(item);
    }
    m_items[item].everywhere = true;
    m_everywhere.push_back(item);
}

void KxBoxGrid::Near(double x0, double y0, double x1, double y1, std::vector<int>& out, bool inOrder) const
{
    const std::size_t first = out.size();
    if (++m_question == 0) {
        std::fill(m_seen.begin(), m_seen.end(), 0);
        m_question = 1;
    }
    const auto read = [&](std::uint64_t entry) __attribute__((always_inline)) {
        const auto item = static_cast<int>(entry);
        if (m_seen[item] == m_question)
            return;
        m_seen[item] = m_question;
        ++m_examined;
        out.push_back(item);
    };
    for (const int item : m_everywhere)
        read(static_cast<std::uint64_t>(item));
    const double pad = 1e-9 * (1.0 + std::max({std::fabs(x0), std::fabs(y0), std::fabs(x1), std::fabs(y1)}));
    const std::int64_t cx0 = CellOf(std::min(x0, x1) - pad), cy0 = CellOf(std::min(y0, y1) - pad);
    const std::int64_t cx1 = CellOf(std::max(x0, x1) + pad), cy1 = CellOf(std::max(y0, y1) + pad);
    // A wide box: the occupied cells are fewer than the cells it covers.
    const double covered = (static_cast<double>(cx1 - cx0) + 1.0) * (static_cast<double>(cy1 - cy0) + 1.0);
    if (!(covered <= static_cast<double>(m_cells.Occupied()))) {
        m_cells.ForEachCell([&](std::uint64_t key, std::uint64_t item) {
            const auto x = static_cast<std::int32_t>(key >> 32);
            const auto y = static_cast<std::int32_t>(key & 0xffffffffu);
            if (x >= cx0 && x <= cx1 && y >= cy0 && y <= cy1)
                read(item);
        });
    } else {
        for (std::int64_t x = cx0; x <= cx1; ++x)
            for (std::int64_t y = cy0; y <= cy1; ++y)
                m_cells.ForEach(Key(x, y), read);
    }
    if (inOrder)
        std::sort(out.begin() + static_cast<std::ptrdiff_t>(first), out.end());
}

GIRDERPLOT_END_NAMESPACE

#include "KxBoxGrid.h"

#include <algorithm>
#include <cmath>
#include <limits>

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
    const double c = v / m_cell;
    if (!(c > -kCellLimit))
        return -static_cast<std::int64_t>(kCellLimit);
    if (!(c < kCellLimit))
        return static_cast<std::int64_t>(kCellLimit);
    // The floor, without a call: truncated, then one down below zero.
    const auto t = static_cast<std::int64_t>(c);
    return t - static_cast<std::int64_t>(c < static_cast<double>(t));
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
    // The block's lists keep it: questions pass over it there once it is
    // no longer marked.
    for (std::int64_t x = span.x0; !span.block && x <= span.x1; ++x)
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

inline bool KxBoxGrid::SpanOf(double x0, double y0, double x1, double y1, Span& span) const
{
    // Rounding must not part boxes that meet: each is widened a little.
    const double pad = 1e-9 * (1.0 + std::max({std::fabs(x0), std::fabs(y0), std::fabs(x1), std::fabs(y1)}));
    span = Span{CellOf(std::min(x0, x1) - pad), CellOf(std::min(y0, y1) - pad), CellOf(std::max(x0, x1) + pad),
                CellOf(std::max(y0, y1) + pad)};
    return x0 == x0 && y0 == y0 && x1 == x1 && y1 == y1 &&
           (span.x1 - span.x0 + 1) * (span.y1 - span.y0 + 1) <= kMostCells;
}

void KxBoxGrid::Put(int item, double x0, double y0, double x1, double y1)
{
    if (item < 0)
        return;
    Span span;
    if (!SpanOf(x0, y0, x1, y1, span)) {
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

void KxBoxGrid::PutAll(const std::vector<Box>& boxes)
{
    const int n = static_cast<int>(boxes.size());
    if (Size() > 0 || !m_everywhere.empty() || m_cells.Occupied() > 0) {
        for (int i = 0; i < n; ++i) {
            const Box& b = boxes[static_cast<std::size_t>(i)];
            if (b.everywhere)
                PutEverywhere(i);
            else
                Put(i, b.x0, b.y0, b.x1, b.y1);
        }
        return;
    }
    // Room for shapes entered after these, one at a time.
    const std::size_t later = static_cast<std::size_t>(n) / 4 + 16;
    m_items.reserve(static_cast<std::size_t>(n) + later);
    m_seen.reserve(static_cast<std::size_t>(n) + later);
    m_items.resize(static_cast<std::size_t>(n));
    m_seen.assign(static_cast<std::size_t>(n), 0);
    // One pad for all, from the largest coordinate: a pad larger than an
    // item's own only widens its cells a little. Where no coordinate is near
    // the cell numbers' limit, no cell needs clamping (CellOf's floor then).
    double most = 0.0;
    for (const Box& b : boxes)
        if (!b.everywhere)
            most = std::max({most, std::fabs(b.x0), std::fabs(b.y0), std::fabs(b.x1), std::fabs(b.y1)});
    const double pad = 1e-9 * (1.0 + most);
    const bool plain = (most + pad) / m_cell < kCellLimit / 2.0;
    const auto floorCell = [this](double v) {
        const double c = v / m_cell;
        const auto t = static_cast<std::int64_t>(c);
        return t - static_cast<std::int64_t>(c < static_cast<double>(t));
    };
    std::int64_t lx = std::numeric_limits<std::int64_t>::max(), ly = lx;
    std::int64_t hx = std::numeric_limits<std::int64_t>::min(), hy = hx;
    std::int64_t entries = 0;
    for (int i = 0; i < n; ++i) {
        const Box& b = boxes[static_cast<std::size_t>(i)];
        Span& span = m_items[static_cast<std::size_t>(i)];
        bool in = !b.everywhere;
        if (in && plain && b.x0 == b.x0 && b.y0 == b.y0 && b.x1 == b.x1 && b.y1 == b.y1) {
            span.x0 = floorCell(std::min(b.x0, b.x1) - pad), span.y0 = floorCell(std::min(b.y0, b.y1) - pad);
            span.x1 = floorCell(std::max(b.x0, b.x1) + pad), span.y1 = floorCell(std::max(b.y0, b.y1) + pad);
            in = (span.x1 - span.x0 + 1) * (span.y1 - span.y0 + 1) <= kMostCells;
        } else if (in) {
            in = SpanOf(b.x0, b.y0, b.x1, b.y1, span);
        }
        if (!in) {
            span = Span();
            span.everywhere = true;
            m_everywhere.push_back(i);
            continue;
        }
        lx = std::min(lx, span.x0), ly = std::min(ly, span.y0);
        hx = std::max(hx, span.x1), hy = std::max(hy, span.y1);
        entries += (span.x1 - span.x0 + 1) * (span.y1 - span.y0 + 1);
    }
    if (hx < lx)
        return;
    // A block about as many cells as entries, else cells by key: the items
    // then lie far apart.
    const double cells = (static_cast<double>(hx - lx) + 1.0) * (static_cast<double>(hy - ly) + 1.0);
    if (!(cells <= 8.0 * static_cast<double>(entries) + 256.0) || entries >= 0xffffffffll) {
        m_cells.Reserve(static_cast<std::size_t>(entries), static_cast<std::size_t>(entries));
        for (int i = 0; i < n; ++i) {
            const Span& span = m_items[static_cast<std::size_t>(i)];
            for (std::int64_t x = span.x0; !span.everywhere && x <= span.x1; ++x)
                for (std::int64_t y = span.y0; y <= span.y1; ++y)
                    m_cells.Add(Key(x, y), static_cast<std::uint64_t>(i));
        }
        return;
    }
    m_cells.Reserve(later, 4 * later);
    m_blockX = lx, m_blockY = ly, m_blockW = hx - lx + 1, m_blockH = hy - ly + 1;
    // Counted by cell, each count then made its cell's end; the items laid in
    // from the last, so that each cell's start ends where it begins and its
    // items stand in rising order.
    m_blockStart.assign(static_cast<std::size_t>(m_blockW * m_blockH) + 1, 0);
    const auto cellAt = [&](std::int64_t x, std::int64_t y) {
        return static_cast<std::size_t>((x - m_blockX) * m_blockH + (y - m_blockY));
    };
    for (const Span& span : m_items) {
        if (span.x0 == span.x1 && span.y0 == span.y1) {
            ++m_blockStart[cellAt(span.x0, span.y0)];
            continue;
        }
        for (std::int64_t x = span.x0; !span.everywhere && x <= span.x1; ++x)
            for (std::int64_t y = span.y0; y <= span.y1; ++y)
                ++m_blockStart[cellAt(x, y)];
    }
    std::uint32_t sum = 0;
    for (std::uint32_t& c : m_blockStart) {
        sum += c;
        c = sum;
    }
    m_blockItems.resize(static_cast<std::size_t>(entries));
    for (int i = n - 1; i >= 0; --i) {
        Span& span = m_items[static_cast<std::size_t>(i)];
        if (span.everywhere)
            continue;
        span.block = true;
        if (span.x0 == span.x1 && span.y0 == span.y1) {
            m_blockItems[--m_blockStart[cellAt(span.x0, span.y0)]] = i;
            continue;
        }
        for (std::int64_t x = span.x0; x <= span.x1; ++x)
            for (std::int64_t y = span.y0; y <= span.y1; ++y)
                m_blockItems[--m_blockStart[cellAt(x, y)]] = i;
    }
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
    if (!m_blockStart.empty()) {
        const std::int64_t bx0 = std::max(cx0, m_blockX), bx1 = std::min(cx1, m_blockX + m_blockW - 1);
        const std::int64_t by0 = std::max(cy0, m_blockY), by1 = std::min(cy1, m_blockY + m_blockH - 1);
        // A column's cells lie together: their items are one run.
        for (std::int64_t x = bx0; by0 <= by1 && x <= bx1; ++x) {
            const std::int64_t column = (x - m_blockX) * m_blockH;
            const std::uint32_t from = m_blockStart[static_cast<std::size_t>(column + by0 - m_blockY)];
            const std::uint32_t to = m_blockStart[static_cast<std::size_t>(column + by1 - m_blockY) + 1];
            for (std::uint32_t k = from; k < to; ++k) {
                const int item = m_blockItems[k];
                if (m_items[static_cast<std::size_t>(item)].block)
                    read(static_cast<std::uint64_t>(item));
            }
        }
    }
    // A wide box: the occupied cells are fewer than the cells it covers.
    const double covered = (static_cast<double>(cx1 - cx0) + 1.0) * (static_cast<double>(cy1 - cy0) + 1.0);
    if (m_cells.Occupied() == 0) {
        // Every item lies in the block or everywhere.
    } else if (!(covered <= static_cast<double>(m_cells.Occupied()))) {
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

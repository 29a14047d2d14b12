#include "KxBoxColumns.h"

#include "CKmSegmentBox.h"

#include <algorithm>
#include <cmath>

GIRDERPLOT_BEGIN_NAMESPACE

namespace
{
// About one box a column, within bounds.
constexpr int kMostColumns = 256;

bool Finite(const std::array<double, 4>& e)
{
    return std::isfinite(e[0]) && std::isfinite(e[1]) && std::isfinite(e[2]) && std::isfinite(e[3]);
}
} // namespace

KxBoxColumns::KxBoxColumns(const std::vector<CKmExtents3d>& boxes)
{
    m_bounds.reserve(boxes.size());
    for (const CKmExtents3d& e : boxes) {
        const CKmPoint3d lo = e.MinPoint(), hi = e.MaxPoint();
        m_bounds.push_back({lo.x, lo.y, hi.x, hi.y});
        // A box without finite bounds is read by every stroke.
        if (!Finite(m_bounds.back()))
            m_everywhere.push_back(static_cast<int>(m_bounds.size() - 1));
    }
    Fill(m_columns, 0);
    Fill(m_rows, 1);
}

void KxBoxColumns::Fill(Strips& strips, int axis) const
{
    bool any = false;
    double low = 0.0, high = 0.0;
    for (const std::array<double, 4>& e : m_bounds) {
        if (!Finite(e))
            continue;
        low = any ? std::min(low, e[axis]) : e[axis];
        high = any ? std::max(high, e[axis + 2]) : e[axis + 2];
        any = true;
    }
    strips.count = std::clamp(static_cast<int>(m_bounds.size()), 1, kMostColumns);
    strips.start = low;
    strips.width = (high - low) / strips.count;
    if (!std::isfinite(strips.width) || !(strips.width > 0.0)) {
        strips.count = 1;
        strips.width = 1.0;
    }
    // Each box in every strip its run meets, in rising order of boxes.
    strips.first.assign(m_bounds.size(), -1);
    strips.starts.assign(static_cast<size_t>(strips.count) + 1, 0);
    for (size_t k = 0; k < m_bounds.size(); ++k) {
        if (!Finite(m_bounds[k]))
            continue;
        strips.first[k] = strips.Of(m_bounds[k][axis]);
        for (int c = strips.first[k], last = strips.Of(m_bounds[k][axis + 2]); c <= last; ++c)
            ++strips.starts[static_cast<size_t>(c) + 1];
    }
    for (int c = 0; c < strips.count; ++c)
        strips.starts[static_cast<size_t>(c) + 1] += strips.starts[static_cast<size_t>(c)];
    strips.items.resize(static_cast<size_t>(strips.starts.back()));
    std::vector<int> next(strips.starts.begin(), strips.starts.end() - 1);
    for (size_t k = 0; k < m_bounds.size(); ++k) {
        if (strips.first[k] < 0)
            continue;
        for (int c = strips.first[k], last = strips.Of(m_bounds[k][axis + 2]); c <= last; ++c)
            strips.items[static_cast<size_t>(next[static_cast<size_t>(c)]++)] = static_cast<int>(k);
    }
}

template <class Take>
bool KxBoxColumns::Visit(const CKmPoint3d& p, const CKmPoint3d& q, Take take) const
{
    const double x0 = std::min(p.x, q.x), x1 = std::max(p.x, q.x);
    const double y0 = std::min(p.y, q.y), y1 = std::max(p.y, q.y);
    const auto beside = [&](size_t k) {
        const std::array<double, 4>& e = m_bounds[k];
        return x1 < e[0] || x0 > e[2] || y1 < e[1] || y0 > e[3];
    };
    if (!std::isfinite(x0) || !std::isfinite(x1) || !std::isfinite(y0) || !std::isfinite(y1)) {
        for (size_t k = 0; k < m_bounds.size(); ++k)
            if (!beside(k) && take(k))
                return true;
        return false;
    }
    for (const int k : m_everywhere)
        if (!beside(static_cast<size_t>(k)) && take(static_cast<size_t>(k)))
            return true;
    // The columns of the stroke's run along x, or its rows along y, whichever list fewer boxes.
    const int fromX = m_columns.Of(x0), toX = m_columns.Of(x1);
    const int fromY = m_rows.Of(y0), toY = m_rows.Of(y1);
    const int alongX = m_columns.starts[static_cast<size_t>(toX) + 1] - m_columns.starts[static_cast<size_t>(fromX)];
    const int alongY = m_rows.starts[static_cast<size_t>(toY) + 1] - m_rows.starts[static_cast<size_t>(fromY)];
    const Strips& strips = alongY < alongX ? m_rows : m_columns;
    const int from = alongY < alongX ? fromY : fromX, to = alongY < alongX ? toY : toX;
    for (int c = from; c <= to; ++c)
        for (int i = strips.starts[static_cast<size_t>(c)]; i < strips.starts[static_cast<size_t>(c) + 1]; ++i) {
            const size_t k = static_cast<size_t>(strips.items[static_cast<size_t>(i)]);
            // A box in several of these strips is read in the first of them.
            if (std::max(strips.first[k], from) == c && !beside(k) && take(k))
                return true;
        }
    return false;
}

int KxBoxColumns::Crossed(const CKmPoint3d& p, const CKmPoint3d& q) const
{
    int n = 0;
    Visit(p, q, [&](size_t k) {
        const std::array<double, 4>& e = m_bounds[k];
        n += CKmSegmentBox::Crosses(p, q, e[0], e[1], e[2], e[3]) ? 1 : 0;
        return false;
    });
    return n;
}

int KxBoxColumns::Crossed(const CKmPoint3d& p, const CKmPoint3d& q, int most) const
{
    int n = 0;
    if (most < 0)
        return n;
    Visit(p, q, [&](size_t k) {
        const std::array<double, 4>& e = m_bounds[k];
        n += CKmSegmentBox::Crosses(p, q, e[0], e[1], e[2], e[3]) ? 1 : 0;
        return n > most;
    });
    return n;
}

bool KxBoxColumns::AnyCrossed(const CKmPoint3d& p, const CKmPoint3d& q) const
{
    return Visit(p, q, [&](size_t k) {
        const std::array<double, 4>& e = m_bounds[k];
        return CKmSegmentBox::Crosses(p, q, e[0], e[1], e[2], e[3]);
    });
}

GIRDERPLOT_END_NAMESPACE

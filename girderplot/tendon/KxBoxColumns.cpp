#include "KxBoxColumns.h"

#include "CKmSegmentBox.h"

#include <algorithm>
#include <cmath>
#include <utility>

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

KxBoxColumns::KxBoxColumns(std::vector<CKmExtents3d> boxes) : m_boxes(std::move(boxes))
{
    m_bounds.reserve(m_boxes.size());
    bool any = false;
    double left = 0.0, right = 0.0;
    for (const CKmExtents3d& e : m_boxes) {
        const CKmPoint3d lo = e.MinPoint(), hi = e.MaxPoint();
        m_bounds.push_back({lo.x, lo.y, hi.x, hi.y});
        if (!Finite(m_bounds.back()))
            continue;
        left = any ? std::min(left, lo.x) : lo.x;
        right = any ? std::max(right, hi.x) : hi.x;
        any = true;
    }
    m_columns = std::clamp(static_cast<int>(m_boxes.size()), 1, kMostColumns);
    m_left = left;
    m_width = (right - left) / m_columns;
    if (!std::isfinite(m_width) || !(m_width > 0.0)) {
        m_columns = 1;
        m_width = 1.0;
    }
    // Each box in every column its x run meets, in rising order of boxes.
    m_first.resize(m_boxes.size());
    m_starts.assign(static_cast<size_t>(m_columns) + 1, 0);
    for (size_t k = 0; k < m_bounds.size(); ++k) {
        // A box without finite bounds is read by every stroke.
        if (!Finite(m_bounds[k])) {
            m_first[k] = -1;
            m_everywhere.push_back(static_cast<int>(k));
            continue;
        }
        m_first[k] = Column(m_bounds[k][0]);
        for (int c = m_first[k], last = Column(m_bounds[k][2]); c <= last; ++c)
            ++m_starts[static_cast<size_t>(c) + 1];
    }
    for (int c = 0; c < m_columns; ++c)
        m_starts[static_cast<size_t>(c) + 1] += m_starts[static_cast<size_t>(c)];
    m_items.resize(static_cast<size_t>(m_starts.back()));
    std::vector<int> next(m_starts.begin(), m_starts.end() - 1);
    for (size_t k = 0; k < m_bounds.size(); ++k) {
        if (m_first[k] < 0)
            continue;
        for (int c = m_first[k], last = Column(m_bounds[k][2]); c <= last; ++c)
            m_items[static_cast<size_t>(next[static_cast<size_t>(c)]++)] = static_cast<int>(k);
    }
}

int KxBoxColumns::Column(double x) const
{
    // Never falls as x rises: a box a stroke's run meets shares a column with it.
    const double t = (x - m_left) / m_width;
    if (!(t > 0.0))
        return 0;
    if (t >= m_columns)
        return m_columns - 1;
    return static_cast<int>(t);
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
    if (!std::isfinite(x0) || !std::isfinite(x1)) {
        for (size_t k = 0; k < m_boxes.size(); ++k)
            if (!beside(k) && take(k))
                return true;
        return false;
    }
    for (const int k : m_everywhere)
        if (!beside(static_cast<size_t>(k)) && take(static_cast<size_t>(k)))
            return true;
    const int from = Column(x0), to = Column(x1);
    for (int c = from; c <= to; ++c)
        for (int i = m_starts[static_cast<size_t>(c)]; i < m_starts[static_cast<size_t>(c) + 1]; ++i) {
            const size_t k = static_cast<size_t>(m_items[static_cast<size_t>(i)]);
            // A box in several of these columns is read in the first of them.
            if (std::max(m_first[k], from) == c && !beside(k) && take(k))
                return true;
        }
    return false;
}

int KxBoxColumns::Crossed(const CKmPoint3d& p, const CKmPoint3d& q) const
{
    int n = 0;
    Visit(p, q, [&](size_t k) {
        n += CKmSegmentBox::Crosses(p, q, m_boxes[k]) ? 1 : 0;
        return false;
    });
    return n;
}

bool KxBoxColumns::AnyCrossed(const CKmPoint3d& p, const CKmPoint3d& q) const
{
    return Visit(p, q, [&](size_t k) { return CKmSegmentBox::Crosses(p, q, m_boxes[k]); });
}

GIRDERPLOT_END_NAMESPACE

#include "KxPageSpot.h"

#include <algorithm>

GIRDERPLOT_BEGIN_NAMESPACE

namespace
{
// Pages of fewer blocks than this are read whole.
constexpr int kGridFrom = 128;
// A grid is made once the questions have read this many times the shapes held.
constexpr std::uint64_t kGridAfterReads = 16;
} // namespace

std::vector<int> KxPageSpot::Near(const CKmExtents3d& block) const
{
    std::vector<int> out;
    const int count = static_cast<int>(m_Taken.size());
    // The grid pays once the page has read about as much as making it costs.
    if (count < kGridFrom || (!m_Grid && m_Examined < kGridAfterReads * m_Taken.size())) {
        out.resize(m_Taken.size());
        for (int i = 0; i < count; ++i)
            out[i] = i;
        m_Examined += m_Taken.size();
        return out;
    }
    if (!m_Grid) {
        // Cells twice the middle size of the blocks taken.
        std::vector<double> sizes;
        for (const CKmExtents3d& box : m_Taken)
            sizes.push_back(std::max(box.MaxPoint().x - box.MinPoint().x, box.MaxPoint().y - box.MinPoint().y));
        std::nth_element(sizes.begin(), sizes.begin() + sizes.size() / 2, sizes.end());
        m_Grid.emplace(2.0 * sizes[sizes.size() / 2]);
    }
    for (; m_Indexed < count; ++m_Indexed) {
        const CKmExtents3d& box = m_Taken[m_Indexed];
        m_Grid->Put(m_Indexed, box.MinPoint().x, box.MinPoint().y, box.MaxPoint().x, box.MaxPoint().y);
    }
    // A block within the gap of a taken one meets it grown by the gap.
    const double gap = std::max(m_dGap, 0.0);
    const std::uint64_t before = m_Grid->Examined();
    m_Grid->Near(block.MinPoint().x - gap, block.MinPoint().y - gap, block.MaxPoint().x + gap,
                 block.MaxPoint().y + gap, out);
    m_Examined += m_Grid->Examined() - before;
    return out;
}

void KxPageSpot::Take(const CKmExtents3d& box)
{
    if (!box.ExtentsNull())
        m_Taken.push_back(box);
}

bool KxPageSpot::Fits(const CKmExtents3d& block) const
{
    if (block.ExtentsNull() || m_Area.ExtentsNull())
        return false;
    if (!m_Area.ExtentsInExtents(block, true))
        return false;
    for (const int i : Near(block))
        if (block.Overlaps(m_Taken[i], -m_dGap))
            return false;
    return true;
}

std::optional<CKmVector3d> KxPageSpot::Find(const CKmExtents3d& block, const std::vector<CKmPoint3d>& topLefts) const
{
    if (block.ExtentsNull())
        return std::nullopt;
    const CKmPoint3d corner(block.MinPoint().x, block.MaxPoint().y, 0.0);
    for (const CKmPoint3d& place : topLefts)
    {
        const CKmVector3d offset(place.x - corner.x, place.y - corner.y, 0.0);
        if (Fits(block + offset))
            return offset;
    }
    return std::nullopt;
}

std::optional<CKmVector3d> KxPageSpot::Scan(const CKmExtents3d& block, double step) const
{
    if (block.ExtentsNull() || m_Area.ExtentsNull() || !(step > 0.0))
        return std::nullopt;
    const double width = block.MaxPoint().x - block.MinPoint().x;
    const double height = block.MaxPoint().y - block.MinPoint().y;
    const CKmPoint3d corner(block.MinPoint().x, block.MaxPoint().y, 0.0);
    for (double y = m_Area.MaxPoint().y; y - height >= m_Area.MinPoint().y; y -= step)
        for (double x = m_Area.MinPoint().x; x + width <= m_Area.MaxPoint().x; x += step)
        {
            const CKmVector3d offset(x - corner.x, y - corner.y, 0.0);
            if (Fits(block + offset))
                return offset;
        }
    return std::nullopt;
}

GIRDERPLOT_END_NAMESPACE

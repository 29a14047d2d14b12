#include "KxPageSpot.h"

GIRDERPLOT_BEGIN_NAMESPACE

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
    for (const CKmExtents3d& taken : m_Taken)
        if (block.Overlaps(taken, -m_dGap))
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

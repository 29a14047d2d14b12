#include "KxDimLineRoom.h"

#if !KXPLOT_PREVIEW_BUILD

#include <algorithm>
#include <cstring>

GIRDERPLOT_BEGIN_NAMESPACE

void KxDimLineRoom::Read(const std::vector<std::pair<CKdObjectId, int>>& dims)
{
    m_read.clear();
    for (const auto& dim : dims)
        CKdEntity::GetDimStrokes(dim.first.ConvertTo(), m_read);
    // Compared bit for bit: a line's -0 for 0 makes the room anew.
    static_assert(sizeof(CKdEntity::Segment) == 6 * sizeof(double));
    if (m_read.size() == m_lines.size() &&
        (m_read.empty() || std::memcmp(m_read.data(), m_lines.data(), m_read.size() * sizeof(CKdEntity::Segment)) == 0))
        return;
    m_lines.swap(m_read);
    m_stale = true;
}

const KxLabelRoom& KxDimLineRoom::Of(const std::vector<std::pair<CKdObjectId, int>>& dims)
{
    Read(dims);
    if (!m_stale)
        return m_room;
    m_room = KxLabelRoom();
    for (const CKdEntity::Segment& s : m_lines)
        m_room.AddLine(CKmPoint3d(s.a.x, s.a.y, 0.0), CKmPoint3d(s.b.x, s.b.y, 0.0));
    m_stale = false;
    ++m_made;
    return m_room;
}

KxLabelRoom KxDimLineRoom::Near(const std::vector<std::pair<CKdObjectId, int>>& dims, const CKmExtents3d& area,
                                double pad)
{
    Read(dims);
    KxLabelRoom near;
    if (area.ExtentsNull())
        return near;
    const double x0 = area.MinPoint().x - pad, y0 = area.MinPoint().y - pad;
    const double x1 = area.MaxPoint().x + pad, y1 = area.MaxPoint().y + pad;
    for (const CKdEntity::Segment& s : m_lines)
        if (std::max(s.a.x, s.b.x) >= x0 && std::min(s.a.x, s.b.x) <= x1 && std::max(s.a.y, s.b.y) >= y0 &&
            std::min(s.a.y, s.b.y) <= y1)
            near.AddLine(CKmPoint3d(s.a.x, s.a.y, 0.0), CKmPoint3d(s.b.x, s.b.y, 0.0));
    return near;
}

GIRDERPLOT_END_NAMESPACE

#endif

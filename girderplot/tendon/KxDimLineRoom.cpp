#include "KxDimLineRoom.h"

#if !KXPLOT_PREVIEW_BUILD

#include <cstring>

GIRDERPLOT_BEGIN_NAMESPACE

const KxLabelRoom& KxDimLineRoom::Of(const std::vector<std::pair<CKdObjectId, int>>& dims)
{
    m_read.clear();
    for (const auto& dim : dims)
        CKdEntity::GetDimStrokes(dim.first.ConvertTo(), m_read);
    // Compared bit for bit: a line's -0 for 0 makes the room anew.
    static_assert(sizeof(CKdEntity::Segment) == 6 * sizeof(double));
    if (m_made > 0 && m_read.size() == m_lines.size() &&
        (m_read.empty() || std::memcmp(m_read.data(), m_lines.data(), m_read.size() * sizeof(CKdEntity::Segment)) == 0))
        return m_room;
    m_lines.swap(m_read);
    m_room = KxLabelRoom();
    for (const CKdEntity::Segment& s : m_lines)
        m_room.AddLine(CKmPoint3d(s.a.x, s.a.y, 0.0), CKmPoint3d(s.b.x, s.b.y, 0.0));
    ++m_made;
    return m_room;
}

GIRDERPLOT_END_NAMESPACE

#endif

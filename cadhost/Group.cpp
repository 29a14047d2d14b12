#include "Group.h"

#include <algorithm>

namespace cadhost {

void Group::append(ObjectId id)
{
    if (std::find(m_entities.begin(), m_entities.end(), id) == m_entities.end())
        m_entities.push_back(id);
}

void Group::append(const std::vector<ObjectId>& ids)
{
    // Room at once, still doubling, so that appends in small steps stay linear.
    if (const std::size_t needed = m_entities.size() + ids.size(); needed > m_entities.capacity())
        m_entities.reserve(std::max(needed, 2 * m_entities.capacity()));
    for (ObjectId id : ids)
        append(id);
}

} // namespace cadhost

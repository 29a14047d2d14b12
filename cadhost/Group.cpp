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
    for (ObjectId id : ids)
        append(id);
}

} // namespace cadhost

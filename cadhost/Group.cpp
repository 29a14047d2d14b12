#include "Group.h"

#include <algorithm>
#include <utility>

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
    if (ids.size() < kSortedAppend)
    {
        for (ObjectId id : ids)
            append(id);
        return;
    }
    // The ids sorted once (with their places) and the members looked up in
    // them, rather than each id looked for along all the members.
    std::vector<std::pair<ObjectId, std::size_t>> sorted;
    sorted.reserve(ids.size());
    for (std::size_t i = 0; i < ids.size(); ++i)
        sorted.emplace_back(ids[i], i);
    std::sort(sorted.begin(), sorted.end());
    std::vector<bool> keep(ids.size(), true);
    for (std::size_t k = 1; k < sorted.size(); ++k)
        if (sorted[k].first == sorted[k - 1].first)
            keep[sorted[k].second] = false; // a repeat: its first place is kept
    for (ObjectId member : m_entities)
    {
        const auto found = std::lower_bound(sorted.begin(), sorted.end(), std::pair{member, std::size_t{0}});
        if (found != sorted.end() && found->first == member)
            keep[found->second] = false;
    }
    for (std::size_t i = 0; i < ids.size(); ++i)
        if (keep[i])
            m_entities.push_back(ids[i]);
}

} // namespace cadhost

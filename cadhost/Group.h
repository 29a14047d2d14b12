#pragma once
// A named group of entities, kept in the drawing's group dictionary.
#include "DbObject.h"

#include <CString.h>

#include <cstddef>
#include <vector>

namespace cadhost {

class Group : public DbObject
{
public:
    Group() : DbObject(ObjectType::Group) {}

    const CString& name() const { return m_name; }
    const CString& description() const { return m_description; }
    void setDescription(const CString& text) { m_description = text; }
    bool isSelectable() const { return m_selectable; }
    void setSelectable(bool on) { m_selectable = on; }
    const std::vector<ObjectId>& entityIds() const { return m_entities; }
    // An entity is a member once, however often it is appended.
    void append(ObjectId id);
    void append(const std::vector<ObjectId>& ids);

private:
    // From this many ids on, an append sorts them rather than looking for
    // each along the members.
    static constexpr std::size_t kSortedAppend = 8;
    friend class Database;
    CString m_name;
    CString m_description;
    std::vector<ObjectId> m_entities;
    bool m_selectable = true;
};

} // namespace cadhost

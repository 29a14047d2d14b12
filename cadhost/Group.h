#pragma once
// A named group of entities, kept in the drawing's group dictionary.
#include "DbObject.h"

#include <CString.h>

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
    friend class Database;
    CString m_name;
    CString m_description;
    std::vector<ObjectId> m_entities;
    bool m_selectable = true;
};

} // namespace cadhost

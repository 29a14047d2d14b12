#pragma once
// One symbol table: record ids in the order they were added, and a
// case-insensitive name index that holds only records that are not erased.
#include "ObjectId.h"

#include <string>
#include <unordered_map>
#include <vector>

class CString;

namespace cadhost {

class SymbolTable
{
public:
    // The record of that name, or null.
    ObjectId getAt(const CString& name) const;
    bool has(const CString& name) const { return !getAt(name).isNull(); }
    // Every record ever added, erased ones included, in table order.
    const std::vector<ObjectId>& allIds() const { return m_ids; }
    ObjectId tableId() const { return m_tableId; }

    static std::wstring key(const CString& name);

private:
    friend class Database;
    void add(const CString& name, ObjectId id);
    void hide(const CString& name);
    void show(const CString& name, ObjectId id) { m_byName[key(name)] = id; }

    ObjectId m_tableId;
    std::vector<ObjectId> m_ids;
    std::unordered_map<std::wstring, ObjectId> m_byName;
};

} // namespace cadhost

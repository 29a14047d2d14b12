#pragma once
// One symbol table: record ids in the order they were added, and a
// case-insensitive name index that holds only records that are not erased.
#include "ObjectId.h"

#include <cstddef>
#include <string>
#include <string_view>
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

    // Hash and equality of names as their keys, worked out a character at a
    // time so that a lookup copies no name.
    struct FoldedHash
    {
        using is_transparent = void;
        std::size_t operator()(std::wstring_view name) const;
    };
    struct FoldedEqual
    {
        using is_transparent = void;
        bool operator()(std::wstring_view a, std::wstring_view b) const;
    };

    ObjectId m_tableId;
    std::vector<ObjectId> m_ids;
    std::unordered_map<std::wstring, ObjectId, FoldedHash, FoldedEqual> m_byName;
};

} // namespace cadhost

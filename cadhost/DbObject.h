#pragma once
// Root of every object that a drawing database owns: symbol-table records,
// groups, layouts and entities. The database sets id, owner and erase flag.
#include "ObjectId.h"

#include <concepts>
#include <cstdint>

namespace cadhost {

enum class ObjectType : std::uint8_t
{
    Layer,
    Linetype,
    TextStyle,
    DimStyle,
    BlockRecord,
    Group,
    Layout,
    Point,
    Line,
    Circle,
    Arc,
    Ellipse,
    Polyline,
    Solid,
    Text,
    MText,
    AttributeDefinition,
    Attribute,
    BlockReference,
    MInsertBlock,
    Hatch,
    Viewport,
    Dimension,
};

class DbObject
{
public:
    virtual ~DbObject() = default;

    ObjectType type() const { return m_type; }
    ObjectId id() const { return m_id; }
    ObjectId ownerId() const { return m_owner; }
    bool isErased() const { return m_erased; }

protected:
    explicit DbObject(ObjectType type) : m_type(type) {}
    DbObject(const DbObject& other) : m_type(other.m_type) {}
    DbObject& operator=(const DbObject&) = delete;

private:
    friend class Database;
    ObjectId m_id;
    ObjectId m_owner;
    ObjectType m_type;
    bool m_erased = false;
    // 0: no spatial index holds it; 1: its index knows its extents; 2: queued
    // to have them taken again (appended, erased or opened for writing).
    std::uint8_t m_spatial = 0;
};

// A class whose kinds its type tag tells (a static `hasType(ObjectType)`
// beside `using TypeTag = ` the class itself, which a derived class does not
// inherit as its own) is opened by the tag, without a dynamic_cast.
template <class T>
concept TypeTagged = std::same_as<typename T::TypeTag, T> && requires(ObjectType t) {
    { T::hasType(t) } -> std::same_as<bool>;
};

} // namespace cadhost

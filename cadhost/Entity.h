#pragma once
// Base of every drawable object: layer, line type and colour, geometric
// extents, transformation, explosion and its DXF form.
#include "DbObject.h"
#include "Geometry.h"

#include <functional>
#include <memory>
#include <vector>

namespace cadhost {

class Database;
class DxfOutput;
class DxfWriteContext;

// Maps a record id of one database to the matching record of another.
using IdMap = std::function<ObjectId(ObjectId)>;

inline constexpr int kColorByBlock = 0;
inline constexpr int kColorByLayer = 256;

class Entity : public DbObject
{
public:
    using TypeTag = Entity;
    static bool hasType(ObjectType t) { return t >= ObjectType::Point; }
    ObjectId layerId() const { return m_layer; }
    void setLayerId(ObjectId id) { m_layer = id; }
    ObjectId linetypeId() const { return m_linetype; }
    void setLinetypeId(ObjectId id) { m_linetype = id; }
    // AutoCAD colour index: 0 by block, 256 by layer; -1 until appended, when the
    // database gives its current colour.
    int colorIndex() const { return m_color; }
    void setColorIndex(int aci) { m_color = static_cast<std::int16_t>(aci); }

    // Extents in world coordinates; invalid when the entity has no extent.
    virtual Extents3 geomExtents(const Database& db) const = 0;
    virtual void transformBy(const Matrix3& m) = 0;
    virtual std::unique_ptr<Entity> clone() const = 0;
    // The simpler entities this one stands for; false when it cannot be exploded.
    virtual bool explode(const Database& db, std::vector<std::unique_ptr<Entity>>& pieces) const;
    // Rewrites every record id the entity refers to (layer, line type, styles, blocks).
    virtual void remapIds(const IdMap& map);

    virtual const char* dxfType() const = 0;
    // Writes the entity's own subclasses (everything after AcDbEntity).
    virtual void writeDxf(DxfOutput& out, const DxfWriteContext& ctx) const = 0;
    // Whether every real of the DXF form (coordinates, sizes, angles in degrees,
    // bulges) is finite. The base writes the form without keeping it; a kind
    // that overrides looks at the same values directly.
    virtual bool valuesFinite(const Database& db) const;

protected:
    explicit Entity(ObjectType type) : DbObject(type) {}
    Entity(const Entity& other) = default;
    // Copies layer, line type and colour to a new piece.
    void shareLook(Entity& piece) const;

private:
    ObjectId m_layer;
    ObjectId m_linetype;
    std::int16_t m_color = -1;
};

} // namespace cadhost

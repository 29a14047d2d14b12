#pragma once
// Block references (inserts) and their rectangular-array form. The block's
// base point maps to the position; scale then rotation apply about it.
#include "Entity.h"

#include <optional>
#include <unordered_map>

namespace cadhost {

class BlockReference;

// Extents of block contents in block coordinates, nested blocks included. Each
// block is measured once, without recursion however deep the nesting, so that
// many references of the same blocks cost one pass over their contents.
class BlockExtents
{
public:
    explicit BlockExtents(const Database& db) : m_db(db) {}
    Extents3 of(ObjectId block);

private:
    const Database& m_db;
    std::unordered_map<std::uint64_t, Extents3> m_done;  // a block being measured holds nothing yet
};

class BlockReference : public Entity
{
public:
    explicit BlockReference(ObjectId block = {}, Point3 position = {});
    using TypeTag = BlockReference;
    static bool hasType(ObjectType t) { return t == ObjectType::BlockReference || t == ObjectType::MInsertBlock; }

    ObjectId blockId() const { return m_block; }
    // The block of a reference not yet in a database; false (unchanged) once
    // appended, where the database keeps track of what each block inserts.
    bool setBlockId(ObjectId id);
    Point3 position() const { return m_position; }
    void setPosition(Point3 p) { m_position = p; }
    Point3 scaleFactors() const { return m_scale; }
    void setScaleFactors(Point3 s) { m_scale = s; }
    double rotation() const { return m_rotation; }
    void setRotation(double a) { m_rotation = a; }
    // Attributes appended to this reference, in order.
    const std::vector<ObjectId>& attributeIds() const { return m_attributes; }
    // Handle of the SEQEND marker that closes the attributes in a DXF file.
    std::uint64_t seqendHandle() const { return m_seqend; }
    // Maps block coordinates to world coordinates.
    Matrix3 blockTransform(const Database& db) const;

    Extents3 geomExtents(const Database& db) const override;
    // The extents of a block of plain entities in block coordinates; none
    // where the block inserts another.
    static std::optional<Extents3> plainBlockExtents(const Database& db, ObjectId block);
    // The extents with the blocks measured by `blocks` (one measure for many references).
    virtual Extents3 geomExtents(const Database& db, BlockExtents& blocks) const;
    void transformBy(const Matrix3& m) override;
    std::unique_ptr<Entity> clone() const override;
    bool explode(const Database& db, std::vector<std::unique_ptr<Entity>>& pieces) const override;
    void remapIds(const IdMap& map) override;
    const char* dxfType() const override { return "INSERT"; }
    void writeDxf(DxfOutput& out, const DxfWriteContext& ctx) const override;

protected:
    BlockReference(ObjectType type, ObjectId block, Point3 position);
    BlockReference(const BlockReference& other);
    void writeInsert(DxfOutput& out, const DxfWriteContext& ctx, int columns, int rows, double dx,
                     double dy) const;

private:
    friend class Database;
    ObjectId m_block;
    Point3 m_position;
    Point3 m_scale{1.0, 1.0, 1.0};
    double m_rotation = 0.0;
    std::vector<ObjectId> m_attributes;
    std::uint64_t m_seqend = 0;
};

class MInsertBlock : public BlockReference
{
public:
    explicit MInsertBlock(ObjectId block = {}, Point3 position = {});
    // The most columns or rows an array holds (a DXF file keeps them in 16 bits).
    static constexpr int kMaxCount = 32767;

    int columns() const { return m_columns; }
    int rows() const { return m_rows; }
    double columnSpacing() const { return m_columnSpacing; }
    double rowSpacing() const { return m_rowSpacing; }
    // Counts below 1 give 1, above kMaxCount kMaxCount.
    void setArray(int columns, int rows, double columnSpacing, double rowSpacing);

    using BlockReference::geomExtents;
    Extents3 geomExtents(const Database& db, BlockExtents& blocks) const override;
    std::unique_ptr<Entity> clone() const override;
    bool explode(const Database& db, std::vector<std::unique_ptr<Entity>>& pieces) const override;
    void writeDxf(DxfOutput& out, const DxfWriteContext& ctx) const override;

private:
    // World offset of one cell of the array from the first.
    Point3 cellOffset(int column, int row) const;
    std::uint16_t m_columns = 1;
    std::uint16_t m_rows = 1;
    double m_columnSpacing = 0.0;
    double m_rowSpacing = 0.0;
};

} // namespace cadhost

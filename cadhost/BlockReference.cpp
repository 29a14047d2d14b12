#include "BlockReference.h"

#include "Database.h"
#include "DxfOutput.h"
#include "DxfWriteContext.h"
#include "SymbolRecords.h"
#include "TextEntities.h"

#include <algorithm>
#include <cmath>

namespace cadhost {

Extents3 BlockExtents::of(ObjectId blockId)
{
    if (const auto it = m_done.find(blockId.handle()); it != m_done.end())
        return it->second;
    // Depth first with a stack of its own: a reference whose block is not yet
    // measured waits until that block is done.
    struct Frame
    {
        ObjectId block;
        const std::vector<ObjectId>* ids;
        size_t next = 0;
        Extents3 ext;
    };
    std::vector<Frame> stack;
    auto enter = [&](ObjectId id) {
        m_done[id.handle()] = Extents3();
        if (const auto* block = m_db.open<BlockRecord>(id))
            stack.push_back({id, &block->entityIds(), 0, Extents3()});
    };
    enter(blockId);
    while (!stack.empty()) {
        Frame& f = stack.back();
        if (f.next == f.ids->size()) {
            m_done[f.block.handle()] = f.ext;
            stack.pop_back();
            continue;
        }
        const auto* e = m_db.open<Entity>((*f.ids)[f.next]);
        if (!e || e->type() == ObjectType::AttributeDefinition) {
            ++f.next;
        } else if (const auto* ref = dynamic_cast<const BlockReference*>(e)) {
            if (!m_done.count(ref->blockId().handle())) {
                enter(ref->blockId());  // f is not used after this
                continue;
            }
            f.ext.add(ref->geomExtents(m_db, *this));
            ++f.next;
        } else {
            f.ext.add(e->geomExtents(m_db));
            ++f.next;
        }
    }
    return m_done[blockId.handle()];
}

BlockReference::BlockReference(ObjectId block, Point3 position)
    : BlockReference(ObjectType::BlockReference, block, position)
{
}

BlockReference::BlockReference(ObjectType type, ObjectId block, Point3 position)
    : Entity(type), m_block(block), m_position(position)
{
}

// A copy refers to the same block but owns no attributes yet.
BlockReference::BlockReference(const BlockReference& other)
    : Entity(other), m_block(other.m_block), m_position(other.m_position), m_scale(other.m_scale),
      m_rotation(other.m_rotation)
{
}

bool BlockReference::setBlockId(ObjectId id)
{
    if (!this->id().isNull())
        return false;
    m_block = id;
    return true;
}

Matrix3 BlockReference::blockTransform(const Database& db) const
{
    Point3 origin;
    if (const auto* block = db.open<BlockRecord>(m_block, true))
        origin = block->origin();
    return Matrix3::translation(m_position) * Matrix3::rotation(m_rotation) *
           Matrix3::scaling(m_scale.x, m_scale.y, m_scale.z) * Matrix3::translation(origin * -1.0);
}

std::optional<Extents3> BlockReference::plainBlockExtents(const Database& db, ObjectId blockId)
{
    static const std::vector<ObjectId> kNone;
    const auto* block = db.open<BlockRecord>(blockId);
    Extents3 inside;
    for (const ObjectId id : block ? block->entityIds() : kNone) {
        const auto* e = db.open<Entity>(id);
        if (!e || e->type() == ObjectType::AttributeDefinition)
            continue;
        if (BlockReference::hasType(e->type()))
            return std::nullopt;
        inside.add(e->geomExtents(db));
    }
    return inside;
}

Extents3 BlockReference::geomExtents(const Database& db) const
{
    // A block of plain entities (an arrowhead, a mark) is measured in place;
    // one that inserts others goes through the measure that follows them.
    const std::optional<Extents3> inside = plainBlockExtents(db, m_block);
    if (!inside) {
        BlockExtents blocks(db);
        return geomExtents(db, blocks);
    }
    Extents3 ext = inside->transformed(blockTransform(db));
    for (ObjectId id : m_attributes)
        if (const auto* a = db.open<Entity>(id))
            ext.add(a->geomExtents(db));
    return ext;
}

Extents3 BlockReference::geomExtents(const Database& db, BlockExtents& blocks) const
{
    Extents3 ext = blocks.of(m_block).transformed(blockTransform(db));
    for (ObjectId id : m_attributes)
        if (const auto* a = db.open<Entity>(id))
            ext.add(a->geomExtents(db));
    return ext;
}

void BlockReference::transformBy(const Matrix3& m)
{
    m_position = m.apply(m_position);
    const Point3 dir = m.applyVector({std::cos(m_rotation), std::sin(m_rotation), 0.0});
    m_rotation = dir.angleXY();
    const double s = m.scaleXY();
    m_scale = m_scale * s;
    if (m.mirrors())
        m_scale.y = -m_scale.y;
}

std::unique_ptr<Entity> BlockReference::clone() const
{
    return std::unique_ptr<Entity>(new BlockReference(*this));
}

bool BlockReference::explode(const Database& db, std::vector<std::unique_ptr<Entity>>& pieces) const
{
    const auto* block = db.open<BlockRecord>(m_block);
    if (!block)
        return false;
    const Matrix3 m = blockTransform(db);
    for (ObjectId id : block->entityIds()) {
        const auto* e = db.open<Entity>(id);
        if (!e || e->type() == ObjectType::AttributeDefinition)
            continue;
        auto piece = e->clone();
        piece->transformBy(m);
        pieces.push_back(std::move(piece));
    }
    // Attributes become plain texts.
    for (ObjectId id : m_attributes) {
        if (const auto* a = db.open<AttributeEntity>(id)) {
            auto text = std::make_unique<TextEntity>();
            text->setTextString(a->textString());
            text->setHeight(a->height());
            text->setWidthFactor(a->widthFactor());
            text->setRotation(a->rotation());
            text->setTextStyleId(a->textStyleId());
            text->setHorizontalMode(a->horizontalMode());
            text->setVerticalMode(a->verticalMode());
            text->setPosition(a->position());
            text->setAlignmentPoint(a->alignmentPoint());
            text->setLayerId(a->layerId());
            text->setColorIndex(a->colorIndex());
            pieces.push_back(std::move(text));
        }
    }
    return true;
}

void BlockReference::remapIds(const IdMap& map)
{
    Entity::remapIds(map);
    m_block = map(m_block);
}

void BlockReference::writeInsert(DxfOutput& out, const DxfWriteContext& ctx, int columns, int rows, double dx,
                                 double dy) const
{
    out.text(100, "AcDbBlockReference");
    if (!m_attributes.empty())
        out.integer(66, 1);
    out.text(2, ctx.recordName(m_block));
    out.point(10, m_position);
    if (m_scale.x != 1.0)
        out.real(41, m_scale.x);
    if (m_scale.y != 1.0)
        out.real(42, m_scale.y);
    if (m_scale.z != 1.0)
        out.real(43, m_scale.z);
    if (m_rotation != 0.0)
        out.real(50, m_rotation * 180.0 / kPi);
    if (columns > 1 || rows > 1) {
        out.integer(70, columns);
        out.integer(71, rows);
        out.real(44, dx);
        out.real(45, dy);
    }
}

void BlockReference::writeDxf(DxfOutput& out, const DxfWriteContext& ctx) const
{
    writeInsert(out, ctx, 1, 1, 0.0, 0.0);
}

MInsertBlock::MInsertBlock(ObjectId block, Point3 position)
    : BlockReference(ObjectType::MInsertBlock, block, position)
{
}

void MInsertBlock::setArray(int columns, int rows, double columnSpacing, double rowSpacing)
{
    m_columns = static_cast<std::uint16_t>(std::clamp(columns, 1, kMaxCount));
    m_rows = static_cast<std::uint16_t>(std::clamp(rows, 1, kMaxCount));
    m_columnSpacing = columnSpacing;
    m_rowSpacing = rowSpacing;
}

Point3 MInsertBlock::cellOffset(int column, int row) const
{
    const double c = std::cos(rotation()), s = std::sin(rotation());
    const double x = column * m_columnSpacing, y = row * m_rowSpacing;
    return {x * c - y * s, x * s + y * c, 0.0};
}

Extents3 MInsertBlock::geomExtents(const Database& db, BlockExtents& blocks) const
{
    const Extents3 one = BlockReference::geomExtents(db, blocks);
    Extents3 ext;
    for (int r = 0; r < m_rows; r += std::max(m_rows - 1, 1))
        for (int c = 0; c < m_columns; c += std::max(m_columns - 1, 1)) {
            ext.add(one.transformed(Matrix3::translation(cellOffset(c, r))));
        }
    return ext;
}

std::unique_ptr<Entity> MInsertBlock::clone() const
{
    return std::make_unique<MInsertBlock>(*this);
}

bool MInsertBlock::explode(const Database& db, std::vector<std::unique_ptr<Entity>>& pieces) const
{
    for (int r = 0; r < m_rows; ++r)
        for (int c = 0; c < m_columns; ++c) {
            BlockReference one(blockId(), position());
            one.setScaleFactors(scaleFactors());
            one.setRotation(rotation());
            std::vector<std::unique_ptr<Entity>> cell;
            if (!one.explode(db, cell))
                return false;
            const Matrix3 m = Matrix3::translation(cellOffset(c, r));
            for (auto& e : cell) {
                e->transformBy(m);
                pieces.push_back(std::move(e));
            }
        }
    return true;
}

void MInsertBlock::writeDxf(DxfOutput& out, const DxfWriteContext& ctx) const
{
    writeInsert(out, ctx, m_columns, m_rows, m_columnSpacing, m_rowSpacing);
}

} // namespace cadhost

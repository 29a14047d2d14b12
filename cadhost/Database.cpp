#include "Database.h"

#include "BlockReference.h"
#include "DimStyle.h"
#include "Dimension.h"
#include "Entity.h"
#include "Group.h"
#include "Layout.h"
#include "LinetypeFile.h"
#include "Notices.h"
#include "SupportPath.h"
#include "SymbolRecords.h"
#include "TextEntities.h"
#include "ViewportEntity.h"

#include <FileStamp.h>
#include <NumberText.h>

#include <algorithm>
#include <atomic>
#include <cwctype>
#include <deque>
#include <iterator>
#include <mutex>
#include <optional>
#include <unordered_set>
#include <utility>

namespace cadhost {

const wchar_t* statusText(DbStatus status)
{
    switch (status) {
    case DbStatus::Ok: return L"ok";
    case DbStatus::FileNotFound: return L"file not found";
    case DbStatus::BadFile: return L"not a readable drawing";
    case DbStatus::NotFound: return L"not found";
    case DbStatus::DuplicateName: return L"duplicate name";
    case DbStatus::InvalidName: return L"invalid name";
    case DbStatus::WrongObject: return L"wrong or erased object";
    case DbStatus::WriteFailed: return L"file could not be written";
    case DbStatus::Truncated: return L"the file ends too early";
    case DbStatus::ReferenceCycle: return L"a block inserts itself";
    case DbStatus::NotFinite: return L"a value is not a finite number";
    case DbStatus::NotRegularFile: return L"not a regular file (a folder, pipe or device)";
    }
    return L"unknown";
}

namespace {

// The characters no symbol name holds besides the control characters.
bool forbiddenInName(wchar_t c)
{
    switch (c) {
    case L'<': case L'>': case L'/': case L'\\': case L'"': case L':': case L';': case L'?': case L',': case L'=':
    case L'`':
        return true;
    default:
        return false;
    }
}

bool validName(const CString& name, bool allowStar)
{
    if (name.IsEmpty() || name.GetLength() > 255)
        return false;
    const std::wstring& s = name.str();
    for (size_t i = 0; i < s.size(); ++i) {
        const wchar_t c = s[i];
        if (c < 32 || forbiddenInName(c))
            return false;
        // "|" only between two parts, as in the names of bound references ("TK|LOGO").
        if (c == L'|' && (i == 0 || i + 1 == s.size()))
            return false;
        if (c == L'*' && !(allowStar && i == 0))
            return false;
    }
    return true;
}

std::wstring upper(const CString& s)
{
    std::wstring u = s.str();
    for (wchar_t& c : u)
        c = static_cast<wchar_t>(std::towupper(static_cast<wint_t>(c)));
    return u;
}

void assign(DbStatus* status, DbStatus value)
{
    if (status)
        *status = value;
}

} // namespace

namespace {

// The first definition mark of each new database: its own range of 2^40 writes.
std::uint64_t firstDefinitionMark()
{
    static std::atomic<std::uint64_t> databases{0};
    return (databases.fetch_add(1, std::memory_order_relaxed) + 1) << 40;
}

} // namespace

Database::Database()
    : m_definitionMark(firstDefinitionMark())
{
    m_objects.emplace_back();  // handle 0 is the null id
    Roots& r = m_roots;
    for (std::uint64_t* h : {&r.blockTable, &r.layerTable, &r.styleTable, &r.ltypeTable, &r.viewTable, &r.ucsTable,
                             &r.vportTable, &r.appidTable, &r.dimstyleTable, &r.rootDict, &r.groupDict, &r.layoutDict,
                             &r.plotStyleDict, &r.plotStyleNormal, &r.appidAcad, &r.vportActive})
        *h = newHandle();
    m_blocks.m_tableId = ObjectId(r.blockTable);
    m_layers.m_tableId = ObjectId(r.layerTable);
    m_textStyles.m_tableId = ObjectId(r.styleTable);
    m_linetypes.m_tableId = ObjectId(r.ltypeTable);
    m_dimStyles.m_tableId = ObjectId(r.dimstyleTable);

    auto linetype = [&](const wchar_t* name, const wchar_t* description) {
        auto lt = std::make_unique<LinetypeRecord>();
        lt->setName(name);
        lt->setDescription(description);
        return addRecord(std::move(lt));
    };
    m_byBlock = linetype(L"ByBlock", L"");
    m_byLayer = linetype(L"ByLayer", L"");
    m_continuous = linetype(L"Continuous", L"Solid line");

    auto zero = std::make_unique<LayerRecord>();
    zero->setName(L"0");
    zero->setLinetypeId(m_continuous);
    m_layerZero = addRecord(std::move(zero));
    auto defpoints = std::make_unique<LayerRecord>();
    defpoints->setName(L"Defpoints");
    defpoints->setLinetypeId(m_continuous);
    defpoints->setPlottable(false);
    addRecord(std::move(defpoints));

    auto standard = std::make_unique<TextStyleRecord>();
    standard->setName(L"Standard");
    m_textstyle = addRecord(std::move(standard));

    auto dimStandard = std::make_unique<DimStyleRecord>();
    dimStandard->setName(L"Standard");
    dimStandard->vars().textStyle = m_textstyle;
    m_dimstyle = addRecord(std::move(dimStandard));

    m_modelLayout = createLayoutRecord(L"Model", true, &m_modelSpace);
    createLayoutRecord(L"Layout1", false, nullptr);
    m_currentLayout = m_modelLayout;

    m_clayer = m_layerZero;
    m_celtype = m_byLayer;
    m_vars[L"LOCALE"] = L"CHS";
}

Database::~Database() = default;

Database::Mark Database::mark() const
{
    Mark m;
    m.handseed = handseed();
    m.tables = {m_layers, m_linetypes, m_textStyles, m_dimStyles, m_blocks};
    m.groups = m_groups.size();
    m.groupsByKey = m_groupsByKey;
    m.liveGroups = m_liveGroups;
    m.layouts = m_layouts.size();
    m.currentLayout = m_currentLayout;
    m.clayer = m_clayer;
    m.textstyle = m_textstyle;
    m.dimstyle = m_dimstyle;
    m.celtype = m_celtype;
    m.cecolor = m_cecolor;
    m.ltscale = m_ltscale;
    m.vars = m_vars;
    m.anonymousCounter = m_anonymousCounter;
    return m;
}

void Database::rollBack(const Mark& m)
{
    if (m.handseed > m_objects.size() || m.tables.size() != 5)
        return;
    ++m_definitionMark;
    m_objects.resize(m.handseed);
    const auto newer = [&](ObjectId id) { return id.handle() >= m.handseed; };
    const auto drop = [&](std::vector<ObjectId>& ids) { std::erase_if(ids, newer); };
    // The spatial indexes may hold the handles gone: they are made again at
    // the next question.
    m_spatial.clear();
    m_spatialQueue.clear();
    for (auto& object : m_objects) {
        if (!object)
            continue;
        object->m_spatial = 0;
        switch (object->type()) {
        case ObjectType::BlockRecord: {
            auto* block = static_cast<BlockRecord*>(object.get());
            drop(block->m_entities);
            drop(block->m_references);
            break;
        }
        case ObjectType::BlockReference:
        case ObjectType::MInsertBlock: {
            auto* ref = static_cast<BlockReference*>(object.get());
            drop(ref->m_attributes);
            if (ref->m_seqend >= m.handseed)
                ref->m_seqend = 0;
            break;
        }
        case ObjectType::Group:
            drop(static_cast<Group*>(object.get())->m_entities);
            break;
        default:
            break;
        }
    }
    SymbolTable* tables[] = {&m_layers, &m_linetypes, &m_textStyles, &m_dimStyles, &m_blocks};
    for (std::size_t i = 0; i < 5; ++i)
        *tables[i] = m.tables[i];
    m_groups.resize(std::min(m_groups.size(), m.groups));
    m_groupsByKey = m.groupsByKey;
    m_liveGroups = m.liveGroups;
    m_layouts.resize(std::min(m_layouts.size(), m.layouts));
    m_currentLayout = m.currentLayout;
    m_clayer = m.clayer;
    m_textstyle = m.textstyle;
    m_dimstyle = m.dimstyle;
    m_celtype = m.celtype;
    m_cecolor = m.cecolor;
    m_ltscale = m.ltscale;
    m_vars = m.vars;
    m_anonymousCounter = m.anonymousCounter;
}

bool Database::drewSince(const Mark& m) const
{
    if (m.handseed == 0)
        return handseed() > 0;
    for (ObjectId layout : layoutIds())
        if (const auto* l = open<Layout>(layout))
            if (!entityIdsAfter(l->blockRecordId(), m.handseed - 1).empty())
                return true;
    return false;
}

std::uint64_t Database::newHandle()
{
    m_objects.emplace_back();
    return m_objects.size() - 1;
}

void Database::wrote(const DbObject& o)
{
    const ObjectType type = o.type();
    if (type == ObjectType::TextStyle || type == ObjectType::DimStyle) {
        ++m_definitionMark;
        return;
    }
    const DbObject* block = &o;
    if (type != ObjectType::BlockRecord) {
        if (!Entity::hasType(type))
            return;
        block = o.m_owner.handle() < m_objects.size() ? m_objects[o.m_owner.handle()].get() : nullptr;
    }
    if (block && block->type() == ObjectType::BlockRecord && static_cast<const BlockRecord*>(block)->isLayout())
        return;
    ++m_definitionMark;
}

ObjectId Database::store(std::unique_ptr<DbObject> object, ObjectId owner)
{
    const ObjectId id(m_objects.size());
    object->m_id = id;
    object->m_owner = owner;
    wrote(*object);
    m_objects.push_back(std::move(object));
    return id;
}

DbObject* Database::object(ObjectId id, bool openErased)
{
    if (id.handle() >= m_objects.size())
        return nullptr;
    DbObject* o = m_objects[id.handle()].get();
    if (!o || (!openErased && o->m_erased))
        return nullptr;
    wrote(*o);
    if (o->m_spatial == 1)
        queueForIndex(*o);
    return o;
}

const DbObject* Database::object(ObjectId id, bool openErased) const
{
    if (id.handle() >= m_objects.size())
        return nullptr;
    const DbObject* o = m_objects[id.handle()].get();
    return o && (openErased || !o->m_erased) ? o : nullptr;
}

void Database::queueForIndex(DbObject& o) const
{
    o.m_spatial = 2;
    m_spatialQueue.push_back(o.id());
}

namespace {

std::uint64_t spatialKey(std::uint64_t block, bool texts)
{
    return 2 * block + (texts ? 1 : 0);
}

// Whether an index of texts holds the kind: texts and dimensions.
bool heldAsText(ObjectType type)
{
    return type == ObjectType::Text || type == ObjectType::MText || type == ObjectType::Dimension;
}

// What an index holds of an entity: its extents, or in an index of texts
// a text's extents and a dimension's text's; no extents for the rest.
Extents3 indexedExtents(const Database& db, const DbObject& o, bool texts)
{
    const auto& entity = static_cast<const Entity&>(o);
    if (!texts)
        return entity.geomExtents(db);
    switch (o.type()) {
    case ObjectType::Text:
    case ObjectType::MText:
        return entity.geomExtents(db);
    case ObjectType::Dimension:
        return static_cast<const Dimension&>(o).textExtents(db);
    default:
        return {};
    }
}

} // namespace

void Database::placeQueued() const
{
    for (const ObjectId id : m_spatialQueue) {
        DbObject* o = id.handle() < m_objects.size() ? m_objects[id.handle()].get() : nullptr;
        if (!o || o->m_spatial != 2)
            continue;
        o->m_spatial = 1;
        for (const bool texts : {false, true}) {
            const auto index = m_spatial.find(spatialKey(o->ownerId().handle(), texts));
            if (index == m_spatial.end())
                continue;
            if (o->m_erased)
                index->second.remove(id);
            else
                index->second.place(id, indexedExtents(*this, *o, texts));
        }
    }
    m_spatialQueue.clear();
}

const SpatialIndex* Database::spatialIndex(ObjectId blockId, bool texts) const
{
    const auto* block = open<BlockRecord>(blockId);
    if (!block)
        return nullptr;
    placeQueued();
    const auto [index, made] = m_spatial.try_emplace(spatialKey(blockId.handle(), texts));
    if (made) {
        index->second.reserve(m_objects.size());
        // An index of texts leaves the rest unwatched (unless another index watches them).
        for (const ObjectId id : block->entityIds()) {
            DbObject* o = m_objects[id.handle()].get();
            if (texts && !heldAsText(o->type()))
                continue;
            o->m_spatial = 1;
            if (!o->m_erased)
                index->second.place(id, indexedExtents(*this, *o, texts));
        }
    }
    return &index->second;
}

std::vector<ObjectId> Database::entityIdsIn(ObjectId blockId, const Extents3& area) const
{
    std::vector<ObjectId> ids;
    if (const SpatialIndex* index = spatialIndex(blockId, false))
        m_examined += index->query(area, ids);
    return ids;
}

std::vector<ObjectId> Database::textIdsIn(ObjectId blockId, const Extents3& area) const
{
    std::vector<ObjectId> ids;
    if (const SpatialIndex* index = spatialIndex(blockId, true))
        m_examined += index->query(area, ids);
    return ids;
}

bool Database::erase(ObjectId id, bool erasing)
{
    DbObject* o = object(id, true);
    if (!o || o->m_erased == erasing)
        return false;
    if (auto* record = dynamic_cast<SymbolRecord*>(o)) {
        SymbolTable* table = tableFor(*record);
        // The standard records and layouts' blocks cannot go.
        if (id == m_layerZero || id == m_byLayer || id == m_byBlock || id == m_continuous || id == m_modelSpace)
            return false;
        if (const auto* block = dynamic_cast<BlockRecord*>(o)) {
            // A layout's block, or a block that references still show, stays.
            if (block->isLayout() || (erasing && !blockReferenceIds(id).empty()))
                return false;
        }
        if (erasing) {
            if (id == m_clayer || id == m_textstyle || id == m_dimstyle || id == m_celtype)
                return false;
            table->hide(record->name());
        } else {
            if (table->has(record->name()))
                return false;
            table->show(record->name(), id);
        }
    }
    // A reference brought back must not make its block insert itself.
    if (const auto* ref = dynamic_cast<const BlockReference*>(o); ref && !erasing) {
        const ObjectId owner = ref->ownerId();
        if (ref->blockId() == owner || blockInserts(ref->blockId(), owner))
            return false;
    }
    o->m_erased = erasing;
    if (o->type() == ObjectType::Group)
        m_liveGroups += erasing ? -1 : 1;
    return true;
}

SymbolTable* Database::tableFor(const SymbolRecord& record)
{
    switch (record.type()) {
    case ObjectType::Layer: return &m_layers;
    case ObjectType::Linetype: return &m_linetypes;
    case ObjectType::TextStyle: return &m_textStyles;
    case ObjectType::DimStyle: return &m_dimStyles;
    case ObjectType::BlockRecord: return &m_blocks;
    default: return nullptr;
    }
}

ObjectId Database::addRecord(std::unique_ptr<SymbolRecord> record, DbStatus* status)
{
    SymbolTable* table = record ? tableFor(*record) : nullptr;
    if (!table) {
        assign(status, DbStatus::WrongObject);
        return {};
    }
    const bool isBlock = record->type() == ObjectType::BlockRecord;
    if (!validName(record->name(), isBlock)) {
        assign(status, DbStatus::InvalidName);
        return {};
    }
    if (table->has(record->name())) {
        assign(status, DbStatus::DuplicateName);
        return {};
    }
    const CString name = record->name();
    if (isBlock) {
        auto* block = static_cast<BlockRecord*>(record.get());
        block->m_beginHandle = newHandle();
        block->m_endHandle = newHandle();
    }
    const ObjectId id = store(std::move(record), table->tableId());
    table->add(name, id);
    assign(status, DbStatus::Ok);
    return id;
}

DbStatus Database::renameRecord(ObjectId id, const CString& newName)
{
    auto* record = open<SymbolRecord>(id);
    if (!record)
        return DbStatus::WrongObject;
    SymbolTable* table = tableFor(*record);
    if (!validName(newName, record->type() == ObjectType::BlockRecord))
        return DbStatus::InvalidName;
    const ObjectId other = table->getAt(newName);
    if (!other.isNull() && other != id)
        return DbStatus::DuplicateName;
    table->hide(record->name());
    record->m_name = newName;
    table->show(newName, id);
    return DbStatus::Ok;
}

std::vector<ObjectId> Database::recordIds(const SymbolTable& table) const
{
    std::vector<ObjectId> ids;
    for (ObjectId id : table.allIds())
        if (object(id))
            ids.push_back(id);
    return ids;
}

DbStatus Database::loadLinetypeFile(const CString& name, const std::filesystem::path& linFile)
{
    const auto file = LinetypeFile::open(findSupportFile(linFile));
    if (!file)
        return DbStatus::FileNotFound;
    const LinetypeDefinition* type = file->find(name);
    if (!type)
        return DbStatus::NotFound;
    if (type->bad)
        return DbStatus::BadFile;
    auto lt = std::make_unique<LinetypeRecord>();
    lt->setName(type->name);
    lt->setDescription(type->description);
    lt->setDashes(type->dashes);
    DbStatus status;
    addRecord(std::move(lt), &status);
    return status;
}

ObjectId Database::currentSpaceId() const
{
    const auto* layout = open<Layout>(m_currentLayout);
    return layout ? layout->blockRecordId() : m_modelSpace;
}

ObjectId Database::appendEntity(ObjectId blockId, std::unique_ptr<Entity> entity, DbStatus* status)
{
    auto* block = open<BlockRecord>(blockId);
    if (!block || !entity || !entity->id().isNull()) {
        assign(status, DbStatus::WrongObject);
        return {};
    }
    if (entity->layerId().isNull() || !open<LayerRecord>(entity->layerId(), true))
        entity->setLayerId(m_clayer);
    if (entity->linetypeId().isNull())
        entity->setLinetypeId(m_celtype);
    if (entity->colorIndex() < 0)
        entity->setColorIndex(m_cecolor);
    // The kind told by the type tag, as the writer does: a dynamic_cast that
    // fails compares type names across the libraries, for every entity.
    const ObjectType type = entity->type();
    if (type == ObjectType::Text || type == ObjectType::AttributeDefinition || type == ObjectType::Attribute) {
        auto* text = static_cast<TextEntity*>(entity.get());
        if (text->textStyleId().isNull())
            text->setTextStyleId(m_textstyle);
    }
    if (type == ObjectType::MText) {
        auto* mtext = static_cast<MTextEntity*>(entity.get());
        if (mtext->textStyleId().isNull())
            mtext->setTextStyleId(m_textstyle);
        if (const auto* style = std::as_const(*this).open<TextStyleRecord>(mtext->textStyleId(), true))
            mtext->setMeasureFactor(style->xScale() > 0.0 ? style->xScale() : 1.0);
    }
    if (type == ObjectType::Dimension) {
        auto* dim = static_cast<Dimension*>(entity.get());
        if (dim->dimensionStyleId().isNull())
            dim->setDimensionStyleId(m_dimstyle);
    }
    ObjectId referenced;
    if (type == ObjectType::BlockReference || type == ObjectType::MInsertBlock) {
        auto* ref = static_cast<BlockReference*>(entity.get());
        if (!open<BlockRecord>(ref->blockId())) {
            assign(status, DbStatus::NotFound);
            return {};
        }
        // A block that inserts itself has endless extents and no picture. Only a
        // layout's block can reach a layout, so references into model space of
        // ordinary blocks need no search.
        const bool searched = !block->isLayout() || open<BlockRecord>(ref->blockId())->isLayout();
        if (ref->blockId() == blockId || (searched && blockInserts(ref->blockId(), blockId))) {
            assign(status, DbStatus::ReferenceCycle);
            return {};
        }
        referenced = ref->blockId();
    }
    if (!entity->valuesFinite(*this)) {
        assign(status, DbStatus::NotFinite);
        return {};
    }
    const ObjectId id = store(std::move(entity), blockId);
    block->m_entities.push_back(id);
    if (m_spatial.count(spatialKey(blockId.handle(), false)) != 0 ||
        (heldAsText(type) && m_spatial.count(spatialKey(blockId.handle(), true)) != 0))
        queueForIndex(*m_objects[id.handle()]);
    if (!referenced.isNull())
        open<BlockRecord>(referenced)->m_references.push_back(id);
    assign(status, DbStatus::Ok);
    return id;
}

ObjectId Database::appendAttribute(ObjectId referenceId, std::unique_ptr<AttributeEntity> attribute)
{
    auto* ref = open<BlockReference>(referenceId);
    if (!ref || !attribute || !attribute->valuesFinite(*this))
        return {};
    if (attribute->layerId().isNull())
        attribute->setLayerId(ref->layerId());
    if (attribute->linetypeId().isNull())
        attribute->setLinetypeId(m_celtype);
    if (attribute->colorIndex() < 0)
        attribute->setColorIndex(m_cecolor);
    if (attribute->textStyleId().isNull())
        attribute->setTextStyleId(m_textstyle);
    if (ref->m_seqend == 0)
        ref->m_seqend = newHandle();
    const ObjectId id = store(std::move(attribute), referenceId);
    open<BlockReference>(referenceId)->m_attributes.push_back(id);
    return id;
}

std::vector<ObjectId> Database::entityIds(ObjectId blockId) const
{
    std::vector<ObjectId> ids;
    if (const auto* block = open<BlockRecord>(blockId, true)) {
        m_examined += block->entityIds().size();
        for (ObjectId id : block->entityIds())
            if (object(id))
                ids.push_back(id);
    }
    return ids;
}

std::vector<ObjectId> Database::entityIdsAfter(ObjectId blockId, std::uint64_t handle) const
{
    std::vector<ObjectId> ids;
    const auto* block = open<BlockRecord>(blockId, true);
    if (!block)
        return ids;
    const std::vector<ObjectId>& all = block->entityIds();
    auto first = all.end();
    while (first != all.begin() && std::prev(first)->handle() > handle)
        --first;
    m_examined += static_cast<std::uint64_t>(all.end() - first);
    for (auto it = first; it != all.end(); ++it)
        if (object(*it))
            ids.push_back(*it);
    return ids;
}

bool Database::blockInserts(ObjectId from, ObjectId to) const
{
    // Searched from both ends in turn: down from `from` through the blocks it
    // inserts, up from `to` through the blocks that insert it. Either search
    // alone decides; the one that runs out first ends both, so appending a
    // reference at either end of a long chain of blocks costs little.
    std::vector<ObjectId> down{from}, up{to};
    std::unordered_set<std::uint64_t> seenDown{from.handle()}, seenUp{to.handle()};
    while (!down.empty() && !up.empty()) {
        const ObjectId block = down.back();
        down.pop_back();
        if (const auto* record = open<BlockRecord>(block, true)) {
            for (ObjectId id : record->entityIds()) {
                const auto* ref = open<BlockReference>(id);
                if (!ref)
                    continue;
                if (ref->blockId() == to)
                    return true;
                if (seenDown.insert(ref->blockId().handle()).second)
                    down.push_back(ref->blockId());
            }
        }
        const ObjectId inserted = up.back();
        up.pop_back();
        if (const auto* record = open<BlockRecord>(inserted, true)) {
            for (ObjectId id : record->referenceIds()) {
                const DbObject* ref = object(id);
                if (!ref)
                    continue;
                if (ref->ownerId() == from)
                    return true;
                if (seenUp.insert(ref->ownerId().handle()).second)
                    up.push_back(ref->ownerId());
            }
        }
    }
    return false;
}

std::vector<ObjectId> Database::blockReferenceIds(ObjectId blockId, bool directOnly) const
{
    std::vector<ObjectId> ids;
    const auto* block = open<BlockRecord>(blockId, true);
    if (!block)
        return ids;
    for (ObjectId id : block->referenceIds()) {
        if (!object(id))
            continue;
        ids.push_back(id);
        if (!directOnly) {
            // References of the blocks that hold this reference.
            const ObjectId owner = object(id)->ownerId();
            const auto* ownerBlock = open<BlockRecord>(owner);
            if (ownerBlock && !ownerBlock->isLayout() && owner != blockId)
                for (ObjectId outer : blockReferenceIds(owner, false))
                    ids.push_back(outer);
        }
    }
    return ids;
}

bool Database::hasAttributeDefinitions(ObjectId blockId) const
{
    const auto* block = open<BlockRecord>(blockId, true);
    if (!block)
        return false;
    for (ObjectId id : block->entityIds())
        if (const DbObject* o = object(id); o && o->type() == ObjectType::AttributeDefinition)
            return true;
    return false;
}

int Database::anonymousBlockCount() const
{
    int n = 0;
    for (ObjectId id : recordIds(m_blocks))
        if (open<BlockRecord>(id)->isAnonymous())
            ++n;
    return n;
}

ObjectId Database::addBlock(const CString& name, Point3 origin, const CString& comments, DbStatus* status)
{
    auto block = std::make_unique<BlockRecord>();
    CString blockName = name;
    if (!name.IsEmpty() && name[0] == L'*') {
        // Anonymous blocks get the next free "*U" number.
        do {
            blockName.Format(L"*U%d", ++m_anonymousCounter);
        } while (m_blocks.has(blockName));
    }
    block->setName(blockName);
    block->setOrigin(origin);
    block->setComments(comments);
    return addRecord(std::move(block), status);
}

ObjectId Database::arrowBlockId(const CString& name) const
{
    if (arrowKindFromName(name) != ArrowKind::UserBlock)
        return {};
    return m_blocks.getAt(name);
}

bool Database::setClayer(ObjectId layer)
{
    if (!open<LayerRecord>(layer))
        return false;
    m_clayer = layer;
    return true;
}

bool Database::setTextstyle(ObjectId style)
{
    if (!std::as_const(*this).open<TextStyleRecord>(style))
        return false;
    m_textstyle = style;
    return true;
}

bool Database::setDimstyle(ObjectId style)
{
    if (!std::as_const(*this).open<DimStyleRecord>(style))
        return false;
    m_dimstyle = style;
    return true;
}

bool Database::setCeltype(ObjectId linetype)
{
    if (!open<LinetypeRecord>(linetype))
        return false;
    m_celtype = linetype;
    return true;
}

bool Database::setCecolor(int aci)
{
    if (aci < 0 || aci > 256)
        return false;
    m_cecolor = aci;
    return true;
}

CString Database::getVar(const CString& name) const
{
    const std::wstring key = upper(name);
    auto recordName = [&](ObjectId id) {
        const auto* r = open<SymbolRecord>(id, true);
        return r ? r->name() : CString();
    };
    if (key == L"CLAYER")
        return recordName(m_clayer);
    if (key == L"TEXTSTYLE")
        return recordName(m_textstyle);
    if (key == L"DIMSTYLE")
        return recordName(m_dimstyle);
    if (key == L"CELTYPE")
        return recordName(m_celtype);
    if (key == L"CTAB") {
        const auto* layout = open<Layout>(m_currentLayout);
        return layout ? layout->name() : CString(L"Model");
    }
    CString text;
    if (key == L"CECOLOR") {
        if (m_cecolor == 256)
            return L"BYLAYER";
        if (m_cecolor == 0)
            return L"BYBLOCK";
        text.Format(L"%d", m_cecolor);
        return text;
    }
    if (key == L"LTSCALE" || key == L"TILEMODE") {
        if (key == L"LTSCALE")
            text.Format(L"%g", m_ltscale);
        else
            text = m_currentLayout == m_modelLayout ? L"1" : L"0";
        return text;
    }
    const auto it = m_vars.find(key);
    return it == m_vars.end() ? CString() : it->second;
}

bool Database::setVar(const CString& name, const CString& value)
{
    const std::wstring key = upper(name);
    if (key == L"LTSCALE") {
        const double v = NumberText::LeadingReal(value.GetString());
        if (v <= 0.0)
            return false;
        m_ltscale = v;
        return true;
    }
    if (key == L"CLAYER")
        return setClayer(m_layers.getAt(value));
    if (key == L"TEXTSTYLE")
        return setTextstyle(m_textStyles.getAt(value));
    if (key == L"DIMSTYLE")
        return setDimstyle(m_dimStyles.getAt(value));
    if (key == L"CELTYPE")
        return setCeltype(m_linetypes.getAt(value));
    if (key == L"CECOLOR" || key == L"CTAB" || key == L"TILEMODE")
        return false;
    if (key.empty())
        return false;
    m_vars[key] = value;
    return true;
}

ObjectId Database::groupId(const CString& name) const
{
    const auto it = m_groupsByKey.find(SymbolTable::key(name));
    if (it != m_groupsByKey.end())
        for (ObjectId id : it->second)
            if (open<Group>(id))
                return id;
    return {};
}

ObjectId Database::addGroup(const CString& name, DbStatus* status)
{
    if (!validName(name, true)) {
        assign(status, DbStatus::InvalidName);
        return {};
    }
    if (!groupId(name).isNull()) {
        assign(status, DbStatus::DuplicateName);
        return {};
    }
    auto group = std::make_unique<Group>();
    group->m_name = name;
    const ObjectId id = store(std::move(group), ObjectId(m_roots.groupDict));
    m_groups.push_back(id);
    m_groupsByKey[SymbolTable::key(name)].push_back(id);
    ++m_liveGroups;
    assign(status, DbStatus::Ok);
    return id;
}

std::vector<ObjectId> Database::groupIds() const
{
    std::vector<ObjectId> ids;
    for (ObjectId id : m_groups)
        if (object(id))
            ids.push_back(id);
    return ids;
}

ObjectId Database::createLayoutRecord(const CString& name, bool model, ObjectId* blockId)
{
    CString blockName = model ? CString(L"*Model_Space") : CString(L"*Paper_Space");
    for (int n = 0; m_blocks.has(blockName); ++n)
        blockName.Format(L"*Paper_Space%d", n);
    auto block = std::make_unique<BlockRecord>();
    block->setName(blockName);
    const ObjectId bid = addRecord(std::move(block));
    auto layout = std::make_unique<Layout>();
    layout->m_name = name;
    layout->m_block = bid;
    layout->m_model = model;
    layout->m_tabOrder = model ? 0 : static_cast<int>(m_layouts.size());
    const ObjectId lid = store(std::move(layout), ObjectId(m_roots.layoutDict));
    m_layouts.push_back(lid);
    open<BlockRecord>(bid)->m_layout = lid;
    if (!model) {
        // The overall viewport shows the sheet itself.
        auto* l = open<Layout>(lid);
        auto vp = std::make_unique<ViewportEntity>();
        const Point3 c{l->paperWidth() / 2.0, l->paperHeight() / 2.0, 0.0};
        vp->setCenterPoint(c);
        vp->setWidth(l->paperWidth() * 1.1);
        vp->setHeight(l->paperHeight() * 1.1);
        vp->setViewCenter(c);
        vp->setViewHeight(l->paperHeight() * 1.1);
        vp->setNumber(1);
        vp->setOn(true);
        vp->setLayerId(m_layerZero);
        vp->setLinetypeId(m_byLayer);
        vp->setColorIndex(256);
        const ObjectId vid = store(std::move(vp), bid);
        open<BlockRecord>(bid)->m_entities.push_back(vid);
        open<Layout>(lid)->m_overallViewport = vid;
    }
    if (blockId)
        *blockId = bid;
    return lid;
}

std::vector<ObjectId> Database::layoutIds() const
{
    std::vector<ObjectId> ids;
    for (ObjectId id : m_layouts)
        if (object(id))
            ids.push_back(id);
    return ids;
}

ObjectId Database::layoutId(const CString& name) const
{
    const std::wstring key = SymbolTable::key(name);
    for (ObjectId id : layoutIds())
        if (SymbolTable::key(open<Layout>(id)->name()) == key)
            return id;
    return {};
}

bool Database::setCurrentLayout(const CString& name)
{
    const ObjectId id = layoutId(name);
    if (id.isNull())
        return false;
    m_currentLayout = id;
    return true;
}

ObjectId Database::createLayout(const CString& name, ObjectId* blockId)
{
    if (!validName(name, false) || !layoutId(name).isNull())
        return {};
    return createLayoutRecord(name, false, blockId);
}

ObjectId Database::copyLayout(const CString& sourceName, const CString& newName)
{
    const ObjectId src = layoutId(sourceName);
    const auto* source = open<Layout>(src);
    if (!source || source->isModel())
        return {};
    ObjectId block;
    const ObjectId id = createLayout(newName, &block);
    if (id.isNull())
        return {};
    auto* copy = open<Layout>(id);
    source = open<Layout>(src);
    copy->m_paperWidth = source->m_paperWidth;
    copy->m_paperHeight = source->m_paperHeight;
    std::copy(std::begin(source->m_margins), std::end(source->m_margins), copy->m_margins);
    for (ObjectId eid : entityIds(source->blockRecordId())) {
        if (eid == source->overallViewportId())
            continue;
        auto clone = open<Entity>(eid)->clone();
        appendEntity(block, std::move(clone));
    }
    return id;
}

CString Database::nextLayoutName() const
{
    CString name;
    for (int n = 1;; ++n) {
        name.Format(L"Layout%d", n);
        if (layoutId(name).isNull())
            return name;
    }
}

ObjectId Database::importRecord(const Database& source, ObjectId sourceId, ImportState& state)
{
    if (sourceId.isNull())
        return {};
    std::map<std::uint64_t, ObjectId>& done = state.done;
    if (const auto it = done.find(sourceId.handle()); it != done.end())
        return it->second;
    const auto* record = source.open<SymbolRecord>(sourceId, true);
    if (!record)
        return {};
    ObjectId id;
    switch (record->type()) {
    case ObjectType::Layer: id = m_layers.getAt(record->name()); break;
    case ObjectType::Linetype: id = m_linetypes.getAt(record->name()); break;
    case ObjectType::TextStyle: id = m_textStyles.getAt(record->name()); break;
    case ObjectType::DimStyle: id = m_dimStyles.getAt(record->name()); break;
    case ObjectType::BlockRecord: id = m_blocks.getAt(record->name()); break;
    default: break;
    }
    const auto* sourceBlock = dynamic_cast<const BlockRecord*>(record);
    if (sourceBlock && (sourceBlock->isLayout() || sourceBlock->isAnonymous()))
        id = ObjectId{};  // anonymous blocks always come in as new ones
    if (!id.isNull() && !(sourceBlock && sourceBlock->isLayout())) {
        done[sourceId.handle()] = id;
        return id;
    }
    auto map = [&](ObjectId other) { return importRecord(source, other, state); };
    switch (record->type()) {
    case ObjectType::Layer: {
        auto copy = std::make_unique<LayerRecord>(*static_cast<const LayerRecord*>(record));
        copy->setName(record->name());
        copy->setLinetypeId(map(copy->linetypeId()));
        id = addRecord(std::move(copy));
        break;
    }
    case ObjectType::Linetype: {
        auto copy = std::make_unique<LinetypeRecord>(*static_cast<const LinetypeRecord*>(record));
        copy->setName(record->name());
        id = addRecord(std::move(copy));
        break;
    }
    case ObjectType::TextStyle: {
        auto copy = std::make_unique<TextStyleRecord>(*static_cast<const TextStyleRecord*>(record));
        copy->setName(record->name());
        id = addRecord(std::move(copy));
        break;
    }
    case ObjectType::DimStyle: {
        auto copy = std::make_unique<DimStyleRecord>(*static_cast<const DimStyleRecord*>(record));
        copy->setName(record->name());
        copy->vars().textStyle = map(copy->vars().textStyle);
        id = addRecord(std::move(copy));
        break;
    }
    case ObjectType::BlockRecord: {
        if (sourceBlock->isLayout())
            return {};
        // The contents follow (copyEntities), before the reference that asked for the block.
        id = addBlock(sourceBlock->name(), sourceBlock->origin(), sourceBlock->comments());
        done[sourceId.handle()] = id;
        if (!id.isNull())
            state.blocksToCopy.push_back({sourceId, id});
        return id;
    }
    default: break;
    }
    done[sourceId.handle()] = id;
    return id;
}

void Database::copyEntities(const Database& source, ObjectId sourceBlock, ObjectId destBlock,
                            const Matrix3* transform, ImportState& state)
{
    auto map = [&](ObjectId other) { return importRecord(source, other, state); };
    // Depth first with a stack of its own, however deep blocks nest: a copied
    // reference whose block came in new waits until that block's contents are
    // copied, then is appended.
    struct Frame
    {
        ObjectId from, to;
        std::vector<ObjectId> ids;
        size_t next = 0;
        std::unique_ptr<Entity> waiting;
        ObjectId waitingSource;
    };
    std::vector<Frame> stack;
    stack.push_back({sourceBlock, destBlock, source.entityIds(sourceBlock), 0, nullptr, ObjectId()});
    auto append = [&](std::unique_ptr<Entity> copy, ObjectId eid, ObjectId to, bool transformed) {
        const ObjectId newId = appendEntity(to, std::move(copy));
        const auto* ref = source.open<BlockReference>(eid);
        if (!ref || newId.isNull())
            return;
        for (ObjectId aid : ref->attributeIds()) {
            if (const auto* a = source.open<AttributeEntity>(aid)) {
                std::unique_ptr<AttributeEntity> attr(static_cast<AttributeEntity*>(a->clone().release()));
                attr->remapIds(map);
                if (transformed)
                    attr->transformBy(*transform);
                appendAttribute(newId, std::move(attr));
            }
        }
    };
    while (!stack.empty()) {
        Frame& f = stack.back();
        const bool top = stack.size() == 1;
        const bool transformed = transform && top;  // nested blocks keep their own coordinates
        if (f.waiting) {
            append(std::move(f.waiting), f.waitingSource, f.to, transformed);
            f.waiting.reset();
            continue;
        }
        if (f.next == f.ids.size()) {
            stack.pop_back();
            continue;
        }
        const ObjectId eid = f.ids[f.next++];
        const auto* e = source.open<Entity>(eid);
        if (!e || e->type() == ObjectType::Viewport)
            continue;
        auto copy = e->clone();
        copy->remapIds(map);
        if (transformed)
            copy->transformBy(*transform);
        if (state.blocksToCopy.empty()) {
            append(std::move(copy), eid, f.to, transformed);
            continue;
        }
        f.waiting = std::move(copy);
        f.waitingSource = eid;
        std::vector<std::pair<ObjectId, ObjectId>> blocks;
        blocks.swap(state.blocksToCopy);
        for (auto it = blocks.rbegin(); it != blocks.rend(); ++it)
            stack.push_back({it->first, it->second, source.entityIds(it->first), 0, nullptr, ObjectId()});
    }
}

ObjectId Database::insertBlock(const CString& destName, const Database& source, const CString& sourceBlock,
                               DbStatus* status)
{
    const ObjectId src = source.blocks().getAt(sourceBlock);
    const auto* block = source.open<BlockRecord>(src);
    if (!block) {
        assign(status, DbStatus::NotFound);
        return {};
    }
    const ObjectId existing = m_blocks.getAt(destName);
    if (!existing.isNull()) {
        assign(status, DbStatus::DuplicateName);
        return {};
    }
    DbStatus st;
    const ObjectId id = addBlock(destName, block->isLayout() ? Point3{} : block->origin(), block->comments(), &st);
    if (id.isNull()) {
        assign(status, st);
        return {};
    }
    ImportState state;
    state.done[src.handle()] = id;
    copyEntities(source, src, id, nullptr, state);
    assign(status, DbStatus::Ok);
    return id;
}

DbStatus Database::insertDatabase(const Database& source, const Matrix3& transform)
{
    ImportState state;
    copyEntities(source, source.modelSpaceId(), m_modelSpace, &transform, state);
    return DbStatus::Ok;
}

namespace {

bool sameFile(const std::filesystem::path& a, const std::filesystem::path& b)
{
    std::error_code ec;
    if (std::filesystem::equivalent(a, b, ec))
        return true;
    return std::filesystem::weakly_canonical(a, ec) == std::filesystem::weakly_canonical(b, ec);
}

// Drawings read as external references, kept while their file is unchanged,
// so that a title block attached to every new drawing is read once. A kept
// drawing is only copied from, under the mutex: copying counts its reads.
struct KeptXref
{
    std::filesystem::path file;
    FileStamp stamp;
    std::vector<std::string> leftOut;
    std::unique_ptr<Database> drawing;
};

constexpr size_t kKeptXrefs = 4;

// What reading the file left out, told at every attach as reading tells it.
void tellLeftOut(const KeptXref& read)
{
    for (const std::string& line : read.leftOut)
        notice(CString::FromUtf8(read.file.string() + ": " + line + "\n"));
}

std::mutex& keptXrefMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::deque<KeptXref>& keptXrefs()
{
    static std::deque<KeptXref> kept;
    return kept;
}

} // namespace

ObjectId Database::attachXref(const CString& name, const std::filesystem::path& path, DbStatus* status)
{
    // Attaching a reference again reuses its definition; the name stays bound
    // to the first file.
    if (const ObjectId existing = m_blocks.getAt(name); !existing.isNull()) {
        const auto* block = open<BlockRecord>(existing);
        if (block && block->isFromExternalReference() &&
            sameFile(std::filesystem::path(block->xrefPath().ToUtf8()), drawingFilePath(path))) {
            assign(status, DbStatus::Ok);
            return existing;
        }
        assign(status, DbStatus::DuplicateName);
        return {};
    }
    const std::filesystem::path file = drawingFilePath(path);
    // Stamped before it is read: a file changed while being read is read again next time.
    const std::optional<FileStamp> stamp = StampOf(file);
    const std::lock_guard<std::mutex> lock(keptXrefMutex());
    std::deque<KeptXref>& kept = keptXrefs();
    auto at = std::find_if(kept.begin(), kept.end(), [&](const KeptXref& k) { return k.file == file; });
    if (at == kept.end() || !stamp || at->stamp != *stamp) {
        if (at != kept.end())
            kept.erase(at);
        KeptXref read{file, stamp.value_or(FileStamp{}), {}, std::make_unique<Database>()};
        ReadResult result = read.drawing->readDrawing(path);
        read.leftOut = std::move(result.leftOut);
        if (result.status != DbStatus::Ok) {
            tellLeftOut(read);
            assign(status, result.status);
            return {};
        }
        kept.push_front(std::move(read));
        if (kept.size() > kKeptXrefs)
            kept.pop_back();
        at = kept.begin();
    }
    tellLeftOut(*at);
    const ObjectId id = insertBlock(name, *at->drawing, L"*Model_Space", status);
    if (auto* block = open<BlockRecord>(id))
        block->m_xrefPath = CString(file.string());
    return id;
}

} // namespace cadhost

#include "DxfWriter.h"

#include "BlockReference.h"
#include "CurveEntities.h"
#include "Database.h"
#include "DimStyle.h"
#include "Dimension.h"
#include "DxfOutput.h"
#include "Group.h"
#include "Layout.h"
#include "SymbolRecords.h"
#include "TextEntities.h"
#include "ViewportEntity.h"

#include <Invariant.h>

#include <algorithm>
#include <cmath>
#include <cwctype>
#include <cstdio>
#include <exception>
#include <system_error>
#include <thread>

namespace cadhost {

// A block the writer adds: an arrow head keeps its geometry; a dimension's
// picture is rendered again when written, so that a large drawing never holds
// all pictures at once. The entities' handles follow firstHandle.
struct DxfWriter::DerivedBlock
{
    std::string name;
    std::uint64_t record = 0, begin = 0, end = 0;
    bool anonymous = true;
    std::vector<std::unique_ptr<Entity>> entities;
    const Dimension* dimension = nullptr;
    Extents3 pictureExtents;
    std::uint64_t firstHandle = 0;
};

namespace {

const std::string kEmpty;

std::wstring upper(const CString& s)
{
    std::wstring u = s.str();
    for (wchar_t& c : u)
        c = static_cast<wchar_t>(std::towupper(static_cast<wint_t>(c)));
    return u;
}

void tableHead(DxfOutput& out, const char* name, std::uint64_t handle, size_t count)
{
    out.text(0, "TABLE");
    out.text(2, name);
    out.handle(5, handle);
    out.handle(330, 0);
    out.text(100, "AcDbSymbolTable");
    out.integer(70, static_cast<long long>(count));
}

void recordHead(DxfOutput& out, const char* type, std::uint64_t handle, std::uint64_t owner, const char* subclass)
{
    out.text(0, type);
    out.handle(5, handle);
    out.handle(330, owner);
    out.text(100, "AcDbSymbolTableRecord");
    out.text(100, subclass);
}

// Unit arrow heads: tip at the origin, pointing along +X, size 1.
std::vector<std::unique_ptr<Entity>> arrowGeometry(ArrowKind kind)
{
    std::vector<std::unique_ptr<Entity>> out;
    auto pl = std::make_unique<PolylineEntity>();
    switch (kind) {
    case ArrowKind::Oblique:
    case ArrowKind::ArchTick:
        pl->addVertex({-0.5, -0.5, 0});
        pl->addVertex({0.5, 0.5, 0});
        if (kind == ArrowKind::ArchTick)
            pl->setConstantWidth(0.15);
        break;
    case ArrowKind::Dot:
    case ArrowKind::DotSmall: {
        const double r = kind == ArrowKind::Dot ? 0.25 : 0.125;
        pl->addVertex({-r / 2.0, 0, 0}, 1.0);
        pl->addVertex({r / 2.0, 0, 0}, 1.0);
        pl->setClosed(true);
        pl->setConstantWidth(r);
        break;
    }
    default: break;
    }
    out.push_back(std::move(pl));
    return out;
}

// The number of entities and the extents of a dimension's picture.
struct PictureSummary
{
    size_t count = 0;
    Extents3 extents;
};

// Renders every dimension's picture once to learn its size and extents.
// Rendering only reads the database, so a drawing with many dimensions
// spreads the work over a few threads. A block a picture inserts (a user
// arrowhead) may hold dimensions, whose measure keeps their pictures: such
// a picture is measured on this thread once the others are done.
std::vector<PictureSummary> summarizePictures(const Database& db, const std::vector<const Dimension*>& dims)
{
    std::vector<PictureSummary> out(dims.size());
    std::vector<char> deferred(dims.size(), 0);
    const auto measure = [&](size_t i, bool apart) {
        const auto pieces = dims[i]->renderGeometry(db);
        if (apart)
            for (const auto& piece : pieces)
                if (BlockReference::hasType(piece->type())) {
                    deferred[i] = 1;
                    return;
                }
        for (const auto& piece : pieces) {
            out[i].extents.add(piece->geomExtents(db));
            ++out[i].count;
        }
    };
    const auto summarize = [&](size_t from, size_t to) {
        for (size_t i = from; i < to; ++i)
            measure(i, true);
    };
    constexpr size_t kPerThread = 2000;
    constexpr size_t kMaxThreads = 4;
    const size_t cores = std::max(1u, std::thread::hardware_concurrency());
    const size_t parts = std::clamp<size_t>(dims.size() / kPerThread, 1, std::min(cores, kMaxThreads));
    const size_t step = (dims.size() + parts - 1) / parts;
    std::vector<std::exception_ptr> errors(parts);
    const auto part = [&](size_t k) {
        try {
            summarize(k * step, std::min(dims.size(), (k + 1) * step));
        } catch (...) {
            errors[k] = std::current_exception();
        }
    };
    std::vector<std::thread> workers;
    for (size_t k = 1; k < parts; ++k) {
        try {
            workers.emplace_back(part, k);
        } catch (const std::system_error&) {
            part(k);  // no thread to be had: this part here
        }
    }
    part(0);
    for (std::thread& t : workers)
        t.join();
    for (const std::exception_ptr& e : errors)
        if (e)
            std::rethrow_exception(e);
    for (size_t i = 0; i < dims.size(); ++i)
        if (deferred[i])
            measure(i, false);
    return out;
}

} // namespace

DxfWriter::DxfWriter(const Database& db) : m_db(db) {}
DxfWriter::~DxfWriter() = default;

const std::string& DxfWriter::recordName(ObjectId id) const
{
    const auto it = m_names.find(id.handle());
    return it == m_names.end() ? kEmpty : it->second;
}

const std::string& DxfWriter::tableRecordName(ObjectId id) const
{
    const auto it = m_names.find(id.handle());
    BOXGIRDER_INVARIANT(it != m_names.end(), "every record of the tables and every current record has a name");
    return it->second;
}

std::uint64_t DxfWriter::recordHandle(ObjectId id) const
{
    return m_names.count(id.handle()) ? id.handle() : 0;
}

std::string DxfWriter::dimensionBlockName(ObjectId dimension) const
{
    const auto it = m_dimBlocks.find(dimension.handle());
    return it == m_dimBlocks.end() ? std::string() : m_derived[it->second]->name;
}

std::uint64_t DxfWriter::arrowBlockHandle(const CString& name) const
{
    if (name.IsEmpty())
        return 0;
    const auto it = m_arrowBlocks.find(upper(name));
    if (it != m_arrowBlocks.end())
        return it->second;
    return recordHandle(m_db.arrowBlockId(name));
}

void DxfWriter::prepare()
{
    m_nextHandle = m_db.handseed();
    for (const SymbolTable* table :
         {&m_db.layers(), &m_db.linetypes(), &m_db.textStyles(), &m_db.dimStyles(), &m_db.blocks()})
        for (ObjectId id : m_db.recordIds(*table))
            m_names[id.handle()] = dxfString(m_db.open<SymbolRecord>(id)->name());

    // The paper layout shown in the ENTITIES section owns "*Paper_Space"; the
    // other sheets' blocks are renamed *Paper_Space0, 1 ... in tab order.
    std::vector<const Layout*> papers;
    for (ObjectId lid : m_db.layoutIds())
        if (const auto* l = m_db.open<Layout>(lid); !l->isModel())
            papers.push_back(l);
    std::stable_sort(papers.begin(), papers.end(),
                     [](const Layout* a, const Layout* b) { return a->tabOrder() < b->tabOrder(); });
    const Layout* active = nullptr;
    if (const auto* cur = m_db.open<Layout>(m_db.currentLayoutId()); cur && !cur->isModel())
        active = cur;
    else if (!papers.empty())
        active = papers.front();
    int n = 0;
    for (const Layout* l : papers) {
        const std::uint64_t h = l->blockRecordId().handle();
        if (l == active) {
            m_names[h] = "*Paper_Space";
            m_activePaperBlock = h;
        } else {
            m_names[h] = "*Paper_Space" + std::to_string(n++);
        }
    }

    // Built-in arrow heads that styles or dimensions name.
    auto useArrow = [&](const CString& name) {
        const ArrowKind kind = arrowKindFromName(name);
        if (kind == ArrowKind::ClosedFilled || kind == ArrowKind::UserBlock)
            return;
        const std::wstring key = upper(name);
        if (m_arrowBlocks.count(key))
            return;
        const CString blockName(arrowBlockName(kind));
        const ObjectId existing = m_db.blocks().getAt(blockName);
        if (!existing.isNull()) {
            m_arrowBlocks[key] = existing.handle();
            return;
        }
        for (const auto& d : m_derived)
            if (!d->anonymous && d->name == dxfString(blockName)) {
                m_arrowBlocks[key] = d->record;
                return;
            }
        auto block = std::make_unique<DerivedBlock>();
        block->name = dxfString(blockName);
        block->anonymous = false;
        block->record = next();
        block->begin = next();
        block->end = next();
        block->entities = arrowGeometry(kind);
        block->firstHandle = m_nextHandle;
        for (auto& e : block->entities) {
            e->setLayerId(m_db.layerZero());
            e->setLinetypeId(m_db.byBlockLinetype());
            e->setColorIndex(kColorByBlock);
            next();
        }
        m_arrowBlocks[key] = block->record;
        m_names[block->record] = block->name;
        m_derived.push_back(std::move(block));
    };
    for (ObjectId id : m_db.recordIds(m_db.dimStyles())) {
        const auto* style = m_db.open<DimStyleRecord>(id);
        useArrow(style->vars().arrowBlock);
        useArrow(style->vars().leaderArrowBlock);
    }
    std::vector<const Dimension*> dims;
    for (std::uint64_t h = 1; h < m_db.handseed(); ++h) {
        const DbObject* object = m_db.object(ObjectId(h));
        if (!object || object->type() != ObjectType::Dimension)
            continue;
        const auto* dim = static_cast<const Dimension*>(object);
        if (!m_db.open<BlockRecord>(dim->ownerId()))
            continue;
        dims.push_back(dim);
        if (const DimOverrides* o = dim->overrides()) {
            if (o->arrowBlock)
                useArrow(*o->arrowBlock);
            if (o->leaderArrowBlock)
                useArrow(*o->leaderArrowBlock);
        }
    }
    // One anonymous block per dimension holds its picture.
    m_names.reserve(m_names.size() + dims.size());
    m_dimBlocks.reserve(dims.size());
    m_derived.reserve(m_derived.size() + dims.size());
    const std::vector<PictureSummary> pictures = summarizePictures(m_db, dims);
    int counter = 0;
    for (size_t i = 0; i < dims.size(); ++i) {
        const Dimension* dim = dims[i];
        auto block = std::make_unique<DerivedBlock>();
        do {
            ++counter;
        } while (m_db.blocks().has(CString(L"*D" + std::to_wstring(counter))));
        block->name = "*D" + std::to_string(counter);
        block->record = next();
        block->begin = next();
        block->end = next();
        block->dimension = dim;
        block->firstHandle = m_nextHandle;
        block->pictureExtents = pictures[i].extents;
        m_nextHandle += pictures[i].count;
        m_names[block->record] = block->name;
        m_dimBlocks[dim->id().handle()] = m_derived.size();
        m_derived.push_back(std::move(block));
    }
}

std::string DxfWriter::write()
{
    DxfOutput out;
    writeAll(out);
    return std::move(out.buffer());
}

int DxfWriter::write(int fd)
{
    DxfOutput out(fd);
    writeAll(out);
    out.flush();
    return out.error();
}

void DxfWriter::writeAll(DxfOutput& out)
{
    prepare();
    writeHeader(out);
    writeClasses(out);
    writeTables(out);
    writeBlocks(out);
    writeEntities(out);
    writeObjects(out);
    out.text(0, "EOF");
}

void DxfWriter::writeHeader(DxfOutput& out)
{
    Extents3 ext;
    BlockExtents blocks(m_db);  // each block measured once, however many references show it
    for (ObjectId id : m_db.open<BlockRecord>(m_db.modelSpaceId())->entityIds()) {
        const auto* e = m_db.open<Entity>(id);
        if (!e)
            continue;
        if (const auto* ref = dynamic_cast<const BlockReference*>(e))
            ext.add(ref->geomExtents(m_db, blocks));
        else if (e->type() != ObjectType::Dimension)
            ext.add(e->geomExtents(m_db));
        else if (const auto it = m_dimBlocks.find(id.handle()); it != m_dimBlocks.end()) {
            ext.add(m_derived[it->second]->pictureExtents);
        } else {
            ext.add(e->geomExtents(m_db));
        }
    }
    if (!ext.isValid())
        ext = Extents3({}, {});
    auto var = [&](const char* name) { out.text(9, name); };
    out.text(0, "SECTION");
    out.text(2, "HEADER");
    var("$ACADVER");
    out.text(1, "AC1021");
    var("$ACADMAINTVER");
    out.integer(70, 25);
    var("$DWGCODEPAGE");
    out.text(3, "ANSI_936");
    var("$INSBASE");
    out.point(10, {});
    var("$EXTMIN");
    out.point(10, ext.minPoint());
    var("$EXTMAX");
    out.point(10, ext.maxPoint());
    var("$LIMMIN");
    out.point2d(10, {});
    var("$LIMMAX");
    out.point2d(10, {420.0, 297.0, 0.0});
    // Not every reader applies the global scale: the line types carry it.
    var("$LTSCALE");
    out.real(40, 1.0);
    var("$TEXTSTYLE");
    out.text(7, tableRecordName(m_db.textstyle()));
    var("$CLAYER");
    out.text(8, tableRecordName(m_db.clayer()));
    var("$CELTYPE");
    out.text(6, tableRecordName(m_db.celtype()));
    var("$CECOLOR");
    out.integer(62, m_db.cecolor());
    var("$DIMSTYLE");
    out.text(2, tableRecordName(m_db.dimstyle()));
    // The current style's variables, as AutoCAD keeps them. Readers that
    // regenerate dimensions from these alone (LibreCAD ignores styles and the
    // dimension's block) then show the dimensions of that style as we draw them.
    if (const auto* current = m_db.open<DimStyleRecord>(m_db.dimstyle())) {
        for (size_t i = 0; i < static_cast<size_t>(DimVar::Count); ++i) {
            const auto v = static_cast<DimVar>(i);
            const DimVarInfo& info = dimVarInfo(v);
            out.text(9, std::string("$") + info.name);
            if (info.integer)
                out.integer(70, current->vars().getInt(v));
            else
                out.real(40, current->vars().get(v));
        }
    }
    var("$LUNITS");
    out.integer(70, 2);
    var("$AUNITS");
    out.integer(70, 0);
    var("$HANDSEED");
    out.handle(5, m_nextHandle);
    var("$TILEMODE");
    out.integer(70, m_db.currentLayoutId() == m_db.modelLayoutId() ? 1 : 0);
    var("$MEASUREMENT");
    out.integer(70, 1);
    var("$INSUNITS");
    out.integer(70, 4);
    var("$PROXYGRAPHICS");
    out.integer(70, 1);
    out.text(0, "ENDSEC");
}

void DxfWriter::writeClasses(DxfOutput& out)
{
    out.text(0, "SECTION");
    out.text(2, "CLASSES");
    struct Cls
    {
        const char *dxf, *cpp;
    };
    for (const Cls& c : {Cls{"ACDBDICTIONARYWDFLT", "AcDbDictionaryWithDefault"},
                         Cls{"ACDBPLACEHOLDER", "AcDbPlaceHolder"}, Cls{"LAYOUT", "AcDbLayout"}}) {
        out.text(0, "CLASS");
        out.text(1, c.dxf);
        out.text(2, c.cpp);
        out.text(3, "ObjectDBX Classes");
        out.integer(90, 0);
        out.integer(91, 0);
        out.integer(280, 0);
        out.integer(281, 0);
    }
    out.text(0, "ENDSEC");
}

void DxfWriter::writeTables(DxfOutput& out)
{
    const Database::Roots& r = m_db.roots();
    out.text(0, "SECTION");
    out.text(2, "TABLES");

    tableHead(out, "VPORT", r.vportTable, 1);
    recordHead(out, "VPORT", r.vportActive, r.vportTable, "AcDbViewportTableRecord");
    out.text(2, "*Active");
    out.integer(70, 0);
    out.point2d(10, {});
    out.point2d(11, {1.0, 1.0, 0.0});
    out.point2d(12, {210.0, 148.5, 0.0});
    out.point2d(13, {});
    out.point2d(14, {10.0, 10.0, 0.0});
    out.point2d(15, {10.0, 10.0, 0.0});
    out.point(16, {0.0, 0.0, 1.0});
    out.point(17, {});
    out.real(40, 297.0);
    out.real(41, 1.414);
    out.real(42, 50.0);
    out.real(43, 0.0);
    out.real(44, 0.0);
    out.real(50, 0.0);
    out.real(51, 0.0);
    out.integer(71, 0);
    out.integer(72, 100);
    out.integer(73, 1);
    out.integer(74, 3);
    out.integer(75, 0);
    out.integer(76, 0);
    out.integer(77, 0);
    out.integer(78, 0);
    out.text(0, "ENDTAB");

    const auto ltypes = m_db.recordIds(m_db.linetypes());
    tableHead(out, "LTYPE", r.ltypeTable, ltypes.size());
    for (ObjectId id : ltypes) {
        const auto* lt = m_db.open<LinetypeRecord>(id);
        BOXGIRDER_INVARIANT(lt, "a table holds records of its own kind");
        recordHead(out, "LTYPE", id.handle(), r.ltypeTable, "AcDbLinetypeTableRecord");
        out.text(2, tableRecordName(id));
        out.integer(70, 0);
        out.text(3, lt->description());
        out.integer(72, 65);
        out.integer(73, static_cast<long long>(lt->dashes().size()));
        const double scale = m_db.ltscale();
        out.real(40, lt->patternLength() * scale);
        for (double d : lt->dashes()) {
            out.real(49, d * scale);
            out.integer(74, 0);
        }
    }
    out.text(0, "ENDTAB");

    const auto layers = m_db.recordIds(m_db.layers());
    tableHead(out, "LAYER", r.layerTable, layers.size());
    for (ObjectId id : layers) {
        const auto* layer = m_db.open<LayerRecord>(id);
        BOXGIRDER_INVARIANT(layer, "a table holds records of its own kind");
        recordHead(out, "LAYER", id.handle(), r.layerTable, "AcDbLayerTableRecord");
        out.text(2, tableRecordName(id));
        out.integer(70, layer->isFrozen() ? 1 : 0);
        out.integer(62, layer->colorIndex());
        const std::string& lt = recordName(layer->linetypeId());
        out.text(6, lt.empty() ? std::string("Continuous") : lt);
        if (!layer->isPlottable())
            out.integer(290, 0);
        out.integer(370, -3);
        out.handle(390, r.plotStyleNormal);
    }
    out.text(0, "ENDTAB");

    const auto styles = m_db.recordIds(m_db.textStyles());
    tableHead(out, "STYLE", r.styleTable, styles.size());
    for (ObjectId id : styles) {
        const auto* st = m_db.open<TextStyleRecord>(id);
        BOXGIRDER_INVARIANT(st, "a table holds records of its own kind");
        recordHead(out, "STYLE", id.handle(), r.styleTable, "AcDbTextStyleTableRecord");
        out.text(2, tableRecordName(id));
        out.integer(70, 0);
        out.real(40, st->textSize());
        out.real(41, st->xScale());
        out.real(50, st->obliquingAngle() * 180.0 / kPi);
        out.integer(71, 0);
        out.real(42, st->textSize() > 0.0 ? st->textSize() : 2.5);
        if (st->typeface().IsEmpty()) {
            out.text(3, st->fileName());
            out.text(4, st->bigFontFileName());
        } else {
            // A TrueType face is named in extended data, as AutoCAD keeps it.
            out.text(3, st->typeface());
            out.text(4, "");
            out.text(1001, "ACAD");
            out.text(1000, st->typeface());
            long long flags = (static_cast<long long>(st->charset() & 0xFF) << 8) | (st->pitchAndFamily() & 0xFF);
            if (st->isItalic())
                flags |= 0x1000000;
            if (st->isBold())
                flags |= 0x2000000;
            out.integer(1071, flags);
        }
    }
    out.text(0, "ENDTAB");

    tableHead(out, "VIEW", r.viewTable, 0);
    out.text(0, "ENDTAB");
    tableHead(out, "UCS", r.ucsTable, 0);
    out.text(0, "ENDTAB");

    tableHead(out, "APPID", r.appidTable, 1);
    recordHead(out, "APPID", r.appidAcad, r.appidTable, "AcDbRegAppTableRecord");
    out.text(2, "ACAD");
    out.integer(70, 0);
    out.text(0, "ENDTAB");

    const auto dimstyles = m_db.recordIds(m_db.dimStyles());
    tableHead(out, "DIMSTYLE", r.dimstyleTable, dimstyles.size());
    out.text(100, "AcDbDimStyleTable");
    for (ObjectId id : dimstyles) {
        const auto* ds = m_db.open<DimStyleRecord>(id);
        BOXGIRDER_INVARIANT(ds, "a table holds records of its own kind");
        out.text(0, "DIMSTYLE");
        out.handle(105, id.handle());
        out.handle(330, r.dimstyleTable);
        out.text(100, "AcDbSymbolTableRecord");
        out.text(100, "AcDbDimStyleTableRecord");
        out.text(2, tableRecordName(id));
        out.integer(70, 0);
        for (size_t i = 0; i < static_cast<size_t>(DimVar::Count); ++i) {
            const DimVarInfo& info = dimVarInfo(static_cast<DimVar>(i));
            const double v = ds->vars().values[i];
            if (info.integer)
                out.integer(info.dxfCode, std::lround(v));
            else
                out.real(info.dxfCode, v);
        }
        if (const std::uint64_t h = recordHandle(ds->vars().textStyle))
            out.handle(340, h);
        if (const std::uint64_t h = arrowBlockHandle(ds->vars().leaderArrowBlock))
            out.handle(341, h);
        if (const std::uint64_t h = arrowBlockHandle(ds->vars().arrowBlock))
            out.handle(342, h);
    }
    out.text(0, "ENDTAB");

    const auto blocks = m_db.recordIds(m_db.blocks());
    tableHead(out, "BLOCK_RECORD", r.blockTable, blocks.size() + m_derived.size());
    auto blockRecord = [&](std::uint64_t handle, const std::string& name, std::uint64_t layout) {
        recordHead(out, "BLOCK_RECORD", handle, r.blockTable, "AcDbBlockTableRecord");
        out.text(2, name);
        out.handle(340, layout);
        out.integer(70, 0);
        out.integer(280, 1);
        out.integer(281, 0);
    };
    for (ObjectId id : blocks)
        blockRecord(id.handle(), tableRecordName(id), m_db.open<BlockRecord>(id)->layoutId().handle());
    for (const auto& d : m_derived)
        blockRecord(d->record, d->name, 0);
    out.text(0, "ENDTAB");
    out.text(0, "ENDSEC");
}

void DxfWriter::writeEntity(DxfOutput& out, const Entity& e, std::uint64_t handle, std::uint64_t owner, bool paper)
{
    out.text(0, e.dxfType());
    out.handle(5, handle);
    out.handle(330, owner);
    out.text(100, "AcDbEntity");
    if (paper)
        out.integer(67, 1);
    const std::string& layer = recordName(e.layerId());
    out.text(8, layer.empty() ? std::string_view("0") : std::string_view(layer));
    if (e.linetypeId() != m_db.byLayerLinetype() && !recordName(e.linetypeId()).empty())
        out.text(6, recordName(e.linetypeId()));
    if (e.colorIndex() >= 0 && e.colorIndex() != kColorByLayer)
        out.integer(62, e.colorIndex());
    e.writeDxf(out, *this);
}

void DxfWriter::writeBlockEntities(DxfOutput& out, const BlockRecord& block, bool paper)
{
    const std::uint64_t owner = block.id().handle();
    for (ObjectId id : block.entityIds()) {
        const auto* e = m_db.open<Entity>(id);
        if (!e)
            continue;
        const bool insert = e->type() == ObjectType::BlockReference || e->type() == ObjectType::MInsertBlock;
        const auto* ref = insert ? static_cast<const BlockReference*>(e) : nullptr;
        if (ref && recordName(ref->blockId()).empty())
            continue;  // its block is gone: a reader could not resolve it
        writeEntity(out, *e, id.handle(), owner, paper);
        if (ref && !ref->attributeIds().empty()) {
            for (ObjectId aid : ref->attributeIds())
                if (const auto* a = m_db.open<Entity>(aid))
                    writeEntity(out, *a, aid.handle(), id.handle(), paper);
            out.text(0, "SEQEND");
            out.handle(5, ref->seqendHandle());
            out.handle(330, id.handle());
            out.text(100, "AcDbEntity");
            if (paper)
                out.integer(67, 1);
            const std::string& layer = recordName(e->layerId());
            out.text(8, layer.empty() ? std::string_view("0") : std::string_view(layer));
        }
    }
}

void DxfWriter::writeDerivedBlock(DxfOutput& out, const DerivedBlock& block)
{
    out.text(0, "BLOCK");
    out.handle(5, block.begin);
    out.handle(330, block.record);
    out.text(100, "AcDbEntity");
    out.text(8, "0");
    out.text(100, "AcDbBlockBegin");
    out.text(2, block.name);
    out.integer(70, block.anonymous ? 1 : 0);
    out.point(10, {});
    out.text(3, block.name);
    out.text(1, "");
    const auto write = [&](const std::vector<std::unique_ptr<Entity>>& entities) {
        for (size_t i = 0; i < entities.size(); ++i)
            writeEntity(out, *entities[i], block.firstHandle + i, block.record, false);
    };
    if (block.dimension) {
        // A one-line label goes as a single-line text, which every reader draws.
        std::vector<std::unique_ptr<Entity>> picture = block.dimension->renderGeometry(m_db);
        for (auto& e : picture)
            if (e->type() == ObjectType::MText)
                if (auto text = static_cast<const MTextEntity&>(*e).asSingleLineText())
                    e = std::move(text);
        write(picture);
    } else
        write(block.entities);
    out.text(0, "ENDBLK");
    out.handle(5, block.end);
    out.handle(330, block.record);
    out.text(100, "AcDbEntity");
    out.text(8, "0");
    out.text(100, "AcDbBlockEnd");
}

void DxfWriter::writeBlocks(DxfOutput& out)
{
    out.text(0, "SECTION");
    out.text(2, "BLOCKS");
    for (ObjectId id : m_db.recordIds(m_db.blocks())) {
        const auto* block = m_db.open<BlockRecord>(id);
        const bool paper = block->isLayout() && id != m_db.modelSpaceId();
        const std::string& name = recordName(id);
        out.text(0, "BLOCK");
        out.handle(5, block->beginHandle());
        out.handle(330, id.handle());
        out.text(100, "AcDbEntity");
        if (paper)
            out.integer(67, 1);
        out.text(8, "0");
        out.text(100, "AcDbBlockBegin");
        out.text(2, name);
        int flags = block->isAnonymous() ? 1 : 0;
        if (m_db.hasAttributeDefinitions(id))
            flags |= 2;
        out.integer(70, flags);
        out.point(10, block->origin());
        out.text(3, name);
        out.text(1, "");
        if (!block->comments().IsEmpty())
            out.text(4, block->comments());
        // Model space and the active sheet hold their entities in the ENTITIES section.
        if (id != m_db.modelSpaceId() && id.handle() != m_activePaperBlock)
            writeBlockEntities(out, *block, paper);
        out.text(0, "ENDBLK");
        out.handle(5, block->endHandle());
        out.handle(330, id.handle());
        out.text(100, "AcDbEntity");
        if (paper)
            out.integer(67, 1);
        out.text(8, "0");
        out.text(100, "AcDbBlockEnd");
    }
    for (const auto& d : m_derived)
        writeDerivedBlock(out, *d);
    out.text(0, "ENDSEC");
}

void DxfWriter::writeEntities(DxfOutput& out)
{
    out.text(0, "SECTION");
    out.text(2, "ENTITIES");
    writeBlockEntities(out, *m_db.open<BlockRecord>(m_db.modelSpaceId()), false);
    if (const auto* paper = m_db.open<BlockRecord>(ObjectId(m_activePaperBlock)))
        writeBlockEntities(out, *paper, true);
    out.text(0, "ENDSEC");
}

void DxfWriter::writeObjects(DxfOutput& out)
{
    const Database::Roots& r = m_db.roots();
    out.text(0, "SECTION");
    out.text(2, "OBJECTS");
    auto dictionary = [&](std::uint64_t handle, std::uint64_t owner) {
        out.text(0, "DICTIONARY");
        out.handle(5, handle);
        out.handle(330, owner);
        out.text(100, "AcDbDictionary");
        out.integer(281, 1);
    };
    dictionary(r.rootDict, 0);
    out.text(3, "ACAD_GROUP");
    out.handle(350, r.groupDict);
    out.text(3, "ACAD_LAYOUT");
    out.handle(350, r.layoutDict);
    out.text(3, "ACAD_PLOTSTYLENAME");
    out.handle(350, r.plotStyleDict);

    // A group without a live member is left out: readers drop or complain about it.
    std::vector<ObjectId> groups;
    for (ObjectId id : m_db.groupIds()) {
        const auto& members = m_db.open<Group>(id)->entityIds();
        if (std::any_of(members.begin(), members.end(), [&](ObjectId e) { return m_db.open<Entity>(e) != nullptr; }))
            groups.push_back(id);
    }
    dictionary(r.groupDict, r.rootDict);
    for (ObjectId id : groups) {
        out.text(3, m_db.open<Group>(id)->name());
        out.handle(350, id);
    }
    for (ObjectId id : groups) {
        const auto* g = m_db.open<Group>(id);
        out.text(0, "GROUP");
        out.handle(5, id);
        out.text(102, "{ACAD_REACTORS");
        out.handle(330, r.groupDict);
        out.text(102, "}");
        out.handle(330, r.groupDict);
        out.text(100, "AcDbGroup");
        out.text(300, g->description());
        out.integer(70, !g->name().IsEmpty() && g->name()[0] == L'*' ? 1 : 0);
        out.integer(71, g->isSelectable() ? 1 : 0);
        for (ObjectId eid : g->entityIds())
            if (m_db.open<Entity>(eid))
                out.handle(340, eid);
    }

    const auto layouts = m_db.layoutIds();
    dictionary(r.layoutDict, r.rootDict);
    for (ObjectId id : layouts) {
        out.text(3, m_db.open<Layout>(id)->name());
        out.handle(350, id);
    }
    for (ObjectId id : layouts) {
        const auto* l = m_db.open<Layout>(id);
        double left, bottom, right, top;
        l->getPlotPaperMargins(left, bottom, right, top);
        out.text(0, "LAYOUT");
        out.handle(5, id);
        out.handle(330, r.layoutDict);
        out.text(100, "AcDbPlotSettings");
        out.text(1, "");
        out.text(2, "none_device");
        out.text(4, "ISO_A3_(420.00_x_297.00_MM)");
        out.text(6, "");
        out.real(40, left);
        out.real(41, bottom);
        out.real(42, right);
        out.real(43, top);
        out.real(44, l->paperWidth());
        out.real(45, l->paperHeight());
        out.real(46, 0.0);
        out.real(47, 0.0);
        out.real(48, 0.0);
        out.real(49, 0.0);
        out.real(140, 0.0);
        out.real(141, 0.0);
        out.real(142, 1.0);
        out.real(143, 1.0);
        out.integer(70, l->isModel() ? 1024 : 0);
        out.integer(72, 1);
        out.integer(73, 0);
        out.integer(74, 5);
        out.text(7, "");
        out.integer(75, 16);
        out.integer(76, 0);
        out.integer(77, 2);
        out.integer(78, 300);
        out.real(147, 1.0);
        out.real(148, 0.0);
        out.real(149, 0.0);
        out.text(100, "AcDbLayout");
        out.text(1, l->name());
        out.integer(70, 1);
        out.integer(71, l->tabOrder());
        out.point2d(10, {});
        out.point2d(11, {l->paperWidth(), l->paperHeight(), 0.0});
        out.point(12, {});
        out.point(14, {});
        out.point(15, {});
        out.real(146, 0.0);
        out.point(13, {});
        out.point(16, {1.0, 0.0, 0.0});
        out.point(17, {0.0, 1.0, 0.0});
        out.integer(76, 1);
        out.handle(330, l->blockRecordId());
        if (!l->overallViewportId().isNull())
            out.handle(331, l->overallViewportId());
    }

    out.text(0, "ACDBDICTIONARYWDFLT");
    out.handle(5, r.plotStyleDict);
    out.handle(330, r.rootDict);
    out.text(100, "AcDbDictionary");
    out.integer(281, 1);
    out.text(3, "Normal");
    out.handle(350, r.plotStyleNormal);
    out.text(100, "AcDbDictionaryWithDefault");
    out.handle(340, r.plotStyleNormal);
    out.text(0, "ACDBPLACEHOLDER");
    out.handle(5, r.plotStyleNormal);
    out.handle(330, r.plotStyleDict);
    out.text(0, "ENDSEC");
}

} // namespace cadhost

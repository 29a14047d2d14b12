#pragma once
// The drawing database: every object by handle, the symbol tables, block
// contents, groups, layouts, current settings and system variables. A new
// database holds the standard records of an empty drawing. Handles are given
// out from a counter, so the same calls always give the same handles.
#include "DbObject.h"
#include "Geometry.h"
#include "SpatialIndex.h"
#include "SymbolTable.h"

#include <CString.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace cadhost {

class Entity;
class AttributeEntity;
class SymbolRecord;

// Results of database operations that can fail for reasons a caller reports.
enum class DbStatus
{
    Ok = 0,
    FileNotFound,     // a drawing or line-type file is missing
    BadFile,          // the file is not a drawing this host reads
    NotFound,         // no record or block of that name
    DuplicateName,    // a record of that name exists
    InvalidName,      // empty or with characters a name cannot hold
    WrongObject,      // an id of the wrong kind or an erased object
    WriteFailed,      // the file could not be written
    Truncated,        // the drawing file ends inside a section or block
    ReferenceCycle,   // a block would insert itself, directly or through other blocks
    NotFinite,        // a coordinate, size or angle is NaN or infinite
    NotRegularFile,   // the path names a folder, a pipe, a device or a socket, not a file
};
const wchar_t* statusText(DbStatus status);

// Outcome of saving a drawing: the status and, when it is WriteFailed, why in
// words a user can act on ("the folder does not exist", "it is a folder",
// "permission denied", "the disk is full", else the system's own text).
struct SaveResult
{
    DbStatus status = DbStatus::Ok;
    std::string reason;
};

// Outcome of reading a drawing: the status and what the file holds that the
// host left out, one line each (empty when the whole file was read).
struct ReadResult
{
    DbStatus status = DbStatus::Ok;
    std::vector<std::string> leftOut;
};

// The file a drawing path names here: backslashes become separators and a
// ".dwg" name is looked up as the ".dxf" file of the same name.
std::filesystem::path drawingFilePath(const std::filesystem::path& given);

class Database
{
public:
    Database();
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // --- going back ---
    // What rollBack needs to bring the database back to this moment: the
    // handle counter, the table orders and name indexes, groups, layouts,
    // current settings and variables. Small: no object is copied.
    struct Mark
    {
        std::uint64_t handseed = 0;
        std::vector<SymbolTable> tables;
        std::size_t groups = 0;
        std::unordered_map<std::wstring, std::vector<ObjectId>> groupsByKey;
        int liveGroups = 0;
        std::size_t layouts = 0;
        ObjectId currentLayout, clayer, textstyle, dimstyle, celtype;
        int cecolor = 256;
        double ltscale = 1.0;
        std::map<std::wstring, CString> vars;
        int anonymousCounter = 0;
    };
    Mark mark() const;
    // Removes every object made since the mark (from the tables, blocks,
    // references and groups that list them) and restores what the mark
    // holds. Objects older than the mark keep changes made to them since
    // (an erase, a new colour): callers go back only over work that added.
    void rollBack(const Mark& mark);
    // Whether an entity was drawn in a layout (model or paper space) since
    // the mark; blocks defined meanwhile do not count.
    bool drewSince(const Mark& mark) const;

    // --- objects ---
    // The object of that id; erased objects only when asked for.
    DbObject* object(ObjectId id, bool openErased = false);
    const DbObject* object(ObjectId id, bool openErased = false) const;
    // Opening for writing queues an entity to have its extents taken again
    // by its block's spatial index (entityIdsIn).
    template <class T>
    T* open(ObjectId id, bool openErased = false)
    {
        DbObject* o = object(id, openErased);
        if constexpr (TypeTagged<T>)
            return o && T::hasType(o->type()) ? static_cast<T*>(o) : nullptr;
        else
            return dynamic_cast<T*>(o);
    }
    template <class T>
    const T* open(ObjectId id, bool openErased = false) const
    {
        const DbObject* o = object(id, openErased);
        if constexpr (TypeTagged<T>)
            return o && T::hasType(o->type()) ? static_cast<const T*>(o) : nullptr;
        else
            return dynamic_cast<const T*>(o);
    }
    // Erases (or with false restores) an object; the object stays in the database.
    // A block reference is not restored when its block would then insert itself.
    bool erase(ObjectId id, bool erasing = true);
    // Where the database stands in its writes to the styles and the blocks:
    // it moves on with every text style, dimension style and block other than
    // a layout's opened for writing, added, erased or restored (renamed among
    // them), every entity of such a block alike, and every roll-back, and
    // never comes back, in this database or any other. While it stays, the
    // styles and the blocks (their names, origins and contents) read the
    // same, short of a change made through a pointer kept from before.
    std::uint64_t definitionMark() const { return m_definitionMark; }

    // --- symbol tables ---
    const SymbolTable& layers() const { return m_layers; }
    const SymbolTable& linetypes() const { return m_linetypes; }
    const SymbolTable& textStyles() const { return m_textStyles; }
    const SymbolTable& dimStyles() const { return m_dimStyles; }
    const SymbolTable& blocks() const { return m_blocks; }
    // Adds a record to its table; fails (null id) for a duplicate or invalid name.
    ObjectId addRecord(std::unique_ptr<SymbolRecord> record, DbStatus* status = nullptr);
    DbStatus renameRecord(ObjectId id, const CString& newName);
    // Ids of the non-erased records of a table, in table order.
    std::vector<ObjectId> recordIds(const SymbolTable& table) const;
    // Loads a line type by name from a .lin file (names compare case-insensitively);
    // a file name without folder is looked up on the support path (SupportPath.h).
    DbStatus loadLinetypeFile(const CString& name, const std::filesystem::path& linFile);
    ObjectId byLayerLinetype() const { return m_byLayer; }
    ObjectId byBlockLinetype() const { return m_byBlock; }
    ObjectId continuousLinetype() const { return m_continuous; }
    ObjectId layerZero() const { return m_layerZero; }

    // --- blocks and entities ---
    ObjectId modelSpaceId() const { return m_modelSpace; }
    // The block record of the current layout: model space or the current sheet.
    ObjectId currentSpaceId() const;
    // Appends to a block definition (or layout); entities without layer, line type,
    // colour, text style or dimension style get the current ones. Null on failure,
    // when the block does not exist or is erased (WrongObject), when the entity holds
    // a NaN or infinite value (NotFinite) or is a reference that would make a block
    // insert itself (ReferenceCycle): the entity is then deleted.
    ObjectId appendEntity(ObjectId blockId, std::unique_ptr<Entity> entity, DbStatus* status = nullptr);
    ObjectId appendAttribute(ObjectId referenceId, std::unique_ptr<AttributeEntity> attribute);
    // Non-erased entities of a block definition in drawing order.
    std::vector<ObjectId> entityIds(ObjectId blockId) const;
    // The same, of those with a handle above `handle`: entities are appended
    // with rising handles, so only the block's tail is read.
    std::vector<ObjectId> entityIdsAfter(ObjectId blockId, std::uint64_t handle) const;
    // Non-erased entities of a block whose extents meet `area` (touching ones
    // too), in drawing order, from the block's spatial index (SpatialIndex.h),
    // made at the first question. The index follows appends, erases and every
    // entity opened for writing: their extents are taken again before the
    // next question. What an entity's extents hang on elsewhere (a style, a
    // block's definition) is not followed.
    std::vector<ObjectId> entityIdsIn(ObjectId blockId, const Extents3& area) const;
    // The texts, multiline texts and dimensions of a block whose text meets
    // `area` (touching ones too), in drawing order: a dimension by its text's
    // extents alone, so that neither its lines nor the block's other kinds
    // are measured. From an index of the block's texts kept as entityIdsIn
    // keeps its own.
    std::vector<ObjectId> textIdsIn(ObjectId blockId, const Extents3& area) const;
    // Entities read so far by the listings (entityIds, entityIdsAfter) and by
    // the spatial index's questions: what a search of the drawing cost.
    std::uint64_t entitiesExamined() const { return m_examined; }
    // Whether block `from` inserts block `to`, directly or through nested blocks.
    bool blockInserts(ObjectId from, ObjectId to) const;
    // References made of a block: direct ones, or through nested blocks too.
    std::vector<ObjectId> blockReferenceIds(ObjectId blockId, bool directOnly = true) const;
    bool hasAttributeDefinitions(ObjectId blockId) const;
    int anonymousBlockCount() const;
    // Creates a block definition; a name beginning with "*U" or "*" + letter is
    // anonymous and made unique ("*U" + number).
    ObjectId addBlock(const CString& name, Point3 origin = {}, const CString& comments = {},
                      DbStatus* status = nullptr);
    // Id of the block that draws an arrow of that name: a user block; null for the
    // built-in arrows, which the DXF writer defines itself.
    ObjectId arrowBlockId(const CString& name) const;

    // --- current settings ---
    ObjectId clayer() const { return m_clayer; }
    bool setClayer(ObjectId layer);
    ObjectId textstyle() const { return m_textstyle; }
    bool setTextstyle(ObjectId style);
    ObjectId dimstyle() const { return m_dimstyle; }
    bool setDimstyle(ObjectId style);
    ObjectId celtype() const { return m_celtype; }
    bool setCeltype(ObjectId linetype);
    int cecolor() const { return m_cecolor; }
    bool setCecolor(int aci);
    double ltscale() const { return m_ltscale; }
    void setLtscale(double scale) { m_ltscale = scale; }

    // System variables that the plug-in reads (LOCALE, LTSCALE, CLAYER, DIMSTYLE,
    // TEXTSTYLE, CECOLOR ...): text values; "" for an unknown name.
    CString getVar(const CString& name) const;
    bool setVar(const CString& name, const CString& value);

    // --- groups ---
    ObjectId groupId(const CString& name) const;
    ObjectId addGroup(const CString& name, DbStatus* status = nullptr);
    // Groups in dictionary order (the order they were added).
    std::vector<ObjectId> groupIds() const;
    // How many groups groupIds() lists.
    int groupCount() const { return m_liveGroups; }

    // --- layouts ---
    std::vector<ObjectId> layoutIds() const;
    ObjectId layoutId(const CString& name) const;
    ObjectId currentLayoutId() const { return m_currentLayout; }
    bool setCurrentLayout(const CString& name);
    ObjectId modelLayoutId() const { return m_modelLayout; }
    // A new paper layout; null when the name exists or is empty.
    ObjectId createLayout(const CString& name, ObjectId* blockId = nullptr);
    // A new paper layout with the sheet settings and content of another.
    ObjectId copyLayout(const CString& sourceName, const CString& newName);
    // "Layout<n>" with the first n that is not taken.
    CString nextLayoutName() const;

    // --- drawing files ---
    // Copies the block `sourceBlock` of another drawing in as `destName`, with the
    // records its content uses (records of the same name here are kept).
    ObjectId insertBlock(const CString& destName, const Database& source, const CString& sourceBlock,
                         DbStatus* status = nullptr);
    // Copies the model space of another drawing into this model space, transformed.
    DbStatus insertDatabase(const Database& source, const Matrix3& transform);
    // Attaches a drawing file as an external reference: its model space becomes the
    // block `name`, remembered with the path; saving writes it as an ordinary block.
    // The same name on the same file again gives the existing block (Ok); on
    // another file, or on a block that is no reference, DuplicateName.
    ObjectId attachXref(const CString& name, const std::filesystem::path& path, DbStatus* status = nullptr);

    // --- DXF ---
    // The next handle that an object would get; the DXF writer continues from it.
    std::uint64_t handseed() const { return m_objects.size(); }
    // Saves as DXF: written to a new file beside the target first and renamed
    // over it, so a failed save leaves the old file whole and a file keeps its
    // mode. A symbolic link is replaced by the drawing, its target never
    // written; a device or pipe is written in place. A file that may not be
    // written is not replaced ("permission denied").
    DbStatus saveAs(const std::filesystem::path& path) const { return saveDrawing(path).status; }
    SaveResult saveDrawing(const std::filesystem::path& path) const;
    // Reads a drawing written as DXF into this (empty) database; the path goes
    // through drawingFilePath first. readDxfFile also tells the host's command
    // line (Notices.h) what was left out.
    ReadResult readDrawing(const std::filesystem::path& path);
    DbStatus readDxfFile(const std::filesystem::path& path);

    // Root handles of the tables and dictionaries, for the DXF writer.
    struct Roots
    {
        std::uint64_t vportTable, ltypeTable, layerTable, styleTable, viewTable, ucsTable, appidTable,
            dimstyleTable, blockTable, appidAcad, vportActive, rootDict, groupDict, layoutDict, plotStyleDict,
            plotStyleNormal;
    };
    const Roots& roots() const { return m_roots; }

private:
    // Queues a tracked entity to have its extents taken again.
    void queueForIndex(DbObject& o) const;
    // Takes the extents of the queued entities into their blocks' indexes.
    void placeQueued() const;
    // The block's index of all its entities or of its texts, made and
    // brought up to date.
    const SpatialIndex* spatialIndex(ObjectId blockId, bool texts) const;
    std::uint64_t newHandle();
    ObjectId store(std::unique_ptr<DbObject> object, ObjectId owner);
    SymbolTable* tableFor(const SymbolRecord& record);
    ObjectId createLayoutRecord(const CString& name, bool model, ObjectId* blockId);
    // What an import has copied (source handle to id here), and the blocks made
    // whose contents are still to be copied (source, new).
    struct ImportState
    {
        std::map<std::uint64_t, ObjectId> done;
        std::vector<std::pair<ObjectId, ObjectId>> blocksToCopy;
    };
    // Copies a record of another database (by name) unless one of that name exists
    // here; a new block is made empty and queued in `state` for its contents.
    ObjectId importRecord(const Database& source, ObjectId sourceId, ImportState& state);
    // Copies the contents of a block, and of the blocks they bring in, without recursion.
    void copyEntities(const Database& source, ObjectId sourceBlock, ObjectId destBlock, const Matrix3* transform,
                      ImportState& state);

    std::vector<std::unique_ptr<DbObject>> m_objects;  // index = handle; structural handles hold null
    SymbolTable m_layers, m_linetypes, m_textStyles, m_dimStyles, m_blocks;
    Roots m_roots{};
    ObjectId m_modelSpace, m_modelLayout, m_currentLayout;
    ObjectId m_byLayer, m_byBlock, m_continuous, m_layerZero;
    ObjectId m_clayer, m_textstyle, m_dimstyle, m_celtype;
    int m_cecolor = 256;
    double m_ltscale = 1.0;
    std::vector<ObjectId> m_groups;
    // Groups by their name's key (SymbolTable::key), erased ones too, in the order added.
    std::unordered_map<std::wstring, std::vector<ObjectId>> m_groupsByKey;
    int m_liveGroups = 0;
    std::vector<ObjectId> m_layouts;
    std::map<std::wstring, CString> m_vars;
    int m_anonymousCounter = 0;
    // Spatial indexes by block handle times two, plus one for the index of
    // its texts; and the entities to place again.
    mutable std::unordered_map<std::uint64_t, SpatialIndex> m_spatial;
    mutable std::vector<ObjectId> m_spatialQueue;
    mutable std::uint64_t m_examined = 0;
    // Drawn from one sequence for every database, so that no two databases
    // share a mark.
    std::uint64_t m_definitionMark;
    // Moves the definition mark on where `o` is a style, a block other than a
    // layout's, or an entity other than a layout's.
    void wrote(const DbObject& o);
};

} // namespace cadhost

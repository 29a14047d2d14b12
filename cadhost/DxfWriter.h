#pragma once
// Writes a database as an ASCII DXF file of AutoCAD 2007 (AC1021, UTF-8):
// header, classes, tables, blocks, entities and objects. The pictures of
// dimensions and the built-in arrow heads become anonymous and named blocks
// whose handles continue from the database's handle seed, so the database is
// not changed and the same database always gives the same bytes.
#include "DxfWriteContext.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace cadhost {

class Database;
class DxfOutput;
class Entity;
class BlockRecord;

class DxfWriter : public DxfWriteContext
{
public:
    explicit DxfWriter(const Database& db);
    ~DxfWriter() override;

    // The whole file.
    std::string write();
    // Writes the file to an open file descriptor: 0 when every byte was
    // written, else the errno of the write that failed.
    int write(int fd);

    const Database& database() const override { return m_db; }
    const std::string& recordName(ObjectId id) const override;
    std::uint64_t recordHandle(ObjectId id) const override;
    std::string dimensionBlockName(ObjectId dimension) const override;
    std::uint64_t arrowBlockHandle(const CString& name) const override;

private:
    struct DerivedBlock;
    void prepare();
    void writeAll(DxfOutput& out);
    void writeHeader(DxfOutput& out);
    void writeClasses(DxfOutput& out);
    void writeTables(DxfOutput& out);
    void writeBlocks(DxfOutput& out);
    void writeEntities(DxfOutput& out);
    void writeObjects(DxfOutput& out);
    void writeEntity(DxfOutput& out, const Entity& e, std::uint64_t handle, std::uint64_t owner, bool paper);
    void writeBlockEntities(DxfOutput& out, const BlockRecord& block, bool paper);
    void writeDerivedBlock(DxfOutput& out, const DerivedBlock& block);
    std::uint64_t next() { return m_nextHandle++; }
    // Name of a record that must have one (a table's own record, a current record).
    const std::string& tableRecordName(ObjectId id) const;

    const Database& m_db;
    std::uint64_t m_nextHandle = 0;
    std::unordered_map<std::uint64_t, std::string> m_names;
    std::unordered_map<std::uint64_t, size_t> m_dimBlocks;  // dimension handle -> derived block index
    std::vector<std::unique_ptr<DerivedBlock>> m_derived;
    std::unordered_map<std::wstring, std::uint64_t> m_arrowBlocks;  // upper-case arrow name -> block handle
    std::uint64_t m_activePaperBlock = 0;
    std::uint64_t m_paperBlockRecord = 0;
};

} // namespace cadhost

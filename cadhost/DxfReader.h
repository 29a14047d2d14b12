#pragma once
// Reads an ASCII DXF drawing (as this host and other CAD programs write it)
// into a database: line types, layers, text styles, dimension styles, named
// blocks and the model space. Dimensions come in as references of their
// picture blocks; paper-space sheets, viewports and objects are not read.
// Entities and blocks of the file that the host cannot hold (splines, meshes,
// a block whose name it refuses ...) are left out and listed.
#include "Database.h"

#include <string>
#include <string_view>
#include <vector>

namespace cadhost {

class DxfReader
{
public:
    explicit DxfReader(Database& db) : m_db(db) {}
    // Reads the text of a whole DXF file: BadFile when it is not one, Truncated
    // when a section, a block or the file lacks its end, ReferenceCycle when a
    // block inserts itself, NotFinite for a NaN or infinite real. Nothing is
    // read into the database on these failures.
    DbStatus read(std::string_view text);
    // What the last read left out, one line per kind and reason ("2 SPLINE
    // entities left out: ..."); empty when the whole file was read.
    const std::vector<std::string>& leftOut() const { return m_leftOut; }

private:
    Database& m_db;
    std::vector<std::string> m_leftOut;
};

} // namespace cadhost

#pragma once
// Reads an ASCII DXF drawing (as this host and other CAD programs write it)
// into a database: line types, layers, text styles, dimension styles, named
// blocks and the model space. Dimensions come in as references of their
// picture blocks; paper-space sheets, viewports and objects are not read.
#include "Database.h"

#include <string_view>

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

private:
    Database& m_db;
};

} // namespace cadhost

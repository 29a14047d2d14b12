#pragma once
// What an entity needs from the writer while it writes itself: record names
// and the names of the blocks that the writer derives (dimension pictures).
#include "ObjectId.h"

#include <cstdint>
#include <string>

class CString;

namespace cadhost {

class Database;

class DxfWriteContext
{
public:
    virtual ~DxfWriteContext() = default;
    virtual const Database& database() const = 0;
    // UTF-8 name of a symbol-table record; "" for a null or unknown id.
    virtual const std::string& recordName(ObjectId id) const = 0;
    // Handle of a record, written for references by handle (0 when none).
    virtual std::uint64_t recordHandle(ObjectId id) const = 0;
    // Handle of the block that draws an arrow of that name (0: the default arrow).
    virtual std::uint64_t arrowBlockHandle(const CString& name) const = 0;
    // Name of the anonymous block that holds a dimension's picture.
    virtual std::string dimensionBlockName(ObjectId dimension) const = 0;
};

} // namespace cadhost

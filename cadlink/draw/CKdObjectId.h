#pragma once
// Handle of one object of the CAD host's drawing database as the drawing
// generators hold it. Never checked against the database: the handle of an
// erased object stays as it was.
#include "ObjectId.h"

#include <cstdint>

class CKdObjectId
{
public:
    CKdObjectId() = default;
    CKdObjectId(const CKdObjectId& other) = default;
    CKdObjectId(const cadhost::ObjectId& id) : m_id(id) {}
    virtual ~CKdObjectId();

    CKdObjectId& operator=(const CKdObjectId& other);
    CKdObjectId& operator=(const cadhost::ObjectId& id);
    // Stores the number as the raw id value; callers pass 0 to clear the id.
    CKdObjectId& operator=(std::uint32_t raw);
    void Set(std::uint32_t raw);

    void SetNull() { m_id = cadhost::ObjectId(); }
    bool IsNull() const { return m_id.isNull(); }
    // Not null (no test of existence in the database).
    bool IsExit() const { return !m_id.isNull(); }
    cadhost::ObjectId ConvertTo() const { return m_id; }

    friend bool operator==(const CKdObjectId& a, const CKdObjectId& b) { return a.m_id == b.m_id; }

    cadhost::ObjectId m_id;
};

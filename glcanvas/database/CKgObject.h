#pragma once
// Identity of the objects of an OpenGL drawing database and their common base.
#include <cstdint>

class CKgDatabase;

// One signed 32-bit value: 0 is null; a database hands out 100, 101, ... and
// never reuses a value; as a line-type reference 1 means by layer.
class CKgObjectId
{
public:
    CKgObjectId() = default;
    CKgObjectId(std::uint32_t value) : m_id(static_cast<std::int32_t>(value)) {}
    CKgObjectId(const CKgObjectId&) = default;
    CKgObjectId& operator=(const CKgObjectId&) = default;
    CKgObjectId& operator=(std::uint32_t value)
    {
        m_id = static_cast<std::int32_t>(value);
        return *this;
    }
    ~CKgObjectId() { m_id = 0; }

    bool operator==(const CKgObjectId& other) const { return m_id == other.m_id; }
    std::int32_t id() const { return m_id; }
    bool IsNull() const { return m_id == 0; }
    // Not null (no test of existence in the database).
    bool IsExit() const { return m_id != 0; }
    void SetNull() { m_id = 0; }

private:
    std::int32_t m_id = 0;
};

class CKgObject
{
public:
    CKgObject() = default;
    CKgObject(const CKgObject&) = default;
    CKgObject& operator=(const CKgObject&) = default;
    virtual ~CKgObject();

    CKgObjectId ObjectId() const { return m_id; }
    CKgDatabase* Database() const { return m_database; }
    // Set by the database and its tables when the object is appended.
    void SetObjectId(const CKgObjectId& id) { m_id = id; }
    void SetDatabase(CKgDatabase* database) { m_database = database; }

    // Replaces target by a new copy of source (a null source frees target); 0.
    static int CopyText(const wchar_t*& source, wchar_t*& target);
    static void FreeText(wchar_t*& text);

private:
    CKgObjectId m_id;
    CKgDatabase* m_database = nullptr;
};

#pragma once
// Named records and the ordered table that owns them. Look-ups walk the list
// in order, compare names exactly and stop at the first match.
#include "CKgObject.h"
#include "CString.h"

#include <memory>
#include <vector>

class CKgTableRecord : public CKgObject
{
public:
    CKgTableRecord() = default;
    explicit CKgTableRecord(const CString& name) : m_name(name) {}
    // A copy has the name only: no id and no database until it is appended.
    CKgTableRecord(const CKgTableRecord& other) : CKgObject(), m_name(other.m_name) {}
    CKgTableRecord& operator=(const CKgTableRecord& other) = default;
    ~CKgTableRecord() override;

    int SetName(const CString& name)
    {
        m_name = name;
        return 0;
    }
    CString Name() const { return m_name; }

private:
    CString m_name;
};

class CKgTable : public CKgObject
{
public:
    CKgTable() = default;
    CKgTable(const CKgTable&) = delete;
    CKgTable& operator=(const CKgTable&) = delete;
    ~CKgTable() override;

    // Takes the record, gives it the database's next id and returns its index;
    // -1 (record not taken) for a null record or a table outside a database.
    virtual int AppendRecord(CKgTableRecord* record, CKgObjectId* id);
    // 0, or 5 for an index outside 0..count-1.
    virtual int RemoveRecordAt(int index);
    int RemoveRecord(const CKgObjectId& id);
    int RemoveRecord(const CString& name);
    void RemoveRecordAll();

    int GetRecordCount() const { return static_cast<int>(m_records.size()); }
    CKgObjectId GetRecordIdAt(int index) const;
    CKgTableRecord* RecordAt(int index) const;
    int GetRecordIndex(const CKgObjectId& id) const;
    int GetRecordIndex(const CString& name) const;
    CKgObjectId GetId(const CString& name) const;
    CString GetName(const CKgObjectId& id) const;
    bool HasRecord(const CKgObjectId& id) const;
    bool HasRecord(const CString& name) const;
    bool HasRecord(const CKgTableRecord* record) const;
    CKgTableRecord* GetRecord(const CKgObjectId& id) const;
    CKgTableRecord* GetRecord(const CString& name) const;

protected:
    // Steps shared by the append forms: id, database, end of the list.
    int AppendOwned(CKgTableRecord* record, CKgObjectId* id);

private:
    std::vector<std::unique_ptr<CKgTableRecord>> m_records;
};

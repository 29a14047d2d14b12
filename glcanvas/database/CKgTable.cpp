#include "CKgTable.h"

#include "CKgDatabase.h"

CKgTableRecord::~CKgTableRecord() = default;

CKgTable::~CKgTable()
{
    RemoveRecordAll();
}

int CKgTable::AppendOwned(CKgTableRecord* record, CKgObjectId* id)
{
    if (!record || !Database())
        return -1;
    Database()->ProduceIdValue(record);
    record->SetDatabase(Database());
    if (id)
        *id = record->ObjectId();
    m_records.emplace_back(record);
    return GetRecordCount() - 1;
}

int CKgTable::AppendRecord(CKgTableRecord* record, CKgObjectId* id)
{
    return AppendOwned(record, id);
}

int CKgTable::RemoveRecordAt(int index)
{
    if (index < 0 || index >= GetRecordCount())
        return CKgEnum::eInvalid;
    m_records.erase(m_records.begin() + index);
    return CKgEnum::eOk;
}

int CKgTable::RemoveRecord(const CKgObjectId& id)
{
    return RemoveRecordAt(GetRecordIndex(id));
}

int CKgTable::RemoveRecord(const CString& name)
{
    return RemoveRecordAt(GetRecordIndex(name));
}

void CKgTable::RemoveRecordAll()
{
    for (int i = GetRecordCount() - 1; i >= 0; --i)
        RemoveRecordAt(i);
}

CKgObjectId CKgTable::GetRecordIdAt(int index) const
{
    const CKgTableRecord* r = RecordAt(index);
    return r ? r->ObjectId() : CKgObjectId();
}

CKgTableRecord* CKgTable::RecordAt(int index) const
{
    if (index < 0 || index >= GetRecordCount())
        return nullptr;
    return m_records[static_cast<size_t>(index)].get();
}

int CKgTable::GetRecordIndex(const CKgObjectId& id) const
{
    for (int i = 0; i < GetRecordCount(); ++i)
        if (m_records[static_cast<size_t>(i)]->ObjectId() == id)
            return i;
    return -1;
}

int CKgTable::GetRecordIndex(const CString& name) const
{
    for (int i = 0; i < GetRecordCount(); ++i)
        if (m_records[static_cast<size_t>(i)]->Name() == name)
            return i;
    return -1;
}

CKgObjectId CKgTable::GetId(const CString& name) const
{
    return GetRecordIdAt(GetRecordIndex(name));
}

CString CKgTable::GetName(const CKgObjectId& id) const
{
    const CKgTableRecord* r = RecordAt(GetRecordIndex(id));
    return r ? r->Name() : CString();
}

bool CKgTable::HasRecord(const CKgObjectId& id) const
{
    return GetRecordIndex(id) >= 0;
}

bool CKgTable::HasRecord(const CString& name) const
{
    return GetRecordIndex(name) >= 0;
}

bool CKgTable::HasRecord(const CKgTableRecord* record) const
{
    for (const auto& r : m_records)
        if (r.get() == record)
            return true;
    return false;
}

CKgTableRecord* CKgTable::GetRecord(const CKgObjectId& id) const
{
    return RecordAt(GetRecordIndex(id));
}

CKgTableRecord* CKgTable::GetRecord(const CString& name) const
{
    return RecordAt(GetRecordIndex(name));
}

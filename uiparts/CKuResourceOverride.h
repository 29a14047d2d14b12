#pragma once
// Makes one module's resource table the first place resources are looked up
// for as long as the object lives; nested objects restore in reverse order.
#include "ResourceTable.h"

class CKuResourceOverride
{
public:
    explicit CKuResourceOverride(const CResourceTable* module) : m_previous(CResourceTable::SetCurrent(module)) {}
    ~CKuResourceOverride() { CResourceTable::SetCurrent(m_previous); }
    CKuResourceOverride(const CKuResourceOverride&) = delete;
    CKuResourceOverride& operator=(const CKuResourceOverride& other)
    {
        m_previous = other.m_previous;
        return *this;
    }

private:
    const CResourceTable* m_previous;
};

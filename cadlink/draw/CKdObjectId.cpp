#include "CKdObjectId.h"

CKdObjectId::~CKdObjectId()
{
    m_id = cadhost::ObjectId();
}

CKdObjectId& CKdObjectId::operator=(const CKdObjectId& other)
{
    m_id = other.m_id;
    return *this;
}

CKdObjectId& CKdObjectId::operator=(const cadhost::ObjectId& id)
{
    m_id = id;
    return *this;
}

CKdObjectId& CKdObjectId::operator=(std::uint32_t raw)
{
    Set(raw);
    return *this;
}

void CKdObjectId::Set(std::uint32_t raw)
{
    m_id = cadhost::ObjectId(raw);
}

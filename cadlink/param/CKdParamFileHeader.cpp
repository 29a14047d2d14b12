#include "CKdParamFileHeader.h"

#include "CKoXmlArchive.h"

CKdParamFileHeader::CKdParamFileHeader(const CKdParamFileHeader& src)
    : CKdParamOperator(), m_nId(src.m_nId), m_strName(src.m_strName)
{
}

CKdParamFileHeader& CKdParamFileHeader::operator=(const CKdParamFileHeader& src)
{
    m_nId = src.m_nId;
    m_strName = src.m_strName;
    return *this;
}

void CKdParamFileHeader::ParamInit()
{
    m_nId = 0;
    m_strName.Empty();
}

CKoEnum::XmlError CKdParamFileHeader::Store(CKoXmlArchive& ar) const
{
    ar.SetCurStoreNodeVer(m_nVersion);
    return Store_V01(ar);
}

CKoEnum::XmlError CKdParamFileHeader::Load(CKoXmlArchive& ar)
{
    LONG version = -1;
    ar.GetCurNodeVer(version);
    m_nVersion = version;
    if (m_nVersion != 1)
        return CKoEnum::XmlVersionError;
    return Load_V01(ar);
}

CKoEnum::XmlError CKdParamFileHeader::Store_V01(CKoXmlArchive& ar) const
{
    ar.Store(L"标识", m_nId);
    ar.Store(L"名称", m_strName);
    return CKoEnum::XmlNoError;
}

CKoEnum::XmlError CKdParamFileHeader::Load_V01(CKoXmlArchive& ar)
{
    ar.Load(L"标识", m_nId);
    ar.Load(L"名称", m_strName);
    return CKoEnum::XmlNoError;
}

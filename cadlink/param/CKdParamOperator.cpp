#include "CKdParamOperator.h"

#include "CKoXmlArchive.h"
#include "KdParamBuild.h"

CKoEnum::XmlError CKdParamOperator::Store(CKoXmlArchive& ar) const
{
    const int version = GetLastVersion();
    ar.SetCurStoreNodeVer(version);
    if (version > KdParamBuild::kMaxDispatchVersion)
        return CKoEnum::XmlVersionError;
    switch (version)
    {
    case 1: return Store_V01(ar);
    case 2: return Store_V02(ar);
    case 3: return Store_V03(ar);
    case 4: return Store_V04(ar);
    case 5: return Store_V05(ar);
    default: return CKoEnum::XmlVersionError;
    }
}

CKoEnum::XmlError CKdParamOperator::Load(CKoXmlArchive& ar)
{
    LONG version = -1;
    ar.GetCurNodeVer(version);
    m_nVersion = version;
    if (m_nVersion < 1 || m_nVersion > GetLastLoadVersion() || m_nVersion > KdParamBuild::kMaxDispatchVersion)
        return CKoEnum::XmlVersionError;
    switch (m_nVersion)
    {
    case 1: return Load_V01(ar);
    case 2: return Load_V02(ar);
    case 3: return Load_V03(ar);
    case 4: return Load_V04(ar);
    case 5: return Load_V05(ar);
    default: return CKoEnum::XmlVersionError;
    }
}

int CKdParamOperator::GetLastVersion() const { return 1; }
void CKdParamOperator::ParamInit() { m_nVersion = 1; }
void CKdParamOperator::ParamScale(double) {}
void CKdParamOperator::ParamFree() {}

CKoEnum::XmlError CKdParamOperator::Store_V01(CKoXmlArchive&) const { return CKoEnum::XmlNoError; }
CKoEnum::XmlError CKdParamOperator::Load_V01(CKoXmlArchive&) { return CKoEnum::XmlNoError; }
CKoEnum::XmlError CKdParamOperator::Store_V02(CKoXmlArchive&) const { return CKoEnum::XmlNoError; }
CKoEnum::XmlError CKdParamOperator::Load_V02(CKoXmlArchive&) { return CKoEnum::XmlNoError; }
CKoEnum::XmlError CKdParamOperator::Store_V03(CKoXmlArchive&) const { return CKoEnum::XmlNoError; }
CKoEnum::XmlError CKdParamOperator::Load_V03(CKoXmlArchive&) { return CKoEnum::XmlNoError; }
CKoEnum::XmlError CKdParamOperator::Store_V04(CKoXmlArchive&) const { return CKoEnum::XmlNoError; }
CKoEnum::XmlError CKdParamOperator::Load_V04(CKoXmlArchive&) { return CKoEnum::XmlNoError; }
CKoEnum::XmlError CKdParamOperator::Store_V05(CKoXmlArchive&) const { return CKoEnum::XmlNoError; }
CKoEnum::XmlError CKdParamOperator::Load_V05(CKoXmlArchive&) { return CKoEnum::XmlNoError; }

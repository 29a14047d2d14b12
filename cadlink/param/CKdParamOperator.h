#pragma once
// Common base of every piece of the drawing configuration: a layout version
// number, the maintenance hooks (defaults, scale, free) and versioned storing
// on the XML archive. Each object is one XML element whose attribute "版本"
// names the layout; Store and Load pick the matching Store_Vnn/Load_Vnn.
#include "CKoEnum.h"
#include "KdParamBuild.h"

class CKoXmlArchive;

KDPARAM_BEGIN_NAMESPACE

class CKdParamOperator
{
public:
    CKdParamOperator() = default;
    CKdParamOperator(const CKdParamOperator&) = default;
    CKdParamOperator& operator=(const CKdParamOperator&) = default;
    virtual ~CKdParamOperator() = default;
    bool operator==(const CKdParamOperator&) const = default;

    void ParamCopy(const CKdParamOperator& src) { m_nVersion = src.m_nVersion; }

    // Writes "版本" = GetLastVersion() on the archive's current node, then the
    // content of that layout. XmlVersionError when the class has no such layout.
    CKoEnum::XmlError Store(CKoXmlArchive& ar) const;
    // Reads "版本" of the archive's current node into m_nVersion (-1 when it is
    // absent or not a number) and the content of that layout. XmlVersionError,
    // with nothing read, for a version outside 1 .. GetLastLoadVersion(): a layout
    // newer than this class cannot be read.
    CKoEnum::XmlError Load(CKoXmlArchive& ar);

    virtual void ParamInit();
    virtual void ParamScale(double factor);
    virtual void ParamFree();

    virtual CKoEnum::XmlError Store_V01(CKoXmlArchive& ar) const;
    virtual CKoEnum::XmlError Load_V01(CKoXmlArchive& ar);
    virtual CKoEnum::XmlError Store_V02(CKoXmlArchive& ar) const;
    virtual CKoEnum::XmlError Load_V02(CKoXmlArchive& ar);
    virtual CKoEnum::XmlError Store_V03(CKoXmlArchive& ar) const;
    virtual CKoEnum::XmlError Load_V03(CKoXmlArchive& ar);
    virtual CKoEnum::XmlError Store_V04(CKoXmlArchive& ar) const;
    virtual CKoEnum::XmlError Load_V04(CKoXmlArchive& ar);
    virtual CKoEnum::XmlError Store_V05(CKoXmlArchive& ar) const;
    virtual CKoEnum::XmlError Load_V05(CKoXmlArchive& ar);

    // Layout the object's values came from; 1 until a Load replaces it.
    int m_nVersion = 1;

private:
    // Newest layout version the class writes.
    virtual int GetLastVersion() const;
    // Newest layout version the class reads.
    virtual int GetLastLoadVersion() const { return GetLastVersion(); }
};

KDPARAM_END_NAMESPACE

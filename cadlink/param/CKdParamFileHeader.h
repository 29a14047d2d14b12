#pragma once
// Header element "文件头" of a configuration file: the identifier a file must
// carry to be accepted and the configuration's name. Its layout is always 1.
#include "CKdParamOperator.h"
#include "CString.h"
#include "KdParamBuild.h"

KDPARAM_BEGIN_NAMESPACE

class CKdParamFileHeader : public CKdParamOperator
{
public:
    CKdParamFileHeader() = default;
    CKdParamFileHeader(const CKdParamFileHeader& src);
    // Copies the identifier and the name only.
    CKdParamFileHeader& operator=(const CKdParamFileHeader& src);
    bool operator==(const CKdParamFileHeader&) const = default;

    void ParamCopy(const CKdParamFileHeader& src) { *this = src; }
    void ParamInit() override;

    // Writes "版本" = 1 and the layout-1 content.
    CKoEnum::XmlError Store(CKoXmlArchive& ar) const;
    // Reads "版本" into m_nVersion; XmlVersionError unless it is 1.
    CKoEnum::XmlError Load(CKoXmlArchive& ar);

    CKoEnum::XmlError Store_V01(CKoXmlArchive& ar) const override;
    CKoEnum::XmlError Load_V01(CKoXmlArchive& ar) override;

    int m_nId = 0;     // 标识: identifier; 0 in every document this library creates
    CString m_strName; // 名称: name of the configuration
};

KDPARAM_END_NAMESPACE

#pragma once
// Cross-slope symbol sizes (drawing units).
#include "CKdParamOperator.h"
#include "CString.h"
#include "KdParamBuild.h"
#include "KdParamField.h"

class CKoXmlArchive;

KDPARAM_BEGIN_NAMESPACE

class CKdParamItem;

class CKdParamSlope : public CKdParamOperator
{
public:
    CKdParamSlope() = default;
    CKdParamSlope(const CKdParamSlope&) = default;
    CKdParamSlope& operator=(const CKdParamSlope&) = default;
    ~CKdParamSlope() override = default;
    bool operator==(const CKdParamSlope&) const = default;

    void ParamInit() override;
    void ParamScale(double factor) override;
    void ParamFree() override;
    CKoEnum::XmlError Store_V01(CKoXmlArchive& ar) const override;
    CKoEnum::XmlError Load_V01(CKoXmlArchive& ar) override;

    // Copies the version and every field.
    void ParamCopy(const CKdParamSlope& src) { *this = src; }
    // Appends one editor item per field to parent.
    void GetParamItem(CKdParamItem* parent) const;

    // Calls f(field, value) for every field, in storing order (KdParamField.h).
    template <class Self, class F>
    static void VisitFields(Self& group, F&& f);

    double m_dLength = 9.0; // 符号长度: symbol length
    double m_dArrowSize = 2.5; // 箭头大小: arrow size

private:
    int GetLastVersion() const override { return 1; }
};

template <class Self, class F>
void CKdParamSlope::VisitFields(Self& group, F&& f)
{
    f(KdParamField{.element = L"符号长度", .description = L"符号的长度", .range = L"(0,1000]",
                   .scaled = true},
      group.m_dLength);
    f(KdParamField{.element = L"箭头大小", .description = L"箭头的大小", .range = L"(0,1000]",
                   .scaled = true},
      group.m_dArrowSize);
}

KDPARAM_END_NAMESPACE

#pragma once
// Bars seen end-on, drawn as dots: filled or not, dot size (drawing units).
#include "CKdParamOperator.h"
#include "CString.h"
#include "KdParamBuild.h"
#include "KdParamField.h"

class CKoXmlArchive;

KDPARAM_BEGIN_NAMESPACE

class CKdParamItem;

class CKdParamRebar : public CKdParamOperator
{
public:
    CKdParamRebar() = default;
    CKdParamRebar(const CKdParamRebar&) = default;
    CKdParamRebar& operator=(const CKdParamRebar&) = default;
    ~CKdParamRebar() override = default;
    bool operator==(const CKdParamRebar&) const = default;

    void ParamInit() override;
    void ParamScale(double factor) override;
    void ParamFree() override;
    CKoEnum::XmlError Store_V01(CKoXmlArchive& ar) const override;
    CKoEnum::XmlError Load_V01(CKoXmlArchive& ar) override;

    // Copies the version and every field.
    void ParamCopy(const CKdParamRebar& src) { *this = src; }
    // Appends one editor item per field to parent.
    void GetParamItem(CKdParamItem* parent) const;

    // Calls f(field, value) for every field, in storing order (KdParamField.h).
    template <class Self, class F>
    static void VisitFields(Self& group, F&& f);

    int m_nFill = 1; // 填充方式: switch: dot bars filled
    double m_dDotSize = 0.3; // 点筋大小: dot bar size

private:
    int GetLastVersion() const override { return 1; }
};

template <class Self, class F>
void CKdParamRebar::VisitFields(Self& group, F&& f)
{
    f(KdParamField{.element = L"填充方式", .description = L"点筋的采用填充方式", .range = L"无|有"},
      group.m_nFill);
    f(KdParamField{.element = L"点筋大小", .description = L"点筋的大小", .range = L"(0,1000]",
                   .scaled = true},
      group.m_dDotSize);
}

KDPARAM_END_NAMESPACE

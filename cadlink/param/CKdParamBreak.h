#pragma once
// Break-line symbol sizes (drawing units).
#include "CKdParamOperator.h"
#include "CString.h"
#include "KdParamBuild.h"
#include "KdParamField.h"

class CKoXmlArchive;

KDPARAM_BEGIN_NAMESPACE

class CKdParamItem;

class CKdParamBreak : public CKdParamOperator
{
public:
    CKdParamBreak() = default;
    CKdParamBreak(const CKdParamBreak&) = default;
    CKdParamBreak& operator=(const CKdParamBreak&) = default;
    ~CKdParamBreak() override = default;
    bool operator==(const CKdParamBreak&) const = default;

    void ParamInit() override;
    void ParamScale(double factor) override;
    void ParamFree() override;
    CKoEnum::XmlError Store_V01(CKoXmlArchive& ar) const override;
    CKoEnum::XmlError Load_V01(CKoXmlArchive& ar) override;

    // Copies the version and every field.
    void ParamCopy(const CKdParamBreak& src) { *this = src; }
    // Appends one editor item per field to parent.
    void GetParamItem(CKdParamItem* parent) const;

    // Calls f(field, value) for every field, in storing order (KdParamField.h).
    template <class Self, class F>
    static void VisitFields(Self& group, F&& f);

    double m_dHalfLength = 1.5; // 符号半长: half length of the symbol
    double m_dHalfHeight = 2.0; // 符号半高: half height of the symbol
    double m_dOffset = 1.0; // 第一偏移: first offset of the symbol

private:
    int GetLastVersion() const override { return 1; }
};

template <class Self, class F>
void CKdParamBreak::VisitFields(Self& group, F&& f)
{
    f(KdParamField{.element = L"符号半长", .description = L"符号的半长度", .range = L"(0,1000]",
                   .scaled = true},
      group.m_dHalfLength);
    f(KdParamField{.element = L"符号半高", .description = L"符号的半高度", .range = L"(0,1000]",
                   .scaled = true},
      group.m_dHalfHeight);
    f(KdParamField{.element = L"第一偏移", .description = L"符号的第第一偏移", .range = L"(0,1000]",
                   .scaled = true},
      group.m_dOffset);
}

KDPARAM_END_NAMESPACE

#pragma once
// Heights (drawing units) and width factor of ordinary and extra-small text.
#include "CKdParamOperator.h"
#include "CString.h"
#include "KdParamBuild.h"
#include "KdParamField.h"

class CKoXmlArchive;

KDPARAM_BEGIN_NAMESPACE

class CKdParamItem;

class CKdParamText : public CKdParamOperator
{
public:
    CKdParamText() = default;
    CKdParamText(const CKdParamText&) = default;
    CKdParamText& operator=(const CKdParamText&) = default;
    ~CKdParamText() override = default;
    bool operator==(const CKdParamText&) const = default;

    void ParamInit() override;
    void ParamScale(double factor) override;
    void ParamFree() override;
    CKoEnum::XmlError Store_V01(CKoXmlArchive& ar) const override;
    CKoEnum::XmlError Load_V01(CKoXmlArchive& ar) override;

    // Copies the version and every field.
    void ParamCopy(const CKdParamText& src) { *this = src; }
    // Appends one editor item per field to parent.
    void GetParamItem(CKdParamItem* parent) const;

    // Calls f(field, value) for every field, in storing order (KdParamField.h).
    template <class Self, class F>
    static void VisitFields(Self& group, F&& f);

    double m_dNormalHeight = 3.0; // 一般字高: ordinary text height
    double m_dSmallHeight = 2.5; // 特小字高: extra-small text height
    double m_dWidthFactor = 0.75; // 文本宽高比: width factor

private:
    int GetLastVersion() const override { return 1; }
};

template <class Self, class F>
void CKdParamText::VisitFields(Self& group, F&& f)
{
    f(KdParamField{.element = L"一般字高", .description = L"一般文本的字高", .range = L"(0,1000]",
                   .scaled = true},
      group.m_dNormalHeight);
    f(KdParamField{.element = L"特小字高", .description = L"特小文本的字高", .range = L"(0,1000]",
                   .scaled = true},
      group.m_dSmallHeight);
    f(KdParamField{.element = L"文本宽高比", .description = L"文本的宽高比", .range = L"(0,8]"},
      group.m_dWidthFactor);
}

KDPARAM_END_NAMESPACE

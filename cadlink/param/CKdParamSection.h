#pragma once
// Section symbols: leader, symbol, arrow and text sizes (drawing units).
#include "CKdParamOperator.h"
#include "CString.h"
#include "KdParamBuild.h"
#include "KdParamField.h"

class CKoXmlArchive;

KDPARAM_BEGIN_NAMESPACE

class CKdParamItem;

class CKdParamSection : public CKdParamOperator
{
public:
    CKdParamSection() = default;
    CKdParamSection(const CKdParamSection&) = default;
    CKdParamSection& operator=(const CKdParamSection&) = default;
    ~CKdParamSection() override = default;
    bool operator==(const CKdParamSection&) const = default;

    void ParamInit() override;
    void ParamScale(double factor) override;
    void ParamFree() override;
    CKoEnum::XmlError Store_V01(CKoXmlArchive& ar) const override;
    CKoEnum::XmlError Load_V01(CKoXmlArchive& ar) override;

    // Copies the version and every field.
    void ParamCopy(const CKdParamSection& src) { *this = src; }
    // Appends one editor item per field to parent.
    void GetParamItem(CKdParamItem* parent) const;

    // Calls f(field, value) for every field, in storing order (KdParamField.h).
    template <class Self, class F>
    static void VisitFields(Self& group, F&& f);

    double m_dLeaderLength = 4.0; // 引线长度: leader length
    double m_dSymbolLength = 5.0; // 符号长度: symbol length, arrow included
    double m_dArrowSize = 2.0; // 箭头大小: arrow size
    double m_dTextHeight = 4.0; // 文本高度: text height
    double m_dWidthFactor = 0.85; // 宽高系数: width factor
    double m_dTextOffset = 2.0; // 位置偏移: offset of the text position

private:
    int GetLastVersion() const override { return 1; }
};

template <class Self, class F>
void CKdParamSection::VisitFields(Self& group, F&& f)
{
    f(KdParamField{.element = L"引线长度", .description = L"剖面符号的引线长度", .range = L"(0,1000]",
                   .scaled = true},
      group.m_dLeaderLength);
    f(KdParamField{.element = L"符号长度", .description = L"剖面符号的符号长度(含箭头)", .range = L"(0,1000]",
                   .scaled = true},
      group.m_dSymbolLength);
    f(KdParamField{.element = L"箭头大小", .description = L"剖面符号的箭头大小", .range = L"(0,1000]",
                   .scaled = true},
      group.m_dArrowSize);
    f(KdParamField{.element = L"文本高度", .description = L"文本的高度", .range = L"(0,1000]",
                   .scaled = true},
      group.m_dTextHeight);
    f(KdParamField{.element = L"宽高系数", .description = L"文本的宽高系数", .range = L"(0,8]"},
      group.m_dWidthFactor);
    f(KdParamField{.element = L"位置偏移", .description = L"文本的位置偏移", .range = L"(0,1000]",
                   .scaled = true},
      group.m_dTextOffset);
}

KDPARAM_END_NAMESPACE

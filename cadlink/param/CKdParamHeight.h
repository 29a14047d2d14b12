#pragma once
// Elevation symbols: triangle, text offset, overshoot and text (drawing units).
#include "CKdParamOperator.h"
#include "CString.h"
#include "KdParamBuild.h"
#include "KdParamField.h"

class CKoXmlArchive;

KDPARAM_BEGIN_NAMESPACE

class CKdParamItem;

class CKdParamHeight : public CKdParamOperator
{
public:
    CKdParamHeight() = default;
    CKdParamHeight(const CKdParamHeight&) = default;
    CKdParamHeight& operator=(const CKdParamHeight&) = default;
    ~CKdParamHeight() override = default;
    bool operator==(const CKdParamHeight&) const = default;

    void ParamInit() override;
    void ParamScale(double factor) override;
    void ParamFree() override;
    CKoEnum::XmlError Store_V01(CKoXmlArchive& ar) const override;
    CKoEnum::XmlError Load_V01(CKoXmlArchive& ar) override;

    // Copies the version and every field.
    void ParamCopy(const CKdParamHeight& src) { *this = src; }
    // Appends one editor item per field to parent.
    void GetParamItem(CKdParamItem* parent) const;

    // Calls f(field, value) for every field, in storing order (KdParamField.h).
    template <class Self, class F>
    static void VisitFields(Self& group, F&& f);

    double m_dTriangleHeight = 1.2; // 三角高度: triangle height
    double m_dOffset = 0.5; // 偏移距离: text offset from the line
    double m_dOverWidth = 0.5; // 超出宽度: line overshoot beyond the text
    double m_dTextHeight = 3.0; // 文本高度: text height
    double m_dWidthFactor = 0.85; // 宽高系数: width factor

private:
    int GetLastVersion() const override { return 1; }
};

template <class Self, class F>
void CKdParamHeight::VisitFields(Self& group, F&& f)
{
    f(KdParamField{.element = L"三角高度", .description = L"三角形的高度", .range = L"(0,1000]",
                   .scaled = true},
      group.m_dTriangleHeight);
    f(KdParamField{.element = L"偏移距离", .description = L"文本偏移直线的距离", .range = L"(0,1000]",
                   .scaled = true},
      group.m_dOffset);
    f(KdParamField{.element = L"超出宽度", .description = L"直线超出文本的宽度", .range = L"(0,1000]",
                   .scaled = true},
      group.m_dOverWidth);
    f(KdParamField{.element = L"文本高度", .description = L"文本的高度", .range = L"(0,1000]",
                   .scaled = true},
      group.m_dTextHeight);
    f(KdParamField{.element = L"宽高系数", .description = L"文本的宽高系数", .range = L"(0,8]"},
      group.m_dWidthFactor);
}

KDPARAM_END_NAMESPACE

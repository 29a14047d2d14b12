#pragma once
// Leader annotations: text offset and overshoot, text, arrow length (drawing
// units) and arrow angle (radians).
#include "CKdParamOperator.h"
#include "CString.h"
#include "KdParamBuild.h"
#include "KdParamField.h"

class CKoXmlArchive;

KDPARAM_BEGIN_NAMESPACE

class CKdParamItem;

class CKdParamLeader : public CKdParamOperator
{
public:
    CKdParamLeader() = default;
    CKdParamLeader(const CKdParamLeader&) = default;
    CKdParamLeader& operator=(const CKdParamLeader&) = default;
    ~CKdParamLeader() override = default;
    bool operator==(const CKdParamLeader&) const = default;

    void ParamInit() override;
    void ParamScale(double factor) override;
    void ParamFree() override;
    CKoEnum::XmlError Store_V01(CKoXmlArchive& ar) const override;
    CKoEnum::XmlError Load_V01(CKoXmlArchive& ar) override;

    // Copies the version and every field.
    void ParamCopy(const CKdParamLeader& src) { *this = src; }
    // Appends one editor item per field to parent.
    void GetParamItem(CKdParamItem* parent) const;

    // Calls f(field, value) for every field, in storing order (KdParamField.h).
    template <class Self, class F>
    static void VisitFields(Self& group, F&& f);

    double m_dOffset = 0.5; // 偏移距离: text offset from the line
    double m_dOverWidth = 0.5; // 超出宽度: line overshoot beyond the text
    double m_dTextHeight = 3.0; // 文本高度: text height
    double m_dWidthFactor = 0.85; // 宽高系数: width factor
    double m_dArrowLength = 1.5; // 箭头长度: arrow length
    double m_dArrowAngle = KdParamBuild::kLeaderArrowAngle; // 箭头角度: arrow angle, radians

private:
    int GetLastVersion() const override { return 1; }
};

template <class Self, class F>
void CKdParamLeader::VisitFields(Self& group, F&& f)
{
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
    f(KdParamField{.element = L"箭头长度", .description = L"箭头的长度", .range = L"(0,1000]",
                   .scaled = true},
      group.m_dArrowLength);
    f(KdParamField{.element = L"箭头角度", .description = L"箭头的角度(弧度)", .range = L"(0,3.14159267]"},
      group.m_dArrowAngle);
}

KDPARAM_END_NAMESPACE

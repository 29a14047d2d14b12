#pragma once
// Rebar marks, their leaders and bar details: sizes in drawing units, the
// leader angle in radians, the unit and decimals of detail lengths.
#include "CKdParamOperator.h"
#include "CString.h"
#include "KdParamBuild.h"
#include "KdParamField.h"

class CKoXmlArchive;

KDPARAM_BEGIN_NAMESPACE

class CKdParamItem;

class CKdParamSteel : public CKdParamOperator
{
public:
    CKdParamSteel() = default;
    CKdParamSteel(const CKdParamSteel&) = default;
    CKdParamSteel& operator=(const CKdParamSteel&) = default;
    ~CKdParamSteel() override = default;
    bool operator==(const CKdParamSteel&) const = default;

    void ParamInit() override;
    void ParamScale(double factor) override;
    void ParamFree() override;
    CKoEnum::XmlError Store_V01(CKoXmlArchive& ar) const override;
    CKoEnum::XmlError Load_V01(CKoXmlArchive& ar) override;

    // Copies the version and every field.
    void ParamCopy(const CKdParamSteel& src) { *this = src; }
    // Appends one editor item per field to parent.
    void GetParamItem(CKdParamItem* parent) const;
    // Decimals of segment lengths on bar details: m_nParamPrec, one fewer
    // (towards zero) when lengths are in millimetres.
    int GetParamPrec() const;
    // Decimals of total lengths on bar details, by the same rule.
    int GetTotalPrec() const;

    // Calls f(field, value) for every field, in storing order (KdParamField.h).
    template <class Self, class F>
    static void VisitFields(Self& group, F&& f);

    double m_dLeaderLength = 5.0; // 引线长度: leader length
    double m_dLeaderAngle = KdParamBuild::kSteelLeaderAngle; // 引线角度: leader angle, radians
    double m_dOffset = 0.5; // 偏移线距: text offset from the line
    double m_dOverWidth = 0.5; // 超出宽度: line overshoot beyond the text
    double m_dTextHeight = 3.0; // 文本高度: text height
    double m_dWidthFactor = 0.85; // 宽高系数: width factor
    double m_dCircleSize = 2.5; // 圆圈大小: mark circle size
    int m_nSymbolAlone = 0; // 符号独绘: switch: grade symbol of a diameter text drawn separately
    double m_dArrowSize = 2.5; // 箭头大小: arrow size
    int m_nLengthUnit = 1; // 分长单位: choice: unit of detail segment lengths (0 mm, 1 cm, 2 dm, 3 m)
    int m_nParamPrec = 1; // 分段精度: decimals of detail segment lengths
    int m_nTotalPrec = 0; // 总长精度: decimals of detail total lengths

private:
    int GetLastVersion() const override { return 1; }
};

template <class Self, class F>
void CKdParamSteel::VisitFields(Self& group, F&& f)
{
    f(KdParamField{.element = L"引线长度", .description = L"引线的长度", .range = L"(0,1000]",
                   .scaled = true},
      group.m_dLeaderLength);
    f(KdParamField{.element = L"引线角度", .description = L"引线的角度(弧度)", .range = L"(0,3.14159267]"},
      group.m_dLeaderAngle);
    f(KdParamField{.element = L"偏移线距", .description = L"文本偏移直线的距离", .range = L"(0,1000]",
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
    f(KdParamField{.element = L"圆圈大小", .description = L"圆圈的大小", .range = L"(0,1000]",
                   .scaled = true},
      group.m_dCircleSize);
    f(KdParamField{.element = L"符号独绘", .description = L"钢筋直径文本中，钢筋符号单独绘制",
                   .range = L"无|有"},
      group.m_nSymbolAlone);
    f(KdParamField{.element = L"箭头大小", .description = L"箭头的大小（用于三视图中线筋标注）",
                   .range = L"(0,1000]", .scaled = true},
      group.m_dArrowSize);
    f(KdParamField{.element = L"分长单位", .description = L"大样分度长度的单位",
                   .range = L"毫米|厘米|分米|米"},
      group.m_nLengthUnit);
    f(KdParamField{.element = L"分段精度", .description = L"大样分段长度的精度",
                   .range = L"0|1|2|3|4|5|6|7|8"},
      group.m_nParamPrec);
    f(KdParamField{.element = L"总长精度", .description = L"大样总长度的精度", .range = L"0|1|2|3|4|5|6|7|8"},
      group.m_nTotalPrec);
}

KDPARAM_END_NAMESPACE

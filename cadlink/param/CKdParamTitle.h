#pragma once
// Sheet and view titles: title and scale text, title lines; sizes in drawing units.
#include "CKdParamOperator.h"
#include "CString.h"
#include "KdParamBuild.h"
#include "KdParamField.h"

class CKoXmlArchive;

KDPARAM_BEGIN_NAMESPACE

class CKdParamItem;

class CKdParamTitle : public CKdParamOperator
{
public:
    CKdParamTitle() = default;
    CKdParamTitle(const CKdParamTitle&) = default;
    CKdParamTitle& operator=(const CKdParamTitle&) = default;
    ~CKdParamTitle() override = default;
    bool operator==(const CKdParamTitle&) const = default;

    void ParamInit() override;
    void ParamScale(double factor) override;
    void ParamFree() override;
    CKoEnum::XmlError Store_V01(CKoXmlArchive& ar) const override;
    CKoEnum::XmlError Load_V01(CKoXmlArchive& ar) override;

    // Copies the version and every field.
    void ParamCopy(const CKdParamTitle& src) { *this = src; }
    // Appends one editor item per field to parent.
    void GetParamItem(CKdParamItem* parent) const;

    // Calls f(field, value) for every field, in storing order (KdParamField.h).
    template <class Self, class F>
    static void VisitFields(Self& group, F&& f);

    double m_dTitleHeight = 5.0; // 标题高度: title text height
    double m_dTitleWidthFactor = 0.75; // 宽高系数: title width factor
    double m_dScaleHeight = 2.5; // 附件高度: height of the scale text beside the title
    double m_dScaleWidthFactor = 0.75; // 附件宽高比: scale text width factor
    int m_nTitleLine = 1; // 设题头线: switch: draw title lines
    double m_dLineOver = 0.5; // 线超过宽: title line overshoot beyond the text
    double m_dLineToText = 0.5; // 线文距离: upper title line to text distance
    double m_dLineSpace = 0.7; // 题线间距: spacing between the title lines
    double m_dConnectLength = 2.0; // 连续线长: connecting line length when the title shows a scale
    double m_dScaleOffset = 0.5; // 比例位置: scale text distance from the right end of the title line

private:
    int GetLastVersion() const override { return 1; }
};

template <class Self, class F>
void CKdParamTitle::VisitFields(Self& group, F&& f)
{
    f(KdParamField{.element = L"标题高度", .description = L"标题文本的高度", .range = L"(0,1000]",
                   .scaled = true},
      group.m_dTitleHeight);
    f(KdParamField{.element = L"宽高系数", .description = L"文本的宽高系数", .range = L"(0,8]"},
      group.m_dTitleWidthFactor);
    f(KdParamField{.element = L"附件高度", .description = L"标题附件文本高度(比例)", .range = L"(0,1000]",
                   .scaled = true},
      group.m_dScaleHeight);
    f(KdParamField{.element = L"附件宽高比", .description = L"标题附件文本宽高系数", .range = L"(0,8]"},
      group.m_dScaleWidthFactor);
    f(KdParamField{.element = L"设题头线", .description = L"是否设置题头线", .range = L"无|有"},
      group.m_nTitleLine);
    f(KdParamField{.element = L"线超过宽", .description = L"题头线水平超过宽度", .range = L"(0,1000]",
                   .scaled = true},
      group.m_dLineOver);
    f(KdParamField{.element = L"线文距离", .description = L"上题头线距离文本的距离", .range = L"(0,1000]",
                   .scaled = true},
      group.m_dLineToText);
    f(KdParamField{.element = L"题线间距", .description = L"题头线的间距", .range = L"(0,1000]",
                   .scaled = true},
      group.m_dLineSpace);
    f(KdParamField{.element = L"连续线长", .description = L"题头为比例形式时,连接线长度",
                   .range = L"(0,1000]", .scaled = true},
      group.m_dConnectLength);
    f(KdParamField{.element = L"比例位置", .description = L"比例距离题头和题头线最右边的距离",
                   .range = L"(0,1000]", .scaled = true},
      group.m_dScaleOffset);
}

KDPARAM_END_NAMESPACE

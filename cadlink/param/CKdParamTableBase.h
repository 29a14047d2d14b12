#pragma once
// Text sizes and row heights shared by the rebar tables (drawing units).
#include "CKdParamOperator.h"
#include "CString.h"
#include "KdParamBuild.h"
#include "KdParamField.h"

class CKoXmlArchive;

KDPARAM_BEGIN_NAMESPACE

class CKdParamItem;

class CKdParamTableBase : public CKdParamOperator
{
public:
    CKdParamTableBase() = default;
    CKdParamTableBase(const CKdParamTableBase&) = default;
    CKdParamTableBase& operator=(const CKdParamTableBase&) = default;
    ~CKdParamTableBase() override = default;
    bool operator==(const CKdParamTableBase&) const = default;

    void ParamInit() override;
    void ParamScale(double factor) override;
    void ParamFree() override;
    CKoEnum::XmlError Store_V01(CKoXmlArchive& ar) const override;
    CKoEnum::XmlError Load_V01(CKoXmlArchive& ar) override;

    // Copies the version and every field.
    void ParamCopy(const CKdParamTableBase& src) { *this = src; }
    // Appends one editor item per field to parent.
    void GetParamItem(CKdParamItem* parent) const;

    // Calls f(field, value) for every field, in storing order (KdParamField.h).
    template <class Self, class F>
    static void VisitFields(Self& group, F&& f);

    double m_dTitleGap = 6.7; // 题表间距: gap between table title and table
    double m_dWidthFactor = 0.85; // 宽高系数: width factor
    double m_dHeaderHeight = KdParamBuild::kTableHeaderHeight; // 头文高度: header text height
    double m_dUnitHeight = KdParamBuild::kTableUnitHeight; // 单位高度: unit text height
    double m_dTextHeight = 2.5; // 正文高度: body text height
    double m_dHeaderRowHeight = 8.0; // 表头行高: header row height
    double m_dRowHeight = 6.0; // 正文行高: body row height

private:
    int GetLastVersion() const override { return 1; }
};

template <class Self, class F>
void CKdParamTableBase::VisitFields(Self& group, F&& f)
{
    f(KdParamField{.element = L"题表间距", .description = L"标题与表格的间距", .range = L"(0,1000]",
                   .scaled = true},
      group.m_dTitleGap);
    f(KdParamField{.element = L"宽高系数", .description = L"文本的宽高系数", .range = L"(0,1000]"},
      group.m_dWidthFactor);
    f(KdParamField{.element = L"头文高度", .description = L"表头文字的高度", .range = L"(0,1000]",
                   .scaled = true},
      group.m_dHeaderHeight);
    f(KdParamField{.element = L"单位高度", .description = L"单位文字的高度", .range = L"(0,1000]",
                   .scaled = true},
      group.m_dUnitHeight);
    f(KdParamField{.element = L"正文高度", .description = L"单位文字的高度", .range = L"(0,1000]",
                   .scaled = true},
      group.m_dTextHeight);
    f(KdParamField{.element = L"表头行高", .description = L"表头的行高", .range = L"(0,1000]",
                   .scaled = true},
      group.m_dHeaderRowHeight);
    f(KdParamField{.element = L"正文行高", .description = L"正文的行高", .range = L"(0,1000]",
                   .scaled = true},
      group.m_dRowHeight);
}

KDPARAM_END_NAMESPACE

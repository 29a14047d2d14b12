#pragma once
// Rebar quantity table (totals by diameter): column widths (drawing units),
// the grand-total text, additional rows and decimals, kept in three sub-nodes.
#include "CKdParamOperator.h"
#include "CString.h"
#include "KdParamBuild.h"
#include "KdParamField.h"

class CKoXmlArchive;

KDPARAM_BEGIN_NAMESPACE

class CKdParamItem;

class CKdParamTableTotal : public CKdParamOperator
{
public:
    static constexpr int kAddRowCount = 5;

    CKdParamTableTotal() = default;
    CKdParamTableTotal(const CKdParamTableTotal&) = default;
    CKdParamTableTotal& operator=(const CKdParamTableTotal&) = default;
    ~CKdParamTableTotal() override = default;
    bool operator==(const CKdParamTableTotal&) const = default;

    void ParamInit() override;
    void ParamScale(double factor) override;
    void ParamFree() override;
    CKoEnum::XmlError Store_V01(CKoXmlArchive& ar) const override;
    CKoEnum::XmlError Load_V01(CKoXmlArchive& ar) override;

    // Copies the version and every field.
    void ParamCopy(const CKdParamTableTotal& src) { *this = src; }
    // Appends one editor item per field to parent.
    void GetParamItem(CKdParamItem* parent) const;

    // Calls f(field, value) for every field, in storing order (KdParamField.h).
    // The sub-nodes are stored in the order 表格列宽, 数值精度, 附加信息.
    template <class Self, class F>
    static void VisitFields(Self& group, F&& f);

    double m_dDiameterWidth = 12.0; // 直径列宽: diameter column width
    double m_dTotalLengthWidth = 12.0; // 共长列宽: total-length column width
    double m_dUnitWeightWidth = 12.0; // 单位列宽: unit-weight column width
    double m_dWeightWidth = 16.0; // 共重列宽: total-weight column width
    double m_dTotalWeightWidth = 18.0; // 总重列宽: grand-total column width
    CString m_strTotalText = L"全桥合计"; // 总重文本: text in the grand-total column in place of a value
    int m_nAddRows = 2; // 附加行数: number of additional rows
    CString m_strAddName[kAddRowCount];  // additional-row names "附加名1" .. "附加名5"
    double m_dAddValue[kAddRowCount] = {}; // one value beside each name; neither stored nor edited
    int m_nTotalLengthPrec = 2; // 共长精度: decimals of total lengths
    int m_nWeightPrec = 2; // 共重精度: decimals of total weights
    int m_nTotalWeightPrec = 1; // 总重精度: decimals of grand totals
    int m_nConcretePrec = 2; // 砼重精度: decimals of concrete volumes

private:
    int GetLastVersion() const override { return 1; }
};

template <class Self, class F>
void CKdParamTableTotal::VisitFields(Self& group, F&& f)
{
    f(KdParamField{.element = L"直径列宽", .description = L"钢筋直径列的宽度，图形单位", .range = L"(0,1000]",
                   .scaled = true, .subGroup = L"表格列宽"},
      group.m_dDiameterWidth);
    f(KdParamField{.element = L"共长列宽", .description = L"钢筋共长列的宽度，图形单位", .range = L"(0,1000]",
                   .scaled = true, .subGroup = L"表格列宽"},
      group.m_dTotalLengthWidth);
    f(KdParamField{.element = L"单位列宽", .description = L"钢筋比重列的宽度，图形单位", .range = L"(0,1000]",
                   .scaled = true, .label = L"比重列宽", .subGroup = L"表格列宽"},
      group.m_dUnitWeightWidth);
    f(KdParamField{.element = L"共重列宽", .description = L"钢筋共重列的宽度，图形单位", .range = L"(0,1000]",
                   .scaled = true, .subGroup = L"表格列宽"},
      group.m_dWeightWidth);
    f(KdParamField{.element = L"总重列宽", .description = L"钢筋总重列的宽度，图形单位", .range = L"(0,1000]",
                   .scaled = true, .subGroup = L"表格列宽"},
      group.m_dTotalWeightWidth);
    f(KdParamField{.element = L"共长精度", .description = L"钢筋共长数值小数位数",
                   .range = L"0|1|2|3|4|5|6|7|8|9", .subGroup = L"数值精度"},
      group.m_nTotalLengthPrec);
    f(KdParamField{.element = L"共重精度", .description = L"钢筋共重数值小数位数",
                   .range = L"0|1|2|3|4|5|6|7|8|9", .subGroup = L"数值精度"},
      group.m_nWeightPrec);
    f(KdParamField{.element = L"总重精度", .description = L"钢筋总重数值小数位数",
                   .range = L"0|1|2|3|4|5|6|7|8|9", .subGroup = L"数值精度"},
      group.m_nTotalWeightPrec);
    f(KdParamField{.element = L"砼重精度", .description = L"混凝土体积数值小数位数",
                   .range = L"0|1|2|3|4|5|6|7|8|9", .subGroup = L"数值精度"},
      group.m_nConcretePrec);
    f(KdParamField{.element = L"总重文本", .description = L"总重列文本替换值", .range = L"[1,20]",
                   .subGroup = L"附加信息"},
      group.m_strTotalText);
    f(KdParamField{.element = L"附加行数", .description = L"附加行数", .range = L"0|1|2|3|4|5|6|7|8|9",
                   .subGroup = L"附加信息"},
      group.m_nAddRows);
    for (int i = 0; i < kAddRowCount; ++i)
    {
        CString element, label, description;
        element.Format(L"附加名%d", i + 1);
        label.Format(L"附加行名%d", i + 1);
        description.Format(L"附加行的名称%d，本设置一般由系统自动调整", i + 1);
        f(KdParamField{.element = element, .description = description, .range = L"[1,20]",
                       .label = label, .subGroup = L"附加信息"},
          group.m_strAddName[i]);
    }
}

KDPARAM_END_NAMESPACE

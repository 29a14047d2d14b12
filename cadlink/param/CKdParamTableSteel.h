#pragma once
// Rebar detail table (one row per bar mark): column widths (drawing units),
// decimals and options, kept in three sub-nodes.
#include "CKdParamOperator.h"
#include "CString.h"
#include "KdParamBuild.h"
#include "KdParamField.h"

class CKoXmlArchive;

KDPARAM_BEGIN_NAMESPACE

class CKdParamItem;

class CKdParamTableSteel : public CKdParamOperator
{
public:
    CKdParamTableSteel() = default;
    CKdParamTableSteel(const CKdParamTableSteel&) = default;
    CKdParamTableSteel& operator=(const CKdParamTableSteel&) = default;
    ~CKdParamTableSteel() override = default;
    bool operator==(const CKdParamTableSteel&) const = default;

    void ParamInit() override;
    void ParamScale(double factor) override;
    void ParamFree() override;
    CKoEnum::XmlError Store_V01(CKoXmlArchive& ar) const override;
    CKoEnum::XmlError Load_V01(CKoXmlArchive& ar) override;

    // Copies the version and every field.
    void ParamCopy(const CKdParamTableSteel& src) { *this = src; }
    // Appends one editor item per field to parent.
    void GetParamItem(CKdParamItem* parent) const;

    // Calls f(field, value) for every field, in storing order (KdParamField.h).
    template <class Self, class F>
    static void VisitFields(Self& group, F&& f);

    double m_dNameWidth = 30.0; // 名称列宽: bar-name column width
    double m_dNumberWidth = 15.0; // 编号列宽: mark-number column width
    double m_dDiameterWidth = 15.0; // 直径列宽: diameter column width
    double m_dLengthWidth = 15.0; // 长度列宽: single-bar length column width
    double m_dCountWidth = 15.0; // 根数列宽: bar-count column width
    double m_dTotalLengthWidth = 18.0; // 共长列宽: total-length column width
    double m_dUnitWeightWidth = 18.0; // 比重列宽: unit-weight column width
    double m_dWeightWidth = 18.0; // 共重列宽: total-weight column width
    double m_dTotalWeightWidth = 18.0; // 总重列宽: grand-total column width
    int m_nConcreteColumns = 4; // 混标题宽: the concrete title cell spans the first n columns
    int m_nLengthPrec = 1; // 长度精度: decimals of single-bar lengths
    int m_nTotalLengthPrec = 2; // 共长精度: decimals of total lengths
    int m_nWeightPrec = 2; // 共重精度: decimals of total weights
    int m_nTotalWeightPrec = 1; // 总重精度: decimals of grand totals
    int m_nConcretePrec = 1; // 砼重精度: decimals of concrete volumes
    int m_nSortDiameter = 1; // 直径排序: switch: rows sorted by diameter (else no grand-total column)
    int m_nMergeColumns = 1; // 合并同列: switch: merge equal diameter and unit-weight cells
    int m_nUnitWeightColumn = 0; // 含比重列: switch: unit-weight column (with the total-weight column only)
    int m_nWeightColumn = 1; // 含共重列: switch: total-weight column
    int m_nTotalWeightColumn = 1; // 含总重列: switch: grand-total column (with the total-weight column only)
    int m_nPrecCalculate = 1; // 精度计算: switch: compute with single-bar lengths rounded to their decimals

private:
    int GetLastVersion() const override { return 1; }
};

template <class Self, class F>
void CKdParamTableSteel::VisitFields(Self& group, F&& f)
{
    f(KdParamField{.element = L"名称列宽", .description = L"钢筋名称列的宽度，图形单位", .range = L"(0,1000]",
                   .scaled = true, .subGroup = L"表格列宽"},
      group.m_dNameWidth);
    f(KdParamField{.element = L"编号列宽", .description = L"钢筋编号列的宽度，图形单位", .range = L"(0,1000]",
                   .scaled = true, .subGroup = L"表格列宽"},
      group.m_dNumberWidth);
    f(KdParamField{.element = L"直径列宽", .description = L"钢筋直径列的宽度，图形单位", .range = L"(0,1000]",
                   .scaled = true, .subGroup = L"表格列宽"},
      group.m_dDiameterWidth);
    f(KdParamField{.element = L"长度列宽", .description = L"钢筋长度列的宽度(单根长)，图形单位",
                   .range = L"(0,1000]", .scaled = true, .subGroup = L"表格列宽"},
      group.m_dLengthWidth);
    f(KdParamField{.element = L"根数列宽", .description = L"钢筋根数列的宽度，图形单位", .range = L"(0,1000]",
                   .scaled = true, .subGroup = L"表格列宽"},
      group.m_dCountWidth);
    f(KdParamField{.element = L"共长列宽", .description = L"钢筋共长列的宽度，图形单位", .range = L"(0,1000]",
                   .scaled = true, .subGroup = L"表格列宽"},
      group.m_dTotalLengthWidth);
    f(KdParamField{.element = L"比重列宽", .description = L"钢筋比重列的宽度，图形单位", .range = L"(0,1000]",
                   .scaled = true, .subGroup = L"表格列宽"},
      group.m_dUnitWeightWidth);
    f(KdParamField{.element = L"共重列宽", .description = L"钢筋共重列的宽度，图形单位", .range = L"(0,1000]",
                   .scaled = true, .subGroup = L"表格列宽"},
      group.m_dWeightWidth);
    f(KdParamField{.element = L"总重列宽", .description = L"钢筋总重列的宽度，图形单位", .range = L"(0,1000]",
                   .scaled = true, .subGroup = L"表格列宽"},
      group.m_dTotalWeightWidth);
    f(KdParamField{.element = L"混标题宽", .description = L"混凝土标题列的列宽为前n列宽之和",
                   .range = L"0|1|2|3|4|5|6|7|8|9", .label = L"砼重列宽", .subGroup = L"表格列宽"},
      group.m_nConcreteColumns);
    f(KdParamField{.element = L"长度精度", .description = L"钢筋长度数值小数位数",
                   .range = L"0|1|2|3|4|5|6|7|8|9", .subGroup = L"数值精度"},
      group.m_nLengthPrec);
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
                   .range = L"0|1|2|3|4|5|6|7|8|9", .label = L"混凝土精度", .subGroup = L"数值精度"},
      group.m_nConcretePrec);
    f(KdParamField{.element = L"直径排序", .description = L"是否按钢筋直径排序(如果不按此排序,则总重列无效)",
                   .range = L"否|是", .subGroup = L"表格选项"},
      group.m_nSortDiameter);
    f(KdParamField{.element = L"合并同列", .description = L"是否合并直径列及比重列(总重列总是合并)",
                   .range = L"无|有", .subGroup = L"表格选项"},
      group.m_nMergeColumns);
    f(KdParamField{.element = L"含比重列", .description = L"是否有比重列(当存在共重列时此列起效)",
                   .range = L"无|有", .subGroup = L"表格选项"},
      group.m_nUnitWeightColumn);
    f(KdParamField{.element = L"含共重列", .description = L"是否有共重列", .range = L"无|有",
                   .subGroup = L"表格选项"},
      group.m_nWeightColumn);
    f(KdParamField{.element = L"含总重列", .description = L"是否有总重列(当存在共重列时此列起效)",
                   .range = L"无|有", .subGroup = L"表格选项"},
      group.m_nTotalWeightColumn);
    f(KdParamField{.element = L"精度计算", .description = L"是否采用精度处理后的单根长数值进行计算",
                   .range = L"无|有", .subGroup = L"表格选项"},
      group.m_nPrecCalculate);
}

KDPARAM_END_NAMESPACE

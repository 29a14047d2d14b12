#pragma once
// Layouts of the steel box girder's plate tables, known to the configuration
// editor's build only: column widths, row height and text heights (drawing
// units) and decimals. Each table is one group element; widths lie in its
// sub-node "表格列宽" and decimals in "数值精度", except for the segment
// thickness table, whose four values lie in the group element itself.
#include "CKdParamOperator.h"
#include "CString.h"
#include "KdParamBuild.h"
#include "KdParamField.h"

class CKoXmlArchive;

KDPARAM_BEGIN_NAMESPACE

class CKdParamItem;

// Storing, scaling, defaults and editor items of a table, all derived from
// its field table (Table::VisitFields).
template <class Table>
class CKbPuParamTable : public CKdParamOperator
{
public:
    bool operator==(const CKbPuParamTable&) const = default;

    void ParamInit() override;
    // Widths and heights follow the factor; decimals do not.
    void ParamScale(double factor) override;
    void ParamFree() override {}
    CKoEnum::XmlError Store_V01(CKoXmlArchive& ar) const override;
    // A missing sub-node or key leaves its values as they are.
    CKoEnum::XmlError Load_V01(CKoXmlArchive& ar) override;

    // Appends the sub-groups and items of the table to parent.
    void GetParamItem(CKdParamItem* parent) const;

private:
    int GetLastVersion() const override { return 1; }
};

namespace KbPuParamField
{
inline KdParamField Width(const wchar_t* element, const wchar_t* description)
{
    return KdParamField{.element = element, .description = description, .range = L"(0,1000]", .scaled = true,
                        .subGroup = L"表格列宽"};
}
inline KdParamField Decimals(const wchar_t* element, const wchar_t* description)
{
    return KdParamField{.element = element, .description = description, .range = L"0|1|2|3|4|5|6|7|8|9",
                        .subGroup = L"数值精度"};
}
inline KdParamField Size(const wchar_t* element, const wchar_t* description)
{
    return KdParamField{.element = element, .description = description, .range = L"(0,1000]", .scaled = true};
}
}

// Plate detail table ("钢箱-钢板明细").
class CKbPuParamSegTable : public CKbPuParamTable<CKbPuParamSegTable>
{
public:
    bool operator==(const CKbPuParamSegTable&) const = default;
    template <class Self, class F>
    static void VisitFields(Self& t, F&& f)
    {
        using namespace KbPuParamField;
        f(Width(L"名称列宽", L"钢板名称列的宽度，图形单位"), t.m_dNameWidth);
        f(Width(L"编号列宽", L"钢板编号列的宽度，图形单位"), t.m_dNumberWidth);
        f(Width(L"规格列宽", L"钢板型号列的宽度，图形单位"), t.m_dSpecWidth);
        f(Width(L"数量列宽", L"钢板数量列的宽度，图形单位"), t.m_dCountWidth);
        f(Width(L"单件重列宽", L"钢板单件重列的宽度，图形单位"), t.m_dUnitWeightWidth);
        f(Width(L"共重列宽", L"钢板共重列的宽度，图形单位"), t.m_dWeightWidth);
        f(Width(L"面积列宽", L"钢板面积列的宽度，图形单位"), t.m_dAreaWidth);
        f(Width(L"备注列宽", L"备注列的宽度，图形单位"), t.m_dRemarkWidth);
        f(Decimals(L"重量精度", L"钢材重量数值小数位数"), t.m_nWeightPrec);
        f(Decimals(L"面积精度", L"防腐面积数值小数位数"), t.m_nAreaPrec);
    }

    double m_dNameWidth = 15.0;
    double m_dNumberWidth = 15.0;
    double m_dSpecWidth = 30.0;
    double m_dCountWidth = 15.0;
    double m_dUnitWeightWidth = 20.0;
    double m_dWeightWidth = 20.0;
    double m_dAreaWidth = 30.0;
    double m_dRemarkWidth = 30.0;
    int m_nWeightPrec = 1;
    int m_nAreaPrec = 4;
};

// Plate summary table ("钢箱-钢板汇总").
class CKbPuParamTotalTable : public CKbPuParamTable<CKbPuParamTotalTable>
{
public:
    bool operator==(const CKbPuParamTotalTable&) const = default;
    template <class Self, class F>
    static void VisitFields(Self& t, F&& f)
    {
        using namespace KbPuParamField;
        f(Width(L"类型列宽", L"钢板类型列的宽度，图形单位"), t.m_dTypeWidth);
        f(Width(L"型号列宽", L"钢材型号列的宽度，图形单位"), t.m_dGradeWidth);
        f(Width(L"面积列宽", L"防腐面积列的宽度，图形单位"), t.m_dAreaWidth);
        f(Width(L"总重列宽", L"钢板总重列的宽度，图形单位"), t.m_dTotalWeightWidth);
        f(Decimals(L"重量精度", L"钢材重量数值小数位数"), t.m_nWeightPrec);
    }

    double m_dTypeWidth = 20.0;
    double m_dGradeWidth = 20.0;
    double m_dAreaWidth = 22.0;
    double m_dTotalWeightWidth = 20.0;
    int m_nWeightPrec = 1;
};

// Stiffener spacing table ("钢箱-加劲肋间距").
class CKbPuParamForTable : public CKbPuParamTable<CKbPuParamForTable>
{
public:
    bool operator==(const CKbPuParamForTable&) const = default;
    template <class Self, class F>
    static void VisitFields(Self& t, F&& f)
    {
        using namespace KbPuParamField;
        f(Width(L"编号列宽", L"横隔板编号列的宽度，图形单位"), t.m_dNumberWidth);
        f(Width(L"桩号列宽", L"横隔板桩号列的宽度，图形单位"), t.m_dStationWidth);
        f(Width(L"间距列宽", L"加劲肋间距列的宽度，图形单位"), t.m_dSpacingWidth);
        f(Width(L"尺寸列宽", L"轮廓尺寸列的宽度，图形单位"), t.m_dSizeWidth);
        f(Decimals(L"间距精度", L"间距数值小数位数"), t.m_nSpacingPrec);
    }

    double m_dNumberWidth = 10.0;
    double m_dStationWidth = 20.0;
    double m_dSpacingWidth = 10.0;
    double m_dSizeWidth = 15.0;
    int m_nSpacingPrec = 0;
};

// Girder-segment plate thickness table ("钢箱-梁段板厚"): its values lie in
// the group element, and every one of them follows the scale.
class CKbPuParamThickTable : public CKbPuParamTable<CKbPuParamThickTable>
{
public:
    bool operator==(const CKbPuParamThickTable&) const = default;
    template <class Self, class F>
    static void VisitFields(Self& t, F&& f)
    {
        using namespace KbPuParamField;
        f(Size(L"表头列宽", L"表头列的宽度"), t.m_dHeaderWidth);
        f(Size(L"表格行高", L"表格行的高度"), t.m_dRowHeight);
        f(Size(L"表头字高", L"表头的文字高度"), t.m_dHeaderTextHeight);
        f(Size(L"正文字高", L"正文的文字高度"), t.m_dTextHeight);
    }

    double m_dHeaderWidth = 20.0;
    double m_dRowHeight = 6.0;
    double m_dHeaderTextHeight = 5.0;
    double m_dTextHeight = 2.5;
};

// Bottom-plate manhole detail table ("钢箱-人洞明细").
class CKbPuParamBotManTable : public CKbPuParamTable<CKbPuParamBotManTable>
{
public:
    bool operator==(const CKbPuParamBotManTable&) const = default;
    template <class Self, class F>
    static void VisitFields(Self& t, F&& f)
    {
        using namespace KbPuParamField;
        f(Width(L"编号列宽", L"钢板编号列的宽度，图形单位"), t.m_dNumberWidth);
        f(Width(L"厚度列宽", L"钢板厚度列的宽度，图形单位"), t.m_dThickWidth);
        f(Width(L"规格列宽", L"钢板规格列的宽度，图形单位"), t.m_dSpecWidth);
        f(Width(L"单件重列宽", L"钢板单件重列的宽度，图形单位"), t.m_dUnitWeightWidth);
        f(Width(L"件数列宽", L"钢板件数列的宽度，图形单位"), t.m_dCountWidth);
        f(Width(L"总重列宽", L"钢板总重列的宽度，图形单位"), t.m_dTotalWeightWidth);
        f(Width(L"面积列宽", L"钢板面积列的宽度，图形单位"), t.m_dAreaWidth);
        f(Decimals(L"重量精度", L"钢材重量数值小数位数"), t.m_nWeightPrec);
        f(Decimals(L"面积精度", L"防腐面积数值小数位数"), t.m_nAreaPrec);
    }

    double m_dNumberWidth = 15.0;
    double m_dThickWidth = 15.0;
    double m_dSpecWidth = 20.0;
    double m_dUnitWeightWidth = 15.0;
    double m_dCountWidth = 15.0;
    double m_dTotalWeightWidth = 15.0;
    double m_dAreaWidth = 22.0;
    int m_nWeightPrec = 1;
    int m_nAreaPrec = 0;
};

// Bottom-plate manhole summary table ("钢箱-人洞汇总").
class CKbPuParamBotManTotalTable : public CKbPuParamTable<CKbPuParamBotManTotalTable>
{
public:
    bool operator==(const CKbPuParamBotManTotalTable&) const = default;
    template <class Self, class F>
    static void VisitFields(Self& t, F&& f)
    {
        using namespace KbPuParamField;
        f(Width(L"类型列宽", L"钢板类型列的宽度，图形单位"), t.m_dTypeWidth);
        f(Width(L"牌号列宽", L"钢材牌号列的宽度，图形单位"), t.m_dGradeWidth);
        f(Width(L"重量列宽", L"钢板重量列的宽度，图形单位"), t.m_dWeightWidth);
        f(Width(L"面积列宽", L"钢板面积重列的宽度，图形单位"), t.m_dAreaWidth);
        f(Decimals(L"重量精度", L"钢材重量数值小数位数"), t.m_nWeightPrec);
        f(Decimals(L"面积精度", L"防腐面积数值小数位数"), t.m_nAreaPrec);
    }

    double m_dTypeWidth = 15.0;
    double m_dGradeWidth = 20.0;
    double m_dWeightWidth = 20.0;
    double m_dAreaWidth = 24.0;
    int m_nWeightPrec = 1;
    int m_nAreaPrec = 1;
};

// Diaphragm plate thickness table ("钢箱-隔板板厚").
class CKbPuParamDiapThickTable : public CKbPuParamTable<CKbPuParamDiapThickTable>
{
public:
    bool operator==(const CKbPuParamDiapThickTable&) const = default;
    template <class Self, class F>
    static void VisitFields(Self& t, F&& f)
    {
        using namespace KbPuParamField;
        f(Width(L"位置列宽", L"横隔板位置列的宽度，图形单位"), t.m_dPlaceWidth);
        f(Width(L"板厚列宽", L"钢材板厚列的宽度，图形单位"), t.m_dThickWidth);
    }

    double m_dPlaceWidth = 15.0;
    double m_dThickWidth = 15.0;
};

KDPARAM_END_NAMESPACE

#include "SegmentBarText.h"

#include "KxRefusal.h"
#include "KxScaleText.h"

GIRDERPLOT_BEGIN_NAMESPACE

namespace segmentbar
{
CString ScaleText(double scale)
{
    return KxScaleText(scale);
}

void Refuse(const CString& text)
{
    KxRefusal::Refuse(text);
}

bool ScalesPositive(std::initializer_list<double> scales, const CString& sheet)
{
    return KxRefusal::ScalesPositive(scales, sheet);
}

bool Positive(double value, const CString& sheet, const CString& what)
{
    return KxRefusal::Positive(value, sheet, what);
}

void AddUnitNotes(CStringArray& lines)
{
    lines.Add(L"[*]图中尺寸除钢筋直径以毫米计外，其余均以厘米为单位。");
    lines.Add(L"[*]图中断面号的具体位置详见《主桥箱梁一般构造》。");
}

void AddSpacingNotes(CStringArray& lines)
{
    lines.Add(L"[*]图中钢筋纵向间距为箱梁中心线处对应数值，梁段内外侧");
    lines.Add(L"钢筋间距可根据梁长做适当调整，但应保持均匀布置。");
    lines.Add(L"[*]普通钢筋与预应力钢束冲突时，可适当调整普通钢筋位置。");
}
} // namespace segmentbar

GIRDERPLOT_END_NAMESPACE

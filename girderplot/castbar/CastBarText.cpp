#include "CastBarText.h"

#include "CKmStringOperator.h"

GIRDERPLOT_BEGIN_NAMESPACE

namespace castbar
{
CStringArray CommonNotes(int erection, double transSpace, double longSpace, double scale)
{
    CStringArray lines;
    lines.Add(L"[*]图中尺寸除钢筋直径以毫米计外，其余均以厘米为单位。");
    lines.Add(L"[*]图中断面号的具体位置详见《主桥箱梁一般构造》。");
    lines.Add(L"[*]N" + CKmStringOperator::GetRealString(erection, 0) + L"钢筋沿横桥向和竖桥向按" +
              CKmStringOperator::GetRealString(2.0 * transSpace * scale / 10.0, 0) + L"cm间距布置，");
    lines.Add(L"纵桥向按" + CKmStringOperator::GetRealString(longSpace * scale / 10.0, 0) + L"cm间距呈梅花形布置。");
    lines.Add(L"[*]图中钢筋纵向间距为箱梁中心线处对应数值，梁段内外侧");
    lines.Add(L"钢筋间距可根据梁长做适当调整，但应保持均匀布置。");
    lines.Add(L"[*]普通钢筋与预应力钢束冲突时，可适当调整普通钢筋位置。");
    return lines;
}
} // namespace castbar

GIRDERPLOT_END_NAMESPACE

#include "SegmentBarText.h"

#if !KXPLOT_PREVIEW_BUILD
#include "CKdGetInput.h"
#endif

#include "CKmStringOperator.h"

GIRDERPLOT_BEGIN_NAMESPACE

namespace segmentbar
{
CString ScaleText(double scale)
{
    return L"1：" + CKmStringOperator::GetRealString(scale, -2);
}

void Refuse(const CString& text)
{
#if !KXPLOT_PREVIEW_BUILD
    CKdGetInput::Print2CmdLine(text, false);
#else
    (void)text;
#endif
}

bool ScalesPositive(std::initializer_list<double> scales, const CString& sheet)
{
    for (double scale : scales) {
        if (!(scale > 0.0))
            return Positive(scale, sheet, L"绘图比例");
    }
    return true;
}

bool Positive(double value, const CString& sheet, const CString& what)
{
    if (value > 0.0)
        return true;
    Refuse(sheet + L"：" + what + L"必须大于0，未绘制！\n");
    return false;
}
} // namespace segmentbar

GIRDERPLOT_END_NAMESPACE

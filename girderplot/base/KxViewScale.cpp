#include "KxViewScale.h"
#include "KxRefusal.h"


#include "CString.h"


GIRDERPLOT_BEGIN_NAMESPACE

bool KxViewScale::Usable(double scale, const wchar_t* viewName)
{
    if (KxRefusal::IsPositive(scale))
        return true;
    CString text;
    text.Format(L"绘图比例%g无效，无法绘制%s！\n", scale, viewName);
    KxRefusal::Refuse(text);
    return false;
}

GIRDERPLOT_END_NAMESPACE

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

double KxViewScale::Fitting(double metres, double scale, double room)
{
    if (room <= 0.0 || metres * 1000.0 / scale <= room)
        return scale;
    return metres * 1000.0 / room;
}

GIRDERPLOT_END_NAMESPACE

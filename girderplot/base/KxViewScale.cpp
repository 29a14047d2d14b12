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

const std::vector<double>& KxViewScale::StandardScales()
{
    static const std::vector<double> scales = {10.0, 20.0,  25.0,  30.0,  40.0,  50.0,  62.5,  75.0,
                                               80.0, 100.0, 125.0, 150.0, 200.0, 250.0, 400.0, 500.0};
    return scales;
}

double KxViewScale::StandardFitting(double scale, const std::function<bool(double)>& fits)
{
    if (fits(scale))
        return scale;
    for (double standard : StandardScales())
        if (standard > scale && fits(standard))
            return standard;
    return 0.0;
}

GIRDERPLOT_END_NAMESPACE

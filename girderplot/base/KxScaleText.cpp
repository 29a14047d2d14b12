#include "KxScaleText.h"

#include "CKmStringOperator.h"

GIRDERPLOT_BEGIN_NAMESPACE

CString KxScaleText(double scale)
{
    return L"1：" + CKmStringOperator::GetRealString(scale, -2);
}

GIRDERPLOT_END_NAMESPACE

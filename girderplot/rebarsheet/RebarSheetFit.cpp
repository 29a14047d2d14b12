#include "RebarSheetFit.h"

#include "SegmentBarText.h"

GIRDERPLOT_BEGIN_NAMESPACE

CString segmentbar::ScaleChangeText(const wchar_t* views, double given, double taken)
{
    return CString(views) + ScaleText(given) + L"放不下，按" + ScaleText(taken) + L"绘制";
}

GIRDERPLOT_END_NAMESPACE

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
} // namespace segmentbar

GIRDERPLOT_END_NAMESPACE

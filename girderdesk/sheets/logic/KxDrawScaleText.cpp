#include "KxDrawScaleText.h"

#include "CKmStringOperator.h"
#include "KoNumberText.h"

namespace
{
// Digits with at most one decimal point and at least one digit.
bool IsPlainNumber(const CString& text)
{
    int digits = 0;
    int points = 0;
    for (const wchar_t c : text.str())
    {
        if (c >= L'0' && c <= L'9')
            ++digits;
        else if (c == L'.' && ++points == 1)
            continue;
        else
            return false;
    }
    return digits > 0;
}
} // namespace

CString FormatScale(double scale)
{
    return L"1:" + CKmStringOperator::GetRealString(scale, -3);
}

bool ParseScale(const CString& text, double& scale)
{
    CString rest = text;
    rest.Trim();
    if (rest.Left(2) == L"1:")
        rest = rest.Mid(2).Trim();
    if (!IsPlainNumber(rest))
        return false;
    double value = 0;
    if (!ReadNumberText(rest, value) || !(value > 0.0))
        return false;
    scale = value;
    return true;
}

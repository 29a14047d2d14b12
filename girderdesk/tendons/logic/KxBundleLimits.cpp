#include "KxBundleLimits.h"

#include "KxBundleFamily.h"

#include <cmath>

namespace
{
bool IsAngle(const KxBundleFamily& family, bool vertical, int param)
{
    const std::vector<CString>& names = vertical ? family.vertParams : family.planParams;
    return param >= 0 && param < static_cast<int>(names.size()) && names[param].Right(1) == L"°";
}
} // namespace

bool IsBundleCodeAccepted(const CString& code)
{
    const std::wstring& text = code.str();
    if (text.empty())
        return true;
    if (text[0] == L'+' || text[0] == L'-')
        return false;
    std::size_t digits = 0;
    long long number = 0;
    while (digits < text.size() && text[digits] >= L'0' && text[digits] <= L'9' && number <= kMaxBundleNumber)
        number = number * 10 + (text[digits++] - L'0');
    if (digits == 0)
        return true;
    return number >= 1 && number <= kMaxBundleNumber;
}

bool IsBundleSegmentAccepted(double segment, int segmentCount)
{
    return segment >= 1 && std::floor(segment) == segment && (segmentCount <= 0 || segment <= segmentCount);
}

bool IsBundleParamAccepted(const KxBundleFamily& family, bool vertical, int param, double value)
{
    const double limit = IsAngle(family, vertical, param) ? kMaxBundleAngle : kMaxBundleLength;
    return std::isfinite(value) && std::fabs(value) <= limit;
}

CString BundleParamRangeText(const KxBundleFamily& family, bool vertical, int param)
{
    CString text;
    const double limit = IsAngle(family, vertical, param) ? kMaxBundleAngle : kMaxBundleLength;
    text.Format(L"%g至%g", -limit, limit);
    return text;
}

#include "KxBundleLimits.h"

#include "KxBundleFamily.h"
#include "KxFieldRanges.h"

#include <cmath>

namespace
{
CString ParamName(const KxBundleFamily& family, bool vertical, int param)
{
    const std::vector<CString>& names = vertical ? family.vertParams : family.planParams;
    return param >= 0 && param < static_cast<int>(names.size()) ? names[param] : CString();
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

CKoNumberRange BundleParamRange(const KxBundleFamily& family, bool vertical, int param, bool used)
{
    const CString name = ParamName(family, vertical, param);
    const wchar_t* text = KxFieldRanges::kTendonLength;
    if (name.Right(1) == L"°")
        text = KxFieldRanges::kTendonAngle;
    else if (used && name.Left(1) == L"R")
        text = KxFieldRanges::kTendonRadius;
    return *CKoNumberRange::Parse(text);
}

bool IsBundleParamAccepted(const KxBundleFamily& family, bool vertical, int param, double value, bool used)
{
    return BundleParamRange(family, vertical, param, used).Holds(value);
}

CString BundleParamRangeText(const KxBundleFamily& family, bool vertical, int param, bool used)
{
    return BundleParamRange(family, vertical, param, used).Text();
}

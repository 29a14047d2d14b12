#include "KoNumberRange.h"

#include "KoNumberText.h"

#include <cmath>

std::optional<CKoNumberRange> CKoNumberRange::Parse(const CString& text)
{
    const std::wstring& s = text.str();
    if (s.size() < 3)
        return std::nullopt;
    const wchar_t open = s.front(), close = s.back();
    if ((open != L'[' && open != L'(') || (close != L']' && close != L')'))
        return std::nullopt;
    const std::size_t comma = s.find(L',');
    if (comma == std::wstring::npos || s.find(L',', comma + 1) != std::wstring::npos)
        return std::nullopt;
    CKoNumberRange range;
    range.m_strText = text;
    range.m_bLowClosed = open == L'[';
    range.m_bHighClosed = close == L']';
    const CString low(s.substr(1, comma - 1)), high(s.substr(comma + 1, s.size() - comma - 2));
    double value = 0;
    if (!IsBlankText(low))
    {
        if (!ReadNumberText(low, value))
            return std::nullopt;
        range.m_dLow = value;
    }
    if (!IsBlankText(high))
    {
        if (!ReadNumberText(high, value))
            return std::nullopt;
        range.m_dHigh = value;
    }
    // An open end cannot be closed.
    if ((!range.m_dLow && range.m_bLowClosed) || (!range.m_dHigh && range.m_bHighClosed))
        return std::nullopt;
    if (range.m_dLow && range.m_dHigh && *range.m_dLow > *range.m_dHigh)
        return std::nullopt;
    return range;
}

bool CKoNumberRange::Holds(double value) const
{
    if (!std::isfinite(value))
        return false;
    if (m_dLow && (m_bLowClosed ? value < *m_dLow : value <= *m_dLow))
        return false;
    if (m_dHigh && (m_bHighClosed ? value > *m_dHigh : value >= *m_dHigh))
        return false;
    return true;
}

CString NumberRangeRefusal(const CString& label, const CString& shown, const CKoNumberRange& range)
{
    CString text;
    text.Format(L"%s：“%s”不在范围%s内", label.GetString(), shown.GetString(), range.Text().GetString());
    return text;
}

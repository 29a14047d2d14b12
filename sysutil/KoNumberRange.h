#pragma once
// The bounds a number field holds to, written as its range text: "[0,100)"
// from 0 included to 100 excluded, "(0,1000)", "(0,)" anything above 0,
// "[-90,90]". The one form in which sheets, property rows, tendon tables and
// the project check state a field's bounds, so that a refusal and a finding
// name the same range.
#include "CString.h"

#include <optional>

class CKoNumberRange
{
public:
    // None when the text is not such a range (or its low end is above its
    // high end).
    static std::optional<CKoNumberRange> Parse(const CString& text);

    // Finite and within the bounds.
    bool Holds(double value) const;
    // The range as written: "(0,100)".
    const CString& Text() const { return m_strText; }

private:
    CString m_strText;
    std::optional<double> m_dLow;
    std::optional<double> m_dHigh;
    bool m_bLowClosed = false;
    bool m_bHighClosed = false;
};

// What a value out of range is called, for a field named label shown as
// shown: "顶板厚度：“-1”不在范围(0,100)内".
CString NumberRangeRefusal(const CString& label, const CString& shown, const CKoNumberRange& range);

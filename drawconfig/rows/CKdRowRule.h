#pragma once
// What a property-grid row lets stand in its field: a real, an integer, a
// choice stored as its option's index, or a text; integers and texts may be
// held to a list of options, numbers to a range. The rule reads a text,
// refuses one that does not fit (and says why, in the one wording every
// sheet uses), shows the field and writes an accepted text into it.
#include "CString.h"
#include "KoNumberRange.h"

#include <optional>
#include <vector>

class CKdRowRule
{
public:
    enum class Kind
    {
        Real,    // field: double
        Integer, // field: int
        Choice,  // field: int, the 0-based index of an option
        Text     // field: CString
    };
    enum class Check
    {
        Accepted,
        NotANumber, // a real or integer row given text that is not a number of its type
        NotAnOption, // a choice, or a row held to its options, given text that is none of them
        OutOfRange   // a number outside the row's range
    };

    Check CheckText(const CString& text) const;
    // Why the field named label refuses text, for the user:
    // "<label>：“abc”不是数字，保留原值。" (整数, 可选的值 in the same words;
    // "<label>：“-8”不在范围(0,10000]内，保留原值。"); empty when accepted.
    CString Refusal(const CString& label, const CString& text) const;
    // The field's value as the row shows it; a choice outside its options
    // shows nothing.
    CString ShowValue(const void* field) const;
    // Writes text into the field when CheckText accepts it; false and the
    // field unchanged otherwise.
    bool StoreText(const CString& text, void* field) const;
    // 0-based index of the first option equal to text, -1 when none.
    int IndexOf(const CString& text) const;

    // "%.3f" without trailing zeros and point: 0.1234 -> "0.123", 100 -> "100";
    // -0 shows "0".
    static CString FormatReal(double value);
    // The options of a "|"-separated list, empty pieces kept; an empty list
    // gives none.
    static std::vector<CString> SplitOptions(const CString& list);

    Kind m_kind = Kind::Text;
    std::vector<CString> m_options;
    bool m_bFreeText = true; // an integer or text other than the options accepted
    std::optional<CKoNumberRange> m_range; // a real's or integer's bounds; none: any number
    bool m_bEmptyIsZero = false;           // a real row reads an empty text as 0
};

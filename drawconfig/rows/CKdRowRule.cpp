#include "CKdRowRule.h"

#include "QuotedText.h"
#include "KoNumberText.h"
#include "NumberText.h"

#include <string>

CKdRowRule::Check CKdRowRule::CheckText(const CString& text) const
{
    double real = 0;
    int integer = 0;
    switch (m_kind)
    {
    case Kind::Real:
        if (!(m_bEmptyIsZero && text.IsEmpty()) && !ReadNumberText(text, real))
            return Check::NotANumber;
        return !m_range || m_range->Holds(real) ? Check::Accepted : Check::OutOfRange;
    case Kind::Integer:
        if (!ReadIntegerText(text, integer))
            return Check::NotANumber;
        if (!m_bFreeText && IndexOf(text) < 0)
            return Check::NotAnOption;
        return !m_range || m_range->Holds(integer) ? Check::Accepted : Check::OutOfRange;
    case Kind::Choice: return IndexOf(text) >= 0 ? Check::Accepted : Check::NotAnOption;
    default: return m_bFreeText || IndexOf(text) >= 0 ? Check::Accepted : Check::NotAnOption;
    }
}

CString CKdRowRule::Refusal(const CString& label, const CString& text) const
{
    CString why;
    const CString quoted = QuotedText(text);
    switch (CheckText(text))
    {
    case Check::Accepted: return why;
    case Check::OutOfRange: why = NumberRangeRefusal(label, quoted, *m_range); break;
    case Check::NotANumber:
        // A number held to its options is picked from them.
        why.Format(L"%s：“%s”不是%s", label.GetString(), quoted.GetString(),
                   !m_bFreeText && !m_options.empty() ? L"可选的值" : m_kind == Kind::Real ? L"数字" : L"整数");
        break;
    case Check::NotAnOption: why.Format(L"%s：“%s”不是可选的值", label.GetString(), quoted.GetString()); break;
    }
    return why + L"，保留原值。";
}

CString CKdRowRule::ShowValue(const void* field) const
{
    if (!field)
        return CString();
    switch (m_kind)
    {
    case Kind::Real: return FormatReal(*static_cast<const double*>(field));
    case Kind::Integer:
    {
        CString text;
        text.Format(L"%d", *static_cast<const int*>(field));
        return text;
    }
    case Kind::Choice:
    {
        const int index = *static_cast<const int*>(field);
        return index >= 0 && index < static_cast<int>(m_options.size()) ? m_options[static_cast<size_t>(index)]
                                                                        : CString();
    }
    default: return *static_cast<const CString*>(field);
    }
}

bool CKdRowRule::StoreText(const CString& text, void* field) const
{
    if (!field || CheckText(text) != Check::Accepted)
        return false;
    switch (m_kind)
    {
    case Kind::Real:
        if (m_bEmptyIsZero && text.IsEmpty())
        {
            *static_cast<double*>(field) = 0.0;
            return true;
        }
        return ReadNumberText(text, *static_cast<double*>(field));
    case Kind::Integer: return ReadIntegerText(text, *static_cast<int*>(field));
    case Kind::Choice: *static_cast<int*>(field) = IndexOf(text); return true;
    default: *static_cast<CString*>(field) = text; return true;
    }
}

int CKdRowRule::IndexOf(const CString& text) const
{
    for (size_t k = 0; k < m_options.size(); ++k)
        if (m_options[k] == text)
            return static_cast<int>(k);
    return -1;
}

CString CKdRowRule::FormatReal(double value)
{
    std::string text = NumberText::RealToFixed(value, 3);
    if (text.find('.') != std::string::npos)
    {
        while (!text.empty() && text.back() == '0')
            text.pop_back();
        if (!text.empty() && text.back() == '.')
            text.pop_back();
    }
    if (text == "-0")
        text = "0";
    return CString::FromUtf8(text);
}

std::vector<CString> CKdRowRule::SplitOptions(const CString& list)
{
    std::vector<CString> out;
    if (list.IsEmpty())
        return out;
    const std::wstring& s = list.str();
    size_t start = 0;
    for (;;)
    {
        const size_t bar = s.find(L'|', start);
        out.push_back(CString(s.substr(start, bar == std::wstring::npos ? std::wstring::npos : bar - start)));
        if (bar == std::wstring::npos)
            break;
        start = bar + 1;
    }
    return out;
}

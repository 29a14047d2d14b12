#include "CKxGridParamItem.h"

#include "CKmStringOperator.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cwchar>
#include <cwctype>

namespace
{
// The text without blanks around it.
std::wstring Stripped(const CString& text)
{
    const std::wstring& s = text.str();
    size_t first = 0, last = s.size();
    while (first < last && std::iswspace(s[first]))
        ++first;
    while (last > first && std::iswspace(s[last - 1]))
        --last;
    return s.substr(first, last - first);
}

// Digits with an optional sign, point and exponent only: no hexadecimal,
// no "inf" or "nan", which wcstod would take.
bool PlainNumberCharacters(const std::wstring& s)
{
    for (wchar_t c : s)
        if (!std::iswdigit(c) && c != L'+' && c != L'-' && c != L'.' && c != L'e' && c != L'E')
            return false;
    return !s.empty();
}

bool ReadReal(const CString& text, double& value)
{
    const std::wstring s = Stripped(text);
    if (!PlainNumberCharacters(s))
        return false;
    wchar_t* end = nullptr;
    errno = 0;
    const double v = std::wcstod(s.c_str(), &end);
    if (end != s.c_str() + s.size() || errno == ERANGE || !std::isfinite(v))
        return false;
    value = v;
    return true;
}

bool ReadInteger(const CString& text, int& value)
{
    const std::wstring s = Stripped(text);
    if (!PlainNumberCharacters(s) || s.find_first_of(L".eE") != std::wstring::npos)
        return false;
    wchar_t* end = nullptr;
    errno = 0;
    const long long v = std::wcstoll(s.c_str(), &end, 10);
    if (end != s.c_str() + s.size() || errno == ERANGE || v < INT_MIN || v > INT_MAX)
        return false;
    value = static_cast<int>(v);
    return true;
}
} // namespace

CKxGridParamItem::CKxGridParamItem(const CString& name, const CString& description, int kind, void* target,
                                   const CString& rangeOrOptions, const CString& symbol, int enabled, KxEnableRule rule,
                                   int ruleCode, const void* ruleObject)
    : m_strName(name), m_strDescription(description), m_iKind(kind), m_pTarget(target),
      m_strRangeOrOptions(rangeOrOptions), m_strSymbol(symbol), m_bEnabled(enabled), m_pRule(rule),
      m_iRuleCode(ruleCode), m_pRuleObject(ruleObject)
{
}

CKxGridParamItem::CKxGridParamItem(const CString& name, const CString& description)
    : m_strName(name), m_strDescription(description), m_iKind(KindGroup)
{
}

CKxGridParamItem::~CKxGridParamItem()
{
    RemoveAllChildren();
}

CKxGridParamItem* CKxGridParamItem::AddItem(const CString& name, const CString& description, int kind, void* target,
                                            const CString& rangeOrOptions, const CString& symbol, int enabled,
                                            KxEnableRule rule, int ruleCode, const void* ruleObject)
{
    m_children.push_back(std::make_unique<CKxGridParamItem>(name, description, kind, target, rangeOrOptions, symbol,
                                                            enabled, rule, ruleCode, ruleObject));
    return m_children.back().get();
}

CKxGridParamItem* CKxGridParamItem::AddGroup(const CString& name, const CString& description)
{
    m_children.push_back(std::make_unique<CKxGridParamItem>(name, description));
    return m_children.back().get();
}

void CKxGridParamItem::RemoveAllChildren()
{
    while (!m_children.empty())
        m_children.pop_back();
}

CKxGridParamItem* CKxGridParamItem::GetChild(int i) const
{
    return i >= 0 && i < GetChildCount() ? m_children[static_cast<size_t>(i)].get() : nullptr;
}

bool CKxGridParamItem::IsValueRow() const
{
    return m_pTarget &&
           (m_iKind == KindReal || m_iKind == KindInteger || m_iKind == KindChoice || m_iKind == KindListed);
}

CString CKxGridParamItem::DisplayText() const
{
    if (!IsValueRow())
        return CString();
    CString text;
    switch (m_iKind)
    {
    case KindReal:
        return CKmStringOperator::GetRealString(*static_cast<const double*>(m_pTarget), -3);
    case KindChoice:
    {
        CStringArray options;
        const int count = SplitOptions(options, m_strRangeOrOptions);
        const int index = *static_cast<const int*>(m_pTarget);
        return index >= 0 && index < count ? options[index] : CString();
    }
    default:
        text.Format(L"%d", *static_cast<const int*>(m_pTarget));
        return text;
    }
}

bool CKxGridParamItem::AcceptsText(const CString& text) const
{
    if (!IsValueRow())
        return false;
    double real = 0.0;
    int integer = 0;
    switch (m_iKind)
    {
    case KindReal:
        return ReadReal(text, real);
    case KindInteger:
        return ReadInteger(text, integer);
    case KindChoice:
        return FindOption(text, m_strRangeOrOptions) >= 0;
    default:
        return ReadInteger(text, integer) && (FindOption(text, m_strRangeOrOptions) >= 0 || text == DisplayText());
    }
}

int CKxGridParamItem::ParseValue(const CString& text)
{
    if (!AcceptsText(text))
        return 0;
    switch (m_iKind)
    {
    case KindReal:
        ReadReal(text, *static_cast<double*>(m_pTarget));
        break;
    case KindChoice:
        *static_cast<int*>(m_pTarget) = FindOption(text, m_strRangeOrOptions);
        break;
    default:
        ReadInteger(text, *static_cast<int*>(m_pTarget));
        break;
    }
    return 1;
}

bool CKxGridParamItem::IsEnabled() const
{
    return m_pRule ? m_pRule(m_iRuleCode, m_pRuleObject) != 0 : m_bEnabled != 0;
}

int SplitOptions(CStringArray& out, const CString& list)
{
    out.RemoveAll();
    if (list.IsEmpty())
        return 0;
    const std::wstring& s = list.str();
    size_t start = 0;
    for (;;)
    {
        const size_t bar = s.find(L'|', start);
        out.Add(CString(s.substr(start, bar == std::wstring::npos ? std::wstring::npos : bar - start)));
        if (bar == std::wstring::npos)
            break;
        start = bar + 1;
    }
    return static_cast<int>(out.GetSize());
}

int FindOption(const CString& text, const CString& list)
{
    CStringArray options;
    const int count = SplitOptions(options, list);
    for (int i = 0; i < count; ++i)
        if (options[i] == text)
            return i;
    return -1;
}

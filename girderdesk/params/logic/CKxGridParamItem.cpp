#include "CKxGridParamItem.h"

#include "CKmStringOperator.h"
#include "KoNumberText.h"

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
        return ReadNumberText(text, real);
    case KindInteger:
        return ReadIntegerText(text, integer);
    case KindChoice:
        return FindOption(text, m_strRangeOrOptions) >= 0;
    default:
        return ReadIntegerText(text, integer) && (FindOption(text, m_strRangeOrOptions) >= 0 || text == DisplayText());
    }
}

CString CKxGridParamItem::RefusalText(const CString& text) const
{
    if (!IsValueRow() || AcceptsText(text))
        return CString();
    const wchar_t* what = m_iKind == KindReal ? L"数字" : m_iKind == KindInteger ? L"整数" : L"可选的值";
    CString refusal;
    refusal.Format(L"%s：“%s”不是%s，保留原值。", m_strName.GetString(), text.GetString(), what);
    return refusal;
}

int CKxGridParamItem::ParseValue(const CString& text)
{
    if (!AcceptsText(text))
        return 0;
    switch (m_iKind)
    {
    case KindReal:
        ReadNumberText(text, *static_cast<double*>(m_pTarget));
        break;
    case KindChoice:
        *static_cast<int*>(m_pTarget) = FindOption(text, m_strRangeOrOptions);
        break;
    default:
        ReadIntegerText(text, *static_cast<int*>(m_pTarget));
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

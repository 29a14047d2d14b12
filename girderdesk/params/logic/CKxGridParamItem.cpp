#include "CKxGridParamItem.h"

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

CKdRowRule CKxGridParamItem::Rule() const
{
    CKdRowRule rule;
    switch (m_iKind)
    {
    case KindReal: rule.m_kind = CKdRowRule::Kind::Real; break;
    case KindChoice: rule.m_kind = CKdRowRule::Kind::Choice; break;
    default: rule.m_kind = CKdRowRule::Kind::Integer; break;
    }
    if (m_iKind == KindChoice || m_iKind == KindListed)
    {
        rule.m_options = CKdRowRule::SplitOptions(m_strRangeOrOptions);
        rule.m_bFreeText = false;
    }
    else
        rule.m_range = CKoNumberRange::Parse(m_strRangeOrOptions);
    return rule;
}

CString CKxGridParamItem::DisplayText() const
{
    return IsValueRow() ? Rule().ShowValue(m_pTarget) : CString();
}

bool CKxGridParamItem::AcceptsText(const CString& text) const
{
    if (!IsValueRow())
        return false;
    const CKdRowRule::Check check = Rule().CheckText(text);
    // A listed row keeps a number outside its list that it already shows.
    return check == CKdRowRule::Check::Accepted || (m_iKind == KindListed && check == CKdRowRule::Check::NotAnOption &&
                                                    text == DisplayText());
}

CString CKxGridParamItem::RefusalText(const CString& text) const
{
    if (!IsValueRow() || AcceptsText(text))
        return CString();
    return Rule().Refusal(m_strName, text);
}

int CKxGridParamItem::ParseValue(const CString& text)
{
    if (!AcceptsText(text))
        return 0;
    // The shown number outside a listed row's list is the field's already.
    Rule().StoreText(text, m_pTarget);
    return 1;
}

bool CKxGridParamItem::IsEnabled() const
{
    return m_pRule ? m_pRule(m_iRuleCode, m_pRuleObject) != 0 : m_bEnabled != 0;
}

int SplitOptions(CStringArray& out, const CString& list)
{
    out.RemoveAll();
    for (const CString& option : CKdRowRule::SplitOptions(list))
        out.Add(option);
    return static_cast<int>(out.GetSize());
}

int FindOption(const CString& text, const CString& list)
{
    CKdRowRule rule;
    rule.m_options = CKdRowRule::SplitOptions(list);
    return rule.IndexOf(text);
}

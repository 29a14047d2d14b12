#pragma once
// One node of a parameter-descriptor tree: the root, a group, or a row that
// edits one field of a project object in place (a real, an integer, a choice
// stored as its option index, or an integer picked from a list). A row names
// the sketch dimension that shows its field and may carry an enable rule.
// The node owns its children; targets and rule objects are not owned.
#include "CArray.h"
#include "CKdRowRule.h"
#include "CString.h"

#include <memory>
#include <vector>

// Nonzero when the row is enabled; code and object are the row's own.
using KxEnableRule = int (*)(int code, const void* object);

class CKxGridParamItem
{
public:
    enum Kind
    {
        KindRoot = 0,
        KindGroup = 1,
        KindReal = 2,    // target: double
        KindInteger = 3, // target: int
        KindChoice = 5,  // target: int, the 0-based option index
        KindListed = 6,  // target: int, the number an option names
    };

    // A root.
    CKxGridParamItem() = default;
    // A row.
    CKxGridParamItem(const CString& name, const CString& description, int kind, void* target,
                     const CString& rangeOrOptions, const CString& symbol, int enabled, KxEnableRule rule = nullptr,
                     int ruleCode = 0, const void* ruleObject = nullptr);
    // A group.
    CKxGridParamItem(const CString& name, const CString& description);
    CKxGridParamItem(const CKxGridParamItem&) = delete;
    CKxGridParamItem& operator=(const CKxGridParamItem&) = delete;
    ~CKxGridParamItem();

    CKxGridParamItem* AddItem(const CString& name, const CString& description, int kind, void* target,
                              const CString& rangeOrOptions, const CString& symbol, int enabled,
                              KxEnableRule rule = nullptr, int ruleCode = 0, const void* ruleObject = nullptr);
    CKxGridParamItem* AddGroup(const CString& name, const CString& description);
    // Frees the children, the last first.
    void RemoveAllChildren();
    int GetChildCount() const { return static_cast<int>(m_children.size()); }
    // Null when i is outside the children.
    CKxGridParamItem* GetChild(int i) const;

    bool IsValueRow() const;
    // The field's value as the row shows it: reals with at most three
    // decimals and no trailing zeros, integers with "%d", a choice as its
    // option (empty when the index is outside the list).
    CString DisplayText() const;
    // Whether text may be stored: a real or integer row takes only a text
    // that is wholly a number of its type (blanks around it allowed) within
    // the range its range text gives ("[0,100)"; none, any number); a
    // choice or listed row only one of its options, or the text it shows.
    bool AcceptsText(const CString& text) const;
    // Why text is refused, for the user: "<name>：“abc”不是数字，保留原值。",
    // "<name>：“-1”不在范围(0,100)内，保留原值。" (CKdRowRule::Refusal);
    // empty when it is accepted.
    CString RefusalText(const CString& text) const;
    // Stores text into the field when AcceptsText; 1 stored, 0 refused with
    // the field unchanged (groups and the root: 0).
    int ParseValue(const CString& text);
    // What the row accepts and how it shows and stores its field.
    CKdRowRule Rule() const;
    // The enable rule's verdict, or the initial flag for a row without one.
    bool IsEnabled() const;

    CString m_strName;
    CString m_strDescription;
    int m_iKind = KindRoot;
    void* m_pTarget = nullptr;
    CString m_strRangeOrOptions;
    CString m_strSymbol;
    int m_bEnabled = 0;
    KxEnableRule m_pRule = nullptr;
    int m_iRuleCode = 0;
    const void* m_pRuleObject = nullptr;

private:
    std::vector<std::unique_ptr<CKxGridParamItem>> m_children;
};

// The options of a "|"-separated list, empty pieces included; an empty list
// gives none. Empties out first; returns the count.
int SplitOptions(CStringArray& out, const CString& list);
// 0-based index of the first option equal to text, -1 when none.
int FindOption(const CString& text, const CString& list);

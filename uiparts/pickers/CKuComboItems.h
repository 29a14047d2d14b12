#pragma once
// The list and selection of a drop-down list, as the pickers' rules see it:
// items in the order they were added (never sorted), one selected index or
// -1. The window classes implement it over their combo box; CKuComboItemList
// keeps it in memory.
#include "CString.h"

#include <vector>

class CKuComboItems
{
public:
    virtual ~CKuComboItems() = default;

    virtual void ResetContent() = 0;
    // Appends; returns the new item's index.
    virtual int AddString(const CString& text) = 0;
    virtual int GetCount() const = 0;
    // Empty for an index outside the list.
    virtual CString GetLBText(int index) const = 0;
    // Selects index and returns it; an index outside the list clears the
    // selection and returns -1.
    virtual int SetCurSel(int index) = 0;
    virtual int GetCurSel() const = 0;
};

class CKuComboItemList : public CKuComboItems
{
public:
    void ResetContent() override;
    int AddString(const CString& text) override;
    int GetCount() const override { return static_cast<int>(m_items.size()); }
    CString GetLBText(int index) const override;
    int SetCurSel(int index) override;
    int GetCurSel() const override { return m_selected; }

private:
    std::vector<CString> m_items;
    int m_selected = -1;
};

#pragma once
// What the configuration grid shows for one group of the editor's tree: one
// row per item (nested rows for sub-groups) with the text shown, the choices
// offered, and the text the user left there. Only rows whose text the user
// changed are written back into the configuration, so merely looking at a
// group never rounds a real to its shown decimals or clears a choice.
#include "CString.h"

#include <vector>

#include "CKdParamItem.h"

class CKdParamGridRow
{
public:
    bool IsGroup() const;
    // The user changed the text since the row was shown.
    bool IsEdited() const { return m_strText != m_strShown; }

    const CKdParamItem* m_pItem = nullptr;
    CString m_strShown;             // the value's text when the row was made
    CString m_strText;              // the text now in the grid
    std::vector<CString> m_options; // choices offered, in order
    bool m_bFreeText = true;        // other text than the choices accepted
    std::vector<CKdParamGridRow> m_children;
};

class CKdParamGridModel
{
public:
    enum class Check
    {
        Accepted,
        NotANumber,  // a real or integer item given text that is not a number
        NotAnOption  // a choice item given text that is none of its choices
    };

    // Drops every row.
    void RemoveAll() { m_rows.clear(); }
    // Appends one top-level row per child of group (sub-groups as nested rows).
    void ShowGroupItems(const CKdParamItem& group);
    const std::vector<CKdParamGridRow>& Rows() const { return m_rows; }

    // Whether text may stand in the row; on Accepted the row takes it.
    static Check CheckText(const CKdParamGridRow& row, const CString& text);
    static Check SetText(CKdParamGridRow& row, const CString& text);
    // Writes the edited rows back into their items' values; returns their count.
    int StoreGridValues();
    // The message for a refused text.
    static CString CheckMessage(Check check, const CKdParamGridRow& row);

    // "%.3f" without trailing zeros and point: 0.1234 -> "0.123", 100 -> "100";
    // -0 shows "0".
    static CString FormatReal(double value);
    // The text a value item shows; choice items show their option (empty when
    // the stored index lies outside the list).
    static CString ValueText(const CKdParamItem& item);
    // "1.5", " -2e3 " ... : a whole finite decimal number (the strict number
    // reader of KoNumberText.h).
    static bool ReadReal(const CString& text, double& value);
    static bool ReadInteger(const CString& text, int& value);

    // Row by position path (for the window layer, which keeps the row in the
    // property); null when outside.
    CKdParamGridRow* Row(const std::vector<int>& path);

private:
    static CKdParamGridRow MakeRow(const CKdParamItem& item);
    static int StoreRows(std::vector<CKdParamGridRow>& rows);

    std::vector<CKdParamGridRow> m_rows;
};

#pragma once
// What the configuration grid shows for one group of the editor's tree: one
// row per item, sub-groups' items below their group's row, with the text
// shown, the choices offered, and the text the user left there. Only rows
// whose text the user changed are written back into the configuration.
#include "CKdRowRule.h"
#include "CString.h"
#include "TKdParamRows.h"

#include <vector>

#include "CKdParamItem.h"

class CKdParamGridRow : public TKdParamRow<const CKdParamItem>
{
public:
    bool IsGroup() const;

    CKdRowRule m_rule; // the choices offered and what the row accepts
};

class CKdParamGridModel
{
public:
    using Check = CKdRowRule::Check;

    // Drops every row.
    void RemoveAll() { m_rows.RemoveAll(); }
    // Appends a row per item below group, each sub-group's items below its row.
    void ShowGroupItems(const CKdParamItem& group);
    const TKdParamRows<CKdParamGridRow>& Rows() const { return m_rows; }
    TKdParamRows<CKdParamGridRow>& Rows() { return m_rows; }

    // Whether text may stand in the row; on Accepted the row takes it.
    static Check CheckText(const CKdParamGridRow& row, const CString& text);
    static Check SetText(CKdParamGridRow& row, const CString& text);
    // Writes the edited rows back into their items' values; returns their count.
    int StoreGridValues();
    // The message for a refused text.
    static CString CheckMessage(Check check, const CKdParamGridRow& row);

    // "%.3f" without trailing zeros and point: 0.1234 -> "0.123", 100 -> "100";
    // -0 shows "0".
    static CString FormatReal(double value) { return CKdRowRule::FormatReal(value); }
    // The text a value item shows; choice items show their option (empty when
    // the stored index lies outside the list).
    static CString ValueText(const CKdParamItem& item);

    // Row by position path among the rows below each group (top level
    // first); null when outside.
    CKdParamGridRow* Row(const std::vector<int>& path);

private:
    void Append(const CKdParamItem& item, int parent);

    TKdParamRows<CKdParamGridRow> m_rows;
};

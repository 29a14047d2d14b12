#pragma once
// The rows of a property grid over a descriptor tree, without the toolkit:
// the text each row shows and its enabled state. An edit goes into the
// field at once and whole (a text that the row refuses leaves the field and
// shows the former value again), so nothing is left to write on OK and a
// value changed later through a bound sketch dimension stands; the enable
// rules of every row are evaluated again after each edit. Rows bind their
// fields to the sketch dimensions that carry their symbols.
#include "CString.h"
#include "TKdParamRows.h"

class CKgSketchWnd;
class CKxGridParamItem;

class CKxGridRows
{
public:
    struct Row : TKdParamRow<CKxGridParamItem>
    {
        CString text; // the field's value as shown now; empty for groups
        bool enabled = true;
    };

    // Appends one row per node below parent, depth first; then the values
    // are bound to the sketch when one is set and the rules evaluated.
    void BuildProperties(const CKxGridParamItem* parent);
    void RemoveAll() { m_rows.RemoveAll(); }

    int GetRowCount() const { return m_rows.Count(); }
    const Row& GetRow(int index) const { return m_rows.At(index); }
    // The row of a node; -1 when it has none.
    int FindRow(const CKxGridParamItem* item) const;
    // The first value row with this name (groups' names joined by "/" may
    // precede it: "断面轮廓/顶板宽度"); -1 when none.
    int FindRow(const CString& path) const;

    // The user confirmed text in a value row: true when the field took it.
    // Refused (false): the field and the shown text stay as they were, and
    // LastRefusal says why.
    bool EditRow(int index, const CString& text);
    // Why the last refused edit was refused; empty after an accepted one.
    const CString& LastRefusal() const { return m_strRefusal; }
    // Shows every field's current value.
    void RefreshValues();
    void UpdateEnabling();

    // The sketch whose dimensions the rows bind and highlight; not owned.
    void SetSketchWnd(CKgSketchWnd* sketch) { m_pSketchWnd = sketch; }
    CKgSketchWnd* SketchWnd() const { return m_pSketchWnd; }
    // Binds every value row's field to the dimension named by its symbol
    // (rows later in the list win a shared symbol). A dimension no row binds
    // loses its sketch item: it stays drawn with its symbol, but a double
    // click offers no edit, which would change its text and no field.
    // Nothing without a sketch.
    void AttachValuesToSketch();
    // Restores the old row's dimension and highlights the new one's (-1: none).
    void ChangeSelection(int newIndex, int oldIndex);

    // Factor between a stored real and the text of its bound dimension.
    double m_dValueScale = 1.0;

private:
    void Append(const CKxGridParamItem* parent, int parentRow);
    bool IsValueRow(int index) const;

    TKdParamRows<Row> m_rows;
    CKgSketchWnd* m_pSketchWnd = nullptr;
    CString m_strRefusal;
};

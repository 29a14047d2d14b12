#pragma once
// The one way an input sheet edits the project. The part is copied into the
// sheet (its own object, or its load from the project), the sheet runs
// modally through the sheet runner, and only on OK is the sheet's value
// handed back into the project. The sheet reads every field on its own OK
// and stays open, the bad field named and selected, while one does not
// read; so OK hands back a whole sheet and Cancel leaves the project as it
// was. Tests replace the runner to answer or drive the sheet. A window
// header: it includes wxWidgets.
#include <wx/defs.h>

#include <functional>

class wxDialog;

// Runs the sheet: the sheet and its own modal call (which makes its window
// and shows it); returns the end code (wxID_OK for OK).
using KxSheetRunner = std::function<int(wxDialog& sheet, const std::function<int()>& showModal)>;

// Sets the runner used from now on (empty: the default, which calls
// showModal) and returns the one before.
KxSheetRunner SetSheetRunner(KxSheetRunner runner);
// Runs the sheet through the current runner.
int RunSheet(wxDialog& sheet, const std::function<int()>& showModal);

// The sheet loaded, run and, on OK, stored: load gives the sheet its copy,
// store hands the sheet's value back. True on OK.
template <class Sheet, class Load, class Store>
bool EditWithSheet(Sheet& sheet, Load load, Store store)
{
    load(sheet);
    if (RunSheet(sheet, [&sheet] { return sheet.DoModal(); }) != wxID_OK)
        return false;
    store(sheet);
    return true;
}

// A sheet over its own copy of part (a public member of the sheet): copied
// in, assigned back on OK.
template <class Sheet, class Owner, class Part>
bool EditCopy(Sheet& sheet, Part Owner::*copy, Part& part)
{
    return EditWithSheet(
        sheet, [&](Sheet& s) { s.*copy = part; }, [&](Sheet& s) { part = s.*copy; });
}

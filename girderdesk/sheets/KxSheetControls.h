#pragma once
// Small helpers of the hand-made sheets' windows (the text conversions of
// WxText.h with them): number edits read and shown as the sheets expect (a
// field that does not read is named and selected), labelled edits in a grid
// of rows, and the sheets' OK / Cancel row. A window header: it includes
// wxWidgets.
#include "CString.h"
#include "LogFont.h"
#include "WxText.h"

#include <wx/defs.h>
#include <wx/event.h>

#include <functional>
#include <initializer_list>

class wxDialog;
class wxBookCtrlBase;
class wxNotebook;
class wxFlexGridSizer;
class wxSizer;
class wxStaticBoxSizer;
class wxTextCtrl;
class wxWindow;

// Shows a real with up to 15 significant digits.
void ShowReal(wxTextCtrl* edit, double value);
// A real with blanks around allowed and nothing else; false, value kept,
// for any other text.
bool ParseRealText(const wxString& text, double& value);
// Whether text, typed into field for a real named label, is a number
// within range (a range text such as KxFieldRanges::kSpan; null: any
// number). When not, it is refused as a property row refuses it
// (CKdRowRule::Refusal, titled "输入错误"), the field brought forward with
// its text kept.
bool AcceptReal(wxWindow* field, const CString& label, const CString& text, const wchar_t* range = nullptr);
// Reads a real (blanks around allowed) within range, as AcceptReal judges
// it with the field's label; false, value kept, when refused.
bool ReadReal(wxTextCtrl* edit, double& value, const wchar_t* range = nullptr);
// The text of the label just before the field (its colon dropped); empty
// when none.
CString FieldLabel(const wxWindow* field);
// Brings the field forward (the pages that hold it turned to, focus, its
// text selected).
void ShowField(wxWindow* field);

// A captioned group box appended to a page's column (stretched by
// proportion); the box.
wxStaticBoxSizer* AddBox(wxWindow* page, wxSizer* column, const wchar_t* caption, int proportion = 0);
// A grid of label / edit pairs, two pairs a row, the edit columns growing,
// appended to box; the grid.
wxFlexGridSizer* AddRows(wxStaticBoxSizer* box);
// A label and an edit appended to grid (two cells); the edit.
wxTextCtrl* AddLabelledEdit(wxWindow* parent, wxFlexGridSizer* grid, const wchar_t* label, int id, int width = 110);
// A wrapped explanation text of the given width in pixels.
wxWindow* AddExplanation(wxWindow* parent, wxSizer* sizer, const wchar_t* text, int width);

// The font of the sheets' grids: the regular font with the height, weight
// and slant of the system's menu font.
LOGFONTW SheetGridFont();

// The sheets' row of "确定" (OK, default) and "取消" (Cancel), right-aligned.
wxSizer* CreateSheetButtons(wxDialog* dialog);
// The sheet's tabs above its row of buttons, the dialog sized to fit them.
void LayOutSheetTabs(wxDialog* dialog, wxBookCtrlBase* tabs);
// A page of a sheet's tabs: what makes it (run once the tabs exist, its
// parent) and its caption.
struct SheetTab
{
    std::function<wxWindow*()> make;
    const wchar_t* caption;
};
// The sheet's tabs `tabs` (their id given) with the pages in order, the
// first selected, laid out as LayOutSheetTabs does.
void OpenSheetTabs(wxDialog* dialog, wxNotebook*& tabs, int id, std::initializer_list<SheetTab> pages);
// A tabbed sheet: the window made with its caption, its tabs as
// OpenSheetTabs makes them and its OK button bound to `onOk`.
template <class Sheet>
void OpenTabbedSheet(Sheet* sheet, const wchar_t* caption, wxNotebook*& tabs, int id,
                     std::initializer_list<SheetTab> pages, void (Sheet::*onOk)(wxCommandEvent&))
{
    sheet->CreateDialog(wxString(caption));
    OpenSheetTabs(sheet, tabs, id, pages);
    sheet->Bind(wxEVT_BUTTON, onOk, sheet, wxID_OK);
}

#include "KxSheetControls.h"

#include "CKdRowRule.h"
#include "KoNumberText.h"
#include "MessageSink.h"

#include <wx/bookctrl.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/notebook.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <cmath>
#include <cwchar>
#include <cwctype>

void ShowReal(wxTextCtrl* edit, double value)
{
    wchar_t text[64];
    std::swprintf(text, 64, L"%.15g", value);
    edit->ChangeValue(wxString(text));
}

bool ParseRealText(const wxString& text, double& value)
{
    return ReadNumberText(FromWx(text), value);
}

CString FieldLabel(const wxWindow* field)
{
    const auto* label = field ? dynamic_cast<const wxStaticText*>(field->GetPrevSibling()) : nullptr;
    if (!label)
        return CString();
    wxString text = label->GetLabelText();
    text.Trim(true).Trim(false);
    while (text.EndsWith(L"：") || text.EndsWith(":"))
        text.RemoveLast();
    return FromWx(text);
}

void ShowField(wxWindow* field)
{
    // Every book on the way up turns to the page that holds the field.
    for (wxWindow* inner = field; inner && !inner->IsTopLevel(); inner = inner->GetParent())
        if (auto* book = dynamic_cast<wxBookCtrlBase*>(inner->GetParent()))
            if (const int page = book->FindPage(inner); page != wxNOT_FOUND && page != book->GetSelection())
                book->SetSelection(static_cast<size_t>(page));
    field->SetFocus();
    if (auto* entry = dynamic_cast<wxTextEntry*>(field))
        entry->SelectAll();
}

bool AcceptReal(wxWindow* field, const CString& label, const CString& text, const wchar_t* range)
{
    CKdRowRule rule;
    rule.m_kind = CKdRowRule::Kind::Real;
    if (range)
        rule.m_range = CKoNumberRange::Parse(range);
    const CString why = rule.Refusal(label, text);
    if (why.IsEmpty())
        return true;
    // The text stays for the user to mend.
    ShowField(field);
    ShowMessageBox(why, L"输入错误", MB_OK | MB_ICONEXCLAMATION);
    return false;
}

bool ReadReal(wxTextCtrl* edit, double& value, const wchar_t* range)
{
    return AcceptReal(edit, FieldLabel(edit), FromWx(edit->GetValue()), range) &&
           ParseRealText(edit->GetValue(), value);
}

wxStaticBoxSizer* AddBox(wxWindow* page, wxSizer* column, const wchar_t* caption, int proportion)
{
    auto* box = new wxStaticBoxSizer(wxVERTICAL, page, wxString(caption));
    column->Add(box, proportion, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 8);
    return box;
}

wxFlexGridSizer* AddRows(wxStaticBoxSizer* box)
{
    auto* grid = new wxFlexGridSizer(4, 6, 4);
    grid->AddGrowableCol(1);
    grid->AddGrowableCol(3);
    box->Add(grid, 0, wxEXPAND | wxALL, 6);
    return grid;
}

wxTextCtrl* AddLabelledEdit(wxWindow* parent, wxFlexGridSizer* grid, const wchar_t* label, int id, int width)
{
    grid->Add(new wxStaticText(parent, wxID_ANY, wxString(label)), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
    auto* edit = new wxTextCtrl(parent, id, wxEmptyString, wxDefaultPosition, wxSize(width, -1));
    grid->Add(edit, 0, wxALIGN_CENTER_VERTICAL);
    return edit;
}

wxWindow* AddExplanation(wxWindow* parent, wxSizer* sizer, const wchar_t* text, int width)
{
    auto* label = new wxStaticText(parent, wxID_ANY, wxEmptyString);
    // Broken at any character: Chinese text has no blanks to break at.
    wxString wrapped;
    wxString line;
    for (wxUniChar ch : wxString(text))
    {
        if (label->GetTextExtent(line + ch).x > width && !line.empty())
        {
            wrapped += line + "\n";
            line.clear();
        }
        line += ch;
    }
    label->SetLabel(wrapped + line);
    sizer->Add(label, 0, wxALL, 6);
    return label;
}

wxSizer* CreateSheetButtons(wxDialog* dialog)
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->AddStretchSpacer();
    auto* ok = new wxButton(dialog, wxID_OK, wxString(L"确定"));
    ok->SetDefault();
    row->Add(ok, 0, wxRIGHT, 12);
    row->Add(new wxButton(dialog, wxID_CANCEL, wxString(L"取消")));
    return row;
}

void LayOutSheetTabs(wxDialog* dialog, wxBookCtrlBase* tabs)
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(tabs, 1, wxEXPAND | wxALL, 8);
    top->Add(CreateSheetButtons(dialog), 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 8);
    dialog->SetSizerAndFit(top);
}

void OpenSheetTabs(wxDialog* dialog, wxNotebook*& tabs, int id, std::initializer_list<SheetTab> pages)
{
    tabs = new wxNotebook(dialog, id);
    bool first = true;
    for (const SheetTab& page : pages)
    {
        tabs->AddPage(page.make(), wxString(page.caption), first);
        first = false;
    }
    LayOutSheetTabs(dialog, tabs);
}

LOGFONTW SheetGridFont()
{
    const wxFont menu = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    LOGFONTW font;
    const int pixels = menu.GetPixelSize().y;
    font.lfHeight = -(pixels > 0 ? pixels : 12);
    font.lfWeight = menu.GetNumericWeight() > 0 ? menu.GetNumericWeight() : FW_NORMAL;
    font.lfItalic = menu.GetStyle() == wxFONTSTYLE_ITALIC ? 1 : 0;
    return font;
}

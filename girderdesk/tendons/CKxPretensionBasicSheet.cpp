#include "CKxPretensionBasicSheet.h"

#include "CKxGridTabGrid.h"
#include "KxParamLists.h"
#include "KxSheetControls.h"
#include "MessageSink.h"
#include "WxText.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/notebook.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace
{
wxArrayString Items(const std::vector<CString>& labels)
{
    wxArrayString items;
    for (const CString& label : labels)
        items.Add(ToWx(label));
    return items;
}

// A note paragraph wrapped to a width in dialog units. wxStaticText::Wrap
// breaks at blanks only, which a Chinese text has none of: break wherever
// the next character would pass the width.
wxStaticText* Note(wxWindow* parent, const wchar_t* text, int width)
{
    auto* note = new wxStaticText(parent, wxID_ANY, wxEmptyString);
    const int pixels = parent->ConvertDialogToPixels(wxSize(width, 0)).x;
    wxString wrapped, line;
    for (const wchar_t* c = text; *c; ++c)
    {
        if (!line.empty() && note->GetTextExtent(line + *c).x > pixels)
        {
            wrapped += line + L"\n";
            line.clear();
        }
        line += *c;
    }
    note->SetLabel(wrapped + line);
    return note;
}
} // namespace

CKxPretensionBasicPage1::CKxPretensionBasicPage1(wxWindow* parent, CKxStrandSpecifications* specifications)
    : wxPanel(parent, wxID_ANY), m_pSpecifications(specifications)
{
    auto* strands = new wxStaticBoxSizer(wxVERTICAL, this, L"钢束规格：");
    wxWindow* box = strands->GetStaticBox();
    strands->Add(
        Note(box,
             L"        系统钢束规格采用GB/T 5224-2003，钢绞线公称直径如列表所示，缺省钢束股数为新增钢束的股数默认"
             L"值，用户可单独修改某个钢束的股数，钢筋公称直径单位为mm，张拉应力单位为MPa，弹性模量单位为10^5（"
             L"即100GPa）。",
             255),
        0, wxALL, 6);
    const wxSize field = ConvertDialogToPixels(wxSize(70, -1));
    m_pDiameter = new wxChoice(box, kIdDiameter, wxDefaultPosition, wxSize(field.x, -1),
                               Items(CKxPretensionBasicData::DiameterLabels()));
    m_pCount = new wxChoice(box, kIdCount, wxDefaultPosition, wxSize(field.x, -1),
                            Items(CKxPretensionBasicData::CountLabels()));
    m_pStress = new wxComboBox(box, kIdStress, wxEmptyString, wxDefaultPosition, wxSize(field.x, -1),
                               wxArrayString(1, L"1395"));
    m_pModulus = new wxComboBox(box, kIdModulus, wxEmptyString, wxDefaultPosition, wxSize(field.x, -1),
                                wxArrayString(1, L"1.95"));
    auto* grid = new wxFlexGridSizer(2, 4, 8, 8);
    grid->AddGrowableCol(1);
    grid->AddGrowableCol(3);
    const auto add = [&](const wchar_t* label, wxWindow* control)
    {
        grid->Add(new wxStaticText(box, wxID_ANY, label), 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 12);
        grid->Add(control, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 12);
    };
    add(L"公称直径：", m_pDiameter);
    add(L"缺省股数：", m_pCount);
    add(L"张拉应力：", m_pStress);
    add(L"弹性模量：", m_pModulus);
    strands->Add(grid, 0, wxEXPAND | wxBOTTOM | wxTOP, 6);

    auto* length = new wxStaticBoxSizer(wxVERTICAL, this, L"工作长度：");
    box = length->GetStaticBox();
    length->Add(
        Note(box,
             L"        工作长度为预应力钢束的张拉端工作长度，单位为m，系统对项目中所有的预应力钢束采用统一张拉工"
             L"作长度值。",
             255),
        0, wxALL, 6);
    m_pWorkLen = new wxTextCtrl(box, kIdWorkLen, wxEmptyString, wxDefaultPosition, wxSize(field.x, -1));
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxStaticText(box, wxID_ANY, L"工作长度："), 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 12);
    row->Add(m_pWorkLen, 0, wxLEFT, 8);
    length->Add(row, 0, wxBOTTOM | wxTOP, 6);

    auto* page = new wxBoxSizer(wxVERTICAL);
    page->Add(strands, 0, wxEXPAND | wxALL, 8);
    page->Add(length, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 8);
    SetSizer(page);
}

void CKxPretensionBasicPage1::OnInitDialog()
{
    m_data.SetSheetData(*m_pSpecifications);
    DoDataExchange(false);
}

void CKxPretensionBasicPage1::DoDataExchange(bool saveAndValidate)
{
    if (saveAndValidate)
    {
        m_data.m_iDiameterChoice = m_pDiameter->GetSelection();
        m_data.m_iCountChoice = m_pCount->GetSelection();
        m_data.m_strWorkLen = FromWx(m_pWorkLen->GetValue());
        m_data.m_strStress = FromWx(m_pStress->GetValue());
        m_data.m_strModulus = FromWx(m_pModulus->GetValue());
        return;
    }
    m_pDiameter->SetSelection(m_data.m_iDiameterChoice);
    m_pCount->SetSelection(m_data.m_iCountChoice);
    m_pWorkLen->ChangeValue(ToWx(m_data.m_strWorkLen));
    m_pStress->ChangeValue(ToWx(m_data.m_strStress));
    m_pModulus->ChangeValue(ToWx(m_data.m_strModulus));
}

bool CKxPretensionBasicPage1::ValidateAndStore()
{
    DoDataExchange(true);
    KxSheetMessage message;
    if (m_data.GetSheetData(*m_pSpecifications, message))
        return true;
    const std::pair<int, wxWindow*> fields[] = {{CKxPretensionBasicData::FieldWorkLen, m_pWorkLen},
                                                  {CKxPretensionBasicData::FieldStress, m_pStress},
                                                  {CKxPretensionBasicData::FieldModulus, m_pModulus}};
    // The field is selected when its page is in front; the tab stays.
    for (const auto& [field, edit] : fields)
        if (field == message.field && edit->IsShownOnScreen())
            ShowField(edit);
    ShowMessageBox(message.text, message.title, MB_OK | MB_ICONINFORMATION);
    return false;
}

CKxPretensionBasicPage2::CKxPretensionBasicPage2(wxWindow* parent, CKxStrandSpecifications* specifications)
    : wxPanel(parent, wxID_ANY), m_pSpecifications(specifications)
{
    auto* box = new wxStaticBoxSizer(wxVERTICAL, this, wxEmptyString);
    m_pGrid = new CKxGridTabGrid(box->GetStaticBox(), kIdGrid);
    m_pGrid->SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
    box->Add(m_pGrid, 1, wxEXPAND | wxALL, 4);
    auto* page = new wxBoxSizer(wxVERTICAL);
    page->Add(box, 1, wxEXPAND | wxALL, 8);
    SetSizer(page);
}

void CKxPretensionBasicPage2::OnInitDialog()
{
    m_pGrid->RemoveAll();
    m_root.RemoveAllChildren();
    BuildStrandReserveItems(&m_root, m_pSpecifications);
    m_pGrid->BuildProperties(&m_root);
    m_pGrid->SetSplitterLeft();
}

CKxPretensionBasicSheet::CKxPretensionBasicSheet(wxWindow* parent) : CKuIconDialog(128u, 129u, parent)
{
    CreateDialog(wxString(L"预筋基本信息"));
    m_pTabs = new wxNotebook(this, kIdTab);
    m_pPage1 = new CKxPretensionBasicPage1(m_pTabs, &m_Specifications);
    m_pPage2 = new CKxPretensionBasicPage2(m_pTabs, &m_Specifications);
    m_pTabs->AddPage(m_pPage1, L"常规", true);
    m_pTabs->AddPage(m_pPage2, L"间距");

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    auto* ok = new wxButton(this, wxID_OK, L"确定");
    ok->SetDefault();
    buttons->AddStretchSpacer();
    buttons->Add(ok, 0, wxRIGHT, 8);
    buttons->Add(new wxButton(this, wxID_CANCEL, L"取消"));
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(m_pTabs, 1, wxEXPAND | wxALL, 8);
    top->Add(buttons, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 8);
    SetSizer(top);
    top->SetMinSize(ConvertDialogToPixels(wxSize(307, 297)));
    Fit();
    Bind(wxEVT_BUTTON, &CKxPretensionBasicSheet::OnOk, this, wxID_OK);
}

BOOL CKxPretensionBasicSheet::OnInitDialog()
{
    CKuIconDialog::OnInitDialog();
    m_pPage1->OnInitDialog();
    m_pPage2->OnInitDialog();
    m_pTabs->SetSelection(0);
    return TRUE;
}

void CKxPretensionBasicSheet::OnOk(wxCommandEvent&)
{
    // A page-1 fault keeps whichever tab is in front.
    if (!m_pPage1->ValidateAndStore())
        return;
    // A row of page 2 that holds a text it refuses keeps the sheet open on it.
    if (!m_pPage2->Grid()->CommitEdit())
    {
        m_pTabs->SetSelection(1);
        return;
    }
    EndModal(wxID_OK);
}

#include "CKxProjectInfoSheet.h"

#include "CKgDatabase.h"
#include "CKgWnd2d.h"
#include "CKgWxWindow.h"
#include "CKxTransSlopView.h"
#include "KxFieldRanges.h"
#include "KxSheetControls.h"
#include "MessageSink.h"

#include <wx/choice.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace
{
constexpr int kTextWidth = 440;

// A label and a drop-down list of "0" to "9".
wxChoice* AddCountList(wxWindow* parent, wxFlexGridSizer* grid, const wchar_t* label, int id)
{
    grid->Add(new wxStaticText(parent, wxID_ANY, wxString(label)), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
    auto* list = new wxChoice(parent, id, wxDefaultPosition, wxSize(110, -1));
    for (int i = 0; i <= CKxProjectInfoData::MaxListCount; ++i)
        list->Append(wxString::Format("%d", i));
    grid->Add(list, 0, wxALIGN_CENTER_VERTICAL);
    return list;
}

// The window and the label before it.
void EnableWithLabel(wxWindow* window, bool enable)
{
    window->Enable(enable);
    if (wxWindow* label = window->GetPrevSibling())
        label->Enable(enable);
}
} // namespace

CKxProjectInfoSheet::CKxProjectInfoSheet(wxWindow* parent) : CKuIconDialog(128u, 320u, parent)
{
    OpenTabbedSheet(
        this, L"项目信息", m_pTabs, kIdTabs,
        {{[this] { return CreateGeneralPage(); }, L"基本信息"}, {[this] { return CreateSlopePage(); }, L"横坡控制"}},
        &CKxProjectInfoSheet::OnOk);
}

CKxProjectInfoSheet::~CKxProjectInfoSheet()
{
    // The sketch lets go of its canvas before the window goes.
    m_slopeView.reset();
    m_slopeHost.reset();
}

wxPanel* CKxProjectInfoSheet::CreateGeneralPage()
{
    auto* page = new wxPanel(m_pTabs, kIdGeneralPage);
    auto* column = new wxBoxSizer(wxVERTICAL);

    wxStaticBoxSizer* info = AddBox(page, column, L"项目信息：");
    wxWindow* infoBox = info->GetStaticBox();
    auto* names = new wxFlexGridSizer(2, 6, 4);
    names->AddGrowableCol(1);
    info->Add(names, 0, wxEXPAND | wxALL, 6);
    m_pNames[0] = AddLabelledEdit(infoBox, names, L"项目名称：", kIdProjectName, 360);
    m_pNames[1] = AddLabelledEdit(infoBox, names, L"桥梁名称：", kIdBridgeName, 360);
    m_pNames[2] = AddLabelledEdit(infoBox, names, L"备注信息：", kIdRemark, 360);

    wxStaticBoxSizer* design = AddBox(page, column, L"设计参数：");
    wxWindow* designBox = design->GetStaticBox();
    wxFlexGridSizer* rows = AddRows(design);
    rows->Add(new wxStaticText(designBox, wxID_ANY, wxString(L"结构类型：")), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
    m_pTypes[0] = new wxRadioButton(designBox, kIdBoxGirder, wxString(L"变截面连续箱梁"), wxDefaultPosition,
                                    wxDefaultSize, wxRB_GROUP);
    rows->Add(m_pTypes[0], 0, wxALIGN_CENTER_VERTICAL);
    rows->AddSpacer(0);
    m_pTypes[1] = new wxRadioButton(designBox, kIdRigidFrame, wxString(L"变截面连续刚构"));
    rows->Add(m_pTypes[1], 0, wxALIGN_CENTER_VERTICAL);
    m_pDeckWidth = AddLabelledEdit(designBox, rows, L"桥面宽度：", kIdDeckWidth);
    m_pMidSpanCount = AddCountList(designBox, rows, L"中跨孔数：", kIdMidSpanCount);
    m_pSideSpan = AddLabelledEdit(designBox, rows, L"边跨跨径：", kIdSideSpan);
    m_pMidSpan = AddLabelledEdit(designBox, rows, L"中跨跨径：", kIdMidSpan);

    wxStaticBoxSizer* support = AddBox(page, column, L"支座设置：");
    wxWindow* supportBox = support->GetStaticBox();
    rows = AddRows(support);
    m_pSupportCount = AddCountList(supportBox, rows, L"台支座数：", kIdSupportCount);
    m_pSupportEdge = AddLabelledEdit(supportBox, rows, L"台边支距：", kIdSupportEdge);
    m_pPierSupportCount = AddCountList(supportBox, rows, L"墩支座数：", kIdPierSupportCount);
    m_pPierSupportEdge = AddLabelledEdit(supportBox, rows, L"墩边支距：", kIdPierSupportEdge);
    m_pEndDistance = AddLabelledEdit(supportBox, rows, L"距离梁端：", kIdEndDistance);
    column->AddSpacer(8);
    page->SetSizer(column);

    for (wxRadioButton* type : m_pTypes)
        type->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { OnStructureType(); });
    return page;
}

wxPanel* CKxProjectInfoSheet::CreateSlopePage()
{
    auto* page = new wxPanel(m_pTabs, kIdSlopePage);
    auto* column = new wxBoxSizer(wxVERTICAL);
    wxStaticBoxSizer* slope = AddBox(page, column, L"横坡设置：", 1);
    wxWindow* box = slope->GetStaticBox();
    AddExplanation(
        box, slope,
        L"横坡正负号规定如下： 沿路线前进方向，对左侧横坡，左边低为正，对右侧横坡，右边低为正（即中间高为正），"
        L"2%横坡记为0.02。",
        kTextWidth);
    auto* modes = new wxBoxSizer(wxHORIZONTAL);
    modes->Add(new wxStaticText(box, wxID_ANY, wxString(L"横坡形式：")), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 12);
    const wchar_t* const captions[3] = {L"平坡", L"单向坡", L"双向坡"};
    const int ids[3] = {kIdFlat, kIdOneWay, kIdTwoWay};
    for (int mode = 0; mode < 3; ++mode)
    {
        m_pModes[mode] = new wxRadioButton(box, ids[mode], wxString(captions[mode]), wxDefaultPosition, wxDefaultSize,
                                           mode == 0 ? wxRB_GROUP : 0);
        modes->Add(m_pModes[mode], 1, wxALIGN_CENTER_VERTICAL);
        m_pModes[mode]->Bind(wxEVT_RADIOBUTTON, [this, mode](wxCommandEvent&) { OnSlopeMode(mode); });
    }
    slope->Add(modes, 0, wxEXPAND | wxALL, 6);
    auto* rows = new wxFlexGridSizer(4, 6, 4);
    rows->AddGrowableCol(1);
    rows->AddGrowableCol(3);
    slope->Add(rows, 0, wxEXPAND | wxLEFT | wxRIGHT, 6);
    m_pLeftSlope = AddLabelledEdit(box, rows, L"左侧横坡：", kIdLeftSlope);
    m_pRightSlope = AddLabelledEdit(box, rows, L"右侧横坡：", kIdRightSlope);
    m_pSlopeFrame = new wxPanel(box, kIdSlopeFrame, wxDefaultPosition, wxSize(kTextWidth, 230), wxBORDER_SUNKEN);
    slope->Add(m_pSlopeFrame, 1, wxEXPAND | wxALL, 6);
    column->AddSpacer(8);
    page->SetSizer(column);

    m_pLeftSlope->Bind(wxEVT_TEXT,
                       [this](wxCommandEvent& event)
                       {
                           OnLeftSlopeTyped();
                           event.Skip();
                       });
    m_pRightSlope->Bind(wxEVT_TEXT,
                        [this](wxCommandEvent& event)
                        {
                            ReadSlopes(true);
                            DrawSlopes();
                            event.Skip();
                        });
    m_pSlopeFrame->Bind(wxEVT_SIZE,
                        [this](wxSizeEvent& event)
                        {
                            if (m_slopeView)
                                if (wxWindow* canvas = m_pSlopeFrame->FindWindow(kIdSlopeView))
                                {
                                    canvas->SetSize(m_pSlopeFrame->GetClientSize());
                                    m_slopeView->ZoomAll();
                                }
                            event.Skip();
                        });
    return page;
}

int CKxProjectInfoSheet::SetSheetData(const CKxProject& project)
{
    return m_data.SetSheetData(project);
}

int CKxProjectInfoSheet::GetSheetData(CKxProject& project) const
{
    return m_data.GetSheetData(project);
}

BOOL CKxProjectInfoSheet::OnInitDialog()
{
    CKuIconDialog::OnInitDialog();
    ShowGeneral();
    OnStructureType();

    // Page 2: the mode from the slopes, the sketch in its frame.
    m_data.m_iSlopeMode = CKxProjectInfoData::DeriveSlopeMode(m_data.m_dLeftSlope, m_data.m_dRightSlope);
    ShowSlopes();
    m_slopeHost = std::make_unique<CKgWxWindow>(m_pSlopeFrame);
    auto view = std::make_unique<CKgWnd2d>();
    const wxSize size = m_pSlopeFrame->GetClientSize();
    const RECT rect{0, 0, size.x, size.y};
    if (!view->Create(0, rect, m_slopeHost.get(), kIdSlopeView, nullptr) || view->CreateDatabase(true) != CKgEnum::eOk)
    {
        ShowMessageBox(L"OpenGL窗口创建失败!", L"GirderDesk", MB_OK);
        m_pTabs->SetSelection(0);
        return TRUE;
    }
    m_slopeView = std::move(view);
    RefreshSlopes();
    m_pTabs->SetSelection(0);
    return TRUE;
}

void CKxProjectInfoSheet::ShowGeneral()
{
    m_pNames[0]->ChangeValue(ToWx(m_data.m_strProjectName));
    m_pNames[1]->ChangeValue(ToWx(m_data.m_strBridgeName));
    m_pNames[2]->ChangeValue(ToWx(m_data.m_strRemark));
    m_pTypes[m_data.m_iStructureType == 1 ? 1 : 0]->SetValue(true);
    ShowReal(m_pDeckWidth, m_data.m_dDeckWidth);
    ShowReal(m_pSideSpan, m_data.m_dSideSpan);
    ShowReal(m_pMidSpan, m_data.m_dMidSpan);
    m_pMidSpanCount->SetSelection(m_data.m_iMidSpanIndex);
    m_pSupportCount->SetSelection(m_data.m_iSupportIndex);
    m_pPierSupportCount->SetSelection(m_data.m_iPierSupportIndex);
    ShowReal(m_pSupportEdge, m_data.m_dSupportEdge);
    ShowReal(m_pPierSupportEdge, m_data.m_dPierSupportEdge);
    ShowReal(m_pEndDistance, m_data.m_dEndDistance);
}

bool CKxProjectInfoSheet::ReadGeneral()
{
    m_data.m_strProjectName = FromWx(m_pNames[0]->GetValue());
    m_data.m_strBridgeName = FromWx(m_pNames[1]->GetValue());
    m_data.m_strRemark = FromWx(m_pNames[2]->GetValue());
    m_data.m_iStructureType = m_pTypes[1]->GetValue() ? 1 : 0;
    if (!ReadReal(m_pDeckWidth, m_data.m_dDeckWidth, KxFieldRanges::kSize) ||
        !ReadReal(m_pSideSpan, m_data.m_dSideSpan, KxFieldRanges::kSpan) ||
        !ReadReal(m_pMidSpan, m_data.m_dMidSpan, KxFieldRanges::kSpan))
        return false;
    m_data.m_iMidSpanIndex = m_pMidSpanCount->GetSelection();
    m_data.m_iSupportIndex = m_pSupportCount->GetSelection();
    m_data.m_iPierSupportIndex = m_pPierSupportCount->GetSelection();
    return ReadReal(m_pSupportEdge, m_data.m_dSupportEdge, KxFieldRanges::kLength) &&
           ReadReal(m_pPierSupportEdge, m_data.m_dPierSupportEdge, KxFieldRanges::kLength) &&
           ReadReal(m_pEndDistance, m_data.m_dEndDistance, KxFieldRanges::kLength);
}

void CKxProjectInfoSheet::OnStructureType()
{
    m_data.m_iStructureType = m_pTypes[1]->GetValue() ? 1 : 0;
    const bool pier = m_data.PierBearingsEnabled();
    EnableWithLabel(m_pPierSupportCount, pier);
    EnableWithLabel(m_pPierSupportEdge, pier);
}

void CKxProjectInfoSheet::ShowSlopes()
{
    if (m_data.m_iSlopeMode >= 0 && m_data.m_iSlopeMode < 3)
        m_pModes[m_data.m_iSlopeMode]->SetValue(true);
    ShowReal(m_pLeftSlope, m_data.m_dLeftSlope);
    ShowReal(m_pRightSlope, m_data.m_dRightSlope);
}

bool CKxProjectInfoSheet::ReadSlopes(bool quiet)
{
    if (quiet)
    {
        // While typing, a text that is not a number yet keeps the value.
        ParseRealText(m_pLeftSlope->GetValue(), m_data.m_dLeftSlope);
        ParseRealText(m_pRightSlope->GetValue(), m_data.m_dRightSlope);
        return true;
    }
    return ReadReal(m_pLeftSlope, m_data.m_dLeftSlope) && ReadReal(m_pRightSlope, m_data.m_dRightSlope);
}

void CKxProjectInfoSheet::OnSlopeMode(int mode)
{
    ReadSlopes(true);
    m_data.SetSlopeMode(mode);
    ShowSlopes();
    RefreshSlopes();
}

void CKxProjectInfoSheet::OnLeftSlopeTyped()
{
    ReadSlopes(true);
    if (m_data.m_iSlopeMode == 1)
    {
        m_pRightSlope->ChangeValue(ToWx(CKxProjectInfoData::MirrorSlopeText(FromWx(m_pLeftSlope->GetValue()))));
        ReadSlopes(true);
    }
    DrawSlopes();
}

void CKxProjectInfoSheet::RefreshSlopes()
{
    EnableWithLabel(m_pLeftSlope, m_data.LeftSlopeEnabled());
    EnableWithLabel(m_pRightSlope, m_data.RightSlopeEnabled());
    DrawSlopes();
}

void CKxProjectInfoSheet::DrawSlopes()
{
    if (!m_slopeView)
        return;
    CKxTransSlopView::DrawSlop(m_slopeView->Database(), m_data.m_dLeftSlope, m_data.m_dRightSlope);
    m_slopeView->ZoomAll();
    if (wxWindow* canvas = m_pSlopeFrame->FindWindow(kIdSlopeView))
        canvas->Refresh();
}

void CKxProjectInfoSheet::OnOk(wxCommandEvent&)
{
    // A field that holds no number is named and selected, and the sheet
    // stays open: nothing reaches the project until every field reads.
    if (!ReadGeneral() || !ReadSlopes(false))
        return;
    EndModal(wxID_OK);
}

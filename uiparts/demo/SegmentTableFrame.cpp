#include "SegmentTableFrame.h"

#include "CKuGridCtrl.h"
#include "KuGridNotifyEvent.h"
#include "ResourceTable.h"
#include "CKxLongitudinalStag.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <cwchar>
#include <string>

namespace
{
constexpr DWORD kGridStyle = 0x40000000 | 0x10000000 | 0x00200000 | 0x00100000 | 0x00800000; // child, visible, scroll bars, border
constexpr UINT kCellFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS;

CString LengthText(double metres)
{
    wchar_t text[32];
    std::swprintf(text, 32, L"%g", metres);
    return CString(text);
}
} // namespace

const CResourceTable& GalleryResources()
{
    static const CResourceTable table = [] {
        CResourceTable t("uiparts_demo");
        t.AddImage(128, "GirderDesk.png");
        return t;
    }();
    CResourceTable::Register(&table);
    return table;
}

SegmentTableFrame::SegmentTableFrame(const wxPoint& position, const wxSize& clientSize)
    : wxFrame(nullptr, wxID_ANY, wxString::FromUTF8("UiParts — 分段长度"), position, wxDefaultSize)
{
    SetClientSize(clientSize);
    m_grid = std::make_unique<CKuGridCtrl>(0, 0, 0, 0);
    const wxSize size = GetClientSize();
    m_grid->Create(RECT{0, 0, size.x, size.y}, this, GridId, kGridStyle);
    FillTable();
    Bind(EVT_KU_GRID_NOTIFY, [this](CKuGridNotifyEvent& event) { m_lastCode = event.GetNotify().hdr.code; });
}

SegmentTableFrame::~SegmentTableFrame() = default;

void SegmentTableFrame::FillTable()
{
    const CKxLongitudinalStag stag;
    CKuGridCtrl& grid = *m_grid;
    grid.SetEditable(TRUE);
    grid.EnableDragAndDrop(FALSE);
    grid.EnableTitleTips(FALSE);
    grid.SetRowResize(FALSE);
    grid.SetColumnResize(FALSE);
    grid.SetTextBkColor(RGB(255, 255, 255));
    grid.SetGridLineColor(RGB(255, 0, 0));
    grid.SetRowCount(stag.m_iSegmentCount + 1);
    grid.SetColumnCount(2);
    grid.SetFixedRowCount(1);
    grid.SetFixedColumnCount(0);
    grid.SetColumnWidth(0, 70);
    grid.SetColumnWidth(1, 110);
    const wchar_t* headings[] = {L"分段号", L"分段长度"};
    for (int col = 0; col < 2; ++col)
    {
        GV_ITEM item;
        item.mask = GVIF_TEXT | GVIF_FORMAT;
        item.row = 0;
        item.col = col;
        item.format = kCellFormat;
        item.text = headings[col];
        grid.SetItem(&item);
    }
    for (int row = 1; row <= stag.m_iSegmentCount; ++row)
    {
        GV_ITEM item;
        item.mask = GVIF_TEXT | GVIF_FORMAT;
        item.format = kCellFormat;
        item.row = row;
        item.col = 0;
        item.text = CString(std::to_wstring(row));
        grid.SetItem(&item);
        grid.SetItemState(row, 0, grid.GetItemState(row, 0) | GVIS_READONLY);
        item.col = 1;
        item.text = LengthText(stag.m_adSegmentLength[row - 1]);
        grid.SetItem(&item);
    }
    for (int row = 0; row < grid.GetRowCount(); ++row)
        grid.SetRowHeight(row, RowHeight);
    grid.ForceResetScrollBars();
}

SegmentInfoDialog::SegmentInfoDialog(wxWindow* parent) : CKuIconDialog(128u, 0u, parent)
{
    CreateDialog(wxString::FromUTF8("分段信息"));
}

BOOL SegmentInfoDialog::OnInitDialog()
{
    CKuIconDialog::OnInitDialog();
    if (GetSizer())
        return TRUE;
    const CKxLongitudinalStag stag;
    double total = 0;
    for (int i = 0; i < stag.m_iSegmentCount; ++i)
        total += stag.m_adSegmentLength[i];
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(new wxStaticText(this, wxID_ANY, wxString::Format(wxString::FromUTF8("悬浇段分段数: %d"), stag.m_iSegmentCount)),
               0, wxALL, 10);
    sizer->Add(new wxStaticText(this, wxID_ANY,
                                wxString::FromUTF8("悬浇段总长: ") + wxString::FromUTF8(LengthText(total).ToUtf8()) + " m"),
               0, wxLEFT | wxRIGHT, 10);
    sizer->Add(CreateButtonSizer(wxOK), 0, wxALL | wxALIGN_RIGHT, 10);
    SetSizerAndFit(sizer);
    return TRUE;
}

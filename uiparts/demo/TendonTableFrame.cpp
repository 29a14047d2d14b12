#include "TendonTableFrame.h"

#include "CKuGridCtrl.h"
#include "CKxLongitudinalStag.h"
#include "KuGridNotifyEvent.h"

#include <string>

namespace
{
constexpr DWORD kGridStyle = 0x40000000 | 0x10000000 | 0x00200000 | 0x00100000 | 0x00800000;
constexpr UINT kHeaderFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS;
constexpr COLORREF kEditable = RGB(255, 255, 224);
constexpr COLORREF kReadOnly = RGB(172, 168, 153);

const wchar_t* const kTypes[] = {L"类型一", L"类型二", L"类型三", L"类型四", L"类型五", L"类型六", L"类型七"};

// Row 1's titles; row 0 shows the group titles merged over their columns.
const wchar_t* const kTitles[] = {L"序号", L"编号", L"梁段", L"竖弯类型", L"h1", L"R1", L"平弯类型", L"a°"};
constexpr int kColumns = 8;
} // namespace

TendonTableFrame::TendonTableFrame(const wxPoint& position, const wxSize& clientSize)
    : wxFrame(nullptr, wxID_ANY, wxString::FromUTF8("UiParts — 钢束表"), position, wxDefaultSize)
{
    SetClientSize(clientSize);
    m_grid = std::make_unique<CKuGridCtrl>(0, 0, 0, 0);
    const wxSize size = GetClientSize();
    m_grid->Create(RECT{0, 0, size.x, size.y}, this, GridId, kGridStyle);
    FillTable();
    Bind(EVT_KU_GRID_NOTIFY,
         [this](CKuGridNotifyEvent& event)
         {
             const GV_NOTIFY& notify = event.GetNotify();
             m_lastCode = notify.hdr.code;
             if (notify.hdr.code == GN_ENDLABELEDIT)
                 ++m_endEditCount;
             if (notify.hdr.code == GN_COMBOSELCHANGE)
             {
                 ++m_choiceCount;
                 m_choiceRow = event.GetComboNotify().row;
                 m_choiceColumn = event.GetComboNotify().column;
                 m_choiceText = event.GetComboText();
             }
         });
}

TendonTableFrame::~TendonTableFrame() = default;

void TendonTableFrame::FillTable()
{
    CKuGridCtrl& grid = *m_grid;
    const CKxLongitudinalStag stag;
    grid.SetEditable(TRUE);
    grid.EnableDragAndDrop(TRUE);
    grid.EnableTitleTips(TRUE);
    grid.SetTextBkColor(kEditable);
    grid.SetRowCount(TendonCount + 2);
    grid.SetColumnCount(kColumns);
    grid.SetFixedRowCount(2);
    grid.SetFixedColumnCount(1);
    grid.SetColumnWidth(0, 50);
    for (int col = 1; col < kColumns; ++col)
        grid.SetColumnWidth(col, 70);
    for (int row = 0; row < grid.GetRowCount(); ++row)
        grid.SetRowHeight(row, RowHeight);
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < kColumns; ++col)
            grid.SetItemFormat(row, col, kHeaderFormat);
    for (int col = 0; col < kColumns; ++col)
        grid.SetItemText(1, col, kTitles[col]);
    grid.SetItemText(0, 0, L"序号");
    grid.SetItemText(0, 1, L"基本参数");
    grid.SetItemText(0, 3, L"竖弯参数");
    grid.SetItemText(0, 6, L"平弯参数");
    grid.SetFixedCellCombine(0, 0, 1, 0);
    grid.SetFixedCellCombine(0, 1, 0, 1);
    grid.SetFixedCellCombine(0, 3, 0, 2);
    grid.SetFixedCellCombine(0, 6, 0, 1);

    CStringArray segments;
    for (int i = 1; i <= stag.m_iSegmentCount; ++i)
        segments.Add(CString(std::to_wstring(i)));
    CStringArray types;
    for (const wchar_t* type : kTypes)
        types.Add(type);
    for (int t = 0; t < TendonCount; ++t)
    {
        const int row = t + 2;
        grid.SetItemText(row, 0, CString(std::to_wstring(t + 1)));
        grid.SetItemData(row, 0, 100 + t);
        grid.SetItemText(row, 1, CString(L"T") + CString(std::to_wstring(t + 1)));
        grid.SetItemText(row, SegmentColumn, CString(std::to_wstring(t + 1)));
        grid.SetComboBox(row, SegmentColumn);
        grid.SetComboBoxItems(row, SegmentColumn, segments);
        grid.SetItemText(row, ElevationTypeColumn, kTypes[t % 3]);
        grid.SetComboBox(row, ElevationTypeColumn);
        grid.SetComboBoxItems(row, ElevationTypeColumn, types);
        grid.SetItemText(row, PlanTypeColumn, kTypes[0]);
        grid.SetComboBox(row, PlanTypeColumn);
        grid.SetComboBoxItems(row, PlanTypeColumn, types);
        grid.SetItemText(row, 4, L"0.35");
        grid.SetItemText(row, 5, L"20");
        grid.SetItemText(row, 7, L"8.5");
        // A straight tendon has no bend radius; a plan of type one no angle.
        const int readOnlyCols[] = {5, 7};
        for (int col : readOnlyCols)
            if (col == 7 || t % 3 == 0)
            {
                grid.SetReadOnly(row, col);
                grid.SetItemBkColour(row, col, kReadOnly);
                grid.SetItemFgColour(row, col, kReadOnly);
            }
    }
    grid.ForceResetScrollBars();
}

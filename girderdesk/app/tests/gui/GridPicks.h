#pragma once
// Choice rows of a descriptor grid picked as a user picks them: the row
// selected, its drop-down opened by the grid and an entry chosen there, the
// combo box reporting the choice as it does for a click. What the row then
// holds is read back from its field.
#include "CKxGridParamItem.h"
#include "CKxGridTabGrid.h"
#include "ShownDesk.h"

#include <wx/bookctrl.h>
#include <wx/odcombo.h>

#include <functional>
#include <string>
#include <vector>

namespace deskgui
{
// Brings forward the pages of every book control that holds window.
inline void TurnToPage(wxWindow* window)
{
    for (wxWindow* child = window; child && child->GetParent(); child = child->GetParent())
        if (auto* book = dynamic_cast<wxBookCtrlBase*>(child->GetParent()))
        {
            const int page = book->FindPage(child);
            if (page != wxNOT_FOUND && book->GetSelection() != page)
                book->SetSelection(static_cast<size_t>(page));
        }
    Settle();
}

// Every descriptor grid below window, in window order.
inline void FindGrids(wxWindow* window, std::vector<CKxGridTabGrid*>& grids)
{
    if (auto* grid = dynamic_cast<CKxGridTabGrid*>(window))
        grids.push_back(grid);
    for (wxWindow* child : window->GetChildren())
        FindGrids(child, grids);
}

inline bool IsChoiceRow(const CKxGridParamItem& item)
{
    return item.m_iKind == CKxGridParamItem::KindChoice || item.m_iKind == CKxGridParamItem::KindListed;
}

// Chooses entry `option` of the row's drop-down; false when the row shows no
// drop-down (disabled, or no editor opened).
inline bool PickOption(CKxGridTabGrid* grid, int row, int option)
{
    wxPGProperty* property = grid->PropertyOf(row);
    if (!property || !property->IsEnabled())
        return false;
    grid->EnsureVisible(property);
    grid->SelectProperty(property, true);
    Settle();
    auto* combo = dynamic_cast<wxOwnerDrawnComboBox*>(grid->GetEditorControl());
    if (!combo || option >= static_cast<int>(combo->GetCount()))
        return false;
    combo->SetSelection(option);
    wxCommandEvent picked(wxEVT_COMBOBOX, combo->GetId());
    picked.SetEventObject(combo);
    picked.SetInt(option);
    picked.SetString(combo->GetString(static_cast<unsigned>(option)));
    combo->GetEventHandler()->ProcessEvent(picked);
    Settle();
    return true;
}

// One pick that did not end as picked.
struct PickFault
{
    std::string row;
    std::string option;
    std::string shown; // what the field holds then, as its row shows it
};

// Picks every option of every enabled choice row of the grid, the rows in
// order (a rule may enable a row on a pick before it), and reads each pick
// back from the row's field; the faults are appended. The number of picks
// made.
inline int PickEveryOption(CKxGridTabGrid* grid, std::vector<PickFault>& faults)
{
    int picks = 0;
    for (int row = 0; row < grid->Rows().GetRowCount(); ++row)
    {
        const CKxGridParamItem* item = grid->Rows().GetRow(row).item;
        if (!item || !IsChoiceRow(*item))
            continue;
        CStringArray options;
        const int count = SplitOptions(options, item->m_strRangeOrOptions);
        const CString name = item->m_strName;
        for (int k = 0; k < count; ++k)
        {
            if (!PickOption(grid, row, k))
                break;
            ++picks;
            // The row's descriptor again: the owner may have rebuilt them.
            const CKxGridParamItem* now = grid->Rows().GetRow(row).item;
            const CString shown = now ? now->DisplayText() : CString(L"(none)");
            if (shown != options[k])
                faults.push_back({name.ToUtf8(), options[k].ToUtf8(), shown.ToUtf8()});
        }
    }
    return picks;
}
} // namespace deskgui

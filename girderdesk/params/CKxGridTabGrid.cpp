#include "CKxGridTabGrid.h"

#include "CKgSketchWnd.h"
#include "CKgWnd2d.h"
#include "CKgWxWindow.h"
#include "CKxGridParamItem.h"

#include "MessageSink.h"
#include "WxText.h"

#include <wx/frame.h>
#include <wx/propgrid/advprops.h>
#include <wx/propgrid/props.h>

wxDEFINE_EVENT(EVT_KX_GRID_VALUE_CHANGED, wxCommandEvent);

namespace
{
// The text of a value the user is about to confirm. An option picked from a
// drop-down arrives as the option's number in the list, not its text.
CString PendingText(const wxPGProperty* property, const wxVariant& value)
{
    if (value.IsType(wxPG_VARIANT_TYPE_LONG))
    {
        const wxPGChoices& choices = property->GetChoices();
        const int index = choices.Index(static_cast<int>(value.GetLong()));
        if (index != wxNOT_FOUND)
            return FromWx(choices.GetLabel(static_cast<unsigned>(index)));
    }
    return FromWx(value.GetString());
}
} // namespace

CKxGridTabGrid::CKxGridTabGrid(wxWindow* parent, wxWindowID id)
    : wxPropertyGrid(parent, id, wxDefaultPosition, wxDefaultSize, wxPG_DEFAULT_STYLE | wxPG_BOLD_MODIFIED)
{
    SetExtraStyle(wxPG_EX_HELP_AS_TOOLTIPS);
    Bind(wxEVT_PG_CHANGING, &CKxGridTabGrid::OnChanging, this);
    Bind(wxEVT_PG_CHANGED, &CKxGridTabGrid::OnChanged, this);
    Bind(wxEVT_PG_SELECTED, &CKxGridTabGrid::OnSelected, this);
}

CKxGridTabGrid::~CKxGridTabGrid()
{
    // The base's destructor ends the edit in progress: a text left in the
    // editor (one the row refused, say) would reach the handlers below after
    // the rows they read are gone.
    EditorsValueWasNotModified();
    Unbind(wxEVT_PG_CHANGING, &CKxGridTabGrid::OnChanging, this);
    Unbind(wxEVT_PG_CHANGED, &CKxGridTabGrid::OnChanged, this);
    Unbind(wxEVT_PG_SELECTED, &CKxGridTabGrid::OnSelected, this);
}

void CKxGridTabGrid::BuildProperties(const CKxGridParamItem* parent)
{
    const int first = m_rows.GetRowCount();
    m_rows.BuildProperties(parent);
    for (int i = first; i < m_rows.GetRowCount(); ++i)
    {
        const CKxGridRows::Row& row = m_rows.GetRow(i);
        const CKxGridParamItem& item = *row.item;
        // Names are unique per row; labels may repeat (a bar's grade and diameter).
        const wxString name = wxString::Format("row%d", i);
        wxPGProperty* property = nullptr;
        if (item.m_iKind == CKxGridParamItem::KindGroup)
            property = new wxPropertyCategory(item.m_strName.str(), name);
        else if (item.m_iKind == CKxGridParamItem::KindChoice || item.m_iKind == CKxGridParamItem::KindListed)
        {
            CStringArray options;
            const int count = SplitOptions(options, item.m_strRangeOrOptions);
            wxArrayString labels;
            for (int k = 0; k < count; ++k)
                if (labels.Index(options[k].str()) == wxNOT_FOUND)
                    labels.Add(options[k].str());
            property = new wxEditEnumProperty(item.m_strName.str(), name, labels, wxArrayInt(), row.text.str());
        }
        else
            property = new wxStringProperty(item.m_strName.str(), name, row.text.str());
        property->SetClientData(reinterpret_cast<void*>(static_cast<intptr_t>(i)));
        property->SetHelpString(item.m_strDescription.str());
        if (row.parent >= 0 && m_properties[static_cast<size_t>(row.parent)])
            AppendIn(m_properties[static_cast<size_t>(row.parent)], property);
        else
            Append(property);
        m_properties.push_back(property);
    }
    UpdateEnabling();
    RedrawSketch();
}

void CKxGridTabGrid::RemoveAll()
{
    // The owner may have refilled the items the rows point to: the rows go
    // first, so that an edit still open in the editor, which clearing the
    // grid validates and commits, finds no row and is dropped.
    m_rows.RemoveAll();
    m_properties.clear();
    m_selectedRow = -1;
    EditorsValueWasNotModified();
    Clear();
}

wxPGProperty* CKxGridTabGrid::PropertyOf(int row) const
{
    return row >= 0 && row < static_cast<int>(m_properties.size()) ? m_properties[static_cast<size_t>(row)] : nullptr;
}

int CKxGridTabGrid::RowOf(const wxPGProperty* property) const
{
    if (!property)
        return -1;
    const int row = static_cast<int>(reinterpret_cast<intptr_t>(property->GetClientData()));
    return PropertyOf(row) == property ? row : -1;
}

void CKxGridTabGrid::ShowRowTexts()
{
    for (int i = 0; i < m_rows.GetRowCount(); ++i)
        if (m_rows.GetRow(i).item->IsValueRow())
            m_properties[static_cast<size_t>(i)]->SetValueFromString(m_rows.GetRow(i).text.str());
    Refresh();
}

void CKxGridTabGrid::RefreshValues()
{
    m_rows.RefreshValues();
    ShowRowTexts();
}

void CKxGridTabGrid::FollowSketchEdits(wxWindow* host, int sketchId)
{
    host->Bind(
        KG_EVT_NOTIFY,
        [this](CKgNotifyEvent& event)
        {
            if (event.Code() != kKgNotifyDimensionEdited)
            {
                event.Skip();
                return;
            }
            RefreshValues();
            UpdateEnabling();
            NotifyOwner(-1);
        },
        sketchId);
}

void CKxGridTabGrid::UpdateEnabling()
{
    m_rows.UpdateEnabling();
    for (int i = 0; i < m_rows.GetRowCount(); ++i)
        if (m_rows.GetRow(i).item->IsValueRow())
            EnableProperty(m_properties[static_cast<size_t>(i)], m_rows.GetRow(i).enabled);
}

void CKxGridTabGrid::RedrawSketch()
{
    if (CKgSketchWnd* sketch = m_rows.SketchWnd())
        sketch->Redraw();
}

bool CKxGridTabGrid::CommitEdit()
{
    return CommitChangesFromEditor();
}

void CKxGridTabGrid::OnChanging(wxPropertyGridEvent& event)
{
    const int row = RowOf(event.GetProperty());
    if (row < 0 || !m_rows.GetRow(row).item->IsValueRow())
        return;
    const CString why = m_rows.GetRow(row).item->RefusalText(PendingText(event.GetProperty(), event.GetValue()));
    if (why.IsEmpty())
        return;
    // The typed text stays in the editor for the user to mend.
    event.Veto();
    event.SetValidationFailureBehavior(wxPG_VFB_STAY_IN_PROPERTY | wxPG_VFB_MARK_CELL | wxPG_VFB_SHOW_MESSAGE);
    event.SetValidationFailureMessage(ToWx(why));
}

void CKxGridTabGrid::DoShowPropertyError(wxPGProperty* property, const wxString& message)
{
    ShowRefusal(property, FromWx(message));
}

void CKxGridTabGrid::DoHidePropertyError(wxPGProperty*)
{
    ShowRefusal(nullptr, CString());
}

void CKxGridTabGrid::OnChanged(wxPropertyGridEvent& event)
{
    const int row = RowOf(event.GetProperty());
    if (row < 0 || !m_rows.GetRow(row).item->IsValueRow())
        return;
    const bool stored = m_rows.EditRow(row, FromWx(event.GetProperty()->GetValueAsString()));
    // The stored value as the row shows it, or the former one again.
    event.GetProperty()->SetValueFromString(m_rows.GetRow(row).text.str());
    if (!stored)
    {
        ShowRefusal(event.GetProperty(), m_rows.LastRefusal());
        return;
    }
    ShowRefusal(nullptr, CString());
    UpdateEnabling();
    // Its dimension shows the value typed.
    m_rows.AttachValuesToSketch();
    RedrawSketch();
    NotifyOwner(row);
}

void CKxGridTabGrid::NotifyOwner(int row)
{
    wxWindow* owner = GetParent();
    if (!owner)
        return;
    wxCommandEvent notify(EVT_KX_GRID_VALUE_CHANGED, GetId());
    notify.SetEventObject(this);
    notify.SetInt(row);
    notify.SetClientData(row >= 0 ? m_rows.GetRow(row).item : nullptr);
    owner->GetEventHandler()->ProcessEvent(notify);
}

void CKxGridTabGrid::ShowRefusal(wxPGProperty* property, const CString& why)
{
    // The main window says it in its status bar; a sheet asks as its
    // hand-made fields do.
    auto* frame = dynamic_cast<wxFrame*>(wxGetTopLevelParent(this));
    if (frame && frame->GetStatusBar())
    {
        frame->SetStatusText(ToWx(why));
        return;
    }
    if (property && !why.IsEmpty())
        ShowMessageBox(why, L"输入错误", MB_OK | MB_ICONEXCLAMATION);
}

void CKxGridTabGrid::OnSelected(wxPropertyGridEvent& event)
{
    const int row = RowOf(event.GetProperty());
    m_rows.ChangeSelection(row, m_selectedRow);
    m_selectedRow = row;
    RedrawSketch();
}

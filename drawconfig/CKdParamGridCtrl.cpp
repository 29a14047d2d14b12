#include "CKdParamGridCtrl.h"

#include "CKdParamGridModel.h"
#include "TKdParamRows.h"
#include "CKdParamItem.h"
#include "WxText.h"

#include <wx/propgrid/advprops.h>
#include <wx/propgrid/props.h>

#include <vector>

CKdParamGridCtrl::CKdParamGridCtrl(wxWindow* parent, wxWindowID id)
    : wxPropertyGridManager(parent, id, wxDefaultPosition, wxDefaultSize,
                            wxPG_DESCRIPTION | wxPG_SPLITTER_AUTO_CENTER | wxPG_BOLD_MODIFIED | wxBORDER_SUNKEN)
{
    AddPage();
}

CKdParamGridRow* CKdParamGridCtrl::RowOf(wxPGProperty* property)
{
    return property ? static_cast<CKdParamGridRow*>(property->GetClientData()) : nullptr;
}

void CKdParamGridCtrl::ShowRows(TKdParamRows<CKdParamGridRow>& rows)
{
    GetGrid()->Clear();
    // A row's group comes before it: its property is made by then.
    std::vector<wxPGProperty*> properties;
    for (int i = 0; i < rows.Count(); ++i)
    {
        CKdParamGridRow& row = rows.At(i);
        const wxString label = ToWx(row.item->m_strName);
        // Item names may repeat across sub-groups; the internal names may not.
        const wxString name = wxString::Format("p%d", m_nNextName++);
        const std::vector<CString>& options = row.m_rule.m_options;
        wxPGProperty* property = nullptr;
        if (row.IsGroup())
        {
            property = new wxPropertyCategory(label, name);
        }
        else if (options.empty())
        {
            property = new wxStringProperty(label, name, ToWx(row.typed));
        }
        else
        {
            wxPGChoices choices;
            for (const CString& option : options)
                choices.Add(ToWx(option));
            if (row.m_rule.m_bFreeText)
            {
                property = new wxEditEnumProperty(label, name, choices, ToWx(row.typed));
            }
            else
            {
                property = new wxEnumProperty(label, name, choices);
                const int index = choices.Index(ToWx(row.typed));
                if (index >= 0)
                    property->SetChoiceSelection(index);
                else
                    property->SetValueToUnspecified();
            }
        }
        property->SetHelpString(ToWx(row.item->m_strDescription));
        property->SetClientData(&row);
        if (row.parent >= 0)
            GetGrid()->AppendIn(properties[static_cast<size_t>(row.parent)], property);
        else
            GetGrid()->Append(property);
        properties.push_back(property);
    }
    GetGrid()->ExpandAll();
    GetGrid()->Refresh();
}

wxPGProperty* CKdParamGridCtrl::FindByLabel(const wxString& name) const
{
    for (wxPropertyGridConstIterator it = GetGrid()->GetIterator(wxPG_ITERATE_ALL); !it.AtEnd(); ++it)
    {
        if ((*it)->GetLabel() == name)
            return const_cast<wxPGProperty*>(*it);
    }
    return nullptr;
}

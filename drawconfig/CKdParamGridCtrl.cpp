#include "CKdParamGridCtrl.h"

#include "CKdParamGridModel.h"
#include "CKdParamItem.h"
#include "WxText.h"

#include <wx/propgrid/advprops.h>
#include <wx/propgrid/props.h>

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

void CKdParamGridCtrl::ShowRows(std::vector<CKdParamGridRow>& rows)
{
    GetGrid()->Clear();
    AddRows(rows, nullptr);
    GetGrid()->ExpandAll();
    GetGrid()->Refresh();
}

void CKdParamGridCtrl::AddRows(std::vector<CKdParamGridRow>& rows, wxPGProperty* parent)
{
    for (CKdParamGridRow& row : rows)
    {
        const wxString label = ToWx(row.m_pItem->m_strName);
        // Item names may repeat across sub-groups; the internal names may not.
        const wxString name = wxString::Format("p%d", m_nNextName++);
        wxPGProperty* property = nullptr;
        if (row.IsGroup())
        {
            property = new wxPropertyCategory(label, name);
        }
        else if (row.m_options.empty())
        {
            property = new wxStringProperty(label, name, ToWx(row.m_strText));
        }
        else
        {
            wxPGChoices choices;
            for (const CString& option : row.m_options)
                choices.Add(ToWx(option));
            if (row.m_bFreeText)
            {
                property = new wxEditEnumProperty(label, name, choices, ToWx(row.m_strText));
            }
            else
            {
                property = new wxEnumProperty(label, name, choices);
                const int index = choices.Index(ToWx(row.m_strText));
                if (index >= 0)
                    property->SetChoiceSelection(index);
                else
                    property->SetValueToUnspecified();
            }
        }
        property->SetHelpString(ToWx(row.m_pItem->m_strDescription));
        property->SetClientData(&row);
        if (parent)
            GetGrid()->AppendIn(parent, property);
        else
            GetGrid()->Append(property);
        if (row.IsGroup())
            AddRows(row.m_children, property);
    }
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

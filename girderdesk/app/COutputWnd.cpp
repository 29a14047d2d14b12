#include "COutputWnd.h"

#include "COutputReport.h"
#include "WxText.h"

#include <CString.h>

#include <wx/listbox.h>
#include <wx/notebook.h>
#include <wx/settings.h>
#include <wx/sizer.h>

namespace
{
wxListBox* MakeList(wxWindow* parent, wxWindowID id)
{
    auto* list = new wxListBox(parent, id, wxDefaultPosition, wxDefaultSize, 0, nullptr,
                               wxLB_SINGLE | wxLB_HSCROLL | wxLB_NEEDED_SB);
    list->SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
    // A right click gives the list the focus; there is no menu.
    list->Bind(wxEVT_CONTEXT_MENU, [list](wxContextMenuEvent&) { list->SetFocus(); });
    return list;
}

void Fill(wxListBox* list, const std::vector<CString>& lines)
{
    list->Freeze();
    list->Clear();
    for (const CString& line : lines)
        list->Append(ToWx(line));
    list->Thaw();
}
} // namespace

COutputWnd::COutputWnd(wxWindow* parent, wxWindowID id) : wxPanel(parent, id)
{
    m_tabs = new wxNotebook(this, 1, wxDefaultPosition, wxDefaultSize, wxNB_BOTTOM);
    m_check = MakeList(m_tabs, 2);
    m_summary = MakeList(m_tabs, 3);
    m_query = MakeList(m_tabs, 4);
    m_host = MakeList(m_tabs, 5);
    m_tabs->AddPage(m_check, L"检查", true);
    m_tabs->AddPage(m_summary, L"摘要");
    m_tabs->AddPage(m_query, L"查询");
    m_tabs->AddPage(m_host, L"绘图");
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_tabs, 1, wxEXPAND);
    SetSizer(sizer);
}

void COutputWnd::FillCheckReport(CKxProject* project)
{
    if (project)
        Fill(m_check, COutputReport::CheckReport(*project));
}

void COutputWnd::FillSummary(CKxProject* project)
{
    if (project)
        Fill(m_summary, COutputReport::Summary(*project));
}

void COutputWnd::AddHostMessage(const CString& label, const CString& text)
{
    m_host->Freeze();
    m_host->Append(ToWx(label + L"："));
    int start = 0;
    while (start <= text.GetLength())
    {
        int end = text.Find(L'\n', start);
        if (end < 0)
            end = text.GetLength();
        CString line = text.Mid(start, end - start);
        line.TrimRight();
        if (!line.IsEmpty())
            m_host->Append(ToWx(L"  " + line));
        start = end + 1;
    }
    m_host->Thaw();
    m_host->SetSelection(static_cast<int>(m_host->GetCount()) - 1);
    m_tabs->SetSelection(m_tabs->FindPage(m_host));
}

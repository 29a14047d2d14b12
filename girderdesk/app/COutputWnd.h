#pragma once
// The output pane "输出": tabs "检查" (check report), "摘要" (summary) and
// "查询" (empty), one list line per report line.
#include <wx/panel.h>

class CKxProject;
class wxListBox;
class wxNotebook;

class COutputList;

class COutputWnd : public wxPanel
{
public:
    explicit COutputWnd(wxWindow* parent, wxWindowID id = wxID_ANY);

    void FillCheckReport(CKxProject* project);
    void FillSummary(CKxProject* project);

    wxNotebook* Tabs() const { return m_tabs; }
    wxListBox* CheckList() const { return m_check; }
    wxListBox* SummaryList() const { return m_summary; }
    wxListBox* QueryList() const { return m_query; }

private:
    wxNotebook* m_tabs;
    wxListBox* m_check;
    wxListBox* m_summary;
    wxListBox* m_query;
};

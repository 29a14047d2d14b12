#pragma once
// The output pane "输出": tabs "检查" (check report), "摘要" (summary),
// "查询" (empty) and "绘图" (what the CAD host said of the drawing commands
// that failed or drew with errors), one list line per report line.
#include <wx/panel.h>

class CKxProject;
class CString;
class wxListBox;
class wxNotebook;

class COutputList;

class COutputWnd : public wxPanel
{
public:
    explicit COutputWnd(wxWindow* parent, wxWindowID id = wxID_ANY);

    void FillCheckReport(CKxProject* project);
    void FillSummary(CKxProject* project);
    // Adds the host's text about a drawing command (one line per line,
    // after the label) and shows the tab.
    void AddHostMessage(const CString& label, const CString& text);

    wxNotebook* Tabs() const { return m_tabs; }
    wxListBox* CheckList() const { return m_check; }
    wxListBox* SummaryList() const { return m_summary; }
    wxListBox* QueryList() const { return m_query; }
    wxListBox* HostList() const { return m_host; }

private:
    wxNotebook* m_tabs;
    wxListBox* m_check;
    wxListBox* m_summary;
    wxListBox* m_query;
    wxListBox* m_host;
};

#include "CKxExplain.h"

#include "KxSheetControls.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include <iterator>
#include <string>

CString CKxExplain::ExplainText()
{
    const std::wstring stars(61, L'*');
    const std::wstring gap(35, L' ');
    const std::wstring lines[] = {
        stars,
        L" \t" + gap + L"平弯参数h0说明",
        L" h0是钢束平面位置确定参数，表示钢束相对断面控制位置的距离",
        L"1.当钢束部署在边腹板外侧时，h0相对于边腹板外侧；",
        L"2.当钢束部署在边腹板内侧时，h0相对于边腹板内侧；",
        L"3.当钢束部署于中腹板时，h0相对于中腹板两侧部署；",
        L"4.当钢束部署于箱室中心时，h0相对于箱室中心线两侧部署。",
        stars,
        L"",
        L"",
        L" " + stars,
        L"  \t" + gap + L"梁段号说明",
        L" 预应力钢束参数中梁段号规定如下：",
        L"1.腹板束、顶板束：表示张拉端所在梁段编号；",
        L"2.边跨顶板束：表示连续端侧张拉端所在梁段编号，非连续端通过距离梁端值确定位置；",
        L"3.边跨底板束：表示连续端侧张拉端所在梁段编号，非连续端通过距离梁端值确定位置；",
        L"4.中跨顶板束：表示张拉端所在梁段编号；",
        L"5.中跨底板束：表示张拉端所在梁段编号。",
        stars,
        L"  ",
    };
    std::wstring text;
    for (size_t i = 0; i < std::size(lines); ++i)
        text += (i ? L"\r\n" : L"") + lines[i];
    return CString(text.c_str());
}

CKxExplain::CKxExplain(wxWindow* parent) : CKuIconDialog(128u, 355u, parent), m_strText(ExplainText())
{
    CreateDialog(wxString(L"预应力参数说明"));
    // The control shows lines broken by LF.
    wxString shown = ToWx(m_strText);
    shown.Replace("\r\n", "\n");
    auto* text = new wxTextCtrl(this, kIdText, shown, wxDefaultPosition, wxSize(560, 420),
                                wxTE_MULTILINE | wxTE_READONLY | wxTE_NO_VSCROLL);
    auto* close = new wxButton(this, wxID_OK, wxString(L"关闭"));
    close->SetDefault();
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(text, 1, wxEXPAND | wxALL, 10);
    top->Add(close, 0, wxALIGN_RIGHT | wxRIGHT | wxBOTTOM, 10);
    SetSizerAndFit(top);
}

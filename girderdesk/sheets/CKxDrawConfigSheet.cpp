#include "CKxDrawConfigSheet.h"

#include "CKxProject.h"
#include "CKxSystem.h"
#include "KxDrawScaleText.h"
#include "KxSheetControls.h"
#include "MessageSink.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/filedlg.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <memory>

const int CKxDrawConfigSheet::ScaleIds[CKxDrawScale::ScaleCount] = {1051, 1048, 1050, 1046, 1029, 1028,
                                                                    1067, 1014, 1068, 1015, 1013};

namespace
{
constexpr int kTextWidth = 440;

// The open-file filter in the toolkit's form (no closing "||").
wxString ToolkitFilter(const wchar_t* filter)
{
    wxString text(filter);
    while (text.EndsWith("|"))
        text.RemoveLast();
    return text;
}
} // namespace

CKxDrawConfigSheet::CKxDrawConfigSheet(wxWindow* parent) : CKuIconDialog(128u, 328u, parent)
{
    OpenTabbedSheet(
        this, L"绘图参数", m_pTabs, kIdTabs,
        {{[this] { return CreateControlPage(); }, L"系统控制"}, {[this] { return CreateScalePage(); }, L"绘图比例"}},
        &CKxDrawConfigSheet::OnOk);
}

CKxDrawConfigSheet::~CKxDrawConfigSheet() = default;

wxPanel* CKxDrawConfigSheet::CreateControlPage()
{
    auto* page = new wxPanel(m_pTabs, kIdControlPage);
    auto* column = new wxBoxSizer(wxVERTICAL);

    wxStaticBoxSizer* style = AddBox(page, column, L"绘图样式：");
    wxWindow* styleBox = style->GetStaticBox();
    AddExplanation(styleBox, style,
                   L"绘图样式用于控制输出图纸的整体风格，包括图层、颜色、线型；同时也控制图纸的细节要素，包括文本高度、"
                   L"宽度系数、标注样式等。如果需要添加或修改绘图样式，请通过控制面板设置。",
                   kTextWidth);
    m_pStyle = new wxChoice(styleBox, kIdStyle, wxDefaultPosition, wxSize(220, -1));
    style->Add(m_pStyle, 0, wxALL, 6);

    wxStaticBoxSizer* frame = AddBox(page, column, L"图框信息：");
    wxWindow* frameBox = frame->GetStaticBox();
    AddExplanation(frameBox, frame,
                   L"系统图框采用外部参照的方式，请将图框文件中内框的左下角点（内框下方有签字栏时，为签字栏左上方点）"
                   L"放置于原点。",
                   kTextWidth);
    auto* rows = new wxFlexGridSizer(2, 6, 4);
    rows->AddGrowableCol(1);
    frame->Add(rows, 0, wxEXPAND | wxALL, 6);
    rows->Add(new wxStaticText(frameBox, wxID_ANY, wxString(L"保存方式：")), 0, wxALIGN_CENTER_VERTICAL);
    auto* modes = new wxBoxSizer(wxHORIZONTAL);
    m_pPathModes[0] = new wxRadioButton(frameBox, kIdAbsolutePath, wxString(L"绝对路径"), wxDefaultPosition,
                                        wxDefaultSize, wxRB_GROUP);
    m_pPathModes[1] = new wxRadioButton(frameBox, kIdRelativePath, wxString(L"相对路径"));
    modes->Add(m_pPathModes[0], 0, wxRIGHT, 24);
    modes->Add(m_pPathModes[1]);
    rows->Add(modes, 0, wxALIGN_CENTER_VERTICAL);
    rows->Add(new wxStaticText(frameBox, wxID_ANY, wxString(L"图框文件：")), 0, wxALIGN_CENTER_VERTICAL);
    auto* file = new wxBoxSizer(wxHORIZONTAL);
    m_pFrameFile = new wxTextCtrl(frameBox, kIdFrameFile);
    file->Add(m_pFrameFile, 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    auto* pick = new wxButton(frameBox, kIdPickFrame, wxString(L"选取"));
    file->Add(pick, 0, wxALIGN_CENTER_VERTICAL);
    rows->Add(file, 1, wxEXPAND);

    wxStaticBoxSizer* group = AddBox(page, column, L"编组功能 ：");
    wxWindow* groupBox = group->GetStaticBox();
    AddExplanation(groupBox, group,
                   L"编组功能可以把具有特殊意义的实体编为一个组，例如三视图中的同一批标注；一个钢筋大样中的所有图元；"
                   L"一个表格中的所有线条和文本。编组后，用户可以通过Pickstyle变量控制编组开关。",
                   kTextWidth);
    m_pGroup = new wxCheckBox(groupBox, kIdGroup, wxString(L"开启编组功能（推荐）"));
    group->Add(m_pGroup, 0, wxALL, 6);
    column->AddSpacer(8);
    page->SetSizer(column);

    pick->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnPickFrame(); });
    return page;
}

wxPanel* CKxDrawConfigSheet::CreateScalePage()
{
    static const wchar_t* const presets[] = {L"1:10",   L"1:20",  L"1:25",  L"1:30",  L"1:40",  L"1:50",
                                             L"1:62.5", L"1:75",  L"1:80",  L"1:100", L"1:125", L"1:150",
                                             L"1:200",  L"1:250", L"1:400", L"1:500"};
    wxArrayString choices;
    for (const wchar_t* text : presets)
        choices.Add(wxString(text));

    auto* page = new wxPanel(m_pTabs, kIdScalePage);
    auto* column = new wxBoxSizer(wxVERTICAL);
    struct Group
    {
        const wchar_t* caption;
        const wchar_t* text;
        int first;
        int count;
    };
    static const wchar_t* const labels[CKxDrawScale::ScaleCount] = {L"立面图：", L"断面图：", L"零号块：", L"现浇段：",
                                                                    L"立面图：", L"断面图：", L"断面图：", L"梁段图：",
                                                                    L"现浇段：", L"合拢段：", L"横隔板："};
    const Group groups[] = {
        {L"一般构造：",
         L"一般构造图中，边跨和中跨绘图比例相同，且平面图和立面图绘图比例相同。零号块比例和现浇段比例为细部构造绘图比例"
         L"，"
         L"立平侧三视图采用同一绘图比例，滴水槽大样采用固定比例1:10",
         0, 4},
        {L"钢束构造：", nullptr, 4, 2},
        {L"钢筋构造：", L"钢筋构造图中，所有断面图的绘图比例相同，悬浇段及零号块平立面绘图比例相同。", 6, 5},
    };
    for (const Group& g : groups)
    {
        wxStaticBoxSizer* box = AddBox(page, column, g.caption);
        wxWindow* parent = box->GetStaticBox();
        if (g.text)
            AddExplanation(parent, box, g.text, kTextWidth);
        auto* rows = new wxFlexGridSizer(6, 6, 4);
        for (int c : {1, 3, 5})
            rows->AddGrowableCol(c);
        box->Add(rows, 0, wxEXPAND | wxALL, 6);
        for (int i = g.first; i < g.first + g.count; ++i)
        {
            rows->Add(new wxStaticText(parent, wxID_ANY, wxString(labels[i])), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
            m_pScales[i] = new wxComboBox(parent, ScaleIds[i], wxEmptyString, wxDefaultPosition, wxSize(100, -1),
                                          choices, wxCB_DROPDOWN);
            rows->Add(m_pScales[i], 0, wxALIGN_CENTER_VERTICAL);
        }
    }
    column->AddSpacer(8);
    page->SetSizer(column);
    return page;
}

int CKxDrawConfigSheet::SetSheetData(const CKxProject& project)
{
    return m_data.SetSheetData(project);
}

int CKxDrawConfigSheet::GetSheetData(CKxProject& project) const
{
    KxSheetMessage message;
    return m_data.GetSheetData(project, message) ? 1 : 0;
}

BOOL CKxDrawConfigSheet::OnInitDialog()
{
    CKuIconDialog::OnInitDialog();
    // The styles are the configuration files; the project's is shown when
    // one matches, else none.
    m_data.ListStyles(CKxSystem::GetConfigLocation());
    for (const CString& name : m_data.m_astrStyles)
        m_pStyle->Append(ToWx(name));
    m_pStyle->SetSelection(m_data.m_iShownStyleIndex);
    m_pPathModes[m_data.m_iFramePathMode == 1 ? 1 : 0]->SetValue(true);
    m_pFrameFile->ChangeValue(ToWx(m_data.m_strFrameFile));
    m_pGroup->SetValue(m_data.m_iGroup != 0);
    for (int i = 0; i < CKxDrawScale::ScaleCount; ++i)
        m_pScales[i]->ChangeValue(ToWx(m_data.m_astrScales[i]));
    m_pTabs->SetSelection(0);
    return TRUE;
}

void CKxDrawConfigSheet::ReadControls()
{
    m_data.m_iStyleIndex = m_pStyle->GetSelection();
    m_data.m_iFramePathMode = m_pPathModes[1]->GetValue() ? 1 : 0;
    m_data.m_strFrameFile = FromWx(m_pFrameFile->GetValue());
    m_data.m_iGroup = m_pGroup->GetValue() ? 1 : 0;
    for (int i = 0; i < CKxDrawScale::ScaleCount; ++i)
        m_data.m_astrScales[i] = FromWx(m_pScales[i]->GetValue());
}

void CKxDrawConfigSheet::OnPickFrame()
{
    wxFileDialog dialog(this, wxEmptyString, wxEmptyString, wxEmptyString, ToolkitFilter(FrameFileFilter),
                        wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    if (dialog.ShowModal() != wxID_OK)
        return;
    ReadControls();
    m_data.m_strFrameFile = FromWx(dialog.GetPath());
    m_pFrameFile->ChangeValue(ToWx(m_data.m_strFrameFile));
}

void CKxDrawConfigSheet::OnOk(wxCommandEvent&)
{
    ReadControls();
    // A scale OK would refuse: named, its text kept on the page to mend.
    auto check = std::make_unique<CKxProject>();
    KxSheetMessage message;
    if (!m_data.GetSheetData(*check, message))
    {
        for (int i = 0; i < CKxDrawScale::ScaleCount; ++i)
        {
            double scale = 0;
            if (!ParseScale(m_data.m_astrScales[i], scale))
            {
                m_pTabs->SetSelection(1);
                m_pScales[i]->SetFocus();
                break;
            }
        }
        ShowMessageBox(message.text, message.title, MB_OK | MB_ICONINFORMATION);
        return;
    }
    EndModal(wxID_OK);
}

#include "CKxDepthPlatePage.h"

#include "CKgDatabase.h"
#include "CKxLawEquation.h"
#include "CKxProject.h"
#include "CKxStandardSectionData.h"
#include "KxSheetControls.h"
#include "WxText.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace
{
enum Id
{
    kIdDepthGroup = 1032,
    kIdDepthEquation = 1053,
    kIdPierDepth = 1048,
    kIdMidDepth = 1050,
    kIdDepthPower = 1009,
    kIdDepthRadius = 1010,
    kIdVaryStart = 1012,
    kIdPlateGroup = 1030,
    kIdPlateEquation = 1043,
    kIdPierThick = 1038,
    kIdMidThick = 1040,
    kIdPlatePower = 1008,
    kIdPlateRadius = 1013,
    kIdPosition = 1011,
    kIdPowerSame = 1096,
    kIdVaryLength = 1055,
    kIdSketchGroup = 1092,
    kIdSketchFrame = 1097,
    kIdSketchWnd = 12
};
constexpr int kDepthLawIds[3] = {1033, 1044, 1046};
constexpr int kPlateLawIds[3] = {1031, 1034, 1036};
constexpr const wchar_t* kLawTexts[2][3] = {{L"梁高方程", L"抛物线过渡", L"圆弧过渡"},
                                            {L"底板方程", L"抛物线过渡", L"圆弧过渡"}};
constexpr int kLawX[3] = {65, 136, 215};
constexpr int kLawW[3] = {48, 56, 48};
// Labels of the edits, shown and enabled with them.
const std::map<int, int> kLabelOf = {{1053, 1120}, {1048, 1121}, {1050, 1122}, {1009, 1123}, {1010, 1130},
                                     {1012, 1124}, {1043, 1042}, {1038, 1125}, {1040, 1126}, {1008, 1129},
                                     {1013, 1131}, {1011, 1127}, {1055, 1128}};
} // namespace

CKxDepthPlatePage::CKxDepthPlatePage(wxWindow* parent, const wxWindow* units, CKxStandardSectionData& data)
    : wxPanel(parent, wxID_ANY), m_data(data), m_units(units)
{
    const WxDialogUnits dialogUnits(units);
    const auto place = [&dialogUnits](int x, int y, int w, int h) { return dialogUnits.Rect(x, y, w, h); };
    const auto group = [&](int id, const wchar_t* text, int x, int y, int w, int h)
    {
        const wxRect r = place(x, y, w, h);
        new wxStaticBox(this, id, text, r.GetPosition(), r.GetSize());
    };
    const auto text = [&](const wchar_t* caption, int x, int y, int w, int h)
    {
        const wxRect r = place(x, y, w, h);
        auto* label = new wxStaticText(this, wxID_ANY, caption, r.GetPosition(), r.GetSize());
        label->Wrap(r.width);
    };
    const auto radios = [&](wxRadioButton** buttons, const int* ids, const wchar_t* const* texts, int y)
    {
        for (int i = 0; i < 3; ++i)
        {
            const wxRect r = place(kLawX[i], y, kLawW[i], 10);
            buttons[i] =
                new wxRadioButton(this, ids[i], texts[i], r.GetPosition(), r.GetSize(), i == 0 ? wxRB_GROUP : 0);
        }
    };

    group(kIdDepthGroup, L"箱梁高度：", 8, 7, 283, 108);
    text(L"梁高系指箱梁顶板中心线处箱梁高度（方程示例:y=0.0029482*X^1.8+3）。", 21, 24, 270, 11);
    AddLabel(1045, L"方程方式：", 20, 41, 41);
    radios(m_depthLaw, kDepthLawIds, kLawTexts[0], 41);
    AddLabel(1120, L"梁高方程：", 20, 59, 41);
    AddEdit(kIdDepthEquation, 66, 57, 211);
    AddLabel(1121, L"墩顶梁高：", 20, 78, 41);
    AddEdit(kIdPierDepth, 65, 76, 69);
    AddLabel(1122, L"跨中梁高：", 148, 78, 41);
    AddEdit(kIdMidDepth, 193, 76, 84);
    AddLabel(1123, L"曲线指数：", 20, 97, 41);
    AddEdit(kIdDepthPower, 65, 95, 69);
    AddLabel(1130, L"圆弧半径：", 20, 97, 41);
    AddEdit(kIdDepthRadius, 65, 95, 69);
    AddLabel(1124, L"跨中起始：", 148, 97, 41);
    {
        const wxRect r = place(193, 95, 84, 12);
        m_start = new wxChoice(this, kIdVaryStart, r.GetPosition(), wxSize(r.width, -1));
        m_start->Append(L"合拢段边缘");
        for (int i = 1; i <= 9; ++i)
            m_start->Append(wxString::Format(L"合拢段后%d个梁段", i));
        m_start->Append(L"合拢段中心");
    }

    group(kIdPlateGroup, L"底板厚度：", 8, 123, 283, 134);
    text(L"输入底板曲线方程时，底板曲线指的是底板上缘的曲线方程，如示意图所示；输入底板厚度参数时，指的是底板厚度，"
         L"不考虑立面倒角。\n（方程示例：y=0.0022463*x^1.8+2.7）",
         21, 138, 256, 24);
    AddLabel(1035, L"方程方式：", 20, 165, 41);
    radios(m_plateLaw, kPlateLawIds, kLawTexts[1], 164);
    AddLabel(1042, L"底板方程：", 20, 181, 41);
    AddEdit(kIdPlateEquation, 66, 179, 211);
    AddLabel(1125, L"墩顶厚度：", 20, 198, 41);
    AddEdit(kIdPierThick, 65, 196, 69);
    AddLabel(1126, L"跨中厚度：", 148, 198, 41);
    AddEdit(kIdMidThick, 193, 196, 84);
    AddLabel(1129, L"曲线指数：", 20, 217, 41);
    AddEdit(kIdPlatePower, 65, 215, 69);
    AddLabel(1131, L"圆弧半径：", 20, 217, 41);
    AddEdit(kIdPlateRadius, 65, 215, 69);
    AddLabel(1127, L"墩处位置：", 148, 217, 41);
    {
        const wxRect r = place(193, 215, 84, 12);
        m_position = new wxChoice(this, kIdPosition, r.GetPosition(), wxSize(r.width, -1));
        m_position->Append(L"梁高变化点对齐");
        m_position->Append(L"输入变化长度");
    }
    {
        const wxRect r = place(20, 235, 80, 10);
        m_powerSame = new wxCheckBox(this, kIdPowerSame, L"抛物线指数同梁高", r.GetPosition(), r.GetSize());
    }
    AddLabel(1128, L"底板厚度变化段长度：", 108, 236, 81);
    AddEdit(kIdVaryLength, 193, 234, 84);

    group(kIdSketchGroup, L"示意图：", 302, 7, 265, 250);
    {
        const wxRect r = place(313, 23, 243, 223);
        m_frame = new wxPanel(this, kIdSketchFrame, r.GetPosition(), r.GetSize(), wxBORDER_SUNKEN);
    }

    for (int id : kDepthLawIds)
        Bind(wxEVT_RADIOBUTTON, &CKxDepthPlatePage::OnDepthLaw, this, id);
    for (int id : kPlateLawIds)
        Bind(wxEVT_RADIOBUTTON, &CKxDepthPlatePage::OnPlateLaw, this, id);
    Bind(wxEVT_CHOICE, &CKxDepthPlatePage::OnPosition, this, kIdPosition);
    Bind(wxEVT_CHECKBOX, &CKxDepthPlatePage::OnPowerSame, this, kIdPowerSame);
    Bind(wxEVT_TEXT, &CKxDepthPlatePage::OnDepthPowerText, this, kIdDepthPower);
    for (int id : {kIdPierDepth, kIdMidDepth, kIdDepthPower, kIdPierThick, kIdMidThick, kIdPlatePower, kIdDepthEquation,
                   kIdPlateEquation})
        m_edits[id]->Bind(wxEVT_KILL_FOCUS, &CKxDepthPlatePage::OnEditLeft, this);
}

CKxDepthPlatePage::~CKxDepthPlatePage() = default;

wxTextCtrl* CKxDepthPlatePage::AddEdit(int id, int x, int y, int w)
{
    const wxRect r = DialogRect(m_units, x, y, w, 12);
    auto* edit = new wxTextCtrl(this, id, wxEmptyString, r.GetPosition(), wxSize(r.width, -1));
    m_edits[id] = edit;
    return edit;
}

void CKxDepthPlatePage::AddLabel(int id, const wchar_t* text, int x, int y, int w)
{
    const wxRect r = DialogRect(m_units, x, y, w, 8);
    new wxStaticText(this, id, text, r.GetPosition(), wxSize(r.width, -1));
}

void CKxDepthPlatePage::Start()
{
    FillControls();
    EnableDepth();
    EnablePlate();
    EnableVaryLength();
    if (!m_sketch.Create(m_frame, kIdSketchWnd))
        return;
    m_curve.AttachSketchWnd(&m_sketch.Wnd(), true);
    m_curve.InitDocumentCondition();
    m_curve.m_dViewScale[0] = 500.0;
    if (CKgDatabase* database = m_sketch.Wnd().Database())
        database->SetCurByLayer();
    DrawSketch();
}

void CKxDepthPlatePage::FillControls()
{
    m_filling = true;
    for (int i = 0; i < 3; ++i)
    {
        m_depthLaw[i]->SetValue(m_data.m_iDepthLaw == i);
        m_plateLaw[i]->SetValue(m_data.m_iPlateLaw == i);
    }
    m_edits[kIdDepthEquation]->ChangeValue(m_data.m_strDepthEquation.GetString());
    ShowReal(m_edits[kIdPierDepth], m_data.m_dPierDepth);
    ShowReal(m_edits[kIdMidDepth], m_data.m_dMidDepth);
    ShowReal(m_edits[kIdDepthPower], m_data.m_dDepthPower);
    ShowReal(m_edits[kIdDepthRadius], m_data.m_dDepthRadius);
    m_start->SetSelection(m_data.m_iVaryStart >= 0 && m_data.m_iVaryStart < 11 ? m_data.m_iVaryStart : wxNOT_FOUND);
    m_edits[kIdPlateEquation]->ChangeValue(m_data.m_strPlateEquation.GetString());
    ShowReal(m_edits[kIdPierThick], m_data.m_dPierThick);
    ShowReal(m_edits[kIdMidThick], m_data.m_dMidThick);
    ShowReal(m_edits[kIdPlatePower], m_data.m_dPlatePower);
    ShowReal(m_edits[kIdPlateRadius], m_data.m_dPlateRadius);
    m_position->SetSelection(m_data.m_iPlatePosition >= 0 && m_data.m_iPlatePosition < 2 ? m_data.m_iPlatePosition
                                                                                         : wxNOT_FOUND);
    m_powerSame->SetValue(m_data.m_iPowerSame != 0);
    ShowReal(m_edits[kIdVaryLength], m_data.m_dVaryLength);
    m_filling = false;
}

bool CKxDepthPlatePage::ReadControls(bool prompt)
{
    for (int i = 0; i < 3; ++i)
    {
        if (m_depthLaw[i]->GetValue())
            m_data.m_iDepthLaw = i;
        if (m_plateLaw[i]->GetValue())
            m_data.m_iPlateLaw = i;
    }
    if (m_start->GetSelection() != wxNOT_FOUND)
        m_data.m_iVaryStart = m_start->GetSelection();
    if (m_position->GetSelection() != wxNOT_FOUND)
        m_data.m_iPlatePosition = m_position->GetSelection();
    m_data.m_iPowerSame = m_powerSame->GetValue() ? 1 : 0;
    m_data.m_strDepthEquation = FromWx(m_edits[kIdDepthEquation]->GetValue());
    m_data.m_strPlateEquation = FromWx(m_edits[kIdPlateEquation]->GetValue());
    const std::pair<int, double*> numbers[] = {
        {kIdPierDepth, &m_data.m_dPierDepth},   {kIdMidDepth, &m_data.m_dMidDepth},
        {kIdDepthPower, &m_data.m_dDepthPower}, {kIdDepthRadius, &m_data.m_dDepthRadius},
        {kIdPierThick, &m_data.m_dPierThick},   {kIdMidThick, &m_data.m_dMidThick},
        {kIdPlatePower, &m_data.m_dPlatePower}, {kIdPlateRadius, &m_data.m_dPlateRadius},
        {kIdVaryLength, &m_data.m_dVaryLength}};
    wxTextCtrl* bad = nullptr;
    for (const auto& [id, value] : numbers)
    {
        if (!ParseRealText(m_edits[id]->GetValue(), *value) && !bad)
            bad = m_edits[id];
    }
    double ignored = 0;
    if (bad && prompt)
        ReadReal(bad, ignored);
    return !bad;
}

void CKxDepthPlatePage::Show(int id, bool enabled, bool visible)
{
    for (int shown : {id, kLabelOf.count(id) ? kLabelOf.at(id) : id})
    {
        if (wxWindow* window = FindWindow(shown))
        {
            window->Enable(enabled);
            window->Show(visible);
        }
    }
}

void CKxDepthPlatePage::EnableDepth()
{
    const KxLawControls c = m_data.DepthControls();
    Show(kIdDepthEquation, c.equation);
    Show(kIdPierDepth, c.ends);
    Show(kIdMidDepth, c.ends);
    Show(kIdDepthPower, c.powerEnabled, c.powerVisible);
    Show(kIdDepthRadius, c.radius, c.radius);
}

void CKxDepthPlatePage::EnablePlate()
{
    const KxLawControls c = m_data.PlateControls();
    Show(kIdPlateEquation, c.equation);
    Show(kIdPierThick, c.ends);
    Show(kIdMidThick, c.ends);
    Show(kIdPlatePower, c.powerEnabled, c.powerVisible);
    m_powerSame->Enable(c.powerSame);
    Show(kIdPlateRadius, c.radius, c.radius);
}

void CKxDepthPlatePage::EnableVaryLength()
{
    Show(kIdVaryLength, m_data.VaryLengthEnabled());
}

void CKxDepthPlatePage::OnDepthLaw(wxCommandEvent&)
{
    ReadControls(false);
    EnableDepth();
    DrawSketch();
}

void CKxDepthPlatePage::OnPlateLaw(wxCommandEvent&)
{
    ReadControls(false);
    EnablePlate();
    DrawSketch();
}

void CKxDepthPlatePage::OnPosition(wxCommandEvent&)
{
    ReadControls(false);
    EnableVaryLength();
}

void CKxDepthPlatePage::OnPowerSame(wxCommandEvent&)
{
    ReadControls(false);
    EnablePlate();
    if (m_data.m_iPowerSame)
    {
        m_data.ApplyPowerSame();
        FillControls();
    }
}

void CKxDepthPlatePage::OnDepthPowerText(wxCommandEvent& event)
{
    event.Skip();
    if (!m_filling && m_powerSame->GetValue())
        m_edits[kIdPlatePower]->ChangeValue(m_edits[kIdDepthPower]->GetValue());
}

void CKxDepthPlatePage::OnEditLeft(wxFocusEvent& event)
{
    event.Skip();
    CallAfter([this] { DrawSketch(); });
}

void CKxDepthPlatePage::DrawSketch()
{
    ReadControls(false);
    if (!m_sketch.IsCreated() || !m_pProject)
        return;
    CKxProjectContour& contour = m_curve.m_objContour;
    contour.GetDataFromProject(m_pProject);
    CKxTrigidContour& frame = contour.m_TrigidContour[0];
    // An equation that does not parse is sketched with the project's law.
    double a = 0, p = 0, c = 0;
    if (m_data.m_iDepthLaw != CKxLawEquation::ModeEquation)
    {
        frame.m_BeamDepth.m_iEquationMode = CKxLawEquation::ModePower;
        frame.m_BeamDepth.m_dPierHeigh = m_data.m_dPierDepth;
        frame.m_BeamDepth.m_dMidHeigh = m_data.m_dMidDepth;
        frame.m_BeamDepth.m_dPower = m_data.m_dDepthPower;
    }
    else if (CKxLawEquation::Parse(m_data.m_strDepthEquation, a, p, c))
        frame.m_BeamDepth.SetEquation(m_data.m_strDepthEquation);
    if (m_data.m_iPlateLaw != CKxLawEquation::ModeEquation)
    {
        frame.m_BasePlateThick.m_iEquationMode = CKxLawEquation::ModePower;
        frame.m_BasePlateThick.m_dPierThick = m_data.m_dPierThick;
        frame.m_BasePlateThick.m_dMidThick = m_data.m_dMidThick;
        frame.m_BasePlateThick.m_dPower = m_data.m_dPlatePower;
    }
    else if (CKxLawEquation::Parse(m_data.m_strPlateEquation, a, p, c))
        frame.m_BasePlateThick.SetEquation(m_data.m_strPlateEquation);
    frame.InitModulusExtend();
    CKgSketchWnd& wnd = m_sketch.Wnd();
    wnd.RemoveAllEntAndItem();
    if (!m_sketch.LoadFonts())
        return;
    m_curve.DrawCurveSketch(CKmPoint3d(0, 0, 0));
    wnd.ZoomAll();
    m_sketch.Repaint();
}

#include "CKxPertainPages.h"

#include "CKxPertainData.h"
#include "KxSheetControls.h"
#include "MessageSink.h"

#include <wx/choice.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace
{
constexpr int kSketchWnd = 12;
constexpr const wchar_t* kShapes[] = {L"无倒角", L"折线倒角", L"圆倒角", L"半圆倒角", L"椭圆倒角"};
} // namespace

CKxPertainPage::CKxPertainPage(wxWindow* parent, const wxWindow* units, CKxPertainData& data, int page)
    : wxPanel(parent, wxID_ANY), m_data(data), m_units(units), m_tracker(page)
{
}

CKxPertainPage::~CKxPertainPage()
{
    m_draw.AttachSketchWnd(nullptr, false);
}

void CKxPertainPage::Group(int id, const wchar_t* caption, int x, int y, int w, int h)
{
    const wxRect r = DialogRect(m_units, x, y, w, h);
    new wxStaticBox(this, id, caption, r.GetPosition(), r.GetSize());
}

void CKxPertainPage::Note(const wchar_t* text, int x, int y, int w, int h)
{
    const wxRect r = DialogRect(m_units, x, y, w, h);
    auto* note = new wxStaticText(this, wxID_ANY, text, r.GetPosition(), r.GetSize());
    note->Wrap(r.width);
}

wxTextCtrl* CKxPertainPage::Edit(const wchar_t* label, int id, int x, int y, double* value, bool enabled)
{
    const wxRect l = DialogRect(m_units, x, y + 2, 41, 8);
    new wxStaticText(this, wxID_ANY, label, l.GetPosition(), wxSize(l.width, -1));
    const wxRect r = DialogRect(m_units, x + 44, y, 59, 12);
    auto* edit = new wxTextCtrl(this, id, wxEmptyString, r.GetPosition(), wxSize(r.width, -1));
    edit->Enable(enabled);
    m_edits.push_back({edit, value});
    edit->Bind(wxEVT_SET_FOCUS,
               [this, id](wxFocusEvent& event)
               {
                   event.Skip();
                   OnEditFocus(id);
               });
    return edit;
}

void CKxPertainPage::PresenceList(const wchar_t* label, int id, int x, int y, int manhole, std::vector<int> edits)
{
    const wxRect l = DialogRect(m_units, x, y + 2, 41, 8);
    new wxStaticText(this, wxID_ANY, label, l.GetPosition(), wxSize(l.width, -1));
    const wxRect r = DialogRect(m_units, x + 44, y, 59, 12);
    auto* list = new wxChoice(this, id, r.GetPosition(), wxSize(r.width, -1));
    list->Append(L"否");
    list->Append(L"是");
    list->Bind(wxEVT_CHOICE,
               [this](wxCommandEvent&)
               {
                   ReadControls(false);
                   ApplyPresence();
               });
    m_presence.push_back({list, manhole, std::move(edits)});
}

void CKxPertainPage::ManholeSizes(CKxGirderChannels& hole, const std::array<int, 6>& ids, int y)
{
    Edit(L"人洞宽度：", ids[0], 20, y, &hole.m_dWidth);
    Edit(L"人洞高度：", ids[1], 141, y, &hole.m_dHeigh);
    Edit(L"水平向值：", ids[2], 20, y + 19, &hole.m_dChopWidth);
    Edit(L"竖直向值：", ids[3], 141, y + 19, &hole.m_dChopHeigh);
    Edit(L"圆弧半径：", ids[4], 20, y + 38, &hole.m_dStyle2Rise, false);
    Edit(L"椭圆短轴：", ids[5], 141, y + 38, &hole.m_dStyle4Rise, false);
}

void CKxPertainPage::ShapeList(const wchar_t* label, int id, int x, int y, const int* shape)
{
    const wxRect l = DialogRect(m_units, x, y + 2, 41, 8);
    new wxStaticText(this, wxID_ANY, label, l.GetPosition(), wxSize(l.width, -1));
    const wxRect r = DialogRect(m_units, x + 44, y, 59, 12);
    auto* list = new wxChoice(this, id, r.GetPosition(), wxSize(r.width, -1));
    for (const wchar_t* text : kShapes)
        list->Append(text);
    list->Disable();
    m_shapes.push_back({list, shape});
}

void CKxPertainPage::SketchFrame(int id)
{
    Group(1092, L"示意图：", 271, 7, 294, 250);
    const wxRect r = DialogRect(m_units, 282, 24, 272, 222);
    m_frame = new wxPanel(this, id, r.GetPosition(), r.GetSize(), wxBORDER_SUNKEN);
}

void CKxPertainPage::Start()
{
    if (m_frame && m_sketch.Create(m_frame, kSketchWnd))
    {
        m_draw.AttachSketchWnd(&m_sketch.Wnd(), true);
        m_draw.InitDrawCondition();
        m_draw.m_pProject = &m_project;
    }
    FillControls();
    ApplyPresence();
}

void CKxPertainPage::FillControls()
{
    for (const BoundEdit& bound : m_edits)
        ShowReal(bound.edit, *bound.value);
    for (const Presence& presence : m_presence)
    {
        const int exist = m_data.m_Manholes[presence.manhole].m_iExist;
        presence.list->SetSelection(exist == 0 || exist == 1 ? exist : wxNOT_FOUND);
    }
    for (const Shape& shape : m_shapes)
        shape.list->SetSelection(*shape.shape >= 0 && *shape.shape < 5 ? *shape.shape : wxNOT_FOUND);
}

bool CKxPertainPage::ReadControls(bool prompt)
{
    for (const Presence& presence : m_presence)
        if (presence.list->GetSelection() != wxNOT_FOUND)
            m_data.m_Manholes[presence.manhole].m_iExist = presence.list->GetSelection();
    wxTextCtrl* bad = nullptr;
    for (const BoundEdit& bound : m_edits)
        if (!ParseRealText(bound.edit->GetValue(), *bound.value) && !bad)
            bad = bound.edit;
    double ignored = 0;
    if (bad && prompt)
        ReadReal(bad, ignored);
    return !bad;
}

void CKxPertainPage::ApplyPresence()
{
    for (const Presence& presence : m_presence)
    {
        const bool enabled = m_data.ManholeEditsEnabled(presence.manhole);
        for (int id : presence.edits)
            if (wxWindow* edit = FindWindow(id))
                edit->Enable(enabled);
    }
}

void CKxPertainPage::OnEditFocus(int editId)
{
    bool redraw = false;
    const KxPertainFocus* row = m_tracker.OnFocus(editId, redraw);
    if (!row || !m_sketch.IsCreated())
        return;
    CKgSketchWnd& wnd = m_sketch.Wnd();
    if (redraw && m_sketch.LoadFonts())
    {
        double scale = row->scale;
        m_draw.DrawItem(CKmPoint3d(0, 0, 0), row->item, &scale);
        wnd.ZoomAll();
        m_tracker.ItemDrawn(row->item);
    }
    wnd.ActiveDimension(row->highlighted);
    for (const wchar_t* symbol : row->restored)
        wnd.RestoreDimension(symbol);
    m_sketch.Repaint();
}

CKxDrainagePage::CKxDrainagePage(wxWindow* parent, const wxWindow* units, CKxPertainData& data)
    : CKxPertainPage(parent, units, data, 1)
{
    Group(1031, L"腹板通气孔：", 8, 7, 251, 51);
    Note(L"腹板通气孔是位于箱梁腹板上距离顶板固定距离的圆孔，每个梁段腹板一个。", 20, 19, 236, 17);
    Edit(L"孔道直径：", 1103, 20, 38, &data.m_AirVent.m_dDiameter);
    Edit(L"距离顶板：", 1104, 141, 38, &data.m_AirVent.m_dDistance);
    Group(1032, L"底板泄水孔：", 8, 63, 251, 51);
    Note(L"底板泄水孔是位于箱梁底板上距离箱室中心线固定距离的圆孔，每个梁段箱室两个，对称布置。", 20, 75, 235, 17);
    Edit(L"孔道直径：", 1105, 20, 93, &data.m_WeepHole.m_dDiameter);
    Edit(L"距室中线：", 1057, 141, 93, &data.m_WeepHole.m_dDistance);
    Group(1033, L"检查孔：", 8, 119, 251, 53);
    Note(L"箱梁检查孔是位于端横梁处箱梁底板的圆孔，用于人员出入，每个端横梁各一个。", 20, 131, 233, 17);
    Edit(L"孔道直径：", 1106, 20, 151, &data.m_CheckHole.m_dDiameter);
    Edit(L"距离梁端：", 1107, 141, 151, &data.m_CheckHole.m_dDistance);
    Group(1030, L"滴水槽：", 8, 178, 251, 79);
    Note(L"悬臂滴水槽是位于箱梁悬臂端部下缘的圆弧形开孔，用于防止水流侵入箱梁，顺桥向布置。", 20, 192, 235, 18);
    Edit(L"孔道半径：", 1010, 20, 215, &data.m_DripChannel.m_dRadius);
    Edit(L"距悬臂端：", 1108, 141, 215, &data.m_DripChannel.m_dDistance);
    Edit(L"悬臂倒角：", 1109, 20, 234, &data.m_DripChannel.m_dChopRadius);
    SketchFrame(1110);
    // Drawn from the default project, never from the one being edited.
    CKxProject defaults;
    defaults.ParamInit();
    SetProject(defaults);
}

CKxChannelsPage::CKxChannelsPage(wxWindow* parent, const wxWindow* units, CKxPertainData& data)
    : CKxPertainPage(parent, units, data, 2)
{
    CKxGirderChannels& end = data.m_Manholes[CKxPertainData::GirderEnd];
    CKxGirderChannels& pier = data.m_Manholes[CKxPertainData::PierTop];
    Group(1033, L"人洞是否存在：", 8, 7, 251, 32);
    PresenceList(L"梁端人洞：", 1013, 20, 19, CKxPertainData::GirderEnd, {1053, 1058, 1111, 1112});
    PresenceList(L"墩顶人洞：", 1014, 141, 19, CKxPertainData::PierTop, {1114, 1115, 1116, 1044});
    Group(1032, L"梁端人洞：", 8, 44, 251, 95);
    Note(L"梁端人洞是设置在端横梁处的箱梁开孔，固定为矩形（折线倒角）形式，两个梁端各布置一个。", 20, 58, 236, 18);
    ManholeSizes(end, {1053, 1058, 1111, 1112, 1113, 1063}, 79);
    Group(1030, L"零号块人洞：", 8, 145, 251, 112);
    Note(L"零号块人洞是设置在墩顶零号块处的箱梁开孔，目前只支持矩形（折线倒角）形式。", 20, 157, 233, 17);
    ShapeList(L"洞底形式：", 1015, 20, 177, &pier.m_iBotStyle);
    ShapeList(L"洞顶形式：", 1016, 141, 177, &pier.m_iTopStyle);
    ManholeSizes(pier, {1114, 1115, 1116, 1044, 1010, 1117}, 196);
    SketchFrame(1118);
}

CKxMidSpanChannelsPage::CKxMidSpanChannelsPage(wxWindow* parent, const wxWindow* units, CKxPertainData& data)
    : CKxPertainPage(parent, units, data, 3)
{
    CKxGirderChannels& mid = data.m_Manholes[CKxPertainData::MidSpan];
    Group(1033, L"人洞是否存在：", 8, 7, 251, 32);
    PresenceList(L"跨中人洞：", 1010, 20, 19, CKxPertainData::MidSpan, {1011, 1012, 1013, 1014});
    Group(1032, L"跨中人洞：", 8, 44, 251, 118);
    Note(L"跨中人洞是设置在跨中处的箱梁开孔，目前只支持矩形（折线倒角）形式。", 20, 58, 236, 18);
    ShapeList(L"洞底形式：", 1017, 20, 79, &mid.m_iBotStyle);
    ShapeList(L"洞顶形式：", 1018, 141, 79, &mid.m_iTopStyle);
    ManholeSizes(mid, {1011, 1012, 1013, 1014, 1015, 1016}, 99);
    SketchFrame(1019);
}

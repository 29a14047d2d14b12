#include "HostFrame.h"

#include "HostApplication.h"
#include "HostAutomation.h"
#include "HostFileDialog.h"
#include "HostPicture.h"
#include "HostScene.h"
#include "HostWindowEntry.h"

#include "CKgGlCanvas.h"
#include "CKgWxWindow.h"

#include <wx/msgdlg.h>
#include <wx/generic/msgdlgg.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <cstdio>

namespace cadhost
{

namespace
{
// The background of the drawing area (glcanvas's colour 8 is black).
constexpr int kBlackBackground = 8;

void PrintToTerminal(const CString& text)
{
    std::fputs(text.ToUtf8().c_str(), stdout);
    std::fflush(stdout);
}

wxString ToWx(const CString& text)
{
    return wxString(text.GetString());
}

// The save's reasons in the window's language; the system's own text (in the
// user's message language) otherwise.
std::string ReasonText(const std::string& reason)
{
    static const std::pair<const char*, const char*> kReasons[] = {
        {"the folder does not exist", "文件夹不存在"},
        {"it is a folder", "这是一个文件夹"},
        {"permission denied", "没有写入权限"},
        {"the file system is read-only", "文件系统只读"},
        {"the disk is full", "磁盘已满"},
    };
    for (const auto& [english, chinese] : kReasons)
        if (reason == english)
            return chinese;
    return reason;
}
} // namespace

HostFrame::HostFrame(const HostWindowLaunch& launch)
    : wxFrame(nullptr, wxID_ANY, "cadhost", wxDefaultPosition, wxSize(1000, 700)),
      m_app(*launch.app),
      m_automation(launch.automation),
      m_fontFolder(HostFontFolder(launch.executable)),
      m_scene((m_fontFolder / "fsdb_e.shx").wstring().c_str(), (m_fontFolder / "fsdb.shx").wstring().c_str()),
      m_shown((m_fontFolder / "fsdb_e.shx").wstring().c_str(), (m_fontFolder / "fsdb.shx").wstring().c_str()),
      m_startFolder(launch.projectFolder ? launch.projectFolder : ""),
      m_buildScene([](const Database& drawing, CKgDatabase& scene) { return BuildScene(drawing, scene); })
{
    // The window's menus are Chinese: so are the host's own messages.
    m_app.setLanguage(HostLanguage::Chinese);
    m_picture = new HostPicture;
    m_shown.AppendEntity(m_picture);
    if (launch.words)
        m_startWords = *launch.words;
    m_file.Reset(m_app.workingDatabase());
    BuildMenus();
    BuildControls();
    m_app.editor().setOutput([this](const CString& text) {
        PrintToTerminal(text);
        if (wxThread::IsMain())
            Print(text);
        else
            CallAfter([this, text] { Print(text); });
    });
    Bind(wxEVT_CLOSE_WINDOW, &HostFrame::OnClose, this);
    const auto publish = [this](wxEvent& e) {
        e.Skip();
        CallAfter([this] { PublishWindowState(); });
    };
    Bind(wxEVT_SHOW, publish);
    Bind(wxEVT_ICONIZE, publish);
    Bind(wxEVT_MOVE, publish);
    Bind(wxEVT_SIZE, publish);
    UpdateTitle();
    Centre();
}

void HostFrame::PublishWindowState()
{
    if (!m_automation || m_closing)
        return;
    const wxRect area = m_drawingPanel->GetScreenRect();
    m_automation->SetWindowState(IsShownOnScreen() && !IsIconized(), area.x, area.y, area.width, area.height);
}

// Closes the job gate, stops the channel and waits for its thread; a second
// call finds the thread joined and does nothing more.
void HostFrame::StopChannel()
{
    {
        std::lock_guard lock(m_gate->mutex);
        m_gate->closed = true;
    }
    m_gate->changed.notify_all();
    if (m_automation)
        m_automation->RequestStop();
    if (m_channelThread.joinable())
        m_channelThread.join();
}

HostFrame::~HostFrame()
{
    m_app.editor().setOutput(PrintToTerminal);
    m_app.setLanguage(HostLanguage::English);
    StopChannel();
}

void HostFrame::BuildMenus()
{
    auto* file = new wxMenu;
    file->Append(wxID_NEW, L"新建(&N)\tCtrl+N", L"开始一张新的空白图");
    file->Append(wxID_OPEN, L"打开(&O)...\tCtrl+O", L"打开DXF图形");
    file->Append(wxID_SAVE, L"保存(&S)\tCtrl+S", L"将图形保存为DXF");
    file->Append(wxID_SAVEAS, L"另存为(&A)...\tCtrl+Shift+S", L"将图形以新的名称保存为DXF");
    file->Append(wxID_CLOSE, L"关闭(&C)\tCtrl+W", L"关闭图形并开始一张空白图");
    file->AppendSeparator();
    file->Append(wxID_EXIT, L"退出(&X)\tCtrl+Q", L"关闭平台");
    auto* view = new wxMenu;
    view->Append(kIdZoomExtents, L"范围缩放(&E)\tCtrl+E", L"显示整个图形");
    auto* bar = new wxMenuBar;
    bar->Append(file, L"文件(&F)");
    bar->Append(view, L"视图(&V)");
    SetMenuBar(bar);

    Bind(wxEVT_MENU, [this](wxCommandEvent&) { if (ConfirmDiscard()) NewDrawing(); }, wxID_NEW);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { if (ConfirmDiscard()) NewDrawing(); }, wxID_CLOSE);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { OnOpen(); }, wxID_OPEN);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { m_file.HasPath() ? SaveTo(m_file.Path()) : SaveAs(); }, wxID_SAVE);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { SaveAs(); }, wxID_SAVEAS);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { Close(false); }, wxID_EXIT);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { m_view.ZoomAll(); }, kIdZoomExtents);
    // Busy while a job draws: the File commands wait.
    for (int id : {wxID_NEW, wxID_CLOSE, wxID_OPEN, wxID_SAVE, wxID_SAVEAS})
        Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& e) { e.Enable(!m_busy); }, id);
}

void HostFrame::BuildControls()
{
    auto* root = new wxPanel(this);
    m_drawingPanel = new wxPanel(root, kIdDrawing);
    m_history = new wxTextCtrl(root, kIdHistory, wxEmptyString, wxDefaultPosition, wxSize(-1, 120),
                               wxTE_MULTILINE | wxTE_READONLY | wxTE_DONTWRAP);
    auto* prompt = new wxStaticText(root, wxID_ANY, L"命令：");
    m_input = new wxTextCtrl(root, kIdCommandLine, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                             wxTE_PROCESS_ENTER);
    m_input->Bind(wxEVT_TEXT_ENTER, [this](wxCommandEvent&) { OnCommandEntered(); });

    auto* line = new wxBoxSizer(wxHORIZONTAL);
    line->Add(prompt, 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, 4);
    line->Add(m_input, 1, wxEXPAND);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(m_drawingPanel, 1, wxEXPAND);
    column->Add(m_history, 0, wxEXPAND | wxTOP, 2);
    column->Add(line, 0, wxEXPAND | wxTOP | wxBOTTOM, 2);
    root->SetSizer(column);

    m_viewParent = std::make_unique<CKgWxWindow>(m_drawingPanel);
    m_view.LinkDatabase(&m_shown, false);
    RECT rect{0, 0, 800, 500};
    if (m_view.Create(0, rect, m_viewParent.get(), kIdDrawing + 100, nullptr))
    {
        m_view.SetShowContextMenu(1);
        m_view.SetBackgroundColor(kBlackBackground);
    }
    else
        Print(L"绘图区无法取得OpenGL窗口。\n");
    m_drawingPanel->Bind(wxEVT_SIZE, [this](wxSizeEvent& e) {
        OnDrawingSize();
        e.Skip();
    });
}

void HostFrame::OnDrawingSize()
{
    if (auto* peer = dynamic_cast<CKgWxPeer*>(m_view.Peer()))
        if (CKgGlCanvas* canvas = peer->Canvas())
            canvas->SetSize(m_drawingPanel->GetClientSize());
}

void HostFrame::Start()
{
    Show();
    Raise();
    Layout();
    OnDrawingSize();
    RefreshScene(true);
    PublishWindowState();
    if (!m_startWords.empty())
    {
        CString error;
        const std::uint64_t before = m_app.workingDatabase().handseed();
        m_busy = true;
        m_app.runWords(m_startWords, &error);
        m_busy = false;
        if (m_app.workingDatabase().handseed() != before)
            m_file.CommandRan(m_startWords.front().ToUtf8());
        AfterDrawing(true);
    }
    if (m_automation)
    {
        m_automation->SetJobRunner([this, gate = m_gate](bool save, const std::string& text,
                                                          const std::function<void()>& job) {
            auto pending = std::make_shared<GuiJob>();
            pending->save = save;
            pending->text = text;
            pending->run = &job;
            std::unique_lock lock(gate->mutex);
            if (gate->closed)
                return;
            gate->jobs.push_back(pending);
            CallAfter([this] { DrainJobs(); });
            gate->changed.wait(lock, [&] { return pending->done || gate->closed; });
        });
        HostAutomation* channel = m_automation;
        m_channelThread = std::thread([this, channel, gate = m_gate] {
            channel->Run();
            // Asked to quit (or stopped): the window goes too.
            std::lock_guard lock(gate->mutex);
            if (!gate->closed)
                CallAfter([this] { Close(true); });
        });
    }
}

void HostFrame::DrainJobs()
{
    // A job's message box runs a nested loop, and so does a prompt of the
    // window: later jobs wait for them.
    if (m_busy || m_askingUser > 0)
        return;
    for (;;)
    {
        std::shared_ptr<GuiJob> job;
        {
            std::lock_guard lock(m_gate->mutex);
            if (m_gate->closed || m_gate->jobs.empty())
                return;
            job = m_gate->jobs.front();
            m_gate->jobs.pop_front();
        }
        const Database* drawing = &m_app.workingDatabase();
        const std::uint64_t before = drawing->handseed();
        m_busy = true;
        m_input->Disable();
        (*job->run)();
        m_busy = false;
        m_input->Enable();
        if (job->save)
        {
            if (m_automation && m_automation->LastJob().state == CadHostChannel::JobState::Ended)
                m_file.Saved(m_app.workingDatabase(), job->text);
            UpdateTitle();
        }
        else
        {
            // A command that drew nothing left the drawing as it was, its name too.
            if (&m_app.workingDatabase() != drawing || m_app.workingDatabase().handseed() != before)
                m_file.CommandRan(job->text);
            AfterDrawing(true);
        }
        {
            std::lock_guard lock(m_gate->mutex);
            job->done = true;
        }
        m_gate->changed.notify_all();
    }
}

void HostFrame::RunCommandText(const std::string& text)
{
    if (m_busy)
        return;
    std::vector<CString> words;
    for (const std::string& w : HostAutomation::SplitCommandText(text))
        words.push_back(CString::FromUtf8(w));
    CString error;
    const std::uint64_t before = m_app.workingDatabase().handseed();
    m_busy = true;
    m_app.runWords(words, &error);
    m_busy = false;
    if (m_app.workingDatabase().handseed() != before)
        m_file.CommandRan(text);
    AfterDrawing(true);
}

void HostFrame::OnCommandEntered()
{
    const std::string text = m_input->GetValue().utf8_string();
    m_input->Clear();
    if (text.find_first_not_of(' ') != std::string::npos)
        RunCommandText(text);
}

void HostFrame::AfterDrawing(bool zoom)
{
    RefreshScene(zoom);
    UpdateTitle();
}

void HostFrame::RefreshScene(bool zoom)
{
    // The picture is the window's only: when it cannot be made the drawing
    // stays open as it is, and the view shows nothing of it.
    std::string why;
    try
    {
        m_sceneCount = m_buildScene(m_app.workingDatabase(), m_scene);
        m_picture->Build(m_scene);
    }
    catch (const std::bad_alloc&)
    {
        why = "内存不足";
    }
    catch (const std::exception& e)
    {
        why = e.what();
    }
    catch (...)
    {
        why = "未知错误";
    }
    if (!why.empty())
    {
        m_sceneCount = 0;
        m_picture->Clear();
        Print(CString::FromUtf8("无法显示图形 " + m_file.Name() + "（" + why + "）；图形仍然打开，可以保存。\n"));
    }
    if (zoom)
        m_view.ZoomAll();
    else
        m_view.Redraw();
}

void HostFrame::Print(const CString& text)
{
    if (!m_history)
        return;
    // "\n" starts a line; the control keeps the last lines only.
    m_history->AppendText(ToWx(text));
    if (m_history->GetNumberOfLines() > 2000)
        m_history->Remove(0, m_history->XYToPosition(0, 500));
}

bool HostFrame::DrawingModified() const
{
    return m_file.IsModified(m_app.workingDatabase());
}

std::filesystem::path HostFrame::ProjectFolder() const
{
    if (m_automation)
        if (std::string told = m_automation->ProjectFolder(); !told.empty())
            return told;
    return m_startFolder;
}

std::size_t HostFrame::QueuedJobs() const
{
    std::lock_guard lock(m_gate->mutex);
    return m_gate->jobs.size();
}

int HostFrame::AskUser(wxDialog& dialog)
{
    ++m_askingUser;
    const int answer = dialog.ShowModal();
    --m_askingUser;
    // Jobs that came meanwhile run now, on the drawing current now.
    CallAfter([this] { DrainJobs(); });
    return answer;
}

void HostFrame::ShowError(const CString& line, const CString& box)
{
    Print(line + L"\n");
    wxGenericMessageDialog dialog(this, ToWx(box.IsEmpty() ? line : box), "cadhost", wxOK | wxICON_ERROR);
    AskUser(dialog);
}

void HostFrame::UpdateTitle()
{
    const bool modified = m_file.IsModified(m_app.workingDatabase());
    SetTitle(wxString::FromUTF8("cadhost - " + m_file.Name() + (modified ? " *" : "")));
    if (m_automation)
        m_automation->SetDocumentName(m_file.Name());
}

bool HostFrame::ConfirmDiscard()
{
    if (m_busy)
        return false;
    if (!m_file.IsModified(m_app.workingDatabase()))
        return true;
    wxGenericMessageDialog ask(this, wxString::FromUTF8("是否将改动保存到 " + m_file.Name() + "？"), "cadhost",
                               wxYES_NO | wxCANCEL | wxICON_QUESTION);
    ask.SetYesNoCancelLabels(L"是(&Y)", L"否(&N)", L"取消");
    switch (AskUser(ask))
    {
    case wxID_YES:
        return m_file.HasPath() ? SaveTo(m_file.Path()) : SaveAs();
    case wxID_NO:
        return true;
    default:
        return false;
    }
}

bool HostFrame::SaveTo(const std::filesystem::path& path)
{
    const SaveResult saved = m_app.workingDatabase().saveDrawing(path);
    if (saved.status != DbStatus::Ok)
    {
        const std::string why = "：" + ReasonText(saved.reason);
        ShowError(CString::FromUtf8("无法写入 " + path.string() + why),
                  CString::FromUtf8("无法写入 " + path.filename().string() + why + "\n\n" + path.parent_path().string()));
        return false;
    }
    m_file.Saved(m_app.workingDatabase(), path);
    Print(CString::FromUtf8("已保存 " + path.string() + "\n"));
    UpdateTitle();
    return true;
}

bool HostFrame::SaveAs()
{
    const std::filesystem::path suggested = m_file.SuggestedPath(ProjectFolder());
    HostFileDialog dialog(this, false, suggested.parent_path(), suggested.filename().string());
    if (AskUser(dialog) != wxID_OK)
        return false;
    return SaveTo(dialog.Path());
}

void HostFrame::NewDrawing()
{
    m_app.newDrawing();
    m_file.Reset(m_app.workingDatabase());
    Print(L"新图形。\n");
    AfterDrawing(true);
}

void HostFrame::OnOpen()
{
    if (m_busy)
        return;
    std::filesystem::path folder = ProjectFolder();
    if (folder.empty() && m_file.HasPath())
        folder = m_file.Path().parent_path();
    HostFileDialog dialog(this, true, folder, std::string());
    if (AskUser(dialog) != wxID_OK)
        return;
    const std::filesystem::path path = dialog.Path();
    // Read beside the open drawing, which stays as it is when the file
    // cannot be read.
    auto read = std::make_unique<Database>();
    const ReadResult result = read->readDrawing(path);
    if (result.status != DbStatus::Ok)
    {
        const CString why = CString(L"：") + statusText(result.status, HostLanguage::Chinese);
        // The box names the file, its folder below (a long path would make
        // it wider than the screen); the command line the whole path.
        ShowError(CString::FromUtf8("无法读取 " + path.string()) + why,
                  CString::FromUtf8("无法读取 " + path.filename().string()) + why +
                      CString::FromUtf8("\n\n" + path.parent_path().string()));
        return;
    }
    if (!ConfirmDiscard())
        return;
    m_app.replaceDrawing(std::move(read));
    m_file.Opened(m_app.workingDatabase(), path);
    Print(CString::FromUtf8("已打开 " + path.string() + "\n"));
    if (!result.leftOut.empty())
        Print(CString::FromUtf8("有 " + std::to_string(result.leftOut.size()) + " 项内容本主机不支持，未读入。\n"));
    AfterDrawing(true);
}

void HostFrame::OnClose(wxCloseEvent& event)
{
    if (m_closing)
        return;
    if (event.CanVeto() && !ConfirmDiscard())
    {
        event.Veto();
        return;
    }
    m_closing = true;
    if (m_automation)
        m_automation->SetWindowState(false, 0, 0, 0, 0);
    StopChannel();
    Destroy();
}

} // namespace cadhost

#pragma once
// The host's main window: the active drawing in glcanvas's 2-D view (wheel
// zoom about the cursor, middle-button pan, zoom to extents), the command
// line below it with every message of the host and the plug-ins and a line
// to type commands, and the File menu (New, Open, Save, Save As, Close). The
// automation channel's jobs run here, on the window's thread, one at a time;
// the view is built again when one ends, and between changes of the drawing
// the view draws the picture made of it then. While the window waits on the
// user (a prompt, a file dialog) the channel's jobs wait too, and run on the
// drawing that is current once it is answered.
#include "CKgDatabase.h"
#include "CKgWnd2d.h"
#include "HostDrawingFile.h"

#include <wx/frame.h>

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

class CKgWxWindow;
class wxDialog;
class wxPanel;
class wxTextCtrl;

namespace cadhost
{

class Database;
class HostApplication;
class HostPicture;
class HostAutomation;
struct HostWindowLaunch;

class HostFrame : public wxFrame
{
public:
    explicit HostFrame(const HostWindowLaunch& launch);
    ~HostFrame() override;

    // Shows the window, runs the launch's commands and starts serving the
    // channel's jobs.
    void Start();

    // Menu and control ids, for tests and accelerators.
    enum
    {
        kIdZoomExtents = wxID_HIGHEST + 1,
        kIdCommandLine,
        kIdHistory,
        kIdDrawing,
    };

    CKgWnd2d& View() { return m_view; }
    int SceneEntityCount() const { return m_sceneCount; }
    // Runs a command text as if typed on the command line.
    void RunCommandText(const std::string& text);
    // The caption's and the channel's name of the drawing.
    std::string DrawingName() const { return m_file.Name(); }
    bool DrawingModified() const;
    // Whether a prompt or file dialog of the window is open.
    bool WaitingOnUser() const { return m_askingUser > 0; }
    // The channel's jobs handed to the window and not yet started.
    std::size_t QueuedJobs() const;
    // Where Open and Save As start: the folder the channel told last, else
    // the one given at start; empty when none is known.
    std::filesystem::path ProjectFolder() const;
    // Makes the window's picture of a drawing (tests put one that fails).
    using SceneBuilder = std::function<int(const Database&, CKgDatabase&)>;
    void SetSceneBuilder(SceneBuilder builder) { m_buildScene = std::move(builder); }

private:
    struct GuiJob
    {
        bool save = false;
        std::string text;
        const std::function<void()>* run = nullptr;
        bool done = false;
    };
    // Shared with the channel's thread, which may outlive a closing window.
    struct JobGate
    {
        std::mutex mutex;
        std::condition_variable changed;
        std::deque<std::shared_ptr<GuiJob>> jobs;
        bool closed = false;
    };

    void BuildMenus();
    void BuildControls();
    void Print(const CString& text);
    void RunOnWindow(bool save, const std::string& text, const std::function<void()>& job);
    void DrainJobs();
    void AfterDrawing(bool zoom);
    void RefreshScene(bool zoom);
    void UpdateTitle();
    // Tells the channel whether the window is on screen and where its
    // drawing area is.
    void PublishWindowState();
    void StopChannel();
    bool ConfirmDiscard();
    // Shows a dialog of the window modally; the channel's jobs wait meanwhile.
    int AskUser(wxDialog& dialog);
    // The line on the command line and, in a box the user closes, the box's
    // text (the line when empty).
    void ShowError(const CString& line, const CString& box = CString());
    bool SaveTo(const std::filesystem::path& path);
    bool SaveAs();
    void NewDrawing();
    void OnOpen();
    void OnCommandEntered();
    void OnDrawingSize();
    void OnClose(wxCloseEvent& event);

    HostApplication& m_app;
    HostAutomation* m_automation;
    std::filesystem::path m_fontFolder;
    std::vector<CString> m_startWords;
    CKgDatabase m_scene;   // the drawing's entities as glcanvas draws them
    CKgDatabase m_shown;   // what the view draws: the scene's cached picture
    HostPicture* m_picture = nullptr;  // owned by m_shown
    CKgDrawingWnd m_view;
    std::unique_ptr<CKgWxWindow> m_viewParent;
    wxPanel* m_drawingPanel = nullptr;
    wxTextCtrl* m_history = nullptr;
    wxTextCtrl* m_input = nullptr;
    HostDrawingFile m_file;
    std::filesystem::path m_startFolder;
    SceneBuilder m_buildScene;
    int m_sceneCount = 0;
    int m_askingUser = 0;
    bool m_busy = false;
    bool m_closing = false;
    std::shared_ptr<JobGate> m_gate = std::make_shared<JobGate>();
    std::thread m_channelThread;
};

} // namespace cadhost

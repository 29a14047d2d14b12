#pragma once
// The automation mode of the host program: serves the automation channel
// (CadHostChannel.h) under its kind's program identifier, plain and with its
// release's suffix, with an empty drawing open; runs the command texts it
// receives one after the other on the calling thread (the command thread),
// saves on request, and removes its sockets when it ends.
#include "CadHostServer.h"

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>

namespace cadhost
{

class HostApplication;

// Who this host is: its kind ("AutoCAD", "GstarCAD", "ZWCAD") and release
// (the registry's release key, e.g. "R23.1").
struct HostIdentity
{
    std::string kind;
    std::string release;
    bool valid() const;
    // The program identifiers it serves: plain, then with the release's
    // suffix (AutoCAD only, as only its clients add a suffix).
    std::vector<std::string> programIds() const;

    // The installation in the machine registry whose executable is this
    // program (the first found, in the order of the scan); invalid when the
    // program is not registered.
    static HostIdentity FromRegistry(const std::filesystem::path& program);
};

class HostAutomation : public CadHostHandler
{
public:
    HostAutomation(HostApplication& app, HostIdentity identity);
    ~HostAutomation() override;

    // Starts serving; false (why on stderr) when no identifier could be served.
    bool Start();
    // Runs the queued jobs until Quit or RequestStop; stops serving at the end
    // (the sockets are removed). Waits for Start's server.
    void Run();
    // From any thread (a signal handler's flag is polled as well).
    void RequestStop();
    const CadHostServer& Server() const { return m_server; }
    // Runs each job (a save with its path, or a command text): by default at
    // once on Run's thread; the host's window hands them to its own thread.
    // Set before Run.
    using JobRunner = std::function<void(bool save, const std::string& text, const std::function<void()>& job)>;
    void SetJobRunner(JobRunner runner) { m_runner = std::move(runner); }
    // The name ActiveDocument answers (the window's New, Open and Save change it).
    void SetDocumentName(const std::string& name);

    // CadHostHandler
    std::string Version() override;
    bool ActiveDocument(std::string& name) override;
    int QueueCommand(const std::string& text, std::string& why) override;
    int QueueSave(const std::string& path, std::string& why) override;
    CadHostChannel::JobState LastJob() override;
    void Quit() override;
    std::string WindowState() override;
    bool SetProjectFolder(const std::string& folder) override;
    // The folder last told (empty until then).
    std::string ProjectFolder();
    // Set by the host's window: on screen (not minimised), and where its
    // drawing area is.
    void SetWindowState(bool shown, int x, int y, int width, int height);

    // The words of a command text: every blank ends a word, so two blanks in
    // a row give an empty answer (Enter); a last word needs no blank.
    static std::vector<std::string> SplitCommandText(const std::string& text);

    // Set by the host program's signal handler.
    static volatile int s_stopSignal;

private:
    struct Job
    {
        bool save = false;
        std::string text; // command text or path
        int number = 0;
    };
    int Queue(bool save, const std::string& text);
    void RunJob(const Job& job);

    HostApplication& m_app;
    HostIdentity m_identity;
    CadHostServer m_server;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Job> m_jobs;
    int m_lastNumber = 0;
    CadHostChannel::JobState m_last;
    std::string m_documentName = "Drawing1.dwg";
    JobRunner m_runner;
    std::string m_windowState = "0";
    std::string m_projectFolder;
    bool m_quit = false;
};

} // namespace cadhost

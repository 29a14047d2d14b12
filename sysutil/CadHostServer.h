#pragma once
// The host's end of the automation channel (CadHostChannel.h): listens under
// program identifiers, refuses peers of another user, and answers each
// request through a handler on a thread of its own.
#include "CadHostChannel.h"

#include <sys/types.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace KoPipeSocket
{
class Listener;
}

// What the server asks of the host. Called on the server's thread.
class CadHostHandler
{
public:
    virtual ~CadHostHandler() = default;
    virtual std::string Version() = 0;
    // False when the host has no open drawing.
    virtual bool ActiveDocument(std::string& name) = 0;
    // Queues a command text or a save; the job's number, or 0 with why when
    // refused.
    virtual int QueueCommand(const std::string& text, std::string& why) = 0;
    virtual int QueueSave(const std::string& path, std::string& why) = 0;
    virtual CadHostChannel::JobState LastJob() = 0;
    // The host is asked to end after its queued jobs.
    virtual void Quit() = 0;
    // Whether the host shows its drawing in a window on screen: "0", or "1"
    // and the drawing area's screen rectangle "X Y W H".
    virtual std::string WindowState() { return "0"; }
    // The project's folder, for the host's File dialogs; false when the host
    // keeps none.
    virtual bool SetProjectFolder(const std::string& /*folder*/) { return false; }
};

class CadHostServer
{
public:
    // Peers whose user is not allowedUid are refused.
    explicit CadHostServer(CadHostHandler& handler, uid_t allowedUid);
    explicit CadHostServer(CadHostHandler& handler);
    // Stops serving and removes the sockets.
    ~CadHostServer();
    CadHostServer(const CadHostServer&) = delete;
    CadHostServer& operator=(const CadHostServer&) = delete;

    // Serves every identifier that no other process serves; false when none
    // could be served. Once only.
    bool Serve(const std::vector<std::string>& programIds);
    // The identifiers served.
    const std::vector<std::string>& Served() const { return m_served; }
    // Why the last Serve served nothing; empty after a Serve that served.
    const std::string& Failure() const { return m_failure; }
    // Ends the thread, closes every connection and removes the sockets.
    void Stop();

    // The reply to one request (the protocol without the transport).
    static std::string Answer(CadHostHandler& handler, const std::string& request);

private:
    static std::string Reply(CadHostHandler& handler, const std::string& request);
    void Run();

    CadHostHandler& m_handler;
    uid_t m_allowedUid;
    std::vector<std::shared_ptr<KoPipeSocket::Listener>> m_listeners;
    std::vector<std::string> m_served;
    std::string m_failure;
    int m_wake[2] = {-1, -1};
    std::thread m_thread;
};

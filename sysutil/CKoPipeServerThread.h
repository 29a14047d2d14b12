#pragma once
// Listening thread of a pipe server: creates an instance of its pipe name,
// waits for a client, serves each client on a thread of its own, and
// creates the next instance. Stopping releases the wait at once; the
// destructor also ends the client threads it started and waits for them.
#include "CKoServiceThread.h"

#include <CString.h>

#include <atomic>
#include <memory>

class CKoNamedPipe;
namespace KoPipeSocket
{
class Listener;
}

class CKoPipeServerThread : public CKoServiceThread
{
public:
    CKoPipeServerThread();
    ~CKoPipeServerThread() override;

    int SetPileName(const CString& name);
    CString GetPipeName() const { return m_strPipeName; }

    bool StartThead() override;
    // Releases a pending wait for a client, then stops as the base does.
    bool StopThread(unsigned long milliseconds) override;

    // Clients being served by all servers of the process.
    static std::atomic<int> m_ClientPipeCount;

protected:
    bool ThreadRun() override;

private:
    struct Session;

    // Binds the pipe name for the whole run, so clients never find it
    // missing between two instances; fails when the name is served already
    // by another process.
    bool OnThreadStratEvent() override;
    bool OnThreadStopEvent() override;
    static void ServeClient(std::shared_ptr<Session> session, std::unique_ptr<CKoNamedPipe> pipe);

    CString m_strPipeName;
    std::shared_ptr<Session> m_pSession;
    std::shared_ptr<KoPipeSocket::Listener> m_pListener;
};

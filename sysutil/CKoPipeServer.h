#pragma once
// Message-mode named-pipe server: one listening thread, and one thread per
// connected client that answers each request through the process-wide
// request processor.
#include "CKoPipeServerThread.h"

#include <atomic>

class CKoPipeProcess;

class CKoPipeServer
{
public:
    CKoPipeServer() = default;
    // Stops listening, ends this server's client threads and waits for them.
    virtual ~CKoPipeServer() = default;
    CKoPipeServer(const CKoPipeServer&) = delete;
    CKoPipeServer& operator=(const CKoPipeServer&) = delete;

    // 1 when listening on the name has started; 0 (with a message on the
    // error output) when the thread runs already, keeping its old name, or
    // the name cannot be served.
    virtual int StartServer(const CString& pipeName);
    // Asks the listening thread to stop without waiting; it ends at once.
    // Clients already connected go on being served. Returns 1.
    virtual int StopServer();
    // Clients being served by all servers of the process.
    virtual int GetServerState();
    // Null leaves the current processor in place.
    virtual void SetDataProcess(CKoPipeProcess* process);

    // Answers every request of every server; not owned. It must stay valid
    // while any client may be served.
    static std::atomic<CKoPipeProcess*> m_pPipeProcess;

private:
    CKoPipeServerThread m_thread;
};

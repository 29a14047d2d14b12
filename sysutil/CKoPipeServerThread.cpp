#include "CKoPipeServerThread.h"

#include "CKoNamedPipe.h"
#include "CKoPipeServer.h"
#include "CKoPipeProcess.h"
#include "KoPipeSocket.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

std::atomic<int> CKoPipeServerThread::m_ClientPipeCount{0};

// State shared by a listening thread and the client threads it started.
struct CKoPipeServerThread::Session
{
    Session()
        : stopListening(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)),
          stopClients(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
    {
    }
    ~Session()
    {
        if (stopListening >= 0)
            ::close(stopListening);
        if (stopClients >= 0)
            ::close(stopClients);
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    static void Signal(int fd)
    {
        const std::uint64_t one = 1;
        if (fd >= 0)
            [[maybe_unused]] auto n = ::write(fd, &one, sizeof one);
    }
    static void Reset(int fd)
    {
        std::uint64_t value = 0;
        if (fd >= 0)
            [[maybe_unused]] auto n = ::read(fd, &value, sizeof value);
    }
    static bool IsSignalled(int fd)
    {
        pollfd p{fd, POLLIN, 0};
        return fd >= 0 && ::poll(&p, 1, 0) > 0;
    }

    const int stopListening;
    const int stopClients;
    std::mutex mutex;
    std::condition_variable allEnded;
    int liveClients = 0;
};

namespace
{
void LowerClientCount()
{
    int count = CKoPipeServerThread::m_ClientPipeCount.load();
    while (count > 0 && !CKoPipeServerThread::m_ClientPipeCount.compare_exchange_weak(count, count - 1))
    {
    }
}
}

CKoPipeServerThread::CKoPipeServerThread() : m_pSession(std::make_shared<Session>()) {}

CKoPipeServerThread::~CKoPipeServerThread()
{
    StopThread(INFINITE_WAIT);
    Session::Signal(m_pSession->stopClients);
    std::unique_lock lock(m_pSession->mutex);
    m_pSession->allEnded.wait(lock, [this] { return m_pSession->liveClients == 0; });
}

int CKoPipeServerThread::SetPileName(const CString& name)
{
    m_strPipeName = name;
    return 1;
}

bool CKoPipeServerThread::StartThead()
{
    if (IsRuning())
        return false;
    if (m_pSession->stopListening < 0 || m_pSession->stopClients < 0)
        return false;
    Session::Reset(m_pSession->stopListening);
    return CKoServiceThread::StartThead();
}

bool CKoPipeServerThread::StopThread(unsigned long milliseconds)
{
    if (IsRuning())
        Session::Signal(m_pSession->stopListening);
    return CKoServiceThread::StopThread(milliseconds);
}

bool CKoPipeServerThread::OnThreadStratEvent()
{
    m_pListener = KoPipeSocket::Listener::Acquire(KoPipeSocket::SocketPath(m_strPipeName));
    return m_pListener != nullptr;
}

bool CKoPipeServerThread::OnThreadStopEvent()
{
    m_pListener.reset();
    return true;
}

void CKoPipeServerThread::ServeClient(std::shared_ptr<Session> session, std::unique_ptr<CKoNamedPipe> pipe)
{
    try
    {
        constexpr DWORD size = CKoNamedPipe::PIPE_BUFFER_SIZE;
        std::vector<BYTE> request(size);
        std::vector<BYTE> reply(size);
        DWORD replyLength = 0;
        KoOverlapped wait;
        wait.hEvent = session->stopClients;
        for (;;)
        {
            DWORD got = 0;
            // Fails also for a request longer than the buffer.
            if (!pipe->Read(request.data(), size, got, &wait) || got == 0)
                break;
            if (CKoPipeProcess* process = CKoPipeServer::m_pPipeProcess.load())
            {
                // No bytes of an earlier reply may reach this client.
                std::fill(reply.begin(), reply.end(), BYTE(0));
                process->DataProcess(request.data(), got, reply.data(), replyLength);
                replyLength = std::min(replyLength, size);
            }
            DWORD sent = 0;
            if (!pipe->Write(reply.data(), replyLength, sent, &wait) || sent != replyLength)
                break;
        }
    }
    catch (...)
    {
    }
    pipe->Flush();
    pipe->DisconnectClient();
    pipe->Close();
    pipe.reset();
    LowerClientCount();
    std::lock_guard lock(session->mutex);
    --session->liveClients;
    session->allEnded.notify_all();
}

bool CKoPipeServerThread::ThreadRun()
{
    auto pipe = std::make_unique<CKoNamedPipe>();
    if (!pipe->Create(m_strPipeName))
        return false;
    KoOverlapped wait;
    wait.hEvent = m_pSession->stopListening;
    if (!pipe->ConnectClient(&wait))
    {
        pipe->Close();
        if (Session::IsSignalled(m_pSession->stopListening))
            return false;
        // A failed accept: pause briefly rather than spin, unless stopped.
        pollfd p{m_pSession->stopListening, POLLIN, 0};
        ::poll(&p, 1, 50);
        return true;
    }
    {
        std::lock_guard lock(m_pSession->mutex);
        ++m_pSession->liveClients;
    }
    ++m_ClientPipeCount;
    try
    {
        std::thread(&CKoPipeServerThread::ServeClient, m_pSession, std::move(pipe)).detach();
    }
    catch (...)
    {
        // The instance was closed with the thread's arguments.
        LowerClientCount();
        std::lock_guard lock(m_pSession->mutex);
        --m_pSession->liveClients;
        m_pSession->allEnded.notify_all();
        return false;
    }
    return true;
}

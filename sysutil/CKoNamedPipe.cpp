#include "CKoNamedPipe.h"

#include "KoPipeSocket.h"

#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

namespace
{
int CancelFd(const KoOverlapped* overlapped)
{
    return overlapped ? overlapped->hEvent : -1;
}
}

CKoNamedPipe::CKoNamedPipe() = default;

CKoNamedPipe::~CKoNamedPipe()
{
    Close();
}

bool CKoNamedPipe::IsOpen() const
{
    return m_hPipe >= 0 || m_bCreated;
}

int CKoNamedPipe::Create(const wchar_t* name, DWORD openMode, DWORD pipeMode, DWORD maxInstances,
                         DWORD outBufferSize, DWORD inBufferSize, DWORD defaultTimeOut, void* securityAttributes)
{
    if (!name || !*name || IsOpen())
        return 0;
    m_strPipeName = name;
    m_pListener = KoPipeSocket::Listener::Acquire(KoPipeSocket::SocketPath(m_strPipeName));
    if (!m_pListener)
        return 0;
    m_bServer = true;
    m_bCreated = true;
    m_bMessageRead = (pipeMode & PIPE_READMODE_MESSAGE) != 0;
    m_bBlocking = (pipeMode & PIPE_NOWAIT) == 0;
    return 1;
}

int CKoNamedPipe::Create(const CString& name)
{
    return Create(name.GetString(), PIPE_ACCESS_DUPLEX, PIPE_TYPE_MESSAGE | PIPE_READMODE_MESSAGE | PIPE_WAIT,
                  PIPE_UNLIMITED_INSTANCES, PIPE_BUFFER_SIZE, PIPE_BUFFER_SIZE, NMPWAIT_USE_DEFAULT_WAIT, nullptr);
}

int CKoNamedPipe::Create()
{
    return Create(m_strPipeName);
}

int CKoNamedPipe::Open(const wchar_t* name, DWORD desiredAccess, DWORD shareMode, void* securityAttributes,
                       DWORD flagsAndAttributes)
{
    if (IsOpen() || !name || !*name)
        return 0;
    const int fd = KoPipeSocket::Connect(KoPipeSocket::SocketPath(CString(name)));
    if (fd < 0)
        return 0;
    m_hPipe = fd;
    m_bServer = false;
    m_bMessageRead = false;
    m_bBlocking = true;
    return 1;
}

int CKoNamedPipe::Open(const wchar_t* name)
{
    if (IsOpen())
        return 1;
    return Open(name, GENERIC_READ | GENERIC_WRITE, 0, nullptr, FILE_ATTRIBUTE_NORMAL);
}

int CKoNamedPipe::Read(void* buffer, DWORD count, DWORD& done, KoOverlapped* overlapped)
{
    done = 0;
    if (m_hPipe < 0 || (!buffer && count > 0))
        return 0;
    if (!m_bHasPending)
    {
        if (KoPipeSocket::ReceiveMessage(m_hPipe, m_pending, m_bBlocking, CancelFd(overlapped)) !=
            KoPipeSocket::ReceiveResult::Message)
            return 0;
        m_pendingOffset = 0;
        m_bHasPending = true;
    }
    const std::size_t available = m_pending.size() - m_pendingOffset;
    const std::size_t n = std::min<std::size_t>(count, available);
    if (n)
        std::memcpy(buffer, m_pending.data() + m_pendingOffset, n);
    m_pendingOffset += n;
    done = static_cast<DWORD>(n);
    if (m_pendingOffset == m_pending.size())
    {
        m_bHasPending = false;
        m_pending.clear();
        return 1;
    }
    // The message goes on: an error in message read mode, as on Windows.
    return m_bMessageRead ? 0 : 1;
}

int CKoNamedPipe::Write(const void* buffer, DWORD count, DWORD& done, KoOverlapped* overlapped)
{
    done = 0;
    if (m_hPipe < 0 || (!buffer && count > 0))
        return 0;
    if (!KoPipeSocket::SendMessage(m_hPipe, buffer, count, m_bBlocking, CancelFd(overlapped)))
        return 0;
    done = count;
    return 1;
}

int CKoNamedPipe::Flush()
{
    // Messages are in the kernel as soon as they are sent.
    return IsOpen() ? 1 : 0;
}

int CKoNamedPipe::ConnectClient(KoOverlapped* overlapped)
{
    if (!m_bServer || !IsOpen() || m_hPipe >= 0)
        return 0;
    if (!m_pListener)
        m_pListener = KoPipeSocket::Listener::Acquire(KoPipeSocket::SocketPath(m_strPipeName));
    if (!m_pListener)
        return 0;
    const int fd = m_pListener->Accept(CancelFd(overlapped), m_bBlocking);
    if (fd < 0)
        return 0;
    m_hPipe = fd;
    // A connected instance no longer listens: once the server stops
    // listening, clients are refused instead of waiting unanswered.
    m_pListener.reset();
    return 1;
}

int CKoNamedPipe::DisconnectClient()
{
    if (!m_bServer || m_hPipe < 0)
        return 0;
    ::shutdown(m_hPipe, SHUT_RDWR);
    ::close(m_hPipe);
    m_hPipe = -1;
    m_bHasPending = false;
    m_pending.clear();
    // Still an instance of the name: ConnectClient listens again.
    return 1;
}

int CKoNamedPipe::Close()
{
    if (!IsOpen())
        return 0;
    int result = 1;
    if (m_hPipe >= 0)
        result = ::close(m_hPipe) == 0 ? 1 : 0;
    m_hPipe = -1;
    m_pListener.reset();
    m_bCreated = false;
    m_bHasPending = false;
    m_pending.clear();
    return result;
}

int CKoNamedPipe::IsServerPipe(int& isServer)
{
    if (!IsOpen())
        return 0;
    isServer = m_bServer ? 1 : 0;
    return 1;
}

int CKoNamedPipe::IsClientPipe(int& isClient)
{
    if (!IsOpen())
        return 0;
    isClient = m_bServer ? 0 : 1;
    return 1;
}

int CKoNamedPipe::IsBlockingPipe(int& isBlocking)
{
    if (!IsOpen())
        return 0;
    isBlocking = m_bBlocking ? 1 : 0;
    return 1;
}

int CKoNamedPipe::IsMessagePipe(int& isMessage)
{
    if (!IsOpen())
        return 0;
    isMessage = m_bMessageRead ? 1 : 0;
    return 1;
}

int CKoNamedPipe::SetMode(int byteMode, int blocking)
{
    if (!IsOpen())
        return 0;
    m_bMessageRead = byteMode == 0;
    m_bBlocking = blocking != 0;
    return 1;
}

int CKoNamedPipe::SetPileName(const CString& name)
{
    m_strPipeName = name;
    return 1;
}

#pragma once
// One end of a message-mode named pipe: the server end of one instance
// (Create, then ConnectClient waits for a client) or a client end (Open).
// Pipes are Unix-domain sockets that keep message boundaries.
#include <CString.h>
#include <WinTypes.h>

#include <memory>
#include <vector>

namespace KoPipeSocket
{
class Listener;
}

// Stand-in for the Windows overlapped record: a wait of ConnectClient, Read
// or Write ends early, failing, once the descriptor hEvent is readable.
struct KoOverlapped
{
    int hEvent = -1;
};

class CKoNamedPipe
{
public:
    // Arguments of the eight-argument Create and of Open.
    static constexpr DWORD PIPE_ACCESS_DUPLEX = 0x3;
    static constexpr DWORD PIPE_TYPE_MESSAGE = 0x4;
    static constexpr DWORD PIPE_READMODE_BYTE = 0x0;
    static constexpr DWORD PIPE_READMODE_MESSAGE = 0x2;
    static constexpr DWORD PIPE_WAIT = 0x0;
    static constexpr DWORD PIPE_NOWAIT = 0x1;
    static constexpr DWORD PIPE_UNLIMITED_INSTANCES = 255;
    static constexpr DWORD NMPWAIT_USE_DEFAULT_WAIT = 0;
    static constexpr DWORD GENERIC_READ = 0x80000000u;
    static constexpr DWORD GENERIC_WRITE = 0x40000000u;
    static constexpr DWORD FILE_ATTRIBUTE_NORMAL = 0x80;
    // In and out buffer size of the framework's pipes: the largest request
    // a server reads.
    static constexpr DWORD PIPE_BUFFER_SIZE = 0xF400;

    CKoNamedPipe();
    virtual ~CKoNamedPipe();
    CKoNamedPipe(const CKoNamedPipe&) = delete;
    CKoNamedPipe& operator=(const CKoNamedPipe&) = delete;

    // Server end. 0 for a null or empty name, when a handle is open, or when
    // the name is served by another process. The read mode and wait mode
    // come from pipeMode; the other arguments have no effect here.
    int Create(const wchar_t* name, DWORD openMode, DWORD pipeMode, DWORD maxInstances,
               DWORD outBufferSize, DWORD inBufferSize, DWORD defaultTimeOut, void* securityAttributes);
    // Duplex, message type and read mode, unlimited instances.
    int Create(const CString& name);
    int Create();

    // Client end of a served pipe, reading in byte mode. 0 when a handle is
    // open, for a null or empty name, or when nothing serves the name.
    int Open(const wchar_t* name, DWORD desiredAccess, DWORD shareMode, void* securityAttributes,
             DWORD flagsAndAttributes);
    // 1 without opening anything when a handle is open already.
    int Open(const wchar_t* name);

    // One message per call. Message read mode: a message longer than count
    // gives its first count bytes and 0; the rest is read by the next calls.
    // Byte read mode: up to count bytes, 1. 0 when the peer has closed.
    int Read(void* buffer, DWORD count, DWORD& done, KoOverlapped* overlapped);
    // Sends count bytes as one message (0 bytes is an empty message).
    int Write(const void* buffer, DWORD count, DWORD& done, KoOverlapped* overlapped);
    int Flush();
    // Server end: waits for a client (in wait mode) and connects it.
    int ConnectClient(KoOverlapped* overlapped);
    // Server end: drops the connected client; ConnectClient may follow.
    int DisconnectClient();
    int Close();

    // Each returns whether the handle can be queried, and then sets out.
    int IsServerPipe(int& isServer);
    int IsClientPipe(int& isClient);
    int IsBlockingPipe(int& isBlocking);
    int IsMessagePipe(int& isMessage);
    // Read mode byte when byteMode is nonzero, message otherwise; wait mode
    // when blocking is nonzero, no-wait otherwise.
    int SetMode(int byteMode, int blocking);

    CString GetPipeName() const { return m_strPipeName; }
    int SetPileName(const CString& name);
    bool IsOpen() const;

private:
    int m_hPipe = -1;
    CString m_strPipeName;
    std::shared_ptr<KoPipeSocket::Listener> m_pListener;
    bool m_bServer = false;
    bool m_bCreated = false; // server instance open, connected or not
    bool m_bMessageRead = true;
    bool m_bBlocking = true;
    // A message read only in part.
    std::vector<unsigned char> m_pending;
    std::size_t m_pendingOffset = 0;
    bool m_bHasPending = false;
};

#include "CKoNamedPipe.h"
#include "CKoPipeClient.h"
#include "CKoPipeProcess.h"
#include "CKoPipeServer.h"
#include "KoPipeSocket.h"
#include "RowName.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <thread>
#include <vector>

namespace
{
template <typename F>
bool Eventually(F condition)
{
    for (int i = 0; i < 1000; ++i)
    {
        if (condition())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return condition();
}

// A pipe name of its own for each test, so shuffled runs never collide.
CString UniquePipeName()
{
    static std::atomic<int> counter{0};
    return CString(L"\\\\.\\pipe\\sysutil-test-") + CString(std::to_wstring(::getpid())) + L"-" +
           CString(std::to_wstring(counter++));
}

std::vector<BYTE> Request(DWORD code, DWORD argument = 0)
{
    std::vector<BYTE> r(8);
    for (int i = 0; i < 4; ++i)
    {
        r[i] = static_cast<BYTE>(code >> (8 * i));
        r[4 + i] = static_cast<BYTE>(argument >> (8 * i));
    }
    return r;
}

// Answers code 1 with "SOFTINFO", code 0x1003 with an empty reply and code
// 0x100A with the request's argument; the others keep the base handlers.
class TestProcess : public CKoPipeProcess
{
protected:
    CKoEnum::PipeRetCode OnSoftInfoMsg(const BYTE*, DWORD, BYTE* reply, DWORD& replyLength) override
    {
        std::memcpy(reply, "SOFTINFO", 8);
        replyLength = 8;
        return CKoEnum::PipeHandled;
    }
    CKoEnum::PipeRetCode OnFuction03(const BYTE*, DWORD, BYTE*, DWORD& replyLength) override
    {
        replyLength = 0;
        return CKoEnum::PipeHandled;
    }
    CKoEnum::PipeRetCode OnFuction10(const BYTE* request, DWORD, BYTE* reply, DWORD& replyLength) override
    {
        std::memcpy(reply, request + 4, 4);
        replyLength = 4;
        return CKoEnum::PipeHandled;
    }
};

class PipeTest : public ::testing::Test
{
protected:
    void SetUp() override { CKoPipeServer::m_pPipeProcess = nullptr; }
    void TearDown() override { CKoPipeServer::m_pPipeProcess = nullptr; }
};

// Sends one request and reads the reply; nullopt-like false when either fails.
bool Ask(CKoPipeClient& client, const std::vector<BYTE>& request, std::vector<BYTE>& reply)
{
    DWORD done = 0;
    if (!client.WriteData(request.data(), static_cast<DWORD>(request.size()), done, nullptr) ||
        done != request.size())
        return false;
    reply.assign(CKoNamedPipe::PIPE_BUFFER_SIZE, 0xEE);
    if (!client.ReadData(reply.data(), static_cast<DWORD>(reply.size()), done, nullptr))
        return false;
    reply.resize(done);
    return true;
}

bool Connect(CKoPipeClient& client, const CString& name)
{
    return client.ConnectToServer(name) && client.SetMode(false, true);
}
}

// Which handler each code reaches, by slot order.
struct DispatchCase
{
    const char* name;
    DWORD code;
    int slot; // 0: none
};

class RecordingProcess : public CKoPipeProcess
{
public:
    int slot = 0;

protected:
#define RECORD(handler, n)                                                                          \
    CKoEnum::PipeRetCode handler(const BYTE*, DWORD, BYTE*, DWORD&) override                        \
    {                                                                                               \
        slot = n;                                                                                   \
        return CKoEnum::PipeHandled;                                                                \
    }
    RECORD(OnSoftInfoMsg, 1)
    RECORD(OnDllVerMsg, 2)
    RECORD(OnFuction01, 3)
    RECORD(OnFuction02, 4)
    RECORD(OnFuction03, 5)
    RECORD(OnFuction04, 6)
    RECORD(OnFuction05, 7)
    RECORD(OnFuction06, 8)
    RECORD(OnFuction07, 9)
    RECORD(OnFuction08, 10)
    RECORD(OnFuction09, 11)
    RECORD(OnFuction10, 12)
#undef RECORD
};

class PipeDispatch : public ::testing::TestWithParam<DispatchCase> {};

TEST_P(PipeDispatch, CodeReachesItsSlot)
{
    const DispatchCase& c = GetParam();
    RecordingProcess process;
    std::vector<BYTE> request = Request(c.code), reply(8);
    DWORD replyLength = 0;
    const CKoEnum::PipeRetCode result = process.DataProcess(request.data(), 8, reply.data(), replyLength);
    EXPECT_EQ(process.slot, c.slot);
    EXPECT_EQ(result, c.slot ? CKoEnum::PipeHandled : CKoEnum::PipeNoRequest);
    EXPECT_EQ(replyLength, 8u);
}

INSTANTIATE_TEST_SUITE_P(Pipe, PipeDispatch,
    ::testing::Values(DispatchCase{"SoftInfo", 1, 1}, DispatchCase{"DllVer", 2, 2},
                      DispatchCase{"Function01", 0x1001, 3}, DispatchCase{"Function05", 0x1005, 7},
                      DispatchCase{"Function10", 0x100A, 12}, DispatchCase{"Zero", 0, 0},
                      DispatchCase{"Three", 3, 0}, DispatchCase{"BelowTable", 0x1000, 0},
                      DispatchCase{"AboveTable", 0x100B, 0}),
    RowName());

TEST(Pipe, RequestsOfTheWrongLength)
{
    CKoPipeProcess process;
    BYTE buffer[16] = {1};
    DWORD replyLength = 77;
    EXPECT_EQ(process.DataProcess(nullptr, 8, buffer, replyLength), CKoEnum::PipeNoRequest);
    EXPECT_EQ(process.DataProcess(buffer, 0, buffer, replyLength), CKoEnum::PipeNoRequest);
    EXPECT_EQ(replyLength, 77u);
    EXPECT_EQ(process.DataProcess(buffer, 4, buffer, replyLength), CKoEnum::PipeBadLength);
    EXPECT_EQ(replyLength, 0u);
}

TEST(Pipe, SocketPathStaysInItsFolder)
{
    for (const wchar_t* name : {L"\\\\.\\pipe\\..\\..\\etc\\passwd", L"../x", L"..", L"/abs/path", L"a\0b",
                                L"\\\\.\\PIPE\\名字"})
    {
        const std::filesystem::path path = KoPipeSocket::SocketPath(CString(name));
        ASSERT_FALSE(path.empty());
        const std::filesystem::path reference = KoPipeSocket::SocketPath(L"plain");
        EXPECT_EQ(path.parent_path(), reference.parent_path()) << path;
        EXPECT_NE(path.filename().string().rfind('.', 0), 0u) << "no hidden or dot-dot name: " << path;
    }
    EXPECT_EQ(KoPipeSocket::SocketPath(L"\\\\.\\pipe\\Box"), KoPipeSocket::SocketPath(L"Box"));
    EXPECT_TRUE(KoPipeSocket::SocketPath(L"").empty());
    EXPECT_TRUE(KoPipeSocket::SocketPath(L"\\\\.\\pipe\\").empty());
    const std::string longPath = KoPipeSocket::SocketPath(CString(L'x', 400));
    EXPECT_LT(longPath.size(), 108u);
}

TEST_F(PipeTest, ServerWithTwoClients)
{
    TestProcess process;
    const CString name = UniquePipeName();
    {
        CKoPipeServer server;
        server.SetDataProcess(&process);
        server.SetDataProcess(nullptr);
        EXPECT_EQ(CKoPipeServer::m_pPipeProcess.load(), &process) << "null keeps the processor";
        ASSERT_EQ(server.StartServer(name), 1);
        EXPECT_EQ(server.StartServer(L"\\\\.\\pipe\\other"), 0) << "already running";

        CKoPipeClient first, second;
        ASSERT_TRUE(Connect(first, name));
        ASSERT_TRUE(Connect(second, name));
        EXPECT_TRUE(Eventually([&] { return server.GetServerState() == 2; }));
        EXPECT_EQ(server.GetServerState(), 2);

        std::vector<BYTE> reply;
        ASSERT_TRUE(Ask(first, Request(1), reply));
        EXPECT_EQ(std::string(reply.begin(), reply.end()), "SOFTINFO");
        // The base handler of code 2 writes nothing: eight zero bytes, never
        // what the previous reply left in the buffer.
        ASSERT_TRUE(Ask(first, Request(2), reply));
        EXPECT_EQ(reply, std::vector<BYTE>(8, 0));
        ASSERT_TRUE(Ask(second, Request(0x1003), reply));
        EXPECT_TRUE(reply.empty()) << "a handler's empty reply";
        ASSERT_TRUE(Ask(second, std::vector<BYTE>{1, 0, 0, 0}, reply));
        EXPECT_TRUE(reply.empty()) << "a 4-byte request gets an empty reply";
        ASSERT_TRUE(Ask(second, Request(0x100A, 0x04030201), reply));
        EXPECT_EQ(reply, (std::vector<BYTE>{1, 2, 3, 4}));
        ASSERT_TRUE(Ask(second, Request(0x2000), reply));
        EXPECT_EQ(reply, std::vector<BYTE>(8, 0)) << "an unknown code gets 8 zero bytes";

        // A request beyond the buffer ends that client's connection only.
        std::vector<BYTE> oversize(CKoNamedPipe::PIPE_BUFFER_SIZE + 1, 0x55);
        EXPECT_FALSE(Ask(second, oversize, reply));
        EXPECT_TRUE(Eventually([&] { return server.GetServerState() == 1; }));
        ASSERT_TRUE(Ask(first, Request(0x100A, 7), reply));
        EXPECT_EQ(reply, (std::vector<BYTE>{7, 0, 0, 0}));

        EXPECT_TRUE(first.DisconnectFromServer());
        EXPECT_FALSE(first.IsConnectedToServer());
        EXPECT_TRUE(second.DisconnectFromServer());
        EXPECT_TRUE(Eventually([&] { return server.GetServerState() == 0; }));
        EXPECT_EQ(server.GetServerState(), 0);

        EXPECT_EQ(server.StopServer(), 1);
        CKoPipeClient late;
        EXPECT_TRUE(Eventually([&] {
            const bool refused = !late.ConnectToServer(name);
            late.DisconnectFromServer();
            return refused;
        })) << "a stopped server takes no new clients";
    }
    EXPECT_FALSE(std::filesystem::exists(KoPipeSocket::SocketPath(name))) << "socket file removed";
}

TEST_F(PipeTest, WithoutProcessorEveryReplyIsEmpty)
{
    const CString name = UniquePipeName();
    CKoPipeServer server;
    ASSERT_EQ(server.StartServer(name), 1);
    CKoPipeClient client;
    ASSERT_TRUE(Connect(client, name));
    std::vector<BYTE> reply;
    ASSERT_TRUE(Ask(client, Request(1), reply));
    EXPECT_TRUE(reply.empty());
    ASSERT_TRUE(Ask(client, Request(0x1001), reply));
    EXPECT_TRUE(reply.empty());
}

TEST_F(PipeTest, DestroyingTheServerEndsItsClientsAndReturns)
{
    TestProcess process;
    const CString name = UniquePipeName();
    CKoPipeClient client;
    {
        CKoPipeServer server;
        server.SetDataProcess(&process);
        ASSERT_EQ(server.StartServer(name), 1);
        ASSERT_TRUE(Connect(client, name));
        std::vector<BYTE> reply;
        ASSERT_TRUE(Ask(client, Request(1), reply));
    }
    std::vector<BYTE> reply;
    EXPECT_FALSE(Ask(client, Request(1), reply)) << "the connection ended with the server";
    EXPECT_EQ(CKoPipeServerThread::m_ClientPipeCount.load(), 0);
}

TEST_F(PipeTest, StopAndStartAgain)
{
    const CString name = UniquePipeName();
    CKoPipeServer server;
    ASSERT_EQ(server.StartServer(name), 1);
    server.StopServer();
    ASSERT_TRUE(Eventually([&] { return server.StartServer(name) == 1; }));
    CKoPipeClient client;
    EXPECT_TRUE(Connect(client, name));
}

TEST_F(PipeTest, ServersOfOneProcessShareANameAndAnEmptyNameFails)
{
    const CString name = UniquePipeName();
    CKoPipeServer a, b;
    ASSERT_EQ(a.StartServer(name), 1);
    EXPECT_EQ(b.StartServer(name), 1) << "like two instances of one pipe";
    CKoPipeServer unnamed;
    EXPECT_EQ(unnamed.StartServer(L""), 0);
}

namespace
{
// A socket bound at the path, as another process serving the name has.
int BindForeign(const std::string& path, bool listening)
{
    const int fd = ::socket(AF_UNIX, SOCK_SEQPACKET, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        (listening && ::listen(fd, 4) != 0))
        return -1;
    return fd;
}
}

TEST_F(PipeTest, NameServedByAnotherProcessCannotStartButAStaleSocketIsReplaced)
{
    const CString name = UniquePipeName();
    const std::string path = KoPipeSocket::SocketPath(name);
    const int foreign = BindForeign(path, true);
    ASSERT_GE(foreign, 0);
    const auto openFiles = [] {
        return std::distance(std::filesystem::directory_iterator("/proc/self/fd"),
                             std::filesystem::directory_iterator());
    };
    {
        CKoPipeServer server;
        EXPECT_EQ(server.StartServer(name), 0);
        const auto before = openFiles();
        for (int i = 0; i < 20; ++i)
            EXPECT_EQ(server.StartServer(name), 0);
        // Threads of earlier tests may still be closing theirs (fewer than
        // before); a start that kept one leaves more for good.
        EXPECT_TRUE(Eventually([&] { return openFiles() <= before; }))
            << "failed starts keep no descriptor: " << openFiles() << " open, " << before << " before";
        CKoPipeClient busy;
        EXPECT_FALSE(busy.ConnectToServer(name)) << "a server with a full queue refuses without a wait";
    }
    EXPECT_TRUE(std::filesystem::exists(path)) << "the other process's socket stays";
    ::close(foreign);
    // Closed without removing its file: nobody serves it any longer.
    CKoPipeServer server;
    ASSERT_EQ(server.StartServer(name), 1);
    CKoPipeClient client;
    EXPECT_TRUE(Connect(client, name));
    ::unlink(path.c_str());
}

TEST(Pipe, ClientWithoutServer)
{
    CKoPipeClient client;
    EXPECT_TRUE(client.DisconnectFromServer()) << "never connected";
    EXPECT_FALSE(client.ConnectToServer(L""));
    EXPECT_FALSE(client.ConnectToServer(UniquePipeName()));
    EXPECT_FALSE(client.IsConnectedToServer());
    EXPECT_FALSE(client.SetMode(false, true));
    DWORD done = 0;
    BYTE b = 0;
    EXPECT_FALSE(client.WriteData(&b, 1, done, nullptr));
    EXPECT_FALSE(client.ReadData(&b, 1, done, nullptr));
}

TEST(Pipe, NamedPipeCreateAndOpenRules)
{
    CKoNamedPipe empty;
    EXPECT_EQ(empty.Create(L""), 0);
    EXPECT_EQ(empty.Create(), 0);
    EXPECT_FALSE(empty.IsOpen());

    const CString name = UniquePipeName();
    CKoNamedPipe server;
    ASSERT_EQ(server.Create(name), 1);
    EXPECT_EQ(server.Create(name), 0) << "already open";
    int flag = -1;
    EXPECT_EQ(server.IsServerPipe(flag), 1);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(server.IsClientPipe(flag), 1);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(server.IsMessagePipe(flag), 1);
    EXPECT_EQ(flag, 1);

    CKoNamedPipe client;
    ASSERT_EQ(client.Open(name.GetString()), 1);
    EXPECT_EQ(client.Open(name.GetString()), 1) << "open already: 1, nothing opened";
    EXPECT_EQ(client.Open(name.GetString(), CKoNamedPipe::GENERIC_READ, 0, nullptr, 0), 0);
    EXPECT_EQ(client.IsClientPipe(flag), 1);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(client.IsMessagePipe(flag), 1);
    EXPECT_EQ(flag, 0) << "a fresh client end reads bytes";
    EXPECT_EQ(client.ConnectClient(nullptr), 0) << "not a server end";

    ASSERT_EQ(server.ConnectClient(nullptr), 1);
    const char text[] = "0123456789";
    DWORD done = 0;
    ASSERT_EQ(server.Write(text, 10, done, nullptr), 1);
    ASSERT_EQ(server.Write(text, 10, done, nullptr), 1);
    char buffer[16] = {};
    // Byte mode: the message is read in parts without an error.
    EXPECT_EQ(client.Read(buffer, 4, done, nullptr), 1);
    EXPECT_EQ(std::string(buffer, done), "0123");
    EXPECT_EQ(client.Read(buffer, 16, done, nullptr), 1);
    EXPECT_EQ(std::string(buffer, done), "456789");
    // Message mode: a short buffer reports the rest, which the next read gets.
    ASSERT_EQ(client.SetMode(0, 1), 1);
    EXPECT_EQ(client.Read(buffer, 4, done, nullptr), 0);
    EXPECT_EQ(std::string(buffer, done), "0123");
    EXPECT_EQ(client.Read(buffer, 16, done, nullptr), 1);
    EXPECT_EQ(std::string(buffer, done), "456789");
    // Non-blocking mode: nothing to read fails at once.
    ASSERT_EQ(client.SetMode(0, 0), 1);
    EXPECT_EQ(client.IsBlockingPipe(flag), 1);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(client.Read(buffer, 16, done, nullptr), 0);

    EXPECT_EQ(server.DisconnectClient(), 1);
    EXPECT_TRUE(server.IsOpen());
    ASSERT_EQ(client.SetMode(0, 1), 1);
    EXPECT_EQ(client.Read(buffer, 16, done, nullptr), 0) << "the server dropped the client";
    EXPECT_EQ(client.Close(), 1);
    EXPECT_EQ(client.Close(), 0);
}

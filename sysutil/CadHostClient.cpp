#include "CadHostClient.h"

#include "KoPipeSocket.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

using namespace CadHostChannel;

CadHostClient::~CadHostClient()
{
    Detach();
}

CadHostClient::CadHostClient(CadHostClient&& other) noexcept
    : m_fd(std::exchange(other.m_fd, -1)), m_timeoutMs(other.m_timeoutMs)
{
}

CadHostClient& CadHostClient::operator=(CadHostClient&& other) noexcept
{
    if (this != &other)
    {
        Detach();
        m_fd = std::exchange(other.m_fd, -1);
        m_timeoutMs = other.m_timeoutMs;
    }
    return *this;
}

bool CadHostClient::Attach(const std::string& programId, int timeoutMs)
{
    Detach();
    m_timeoutMs = timeoutMs;
    const std::string path = SocketPath(programId);
    if (path.empty())
        return false;
    m_fd = KoPipeSocket::Connect(path);
    if (m_fd < 0)
        return false;
    return Ping();
}

void CadHostClient::Detach()
{
    if (m_fd >= 0)
    {
        ::close(m_fd);
        m_fd = -1;
    }
}

bool CadHostClient::Request(const std::string& request, Message& reply)
{
    if (m_fd < 0)
        return false;
    if (!KoPipeSocket::SendMessage(m_fd, request.data(), request.size(), false, -1))
    {
        Detach();
        return false;
    }
    pollfd fd{m_fd, POLLIN, 0};
    int n;
    while ((n = ::poll(&fd, 1, m_timeoutMs)) < 0 && errno == EINTR)
    {
    }
    std::vector<unsigned char> bytes;
    if (n != 1 || KoPipeSocket::ReceiveMessage(m_fd, bytes, false, -1) != KoPipeSocket::ReceiveResult::Message)
    {
        Detach();
        return false;
    }
    reply = Parse(std::string(bytes.begin(), bytes.end()));
    return true;
}

bool CadHostClient::Ping()
{
    Message reply;
    if (!Request(kPing, reply))
        return false;
    if (reply.verb == kPong)
        return true;
    Detach();
    return false;
}

bool CadHostClient::Version(std::string& text)
{
    Message reply;
    if (!Request(kVersion, reply) || reply.verb != kVersion)
        return false;
    text = reply.argument;
    return true;
}

bool CadHostClient::ActiveDocument(bool& hasDocument, std::string& name)
{
    Message reply;
    if (!Request(kDocument, reply))
        return false;
    hasDocument = reply.verb == kDocument;
    name = hasDocument ? reply.argument : std::string();
    return hasDocument || reply.verb == kNoDocument;
}

int CadHostClient::Queue(const char* verb, const std::string& argument, std::string* why)
{
    Message reply;
    if (!Request(Format(verb, argument), reply))
    {
        if (why)
            *why = "no reply";
        return 0;
    }
    if (reply.verb == kQueued)
    {
        const int number = std::atoi(reply.argument.c_str());
        if (number > 0)
            return number;
    }
    if (why)
        *why = reply.argument;
    return 0;
}

int CadHostClient::SendCommand(const std::string& text, std::string* why)
{
    return Queue(kSend, text, why);
}

int CadHostClient::Save(const std::string& path, std::string* why)
{
    return Queue(kSave, path, why);
}

bool CadHostClient::LastJob(JobState& state)
{
    Message reply;
    return Request(kState, reply) && reply.verb == kState && JobState::Parse(reply.argument, state);
}

bool CadHostClient::WindowShown(bool& shown, int* area)
{
    Message reply;
    if (!Request(kWindow, reply) || reply.verb != kWindow)
        return false;
    shown = !reply.argument.empty() && reply.argument[0] == '1';
    if (area && shown)
        return std::sscanf(reply.argument.c_str(), "1 %d %d %d %d", &area[0], &area[1], &area[2], &area[3]) == 4;
    return true;
}

bool CadHostClient::SetProjectFolder(const std::string& folder)
{
    Message reply;
    return Request(Format(kFolder, folder), reply) && reply.verb == kFolder;
}

bool CadHostClient::Quit()
{
    Message reply;
    return Request(kQuit, reply) && reply.verb == kBye;
}

#include "CadHostServer.h"

#include "KoPipeSocket.h"

#include <RuntimeFolder.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

using namespace CadHostChannel;

CadHostServer::CadHostServer(CadHostHandler& handler, uid_t allowedUid) : m_handler(handler), m_allowedUid(allowedUid)
{
}

CadHostServer::CadHostServer(CadHostHandler& handler) : CadHostServer(handler, ::geteuid()) {}

CadHostServer::~CadHostServer()
{
    Stop();
}

bool CadHostServer::Serve(const std::vector<std::string>& programIds)
{
    if (m_thread.joinable() || m_wake[0] >= 0)
        return false;
    m_failure.clear();
    for (const std::string& id : programIds)
    {
        const std::string path = SocketPath(id);
        if (path.empty())
        {
            std::string why;
            RuntimeFolder::Path(&why);
            m_failure = why.empty() ? "no socket for " + id : why;
            continue;
        }
        if (auto listener = KoPipeSocket::Listener::Acquire(path))
        {
            m_listeners.push_back(std::move(listener));
            m_served.push_back(id);
        }
        else
            m_failure = "another process serves " + id + ", or its socket " + path + " cannot be made";
    }
    if (!m_listeners.empty() && ::pipe2(m_wake, O_CLOEXEC) != 0)
        m_failure = std::string("no wake-up pipe: ") + std::strerror(errno);
    if (m_listeners.empty() || m_wake[0] < 0)
    {
        if (programIds.empty())
            m_failure = "no program identifier";
        m_listeners.clear();
        m_served.clear();
        return false;
    }
    m_failure.clear();
    m_thread = std::thread([this] { Run(); });
    return true;
}

void CadHostServer::Stop()
{
    if (m_thread.joinable())
    {
        const char byte = 1;
        while (::write(m_wake[1], &byte, 1) < 0 && errno == EINTR)
        {
        }
        m_thread.join();
    }
    for (int& fd : m_wake)
        if (fd >= 0)
        {
            ::close(fd);
            fd = -1;
        }
    m_listeners.clear();
}

std::string CadHostServer::Answer(CadHostHandler& handler, const std::string& request)
{
    return Clip(Reply(handler, request), kMaxReplyBytes);
}

std::string CadHostServer::Reply(CadHostHandler& handler, const std::string& request)
{
    const Message m = Parse(request);
    const bool job = m.verb == kSend || m.verb == kSave;
    // Everything after a NUL would be lost to the host's C strings.
    if (request.find('\0') != std::string::npos)
        return Format(job ? kRefused : kError, "the request holds a NUL byte");
    if (m.verb == kPing)
        return kPong;
    if (m.verb == kVersion)
        return Format(kVersion, handler.Version());
    if (m.verb == kDocument)
    {
        std::string name;
        return handler.ActiveDocument(name) ? Format(kDocument, name) : std::string(kNoDocument);
    }
    if (job)
    {
        if (m.argument.size() > kMaxTextBytes)
            return Format(kRefused, std::string(m.verb == kSend ? "the command text" : "the drawing path") +
                                        " is longer than " + std::to_string(kMaxTextBytes) + " bytes");
        std::string why;
        const int number = m.verb == kSend ? handler.QueueCommand(m.argument, why) : handler.QueueSave(m.argument, why);
        return number > 0 ? Format(kQueued, std::to_string(number)) : Format(kRefused, why);
    }
    if (m.verb == kState)
        return Format(kState, handler.LastJob().Format());
    if (m.verb == kWindow)
        return Format(kWindow, handler.WindowState());
    if (m.verb == kFolder)
    {
        if (m.argument.size() > kMaxTextBytes)
            return Format(kError, "the folder is longer than " + std::to_string(kMaxTextBytes) + " bytes");
        return handler.SetProjectFolder(m.argument) ? std::string(kFolder) : Format(kError, "no folder kept");
    }
    if (m.verb == kQuit)
    {
        handler.Quit();
        return kBye;
    }
    return Format(kError, "unknown request " + Clip(m.verb, 64));
}

void CadHostServer::Run()
{
    std::vector<int> clients;
    for (;;)
    {
        std::vector<pollfd> fds;
        fds.push_back({m_wake[0], POLLIN, 0});
        for (const auto& listener : m_listeners)
            fds.push_back({listener->Fd(), POLLIN, 0});
        for (int fd : clients)
            fds.push_back({fd, POLLIN, 0});
        if (::poll(fds.data(), fds.size(), -1) < 0)
        {
            if (errno == EINTR)
                continue;
            break;
        }
        if (fds[0].revents)
            break;
        for (std::size_t i = 0; i < m_listeners.size(); ++i)
        {
            if (!fds[1 + i].revents)
                continue;
            const int fd = m_listeners[i]->Accept(-1, false);
            if (fd < 0)
                continue;
            ucred peer{};
            socklen_t size = sizeof peer;
            if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0 || peer.uid != m_allowedUid)
            {
                ::close(fd);
                continue;
            }
            clients.push_back(fd);
        }
        const std::size_t first = 1 + m_listeners.size();
        std::vector<int> kept;
        for (std::size_t i = 0; i < clients.size(); ++i)
        {
            const int fd = clients[i];
            if (i + first >= fds.size() || !fds[i + first].revents)
            {
                kept.push_back(fd);
                continue;
            }
            std::vector<unsigned char> request;
            const auto got = KoPipeSocket::ReceiveMessage(fd, request, false, -1);
            if (got == KoPipeSocket::ReceiveResult::Message)
            {
                const std::string reply = Answer(m_handler, std::string(request.begin(), request.end()));
                // Never waits: a reply is small, and the one to QUIT must go out
                // even when the host is already stopping this thread.
                if (KoPipeSocket::SendMessage(fd, reply.data(), reply.size(), false, -1))
                {
                    kept.push_back(fd);
                    continue;
                }
            }
            else if (got == KoPipeSocket::ReceiveResult::Failed && errno == EAGAIN)
            {
                kept.push_back(fd);
                continue;
            }
            ::close(fd);
        }
        clients.swap(kept);
    }
    for (int fd : clients)
        ::close(fd);
}

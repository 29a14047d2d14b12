#include "KoPipeSocket.h"

#include <CString.h>
#include <RuntimeFolder.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>

namespace
{
constexpr unsigned char kMarker = 0x4B;

std::string Fnv1aHex(const std::string& text)
{
    std::uint64_t h = 1469598103934665603ull;
    for (unsigned char c : text)
    {
        h ^= c;
        h *= 1099511628211ull;
    }
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(h));
    return hex;
}

bool FillAddress(const std::string& path, sockaddr_un& address)
{
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    if (path.empty() || path.size() >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return true;
}

// Waits until fd is ready for `events`; false when cancelFd became readable
// first or the wait failed.
bool WaitFor(int fd, short events, int cancelFd)
{
    pollfd fds[2] = {{fd, events, 0}, {cancelFd, POLLIN, 0}};
    const nfds_t count = cancelFd >= 0 ? 2 : 1;
    for (;;)
    {
        const int n = ::poll(fds, count, -1);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (count == 2 && (fds[1].revents & POLLIN))
            return false;
        if (fds[0].revents)
            return true;
    }
}

std::mutex g_listenersMutex;
std::map<std::string, std::weak_ptr<KoPipeSocket::Listener>> g_listeners;
}

namespace KoPipeSocket
{
std::string SocketPath(const CString& pipeName)
{
    std::wstring name = pipeName.str();
    static const std::wstring prefix = L"\\\\.\\pipe\\";
    if (name.size() >= prefix.size())
    {
        std::wstring head = name.substr(0, prefix.size());
        for (wchar_t& c : head)
            c = static_cast<wchar_t>(c >= L'A' && c <= L'Z' ? c - L'A' + L'a' : c);
        if (head == prefix)
            name.erase(0, prefix.size());
    }
    if (name.empty())
        return std::string();
    const std::string folder = RuntimeFolder::Path();
    if (folder.empty())
        return std::string();
    const std::string utf8 = CString(name).ToUtf8();
    std::string path = folder + "/" + RuntimeFolder::SafeFileName(utf8) + ".pipe";
    if (path.size() >= sizeof(sockaddr_un::sun_path))
        path = folder + "/" + RuntimeFolder::SafeFileName(utf8.substr(0, 16)) + "-" + Fnv1aHex(utf8) + ".pipe";
    if (path.size() >= sizeof(sockaddr_un::sun_path))
        path = folder + "/" + Fnv1aHex(utf8) + ".pipe";
    return path;
}

std::shared_ptr<Listener> Listener::Acquire(const std::string& path)
{
    sockaddr_un address;
    if (!FillAddress(path, address))
        return nullptr;
    std::lock_guard lock(g_listenersMutex);
    if (auto existing = g_listeners[path].lock())
        return existing;

    const int fd = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return nullptr;
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
    {
        // A socket file nobody listens on is left from an ended process.
        const int probe = Connect(path);
        if (probe >= 0 || errno != ECONNREFUSED)
        {
            if (probe >= 0)
                ::close(probe);
            ::close(fd);
            return nullptr;
        }
        struct stat st{};
        if (::lstat(path.c_str(), &st) != 0 || !S_ISSOCK(st.st_mode) || ::unlink(path.c_str()) != 0 ||
            ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        {
            ::close(fd);
            return nullptr;
        }
    }
    if (::listen(fd, SOMAXCONN) != 0)
    {
        ::close(fd);
        ::unlink(path.c_str());
        return nullptr;
    }
    std::shared_ptr<Listener> listener(new Listener(path, fd));
    g_listeners[path] = listener;
    return listener;
}

Listener::~Listener()
{
    std::lock_guard lock(g_listenersMutex);
    ::unlink(m_path.c_str());
    ::close(m_fd);
    auto it = g_listeners.find(m_path);
    if (it != g_listeners.end() && it->second.expired())
        g_listeners.erase(it);
}

int Listener::Accept(int cancelFd, bool blocking) const
{
    for (;;)
    {
        if (blocking && !WaitFor(m_fd, POLLIN, cancelFd))
            return -1;
        const int fd = ::accept4(m_fd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd >= 0)
            return fd;
        if (!blocking)
            return -1;
        // Another instance took the client first, or it gave up already.
        if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR && errno != ECONNABORTED)
            return -1;
    }
}

int Connect(const std::string& path)
{
    sockaddr_un address;
    if (!FillAddress(path, address))
    {
        errno = ENOENT;
        return -1;
    }
    // Non-blocking, so a server whose queue of waiting clients is full
    // refuses at once (EAGAIN) instead of holding the caller.
    const int fd = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return -1;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
    {
        const int error = errno;
        ::close(fd);
        errno = error;
        return -1;
    }
    return fd;
}

bool SendMessage(int fd, const void* data, std::size_t size, bool blocking, int cancelFd)
{
    std::vector<unsigned char> wire(size + 1);
    wire[0] = kMarker;
    if (size)
        std::memcpy(wire.data() + 1, data, size);
    for (;;)
    {
        if (blocking && !WaitFor(fd, POLLOUT, cancelFd))
            return false;
        const ssize_t n = ::send(fd, wire.data(), wire.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n == static_cast<ssize_t>(wire.size()))
            return true;
        if (n < 0 && (errno == EINTR || (blocking && (errno == EAGAIN || errno == EWOULDBLOCK))))
            continue;
        return false;
    }
}

ReceiveResult ReceiveMessage(int fd, std::vector<unsigned char>& message, bool blocking, int cancelFd)
{
    for (;;)
    {
        if (blocking && !WaitFor(fd, POLLIN, cancelFd))
            return ReceiveResult::Failed;
        // The full length of the next message, without taking it.
        unsigned char first = 0;
        const ssize_t length = ::recv(fd, &first, 1, MSG_PEEK | MSG_TRUNC | MSG_DONTWAIT);
        if (length < 0 && (errno == EINTR || (blocking && (errno == EAGAIN || errno == EWOULDBLOCK))))
            continue;
        if (length < 0)
            return errno == ECONNRESET ? ReceiveResult::Closed : ReceiveResult::Failed;
        if (length == 0)
            return ReceiveResult::Closed;
        std::vector<unsigned char> wire(static_cast<std::size_t>(length));
        const ssize_t n = ::recv(fd, wire.data(), wire.size(), MSG_DONTWAIT);
        if (n != length || wire[0] != kMarker)
            return ReceiveResult::Failed;
        message.assign(wire.begin() + 1, wire.end());
        return ReceiveResult::Message;
    }
}
}

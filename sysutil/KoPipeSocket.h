#pragma once
// Message-mode named pipes over Unix-domain SOCK_SEQPACKET sockets, which
// keep message boundaries. A pipe name such as "\\.\pipe\Name" becomes the
// socket <dir>/Name.pipe in a private folder ($XDG_RUNTIME_DIR/boxgirder or
// /tmp/boxgirder-<uid>); characters unsafe in a file name are escaped, so no
// name reaches another folder.
//
// On the wire every message is one marker byte followed by the payload, so
// that an empty message differs from the peer closing its end.
#include <memory>
#include <string>
#include <vector>

class CString;

namespace KoPipeSocket
{
// Socket path of a pipe name; empty when the name is empty or no private
// folder can be had.
std::string SocketPath(const CString& pipeName);

// The listening socket of one pipe path, shared by every server instance of
// the name in this process; closed and its file removed with the last user.
class Listener
{
public:
    // The listener of a path, bound on first use; null when the path is
    // served by another process or the socket cannot be made.
    static std::shared_ptr<Listener> Acquire(const std::string& path);
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    // Waits for a client (blocking) or takes one already waiting; -1 when
    // there is none, cancelFd (if >= 0) became readable first or accepting
    // failed. The connected socket is close-on-exec.
    int Accept(int cancelFd, bool blocking) const;
    // The listening socket, for a caller that waits on several at once.
    int Fd() const { return m_fd; }

private:
    Listener(std::string path, int fd) : m_path(std::move(path)), m_fd(fd) {}
    std::string m_path;
    int m_fd;
};

// Connected socket to a served path, -1 (errno set) when nothing serves it
// or its queue of waiting clients is full; never waits.
int Connect(const std::string& path);

// Sends one message; false when the peer is gone, the socket would block
// (non-blocking mode) or cancelFd became readable first.
bool SendMessage(int fd, const void* data, std::size_t size, bool blocking, int cancelFd);

enum class ReceiveResult
{
    Message, // message holds the payload (possibly empty)
    Closed,  // the peer closed its end
    Failed   // error, cancelled, or nothing to read in non-blocking mode
};
ReceiveResult ReceiveMessage(int fd, std::vector<unsigned char>& message, bool blocking, int cancelFd);
}

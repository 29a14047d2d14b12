#pragma once
// The automation channel of a running CAD host, as GirderDesk and the host
// program speak it.
//
// Transport: a message-mode socket (KoPipeSocket, in the user's private 0700
// runtime folder) named after the host's program identifier: the plain one
// ("AutoCAD.Application") and the one with its release's suffix
// ("AutoCAD.Application.23"). A host serves both; when another host serves
// a name already, it serves the names still free. No socket of a name: no
// host of that name runs. The host answers only peers of its own user
// (SO_PEERCRED); another user's connection is closed at once.
//
// Messages are UTF-8 text: a verb, then one blank and the argument when there
// is one. Every request gets one reply, in order; a host that has not
// replied within kReplyTimeoutMs is taken as not running.
//
//   request            reply
//   PING               PONG                       (the alive test)
//   VERSION            VERSION <text>             ("23.1", "2024.0" ...)
//   DOCUMENT           DOCUMENT <name> | NODOCUMENT
//   SEND <text>        QUEUED <n> | REFUSED <why> (command text: a command
//                                                  name and the answers to
//                                                  its prompts, blank-separated)
//   SAVE <path>        QUEUED <n> | REFUSED <why> (the drawing as DXF)
//   FOLDER <path>      FOLDER                     (the project's folder,
//                                                  where the host's Open and
//                                                  Save As start)
//   STATE              STATE NONE | STATE RUNNING <n> | STATE ENDED <n>
//                      | STATE FAILED <n> <host's text>
//                                                 (the last queued job)
//   QUIT               BYE                        (the host ends after the
//                                                  queued jobs, removing its
//                                                  sockets)
//   anything else      ERROR <why>
//
// A request holding a NUL byte is refused (REFUSED for SEND and SAVE, else
// ERROR), as is a SEND, SAVE or FOLDER whose argument is longer than kMaxTextBytes;
// a reply is at most kMaxReplyBytes long (a longer host text is cut), so
// every reply fits one message.
//
// Jobs (SEND and SAVE) run one after the other in the order received, on the
// host's command thread; n numbers them from 1.
#include <cstddef>
#include <string>

namespace CadHostChannel
{
inline constexpr int kReplyTimeoutMs = 3000;
// The longest argument of SEND and SAVE (a command text, a path), in bytes.
inline constexpr std::size_t kMaxTextBytes = 4096;
// The longest reply, in bytes.
inline constexpr std::size_t kMaxReplyBytes = 8192;

inline constexpr const char* kPing = "PING";
inline constexpr const char* kPong = "PONG";
inline constexpr const char* kVersion = "VERSION";
inline constexpr const char* kDocument = "DOCUMENT";
inline constexpr const char* kNoDocument = "NODOCUMENT";
inline constexpr const char* kSend = "SEND";
inline constexpr const char* kSave = "SAVE";
inline constexpr const char* kQueued = "QUEUED";
inline constexpr const char* kRefused = "REFUSED";
inline constexpr const char* kState = "STATE";
inline constexpr const char* kFolder = "FOLDER";
inline constexpr const char* kQuit = "QUIT";
inline constexpr const char* kBye = "BYE";
// Whether the host's window is on screen: "WINDOW 0", or "WINDOW 1 X Y W H"
// with the screen rectangle of its drawing area.
inline constexpr const char* kWindow = "WINDOW";
inline constexpr const char* kError = "ERROR";

struct Message
{
    std::string verb;
    std::string argument;
};

std::string Format(const std::string& verb, const std::string& argument = std::string());
// The verb up to the first blank, the argument after it (unchanged).
Message Parse(const std::string& text);
// The text cut to at most max bytes, never inside a UTF-8 character.
std::string Clip(const std::string& text, std::size_t max);

// The state of the last queued job.
struct JobState
{
    enum State
    {
        None,    // nothing queued yet
        Running, // queued or running
        Ended,
        Failed
    };
    State state = None;
    int number = 0;
    std::string text; // the host's message when failed

    std::string Format() const;                                    // the argument of a STATE reply
    // False when malformed or the number is not an int from 1.
    static bool Parse(const std::string& argument, JobState& out);
};

// The socket path of a program identifier; empty when it has none.
std::string SocketPath(const std::string& programId);
} // namespace CadHostChannel

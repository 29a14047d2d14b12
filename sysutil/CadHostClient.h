#pragma once
// GirderDesk's end of the automation channel (CadHostChannel.h): one
// connection to a running host. Any request that fails or times out drops
// the connection, as a host that no longer answers is not running.
#include "CadHostChannel.h"

#include <string>

class CadHostClient
{
public:
    CadHostClient() = default;
    ~CadHostClient();
    CadHostClient(const CadHostClient&) = delete;
    CadHostClient& operator=(const CadHostClient&) = delete;
    CadHostClient(CadHostClient&& other) noexcept;
    CadHostClient& operator=(CadHostClient&& other) noexcept;

    // Connects to the host serving the identifier and tests it is alive;
    // false when none runs (or it does not answer).
    bool Attach(const std::string& programId, int timeoutMs = CadHostChannel::kReplyTimeoutMs);
    bool IsAttached() const { return m_fd >= 0; }
    void Detach();

    // The alive test.
    bool Ping();
    // False when the host did not answer.
    bool Version(std::string& text);
    // False when the host did not answer; hasDocument tells whether it has one.
    bool ActiveDocument(bool& hasDocument, std::string& name);
    // The job's number, 0 when refused (why) or not answered.
    int SendCommand(const std::string& text, std::string* why = nullptr);
    int Save(const std::string& path, std::string* why = nullptr);
    bool LastJob(CadHostChannel::JobState& state);
    bool Quit();
    // False when the host did not answer or knows no window; the drawing
    // area's screen rectangle (x, y, width, height) when asked and shown.
    bool WindowShown(bool& shown, int* area = nullptr);
    // Tells the host the project's folder; false when it did not take it.
    bool SetProjectFolder(const std::string& folder);

    // One request and its reply; false (detached) on failure or time-out.
    bool Request(const std::string& request, CadHostChannel::Message& reply);

private:
    int Queue(const char* verb, const std::string& argument, std::string* why);

    int m_fd = -1;
    int m_timeoutMs = CadHostChannel::kReplyTimeoutMs;
};

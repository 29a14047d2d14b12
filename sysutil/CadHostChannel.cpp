#include "CadHostChannel.h"

#include "KoPipeSocket.h"

#include <CString.h>

#include <charconv>

namespace CadHostChannel
{
std::string Format(const std::string& verb, const std::string& argument)
{
    return argument.empty() ? verb : verb + " " + argument;
}

Message Parse(const std::string& text)
{
    const std::size_t blank = text.find(' ');
    if (blank == std::string::npos)
        return {text, std::string()};
    return {text.substr(0, blank), text.substr(blank + 1)};
}

std::string Clip(const std::string& text, std::size_t max)
{
    if (text.size() <= max)
        return text;
    std::size_t end = max;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return text.substr(0, end);
}

std::string JobState::Format() const
{
    switch (state)
    {
    case Running:
        return "RUNNING " + std::to_string(number);
    case Ended:
        return "ENDED " + std::to_string(number);
    case Failed:
        return text.empty() ? "FAILED " + std::to_string(number) : "FAILED " + std::to_string(number) + " " + text;
    default:
        return "NONE";
    }
}

bool JobState::Parse(const std::string& argument, JobState& out)
{
    const Message m = CadHostChannel::Parse(argument);
    JobState s;
    if (m.verb == "NONE")
    {
        out = s;
        return m.argument.empty();
    }
    if (m.verb == "RUNNING")
        s.state = Running;
    else if (m.verb == "ENDED")
        s.state = Ended;
    else if (m.verb == "FAILED")
        s.state = Failed;
    else
        return false;
    const Message rest = CadHostChannel::Parse(m.argument);
    const char* first = rest.verb.data();
    const char* last = first + rest.verb.size();
    int number = 0;
    const auto [end, error] = std::from_chars(first, last, number);
    if (rest.verb.empty() || error != std::errc() || end != last || number < 1)
        return false;
    s.number = number;
    s.text = rest.argument;
    out = s;
    return true;
}

std::string SocketPath(const std::string& programId)
{
    if (programId.empty())
        return std::string();
    return KoPipeSocket::SocketPath(CString::FromUtf8("cadhost." + programId));
}
} // namespace CadHostChannel

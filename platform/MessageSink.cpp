#include "MessageSink.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace
{
// Answers of each button set, in button order.
std::vector<int> Buttons(UINT type)
{
    switch (type & MB_TYPEMASK)
    {
    case MB_OKCANCEL: return {IDOK, IDCANCEL};
    case MB_ABORTRETRYIGNORE: return {IDABORT, IDRETRY, IDIGNORE};
    case MB_YESNOCANCEL: return {IDYES, IDNO, IDCANCEL};
    case MB_YESNO: return {IDYES, IDNO};
    case MB_RETRYCANCEL: return {IDRETRY, IDCANCEL};
    default: return {IDOK};
    }
}

CConsoleMessageSink& BuiltInSink()
{
    static CConsoleMessageSink sink;
    return sink;
}

std::atomic<CMessageSink*> g_sink{nullptr};
std::mutex g_titleMutex;
CString g_title = L"Box girder";
}

int CMessageSink::DefaultAnswer(UINT type)
{
    const std::vector<int> buttons = Buttons(type);
    const size_t index = (type & MB_DEFMASK) >> 8;
    return buttons[index < buttons.size() ? index : 0];
}

bool CMessageSink::IsAnswerOf(UINT type, int answer)
{
    for (int b : Buttons(type))
        if (b == answer)
            return true;
    return false;
}

int CConsoleMessageSink::Show(const CString& text, const CString& title, UINT type)
{
    const int answer = IsAnswerOf(type, m_presetAnswer) ? m_presetAnswer : DefaultAnswer(type);
    std::fprintf(stderr, "[%s] %s\n", title.ToUtf8().c_str(), text.ToUtf8().c_str());
    std::fflush(stderr);
    return answer;
}

int CRecordingMessageSink::Show(const CString& text, const CString& title, UINT type)
{
    int answer = DefaultAnswer(type);
    if (!m_answers.empty())
    {
        answer = m_answers.front();
        m_answers.pop_front();
    }
    m_messages.push_back({text, title, type, answer});
    return answer;
}

CMessageSink& GetMessageSink()
{
    CMessageSink* sink = g_sink.load();
    return sink ? *sink : BuiltInSink();
}

CMessageSink* SetMessageSink(CMessageSink* sink)
{
    return g_sink.exchange(sink);
}

void SetMessageBoxTitle(const CString& title)
{
    std::lock_guard<std::mutex> lock(g_titleMutex);
    g_title = title;
}

CString GetMessageBoxTitle()
{
    std::lock_guard<std::mutex> lock(g_titleMutex);
    return g_title;
}

int ShowMessageBox(const CString& text, const CString& title, UINT type)
{
    return GetMessageSink().Show(text, title, type);
}

int AfxMessageBox(const CString& text, UINT type)
{
    return ShowMessageBox(text, GetMessageBoxTitle(), type);
}

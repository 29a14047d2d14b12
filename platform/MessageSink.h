#pragma once
// Where message boxes go: text, title, buttons and icon in, the pressed
// button out. The console sink prints and answers from a preset; the
// recording sink keeps every message for tests; the GUI installs its own.
#include "CString.h"
#include "WinTypes.h"

#include <deque>
#include <vector>

// Buttons (low four bits of the type).
inline constexpr UINT MB_OK = 0x0;
inline constexpr UINT MB_OKCANCEL = 0x1;
inline constexpr UINT MB_ABORTRETRYIGNORE = 0x2;
inline constexpr UINT MB_YESNOCANCEL = 0x3;
inline constexpr UINT MB_YESNO = 0x4;
inline constexpr UINT MB_RETRYCANCEL = 0x5;
inline constexpr UINT MB_TYPEMASK = 0xF;
// Icons.
inline constexpr UINT MB_ICONHAND = 0x10;
inline constexpr UINT MB_ICONERROR = 0x10;
inline constexpr UINT MB_ICONSTOP = 0x10;
inline constexpr UINT MB_ICONQUESTION = 0x20;
inline constexpr UINT MB_ICONEXCLAMATION = 0x30;
inline constexpr UINT MB_ICONWARNING = 0x30;
inline constexpr UINT MB_ICONASTERISK = 0x40;
inline constexpr UINT MB_ICONINFORMATION = 0x40;
inline constexpr UINT MB_ICONMASK = 0xF0;
// Default button.
inline constexpr UINT MB_DEFBUTTON1 = 0x000;
inline constexpr UINT MB_DEFBUTTON2 = 0x100;
inline constexpr UINT MB_DEFBUTTON3 = 0x200;
inline constexpr UINT MB_DEFMASK = 0xF00;
inline constexpr UINT MB_APPLMODAL = 0x0000;
inline constexpr UINT MB_SYSTEMMODAL = 0x1000;
inline constexpr UINT MB_TASKMODAL = 0x2000;
inline constexpr UINT MB_TOPMOST = 0x40000;

// Answers.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDABORT = 3;
inline constexpr int IDRETRY = 4;
inline constexpr int IDIGNORE = 5;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

class CMessageSink
{
public:
    virtual ~CMessageSink() = default;
    // Shows the message and returns the ID of the chosen button (IDOK...).
    virtual int Show(const CString& text, const CString& title, UINT type) = 0;

    // The button the type names as default (MB_DEFBUTTONn), as an answer.
    static int DefaultAnswer(UINT type);
    // Whether the answer is one of the type's buttons.
    static bool IsAnswerOf(UINT type, int answer);
};

// Prints "[title] text" to stderr and answers the preset answer when it is
// one of the buttons, else the default button.
class CConsoleMessageSink : public CMessageSink
{
public:
    explicit CConsoleMessageSink(int presetAnswer = 0) : m_presetAnswer(presetAnswer) {}
    int Show(const CString& text, const CString& title, UINT type) override;
    void SetPresetAnswer(int answer) { m_presetAnswer = answer; }

private:
    int m_presetAnswer = 0;
};

// Keeps every message; answers from a queue (then the default button).
class CRecordingMessageSink : public CMessageSink
{
public:
    struct Message
    {
        CString text;
        CString title;
        UINT type = 0;
        int answer = 0;
    };

    int Show(const CString& text, const CString& title, UINT type) override;
    void QueueAnswer(int answer) { m_answers.push_back(answer); }

    const std::vector<Message>& Messages() const { return m_messages; }
    void Clear() { m_messages.clear(); }

private:
    std::vector<Message> m_messages;
    std::deque<int> m_answers;
};

// The process-wide sink (a built-in console sink until one is installed).
// SetMessageSink returns the sink installed before (nullptr for the built-in
// one); passing nullptr reinstalls the built-in console sink. The caller
// keeps ownership and must outlive its installation.
CMessageSink& GetMessageSink();
CMessageSink* SetMessageSink(CMessageSink* sink);

// Installs a sink for the lifetime of the object (tests).
class CScopedMessageSink
{
public:
    explicit CScopedMessageSink(CMessageSink& sink) : m_previous(SetMessageSink(&sink)) {}
    ~CScopedMessageSink() { SetMessageSink(m_previous); }
    CScopedMessageSink(const CScopedMessageSink&) = delete;
    CScopedMessageSink& operator=(const CScopedMessageSink&) = delete;

private:
    CMessageSink* m_previous;
};

// Title used by AfxMessageBox (the application's name).
void SetMessageBoxTitle(const CString& title);
CString GetMessageBoxTitle();

// Shows through the current sink.
int ShowMessageBox(const CString& text, const CString& title, UINT type = MB_OK);
int AfxMessageBox(const CString& text, UINT type = MB_OK);

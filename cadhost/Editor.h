#pragma once
// The host's command line: prompts are answered from a queue of words (the
// words that follow a command on the host's command line or in a script),
// then from an interactive source when one is set, else input is cancelled.
// Output goes to a text sink (standard output in the host program).
#include "Geometry.h"

#include <CString.h>

#include <cstdio>
#include <deque>
#include <functional>
#include <optional>

namespace cadhost {

// Result codes of the input functions.
inline constexpr int kRtNorm = 5100;   // a value was entered
inline constexpr int kRtNone = 5000;   // empty input (Enter)
inline constexpr int kRtCan = -5002;   // cancelled
inline constexpr int kRtError = -5001;

// Words that cancel the running command when given as an answer.
bool isCancelWord(const CString& word);

class Editor
{
public:
    using LineSource = std::function<std::optional<CString>(const CString& prompt)>;
    using TextSink = std::function<void(const CString& text)>;

    // Answers for the next prompts, in order; "" is an empty answer (Enter).
    void queueInput(const CString& word) { m_queue.push_back(word); }
    std::deque<CString>& pendingInput() { return m_queue; }
    // Asked when the queue is empty; without one, input is cancelled.
    void setInteractiveSource(LineSource source) { m_interactive = std::move(source); }
    void setOutput(TextSink sink) { m_output = std::move(sink); }

    // Command-line printing.
    void print(const CString& text);
    // A message a command gives for what it could not draw: printed, and kept
    // for the command's result.
    void printError(const CString& text);
    // The error messages printed since the last call, cleared by reading.
    CString takeErrors();
    const CString& transcript() const { return m_transcript; }

    // Keywords (blank separated) for the next input only.
    void initGet(int flags, const CString& keywords);
    // Asks a keyword of the list given to initGet: the answer may be the keyword
    // or its leading part (its capitals, such as "N" for "No"), in any case. An
    // unknown or ambiguous answer is asked again. Empty input gives kRtNone.
    int getKword(const CString& prompt, CString& result);
    // A text; blanks allowed or not (without, an answer ends at its first blank).
    int getString(bool allowBlanks, const CString& prompt, CString& result);
    // Numbers and points; a keyword list set by initGet is accepted as well.
    int getInt(const CString& prompt, int& value);
    int getReal(const CString& prompt, double& value);
    int getPoint(const Point3* base, const CString& prompt, Point3& point);

    // The scripted answer that a prompt refused during the running command (then
    // cancelled), cleared by reading; "" when none was refused.
    CString takeRefusedAnswer();

    // Progress meter on the terminal (written to the given stream, if any).
    void setProgressStream(std::FILE* stream) { m_progressStream = stream; }
    int setProgressMeter(const CString& caption, int minPos, int maxPos);
    int setProgressMeterPos(int pos);
    void restoreStatusBar();
    int progressPosition() const { return m_progressPos; }
    bool isProgressActive() const { return m_progressActive; }

private:
    // Next answer; nullopt means cancel.
    std::optional<CString> nextAnswer(const CString& prompt);
    // The prompt loop of the number and point questions: asks until `accept`
    // takes the trimmed answer (kRtNorm), printing `complaint` after each refusal;
    // an empty answer gives kRtNone, a cancel kRtCan. A refused answer from the
    // queue gets one more try with the next queued word only when that word is
    // accepted; otherwise the word stays queued (it is the next command) and the
    // prompt is cancelled, with the refused answer kept for takeRefusedAnswer().
    int askWord(const CString& prompt, const wchar_t* complaint, const std::function<bool(const CString&)>& accept);
    bool matchKeyword(const CString& answer, CString& keyword) const;

    std::deque<CString> m_queue;
    LineSource m_interactive;
    TextSink m_output;
    CString m_transcript;
    CString m_keywords;
    CString m_refusedAnswer;
    CString m_errors;
    std::FILE* m_progressStream = nullptr;
    CString m_progressCaption;
    int m_progressMin = 0;
    int m_progressMax = 0;
    int m_progressPos = 0;
    bool m_progressActive = false;
};

} // namespace cadhost

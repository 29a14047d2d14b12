#pragma once
// Interactive input on the host's command line (numbers within a range,
// keywords, texts, points) and printing on it.
//
// Range kind of the numeric input: tens digit the lower bound, units digit the
// upper bound, each 0 none, 1 open, 2 closed; only 0, 1, 2, 10, 11, 12, 20, 21
// and 22 are valid.
#include <CString.h>

class CKmPoint3d;

class CKdGetInput
{
public:
    CKdGetInput() = default;
    ~CKdGetInput() = default;
    CKdGetInput& operator=(const CKdGetInput&) { return *this; }

    // 1 with a value in range in `value` (which holds the default on entry); 0 on
    // cancel or an invalid range kind. A value out of range is asked again.
    static int GetInputIValue(const wchar_t* prompt, int& value, int type, int min, int max);
    static int GetInputDValue(const wchar_t* prompt, double& value, int type, double min, double max);
    // One of the blank-separated keywords; `index` is the default's position on
    // entry and the chosen one's on return. 1 on an answer, 0 on cancel.
    static int GetInputKey(const CString& prompt, const CString& keywords, int& index);
    static int GetInputString(const wchar_t* prompt, CString& value, int blanksAllowed);
    static void Print2CmdLine(const CString& text, bool newline);
    // A message about what the command could not draw: on the command line,
    // and the command's result in the host (it ends reporting errors).
    static void PrintError(const CString& text);
    static bool GetPoint(CKmPoint3d& point, const wchar_t* prompt, const CKmPoint3d* base);

    // The range text of a kind ("***%s[0,10)***" filled in); false for an invalid kind.
    static bool GetRangeText(int type, const CString& prompt, const CString& min, const CString& max, CString& text);
};

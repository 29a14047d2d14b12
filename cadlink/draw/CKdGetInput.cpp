#include "CKdGetInput.h"

#include "CKmPoint3d.h"
#include "CKmStringOperator.h"

#include "Editor.h"
#include "HostApplication.h"

namespace {

cadhost::Editor& editor()
{
    return cadhost::host().editor();
}

// Checks a value against a range kind (valid kinds only).
template <class T>
bool inRange(T v, int type, T min, T max)
{
    const int lower = type / 10;
    const int upper = type % 10;
    if ((lower == 1 && !(v > min)) || (lower == 2 && !(v >= min)))
        return false;
    if ((upper == 1 && !(v < max)) || (upper == 2 && !(v <= max)))
        return false;
    return true;
}

// Asks until a value in range or cancel; `ask` runs the host input on a work value.
template <class T, class Ask>
int askInRange(T& value, int type, T min, T max, const CString& rangeText, Ask ask)
{
    for (;;) {
        T work = value;
        if (ask(work) == cadhost::kRtCan)
            return 0;
        if (inRange(work, type, min, max)) {
            value = work;
            return 1;
        }
        editor().print(rangeText);
    }
}

CString realText(double v)
{
    return CKmStringOperator::GetRealString(v, -7);
}

} // namespace

bool CKdGetInput::GetRangeText(int type, const CString& prompt, const CString& min, const CString& max, CString& text)
{
    switch (type) {
    case 0:
        text.Format(L"***%s(－∞,＋∞)***", prompt);
        return true;
    case 1:
        text.Format(L"***%s(－∞,%s)***", prompt, max);
        return true;
    case 2:
        text.Format(L"***%s(－∞,%s]***", prompt, max);
        return true;
    case 10:
        text.Format(L"***%s(%s,＋∞)***", prompt, min);
        return true;
    case 11:
        text.Format(L"***%s(%s,%s)***", prompt, min, max);
        return true;
    case 12:
        text.Format(L"***%s(%s,%s]***", prompt, min, max);
        return true;
    case 20:
        text.Format(L"***%s[%s,＋∞)***", prompt, min);
        return true;
    case 21:
        text.Format(L"***%s[%s,%s)***", prompt, min, max);
        return true;
    case 22:
        text.Format(L"***%s[%s,%s]***", prompt, min, max);
        return true;
    default:
        return false;
    }
}

int CKdGetInput::GetInputIValue(const wchar_t* prompt, int& value, int type, int min, int max)
{
    CString minText, maxText, rangeText;
    minText.Format(L"%d", min);
    maxText.Format(L"%d", max);
    if (!GetRangeText(type, prompt, minText, maxText, rangeText))
        return 0;
    CString ask;
    ask.Format(L"\n%s<%d>:", prompt, value);
    return askInRange(value, type, min, max, rangeText, [&](int& work) { return editor().getInt(ask, work); });
}

int CKdGetInput::GetInputDValue(const wchar_t* prompt, double& value, int type, double min, double max)
{
    CString rangeText;
    if (!GetRangeText(type, prompt, realText(min), realText(max), rangeText))
        return 0;
    CString ask;
    ask.Format(L"\n%s<%s>:", prompt, realText(value));
    return askInRange(value, type, min, max, rangeText, [&](double& work) { return editor().getReal(ask, work); });
}

int CKdGetInput::GetInputKey(const CString& prompt, const CString& keywords, int& index)
{
    editor().initGet(0, keywords);
    if (index < 0)
        index = 0;

    // The default keyword: drop the first `index` words (clamped at the last one).
    CString rest = keywords;
    for (int removed = 0; removed < index; ++removed) {
        const int blank = rest.Find(L' ');
        if (blank < 0) {
            index = removed;
            break;
        }
        rest = rest.Mid(blank + 1);
    }
    const int blank = rest.Find(L' ');
    const CString defaultKeyword = blank < 0 ? rest : rest.Left(blank);

    // The default shown: the abbreviation of the option at `index` in "[a(A)/b(B)]".
    const int close = prompt.Find(L']');
    CString options = close < 0 ? CString() : prompt.Left(close);
    const int open = options.Find(L'[');
    options = options.Mid(open + 1);
    for (int removed = 0; removed < index; ++removed) {
        const int slash = options.Find(L'/');
        if (slash < 0) {
            index = removed;
            break;
        }
        options = options.Mid(slash + 1);
    }
    const int paren = options.Find(L'(');
    options = options.Mid(paren + 1);
    const int closeParen = options.Find(L')');
    const CString shown = closeParen < 0 ? CString() : options.Left(closeParen);

    CString ask;
    ask.Format(L"\n%s<%s>:", prompt, shown);
    CString answer;
    if (editor().getKword(ask, answer) == cadhost::kRtCan)
        return 0;
    const CString chosen = answer.IsEmpty() ? defaultKeyword : answer;
    const int at = keywords.Find(chosen.GetString());
    int blanks = 0;
    for (int i = 0; i < at; ++i)
        blanks += keywords[i] == L' ' ? 1 : 0;
    index = at < 0 ? 0 : blanks;
    return 1;
}

int CKdGetInput::GetInputString(const wchar_t* prompt, CString& value, int blanksAllowed)
{
    CString ask;
    if (value.IsEmpty())
        ask.Format(L"\n%s<>:", prompt);
    else
        ask.Format(L"\n%s<%s>:", prompt, value);
    CString answer;
    if (editor().getString(blanksAllowed != 0, ask, answer) != cadhost::kRtNorm)
        return 0;
    if (!answer.IsEmpty())
        value = answer;
    return 1;
}

void CKdGetInput::Print2CmdLine(const CString& text, bool newline)
{
    editor().print(text);
    if (newline)
        editor().print(L"\n");
}

void CKdGetInput::PrintError(const CString& text)
{
    editor().printError(text);
}

bool CKdGetInput::GetPoint(CKmPoint3d& point, const wchar_t* prompt, const CKmPoint3d* base)
{
    cadhost::Point3 basePoint;
    if (base)
        basePoint = {base->x, base->y, base->z};
    cadhost::Point3 picked;
    if (editor().getPoint(base ? &basePoint : nullptr, prompt, picked) != cadhost::kRtNorm)
        return false;
    point = CKmPoint3d(picked.x, picked.y, picked.z);
    return true;
}

#include "Editor.h"

#include <NumberText.h>

#include <cwchar>
#include <cwctype>
#include <string>
#include <vector>

namespace cadhost {

namespace {

std::vector<CString> words(const CString& list)
{
    std::vector<CString> out;
    int start = 0;
    for (CString w = list.Tokenize(L" ", start); start >= 0; w = list.Tokenize(L" ", start))
        out.push_back(w);
    return out;
}

CString upper(CString s)
{
    s.MakeUpper();
    return s;
}

// The capitals of a keyword ("N" for "No", "LT" for "LType"); the whole word
// when it has none.
CString abbreviation(const CString& keyword)
{
    std::wstring caps;
    for (wchar_t c : keyword.str())
        if (std::iswupper(static_cast<wint_t>(c)) || std::iswdigit(static_cast<wint_t>(c)))
            caps.push_back(c);
    return caps.empty() ? keyword : CString(caps);
}

} // namespace

bool isCancelWord(const CString& word)
{
    return word == L"^C" || word.CompareNoCase(L"*Cancel*") == 0 || word == L"\x1b";
}

void Editor::print(const CString& text)
{
    m_transcript += text;
    if (m_output)
        m_output(text);
}

void Editor::printError(const CString& text)
{
    print(text);
    m_errors += text;
}

CString Editor::takeErrors()
{
    CString errors;
    std::swap(errors, m_errors);
    return errors;
}

void Editor::initGet(int, const CString& keywords)
{
    m_keywords = keywords;
}

std::optional<CString> Editor::nextAnswer(const CString& prompt)
{
    print(prompt);
    std::optional<CString> answer;
    if (!m_queue.empty()) {
        answer = m_queue.front();
        m_queue.pop_front();
        print(*answer + L"\n");
    } else if (m_interactive) {
        answer = m_interactive(prompt);
        if (!answer)
            print(L"\n");
    } else {
        print(L"*Cancel*\n");
    }
    if (answer && isCancelWord(*answer))
        answer.reset();
    return answer;
}

bool Editor::matchKeyword(const CString& answer, CString& keyword) const
{
    const CString a = upper(answer);
    std::vector<CString> hits;
    for (const CString& k : words(m_keywords)) {
        const CString u = upper(k);
        if (u == a || upper(abbreviation(k)) == a) {
            keyword = k;
            return true;
        }
        if (u.Left(a.GetLength()) == a)
            hits.push_back(k);
    }
    if (hits.size() == 1) {
        keyword = hits.front();
        return true;
    }
    return false;
}

int Editor::getKword(const CString& prompt, CString& result)
{
    const CString keywords = m_keywords;
    CString keyword;
    const int status = askWord(prompt, L"Invalid option keyword.\n", [&](const CString& word) {
        if (matchKeyword(word, keyword))
            return true;
        m_keywords = keywords;
        return false;
    });
    if (status == kRtNorm)
        result = keyword;
    else if (status == kRtNone)
        result.Empty();
    return status;
}

int Editor::getString(bool allowBlanks, const CString& prompt, CString& result)
{
    m_keywords.Empty();
    const auto answer = nextAnswer(prompt);
    if (!answer)
        return kRtCan;
    CString text = *answer;
    if (!allowBlanks) {
        const int blank = text.Find(L' ');
        if (blank >= 0)
            text = text.Left(blank);
    }
    result = text;
    return kRtNorm;
}

CString Editor::takeRefusedAnswer()
{
    CString refused = m_refusedAnswer;
    m_refusedAnswer.Empty();
    return refused;
}

int Editor::askWord(const CString& prompt, const wchar_t* complaint, const std::function<bool(const CString&)>& accept)
{
    for (;;) {
        const bool scripted = !m_queue.empty();
        const auto answer = nextAnswer(prompt);
        if (!answer) {
            m_keywords.Empty();
            return kRtCan;
        }
        CString word = *answer;
        word.Trim();
        if (word.IsEmpty()) {
            m_keywords.Empty();
            return kRtNone;
        }
        if (accept(word)) {
            m_keywords.Empty();
            return kRtNorm;
        }
        print(complaint);
        if (scripted) {
            CString next = m_queue.empty() ? CString() : m_queue.front();
            next.Trim();
            if (next.IsEmpty() || isCancelWord(next) || !accept(next)) {
                m_refusedAnswer = word;
                m_keywords.Empty();
                return kRtCan;
            }
        }
    }
}

int Editor::getInt(const CString& prompt, int& value)
{
    return askWord(prompt, L"Requires an integer between -32768 and 32767.\n", [&value](const CString& word) {
        wchar_t* end = nullptr;
        const long v = std::wcstol(word.GetString(), &end, 10);
        if (!(end && *end == 0 && v >= -32768 && v <= 32767))
            return false;
        value = static_cast<int>(v);
        return true;
    });
}

int Editor::getReal(const CString& prompt, double& value)
{
    return askWord(prompt, L"Requires a number.\n", [&value](const CString& word) {
        const NumberText::CLocaleScope cLocale;  // "1.5" whatever the user's locale
        wchar_t* end = nullptr;
        const double v = std::wcstod(word.GetString(), &end);
        if (!(end && *end == 0))
            return false;
        value = v;
        return true;
    });
}

int Editor::getPoint(const Point3* base, const CString& prompt, Point3& point)
{
    return askWord(prompt, L"Invalid point.\n", [base, &point](const CString& word) {
        // "x,y[,z]", or "@dx,dy[,dz]" relative to the base point.
        const bool relative = word[0] == L'@';
        const std::wstring text = relative ? word.Mid(1).str() : word.str();
        double v[3] = {0, 0, 0};
        int n = 0;
        const NumberText::CLocaleScope cLocale;
        const wchar_t* p = text.c_str();
        while (*p && n < 3) {
            wchar_t* end = nullptr;
            v[n++] = std::wcstod(p, &end);
            if (end == p)
                return false;
            p = end;
            if (*p == L',')
                ++p;
            else if (*p)
                return false;
        }
        if (n < 2 || *p != 0)
            return false;
        point = {v[0], v[1], v[2]};
        if (relative && base)
            point = point + *base;
        return true;
    });
}

int Editor::setProgressMeter(const CString& caption, int minPos, int maxPos)
{
    if (maxPos < minPos)
        return -1;
    m_progressCaption = caption;
    m_progressMin = minPos;
    m_progressMax = maxPos;
    m_progressPos = minPos;
    m_progressActive = true;
    setProgressMeterPos(minPos);
    return 0;
}

int Editor::setProgressMeterPos(int pos)
{
    if (!m_progressActive)
        return -1;
    m_progressPos = pos < m_progressMin ? m_progressMin : (pos > m_progressMax ? m_progressMax : pos);
    if (m_progressStream) {
        const int span = m_progressMax - m_progressMin;
        const int percent = span > 0 ? (m_progressPos - m_progressMin) * 100 / span : 100;
        const int filled = percent / 5;
        std::string bar(static_cast<size_t>(filled), '#');
        bar.append(static_cast<size_t>(20 - filled), '.');
        std::fprintf(m_progressStream, "\r%s [%s] %3d%%", m_progressCaption.ToUtf8().c_str(), bar.c_str(), percent);
        std::fflush(m_progressStream);
    }
    return 0;
}

void Editor::restoreStatusBar()
{
    if (m_progressActive && m_progressStream) {
        std::fputc('\n', m_progressStream);
        std::fflush(m_progressStream);
    }
    m_progressActive = false;
}

} // namespace cadhost

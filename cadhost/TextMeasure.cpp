#include "TextMeasure.h"

#include <CString.h>
#include <NumberText.h>

#include <algorithm>
#include <cmath>
#include <cwchar>

namespace cadhost {

double charAdvance(wchar_t c)
{
    const unsigned u = static_cast<unsigned>(c);
    const bool halfWidthForm = u >= 0xFF61 && u <= 0xFFDC;
    const bool wide = u >= 0x2E80 && !halfWidthForm && !(u >= 0xFFF0 && u <= 0xFFFF);
    return wide ? kWideAdvance : kNarrowAdvance;
}

namespace {

// Calls f(ch) for each shown character of a single-line text.
template <class F>
void forEachShown(const std::wstring& s, F f)
{
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == L'%' && i + 2 < s.size() && s[i + 1] == L'%') {
            const wchar_t k = s[i + 2];
            switch (k) {
            case L'd': case L'D': f(L'\u00B0'); i += 2; continue;
            case L'c': case L'C': f(L'\u2205'); i += 2; continue;
            case L'p': case L'P': f(L'\u00B1'); i += 2; continue;
            case L'%': f(L'%'); i += 2; continue;
            case L'u': case L'U': case L'o': case L'O': i += 2; continue;
            default: break;
            }
        }
        f(s[i]);
    }
}

struct Run
{
    std::wstring text;
    double factor = 1.0;
};

// Splits multi-line contents into paragraphs of runs with their width factors.
std::vector<std::vector<Run>> parseMText(const std::wstring& s, double baseFactor)
{
    std::vector<std::vector<Run>> paras(1);
    std::vector<double> stack;
    double factor = baseFactor;
    auto put = [&](wchar_t c) {
        auto& runs = paras.back();
        if (runs.empty() || runs.back().factor != factor)
            runs.push_back({L"", factor});
        runs.back().text.push_back(c);
    };
    for (size_t i = 0; i < s.size(); ++i) {
        const wchar_t c = s[i];
        if (c == L'{') {
            stack.push_back(factor);
            continue;
        }
        if (c == L'}') {
            if (!stack.empty()) {
                factor = stack.back();
                stack.pop_back();
            }
            continue;
        }
        if (c != L'\\' || i + 1 >= s.size()) {
            put(c);
            continue;
        }
        const wchar_t k = s[++i];
        switch (k) {
        case L'P': paras.emplace_back(); break;
        case L'~': put(L' '); break;
        case L'\\': case L'{': case L'}': put(k); break;
        case L'L': case L'l': case L'O': case L'o': case L'K': case L'k': break;
        case L'W': {
            const size_t end = s.find(L';', i);
            if (end == std::wstring::npos) { i = s.size(); break; }
            const double f = NumberText::LeadingReal(s.substr(i + 1, end - i - 1).c_str());
            if (f > 0.0)
                factor = f;
            i = end;
            break;
        }
        case L'S': {
            // Stacked text shows the longer of its two parts.
            const size_t end = s.find(L';', i);
            if (end == std::wstring::npos) { i = s.size(); break; }
            std::wstring body = s.substr(i + 1, end - i - 1);
            const size_t sep = body.find_first_of(L"^/#");
            std::wstring a = sep == std::wstring::npos ? body : body.substr(0, sep);
            std::wstring b = sep == std::wstring::npos ? L"" : body.substr(sep + 1);
            for (wchar_t ch : (a.size() >= b.size() ? a : b))
                put(ch);
            i = end;
            break;
        }
        default: {
            // \H, \f, \F, \C, \A, \Q, \T ... carry a value up to ";".
            const size_t end = s.find(L';', i);
            i = end == std::wstring::npos ? s.size() : end;
            break;
        }
        }
    }
    return paras;
}

double runWidth(const std::wstring& text, double height, double factor)
{
    double w = 0.0;
    forEachShown(text, [&](wchar_t ch) { w += charAdvance(ch); });
    return w * height * factor;
}

} // namespace

double textWidth(const CString& text, double height, double widthFactor)
{
    return runWidth(text.str(), height, widthFactor);
}

CString expandTextCodes(const CString& text)
{
    std::wstring out;
    forEachShown(text.str(), [&](wchar_t ch) { out.push_back(ch); });
    return CString(out);
}

MTextSize measureMText(const CString& contents, double height, double widthFactor, double wrapWidth)
{
    MTextSize size;
    for (const auto& para : parseMText(contents.str(), widthFactor)) {
        double line = 0.0;
        int lines = 1;
        for (const Run& run : para) {
            // %%d and its kin count as the one character they show.
            forEachShown(run.text, [&](wchar_t ch) {
                const double adv = charAdvance(ch) * height * run.factor;
                if (wrapWidth > 0.0 && line > 0.0 && line + adv > wrapWidth) {
                    size.width = std::max(size.width, line);
                    line = 0.0;
                    ++lines;
                }
                line += adv;
            });
        }
        size.width = std::max(size.width, line);
        size.lines += lines;
    }
    size.height = size.lines > 0 ? height + (size.lines - 1) * height * kMTextLinePitch : 0.0;
    return size;
}

std::vector<MTextLine> mtextShownLines(const CString& contents, double baseFactor)
{
    std::vector<MTextLine> lines;
    for (const auto& para : parseMText(contents.str(), baseFactor)) {
        std::wstring line;
        double plain = 0.0, narrowed = 0.0;
        for (const Run& run : para) {
            line += run.text;
            for (wchar_t ch : run.text) {
                plain += charAdvance(ch);
                narrowed += charAdvance(ch) * run.factor;
            }
        }
        lines.push_back({expandTextCodes(CString(line)), plain > 0.0 ? narrowed / plain : baseFactor});
    }
    return lines;
}

std::vector<CString> mtextPlainLines(const CString& contents)
{
    std::vector<CString> lines;
    for (MTextLine& line : mtextShownLines(contents, 1.0))
        lines.push_back(std::move(line.text));
    return lines;
}

} // namespace cadhost

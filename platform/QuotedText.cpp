#include "QuotedText.h"

CString QuotedText(const CString& text)
{
    std::wstring shown = text.str();
    if (shown.size() > static_cast<std::size_t>(kQuotedTextMost))
    {
        shown.resize(kQuotedTextMost - 1);
        shown += L'…';
    }
    for (wchar_t& c : shown)
        if (c == L'\n' || c == L'\r' || c == L'\t')
            c = L' ';
    return CString(shown);
}

#include "KxSegmentExpression.h"

#include "KoNumberText.h"

KxSegmentExpressionResult ExpandSegmentExpression(const CString& text, int maxCount, std::vector<double>& lengths)
{
    lengths.clear();
    CString compact = text;
    compact.Remove(L' ');
    compact.Remove(L'\t');
    if (compact.IsEmpty())
        return KxSegmentExpressionResult::Empty;

    const std::wstring& all = compact.str();
    size_t start = 0;
    for (;;)
    {
        const size_t plus = all.find(L'+', start);
        const std::wstring term = all.substr(start, plus == std::wstring::npos ? std::wstring::npos : plus - start);
        const size_t star = term.find(L'*');
        if (star == std::wstring::npos)
        {
            if (static_cast<int>(lengths.size()) >= maxCount)
            {
                lengths.clear();
                return KxSegmentExpressionResult::TooMany;
            }
            double length = 0;
            if (!ReadNumberText(term.c_str(), length))
            {
                lengths.clear();
                return KxSegmentExpressionResult::Invalid;
            }
            lengths.push_back(length);
        }
        else
        {
            int repeat = 0;
            double length = 0;
            if (!ReadIntegerText(term.substr(0, star).c_str(), repeat) ||
                !ReadNumberText(term.substr(star + 1).c_str(), length))
            {
                lengths.clear();
                return KxSegmentExpressionResult::Invalid;
            }
            if (repeat > 0)
            {
                if (repeat > maxCount - static_cast<int>(lengths.size()))
                {
                    lengths.clear();
                    return KxSegmentExpressionResult::TooMany;
                }
                lengths.insert(lengths.end(), static_cast<size_t>(repeat), length);
            }
        }
        if (plus == std::wstring::npos)
            break;
        start = plus + 1;
    }
    return KxSegmentExpressionResult::Ok;
}

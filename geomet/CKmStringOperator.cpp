#include "CKmStringOperator.h"

#include "NumberText.h"
#include "WinCrt.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace
{
const wchar_t kDelimiters[] = L" ,;\t\n";

bool OnlyZeros(const std::wstring& digits)
{
    return digits.find_first_not_of(L"0.") == std::wstring::npos;
}

// A term, group or formula wrapped in one pair of parentheses loses them.
void StripParens(std::wstring& t)
{
    if (t.size() >= 2 && t.front() == L'(' && t.back() == L')')
        t = t.substr(1, t.size() - 2);
}

void ReplaceAll(std::wstring& text, const std::wstring& from, const std::wstring& to)
{
    for (size_t pos = text.find(from); pos != std::wstring::npos; pos = text.find(from, pos + to.size()))
        text.replace(pos, from.size(), to);
}

std::wstring Placeholder(int k)
{
    return L"[A" + std::to_wstring(k) + L"]";
}

int ParseFormula(CArray<double, double>& out, std::wstring text)
{
    text.erase(std::remove(text.begin(), text.end(), L' '), text.end());
    const size_t whole = text.size();
    StripParens(text);
    std::vector<std::wstring> groups;
    for (size_t close = text.find(L')'); close != std::wstring::npos; close = text.find(L')'))
    {
        const size_t open = text.rfind(L'(', close);
        if (open == std::wstring::npos)
            return 0;
        groups.push_back(text.substr(open, close - open + 1));
        text.replace(open, close - open + 1, Placeholder(static_cast<int>(groups.size())));
    }
    std::vector<std::wstring> terms;
    size_t from = 0;
    while (true)
    {
        const size_t plus = text.find(L'+', from);
        terms.push_back(text.substr(from, plus == std::wstring::npos ? std::wstring::npos : plus - from));
        if (plus == std::wstring::npos)
            break;
        from = plus + 1;
    }
    for (const std::wstring& t : terms)
        if (t.empty())
            return 0;
    for (std::wstring& t : terms)
    {
        for (int k = static_cast<int>(groups.size()); k >= 1; --k)
            ReplaceAll(t, Placeholder(k), groups[k - 1]);
        StripParens(t);
    }
    for (std::wstring t : terms)
    {
        const size_t star = t.find(L'*');
        int repeat = 1;
        if (star != std::wstring::npos)
        {
            const size_t paren = t.find(L'(');
            if (paren != std::wstring::npos && paren < star)
                return 0;
            repeat = _wtoi(t.substr(0, star).c_str());
            t = t.substr(star + 1);
        }
        StripParens(t);
        if (t.find(L'+') == std::wstring::npos && t.find(L'*') == std::wstring::npos)
        {
            const double v = _wtof(t.c_str());
            for (int i = 0; i < repeat; ++i)
                out.Add(v);
        }
        else
        {
            // A term that does not get shorter (such as "(1+2)3") cannot be
            // expanded: malformed, rather than recursing without end.
            if (t.size() >= whole)
                return 0;
            CArray<double, double> inner;
            if (ParseFormula(inner, t) == 0)
                return 0;
            for (int i = 0; i < repeat; ++i)
                out.Append(inner);
        }
    }
    return out.GetSize();
}

// One group of four digits (1..9999) with the units 千百十; a zero between
// written digits is read 零. tenAlone drops the 一 of 十 (10 to 19).
std::wstring Section(int v, bool zeroFirst, bool tenAlone)
{
    static const wchar_t* const digits = L"零一二三四五六七八九";
    static const wchar_t* const units[4] = {L"千", L"百", L"十", L""};
    static const int values[4] = {1000, 100, 10, 1};
    std::wstring text;
    bool pendingZero = zeroFirst;
    for (int i = 0; i < 4; ++i)
    {
        const int d = (v / values[i]) % 10;
        if (d == 0)
        {
            if (!text.empty())
                pendingZero = true;
            continue;
        }
        if (pendingZero)
            text += L"零";
        pendingZero = false;
        if (!(tenAlone && i == 2 && d == 1))
            text += digits[d];
        text += units[i];
    }
    return text;
}
}

CString CKmStringOperator::GetRealString(double x, int decimals)
{
    const int k = decimals < 0 ? -decimals : decimals;
    const std::string fixed = NumberText::RealToFixed(x, k);
    std::wstring text(fixed.begin(), fixed.end());
    if (!text.empty() && text[0] == L'-' && OnlyZeros(text.substr(1)))
        text.erase(0, 1);
    if (decimals < 0 && text.find(L'.') != std::wstring::npos)
    {
        while (!text.empty() && text.back() == L'0')
            text.pop_back();
        while (!text.empty() && text.back() == L'.')
            text.pop_back();
    }
    return CString(text);
}

CString CKmStringOperator::GetIntString(int n, int width)
{
    const std::wstring digits = std::to_wstring(n);
    const std::wstring text = L"00000000" + digits;
    const size_t keep = std::min(text.size(), static_cast<size_t>(std::max<int>(static_cast<int>(digits.size()), width)));
    return CString(text.substr(text.size() - keep));
}

int CKmStringOperator::SplitStringByDelimiter(CStringArray& out, const CString& text)
{
    const std::wstring& s = text.str();
    size_t pos = 0;
    while (pos < s.size())
    {
        const size_t start = s.find_first_not_of(kDelimiters, pos);
        if (start == std::wstring::npos)
            break;
        const size_t end = s.find_first_of(kDelimiters, start);
        out.Add(CString(s.substr(start, end == std::wstring::npos ? std::wstring::npos : end - start)));
        pos = end == std::wstring::npos ? s.size() : end;
    }
    return out.GetSize();
}

int CKmStringOperator::GetChildStringCountInString(const CString& text, const CString& part)
{
    if (part.IsEmpty())
        return -1;
    int count = 0;
    for (int pos = text.Find(part.GetString(), 0); pos >= 0; pos = text.Find(part.GetString(), pos + part.GetLength()))
        ++count;
    if (count > 0)
        return count;
    CString trimmed = text;
    trimmed.Trim();
    return trimmed.IsEmpty() ? -1 : 0;
}

int CKmStringOperator::GetRealListByFormula(CArray<double, double>& out, const CString& formula)
{
    return ParseFormula(out, formula.str());
}

CString CKmStringOperator::GetScaleFormula(CString formula, double factor)
{
    if (formula.FindOneOf(L"-/[]") >= 0)
        return CString(L"*输入表达式有误(含有非法字符“-”或“/”或“[”或“]”)，请检查!");
    CString result;
    while (!formula.IsEmpty())
    {
        const int p = formula.Find(L'+');
        const int o = formula.Find(L'(');
        const int s = formula.Find(L'*');
        const int c = formula.Find(L')');
        if (s >= 0 && (p == -1 || s < p))
        {
            result += formula.Left(s + 1);
            formula = formula.Mid(s + 1);
        }
        else if (o >= 0 && (p == -1 || o < p))
        {
            formula = formula.Mid(o + 1);
            result += L'(';
        }
        else if (c >= 0 && (p == -1 || c < p))
        {
            if (c > 0)
                result += GetRealString(_wtof(formula.Left(c).GetString()) * factor, -3);
            result += L')';
            formula = formula.Mid(c + 1);
        }
        else if (p >= 0)
        {
            const double v = _wtof(formula.Left(p).GetString()) * factor;
            if (v != 0)
                result += GetRealString(v, -3);
            result += L'+';
            formula = formula.Mid(p + 1);
        }
        else
        {
            result += GetRealString(_wtof(formula.GetString()) * factor, -3);
            formula.Empty();
        }
    }
    return result;
}

CString CKmStringOperator::GetStationString(double station, const CString& prefix, int decimals)
{
    const double a = std::fabs(station);
    long long km = static_cast<long long>(a / 1000);
    const double m = a - 1000.0 * km;
    int w = static_cast<int>(m);
    const auto metres = [](int v) {
        const std::wstring t = L"000" + std::to_wstring(v);
        return t.substr(t.size() - 3);
    };
    std::wstring metreText = metres(w);
    std::wstring fraction = GetRealString(m - w, decimals).str();
    if (!fraction.empty() && fraction[0] == L'1')
    {
        ++w;
        if (w == 1000)
        {
            w = 0;
            ++km;
        }
        metreText = metres(w);
    }
    if (!fraction.empty())
        fraction.erase(0, 1);
    CString text;
    text.Format(station < 0 ? L"-%sK%d+%s%s" : L"%sK%d+%s%s", prefix, km, metreText.c_str(), fraction.c_str());
    return text;
}

CString CKmStringOperator::GetIntergerListString(const CArray<int, int>& values, const CString& prefix,
                                                 const CString& suffix)
{
    if (values.IsEmpty())
        return CString();
    std::vector<int> v(values.begin(), values.end());
    std::stable_sort(v.begin(), v.end());
    CString text;
    text.Format(L"%s%d%s", prefix, v[0], suffix);
    int k = 0;
    for (size_t i = 0; i + 1 < v.size(); ++i)
    {
        const int b = v[i];
        const int c = v[i + 1];
        if (static_cast<long long>(c) == static_cast<long long>(b) + 1)
        {
            ++k;
            continue;
        }
        if (k >= 2)
            text.AppendFormat(L"~%s%d%s、%s%d%s", prefix, b, suffix, prefix, c, suffix);
        else if (k == 1)
            text.AppendFormat(L"、%s%d%s、%s%d%s", prefix, b, suffix, prefix, c, suffix);
        else
            text.AppendFormat(L"、%s%d%s", prefix, c, suffix);
        k = 0;
    }
    if (k >= 2)
        text.AppendFormat(L"~%s%d%s", prefix, v.back(), suffix);
    else if (k == 1)
        text.AppendFormat(L"、%s%d%s", prefix, v.back(), suffix);
    return text;
}

CString CKmStringOperator::DigitalToRome(int n)
{
    if (n < 1 || n > 39)
        return CString();
    std::wstring text;
    for (int value = 10; value >= 1; --value)
        while (n >= value)
        {
            text += static_cast<wchar_t>(0x2160 + value - 1);
            n -= value;
        }
    return CString(text);
}

CString CKmStringOperator::DigitalToChinese(int n)
{
    if (n < 1 || n > 1000000000)
        return CString();
    if (n == 1000000000)
        return CString(L"十亿");
    const int yi = n / 100000000;
    const int wan = (n / 10000) % 10000;
    const int ge = n % 10000;
    const bool tenAlone = n < 20;
    std::wstring text;
    if (yi)
        text += Section(yi, false, false) + L"亿";
    if (wan)
        text += Section(wan, !text.empty() && wan < 1000, false) + L"万";
    else if (!text.empty() && ge)
        text += L"零";
    if (ge)
    {
        const bool zeroFirst = !text.empty() && ge < 1000 && text.back() != L'零';
        text += Section(ge, zeroFirst, tenAlone);
    }
    return CString(text);
}

char CKmStringOperator::DigitalToLetter(int n, int upper)
{
    if (n < 0 || n > 25)
        return ' ';
    return static_cast<char>((upper ? 'A' : 'a') + n);
}

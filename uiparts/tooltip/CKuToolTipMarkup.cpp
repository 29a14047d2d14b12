// The mark-up text of the rich tooltip: one renderer for the measuring pass
// (which records each line's width and height) and the drawing pass (which
// aligns and places with those records).
#include "CKuToolTip.h"

#include <algorithm>
#include <cwchar>
#include <cwctype>
#include <string>

namespace
{
int MulDiv(int a, int b, int c)
{
    return c == 0 ? -1 : static_cast<int>((static_cast<long long>(a) * b + (c / 2)) / c);
}

bool IsControl(wchar_t c)
{
    return c == 9 || c == 10 || c == 13;
}

// Reads the tag text at index and advances it.
class KuTagScanner
{
public:
    explicit KuTagScanner(const std::wstring& text) : m_text(text) {}

    bool AtEnd(std::size_t i) const { return i >= m_text.size(); }

    // The tag name (after the optional closing slash).
    std::wstring GetNameOfTag(std::size_t& i, bool& closing) const
    {
        while (!AtEnd(i) && m_text[i] == L' ')
            ++i;
        closing = !AtEnd(i) && m_text[i] == L'/';
        if (closing)
            ++i;
        std::wstring name;
        for (; !AtEnd(i); ++i)
        {
            const wchar_t c = m_text[i];
            if (c == L' ' || c == L'=' || c == L'>')
                break;
            if (!IsControl(c))
                name.push_back(c);
        }
        return name;
    }

    // The value after "="; empty when another character comes first.
    std::wstring GetStringValue(std::size_t& i) const
    {
        for (; !AtEnd(i); ++i)
        {
            const wchar_t c = m_text[i];
            if (IsControl(c) || c == L' ')
                continue;
            if (c != L'=')
                return {};
            ++i;
            break;
        }
        std::wstring value;
        for (; !AtEnd(i); ++i)
        {
            const wchar_t c = m_text[i];
            if (c == L' ')
            {
                ++i;
                break;
            }
            if (c == L'>')
                break;
            if (!IsControl(c))
                value.push_back(c);
        }
        return value;
    }

    // A property name and its value; an empty name when none is left.
    std::wstring GetPropertiesOfTag(std::size_t& i, std::wstring& value) const
    {
        while (!AtEnd(i) && (m_text[i] == L' ' || IsControl(m_text[i])))
            ++i;
        std::wstring name;
        for (; !AtEnd(i); ++i)
        {
            const wchar_t c = m_text[i];
            if (c == L' ' || c == L'=' || c == L'>')
                break;
            name.push_back(c);
        }
        value = name.empty() && (AtEnd(i) || m_text[i] == L'>') ? std::wstring() : GetStringValue(i);
        return name;
    }

    // Past the next ">", tab or line feed; false when the text ends first.
    bool SearchEndOfTag(std::size_t& i) const
    {
        for (; !AtEnd(i); ++i)
        {
            const wchar_t c = m_text[i];
            if (c == L'>' || c == 9 || c == 10)
            {
                ++i;
                return true;
            }
        }
        return false;
    }

private:
    const std::wstring& m_text;
};

UINT GetUIntValue(const std::wstring& value, UINT defaultValue)
{
    if (value.empty())
        return defaultValue;
    return static_cast<UINT>(std::wcstoul(value.c_str(), nullptr, 0));
}

bool NameIs(const std::wstring& name, const wchar_t* tag)
{
    std::size_t i = 0;
    for (; i < name.size() && tag[i]; ++i)
        if (std::towlower(name[i]) != std::towlower(tag[i]))
            return false;
    return i == name.size() && !tag[i];
}

enum class Align
{
    Left,
    Centre,
    Right
};
} // namespace

CSize CKuToolTip::PrintTitleString(CKuDC& dc, CRect rect, const CString& markup, BOOL measure)
{
    if (measure)
        m_lineWidths.clear(), m_lineHeights.clear();
    const std::wstring& text = markup.str();
    if (text.empty())
        return CSize(0, 0);

    const LOGFONTW previous = dc.GetFont();
    LOGFONTW font = m_baseFont;
    dc.SelectFont(font);
    const KuTextMetrics metrics = dc.GetTextMetrics();
    const int H0 = metrics.height, A = metrics.aveCharWidth;
    const int W = rect.Width();
    int x = rect.left, y = rect.top;
    std::size_t line = 0;
    auto measuredHeight = [&](std::size_t n)
    { return n < m_lineHeights.size() ? static_cast<int>(m_lineHeights[n]) : H0; };
    auto measuredWidth = [&](std::size_t n) { return n < m_lineWidths.size() ? static_cast<int>(m_lineWidths[n]) : 0; };
    int lineHeight = measure ? H0 : measuredHeight(0);
    Align align = Align::Left;
    bool lineStart = true;
    int maxWidth = 0;
    std::vector<int> percents;

    auto place = [&]
    {
        if (measure || !lineStart)
            return;
        const int Wl = measuredWidth(line);
        if (align == Align::Centre && Wl <= W)
            x = rect.left + (W - Wl) / 2;
        else if (align == Align::Right && Wl <= W)
            x = rect.right - Wl;
        lineStart = false;
    };
    auto lineEnd = [&](UINT count)
    {
        if (measure)
        {
            m_lineWidths.push_back(static_cast<UINT>(x - rect.left));
            maxWidth = std::max(maxWidth, x - rect.left);
            m_lineHeights.push_back(static_cast<UINT>(lineHeight));
        }
        y += static_cast<int>(count) * (measure ? lineHeight : measuredHeight(line));
        ++line;
        x = rect.left;
        lineHeight = measure ? H0 : measuredHeight(line);
        lineStart = true;
    };
    auto tab = [&](UINT count)
    {
        const int T = 4 * A;
        if (T <= 0)
            return;
        const int d = x - rect.left;
        if (d % T != 0)
        {
            x = rect.left + (d / T + 1) * T;
            --count;
        }
        x += static_cast<int>(count) * T;
    };
    auto image = [&](CSize size)
    {
        if (measure)
            lineHeight = std::max<int>(lineHeight, size.cy);
        x += size.cx;
    };
    auto setFont = [&] { dc.SelectFont(font); };

    KuTagScanner scan(text);
    std::size_t i = 0;
    bool finalLineEnd = true;
    while (i < text.size())
    {
        std::wstring run;
        while (i < text.size())
        {
            const wchar_t c = text[i];
            if (c == 13)
            {
                ++i;
                continue;
            }
            if (c == L'<')
            {
                if (i + 1 == text.size())
                {
                    run.push_back(c);
                    ++i;
                    continue;
                }
                if (text[i + 1] == L'<')
                {
                    run.push_back(c);
                    i += 2;
                    continue;
                }
                break;
            }
            if (c == 9 || c == 10)
                break;
            run.push_back(c);
            ++i;
        }
        if (!run.empty())
        {
            const CString part(run);
            const CSize extent = dc.GetTextExtent(part);
            if (measure)
                lineHeight = std::max<int>(lineHeight, extent.cy);
            else
            {
                place();
                dc.TextOut(x, y + lineHeight - H0, part);
            }
            x += extent.cx;
        }
        if (i >= text.size())
            break;
        if (text[i] == 9 || text[i] == 10)
        {
            const bool isTab = text[i] == 9;
            ++i;
            if (isTab)
                tab(1);
            else
                lineEnd(1);
            continue;
        }

        ++i; // the "<"
        bool closing = false;
        const std::wstring name = scan.GetNameOfTag(i, closing);
        const bool takesValue = NameIs(name, L"br") || NameIs(name, L"t") || NameIs(name, L"ct") ||
                                NameIs(name, L"cti") || NameIs(name, L"cb") || NameIs(name, L"cbi") ||
                                NameIs(name, L"hr") || NameIs(name, L"img") || NameIs(name, L"ilst") ||
                                NameIs(name, L"icon") || NameIs(name, L"bmp");
        const std::wstring value = takesValue ? scan.GetStringValue(i) : std::wstring();
        const int propertyCount = NameIs(name, L"bmp") ? 3 : (NameIs(name, L"img") || NameIs(name, L"icon")) ? 2 : 0;
        int cx = 0, cy = 0;
        bool useMask = false;
        COLORREF mask = RGB(255, 0, 255);
        for (int p = 0; p < propertyCount; ++p)
        {
            std::wstring propertyValue;
            const std::wstring property = scan.GetPropertiesOfTag(i, propertyValue);
            if (NameIs(property, L"cx"))
                cx = static_cast<int>(GetUIntValue(propertyValue, 0));
            else if (NameIs(property, L"cy"))
                cy = static_cast<int>(GetUIntValue(propertyValue, 0));
            else if (NameIs(property, L"mask"))
                useMask = true, mask = GetUIntValue(propertyValue, RGB(255, 0, 255));
        }
        if (!scan.SearchEndOfTag(i))
            finalLineEnd = false;

        if (NameIs(name, L"b"))
        {
            font.lfWeight = closing ? m_baseFont.lfWeight : std::min<LONG>(2 * m_baseFont.lfWeight, 900);
            setFont();
        }
        else if (NameIs(name, L"i"))
            font.lfItalic = closing ? 0 : 1, setFont();
        else if (NameIs(name, L"u"))
            font.lfUnderline = closing ? 0 : 1, setFont();
        else if (NameIs(name, L"s"))
            font.lfStrikeOut = closing ? 0 : 1, setFont();
        else if (NameIs(name, L"br"))
            lineEnd(std::max<UINT>(GetUIntValue(value, 1), 1));
        else if (NameIs(name, L"t"))
            tab(std::max<UINT>(GetUIntValue(value, 1), 1));
        else if (NameIs(name, L"ct"))
        {
            if (!measure)
                dc.SetTextColor(GetUIntValue(value, m_colors[KTC_FOREGROUND]));
        }
        else if (NameIs(name, L"cti"))
        {
            const UINT index = GetUIntValue(value, KTC_FOREGROUND);
            if (!measure && index < KTC_COUNT)
                dc.SetTextColor(m_colors[index]);
        }
        else if (NameIs(name, L"cb") || NameIs(name, L"cbi"))
        {
            COLORREF colour = m_colors[KTC_BK_BEGIN];
            bool valid = true;
            if (NameIs(name, L"cb"))
                colour = GetUIntValue(value, m_colors[KTC_BK_BEGIN]);
            else
            {
                const UINT index = GetUIntValue(value, KTC_BK_BEGIN);
                valid = index < KTC_COUNT;
                if (valid)
                    colour = m_colors[index];
            }
            if (!measure && valid)
            {
                dc.SetBkColor(colour);
                dc.SetBkOpaque(!closing);
            }
        }
        else if (NameIs(name, L"al") || NameIs(name, L"al_l"))
            align = Align::Left;
        else if (NameIs(name, L"al_c"))
        {
            if (!measure)
                align = Align::Centre;
        }
        else if (NameIs(name, L"al_r"))
        {
            if (!measure)
                align = Align::Right;
        }
        else if (NameIs(name, L"hr"))
        {
            const bool percent = !value.empty() && value.back() == L'%';
            const int amount = static_cast<int>(GetUIntValue(percent ? value.substr(0, value.size() - 1) : value, 100));
            if (measure)
            {
                if (percent)
                {
                    if (percents.size() <= line)
                        percents.resize(line + 1, 0);
                    percents[line] += amount;
                }
                else
                    x += amount;
            }
            else
            {
                const int width = percent ? MulDiv(W, amount, 100) : amount;
                DrawHorzLine(dc, x, x + width, y + measuredHeight(line) / 2);
                x += width;
            }
        }
        else if (NameIs(name, L"img") || NameIs(name, L"ilst") || NameIs(name, L"icon") || NameIs(name, L"bmp"))
        {
            place();
            const CPoint pt(x, y);
            const int height = measure ? lineHeight : measuredHeight(line);
            CSize size;
            if (NameIs(name, L"img"))
                size = DrawResource(CString(value), dc, pt, height, CSize(cx, cy), measure);
            else if (NameIs(name, L"ilst"))
                size = DrawIconFromImageList(dc, pt, m_imageList.imageSize, static_cast<int>(GetUIntValue(value, 0)),
                                             measure);
            else if (NameIs(name, L"icon"))
            {
                const UINT id = GetUIntValue(value, 0);
                size = id ? DrawIcon(dc, pt, height, id, CSize(cx, cy), measure) : CSize(0, 0);
            }
            else
            {
                const UINT id = GetUIntValue(value, 0);
                size = id ? DrawBitmap(dc, pt, height, id, useMask, mask, CSize(cx, cy), measure) : CSize(0, 0);
            }
            image(size);
        }
    }
    if (finalLineEnd)
        lineEnd(1);

    if (measure)
        for (std::size_t n = 0; n < percents.size() && n < m_lineWidths.size(); ++n)
            if (percents[n] != 0)
                m_lineWidths[n] += static_cast<UINT>(MulDiv(percents[n], maxWidth, 100));
    dc.SelectFont(previous);
    return CSize(measure ? maxWidth : 0, y - rect.top);
}

CSize CKuToolTip::DrawIcon(CKuDC& dc, CPoint pt, int lineHeight, UINT id, CSize size, BOOL measure)
{
    HICON icon = GetIconFromResources(id, size);
    if (!icon)
        return CSize(0, 0);
    const CSize shown = GetSizeIcon(icon);
    if (!measure)
        dc.DrawIcon(icon, CPoint(pt.x, pt.y + lineHeight - shown.cy), shown);
    return shown;
}

CSize CKuToolTip::DrawBitmap(CKuDC& dc, CPoint pt, int lineHeight, UINT id, BOOL useMask, COLORREF mask, CSize size,
                             BOOL measure)
{
    HBITMAP bitmap = GetBitmapFromResources(id);
    if (!bitmap)
        return CSize(0, 0);
    const CSize own = m_link->GetBitmapSize(bitmap);
    const CSize shown(size.cx ? size.cx : own.cx, size.cy ? size.cy : own.cy);
    if (!measure)
    {
        const int top = pt.y + lineHeight - shown.cy;
        dc.DrawBitmap(bitmap, CRect(0, 0, own.cx, own.cy), CRect(pt.x, top, pt.x + shown.cx, top + shown.cy),
                      useMask != 0, mask);
    }
    return shown;
}

CSize CKuToolTip::DrawIconFromImageList(CKuDC& dc, CPoint pt, CSize size, int index, BOOL measure)
{
    if (!m_imageList.bitmap || index < 0 || index >= m_imageList.count)
        return CSize(0, 0);
    if (!measure)
    {
        const CSize cell = m_imageList.imageSize;
        dc.DrawBitmap(m_imageList.bitmap, CRect(index * cell.cx, 0, (index + 1) * cell.cx, cell.cy),
                      CRect(pt.x, pt.y, pt.x + size.cx, pt.y + size.cy), true, m_imageList.mask);
    }
    return size;
}

CSize CKuToolTip::DrawResource(const CString& name, CKuDC& dc, CPoint pt, int lineHeight, CSize size, BOOL measure)
{
    const int index = FindIdOfResource(name);
    if (index < 0 || m_resourceNames[index].id == 0)
        return CSize(0, 0);
    const KuTipResourceName entry = m_resourceNames[index];
    if (entry.kind == 0)
        return DrawIcon(dc, pt, lineHeight, entry.id, size, measure);
    return DrawBitmap(dc, pt, lineHeight, entry.id, entry.kind == 2, entry.mask, size, measure);
}

void CKuToolTip::DrawHorzLine(CKuDC& dc, int xFrom, int xTo, int y)
{
    dc.Line(CPoint(xFrom, y), CPoint(xTo, y), dc.GetTextColor());
}

#include "KuHoopTemplate.h"

#include "CKuXmlReader.h"
#include "WinCrt.h"

namespace
{
CString BarCountElement(int barCount)
{
    CString name;
    name.Format(L"PC%03d", barCount);
    return name;
}

std::vector<CString> SplitAtCommas(const CString& text)
{
    std::vector<CString> values;
    int from = 0;
    for (;;)
    {
        const int comma = text.Find(L',', from);
        if (comma < 0)
        {
            values.push_back(text.Mid(from));
            return values;
        }
        values.push_back(text.Mid(from, comma - from));
        from = comma + 1;
    }
}
} // namespace

namespace KuHoopTemplate
{
std::vector<CString> LegChoices(const CString& path, int barCount)
{
    std::vector<CString> legs;
    CKuXmlReader reader;
    if (!reader.Load(path) || !reader.FindChildElem(BarCountElement(barCount)))
        return legs;
    reader.IntoElem();
    for (int count = 2; count < barCount; count += 2)
    {
        CString name;
        name.Format(L"HC%03d", count);
        if (reader.FindChildElem(name))
            legs.push_back(name.Right(2));
    }
    return legs;
}

Layout ParseLayout(const CString& text, int barCount)
{
    Layout layout;
    const std::vector<CString> values = SplitAtCommas(text);
    const int pairs = static_cast<int>(values.size()) / 2;
    if (values.size() % 2 != 0 || pairs < 1 || pairs > CKuHoopSet::kMaxHoops)
        return layout;
    for (int k = 0; k < pairs; ++k)
    {
        const CString& start = values[static_cast<size_t>(2 * k)];
        const CString& end = values[static_cast<size_t>(2 * k + 1)];
        const int s = _wtoi(start), e = _wtoi(end);
        if (s < 1 || e > barCount || s >= e)
            return Layout();
        for (int j = 0; j < k; ++j)
            if (layout.starts[j] == s - 1 && layout.ends[j] == e - 1)
                return Layout(); // a set never holds one stirrup twice
        layout.starts[k] = s - 1;
        layout.ends[k] = e - 1;
        layout.description.AppendFormat(k == 0 ? L"S%d=%s," : L";S%d=%s,", k + 1, start);
        layout.description.AppendFormat(L"E%d=%s", k + 1, end);
    }
    layout.count = pairs;
    layout.valid = true;
    return layout;
}

Layout ReadLayout(const CString& path, int barCount, const CString& legs)
{
    CKuXmlReader reader;
    if (!reader.Load(path) || !reader.FindChildElem(BarCountElement(barCount)))
        return Layout();
    reader.IntoElem();
    if (!reader.FindChildElem(L"HC0" + legs))
        return Layout();
    return ParseLayout(reader.GetChildData(), barCount);
}
} // namespace KuHoopTemplate

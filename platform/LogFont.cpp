#include "LogFont.h"

#include "CString.h"

#include <algorithm>
#include <iterator>

std::string LogFontFaceName(const LOGFONTW& font)
{
    std::u16string name;
    for (char16_t c : font.lfFaceName)
    {
        if (c == 0)
            break;
        name.push_back(c);
    }
    return CString::FromUtf16(name).ToUtf8();
}

void SetLogFontFaceName(LOGFONTW& font, const std::u16string& name)
{
    std::fill(std::begin(font.lfFaceName), std::end(font.lfFaceName), u'\0');
    const size_t n = std::min<size_t>(name.size(), 31);
    std::copy_n(name.begin(), n, font.lfFaceName);
}

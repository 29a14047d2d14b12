#include "WinCrt.h"

#include "NumberText.h"

#include <limits>

int _wtoi(const wchar_t* text)
{
    return static_cast<int>(
        NumberText::LeadingInteger(text, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

LONG _wtol(const wchar_t* text)
{
    return static_cast<LONG>(
        NumberText::LeadingInteger(text, std::numeric_limits<LONG>::min(), std::numeric_limits<LONG>::max()));
}

double _wtof(const wchar_t* text)
{
    return NumberText::LeadingReal(text);
}

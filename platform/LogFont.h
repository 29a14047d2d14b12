#pragma once
// The description of a font that windows and cells carry (the Windows
// LOGFONTW layout: 92 bytes, the face name in UTF-16). lfHeight > 0 is the
// cell height in pixels, < 0 the character height; weights 100 to 900.
#include "WinTypes.h"

#include <string>

inline constexpr LONG FW_NORMAL = 400;
inline constexpr LONG FW_SEMIBOLD = 600;
inline constexpr LONG FW_BOLD = 700;

struct LOGFONTW
{
    LONG lfHeight = 0;
    LONG lfWidth = 0;
    LONG lfEscapement = 0;
    LONG lfOrientation = 0;
    LONG lfWeight = 0;
    BYTE lfItalic = 0;
    BYTE lfUnderline = 0;
    BYTE lfStrikeOut = 0;
    BYTE lfCharSet = 0;
    BYTE lfOutPrecision = 0;
    BYTE lfClipPrecision = 0;
    BYTE lfQuality = 0;
    BYTE lfPitchAndFamily = 0;
    char16_t lfFaceName[32] = {};

    friend bool operator==(const LOGFONTW&, const LOGFONTW&) = default;
};
static_assert(sizeof(LOGFONTW) == 92);

// The face name as UTF-8 (up to the first NUL).
std::string LogFontFaceName(const LOGFONTW& font);
// Stores a face name, cut to 31 UTF-16 units.
void SetLogFontFaceName(LOGFONTW& font, const std::u16string& name);

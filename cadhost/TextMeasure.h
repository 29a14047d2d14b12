#pragma once
// The host's one rule for the size of text, used for extents, text boxes and
// virtual text widths, so that layouts are repeatable everywhere:
//
//   * A character is as tall as the text height h; there is no descent, so the
//     text box of a single-line text runs from the baseline (y = 0) to y = h.
//   * Its advance is h x width factor x 1.0 for wide characters (CJK ideographs,
//     kana, hangul, full-width forms, U+2E80 and above except the specials and
//     the half-width forms) and h x width factor x 0.7 for every other character.
//   * The codes %%d, %%c and %%p count as one narrow character, %%% as "%".
//   * Multi-line text: lines split at "\P" (and at its wrapping width when one
//     is set); the line pitch is 5/3 h; formatting codes are not shown except that
//     \W<f>; changes the width factor of what follows within its {} group.
//
// No font file is read: the SHX fonts the styles name are not in the installation.
#include <vector>

#include <CString.h>

namespace cadhost {

inline constexpr double kNarrowAdvance = 0.7;
inline constexpr double kWideAdvance = 1.0;
inline constexpr double kMTextLinePitch = 5.0 / 3.0;

// Advance of one character in text heights at width factor 1.
double charAdvance(wchar_t c);
// Width of a single-line text (with %% codes) at that height and width factor.
double textWidth(const CString& text, double height, double widthFactor);
// The single-line text as shown: %%d, %%c and %%p replaced by their symbols.
CString expandTextCodes(const CString& text);

struct MTextSize
{
    double width = 0.0;
    double height = 0.0;
    int lines = 0;
};
// Size of multi-line text contents; wrapWidth 0 means no wrapping.
MTextSize measureMText(const CString& contents, double height, double widthFactor, double wrapWidth = 0.0);
// The plain text of multi-line contents, one element per paragraph.
std::vector<CString> mtextPlainLines(const CString& contents);
// The same lines with the width factor each shows at as a whole (its runs'
// factors weighted by their widths), from the base factor on.
struct MTextLine
{
    CString text;
    double widthFactor = 1.0;
};
std::vector<MTextLine> mtextShownLines(const CString& contents, double baseFactor);

} // namespace cadhost

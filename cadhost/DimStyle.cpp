#include "DimStyle.h"

#include <NumberText.h>

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <cwctype>
#include <string>
#include <string_view>

namespace cadhost {

namespace {

// Name, DXF group code (DIMSTYLE table and DSTYLE overrides), integer-valued, and
// the default of a new metric drawing.
constexpr DimVarInfo kInfo[] = {
    {"DIMSCALE", 40, false, 1.0},  {"DIMASZ", 41, false, 2.5},   {"DIMEXO", 42, false, 0.625},
    {"DIMDLI", 43, false, 3.75},   {"DIMEXE", 44, false, 1.25},  {"DIMTXT", 140, false, 2.5},
    {"DIMCEN", 141, false, 2.5},   {"DIMGAP", 147, false, 0.625}, {"DIMLFAC", 144, false, 1.0},
    {"DIMDEC", 271, true, 2},      {"DIMADEC", 179, true, 0},    {"DIMALTD", 171, true, 2},
    {"DIMTMOVE", 279, true, 0},    {"DIMTAD", 77, true, 1},      {"DIMTIH", 73, true, 0},
    {"DIMTOH", 74, true, 0},       {"DIMTIX", 174, true, 0},     {"DIMTOFL", 172, true, 0},
    {"DIMSOXD", 175, true, 0},     {"DIMTOLJ", 283, true, 1},    {"DIMZIN", 78, true, 8},
    {"DIMAZIN", 79, true, 0},      {"DIMDSEP", 278, true, 46},   {"DIMATFIT", 289, true, 3},
    {"DIMARCSYM", 90, true, 0},    {"DIMSD1", 281, true, 0},     {"DIMSD2", 282, true, 0},
    {"DIMSE1", 75, true, 0},       {"DIMSE2", 76, true, 0},      {"DIMCLRD", 176, true, 0},
    {"DIMCLRE", 177, true, 0},     {"DIMCLRT", 178, true, 0},    {"DIMJUST", 280, true, 0},
    {"DIMLUNIT", 277, true, 2},    {"DIMAUNIT", 275, true, 0},
};
static_assert(std::size(kInfo) == static_cast<size_t>(DimVar::Count));

// Fixed-point text with `decimals` places, independent of the locale.
std::string fixed(double v, int decimals)
{
    return NumberText::RealToFixed(v, std::clamp(decimals, 0, 15));
}

CString finishNumber(std::string text, bool dropTrailing, bool dropLeading, wchar_t separator)
{
    if (text == "-0" || text.rfind("-0.", 0) == 0) {
        if (text.find_first_not_of("-0.") == std::string::npos)
            text.erase(0, 1);
    }
    const size_t dot = text.find('.');
    if (dropTrailing && dot != std::string::npos) {
        while (!text.empty() && text.back() == '0')
            text.pop_back();
        if (!text.empty() && text.back() == '.')
            text.pop_back();
    }
    if (dropLeading) {
        if (text.rfind("0.", 0) == 0)
            text.erase(0, 1);
        else if (text.rfind("-0.", 0) == 0)
            text.erase(1, 1);
    }
    CString result(text);
    if (separator != L'.')
        result.Replace(L'.', separator);
    return result;
}

} // namespace

const DimVarInfo& dimVarInfo(DimVar v)
{
    return kInfo[static_cast<size_t>(v)];
}

DimVars::DimVars()
{
    for (size_t i = 0; i < values.size(); ++i)
        values[i] = kInfo[i].defaultValue;
}

int DimVars::getInt(DimVar v) const
{
    return static_cast<int>(std::lround(get(v)));
}

std::optional<double> DimOverrides::get(DimVar v) const
{
    for (const auto& [var, value] : m_numbers)
        if (var == v)
            return value;
    return std::nullopt;
}

void DimOverrides::set(DimVar v, double value)
{
    for (auto& [var, old] : m_numbers) {
        if (var == v) {
            old = value;
            return;
        }
    }
    m_numbers.emplace_back(v, value);
}

bool DimOverrides::isEmpty() const
{
    return m_numbers.empty() && !textStyle && !arrowBlock && !leaderArrowBlock;
}

namespace {

struct ArrowName
{
    std::wstring_view name;  // upper case
    ArrowKind kind;
};
constexpr ArrowName kArrowNames[] = {
    {L"_CLOSEDFILLED", ArrowKind::ClosedFilled},  {L"CLOSED FILLED", ArrowKind::ClosedFilled},
    {L"实心闭合", ArrowKind::ClosedFilled},       {L"OBLIQUE", ArrowKind::Oblique},
    {L"_OBLIQUE", ArrowKind::Oblique},            {L"倾斜", ArrowKind::Oblique},
    {L"DOTSMALL", ArrowKind::DotSmall},           {L"_DOTSMALL", ArrowKind::DotSmall},
    {L"DOT SMALL", ArrowKind::DotSmall},          {L"小点", ArrowKind::DotSmall},
    {L"DOT", ArrowKind::Dot},                     {L"_DOT", ArrowKind::Dot},
    {L"点", ArrowKind::Dot},                      {L"ARCHITECTURAL TICK", ArrowKind::ArchTick},
    {L"_ARCHTICK", ArrowKind::ArchTick},          {L"ARCHTICK", ArrowKind::ArchTick},
    {L"建筑标记", ArrowKind::ArchTick},
};

} // namespace

ArrowKind arrowKindFromName(const CString& name)
{
    // Asked for every arrow a dimension draws: upper-cased on the stack; a
    // name longer than every known one is a block's.
    const std::wstring& s = name.str();
    if (s.empty())
        return ArrowKind::ClosedFilled;
    wchar_t u[24];
    if (s.size() >= std::size(u) || s.find(L'\0') != std::wstring::npos)
        return ArrowKind::UserBlock;
    for (size_t i = 0; i < s.size(); ++i) {
        const wchar_t c = s[i];
        u[i] = c < 0x80 ? (c >= L'a' && c <= L'z' ? c - (L'a' - L'A') : c)
                        : static_cast<wchar_t>(std::towupper(static_cast<wint_t>(c)));
    }
    for (const ArrowName& known : kArrowNames)
        if (known.name == std::wstring_view(u, s.size()))
            return known.kind;
    return ArrowKind::UserBlock;
}

const wchar_t* arrowBlockName(ArrowKind kind)
{
    switch (kind) {
    case ArrowKind::Oblique: return L"_OBLIQUE";
    case ArrowKind::DotSmall: return L"_DOTSMALL";
    case ArrowKind::Dot: return L"_DOT";
    case ArrowKind::ArchTick: return L"_ARCHTICK";
    default: return L"";
    }
}

CString formatLinear(double value, double lfac, int decimals, int zin, wchar_t separator)
{
    return finishNumber(fixed(value * lfac, decimals), (zin & 8) != 0, (zin & 4) != 0, separator);
}

CString formatAngle(double radians, int decimals, int azin, wchar_t separator)
{
    CString text = finishNumber(fixed(radians * 180.0 / kPi, decimals), (azin & 2) != 0, (azin & 1) != 0, separator);
    return text + L"%%d";
}

} // namespace cadhost

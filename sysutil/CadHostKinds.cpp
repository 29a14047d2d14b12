#include "CadHostKinds.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <climits>

namespace CadHostKinds
{
namespace
{
// Entry-kind order.
constexpr Kind kKinds[kKindCount] = {
    {0, 0, "AutoCAD", "autoCAD", L"Software\\Autodesk\\AutoCAD", L"AcadLocation", "acad", "AutoCAD.Application", 170,
     250},
    {1, 2, "GstarCAD", "gstarCAD", L"Software\\GstarSoft\\GstarCAD", L"LOCATION", "gcad", "Gcad.Application", 200,
     INT_MAX},
    {2, 1, "ZWCAD", "zwCAD", L"Software\\ZWSOFT\\ZWCAD", L"Location", "zwcad", "ZWCAD.Application", 20210, INT_MAX},
};

bool EndsWithExe(const std::string& text)
{
    if (text.size() < 4)
        return false;
    std::string tail = text.substr(text.size() - 4);
    for (char& c : tail)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return tail == ".EXE";
}
} // namespace

const Kind* ByEntryKind(int entryKind)
{
    return entryKind >= 0 && entryKind < kKindCount ? &kKinds[entryKind] : nullptr;
}

const Kind* ByPlatform(int platform)
{
    for (const Kind& kind : kKinds)
        if (kind.platform == platform)
            return &kind;
    return nullptr;
}

const Kind* ByName(const std::string& name)
{
    for (const Kind& kind : kKinds)
        if (name == kind.name)
            return &kind;
    return nullptr;
}

std::string ExecutableOf(const Kind& kind, const std::string& location)
{
    if (location.empty())
        return std::string();
    struct stat st
    {
    };
    if (EndsWithExe(location) || (::stat(location.c_str(), &st) == 0 && S_ISREG(st.st_mode)))
        return location;
    if (location.back() == '/' || location.back() == '\\')
        return location + kind.programName;
    return location + "/" + kind.programName;
}

std::string ReleaseSuffix(const std::string& release)
{
    if (release.size() < 2)
        return std::string();
    if (release.back() == '0')
    {
        const std::size_t point = release.rfind('.');
        if (point == std::string::npos || point < 1)
            return "." + release.substr(1);
        return "." + release.substr(1, point - 1);
    }
    return "." + release.substr(1);
}

int VersionNumber(const std::string& versionText)
{
    std::size_t begin = 0;
    std::size_t end = versionText.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(versionText[begin])))
        ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(versionText[end - 1])))
        --end;
    const std::string head = versionText.substr(begin, std::min<std::size_t>(4, end - begin));
    int value = 0;
    for (char c : head)
    {
        if (!std::isdigit(static_cast<unsigned char>(c)))
            break;
        value = value * 10 + (c - '0');
    }
    return value * 10;
}

bool Accepts(const Kind& kind, int versionNumber)
{
    return versionNumber >= kind.minVersion && versionNumber <= kind.maxVersion;
}

std::string VersionTextOf(const std::string& release)
{
    std::size_t start = 0;
    while (start < release.size() && std::isalpha(static_cast<unsigned char>(release[start])))
        ++start;
    std::string text = release.substr(start);
    if (text.find('.') == std::string::npos)
        text += ".0";
    return text;
}
} // namespace CadHostKinds

#pragma once
// The three kinds of CAD host, in one table for both ends of the automation
// channel: GirderDesk (which finds, starts and commands a host) and the host
// program (which serves the channel under its kind's program identifier).
//
// Two numberings of the kinds are in use and both stay: the entry kind of
// AppConfig.xml and of the registry scan (0 AutoCAD, 1 GstarCAD, 2 ZWCAD)
// and the selected platform of the drawing commands (0 AutoCAD, 1 ZWCAD,
// 2 GstarCAD).
#include <string>

namespace CadHostKinds
{
struct Kind
{
    int entryKind;              // AppConfig.xml element order, registry scan order
    int platform;               // g_nCadPlatform
    const char* name;           // "AutoCAD", "GstarCAD", "ZWCAD"
    const char* element;        // AppConfig.xml element
    const wchar_t* registryKey; // below HKEY_LOCAL_MACHINE
    const wchar_t* locationValue;
    const char* programName; // appended to a location that names a folder
    const char* programId;   // the automation name, without a release suffix
    int minVersion;          // accepted version numbers (see VersionNumber)
    int maxVersion;
};

inline constexpr int kKindCount = 3;

// By entry kind; null outside 0..2.
const Kind* ByEntryKind(int entryKind);
// By selected platform; null outside 0..2.
const Kind* ByPlatform(int platform);
// By name ("AutoCAD" ...), exact; null when unknown.
const Kind* ByName(const std::string& name);

// The executable of an installation from its location value: a location
// ending in ".exe" (any case) or naming a file is taken as it is; a folder
// gets the kind's program name. Empty for an empty location.
std::string ExecutableOf(const Kind& kind, const std::string& location);

// The release suffix of a program identifier: a release whose last character
// is "0" gives a point and its characters from index 1 up to its last point
// ("R23.0" -> ".23"); any other gives a point and its characters from index 1
// ("R23.1" -> ".23.1"). Empty for a release of fewer than two characters.
std::string ReleaseSuffix(const std::string& release);

// The version number of a version text: blanks trimmed at both ends, its
// first four characters read as leading digits (0 when none), times 10
// ("24.1" -> 240, "2021." -> 20210, "20.0" -> 200).
int VersionNumber(const std::string& versionText);

// Whether a kind accepts a version number.
bool Accepts(const Kind& kind, int versionNumber);

// The version text a host of this release reports: the release without its
// leading letters, with ".0" added when it has no point ("R23.1" -> "23.1",
// "2024" -> "2024.0", "R20" -> "20.0").
std::string VersionTextOf(const std::string& release);
} // namespace CadHostKinds

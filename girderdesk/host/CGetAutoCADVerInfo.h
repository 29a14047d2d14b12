#pragma once
// The CAD hosts installed on this machine, found below the kinds' keys of
// the machine registry: one index per installation in parallel arrays.
// There is one registry view here: every installation counts as found in the
// 64-bit view of a 64-bit system.
#include "CString.h"

#include <vector>

class CGetAutoCADVerInfo
{
public:
    // Scans the registry.
    CGetAutoCADVerInfo();

    std::vector<CString> m_kinds;    // "AutoCAD", "GstarCAD", "ZWCAD"
    std::vector<CString> m_releases; // release key names
    std::vector<CString> m_products; // product key names
    std::vector<CString> m_exePaths; // executables
    std::vector<bool> m_bView32;     // found in a 32-bit view (never here)

    // AutoCAD, GstarCAD, ZWCAD in turn, then sorted. Always 1.
    int ScanRegistry();
    // Adds the installations below one kind's key (entry kind 0..2).
    void ScanHostKey(const CString& key, bool view32, int kind);
    // Within each kind ascending by release, then product (ordinal, case-
    // sensitive); the kinds keep their positions.
    void SortByRelease();
    // This system is 64-bit.
    static bool IsWow64() { return true; }
    // Any installation's release equals the name exactly.
    bool IsVersionInstalled(const CString& release) const;

    int GetCount() const { return static_cast<int>(m_kinds.size()); }
};

#pragma once
// Typed key/value store standing in for the Windows registry. Keys under the
// roots HKEY_LOCAL_MACHINE and HKEY_CURRENT_USER are paths with backslashes;
// key and value names compare without regard to case. Each root is one hive
// file: the machine hive at $BOXGIRDER_REGISTRY_MACHINE or
// <installation>/etc/boxgirder/machine.reg, the user hive at
// $BOXGIRDER_REGISTRY_USER or $XDG_CONFIG_HOME/boxgirder/user.reg.
// Every change locks the hive file (flock) so that processes see each
// other's writes; a write replaces the file atomically. A read parses the
// file again only when it changed since the last read (another file, time
// or size). A damaged or missing hive
// reads as empty with a warning on stderr; a damaged hive is kept as
// <hive>.damaged before it is first overwritten.
#include "CString.h"
#include "WinTypes.h"

#include <string>
#include <vector>

enum class HKEY : std::uint32_t
{
};
inline constexpr HKEY HKEY_CLASSES_ROOT = HKEY(0x80000000u);
inline constexpr HKEY HKEY_CURRENT_USER = HKEY(0x80000001u);
inline constexpr HKEY HKEY_LOCAL_MACHINE = HKEY(0x80000002u);
inline constexpr HKEY HKEY_USERS = HKEY(0x80000003u);

inline constexpr DWORD REG_NONE = 0;
inline constexpr DWORD REG_SZ = 1;
inline constexpr DWORD REG_EXPAND_SZ = 2;
inline constexpr DWORD REG_DWORD = 4;

// One value: text for REG_SZ/REG_EXPAND_SZ, number for REG_DWORD.
struct CRegistryValue
{
    DWORD type = REG_NONE;
    CString text;
    DWORD number = 0;

    static CRegistryValue String(const CString& text) { return {REG_SZ, text, 0}; }
    static CRegistryValue ExpandString(const CString& text) { return {REG_EXPAND_SZ, text, 0}; }
    static CRegistryValue Dword(DWORD number) { return {REG_DWORD, CString(), number}; }
    friend bool operator==(const CRegistryValue&, const CRegistryValue&) = default;
};

// Static access to the store; every change reads and writes the hive file
// under its lock.
class CRegistry
{
public:
    enum Status
    {
        Ok = 0,
        KeyNotFound,   // the key path does not exist
        ValueNotFound, // the key exists, the value does not
        HasSubkeys,    // DeleteKey on a key that still has subkeys
        BadArgument,   // unknown root, empty or malformed path, bad type
        IoError        // the hive cannot be written
    };

    static bool KeyExists(HKEY root, const CString& path);
    // Creates the key and its missing parents.
    static Status CreateKey(HKEY root, const CString& path);
    // Deletes a key without subkeys, with its values.
    static Status DeleteKey(HKEY root, const CString& path);
    static Status DeleteValue(HKEY root, const CString& path, const CString& name);

    // The empty name is the key's default value.
    static Status QueryValue(HKEY root, const CString& path, const CString& name, CRegistryValue& value);
    // createKey false: fails with KeyNotFound when the key is missing.
    static Status SetValue(HKEY root, const CString& path, const CString& name,
                           const CRegistryValue& value, bool createKey = true);

    // Names as first written, in the order they were created.
    static Status EnumSubkeys(HKEY root, const CString& path, std::vector<CString>& names);
    static Status EnumValues(HKEY root, const CString& path, std::vector<CString>& names);

    // The hive file of a root; empty for a root that has none.
    static std::string HivePath(HKEY root);
};

#pragma once
// Single registry values through static members, in the forms the system
// writes: texts as REG_SZ without a terminating NUL, integers as 4-byte
// REG_DWORD, reals as REG_SZ texts of "%.7f" with trailing zeros removed.
// Every member returns false on any failure and leaves its output alone.
#include <Registry.h>
#include <WinTypes.h>

class CString;

class CKoRegedit
{
public:
    CKoRegedit() = default;
    ~CKoRegedit() = default;

    static bool KeyExist(HKEY root, const wchar_t* subKey);
    // The value exists, of any type.
    static bool ValueExist(HKEY root, const wchar_t* subKey, const wchar_t* valueName);
    // True also when the key already exists.
    static bool CreateKey(HKEY root, const wchar_t* subKey);
    // False for a missing key or one that still has subkeys.
    static bool DeleteKey(HKEY root, const wchar_t* subKey);
    // True also when the key does not exist; false for a missing value.
    static bool DeleteValue(HKEY root, const wchar_t* subKey, const wchar_t* valueName);

    // create false: a missing key gives false and nothing is created.
    static bool WriteVal(HKEY root, const wchar_t* subKey, const wchar_t* valueName,
                         const wchar_t* text, bool create);
    // LONG is int here, so one overload serves int and LONG.
    static bool WriteVal(HKEY root, const wchar_t* subKey, const wchar_t* valueName,
                         DWORD value, bool create);
    static bool WriteVal(HKEY root, const wchar_t* subKey, const wchar_t* valueName,
                         int value, bool create);
    // 2.71828182846 -> "2.7182818", 100.0 -> "100". A printed form of 260
    // characters or more (magnitudes beyond about 1e250) is refused.
    static bool WriteVal(HKEY root, const wchar_t* subKey, const wchar_t* valueName,
                         double value, bool create);
    static bool WriteVal(HKEY root, const wchar_t* subKey, const wchar_t* valueName,
                         float value, bool create);

    // Reads a REG_SZ text into the caller's buffer of sizeInBytes bytes and
    // ends it with a NUL; false when the text and its NUL do not fit.
    static bool ReadVal(HKEY root, const wchar_t* subKey, const wchar_t* valueName,
                        wchar_t* buffer, int sizeInBytes);
    // Texts of any length (long project paths must survive).
    static bool ReadVal(HKEY root, const wchar_t* subKey, const wchar_t* valueName, CString& text);
    // A REG_SZ text read by its leading number (0 when there is none).
    static bool ReadVal(HKEY root, const wchar_t* subKey, const wchar_t* valueName, double& value);
    static bool ReadVal(HKEY root, const wchar_t* subKey, const wchar_t* valueName, float& value);
    // REG_DWORD values only.
    static bool ReadVal(HKEY root, const wchar_t* subKey, const wchar_t* valueName, DWORD& value);
    static bool ReadVal(HKEY root, const wchar_t* subKey, const wchar_t* valueName, int& value);
};

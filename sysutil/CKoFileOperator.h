#pragma once
// Lists the entries of one folder whose names match a wildcard pattern.
class CString;

class CKoFileOperator
{
public:
    CKoFileOperator() = default;
    ~CKoFileOperator() = default;

    // Stores at most maxCount bare names (no folder) of the entries of
    // folder + pattern, joined as given (callers end the folder with a
    // separator; "\" counts as one), in the order the file system lists
    // them, directories included. The pattern's "*" and "?" match without
    // regard to case; "*.*" matches every name. Returns the number stored,
    // 0 when the folder cannot be read.
    static int FindFileOnDirect(CString* names, int maxCount, const CString& folder, const CString& pattern);

    // A name that stays inside the folder it is joined to: not empty, not
    // "." or "..", without "/", "\" or control characters.
    static bool IsPlainFileName(const CString& name);
};

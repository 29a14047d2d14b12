#pragma once
// Symbol text of a rebar grade.
#include <CString.h>

class CKdSystemString
{
public:
    CKdSystemString() = default;
    ~CKdSystemString() = default;
    CKdSystemString& operator=(const CKdSystemString&) { return *this; }

    // 0 "^", 1 to 3 "&", any other grade "Error".
    static CString GetSteelGradeString(int grade);
};

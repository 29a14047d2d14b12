#pragma once
// Five texts held together by value; no behaviour beyond copying.
#include <CString.h>

class CKrNumberString
{
public:
    CString strText[5];
};

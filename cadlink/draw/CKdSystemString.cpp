#include "CKdSystemString.h"

CString CKdSystemString::GetSteelGradeString(int grade)
{
    CString text = L"Error";
    if (grade == 0)
        text = L"^";
    else if (grade >= 1 && grade <= 3)
        text = L"&";
    return text;
}

#pragma once
// A message box a sheet shows: its text and title (information icon).
#include "CString.h"

struct KxSheetMessage
{
    CString text;
    CString title;
};

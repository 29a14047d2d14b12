#pragma once
// A message box a sheet shows: its text and title (information icon), and
// the field it is about (the sheet's own number, from 1; 0 for none).
#include "CString.h"

struct KxSheetMessage
{
    CString text;
    CString title;
    int field = 0;
};

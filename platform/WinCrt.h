#pragma once
// The C runtime's wide-text number readers, independent of the locale: skip
// leading blanks, read the leading number, give 0 when there is none.
#include "WinTypes.h"

// Saturates at the int range on overflow.
int _wtoi(const wchar_t* text);
// Windows long: 32 bits, saturating.
LONG _wtol(const wchar_t* text);
// Decimal with optional sign, point and exponent (also inf/nan).
double _wtof(const wchar_t* text);

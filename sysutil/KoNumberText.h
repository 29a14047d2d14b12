#pragma once
// The one reader of numbers typed by a user (sheets, property rows, tendon
// tables): ASCII blanks around allowed, then plain decimal notation only — an
// optional sign, digits with at most one point, an optional exponent. No
// hexadecimal, infinity, NaN, thousands separators, full-width characters or
// trailing text; a point is the decimal sign whatever the locale; -0 reads
// as 0. On failure the value is kept.
#include "CString.h"

bool ReadNumberText(const CString& text, double& value);
// As ReadNumberText without point or exponent, inside the range of int.
bool ReadIntegerText(const CString& text, int& value);
// True when the text holds nothing but blanks.
bool IsBlankText(const CString& text);

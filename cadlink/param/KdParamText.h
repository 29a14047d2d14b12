#pragma once
// Leading number of an edited text, read with the C runtime's rules in the
// "C" locale ("." as decimal point; 0 when the text has no number).
#include "CString.h"

namespace KdParamText
{
// As strtod: leading blanks, optional sign; 0.0 when there is no number.
double LeadingReal(const CString& text);
// As atoi: leading blanks, optional sign, saturated to int; 0 when none.
int LeadingInt(const CString& text);
}

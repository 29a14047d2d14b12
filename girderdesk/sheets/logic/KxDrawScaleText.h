#pragma once
// Drawing scales as the settings sheet shows them: "1:N" for the scale N.
#include "CString.h"

// "1:" and the scale with at most three decimals: 100 gives "1:100".
CString FormatScale(double scale);
// Reads "1:N" or "N" (blanks around allowed) with N a number above 0 and
// nothing after it. False, and scale untouched, for any other text.
bool ParseScale(const CString& text, double& scale);

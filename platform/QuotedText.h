#pragma once
// Input quoted in a message (a cell of a workbook, a typed value): clipped,
// so that a message stays a line or two however long the input.
#include "CString.h"

// The most characters of the input a message quotes.
constexpr int kQuotedTextMost = 40;

// The text whole when it has at most kQuotedTextMost characters, else its
// first kQuotedTextMost - 1 and "…"; line breaks and tabs become spaces.
CString QuotedText(const CString& text);

#pragma once
// Segment expressions such as "4*3.5+5*4+5*4.5": terms cut at "+", a term
// "n*L" stands for n segments of length L, a term "L" for one; a count of 0
// or less adds none. Every number must read whole (the strict number reader).
#include "CString.h"

#include <vector>

enum class KxSegmentExpressionResult
{
    Ok,      // lengths hold the segments
    Empty,   // nothing but blanks and tabs
    TooMany, // more than maxCount segments; lengths unusable
    Invalid, // a term that is no number, or a count that is no whole number
};

// Expands text into lengths (cleared first). Blanks and tabs are removed
// first. Expansion stops as soon as the count would pass maxCount, so a
// huge repeat count costs nothing.
KxSegmentExpressionResult ExpandSegmentExpression(const CString& text, int maxCount, std::vector<double>& lengths);

#pragma once
// Stirrup layouts from a template file: under the root, one element
// "PC%03d" per bar count holding one "HC%03d" per leg count, whose text
// lists the 1-based start and end bar of each stirrup ("1,4,5,8").
#include "CKuHoopSet.h"
#include "CString.h"

#include <vector>

namespace KuHoopTemplate
{
// The leg counts ("02", "04", …) the file offers for barCount bars: even,
// below the bar count, each searched after the one found last, so a count
// standing before a smaller one is not offered. Empty when the file or its
// element for the bar count is missing.
std::vector<CString> LegChoices(const CString& path, int barCount);

struct Layout
{
    bool valid = false;
    // "S1=1,E1=4;S2=5,E2=8": the values as written.
    CString description;
    int starts[CKuHoopSet::kMaxHoops] = {}; // 0-based
    int ends[CKuHoopSet::kMaxHoops] = {};
    int count = 0;
};

// A layout text; refused (valid false) with an odd number of values, more
// than 10 pairs, a bar outside 1..barCount, a start not before its end or
// a stirrup given twice.
Layout ParseLayout(const CString& text, int barCount);
// The layout for the leg count as the legs list shows it ("04"); refused
// when the file, the bar count's element or the leg count's is missing.
Layout ReadLayout(const CString& path, int barCount, const CString& legs);
} // namespace KuHoopTemplate

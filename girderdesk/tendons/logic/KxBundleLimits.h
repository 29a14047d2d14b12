#pragma once
// What a tendon table accepts in a row, shared by the tables and the
// workbook import: a tendon number of 1 to 99 (100 and above mark a
// reserved duct, written as a code without leading digits such as "y"), a
// segment of the cantilever's, a type number of the seven, and parameters
// within what a tendon can be (the project's tendon ranges: a radius its
// shape bends on above 0, an angle within ±90°, a length within ±10000 m).
#include "CString.h"
#include "KoNumberRange.h"

struct KxBundleFamily;

inline constexpr int kMaxBundleNumber = 99;
inline constexpr int kMaxBundleType = 7;

// A code is accepted when it is empty (the tendon keeps its number), a number
// of 1 to 99 with an optional suffix, or a text that does not begin with a
// digit or a sign (a reserved duct).
bool IsBundleCodeAccepted(const CString& code);
// A segment of 1 to segmentCount; any from 1 when segmentCount is 0 (not known).
bool IsBundleSegmentAccepted(double segment, int segmentCount);
// The range of a parameter: an angle's (named in degrees), a radius's
// ("R1", "R2") where the tendon's shape uses it (used), else a length's.
CKoNumberRange BundleParamRange(const KxBundleFamily& family, bool vertical, int param, bool used = true);
// Finite and within BundleParamRange.
bool IsBundleParamAccepted(const KxBundleFamily& family, bool vertical, int param, double value, bool used = true);
// The range as text for a message: "(0,10000]".
CString BundleParamRangeText(const KxBundleFamily& family, bool vertical, int param, bool used = true);

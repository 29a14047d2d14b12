#pragma once
// What a tendon table accepts in a row, shared by the tables and the
// workbook import: a tendon number of 1 to 99 (100 and above mark a
// reserved duct, written as a code without leading digits such as "y"), a
// segment of the cantilever's, a type number of the seven, and parameters
// within what a tendon can be.
#include "CString.h"

struct KxBundleFamily;

inline constexpr int kMaxBundleNumber = 99;
inline constexpr int kMaxBundleType = 7;
// Lengths, heights and radii (metres), and angles (degrees), in magnitude.
inline constexpr double kMaxBundleLength = 10000.0;
inline constexpr double kMaxBundleAngle = 90.0;

// A code is accepted when it is empty (the tendon keeps its number), a number
// of 1 to 99 with an optional suffix, or a text that does not begin with a
// digit or a sign (a reserved duct).
bool IsBundleCodeAccepted(const CString& code);
// A segment of 1 to segmentCount; any from 1 when segmentCount is 0 (not known).
bool IsBundleSegmentAccepted(double segment, int segmentCount);
// Finite, within the length or (a parameter named in degrees) angle limit.
bool IsBundleParamAccepted(const KxBundleFamily& family, bool vertical, int param, double value);
// The accepted range as text for a message: "1至99", "1至14" ...
CString BundleParamRangeText(const KxBundleFamily& family, bool vertical, int param);

#pragma once
// The bounds of the project's number fields, as range texts
// (CKoNumberRange): the input rows hold what a user types to them, and the
// project check reports a value read from a file that lies outside, in the
// same words. Lengths are in metres, angles in degrees.
#include "CString.h"

class CKxProject;

namespace KxFieldRanges
{
inline constexpr const wchar_t* kLength = L"[0,100)";   // a length that may be 0 (none)
inline constexpr const wchar_t* kSize = L"(0,100)";     // a depth, width or thickness every girder has
inline constexpr const wchar_t* kCover = L"(0,1000)";   // a bar cover
inline constexpr const wchar_t* kWebSlope = L"[0,1000)"; // n of a web sloped n:1; 0 or 999 a vertical web
inline constexpr const wchar_t* kSpan = L"(0,1000)";
inline constexpr const wchar_t* kTendonLength = L"[-10000,10000]";
inline constexpr const wchar_t* kTendonRadius = L"(0,10000]";
inline constexpr const wchar_t* kTendonAngle = L"[-90,90]";
} // namespace KxFieldRanges

// The check's errors for values outside their ranges, one per field:
// "E跨中梁高：“0”不在范围(0,100)内", "E悬浇顶板束第3行钢束T3竖弯R1：“-8”不在范围(0,10000]内";
// and a slab whose two covers leave no room for its bars: "E顶板顶层与底层
// 保护层之和0.6不小于顶板厚度0.5". Returns how many were added.
int AddFieldRangeErrors(const CKxProject& project, CString* messages, int maxCount, int& count);

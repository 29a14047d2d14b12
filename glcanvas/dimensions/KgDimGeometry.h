#pragma once
// Small vector helpers of the dimension entities (XY plane, zero-safe) and
// the immediate-mode emitters they draw with.
#include "CKmPoint3d.h"
#include "CKmVector3d.h"

class CKmExtents3d;

namespace KgDim
{
// Tolerance of coordinates and lengths.
constexpr double kZero = 5e-9;
constexpr double kPi = 3.14159265358979323846;

// Unit vector in XY; the zero vector for a zero input.
CKmVector3d Unit(const CKmVector3d& v);
bool IsZero(const CKmVector3d& v);
// v turned +90 degrees in XY.
CKmVector3d Left(const CKmVector3d& v);
bool SamePoint(const CKmPoint3d& a, const CKmPoint3d& b);

void Points(const CKmPoint3d* points, int count);
void Line(const CKmPoint3d& a, const CKmPoint3d& b);
void Strip(const CKmPoint3d* points, int count, unsigned mode);
// Inclusive box test in XY.
bool Inside(const CKmExtents3d& box, const CKmPoint3d& p);
} // namespace KgDim

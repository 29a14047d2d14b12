#include "KgDimGeometry.h"

#include "CKgGl.h"
#include "CKmExtents3d.h"

#include <cmath>

namespace KgDim
{

CKmVector3d Unit(const CKmVector3d& v)
{
    const double length = std::hypot(v.x, v.y);
    return length < kZero ? CKmVector3d() : CKmVector3d(v.x / length, v.y / length, 0.0);
}

bool IsZero(const CKmVector3d& v)
{
    return std::hypot(v.x, v.y) < kZero;
}

CKmVector3d Left(const CKmVector3d& v)
{
    return CKmVector3d(-v.y, v.x, 0.0);
}

bool SamePoint(const CKmPoint3d& a, const CKmPoint3d& b)
{
    return std::fabs(a.x - b.x) < kZero && std::fabs(a.y - b.y) < kZero && std::fabs(a.z - b.z) < kZero;
}

void Points(const CKmPoint3d* points, int count)
{
    Strip(points, count, KgGl::Points);
}

void Line(const CKmPoint3d& a, const CKmPoint3d& b)
{
    const CKmPoint3d points[] = {a, b};
    Strip(points, 2, KgGl::Lines);
}

void Strip(const CKmPoint3d* points, int count, unsigned mode)
{
    CKgGlBackend& gl = KgGlCurrent();
    gl.Begin(mode);
    for (int i = 0; i < count; ++i)
        gl.Vertex2d(points[i].x, points[i].y);
    gl.End();
}

bool Inside(const CKmExtents3d& box, const CKmPoint3d& p)
{
    if (box.ExtentsNull())
        return false;
    const CKmPoint3d lo = box.MinPoint();
    const CKmPoint3d hi = box.MaxPoint();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y;
}

} // namespace KgDim

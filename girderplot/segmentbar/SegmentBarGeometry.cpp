#include "SegmentBarGeometry.h"

#include "CKmCurrency.h"
#include "CKmRealOperator.h"

GIRDERPLOT_BEGIN_NAMESPACE

namespace segmentbar
{
CKmPoint3d PointAtX(const CKmPoint3d& a, const CKmPoint3d& b, double x)
{
    if (CKmRealOperator::RealEqual(a.x, b.x, -1.0, -1.0))
        return At(x, a.y);
    return CKmCurrency::GetLinePointByCoordinate(a, b, x, 1);
}

std::optional<CKmPoint3d> LinePointAt(const CKmPoint3d& a, const CKmPoint3d& b, double v, bool byX)
{
    int ok = 0;
    const CKmPoint3d p = CKmCurrency::GetLinePointByCoordinate(a, b, v, byX ? 1 : 0, &ok);
    if (!ok)
        return std::nullopt;
    return p;
}
} // namespace segmentbar

GIRDERPLOT_END_NAMESPACE

#include "SegmentBarGeometry.h"

#include "CKxDrawSteelSection.h"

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

std::vector<double> Stations(double x0, double length, double cover, double space, double scale)
{
    int regular = 0;
    int ends = 0;
    double end = 0.0;
    if (space > 0.0 && scale > 0.0)
        CKxDrawSteelSection::AnalyseSpaceByAdjustOneEnds((length - 2.0 * cover) * scale, space * scale, regular, end,
                                                         ends);
    end /= scale > 0.0 ? scale : 1.0;
    std::vector<double> xs;
    double x = x0 + cover;
    xs.push_back(x);
    for (int i = 0; i < ends + regular; ++i) {
        x += i < ends ? end : space;
        xs.push_back(x);
    }
    return xs;
}
} // namespace segmentbar

GIRDERPLOT_END_NAMESPACE

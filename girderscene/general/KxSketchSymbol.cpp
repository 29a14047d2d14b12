#include "KxSketchSymbol.h"

#include "CKgAlignDimension.h"
#include "CKgRadiusDimension.h"

#include <cmath>

GIRDERPLOT_BEGIN_NAMESPACE

void KxSketchSymbol::Linear(const CKdDocument& document, const CKmPoint3d& p1, const CKmPoint3d& p2, int mode,
                            double shift, double offset, const wchar_t* symbol)
{
    document.AppendSketchDimension(
        new CKgLinearDimension(p1, p2, static_cast<CKgEnum::DimMode>(mode), shift, offset, symbol));
}

void KxSketchSymbol::Radius(const CKdDocument& document, const CKmPoint3d& centre, const CKmPoint3d& arcPoint,
                            double extend, const wchar_t* symbol)
{
    document.AppendSketchDimension(new CKgRadiusDimension(centre, arcPoint, extend, symbol));
}

CKmVector3d KxSketchSymbol::InwardNormal(const CKmPoint3d& p, const CKmPoint3d& q)
{
    const double dx = p.x - q.x;
    const double dy = p.y - q.y;
    const double len = std::hypot(dx, dy);
    if (len <= 0.0)
        return CKmVector3d(0.0, 0.0, 0.0);
    return CKmVector3d(-dy / len, dx / len, 0.0);
}

GIRDERPLOT_END_NAMESPACE

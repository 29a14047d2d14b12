#include "KxZeroBlockLines.h"

#include "CKmCurrency.h"
#include "CKmRealOperator.h"
#include "KxDrawLines.h"

#include <algorithm>
#include <cmath>

GIRDERPLOT_BEGIN_NAMESPACE

namespace KxZeroBlockLines
{
using KxDrawLines::At;

bool Equal(double a, double b)
{
    return CKmRealOperator::RealEqual(a, b, -1.0, -1.0);
}

bool Less(double a, double b)
{
    return CKmRealOperator::RealCompare(a, b, -1.0, -1.0) < 0;
}

bool Greater(double a, double b)
{
    return CKmRealOperator::RealCompare(a, b, -1.0, -1.0) > 0;
}

bool Given(double a, double b)
{
    return !CKmRealOperator::IsZero(a, -1, -1) && !CKmRealOperator::IsZero(b, -1, -1);
}

CKmPoint3d OnX(const CKmPoint3d& a, const CKmPoint3d& b, double x)
{
    return CKmCurrency::GetLinePointByCoordinate(a, b, x, 1);
}

CKmPoint3d OnY(const CKmPoint3d& a, const CKmPoint3d& b, double y)
{
    return CKmCurrency::GetLinePointByCoordinate(a, b, y, 0);
}

double LineY(const CKmPoint3d& a, const CKmPoint3d& b, double x)
{
    if (std::fabs(b.x - a.x) < 5e-9)
        return a.y;
    return a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
}

bool PointAt(const CKmPoint3d* p, int n, double x, CKmPoint3d& out)
{
    for (int k = 0; k + 1 < n; ++k)
    {
        const double lo = std::min(p[k].x, p[k + 1].x);
        const double hi = std::max(p[k].x, p[k + 1].x);
        if (hi - lo > 5e-9 && x >= lo - 5e-9 && x <= hi + 5e-9)
        {
            out = At(x, LineY(p[k], p[k + 1], x));
            return true;
        }
    }
    return false;
}

bool PolylineAt(const CArray<CKmPoint3d, CKmPoint3d&>& line, double x, CKmPoint3d& out)
{
    return PointAt(line.GetData(), static_cast<int>(line.GetSize()), x, out);
}

int PositionsBelow(double a, double limit)
{
    int m = 0;
    while (a > 0.0 && Less(a / 4.0 + m * a, limit))
        ++m;
    return m;
}
} // namespace KxZeroBlockLines

GIRDERPLOT_END_NAMESPACE

// Stations, point bars, stirrups and erection bars of the cast segment's
// elevations A-A and B-B, in elevation drawing units: x along the segment
// from the girder end, y up.
#include "CKxDrawSteelCast.h"

#include "CKmRealOperator.h"

#include <cmath>

GIRDERPLOT_BEGIN_NAMESPACE

void CKxDrawSteelCast::AdjustPointCoord(const CKmPointArray& points, CKmPoint3d& pt, bool onX, double tol,
                                        double offset)
{
    double& c = onX ? pt.x : pt.y;
    for (int i = 0; i < points.GetSize(); ++i) {
        const double q = onX ? points[i].x : points[i].y;
        if (CKmRealOperator::RealCompare(std::fabs(c - q), tol, -1.0, -1.0) == -1) {
            c = q + offset;
            return;
        }
    }
}

GIRDERPLOT_END_NAMESPACE

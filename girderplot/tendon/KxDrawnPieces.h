#pragma once
// Pieces a tendon drawing has drawn, so that a line, arc or plate that
// tendons of one shape share (they coincide in elevation) is drawn once.
#include "KxPlotBuild.h"

#include "CKmPoint3d.h"

#include <cstddef>
#include <map>
#include <vector>

GIRDERPLOT_BEGIN_NAMESPACE

class KxDrawnPieces
{
public:
    // True when the piece of these defining points was recorded before;
    // records it otherwise. A line's ends are taken in either order.
    bool SeenLine(const CKmPoint3d& a, const CKmPoint3d& b) { return Seen({a, b}) || Seen({b, a}, false); }
    bool SeenArc(const CKmPoint3d& centre, const CKmPoint3d& a, const CKmPoint3d& b)
    {
        return Seen({centre, a, b}) || Seen({centre, b, a}, false);
    }
    bool SeenPoint(const CKmPoint3d& p) { return Seen({p}); }
    // A polyline's points, taken in either order.
    bool SeenPolyline(const std::vector<CKmPoint3d>& points)
    {
        return Seen(points) || Seen({points.rbegin(), points.rend()}, false);
    }

private:
    static constexpr double kTolerance = 1e-6;

    bool Seen(const std::vector<CKmPoint3d>& key, bool record = true);
    bool Same(size_t n, const std::vector<CKmPoint3d>& key) const;

    std::vector<std::vector<CKmPoint3d>> m_keys;
    // The keys by their first point's x; those without a finite one apart.
    std::multimap<double, size_t> m_byX;
    std::vector<size_t> m_elsewhere;
};

GIRDERPLOT_END_NAMESPACE

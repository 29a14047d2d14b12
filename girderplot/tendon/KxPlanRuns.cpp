#include "KxPlanRuns.h"

#include "CKmVector3d.h"

#include <algorithm>
#include <cmath>

GIRDERPLOT_BEGIN_NAMESPACE

namespace
{
// Two pieces whose directions differ by less than this (radians) run parallel.
constexpr double kParallel = 1e-3;
// Shorter pieces are rounding, drawing units.
constexpr double kShortPiece = 1e-6;
} // namespace

void KxPlanRuns::Add(const CKmPoint3d& a, const CKmPoint3d& b)
{
    if (m_key != 0 && (b - a).GetLength() > kShortPiece)
        m_pieces.push_back({m_key, CKmPoint3d(a.x, a.y, 0.0), CKmPoint3d(b.x, b.y, 0.0)});
}

bool KxPlanRuns::Beneath(const Piece& piece, const CKmPoint3d& p, double near)
{
    const CKmVector3d u = piece.b - piece.a;
    const double length = u.GetLength();
    const CKmVector3d w = p - piece.a;
    const double along = (w.x * u.x + w.y * u.y) / length;
    const double across = std::fabs(w.x * u.y - w.y * u.x) / length;
    return across < near && along > -kShortPiece && along < length + kShortPiece;
}

std::vector<KxPlanRuns::Stretch> KxPlanRuns::Stacked(const std::vector<std::pair<int, int>>& pairs, double near,
                                                     double shortest) const
{
    std::vector<Stretch> out;
    for (size_t n = 0; n < pairs.size(); ++n)
    {
        const auto [under, over] = pairs[n];
        for (const Piece& top : m_pieces)
        {
            if (top.key != over)
                continue;
            const CKmVector3d u = top.b - top.a;
            const double length = u.GetLength();
            for (const Piece& low : m_pieces)
            {
                if (low.key != under)
                    continue;
                const CKmVector3d v = low.b - low.a;
                const double sine = std::fabs(u.x * v.y - u.y * v.x) / (length * v.GetLength());
                if (sine > kParallel)
                    continue;
                // The partner's ends along this piece, and how far across.
                const auto along = [&](const CKmPoint3d& p) { return ((p - top.a).x * u.x + (p - top.a).y * u.y) / length; };
                const auto across = [&](const CKmPoint3d& p) {
                    return std::fabs((p - top.a).x * u.y - (p - top.a).y * u.x) / length;
                };
                if (across(low.a) >= near || across(low.b) >= near)
                    continue;
                const double from = std::max(0.0, std::min(along(low.a), along(low.b)));
                const double to = std::min(length, std::max(along(low.a), along(low.b)));
                if (to - from <= shortest)
                    continue;
                Stretch s;
                s.a = top.a + u * (from / length);
                s.b = top.a + u * (to / length);
                const CKmPoint3d middle = s.a + (s.b - s.a) * 0.5;
                // This partner and the earlier ones whose runs lie beneath.
                s.depth = 0;
                for (size_t k = 0; k <= n; ++k)
                    if (pairs[k].second == over &&
                        std::any_of(m_pieces.begin(), m_pieces.end(), [&](const Piece& p) {
                            return p.key == pairs[k].first && Beneath(p, middle, near);
                        }))
                        ++s.depth;
                out.push_back(s);
            }
        }
    }
    return out;
}

GIRDERPLOT_END_NAMESPACE

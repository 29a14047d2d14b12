#include "KxDrawnPieces.h"

#include "CKmRealOperator.h"

#include <cmath>

GIRDERPLOT_BEGIN_NAMESPACE

bool KxDrawnPieces::Same(size_t n, const std::vector<CKmPoint3d>& key) const
{
    const std::vector<CKmPoint3d>& k = m_keys[n];
    if (k.size() != key.size())
        return false;
    for (size_t i = 0; i < k.size(); ++i)
        if (!k[i].Equal(key[i], kTolerance))
            return false;
    return true;
}

bool KxDrawnPieces::Seen(const std::vector<CKmPoint3d>& key, bool record)
{
    const bool placed = !key.empty() && std::isfinite(key[0].x);
    if (placed) {
        // Equal within kTolerance, or relatively within 1e-13: only keys whose
        // first x lies this near (twice that, with room for rounding).
        const double x = key[0].x;
        const double reach = 2.0 * (kTolerance + KM_POINT_RELATIVE_TOLERANCE * std::fabs(x));
        for (auto it = m_byX.lower_bound(x - reach); it != m_byX.end() && it->first <= x + reach; ++it)
            if (Same(it->second, key))
                return true;
    }
    for (const size_t n : m_elsewhere)
        if (Same(n, key))
            return true;
    if (record) {
        m_keys.push_back(key);
        if (placed)
            m_byX.emplace(key[0].x, m_keys.size() - 1);
        else
            m_elsewhere.push_back(m_keys.size() - 1);
    }
    return false;
}

GIRDERPLOT_END_NAMESPACE

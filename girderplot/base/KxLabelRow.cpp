#include "KxLabelRow.h"

#include <algorithm>
#include <cstddef>

GIRDERPLOT_BEGIN_NAMESPACE

std::optional<std::vector<double>> KxRowCentres(const std::vector<double>& wanted, const std::vector<double>& lengths,
                                                double lo, double hi, double gap)
{
    const std::size_t n = wanted.size();
    if (lengths.size() != n)
        return std::nullopt;
    double total = 0.0;
    for (std::size_t i = 0; i < n; ++i)
        total += lengths[i] + (i > 0 ? gap : 0.0);
    if (total > hi - lo + 1e-9)
        return std::nullopt;
    std::vector<double> c(n);
    // Forward: no further left than the row's start and the label before
    // leave; backward: no further right than its end and the label after.
    // The row holds them all, so the second pass keeps what the first made.
    for (std::size_t i = 0; i < n; ++i)
    {
        double least = lo + lengths[i] / 2.0;
        if (i > 0)
            least = c[i - 1] + (lengths[i - 1] + lengths[i]) / 2.0 + gap;
        c[i] = std::max(wanted[i], least);
    }
    for (std::size_t k = n; k-- > 0;)
    {
        double most = hi - lengths[k] / 2.0;
        if (k + 1 < n)
            most = c[k + 1] - (lengths[k + 1] + lengths[k]) / 2.0 - gap;
        c[k] = std::min(c[k], most);
    }
    return c;
}

GIRDERPLOT_END_NAMESPACE

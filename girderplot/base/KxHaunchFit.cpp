#include "KxHaunchFit.h"

#include <algorithm>

GIRDERPLOT_BEGIN_NAMESPACE

namespace KxHaunchFit
{
double Shrink(double height, double lower, double upper)
{
    if (!(height > 0.0))
        return 0.0;
    const double sum = std::max(lower, 0.0) + std::max(upper, 0.0);
    return sum > height ? height / sum : 1.0;
}
} // namespace KxHaunchFit

GIRDERPLOT_END_NAMESPACE

#include "KxOpeningInsets.h"
#include "KxHaunchFit.h"

#include <algorithm>
#include <cmath>

GIRDERPLOT_BEGIN_NAMESPACE

KxOpeningInsets::KxOpeningInsets(double bottom, double top, double bottomInset, double topInset)
{
    // Closer than this, two lines are one (drawing units).
    constexpr double kSame = 1e-6;
    const double height = top - bottom;
    if (height <= kSame)
        return;
    const double shrink = KxHaunchFit::Shrink(height, bottomInset, topInset);
    const double b = std::max(bottomInset, 0.0) * shrink, t = std::max(topInset, 0.0) * shrink;
    bottomLine = bottom + b;
    topLine = top - t;
    hasBottom = b > kSame && b < height - kSame;
    hasTop = t > kSame && t < height - kSame && !(hasBottom && std::fabs(topLine - bottomLine) <= kSame);
}

GIRDERPLOT_END_NAMESPACE

#include "KxOpeningInsets.h"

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
    double b = std::max(bottomInset, 0.0), t = std::max(topInset, 0.0);
    if (b + t > height)
    {
        const double shrink = height / (b + t);
        b *= shrink;
        t *= shrink;
    }
    bottomLine = bottom + b;
    topLine = top - t;
    hasBottom = b > kSame && b < height - kSame;
    hasTop = t > kSame && t < height - kSame && !(hasBottom && std::fabs(topLine - bottomLine) <= kSame);
}

GIRDERPLOT_END_NAMESPACE

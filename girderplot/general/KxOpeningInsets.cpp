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
    const double shrink = Shrink(height, bottomInset, topInset);
    const double b = std::max(bottomInset, 0.0) * shrink, t = std::max(topInset, 0.0) * shrink;
    bottomLine = bottom + b;
    topLine = top - t;
    hasBottom = b > kSame && b < height - kSame;
    hasTop = t > kSame && t < height - kSame && !(hasBottom && std::fabs(topLine - bottomLine) <= kSame);
}

double KxOpeningInsets::Shrink(double height, double bottomInset, double topInset)
{
    const double sum = std::max(bottomInset, 0.0) + std::max(topInset, 0.0);
    if (!(height > 0.0))
        return 0.0;
    return sum > height ? height / sum : 1.0;
}

GIRDERPLOT_END_NAMESPACE

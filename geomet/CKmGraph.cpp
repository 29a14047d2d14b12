#include "CKmGraph.h"

#include <cmath>

namespace
{
// A sample this close to the length is the end vertex itself.
constexpr double kTol = 5e-9;
// More samples than this are refused rather than exhausting memory.
constexpr double kMaxSamples = 1e6;
} // namespace

CKmGraph::~CKmGraph() = default;

CKmPolyline CKmGraph::GetHeightEquationPolyline(double a, double b, double p, double length, double step,
                                                int orientation, CKmPoint3d origin, bool reverse)
{
    CKmPolyline samples;
    if (orientation < 1 || orientation > 4 || !(step > 0.0) || length / step > kMaxSamples)
        return samples;
    auto vertex = [&](double s) {
        const double law = a + b * std::pow(s, p);
        const double x = (orientation == 1 || orientation == 4) ? origin.x + s : origin.x - s;
        const double y = orientation <= 2 ? origin.y + law : -law - std::fabs(origin.y);
        return CKmPoint3d(x, y, 0.0);
    };
    for (double s = 0.0; s < length && !(std::fabs(s - length) < kTol);)
    {
        samples.AddPoint(vertex(s));
        const double next = s + step;
        if (!(next > s)) // a step lost in rounding would never reach the length
            break;
        s = next;
    }
    samples.AddPoint(vertex(length));
    if (!reverse)
        return samples;
    CKmPolyline reversed;
    for (unsigned i = samples.GetVertexSize(); i-- > 0;)
        reversed.AddPoint(samples.GetPoint(i));
    return reversed;
}

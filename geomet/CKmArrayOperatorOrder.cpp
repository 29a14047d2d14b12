// Ordering and selection of points along a direction or along a polyline.
#include "CKmArrayOperator.h"

#include "CKmCurrency.h"
#include "CKmPolyline.h"

#include <cmath>
#include <utility>
#include <vector>

namespace
{
constexpr double kTol = 5e-9;

bool Near(double a, double b)
{
    return a == b || std::fabs(a - b) < kTol;
}

// Signed distance from the origin to the foot of p on the line through the
// origin along direction: positive on the side the direction points to.
double ProjectionKey(const CKmPoint3d& p, const CKmVector3d& direction)
{
    const CKmPoint3d origin;
    const CKmPoint3d foot = CKmCurrency::GetPerpendicularFoot(p, origin, origin + direction);
    const CKmVector3d w = foot - origin;
    const double len = w.GetLength();
    const double dl = direction.GetLength();
    const bool ahead = Near(w.x / len, direction.x / dl) && Near(w.y / len, direction.y / dl) &&
                       Near(w.z / len, direction.z / dl);
    return ahead ? len : -len;
}

// Exchange sort of keys with their points (ascending when ascending is set).
void SortByKeys(std::vector<double>& keys, CKmPoint3d* points, int ascending)
{
    const size_t n = keys.size();
    for (size_t i = 0; i < n; ++i)
    {
        for (size_t k = i + 1; k < n; ++k)
        {
            const bool swap = ascending ? keys[i] > keys[k] : keys[i] < keys[k];
            if (!swap)
                continue;
            std::swap(keys[i], keys[k]);
            std::swap(points[i], points[k]);
        }
    }
}

bool DistancesAlong(const CKmPolyline* polyline, const CKmPoint3dArray& points, std::vector<double>& out)
{
    out.clear();
    for (const CKmPoint3d& p : points)
    {
        double d = 0.0;
        if (!polyline->GetDistanceByPoint(p, d))
            return false;
        out.push_back(d);
    }
    return true;
}
} // namespace

void CKmArrayOperator::SortPointArrayVector(CKmPoint3dArray& array, const CKmVector3d& direction)
{
    SortPointArrayVector(array.GetData(), array.GetSize(), direction);
}

void CKmArrayOperator::SortPointArrayVector(CKmPoint3d* array, int count, const CKmVector3d& direction)
{
    if (!array || count < 2)
        return;
    std::vector<double> keys(static_cast<size_t>(count));
    for (int i = count - 1; i >= 0; --i)
        keys[static_cast<size_t>(i)] = ProjectionKey(array[i], direction);
    SortByKeys(keys, array, 1);
}

int CKmArrayOperator::GetPointIndexByVector(const CKmPoint3dArray& array, const CKmVector3d& direction,
                                            bool largest)
{
    const int n = array.GetSize();
    if (n == 0)
        return -1;
    int best = n - 1;
    double bestKey = ProjectionKey(array[best], direction);
    for (int i = n - 2; i >= 0; --i)
    {
        const double key = ProjectionKey(array[i], direction);
        if (largest ? key > bestKey : key < bestKey)
        {
            best = i;
            bestKey = key;
        }
    }
    return best;
}

int CKmArrayOperator::GetPointIndexByVector(CKmPoint3d* array, int count, const CKmVector3d& direction,
                                            bool largest)
{
    CKmPoint3dArray copy;
    for (int i = 0; i < count; ++i)
        copy.vector().push_back(array[i]);
    return GetPointIndexByVector(copy, direction, largest);
}

int CKmArrayOperator::SortPointArrayByPolyline(const CKmPolyline* polyline, CKmPoint3dArray& points,
                                               int ascending)
{
    if (!polyline)
        return 0;
    std::vector<double> distances;
    if (!DistancesAlong(polyline, points, distances))
        return 0;
    SortByKeys(distances, points.GetData(), ascending);
    return 1;
}

int CKmArrayOperator::RankPointArrayByPolyline(CArray<int, int>& ranks, const CKmPolyline* polyline,
                                               const CKmPoint3dArray& points, int ascending)
{
    if (!polyline)
        return 0;
    std::vector<double> distances;
    if (!DistancesAlong(polyline, points, distances))
        return 0;
    const size_t n = distances.size();
    std::vector<int> order(n);
    for (size_t i = 0; i < n; ++i)
        order[i] = static_cast<int>(i);
    for (size_t i = 0; i < n; ++i)
    {
        for (size_t k = i + 1; k < n; ++k)
        {
            const bool swap = ascending ? distances[i] > distances[k] : distances[i] < distances[k];
            if (!swap)
                continue;
            std::swap(distances[i], distances[k]);
            std::swap(order[i], order[k]);
        }
    }
    ranks.SetSize(static_cast<int>(n));
    for (size_t p = 0; p < n; ++p)
        ranks[order[p]] = static_cast<int>(p) + 1;
    return 1;
}

void CKmArrayOperator::FilterPtArrayByVector2Line(CKmPoint3dArray& points, const CKmPoint3d& lineStart,
                                                  const CKmPoint3d& lineEnd, const CKmVector3d& across,
                                                  const CKmVector3d& forward)
{
    std::vector<CKmPoint3d> work(points.begin(), points.end());
    points.RemoveAll();
    points.FreeExtra();
    // The crossing points keep their last value when no crossing forms.
    CKmPoint3d x0;
    CKmPoint3d xk;
    while (!work.empty())
    {
        const CKmPoint3d p0 = work.front();
        CKmPoint3dArray group;
        group.vector().push_back(p0);
        CKmCurrency::GetLineIntersectLine(lineStart, lineEnd, p0, p0 + across, x0, 1, 1);
        const CKmVector3d offset0 = x0 - p0;
        for (size_t k = work.size() - 1; k >= 1; --k)
        {
            const CKmPoint3d pk = work[k];
            CKmCurrency::GetLineIntersectLine(lineStart, lineEnd, pk, pk + across, xk, 1, 1);
            if (xk - pk == offset0)
            {
                group.vector().push_back(pk);
                work.erase(work.begin() + static_cast<std::ptrdiff_t>(k));
            }
        }
        work.erase(work.begin());
        const int chosen = GetPointIndexByVector(group, forward, true);
        points.vector().push_back(group[chosen]);
    }
}

// Point arrays.
#include "CKmArrayOperator.h"

#include "CKmMatrix3d.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace
{
bool SelectorValid(int selector)
{
    return selector >= 0 && selector <= 2;
}

template <typename Key>
void ExchangeSort(CKmPoint3dArray& array, int ascending, Key key)
{
    const int n = array.GetSize();
    for (int i = 0; i < n; ++i)
        for (int k = i + 1; k < n; ++k)
        {
            const double a = key(array[i]);
            const double b = key(array[k]);
            if (ascending ? (a > b) : (a < b))
                {
                    const CKmPoint3d t = array[i];
                    array[i] = array[k];
                    array[k] = t;
                }
        }
}

CKmPoint3dArray ToDynamic(const CKmPoint3d* points, int count)
{
    CKmPoint3dArray a;
    for (int i = 0; i < count; ++i)
    {
        CKmPoint3d p = points[i];
        a.Add(p);
    }
    return a;
}

void WriteBack(const CKmPoint3dArray& a, CKmPoint3d* points)
{
    for (int i = 0; i < a.GetSize(); ++i)
        points[i] = a[i];
}

double CoordExtreme(const CKmPoint3d* points, int count, int selector, bool largest)
{
    if (!SelectorValid(selector) || count <= 0)
        return -1.0;
    double v = points[0][selector];
    for (int i = 1; i < count; ++i)
    {
        const double c = points[i][selector];
        if (largest ? (c > v) : (c < v))
            v = c;
    }
    return v;
}
}

void CKmArrayOperator::CreatePointArray(CKmPoint3dArray& array, const CKmPoint3d& point, int count)
{
    array.SetSize(count);
    for (int i = 0; i < count; ++i)
        array[i] = point;
}

void CKmArrayOperator::FillSamePointArray(CKmPoint3d* array, int count, const CKmPoint3d& point)
{
    for (int i = 0; i < count; ++i)
        array[i] = point;
}

int CKmArrayOperator::RemoveEqual(CKmPoint3dArray& array)
{
    // A point goes when it equals an earlier one, gone or not. In a long
    // array a point of finite x looks for them among the points of nearly
    // its x only, found in x order; no point of finite x equals one whose x
    // is not finite.
    const int n = array.GetSize();
    constexpr int kShort = 16;
    std::vector<std::pair<double, int>> byX;
    if (n > kShort)
    {
        byX.reserve(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i)
            if (std::isfinite(array[i].x))
                byX.emplace_back(array[i].x, i);
        std::sort(byX.begin(), byX.end());
    }
    const auto equalsEarlier = [&](int i) {
        const CKmPoint3d& p = array[i];
        if (n <= kShort || !std::isfinite(p.x))
        {
            for (int j = 0; j < i; ++j)
                if (p == array[j])
                    return true;
            return false;
        }
        // Twice the widest x gap that KmRealEqual passes at this x.
        const double reach = 2.0 * (KM_REAL_TOLERANCE + 2.0 * KM_POINT_RELATIVE_TOLERANCE * std::fabs(p.x));
        for (auto at = std::lower_bound(byX.begin(), byX.end(), std::make_pair(p.x - reach, -1));
             at != byX.end() && at->first <= p.x + reach; ++at)
            if (at->second < i && p == array[at->second])
                return true;
        return false;
    };
    std::vector<char> gone(static_cast<size_t>(n), 0);
    for (int i = 1; i < n; ++i)
        gone[static_cast<size_t>(i)] = equalsEarlier(i);
    for (int i = n - 1; i >= 1; --i)
        if (gone[static_cast<size_t>(i)])
            array.RemoveAt(i);
    return array.GetSize();
}

int CKmArrayOperator::DeleteSubPtArray(CKmPoint3dArray& array, const CKmPoint3dArray& sub)
{
    for (int i = array.GetSize() - 1; i >= 0; --i)
        if (FindIndexByPtArray(array[i], sub) >= 0)
            array.RemoveAt(i);
    return 1;
}

int CKmArrayOperator::FindIndexByPtArray(CKmPoint3d point, const CKmPoint3dArray& array)
{
    for (int i = 0; i < array.GetSize(); ++i)
        if (array[i] == point)
            return i;
    return -1;
}

void CKmArrayOperator::TransformPtArray(CKmPoint3dArray& array, const CKmMatrix3d& matrix)
{
    TransformPtArray(array.GetData(), array.GetSize(), matrix);
}

void CKmArrayOperator::TransformPtArray(CKmPoint3d* array, int count, const CKmMatrix3d& matrix)
{
    for (int i = count - 1; i >= 0; --i)
        array[i].Transform(matrix);
}

void CKmArrayOperator::TranslationPtArray(CKmPoint3dArray& array, CKmVector3d offset)
{
    TransformPtArray(array, CKmMatrix3d::Translation(offset));
}

void CKmArrayOperator::TranslationPtArray(CKmPoint3d* array, int count, CKmVector3d offset)
{
    TransformPtArray(array, count, CKmMatrix3d::Translation(offset));
}

void CKmArrayOperator::ScalingPtArray(CKmPoint3dArray& array, double factor, const CKmPoint3d& base)
{
    TransformPtArray(array, CKmMatrix3d::Scaling(factor, base));
}

void CKmArrayOperator::ScalingPtArray(CKmPoint3d* array, int count, double factor, const CKmPoint3d& base)
{
    TransformPtArray(array, count, CKmMatrix3d::Scaling(factor, base));
}

void CKmArrayOperator::MirroringPtArray(CKmPoint3dArray& array, const CKmPoint3d& first, const CKmPoint3d& second)
{
    TransformPtArray(array, CKmMatrix3d::Mirroring(first, second));
}

void CKmArrayOperator::MirroringPtArray(CKmPoint3d* array, int count, const CKmPoint3d& first,
                                        const CKmPoint3d& second)
{
    TransformPtArray(array, count, CKmMatrix3d::Mirroring(first, second));
}

int CKmArrayOperator::Point3dArrayStatic2Dynamic(const CKmPoint3d* source, int count, CKmPoint3dArray& target)
{
    for (int i = 0; i < count; ++i)
    {
        CKmPoint3d p = source[i];
        target.Add(p);
    }
    return target.GetSize();
}

int CKmArrayOperator::Dynamic2Point3dArrayStatic(CKmPoint3d* target, int capacity, const CKmPoint3dArray& source)
{
    const int n = Min(capacity, source.GetSize());
    for (int i = 0; i < n; ++i)
        target[i] = source[i];
    return n < 0 ? 0 : n;
}

void CKmArrayOperator::ReversePointArray(CKmPoint3dArray& array)
{
    ReversePointArray(array.GetData(), array.GetSize());
}

void CKmArrayOperator::ReversePointArray(CKmPoint3d* array, int count)
{
    for (int i = 0; i < count / 2; ++i)
    {
        const CKmPoint3d t = array[i];
        array[i] = array[count - 1 - i];
        array[count - 1 - i] = t;
    }
}

void CKmArrayOperator::CopyPointArray(CKmPoint3dArray& target, const CKmPoint3dArray& source, int first, int last)
{
    if (last == -1 || last >= source.GetSize())
        last = source.GetSize() - 1;
    if (source.IsEmpty() || last < first || first < 0)
    {
        target.RemoveAll();
        target.FreeExtra();
        return;
    }
    target.SetSize(last - first + 1);
    for (int k = 0; k <= last - first; ++k)
        target[k] = source[first + k];
}

double CKmArrayOperator::GetMaxCoordValueByPointArray(const CKmPoint3dArray& array, int selector)
{
    return CoordExtreme(array.GetData(), array.GetSize(), selector, true);
}

double CKmArrayOperator::GetMaxCoordValueByPointArray(const CKmPoint3d* array, int count, int selector)
{
    return CoordExtreme(array, count, selector, true);
}

double CKmArrayOperator::GetMinCoordValueByPointArray(const CKmPoint3dArray& array, int selector)
{
    return CoordExtreme(array.GetData(), array.GetSize(), selector, false);
}

double CKmArrayOperator::GetMinCoordValueByPointArray(const CKmPoint3d* array, int count, int selector)
{
    return CoordExtreme(array, count, selector, false);
}

CKmPoint3d CKmArrayOperator::GetLimitPoint(CKmPoint3dArray& array, int selector, int largest)
{
    if (array.IsEmpty())
        return CKmPoint3d();
    int best = 0;
    if (SelectorValid(selector))
        for (int i = 1; i < array.GetSize(); ++i)
        {
            const double c = array[i][selector];
            const double b = array[best][selector];
            if (largest ? (c > b) : (c < b))
                best = i;
        }
    const CKmPoint3d& p = array[best];
    return CKmPoint3d(p.x, p.y, p.z);
}

CKmPoint3d CKmArrayOperator::GetLimitPoint(CKmPoint3d* array, int count, int selector, int largest)
{
    CKmPoint3dArray a = ToDynamic(array, count);
    return GetLimitPoint(a, selector, largest);
}

void CKmArrayOperator::SortPointArrayCoord(CKmPoint3dArray& array, int selector, int ascending)
{
    if (!SelectorValid(selector))
        return;
    ExchangeSort(array, ascending, [selector](const CKmPoint3d& p) { return p[selector]; });
}

void CKmArrayOperator::SortPointArrayCoord(CKmPoint3d* array, int count, int selector, int ascending)
{
    CKmPoint3dArray a = ToDynamic(array, count);
    SortPointArrayCoord(a, selector, ascending);
    WriteBack(a, array);
}

void CKmArrayOperator::SortPointArrayDist(CKmPoint3dArray& array, CKmPoint3d centre, int ascending)
{
    ExchangeSort(array, ascending, [&centre](const CKmPoint3d& p) { return p.DistanceTo(centre); });
}

void CKmArrayOperator::SortPointArrayDist(CKmPoint3d* array, int count, CKmPoint3d centre, int ascending)
{
    CKmPoint3dArray a = ToDynamic(array, count);
    SortPointArrayDist(a, centre, ascending);
    WriteBack(a, array);
}

void CKmArrayOperator::AdjustPointCoord(const CKmPoint3dArray& array, CKmPoint3d& point, int useX,
                                        double tolerance, double offset)
{
    double& v = useX ? point.x : point.y;
    for (int i = 0; i < array.GetSize(); ++i)
    {
        const double c = useX ? array[i].x : array[i].y;
        if (std::fabs(v - c) < tolerance)
        {
            v = c + offset;
            return;
        }
    }
}

bool CKmArrayOperator::AllItemSameByArray(const CKmPoint3dArray& array)
{
    return AllItemSameByArray(array.GetData(), array.GetSize());
}

bool CKmArrayOperator::AllItemSameByArray(const CKmPoint3d* array, int count)
{
    for (int i = 1; i < count; ++i)
        if (!(array[i] == array[0]))
            return false;
    return true;
}

bool CKmArrayOperator::AllItemOneCoordSameByArray(const CKmPoint3dArray& array, int selector, double tolerance,
                                                  double relative)
{
    return AllItemOneCoordSameByArray(array.GetData(), array.GetSize(), selector, tolerance, relative);
}

bool CKmArrayOperator::AllItemOneCoordSameByArray(const CKmPoint3d* array, int count, int selector,
                                                  double tolerance, double relative)
{
    if (!SelectorValid(selector))
        return true;
    for (int i = 1; i < count; ++i)
        if (!RealEqual(array[0][selector], array[i][selector], tolerance, relative))
            return false;
    return true;
}

CKmExtents3d CKmArrayOperator::GetPtArrayExtents(const CKmPoint3dArray& array)
{
    CKmExtents3d e;
    e.AddPoint(array);
    return e;
}

CKmExtents3d CKmArrayOperator::GetPtArrayExtents(const CKmPoint3d* array, int count)
{
    CKmExtents3d e;
    e.AddPoint(array, count);
    return e;
}

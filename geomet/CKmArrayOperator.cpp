// Integer and real arrays.
#include "CKmArrayOperator.h"

#include <cmath>

namespace
{
template <typename T>
void BubbleSort(T* a, int n, int ascending)
{
    for (int p = 0; p < n - 1; ++p)
        for (int i = 0; i <= n - 2 - p; ++i)
            if (ascending ? (a[i] > a[i + 1]) : (a[i] < a[i + 1]))
            {
                const T t = a[i];
                a[i] = a[i + 1];
                a[i + 1] = t;
            }
}

template <typename T>
void ReverseRange(T* a, int n)
{
    for (int i = 0; i < n / 2; ++i)
    {
        const T t = a[i];
        a[i] = a[n - 1 - i];
        a[n - 1 - i] = t;
    }
}

bool NearWithin(double a, double b, double tol)
{
    const double t = tol >= 0 ? tol : KM_REAL_TOLERANCE;
    return a == b || std::fabs(a - b) < t;
}

template <typename T>
T Extreme(const T* a, int n, bool smallest)
{
    T v = a[0];
    for (int i = n - 1; i >= 1; --i)
        if (smallest ? (a[i] < v) : (a[i] > v))
            v = a[i];
    return v;
}

// Extreme of a whole array, -1 when it is empty; valid (when given) is 1 for a found value, else 0.
template <typename T>
T ExtremeOf(const CArray<T, T>& array, int* valid, bool smallest)
{
    if (valid)
        *valid = array.IsEmpty() ? 0 : 1;
    return array.IsEmpty() ? T(-1) : Extreme(array.GetData(), array.GetSize(), smallest);
}

template <typename A>
int Prepend(A& array, const A& sub)
{
    const int n = array.GetSize();
    const int m = sub.GetSize();
    array.SetSize(n + m);
    for (int i = n - 1; i >= 0; --i)
        array[i + m] = array[i];
    for (int i = 0; i < m; ++i)
        array[i] = sub[i];
    return array.GetSize();
}
}

void CKmArrayOperator::CreateIntArray(CArray<int, int>& array, int value, int count)
{
    array.SetSize(count);
    for (int i = 0; i < count; ++i)
        array[i] = value;
}

void CKmArrayOperator::CreateDoubleArray(CArray<double, double>& array, double value, int count)
{
    array.SetSize(count);
    for (int i = 0; i < count; ++i)
        array[i] = value;
}

void CKmArrayOperator::FillSameIntArray(int* array, int count, int value)
{
    for (int i = 0; i < count; ++i)
        array[i] = value;
}

void CKmArrayOperator::FillSameDoubleArray(double* array, int count, double value)
{
    for (int i = 0; i < count; ++i)
        array[i] = value;
}

void CKmArrayOperator::SortIntArray(CArray<int, int>& array, int ascending)
{
    BubbleSort(array.GetData(), array.GetSize(), ascending);
}

void CKmArrayOperator::SortIntArray(int* array, int count, int ascending)
{
    BubbleSort(array, count, ascending);
}

void CKmArrayOperator::SortDoubleArray(CArray<double, double>& array, int ascending)
{
    BubbleSort(array.GetData(), array.GetSize(), ascending);
}

void CKmArrayOperator::SortDoubleArray(double* array, int count, int ascending)
{
    BubbleSort(array, count, ascending);
}

int CKmArrayOperator::RemoveEqual(CArray<int, int>& array)
{
    for (int i = array.GetSize() - 1; i >= 1; --i)
        for (int j = 0; j < i; ++j)
            if (array[j] == array[i])
            {
                array.RemoveAt(i);
                break;
            }
    return array.GetSize();
}

int CKmArrayOperator::RemoveEqual(CArray<double, double>& array, double tolerance)
{
    for (int i = array.GetSize() - 1; i >= 1; --i)
        for (int j = 0; j < i; ++j)
            if (NearWithin(array[j], array[i], tolerance))
            {
                array.RemoveAt(i);
                break;
            }
    return array.GetSize();
}

int CKmArrayOperator::DeleteSubIntArray(CArray<int, int>& array, const CArray<int, int>& sub)
{
    for (int i = array.GetSize() - 1; i >= 0; --i)
        if (FindIndexByIntArray(array[i], sub) >= 0)
            array.RemoveAt(i);
    return 1;
}

int CKmArrayOperator::DeleteSubDoubleArray(CArray<double, double>& array, const CArray<double, double>& sub)
{
    for (int i = array.GetSize() - 1; i >= 0; --i)
        if (FindIndexByDoubleArray(array[i], sub) >= 0)
            array.RemoveAt(i);
    return 1;
}

int CKmArrayOperator::FindIndexByIntArray(int value, const CArray<int, int>& array)
{
    for (int i = 0; i < array.GetSize(); ++i)
        if (array[i] == value)
            return i;
    return -1;
}

int CKmArrayOperator::FindIndexByDoubleArray(double value, const CArray<double, double>& array)
{
    for (int i = 0; i < array.GetSize(); ++i)
        if (NearWithin(array[i], value, KM_REAL_TOLERANCE))
            return i;
    return -1;
}

void CKmArrayOperator::ReverseIntArray(CArray<int, int>& array)
{
    ReverseRange(array.GetData(), array.GetSize());
}

void CKmArrayOperator::ReverseIntArray(int* array, int count)
{
    ReverseRange(array, count);
}

void CKmArrayOperator::ReverseDoubleArray(CArray<double, double>& array)
{
    ReverseRange(array.GetData(), array.GetSize());
}

void CKmArrayOperator::ReverseDoubleArray(double* array, int count)
{
    ReverseRange(array, count);
}

int CKmArrayOperator::ArrayMin(const CArray<int, int>& array, int* valid)
{
    return ExtremeOf(array, valid, true);
}

int CKmArrayOperator::ArrayMax(const CArray<int, int>& array, int* valid)
{
    return ExtremeOf(array, valid, false);
}

int CKmArrayOperator::ArrayMin(const int* array, int count)
{
    return Extreme(array, count, true);
}

int CKmArrayOperator::ArrayMax(const int* array, int count)
{
    return Extreme(array, count, false);
}

double CKmArrayOperator::ArrayMin(const CArray<double, double>& array, int* valid)
{
    return ExtremeOf(array, valid, true);
}

double CKmArrayOperator::ArrayMax(const CArray<double, double>& array, int* valid)
{
    return ExtremeOf(array, valid, false);
}

double CKmArrayOperator::ArrayMin(const double* array, int count)
{
    return Extreme(array, count, true);
}

double CKmArrayOperator::ArrayMax(const double* array, int count)
{
    return Extreme(array, count, false);
}

int CKmArrayOperator::ArraySum(const CArray<int, int>& array)
{
    // A 32-bit sum that wraps rather than overflowing undefinedly.
    unsigned int s = 0;
    for (int i = array.GetSize() - 1; i >= 0; --i)
        s += static_cast<unsigned int>(array[i]);
    return static_cast<int>(s);
}

double CKmArrayOperator::ArraySum(const CArray<double, double>& array)
{
    double s = 0.0;
    for (int i = array.GetSize() - 1; i >= 0; --i)
        s += array[i];
    return s;
}

void CKmArrayOperator::ArrayAddValue(CArray<double, double>& array, double value)
{
    ArrayAddValue(array.GetData(), array.GetSize(), value);
}

void CKmArrayOperator::ArrayAddValue(CArray<int, int>& array, int value)
{
    ArrayAddValue(array.GetData(), array.GetSize(), value);
}

void CKmArrayOperator::ArrayAddValue(double* array, int count, double value)
{
    for (int i = 0; i < count; ++i)
        array[i] += value;
}

void CKmArrayOperator::ArrayAddValue(int* array, int count, int value)
{
    for (int i = 0; i < count; ++i)
        array[i] += value;
}

void CKmArrayOperator::ArrayScaleValue(CArray<double, double>& array, double factor)
{
    ArrayScaleValue(array.GetData(), array.GetSize(), factor);
}

void CKmArrayOperator::ArrayScaleValue(CArray<int, int>& array, int factor)
{
    ArrayScaleValue(array.GetData(), array.GetSize(), factor);
}

void CKmArrayOperator::ArrayScaleValue(double* array, int count, double factor)
{
    for (int i = 0; i < count; ++i)
        array[i] *= factor;
}

void CKmArrayOperator::ArrayScaleValue(int* array, int count, int factor)
{
    for (int i = 0; i < count; ++i)
        array[i] *= factor;
}

int CKmArrayOperator::AddSubArray(CArray<int, int>& array, const CArray<int, int>& sub)
{
    array.Append(sub);
    return array.GetSize();
}

int CKmArrayOperator::AddSubArray(CArray<double, double>& array, const CArray<double, double>& sub)
{
    array.Append(sub);
    return array.GetSize();
}

int CKmArrayOperator::InsertSubArray(CArray<int, int>& array, const CArray<int, int>& sub)
{
    return Prepend(array, sub);
}

int CKmArrayOperator::InsertSubArray(CArray<double, double>& array, const CArray<double, double>& sub)
{
    return Prepend(array, sub);
}

void CKmArrayOperator::SpaceArray2StepArray(CArray<double, double>& array, int fromStart)
{
    SpaceArray2StepArray(array.GetData(), array.GetSize(), fromStart);
}

void CKmArrayOperator::SpaceArray2StepArray(double* array, int count, int fromStart)
{
    if (fromStart)
        for (int i = 1; i < count; ++i)
            array[i] = array[i - 1] + array[i];
    else
        for (int i = count - 2; i >= 0; --i)
            array[i] = array[i + 1] + array[i];
}

void CKmArrayOperator::StepArray2SpaceArray(CArray<double, double>& array, int fromStart)
{
    StepArray2SpaceArray(array.GetData(), array.GetSize(), fromStart);
}

void CKmArrayOperator::StepArray2SpaceArray(double* array, int count, int fromStart)
{
    if (fromStart)
        for (int i = count - 1; i >= 1; --i)
            array[i] = array[i] - array[i - 1];
    else
        for (int i = 1; i < count; ++i)
            array[0] += array[i];
}

void CKmArrayOperator::DeleteArrayEnd(CArray<double, double>& array, double limit, int ascending)
{
    while (!array.IsEmpty())
    {
        const double v = array[array.GetUpperBound()];
        if (ascending ? (v > limit) : (v < limit))
            array.RemoveAt(array.GetUpperBound());
        else
            break;
    }
}

void CKmArrayOperator::DeleteArrayStart(CArray<double, double>& array, double limit, int ascending)
{
    while (!array.IsEmpty())
    {
        const double v = array[0];
        if (ascending ? (v < limit) : (v > limit))
            array.RemoveAt(0);
        else
            break;
    }
}

int CKmArrayOperator::IntArrayStatic2Dynamic(const int* source, int count, CArray<int, int>& target)
{
    for (int i = 0; i < count; ++i)
        target.Add(source[i]);
    return target.GetSize();
}

int CKmArrayOperator::DoubleArrayStatic2Dynamic(const double* source, int count, CArray<double, double>& target)
{
    for (int i = 0; i < count; ++i)
        target.Add(source[i]);
    return target.GetSize();
}

int CKmArrayOperator::Dynamic2IntArrayStatic(int* target, int capacity, const CArray<int, int>& source)
{
    const int n = Min(capacity, source.GetSize());
    for (int i = 0; i < n; ++i)
        target[i] = source[i];
    return n < 0 ? 0 : n;
}

int CKmArrayOperator::Dynamic2DoubleArrayStatic(double* target, int capacity, const CArray<double, double>& source)
{
    const int n = Min(capacity, source.GetSize());
    for (int i = 0; i < n; ++i)
        target[i] = source[i];
    return n < 0 ? 0 : n;
}

bool CKmArrayOperator::AllItemSameByArray(const CArray<int, int>& array)
{
    return AllItemSameByArray(array.GetData(), array.GetSize());
}

bool CKmArrayOperator::AllItemSameByArray(const int* array, int count)
{
    for (int i = 1; i < count; ++i)
        if (array[i] != array[0])
            return false;
    return true;
}

bool CKmArrayOperator::AllItemSameByArray(const CArray<double, double>& array, double tolerance, double relative)
{
    for (int i = 1; i < array.GetSize(); ++i)
        if (!RealEqual(array[0], array[i], tolerance, relative))
            return false;
    return true;
}

bool CKmArrayOperator::AllItemSameByArray(double* array, int count, double tolerance, double relative)
{
    for (int i = 1; i < count; ++i)
        if (!RealEqual(array[0], array[i], tolerance, relative))
            return false;
    return true;
}

#pragma once
// Helpers shared by the tests: points and arrays from literal lists.
#include "CArray.h"
#include "CKmPoint3d.h"

#include <initializer_list>

namespace arraytest
{
inline CKmPoint3d P(double x, double y, double z = 0)
{
    return CKmPoint3d(x, y, z);
}

template <class T>
CArray<T, T> ArrayOf(std::initializer_list<T> values)
{
    CArray<T, T> a;
    for (const T& v : values)
        a.Add(v);
    return a;
}

inline CArray<int, int> Ints(std::initializer_list<int> v)
{
    return ArrayOf(v);
}

inline CArray<double, double> Reals(std::initializer_list<double> v)
{
    return ArrayOf(v);
}

inline CArray<CKmPoint3d, CKmPoint3d&> Points(std::initializer_list<CKmPoint3d> pts)
{
    CArray<CKmPoint3d, CKmPoint3d&> a;
    for (CKmPoint3d p : pts)
        a.Add(p);
    return a;
}
} // namespace arraytest

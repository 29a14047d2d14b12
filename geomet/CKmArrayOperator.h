#pragma once
// Static toolbox over integer, real and point arrays: the framework's
// dynamic arrays, and plain arrays given as a pointer and a count (the plain
// forms check nothing). A nonzero sort flag means ascending; a coordinate
// selector is 0 for x, 1 for y, 2 for z.
#include "CKmExtents3d.h"
#include "CKmPoint3d.h"
#include "CKmRealOperator.h"
#include "CKmVector3d.h"

#include "CArray.h"

class CKmMatrix3d;
class CKmPolyline;

using CKmPoint3dArray = CArray<CKmPoint3d, CKmPoint3d&>;

class CKmArrayOperator : public CKmRealOperator
{
public:
    // Integer and real arrays.
    static void CreateIntArray(CArray<int, int>& array, int value, int count);
    static void CreateDoubleArray(CArray<double, double>& array, double value, int count);
    static void FillSameIntArray(int* array, int count, int value);
    static void FillSameDoubleArray(double* array, int count, double value);
    // Stable bubble sorts, exact comparisons.
    static void SortIntArray(CArray<int, int>& array, int ascending);
    static void SortIntArray(int* array, int count, int ascending);
    static void SortDoubleArray(CArray<double, double>& array, int ascending);
    static void SortDoubleArray(double* array, int count, int ascending);
    // Remove every element equal to an earlier one; return the new size.
    static int RemoveEqual(CArray<int, int>& array);
    static int RemoveEqual(CArray<double, double>& array, double tolerance);
    // Remove every element found in sub; always 1.
    static int DeleteSubIntArray(CArray<int, int>& array, const CArray<int, int>& sub);
    static int DeleteSubDoubleArray(CArray<double, double>& array, const CArray<double, double>& sub);
    // First index of value, or -1.
    static int FindIndexByIntArray(int value, const CArray<int, int>& array);
    static int FindIndexByDoubleArray(double value, const CArray<double, double>& array);
    static void ReverseIntArray(CArray<int, int>& array);
    static void ReverseIntArray(int* array, int count);
    static void ReverseDoubleArray(CArray<double, double>& array);
    static void ReverseDoubleArray(double* array, int count);
    // Empty dynamic arrays give -1 and *valid = 0.
    static int ArrayMin(const CArray<int, int>& array, int* valid);
    static int ArrayMax(const CArray<int, int>& array, int* valid);
    static int ArrayMin(const int* array, int count);
    static int ArrayMax(const int* array, int count);
    static double ArrayMin(const CArray<double, double>& array, int* valid);
    static double ArrayMax(const CArray<double, double>& array, int* valid);
    static double ArrayMin(const double* array, int count);
    static double ArrayMax(const double* array, int count);
    static int ArraySum(const CArray<int, int>& array);
    static double ArraySum(const CArray<double, double>& array);
    static void ArrayAddValue(CArray<double, double>& array, double value);
    static void ArrayAddValue(CArray<int, int>& array, int value);
    static void ArrayAddValue(double* array, int count, double value);
    static void ArrayAddValue(int* array, int count, int value);
    static void ArrayScaleValue(CArray<double, double>& array, double factor);
    static void ArrayScaleValue(CArray<int, int>& array, int factor);
    static void ArrayScaleValue(double* array, int count, double factor);
    static void ArrayScaleValue(int* array, int count, int factor);
    // Append sub / put sub in front; return the new size.
    static int AddSubArray(CArray<int, int>& array, const CArray<int, int>& sub);
    static int AddSubArray(CArray<double, double>& array, const CArray<double, double>& sub);
    static int InsertSubArray(CArray<int, int>& array, const CArray<int, int>& sub);
    static int InsertSubArray(CArray<double, double>& array, const CArray<double, double>& sub);
    // Spacings to cumulative stations and back, in place.
    static void SpaceArray2StepArray(CArray<double, double>& array, int fromStart);
    static void SpaceArray2StepArray(double* array, int count, int fromStart);
    static void StepArray2SpaceArray(CArray<double, double>& array, int fromStart);
    static void StepArray2SpaceArray(double* array, int count, int fromStart);
    // Trim trailing elements beyond / leading elements before limit.
    static void DeleteArrayEnd(CArray<double, double>& array, double limit, int ascending);
    static void DeleteArrayStart(CArray<double, double>& array, double limit, int ascending);
    static int IntArrayStatic2Dynamic(const int* source, int count, CArray<int, int>& target);
    static int DoubleArrayStatic2Dynamic(const double* source, int count, CArray<double, double>& target);
    static int Dynamic2IntArrayStatic(int* target, int capacity, const CArray<int, int>& source);
    static int Dynamic2DoubleArrayStatic(double* target, int capacity, const CArray<double, double>& source);
    static bool AllItemSameByArray(const CArray<int, int>& array);
    static bool AllItemSameByArray(const int* array, int count);
    static bool AllItemSameByArray(const CArray<double, double>& array, double tolerance, double relative);
    static bool AllItemSameByArray(double* array, int count, double tolerance, double relative);

    // Point arrays.
    static void CreatePointArray(CKmPoint3dArray& array, const CKmPoint3d& point, int count);
    static void FillSamePointArray(CKmPoint3d* array, int count, const CKmPoint3d& point);
    static int RemoveEqual(CKmPoint3dArray& array);
    static int DeleteSubPtArray(CKmPoint3dArray& array, const CKmPoint3dArray& sub);
    static int FindIndexByPtArray(CKmPoint3d point, const CKmPoint3dArray& array);
    static void TransformPtArray(CKmPoint3dArray& array, const CKmMatrix3d& matrix);
    static void TransformPtArray(CKmPoint3d* array, int count, const CKmMatrix3d& matrix);
    static void TranslationPtArray(CKmPoint3dArray& array, CKmVector3d offset);
    static void TranslationPtArray(CKmPoint3d* array, int count, CKmVector3d offset);
    static void ScalingPtArray(CKmPoint3dArray& array, double factor, const CKmPoint3d& base);
    static void ScalingPtArray(CKmPoint3d* array, int count, double factor, const CKmPoint3d& base);
    static void MirroringPtArray(CKmPoint3dArray& array, const CKmPoint3d& first, const CKmPoint3d& second);
    static void MirroringPtArray(CKmPoint3d* array, int count, const CKmPoint3d& first, const CKmPoint3d& second);
    static int Point3dArrayStatic2Dynamic(const CKmPoint3d* source, int count, CKmPoint3dArray& target);
    static int Dynamic2Point3dArrayStatic(CKmPoint3d* target, int capacity, const CKmPoint3dArray& source);
    static void ReversePointArray(CKmPoint3dArray& array);
    static void ReversePointArray(CKmPoint3d* array, int count);
    // Copies source[first..last] (last -1: to the end) into target.
    static void CopyPointArray(CKmPoint3dArray& target, const CKmPoint3dArray& source, int first, int last);
    // -1.0 for an empty array or a selector outside 0..2.
    static double GetMaxCoordValueByPointArray(const CKmPoint3dArray& array, int selector);
    static double GetMaxCoordValueByPointArray(const CKmPoint3d* array, int count, int selector);
    static double GetMinCoordValueByPointArray(const CKmPoint3dArray& array, int selector);
    static double GetMinCoordValueByPointArray(const CKmPoint3d* array, int count, int selector);
    static CKmPoint3d GetLimitPoint(CKmPoint3dArray& array, int selector, int largest);
    static CKmPoint3d GetLimitPoint(CKmPoint3d* array, int count, int selector, int largest);
    static void SortPointArrayCoord(CKmPoint3dArray& array, int selector, int ascending);
    static void SortPointArrayCoord(CKmPoint3d* array, int count, int selector, int ascending);
    static void SortPointArrayDist(CKmPoint3dArray& array, CKmPoint3d centre, int ascending);
    static void SortPointArrayDist(CKmPoint3d* array, int count, CKmPoint3d centre, int ascending);
    // Snaps x (useX) or y of point to the first array point within tolerance, plus offset.
    static void AdjustPointCoord(const CKmPoint3dArray& array, CKmPoint3d& point, int useX, double tolerance,
                                 double offset);
    static bool AllItemSameByArray(const CKmPoint3dArray& array);
    static bool AllItemSameByArray(const CKmPoint3d* array, int count);
    static bool AllItemOneCoordSameByArray(const CKmPoint3dArray& array, int selector, double tolerance,
                                           double relative);
    static bool AllItemOneCoordSameByArray(const CKmPoint3d* array, int count, int selector, double tolerance,
                                           double relative);
    static CKmExtents3d GetPtArrayExtents(const CKmPoint3dArray& array);
    static CKmExtents3d GetPtArrayExtents(const CKmPoint3d* array, int count);

    // Ordering along a direction or a polyline.
    static void SortPointArrayVector(CKmPoint3dArray& array, const CKmVector3d& direction);
    static void SortPointArrayVector(CKmPoint3d* array, int count, const CKmVector3d& direction);
    static int GetPointIndexByVector(const CKmPoint3dArray& array, const CKmVector3d& direction, bool largest);
    static int GetPointIndexByVector(CKmPoint3d* array, int count, const CKmVector3d& direction, bool largest);
    static int SortPointArrayByPolyline(const CKmPolyline* polyline, CKmPoint3dArray& points, int ascending);
    static int RankPointArrayByPolyline(CArray<int, int>& ranks, const CKmPolyline* polyline,
                                        const CKmPoint3dArray& points, int ascending);
    static void FilterPtArrayByVector2Line(CKmPoint3dArray& points, const CKmPoint3d& lineStart,
                                           const CKmPoint3d& lineEnd, const CKmVector3d& across,
                                           const CKmVector3d& forward);
};

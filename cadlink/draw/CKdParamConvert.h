#pragma once
// Conversions between the geometry library's values and the CAD host's
// values. Every conversion copies; nothing is rounded.
#include "CKdObjectId.h"

#include "CArray.h"
#include "Geometry.h"

#include <memory>
#include <vector>

class CKmPoint3d;
class CKmVector3d;
class CKmExtents3d;
class CKmMatrix3d;

// One host result buffer of a linked list; the conversions make only 3-D points.
struct CKdResbuf
{
    static constexpr int kPoint3d = 5009;
    int restype = kPoint3d;
    cadhost::Point3 point;
    std::unique_ptr<CKdResbuf> next;
};

class CKdParamConvert
{
public:
    CKdParamConvert() = default;
    virtual ~CKdParamConvert() = default;

    static cadhost::Point3 ToAcGePoint3d(const CKmPoint3d& p);
    static CKmPoint3d ToCKmPoint3d(const cadhost::Point3& p);
    static cadhost::Point3 ToAcGeVector3d(const CKmVector3d& v);
    static CKmVector3d ToCKmVector3d(const cadhost::Point3& v);
    static cadhost::Extents3 ToAcDbExtents(const CKmExtents3d& e);
    static CKmExtents3d ToCKmExtents3d(const cadhost::Extents3& e);
    // The host transform keeps the first three rows of the 4x4 matrix.
    static cadhost::Matrix3 ToAcGeMatrix3d(const CKmMatrix3d& m);

    // Each target is emptied first, then the values are appended in order.
    static void ToAcGePointArray(const CArray<CKmPoint3d, CKmPoint3d&>& from, std::vector<cadhost::Point3>& to);
    static void ToCKmPointArray(const std::vector<cadhost::Point3>& from, CArray<CKmPoint3d, CKmPoint3d&>& to);
    static void ToAcGeDoubleArray(const CArray<double, double>& from, std::vector<double>& to);
    static void ToAcDbObjectIdArray(const CArray<CKdObjectId, CKdObjectId>& from, std::vector<cadhost::ObjectId>& to);
    static void ToCKdObjectIdArray(const std::vector<cadhost::ObjectId>& from, CArray<CKdObjectId, CKdObjectId>& to);

    // One point buffer per point, linked in order; null for an empty array.
    static std::unique_ptr<CKdResbuf> ToPointResbuf(const std::vector<cadhost::Point3>& points);
    static std::unique_ptr<CKdResbuf> ToPointResbuf(const CArray<CKmPoint3d, CKmPoint3d&>& points);

    // Alignment 1..9 (CKdEnum::AlignMode) to the single-line horizontal and
    // vertical modes, or to the multi-line attachment. Always 1; a value outside
    // 1..9 writes nothing.
    static int ToTextMode(int align, int& horzMode, int& vertMode);
    static int ToAttachment(int align, int& attachment);
};

#pragma once
// Builder of one chain dimension: one aligned dimension per group of spans
// along a row of points, equal spans merged ("3X150", half last span
// "7/2X150"), narrow texts squeezed or moved, short neighbouring groups
// joined by a dot. Lives on the stack for one call.
#include "CKdBase.h"
#include "CKdContinueDimLayout.h"

#include "CArray.h"
#include "Geometry.h"
#include "ObjectId.h"

#include <CString.h>

#include <vector>

class CKmPolyline;

namespace cadhost {
class Database;
}

class CKdContinueDim : public CKdBase, public drawlayout::CKdContinueDimLayout
{
public:
    using ObjectId = cadhost::ObjectId;
    using Point3 = cadhost::Point3;

    CKdContinueDim(const std::vector<Point3>& points, int mode, double gap, double distance,
                   const CKdContinueDimInfo* info);

    // 1 when the chain was made (possibly with no dimension), 0 when the points or
    // the current dimension style did not allow it.
    int Create(cadhost::Database* db);
    // Appends the ids of the created dimensions; returns their number.
    int CopyIds(std::vector<ObjectId>& ids) const;
    // Number of dimensions that exist (null ids not counted).
    int CreatedCount() const;

protected:
    int ReadStyle(cadhost::Database* db);
    void CreateDimensions(cadhost::Database* db);
    void MoveEndTexts();
    void FitTexts();
    void AvoidTextOverlap();
    void StaggerTexts();
    void CloseJunctions();

    double m_dGap;
    double m_dDistance;
    std::vector<ObjectId> m_ids;
};

// The chain drawn along offsets of an outline polyline, with its own lines,
// arrows and texts instead of host dimensions.
class CKdContinueDimExtend : public CKdContinueDim
{
public:
    CKdContinueDimExtend(const CKmPolyline& outline, const std::vector<Point3>& points, int mode, double gap,
                         double distance, const CKdContinueDimInfo* info);

    int Create(cadhost::Database* db);

private:
    int ReadExtendStyle(cadhost::Database* db);
    int Draw(cadhost::Database* db);

    const CKmPolyline& m_outline;
    drawlayout::CKdContinueDimExtendLayout::Sizes m_sizes;
    ObjectId m_textStyle;
    double m_dTextFactor = 1.0;
    ObjectId m_arrowBlock;
};

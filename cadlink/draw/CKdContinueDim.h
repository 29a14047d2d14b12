#pragma once
// Builder of one chain dimension: one aligned dimension per group of spans
// along a row of points, equal spans merged ("3X150", half last span
// "7/2X150"), narrow texts squeezed or moved, short neighbouring groups
// joined by a dot. Lives on the stack for one call.
#include "CKdBase.h"
#include "CKdContinueDimInfo.h"

#include "CArray.h"
#include "Database.h"

#include <CString.h>

#include <vector>

class CKmPolyline;

class CKdContinueDim : public CKdBase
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

    // Group texts after merging (for the drawing steps and tests).
    const CStringArray& GroupTexts() const { return m_strGroupTexts; }

protected:
    int ReadStyle(cadhost::Database* db);
    int PreparePoints();
    // Span k runs from point k to k + 1 with lengths `lengths`.
    void MergeSpans(const std::vector<double>& lengths);
    void MarkJunctions();
    void CreateDimensions(cadhost::Database* db);
    void MoveEndTexts();
    void FitTexts();
    void AvoidTextOverlap();
    void CloseJunctions();

    CString DisplayText(double length) const;
    CString CompareText(double length) const;

    std::vector<Point3> m_points;
    int m_nMode;
    double m_dGap;
    double m_dDistance;
    CKdContinueDimInfo m_info;
    double m_dLinearFactor = 1.0;
    int m_nPrecision = 0;
    int m_nZeroSuppressed = 1;
    std::vector<Point3> m_groupStarts;
    std::vector<Point3> m_groupEnds;
    CStringArray m_strReplace;
    int m_bUseReplace = 0;
    CStringArray m_strGroupTexts;
    std::vector<int> m_junctions;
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
    int RemoveDuplicatePoints();
    int Draw(cadhost::Database* db);

    const CKmPolyline& m_outline;
    double m_dExo = 0.625;
    double m_dExe = 1.25;
    ObjectId m_textStyle;
    double m_dTextHeight = 2.5;
    double m_dTextFactor = 1.0;
    double m_dGapText = 0.625;
    ObjectId m_arrowBlock;
    double m_dArrowSize = 2.5;
    std::vector<double> m_stations;
};

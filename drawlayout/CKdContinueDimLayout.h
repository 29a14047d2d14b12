#pragma once
// The back-end-free part of a chain dimension: the row of points, its spans
// merged into groups with their texts ("3X150", half last span "7/2X150"),
// the junctions where short groups meet, and the layout of the extended chain
// along an outline. Both drawing back-ends build their entities from it.
#include "CKdContinueDimInfo.h"

#include "CKmPoint3d.h"
#include "CKmPolyline.h"

#include <CString.h>

#include <vector>

namespace drawlayout
{
class CKdContinueDimLayout
{
public:
    // Points closer than this are one point of the chain.
    static constexpr double kPointTolerance = 1e-10;
    // A printed length within this of a whole number of its decimals needs no more.
    static constexpr double kWholeTolerance = 1e-6;
    static constexpr int kMaxExtraDecimals = 3;

    CKdContinueDimLayout(const std::vector<CKmPoint3d>& points, int mode, const CKdContinueDimInfo* info);

    // The dimension style's length factor and decimals; zeroSuppressed trims zeros.
    void SetStyle(double factor, int precision, int zeroSuppressed);
    // Takes the info's replacement texts when they cover every span.
    void TakeReplaceTexts();
    // Aligns the points for the mode and drops repeated ones; 0 below two points.
    int PreparePoints();
    // Drops points equal to their predecessor; 0 below two points.
    int RemoveDuplicatePoints();
    // Orders the points by their station along the outline; the stations are kept.
    void SortByStations(const CKmPolyline& outline);
    // Span k runs from point k to k + 1.
    std::vector<double> SpanLengths() const;
    std::vector<double> StationSpans() const;
    void MergeSpans(const std::vector<double>& lengths);
    void MarkJunctions();

    // The text a group's dimension is created with ("###" replacement mark removed).
    CString LinkText(int group) const;
    // A length as printed: the style's decimals, or as many more (up to three)
    // as show it exactly (287.5 at whole units), so that a chain adds up; a
    // length with no such form is rounded to the style's decimals.
    CString DisplayText(double length) const;
    // The text spans merge by: the style's decimals, a half unit's decimal.
    CString CompareText(double length) const;
    // Decimals that show the value exactly: the style's, up to three more, else the style's.
    int NeededDecimals(double value) const;

    const std::vector<CKmPoint3d>& Points() const { return m_points; }
    const std::vector<CKmPoint3d>& GroupStarts() const { return m_groupStarts; }
    const std::vector<CKmPoint3d>& GroupEnds() const { return m_groupEnds; }
    const CStringArray& GroupTexts() const { return m_strGroupTexts; }
    // One flag per group boundary: 0 where two short groups meet at a dot.
    const std::vector<int>& Junctions() const { return m_junctions; }

protected:
    std::vector<CKmPoint3d> m_points;
    int m_nMode;
    CKdContinueDimInfo m_info;
    double m_dLinearFactor = 1.0;
    int m_nPrecision = 0;
    int m_nZeroSuppressed = 1;
    std::vector<CKmPoint3d> m_groupStarts;
    std::vector<CKmPoint3d> m_groupEnds;
    CStringArray m_strReplace;
    int m_bUseReplace = 0;
    CStringArray m_strGroupTexts;
    std::vector<int> m_junctions;
    std::vector<double> m_stations;
};

// The entities of an extended chain, in the order they are created: the
// dimension line, then per group boundary its point, extension line and dot or
// arrows, then one text per group. Sizes are those of the dimension style.
class CKdContinueDimExtendLayout
{
public:
    struct Sizes
    {
        double extensionOffset = 0.625;  // gap between point and extension line
        double extensionBeyond = 1.25;   // extension beyond the dimension line
        double textHeight = 2.5;
        double textGap = 0.625;  // between dimension line and text
        double arrowSize = 2.5;
    };
    struct Arrow
    {
        CKmPoint3d at;
        double rotation = 0.0;
    };
    struct Boundary
    {
        CKmPoint3d base;
        CKmPoint3d lineStart;
        CKmPoint3d lineEnd;
        CKmPoint3d foot;
        bool dot = false;
        std::vector<Arrow> arrows;
        bool tail = false;  // a short end group: a line from the foot to tailEnd
        CKmPoint3d tailEnd;
    };
    struct Text
    {
        CString text;
        CKmPoint3d at;
        double rotation = 0.0;
    };
    // Radius of the dot where two short groups meet.
    static constexpr double kDotRadius = 0.175;

    // 0 when the outline gives no offset curves (nothing laid out).
    int Build(const CKdContinueDimLayout& chain, const CKmPolyline& outline, double gap, double distance,
              const Sizes& sizes, const CKdContinueDimInfo& info);

    CKmPolyline dimLine;
    std::vector<Boundary> boundaries;
    std::vector<Text> texts;
};
} // namespace drawlayout

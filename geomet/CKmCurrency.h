#pragma once
// Static toolbox of plane-geometry formulas: angles, measures, points on
// lines, line relations, corner arcs, point-array polylines, circles and
// arcs, and polylines with rounded corners. Angles are radians counter-
// clockwise from +x; plane results carry z = 0; distances are 3-D. Int
// results are 1 (or a count) for success and 0 for failure; a failed call
// leaves its outputs alone. Output arrays are appended to unless stated.
#include "CKmArrayOperator.h"
#include "CKmEnum.h"
#include "CKmPoint3d.h"

#include "CArray.h"

#include <initializer_list>

class CKmLine3d;

class CKmCurrency : public CKmArrayOperator
{
public:
    // Angles, circle and polygon measures.
    static double Degrees(double radians);
    static double Radians(double degrees);
    // The angle brought into [0, P] (P = 2pi when radians is nonzero, else
    // 360); P stays P. Not a finite number: NaN.
    static double AngleConversionInterval(double angle, int radians);
    // Quadrant 1 to 4 of the normalised angle; 0 for an angle that is not finite.
    static int AngleQuadrant(double angle, int radians);
    static double CircleArea(double r);
    static double CirclePerimeter(double r);
    static double SectorArea(double r, double angle);
    static double SectorPerimeter(double r, double angle);
    static double ArcPerimeter(double r, double angle);
    // Unsigned shoelace area of the closed polygon (z ignored).
    static double GetPolygonArea(const CKmPoint3dArray& points);
    static double GetPolygonArea(const CKmPoint3d* points, int count);

    // Distances and points on lines.
    static double GetDistance(const CKmPoint3d& p1, const CKmPoint3d& p2);
    static CKmPoint3d GetMiddlePoint(const CKmPoint3d& p1, const CKmPoint3d& p2);
    static CKmPoint3d GetLinePointByFactor(const CKmPoint3d& p1, const CKmPoint3d& p2, double t);
    static CKmPoint3d GetLinePointByDistance(const CKmPoint3d& p1, const CKmPoint3d& p2, double d);
    // Moves p1 away from p2 by a and p2 away from p1 by b; false for equal points.
    static bool ExtendLinePoint(CKmPoint3d& p1, CKmPoint3d& p2, double a, double b);
    // The point of the line at x = c (byX) or y = c; *ok = 0 for a line parallel to that axis.
    static CKmPoint3d GetLinePointByCoordinate(const CKmPoint3d& p1, const CKmPoint3d& p2, double c, int byX,
                                               int* ok = nullptr);
    // Walk a from p1 towards p2, turn counter-clockwise by angle, walk b (z = 0).
    static CKmPoint3d GetLinePointByRoate(const CKmPoint3d& p1, const CKmPoint3d& p2, double a, double b,
                                          double angle);
    static bool GetLinePointsByDistance(const CKmPoint3d& p1, const CKmPoint3d& p2,
                                        const CArray<double, double>& distances, CKmPoint3dArray& out);
    static bool GetLinePointsByDistance(const CKmPoint3d& p1, const CKmPoint3d& p2, const double* distances,
                                        int count, CKmPoint3d* out);
    // p on the segment, or on the whole line when extend is set.
    static int PointOnLine(const CKmPoint3d& p1, const CKmPoint3d& p2, const CKmPoint3d& p, int extend,
                           double tol);
    // p on the segment, or beyond p1 / beyond p2 as flagged.
    static int PointOnLine(const CKmPoint3d& p1, const CKmPoint3d& p2, const CKmPoint3d& p, int extendStart,
                           int extendEnd, double tol);
    static int PointOnLineRight(const CKmPoint3d& p1, const CKmPoint3d& p2, const CKmPoint3d& p);
    // Direction angle of p1 -> p2 in (0, 2pi]: +x gives 2pi; 0 for equal points.
    static double GetLineAngle(const CKmPoint3d& p1, const CKmPoint3d& p2);
    // Angle between sides a and b, opposite c.
    static double TriangleAngle(double a, double b, double c);
    // Unsigned angle at p2, in [0, pi].
    static double GetAngleBy3Pt(const CKmPoint3d& p1, const CKmPoint3d& p2, const CKmPoint3d& p3);
    static double GetLineYByX(const CKmPoint3d& p1, const CKmPoint3d& p2, double x, int* ok = nullptr);
    static double GetLineXByY(const CKmPoint3d& p1, const CKmPoint3d& p2, double y, int* ok = nullptr);
    // The candidate nearest to ref: first, then n - 1 further points; on a tie the earlier.
    template <typename... More>
    static CKmPoint3d GetNearPoint(int n, CKmPoint3d ref, CKmPoint3d first, More... more)
    {
        return NearestOf(n, ref, {first, CKmPoint3d(more)...});
    }
    static void SwapPoint(CKmPoint3d& a, CKmPoint3d& b);

    // Line relations, feet and corner arcs.
    static int LineParallel(const CKmPoint3d& p1, const CKmPoint3d& p2, const CKmPoint3d& p3,
                            const CKmPoint3d& p4);
    // 1 when the two directions are perpendicular.
    static int LineCodirectional(const CKmPoint3d& p1, const CKmPoint3d& p2, const CKmPoint3d& p3,
                                 const CKmPoint3d& p4);
    // Writes the crossing's x and y even when a segment test then rejects it.
    static int GetLineIntersectLine(const CKmPoint3d& p1, const CKmPoint3d& p2, const CKmPoint3d& p3,
                                    const CKmPoint3d& p4, CKmPoint3d& q, int extendFirst, int extendSecond);
    static int GetLineIntersectLine(double A1, double B1, double C1, double A2, double B2, double C2,
                                    CKmPoint3d& q);
    static int GetLineIntersectLine(const CKmLine3d& a, const CKmLine3d& b, CKmPoint3d& q, int extendFirst,
                                    int extendSecond);
    static int GetLineIntersectLine(const CKmLine3d& a, const CKmPoint3d& p3, const CKmPoint3d& p4,
                                    CKmPoint3d& q, int extendFirst, int extendSecond);
    static int GetLineFormulaModulusBy2Pt(double& A, double& B, double& C, const CKmPoint3d& p1,
                                          const CKmPoint3d& p2);
    static CKmPoint3d GetPerpendicularFoot(const CKmPoint3d& p, const CKmPoint3d& l1, const CKmPoint3d& l2);
    static double PointDistanceToLinePreci(const CKmPoint3d& p, const CKmPoint3d& l1, const CKmPoint3d& l2,
                                           int extendStart, int extendEnd, double tol);
    static double PointDistanceToLine(const CKmPoint3d& p, const CKmPoint3d& l1, const CKmPoint3d& l2,
                                      int extendStart, int extendEnd);
    static CKmPoint3d LineNearestPoint(const CKmPoint3d& p, const CKmPoint3d& l1, const CKmPoint3d& l2,
                                       int extendStart, int extendEnd);
    // A point on the bisector of the corner a-v-b at distance |va| from v.
    static int GetAngleEqualPoint(const CKmPoint3d& v, const CKmPoint3d& a, const CKmPoint3d& b,
                                  CKmPoint3d& out);
    // The arc of radius r tangent to both legs of the corner at v.
    static int GetAngleArcPoint(const CKmPoint3d& v, const CKmPoint3d& a, const CKmPoint3d& b, double r,
                                CKmPoint3d* centre = nullptr, CKmPoint3d* tangentA = nullptr,
                                CKmPoint3d* tangentB = nullptr);
    // Centre of the arc of radius r over the chord p1-p2, left of p1 -> p2 when left is set.
    static int GetArcCenter(double r, const CKmPoint3d& p1, const CKmPoint3d& p2, int left, CKmPoint3d& out);
    // Length of the shorter arc of radius r over the chord; -1 when none.
    static double GetArcLength(double r, double chord);

    // Point-array polylines of straight segments.
    static int GetMultLinePointByDistance(const CKmPoint3dArray& poly, double d, CKmPoint3d* out);
    static int GetMultLinePointByDistance(const CKmPoint3d* poly, int count, double d, CKmPoint3d* out);
    // Crossings with x = c (byX) or y = c, end segments continued; out is emptied first.
    static int GetMultLinePointByCoordinate1(const CKmPoint3dArray& poly, double c, int byX,
                                             CKmPoint3dArray* out = nullptr);
    static int GetMultLinePointByCoordinate1(const CKmPoint3d* poly, int count, double c, int byX,
                                             CKmPoint3dArray* out = nullptr);
    static int GetMultLinePointByCoordinate2(const CKmPoint3dArray& poly, double c, int byX, CKmPoint3d* out,
                                             int capacity);
    static int GetMultLinePointByCoordinate2(const CKmPoint3d* poly, int count, double c, int byX,
                                             CKmPoint3d* out, int capacity);
    // Segment index plus fraction, or -1.
    static double GetParamAtPoint(const CKmPoint3dArray& poly, CKmPoint3d pt);
    static int TrimPolyline(CKmPoint3dArray& poly, double c, int byX, int keepStart);
    static int TrimPolyline(CKmPoint3dArray& poly, double c1, double c2, int byX);
    static int GetPolylineIntersectLine(const CKmPoint3dArray& poly, const CKmPoint3d& l1, const CKmPoint3d& l2,
                                        CKmPoint3dArray& out, int extendLine, int extendEnds);
    static int GetPolylineIntersectLine(const CKmPoint3d* poly, int count, const CKmPoint3d& l1,
                                        const CKmPoint3d& l2, CKmPoint3dArray& out, int extendLine,
                                        int extendEnds);
    static int GetPolylineIntersectLine(const CKmPoint3dArray& poly, const CKmPoint3d& l1, const CKmPoint3d& l2,
                                        CKmPoint3d* out, int capacity, int extendLine, int extendEnds);
    static int GetPolylineIntersectLine(const CKmPoint3d* poly, int count, const CKmPoint3d& l1,
                                        const CKmPoint3d& l2, CKmPoint3d* out, int capacity, int extendLine,
                                        int extendEnds);
    static double PointDistanceToPolyline(const CKmPoint3d& pt, const CKmPoint3dArray& poly, int extendStart,
                                          int extendEnd);
    // Stores at most capacity - 1 points.
    static int GetPolylineIntersectPolyline(const CKmPoint3d* pa, int na, const CKmPoint3d* pb, int nb,
                                            CKmPoint3d* out, int capacity, int startA, int endA, int startB,
                                            int endB);

    // Circles and arcs (arcs run counter-clockwise from s to e). Pair forms
    // write into out[0], out[1]; array forms append.
    static int AngleOnArc(double a, double s, double e, double tol);
    static int PointOnArc(const CKmPoint3d& c, double r, double s, double e, const CKmPoint3d& p, double tol);
    // -1 the same circle, else the number of points (a touch gives 1, in both entries).
    static int GetCircleIntersectCircle(const CKmPoint3d& c1, double r1, const CKmPoint3d& c2, double r2,
                                        CKmPoint3d* out);
    static int GetCircleIntersectCircle(const CKmPoint3d& c1, double r1, const CKmPoint3d& c2, double r2,
                                        CKmPoint3dArray& out);
    static CKmEnum::CircleRelation GetRelationBetweenCircles(const CKmPoint3d& c1, double r1,
                                                             const CKmPoint3d& c2, double r2);
    // Left tangent point of p -> c first.
    static int GetTangentPt(const CKmPoint3d& c, double r, const CKmPoint3d& p, CKmPoint3d* out);
    static int GetTangentPt(const CKmPoint3d& c, double r, const CKmPoint3d& p, CKmPoint3dArray& out);
    // Crossings ordered from l1 towards l2; a touching line writes out[0]
    // even when the touch point lies off the (extended) segment.
    static int GetCircleIntersectLine(const CKmPoint3d& c, double r, const CKmPoint3d& l1, const CKmPoint3d& l2,
                                      CKmPoint3d* out, int extendStart, int extendEnd);
    static int GetCircleIntersectLine(const CKmPoint3d& c, double r, const CKmPoint3d& l1, const CKmPoint3d& l2,
                                      CKmPoint3dArray& out, int extendStart, int extendEnd);
    static int GetArcIntersectLine(const CKmPoint3d& c, double r, double s, double e, const CKmPoint3d& l1,
                                   const CKmPoint3d& l2, CKmPoint3d* out, int full, int extendStart,
                                   int extendEnd);
    static int GetArcIntersectLine(const CKmPoint3d& c, double r, double s, double e, const CKmPoint3d& l1,
                                   const CKmPoint3d& l2, CKmPoint3dArray& out, int full, int extendStart,
                                   int extendEnd);
    // -1 for one circle with a full flag, or two overlapping arcs of one circle.
    static int GetArcIntersectArc(const CKmPoint3d& c1, double r1, double s1, double e1, const CKmPoint3d& c2,
                                  double r2, double s2, double e2, CKmPoint3d* out, int full1, int full2);
    static int GetArcIntersectArc(const CKmPoint3d& c1, double r1, double s1, double e1, const CKmPoint3d& c2,
                                  double r2, double s2, double e2, CKmPoint3dArray& out, int full1, int full2);
    // Appends the points on the arc; returns the array's size.
    static int GetArcIntersectCircle(const CKmPoint3d& c1, double r1, double s1, double e1, const CKmPoint3d& c2,
                                     double r2, CKmPoint3dArray& out, int full);
    static double PointDistanceToArc(const CKmPoint3d& p, const CKmPoint3d& c, double r, double s, double e,
                                     int full);
    static CKmPoint3d ArcNearestPoint(const CKmPoint3d& p, const CKmPoint3d& c, double r, double s, double e,
                                      int full);

    // Polylines whose interior corners are rounded by radii (radius j at
    // vertex j; null radii: sharp corners). Results count the whole output array.
    static double GetPolylineLength(const CKmPoint3dArray& points, const CArray<double, double>* radii);
    static double GetDistanceToPolylineStart(const CKmPoint3dArray& points, const CArray<double, double>* radii,
                                             CKmPoint3d pt);
    static int GetCircleIntersectPolyline(const CKmPoint3d& c, double r, const CKmPoint3dArray& points,
                                          const CArray<double, double>* radii, CKmPoint3dArray& out,
                                          int extendStart, int extendEnd);
    static int GetArcIntersectPolyline(const CKmPoint3d& c, double r, double s, double e,
                                       const CKmPoint3dArray& points, const CArray<double, double>* radii,
                                       CKmPoint3dArray& out, int full, int extendStart, int extendEnd);
    static int GetPolylineIntersectLine(const CKmPoint3dArray& points, const CArray<double, double>* radii,
                                        const CKmPoint3d& l1, const CKmPoint3d& l2, CKmPoint3dArray& out,
                                        int lineStart, int lineEnd, int polyStart, int polyEnd);
    static int GetMultLinePointByCoordinate(const CKmPoint3dArray& points, const CArray<double, double>* radii,
                                            double c, int byX, CKmPoint3dArray& out, int polyStart, int polyEnd);
    static int GetMultLinePointByCoordinate(const CKmPoint3dArray& points, const CArray<double, double>* radii,
                                            double c, int byX, CKmPoint3d* out, int capacity, int polyStart,
                                            int polyEnd);
    static int GetPolylineIntersectPolyline(const CKmPoint3dArray& points1, const CArray<double, double>* radii1,
                                            const CKmPoint3dArray& points2, const CArray<double, double>* radii2,
                                            CKmPoint3dArray& out, int start1, int end1, int start2, int end2);

    // Straight-line offsets and merging of axis-parallel lines.
    static int OffsetPolyline(const CKmPoint3dArray& points, CKmPoint3dArray& out, double distance);
    static bool UnitLines(CKmPoint3dArray& starts, CKmPoint3dArray& ends, int horizontal);
    static bool UnitLines(CKmPoint3dArray& starts, CKmPoint3dArray& ends);
    static bool CorrectLineDrict(CKmPoint3dArray& starts, CKmPoint3dArray& ends, int xAscending, int yAscending);
    static int MergeLine(const CKmLine3d& line1, const CKmLine3d& line2, int horizontal, CKmLine3d& out);

private:
    static CKmPoint3d NearestOf(int n, const CKmPoint3d& ref, std::initializer_list<CKmPoint3d> candidates);
};

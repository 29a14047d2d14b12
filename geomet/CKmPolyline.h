#pragma once
// Chain of vertices whose segments are straight or circular arcs, with a flag
// that closes it. Each vertex carries the bulge of the segment that starts
// there: tan(sweep / 4), positive for a counter-clockwise arc, 0 for a line.
// Arcs lie in the XY plane; lengths and distances are three-dimensional.
#include "CKmCurve.h"
#include "CKmPoint3d.h"
#include "CKmVector3d.h"

#include "CArray.h"

class CKmArc;
class CKmLine3d;

class CKmPolyline : public CKmCurve
{
public:
    enum SegType
    {
        SegLine = 0,    // straight segment
        SegArc = 1,     // arc segment
        SegPoint = 2,   // zero length: its two vertices are equal points
        SegEnd = 3,     // last vertex of an open polyline: no segment starts there
        SegInvalid = 4  // arrays of different length, empty, or index past the end
    };

    // Most points the extension operations take from the intersection routines.
    static const int MAX_INTERSECT_NUM = 50;

    CArray<CKmPoint3d, CKmPoint3d&> vertices;
    CArray<double, double> bulges;
    int closed = 0;

    CKmPolyline();
    CKmPolyline(const CKmPolyline& src);
    CKmPolyline& operator=(const CKmPolyline& src);
    ~CKmPolyline() override;
    void Copy(const CKmPolyline& src);
    // Removes every vertex and bulge; the closed flag stays.
    void Clear();

    // ---- access ----
    unsigned int GetVertexSize() const;
    // Index outside the vertices throws CInvalidArgException.
    CKmPoint3d& operator[](int i);
    const CKmPoint3d& operator[](int i) const;
    bool GetPoint(unsigned i, CKmPoint3d& pt) const;
    CKmPoint3d GetPoint(unsigned i) const;
    bool SetPoint(unsigned i, const CKmPoint3d& pt);
    bool GetBulge(unsigned i, double& b) const;
    bool SetBulge(unsigned i, double b);
    // (0, 0, 0) for an empty polyline.
    CKmPoint3d GetFirstPoint() const;
    CKmPoint3d GetLastPoint() const;
    void SetClosed(int c) { closed = c; }
    int IsClosed() const { return closed; }
    // Bulges with |b| <= 1e-6 count as straight here.
    bool IsOnlyLines() const;
    bool HasBulges() const;

    // ---- building ----
    // Returns the new vertex's index.
    int AddPoint(const CKmPoint3d& pt);
    int AddPoint(const CKmPoint3d& pt, double b);
    // Inserts before i; appends when i is past the end. Always true.
    bool InsertVertex(unsigned i, const CKmPoint3d& pt, double b);
    bool RemoveVertex(unsigned i);

    // ---- segments ----
    static SegType SegmentType(const CArray<CKmPoint3d, CKmPoint3d&>& pts,
                               const CArray<double, double>& bulges, int closed, unsigned i);
    SegType SegmentType(unsigned i) const;
    static bool GetLineSegment(const CArray<CKmPoint3d, CKmPoint3d&>& pts,
                               const CArray<double, double>& bulges, int closed, unsigned i,
                               CKmLine3d& line);
    bool GetLineSeg(unsigned i, CKmLine3d& line) const;
    // The segment's counter-clockwise arc; forward tells whether it starts at
    // vertex i (positive bulge) or at the segment's end vertex.
    static bool GetArcSegment(const CArray<CKmPoint3d, CKmPoint3d&>& pts,
                              const CArray<double, double>& bulges, int closed, unsigned i,
                              CKmArc& arc, bool* forward);
    bool GetArcSeg(unsigned i, CKmArc& arc, bool* forward) const;

    // ---- whole polyline ----
    void Reverse();
    CKmPolyline GetReverse() const;
    // Removes consecutive duplicate vertices (tol negative: 5e-9).
    void RemoveEqual(double tol);
    CKmPolyline GetRemoveEqual(double tol) const;
    // Vertices by the point transform; under a mirror every bulge changes sign.
    void TransformBy(const CKmMatrix3d& m) override;
    // Mirror about the line p1-p2 (arcs turn round); 0 when the points are equal.
    int MirrorByLine(const CKmPoint3d& p1, const CKmPoint3d& p2);
    // Vertices and the extreme points of every arc segment, the closing one included.
    void GetGeomExtents(CKmExtents3d& ext) const override;
    // Crossings of the vertex chain (straight, open) with x = value (axis
    // nonzero) or y = value; returns the count written (all when out is null).
    int GetPointByCoordinate(double value, int axis, CKmPoint3d* out, int max) const;
    CKmCurve::Class GetCurveClass() const override;

    // ---- measures ----
    double Length() const override;
    int GetPointByDistance(double d, CKmPoint3d& pt) const override;
    int GetDistanceByPoint(CKmPoint3d pt, double& d) const override;
    // d = distance along the polyline to pt; 0 (d = whole length) when off it.
    int GetDistanceByPointPreci(CKmPoint3d pt, double& d, double tol) const;
    int PointOnCurve(const CKmPoint3d& pt, int unused) const override;
    int PointOnCurvePreci(const CKmPoint3d& pt, int unused, double tol) const;
    // Not implemented for the polyline (see GetIntersectLine and the others): 0.
    int GetIntersectPoint(const CKmCurve* const& other, CArray<CKmPoint3d, CKmPoint3d&>& pts,
                          int extendThis, int extendOther) const override;
    // Least distance from pt and every segment attaining it (within 5e-9).
    virtual int DistanceToPoint(double& dist, CArray<int, int>& segs, const CKmPoint3d& pt,
                                int extendStart, int extendEnd) const;
    // The same into a caller's buffer of max indices; 0 when they do not fit.
    virtual int DistanceToPoint(double& dist, const CKmPoint3d& pt, int extendStart, int extendEnd,
                                int* segs, int max) const;
    // Lengthens (negative: shortens) the end segment at the start (end nonzero)
    // or the end along its line or arc.
    virtual int Extend(int end, double length);
    int GetNearestPt(CArray<CKmPoint3d, CKmPoint3d&>& pts, const CKmPoint3d& pt, int extendStart,
                     int extendEnd) const;
    int GetOrthPt(CKmPoint3d& foot, const CKmPoint3d& pt, int extend) const override;
    // Signed area of the closed outline (counter-clockwise positive), arcs included.
    double GetArea() const override;
    // Segment index plus the fraction of that segment.
    int GetFactorByPoint(CKmPoint3d pt, double& f) const override;
    int GetPointByFactor(double f, CKmPoint3d& pt) const override;
    // The point at the fraction f of the whole length.
    int GetPointByLenFactor(double f, CKmPoint3d& pt) const;

    // ---- break, trim, section ----
    int BreakPreci(const CKmPoint3d& p, bool keepStart, double tol);
    int Break(const CKmPoint3d& p, bool keepStart);
    // Piece from p1 to p2 (p1 first along the polyline) into out.
    int GetTrimPlPreci(CKmPolyline& out, CKmPoint3d p1, CKmPoint3d p2, double tol) const;
    int GetTrimPl(CKmPolyline& out, CKmPoint3d p1, CKmPoint3d p2) const;
    // Piece between p1 and p2 in either order, in this polyline's direction.
    int GetSectPlPreci(CKmPolyline& out, CKmPoint3d p1, CKmPoint3d p2, double tol) const;

    // ---- extension (end nonzero: the start) ----
    int Extend(int end, CKmCurve* target, int flag) override;
    int ExtendLine(int end, const CKmLine3d& line, int extendLine);
    int ExtendArc(int end, const CKmArc& arc, int fullCircle);
    int ExtendPolyline(int end, const CKmPolyline& other, int extendOther);

    // ---- intersections (XY plane) ----
    // Up to max points, nearest to the line's start first.
    int IntersectWith(const CKmLine3d& line, CKmPoint3d* out, int max, bool extendStart,
                      bool extendEnd, bool lineStart, bool lineEnd) const;
    // out emptied, points in segment order.
    int GetIntersectLine(const CKmLine3d& line, CArray<CKmPoint3d, CKmPoint3d&>& out,
                         int extendStart, int extendEnd, int lineStart, int lineEnd) const;
    // Up to max points, nearest to the line's start first.
    int GetIntersectLine(const CKmLine3d& line, CKmPoint3d* out, int max, int extendStart,
                         int extendEnd, int lineStart, int lineEnd) const;
    // -1 when an arc segment lies on the arc's circle and overlaps it.
    int GetIntersectArc(const CKmArc& arc, CArray<CKmPoint3d, CKmPoint3d&>& out, int extendStart,
                        int extendEnd, int fullCircle) const;
    // -1 also when more than max points are found; nothing written then.
    int GetIntersectArc(const CKmArc& arc, CKmPoint3d* out, int max, int extendStart, int extendEnd,
                        int fullCircle) const;
    int GetIntersectPolyline(const CKmPolyline& other, CArray<CKmPoint3d, CKmPoint3d&>& out,
                             int extendStart, int extendEnd, int otherStart, int otherEnd) const;
    // Up to max points, nearest to the other polyline's first vertex first.
    int GetIntersectPolyline(const CKmPolyline& other, CKmPoint3d* out, int max, int extendStart,
                             int extendEnd, int otherStart, int otherEnd) const;

    // ---- normals: unit, to the left of the direction of travel ----
    bool GetNormalByPoint(const CKmPoint3d& p, CKmVector3d& first, CKmVector3d& second) const;
    bool GetNormalByPointPreci(const CKmPoint3d& p, CKmVector3d& first, CKmVector3d& second,
                               double tol) const;
    bool GetNormalByPointExt(const CKmPoint3d& p, CKmVector3d& first, CKmVector3d& second,
                             bool extendStart, bool extendEnd) const;

    // ---- offset ----
    // The parallel curve at distance (positive: left of the direction of
    // travel), with sharp corners. False, with the connected part that could
    // be built in result, when part of the offset had to be left out; false
    // with an empty result when no offset exists.
    bool GetOffsetCurves(double distance, CKmPolyline& result) const;

protected:
    // Bulge of the counter-clockwise arc from direction from to direction to.
    double CalcBulge(const CKmVector3d& from, const CKmVector3d& to) const;
    double GetPolyAreaByLine() const;
    double GetCirclehatArea(double chord, double bulge) const;
    // Chooses among candidates on the end arc's circle; see ExtendLine.
    int GetExtendBulgeAndPoint(CKmPoint3d fixed, CKmPoint3d centre, CKmPoint3d& newPoint,
                               double& bulge, const CKmPoint3d* candidates, int count,
                               int end) const;
    int GetExtendBulgeAndPoint(CKmPoint3d fixed, CKmPoint3d centre, CKmPoint3d& newPoint,
                               double& bulge, const CArray<CKmPoint3d, CKmPoint3d&>& candidates,
                               int end) const;

private:
    // End vertex of segment i (vertex 0 for the closing segment).
    const CKmPoint3d& SegmentEndVertex(unsigned i) const;
    // Moves the end vertex (end nonzero: the start) along the end segment's arc to the
    // best of the candidates, updating its bulge; 0 when none fits.
    // Crossings with line, repeats removed; segment 0 and segment last run on past their
    // outer ends when extendFirst / extendLast. wrapAngles brings the arc angles into [0, 2pi].
    void CrossLine(const CKmLine3d& line, int extendFirst, int extendLast, int last, int lineStart,
                   int lineEnd, bool wrapAngles, CArray<CKmPoint3d, CKmPoint3d&>& out) const;
    // Moves the end vertex (end nonzero: the start) of the straight end segment to x; a point
    // on the segment itself is kept only when it is that vertex already (1), else 0.
    int MoveEndOnLine(int end, const CKmPoint3d& x);
    int MoveEndOnArc(int end, const CKmArc& arc, bool forward, const CKmPoint3d* candidates, int count);
    double BulgeAt(unsigned i) const { return bulges[static_cast<int>(i)]; }
};

#pragma once
// Entity factory behind the drawing API: builds host entities and dimensions,
// applies a CKdEntAppend and appends them; and opens existing entities by id
// to read or change them. Every operation is static. Points are world
// coordinates in drawing units, angles radians counter-clockwise from X,
// entities lie in the XY plane. Results: 1 done, 0 failed; `out` is written
// only when the entity was appended.
#include "CKdBase.h"

#include "Geometry.h"
#include "ObjectId.h"

#include <CString.h>

#include <memory>
#include <vector>

class CKdEntAppend;
namespace drawlayout
{
class CKdContinueDimInfo;
}
using drawlayout::CKdContinueDimInfo;
class CKmLine3d;
class CKmPoint3d;
class CKmPolyline;

namespace cadhost {
class Database;
class Dimension;
class Entity;
}

class CKdEntity : public CKdBase
{
public:
    using Database = cadhost::Database;
    using ObjectId = cadhost::ObjectId;
    using Point3 = cadhost::Point3;
    struct Segment
    {
        Point3 a, b;
    };

    // Applies the overrides and appends to their block, else to the current space
    // (recorded in an open chart). A refused entity is deleted.
    static int AddEntity(Database* db, std::unique_ptr<cadhost::Entity> entity, ObjectId* out,
                         const CKdEntAppend* append);

    // --- creation ---
    static int CreatePoint(Database* db, Point3 p, ObjectId* out, const CKdEntAppend* append);
    static int CreateLine(Database* db, Point3 start, Point3 end, ObjectId* out, const CKdEntAppend* append);
    static int CreateCircle(Database* db, Point3 center, double radius, ObjectId* out, const CKdEntAppend* append);
    static int CreateArc(Database* db, Point3 center, double radius, double startAngle, double endAngle, ObjectId* out,
                         const CKdEntAppend* append);
    static int CreateEllipse(Database* db, Point3 center, Point3 majorAxis, double ratio, ObjectId* out,
                             const CKdEntAppend* append);
    static int CreateEllipseArc(Database* db, Point3 center, Point3 majorAxis, double ratio, double startParam,
                                double endParam, ObjectId* out, const CKdEntAppend* append);
    static int CreateWidthLine(Database* db, Point3 start, Point3 end, double width, ObjectId* out,
                               const CKdEntAppend* append);
    // Fewer than two points, or a bulge list of another length, make nothing.
    static int CreatePolyline(Database* db, const std::vector<Point3>& points, const std::vector<double>* bulges,
                              bool closed, ObjectId* out, const CKdEntAppend* append);
    static int CreatePolylineFromCurve(Database* db, const CKmPolyline& polyline, bool closed, ObjectId* out,
                                       const CKdEntAppend* append);
    // A filled disc of outer radius r: two vertices r/2 from the centre, bulge 1, width r.
    static int CreateSolidCircle(Database* db, Point3 center, double radius, ObjectId* out,
                                 const CKdEntAppend* append);
    static int CreateText(Database* db, const CString& text, Point3 alignPoint, double height, double widthFactor,
                          double rotation, ObjectId style, int horzMode, int vertMode, ObjectId* out,
                          const CKdEntAppend* append);
    static int CreateMText(Database* db, const CString& contents, Point3 location, double height, double rotation,
                           ObjectId style, int attachment, ObjectId* out, const CKdEntAppend* append);
    static int CreateCenterMText(Database* db, const CString& contents, Point3 point, double height, double rotation,
                                 ObjectId style, ObjectId* out, const CKdEntAppend* append);
    static int CreateSolid(Database* db, Point3 p1, Point3 p2, Point3 p3, ObjectId* out, const CKdEntAppend* append);
    static int CreateReference(Database* db, ObjectId block, Point3 position, Point3 scale, double rotation,
                               ObjectId* out, const CKdEntAppend* append);
    static int CreateMReference(Database* db, ObjectId block, Point3 position, Point3 scale, double rotation,
                                int columns, int rows, double columnSpacing, double rowSpacing, ObjectId* out,
                                const CKdEntAppend* append);

    // --- dimensions ---
    // Extension-line origins a, b and dimension-line point d of a linear dimension
    // by mode (1 horizontal, 2 vertical, 3 aligned), gap `offset` and `distance`.
    static void GetAlignDimPoints(Point3 p1, Point3 p2, int mode, double offset, double distance, Point3& a,
                                  Point3& b, Point3& d);
    // Equal points make nothing and give 1.
    static int CreateAlignDimension(Database* db, Point3 p1, Point3 p2, int mode, double offset, double distance,
                                    const CString& text, ObjectId* out, const CKdEntAppend* append);
    static int CreateRadialDimension(Database* db, Point3 center, Point3 chord, double leaderLength,
                                     const CString& text, ObjectId* out, const CKdEntAppend* append);
    static int CreateDiameterDimension(Database* db, Point3 center, double diameter, double angle,
                                       const CString& text, ObjectId* out, const CKdEntAppend* append);
    static int CreateArcDimension(Database* db, Point3 center, double startAngle, double endAngle, double radius,
                                  double offset, const CString& text, ObjectId* out, const CKdEntAppend* append);
    static int CreateAngleDimension(Database* db, Point3 center, Point3 p1, Point3 p2, Point3 arcPoint,
                                    bool suppress1, bool suppress2, const CString& text, ObjectId* out,
                                    const CKdEntAppend* append);
    static int CreateHatch(Database* db, ObjectId boundary, double scale, const CString& pattern, ObjectId* out,
                           const CKdEntAppend* append);
    // Each point's x and y are a loop vertex, its z the bulge of the segment that starts there.
    static int CreateHatchByPoints(Database* db, const std::vector<Point3>& points, double scale,
                                   const CString& pattern, ObjectId* out, const CKdEntAppend* append);
    // Chain dimensions: the ids of the dimensions made are appended to `ids`.
    // The result tells whether anything was drawn.
    static int CreateContinueDimension(Database* db, const std::vector<Point3>& points, int mode, double gap,
                                       double distance, const CKdContinueDimInfo* info, std::vector<ObjectId>* ids);
    static int CreateContinueDimensionExtend(Database* db, const CKmPolyline* outline,
                                             const std::vector<Point3>& points, int mode, double gap,
                                             double distance, const CKdContinueDimInfo* info,
                                             std::vector<ObjectId>* ids);
    // A locked, clipped paper-space viewport in `block` showing `window` at `scale`.
    static int CreateLayoutViewport(ObjectId block, Point3 sheetCenter, const cadhost::Extents3& window,
                                    double scale, double twist);

    // --- queries and edits of existing entities ---
    static int GetEntityInfo(ObjectId id, CKdEntAppend& info);
    static int GetGeomExtents(ObjectId id, cadhost::Extents3& extents);
    // True for a single-line or a multi-line text.
    static bool IsText(ObjectId id);
    static int Move(ObjectId id, Point3 offset);
    static int Transform(ObjectId id, const cadhost::Matrix3& transform);
    static int SetPolylineWidth(ObjectId id, double width);
    static int SetTextString(ObjectId id, const CString& text);
    static int GetPolylinePoints(ObjectId id, Point3* points, int capacity);
    static int GetPolylinePoints(ObjectId id, std::vector<Point3>& points);
    static int Intersect(ObjectId first, ObjectId second, int mode, std::vector<Point3>& points);
    // The pieces go into the exploded entity's own block; an entity that cannot be
    // exploded stays and gives 0.
    static int Explode(ObjectId id);
    static double GetRegionArea(const CKmPolyline* pl1, const CKmPolyline* pl2, const CKmLine3d* l1,
                                const CKmLine3d* l2);

    static ObjectId GetDimStyle(ObjectId dim);
    static ObjectId GetDimTextStyle(ObjectId dim);
    static int SetDimTextStyle(ObjectId dim, ObjectId style);
    static int SetDimTextHeight(ObjectId dim, double height);
    static int SetDimArrowSize(ObjectId dim, double size);
    static int SetDimArrow(ObjectId dim, int arrowType, const CString* name);
    static int SetDimText(ObjectId dim, const CString& text);
    static int SetDimTextFactor(ObjectId dim, double factor);
    static int SetDimOblique(ObjectId dim, double angle);
    static int SetDimTextRotation(ObjectId dim, double angle);
    static int DeleteDimExtend(ObjectId dim);
    // absolute: DIMSCALE := s; else DIMSCALE *= s and DIMLFAC /= s.
    static int ScaleDimension(ObjectId dim, double scale, int absolute);
    static Point3 GetDimTextPosition(ObjectId dim);
    // The box of the text the dimension shows, as its picture draws it; 0 without one.
    static int GetDimTextBox(ObjectId dim, cadhost::Extents3& box);
    // Moves a dimension's text across its dimension line (`mode` 1 horizontal,
    // 2 vertical, else aligned): flipped to the other side, then one to `tiers`
    // text depths further out on either side, to the first place whose box
    // overlaps none of `placed`; where none is clear, the same again with the
    // text slid along the line by its length, up to `slides` times either way.
    // The box it then fills is added to `placed`. 0 when no place was clear
    // (the text stays) or the dimension shows no text. With `strokes`, a place
    // is clear only where none of those segments runs through the box either.
    // `outward`: the text takes a place clear of texts and strokes only on its
    // own side, further out, never across the line towards what the
    // dimension measures; where none is, it is placed as without `strokes`.
    // `fromPoints` with `outward`: a text between the line and the measured
    // points whose places on its side are taken goes across the line and
    // further out from there.
    static int StaggerDimText(ObjectId dim, int mode, int tiers, int slides, std::vector<cadhost::Extents3>& placed,
                              const std::vector<Segment>* strokes = nullptr, bool outward = false,
                              bool fromPoints = false);
    // Places a dimension's text where none of `strokes` (its chain's lines)
    // runs through it and it overlaps none of `placed`: at its own place or
    // across the line when either is clear; else on the side of the line away
    // from what the dimension measures, the nearest place out past the ends of
    // the extension lines, up to `tiers` text depths out; else (with `slid`)
    // so, slid along the line by its length once either way. `others` (the
    // lines of other dimensions near it) run through no place either, and no
    // place lies beyond one of their lines along its own. The box it fills is
    // added to `placed`. 0 when no such place is clear (the text stays,
    // nothing added).
    static int StaggerDimTextPastExtensions(ObjectId dim, int mode, int tiers, std::vector<cadhost::Extents3>& placed,
                                            const std::vector<Segment>& strokes, const std::vector<Segment>& others,
                                            bool slid = true);
    // Appends the strokes of the dimension's picture other than its text:
    // its lines as they are, every other piece (arrows, ticks, dots) by the
    // edges of its box.
    static void GetDimStrokes(ObjectId dim, std::vector<Segment>& strokes);
    // Whether the segment runs through the box's inside, more than touching it.
    static bool SegmentCrossesBox(const Segment& segment, const cadhost::Extents3& box);
    static int GetAlignDimPoint(ObjectId dim, Point3* xLine1, Point3* xLine2, Point3* dimLine, double* oblique);
    // The ends of a linear dimension's line as drawn: from foot to foot of
    // its extension lines, and on past them where its arrows stand outside.
    // 0 for no linear dimension.
    static int GetDimLineEnds(ObjectId dim, Point3& a, Point3& b);
    static CString GetAlignDimText(ObjectId dim, int measured, int strip);
    static double GetDimTextFactor(ObjectId dim);
    // The height the dimension's text is drawn at (its DIMTXT times DIMSCALE).
    static double GetDimTextHeight(ObjectId dim);
    // How far the extension lines reach past the dimension line (its DIMEXE
    // times DIMSCALE).
    static double GetDimExtensionBeyond(ObjectId dim);
    // The least gap between neighbouring dimension texts along their line, as a
    // fraction of their height: closer texts read as one number.
    static constexpr double kDimTextGap = 0.3;
    // Width of the text as drawn at the given factor; a negative factor takes
    // the text's current factor.
    static double GetDimTextWidth(ObjectId dim, double factor);
    // Width of a single-line text at the origin, measured without adding it to the drawing.
    static double GetVirtualTextWidth(Database* db, const CString& text, ObjectId style, double height,
                                      double widthFactor, cadhost::Extents3* box);
    static int MoveDimText(ObjectId dim, double dx, double dy, int fit, int towardSecond);
    static int SetRadialChord(ObjectId dim, const CKmPoint3d& chordPoint, double leaderLength);
    static int CloseDimArrow(ObjectId dim, int first, int second, int dot);

    static int GetStyleFaceLength(ObjectId style);
    static int GetTextTrueExtents(ObjectId text, cadhost::Extents3& extents);
    // Corners (min x, min y), (max x, min y), (max x, max y), (min x, max y).
    static void GetExtentsCorners(const cadhost::Extents3& extents, Point3 corners[4]);

    // True when the text starts with a width-factor code "{\W0.".
    static bool HasWidthFactorCode(const CString& text);

private:
    CKdEntity() = default;
};

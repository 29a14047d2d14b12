#pragma once
// The OpenGL back-end of the drawing API: the operations of CKdDraw under the
// same names, as members working on one in-memory drawing database that the
// object points to and does not own. Results: 1 done, 0 not done; an unbound
// object does nothing and returns 0 (an empty id or text). Creations hand the
// new id back through `out` (single form) or append it to `ids` (array form);
// the appearance overrides are not applied: entities take the database's
// current layer, colour, line type and styles when appended. By-id queries
// and edits check the entity's kind: an entity of another kind is not found.
#include "CKdContinueDimInfo.h"
#include "CKgEntity.h"
#include "CKgEnum.h"

#include "CArray.h"
#include "CKmPoint3d.h"
#include "CKmVector3d.h"

#include <CString.h>

#include <memory>

#include "KdParamBuild.h"

KDPARAM_BEGIN_NAMESPACE
class CKdParamDimen;
KDPARAM_END_NAMESPACE
class CKgDatabase;
class CKgDimension;
class CKmArc;
class CKmCircle;
class CKmExtents3d;
class CKmLine3d;
class CKmMatrix3d;
class CKmPolyline;

using CKgContinueDimInfo = CKdContinueDimInfo;
using CKgObjectIdArray = CArray<CKgObjectId, CKgObjectId>;
using CKmPointArray = CArray<CKmPoint3d, CKmPoint3d&>;

class CKgDraw
{
public:
    CKgDraw() = default;
    explicit CKgDraw(CKgDatabase* database) : m_database(database) {}
    virtual ~CKgDraw() = default;

    // A new unbound object (the dynamic-creation function).
    static CKgDraw* CreateObject() { return new CKgDraw(); }
    // Binds, or with null unbinds; 0.
    int AttachDatabase(CKgDatabase* database)
    {
        m_database = database;
        return 0;
    }
    CKgDatabase* Database() const { return m_database; }

    // ---------- appearance ----------
    void SetEntityByLayer(bool color, bool lineType, bool unused) const;
    // Colour index and layer of the entity; 1 found, 0 not.
    int GetEntityInfo(const CKgObjectId& id, CKgEntAppend& info) const;

    // ---------- basic entities ----------
    int CreateEntPoint(const CKmPoint3d& pt, CKgObjectId* out = nullptr, CKgEntAppend* append = nullptr) const;
    int CreateEntPoint(const CKmPoint3d& pt, CKgObjectIdArray* ids, CKgEntAppend* append = nullptr) const;

    int CreateEntLine(const CKmPoint3d& start, const CKmPoint3d& end, CKgObjectId* out = nullptr,
                      CKgEntAppend* append = nullptr) const;
    int CreateEntLine(const CKmPoint3d& start, const CKmPoint3d& end, CKgObjectIdArray* ids,
                      CKgEntAppend* append = nullptr) const;
    int CreateEntLine(const CKmLine3d& line, CKgObjectId* out = nullptr, CKgEntAppend* append = nullptr) const;
    int CreateEntLine(const CKmLine3d& line, CKgObjectIdArray* ids, CKgEntAppend* append = nullptr) const;
    // One line per element; 1 at once for a count below 1; stops at the first
    // line not appended and returns 0, keeping those made.
    int CreateEntLine(const CKmLine3d* lines, int count, CKgObjectIdArray* ids,
                      CKgEntAppend* append = nullptr) const;
    // Lines from start to end with a gap of 2 * halfGap centred on each break
    // (breaks ordered from start to end); 1 when every line was appended.
    int CreateEntLineBreak(const CKmPoint3d& start, const CKmPoint3d& end, const CKmPoint3d* breaks, int count,
                           double halfGap, CKgObjectIdArray* ids, CKgEntAppend* append = nullptr) const;

    int CreateEntCircle(const CKmPoint3d& center, double radius, CKgObjectId* out = nullptr,
                        CKgEntAppend* append = nullptr) const;
    int CreateEntCircle(const CKmPoint3d& center, double radius, CKgObjectIdArray* ids,
                        CKgEntAppend* append = nullptr) const;
    int CreateEntCircle(const CKmCircle& circle, CKgObjectId* out = nullptr, CKgEntAppend* append = nullptr) const;
    int CreateEntCircle(const CKmCircle& circle, CKgObjectIdArray* ids, CKgEntAppend* append = nullptr) const;

    int CreateEntArc(const CKmPoint3d& center, double radius, double startAngle, double endAngle,
                     CKgObjectId* out = nullptr, CKgEntAppend* append = nullptr) const;
    int CreateEntArc(const CKmPoint3d& center, double radius, double startAngle, double endAngle,
                     CKgObjectIdArray* ids, CKgEntAppend* append = nullptr) const;
    // Angles are the directions of the arc's start and end vectors.
    int CreateEntArc(const CKmArc& arc, CKgObjectId* out = nullptr, CKgEntAppend* append = nullptr) const;
    int CreateEntArc(const CKmArc& arc, CKgObjectIdArray* ids, CKgEntAppend* append = nullptr) const;
    // From the direction of start to that of end; radius 0 takes |center start|.
    int CreateEntArc(const CKmPoint3d& center, CKmPoint3d start, CKmPoint3d end, double radius,
                     CKgObjectId* out = nullptr, CKgEntAppend* append = nullptr) const;
    int CreateEntArc(const CKmPoint3d& center, CKmPoint3d start, CKmPoint3d end, double radius,
                     CKgObjectIdArray* ids, CKgEntAppend* append = nullptr) const;
    // Through both points with that radius, from p1 to p2 (p2 to p1 when
    // forward is 0); of two possible centres the one right of p1->p2 when
    // forward is 0, left when 1, both for any other value. side is not used.
    // 0 for equal points or points more than two radii apart.
    int CreateEntArc(const CKmPoint3d& p1, const CKmPoint3d& p2, double radius, int forward, int side,
                     CKgObjectId* out = nullptr, CKgEntAppend* append = nullptr) const;
    int CreateEntArc(const CKmPoint3d& p1, const CKmPoint3d& p2, double radius, int forward, int side,
                     CKgObjectIdArray* ids, CKgEntAppend* append = nullptr) const;
    // Through both points subtending the central angle, bulging left of p1->p2
    // when bulgeLeft; 0 for equal points or a zero sweep.
    int CreateEntArc(const CKmPoint3d& p1, const CKmPoint3d& p2, double angle, int bulgeLeft,
                     CKgObjectId* out = nullptr, CKgEntAppend* append = nullptr) const;
    int CreateEntArc(const CKmPoint3d& p1, const CKmPoint3d& p2, double angle, int bulgeLeft,
                     CKgObjectIdArray* ids, CKgEntAppend* append = nullptr) const;

    // The drawing holds no ellipses: a circle (or arc) of radius radiusRatio
    // about the centre; the axis is not used.
    int CreateEntEllipse(const CKmPoint3d& center, CKmVector3d majorAxis, double radiusRatio,
                         CKgObjectId* out = nullptr, CKgEntAppend* append = nullptr) const;
    int CreateEntEllipse(const CKmPoint3d& center, CKmVector3d majorAxis, double radiusRatio,
                         CKgObjectIdArray* ids, CKgEntAppend* append = nullptr) const;
    int CreateEntEllipse(const CKmPoint3d& center, CKmVector3d majorAxis, double radiusRatio, double startAngle,
                         double endAngle, CKgObjectId* out = nullptr, CKgEntAppend* append = nullptr) const;
    int CreateEntEllipse(const CKmPoint3d& center, CKmVector3d majorAxis, double radiusRatio, double startAngle,
                         double endAngle, CKgObjectIdArray* ids, CKgEntAppend* append = nullptr) const;

    // Open, two vertices, constant width.
    int CreateEntPolyline(const CKmPoint3d& start, const CKmPoint3d& end, double width, CKgObjectId* out = nullptr,
                          CKgEntAppend* append = nullptr) const;
    int CreateEntPolyline(const CKmPoint3d& start, const CKmPoint3d& end, double width, CKgObjectIdArray* ids,
                          CKgEntAppend* append = nullptr) const;
    // 0 for fewer than two points or a bulge array of another length.
    int CreateEntPolyline(const CKmPointArray& points, const CArray<double, double>* bulges, bool closed,
                          CKgObjectId* out = nullptr, CKgEntAppend* append = nullptr) const;
    int CreateEntPolyline(const CKmPointArray& points, const CArray<double, double>* bulges, bool closed,
                          CKgObjectIdArray* ids, CKgEntAppend* append = nullptr) const;
    // 0 for fewer than two vertices or a bulge per vertex missing.
    int CreateEntPolyline(const CKmPolyline& polyline, bool closed, CKgObjectId* out = nullptr,
                          CKgEntAppend* append = nullptr) const;
    int CreateEntPolyline(const CKmPolyline& polyline, bool closed, CKgObjectIdArray* ids,
                          CKgEntAppend* append = nullptr) const;
    // 0 for a count below 2.
    int CreateEntPolyline(const CKmPoint3d* points, int count, bool closed, CKgObjectId* out = nullptr,
                          CKgEntAppend* append = nullptr) const;
    int CreateEntPolyline(const CKmPoint3d* points, int count, bool closed, CKgObjectIdArray* ids,
                          CKgEntAppend* append = nullptr) const;
    // The `count` points follow as trailing arguments; 0 for a count below 2.
    template <class... More>
    int CreateEntPolyline(int count, bool closed, CKgObjectId* out, CKgEntAppend* append, const CKmPoint3d& first,
                          const More&... more) const
    {
        const CKmPoint3d points[] = {first, more...};
        const int given = static_cast<int>(sizeof...(More)) + 1;
        if (count < 2)
            return 0;
        return CreateEntPolyline(points, count < given ? count : given, closed, out, append);
    }
    template <class... More>
    int CreateEntPolyline(int count, bool closed, CKgObjectIdArray* ids, CKgEntAppend* append,
                          const CKmPoint3d& first, const More&... more) const
    {
        const CKmPoint3d points[] = {first, more...};
        const int given = static_cast<int>(sizeof...(More)) + 1;
        if (count < 2)
            return 0;
        return CreateEntPolyline(points, count < given ? count : given, closed, ids, append);
    }

    // A closed, filled triangle in the order given.
    int CreateEntSolid(const CKmPoint3d& p1, const CKmPoint3d& p2, const CKmPoint3d& p3, CKgObjectId* out = nullptr,
                       CKgEntAppend* append = nullptr) const;
    int CreateEntSolid(const CKmPoint3d& p1, const CKmPoint3d& p2, const CKmPoint3d& p3, CKgObjectIdArray* ids,
                       CKgEntAppend* append = nullptr) const;

    int CreateEntText(const CString& text, const CKmPoint3d& pt, double height, double widthFactor, double rotation,
                      const CKgObjectId& style, CKgEnum::AlignMode align, CKgObjectId* out = nullptr,
                      CKgEntAppend* append = nullptr) const;
    int CreateEntText(const CString& text, const CKmPoint3d& pt, double height, double widthFactor, double rotation,
                      const CKgObjectId& style, CKgEnum::AlignMode align, CKgObjectIdArray* ids,
                      CKgEntAppend* append = nullptr) const;

    // Closed four-vertex polylines; 0 for a zero direction or edge.
    int CreateEntRectangle(const CKmPoint3d& corner, CKmVector3d direction, double length, double width,
                           CKgObjectId* out = nullptr, CKgEntAppend* append = nullptr) const;
    int CreateEntParallelogram(const CKmPoint3d& corner, CKmVector3d side1, CKmVector3d side2,
                               CKgObjectId* out = nullptr, CKgEntAppend* append = nullptr) const;
    // height is the distance between the two sides along dir1; 0 for parallel directions.
    int CreateEntParallelogram(const CKmPoint3d& corner, CKmVector3d dir1, CKmVector3d dir2, double length,
                               double height, CKgObjectId* out = nullptr, CKgEntAppend* append = nullptr) const;
    // The first vertex in the XY direction of `direction`; 0 for fewer than two sides.
    int CreateEntPolygon(const CKmPoint3d& center, int count, double radius, CKmVector3d direction,
                         CKgObjectId* out = nullptr, CKgEntAppend* append = nullptr) const;

    // ---------- accepted and not carried out: 0, nothing created ----------
    int CreateEntSolidCircle(const CKmPoint3d& center, double radius, CKgObjectId* out = nullptr,
                             CKgEntAppend* append = nullptr) const;
    int CreateEntSolidCircle(const CKmPoint3d& center, double radius, CKgObjectIdArray* ids,
                             CKgEntAppend* append = nullptr) const;
    int CreateEntMText(const CString& text, const CKmPoint3d& pt, double height, double factor, double rotation,
                       const CKgObjectId& style, CKgEnum::AlignMode align, CKgObjectId* out = nullptr,
                       CKgEntAppend* append = nullptr) const;
    int CreateEntMText(const CString& text, const CKmPoint3d& pt, double height, double factor, double rotation,
                       const CKgObjectId& style, CKgEnum::AlignMode align, CKgObjectIdArray* ids,
                       CKgEntAppend* append = nullptr) const;
    int CreateEntMText(const CString& text, const CKmPoint3d& pt, double height, double factor, double rotation,
                       const CKgObjectId& style, CKgObjectId* out = nullptr, CKgEntAppend* append = nullptr) const;
    int CreateEntMText(const CString& text, const CKmPoint3d& pt, double height, double factor, double rotation,
                       const CKgObjectId& style, CKgObjectIdArray* ids, CKgEntAppend* append = nullptr) const;
    int CreateEntHatch(const CKgObjectId& boundary, double scale, const CString& pattern, CKgObjectId* out = nullptr,
                       CKgEntAppend* append = nullptr) const;
    int CreateEntHatch(const CKgObjectId& boundary, double scale, const CString& pattern, CKgObjectIdArray* ids,
                       CKgEntAppend* append = nullptr) const;
    int CreateEntHatch(const CKmPointArray& points, double scale, const CString& pattern, CKgObjectId* out = nullptr,
                       CKgEntAppend* append = nullptr) const;
    int CreateEntHatch(const CKmPointArray& points, double scale, const CString& pattern, CKgObjectIdArray* ids,
                       CKgEntAppend* append = nullptr) const;
    int CreateEntReference(const CKgObjectId& block, const CKmPoint3d& pt, double scale, double rotation, int mirror,
                           CKgObjectId* out = nullptr, CKgEntAppend* append = nullptr) const;
    int CreateEntReference(const CKgObjectId& block, const CKmPoint3d& pt, double scale, double rotation, int mirror,
                           CKgObjectIdArray* ids, CKgEntAppend* append = nullptr) const;
    int CreateEntMReference(const CKgObjectId& block, const CKmPoint3d& pt, double scale, double rotation,
                            int mirror, int columns, int rows, double columnSpacing, double rowSpacing,
                            CKgObjectId* out = nullptr, CKgEntAppend* append = nullptr) const;
    int CreateEntMReference(const CKgObjectId& block, const CKmPoint3d& pt, double scale, double rotation,
                            int mirror, int columns, int rows, double columnSpacing, double rowSpacing,
                            CKgObjectIdArray* ids, CKgEntAppend* append = nullptr) const;
    int CreateEntArcDimension(const CKmPoint3d& center, double startAngle, double endAngle, double radius,
                              double offset, const CString& text, CKgObjectId* out = nullptr,
                              CKgEntAppend* append = nullptr) const;
    int CreateEntArcDimension(const CKmPoint3d& center, double startAngle, double endAngle, double radius,
                              double offset, const CString& text, CKgObjectIdArray* ids,
                              CKgEntAppend* append = nullptr) const;

    // ---------- dimensions ----------
    // 1 also for requests that draw nothing (equal points, no extent in the mode's direction).
    int CreateEntAlignDimension(const CKmPoint3d& p1, const CKmPoint3d& p2, CKgEnum::DimMode mode, double gap,
                                double distance, const CString& text, CKgObjectId* out = nullptr,
                                CKgEntAppend* append = nullptr) const;
    int CreateEntAlignDimension(const CKmPoint3d& p1, const CKmPoint3d& p2, CKgEnum::DimMode mode, double gap,
                                double distance, const CString& text, CKgObjectIdArray* ids,
                                CKgEntAppend* append = nullptr) const;
    int CreateEntRadialDimension(const CKmPoint3d& center, const CKmPoint3d& chordPoint, double leaderLength,
                                 const CString& text, CKgObjectId* out = nullptr,
                                 CKgEntAppend* append = nullptr) const;
    int CreateEntRadialDimension(const CKmPoint3d& center, const CKmPoint3d& chordPoint, double leaderLength,
                                 const CString& text, CKgObjectIdArray* ids, CKgEntAppend* append = nullptr) const;
    int CreateEntDiameterDimension(const CKmPoint3d& center, double diameter, double angle, const CString& text,
                                   CKgObjectId* out = nullptr, CKgEntAppend* append = nullptr) const;
    int CreateEntDiameterDimension(const CKmPoint3d& center, double diameter, double angle, const CString& text,
                                   CKgObjectIdArray* ids, CKgEntAppend* append = nullptr) const;
    int CreateEntAngleDimension(const CKmPoint3d& center, const CKmPoint3d& p1, const CKmPoint3d& p2,
                                const CKmPoint3d& arcPoint, bool suppress1, bool suppress2, const CString& text,
                                CKgObjectId* out = nullptr, CKgEntAppend* append = nullptr) const;
    int CreateEntAngleDimension(const CKmPoint3d& center, const CKmPoint3d& p1, const CKmPoint3d& p2,
                                const CKmPoint3d& arcPoint, bool suppress1, bool suppress2, const CString& text,
                                CKgObjectIdArray* ids, CKgEntAppend* append = nullptr) const;
    // The arc passes at |center p1| towards the middle of p1 and p2.
    int CreateEntAngleDimension(const CKmPoint3d& center, const CKmPoint3d& p1, const CKmPoint3d& p2,
                                bool suppress1, bool suppress2, const CString& text, CKgObjectId* out = nullptr,
                                CKgEntAppend* append = nullptr) const;
    int CreateEntAngleDimension(const CKmPoint3d& center, const CKmPoint3d& p1, const CKmPoint3d& p2,
                                bool suppress1, bool suppress2, const CString& text, CKgObjectIdArray* ids,
                                CKgEntAppend* append = nullptr) const;
    // A chain of aligned dimensions; the created ids in order; 1 (0 unbound).
    int CreateEntContinueDimension(const CKmPointArray& points, CKgEnum::DimMode mode, double gap,
                                   double distance, CKgContinueDimInfo* info = nullptr,
                                   CKgObjectIdArray* ids = nullptr, CKgEntAppend* append = nullptr) const;
    // The chain laid out along the outline; nothing without outline or
    // current dimension style; 1 (0 unbound).
    int CreateEntContinueDimensionExtend(CKmPolyline* const& outline, const CKmPointArray& points,
                                         CKgEnum::DimMode mode, double gap, double distance,
                                         CKgContinueDimInfo* info = nullptr, CKgObjectIdArray* ids = nullptr,
                                         CKgEntAppend* append = nullptr) const;
    // A filled half arrowhead as a polyline; 1.
    int DrawArrowGeometry_Single(const CKmPoint3d& tip, const CKmVector3d& direction, double size) const;

    // ---------- dimension styles ----------
    CKgObjectId GetDimStyleId(const CString& name) const;
    CKgObjectId GetCurrentDimStyleId() const;
    // 0 (the id is not checked).
    int SetCurrentDimstyle(const CKgObjectId& dimStyle) const;
    int SetCurrentDimstyle(CString name) const;
    // 1 when added, 0 for a name already present. The record keeps the name,
    // the factor and the text style; decimals, text height, arrow mode and
    // the configuration are accepted for the CAD back-end's form and not used.
    int CreateNewDimStyle(const CString& name, double linearFactor, const CKgObjectId& textStyle,
                          const CString& arrowName, int decimals, CKgObjectId* out, double textHeight, int arrowMode,
                          CKdParamDimen* config) const;
    // The current style's factor, |LenPrec| and 1 in zeroFlag for a negative
    // LenPrec; 0 (outputs untouched) without a current style.
    int GetDimStyleParam(const CKgObjectId& dimStyle, double& linearFactor, int& decimals, int& zeroFlag) const;
    double GetArrowSizeByDimstyle(const CKgObjectId& dimStyle) const;
    int GetRealTextByDimstyleFormat(const CKgObjectId& dimStyle, double distance, CString& text) const;
    CString GetDimTextByCurStyleAndDistance(double distance) const;

    // ---------- dimension queries and edits (ids of dimensions only) ----------
    CKgObjectId GetDimStyleByDimEnt(const CKgObjectId& dim) const;
    CKgObjectId GetTextStyleByDimEnt(const CKgObjectId& dim) const;
    double GetDimTextFactorByDimEnt(const CKgObjectId& dim) const;
    CString GetAlignDimText(const CKgObjectId& dim, int measure) const;
    int GetAlignDimEntPoint(const CKgObjectId& dim, CKmPoint3d* xLine1, CKmPoint3d* xLine2, CKmPoint3d* dimLine,
                            double* oblique) const;
    // Shows the text as given (Measurement off).
    int EditDimText(const CKgObjectId& dim, const CString& text) const;
    int EditDimTextFactor(const CKgObjectId& dim, double factor) const;
    double GetDimTextWidth(const CKgObjectId& dim) const;
    // Accepted and not carried out: 0.
    int EditDimArrowSize(const CKgObjectId& dim, double size) const;
    int EditDimCloseArrow(const CKgObjectId& dim, int first, int second, int dot) const;
    int EditDimMoveText(const CKgObjectId& dim, double dx, double dy, int fit, int towardSecond) const;
    int EditDimOblique(const CKgObjectId& dim, double angle) const;
    int EditDimRoate(const CKgObjectId& dim, double angle) const;

    // ---------- entity queries and edits ----------
    // An unknown id shows "失败" and gives 0.
    int GetEntityGeomExtents(const CKgObjectId& id, CKmExtents3d& extents) const;
    // Adds every entity's extents (not reset first); "失败" once for each
    // unknown id, which is skipped; 1 (0 unbound).
    int GetEntityGeomExtents(const CKgObjectIdArray& ids, CKmExtents3d& extents) const;
    int EditEntMove(const CKgObjectId& id, CKmVector3d offset) const;
    // 1 when every entity moved; all are tried.
    int EditEntMove(const CKgObjectIdArray& ids, CKmVector3d offset) const;
    int EditEntTransform(const CKgObjectId& id, const CKmMatrix3d& transform) const;
    // 1 when every entity was transformed; all are tried.
    int EditEntTransform(const CKgObjectIdArray& ids, const CKmMatrix3d& transform) const;
    // Ids of polylines only.
    int EditPolylineWidth(const CKgObjectId& polyline, double width) const;
    // Ids of shape texts only.
    int EditTextString(const CKgObjectId& text, const CString& string) const;
    // The width the text would get when appended, in the current text style's
    // font, else the given style's (0 without either font or unbound); adds
    // its extents to box when given.
    double GetVirtualTextWidth(const CString& text, const CKgObjectId& style, double height, double widthFactor,
                               CKmExtents3d* box = nullptr) const;

    // ---------- groups ----------
    // The CAD back-end's form: prefix, a running number and 0.
    static CString GetRandGroupName(const CString& prefix);
    // The preview drawing has no groups, named blocks or paper space: fixed
    // answers, nothing changed, out-pointers not written.
    static int CreateNewGroup(const CString& name, CKgObjectId* out = nullptr) { return 1; }
    static int AppentEntToGroup(const CKgObjectId& group, const CKgObjectId& entity) { return 0; }
    static int AppentEntToGroup(const CKgObjectId& group, const CKgObjectIdArray& entities) { return 0; }
    static CString GetGroupName(const CKgObjectId& group) { return CString(); }
    static CKgObjectId GetGroupId(const CString& name) { return CKgObjectId(); }
    static CKgObjectId GetBlockId(const CString& name) { return CKgObjectId(); }
    static int IsModeSpace() { return 1; }
    static int ActiveModeSpace() { return 1; }
    int SetDocumentLtScale(double scale) const { return 1; }
    int SetBlockAttribute(const CKgObjectId& reference, const CString& tag, const CString& value) const { return 1; }
    static double GetTwoPolylineAndTwoLineArea(const CKmPolyline* pl1, const CKmPolyline* pl2, const CKmLine3d* l1,
                                               const CKmLine3d* l2)
    {
        return 0.0;
    }

protected:
    static int GetDimPoint(CKmPoint3d& q1, CKmPoint3d& q2, CKmPoint3d& m, const CKmPoint3d& p1,
                           const CKmPoint3d& p2, CKgEnum::DimMode mode, double offset, double distance);

private:
    // Appends to the current block record; 1 with the id written, else 0.
    int AppendToDatabase(std::unique_ptr<CKgEntity> entity, CKgObjectId* out) const;
    // The dimension of that id; null when none (or not a dimension).
    CKgDimension* FindDimension(const CKgObjectId& id) const;
    CKgEntity* FindEntity(const CKgObjectId& id) const;
    // The arcs of radius through p1 and p2 (see CreateEntArc); the last id
    // through out, each id into ids.
    int CreateArcsThrough(const CKmPoint3d& p1, const CKmPoint3d& p2, double radius, int forward, CKgObjectId* out,
                          CKgObjectIdArray* ids, CKgEntAppend* append) const;
    // Adds id to ids when made and ids is given; returns made.
    static int ToArray(int made, const CKgObjectId& id, CKgObjectIdArray* ids);
    static bool SamePoint(const CKmPoint3d& a, const CKmPoint3d& b);

    CKgDatabase* m_database = nullptr;  // not owned
};

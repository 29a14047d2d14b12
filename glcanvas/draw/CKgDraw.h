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

class CKgDatabase;
class CKgDimension;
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
    int CreateEntLine(const CKmPoint3d& start, const CKmPoint3d& end, CKgObjectId* out = nullptr,
                      CKgEntAppend* append = nullptr) const;
    int CreateEntLine(const CKmPoint3d& start, const CKmPoint3d& end, CKgObjectIdArray* ids,
                      CKgEntAppend* append = nullptr) const;
    // Lines from start to end with a gap of 2 * halfGap centred on each break; 1.
    int CreateEntLineBreak(const CKmPoint3d& start, const CKmPoint3d& end, const CKmPoint3d* breaks, int count,
                           double halfGap, CKgObjectIdArray* ids, CKgEntAppend* append = nullptr) const;
    int CreateEntCircle(const CKmPoint3d& center, double radius, CKgObjectId* out = nullptr,
                        CKgEntAppend* append = nullptr) const;
    int CreateEntArc(const CKmPoint3d& center, double radius, double startAngle, double endAngle,
                     CKgObjectId* out = nullptr, CKgEntAppend* append = nullptr) const;
    // From the direction of start to that of end; radius 0 takes |center start|.
    int CreateEntArc(const CKmPoint3d& center, CKmPoint3d start, CKmPoint3d end, double radius,
                     CKgObjectId* out = nullptr, CKgEntAppend* append = nullptr) const;
    // Through both points subtending the central angle, bulging left of p1->p2
    // when bulgeLeft; 0 for equal points or a zero sweep.
    int CreateEntArc(const CKmPoint3d& p1, const CKmPoint3d& p2, double angle, int bulgeLeft,
                     CKgObjectId* out = nullptr, CKgEntAppend* append = nullptr) const;
    // 0 for a count below 2.
    int CreateEntPolyline(const CKmPoint3d* points, int count, bool closed, CKgObjectId* out = nullptr,
                          CKgEntAppend* append = nullptr) const;
    int CreateEntText(const CString& text, const CKmPoint3d& pt, double height, double widthFactor, double rotation,
                      const CKgObjectId& style, CKgEnum::AlignMode align, CKgObjectId* out = nullptr,
                      CKgEntAppend* append = nullptr) const;
    // 0 for a zero direction.
    int CreateEntRectangle(const CKmPoint3d& corner, CKmVector3d direction, double length, double width,
                           CKgObjectId* out = nullptr, CKgEntAppend* append = nullptr) const;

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
    int CreateEntDiameterDimension(const CKmPoint3d& center, double diameter, double angle, const CString& text,
                                   CKgObjectId* out = nullptr, CKgEntAppend* append = nullptr) const;
    int CreateEntAngleDimension(const CKmPoint3d& center, const CKmPoint3d& p1, const CKmPoint3d& p2,
                                const CKmPoint3d& arcPoint, bool suppress1, bool suppress2, const CString& text,
                                CKgObjectId* out = nullptr, CKgEntAppend* append = nullptr) const;
    // The arc passes at |center p1| towards the middle of p1 and p2.
    int CreateEntAngleDimension(const CKmPoint3d& center, const CKmPoint3d& p1, const CKmPoint3d& p2,
                                bool suppress1, bool suppress2, const CString& text, CKgObjectId* out = nullptr,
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
    // 1 when added, 0 for a name already present.
    int CreateNewDimStyle(const CString& name, double linearFactor, const CKgObjectId& textStyle,
                          const CString& arrowName, CKgObjectId* out) const;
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
    int EditEntMove(const CKgObjectId& id, CKmVector3d offset) const;
    // 1 when every entity moved; all are tried.
    int EditEntMove(const CKgObjectIdArray& ids, CKmVector3d offset) const;
    int EditEntTransform(const CKgObjectId& id, const CKmMatrix3d& transform) const;
    // Adds the extents the text would get when appended: in the current text
    // style's font, else the given style's; 1 (0 unbound).
    int GetVirtualTextWidth(const CString& text, const CKgObjectId& style, double height, double widthFactor,
                            CKmExtents3d* box) const;

    // ---------- groups ----------
    // The CAD back-end's form: prefix, a running number and 0.
    static CString GetRandGroupName(const CString& prefix);
    static int CreateNewGroup(const CString& name, CKgObjectId* out = nullptr) { return 1; }
    static int AppentEntToGroup(const CKgObjectId& group, const CKgObjectId& entity) { return 0; }
    static CKgObjectId GetGroupId(const CString& name) { return CKgObjectId(); }
    static CKgObjectId GetBlockId(const CString& name) { return CKgObjectId(); }
    static int IsModeSpace() { return 1; }

protected:
    static int GetDimPoint(CKmPoint3d& q1, CKmPoint3d& q2, CKmPoint3d& m, const CKmPoint3d& p1,
                           const CKmPoint3d& p2, CKgEnum::DimMode mode, double offset, double distance);

private:
    // Appends to the current block record; 1 with the id written, else 0.
    int Append(std::unique_ptr<CKgEntity> entity, CKgObjectId* out) const;
    // The dimension of that id; null when none (or not a dimension).
    CKgDimension* FindDimension(const CKgObjectId& id) const;

    CKgDatabase* m_database = nullptr;  // not owned
};

#pragma once
// The drawing interface of the CAD back-end: static operations over the host's
// working drawing database, through which every generator creates and edits
// entities, symbol-table records, blocks, groups, layouts and dimensions.
// Results: 1 success, 0 failure; id lookups give a null id when nothing is
// found; text queries give "" on failure. Points are world coordinates in
// drawing units, angles radians counter-clockwise from X.
//
// Creations come twice: the id form ends in `out` (receives the new id, null
// on failure) and `append` (appearance overrides); the array form ends in
// `ids` (the new id is added on success) and `append`.
#include "CKdContinueDimInfo.h"
#include "CKdEntAppend.h"
#include "CKdEnum.h"
#include "CKdObjectId.h"

#include "CArray.h"
#include "CKmPoint3d.h"
#include "CKmVector3d.h"

#include <CString.h>

#include <vector>

#include "KdParamBuild.h"

KDPARAM_BEGIN_NAMESPACE
class CKdParamDimen;
KDPARAM_END_NAMESPACE
class CKmArc;
class CKmCircle;
class CKmExtents3d;
class CKmLine3d;
class CKmMatrix3d;
class CKmPolyline;
class CKmScale3d;

using CKdObjectIdArray = CArray<CKdObjectId, CKdObjectId>;

// The id array of the array form of a creation call. Only an array pointer
// converts to it, so a call whose id output is nullptr while a later argument
// is given takes the single-id form without a cast.
class CKdObjectIdArrayOut
{
public:
    CKdObjectIdArrayOut(CKdObjectIdArray* ids) : m_ids(ids) {}
    operator CKdObjectIdArray*() const { return m_ids; }
    CKdObjectIdArray* operator->() const { return m_ids; }

private:
    CKdObjectIdArray* m_ids = nullptr;
};

using CKmPointArray = CArray<CKmPoint3d, CKmPoint3d&>;

class CKdDraw
{
public:
    CKdDraw() = default;
    virtual ~CKdDraw() = default;

    // ---------- lookups ----------
    static CKdObjectId GetLineTypeId(const CString& name);
    static CKdObjectId GetLayerId(const CString& name);
    static CKdObjectId GetTextStyleId(const CString& name);
    static CKdObjectId GetDimStyleId(const CString& name);
    static CKdObjectId GetCurrentDimStyleId();
    static CKdObjectId GetBlockId(const CString& name);
    static CString GetBlockName(const CKdObjectId& block);
    static CKdObjectId GetGroupId(const CString& name);
    static CString GetGroupName(const CKdObjectId& group);
    static CKdObjectId FindBlockIdByFile(const CString& dwgPath, const CString& blockName);
    static CKdObjectId GetActiveLayoutBlockRecordId();

    // ---------- line types and layers ----------
    static int LoadLineType(const CString& name, const CString& file, CKdObjectId* out = nullptr);
    static int CreateNewLayer(const CString& name, int colorIndex, const CKdObjectId& lineType,
                              CKdObjectId* out = nullptr);
    static int SetLayerColorIndex(const CKdObjectId& layer, int colorIndex);
    static int SetLayerLineType(const CKdObjectId& layer, const CKdObjectId& lineType);
    // Plots exactly when `plot` is 1.
    static int SetLayerPlotable(const CKdObjectId& layer, int plot);
    static int SetCurrentLayer(const CKdObjectId& layer);
    // Current entity colour by layer and/or line type "ByLayer"; the third flag has no effect.
    void SetEntityByLayer(bool color, bool lineType, bool unused);

    // ---------- text styles ----------
    static int CreateNewTextStyle(const CString& name, int trueType, double height, double widthFactor,
                                  CKdObjectId* out = nullptr);
    // Height 0 and width factor 0.85.
    static int CreateNewTextStyle(const CString& name, int trueType, CKdObjectId* out);
    static int SetTextStyleFont(const CKdObjectId& style, const CString& face);
    static int SetTextStyleFont(const CKdObjectId& style, const CString& shapeFile, const CString& bigFontFile);
    static int GetTextStyleParam(const CKdObjectId& style, double* height, double* widthFactor, double* oblique);
    static int SetCurrentTextStyle(const CKdObjectId& style);

    // ---------- dimension styles ----------
    static int CreateNewDimStyle(const CString& name, double linearFactor, const CKdObjectId& textStyle,
                                 const CString& arrowName, int decimals, CKdObjectId* out, double textHeight,
                                 int arrowMode, CKdParamDimen* config);
    static int GetDimStyleParam(const CKdObjectId& dimStyle, double& linearFactor, int& decimals, int& zeroFlag);
    static double GetArrowSizeByDimstyle(const CKdObjectId& dimStyle);
    // The measurement text the style shows for `distance`; 0 (text unchanged) when unreadable.
    static int GetRealTextByDimstyleFormat(const CKdObjectId& dimStyle, double distance, CString& text);
    static CString GetDimTextByCurStyleAndDistance(double distance);
    static int SetCurrentDimstyle(const CKdObjectId& dimStyle);
    static int SetCurrentDimstyle(CString name);

    // ---------- blocks and external references ----------
    static int CreateNewBlock(const CString& name, CKmPoint3d origin, const CString& comments,
                              CKdObjectId* out = nullptr);
    // 1 when the drawing was attached and its reference inserted.
    static int CreateNewXRef(const CString& blockName, const CString& dwgPath, CKmPoint3d position,
                             const CKmScale3d& scale, double rotation, CKdObjectId* out = nullptr);
    static int InsertBlock(const CString& destName, const CString& dwgPath, const CString& sourceName,
                           CKdObjectId* out = nullptr);
    static int InsertFile(const CKmMatrix3d& transform, const CString& dwgPath);
    static int EraseAllRef(const CKdObjectId& block);
    static int GetAnonymousBlockCount();
    // Fills the attributes of a block reference; a repeated call updates them.
    int SetBlockAttribute(const CKdObjectId& reference, const CString& tag, const CString& value);

    // ---------- groups ----------
    static int CreateNewGroup(const CString& name, CKdObjectId* out = nullptr);
    static int AppentEntToGroup(const CKdObjectId& group, const CKdObjectId& entity);
    static int AppentEntToGroup(const CKdObjectId& group, const CKdObjectIdArray& entities);
    // A group name that no earlier call gave and that the drawing does not hold.
    static CString GetRandGroupName(const CString& prefix);

    // ---------- spaces, layouts and settings ----------
    static int IsModeSpace();
    static int ActiveModeSpace();
    static CKmPoint3d GetCurrentLayoutLBPt();
    static CKmPoint3d GetLayoutLBPt(const CKdObjectId& layout);
    static int SetDocumentLtScale(double scale);
    static void SetStaticFactor(double factor) { m_dStaticFactor = factor; }
    static double GetStaticFactor() { return m_dStaticFactor; }

    // ---------- entity creation ----------
    static int CreateEntPoint(const CKmPoint3d& pt, CKdObjectId* out = nullptr, CKdEntAppend* append = nullptr);
    static int CreateEntPoint(const CKmPoint3d& pt, CKdObjectIdArrayOut ids, CKdEntAppend* append = nullptr);

    static int CreateEntLine(const CKmPoint3d& start, const CKmPoint3d& end, CKdObjectId* out = nullptr,
                             CKdEntAppend* append = nullptr);
    static int CreateEntLine(const CKmPoint3d& start, const CKmPoint3d& end, CKdObjectIdArrayOut ids,
                             CKdEntAppend* append = nullptr);
    static int CreateEntLine(const CKmLine3d& line, CKdObjectId* out = nullptr, CKdEntAppend* append = nullptr);
    static int CreateEntLine(const CKmLine3d& line, CKdObjectIdArrayOut ids, CKdEntAppend* append = nullptr);
    // One line per element; stops at the first failure.
    static int CreateEntLine(const CKmLine3d* lines, int count, CKdObjectIdArrayOut ids,
                             CKdEntAppend* append = nullptr);

    static int CreateEntCircle(const CKmPoint3d& center, double radius, CKdObjectId* out = nullptr,
                               CKdEntAppend* append = nullptr);
    static int CreateEntCircle(const CKmPoint3d& center, double radius, CKdObjectIdArrayOut ids,
                               CKdEntAppend* append = nullptr);
    static int CreateEntCircle(const CKmCircle& circle, CKdObjectId* out = nullptr, CKdEntAppend* append = nullptr);
    static int CreateEntCircle(const CKmCircle& circle, CKdObjectIdArrayOut ids, CKdEntAppend* append = nullptr);

    static int CreateEntArc(const CKmPoint3d& center, double radius, double startAngle, double endAngle,
                            CKdObjectId* out = nullptr, CKdEntAppend* append = nullptr);
    static int CreateEntArc(const CKmPoint3d& center, double radius, double startAngle, double endAngle,
                            CKdObjectIdArrayOut ids, CKdEntAppend* append = nullptr);
    static int CreateEntArc(const CKmArc& arc, CKdObjectId* out = nullptr, CKdEntAppend* append = nullptr);
    static int CreateEntArc(const CKmArc& arc, CKdObjectIdArrayOut ids, CKdEntAppend* append = nullptr);
    // From the direction of `start` to that of `end`; radius 0 takes |center start|.
    static int CreateEntArc(const CKmPoint3d& center, CKmPoint3d start, CKmPoint3d end, double radius,
                            CKdObjectId* out = nullptr, CKdEntAppend* append = nullptr);
    static int CreateEntArc(const CKmPoint3d& center, CKmPoint3d start, CKmPoint3d end, double radius,
                            CKdObjectIdArrayOut ids, CKdEntAppend* append = nullptr);
    // Through both points with that radius; side 0 the centre right of p1->p2, 1 left.
    static int CreateEntArc(const CKmPoint3d& p1, const CKmPoint3d& p2, double radius, int forward, int side,
                            CKdObjectId* out = nullptr, CKdEntAppend* append = nullptr);
    static int CreateEntArc(const CKmPoint3d& p1, const CKmPoint3d& p2, double radius, int forward, int side,
                            CKdObjectIdArrayOut ids, CKdEntAppend* append = nullptr);
    // Through both points subtending the central angle, bulging left of p1->p2 when bulgeLeft.
    static int CreateEntArc(const CKmPoint3d& p1, const CKmPoint3d& p2, double angle, int bulgeLeft,
                            CKdObjectId* out = nullptr, CKdEntAppend* append = nullptr);
    static int CreateEntArc(const CKmPoint3d& p1, const CKmPoint3d& p2, double angle, int bulgeLeft,
                            CKdObjectIdArrayOut ids, CKdEntAppend* append = nullptr);

    static int CreateEntEllipse(const CKmPoint3d& center, CKmVector3d majorAxis, double radiusRatio,
                                CKdObjectId* out = nullptr, CKdEntAppend* append = nullptr);
    static int CreateEntEllipse(const CKmPoint3d& center, CKmVector3d majorAxis, double radiusRatio,
                                CKdObjectIdArrayOut ids, CKdEntAppend* append = nullptr);
    static int CreateEntEllipse(const CKmPoint3d& center, CKmVector3d majorAxis, double radiusRatio,
                                double startAngle, double endAngle, CKdObjectId* out = nullptr,
                                CKdEntAppend* append = nullptr);
    static int CreateEntEllipse(const CKmPoint3d& center, CKmVector3d majorAxis, double radiusRatio,
                                double startAngle, double endAngle, CKdObjectIdArrayOut ids,
                                CKdEntAppend* append = nullptr);

    static int CreateEntPolyline(const CKmPoint3d& start, const CKmPoint3d& end, double width,
                                 CKdObjectId* out = nullptr, CKdEntAppend* append = nullptr);
    static int CreateEntPolyline(const CKmPoint3d& start, const CKmPoint3d& end, double width,
                                 CKdObjectIdArrayOut ids, CKdEntAppend* append = nullptr);
    static int CreateEntPolyline(const CKmPointArray& points, const CArray<double, double>* bulges, bool closed,
                                 CKdObjectId* out = nullptr, CKdEntAppend* append = nullptr);
    static int CreateEntPolyline(const CKmPointArray& points, const CArray<double, double>* bulges, bool closed,
                                 CKdObjectIdArrayOut ids, CKdEntAppend* append = nullptr);
    static int CreateEntPolyline(const CKmPolyline& polyline, bool closed, CKdObjectId* out = nullptr,
                                 CKdEntAppend* append = nullptr);
    static int CreateEntPolyline(const CKmPolyline& polyline, bool closed, CKdObjectIdArrayOut ids,
                                 CKdEntAppend* append = nullptr);
    static int CreateEntPolyline(const CKmPoint3d* points, int count, bool closed, CKdObjectId* out = nullptr,
                                 CKdEntAppend* append = nullptr);
    static int CreateEntPolyline(const CKmPoint3d* points, int count, bool closed, CKdObjectIdArrayOut ids,
                                 CKdEntAppend* append = nullptr);
    // The `count` points follow as trailing arguments.
    template <class... More>
    static int CreateEntPolyline(int count, bool closed, CKdObjectId* out, CKdEntAppend* append,
                                 const CKmPoint3d& first, const More&... more)
    {
        const CKmPoint3d points[] = {first, more...};
        const int given = static_cast<int>(sizeof...(More)) + 1;
        if (count < 2)
            return 0;
        return CreateEntPolyline(points, count < given ? count : given, closed, out, append);
    }

    static int CreateEntSolidCircle(const CKmPoint3d& center, double radius, CKdObjectId* out = nullptr,
                                    CKdEntAppend* append = nullptr);
    static int CreateEntSolidCircle(const CKmPoint3d& center, double radius, CKdObjectIdArrayOut ids,
                                    CKdEntAppend* append = nullptr);
    static int CreateEntSolid(const CKmPoint3d& p1, const CKmPoint3d& p2, const CKmPoint3d& p3,
                              CKdObjectId* out = nullptr, CKdEntAppend* append = nullptr);
    static int CreateEntSolid(const CKmPoint3d& p1, const CKmPoint3d& p2, const CKmPoint3d& p3,
                              CKdObjectIdArrayOut ids, CKdEntAppend* append = nullptr);

    static int CreateEntHatch(const CKdObjectId& boundary, double scale, const CString& pattern,
                              CKdObjectId* out = nullptr, CKdEntAppend* append = nullptr);
    static int CreateEntHatch(const CKdObjectId& boundary, double scale, const CString& pattern,
                              CKdObjectIdArrayOut ids, CKdEntAppend* append = nullptr);
    // Each point's x and y are a vertex, its z the bulge of the segment that starts there.
    static int CreateEntHatch(const CKmPointArray& points, double scale, const CString& pattern,
                              CKdObjectId* out = nullptr, CKdEntAppend* append = nullptr);
    static int CreateEntHatch(const CKmPointArray& points, double scale, const CString& pattern,
                              CKdObjectIdArrayOut ids, CKdEntAppend* append = nullptr);

    static int CreateEntText(const CString& text, const CKmPoint3d& pt, double height, double widthFactor,
                             double rotation, const CKdObjectId& style, CKdEnum::AlignMode align,
                             CKdObjectId* out = nullptr, CKdEntAppend* append = nullptr);
    static int CreateEntText(const CString& text, const CKmPoint3d& pt, double height, double widthFactor,
                             double rotation, const CKdObjectId& style, CKdEnum::AlignMode align,
                             CKdObjectIdArrayOut ids, CKdEntAppend* append = nullptr);
    // `factor` is not used.
    static int CreateEntMText(const CString& text, const CKmPoint3d& pt, double height, double factor,
                              double rotation, const CKdObjectId& style, CKdEnum::AlignMode align,
                              CKdObjectId* out = nullptr, CKdEntAppend* append = nullptr);
    static int CreateEntMText(const CString& text, const CKmPoint3d& pt, double height, double factor,
                              double rotation, const CKdObjectId& style, CKdEnum::AlignMode align,
                              CKdObjectIdArrayOut ids, CKdEntAppend* append = nullptr);
    // Centred horizontally on `pt`.
    static int CreateEntMText(const CString& text, const CKmPoint3d& pt, double height, double factor,
                              double rotation, const CKdObjectId& style, CKdObjectId* out = nullptr,
                              CKdEntAppend* append = nullptr);
    static int CreateEntMText(const CString& text, const CKmPoint3d& pt, double height, double factor,
                              double rotation, const CKdObjectId& style, CKdObjectIdArrayOut ids,
                              CKdEntAppend* append = nullptr);

    // Scale factors (scale, scale, scale), or (scale, -scale, scale) when mirrored.
    static int CreateEntReference(const CKdObjectId& block, const CKmPoint3d& pt, double scale, double rotation,
                                  int mirror, CKdObjectId* out = nullptr, CKdEntAppend* append = nullptr);
    static int CreateEntReference(const CKdObjectId& block, const CKmPoint3d& pt, double scale, double rotation,
                                  int mirror, CKdObjectIdArrayOut ids, CKdEntAppend* append = nullptr);
    static int CreateEntMReference(const CKdObjectId& block, const CKmPoint3d& pt, double scale, double rotation,
                                   int mirror, int columns, int rows, double columnSpacing, double rowSpacing,
                                   CKdObjectId* out = nullptr, CKdEntAppend* append = nullptr);
    static int CreateEntMReference(const CKdObjectId& block, const CKmPoint3d& pt, double scale, double rotation,
                                   int mirror, int columns, int rows, double columnSpacing, double rowSpacing,
                                   CKdObjectIdArrayOut ids, CKdEntAppend* append = nullptr);

    static int CreateEntPolygon(const CKmPoint3d& center, int count, double radius, CKmVector3d direction,
                                CKdObjectId* out = nullptr, CKdEntAppend* append = nullptr);
    static int CreateEntRectangle(const CKmPoint3d& corner, CKmVector3d direction, double length, double width,
                                  CKdObjectId* out = nullptr, CKdEntAppend* append = nullptr);
    static int CreateEntParallelogram(const CKmPoint3d& corner, CKmVector3d side1, CKmVector3d side2,
                                      CKdObjectId* out = nullptr, CKdEntAppend* append = nullptr);
    static int CreateEntParallelogram(const CKmPoint3d& corner, CKmVector3d dir1, CKmVector3d dir2, double length,
                                      double height, CKdObjectId* out = nullptr, CKdEntAppend* append = nullptr);
    // Every break point leaves a gap of 2 * halfGap centred on it.
    static int CreateEntLineBreak(const CKmPoint3d& start, const CKmPoint3d& end, const CKmPoint3d* breaks,
                                  int count, double halfGap, CKdObjectIdArrayOut ids, CKdEntAppend* append = nullptr);
    // Middle-centred texts evenly from start to end, created last first.
    static int CreateSubText(const CStringArray& texts, const CKmPoint3d& start, const CKmPoint3d& end,
                             double height, double widthFactor, double rotation, const CKdObjectId& style,
                             CKdObjectIdArrayOut ids, CKdEntAppend* append = nullptr);
    static int CreateSubText(const CString* texts, int count, const CKmPoint3d& start, const CKmPoint3d& end,
                             double height, double widthFactor, double rotation, const CKdObjectId& style,
                             CKdObjectIdArrayOut ids, CKdEntAppend* append = nullptr);

    // ---------- dimensions ----------
    static int CreateEntAlignDimension(const CKmPoint3d& p1, const CKmPoint3d& p2, CKdEnum::DimMode mode, double gap,
                                       double distance, const CString& text, CKdObjectId* out = nullptr,
                                       CKdEntAppend* append = nullptr);
    static int CreateEntAlignDimension(const CKmPoint3d& p1, const CKmPoint3d& p2, CKdEnum::DimMode mode, double gap,
                                       double distance, const CString& text, CKdObjectIdArrayOut ids,
                                       CKdEntAppend* append = nullptr);
    static int CreateEntRadialDimension(const CKmPoint3d& center, const CKmPoint3d& chordPoint, double leaderLength,
                                        const CString& text, CKdObjectId* out = nullptr,
                                        CKdEntAppend* append = nullptr);
    static int CreateEntRadialDimension(const CKmPoint3d& center, const CKmPoint3d& chordPoint, double leaderLength,
                                        const CString& text, CKdObjectIdArrayOut ids, CKdEntAppend* append = nullptr);
    static int CreateEntDiameterDimension(const CKmPoint3d& center, double diameter, double angle,
                                          const CString& text, CKdObjectId* out = nullptr,
                                          CKdEntAppend* append = nullptr);
    static int CreateEntDiameterDimension(const CKmPoint3d& center, double diameter, double angle,
                                          const CString& text, CKdObjectIdArrayOut ids, CKdEntAppend* append = nullptr);
    static int CreateEntArcDimension(const CKmPoint3d& center, double startAngle, double endAngle, double radius,
                                     double offset, const CString& text, CKdObjectId* out = nullptr,
                                     CKdEntAppend* append = nullptr);
    static int CreateEntArcDimension(const CKmPoint3d& center, double startAngle, double endAngle, double radius,
                                     double offset, const CString& text, CKdObjectIdArrayOut ids,
                                     CKdEntAppend* append = nullptr);
    static int CreateEntAngleDimension(const CKmPoint3d& center, const CKmPoint3d& p1, const CKmPoint3d& p2,
                                       const CKmPoint3d& arcPoint, bool suppress1, bool suppress2,
                                       const CString& text, CKdObjectId* out = nullptr,
                                       CKdEntAppend* append = nullptr);
    static int CreateEntAngleDimension(const CKmPoint3d& center, const CKmPoint3d& p1, const CKmPoint3d& p2,
                                       const CKmPoint3d& arcPoint, bool suppress1, bool suppress2,
                                       const CString& text, CKdObjectIdArrayOut ids, CKdEntAppend* append = nullptr);
    static int CreateEntAngleDimension(const CKmPoint3d& center, const CKmPoint3d& p1, const CKmPoint3d& p2,
                                       bool suppress1, bool suppress2, const CString& text,
                                       CKdObjectId* out = nullptr, CKdEntAppend* append = nullptr);
    static int CreateEntAngleDimension(const CKmPoint3d& center, const CKmPoint3d& p1, const CKmPoint3d& p2,
                                       bool suppress1, bool suppress2, const CString& text, CKdObjectIdArrayOut ids,
                                       CKdEntAppend* append = nullptr);
    // A chain of dimensions (no overrides, current space); 1 when at least one was drawn.
    static int CreateEntContinueDimension(const CKmPointArray& points, CKdEnum::DimMode mode, double gap,
                                          double distance, CKdContinueDimInfo* info = nullptr,
                                          CKdObjectIdArrayOut ids = nullptr, CKdEntAppend* append = nullptr);
    static int CreateEntContinueDimensionExtend(CKmPolyline* const& outline, const CKmPointArray& points,
                                                CKdEnum::DimMode mode, double gap, double distance,
                                                CKdContinueDimInfo* info = nullptr, CKdObjectIdArrayOut ids = nullptr,
                                                CKdEntAppend* append = nullptr);

    // ---------- dimension edits and queries ----------
    static int EditDimText(const CKdObjectId& dim, const CString& text);
    static int EditDimArrowSize(const CKdObjectId& dim, double size);
    static int EditDimOblique(const CKdObjectId& dim, double angle);
    static int EditDimRoate(const CKdObjectId& dim, double angle);
    static int EditDimTextFactor(const CKdObjectId& dim, double factor);
    static int EditDimDeleteExtend(const CKdObjectId& dim);
    static int EditDimMoveText(const CKdObjectId& dim, double dx, double dy, int fit, int towardSecond);
    // A radial dimension's point on its arc and its leader length; 0 for no
    // radial dimension.
    static int EditDimRadialChord(const CKdObjectId& dim, const CKmPoint3d& chordPoint, double leaderLength);
    static int EditDimCloseArrow(const CKdObjectId& dim, int first, int second, int dot);
    static int SetDimEntTextStyle(const CKdObjectId& dim, const CKdObjectId& style);
    static int SetDimEntTextHeight(const CKdObjectId& dim, double height);
    static int SetDimEntArrow(const CKdObjectId& dim, int arrowMode, const CString* arrowName);
    static CKdObjectId GetDimStyleByDimEnt(const CKdObjectId& dim);
    static CKdObjectId GetTextStyleByDimEnt(const CKdObjectId& dim);
    static CString GetAlignDimText(const CKdObjectId& dim, int measure);
    static double GetDimTextFactorByDimEnt(const CKdObjectId& dim);
    static int GetAlignDimEntPoint(const CKdObjectId& dim, CKmPoint3d* xLine1, CKmPoint3d* xLine2,
                                   CKmPoint3d* dimLine, double* oblique);
    // The ends of a linear dimension's line as drawn: from foot to foot of
    // its extension lines, and on past them where its arrows stand outside.
    // 0 for no linear dimension.
    static int GetDimLineEnds(const CKdObjectId& dim, CKmPoint3d& a, CKmPoint3d& b);
    // The box of the text a dimension shows; 0 without one.
    static int GetDimTextBox(const CKdObjectId& dim, CKmExtents3d& box);
    // The height a dimension's text is drawn at; 0 for no dimension.
    static double GetDimTextHeight(const CKdObjectId& dim);
    // How far a dimension's extension lines reach past its dimension line;
    // 0 for no dimension.
    static double GetDimExtensionBeyond(const CKdObjectId& dim);
    // Moves a dimension's text across its line, flipped or up to `tiers` text
    // depths further out (then slid along the line by its length, up to
    // `slides` times either way), to the first place clear of `placed`, and
    // adds the box it then fills; 0 when no place was clear (the text stays).
    static int EditDimStaggerText(const CKdObjectId& dim, CKdEnum::DimMode mode, int tiers, int slides,
                                  std::vector<CKmExtents3d>& placed);

    // ---------- entity edits and queries ----------
    static int EditEntMove(const CKdObjectId& id, CKmVector3d offset);
    static int EditEntMove(const CKdObjectIdArray& ids, CKmVector3d offset);
    static int EditEntTransform(const CKdObjectId& id, const CKmMatrix3d& transform);
    static int EditEntTransform(const CKdObjectIdArray& ids, const CKmMatrix3d& transform);
    static int EditPolylineWidth(const CKdObjectId& polyline, double width);
    static int EditTextString(const CKdObjectId& text, const CString& string);
    static int ExplodeEnt(const CKdObjectId& id);
    static int GetEntityInfo(const CKdObjectId& id, CKdEntAppend& info);
    static int GetEntityGeomExtents(const CKdObjectId& id, CKmExtents3d& extents);
    // True for a single-line or a multi-line text.
    static bool IsTextEnt(const CKdObjectId& id);
    static int GetEntityGeomExtents(const CKdObjectIdArray& ids, CKmExtents3d& extents);
    static int GetPolylinePoints(const CKdObjectId& polyline, CKmPoint3d* points, int capacity);
    static int GetPolylinePoints(const CKdObjectId& polyline, CKmPointArray& points);
    static int GetEntityIntersect(const CKdObjectId& first, const CKdObjectId& second, CKdEnum::Intersect mode,
                                  CKmPointArray& points);
    // Measured without adding the text to the drawing.
    static double GetVirtualTextWidth(const CString& text, const CKdObjectId& style, double height,
                                      double widthFactor, CKmExtents3d* box = nullptr);
    static double GetTwoPolylineAndTwoLineArea(const CKmPolyline* pl1, const CKmPolyline* pl2, const CKmLine3d* l1,
                                               const CKmLine3d* l2);

private:
    static double m_dStaticFactor;
};

#pragma once
// The drawing document of a back-end: base of every drawing generator and
// drawn table. It turns its drawing configuration into the drawing's layers,
// text styles, arrow blocks and dimension styles, attaches title blocks and
// draws the annotation symbols of a construction sheet. Sizes of annotations
// are sheet sizes in drawing units (one unit one millimetre on paper); view
// scales are passed as their denominator (100.0 means 1:100).
//
// Results: unless a member says otherwise, 1 success and 0 refusal or
// failure. Id arrays are appended to in creation order and never cleared; a
// null array or pointer means the ids are not wanted. An extents pointer
// receives the created entities' extents, added to what it holds.
#include "KdDocumentBuild.h"

#include "KdDrawBackEnd.h"
#include "CKdParamDocument.h"

#include "CKmPoint3d.h"
#include "CKmVector3d.h"

#include "CKoEnum.h"
#include "CString.h"

#include <memory>

class CKmExtents3d;
class CKmRange;
class CKmScale3d;
#if KDDOCUMENT_BUILD == KDDOCUMENT_BUILD_GLCANVAS
class CKgDatabase;
class CKgDimension;
class CKgSketchWnd;
#endif

KDDOCUMENT_BEGIN_NAMESPACE

class CKdCircleSteelMark;
class CKdHoopSteelMark;
class CKdLineSteelMark;

class CKdDocument : public CKdDraw
{
public:
    static constexpr int kLayerCount = KdDocumentBuild::kLayerCount;
    static constexpr int kTextstyleCount = KdDocumentBuild::kTextstyleCount;
    static constexpr int kViewCount = KdDocumentBuild::kViewCount;

    // The built-in configuration preset and no CAD records (null ids).
    CKdDocument();
#if KDDOCUMENT_BUILD == KDDOCUMENT_BUILD_GLCANVAS
    // Bound to the drawing database at once (not owned).
    explicit CKdDocument(CKgDatabase* database);
#endif
    CKdDocument(const CKdDocument&) = default;
    CKdDocument& operator=(const CKdDocument&) = default;
    ~CKdDocument() override;

    // A new default document.
    static std::unique_ptr<CKdDocument> CreateObject();

    // ---------- settings (data model and set-up) ----------

    // Copies unit, configuration, view scales, layer and text-style ids,
    // arrow and grouping switches and the configuration name; frame values
    // and the draw scale stay. A null document changes nothing. The preview
    // build takes over the other's drawing database and sketch window
    // instead of the switches and the configuration name.
    void InitByDocument(const CKdDocument* other);
#if KDDOCUMENT_BUILD == KDDOCUMENT_BUILD_GLCANVAS
    // Keeps window (a null one too) as the sketch window drawn for; with
    // useDatabase and a window, draws into the window's database from then
    // on. 5 for a null window, else 0.
    CKgEnum::ErrorStatus AttachSketchWnd(CKgSketchWnd* window, bool useDatabase);
    CKgSketchWnd* SketchWnd() const { return m_pSketchWnd; }
    // A dimension labelled with a parameter symbol: a sketch item of the
    // sketch window, or without a window a plain dimension of the bound
    // database. Takes ownership; 4 for a null dimension or no database.
    CKgEnum::ErrorStatus AppendSketchDimension(CKgDimension* dimension) const;
    // True when the bound database holds the document's first configured
    // layer, i.e. a set-up has run on it.
    bool DocumentConditionHasInit() const;
    // Resets the bound database's tables (model space emptied, default
    // records, fonts kept); 1, 0 unbound.
    int UninitDocumentCondition();
#endif
    void SetDrawScale(int scale) { m_iDrawScale = scale; }
    int DrawScale() const { return m_iDrawScale; }

    // ---------- page layout (frames and page layout) ----------

    // Chart collection: every entity added while a chart is open is placed
    // by LayoutOperatorEndChart, scaled by the chart scale.
    static void LayoutOperatorBeginChart(double scale);
    static void LayoutOperatorEndChart();
    // The begin and end operators return 1.
    static int LayoutOperatorBeginPage(const CString& name, const CKmPoint3d& origin, const CString& layoutName);
    static int LayoutOperatorEndPage();
    static int LayoutOperatorBeginGroup(const CString& layoutName);
    static int LayoutOperatorEndGroup();
    static int LayoutOperatorBeginTask(const CString& layoutName);
    static int LayoutOperatorEndTask();
    // 0 one paper-space layout per page, 1 one per group, 2 one per task.
    static int LayoutOperatorType();
    static void SetLayoutOperatorType(int type);
    static void SetLayoutOperatorFrameSep(double x, double y);
    static double LayoutOperatorFrameXSep();
    static double LayoutOperatorFrameYSep();
    static void SetUserPickInsert(const CKmPoint3d& point);

    // ---------- grade symbols (titles and table texts, rebar marks) ----------

    // The configured symbol text of grade 0 to 3; "" for other grades.
    CString GetSteelGradeString(int grade) const;

    // ---------- radial dimensions (leaders, circle texts) ----------

    // Styled: text style 2, the configured dimension text height and arrow.
    // Returns the creation's result.
    int CreateEntRadialDimensionEx(const CKmPoint3d& center, const CKmPoint3d& chordPoint, double leaderLength,
                                   const CString& text, CKdObjectId* out, CKdEntAppend* append) const;
    // Unstyled; true when the dimension was created.
    bool CreateEntRadialDimensionEx(const CKmPoint3d& center, const CKmPoint3d& chordPoint, double leaderLength,
                                    const CString& text, CKdObjectIdArray* ids, CKdEntAppend* append) const;

protected:
    // ---------- set-up (data model and set-up) ----------

    // The whole set-up: layers, text styles, arrow blocks, dimension styles,
    // line-type scale 0.1. Stops at the first step that returns 0. The
    // preview build restores the bound database's tables when it was set up
    // before, then makes the layers (0 when one is not appended), gives the
    // text styles the database's last font and makes the dimension styles of
    // the view scales; no arrow blocks, no line-type scale.
    int InitDocumentCondition(int precision, CKdEnum::Unit unit);
    // The result of CKdParamDocument::ReadFile, unchanged. For a result other
    // than XmlNoError one command-line line names the file and the error.
    CKoEnum::XmlError LoadParamConfigByFile(const CString& path);
    int InitDocumentLayer();
    int InitDocumentTextstyle();
    // 1 when both arrow blocks exist afterwards (made now or before).
    int InitDocumentArrow();
    int InitDocumentDimstyle(int precision, CKdEnum::Unit unit);
    // Creates (or finds) the style of that scale; 0 for scale 0.
    int CreateDimstyleByScale(double scale, int precision, CKdEnum::Unit unit) const;
    // "KW-CM-050.0" for 50 in centimetres; "KW-BK-000.0" for a negative scale
    // (the preview build names it by its absolute value); "" for 0.
    CString GetDimstyleNameByScale(double scale, CKdEnum::Unit unit) const;
    // Creates the style of that name and scale unless it exists.
    int CreateDimstyleNamed(const CString& name, double scale, int precision) const;

    // ---------- selection (data model and set-up) ----------

    // 0 for a value outside the configured layers / text styles.
    int SetCurLayer(CKdEnum::Layer layer) const;
    int SetCurTextStyle(CKdEnum::Textstyle style) const;
    // Optionally creates the style of the signed scale, then makes current
    // the style it names (the spare style for a negative scale).
    int SetCurDimstyle(double scale, bool create, int precision, CKdEnum::Unit unit) const;

    // ---------- groups (data model and set-up) ----------

    // A name no earlier call gave: the group-counter prefix, then a running
    // number.
    virtual CString GetDocumentRandGroupName();
    // Puts the entities into a new group (an empty list makes an empty group).
    virtual void AutoCreateNewGroup(const CKdObjectIdArray& ids);
    virtual bool GetMakeGroupSteel() const;
    virtual bool GetMakeGroupTable() const;
    // True when m_iMakeGroup is 1.
    virtual bool GetMakeGroup() const;

    // ---------- frames (frames and page layout) ----------

    // Attaches the drawing file as the external reference `name` and inserts
    // one reference at the point (a Windows path, and ".dwg" for ".dxf", are
    // accepted). 1 when the reference was inserted; 0 when the file is
    // missing (one command-line line per file and command) or the attach
    // failed (reported by the host).
    int LoadFrame(const CKmPoint3d& insertPoint, const CKmScale3d& scale, const CString& path, const CString& name,
                  double rotation, CKdObjectId* out) const;
    // Mode 1: LoadFrame. Mode 0: a block reference, other modes a
    // multiple-insert reference of the block `name` (a name beginning with
    // "*": the drawing's block equal to the file's block of that name),
    // copied from the file when the drawing lacks it; scale and rotation
    // are not used. 1 when the reference was inserted, else 0.
    int LoadFrameExtend(const CKmPoint3d& insertPoint, const CKmScale3d& scale, const CString& path,
                        const CString& name, int mode, double rotation, CKdObjectId* out) const;
    // Frame files reported missing are reported again after this (the
    // set-up of each command calls it).
    static void ForgetReportedFrames();
    // Offset of a page frame from the layout's lower-left point (z 0).
    CKmVector3d GetLayoutFrameOffset() const;
    // Lower-left point of the current layout's frame of the current page.
    CKmPoint3d GetCurrentLayoutFramePt() const;

    // ---------- titles and table texts ----------

    // Title centred on the point, optional title lines and a side text to
    // the right. Return 1.
    int DrawTitle(const CKmPoint3d& pt, const CString& title, const CString& side, CKdObjectIdArray* ids = nullptr,
                  CKmExtents3d* box = nullptr) const;
    // Side text "1:<scale>".
    int DrawTitle(const CKmPoint3d& pt, const CString& title, double scale, CKdObjectIdArray* ids = nullptr,
                  CKmExtents3d* box = nullptr) const;
    // A second, smaller line centred below the title lines.
    int DrawTitleExtend(const CKmPoint3d& pt, const CString& title, const CString& second, const CString& side,
                        CKdObjectIdArray* ids = nullptr, CKmExtents3d* box = nullptr) const;
    // Side text "1:<scale>" when scale > 0, else none.
    int DrawTitleExtend(const CKmPoint3d& pt, const CString& title, const CString& second, double scale,
                        CKdObjectIdArray* ids = nullptr, CKmExtents3d* box = nullptr) const;
    // One cell text centred on the point; the entity operation's result.
    int DrawTableText(const CString& text, const CKmPoint3d& pt, int header, int multiLine, CKdObjectId* out) const;
    // May write a leading grade symbol as a text of its own; 1, or 0 when an
    // entity was not created.
    int DrawTableText(const CString& text, const CKmPoint3d& pt, int header, int multiLine,
                      CKdObjectIdArray* ids) const;

    // ---------- elevation marks and slopes ----------

    // Elevation triangle pointing at the level through the point. side 0:
    // text over (up) or under (hanging) the triangle, 1 text line to the
    // right, other values to the left; the line only with up. Return 1.
    int DrawHeight(const CKmPoint3d& pt, bool up, int side, bool line, const CString& text,
                   CKdObjectIdArray* ids = nullptr) const;
    // Text line set off the level by a vertical leader of length dy.
    int DrawHeight(CKmPoint3d pt, bool left, double dy, const wchar_t* text, CKdObjectIdArray* ids = nullptr) const;
    // The level written with three decimals.
    int DrawHeight(CKmPoint3d pt, bool left, double dy, double level, CKdObjectIdArray* ids = nullptr) const;
    // Right triangle whose vertical leg is ratio times the horizontal leg
    // 4 |size|; size > 0 to the left of the point, < 0 to the right. 0 for
    // size 0.
    int DrawTriangleSlope(const CKmPoint3d& pt, double ratio, double size, CKdObjectIdArray* ids = nullptr) const;
    // Slope arrow uphill from p1 on the line p1-p2; an empty text writes the
    // slope in percent. 0 for coincident or vertical points.
    int DrawTransSlope(const CKmPoint3d& p1, const CKmPoint3d& p2, const CString& text,
                       CKdObjectIdArray* ids = nullptr) const;

    // ---------- section cuts and the hollow arrow ----------

    // Cut a-b; mode 0: strokes towards d, else to the right of a->b. Return 1.
    // Without stubs the two leader lines beyond a and b are left out (an
    // opposite cut on the same line has drawn them).
    int DrawSectionSymbol(const CKmPoint3d& a, const CKmPoint3d& b, const CString& name, int mode,
                          const CKmPoint3d& d, CKdObjectIdArray* ids = nullptr, bool stubs = true) const;
    // Two ticks and two labels, left of the ticks when side is not 0.
    int DrawSectionSymbol(const CKmPoint3d& a, const CKmPoint3d& b, const CString& name, int side) const;
    // Closed outline with its tip at the point; the polyline's result.
    int DrawEmptyArrow(const CKmPoint3d& tip, const CKmVector3d& direction, double scale,
                       CKdObjectIdArray* ids = nullptr) const;

    // ---------- leaders, circle texts ----------

    // Leg from the point to the knee (pt + (dx, dy)), then a shoulder fitting
    // the texts, upper text above / lower text below it. Return 1.
    int DrawLeader(const CKmPoint3d& pt, double dx, double dy, const CString& upper, const CString& lower,
                   CKdEnum::Direct direct, CKdObjectIdArray* ids = nullptr) const;
#if KDDOCUMENT_BUILD == KDDOCUMENT_BUILD_CADLINK
    // With a circled text touching the shoulder's end (not in the preview).
    int DrawLeader(const CKmPoint3d& pt, double dx, double dy, const CString& upper, const CString& lower,
                   const CString& circled, CKdEnum::Direct direct, CKdObjectIdArray* ids = nullptr) const;
#endif
    // Shoulder along the direction.
    int DrawLeader(const CKmPoint3d& pt, double dx, double dy, const CString& upper, const CString& lower,
                   const CKmVector3d& direction, CKdObjectIdArray* ids = nullptr) const;
    // Leg of that length turned by the angle from the direction.
    int DrawLeader(const CKmPoint3d& pt, double length, double angle, const CKmVector3d& direction,
                   const CString& upper, const CString& lower, CKdObjectIdArray* ids = nullptr) const;
#if KDDOCUMENT_BUILD == KDDOCUMENT_BUILD_CADLINK
    // Axis-parallel leg, shoulder square to it, optional arrow barb at pt.
    int DrawOrthLeader(const CKmPoint3d& pt, double length, const CString& upper, const CString& lower,
                       CKdEnum::Direct direct, int side, int arrow, CKdObjectIdArray* ids = nullptr) const;
#endif
    // Several legs into one knee; 0 for no points.
    int DrawMultLeader(const CKmPointArray& points, const CKmPoint3d& knee, const CString& upper,
                       const CString& lower, CKdEnum::Direct direct, CKdObjectIdArray* ids = nullptr) const;
#if KDDOCUMENT_BUILD == KDDOCUMENT_BUILD_CADLINK
    // Two legs from center + v to the circle and the arc between them; 0
    // when a leg misses the circle (the text is drawn already).
    int DrawCircleLeader(const CKmPoint3d& center, double radius, const CKmVector3d& v, double angle,
                         const CString& text) const;
#endif
    // A circle with a text at its centre; height <= 0 takes the configured one.
    int DrawCircleText(const CKmPoint3d& center, double radius, const CString& text, const CKmVector3d& direction,
                       double height, CKdObjectIdArray* ids = nullptr) const;

    // ---------- break lines ----------

    // The zigzag of a break line between p1 and p2: p1, z0..z3, p2 with ends,
    // z0..z3 without (then p1 = z0 and p2 = z3). 0 and nothing written or
    // drawn for coincident points.
    int GetBreakLine(CKmPoint3d& p1, CKmPoint3d& p2, int withEnds, CKmPoint3d* out) const;
    int GetBreakLine(CKmPoint3d& p1, CKmPoint3d& p2, int withEnds, CKmPointArray& points) const;
    // One polyline on the current layer; the polyline's result.
    int DrawBreakLine(CKmPoint3d& p1, CKmPoint3d& p2, int withEnds, CKdObjectId* out) const;
    // True when the polyline was created.
    bool DrawBreakLine(CKmPoint3d& p1, CKmPoint3d& p2, int withEnds, CKdObjectIdArray* ids) const;
    // Break of a member of circular section between its edge points.
    int DrawColumnBreak(const CKmPoint3d& p1, const CKmPoint3d& p2, bool side, CKdObjectIdArray* ids = nullptr) const;

    // ======== Rebar codes, leaders and bar details ========
    // Labels and leaders: on the dimension layer (left current) with text
    // style 2, every size from the rebar-detail group "大样信息". Each returns
    // 1 when drawn, 0 when refused with nothing drawn.

    // Leader from `start` to the code circle at `centre`; no leader when
    // `start` lies inside the circle.
    int DrawSteelCode(const CKmPoint3d& start, const CKmPoint3d& centre, const CString& code,
                      CKdObjectIdArray* ids = nullptr) const;
    // The text centred on `first`, along first -> second, above the line
    // (side non-zero: to its left) or below it (side 0).
    int DrawAlignSteelCode(const CKmPoint3d& first, const CKmPoint3d& second, const CString& text, int side,
                           CKdObjectId* out) const;
    int DrawAlignSteelCode(const CKmPoint3d& first, const CKmPoint3d& second, const CString& text, int side,
                           CKdObjectIdArray* ids = nullptr) const;
    // One code for a row of bars: leaders leaning symmetrically to the middle
    // onto a common line `offset` from the row, the circle `rise` above it.
    // 0 for fewer than two bars, or when a leader runs parallel to the
    // common line (zero offset, coincident bars).
    int DrawMirrorSteelCode(const CKmPointArray& bars, double offset, double rise, const CString& code,
                            CKdObjectIdArray* ids = nullptr) const;
    // The same with the circle at `centre` (a code set aside from its row):
    // its leader runs from the common line's middle.
    int DrawMirrorSteelCodeAt(const CKmPointArray& bars, double offset, const CKmPoint3d& centre,
                              const CString& code, CKdObjectIdArray* ids = nullptr) const;
    // Its leaders and common line alone, led to a circle drawn already at
    // `centre` (two rows sharing one code).
    int DrawMirrorLeadersTo(const CKmPointArray& bars, double offset, const CKmPoint3d& centre,
                            CKdObjectIdArray* ids = nullptr) const;
    // One code for a row of bars: parallel leaders at `angle` (signed,
    // radians) to the row onto a common line `offset` from it, the circle
    // `extend` beyond the last leader (<= 0: |extend| without the radius).
    // 0 for fewer than two bars, coincident end bars or an angle of 0 or pi.
    int DrawParallelSteelCode(const CKmPointArray& bars, double offset, double angle, double extend,
                              const CString& code, CKdObjectIdArray* ids = nullptr) const;
    // Slanted leg from the bar point towards +x (right non-zero) or -x and
    // +y (up non-zero) or -y, a shoulder (horizontal or vertical) with the
    // description above and the length below it, the code circle at its end.
    // Returns 1.
    int DrawSteelLeader(const CKmPoint3d& pt, int right, int up, const CString& upper, const CString& lower,
                        const CString& code, CKdEnum::Direct direct, CKdObjectIdArray* ids = nullptr) const;
    // End-on bar: a dot of radius size x "点筋大小" on the current layer, a
    // solid hatch or a wide polyline by "填充方式". The creation's result.
    int DrawPointBar(const CKmPoint3d& center, double size, CKdObjectId* out) const;
    int DrawPointBar(const CKmPoint3d& center, double size, CKdObjectIdArray* ids = nullptr) const;
#if KDDOCUMENT_BUILD != KDDOCUMENT_BUILD_GLCANVAS
    // Bar details at `scale` (denominator; metres become 1000 / scale units):
    // the bar on the rebar layer, its segment texts, slope symbols and the
    // rebar leader; one group with grouping on. 0 with nothing drawn for a
    // null mark or scale 0, and for a hoop whose hook corner or leader side
    // is outside 0 to 3 or whose hook corner has no fillet.
    // Straight bar centred on `pt`, or bent bar with its corner at `pt`.
    int DrawSteel(const CKdLineSteelMark* mark, const CKmPoint3d& pt, double scale, CKdObjectIdArray* ids = nullptr);
    // Hoop with side 1 centred on `pt`.
    int DrawSteel(const CKdHoopSteelMark* mark, const CKmPoint3d& pt, double scale, CKdObjectIdArray* ids = nullptr);
    // Ring centred on `pt`.
    int DrawSteel(const CKdCircleSteelMark* mark, const CKmPoint3d& pt, double scale,
                  CKdObjectIdArray* ids = nullptr);
    // Stirrups over a row of bars as brackets stacked by first fit away from
    // `base` (flip: to the other side). 0 for fewer than two bars or a range
    // outside the bars.
    int DrawHoopSketch(const CKmPointArray& bars, const CArray<CKmRange, CKmRange>& ranges, bool flip,
                       const CKmPoint3d& base, CKdObjectIdArray* ids = nullptr) const;
#endif
    // ======== end of rebar codes, leaders and bar details ========

    // ======== notes and note layout ========
    // Notes: the note title at the point (its left end, mid-height) and the
    // marked lines below it on the note layer (CKdNoteDraw.h gives the
    // markup); the first firstColumnLines lines form the first column, the
    // rest one second column. ids receives the title's id, then each line's.
    // With grouping on, title and lines become one group. width and extents
    // are not used. Returns 1.
    int DrawNote(const CKmPoint3d& point, const CStringArray& lines, double width, int firstColumnLines,
                 CKdObjectIdArray* ids = nullptr, CKmExtents3d* extents = nullptr);
#if KDDOCUMENT_BUILD != KDDOCUMENT_BUILD_GLCANVAS
    // Numbers, wraps to width and places whole notes (CKdNoteLayout.h) into
    // rect, which returns the placed block's extents; on the current layer,
    // no group. 0 without drawing for null notes or a mode other than 1, 2.
    int DrawNoteExtend(const CStringArray* notes, CKmExtents3d& rect, double width, CKdEnum::DrawMode mode,
                       CKdEnum::AlignMode align, CKdObjectIdArray* ids = nullptr);
#endif
    // ======== end of notes ========

public:
    // ---------- data ----------

    // Unit of dimension texts as the power of ten over millimetres (0 mm,
    // 1 cm, 2 dm, 3 m).
    int m_eUnit = CKdEnum::UnitCM;
    CKdParamDocument m_objParamDocument;
    // View scales; 0 or negative: no view.
    double m_dViewScale[kViewCount] = {0.0, 0.0, 0.0, 0.0};
    CKdObjectId m_objLayerId[kLayerCount];
    CKdObjectId m_objTextstyleId[kTextstyleCount];
    // 1: dimension styles use the block "KW-Arrow" as arrowhead.
    int m_iArrowBlock = 1;
    // Only 1 puts the entities of one detail, table or mark into a group.
    int m_iMakeGroup = 1;
    CString m_strConfigName;
    // Title-block drawing file and the drawing area inside the frame.
    CString m_strFrameFile;
    double m_dFrameWidth = KdDocumentBuild::kFrameWidth;
    double m_dFrameHeight = 277.0;
    double m_dFrameMarginX = 25.0;
    double m_dFrameMarginY = 10.0;
    // Stored by SetDrawScale only.
    int m_iDrawScale = 0;

    // Counter of group names; the generator base resets it to 1000. The
    // preview build counts per document.
#if KDDOCUMENT_BUILD == KDDOCUMENT_BUILD_GLCANVAS
    int m_iGroupIndex = 1000;
#else
    static int m_iGroupIndex;
#endif

#if KDDOCUMENT_BUILD == KDDOCUMENT_BUILD_GLCANVAS
private:
    CKgSketchWnd* m_pSketchWnd = nullptr; // not owned
#endif

private:
    // DrawMirrorSteelCode's leaders and common line; the circle at `centre`
    // when given, else `rise` above the common line's middle; without
    // `circle` only the leader to the circle's edge.
    int MirrorSteelCode(const CKmPointArray& bars, double offset, const CKmPoint3d* centre, double rise,
                        const CString& code, CKdObjectIdArray* ids, bool circle = true) const;

protected:
    // Class-wide state of frames and page layout.
    static CKmPoint3d s_ptFrameInsert;
    static double s_dChartScale;
    static int s_iLayoutType;
    static double s_vecFrameOffset[2];
    static CKmPoint3d s_ptPageOrigin;
    static CKmPoint3d s_ptUserPick;
    static CKmPoint3d s_ptFrameSep;
    static int s_iPageIndex;
    static int s_iGroupIndex;
};

KDDOCUMENT_END_NAMESPACE

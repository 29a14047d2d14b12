#pragma once
// Reinforcement sheet set of one cantilever segment of a T-structure, on
// three pages (compact) or four (wide): page 0 the cross-section E—E at the
// segment's near-pier end drawn by the section rebar engine, with notes and
// bar shapes; then the elevations A-A (outer web face) and B-B (inner face),
// the half plans C-C and D-D, the bar schedule, the quantity table and the
// notes. The driver hands over the contour and rebar views in metres; E—E is
// drawn at 1000 / m_dViewScale[2] units per metre, after which the views are
// scaled to 1000 / m_dViewScale[0] (one unit one millimetre on paper) and the
// engine's geometry rescaled to match.
#include "CKxRebarSheet.h"
#include "KxDrawnMark.h"
#include "KxPlotBuild.h"

#include "CArray.h"
#include "CKmPoint3d.h"

#include <memory>
#include <optional>
#include <vector>

class CKxTrigidContour;

GIRDERPLOT_BEGIN_NAMESPACE

class CKxDrawCantilever : public CKxRebarSheet
{
public:
    // Scales at 50, segment 6 of T-structure 0, bottom loop open.
    CKxDrawCantilever();
    ~CKxDrawCantilever() override;

    static std::unique_ptr<CKxDrawCantilever> CreateObject();

    // The sheet of segment segmentNo of T-structure tIndex with page 0's
    // lower-left corner at the origin. 1 drawn; 0 when E—E fails (page 0's
    // frame and title stay) and, with one command-line line and nothing
    // drawn, for a scale, transverse-bar spacing or erection-bar spacing
    // that is not positive or a segment the T-structure lacks.
    int DrawWorking(const CKmPoint3d& origin, int segmentNo, int tIndex);
    // Before drawing segment segmentNo of T-structure tIndex: the elevation
    // and plan scale, and E—E's scale, each the first standard scale from
    // the given one at which the views fit their pages (a deck too wide or
    // a girder too deep for the project's scale). False when a view fits at
    // no standard scale. `note` tells the scales that changed, "" for none.
    bool FitViewScales(int segmentNo, int tIndex, CString& note);

    // ---------- E—E and elevation outlines ----------
    // Title at the point, the section 30 below it, cut symbols A to D; builds
    // the marks and leaves the engine rescaled to the elevation scale.
    // 1, or 0 when the engine fails.
    int DrawSection(const CKmPoint3d& titlePoint);
    bool DrawSectionView(const CKmPoint3d& titlePoint) override { return DrawSection(titlePoint) != 0; }
    // A-A (DrawFacadeOuter) stands on E—E's bottom level, the segment's
    // length centred under its title; B-B is A-A's outline moved under its
    // own title. Nothing for A-A before E—E exists.
    const CKmPointArray* FacadeOutline(const CKmPoint3d& titlePoint, bool outer) override;
    // Concrete outline of an elevation (top-left, top-right, bottom-right,
    // bottom-left); the inner view adds the slab faces. Always true.
    bool DrawFacadeFrame(const CKmPointArray& outline, bool outer) override;
    // One point per cell, left to right, whose x is halfway between the
    // cell's bottom inner corners in the engine's section. Always 1.
    int AnalyseBoxCenterLine(CKmPointArray& points) const override;

    // ---------- marks, lengths, shapes, tables and notes ----------
    // Slots 0 to 30 with kind, grade and diameter; nc - 1 middle-web
    // stirrups in use. Always true.
    bool InitSteelMark() override;
    // Numbers, letters and use flags of slots 0 to 30 (bar 12a only with a
    // two-step flange haunch). Always true.
    bool SetSteelNum() override;
    // After all views: segment lengths of the longitudinal bars (elevation
    // units), counts per station of A-A, stirrup leg ranges (section units),
    // far-end lengths of the cell chamfer bars and the erection-bar count.
    // Always true.
    bool SetSteelLenCount();
    // Bar shapes and their texts; every length becomes metres. Always true.
    bool SetAllSteelPara();
    // The bar shapes on pages 0 and 2 (compact) or 1 and 3 (wide) of the
    // sheet whose page 0 starts at origin. Always true.
    bool DrawAllSteel(const CKmPoint3d& origin, double unused);
    // Moves the row of stirrup shapes (the ids of each, left to right) into
    // left..right when it runs past either or its shapes touch: closed up,
    // never wider apart than drawn, centred. A row that fits stays.
    void FitStirrupRow(const std::vector<CKdObjectIdArray>& row, double left, double right) const;
    // Abscissa of the plan's right overall dimension lines; 0 before the plan.
    double PlanRightReach() const;
    // The drawn width (x) and height with its title (y) of the schedule.
    CKmVector3d ScheduleSize() const;
    // "本梁段钢筋明细表": number, diameter, length, count, total. Always true.
    bool DrawCantileverDetailTable(const CKmPoint3d& point, double unused);
    // "本梁段材料数量表" with the segment's concrete and the whole bridge's
    // quantities. Always true.
    bool DrawCantileverTotalTable(const CKmPoint3d& point, double unused, int segmentNo, int tIndex);
    // Existing marks that the tables list (slot 12 left out when closed).
    int TableRowCount() const;
    // True for a slot the schedule and the quantities leave out.
    bool LeftOutOfTables(int slot) const;
    // Segments like this one in the bridge: two per T-structure, one
    // T-structure more than middle spans.
    int WholeBridgeCount() const;
    // Erection-bar columns along A-A, one spacing apart from the first
    // station to the far end's cover; 0 for a spacing that is not positive.
    int ErectionStations() const;
    // Erection bars for that many columns: the slab ties at every column,
    // the web rows staggered (all rows, then all but the last) per web.
    int ErectionBarCount(int stations) const;
    CStringArray NoteLines() const;
    // mode 1: one column; 0: a second column from the fifth line.
    // The notes' entities go to `ids` when given.
    void DrawNoteDim(const CKmPoint3d& point, int mode, CKdObjectIdArray* ids = nullptr);
    // The wide layout's notes and bar shapes under the elevations (page 2),
    // once the set is drawn: a block not inside page 2's drawing area moves
    // to the first free place of pages 2 to 4, clear of all else drawn
    // after `sheet`. `origin` is DrawWorking's.
    void KeepUnderFacadesOnPages(const KxDrawnMark& sheet, const CKmPoint3d& origin, CKdObjectIdArray notes,
                                 const CKdObjectIdArray& shapes);
    // Texts of a stirrup: "平均" and the mean (cm, no decimals); a side's
    // range "a~b" (cm, one decimal).
    static CString StirrupLengthText(double cm);
    static CString StirrupRangeText(double fromCm, double toCm);

    // ---------- elevation bars and dimensions ----------
    // The bars of A-A (outer) or B-B; A-A must come first: its stations and
    // bar ends are read by B-B, the plan and the tables.
    // Longitudinal bars, each lap length longer than the segment, neighbours
    // staggered by one lap; A-A's bar starts and far ends (with the near and
    // far corners) in m_FacadePoints[4] and [5]. Always 0.
    int DrawFacadeLongitudinal(bool outer) override;
    // Transverse bars as dots at the stations, A-A's web stirrups (longest
    // and shortest in m_FacadeBarMaxLen / MinLen), their labels; A-A's top
    // and bottom dots after the corners O0, O3 in m_FacadePoints[2], [3].
    // Always 0.
    int DrawFacadeTransverse(bool outer) override;
    // Erection bars from A-A's first station and their label: the number
    // drawn; 0 with nothing drawn for a spacing along the bridge that is not
    // positive or before A-A's stations exist.
    int DrawFacadeAuxiliary(bool outer) override;
    // Dimensions, cut E and longitudinal-bar labels of A-A: false when the
    // web has no bar above the transition bars (no label for them), else true.
    bool DimFacadeOuter() override;
    // Dimensions and slab-bar labels of B-B. Always true.
    bool DimFacadeInner() override;

    // ---------- plan ----------
    // The half plans after the elevations: 半C-C of the top slab above the
    // bridge axis, 半D-D of the bottom slab below it, in one outline whose
    // top edge is the deck edge and whose bottom edge is the side web's outer
    // face at the bottom slab, narrowing to the far end. Elevation drawing
    // units, annotated at m_dViewScale[1]. Each returns 0 (true for DimPlan)
    // and draws nothing before the engine's section and the outline exist;
    // a label is left out when its point list lacks what it reads.
    // Both titles at the point, the outline, bars, labels and dimensions.
    int DrawPlan(const CKmPoint3d& titlePoint);
    // Bottom-slab width at the far end: the section rebuilt with the far-end
    // depth, slab and web widths (drawing units); the near-end width when
    // that section cannot be analysed.
    double CaculateNextBWid() const;
    // Appends the outline Q0 to Q3 (top-left, top-right, bottom-right,
    // bottom-left) with topMiddle the middle of the deck edge; draws it and
    // the axis W_d / 2 below the deck edge.
    int DrawPlanOuter(const CKmPoint3d& topMiddle);
    // Top-slab top longitudinal bars of the left half, staggered by the lap
    // length, their label and the chains on both sides with "W_d/2".
    int DrawTLongitudinal();
    // Bottom-slab bottom bars: PlanWebBarCount() along the sloping web line,
    // the rest parallel to the axis up to it; label and side chains.
    int DrawBLongitudinal();
    // The chains and half widths beside each end as rows (KxDimRows).
    void RowPlanColumns();
    // The half width a plan's half-width chain over `chain` adds up to and
    // its overall prints ("445.6" of "445.6/2"), for a width of `width`.
    double HalfWidthChainWhole(const CKmPointArray& chain, double width, int fine) const;
    static CString HalfWidthText(double half);
    // Bottom-slab bars that follow the web line: bars counted from the
    // corner bar while the sum of the spaces passed stays below the side-web
    // width (equal web and bottom spacings), else the engine's web-foot and
    // dense counts; held within 1 and size / 2 - 1 (at least 1, at most the
    // bars after the corner). 0 without bottom bars.
    int PlanWebBarCount() const;
    // One transverse bar across both halves at each station of A-A
    // (m_FacadePoints[2]), with its two mirrored labels.
    int DrawPlanTransverse();
    // The engine's top-slab (bottom-slab) erection bars appended to out and
    // ordered by rising x (each later bar left of position j exchanged with
    // it; bars of equal x are never exchanged with each other directly).
    void SortTAuxiliary(CKmPointArray& out) const;
    void SortBAuxiliary(CKmPointArray& out) const;
    // Erection bars of the left half's rows, every 2 u_L and between (half a
    // doubled row spacing off the rows when quincunx), and their label.
    // Nothing for a spacing that is not positive.
    int DrawTPlanAuxiliary();
    int DrawBPlanAuxiliary();
    // Lap length, A-A's station chain along the deck edge and the overall chain.
    bool DimPlan();

    // m_SectionData is the section at the near-pier end.
    int m_SegmentNo = 6;
    // Far-end depth, near-end bottom-slab thickness (metres) and far-end
    // bottom-slab, side-web and middle-web widths, drawing units.
    double m_EndDepth = 0.0;
    double m_StartBottomThick = 0.0;
    double m_EndBottomThick = 0.0;
    double m_EndWebWidth = 0.0;
    double m_EndMidWebWidth = 0.0;
    // [0] A-A outline (top-left, top-right, bottom-right, bottom-left);
    // [1] B-B outline; [2], [3] top and bottom points of A-A's transverse-bar
    // stations, each starting with an outline corner; [4], [5] end points of
    // A-A's longitudinal bars.
    CKmPointArray m_FacadePoints[6];
    // Longest and shortest web bar of A-A.
    double m_FacadeBarMaxLen = 0.0;
    double m_FacadeBarMinLen = 0.0;
    // 0 compact (three pages), 1 wide (four pages).
    int m_LayoutWide = 0;
    // Height of the erection ties' code left of A-A, once drawn; the
    // transition bars' code keeps clear of it.
    std::optional<double> m_ErectionCodeLevel;
    CKmPointArray m_PlanPoints;
    // E—E's bottom-left outer corner on page 0 (section scale).
    CKmPoint3d m_SectionBottomLeft;

private:
    // Section numbers of the E—E title: n + 6 - i and n + 6 + i for segment
    // i of n.
    void GetTranSectNum(int& first, int& second) const;
    // Extents of the elevations and the plans, drawing units.
    void CaculatePLRange(double& facadeWidth, double& facadeHeight, double& planWidth, double& planHeight) const;
    // Refused for a scale, transverse-bar or erection-bar spacing that is
    // not positive, or a segment the T-structure lacks.
    bool CheckDrawable() const override;

    // ---------- marks, lengths, shapes, tables and notes ----------
    // Angle of the side webs' stirrups and of the closed bottom loop.
    double SideWebAngle() const;
    // True once slots 0 to 30 hold their marks.
    bool HasMarks() const;
    // Top of the stirrups' shapes beside the plans in the wide layout, and
    // the lowest y their longest legs reach at the section's scale.
    double StirrupShapesTop() const;
    double StirrupShapesFoot() const;
    // The rows of shapes 1-6 under E—E on page 0 (its frame at pageBottom):
    // the first row's bar height and the pitch of the rows.
    void SectionPageRows(double pageBottom, double& top, double& pitch) const;
    // True when the wide sheet's three rows stand clear of the title strip on
    // page 0; else (a section drawn large) shapes 1-6 lead page 3's column.
    bool SectionPageHoldsRows(double pageBottom) const;
    // True when the compact sheet's five rows under E—E are pitched far
    // enough apart for its shapes and their texts; else (a deep section over
    // short segments) the sheet takes the wide layout.
    bool CompactPageHoldsRows(double pageBottom) const;
    // Stacks the column of shapes (the ids of each, top to bottom) from the
    // first one's top down to `foot`, the gaps closed up evenly to fit.
    void FitShapeColumn(const std::vector<CKdObjectIdArray>& column, double foot) const;

    // ---------- elevation bars and dimensions ----------
    // Bar lines of an elevation's slab layers (outline as in m_FacadePoints):
    // top slab top and bottom as heights, bottom slab top and bottom as the
    // point of the sloping line at x.
    double FacadeTopTop(const CKmPointArray& outline) const;
    double FacadeTopBottom(const CKmPointArray& outline) const;
    CKmPoint3d FacadeBottomTop(const CKmPointArray& outline, double x) const;
    CKmPoint3d FacadeBottomBottom(const CKmPointArray& outline, double x) const;
    // The right edge of the elevations' page's drawing area.
    double PageRight() const;
    // Outer diameter of the slot's bar in the engine, elevation units.
    double FacadeOuterDiam(int slot) const;
    // The slot's code from `start` to the circle at `centre`; nothing when
    // the slot holds no mark.
    void FacadeCode(const CKmPoint3d& start, const CKmPoint3d& centre, int slot) const;
    // Height of the transition bars' code left of A-A, where their line ends;
    // none without them.
    std::optional<double> TransitionCodeLevel() const;
    // That height, or the nearest level a web spacing apart from it (down
    // first) whose circle keeps clear of the erection ties' and the
    // stirrups' codes.
    std::optional<double> TransitionCodeSeat() const;
    // "KW-ARROW" at the point, rotation in radians, mirror 1: y flipped.
    void FacadeArrow(const CKmPoint3d& pt, double rotation, int mirror) const;

    // ---------- plan ----------
    double PlanSegmentLength() const;
    double PlanDeckWidth() const;
    // Bottom-slab width at the near end, from the engine's section.
    double PlanBottomWidth() const;
    // y of the bridge axis in the plan.
    double PlanAxisY() const;
    // The half-width chains (y only): deck edge, top bars, axis; bottom
    // edge at the near (far) end, bottom bars, axis. Empty without bars.
    CKmPointArray PlanTopChain() const;
    CKmPointArray PlanBottomChain(bool farEnd) const;
    // The bottom bars' ends as drawn: along the web line, then parallel to
    // the axis below it.
    void PlanBottomBars(CKmPointArray& starts, CKmPointArray& ends) const;
    // Abscissa of the extension-line ends of the half plans' left chains.
    double PlanLeftChainX() const;
    // The decimals the two chains of one side share (KxSharedFineDecimals).
    int PlanChainFine(bool farEnd) const;
    // The top slab's chains (near, far end), kept for the bottom slab's.
    CKdObjectIdArray m_PlanTopChainIds[2];
    // Both slabs' chains and their half widths (near, far end), set in rows
    // once both are drawn.
    CKdObjectIdArray m_PlanChainIds[2];
    CKdObjectIdArray m_PlanHalfWidthIds[2];
    // The right edge of the plan's page's drawing area, and how far right
    // the rows beside the plan's far end reach as drawn (0 before them).
    double m_PlanPageRight = 1e300;
    double m_PlanRightRowsReach = 0.0;
    // Erection bars of the top or bottom half.
    int DrawPlanAuxiliary(bool top);
};

GIRDERPLOT_END_NAMESPACE

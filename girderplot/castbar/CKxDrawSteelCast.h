#pragma once
// Reinforcement sheet set of the side-span cast-in-place segment on four
// pages, one page width apart. Built so far: the four frames, page 1's cross
// section E—E (4#) with all its bars and cut symbols A, B, C, and page 1's
// notes in two columns. The driver hands over the contour and rebar views in
// metres; E—E is drawn at 1000 / m_dViewScale[2] units per metre, after which
// the views are scaled to 1000 / m_dViewScale[0] and the section engine's
// points rescaled to match.
#include "CKxCheckHoleDetail.h"
#include "CKxRebarSheet.h"
#include "KxDrawnMark.h"
#include "KxLabelRoom.h"
#include "KxPlotBuild.h"

#include "CArray.h"
#include "CKmExtents3d.h"
#include "CKmPoint3d.h"

#include <memory>
#include <optional>
#include <vector>

GIRDERPLOT_BEGIN_NAMESPACE

class CKxDrawSteelCast : public CKxRebarSheet
{
public:
    CKxDrawSteelCast();
    ~CKxDrawSteelCast() override;

    static std::unique_ptr<CKxDrawSteelCast> CreateObject();

    // The sheet set with page 1's frame at the origin. False when the cross
    // section fails (page 1's frame and title stay), and, with one
    // command-line line and nothing drawn, for a scale that is not positive.
    bool DrawWorking(const CKmPoint3d& origin);
    // Title at p, the section 40 below it, cut symbols A, B, C; the engine is
    // left rescaled to the elevation scale. False when the engine fails.
    bool DrawSection(const CKmPoint3d& p);
    bool DrawSectionView(const CKmPoint3d& titlePoint) override { return DrawSection(titlePoint); }
    // Refused for a scale that is not positive.
    bool CheckDrawable() const override;
    // Section number of E—E: always 4.
    int GetTranSectNum() const { return 4; }
    // One point per cell halfway between its inner faces. Always 1.
    int AnalyseBoxCenterLine(CKmPointArray& points) const override;

    bool InitSteelMark() override;
    bool SetSteelNum() override;
    // The nine notes; mode 0 breaks them into two columns after the fifth.
    CStringArray NoteLines() const;
    void DrawNoteDim(const CKmPoint3d& point, int mode);

    // ---------- elevations A-A and B-B with their dimensions ----------

    // A-A, cut through the side web, and B-B, cut through a cell, drawn
    // FacadeSpacing apart with their titles FrameWidth / 5 left of ref; the
    // girder end at the left. B-B moves A-A's station rows into itself, so
    // it must follow A-A. Both return 0.
    int DrawOuterSectFacade(const CKmPoint3d& ref);
    int DrawInnerSectFacade(const CKmPoint3d& ref);
    // Outline of A-A (outer true) or B-B from the x of the point. True.
    bool DrawFacadeOuterFrame(const CKmPoint3d& point, bool outer);
    // Longitudinal bars of A-A and B-B. True.
    bool DrawOuterSectLongitudinal();
    bool DrawInnerSectLongitudinal();
    // Stations and point bars, stirrups and erection bars. True, except
    // DrawStirrup: false with nothing drawn when there are more stirrups than
    // stations.
    bool DrawOuterSectTopPointBar();
    bool DrawOuterSectBotPointBar();
    bool DrawStirrup();
    bool DrawOuterSectAuxiliary();
    bool DrawInnerSectTopPointBar();
    bool DrawInnerSectBotPointBar();
    bool DrawInnerSectAuxiliary();
    // Chains, overall heights and bar labels of A-A, and of B-B below ref.
    // True.
    bool DimOuterSectFacade();
    bool DimInnerSectFacade(const CKmPoint3d& ref);
    // Sets pt's x (onX) or y to that of the first list point closer than tol,
    // plus offset; pt stays as it is when no point is that close.
    static void AdjustPointCoord(const CKmPointArray& points, CKmPoint3d& pt, bool onX, double tol, double offset);

    // Vertical distance between A-A and B-B: 40 + mid-span depth + 30.
    double m_FacadeSpacing = 0.0;
    // The left edge of the elevations' page's drawing area (none before the
    // sheet places its pages).
    double m_dPageLeft = -1e300;
    // A-A: rabbet foot, rabbet corner, rabbet top, joint top, joint bottom,
    // end bottom, rabbet foot again.
    CKmPointArray m_OuterFacadePoints;
    // B-B's twelve outline points from the rabbet foot round the top slab,
    // the end cross beam's face and the bottom slab to the end bottom.
    CKmPointArray m_InnerFacadePoints;
    // Far face of the expansion joint, top and bottom (B-B's after B-B).
    CKmPoint3d m_FacadeSectLineStart;
    CKmPoint3d m_FacadeSectLineEnd;
    // Left and right ends of A-A's bottom bar and web bars.
    CKmPointArray m_OuterLongPoints;
    CKmPointArray m_OuterLongEndPoints;
    // Start and end of B-B's top haunch bar, then of its bottom one; a bar
    // whose line has no point at its end level ends where it starts.
    CKmPointArray m_InnerSectPoints;
    // One point per station, left to right: A-A's top and bottom rows, moved
    // into B-B (and partly onto the second layer) by B-B.
    CKmPointArray m_TopBarPoints;
    CKmPointArray m_BotBarPoints;
    // Stations per zone: [3] notch, [2] end cross beam, [1] transition, [0]
    // constant thickness (left to right: 3, 2, 1, 0).
    int m_TopBarGroupCounts[4] = {0, 0, 0, 0};
    int m_StirrupCount = 0;
    // Stirrup ends of A-A, right to left.
    CKmPointArray m_StirrupTopPoints;
    CKmPointArray m_StirrupBotPoints;
    // Erection-bar columns of A-A and rows of the web.
    int m_AuxiliaryCount = 0;
    int m_AuxiliaryPointCount = 0;
    // Haunch dots of B-B's two slabs.
    int m_InnerTopBarCount = 0;
    // Upper ends of B-B's top-slab ties, left to right.
    CKmPointArray m_InnerAuxPoints;
    // Leftmost second-layer dot (or last haunch dot) of each slab of B-B.
    CKmPoint3d m_InnerTopBarPoint;
    CKmPoint3d m_InnerBotBarPoint;

private:
    // Project values the elevations read, drawing units.
    struct FacadeValues
    {
        double J = 0.0, L = 0.0, H = 0.0, tb = 0.0, tt = 0.0;
        double wr = 0.0, dr = 0.0, we = 0.0, tte = 0.0, tbe = 0.0, lt = 0.0;
        double ctt = 0.0, ctb = 0.0, cbt = 0.0, cbb = 0.0, cg = 0.0, cn = 0.0;
        double lap = 0.0, st = 0.0, ss = 0.0, al = 0.0, av = 0.0, sf = 0.0;
        // Room the labels take past the joint: the lap, at least four circle radii.
        double ll = 0.0;
        int quincunx = 0;
    };
    FacadeValues GetFacadeValues() const;
    // False for a transverse-bar, stirrup or erection-bar spacing that is not
    // positive; the elevations are then left out.
    bool FacadeDrawable() const;
    // Outer diameter of the bar of a mark slot (engine table), drawing units.
    double FacadeDiam(int slot) const;
    CString FacadeCode(int slot) const;
    // Bar levels of the top slab's top layer and the bottom slab's bottom
    // layer in a view whose top edge is at y = top.
    double FacadeTopLevel(double top) const;
    double FacadeBottomLevel(double top) const;
    // Distance of B-B's top (bottom) slab's second bar layer from the slab's
    // inner face.
    double FacadeInset(bool top) const;
    // y at x of B-B's top (bottom) haunch bar line; none for a vertical haunch.
    std::optional<double> FacadeHaunchY(bool top, double x) const;
    // Stations over the constant-thickness slabs of B-B.
    int FacadeConstantStations() const;
    // B-B's haunch dots of one slab along the haunch bar from
    // m_InnerSectPoints[first] to [first + 1]: the stations left of the
    // constant slab, right to left, each one stirrup spacing's rise below its
    // right neighbour in `row`, counted in m_InnerTopBarCount and drawn
    // where it does not cover its station's second-layer dot.
    CKmPointArray DrawHaunchDots(CKmPointArray& row, int first);
    // B-B's top haunch row, labelled with the bottom one (the two face each
    // other across the cell).
    CKmPointArray m_InnerTopHaunch;
    // True when DrawStirrup drew the stirrups.
    bool FacadeStirrupsDrawn() const;
    // The arrow block at the point (mirror 1: y flipped).
    void FacadeArrow(const CKmPoint3d& pt, double rotation, int mirror = 0) const;
    // Leader 5 up (down) from the bar point, the slot's code circle at its
    // end and an arrow at the bar. A bar that ends at x = barEnd short of
    // o gets a leader along its level from its end.
    void FacadeLabel(const CKmPoint3d& o, bool up, int slot, double barEnd = 1e300) const;
    // The arrow of a leader at o on a bar; on a bar that ends at x = barEnd
    // short of o, a line along its level from its end and the arrow there.
    void FacadeTick(const CKmPoint3d& o, double barEnd, double rotation, int mirror = 0) const;
    // Label of the constant-slab zone's top bars at level y0: ticks onto one
    // line that ends in the code right of the joint.
    void DimConstantZone(double y0, double xJoint) const;

public:

    // ---------- flange-thickening and check-hole details ----------

    // Detail "翼缘板加厚段钢筋构造" with its side view "侧 面" below origin:
    // outline p0 (deck top at the cut), p1 (tip top), p2 (rabbet foot), p3
    // (thickened tip bottom), p4 [p5] (chamfer corners lowered by the
    // thickening), last the web foot, into m_FlangeSidePoints; the end-on
    // longitudinal bars follow the underside at the top slab's bar spacing,
    // their number in m_FlangeBarCount. Always 0.
    int DrawFlangeSide(const CKmPoint3d& origin);
    // The elevation "立 面" 102 below origin: outline q0..q7 (q4 thickened
    // bottom at the girder end, q5 end of the constant thickness, q6 end of
    // the transition) into m_FlangeFacadePoints. Nothing but one
    // command-line line for a transverse spacing that is not positive.
    // Always 0.
    int DrawFlangeFacade(const CKmPoint3d& origin);
    // Height of the longitudinal bar (slot 33) over the underside in the
    // elevation, drawing units: the cover under the transverse bars, their
    // diameter and half its own. Without a transition the bar turns up as
    // far inside the step's face.
    double FlangeLongBarLift() const;
    // Detail "检查孔钢筋构造" with its elevation; the origin into
    // m_CheckHoleOrigin (kept when the detail is refused), K0..K7 into
    // m_CheckHoleKeyPoints, the left radial bars' inner and outer ends into
    // m_CheckHoleFacadePoints and m_CheckHoleBarPoints. Always 0.
    int DrawCheckHoleFacade(const CKmPoint3d& origin);
    // The check hole's plan "平 面" below origin; its centre into
    // m_CheckHolePlanPoint. Always 0 (the preview's own plan: 1).
    int DrawCheckHolePlan(const CKmPoint3d& origin);
    // The check-hole detail of this sheet (views in drawing units, marks 34
    // to 36); its SetSteelLenCount gives those marks' counts and lengths.
    // Drawn at 1:scale when given, else at the elevation's scale.
    CKxCheckHoleDetail CheckHoleDetail(double scale = 0.0) const;
    // The detail's elevation at origin and its plan beside it, at the
    // elevation's scale or, where the half plan `plan` leaves it too little
    // height above `foot`, at the first standard scale at which it fits
    // (that scale in m_dCheckHoleScale); then lifted under the plan.
    void DrawHoleDetail(const CKmPoint3d& origin, const CKdObjectIdArray& plan, double foot);

    int m_FlangeBarCount = 0;
    CKmPointArray m_FlangeSidePoints;
    CKmPointArray m_FlangeFacadePoints;
    CKmPointArray m_CheckHoleFacadePoints;
    CKmPointArray m_CheckHoleBarPoints;
    CKmPoint3d m_CheckHoleKeyPoints[8];
    CKmPoint3d m_CheckHolePlanPoint;
    CKmPoint3d m_CheckHoleOrigin;
    double m_dCheckHoleScale = 0.0;

    // ---------- half plan 半C-C with its dimensions ----------

    // Half plan through the webs: x from the girder end (left) to the closure
    // joint, y across the girder up to the box centre line; drawing units.
    // Needs the drawn section and A-A's stirrup and erection-bar counts.
    // Always 0; refused with one command-line line and nothing drawn when
    // the section is missing, the cells are fewer than 1 or more than the
    // face rows hold, or a stirrup or erection-bar spacing is not positive.
    int DrawSectPlan(const CKmPoint3d& ref);
    // Stations, outline, web faces, cell closings, centre-line label. True.
    bool DrawPlanOuterFrame(const CKmPoint3d& origin);
    // Face bars, sloped bars along the widened webs and the outer bar. A
    // sloped bar whose line gives no point (a face that does not slope, a
    // transition of no length) is not drawn and is recorded with its end
    // equal to its start. True.
    bool DrawPlanLongitudinal();
    // Stirrup legs of the straight rows and of the transition. True.
    bool DrawPlanStirrup();
    // Erection bars across the side web and the middle webs. True.
    bool DrawPlanAuxiliary();
    // Chains along and across the plan and the bar marks. True.
    bool DimPlan();
    // The centre line's caption, after the marks: just above the line,
    // centred on the plan, or slid along the line clear of the marks that
    // stand there, else lifted the least that clears them.
    void CaptionPlanCentreLine();

    // Rows of three points (end cross-beam face, end of the transition,
    // closure joint) that each face array holds.
    static constexpr int kPlanFaceRows = 50;
    // Lengths the plan reads, drawing units.
    struct PlanValues
    {
        int n = 0;                                     // cells
        double L = 0.0, J = 0.0;                       // segment length, expansion joint
        double we = 0.0, lw = 0.0;                     // end cross-beam width, web transition length
        double tse = 0.0, tme = 0.0, ts = 0.0, tm = 0.0; // side and middle web widths at the beam and normal
        double p = 0.0;                                // lap length
        double cg = 0.0, cn = 0.0;                     // centre covers at the girder end and the joint
        double ss = 0.0, sa = 0.0;                     // stirrup and erection-bar spacings along
        double eps = 0.0;                              // dot size
        double od5 = 0.0, od8 = 0.0, od13 = 0.0;       // outer diameters of bars 6, 7 and the stirrup
        double dO = 0.0, dI = 0.0, dM = 0.0;           // web faces to their bar centres
        double eO = 0.0, eI = 0.0, eM = 0.0;           // web faces to the stirrup legs
    };
    PlanValues GetPlanValues() const;

    // Left and right end of each station, box centre line first.
    CKmPointArray m_PlanLeftPoints;
    CKmPointArray m_PlanRightPoints;
    int m_PlanStationCount = 0;
    // Girder end on the centre line, girder end and closure joint on the
    // side web's outer face.
    CKmPoint3d m_PlanKeyPoints[3];
    // Right ends of the lower-face and upper-face bars; start and end of the
    // sloped lower-face bars and of the sloped upper-face bars.
    CKmPointArray m_PlanLongPoints1;
    CKmPointArray m_PlanLongPoints2;
    CKmPointArray m_PlanLongPoints3;
    CKmPointArray m_PlanLongPoints4;
    CKmPointArray m_PlanLongPoints5;
    CKmPointArray m_PlanLongPoints6;
    // Transition stirrups: one plus the spacings that fit in the transition,
    // at most A-A's stirrup count (they stand on legs of the straight row).
    int m_PlanStirrupCount = 0;
    double m_PlanSideWidth = 0.0;
    double m_PlanMidWidth = 0.0;
    CKmPoint3d m_PlanWebLowerFaces[3 * kPlanFaceRows];
    CKmPoint3d m_PlanWebUpperFaces[3 * kPlanFaceRows];
    // Stirrup legs along the lower and the upper faces, the row's first leg
    // at the head.
    CKmPointArray m_PlanStirrupPoints1;
    CKmPointArray m_PlanStirrupPoints2;
    // Inner and outer ends of the side web's erection bars.
    CKmPointArray m_PlanAuxPoints1;
    CKmPointArray m_PlanAuxPoints2;
    // Circles of the plan's bar marks.
    std::vector<KxCircle> m_PlanMarks;

    // ---------- bar lengths, texts, shapes, schedule and quantities ----------

    // Slots of the cast's own bars after the box-section set (0 to 30).
    enum CastSlot
    {
        SlotThickenTrans = 31,      // c+7, flange-thickening transverse bar
        SlotThickenTransA = 32,     // c+7 a, its second piece (second cantilever chamfer)
        SlotThickenLong = 33,       // c+8, flange-thickening longitudinal bar
        SlotHoleRing = 34,          // c+9, check-hole ring (a ring mark)
        SlotHoleVertical = 35,      // c+10
        SlotHoleRadial = 36,        // c+11
        SlotTransTopTopA = 37,      // 8a, over the top-slab transition
        SlotTransTopTopB = 38,      // 8b, over the end cross beam
        SlotTransTopTopC = 39,      // 8c, under the expansion-joint rabbet
        SlotHaunchDots = 40,        // c+12, haunch-row transverse bars of B-B
        SlotHaunchBar = 41,         // c+13, haunch bar of B-B
        SlotWebSlopeBar = 42,       // c+14, sloped bar along the web transition in the plan
        SlotTransitStirrupLeft = 43,  // c+1
        SlotTransitStirrupRight = 44, // c+1 a
        SlotTransitStraight = 45,     // c+2; middle web j's transition stirrup in 45 + j
    };

    // Counts, raw lengths and working values of the marks from the points
    // the views stored (run after every view). Always true.
    bool SetSteelLenCount();
    // Parts, end forms, texts and cut lengths (metres) of slots 1 to 54 from
    // the raw values; slot 33 stays raw. Runs once per sheet set. Always true.
    bool SetAllSteelPara();
    // The bar shapes: page 1 under the section, page 3 beside the plan and
    // the check-hole details, page 4 the stirrups and a last column. origin
    // is page 1's origin moved right by FrameSpaceX + FrameWidth / 2. Sets
    // bar 1's cut length. Always true.
    bool DrawAllSteel(const CKmPoint3d& origin, double unused);
    // The shapes under the check-hole elevation, once the sheet is drawn:
    // where they pass page 3's drawing area they move to the first free
    // place of page 3, else of page 4, clear of all else drawn after
    // `sheet`; where the check-hole detail itself passes it, the detail, its
    // ring and the shapes move together. `origin` is DrawWorking's.
    void KeepHoleShapesOnPages(const KxDrawnMark& sheet, const CKmPoint3d& origin);
    // A check-hole detail that passes the drawing area's `foot` rises to it,
    // as far as it stays clear of the half plan above it; the points the
    // detail stored rise with it.
    void LiftHoleDetail(const CKdObjectIdArray& plan, double foot);
    // The check-hole detail with the ring beside its plan, and the shapes
    // DrawAllSteel drew under its elevation.
    CKdObjectIdArray m_HoleDetail;
    CKdObjectIdArray m_HoleShapes;
    // Bar schedule "本梁段钢筋明细表" at p. Converts slot 33's raw length
    // (flange views' units) into metres in the mark first, which the quantity
    // table then reads. Always true.
    bool DrawCastDetailTable(const CKmPoint3d& p, double unused);
    // Quantity table "本梁段材料数量表" of two such segments with the
    // concrete row. Always true.
    bool DrawTotalTable(const CKmPoint3d& p, double unused);
    // The schedule's title top on page 4 (frame at `page`): W - 20 right of
    // the frame, H above it, raised as far as the drawing area's top when a
    // long schedule would otherwise come nearer than 5 to the title strip.
    CKmPoint3d ScheduleAnchor(const CKmPoint3d& page) const;
    // Concrete of one segment, cubic metres: the standard section over its
    // length in B-B, the top-slab transition as the mean of both sections,
    // the solid end cross beam, less the rabbet, plus both flange thickenings.
    // Reads the contour in drawing units.
    double GetCastConcreteCubage() const;
    // True for a slot the schedule and the quantities leave out.
    bool LeftOutOfTables(int slot) const;

    // The preview's symbols of the common-reinforcement pages; nothing in the plug-in.
#if KXPLOT_PREVIEW_BUILD
    void DimCommonProtect();
    void DimLongitudinalSpace();
    void DimTransSpace();
#else
    void DimCommonProtect() {}
    void DimLongitudinalSpace() {}
    void DimTransSpace() {}
#endif
#if KXPLOT_PREVIEW_BUILD
    void DimPertainSpace();
#else
    void DimPertainSpace() {}
#endif

    // The project's number of cantilever segments, set by DrawSection.
    int m_CantiSectNum = 14;
    // Left and right bottom corners of the box, left and right deck edges of
    // E—E as drawn on page 1.
    CKmPoint3d m_SectionCornerPoints[4];

private:
    // The segment's section data with the cast's cell widths (two cells:
    // both side cells; more: side, middle ..., side), from a contour in any unit.
    void SegmentSectionData(const CKxProjectContour& contour, CKrBoxSectionData& data) const;
    // Cells of the engine's section (at most ten; 0 without a section).
    int SectionCellCount() const;
    // Slope ratio of the engine's middle web k: the left slope left of the
    // crown, else minus the right one.
    double MidWebSlope(int k) const;
    // Web angle of the stirrups and the closed loop, radians.
    double WebAngle() const;
    // Chamfer anchorage of the slot's bar in elevation drawing units: the
    // anchorage multiple's integer part A / part times the bar's diameter
    // (mm) over DrawScale; 0 without the mark.
    double AnchorLength(int slot, int part) const;
    // Length in metres in the rebar group's unit; decimals < 0: its precision.
    CString PartText(double metres, int decimals = -1) const;
    // "count grade diameter" of a bar label.
    CString CountGradeDiam(const CKdSteelMark& mark) const;
    void SetCheckHoleLenCount(int cells);
    void SetTransitStirrups();
    void SetTransitStraight(int cells);
    // Stirrup of slot 13, 14 or 16 + j from its leg values: top side at the
    // slope ratio, the other sides at sideAngle.
    void SetUpStirrup(int slot, double slope, double sideAngle);
    // Innermost and outermost ring of the check hole and its cut length.
    void SetHoleRing();
    // The mark's shape at the point, at the section scale, its entities'
    // ids into `ids` when given; false when the slot is not in use (it then
    // takes no place).
    bool DrawMarkShape(int slot, const CKmPoint3d& at, CKdObjectIdArray* ids = nullptr);
    // Bar 1 under the rabbet from D, with its cut length.
    void DrawBarOne(const CKmPoint3d& D);
    // Bar c+8 from Q0 along the flange's bottom and up its transition.
    void DrawThickenLongBar(const CKmPoint3d& Q0);
};

GIRDERPLOT_END_NAMESPACE

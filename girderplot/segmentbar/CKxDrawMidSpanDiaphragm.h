#pragma once
// Reinforcement sheet of the mid-span diaphragm, the wall that closes the box
// at the mid-span closure segment, with a manhole through each cell when the
// mid-span manhole exists: on page 0 the cross-section E—E with the vertical
// legs (marks 1, 1a, 1b) and horizontal bars (2, 2a, 2b); on page 1 the
// elevations A-A and B-B, the half plans at the bottom slab and through the
// manholes, the manhole detail, the bar shapes, schedule, quantity table and
// notes. The driver hands over the contour and rebar settings in metres;
// E—E is drawn at 1000 / m_dViewScale[2] units per metre, the elevations and
// plans at 1000 / m_dViewScale[0] (one unit one millimetre on paper); values
// taken from E—E into another view are converted by the ratio of the scales.
#include "CKxDiaphragmSection.h"
#include "CKxDiaphragmSheet.h"
#include "CKxManholeDetail.h"
#include "CKxSteelMarkTable.h"
#include "KxDrawnMark.h"
#include "KxLabelRoom.h"
#include "KxPlotBuild.h"

#include "CKrBoxSection.h"
#include "CKxProjectContour.h"
#include "CKxProjectSteel.h"

#include "CArray.h"
#include "CKmPoint3d.h"

#include <memory>
#include <vector>

class CKxTrigidContour;

GIRDERPLOT_BEGIN_NAMESPACE

class CKxDrawMidSpanDiaphragm : public CKxDiaphragmSheet
{
public:
    // Cells the drawing serves (per-cell arrays).
    static constexpr int kMaxCells = 10;
    static constexpr int kPlanPoints = 300;
    // Mark slots (codes with the manhole: 1, 1a, 1b, 2, 2a, 3 ... 13, 2b).
    enum Slot
    {
        SlotLeg = 0,
        SlotLowerLeg = 1,
        SlotUpperLeg = 2,
        SlotBar = 3,
        SlotSideBar = 4,
        SlotTopChop = 5,
        SlotTopChopPoint = 6,
        SlotBotChop = 7,
        SlotBotChopPoint = 8,
        SlotPlanChop = 9,
        SlotPlanChopPoint = 10,
        SlotAux = 11,
        SlotChannelVert = 12,
        SlotChannelHoriz = 13,
        SlotChannelChamfer = 14,
        SlotChannelPoint = 15,
        SlotMidBar = 16,
    };

    // View scales 1 to 3 at 50.
    CKxDrawMidSpanDiaphragm();
    ~CKxDrawMidSpanDiaphragm() override;

    static std::unique_ptr<CKxDrawMidSpanDiaphragm> CreateObject();

    // The sheet with page 0's lower-left corner at the origin. False with
    // nothing drawn when the diaphragm's draw switch is off, and, with one
    // command-line line, for a cell count outside 1 to 10, a non-positive
    // bar spacing or scale, or an empty closure segment.
    bool DrawWorking(const CKmPoint3d& origin);

    // View frames: title and scale text, dimension style, then the drawers.
    bool DrawSection(const CKmPoint3d& titlePoint);
    int DrawOuterSectFacade(const CKmPoint3d& titlePoint);
    int DrawInnerSectFacade(const CKmPoint3d& titlePoint);
    int DrawBottomPlan(const CKmPoint3d& titlePoint);
    int DrawChannelPlan(const CKmPoint3d& titlePoint);
    // The preview's symbols of the bar spacings on E—E; nothing in the plug-in.
#if KXPLOT_PREVIEW_BUILD
    void DimMidSpanDiaphragm();
#else
    void DimMidSpanDiaphragm() {}
#endif

    // Section number of the E—E title: 2 n + 8 for n cantilever segments.
    int GetTranSectNum() const;

    CKxProjectContour m_Contour;
    CKxProjectSteel m_Steel;
    // E—E in its own drawing units.
    CKrBoxSection m_BoxSection;
    int m_ContourIndex = 0;
    // Section index of the web table kept for callers; the plans read the
    // mid-span web thicknesses as E—E does.
    int m_WebSectIndex = 13;
    CKxSteelMarkTable m_SteelMark;

    // E—E: top end of each vertical leg, cell by cell; one point per bar level by rising y.
    CKmPointArray m_SectStirrupPoints;
    CKmPointArray m_SectTransPoints;
    // Outline F0..F15 of the last elevation.
    CKmPointArray m_FacadeFramePoints;
    int m_TopChopBarCount = 0;
    int m_BottomChopBarCount = 0;
    // Corners P0..P3 of the last half plan.
    CKmPointArray m_ChannelPlanPoints;
    // Six points per web face: outer-side faces and centre-line-side faces.
    CKmPoint3d m_PlanInnerPoints[kPlanPoints];
    CKmPoint3d m_PlanPoints[kPlanPoints];
    int m_PlanChopBarCount = 0;
    // Length ranges and counts of E—E, E—E drawing units.
    double m_FullLegMaxLen = 0.0;
    double m_FullLegMinLen = 0.0;
    double m_LowerLegMaxLen = 0.0;
    double m_LowerLegMinLen = 0.0;
    double m_UpperLegMaxLen = 0.0;
    double m_UpperLegMinLen = 0.0;
    int m_FullBarCount = 0;
    double m_FullBarMaxLen = 0.0;
    double m_FullBarMinLen = 0.0;
    int m_SideBarCount = 0;
    double m_SideBarMaxLen = 0.0;
    double m_SideBarMinLen = 0.0;
    double m_MidBarMaxLen = 0.0;
    double m_MidBarMinLen = 0.0;
    // Legs of E—E cut by a manhole (marks 1a and 1b).
    int m_SplitLegCount = 0;

    // ---------- marks ----------
    bool InitSteelMark();
    bool SetSteelNum();
    void SetSteelLenCount();
    bool SetAllSteelPara();
    bool DrawAllSteel(const CKmPoint3d& origin, double unused);
    bool DrawMidSpanDetailTable(const CKmPoint3d& pt, double unused);
    bool DrawMidSpanTotalTable(const CKmPoint3d& pt, double unused);
    void DrawNoteDim(const CKmPoint3d& pt, int columns, CKdObjectIdArray* ids = nullptr);
    // The note lines of the sheet.
    CStringArray NoteLines() const;

    // ---------- E—E ----------
    int DrawSectionOuter(const CKmPoint3d& origin);
    // E—E's bars with this sheet's settings (the mid-span rules).
    CKxDiaphragmSection SectionBars() const;
    int AnalyseChannels(CKmPoint3d left[][4], CKmPoint3d right[][4]);
    int AnalyseBoxCenterLine(CKmPointArray& centres) const;
    bool AnalyseBoxInnerSteelNum(int legCounts[kMaxCells], double cellWidths[kMaxCells]) const;
    // x of leg j of n legs about the centre c.
    double LegX(double centre, int n, int j) const;
    bool DrawSectionStirrupSteel();
    bool DrawSectionTransSteel();
    bool DimSect();
    bool AnalyseStirrupX(CKmPointArray& points) const;

    // ---------- elevations ----------
    int DrawFacadeOuterFrame(const CKmPoint3d& pt);
    bool DrawOuterSectStirrupSteel();
    int DrawOuterSectTransSteel() override;
    void AnalyseChopLine(CKmPointArray& out) const;
    int DrawOuterSectChopLine() override;
    int DrawOuterSectChopPoint() override;
    int DrawOuterSectAuxiliary() override;
    int DimOuterSect() override;
    void DrawSymbol();
    bool DrawInnerSectStirrupSteel();
    int DrawInnerSectTransSteel() override;
    int DrawInnerSectAuxiliary() override;
    int DimInnerSect() override;

    // ---------- half plans ----------
    bool CaculateBWebSpace(double widths[kMaxCells + 2]) const;
    bool DrawBPlanOuterFrame(const CKmPoint3d& pt);
    bool DrawBPlanStirrupSteel();
    bool DrawBPlanTransSteel();
    void AnalyseBPlanChopLine(CKmPoint3d outer[][4], CKmPoint3d inner[][4]) const;
    bool DrawPlanChopLine();
    bool DrawPlanChopPoint();
    bool DrawBPlanAuxiliary();
    bool DimBPlan();

    // ---------- manholes ----------
    bool DrawChannelPlanStirrupSteel();
    bool DrawChannelPlanTransSteel();
    bool DrawChannelPlanAuxiliary();
    bool DimChannelPlan();
    // The manhole detail: title, elevation and plan (CKxManholeDetail);
    // false when the detail refused its record.
    bool DrawGirderChannels(const CKmPoint3d& pt);
    // The manhole detail's record in the elevation's drawing units.
    CKxManholeDetail::Record ManholeRecord() const;

private:
    // Refusal before anything is drawn: false with one command-line line.
    bool CheckDrawable() const;
    // The elevations' and plans' scale: the first standard scale from the
    // given one at which page 2's views and bar schedule fit its drawing
    // area (a long closure widens both columns of views). False, said on the
    // command line, when none does.
    bool FitFacadeScale();
    // Page 2 as drawn (frame at `frame`): the manhole detail, then the
    // notes, each stays where it was drawn when it lies inside the drawing
    // area clear of the views, the tables and the blocks kept before it;
    // else it goes under the column of views or under the tables, else to
    // a page after it, filled from its top. Notes that page 1 carries
    // (`notesOnPageOne`) are not sent on: false when they have no place here.
    bool KeepOnPages(const CKmPoint3d& frame, const CKdObjectIdArray& views, const CKdObjectIdArray& tables,
                     const CKdObjectIdArray& detail, const CKdObjectIdArray& notes, bool notesOnPageOne);
    // Page 1's notes (frame at `frame`) stay where drawn when clear of the
    // rest of `drawn`, else take page 1's first free place; false where it
    // has none (page 2 holds the same notes).
    bool KeepFirstNotes(const CKmPoint3d& frame, const CKdObjectIdArray& notes, const CKdObjectIdArray& drawn) const;
    const CKxProjectContour& Contour() const override { return m_Contour; }
    CKxProjectContour& Contour() override { return m_Contour; }
    int RigidIndex() const override { return m_ContourIndex; }
    // How far a half plan's top edge stands under its title point: 750 /
    // scale, more where the erection bars' circle over the plan would reach
    // the title drawn since `titleMark`.
    double PlanDrop(const CKmPoint3d& titlePoint, const KxDrawnMark& titleMark) const;
    // Scale of E—E over the elevation scale: E—E lengths times this.
    double SectionToFacade() const;
    // Plan ordinate of an E—E abscissa.
    double PlanY(double u) const;
    // The half plans' width as their "B/2" text prints it (B in
    // centimetres to one decimal), halved: what the chains across the plan
    // add up to.
    double PlanHalfWidthPrinted() const;
    // The slot's code text.
    CString Code(int slot) const;
    // Arrow block at the point on the current layer.
    void DrawArrow(const CKmPoint3d& pt, double rotation, int mirror) const;
    // Mid-span depth and bottom-slab thickness in the current units.
    double MidDepth() const;
    double MidBottomThick() const;
    // A label of a row that may slide along its row, clear of the labels
    // drawn after it.
    struct RowLabel
    {
        CKdObjectIdArray ids; // leaders, common line, leader, circle, text
        CKmVector3d along;    // the row's direction
        CString code;         // what its circle shows
        CKmPointArray row;    // the bars
        double a = 0.0;       // its common line's offset, as LabelRow's
        int slot = 0;
    };
    // A row label; rows of fewer than two bars get none. Its circle joins
    // the view's label room, or, with `slides`, the view's sliding labels.
    void LabelRow(const CKmPointArray& row, double a, double b, int slot, bool slides = false) const;
    // Each sliding label whose circle meets a circle of the room slides
    // along its row, its leader's foot on the common line, to the nearest
    // place clear of them. Where one finds no such place (a narrow plan at a
    // small scale) none slides: SetRowLabelsAside. `mark` was made before
    // the view's bars.
    void SlideRowLabelsClear(const KxDrawnMark& mark) const;
    // The sliding labels of the right face stand in a column beyond the
    // view's right end, each on a leader from its row's common line (moved
    // beside the face, out of the wall) that passes no code or label of
    // m_PlanCodes; the left face's, the same marks mirrored, are left off.
    void SetRowLabelsAside(const KxDrawnMark& mark) const;
    mutable std::vector<RowLabel> m_SlidingLabels;
    // A half plan's code circles and chamfer bar labels, which the leaders
    // of the codes set aside keep clear of.
    mutable KxLabelRoom m_PlanCodes;
    // Anchorage of a chamfer bar record in elevation drawing units.
    double AnchorLength(int diameter) const;
    // An elevation's code of both legs of a hoop: the leader from the leg at
    // `start` across the other leg at `bend` to the circle at `centre`.
    void DrawLegCode(const CKmPoint3d& start, const CKmPoint3d& bend, const CKmPoint3d& centre, int slot) const;
    // Where a top chamfer bar's label meets the legs' circle in the top
    // slab (small scales), the circle moves above the view, left of the
    // wall's dimension lines, on a leader bent at the other leg.
    void LiftLegCodeClearOf(const CKdObjectId& label, double rotation) const;

    // A bar row's code on an elevation as drawn, to be set aside.
    struct FacadeCode
    {
        CKmPointArray row;
        int slot = 0;
        bool right = false;     // a row of the right face
        bool alongFace = false; // a row up the face (else along a haunch)
        double a = 0.0;         // its common line's offset, as LabelRow's
        CKdObjectIdArray ids;   // leaders, common line, leader, circle, text
    };
    mutable std::vector<FacadeCode> m_FacadeCodes;
    // An elevation's chamfer bar label.
    struct FacadeText
    {
        CKdObjectId id;
        double rotation = 0.0;
        bool right = false; // on a haunch of the right face
    };
    mutable std::vector<FacadeText> m_FacadeTexts;
    // The elevation's erection bars' code.
    mutable CKdObjectIdArray m_AuxCode;
    // Empties the three above before an elevation.
    void ForgetFacadeCodes() const;
    // An elevation's level chain through `chain` left of the girder end and
    // the depth foot-head beside it, outside the chain's texts.
    void LevelChainAndDepth(const CKmPointArray& chain, const CKmPoint3d& foot, const CKmPoint3d& head) const;
    // An elevation's row code (LabelRow's offsets), kept in m_FacadeCodes.
    void FacadeRow(const CKmPointArray& row, double a, double b, int slot, bool right, bool alongFace) const;
    // Where the rows' codes of an elevation, at their places, meet one
    // another, the legs' or the erection bars' code or a chamfer bar's
    // label (a narrow view at a small scale), the right face's codes stand
    // in a column beyond the view's right end, each on a leader from its
    // row's common line; the left face's, the same marks mirrored, are left
    // off, and so are the right haunches' chamfer bar labels, whose place
    // the leaders cross. `mark` was made before the view's bars.
    void SetFacadeCodesAside(const KxDrawnMark& mark) const;

    // B-B's lower hoop code below the view: leader, circle, text, arrow.
    struct LowerLegCode
    {
        CKdObjectIdArray ids;
        CKmPoint3d leg;
        CKmPoint3d centre;
    };
    mutable LowerLegCode m_LowerLegCode;
    // B-B's view length, under the lower hoop's code.
    CKdObjectId m_WidthDim;
    // B-B's lower hoop code: the leader from the leg at `leg` to the circle
    // at `centre`, the arrow at the leg.
    void DrawLowerLegCode(const CKmPoint3d& leg, const CKmPoint3d& centre) const;
    // Where the view length's text under B-B (a narrow view at a small
    // scale) comes within a gap of the lower hoop's code, the code steps
    // left clear of it. `mark` was made before the code.
    void SetLowerLegCodeClear(const KxDrawnMark& mark) const;

    // The legs' code of the elevation being drawn.
    struct LegCode
    {
        CKdObjectIdArray ids; // leader, circle, text
        CKmPoint3d start;
        CKmPoint3d bend;
        CKmPoint3d centre;
    };
    mutable LegCode m_LegCode;
    // The dimensions over the elevation A-A, which its cut's name keeps clear of.
    CKdObjectIdArray m_TopDims;
    // Labels of the view being drawn: the rows' circles.
    mutable KxLabelRoom m_FacadeRoom;
};

GIRDERPLOT_END_NAMESPACE

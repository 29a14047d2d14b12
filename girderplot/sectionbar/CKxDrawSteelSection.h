#pragma once
// The section rebar engine: one box cross-section drawn with its outline, its
// transverse bar cage and haunch (chamfer) bars, and its slab and flange
// longitudinal bars as dots; a member of the segment rebar sheets. The owner
// hands over its project views (metres), the section record (metres) and its
// 31 bar marks by engine slot. DrawWorking draws at 1000 / m_dViewScale[2]
// drawing units per metre (x to the right, y up, the crown on the insert
// point); ScaleOperator then rescales the results for views drawn at
// m_dViewScale[0].
//
// Results: 1 done, 0 refused or not done, unless a member says otherwise.
#include "CKxDocument.h"
#include "CKxSectionCtrlPoint.h"
#include "KxLabelRoom.h"
#include "KxPlotBuild.h"

#include "CKdSteelMark.h"

#include "CKrBoxSection.h"
#include "CKrBoxSectionData.h"
#include "CKxProjectContour.h"
#include "CKxProjectSteel.h"

#include "CArray.h"
#include "CKmExtents3d.h"
#include "CKmPoint3d.h"

#include <utility>
#include <optional>
#include <vector>

class CKmMatrix3d;
class CKxWebWidth;

GIRDERPLOT_BEGIN_NAMESPACE

class CKxDrawSteelSection : public CKxDocument
{
public:
    static constexpr int kMarkSlots = 31;
    static constexpr int kDiamSlots = 17;
    static constexpr int kMidWebRows = CKxSectionCtrlPoint::kMidWebRows;

    // View scales 1 and 3 at 50.
    CKxDrawSteelSection();
    // m_pBoxSection of a copy points at the copy's own section.
    CKxDrawSteelSection(const CKxDrawSteelSection& src);
    CKxDrawSteelSection& operator=(const CKxDrawSteelSection& src);
    ~CKxDrawSteelSection() override;

    // ---------- pipeline ----------

    // Draws the section at the insert point, starting from fresh copies of
    // the handed-over data each time. 1 drawn; 0 with nothing drawn and one
    // command-line line for a cell count outside 1 to 10, a missing mark the
    // section needs, a T-frame the contour lacks, a zero scale or spacing,
    // or a section whose key points cannot be computed.
    int DrawWorking(const CKmPoint3d& ptInsert);
    // The outer outline on the outline layer, the cells on the outline or
    // (m_bRoomDashed) the dashed layer. Always 1.
    int DrawSection();
    // Bottom-slab, top-slab and flange, then web face bars. Always 1.
    int DrawLongitudinal();
    // Outer diameters times the factor; the nominal ones stay.
    void ScaleOuterDiam(double dFactor);
    // Outer diameters, result arrays and the key points of the box section
    // scaled by the factor about the base; control points stay. Nothing when
    // no section was drawn.
    void ScaleOperator(const CKmPoint3d& ptBase, double dFactor);
    void ScaleBoxSection(CKrBoxSection* section, const CKmMatrix3d& m) const;
    static void ScalePoint3dArray(CKmPointArray& points, const CKmMatrix3d& m);

    // ---------- diameters, covers and spacing rules ----------

    // Nominal and outer diameters of diameter slots 1 to 16 from the marks,
    // in drawing units. 0 when a mark it reads is missing (tables unchanged).
    int UnifyDiam();
    // Covers of the slabs and webs and the bar spacing across the webs. The
    // argument is not used. Always 1.
    int AnalyseProtect(int mode);
    // Spacing rules over a length a at the design spacing b (millimetres of
    // the structure; callers scale drawing units by the view's scale). Each
    // returns 0 with zero outputs when a or b is 0 (5e-9), else 1.
    // One end adjusted: n spaces of b, and m (0, 1 or 2) spaces of e at one end.
    static int AnalyseSpaceByAdjustOneEnds(double a, double b, int& n, double& e, int& m);
    // Both ends adjusted: n spaces of b, m (0, 1 or 2) spaces of e at each
    // end; n is negative when a is shorter than one spacing and its half
    // remainder is under 60.
    static int AnalyseSpaceByAdjustTwoEnds(double a, double b, int& n, double& e, int& m);
    // Even spacing: n spaces of s <= b.
    static int AnalyseSpaceByAverage(double a, double b, double& s, int& n);

    // ---------- control points ----------

    // Fills m_CtrlPoint from the drawn section, covers and diameters. Always 1.
    int AnalyseSectionPoint();
    // Every control point as a dot on the tendon layer (a checking aid). 1.
    int DrawControlPoint();

    // ---------- transverse bars ----------

    // The bar cage, its two labels and the haunch bars; leaves layer 9
    // current. 1; 0 when the cells have two-stage top haunches (no cell
    // haunch bars then).
    int DrawTransverse();

    // ---------- slab and flange dots ----------

    // Bottom slab: always 1.
    int DrawBotPointBar();
    // Under each middle web; arrWeb holds nine arrays. Always 1.
    int DrawMidWebBotPointBar(CKmPointArray* arrWeb);
    // One cell between two drawn dots; arrLine is its top-layer polyline.
    // 1; 0 when the polyline gives no point at a dot's abscissa.
    int DrawRoomBotPointBar(CKmPoint3d ptStart, CKmPoint3d ptEnd, const CKmPointArray& arrLine,
                            CKmPointArray& arrOut);
    // Top slab and flanges: 0 with nothing drawn for two-stage top haunches, else 1.
    int DrawTopPointBar();
    int DrawMidWebTopPointBar(CKmPointArray* arrWeb);
    // One cell of the top slab; arrLine is its underside polyline. Always 1.
    int DrawRoomTopPointBar(CKmPoint3d ptStart, CKmPoint3d ptEnd, const CKmPointArray& arrLine,
                            CKmPointArray& arrOut);
    // Flange top layer. Always 1.
    int DrawArmPointBar();
    // Flange underside under the top-layer dots. Always 1.
    int DrawArm5PointBar();

    // ---------- web face dots ----------

    // Outer webs from the bottom corner up (foot, transition and upper
    // zones) with their inner faces, and both faces of each middle web; sets
    // the counts of slots 5 to 8. Always 1.
    int DrawWebPointBar();

    // ---------- erection ties ----------

    // Ties across the webs, the slabs of every cell and the flanges, with
    // their labels; count and longest and shortest tie (metres, in
    // m_dTransAuxLimit) go to slot 30. 1; 0 when a spacing is not positive
    // (nothing drawn) or a flange tie misses its bar lines (the mark keeps
    // its values).
    int DrawAuxiliary();
    // The vertical ties of one cell of the top (top != 0) or bottom slab
    // between the ends of `line`, its inner bar line from left to right;
    // widens maxLen and minLen (drawing units). The number of ties drawn; 0
    // when the cell's middle finds no bar or a tie misses its bar lines.
    int DrawTransAuxiliary(int top, CKmPointArray& line, double& maxLen, double& minLen);
    // Moves pt onto the nearer of the two bars of `bars` that bracket it (the
    // left one at the middle); the last bar closes no pair. 1 found (pt
    // unchanged on a bar), 0 none.
    int SearchAuxiliDrawPoint(int top, const CKmPointArray& bars, CKmPoint3d& pt) const;
    // Selects the tendon layer; draws nothing. 1.
    int DrawStirrup();

    // ---------- counts and lengths ----------

    // Counts of slots 0 to 4: slab layers, the top bars over the cells and
    // over the flanges, the bottom bars under the cells.
    void AnalyseCount();
    // Lengths (metres) of the transverse bars (slots 9 to 12), stirrup legs
    // and widths (13, 14, 17 on) and anchored haunch bars (26 to 29).
    void AnalyseLength();

    // ---------- dimensions and labels ----------

    // Widths, bar chains, thicknesses, depth, centre line, slopes and cover
    // notes. Always 1.
    int DimSection();
    // Codes of the longitudinal bar groups (slots 0 to 8). Always 1.
    int DimPointSteelNum();
    // "N" + code along transverse bars, stirrups and haunch bars. 1; 0 when
    // the cells have two-stage top haunches (no cell haunch labels then).
    int DimLineSteelNum();
    // Slides the depth's text along its line clear of the bar codes and the
    // centre line with its caption, where it meets one (several cells).
    void KeepDepthClearOfCodes() const;
    // Slides a drawn slope symbol along the deck, between the x of `from` and
    // `to`, to the nearest place where its text keeps clear of the texts in
    // the label room, and takes its text into the room.
    void KeepSlopeClear(const CKdObjectIdArray& symbol, const CKmPoint3d& from, const CKmPoint3d& to) const;
    // Height of the stirrup labels of middle web i, which read upwards from it.
    double MidWebStirrupLabelY(int i) const;

    // ---------- set by the owner ----------

    // 0 cantilever, 1 closure, 2 side-span cast-in-place, 3 zero block; kept for the owner.
    int m_iSegmentKind = 0;
    // Nonzero: cell outlines on the dashed layer.
    int m_bRoomDashed = 0;
    // The owner's contour and reinforcement views, metres; never changed here.
    CKxProjectContour m_objContour;
    CKxProjectSteel m_objSteel;
    // T-frame of the contour whose web table applies, and the segment number.
    int m_iTFrame = 0;
    int m_iSegment = 6;
    // Values at the far section of the segment, metres (cantilever sheet).
    double m_dEndDepth = 0.0;
    double m_dEndBotThick = 0.0;
    double m_dEndSideWebWidth = 0.0;
    double m_dEndMidWebWidth = 0.0;
    // The section at the near end of the segment, metres.
    CKrBoxSectionData m_SectionData;
    // The owner's marks by engine slot; the owner keeps ownership.
    CKdSteelMark* m_pSteelMark[kMarkSlots] = {};

    // ---------- derived ----------

    // The section in drawing units, analysed at the insert point.
    CKrBoxSection m_BoxSection;
    // Null until a section was drawn, then &m_BoxSection.
    CKrBoxSection* m_pBoxSection = nullptr;
    // Working copies of the views, scaled to drawing units by DrawWorking.
    CKxProjectContour m_objContourDraw;
    CKxProjectSteel m_objSteelDraw;
    // Diameters by diameter slot (slot 0 is 0), drawing units.
    double m_dSteelDiam[kDiamSlots] = {};
    double m_dSteelOutDiam[kDiamSlots] = {};
    // Clear covers, drawing units.
    double m_dTopCover = 0.0;
    double m_dTopUnderCover = 0.0;
    double m_dArmUnderCover = 0.0;
    double m_dWebOuterCover = 0.0;
    double m_dWebInnerCover = 0.0;
    double m_dMidWebCover = 0.0;
    // Bar spacing and number of spaces across a side and a middle web.
    double m_dWebSpace = 0.0;
    int m_iWebCount = 0;
    double m_dMidWebSpace = 0.0;
    int m_iMidWebCount = 0;
    // Bottom-slab bottom bars per side: at the web foot (web and thickening
    // zones, corner bar included) and in the dense zone (+1).
    int m_iBotBarCount1 = 0;
    int m_iBotBarCount2 = 0;
    // Outer-web face bars per web: foot-zone steps, and transition-zone
    // steps of the left and right web.
    int m_iWebFootCount = 0;
    int m_iLeftWebMidCount = 0;
    int m_iRightWebMidCount = 0;
    CKxSectionCtrlPoint m_CtrlPoint;
    // Per middle web: last top-slab positions towards cell i and cell i + 1,
    // then the same in the bottom slab.
    CKmPoint3d m_ptRoomBarEnd[kMidWebRows][4];

    // Results: dot centres of the slab layers, by ascending x.
    // K0, the top-layer dots, K1 (empty with two-stage top haunches).
    CKmPointArray m_arrTopBar;
    // Corner dot, the flange's top-layer dots outwards, K0 (K1).
    CKmPointArray m_arrArmLeftBar;
    CKmPointArray m_arrArmRightBar;
    // K2, the bottom-layer dots, K3.
    CKmPointArray m_arrBotBar;
    // Outer faces: K2 (K3), the corner bar, then the face dots upwards.
    CKmPointArray m_arrLeftWebOuterBar;
    CKmPointArray m_arrRightWebOuterBar;
    // Inner faces of the side webs, upwards.
    CKmPointArray m_arrLeftWebInnerBar;
    CKmPointArray m_arrRightWebInnerBar;
    // Left and right face of each middle web, upwards.
    CKmPointArray m_arrMidWebLeftBar[kMidWebRows];
    CKmPointArray m_arrMidWebRightBar[kMidWebRows];
    // Erection ties: outer ends of the left web's ties, upper ends of the
    // top-slab and flange ties, lower ends of the bottom-slab ties.
    CKmPointArray m_arrAuxPoint;
    CKmPointArray m_arrTransAuxPoint1;
    CKmPointArray m_arrTransAuxPoint2;
    // Longest and shortest tie of the webs, the top slab with the flanges and
    // the bottom slab (metres after DrawAuxiliary).
    double m_dTransAuxLimit[6] = {};
    // The "N" labels placed so far, where crowded ones step along their bars.
    mutable KxLabelRoom m_LabelRoom;
    // The cage's labels drawn but not yet taken into the label room.
    struct CageLabel
    {
        CKdObjectId id;
        CKmPoint3d anchor, towards;
        double reach = 0.0;
    };
    mutable std::vector<CageLabel> m_CageLabels;
    // The bar lines drawn (cage, chamfer bars, erection ties) and the labels
    // placed along their bars: a label a bar line runs through steps off it
    // once every label stands (StepLabelsOffBars).
    mutable KxLabelRoom m_BarRoom;
    // The bar lines of m_BarRoom, ends as drawn: the places tried for a label
    // that one surely crosses are passed without asking the rooms.
    mutable std::vector<std::pair<CKmPoint3d, CKmPoint3d>> m_BarLines;
    struct LabelOnBar
    {
        CKdObjectId id;
        CKmPoint3d anchor, towards;
        KxLabelRoom::Reach reach;
    };
    mutable std::vector<LabelOnBar> m_BarLabels;
    // The circles of the mirrored bar codes drawn so far, the girder depth's
    // dimension and the centre line with its caption: the depth's text keeps
    // clear of the codes.
    mutable std::vector<CKmExtents3d> m_CodeBoxes;
    // The code written in each of those circles, and the circles as a room
    // the codes drawn after them keep clear of.
    mutable std::vector<CString> m_CodeTexts;
    mutable KxLabelRoom m_CodeRoom;
    // The bands between the labelled rows and their common lines, where the
    // leaders run: a code placed off its row keeps out of them.
    mutable KxLabelRoom m_BandRoom;
    // The places the cells' face codes will take, held for them while the
    // codes drawn before them are placed.
    mutable KxLabelRoom m_FaceRoom;
    // A code circle standing off its common line on a stem from its foot
    // there: the stem, circle and text, and the circle's place in m_CodeBoxes.
    struct StemmedCode
    {
        size_t box = 0;
        CKdObjectId stem, circle, text;
        CKmPoint3d foot;
    };
    mutable std::vector<StemmedCode> m_StemmedCodes;
    // The stems drawn from code circles to their rows' common lines, each
    // from its foot to its circle: later circles keep off them and later
    // stems cross none.
    struct CodeStem
    {
        CKdObjectId id;
        CKmPoint3d foot, end;
    };
    mutable std::vector<CodeStem> m_CodeStems;
    // How far a code that found no clear place gives way: its stem may
    // cross the stems drawn before, then its circle may stand over the
    // rows' leaders too.
    static constexpr int kStemsMayCross = 1;
    static constexpr int kOverLeaders = 2;
    mutable int m_Leniency = 0;
    CKdObjectId m_DepthDim;
    CKdObjectIdArray m_AxisIds;
    // The outer webs' bar-height chains and overalls beside the section, as
    // drawn: the owner's cut letters keep off their lines.
    CKdObjectIdArray m_WebColumnDims;

private:
    // Point bars drawn by Dot since the section was started (x, y, sorted),
    // and their circles as a room the codes and labels keep clear of.
    mutable std::vector<std::pair<double, double>> m_drawnDots;
    mutable KxLabelRoom m_DotRoom;
    // Refusal before anything is drawn: false with one command-line line.
    bool CheckDrawable();
    bool CheckMarks(const int* slots, int count);
    void ResetResults();
    // The web table of the T-frame, drawing units.
    const CKxWebWidth& WebWidth() const;
    double Scale() const { return m_dViewScale[2]; }

    // Slab helpers.
    // Key point k (0 to 20) of the drawn section.
    const CKmPoint3d& Key(int k) const;
    // The point bar at p, once: the bar runs of two cells or of a web and a
    // cell that meet at one place draw it there only once.
    void Dot(const CKmPoint3d& p) const;
    // Dot on the line a-b at x when lo <= x <= hi (closed range, 5e-9).
    void DotInRange(const CKmPoint3d& a, const CKmPoint3d& b, double x, double lo, double hi) const;
    // The thickening zone over a thickness difference (drawing units): its
    // steps and the dense spacing. False, with no steps and the web-range
    // spacing, when the webs do not thicken or web adjustment is off.
    bool ThickeningZone(double lengthDrawn, int& steps, double& space) const;
    // Integer part of range / space + 0.5 (5e-9); 0 for a non-positive space.
    static int DenseSteps(double range, double space);
    // A haunch bar line: A-B moved by c towards angle, h long.
    static void HaunchLine(const CKmPoint3d& a, const CKmPoint3d& b, double c, double h, double angle,
                           CKmPoint3d& first, CKmPoint3d& second);
    // The deck's top-layer bar line at x.
    CKmPoint3d DeckPoint(double x) const;
    // Two-ends layout of a cell in drawing units: n, e and m, with a cell
    // shorter than one spacing split into two half spaces.
    void CellLayout(double length, double space, int& n, double& e, int& m) const;

    // Cage helpers (drawn 0.4 units outside the bar lines).
    // "N" + code of the slot along anchor -> towards; side as DrawAlignSteelCode.
    // A label that meets one drawn before it steps along its bar, up to
    // `reach` towards `towards` (KxLabelRoom).
    void DrawLabel(const CKmPoint3d& anchor, const CKmPoint3d& towards, int slot, int side = 1,
                   double reach = 0.0) const;
    // Takes the cage's labels into the label room, where they meet the
    // dimensions' texts drawn after them (DrawLabel).
    void PlaceCageLabels() const;
    // Of two drawn labels that meet, one stands as far on the other side of
    // its bar: the later one, unless only the earlier one finds room there;
    // with `onlyWhereClear` neither moves where neither finds room. False
    // where neither moved.
    bool FlipOneAcross(const KxLabelRoom::BarLabel& a, const KxLabelRoom::BarLabel& b, bool onlyWhereClear) const;
    // Takes a drawn label along anchor -> towards into the view's label room.
    void PlaceLabel(const CKdObjectId& text, const CKmPoint3d& anchor, const CKmPoint3d& towards,
                    const KxLabelRoom::Reach& reach) const;
    // Draws a bar line and takes it into the bar room.
    void DrawBarLine(const CKmPoint3d& a, const CKmPoint3d& b) const;
    // Each placed label a bar line runs through moves to the nearest place
    // along its bar, then further off it, then on its other side, that is
    // clear of the bar lines, the labels and the codes; where none is, it stays.
    void StepLabelsOffBars() const;
    // A label that finds no place by its bar at the labels' gap stands off
    // it on a short leader where that is clear, moved by `moved`; false
    // where none is. `far`: out in a cell on a longer leader, a gap off the
    // codes' leader bands, the leader crossing no circle.
    bool LeadOffBar(const LabelOnBar& label, const KxTextRect& place, double side, double apart,
                    CKmVector3d& moved, bool far = false) const;
    int DrawChamferBars();
    // Mark length in metres from a drawn length.
    void SetMarkLength(int slot, double drawn) const;
    void SetMarkCount(int slot, int count) const;

    // Web and tie helpers.
    // The segment whose length measures the transition zone; 0 for none.
    int TransitionSegment() const;
    // Erection spacing (drawing units), doubled for a quincunx layout.
    double ErectionSpacing(bool vertical) const;
    // The abscissa ranges of the cells at grid column 2 (top) or 1 (bottom)
    // between the side webs' inner faces at left and right.
    std::vector<std::pair<double, double>> CellRanges(int column, double left, double right) const;
    void DrawCoverNotes() const;
    // The web's slope triangle at `at` (DrawTriangleSlope's size), moved
    // beside the web clear of the texts of the label room; its texts join it.
    void DrawWebSlope(const CKmPoint3d& at, double size) const;
    // Texts of the inclined webs' feet under the soffit, beside the bottom
    // width printed as `bottomWidth` (empty: its measurement); empty where
    // the dimension's own text prints the foot.
    struct WebFeet
    {
        CString left;
        CString right;
    };
    WebFeet InclinedWebFeetTexts(const CString& bottomWidth) const;

    // Label helpers.
    // Elements 1 to size - 2: the bars between the outline's corners.
    static CKmPointArray InnerBars(const CKmPointArray& points);
    // Bars with lo <= x <= hi (x < hi when strict) moved onto the line a-b at their x.
    static CKmPointArray Projected(const CKmPointArray& bars, double lo, double hi, bool strictHi,
                                   const CKmPoint3d& a, const CKmPoint3d& b);
    CString Code(int slot, bool withN) const;
    // Mirrored label on the side of sign (+1 or -1).
    void MirrorLabel(const CKmPointArray& bars, int sign, int slot) const;
    // Mirrored labels of the rows on the left and the right face of a cell,
    // each across the cell from its face; in a cell too narrow for that, both
    // at its middle, the left face's above the right's.
    void FacingLabels(const CKmPointArray& left, const CKmPointArray& right, int slot) const;
    // True where a cell holds its two face codes side by side, each across
    // the cell from its face.
    bool FacesApart(const CKmPointArray& left, const CKmPointArray& right) const;
    // Holds in m_FaceRoom, cell by cell, the place each face code of a cell
    // would take along its row were it drawn now (in a narrow cell, the two
    // stacked at its middle).
    void HoldFacePlaces() const;
    // The two face codes of a narrow cell stacked at its middle, the left
    // face's first: each one's rise off its common line, its place there
    // and the shift along its row (unit vector `up`) to its stacked place,
    // and the shifts along the rows they slide together within.
    struct FaceStack
    {
        double rise[2];
        CKmPoint3d centre[2];
        CKmVector3d up[2];
        double shift[2];
        CKmPoint3d stacked[2];
        double lo, hi;
    };
    FaceStack StackFaces(const CKmPointArray& left, const CKmPointArray& right) const;
    // The codes that mirrored labels ended `ids[k]` with (each its stem,
    // circle and text) slide together along their rows `rows[k]`, their stems
    // on the rows' common lines, to the nearest place clear of the view's
    // labels, texts and dots (they stay where there is none), and go into
    // the label room.
    void SlideCodes(const CKdObjectIdArray* const* ids, const CKmPointArray* const* rows, int count,
                    const CString& code) const;
    // The shift along the rows (unit vectors `along`) of code circles at
    // `centres` to the nearest place clear of the labels, dots and stems,
    // within [lo, hi]; false where none is. With `rise` (the circle's offset
    // across its row from its common line, one circle) the stem it stands
    // on crosses no other stem or circle either.
    bool CodeShift(const CKmPoint3d* centres, const CKmVector3d* along, int count, double lo, double hi,
                   double& shift, std::optional<double> rise = std::nullopt) const;
    // Moves the codes `ids[k]` ended with by `shift` along `along[k]` and
    // takes them into the label room.
    void MoveCodes(const CKdObjectIdArray* const* ids, const CKmVector3d* along, int count, double shift,
                   const CString& code) const;
    // Leaders of a row to its common line at a, with a stem to the circle of
    // `code` nearest `from` within reach; false, drawing nothing, without one.
    bool LeadToCode(const CKmPointArray& bars, double a, const CString& code, const CKmPoint3d& from) const;
    // Leaders of a row to its common line at a, with its code drawn on that
    // line and the circle carried by `offset`; false, drawing nothing, where
    // the code is not drawn.
    bool DrawCarriedCode(const CKmPointArray& bars, double a, const CString& code, const CKmVector3d& offset) const;
    // Leaders of a row to its common line at a, and its code circle where
    // the row finds no room for it: at the nearest place round `preferred`
    // clear of the labels, codes and dots, with a stem from the common line's
    // middle that crosses none of them. False, drawing nothing, without one.
    bool CodeAtFreePlace(const CKmPointArray& bars, double a, const CString& code, const CKmPoint3d& preferred) const;
    // CodeAtFreePlace after the stemmed codes meeting the code's circle at
    // `preferred` have stepped aside to the nearest clear places in their
    // cells; false, with nothing drawn or moved, where they find none.
    bool CodeAfterMakingRoom(const CKmPointArray& bars, double a, const CString& code,
                             const CKmPoint3d& preferred) const;
    // True where the stem of a circle standing `rise` across its row (unit
    // vector `along`) from its common line crosses no drawn stem and runs
    // through no other code's circle.
    bool StemClear(const KxCircle& circle, const CKmVector3d& along, double rise) const;
    // True where the stem from `foot` to `end` on its circle runs through no
    // other code's circle (nor a face code's held place).
    bool StemClearOfCircles(const CKmPoint3d& foot, const CKmPoint3d& end) const;
    // True where `circle` keeps `gap` from every drawn stem (but `skip`).
    bool ClearOfStems(const KxCircle& circle, double gap, const CKdObjectId& skip = CKdObjectId()) const;
    // True where the stem a-b crosses no drawn stem (but `skip`).
    bool CrossesNoStem(const CKmPoint3d& a, const CKmPoint3d& b, const CKdObjectId& skip = CKdObjectId()) const;
    // The places in its cell for a stemmed code, nearest first, its stem
    // from its foot, clear of the labels, codes, dots and leader bands.
    std::vector<CKmPoint3d> StemmedCodePlaces(const StemmedCode& code) const;
    // Carries a stemmed code to `to`, its stem following from its foot.
    void MoveStemmedCode(const StemmedCode& code, const CKmPoint3d& to) const;
    // True where a code circle at c keeps a gap inside `outline` (outside it
    // where not `inCell`) and from the labels, codes, dots and leader bands,
    // its stem from `from` crossing none of them.
    // A stem that may cross the leader bands keeps clear of labels and codes only.
    bool CodeFits(const CKmPointArray& outline, bool inCell, const CKmPoint3d& from, const CKmPoint3d& c,
                  bool stemCrossesLeaders = false) const;
    // Leaders of a row to its common line at a, and its code circle outside
    // the section, under the soffit or over the deck (the nearer first),
    // clear of the labels, codes, dots, leader bands and the dimension
    // chains, with a straight stem from the common line's middle; false,
    // drawing nothing, without such a place.
    bool CodeOutsideSection(const CKmPointArray& bars, double a, const CString& code) const;
    // The outline of the cell p lies in (true), else the section's (false).
    bool CellAround(const CKmPoint3d& p, CKmPointArray& outline) const;
    // Notes the band from a row to its common line at a (left of the row).
    void AddLeaderBand(const CKmPointArray& bars, double a) const;
    // A placed label along anchor -> towards that still meets a text of the
    // label room stands off its bar at the nearest place clear of the room,
    // the codes and the dots, with a leader from `anchor` to it; it stays
    // where there is none within reach. `gap`, when above 0, is the room it
    // keeps from the labels (a text height between two labels that would
    // else read as one).
    void LeadOut(const CKdObjectId& text, const CKmPoint3d& anchor, const CKmPoint3d& towards,
                 double gap = 0.0) const;
    // A placed label along its bar at `rotation` that still meets a text of
    // the label room or a code steps forward along its bar (a stirrup's
    // label up its leg, past a web tie's label across the web under it) to
    // the nearest place clear of them, at most `reach`; else it stays.
    void StepUpLegWhereMet(const CKdObjectId& text, double rotation, double reach) const;
    // Ticks along a row (vy up or down); the label's centre beyond its end.
    CKmPoint3d TickRow(const CKmPointArray& bars, double vy) const;
};

GIRDERPLOT_END_NAMESPACE

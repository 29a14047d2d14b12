#pragma once
// Reinforcement sheet set of the girder-end cross beam (the end diaphragm
// under the expansion-joint rabbet) on four pages, one page pitch apart.
// Built so far: the four frames with their notes; page 1's facade "立 面"
// with the skeleton bars, stirrups, side and fill bars, bearing pads and
// meshes, dimensions and labels, and the skeleton detail "骨架大样B" under
// it; page 2's skeleton detail "骨架大样A" and bearing mesh "支座钢筋网".
// The driver hands over the contour and rebar views in metres; everything is
// drawn at 1000 / m_dViewScale[2] units per metre, x across the bridge, y up.
#include "CKxBearingMesh.h"
#include "CKxDiaphragmSheet.h"
#include "CKxManholeDetail.h"
#include "CKxSteelMarkTable.h"
#include "KxLabelRoom.h"
#include "KxPlotBuild.h"

#include "CKrBoxSection.h"
#include "CKxProjectContour.h"
#include "CKxProjectSteel.h"

#include "CArray.h"
#include "CKmInterzone.h"
#include "CKmPoint3d.h"
#include "CKmVector3d.h"
#include "CString.h"

#include <memory>
#include <utility>
#include <vector>

GIRDERPLOT_BEGIN_NAMESPACE

class CKxDrawSteelCrossBeam : public CKxDiaphragmSheet
{
public:
    // Manholes the outline arrays hold (one per cell).
    static constexpr int kMaxChannels = 10;
    // Mark slots.
    enum Slot
    {
        SlotTopMain = 0,
        SlotRabbetHoop = 1,
        SlotTopExtra = 2,
        SlotBottomExtra = 3,
        // Stirrups of hoop width k: 4 + 4k full height, + 1 above a manhole,
        // + 2 below it, + 3 over inclined webs; 24 + 4k outside the rabbet.
        SlotRabbetStirrup = 4,
        SlotOtherStirrup = 24,
        SlotSide = 44,
        SlotSideCut = 45,
        SlotSideMiddle = 46,
        SlotFill = 47,
        SlotFillExtra = 48,
        SlotErection = 49,
        SlotErectionCut = 50,
        SlotChannelHeight = 51,
        SlotChannelWidth = 52,
        SlotChannelDiagonal = 53,
        SlotChannelPoint = 54,
        SlotTension = 55,
        SlotMesh = 56,
        SlotOtherHoop = 57,
        SlotErectionMiddle = 58,
    };

    // Three view scales at 50.
    CKxDrawSteelCrossBeam();
    ~CKxDrawSteelCrossBeam() override;

    static std::unique_ptr<CKxDrawSteelCrossBeam> CreateObject();

    // The sheet set with page 1's lower-left corner at the origin. False,
    // with one command-line line and nothing drawn, for a scale or spacing
    // that is not positive, no skeletons, legs outside 2 to 8 in a zone or a
    // cross-section that does not analyse.
    bool DrawWorking(const CKmPoint3d& origin);
    // The refusals of DrawWorking, before anything is drawn; the box
    // section analysed at the facade's origin when true.
    bool Drawable(const CKmPoint3d& facadeOrigin);
    // The preview's symbols "s1" to "s12" of the end cross-beam page on the
    // facade that DrawWorking drew; nothing without a drawn facade, nothing
    // in the plug-in.
#if KXPLOT_PREVIEW_BUILD
    void DimCrossBeamSpace();
#else
    void DimCrossBeamSpace() {}
#endif

    // ---------- marks ----------
    bool InitSteelMark();
    bool SetSteelNum();
    // Fill rows, then the numbers after the side bars.
    void FinishSteelNum();
    // Lengths (metres) and counts from the views; after the sections and
    // the manhole detail.
    bool SetSteelLenCount();
    // Each mark's shape and cut length.
    bool SetAllSteelPara();
    // The bar details (page 3), the schedule and the quantity table (page 4).
    bool DrawAllSteel(const CKmPoint3d& origin, double unused);
    bool DrawCrossDetailTable(const CKmPoint3d& at, double unused);
    bool DrawCrossTotalTable(const CKmPoint3d& at, double unused);
    // The six notes (with continuation lines); variant 0 in two columns of three notes, 1 in one column.
    CStringArray NoteLines() const;
    // The note of the covers: the project's values in centimetres.
    CStringArray CoverNoteLines() const;
    void DrawNoteDim(const CKmPoint3d& origin, int variant);

    // ---------- facade ----------
    bool DrawRabbetFacade(const CKmPoint3d& titlePoint);
    // Box-section data of the girder end, unscaled or scaled as the views.
    void FillSection(CKrBoxSection& section) const;
    bool DrawOuterFrameFacade(const CKmPoint3d& origin);
    // The facade's closed outline, with the thickened ends under the cantilevers.
    CKmPointArray FacadeOutline() const;
    bool DrawGirderChannels();
    bool DrawRabbetTBReinforceBar();
    void GetSupportCenter();
    void GetDensityZone();
    // Stirrup positions from the bottom centre outwards, ascending, each once.
    bool GerXBotStirrup(CArray<double, double>& xs);
    void DrawStirrupFade();
    void DrawAngleWebStirrup();
    void DrawSupportCenterFADE();
    void DrawSideSteel();
    void DrawSideFill();
    void DrawFabricFADE();
    // The beam's bars that the bearing meshes keep clear of.
    std::vector<CKxBearingMesh::BeamBar> BarsOverTheMesh() const;
    // The facade's dimensions and labels; the section cuts' labels stay
    // below `titleFoot`, the lowest point of the facade's title.
    void DimFADE(double titleFoot);

    // ---------- section I-I ----------
    // Title "Ⅰ—Ⅰ" at the origin, the section 35 below it.
    bool DrawWebSect(const CKmPoint3d& origin);
    bool DrawOuterFrameWebSect(const CKmPoint3d& origin);
    void DrawSkeletonWebSect();
    void DrawStirrupWeb();
    // Side-bar rows at the facade's heights above the girder's bottom.
    bool AnalyzeSideWeb(CKmPointArray& points);
    void DrawSideWeb();
    void DrawTensionWeb();
    void DrawAuxiliaryWeb();
    void DimWeb();
    void DrawSkeletonDimWebSect();
    // Skeleton abscissas from the girder end `left` to the beam's inner
    // face `right`: the rabbet group, then the outer group starting again at
    // the last rabbet bar (nR + nN + 1 entries).
    void SkeletonXs(double left, double right, CArray<double, double>& xs) const;
    // Stirrups of both zones, each zone's by ascending width: outer left and
    // right x and the slot of the stirrup's width group.
    void WebStirrups(CArray<double, double>& left, CArray<double, double>& right, CArray<int, int>& slots) const;

    // ---------- section II-II ----------
    // Title "Ⅱ—Ⅱ" at the origin and I-I moved right by the origins' distance
    // with the depth at the first manhole's centre. False, with the title
    // and one command-line line only, when the deck has no point there.
    bool DrawBoxCenterSect(const CKmPoint3d& origin);
    bool DrawOuterFrameBoxSect(const CKmPoint3d& origin);
    void DrawSkeletonBoxSect();
    void DrawStirrupBoxSect();
    // The manhole band's end-on bars, two rows above and two below.
    std::vector<CKmPoint3d> BandDots() const;
    // Side rows at the facade's heights above the cut's bottom, outside the
    // manhole with its cover.
    void AnalyzeSideBoxSect(CKmPointArray& points);
    void DrawSideBoxSect();
    // I-I's ties moved, outside the manhole with its cover.
    void GetTensionArrayBoxSect(CKmPointArray& left, CKmPointArray& right);
    void DrawTensionBoxSect();
    void DrawAuxiliaryBoxSect();
    void DimBoxSect();

    // ---------- manhole detail (CKxManholeDetail) ----------
    CKxManholeDetail::Record ManholeRecord() const;
    // "人洞加强钢筋（立面）" under the origin; `below` gets the middle of its
    // lower break line. Stores the point bars per row along the width, the
    // height and a chamfer. False when the detail refused its record.
    bool DrawGirderChannelsFADE(const CKmPoint3d& origin, CKmPoint3d& below);
    // "C-C" at the origin; false when the detail refused its record.
    bool DrawGirderChannelsSect(const CKmPoint3d& origin);

    // ---------- details ----------
    bool DrawRabbetSkeleton(const CKmPoint3d& origin);
    bool DrawNoRabbetSkeleton(const CKmPoint3d& origin);
    bool DrawSupportSteelFabric(const CKmPoint3d& titlePoint);

    // Hoop widths (in skeleton spaces) of the zone's stirrups, narrowest
    // first, each once; one width 0 when the skeletons cannot be shared out.
    static CArray<int, int> HoopWidths(int legs, int skeletons);

    CKxProjectContour m_projContour;
    CKxProjectSteel m_projSteel;
    CKrBoxSection m_boxSection;
    int m_iContourIndex = 0;
    CKxSteelMarkTable m_SteelMark;

    // Cantilever thickening: lowered tips [0], [1], thickening lines on the
    // web faces [2], [3], lowered chamfer points [4], [5].
    CKmPoint3d m_ptCellOutline[6];
    // Rabbet line: TL, crown, TR lowered by the rabbet depth.
    CKmPoint3d m_ptTopLine[3];
    // One bottom-centre point per manhole, and four outline points per
    // manhole, bottom to top, left and right halves.
    CKmPointArray m_arrChannelPoint;
    CKmPoint3d m_ptChannelLeft[4 * kMaxChannels];
    CKmPoint3d m_ptChannelRight[4 * kMaxChannels];
    // Point bars of the manhole detail: per row along a chamfer, along the
    // width and along the height (the bars drawn).
    int m_iChannelSectBarCount = 0;
    int m_iChannelWidthSpaceCount = 0;
    int m_iChannelHeightSpaceCount = 0;
    // Left ends of the side bars and fill bars, one x, ascending y.
    CKmPointArray m_arrSideBarPoint;
    // Top main bar: left end, crown point, right end.
    CKmPoint3d m_ptRabbetTop[3];
    // Top strengthening layers: left ends, crown points, right ends.
    CKmPointArray m_arrRabbetTopBar[3];
    // Main hoop K, L, N, O, M, P: bottom ends, leg tops, hook ends.
    CKmPoint3d m_ptRabbetBot[6];
    // Bottom strengthening layers: left ends, right ends.
    CKmPointArray m_arrRabbetBotBar[2];
    CKmPoint3d m_ptBottomCenter;
    CKmPointArray m_arrSupportCenter;
    CArray<CKmInterzone, CKmInterzone> m_arrDenseZone;

    int m_iStirrupCount = 0;
    // Stirrups cut by a manhole, and the heights of their upper and lower
    // pieces on the facade (zero or less: no piece).
    int m_iStirrupCutCount = 0;
    std::vector<double> m_StirrupUps;
    std::vector<double> m_StirrupLows;
    double m_dStirrupMax = 0.0;
    double m_dStirrupMin = 0.0;
    double m_dSideMax = 0.0;
    double m_dSideMin = 0.0;
    double m_dSideCutMax = 0.0;
    double m_dSideCutMin = 0.0;
    int m_iSideCount = 0;
    // A bearing-mesh layer moved off its even spacing to keep clear of the beam's bars.
    bool m_bMeshLayersMoved = false;
    int m_iSideFillCount = 0;
    // Fill bars: left ends, crown points (two-slope deck), right ends.
    CKmPointArray m_arrSideFill[3];
    double m_dSideLowY = 0.0;
    int m_iRabbetHoopTypes = 0;
    int m_iNonRabbetHoopTypes = 0;
    int m_iNextSteelNum = 0;
    // Vertices of detail B's main hoop from the left end of its lowest top
    // strengthening layer.
    CKmVector3d m_vecMarkDir[6];
    // Section I-I: girder depth at the web, outline W0..W12, top skeleton
    // points, outer widths of the stirrups of each zone (one per stirrup, by
    // ascending width), left ends of the tie bars.
    double m_dWebSectHeight = 0.0;
    CKmPointArray m_arrWebSectOutline;
    CKmPointArray m_arrSkeletonPoint;
    CArray<double, double> m_dRabbetStirrupWidth;
    CArray<double, double> m_dNonRabbetStirrupWidth;
    CKmPointArray m_arrTensionPoint;
    // Section II-II: depth at the cut, outline B0..B12, shift from I-I.
    double m_dBoxSectHeight = 0.0;
    CKmPointArray m_arrBoxSectOutline;
    double m_dBoxSectShift = 0.0;
    // The bars and labels of the section being drawn (I-I, then II-II),
    // which its labels keep clear of.
    KxLabelRoom m_SectRoom;
    // Its labels alone.
    KxLabelRoom m_SectLabels;
    // The x of its stirrup legs, in order: the lanes between them.
    std::vector<double> m_SectLegs;
    // Its stirrup pieces' legs (left, right).
    std::vector<std::pair<double, double>> m_SectSpans;
    // Where a piece's leader keeps off its top: round the top layers' bars,
    // whose code's leader ends there.
    std::pair<double, double> m_SectKeepOff;
    // Where a label of the section with no free place among its bars is
    // written instead: in a row above the section, or in II-II's manhole.
    enum class LabelRow
    {
        Top,
        Manhole
    };
    // A piece (or the ties) such a label names: the point its leader runs
    // to from a row over it, where its own label was wanted and the places
    // it had there, and the point a leader from a row under it runs to.
    struct RowPiece
    {
        CKmPoint3d anchor;
        CKmPoint3d at;
        CKmPoint3d toward;
        std::vector<KxTextRect> candidates;
        CKmPoint3d foot;
    };
    // A label waiting for its row until the section is drawn whole: one
    // text for every piece of its mark, drawn for the first.
    struct RowLabel
    {
        CKdObjectId id;
        CString name;
        LabelRow row = LabelRow::Top;
        KxTextRect box; // where it was drawn
        std::vector<RowPiece> pieces;
    };
    std::vector<RowLabel> m_SectRowLabels;
    // The dimensions next over the section: I-I's chain, II-II's overall.
    CKdObjectIdArray m_idsSectOver;
    // The facade's bearing-mesh layer chain (its texts stand beside the web).
    CKdObjectIdArray m_idsMeshChain;
    // Title points of the two details and of the mesh (for the layout).
    CKmPoint3d m_ptSkeletonB;
    CKmPoint3d m_ptSkeletonA;
    CKmPoint3d m_ptFabric;
    // Title points of I-I, II-II, the manhole detail's elevation and C-C.
    CKmPoint3d m_ptWebSect;
    // Reference points of the schedule and of the quantity table.
    CKmPoint3d m_ptDetailTable;
    CKmPoint3d m_ptTotalTable;
    CKmPoint3d m_ptBoxSect;
    CKmPoint3d m_ptChannelFade;
    CKmPoint3d m_ptChannelSect;

private:
    double Scale() const { return m_dViewScale[2]; }
    const CKxProjectContour& Contour() const override { return m_projContour; }
    CKxProjectContour& Contour() override { return m_projContour; }
    int RigidIndex() const override { return m_iContourIndex; }
    int ChannelCount() const;
    CString Code(int slot) const;
    // Outer diameter (o) and diameter (d) of a slot's bar, drawing units.
    double OuterDiam(int slot) const;
    double Diam10(int slot) const;
    void Arrow(const CKmPoint3d& at, double rotation, int mirror) const;
    // Leader from s to a code circle beyond e, ending on the circle; the
    // circle's box.
    CKmExtents3d Bubble(const CKmPoint3d& s, const CKmPoint3d& e, int slot) const;
    // Vertical caption of single characters from `at` downwards, `pitch` apart.
    void Caption(const CString& text, CKmPoint3d at, bool dimStyle, double pitch = 4.0) const;
    // True where Caption's column of characters at `at` lies inside a manhole.
    bool CaptionInManhole(const CString& text, const CKmPoint3d& at) const;
    // The facade's centre-line caption under the soffit by the line's end
    // `lineEnd`, seated clear of what `room` holds.
    void CaptionUnderSoffit(const CString& text, const CKmPoint3d& lineEnd, KxLabelRoom& room);
    // The manhole that cuts a stirrup at x (inside its width widened by the
    // cover), -1 for none.
    int StirrupCut(double x) const;
    // A stirrup at x cut by manhole `cut`: its upper piece runs from the top
    // main bar `top` down to the manhole's cover `high`, its lower one from
    // the cover `low` down to the hoop's bottom `bottom`. A piece with no
    // height (a manhole reaching the top bar or the hoop's bottom) is none.
    struct CutStirrup
    {
        CKmPoint3d top;
        CKmPoint3d high;
        CKmPoint3d low;
        CKmPoint3d bottom;
        bool HasUpper() const;
        bool HasLower() const;
    };
    CutStirrup StirrupPieces(double x, int cut) const;
    // The cut stirrups' pieces with a height, of a zone whose top stands
    // `raise` over the facade's: how many, the lowest and the highest.
    struct PieceSpread
    {
        int count = 0;
        double lo = 0.0;
        double hi = 0.0;
    };
    static PieceSpread Spread(const std::vector<double>& heights, double raise);
    // The cut stirrups' pieces that no stirrup of a zone has are no marks;
    // the others of each width group take the letters a, b, c in turn.
    void KeepCutPieceMarks();
    // Side row at y lies in the first manhole's band.
    bool InChannelBand(double y) const;
    // x where a split row at y leaves manhole j on its left (right false)
    // or right side: the side, or the chamfer line it meets.
    double ChannelSideX(int j, double y, bool right) const;
    // Numbers the hoop slots of a zone from base; returns the next number.
    int NumberHoops(int base, int legs, int skeletons, int& types, int n);
    void DrawSkeleton(const CKmPoint3d& origin, bool rabbet);
    // Metres per drawing unit.
    double Metres() const;
    // A main hoop's detail through v (M, N, K, L, O, P) with its segment
    // texts and its leader from `leader`.
    void DrawHoopDetail(int slot, const CKmPoint3d (&v)[6], const CKmPoint3d& leader);
    // The main hoops' details over the structure (1 at the drawing scale).
    double m_dDetailShrink = 1.0;
    // Hoop slots: sides and counts per width group.
    void SetHoopLenCount();
    // A bar-detail segment text in "分长单位" with "分段精度".
    CString PartText(double metres) const;
    // "lo~hi" in part texts; one text where both read alike.
    CString RangeText(double lo, double hi) const;
    // A drawn length in centimetres as a chain prints it.
    // Replacement texts of a horizontal chain's spans: one decimal for a span with no
    // short exact value, rounded so that the spans add up to the overall;
    // empty for the others.
    CStringArray ChainTexts(const CKmPointArray& chain) const;
    // The overall's text: empty for whole centimetres (the dimension prints
    // its measure), else its decimals (one where it has no short exact value).
    CString OverallText(double length) const;
    // A chain drawn with ChainTexts' texts.
    void ExactChain(const CKmPointArray& points, CKdEnum::DimMode mode, double a, double b) const;
    CString Centimetres(double length) const;
    // Point-bar radius of the configuration.
    double DotRadius() const;
    void Rect(double x1, double y1, double x2, double y2) const;
    // Bar spans (first and last index, plus offset) of `legs` stirrups over
    // `bars` skeletons.
    void StirrupSpans(int legs, int bars, int offset, CArray<int, int>& from, CArray<int, int>& to) const;
    // I-I's top skeleton row in the rabbet zone, under the rabbet floor.
    double RabbetTopRow() const;
    // How much higher than that the outer group stands; a section's top bar
    // by its index among the top skeleton points; a stirrup slot's pieces.
    double OuterRise() const;
    double TopRise(int bar) const;
    double StirrupRise(int slot) const;
    void DrawSkeletonRows(double left, double right, double top, double bottom, double shift) const;
    // The centres of the skeleton's end-on bars DrawSkeletonRows draws.
    CKmPointArray SkeletonRowDots(double left, double right, double top, double bottom, double shift) const;
    // I-I's ties: their left ends.
    CKmPointArray TieStarts() const;
    // Into m_SectRoom, a section's bars: the skeleton's end-on bars, the
    // side bars' (those between `low` and `high` on both faces), the ties
    // from `ties` to `tieEnd` with their erection bars; `shift` from I-I.
    void AddSectionBars(const CKmPointArray& skeleton, const CKmPointArray& side, double low, double high,
                        const CKmPointArray& ties, double tieEnd, double shift);
    // Labels a stirrup piece (legs `l` and `rr`, lo..hi) along its left leg
    // from `at`: beside that leg, else its right one, the nearer to `at` the
    // sooner, else in another lane between the legs inside the piece, clear
    // of the section's bars and labels; where none is clear, on a leader
    // from `row` to the piece's top (one label for the pieces of a mark).
    void LabelLeg(const CString& name, const CKmPoint3d& at, double l, double rr, double lo, double hi, LabelRow row);
    // The places of a piece's label drawn at `place`, in that order.
    std::vector<KxTextRect> LegLabelCandidates(const KxTextRect& place, double l, double rr, double lo,
                                               double hi) const;
    // The middle of the longest stretch of the piece l..rr no other piece
    // of the section covers, off m_SectKeepOff: where a leader names it
    // alone.
    double PieceAnchorX(double l, double rr) const;
    // Writes the labels waiting for `row` side by side, horizontal, between
    // `bottom` and `top` and within lo..hi but off skipLo..skipHi, each over
    // its pieces where the others leave it room, with a leader down to each
    // piece (up to each piece's foot for a row `under` the section); false,
    // with nothing moved, where they do not fit.
    bool SeatRowLabels(LabelRow row, double lo, double hi, double bottom, double top, double skipLo, double skipHi,
                       bool under = false);
    // The label of a row that found no room, seated among the labels alone.
    void SeatWithoutRow(const RowLabel& label);
    // Keeps the leaders off the top layers' bars of the section `shift`
    // from I-I.
    void KeepLeadersOffTopLayers(double shift);
    // Seats the labels waiting for the rows of the section drawn last (its
    // outline, `shift` from I-I, `over` the dimensions next over it); a
    // label that finds no room in its row takes its place among the bars'
    // labels as before and is reported.
    void SeatSectRows(const CKmPointArray& outline, double shift, const CKdObjectIdArray& over);
    // Seats a label of the section at the first of `candidates` clear of its
    // bars and labels, else the first clear of its labels.
    void SeatSectLabel(const CKdObjectId& id, const CString& name, const std::vector<KxTextRect>& candidates);
    // Seats the ties' label along the ties (`ties` their left ends, `end`
    // their right), the top tie first, at its place's fraction first; where
    // none is clear, on a leader from `row` to the top tie.
    void SeatTieLabel(const CKdObjectId& id, const CString& name, const CKmPointArray& ties, double end,
                      double fraction, LabelRow row);
    // x of the three erection bars on a tie: mid rabbet group, junction,
    // mid outer group.
    void ErectionXs(double shift, double xs[3]) const;
    // The leaders of a tie's erection bars at `xs` (tie at `ty`): the line
    // out to their code at `circleX` first, then one from each bar to it.
    std::vector<std::pair<CKmPoint3d, CKmPoint3d>> ErectionLeaders(const double xs[3], double ty, double circleX) const;
    void ErectionRow(const double xs[3], double ty, double circleX, int slot) const;
    void DrawSkeletonStrips(double shift, double topY, double bottomY) const;
    // A bar spacing (drawing units) as the chains print it: itself when it
    // shows exactly in up to three decimals of a centimetre, else rounded to
    // two (95.125 in nine: 10.57, the last space taking the 10.565 left).
    double PrintedSpacing(double spacing) const;
    // Runs of equal spans joined into one part printing "8X10.57", every
    // part with the decimals it needs; a run whose last space takes what its
    // printed spacing leaves (10.565 after eight of 10.57) is one part
    // printing its length, "9X10.57=95.125"; `texts` gets one text per part.
    void JoinRuns(CKmPointArray& chain, CStringArray& texts) const;
    // A vertical chain without spans too short for their texts; a short
    // span of the side bars' spacing kept, with `loneSpacing` even alone.
    CKmPointArray ThinChain(const CKmPointArray& chain, bool loneSpacing = true) const;
    // The outer top layers' label of a section (outline, x shift from I-I).
    void LabelTopLayers(const CKmPointArray& outline, double shift) const;
    // II-II: the manhole with its cover, bottom and top.
    double ManholeBandLow() const;
    double ManholeBandHigh() const;
    // II-II: the cut leaves the stirrups a piece over the manhole's band
    // (under the top skeleton row, the pieces standing `rise` over the
    // rabbet zone's), under it (over the bottom cover).
    bool BoxSectHasUpper(double rise) const;
    bool BoxSectHasLower() const;
};

GIRDERPLOT_END_NAMESPACE

#pragma once
// Reinforcement sheets of the diaphragms of the hollow zero block (types
// stored 0, 2 and 3: two side walls with a void over the pier axis), four
// pages one row below the zero-block sheets: page 1 the section E—E with the
// bearing pads and meshes, page 2 the facades A-A and (with manholes) B-B,
// pages 3 and 4 the plans, the manhole and mesh details, the bar details and
// tables (these come later), the notes on pages 1, 2 and 4.
//
// Scales: m_dViewScale[0] the facades, [1] the plans, [2] the section E—E.
// The driver hands over the contour and rebar settings in metres; E—E is
// drawn at 1000 / [2] units per metre, everything after it at 1000 / [0].
#include "CKxBearingMesh.h"
#include "CKxDiaphragmPlan.h"
#include "CKxDiaphragmSection.h"
#include "CKxManholeDetail.h"
#include "CKxDiaphragmSheet.h"
#include "CKxSteelMarkTable.h"
#include "KxLabelRoom.h"
#include "KxPlotBuild.h"

#include "CKrBoxSection.h"
#include "CKxProjectContour.h"
#include "CKxProjectSteel.h"

#include "CArray.h"
#include "CKmPoint3d.h"
#include "CString.h"

#include <array>
#include <limits>
#include <memory>
#include <vector>

class CKxTrigidContour;

GIRDERPLOT_BEGIN_NAMESPACE

class CKxDrawZeroDiaphragm1 : public CKxDiaphragmSheet
{
public:
    static constexpr int kMaxCells = CKxDiaphragmSection::kMaxCells;
    // Mark slots.
    enum Slot
    {
        SlotVert = 0,       // N1 full-height vertical bars
        SlotVertLower = 1,  // N1a below a manhole
        SlotVertUpper = 2,  // N1b above a manhole
        SlotTrans = 3,      // N2 full-width transverse bars
        SlotTransSide = 4,  // N2a between an outer web and a manhole
        SlotTopChop = 5,    // top chamfer bars
        SlotTopChopDot = 6, // transverse bars in the top chamfer zone
        SlotBotChop = 7,    // bottom chamfer bars
        SlotBotChopDot = 8, // transverse bars in the bottom chamfer zone
        SlotPlanChop = 9,   // bottom chamfer bars of the plan
        SlotPlanChopDot = 10,
        SlotAux = 11,      // erection bars
        SlotHoleSide = 12, // manhole bars: beside, above and below, diagonal, ties
        SlotHoleTie = 15,
        SlotTransMiddle = 16, // N2b between two manholes
        SlotMesh = 17,        // bearing support mesh
    };

    // All three scales 50.
    CKxDrawZeroDiaphragm1();
    ~CKxDrawZeroDiaphragm1() override;
    CKxDrawZeroDiaphragm1(const CKxDrawZeroDiaphragm1&) = delete;
    CKxDrawZeroDiaphragm1& operator=(const CKxDrawZeroDiaphragm1&) = delete;

    static std::unique_ptr<CKxDrawZeroDiaphragm1> CreateObject();

    // The four pages with page 1's frame at the origin. False with one
    // command-line line and nothing drawn for a cell count outside 1 to 10,
    // a scale that is not positive, or a spacing a walk steps by or a count
    // divides by that is not positive.
    bool DrawWorking(const CKmPoint3d& origin);

    // The views, title at the point: E—E, A-A, B-B. Always 1.
    int DrawSection(const CKmPoint3d& pt);
    int DrawOuterSectFacade(const CKmPoint3d& pt);
    int DrawInnerSectFacade(const CKmPoint3d& pt);
    // The plans, title at the point: 半C-C (半B-B without manholes), 半D-D.
    int DrawBottomPlan(const CKmPoint3d& pt);
    int DrawChannelPlan(const CKmPoint3d& pt);

    // Both section numbers: segments + 6, less and plus m_iSectIndex.
    void GetTranSectNum(int& first, int& second) const;

    // ---------- marks ----------
    bool InitSteelMark();
    virtual bool SetSteelNum();
    // Counts, lengths and the shortest and longest (m_dParam[0], [1]) from
    // what the views recorded, in the units of each view.
    virtual void SetSteelLenCount();
    // Slots 9 and 10 (count of slot 9 given), slot 17; the manhole's
    // diagonal bar running e past the bars it crosses (0 without chamfers).
    void SetPlanChopCounts(int count);
    void SetMeshCount();
    // E—E's vertical bars in a manhole's band (its cover included); 0
    // without manholes.
    int VertBarsInHoles() const;
    // The slot's count and the range of the E—E levels whose start lies
    // strictly between y1 and y0 (0 without such a level).
    void SetLevelRange(int slot, int count, double y1, double y0);
    // The erection bars: facade rows times plan columns less those in the
    // manholes, on each wall, across the wall's width.
    void SetAuxCount(double width);
    // The manhole bars of n rows through each wall, the ties `tie` long.
    void SetManholeCounts(int n, double tie);
    double ManholeDiagonal(double e) const;
    // Length texts, line lengths, sketch widths and cut lengths in metres.
    bool SetAllSteelPara();
    // The eight notes; flag 0 wraps them at 4 lines per column.
    CStringArray NoteLines() const;
    void DrawNoteDim(const CKmPoint3d& pt, int flag);

    // ---------- E—E ----------
    // Box-section data of E—E's outline: the section its title numbers.
    void SectionOutlineData(CKrBoxSectionData& data) const;
    // E—E's bars with this sheet's settings (the zero block's rules).
    CKxDiaphragmSection SectionBars() const;
    int DrawSectionOuter(const CKmPoint3d& pt);
    int AnalyseChannels(CKmPoint3d left[][4], CKmPoint3d right[][4]);
    int AnalyseBoxCenterLine(CKmPointArray& centres) const;
    int AnalyseBoxInnerSteelNum(int counts[kMaxCells], double widths[kMaxCells]) const;
    int DrawSectionVertSteel();
    int DrawSectionTransSteel();
    void GetSupportCenter();
    void DrawFabricFADE();
    int DimSect();

    // ---------- facades ----------
    // The outline F0 .. F16 (F0 .. F10 for the solid wall) with the manhole
    // of B-B, O the view's top centre.
    int DrawFacadeOuterFrame(const CKmPoint3d& O);
    virtual int DrawOuterSectVertSteel();
    int DrawOuterSectTransSteel() override;
    // The facade's chamfer bars, each by its two ends: the hollow block's
    // zero-block-side top, block-1-side top, zero-block-side bottom and
    // block-1-side bottom; the solid wall's block-1-side top and bottom.
    void AnalyseChopLine(CKmPointArray& pts) const;
    // Which of those four chamfer bars the project gives.
    std::array<bool, 4> ChopBarsGiven() const;
    int DrawOuterSectChopLine() override;
    int DrawOuterSectChopPoint() override;
    // The facade's rows of end-on chamfer bars and how their code is drawn.
    struct ChamferRow
    {
        CKmPointArray bars;
        double offset = 0.0;
        int slot = 0;
    };
    std::vector<ChamferRow> ChamferRows() const;
    // The chamfer bars' lines and their rows' codes (common line, stem, circle).
    KxLabelRoom ChamferRoom() const;
    // Where LabelRow(row, a, b) draws: the common line, the stem's foot on
    // it and the circle's centre.
    struct RowCode
    {
        CKmPoint3d lineStart;
        CKmPoint3d lineEnd;
        CKmPoint3d foot;
        CKmPoint3d centre;
    };
    static RowCode RowCodeAt(const CKmPointArray& row, double a, double b);
    // What LabelRow(row, a, b) draws (leaders, common line, stem, circle) into `room`.
    void AddRowCode(KxLabelRoom& room, const CKmPointArray& row, double a, double b) const;
    // LabelRow, the circle stepped further out, then slid along the row,
    // where it or its leader would meet the chamfer bars or their codes.
    void LabelRowClearOfChamfers(const CKmPointArray& row, double a, double b, int slot,
                                 const KxLabelRoom& chamfers) const;
    int DrawOuterSectAuxiliary() override;
    int DimOuterSect() override;
    void DrawSymbol();
    virtual int DrawInnerSectVertSteel();
    int DrawInnerSectTransSteel() override;
    int DrawInnerSectAuxiliary() override;
    int DimInnerSect() override;
    // B-B's depth chain at xl: the bar ends and levels below and above the
    // manhole (bottom, top), its bottom and top.
    void DimLevelsAroundHole(double xl, double bottom, double top);
    // The facade's width over its bars or covers at the top, the bottom,
    // the depth; `o` off the outline (A-A and B-B alike).
    void DimFacadeFrame(double o);
    // The erection bars across the wall; with `hole` none in B-B's manhole,
    // their code's circle clear of the lower legs' code leader.
    int DrawFacadeAuxiliary(bool hole);
    // B-B's height of the lower legs' code leader across the wall.
    double LowerLegLabelY() const;
    // Their heights: from below the last level but one down to the wall's
    // floors, with `hole` none inside the manhole (z0, z1); none before the
    // facade is drawn.
    CArray<double, double> FacadeAuxHeights(bool hole, double z0, double z1) const;

    // ---------- plans ----------
    // The ends of the zero-block-side (0, 1) and block-1-side (2, 3)
    // chamfer bars of each web face.
    using ChopBars = std::vector<std::array<CKmPoint3d, 4>>;
    // Widths between the webs (cells + 2 entries, plan units); false
    // without a cell.
    bool CaculateBWebSpace(std::vector<double>& space) const;
    int DrawBPlanOuterFrame(const CKmPoint3d& origin);
    int DrawBPlanVertSteel();
    int DrawBPlanTransSteel();
    void AnalyseBPlanChopLine(ChopBars& bot, ChopBars& top) const;
    int DrawPlanChopLine();
    struct AuxRows;
    // The chamfer rows' codes keep clear of the erection bars' code `aux`,
    // drawn after them, and of one another's leaders, lines and circles.
    int DrawPlanChopPoint(const AuxRows& aux);
    // The erection bars' rows across the wall of 半C-C (channel: 半D-D, its
    // rows off the manholes) and their code's leader, from a row up the
    // wall's middle (an arrow on each row) to the circle over the plan.
    struct AuxRows
    {
        double xa = 0.0, xb = 0.0;
        std::vector<double> ys;
        CKmPoint3d from, centre;
    };
    AuxRows PlanAuxRows(bool channel) const;
    int DrawBPlanAuxiliary();
    int DimBPlan();
    int DrawChannelPlanVertSteel();
    int DrawChannelPlanTransSteel();
    // 0 when no erection bar lies outside the manholes (nothing drawn).
    int DrawChannelPlanAuxiliary();
    int DimChannelPlan();
    // Plan ordinate of an abscissa of E—E: from the side web's outer face.
    double PlanY(double x) const;
    // E—E lengths to plan units.
    double SectionToPlan() const;
    // Plan abscissa of a facade bar: its distance from the pier axis.
    double PlanX(const CKmPoint3d& bar) const;
    // The dimension and chain along the bridge below the plan at y.
    void DimPlanAlong(double y);
    // Plan abscissas of the vertical bars: the hollow wall's two faces at
    // the cover, or the solid wall's bars along the bridge (none when the
    // facade drew none); the transverse bars beside them.
    std::vector<double> PlanBarColumns() const;
    std::vector<double> PlanTransColumns() const;

    // ---------- details and tables ----------
    // The manhole detail "人洞加强钢筋构造" (title at the point) and its
    // counters; the bearing mesh plan "支座钢筋网".
    CKxManholeDetail::Record ManholeRecord() const;
    int DrawGirderChannels(const CKmPoint3d& pt);
    void ManholeCounters();
    CKxBearingMesh::Record MeshRecord() const;
    int DrawSupportSteelFabric(const CKmPoint3d& pt);
    // Bar details: column 1 below the plans of page 3, columns 2 and 3 from
    // P on page 4; O the sheet origin.
    virtual bool DrawAllSteel(const CKmPoint3d& P, double, const CKmPoint3d& O);
    // The slot's bar detail at `at` when the mark exists, `at` then moved
    // down by step.
    void DrawDetailStep(int slot, CKmPoint3d& at, double step, double scale);
    // A straight bar's detail drawn as `ids`: where its label's code circle
    // comes to the bar's outline (an end hook), the label (leader, texts,
    // circle: what stands right of its leader's foot at three quarters of
    // the bar) steps back along the bar until the circle keeps the labels'
    // gap from the outline, at most a quarter of the bar.
    void KeepDetailCodeOffItsBar(const CKdObjectIdArray& ids) const;
    // The bar details in three columns: column 1 from C down by r1, column 2
    // from D down by the page's row pitch, column 3 0.4 W - W/6 right of it.
    // Without manholes the mesh comes below the erection bars in column 3,
    // or with `meshBesideChops` level with the end of column 2.
    void DrawDetailColumns(CKmPoint3d C, double r1, CKmPoint3d D, bool meshBesideChops);
    // Top of the bar details' first column: left of and below corner 2 of
    // the plans' frame (else `fallback`), under the bearing mesh when drawn.
    CKmPoint3d DetailColumnTop(const CKmPoint3d& fallback) const;
    bool DrawDiaphragmDetailTable(const CKmPoint3d& anchor, double);
    bool DrawDiaphragmTotalTable(const CKmPoint3d& anchor, double);

    // The refusal before anything is drawn: false with one command-line line.
    bool CheckDrawable() const;
    // Chamfer bars' anchorage in facade units.
    double ChopAnchor(int slot) const;
    // Facade height of a level of E—E.
    double FacadeY(const CKmPoint3d& level) const;

    CKxProjectContour m_Contour;
    CKxProjectSteel m_Steel;
    CKrBoxSection m_boxSection;
    int m_iPierIndex = 0;
    int m_iSectIndex = 0;
    CKxSteelMarkTable m_SteelMark;
    double m_dManholeBottomOffset = 0.0;
    // E—E: top end of every vertical bar; both ends of every level by rising y.
    CKmPointArray m_ptSectVertBar;
    CKmPointArray m_ptTransBarStart;
    CKmPointArray m_ptTransBarEnd;
    // F0 .. F16 of the facade drawn last (F0 .. F10 for the solid wall).
    CKmPointArray m_ptFacadeFrame;
    // The solid wall's vertical bars along the bridge in the facade drawn
    // last (their tops); empty for the hollow block.
    CKmPointArray m_ptFacadeVertBar;
    int m_iFacadeChopCount1 = 0;
    int m_iFacadeChopCount2 = 0;
    CKmPointArray m_ptSupportCenter;
    // The last plan drawn: P0 .. P3, its web faces towards the centre line
    // (side web first) and those towards the side web.
    CKmPointArray m_ptPlanFrame;
    std::vector<CKxDiaphragmPlan::Face> m_ptPlanGridB;
    std::vector<CKxDiaphragmPlan::Face> m_ptPlanGridA;
    // Four times the chamfer dots of the last plan.
    int m_iPlanChopCount = 0;
    // The current plan's wall-face codes: the chamfer bars' labels keep
    // clear of them.
    KxLabelRoom m_PlanWallCodes;
    // The current plan's title and scale: the chamfer rows' codes keep off
    // them.
    CKdObjectIdArray m_idsPlanTitle;
    // 半D-D's chain along the web face, which its half width stands outside.
    CKdObjectIdArray m_idsPlanFaceChain;
    // Manhole detail: dots along a chamfer, the top edge, a side edge.
    int m_iManholeBarCount1 = 0;
    int m_iManholeBarCount2 = 0;
    int m_iManholeBarCount3 = 0;
    // E—E statistics: longest and shortest full, lower and upper vertical
    // bar; full-width transverse bars; pieces beside [0] and between [1]
    // the manholes.
    double m_dVertBarLen[3][2] = {};
    int m_iTransBarCount1 = 0;
    double m_dTransBarLen1[2] = {};
    int m_iTransBarCount2 = 0;
    double m_dTransBarLen2[2][2] = {};

protected:
    // The solid diaphragm of zero-block type two (CKxDrawZeroDiaphragm2):
    // one wall from the pier axis to B/2, only its block-1-side chamfers.
    explicit CKxDrawZeroDiaphragm1(bool solid);
    // The zero-block-side chamfers of the bottom slab in plan (none for the
    // solid diaphragm) and the block-1 side's.
    CKxDiaphragmPlan::Chamfer PlanInChop() const;
    CKxDiaphragmPlan::Chamfer PlanOutChop() const;
    // The facade's walls after F0 .. F4: the zero-block side's (hollow
    // block only) and the block-1 side's, six points each.
    void AddFacadeWalls(const CKxTrigidContour& law, std::vector<CKmPoint3d>& F) const;
    // The ends of the manhole's bottom edge in the facade.
    void FacadeHoleBottom(CKmPoint3d& a, CKmPoint3d& b) const;
    // Count, mean length and the shortest and longest (m_dParam[0], [1]).
    static void SetRange(CKdSteelMark* mark, int count, double shortest, double longest);
    static void SetSingle(CKdSteelMark* mark, int count, double length);
    CString Code(int slot) const { return m_SteelMark.Code(slot); }
    void Arrow(const CKmPoint3d& p, double rotation, int mirror) const;
    // A row of end-on bars labelled as one group (nothing under two bars).
    void LabelRow(const CKmPointArray& row, double a, double b, int slot) const;
    // Plan rows of end-on bars per column: the hollow wall labels both
    // faces, the solid wall its face (the last column). The codes join
    // m_PlanWallCodes.
    void LabelColumns(const std::vector<CKmPointArray>& cols, int slot);
    // The label of the plan's transverse bars at the columns xs.
    void LabelPlanTrans(const std::vector<double>& xs, int slot);
    // The texts of `chain` (a horizontal chain's dimensions) that meet one
    // of the code circles `codes`, or that a part's extension line runs
    // through, are seated anew clear of them, of the chain's other texts
    // and extension lines and of the `overall` over it
    // (KxLabelRoom::SeatDimText).
    void SeatChainTextsOffCodes(const CKdObjectIdArray& chain, const CKdObjectId& overall,
                                const std::vector<KxCircle>& codes) const;
    // A chain of dimensions as the style prints it, a text that meets one
    // before it stepped aside; where its rounded parts would not add up to
    // `whole` (below 0: the chain's printed length), the parts that round
    // print one decimal more (KxChainDimension). Its dimensions into `ids`
    // when given.
    void ChainDim(const CKmPointArray& chain, CKdEnum::DimMode mode, double gap, double distance,
                  double whole = -1.0, CKdObjectIdArray* ids = nullptr) const;
    const bool m_bSolid = false;
    // The factor the project copies were last scaled by (1 in metres).
    double m_dFactor = 1.0;
    // The cuts drawn across E—E, whose ends its depth chains push out.
    struct SectionCut
    {
        CKdObjectIdArray ids;
        CKmPoint3d a, b;
    };
    std::vector<SectionCut> m_SectionCuts;
    // The bottom of the pages' drawing area (the manhole detail ends above it).
    double m_dPageBottom = -std::numeric_limits<double>::infinity();

protected:
    const CKxProjectContour& Contour() const override { return m_Contour; }
    CKxProjectContour& Contour() override { return m_Contour; }
    int RigidIndex() const override { return m_iPierIndex; }

private:
    // Height of the manholes' bottom above the girder bottom (E—E units).
    double m_dHoleLift = 0.0;
};

GIRDERPLOT_END_NAMESPACE

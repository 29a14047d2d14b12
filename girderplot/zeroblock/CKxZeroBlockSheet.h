#pragma once
// What the reinforcement sheets of every zero block (pier-top segment) share:
// the project copies, the cross-section D—D drawn by the section engine,
// the outer longitudinal section A-A, the 100 mark slots (0 to 44 used), the
// schedule, the quantity table with the outer-face mesh and the concrete,
// and the notes, on the segment sheets' base (its project copies, section
// engine, mark table and closed-bottom switch). A variant adds its inner
// section, plan, check hole, page layout and bar details.
//
// Scales: m_dViewScale[0] the facades, [1] the plan, [2] the section D—D.
// The project copies arrive in metres; after D—D the variant scales
// m_Contour and m_Steel to facade units (1000 / [0]); m_ContourOrigin stays
// in metres.
#include "CKxRebarSheet.h"
#include "KxDrawnMark.h"
#include "KxPlotBuild.h"
#include "KxPlotConstants.h"

#include "CKxProjectContour.h"

#include "CArray.h"
#include "CKmPoint3d.h"
#include "CString.h"

#include <functional>
#include <initializer_list>
#include <limits>
#include <vector>

class CKrBoxSectionData;

GIRDERPLOT_BEGIN_NAMESPACE

class KxLabelRoom;

class CKxZeroBlockSheet : public CKxRebarSheet
{
public:
    // Slots beyond the box-section set (0 to 30).
    enum Slot
    {
        SlotHoleRing = 31,        // S+6, check-hole rings
        SlotHoleVertical = 32,    // S+7
        SlotHoleRadial = 33,      // S+8
        SlotSegStirrupLeft = 34,  // S+1, stirrups of the first segment's drawn part
        SlotSegStirrupRight = 35, // S+1 a
        SlotSegStirrupMid = 35,   // middle web j (1 to 9) in SlotSegStirrupMid + j
    };
    static constexpr int kMaxMidWebs = 9;
    // The leader of a bent bar's label (drawing units): long enough to clear
    // the texts of the bar's segments beside it.
    static constexpr double kBentLeader = 16.0;

    // All three scales 50.
    CKxZeroBlockSheet();
    ~CKxZeroBlockSheet() override;

    // A scale that is not positive or a zero block the sheets cannot show:
    // false with one command-line line.
    bool CheckDrawable() const override;
    // The project values the sheets cannot show, or "" (metres).
    CString Refusal() const;
    // Whether every cell keeps a clear width between the zero block's webs.
    bool CellsClearOfWebs() const;

    // Both numbers of D—D: segments of the pier's contour + 6, minus and plus
    // m_iSectOffset.
    void GetTranSectNum(int& first, int& second) const;
    // The title "D—D（n#截面）" at p, the section 40 below it and the cut
    // symbols A, B, C; leaves the engine rescaled to the facade scale. False
    // when the engine fails.
    bool DrawSection(const CKmPoint3d& p);
    // The section scale asked for, or, where D—D would be wider than the
    // page or leave no room for the notes under it, the largest common
    // scale at which it fits (DrawSection draws at it; its title says so).
    double FittedSectionScale() const;
    bool DrawSectionView(const CKmPoint3d& titlePoint) override { return DrawSection(titlePoint); }
    // The zero block's cross-section record (metres).
    void SectionData(const CKxProjectContour& contour, CKrBoxSectionData& data) const;
    // One point per cell halfway between its inner faces (the engine's
    // analysed section). Always 1.
    int AnalyseBoxCenterLine(CKmPointArray& points) const override;

    // Marks of slots 0 to 44: kinds, grades, diameters, use; numbers and
    // letters. Always true.
    bool InitSteelMark() override;
    bool SetSteelNum() override;
    // Stirrup number S: 11 with closed bottom-slab bars, else 12.
    int StirrupNumber() const;
    // Slot 12 with closed bottom-slab bars (its bar is part of hoop 10), and
    // a mark without bars.
    bool LeftOutOfTables(int slot) const;
    // A mark in use with at least one bar (a mark without bars gets no
    // detail and no schedule row).
    bool HasBars(int slot) const;

    // Pages 0 to 2 and page 3's frame, as both zero-block sheets draw them:
    // D—D and the notes, A—A and the notes, B—B and the notes. False, with
    // nothing more drawn, when D—D fails; else `plan` is page 3's main view
    // point `planDrop` below the top of its drawing area.
    bool DrawSectionPages(const CKmPoint3d& origin, double planDrop, CKmPoint3d& plan);
    // A view's title at pt with the view's scale, and the dimension style of
    // that scale made current; returns the scale.
    double BeginView(const CKmPoint3d& pt, const wchar_t* name, int view);
    // A-A, the longitudinal section through the left web's outer face, title
    // at pt and its frame 30 below. Always 0.
    int DrawOuterSectFacade(const CKmPoint3d& pt);
    // B-B, the sheet's longitudinal section through the cells.
    virtual int DrawInnerSectFacade(const CKmPoint3d& pt) = 0;
    // Stirrup positions over half the zero block (after A-A's outline).
    int Analyse0StirrupNum() const;

    // The schedule "本梁段钢筋明细表" and the quantity table (bars, the
    // outer-face mesh, the concrete); always 1.
    int DrawZeroDetailTable(const CKmPoint3d& point, double unused);
    int DrawZeroTotalTable(const CKmPoint3d& point, double unused, CKmVector3d* size = nullptr);
    // Both tables on the page whose frame is at `page`, the schedule's title
    // at `at`: rows that would reach into the page's title strip continue on
    // the next pages (a frame each, one page pitch to the right, the title
    // "本梁段钢筋明细表（续）" at the same place). The quantity table stands
    // `quantityDrop` below `at` when the schedule fits and it fits there,
    // else below the schedule's last part, else in the first free place of
    // the sheet's pages (the schedule's first, back to the page at `firstPage`)
    // clear of what `sheet` marks as drawn, else at the top of a page of its
    // own. The number of pages added.
    int DrawZeroTables(const CKmPoint3d& page, const CKmPoint3d& at, double quantityDrop, const KxDrawnMark& sheet,
                       const CKmPoint3d& firstPage);
    // The quantity table's mesh and concrete rows.
    CKxSteelMarkTable::MaterialRows ZeroMaterialRows() const;
    // kg of the outer-face mesh of one zero block, bars of `diameter` mm at
    // `spacing` m both ways (after D—D and the scaling to facade units).
    double CaculateSteelProportion(int diameter, double spacing) const;
    // The mesh row's text "D%d@%0.0fcm钢筋网" of the project's mesh.
    CString MeshText() const;
    // Concrete of the zero block and the first segment's share, m³.
    double ConcreteVolume() const;
    // Zero blocks in the bridge: middle spans + 1.
    int WholeBridgeCount() const;

    // The eight notes; mode 0 wraps them at 4 lines per column. A block
    // that would end nearer than a note's height to `rightLimit` is moved
    // left to keep that clear.
    CStringArray NoteLines() const;
    void DrawNoteDim(const CKmPoint3d& point, int mode, double rightLimit = std::numeric_limits<double>::infinity());
    // How far DrawNoteDim's block reaches below its point: the title's gap
    // and the longer column's lines.
    double NoteDepth(int mode) const;

    // Length converted by view scale `view` to metres.
    double Metres(double units, int view) const { return units * m_dViewScale[view] / 1000.0; }
    // A length of m_Contour or m_Steel in metres, before or after their
    // scaling to facade units.
    double ProjectMetres(double value) const { return value / m_dProjectFactor; }
    // Multiplies m_Contour and m_Steel by 1000 / m_dViewScale[0] (once).
    void ScaleToFacade();

    // The project's contour, kept in metres.
    CKxProjectContour m_ContourOrigin;
    int m_iSectOffset = 0;
    double m_dInnerOffset = 0.0;
    // The factor m_Contour and m_Steel were multiplied by (1 in metres).
    double m_dProjectFactor = 1.0;

    // A-A: outline P0 .. P4, end-on top and bottom transverse bars.
    CKmPointArray m_OuterFramePts;
    CKmPointArray m_OuterTopBarPts;
    CKmPointArray m_OuterBotBarPts;
    // Longest and shortest first-segment stirrup of A-A, section units; the
    // maximum 0 and the minimum -1 when the segment has no stirrup.
    double m_dStirrupMaxLen = 0.0;
    double m_dStirrupMinLen = -1.0;
    // Offsets (b, c) of A-A's depth dimension at the segment end.
    double m_adOuterEndDepthDim[2] = {0.0, 9.0};
    // Plan stirrup lengths (zero block side, segment side, middle webs).
    double m_dPlanStirrupLen[4] = {0.0, 0.0, 0.0, 0.0};

    // Lengths and counts that every variant takes alike from A-A, B-B (its
    // soffit points F2 at the segment end and F3 at the zero block's end, its
    // bottom slab's top-layer bar line) and the plan's outline (points 2 and
    // 3 at the edge); the first segment's stirrup values. Slots 1, 8 and a
    // variant's own are left to the variant.
    void SetSharedLenCount(const CKmPoint3d& F2, const CKmPoint3d& F3, const CKmPointArray& bottomTop,
                           const CKmPointArray& planFrame);
    // Schedule shapes and texts.
    bool SetAllSteelPara();

protected:
    // One standard bar detail of the slot at the point at `scale` (0: the
    // section's), nothing for a missing or unused slot; `ids` receives what
    // it drew.
    void DrawDetail(int slot, const CKmPoint3d& at, CKdObjectIdArray* ids = nullptr, double scale = 0.0);
    // Stirrup hoops beside a facade from `at`, `pitch` apart: the two side
    // webs' slots, then midBase + 1 .. for the middle webs; at the section's
    // scale, the facade's when that is smaller. A row that would end right
    // of `rightLimit` moves left, not past `leftLimit`, and then closes up to
    // end there. Hoops too many to stand side by side between the limits
    // with their labels wrap into tiers, each tier's drawn as many times
    // smaller as there are tiers, so that the tiers stand as tall as one.
    // The width a hoop detail takes at `scale` with its side texts and
    // its label, as the row places it.
    double StirrupDetailWidth(int slot, double scale) const;
    // The scale at which `tiers` tiers of the slots' hoops, with their
    // texts, stand as tall as one tier at `scale`; 0 when they cannot.
    double StirrupTierScale(const std::vector<int>& slots, double scale, int tiers) const;
    // The height a tier's texts add over and under its hoops.
    double StirrupTierTexts() const;
    void DrawStirrupRow(CKmPoint3d at, int first, int second, int midBase, double pitch,
                        double leftLimit = -std::numeric_limits<double>::infinity(),
                        double rightLimit = std::numeric_limits<double>::infinity());
    // Bent details a column width c wide, their leaders' anchors returned:
    // the bar line P of B-B (3 points: four vertices, else six) centred on
    // `at`; the bottom bar's haunch (slots 3 and 6) along B-B's soffit chord
    // F3-F2, centred on `at`.
    CKmPoint3d DrawBend(int slot, const CKmPointArray& P, const CKmPoint3d& at, int up);
    CKmPoint3d DrawHaunch(int slot, const CKmPoint3d& F2, const CKmPoint3d& F3, const CKmPoint3d& at);
    // How far above `at` DrawHaunch's label reaches: its leader's rise from
    // the bar's middle (the haunch's drop below `at`) and its upper text.
    double HaunchLabelTop() const;
    // How far a bent detail's label reaches from its anchor: the leader's
    // rise and the texts or the code's circle, whichever stands farther.
    double BentLabelReach() const;
    // The polyline of a bent detail on the bar layer, a text along each
    // segment (`texts[k]` along V[k]-V[k+1], "" none) and the leader at
    // `anchor`.
    void DrawBentBar(int slot, const CKmPointArray& V, const CString* texts, const CKmPoint3d& anchor, int up);
    // A bar length in metres as the bar texts write it; "L或L+lap".
    CString BarLengthText(double metres) const;
    CString LapLengthText(double metres) const;
    static CKmPointArray Polyline(std::initializer_list<CKmPoint3d> points);
    // While set, the details and bent details draw nothing (their places
    // are still worked out): a column can be laid out before it is drawn.
    bool m_bDetailsDry = false;
    // Draws a column of details (`column` takes the step between rows and
    // returns the height it ends at) with the step closed up where that
    // height would come below `bottom`.
    void FitColumn(const std::function<double(double)>& column, double step, double bottom);
    // Bottom of the pages' drawing area (set by DrawWorking).
    double m_dPageBottom = -std::numeric_limits<double>::infinity();

    // Heights of the left web's face bars above its outer bottom corner
    // (the engine's list rescaled to facade units), bottom up; entry 0 is 0.
    CArray<double, double> WebBarHeights() const;
    // Of a facade (A-A or B-B, outline points 0 and 1 at the top), centred
    // W/4 + 2 margins right of its page's origin: where its page's drawing
    // area ends, and a little right of its depth dimensions at the joint.
    double FacadePageRight(const CKmPointArray& frame) const;
    double FacadeDimsRight(const CKmPointArray& frame) const;
    // A-A's steps.
    int DrawFacadeOuterFrame(const CKmPoint3d& origin);
    int DrawOuterSectLongitudinal();
    int DrawOuterSectTopPointBar();
    int DrawOuterSectBotPointBar();
    int DrawStirrup();
    int DrawOuterSectAuxiliary();
    int DimOuterSectFacade();
    // A-A's collectors of the bottom transverse bars (slot 12) and of the
    // erection bars (slot 30) with their ticks and codes; their circles join
    // `codes`.
    void DimOuterSectCollectors(const CArray<double, double>& h, double hTop, KxLabelRoom& codes);
    // The code of the end-on bottom bars `dots` on a collector d above the
    // soffit (flat to c3, then along the chord c3-c2), the code left of
    // `foot` (the soffit on the pier centre line), a tick to every dot.
    void DrawBottomCollector(const CKmPointArray& dots, const CKmPoint3d& c2, const CKmPoint3d& c3,
                             const CKmPoint3d& foot, double d, int slot);
    // y of the A-A soffit chord (through P2 and P3) at x.
    double ChordY(double x) const;
    // Code of a slot ("" when missing).
    CString Code(int slot) const { return m_SteelMark.Code(slot); }
    // One "KW-ARROW" at p.
    void Arrow(const CKmPoint3d& p, double rotation, bool mirror = false);
    // The plan's values in plan units: the factor from facade to plan
    // units, the zero block's and the first segment's lengths, the lap, the
    // side web's outer and inner covers and the middle webs', the stirrups',
    // erection bars' and transverse bars' spacings, and a face bar's centre
    // from the inner and the outer face past the stirrup.
    struct PlanSteel
    {
        double f = 1.0, L0 = 0.0, L1 = 0.0;
        double lap = 0.0, co = 0.0, ci = 0.0, cm = 0.0, st = 0.0, sa = 0.0, t = 0.0;
        double eIn = 0.0, eOut = 0.0;
    };
    PlanSteel PlanSteelValues() const;
    // A sheet's half plan 半C-C, its title W/5 left of pt, from its plan
    // values at the point `drop` under the title: outline, web-face bars,
    // stirrups, erection bars, then the dimensions at the plan's scale.
    template <class Sheet>
    static void DrawHalfPlan(Sheet& sheet, const CKmPoint3d& pt, double drop)
    {
        const CKmPoint3d title(pt.x - sheet.m_dFrameWidth / 5.0, pt.y, 0.0);
        const double scale = sheet.BeginView(title, L"半C-C", KxPlot::kPlanView);
        const auto v = sheet.PlanData(CKmPoint3d(title.x, pt.y - drop, 0.0));
        sheet.DrawPlanOuterFrame(v);
        sheet.DrawPlanLongitudinal(v);
        sheet.DrawPlanStirrup(v);
        sheet.DrawPlanAuxiliary(v);
        sheet.SetCurDimstyle(scale);
        sheet.DimPlan(v);
    }
    // A mark's outer diameter, 0 for a missing slot.
    double OutDiam(int slot) const;
    // B-B's lengths (facade units) and its corners from the title's
    // origin: [0] [1] the top at the pier axis and at the joint, [2] the
    // soffit at the joint, [3] at the zero block's end, [4] at the axis.
    struct InnerSpan
    {
        double L0 = 0.0, S1 = 0.0, H0 = 0.0, x1 = 0.0, H1 = 0.0, B = 0.0, tS = 0.0;
        CKmPoint3d corner[5];
    };
    InnerSpan InnerSpanAt(const CKmPoint3d& origin) const;
    // B-B's bar levels under a top at `top`: the top slab's top layer; the
    // top slab's bottom layer above its underside, the bottom slab's top
    // layer below its top face and its bottom layer above the soffit (the
    // bottom layer's labelled line `lift`, the drawn one `h`).
    struct InnerLevels
    {
        double yT = 0.0, dTb = 0.0, dBt = 0.0, lift = 0.0, h = 0.0;
    };
    InnerLevels InnerBarLevels(double top) const;
    // B-B's erection bars, `count` of them `spacing` apart from x0 +
    // spacing / 4: from the top slab's bottom-layer bar `top` up to the top
    // layer and from the bottom slab's top-layer bar `bottom` down to the
    // bottom layer, over `floorY` for the first `zero` of them (the zero
    // block), over soffit(x) beyond.
    void DrawInnerErectionBars(const CKmPointArray& top, const CKmPointArray& bottom, double x0, double spacing,
                               int count, int zero, const InnerLevels& levels, double floorY,
                               const std::function<double(double)>& soffit);
    // B-B's pier centre line and its dashed joint line.
    void DrawInnerSectAxes(const CKmPoint3d& pierTop, const CKmPoint3d& pierBottom, const CKmPoint3d& jointTop,
                           const CKmPoint3d& jointBottom);
    // B-B's chains along its top (lap lengths, transverse bars `topBars`)
    // and its soffit (zero block, first segment); `frame` B-B's corners.
    void DimInnerSectLengths(const CKmPointArray& frame, const CKmPointArray& topBars);
    // B-B's labels of the slabs' outer longitudinal layers and their end-on
    // bars, with the inner layers' codes (DrawInnerLayerCodes's points).
    struct InnerLayerEnds
    {
        CKmPoint3d top, bottom, topEnd, bottomEnd;
    };
    void DimInnerSectOuterLayers(const CKmPointArray& frame, const InnerLevels& v, const InnerLayerEnds& inner,
                                 const CKmPointArray& topBars, const CKmPointArray& bottomBars);
    // B-B's codes of the top slab's bottom layer (its bar at `top`) and the
    // bottom slab's top layer (at `bottom`, below `top`): facing each other
    // across the cell, or where it is too low for both, each past its bar's
    // end (`topEnd`, `bottomEnd`) on a leader along it.
    void DrawInnerLayerCodes(const CKmPoint3d& top, const CKmPoint3d& bottom, const CKmPoint3d& topEnd,
                             const CKmPoint3d& bottomEnd);
};

GIRDERPLOT_END_NAMESPACE

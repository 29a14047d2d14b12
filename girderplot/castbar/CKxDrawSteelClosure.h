#pragma once
// Reinforcement sheet set of one closure segment, the mid-span closure or
// the side-span closure (the side flag of DrawWorking), on two pages: page 1
// the cross section E—E with all its bars, the notes and the shapes of the
// numbered bars; page 2 the elevations A-A (outer web face) and B-B (through
// a cell), the bar schedule, the quantity table and the notes. The driver
// hands over the contour and rebar views in metres; E—E is drawn at
// 1000 / m_dViewScale[2] units per metre, after which the views are scaled to
// 1000 / m_dViewScale[0] (one unit one millimetre on paper) and the section
// engine's points rescaled to match.
#include "CKxRebarSheet.h"
#include "KxPlotBuild.h"

#include "CArray.h"
#include "CKmExtents3d.h"
#include "CKmPoint3d.h"

#include <memory>
#include <vector>

class CKxTrigidContour;

GIRDERPLOT_BEGIN_NAMESPACE

class CKxDrawSteelClosure : public CKxRebarSheet
{
public:
    CKxDrawSteelClosure();
    ~CKxDrawSteelClosure() override;

    static std::unique_ptr<CKxDrawSteelClosure> CreateObject();

    // The sheet set with page 1's frame at the origin, page 2 one page width
    // to the right. side: the side-span closure, else the mid-span closure.
    // False when the cross section fails (page 1's frame and title stay), and,
    // with one command-line line and nothing drawn, for a scale, transverse
    // bar spacing or erection-bar spacing that is not positive.
    bool DrawWorking(const CKmPoint3d& origin, bool side);

    // ---------- page 1 ----------
    // Title at p, the section 30 below it, cut symbols A to D; the engine is
    // left rescaled to the elevation scale. False when the engine fails.
    bool DrawSection(const CKmPoint3d& p, bool side);
    bool DrawSectionView(const CKmPoint3d& titlePoint) override { return DrawSection(titlePoint, m_Side); }
    // One point per cell whose x is halfway between the cell's inner faces
    // (section drawing). Always 1.
    int AnalyseBoxCenterLine(CKmPointArray& points) const override;
    // Section number of E—E: 5 for the side-span closure, 2 n + 7 for n
    // cantilever segments for the mid-span closure.
    int GetTranSectNum(bool side) const;

    // ---------- page 2 ----------
    // A-A (DrawFacadeOuter): the closure's width centred under the title,
    // standing on E—E's left web bar; B-B: A-A's outline moved down to B-B's
    // title.
    const CKmPointArray* FacadeOutline(const CKmPoint3d& titlePoint, bool outer) override;
    bool DrawFacadeFrame(const CKmPointArray& outline, bool outer) override;
    int DrawFacadeLongitudinal(bool outer) override;
    int DrawFacadeTransverse(bool outer) override;
    // Number of erection bars drawn: one per dot of A-A, two per column of B-B.
    int DrawFacadeAuxiliary(bool outer) override;
    // "半C-C" above "半D-D" with their titles and dimensions.
    int DrawPlan(const CKmPoint3d& origin);
    // Appends the outline (top-left, top-right, bottom-right, bottom-left)
    // with o at the top centre; the centre line W_t / 2 below the top.
    int DrawPlanOuter(const CKmPoint3d& o);
    int DrawTLongitudinal();
    int DrawBLongitudinal();
    int DrawPlanTransverse();
    int DrawTPlanAuxiliary();
    int DrawBPlanAuxiliary();
    // The erection bars of the top (bottom) slab appended to `a`, by rising x.
    void SortTAuxiliary(CKmPointArray& a) const;
    void SortBAuxiliary(CKmPointArray& a) const;
    // The transverse positions along the top edge, and the overall length.
    bool DimPlan();
    // Bottom-slab bar lines drawn before the centre-line test (1 to the
    // number of bars after the corner).
    int BottomWebBarCount() const;

    // Chains, overall dimensions and longitudinal-bar labels of A-A and B-B.
    // Always true.
    bool DimFacadeOuter() override;
    bool DimFacadeInner() override;
    // A depth top-bottom at `distance` in the decimals its bar chains add up to.
    CKdObjectId DepthDim(const CKmPoint3d& top, const CKmPoint3d& bottom, double distance);

    // x of the transverse-bar positions along a view of the segment whose
    // left end lies at xLeft: the first one end cover in, then the end gaps
    // of the spacing rule, then whole spacings up to one end cover from the
    // right end.
    std::vector<double> TransversePositions(double xLeft) const;

    // ---------- marks, lengths, shapes, tables ----------
    bool InitSteelMark() override;
    bool SetSteelNum() override;
    bool SetSteelLenCount();
    bool SetAllSteelPara();
    bool DrawAllSteel(const CKmPoint3d& origin, double unused);
    // Where page 1's row of middle-web stirrup shapes (the ids of each) meets
    // the notes, the notes drop towards the drawing area's foot (`foot`, a
    // gap above it) under the row; the shapes still beside them move left of
    // them, closing up. A row of many webs that passes the drawing area's
    // right edge (`right`) closes up a gap inside it.
    void KeepRowLeftOfNotes(const std::vector<CKdObjectIdArray>& row, double foot, double right);
    bool DrawCloseDetailTable(const CKmPoint3d& p, double unused);
    bool DrawCloseTotalTable(const CKmPoint3d& p, double unused, bool side);
    // Number of such closures in the bridge for the quantity table.
    int ClosureCount(bool side) const;
    // Concrete of the closure, cubic metres: the hollow mid-span section
    // times the closure width. Reads the contour, which must be in metres.
    double CloseConcreteVolume(bool side) const;
    // The note lines of both pages.
    CStringArray NoteLines() const;
    void DrawNoteDim(const CKmPoint3d& point, CKdObjectIdArray* ids = nullptr);

    // True for a slot the schedule and the quantities leave out.
    bool LeftOutOfTables(int slot) const;

    // Cantilever segments + 1, set by DrawSection.
    int m_CantiSectNum = 0;
    // Width of the closure drawn, drawing units.
    double m_CloseLength = 0.0;
    // Outlines of A-A and B-B: top-left, top-right, bottom-right, bottom-left.
    CKmPointArray m_FacadeOuterPoints;
    CKmPointArray m_FacadeInnerPoints;
    // A-A's top-left corner, then one top-row dot per transverse position.
    CKmPointArray m_FacadeBarPoints1;
    // Left and right ends of A-A's longitudinal bar lines.
    CKmPointArray m_FacadeBarPoints3;
    CKmPointArray m_FacadeBarPoints4;
    // 1: one sheet set serves both closure kinds (equal widths).
    int m_CloseKindCount = 1;
    CKmPointArray m_PlanPoints;
    // Left and right bottom corners of E—E as drawn on page 1.
    CKmPoint3d m_SectionCornerPoints[2];
    // Page 1's notes and their extents, which the middle webs' stirrup shapes keep clear of.
    CKdObjectIdArray m_SectionNotes;
    CKmExtents3d m_SectionNotesBox;
    // The closure DrawWorking draws: the side-span one, else the mid-span one.
    bool m_Side = false;

private:
    // Refused for a scale, transverse-bar or erection-bar spacing that is
    // not positive.
    bool CheckDrawable() const override;
    CString Code(int slot) const;
    // Outer diameter of the bar of the slot, elevation drawing units.
    double OuterDiam(int slot) const;
    // Heights of the slab bar layers in A-A/B-B (top top, top bottom, bottom
    // bottom) and of the bottom slab's top layer at x.
    double LayerTopTop(const CKmPointArray& outline) const;
    double LayerTopBottom(const CKmPointArray& outline) const;
    double LayerBottomBottom(const CKmPointArray& outline) const;
    double LayerBottomTop(const CKmPointArray& outline, double x) const;
    // Arrow block at the point on the current layer (mirror 1: y flipped).
    void DrawArrow(const CKmPoint3d& pt, double rotation, int mirror = 0) const;
    // A-A's transverse positions along the view's top edge, the first one
    // `rise` up, with the overall length above them.
    void DimTopChain(const CKmPointArray& outline, double rise, double distance);
    // Labels of bars 1 and 4 at the left of an elevation.
    void LabelSlabBars(const CKmPointArray& outline);
    // Page-1 stirrup set-up of slot 13, 14 or 16 + j with the top side's slope.
    void SetUpStirrup(int slot, double slope, double webAngle);
    double PlanTopWidth() const;
    double PlanBottomWidth() const;
    double PlanCentreY() const;
    void DimPlanSide(CKmPointArray chain, double x, double yEdge, const CString& half, bool right);
    // The half-width chains (near end's x): top edge, top bars, centre line;
    // bottom edge, bottom bars, centre line. Empty without bars.
    CKmPointArray PlanTopChain() const;
    CKmPointArray PlanBottomChain() const;
    // y of the bottom bars drawn: those along the webs, then up to the centre line.
    std::vector<double> PlanBottomBars() const;
    // The top half's chains (left, right), kept for the bottom half's.
    CKdObjectIdArray m_PlanTopChainIds[2];
    // Both halves' chains and half widths (left, right) and the chains'
    // extension-line origins, set in rows once both halves are drawn.
    CKdObjectIdArray m_PlanChainIds[2];
    CKdObjectIdArray m_PlanHalfWidthIds[2];
    double m_PlanColumnX[2] = {0.0, 0.0};
    // The chains and half widths beside each end as rows (KxDimRows).
    void RowPlanColumns();
    int DrawPlanAuxiliary(bool top);
    static void SortAuxiliary(const CKmPointArray& from, CKmPointArray& a);
    // Slope of middle web k: the left slope left of the crown, else minus the right one.
    double MidWebSlope(int k) const;
};

GIRDERPLOT_END_NAMESPACE

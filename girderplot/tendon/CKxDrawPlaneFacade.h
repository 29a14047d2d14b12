#pragma once
// Base of the tendon layout drawings: the side span or the half mid span of
// the first rigid frame as an elevation over a half top-slab and a half
// bottom-slab plan, with every cantilever tendon run, its anchor plate and
// its code label. Holds the layout's copies of the contour and the tendon
// set (scaled once to drawing units: project metres x 1000 / scale, the
// scale being view scale 1, the tendon elevation scale) and the reference
// polylines of the contour views, which every run is placed on. View 0 of
// the polylines is the side span (x falling from the root towards the girder
// end), view 1 the half mid span (x rising towards the mid-span centre).
// Plug-in only.
#include "KxPlotBuild.h"

#if !KXPLOT_PREVIEW_BUILD
#include "CKxContourOurData.h"
#include "CKxDocument.h"
#include "CKxPretensionCodeDimCell.h"

#include "CKxPretensionBundle.h"
#include "CKxProjectContour.h"

#include "CKmPoint3d.h"
#include "CKmVector3d.h"

#include "KxDrawnPieces.h"
#include "KxLabelRoom.h"
#include "KxPlanRuns.h"
#include "KxPlotConstants.h"
#include "KxTendonBend.h"

#include <CArray.h>

#include <utility>
#include <vector>

GIRDERPLOT_BEGIN_NAMESPACE

class CKxDrawPlaneFacade : public CKxDocument
{
public:
    using CellArray = CArray<CKxPretensionCodeDimCell>;
    using PointList = CKxContourOurData::PointList;
    // Draws the contour views of both spans at pt at the scale (flag 0: the
    // side span and the first half mid span) and fills both views of data.
    using ContourDrawer = int (*)(const CKmPoint3d& pt, int flag, double scale, CKxContourOurData* data);

    CKxDrawPlaneFacade() = default;
    ~CKxDrawPlaneFacade() override;

    // The tendon set and the contour to drawing units, the tendons bound to
    // this layout's contour and strand specifications. Once, before drawing.
    void PrepareDrawData();
    // The contour views through the contour drawer, their texts kept clear
    // of the labels; without a drawer the views stay empty. 1.
    int DrawContour(const CKmPoint3d& pt, int flag);
    // True when the elevation and plan polylines of the view hold points.
    bool ViewReady(int view) const;
    // The layout's drawing scale (denominator).
    double Scale() const { return m_dViewScale[KxPlot::kFacadeView]; }

    // The anchor plate on the anchorage layer (left current).
    void DrawAnchor(const CKmPoint3d& pt, double angle) const;
    // One anchor plate, 0.2 x 0.04 project metres, its long side along the
    // angle, centred on the point: a solid hatch on the current layer.
    void DrawAnchorSymbol(const CKmPoint3d& pt, double angle, double scale) const;
    // Appends to points[view] the box-cell centre points at the span end of
    // the top-slab half plan: one on the bridge centre line for one cell.
    int GetBoxCenterPoints(int view, CArray<CKmPoint3d>* points) const;
    // The sheet notes from pt down; flag 1 side span, 0 mid span. Their
    // entities are kept in m_noteIds.
    void DrawNotes(int flag, const CKmPoint3d& pt);
    // Their lines: the strand's diameter, the strands per tendon, the
    // modulus and the jacking stress are the project's strand settings.
    CStringArray GetNoteLines(int flag) const;

    // Cantilever tendons in elevation (flag 1 side span, 0 mid span). The
    // top-slab labels go to cells; the web labels are placed here, aligned.
    // 0 when a tendon's parameters cannot be read.
    int DrawTopFacade(int flag, CellArray* cells);
    int DrawWebFacade(int flag);
    // Cantilever tendons in the top-slab half plan, each group's labels in a
    // row beside it. 1, the groups' results not examined.
    int DrawTopPlane(int flag);
    int DrawWebPlane(int flag);
    int DrawTopPlaneSideWebOut(int flag);
    int DrawTopPlaneSideWebInner(int flag);
    int DrawTopPlaneMidWeb(int flag);
    int DrawWebPlaneSideWeb(int flag);
    int DrawWebPlaneMidWeb(int flag);
    // Faces of the middle webs in the top-slab half plan of the view, with
    // +1 for an upper face, -1 for a lower face; none for one cell.
    int GetMidWebFacePoints(int view, CArray<CKmPoint3d>* points, CArray<int>* signs) const;

    CKxProjectContour m_contour;
    int m_iContour = 0;
    CKxPretensionBundle m_bundle;
    CKxContourOurData m_contourData;
    ContourDrawer m_pContourDrawer = nullptr;
    // The drawing area of the layout's page: every code label the layout
    // places stays on it, clear of the labels placed before.
    void SetLabelPage(const CKmExtents3d& area) { m_labelRoom.SetPage(area); }
    // The texts, dimension texts and dimension lines of `ids` (drawn before
    // the labels: the contour views' joint numbers, captions and chains)
    // keep the labels off.
    void KeepLabelsOff(const CKdObjectIdArray& ids);
    // The pairs of tendon keys whose ducts clash (the project check's): where
    // the second's plan run lies on the first's, it is marked.
    std::vector<std::pair<int, int>> m_ductClashes;
    // The entities of the notes drawn last.
    CKdObjectIdArray m_noteIds;

protected:
    // The tendon is drawn in this girder (middle-web keys only with two or
    // more cells).
    bool Keyed(int key) const;
    // A label placer with this layout's settings runs the cells: 1 placed.
    int PlaceCells(const CellArray& cells, int mode, double gap, int join = 0);
    // A tendon run from its anchored end: straight pieces joined by fillets
    // (a sharp corner where a fillet cannot be formed).
    struct Run
    {
        CKmPoint3d start;
        std::vector<KxFillet> bends;
        CKmPoint3d end;
        bool valid = false;
        // The run's next point after the start (the end segment's other end).
        CKmPoint3d Second() const;
        // The run's point before the end.
        CKmPoint3d BeforeEnd() const;
        // The end segments' angles, towards the start and towards the end.
        double EndAngle() const;
        double FarEndAngle() const;
    };
    // Two bends: a lead of `lead` along x from start, a leg along legStep
    // to the level of `end`, level again to `end`; radius r at both corners.
    static Run AntiZ(const CKmPoint3d& start, double lead, const CKmVector3d& legStep, double r, const CKmPoint3d& end);
    // One bend at v between start and end.
    static Run OneBend(const CKmPoint3d& start, const CKmPoint3d& v, double r, const CKmPoint3d& end);
    // The run on the tendon layer.
    void DrawRun(const Run& run) const;
    void DrawLine(const CKmPoint3d& a, const CKmPoint3d& b) const;
    // The shorter arc of a formed fillet.
    void DrawFillet(const KxFillet& f) const;
    // Plate at the run's start, across its end segment; the far end's plate.
    void DrawRunAnchor(const Run& run) const;
    void DrawRunFarAnchor(const Run& run) const;
    // A label point on the first (last) segment of the run, at that x.
    static CKmPoint3d StartLabel(const Run& run, double x);
    static CKmPoint3d EndLabel(const Run& run, double x);
    // The copy of points from index `from` to the end, reversed when asked.
    static PointList Tail(const PointList& points, int from, bool reversed);
    // Bottom-slab anchors: the label point 1 along the leg from the anchor.
    static CKmPoint3d AlongLeg(const CKmPoint3d& anchor, const CKmPoint3d& leg);
    // The bridge centre line's y in the half plans.
    double CentreY() const { return m_contourData.m_ptPlaneAxisPair[0][0].y; }
    // The label's count-and-code text: "4T1".
    static CString CountCode(CKxStrandBundle& bundle);
    // One command-line line: the layout has no contour view to draw on.
    static void RefuseEmptyView(int view);
    // The plan runs drawn from now on are the tendon's of this key (0: no
    // tendon's; elevations are drawn so).
    void PlanRunsOf(int key) const { m_planRuns.SetKey(key); }
    // Every stretch of a plan run that lies on the run of a tendon whose duct
    // it clashes with, drawn so far, is drawn a second time on either side,
    // a duct's outer diameter apart per run beneath (as the cross-section
    // sheet draws a clashing duct larger), so that the two tendons show.
    void MarkStackedPlanRuns() const;
    // The plan runs' record, for a drawer that draws them.
    KxPlanRuns* PlanRuns() const { return &m_planRuns; }

    // One plan group: the keyed tendons of one list beside one face.
    struct PlanGroup
    {
        const CArray<int>* keys = nullptr;
        bool topSlab = true;      // top-slab sheet (anti-Z allowed), else web sheet
        CKmPoint3d face;          // the face the offset is measured from
        double offsetSign = 1.0;  // the base point lies face + (0, offsetSign * e)
        double lateral = 1.0;     // the anti-Z steps towards -lateral * b
        double labelOffset = 2.0; // along x from the anchor
        double row = 0.0;         // the labels' level line
        bool aboveCentreOnly = false;
        bool labelled = true; // false: runs and plates only (the web's other face)
    };
    int DrawPlanGroup(int flag, const PlanGroup& group);

    // The plan run from the anchored end to o; not valid for a shape the
    // group does not draw, or when the parameters cannot be read (failed).
    Run PlanRun(CKxStrandBundle& bundle, int flag, const PlanGroup& group, const CKmPoint3d& o, double L,
                bool& failed) const;

private:
    // Lines, arcs and plates drawn by this layout.
    mutable KxDrawnPieces m_drawn;
    mutable KxPlanRuns m_planRuns;
    // The code labels placed so far.
    KxLabelRoom m_labelRoom;
    // The lines of the chains drawn before the labels.
    KxLabelRoom m_chainLines;
};

GIRDERPLOT_END_NAMESPACE
#endif

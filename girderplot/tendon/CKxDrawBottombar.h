#pragma once
// Draws one bottom-slab closure tendon of the tendon layouts, in drawing
// units, from reference polylines of the contour views whose x grows along
// the array: in elevation a run parallel to the soffit with a straight leg
// bending up (or down) to each anchor and the anchorage tooth's outline; in
// plan a run parallel to the web face, straight or with lateral steps. The
// anchor points found are handed back so that the caller places plates and
// labels there. Entities go onto the current layer, the tooth onto the
// outline layer (left current). Plug-in only.
#include "KxPlotBuild.h"

#if !KXPLOT_PREVIEW_BUILD
#include "CKxDocument.h"
#include "KxDrawnPieces.h"
#include "KxPlanRuns.h"
#include "KxPlotConstants.h"

#include "CKmPoint3d.h"

#include <CArray.h>

GIRDERPLOT_BEGIN_NAMESPACE

class CKxDrawBottombar : public CKxDocument
{
public:
    using PointList = CArray<CKmPoint3d, CKmPoint3d&>;

    CKxDrawBottombar() = default;
    ~CKxDrawBottombar() override;

    // Results: 1 drawn as asked; 0 failed (see each). Anchor arrays are
    // written only where their points were found: StartFound() covers
    // anchor[0] (the anchor) and anchor[1] (the other end of its leg),
    // EndFound() anchor[2] and anchor[3]; both are reset by every call.

    // Elevation with one bent end at the start of the references: the anchor
    // dAnchorDist along anchorRef, dAnchorHeight above it; the run
    // dRunOffset above runRef. 0 with nothing drawn when the anchor or the
    // leg's foot is not found; 0 with a sharp corner when no fillet fits.
    int DrawFacadeOneEnd(double dRunOffset, double dAnchorHeight, double dAnchorDist, double dLegAngle, double dRadius,
                         const PointList& runRef, const PointList& anchorRef, CKmPoint3d anchor[2]);
    // Elevation bent at both ends; the run follows startRef, the end anchor
    // dEndDist before the end of endRef. 0 when a fillet does not fit or an
    // end is not found (the start leg may be drawn already).
    int DrawFacadeTwoEnds(double dRunOffset, double dStartHeight, double dEndHeight, double dStartDist, double dEndDist,
                          double dStartAngle, double dEndAngle, double dStartRadius, double dEndRadius,
                          const PointList& startRef, const PointList& endRef, CKmPoint3d anchor[4]);
    // The tooth at anchor a whose leg runs to legPoint; 0 when its faces do
    // not meet the slab line (nothing drawn).
    int DrawAnchorTooth(const PointList& slabLine, const CKmPoint3d& a, const CKmPoint3d& legPoint);

    // Plan, straight: 0 when the reference is empty.
    int DrawPlaneLine(double dStartDist, double dEndDist, double dOffset, const PointList& ref, CKmPoint3d anchor[4]);
    // Plan with one lateral step, its bend dBendDist from the start (R) or
    // from the end (L): 0 when a point or the step's leg is not found.
    int DrawPlaneAntiZR(double dStartDist, double dEndDist, double dBendDist, double dOffset, double dStep,
                        double dAngle, double dRadius, const PointList& ref, CKmPoint3d anchor[4]);
    int DrawPlaneAntiZL(double dStartDist, double dEndDist, double dBendDist, double dOffset, double dStep,
                        double dAngle, double dRadius, const PointList& ref, CKmPoint3d anchor[4]);
    int DrawPlaneAntiZ(double dStartDist, double dEndDist, double dBendDist, double dOffset, double dStep,
                       double dAngle, double dRadius, const PointList& ref, CKmPoint3d anchor[4], int bFromStart);
    // Plan with two lateral steps.
    int DrawPlaneStepBend(double dStartDist, double dEndDist, double dBendDist1, double dBendDist2, double dOffset,
                          double dStep1, double dStep2, double dAngle1, double dAngle2, double dRadius1,
                          double dRadius2, const PointList& ref, CKmPoint3d anchor[4]);

    // The fillet of radius r between the leg from legFrom to legTo (on the
    // run) and the run, which it shortens; the run attaches with its first
    // point (bAtStart) or its last (the run is then left reversed). True
    // when an arc was drawn, the leg's tangent point in legTangent.
    bool FilletLegToRun(CKmPoint3d legFrom, CKmPoint3d legTo, double dRadius, PointList& run, CKmPoint3d* legTangent,
                        bool bAtStart);

    bool StartFound() const { return m_bStartFound; }
    bool EndFound() const { return m_bEndFound; }

    // Where set, the plan pieces drawn are recorded there.
    KxPlanRuns* m_pPlanRuns = nullptr;
    double m_dToothHeight = 1.5;
    double m_dToothAngle = KxPlot::kHalfPi;
    int m_bDrawTooth = 1;

private:
    void ResetFound()
    {
        m_bStartFound = false;
        m_bEndFound = false;
    }
    void DrawPolyline(const PointList& points) const;
    // An elevation's polyline: tendons of one elevation (the same tendon
    // listed at the side and the middle webs) share it, drawn once.
    void DrawFacadePolyline(const PointList& points) const;
    void DrawLine(const CKmPoint3d& a, const CKmPoint3d& b) const;
    void DrawArc(const CKmPoint3d& centre, const CKmPoint3d& a, const CKmPoint3d& b) const;

    bool m_bStartFound = false;
    bool m_bEndFound = false;
    // Legs and arcs that tendons of one drawer share are drawn once.
    mutable KxDrawnPieces m_drawn;
};

GIRDERPLOT_END_NAMESPACE
#endif

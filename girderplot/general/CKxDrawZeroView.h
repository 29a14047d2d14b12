#pragma once
// The two general views of the pier-top zero block: the elevation "立面图"
// and below it the partial plan "平面", each from the pier axis to the far
// end of segment 1, for a hollow (type 0) or solid (type 1) cross beam;
// other zero-block types draw nothing. Schematic across the bridge, without
// dimensions. Lengths are drawn at 1000 / view scale 1 drawing units per metre.
#include "CKxDocument.h"
#include "KxPlotBuild.h"

#include "CKxProjectContour.h"

#include "CKmPoint3d.h"

#include <memory>

GIRDERPLOT_BEGIN_NAMESPACE

class CKxDrawZeroView : public CKxDocument
{
public:
    // View scales 1 to 3 are 50.
    CKxDrawZeroView();
    ~CKxDrawZeroView() override;

    static std::unique_ptr<CKxDrawZeroView> CreateObject();

    // Both views of the project's zero-block type, the elevation's title
    // centred at pt. Always 1; the contour stays in metres.
    int DrawWorking(const CKmPoint3d& pt);

    // The plan strip of the T-frame `frame` (lengths in drawing units) with
    // its centre line's middle at pt: the corners P0 (pier axis) and P1 (end
    // of segment 1) on the centre line, P2 and P3 on the outer edge, which
    // lies 30 plus the larger transverse haunch below it; the web face G0 to
    // G5, G0..G2 the zero-block side's haunch (A0..A2), G3..G5 the block-1
    // side's (B0..B2), G3 and G4 at the side-web width `sideWeb`.
    struct PlanPoints
    {
        CKmPoint3d P[4];
        CKmPoint3d G[6];
    };
    static PlanPoints PlanFramePoints(const CKxTrigidContour& frame, const CKmPoint3d& pt, double sideWeb);
#if KXPLOT_PREVIEW_BUILD
    // The preview's plan symbols on the current layer: "i0" and "k0" of the
    // zero-block side's haunch when `zeroSide`, "i1" and "k1" of the block-1
    // side's, in the order i0, i1, k0, k1.
    static void DimPlanHaunches(const CKdDocument& document, const PlanPoints& points, bool zeroSide);
#endif

    // The project contour in metres, assigned by the owner.
    CKxProjectContour m_objContour;
    int m_iTFrame = 0;
    // Outline points of the hollow block's elevation (A0 to A16) and the
    // plan strip's corners (P0 to P3), filled during a call only.
    CKmPointArray m_arrFacadePoint;
    CKmPointArray m_arrPlanPoint;
    // Working storage; the plans keep the web face G0 to G5 in m_ptWork[1][0].
    CKmPoint3d m_ptWork[4][50][6];

private:
    int DrawZero1(const CKmPoint3d& pt);
    int DrawZero2(const CKmPoint3d& pt);
    int DrawZero3(const CKmPoint3d& pt);
    int DrawZero4(const CKmPoint3d& pt);
    int DrawFacade1(const CKmPoint3d& pt);
    int DrawFacade2(const CKmPoint3d& pt);
    int DrawPlan1(const CKmPoint3d& pt);
    int DrawPlan2(const CKmPoint3d& pt);
    // The elevation's title and dimension style.
    void DrawFacadeTitle(const CKmPoint3d& pt);
    // The elevation of either type, its points A0 to A16 into `points`
    // (hollow: m_arrFacadePoint); hollow adds the cavity.
    int DrawFacadeFrame(const CKmPoint3d& pt, bool hollow, CKmPointArray& points);
    // The four frames; the preview library's add the page's symbols as sketch items.
    int DrawFacadeInnerFrame1(const CKmPoint3d& pt);
    int DrawFacadeOuterFrame2(const CKmPoint3d& pt);
    // The plan strip of either type; hollow adds the cavity's web face.
    // sideWeb: the side-web width at the cross-beam face (G3, G4).
    int DrawPlanFrame(const CKmPoint3d& pt, bool hollow, double sideWeb);
    // The side-web width of web section 0 in drawing units, during DrawWorking.
    double SideWeb0() const;
    int DrawPlanOuterFrame1(const CKmPoint3d& pt);
    int DrawPlanOuterFrame2(const CKmPoint3d& pt);
    void DrawFree();

    // The contour in drawing units during DrawWorking.
    const CKxProjectContour* m_pWorking = nullptr;
};

GIRDERPLOT_END_NAMESPACE

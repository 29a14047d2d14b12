#pragma once
// Side-span cast-in-place segment at the girder end and the side-span
// closure beside it: elevation along the girder centre line, half plan (top
// slab above the centre line, bottom slab below) and the segment's concrete
// volume. The contour is handed over in metres; DrawSpanFacade scales a
// working copy to 1000 / m_dScale drawing units, which the plan and the
// volume then use. The insert point lies at the middle of the closure
// (m_bHalfClosure) or at its far end.
#include "CKxDocument.h"
#include "KxPlotBuild.h"

#include "CKxProjectContour.h"

#include "CKmPoint3d.h"

GIRDERPLOT_BEGIN_NAMESPACE

class CKxDrawSideSpanCast : public CKxDocument
{
public:
    // Cells the plan arrays hold.
    static constexpr int kMaxCells = 10;

    CKxDrawSideSpanCast();
    ~CKxDrawSideSpanCast() override;

    // Elevation at pt. Always 0 (owners ignore it); an unusable scale or
    // more cells than the plan holds draws nothing, with one command-line
    // message, and leaves the plan and the volume undrawn and 0.
    int DrawSpanFacade(const CKmPoint3d& pt);
    // Plan at pt (deck edge at the insert abscissa), after DrawSpanFacade.
    // Always 0.
    int DrawSpanPlane(const CKmPoint3d& pt);
    // Concrete volume of the cast segment without the closure, m³; 0
    // before a drawn elevation.
    double GetConcreateVolume() const;

    // Scales the working copy of the contour. 1; 0 (one command-line
    // message) for an unusable scale or more cells than the plan holds.
    int InitData();
    // Layer 6 ("KW-轮廓") with m_bOutline, else layer 4 ("KW-结构").
    void AdjustLayer() const;
    // How far a manhole corner of this form (CKxGirderChannels::Style)
    // reaches in from the opening's edge; 0 for no corner.
    static double ManholeInset(const CKxGirderChannels& channels, int style);
    int AnalyseFacadeFrame(const CKmPoint3d& pt);
    // 1; 0 when the end of the web thickening misses the inner outline.
    int DrawFacadeChamfer();

    double m_dScale = 200.0;
    int m_bLeftSpan = 1;
    int m_bHalfClosure = 1;
    int m_iStartNum = 1;
    // 1: node numbers and segment codes; 0: detail mode (section cuts,
    // check-hole and end-depth dimensions).
    int m_bNodeNum = 1;
    // In metres; never scaled.
    CKxProjectContour m_objContour;
    int m_iTFrame = 0;
    double m_dBottomWidth = 0.0;
    int m_bOutline = 0;
    double m_dDir = 1.0;

    CKmPoint3d m_ptFacadeOuter[6];
    CKmPoint3d m_ptFacadeInner[6];
    CKmPoint3d m_ptFacadeBack[2];
    CKmPoint3d m_ptPlaneBack[2];
    CKmPoint3d m_ptPlaneFrame[4];
    CKmPoint3d m_ptPlaneWeb[6 * kMaxCells];
    CKmPoint3d m_ptPlaneChamfer[6 * kMaxCells];
    CKmPoint3d m_ptPlaneCenter[2];

protected:
    int DrawFacadePertain();
    int DimFacade();
    void DrawFacadeSideSpanCastSymbol();
    int AnalysePlaneFrame(const CKmPoint3d& pt);
    int AnalysePlaneInside();
    int DrawPlaneChamfer();
    int DrawPlanePertain();
    int DimPlane();

private:
    // Girder end face, construction joint and closure length h drawn.
    double EndX() const;
    double JointX() const;
    // Ordinate of the top of the bottom slab at x.
    double SlabTopAt(double x) const;
    void DrawNodeNumbers(const double* xs, double y0) const;
    // Axes of the interior webs of the plan.
    CArray<double, double> WebAxes() const;

    CKxProjectContour m_objWork;
    bool m_bReady = false;
};

GIRDERPLOT_END_NAMESPACE

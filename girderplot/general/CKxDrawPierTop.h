#pragma once
// General-construction views around one pier: the elevation "A-A" of the
// zero block with segment 1 on both sides, the plan of the same stretch, and
// the cross-sections D-D (on the pier axis, with the manholes through the
// cross beam) and E-E (at the far end of segment 1). The contour is handed
// over in metres and stays so; the elevation and plan work on a copy scaled
// to 1000 / view scale 1 (elevation) drawing units, the sections at
// 1000 / view scale 3.
#include "CKxDocument.h"
#include "KxPlotBuild.h"

#include "CKxProjectContour.h"

#include "CKrBoxSection.h"

#include "CKmPoint3d.h"

#include <CArray.h>

GIRDERPLOT_BEGIN_NAMESPACE

class CKxDrawPierTop : public CKxDocument
{
public:
    // Cells the manhole arrays hold.
    static constexpr int kMaxCells = 10;

    CKxDrawPierTop();
    ~CKxDrawPierTop() override;

    // Section depths, bottom-slab thicknesses and bottom widths of the
    // working copy.
    void InitData();
    // Title "A-A" at pt and both halves 30 below it, the pier axis at pt.x.
    // 1; 0 (one command-line message) for an unusable scale.
    int DrawAllPierTopFacade(const CKmPoint3d& pt);
    // One half with pt at the deck top of the far end of segment 1. Always 0.
    int DrawHalfPierTopFacade(const CKmPoint3d& pt);
    int AnalyseFacadeFrame(const CKmPoint3d& pt);
    int DrawFacadeFrame();
    int DrawFacadePertain();
    int DimFacade();
    void DrawFacadeSymbol();
    // Plan: title "半B-B" at pt, both halves 22 below it with the pier axis
    // at pt.x, after DrawAllPierTopFacade with the same scale for both views.
    // 1; 0 (nothing drawn) before the elevation, with a plan scale other than
    // the elevation's, or for a cell count outside 1 .. kMaxCells (one
    // command-line message).
    int DrawAllPierTopPlane(const CKmPoint3d& pt);
    // One half with pt at the near deck edge of the far end of segment 1.
    // Always 0.
    int DrawHalfPierTopPlane(const CKmPoint3d& pt);
    int AnalysePlaneFrame(const CKmPoint3d& pt);
    int DrawPlaneFrame();
    int DrawPlaneInside();
    int DrawPlanePertain();
    int DimPlane();
    // Adds dy to every ordinate of points and draws them as an open polyline.
    void OffsetWebLine(CKmPointArray& points, double dy);

    // D-D with the manholes of the zero block. 1; 0 for more cells than the
    // manhole arrays hold (one command-line message, nothing drawn).
    int DrawPierTopSect(const CKmPoint3d& pt);
    // E-E at the far end of segment 1. 1.
    int DrawOneSect(const CKmPoint3d& pt);
    // Corner points of one manhole per cell, rows 0 .. cells - 1. 1.
    int AnalyseChannels(CKmPoint3d (*ptLeft)[4], CKmPoint3d (*ptRight)[4]);
    // Lowest point of the top slab's lower edge of the analysed section
    // between the abscissas x0 < x1 (drawing units).
    double TopSlabUnderside(double x0, double x1) const;
    // One point per cell on the flat of its bottom slab at the manholes' sill. 1.
    int AnalyseBoxCenterLine(CArray<CKmPoint3d, CKmPoint3d&>& arrCenter) const;

    int m_bMidSpan = 1;
    int m_bPierLeft = 1;
    // The plan's lower title "半C-C" with its scale, as drawn.
    CKdObjectIdArray m_LowTitle;
    // In metres; never scaled.
    CKxProjectContour m_objContour;
    int m_iTFrame = 0;
    int m_bOutline = 0;
    CKmPointArray m_arrZeroDimPoints;
    // Record of the sections; after D-D the section as drawn.
    CKrBoxSection m_BoxSection;
    double m_dDir = -1.0;

    CKmPoint3d m_ptPierAxis[2];
    CKmPoint3d m_ptFacadeEnd[2];
    CKmPoint3d m_ptPierHaunch[4];
    CKmPoint3d m_ptSectBottom[30];
    CKmPoint3d m_ptPlanePier[2];
    CKmPoint3d m_ptPlaneEnd[2];
    // [0] bottom-plate edge at the zero-block end, [1] at the end of segment 1.
    CKmPoint3d m_ptPlaneBottomEdge[30];
    // Girder centre line: [0] end of segment 1, [1] pier axis.
    CKmPoint3d m_ptPlaneAxis[2];
    // Per web-face row k: [2k] haunch start on the face, [2k+1] its end on
    // the cross-beam face.
    CKmPoint3d m_ptPlaneFaceHaunch[4 * kMaxCells];
    static constexpr int kSectionCount = 2;
    double m_dSectDepth[kSectionCount] = {};
    double m_dSectBottomThick[kSectionCount] = {};
    double m_dSectBottomWidth[kSectionCount] = {};

private:
    // The standard section record with the deck slopes and the cell widths
    // of the contour in metres.
    CKrBoxSectionData StandardRecord() const;
    // True for 1 .. kMaxCells cells, else false after one command-line
    // message naming the view.
    static bool CellsFit(int cells, const wchar_t* view);
    void DrawBox(const CKmPoint3d& pt, const CKrBoxSectionData& record);
    // One web-face row of the plan (ys: the face at sections 0 and 1).
    void DrawWebFace(int k, const double* ys, double cut, double haunch, double edge);
    // Centre lines of the interior webs in the half plan, from the face rows.
    CArray<double, double> MidWebCentres() const;

    CKxProjectContour m_objWork;
    bool m_bReady = false;
    // The zero-block manhole in drawing units of the sections.
    CKxGirderChannels m_objChannels;
};

GIRDERPLOT_END_NAMESPACE
